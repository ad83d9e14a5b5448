// Attaching the active document to a main form of the set and detaching
// it again. A printed set asks first: the attachment changes what was
// printed.
#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/controls/choosers/main_data_chooser.h"
#include "app/document/data/formul_data.h"
#include "app/document/lists/error_list.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/windows/document/formul_window.h"

namespace app {

namespace {

// What the main-form chooser reads of a form of the set.
class TAttachableFormul final : public TAttachableDocument {
 public:
  // Holds only a reference, so the form must outlive its adapter. menu_AttachClick creates the
  // adapters and drops them again within a single call.
  explicit TAttachableFormul(TFormulData& Data) : FData(Data) {}
  TFormulData& Data() const { return FData; }
  QString ProjectSymbol() const override { return FData.ProjectSymbol(); }
  QString Caption() const override { return FData.GetCaption(true); }
  bool IsAliases() const override { return FData.IsAliases(); }
  bool IsProjectSymbol(const QString& symbol) const override {
    return FData.Aliases().IsProjectSymbol(symbol);
  }
  QStringList GetAliases(const QString& symbol) const override {
    QStringList list;
    FData.Aliases().GetAliases(symbol, &list);
    return list;
  }
  QString AliasCaption(const QString& alias) const override {
    return FData.Aliases().GetCaption(alias);
  }
  bool HasSubDataByAlias(const QString& alias) const override {
    return FData.SubDataByAlias(alias, false) != nullptr;
  }

 private:
  TFormulData& FData;
};

// The form and its attachments are no longer as printed.
void ClearPrintedKit(TFormulData& d) {
  d.SetPrinted(false);
  // This loop visits the direct attachments only. Null entries are skipped, and so is the form
  // itself, whose mark was cleared just above.
  for (int i = 0; i < d.SubDataCount(); ++i)
    if (TFormulData* sub = d.SubData(i); sub != nullptr && sub != &d) sub->SetPrinted(false);
}

// Returns the raw button code. Callers go on only when it equals IDYES, so closing the box some
// other way counts as a refusal.
int Ask(QWidget* owner, const QString& text) {
  return DialogService().MessageBox(owner, text, QStringLiteral("UWAGA!"),
                                    MB_YESNO | MB_ICONQUESTION);
}

}  // namespace

// Every refusal and question comes before the connecting call, so each early return leaves the set
// as it was.
void TFrame_FormulWindow::menu_AttachClick() {
  TFormulData* d = FormulData0;
  if (d == nullptr) return;
  if (d->MainDataCount() > 0) {
    QStringList mains;
    for (int i = 0; i < d->MainDataCount(); ++i) mains << d->MainData(i)->GetShortCaption(true);
    DialogService().MessageBox(
        this,
        QStringLiteral("Ten dokument jest już załączony jako załącznik do formularza %1!")
            .arg(mains.join(QStringLiteral(", "))),
        QStringLiteral("UWAGA!"), MB_OK | MB_ICONERROR);
    return;
  }
  if (d->Printed() &&
      Ask(this, QStringLiteral("Ten dokument został już wydrukowany!\n\nCzy załączyć ten "
                               "załącznik co może zmienić jego zawartość?")) != IDYES)
    return;
  // The chooser works with raw pointers while this vector owns the adapters. Holding them through
  // unique_ptr keeps their addresses steady when the vector grows, and the vector must stay alive
  // until the last use of the chosen one.
  std::vector<std::unique_ptr<TAttachableFormul>> owned;
  QList<TAttachableDocument*> candidates;
  for (TFormulData* f : Formuls()) {
    // The document is not offered as its own main form, nor are forms whose IsAliases() is false.
    if (f == d || !f->IsAliases()) continue;
    owned.push_back(std::make_unique<TAttachableFormul>(*f));
    candidates.append(owned.back().get());
  }
  TAttachableFormul self(*d);
  QString alias;
  // The downcast relies on the chooser handing back one of the pointers it was given, all of which
  // are TAttachableFormul.
  auto* chosen = static_cast<TAttachableFormul*>(
      SelectMainDataForSubData(this, candidates, QList<TAttachableDocument*>{&self}, alias));
  if (chosen == nullptr || alias.isEmpty()) return;
  TFormulData& main = chosen->Data();
  if (main.GetPrintedAll(true) &&
      Ask(this, QStringLiteral("Niektóre dokumenty w zestawie zostały już wydrukowane.\n\nCzy "
                               "załączyć ten załącznik co może zmienić ich zawartość?")) != IDYES)
    return;
  // Connect first, then clear the marks of the document and its own attachments. ClearPrintedKit
  // is not called for the main form.
  FFormulCalcManager1->ConnectSubDataToMainData(d, alias, &main, true);
  ClearPrintedKit(*d);
  UpdateStatus(true);
  UpdateCaptions();
  SortTabs();
  RefreshControls();
  MenuUpdate(false);
}

void TFrame_FormulWindow::menu_DetachClick() {
  TFormulData* d = FormulData0;
  if (d == nullptr) return;
  if (d->MainDataCount() == 0) {
    DialogService().MessageBox(this,
                               QStringLiteral("Ten dokument nie jest załączony do żadnego "
                                              "dokumentu więc nie można go odłączyć!"),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONERROR);
    return;
  }
  // The main forms are copied out first. If the code walked the live list by index, removing the
  // first of two would move the second to index 0 while the counter went on to 1, and the second
  // would stay attached.
  std::vector<TFormulData*> mains;
  for (int i = 0; i < d->MainDataCount(); ++i) mains.push_back(d->MainData(i));
  // All questions are asked before anything is detached: with three printed main forms, a refusal
  // at the third still leaves all three attachments in place.
  for (TFormulData* main : mains)
    if (main->GetPrintedAll(true) &&
        Ask(this, QStringLiteral("Niektóre dokumenty w zestawie zostały już wydrukowane.\n\nCzy "
                                 "odłączyć ten załącznik co może zmienić ich zawartość?")) != IDYES)
      return;
  ClearPrintedKit(*d);
  for (TFormulData* main : mains) FFormulCalcManager1->UnconnectSubData(d, main);
  UpdateStatus(true);
  UpdateCaptions();
  RefreshControls();
  MenuUpdate(false);
}

}  // namespace app

#include "app/windows/main/change_forms.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <map>
#include <set>

#include "app/document/data/formul_data.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/system/shell.h"
#include "app/modules/bridge/formul_calc.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/document/document_file.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/document/undo_history.h"
#include "app/windows/main/new_return.h"
#include "app/windows/main/pit_window.h"
#include "shared/exception.h"

namespace app {
namespace {

const QString& ChangeFormsCaption() {
  static const QString caption = QStringLiteral("Dołącz / odłącz zeznanie i załączniki");
  return caption;
}

// Marks the holder as carrying its set over for the time of a change of
// forms: forms removed on the way must not release it.
class TTransferMark {
 public:
  explicit TTransferMark(TZestawVaxoCalc* holder) : FHolder(holder) {
    if (FHolder != nullptr) FHolder->SetTrwaTransfer(true);
  }
  ~TTransferMark() {
    if (FHolder != nullptr) FHolder->SetTrwaTransfer(false);
  }
  TTransferMark(const TTransferMark&) = delete;
  TTransferMark& operator=(const TTransferMark&) = delete;

 private:
  TZestawVaxoCalc* FHolder;
};

// Keeps the library's set and its forms alive while the program's forms
// are taken apart and put together again.
class TLockedForms {
 public:
  explicit TLockedForms(TZestawVaxoCalc* holder) : FHolder(holder) {
    if (FHolder != nullptr) FHolder->LockMainForms();
  }
  ~TLockedForms() {
    if (FHolder != nullptr) FHolder->UnlockMainForms();
  }
  TLockedForms(const TLockedForms&) = delete;
  TLockedForms& operator=(const TLockedForms&) = delete;

 private:
  TZestawVaxoCalc* FHolder;
};

// Sets a flag for the time of a scope, also when the scope is left by an
// exception.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
  ~TFlagScope() { FFlag = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& FFlag;
};

// One calculation pass over the window's forms for the time of a scope:
// each form is calculated once in it, however many forms ask for it.
class TCalcPass {
 public:
  explicit TCalcPass(TFormulCalcManager& manager) : FManager(manager) { FManager.BeginCalc(); }
  ~TCalcPass() { FManager.EndCalc(); }
  TCalcPass(const TCalcPass&) = delete;
  TCalcPass& operator=(const TCalcPass&) = delete;

 private:
  TFormulCalcManager& FManager;
};

// The contexts as they are now: calculating a form may file contexts anew.
std::vector<TCustomFormulCalc*> Contexts(const TFormulCalcManager& manager) {
  std::vector<TCustomFormulCalc*> contexts;
  contexts.reserve(static_cast<std::size_t>(manager.FormulCalcCount()));
  for (int i = 0; i < manager.FormulCalcCount(); ++i) contexts.push_back(manager.GetFormulCalc(i));
  return contexts;
}

// Every form keeps the kind of the set it belongs to, also those that
// stayed from before.
void StoreSettlementKind(const TFormulCalcManager& manager, const QString& kind) {
  for (TCustomFormulCalc* fc : Contexts(manager))
    if (TFormulData* form = fc->FormulData())
      if (TFormulField* f = form->GetField(SettlementKindSymbol(), QString(), 0, dt_Text, true))
        f->SetValue(kind);
}

// The main forms that the library does not calculate calculate themselves,
// and every form takes the identification values chosen in the wizard.
// What those values changed, and a set changed in place, is calculated
// once more, with the kind stored again so that nothing the calculation or
// the values wrote there stands.
void CalcOwnForms(TFormulCalcManager& manager, const std::vector<TFormulData*>& mainForms,
                  const QStringList& linkData, const QString& kind, bool change,
                  bool checkAllErrors) {
  std::vector<TCustomFormulCalc*> own;
  for (TFormulData* form : mainForms)
    if (TCustomFormulCalc* fc = manager.FormulCalcByData(form);
        fc != nullptr && !fc->IsLibraryBound())
      own.push_back(fc);
  const auto calculate = [&own, checkAllErrors] {
    for (TCustomFormulCalc* fc : own) fc->CalcAll(nullptr, false, checkAllErrors, false, false);
  };
  bool linked = false;
  {
    TCalcPass pass(manager);
    calculate();
    if (!linkData.isEmpty())
      for (TCustomFormulCalc* fc : Contexts(manager))
        if (fc->LinkSymbolsDataLoadFromStrings(linkData)) linked = true;
  }
  if (!change && !linked) return;
  StoreSettlementKind(manager, kind);
  TCalcPass pass(manager);
  calculate();
}

// The set as the library now holds it, in one pass: the library's forms
// first, then every form, its movement order made again for the forms
// around it now (an annex's sections follow its return).
void RecalculateSet(TFrame_FormulWindow& frame, TZestawVaxoCalc* holder) {
  TFormulCalcManager& manager = frame.FormulCalcManager1();
  const bool checkAllErrors = frame.CalcAllErrors();
  TCalcPass pass(manager);
  if (holder != nullptr) holder->CalcAll(checkAllErrors);
  for (TCustomFormulCalc* fc : Contexts(manager)) {
    if (auto* pit = dynamic_cast<TPITFormulCalc*>(fc)) pit->ZmianaKolPoruszania();
    fc->CalcAll(nullptr, false, checkAllErrors, true, false);
  }
}

bool SameSymbol(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The document of the list that a present form stands for: the same role
// and the same form version.
const TNewReturnDocument* DocumentOf(const std::vector<TNewReturnDocument>& documents,
                                     const TFormulData& form) {
  for (const TNewReturnDocument& d : documents)
    if (SameSymbol(d.Alias, form.AliasSymbol()) && SameSymbol(d.FileName, form.ProjectSymbol()))
      return &d;
  return nullptr;
}

// Detaches and removes the present forms that the new list leaves out;
// what stays keeps its data.
void BringInLine(TFrame_FormulWindow& frame, const std::vector<TNewReturnDocument>& documents) {
  TFormulCalcManager& manager = frame.FormulCalcManager1();
  const std::vector<TFormulData*> forms = frame.Formuls();
  std::set<const TFormulData*> annexes;
  for (TFormulData* f : forms)
    if (f->MainDataCount() > 0) annexes.insert(f);
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    TFormulData* f = *it;
    if (!annexes.contains(f)) continue;
    const TNewReturnDocument* doc = DocumentOf(documents, *f);
    if (doc == nullptr) {
      manager.UnconnectSubData(f, nullptr);
      continue;
    }
    for (int k = f->MainDataCount() - 1; k >= 0; --k) {
      TFormulData* main = f->MainData(k);
      if (main != nullptr && !doc->MainFormuls.contains(main->AliasSymbol(), Qt::CaseInsensitive))
        manager.UnconnectSubData(f, main);
    }
  }
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    if (!annexes.contains(*it) && DocumentOf(documents, **it) == nullptr)
      manager.UnconnectMainData(*it);
  // The tabs of forms on their way out are not redrawn one by one.
  frame.TabControl->hide();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    TFormulData* f = *it;
    // An annex left without any of its main forms goes with them.
    const bool orphan = annexes.contains(f) && f->MainDataCount() == 0;
    if (orphan || DocumentOf(documents, *f) == nullptr) frame.RemoveFormul(f, false);
  }
  frame.RefreshControls();
}

TFormulData* PresentForm(TFrame_FormulWindow& frame, const QString& symbol, const QString& alias) {
  for (TFormulData* f : frame.Formuls())
    if (SameSymbol(f->AliasSymbol(), alias) &&
        (symbol.isEmpty() || SameSymbol(f->ProjectSymbol(), symbol)))
      return f;
  return nullptr;
}

// The annex's form from its project file; when that is missing, once more
// from the file the module registry gives for the symbol, when it differs.
TFormulData* LoadAnnexProject(TFrame_FormulWindow& frame, const QString& alias,
                              const QString& symbol, bool notFirst) {
  if (TFormulData* f =
          frame.LoadProject(alias, symbol + ProjectFileExtension(), nullptr, notFirst, false, true))
    return f;
  const TPITUnitManager* registry = FormulUnitManager();
  const TRPITUnitManager* unit = registry != nullptr ? registry->GetRPIT(symbol) : nullptr;
  if (unit == nullptr || SameSymbol(unit->FileName(), symbol)) return nullptr;
  return frame.LoadProject(alias, unit->FileName() + ProjectFileExtension(), nullptr, notFirst,
                           false, true);
}

void ShowBuildError(QWidget* owner, const QString& text) {
  DialogService().MessageBox(owner, text, QStringLiteral("UWAGA !"), MB_OK | MB_ICONERROR);
}

// Whether option K of the manner of taxation (position 6) is ticked: a box
// of its own, or the place K of the group's choice string.
bool MannerTicked(const TFormulData& form, int option) {
  const QString position = QStringLiteral("6");
  if (TFormulField* box = form.GetField_(position, QString::number(option)))
    return box->GetAsBoolean();
  const QString choice = form.GetFieldValue(position, QString());
  return option < choice.size() && choice[option] == u'1';
}

}  // namespace

QString SettlementKindSymbol() { return QStringLiteral("65535"); }

int StoredSettlementKind(const TFormulData& form) {
  const QString stored = form.GetFieldValue(SettlementKindSymbol(), QString()).trimmed();
  if (!stored.isEmpty()) return stored.toInt();
  // Returns saved by older versions keep the kind in a position of its own.
  // Some projects print a real position under that number ("05a"), whose
  // value is no kind: only a value the project does not place counts.
  const TFormulField* older = form.GetField_(QStringLiteral("1005"), QString());
  if (older == nullptr || older->Source() != nullptr) return 0;
  const int kind = older->ValueText().trimmed().toInt();
  return kind >= 1 && kind <= 6 ? kind : 0;
}

void KeepSettlementKind(const std::vector<TFormulData*>& forms, int kind) {
  if (kind <= 0) return;
  for (TFormulData* form : forms)
    if (form != nullptr && StoredSettlementKind(*form) <= 0)
      if (TFormulField* f = form->GetField(SettlementKindSymbol(), QString(), 0, dt_Text, true))
        f->SetValue(QString::number(kind));
}

int SettlementKindOfForms(const std::vector<TFormulData*>& forms) {
  int kind = 0;
  for (const TFormulData* f : forms) {
    const int stored = StoredSettlementKind(*f);
    if (stored <= 0) continue;
    kind = stored;
    // Both joint kinds file one return: the manner of taxation ticked on
    // it tells the widow's from the spouses'.
    if (kind == 3 || kind == 6) {
      if (MannerTicked(*f, 2)) kind = 3;
      if (MannerTicked(*f, 3)) kind = 6;
    }
  }
  return kind > 0 ? kind : 1;
}

QString MannerOfTaxation(int kind) {
  switch (kind) {
    case 3:
      return QStringLiteral("001");
    case 6:
      return QStringLiteral("0001");
    case 2:
      return QStringLiteral("00001");
    default:
      return QStringLiteral("01");
  }
}

TNewReturnChoice ChoiceOfSet(TFrame_FormulWindow& frame) {
  TNewReturnChoice choice;
  const std::vector<TFormulData*> forms = frame.Formuls();
  for (const TFormulData* f : forms) {
    TNewReturnDocument d{f->AliasSymbol(), f->ProjectSymbol(), {}};
    for (int k = 0; k < f->MainDataCount(); ++k)
      if (const TFormulData* main = f->MainData(k)) d.MainFormuls.append(main->AliasSymbol());
    choice.Documents.push_back(std::move(d));
  }
  choice.Flags = FlagsOfSettlementKind(SettlementKindOfForms(forms));
  choice.Change = true;
  return choice;
}

// --- the window's commands --------------------------------------------------

void TForm_PITWindow::BuildChangeFormsCommands() {
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  auto* item = new QAction(ChangeFormsCaption(), this);
  item->setObjectName(QStringLiteral("FormulWindowmenu_Add"));
  connect(item, &QAction::triggered, this, [this] { FormulWindowmenu_AddClick(); });
  if (QAction* attach = frame.MenuItem(QStringLiteral("Dołącz"))) {
    const QList<QObject*> menus = attach->associatedObjects();
    for (QObject* o : menus)
      if (auto* menu = qobject_cast<QMenu*>(o)) {
        const QList<QAction*> items = menu->actions();
        const qsizetype at = items.indexOf(attach);
        menu->insertAction(at + 1 < items.size() ? items[at + 1] : nullptr, item);
        break;
      }
  }
  FChangeFormsItem = item;
  if (auto* button = frame.findChild<QToolButton*>(QStringLiteral("btn_Add")))
    connect(button, &QToolButton::clicked, this, [this] { FormulWindowmenu_AddClick(); });
}

void TForm_PITWindow::UpdateChangeFormsCommands() {
  const bool open = !FormulWindowFrame->Formuls().empty() && !ReadOnly();
  if (FChangeFormsItem != nullptr) FChangeFormsItem->setEnabled(open);
  if (auto* button = FormulWindowFrame->findChild<QToolButton*>(QStringLiteral("btn_Add")))
    button->setEnabled(open);
}

void TForm_PITWindow::FormulWindowmenu_AddClick() {
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  if (!frame.StopEdit()) return;
  if (frame.SaveQuery() == IDCANCEL) return;
  const TNewReturnWizard& wizard = NewReturnWizard();
  if (!wizard) return;
  TNewReturnChoice choice = ChoiceOfSet(frame);
  if (!wizard(*this, choice)) return;
  if (!KindChangeAccepted(choice)) return;
  choice.Change = true;
  if (choice.DropHolder) RemoveVaxoCalc();
  frame.AddUndo(ChangeFormsCaption(), uk_Before);
  frame.SetCalcAllErrors(false);
  {
    TTransferMark transferring(ZestawVaxoCalc(false));
    OtworzFormularze(choice);
  }
  frame.AddUndo(ChangeFormsCaption(), uk_After);
  frame.MenuUpdate(false);
  UpdateChangeFormsCommands();
  TrimWorkingSet();
}

bool TForm_PITWindow::KindChangeAccepted(const TNewReturnChoice& choice) {
  TZestawVaxoCalc* holder = ZestawVaxoCalc(false);
  if (holder == nullptr || holder->Zestaw() == nullptr || holder->RR() == 0) return true;
  const auto setKind =
      static_cast<std::uint8_t>(SetKindOfSettlementKind(SettlementKindOfFlags(choice.Flags)));
  if (setKind == 0 || holder->RR() == setKind) return true;
  // What the new kind cannot hold goes with the change (the spouse's forms
  // out of joint filing, a flat-rate return into it): the user sees the
  // library's list first and decides.
  QString obstacles;
  try {
    obstacles = holder->Library().ConversionObstacles(holder->Zestaw(), setKind).trimmed();
  } catch (const vaxo::Exception&) {
    // A library that cannot tell leaves the decision as it was.
  }
  if (obstacles.isEmpty()) return true;
  return DialogService().MessageBox(
             this,
             obstacles + QStringLiteral("\n\nCzy mimo to zmienić sposób rozliczenia? Dane, "
                                        "których nowy sposób rozliczenia nie przyjmuje, nie "
                                        "zostaną przeniesione."),
             QStringLiteral("Zmiana sposobu rozliczenia"),
             MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void TForm_PITWindow::OtworzFormularze(const TNewReturnChoice& choice) {
  TFrame_FormulWindow& frame = *FormulWindowFrame;
  TFormulCalcManager& manager = frame.FormulCalcManager1();
  const bool change = choice.Change;
  TWaitCursor busy;
  TFlagScope building(FBuildingSet);
  setEnabled(false);
  if (!change) frame.RemoveFormuls();
  FSettlementKind = SettlementKindOfFlags(choice.Flags);
  const auto setKind = static_cast<std::uint8_t>(SetKindOfSettlementKind(FSettlementKind));
  const QString kindText = QString::number(FSettlementKind);
  std::vector<TFormulData*> kept;
  std::vector<TFormulData*> made;
  bool mainCreated = false;
  {
    TLockedForms locked(ZestawVaxoCalc(false));
    if (change) BringInLine(frame, choice.Documents);
    if (TZestawVaxoCalc* holder = ZestawVaxoCalc(false)) {
      // The library carries the data over to the other kind where it can;
      // where it cannot, the set is made anew for the kind.
      if (holder->RR() != setKind) {
        // Whichever way the set changes, the forms that stay fill the new
        // one as a loaded return does, but with what the user gave only:
        // the values the old set worked out may come from forms just
        // detached, and the new set works them out again. The library's
        // conversion carries what the user typed into a position the
        // library works out only when it is locked; the form still holds
        // it. The forms to go are gone, so the holder needs no more
        // guarding, and a transferring holder would keep the forms from
        // filling it.
        for (TPolaFormulVaxoCalc* b : holder->PolaFormul()) b->KeepWorkedOutValuesBehind();
        try {
          holder->TransferZestaw(setKind);
        } catch (const vaxo::Exception&) {
          // A library that keeps no converter, or a change it does not
          // make: the set is made anew for the kind.
        }
        if (holder->RR() != setKind) holder->SetZestaw(setKind);
        holder->SetTrwaTransfer(false);
        for (TFormulData* form : frame.Formuls()) form->DataLoadToVaxoCalc = true;
      }
      for (TPolaFormulVaxoCalc* b : holder->PolaFormul()) b->DropMainForm();
    }

    std::map<QString, TFormulData*> mains;
    std::vector<TFormulData*> mainForms;
    TFormulData* previous = nullptr;
    bool stopped = false;
    const std::vector<TNewReturnDocument>& docs = choice.Documents;
    for (std::size_t i = 0; i < docs.size() && !stopped; ++i) {
      const TNewReturnDocument& doc = docs[i];
      const QString project = doc.FileName + ProjectFileExtension();
      const bool notFirst = i > 0;
      if (!doc.MainFormuls.isEmpty()) {
        TFormulData* annex = nullptr;
        for (const QString& mainAlias : doc.MainFormuls) {
          const auto main = mains.find(mainAlias.toUpper());
          if (main == mains.end()) continue;
          if (annex == nullptr) {
            // An annex named by its slot alone is the form the main form
            // declares for that slot.
            const QString symbol = doc.FileName.isEmpty()
                                       ? main->second->Aliases().GetProjectSymbol(doc.Alias)
                                       : doc.FileName;
            annex = change ? PresentForm(frame, symbol, doc.Alias) : nullptr;
            if (annex != nullptr) {
              kept.push_back(annex);
            } else {
              annex = LoadAnnexProject(frame, doc.Alias, symbol, notFirst);
              if (annex == nullptr) {
                const QString caption = main->second->Aliases().GetCaption(doc.Alias);
                ShowBuildError(this, QStringLiteral("Nie znalazłem formularza: ") +
                                         (caption.isEmpty() ? doc.Alias : caption) + u'!');
                break;
              }
              made.push_back(annex);
            }
          }
          ZestawVaxoCalc(true);
          manager.ConnectSubDataToMainData(annex, doc.Alias, main->second, false);
        }
        if (annex != nullptr) previous = annex;
        continue;
      }
      TFormulData* form = change ? PresentForm(frame, QString(), doc.Alias) : nullptr;
      if (form != nullptr) {
        kept.push_back(form);
      } else {
        form =
            frame.LoadProject(doc.Alias, project, nullptr, !frame.Formuls().empty(), false, true);
        if (form == nullptr) {
          ShowBuildError(this, QStringLiteral("Nie znalazłem projektu formularza o symbolu: ") +
                                   doc.Alias + u'!');
          stopped = true;
          break;
        }
        mainCreated = true;
        made.push_back(form);
      }
      const QString alias = doc.Alias.isEmpty() ? doc.FileName : doc.Alias;
      form->SetAliasSymbol(alias);
      if (TCustomFormulCalc* fc = manager.FormulCalcByData(form)) fc->SetAliasSymbol(alias);
      mains[alias.toUpper()] = form;
      mainForms.push_back(form);
      if (previous != nullptr && previous->IndexOfLinkedData(form) < 0)
        previous->AddLinkedData(form);
      previous = form;
      if (alias == QLatin1String("P28_21") || alias == QLatin1String("P28_21_M")) {
        form->SetFieldValue(QStringLiteral("1006"), QString(), QString());
        form->SetFieldValue(QStringLiteral("1006"), QString(), QStringLiteral("N"));
      }
      SetMannerOfTaxation(*form);
      ZestawVaxoCalc(true);
      // A form still in preparation has no library form to take its
      // sub-fields from.
      if (IsInPreparation(form->ProjectSymbol())) form->SetNoSubfields(true);
      CreateTabPodpol(*form);
    }

    if (!stopped) {
      ZestawVaxoCalc(true);
      if (change)
        for (TFormulData* m : mainForms)
          if (TCustomFormulCalc* fc = manager.FormulCalcByData(m)) fc->ClearLinks();
      StoreSettlementKind(manager, kindText);
      CalcOwnForms(manager, mainForms, choice.LinkSymbolData, kindText, change,
                   frame.CalcAllErrors());
      if (mainCreated) frame.FormulData1().SetCaption(QStringLiteral("Nowe zeznanie(a) podatkowe"));
      frame.DoChangeFormuls();
    }
    // The forms still shown take their library forms before the kept ones
    // are let go, so that only the forms nothing shows are left to free.
    if (TZestawVaxoCalc* holder = ZestawVaxoCalc(false)) {
      const std::vector<TPolaFormulVaxoCalc*> bindings = holder->PolaFormul();
      for (TPolaFormulVaxoCalc* b : bindings) b->MainForm();
    }
  }
  TZestawVaxoCalc* holder = ZestawVaxoCalc(false);
  if (holder != nullptr) holder->RemoveFormWithoutDataTransfer();
  RecalculateSet(frame, holder);
  // What the change made holds nothing the user typed; what stayed holds
  // the user's data in a set that is no longer the one saved.
  frame.SetModified(false);
  for (TFormulData* form : made) form->SetChanged(false);
  for (TFormulData* form : kept) form->SetChanged(true);
  RecoverCaptions();
  frame.RefreshControls();
  frame.UpdateTabControlVisible();
  UpdateCaption();
  UpdateChangeFormsCommands();
  frame.ErrPanel->UpdateErrors();
  setEnabled(true);
}

TZestawVaxoCalc* TForm_PITWindow::ZestawVaxoCalcFor(const TFormulData* form) {
  const int kind = form != nullptr ? StoredSettlementKind(*form) : 0;
  if (!FZestawVaxoCalc && !FBuildingSet && kind > 0) {
    const int before = FSettlementKind;
    FSettlementKind = kind;
    // Without a bound library no set is made, and the window's kind stays
    // the one it had.
    if (ZestawVaxoCalc(true) == nullptr) FSettlementKind = before;
  }
  // A form being read has not brought its kind yet: the set waits for the
  // forms' data.
  if (!FZestawVaxoCalc && FLoadingData && kind <= 0) return nullptr;
  return ZestawVaxoCalc(true);
}

void TForm_PITWindow::LoadedFormsRead(TFrame_FormulWindow& frame) {
  // Every form is in: none waits for another to bring the kind any more.
  FLoadingData = false;
  if (!FZestawVaxoCalc) {
    // A text that names no settlement kind (a host's, or a blank of -F=)
    // is still worked out: as the kinds of its forms say, and without any,
    // as the taxpayer's own settlement.
    FSettlementKind = SettlementKindOfForms(frame.Formuls());
    ZestawVaxoCalc(true);
  }
  // The forms keep the kind they are worked out as, so that what is written
  // of them (a save, the text exchange) names it and reads back the same.
  KeepSettlementKind(frame.Formuls(), FSettlementKind);
}

void TForm_PITWindow::CreateTabPodpol(TFormulData& form) {
  // A form that keeps no kind asks for no set.
  if (!FZestawVaxoCalc && StoredSettlementKind(form) > 0) ZestawVaxoCalcFor(&form);
  // The sub-fields come from the form's module, and once only: a second
  // pass would stack a copy of every sub-field on the first.
  if (form.PodpolaUtworzone || FormulUnitManager() == nullptr) return;
  TPITFormulCalc* calc = FormulWindowFrame->FormulCalcOf(&form);
  if (calc == nullptr) return;
  calc->CreateTabPodpol_wywolanie();
  calc->ZmianaKolPoruszania();
}

void TForm_PITWindow::SetMannerOfTaxation(TFormulData& form) {
  // Only a bound library numbers the position and holds the choice.
  const TVaxoUtilsGlobalRec* library = UtilsGlobalRecOrNull();
  if (library == nullptr || library->CreateDataTransferSet == nullptr) return;
  std::uint16_t position = 0;
  if (SameSymbol(form.ProjectSymbol(), QStringLiteral("PIT36_26")))
    position = NrPolaPIT36OpodatkowIndywidualne();
  else if (SameSymbol(form.ProjectSymbol(), QStringLiteral("PIT37_25")))
    position = NrPolaPIT37OpodatkowIndywidualne();
  if (position == 0) return;
  // The choice goes into the library's form, and from there at once into
  // the form's boxes: the form's links, made anew after a change, carry the
  // joint way shown on the form back to the library, and a set made anew is
  // filled from the form, so boxes still showing the kind before would undo
  // the choice (jointly to widow's, say).
  auto* binding = dynamic_cast<TPolaFormulVaxoCalc*>(
      FormulWindowFrame->FormulCalcManager1().FormulCalcByData(&form));
  if (binding == nullptr) return;
  const vaxo::IPtr<vaxo::IDataTransferForm> libraryForm = binding->MainForm();
  if (!libraryForm) return;
  if (vaxo::IPtr<vaxo::IDataTransferItem> item = libraryForm->FindItem(position)) {
    item->SetAsText(MannerOfTaxation(FSettlementKind).toStdString());
    binding->TransferItemToField(item.get());
  }
}

}  // namespace app

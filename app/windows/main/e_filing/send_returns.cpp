/*
 * Checks the main returns of the open set, has them saved, then passes them with their annexes to
 * the library's sender and lets it run. SendReturnsToEDeklaracje numbers the library forms it
 * passes on; while the sender runs, TEFilingCallbacks finds the form an answer belongs to by that
 * number, writes the answer into the form's fields and saves. The stored answer is handed back to
 * the sender at the next sending. The callbacks belong to the window and have to be set on the
 * sender before the run starts.
 */
#include "app/windows/main/e_filing/send_returns.h"

#include <map>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/modules/bridge/formul_calc.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/main/e_filing/previous_year_income.h"
#include "app/windows/main/e_filing/receipt_print.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/main/report/import_report.h"

namespace app {
namespace {

// Written by OnSaveData and read back by SendReturnsToEDeklaracje, so both have to use the same
// name.
const QString kEDekStatusField = QStringLiteral("eDeklaracje_Status");

TPolaFormulVaxoCalc* EFilingCalcOf(const TFormulData* form) {
  return dynamic_cast<TPolaFormulVaxoCalc*>(FormulCalcOfData(form));
}

QString EFilingText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The forms with errors as one list: "- " before every line, "," after
// every line but the last, which ends with ".".
QString EFilingErrorList(const QStringList& texts) {
  QString out;
  // From the second line on the first letter is lowered, so that the list reads as one sentence:
  // "Brak NIP" and "Brak daty" give "- Brak NIP,\n- brak daty.". The test for an empty line keeps
  // line[0] within the text.
  for (qsizetype i = 0; i < texts.size(); ++i) {
    QString line = texts[i].trimmed();
    if (i > 0 && !line.isEmpty()) line[0] = line[0].toLower();
    out += QStringLiteral("- ") + line + (i + 1 < texts.size() ? QStringLiteral(",\n") : ".");
  }
  return out;
}

// The annex counts the gateway refuses.
bool EFilingAnnexCountsAccepted(TForm_PITWindow& window, const std::vector<TFormulData*>& forms,
                                const TFormulData* main) {
  const QString symbol = main->ProjectSymbol().toUpper();
  QString annex, message;
  // The limit is the first count that brings up the question: with 3, two annexes pass and a third
  // asks; with 2, a single annex passes.
  int limit = 0;
  if (symbol == QStringLiteral("PIT36_26")) {
    annex = QStringLiteral("PITM_7C"), limit = 3;
    message = QStringLiteral(
        "UWAGA ! Do zeznania PIT-36 załączono więcej niż 2 załączniki PIT/M. Obecnie system "
        "e-Deklaracji Min.Fin. nie przyjmuje więcej niż 2 załączniki PIT/M! Wysłanie zeznania "
        "nie może być poprawie zrealizowane!");
  } else if (symbol == QStringLiteral("P28_21")) {
    annex = QStringLiteral("P28A_18"), limit = 2;
    message = QStringLiteral(
        "UWAGA ! Do zeznania PIT-28 załączono więcej niż jeden załaczniki PIT-28/A. Obecnie "
        "system e-Deklaracji Min.Fin. przyjmuje tylko jeden załącznik PIT-28/A! Wysłanie "
        "zeznania nie może być poprawie zrealizowane!");
  } else {
    return true;
  }
  int count = 0;
  for (const TFormulData* f : forms)
    if (f->MainDataCount() > 0 && f->MainData(0) == main &&
        f->ProjectSymbol().compare(annex, Qt::CaseInsensitive) == 0)
      ++count;
  // Too many annexes do not forbid the sending: OK goes on all the same, and any other answer
  // gives false, which ends the whole command in SendReturnsToEDeklaracje.
  if (count < limit) return true;
  return DialogService().MessageBox(&window, message,
                                    QStringLiteral("Wysyłanie zeznań do systemu e-Deklaracje."),
                                    MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

}  // namespace

// Every field counts, in the order of the form: the number is kept in a
// field the user does not edit (hidden, read-only), which an editing list
// would leave out.
TFormulField* EFilingReferenceField(const TFormulData& form) {
  const TFormulFieldList& fields = form.FieldList();
  for (int i = 0; i < fields.Count(); ++i) {
    TFormulField* f = fields.GetFormulField(i);
    if (f == nullptr ||
        f->LinkSection().compare(QStringLiteral("EDEKLARACJE"), Qt::CaseInsensitive) != 0)
      continue;
    // The link symbols are a comma-separated list; "ABC, nrref" matches too, since each part is
    // trimmed and compared without regard to case.
    for (const QString& symbol : f->LinkSymbols().split(u','))
      if (symbol.trimmed().compare(QStringLiteral("NRREF"), Qt::CaseInsensitive) == 0) return f;
  }
  return nullptr;
}

void TEFilingCallbacks::OnSaveData(vaxo::ICustomSendToEDeklaracje* Sender,
                                   vaxo::IDataTransferForm* Form, std::string_view Data) noexcept {
  // An exception must not leave this noexcept method, as that would end the program; hence the
  // catch of everything below.
  if (Sender == nullptr || Form == nullptr || FWindow.FormulWindowFrame == nullptr) return;
  try {
    // The tag is the number SendReturnsToEDeklaracje gave the library form just before the run. It
    // ties the sender's form to the document's form, as the two share no pointer here.
    const std::uint16_t tag = Form->GetTag();
    for (TFormulData* form : FWindow.FormulWindowFrame->Formuls()) {
      TPolaFormulVaxoCalc* calc = EFilingCalcOf(form);
      if (calc == nullptr || !calc->CachedMainForm() || calc->CachedMainForm()->GetTag() != tag)
        continue;
      const QString status = EFilingText(Sender->eDekStatus(Form));
      // Without a status there is no answer yet, and what the field already holds from an earlier
      // sending stays.
      if (status.isEmpty()) continue;
      TFormulField* stored = form->GetField(kEDekStatusField, QString(), true, nullptr);
      if (stored == nullptr) continue;
      stored->SetNoUpperCase(true);
      // Only "200" brings a reference number into the form. The field is then passed to CalcAll,
      // so that what depends on it is worked out before the save below.
      if (status == QStringLiteral("200")) {
        if (TFormulField* reference = EFilingReferenceField(*form)) {
          reference->SetNoUpperCase(true);
          reference->SetValue(EFilingText(Sender->eDekNrRef(Form)));
          calc->CalcAll(reference, false, false, true, false);
        }
      }
      // The whole returned text is kept, not just the status code: it is what AddForm receives at
      // a later sending.
      stored->SetValue(EFilingText(Data));
      // The sending's line of the running report: the user sees every
      // form's answer beside the window, also after the dialogue closed.
      const QString reference = EFilingText(Sender->eDekNrRef(Form));
      RaportAdd(QStringLiteral("e-Deklaracje: <b>") + form->GetShortCaption(false).toHtmlEscaped() +
                QStringLiteral("</b> - status ") + status.toHtmlEscaped() +
                (reference.isEmpty()
                     ? QString()
                     : QStringLiteral(", numer referencyjny ") + reference.toHtmlEscaped()));
      // Saved at once for this form, so that its answer is in the file even if the rest of the run
      // fails.
      FWindow.FormulWindowmenu_SaveClick();
    }
  } catch (...) {
  }
}

void TEFilingCallbacks::UPOPrint(vaxo::TWindowHandle, std::string_view status, std::string_view XML,
                                 std::string_view UPO) noexcept {
  try {
    // The views are copied into strings and byte arrays of their own, so printing does not depend
    // on how long the component keeps its buffers.
    PrintUPO(&FWindow, EFilingText(status),
             QByteArray(XML.data(), static_cast<qsizetype>(XML.size())),
             QByteArray(UPO.data(), static_cast<qsizetype>(UPO.size())));
  } catch (...) {
    // A receipt that cannot be printed now stays with the return.
  }
}

// Kwota is written only when an income was chosen. A null pointer, a cancelled choice or an
// exception returns false and leaves the caller's amount as it was.
bool TEFilingCallbacks::GetKwota(vaxo::TWindowHandle, vaxo::Currency* Kwota) noexcept {
  if (Kwota == nullptr) return false;
  try {
    vaxo::Currency chosen = 0;
    if (!AskPreviousYearIncome(&FWindow, chosen)) return false;
    *Kwota = chosen;
    return true;
  } catch (...) {
    return false;
  }
}

void SendReturnsToEDeklaracje(TForm_PITWindow& Window) {
  TFrame_FormulWindow* frame = Window.FormulWindowFrame;
  // An edit that cannot be finished stops the command before anything is calculated.
  if (frame == nullptr || !frame->StopEdit()) return;
  const std::vector<TFormulData*> forms = frame->Formuls();
  std::vector<TFormulData*> mains;
  QStringList withErrors;
  // Recalculating may set the modified mark. Its state is kept here and put back after each form,
  // so that the save question further down depends on the user's changes and not on this check.
  const bool modified = frame->ModifiedMark();
  for (TFormulData* form : forms) {
    // A form with main data is an annex. It is handed over later, together with its main return.
    if (form->MainDataCount() > 0) continue;
    if (TCustomFormulCalc* calc = FormulCalcOfData(form)) {
      TWaitCursor wait;
      TFormulCalcManager& manager = frame->FormulCalcManager1();
      manager.PrzeliczOdNowa = true;
      manager.BeginCalc();
      // The full check, whatever the menu's mode: a return goes to the
      // office only after everything it lacks was looked for.
      calc->CalcAll(nullptr, false, true, true, false);
      QString errorText;
      // The same message from two returns is listed once.
      if (!frame->CanOpenPrint(form, errorText) && !withErrors.contains(errorText))
        withErrors << errorText;
      manager.EndCalc();
      manager.PrzeliczOdNowa = false;
    }
    frame->SetModified(modified);
    mains.push_back(form);
    if (!EFilingAnnexCountsAccepted(Window, forms, form)) return;
  }
  if (mains.empty()) return;
  // What the check found stands in the panel, whatever the answer below.
  frame->ErrPanel->UpdateErrors();
  if (!withErrors.isEmpty()) {
    const QString text =
        QStringLiteral("UWAGA!\n\n%1\n\nAby powrócić i naprawić błędy, naciśnij Tak.")
            .arg(EFilingErrorList(withErrors));
    // Yes means going back to mend the errors, so it ends the command; with No the return is sent
    // with its errors.
    if (DialogService().MessageBox(&Window, text, QStringLiteral("UWAGA!"),
                                   MB_YESNO | MB_ICONWARNING) == IDYES) {
      frame->ShowErrorsToMend();
      return;
    }
  }
  // A set that was never saved has no file name, and is asked about even when nothing in it was
  // modified.
  const bool unnamed =
      frame->FormulData1().GetClipboard(QStringLiteral("DataFileName")).toString().isEmpty();
  if (unnamed || frame->Modified()) {
    const QString question = unnamed
                                 ? QStringLiteral(
                                       "Aby wysłać zeznanie(-a) do Urzędu Skarbowego należy je "
                                       "zapisać?\n\nCzy zapisać zeznanie(-a)?")
                                 : QStringLiteral(
                                       "W zeznaniu od ostatniego zapisu modyfikowano dane.\n\nCzy "
                                       "zapisać zmienione dane?");
    if (DialogService().MessageBox(&Window, question, QStringLiteral("Wysyłanie zeznań"),
                                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
      return;
    // A return that is not in its file is not sent: the answers of the
    // gateway (status, reference number, receipt) are kept with the file,
    // and without it they would be lost.
    if (!Window.FormulWindowmenu_SaveClick() ||
        frame->FormulData1().GetClipboard(QStringLiteral("DataFileName")).toString().isEmpty())
      return;
  }

  TVaxoUtilsGlobalRec* rec = UtilsGlobalRecOrNull();
  TZestawVaxoCalc* zestaw = Window.ZestawVaxoCalc(false);
  if (rec == nullptr || rec->GetSendToEDeklaracje == nullptr || zestaw == nullptr) return;
  vaxo::ICustomSendToEDeklaracje* raw = nullptr;
  // On failure the pointer is cleared before it is adopted, so that Adopt is not given whatever
  // the call may have left there. The query for the extended interface then yields nothing, and
  // the command ends at the test below.
  if (rec->GetSendToEDeklaracje(&raw, zestaw->Zestaw()) != calc_entries::kOk) raw = nullptr;
  vaxo::IPtr<vaxo::ICustomSendToEDeklaracje> custom =
      vaxo::IPtr<vaxo::ICustomSendToEDeklaracje>::Adopt(raw);
  vaxo::IPtr<vaxo::ICustomSendToEDeklaracjeEx> sender =
      custom.As<vaxo::ICustomSendToEDeklaracjeEx>();
  if (!sender) return;

  TEFilingCallbacks& callbacks = Window.EFilingCallbacks();
  sender->SetUPOPrint(&callbacks);
  sender->SetGetKwotaPop(&callbacks);
  sender->SetOnSaveData(&callbacks);
  // One counter serves main returns and annexes, which keeps the tags distinct within a run. It is
  // raised before use: a first return with two annexes gets 1, 2 and 3, and the next return gets
  // 4.
  std::uint16_t tag = 0;
  for (TFormulData* form : mains) {
    TPolaFormulVaxoCalc* calc = EFilingCalcOf(form);
    if (calc == nullptr) continue;
    calc->SaveAnyValues();
    vaxo::IPtr<vaxo::IDataTransferForm> libraryForm = calc->MainForm();
    if (!libraryForm) continue;
    // The text kept from an earlier sending; empty when the form has no such field or was not sent
    // before.
    const TFormulField* stored = form->GetField_(kEDekStatusField, QString());
    const QString upoData = stored != nullptr ? stored->Value().toString() : QString();
    libraryForm->SetTag(++tag);
    QString shortCaption = calc->GetShortCaption();
    // A leading "!" marks a caption that the calculation module imposes: "!PIT-36" is shown as
    // "PIT-36". Without it the form's own short caption is used. The user's caption goes in front,
    // giving "Name [PIT-36]".
    shortCaption =
        shortCaption.startsWith(u'!') ? shortCaption.mid(1) : form->GetShortCaption(false);
    const QString caption = form->UserCaption() + QStringLiteral(" [") + shortCaption + u']';
    bool added = false;
    const vaxo::HResult hr = sender->AddForm(
        libraryForm.get(), form->ProjectSymbol().toStdString(), form->AliasSymbol().toStdString(),
        caption.toStdString(), upoData.toStdString(), calc->GetQRDXName().toStdString(), &added);
    if (hr == vaxo::S_OK && added) {
      // The map sorts the annexes by alias and keeps those with the same alias in the order of the
      // open set: B, A1, A2, where both A's share an alias, are added as A1, A2, B.
      std::multimap<QString, TFormulData*> annexes;
      for (TFormulData* f : forms)
        if (f->MainDataCount() > 0 && f->MainData(0) == form) annexes.emplace(f->AliasSymbol(), f);
      for (const auto& [alias, annex] : annexes) {
        TPolaFormulVaxoCalc* annexCalc = EFilingCalcOf(annex);
        if (annexCalc == nullptr) continue;
        vaxo::IPtr<vaxo::IDataTransferForm> annexForm = annexCalc->MainForm();
        if (!annexForm) continue;
        annexForm->SetTag(++tag);
        sender->AddChildForm(libraryForm.get(), annexForm.get(),
                             annex->ProjectSymbol().toStdString(), alias.toStdString(),
                             annex->GetShortCaption(false).toStdString());
      }
      // An accepted return skips the error question below, which is meant for a refused one.
      continue;
    }
    std::int32_t id = 0;
    std::string text;
    // The default button is No, and anything but Yes gives up the whole sending, including the
    // returns already added. With Yes the refused return is left out and the loop goes on with the
    // next.
    if (sender->GetLastError(&id, &text) &&
        DialogService().MessageBox(
            &Window, EFilingText(text) + QStringLiteral("\n\nCzy kontynować?"), ApplicationTitle(),
            MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
      return;
  }
  // The handle is simply the window's address. The callbacks ignore the handle they are given and
  // use their own window reference.
  sender->SendToEDeklaracje(reinterpret_cast<vaxo::TWindowHandle>(&Window));
  std::int32_t id = 0;
  std::string text;
  if (sender->GetLastError(&id, &text))
    DialogService().MessageBox(&Window, EFilingText(text), QStringLiteral("Wstąpił błąd!"),
                               MB_ICONERROR);
  // The answers may have changed fields, so the main returns are calculated again. The modified
  // mark is kept across this as well, and the closing save writes the results.
  for (TFormulData* form : mains) {
    TCustomFormulCalc* calc = FormulCalcOfData(form);
    if (calc == nullptr) continue;
    TWaitCursor wait;
    const bool changed = frame->ModifiedMark();
    TFormulCalcManager& manager = frame->FormulCalcManager1();
    manager.BeginCalc();
    calc->CalcAll(nullptr, false, false, true, true);
    manager.EndCalc();
    frame->SetModified(changed);
  }
  Window.FormulWindowmenu_SaveClick();
}

}  // namespace app

namespace app {

// Created at the first sending and then reused, so the sender's pointers refer to one object for
// as long as the window keeps it.
TEFilingCallbacks& TForm_PITWindow::EFilingCallbacks() {
  if (!FEFilingCallbacks) FEFilingCallbacks = std::make_unique<TEFilingCallbacks>(*this);
  return *FEFilingCallbacks;
}

}  // namespace app

// Printing the current form and its attachments through the print module:
// the forms of a print set are filled with what the page views show, and
// the module's print window opens with the requested default action. The
// classic path shows the current form in a print window of the program's
// own.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/lists/error_list.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/system/command_line.h"
#include "app/framework/util/system/folders.h"
#include "app/framework/util/system/mail_service.h"
#include "app/framework/util/system/private_temp_folder.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/print/formul_print_form.h"
#include "app/print/pdf_export.h"
#include "app/print/print_module_binding.h"
#include "app/windows/document/formul_window.h"

namespace app {
namespace {

// Error kinds that keep a form from printing unasked: any but none and
// the plain user note.
bool CountsAsError(TFormulError e) { return e != fe_none && e != fe_UserTextError0; }

// Walks depth first through a form and its sub forms and stops at the first counting error. The
// seen list is shared by the whole recursion, so forms that refer to each other cannot loop. A
// null or already visited form answers false, which means nothing new was found there.
bool HasErrors(const TFormulData* Data, std::vector<const TFormulData*>& seen) {
  if (Data == nullptr || std::find(seen.begin(), seen.end(), Data) != seen.end()) return false;
  seen.push_back(Data);
  const TFormulFieldList& fields = Data->FieldList();
  for (int i = 0; i < fields.Count(); ++i) {
    const TFormulField* f = fields.GetFormulField(i);
    if (f == nullptr) continue;
    // A field carries one error of its own plus a list of further ones. Either source is enough,
    // so a field whose own error is only a user note can still count through the list.
    if (CountsAsError(f->Error())) return true;
    const TErrorList& ext = f->ExtErrors();
    for (int e = 0; e < ext.Count(); ++e)
      if (CountsAsError(ext.GetError(e))) return true;
  }
  for (int i = 0; i < Data->SubDataCount(); ++i)
    if (HasErrors(Data->SubData(i), seen)) return true;
  return false;
}

// The whole text must be that one character, in either case: with 'x', "X" matches and "xx" does
// not. A null character matches nothing, so a field with no strike character set is not struck by
// this test.
bool SameText(const QString& a, const QChar c) {
  return !c.isNull() && a.compare(QString(c), Qt::CaseInsensitive) == 0;
}

// The mark the module draws in place of a struck field's text.
QString StrikeMark(TStrikeOutType type) {
  switch (type) {
    case sot_Cross:
      return QStringLiteral("!!X");
    case sot_UpLeftDownRightLine:
      return QStringLiteral("!!\\");
    case sot_HorzLine:
      return QStringLiteral("!!-");
    default:
      return QString();
  }
}

// Decides from the text as the page shows it, before any upper casing. With sof_ByNullAndChar and
// the character '-', both "" and "-" are struck, while "-5" prints as text.
bool Struck(const TFormulField& f, const QString& visible) {
  switch (f.StrikeOut()) {
    case sof_OnlyNull:
      return visible.isEmpty();
    case sof_ByNullAndChar:
      return visible.isEmpty() || SameText(visible, f.StrikeOutChar());
    case sof_ByChar:
      return SameText(visible, f.StrikeOutChar());
    default:
      return false;
  }
}

// Turns any status but S_OK into an exception, so filling a form stops at the first refused call.
// OpenFormOrvexPrint catches it and returns 0.
void Check(vaxo::HResult status) {
  if (status != vaxo::S_OK) throw std::runtime_error("print module");
}

// The fields of one form of the set as the page view shows them.
void FillPrintForm(const TFormulData& Data, IForm_ver1_0& Form) {
  const TFormulFieldList& fields = Data.FieldList();
  const int style = Data.FontStyleDoc();
  for (int i = 0; i < fields.Count(); ++i) {
    TFormulField* f = fields.GetFormulField(i);
    if (f == nullptr) continue;
    vaxo::IPtr<IField_ver1_0> field;
    Check(Form.Get_Field(f->Symbol().toStdString(), field));
    // A field the module's form does not have is skipped and the rest are still filled. A failing
    // status from the lookup is different: it throws and ends the whole request.
    if (!field) continue;
    const QString visible = f->ValueVisible();
    if (f->DataType() == dt_Bits) {
      // Drops the first character of a bits field, so "1010" is sent as "010". This branch passes
      // by the strike marks, the upper casing and the hidden test.
      Check(field->Set_VisibleText(visible.mid(1).toStdString()));
    } else if (f->DataType() != dt_Boolean && !f->Hidden()) {
      // Boolean and hidden fields do not get here, so no text is set for them, though they still
      // receive the colour and font below. A strike mark is sent as it stands; upper casing
      // applies to ordinary text alone.
      QString text;
      if (Struck(*f, visible))
        text = StrikeMark(f->StrikeOutType());
      else
        text = Data.UpperCaseDoc() && !f->NoUpperCase() ? visible.toUpper() : visible;
      Check(field->Set_VisibleText(text.toStdString()));
    }
    Check(field->Set_Color(static_cast<std::int32_t>(Data.FontColorDoc())));
    Check(field->Set_FontName(Data.FontNameDoc().toStdString()));
    // The style is a bit set: 1 is bold, 2 is italic, so 3 turns on both and 0 neither.
    Check(field->Set_FontBold((style & 1) != 0));
    Check(field->Set_FontItalic((style & 2) != 0));
  }
}

// An export that fails while writing tells the user why; what was begun
// is closed by then.
void RunExport(QWidget* owner, const std::function<void()>& run) {
  // After showing the message this returns normally, so a caller cannot tell failure from success
  // by the return. One that has to know sets a flag inside run, as m_mailPDFClick does.
  try {
    run();
  } catch (const std::exception& e) {
    DialogService().MessageBox(owner, QString::fromStdString(e.what()), QStringLiteral("UWAGA!"),
                               MB_OK | MB_ICONERROR);
  }
}

// "- W formularzu …,\n- w formularzu …." from the kept texts.
QString ErrorListText(const QStringList& texts) {
  QStringList lines;
  for (int i = 0; i < texts.size(); ++i) {
    QString line = texts[i];
    // From the second text on, the first letter is made small so that the lines read as one
    // sentence. "W a" and "W b" become "- W a," and "- w b.".
    if (i > 0 && !line.isEmpty()) line[0] = line[0].toLower();
    lines << QStringLiteral("- ") + line +
                 (i + 1 < texts.size() ? QStringLiteral(",") : QStringLiteral("."));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

// A null Data means the window's current form. With no form at all the answer is true and the text
// stays empty. The text names the form asked about, even when the error was found in one of its
// sub forms.
bool TFrame_FormulWindow::CanOpenPrint(TFormulData* Data, QString& ErrorText) {
  if (Data == nullptr) Data = FormulData0;
  ErrorText.clear();
  std::vector<const TFormulData*> seen;
  if (Data == nullptr || !HasErrors(Data, seen)) return true;
  ErrorText = QStringLiteral("W formularzu \"%1\" wykryto błędy").arg(Data->GetShortCaption(true));
  return false;
}

// True means printing may go on, either because there are no errors or because the user did not
// choose Yes. Yes brings up the error panel and returns false; without ShowMessage errors simply
// refuse.
bool TFrame_FormulWindow::CanOpenPrint(TFormulData* Data, bool ShowMessage) {
  QString text;
  if (CanOpenPrint(Data, text)) return true;
  if (!ShowMessage) return false;
  if (DialogService().MessageBox(
          this,
          QStringLiteral("UWAGA!\n\n%1\n\nAby powrócić i naprawić błędy, naciśnij Tak.").arg(text),
          QStringLiteral("UWAGA!"), MB_ICONWARNING | MB_YESNO) != IDYES)
    return true;
  ShowErrorsToMend();
  return false;
}

void TFrame_FormulWindow::ShowErrorsToMend() {
  ShowErrPanel();
  ErrPanel->ErrListBox()->SetShowingHidden(true);
  ErrPanel->ErrListBox()->setFocus();
}

// Returns 1 once the print window is set up, shown or not. No form, a refusal by OnPrint, no
// module, a failed module call or the user going back to the errors all give 0. An exception from
// the recalculation is passed on, since it happens before the try block.
int TFrame_FormulWindow::OpenFormOrvexPrint(bool hide, bool CheckErrors, int DefaultAction) {
  TFormulData* current = FormulData0;
  if (current == nullptr) return 0;
  if (CheckErrors) {
    std::vector<std::pair<TFormulData*, bool>> marks;
    // The recalculation may change the changed marks of several forms, so those of all open forms
    // are noted first and put back on both the normal and the failing path. Printing must not make
    // a document look edited.
    for (TFormulData* f : Formuls()) marks.emplace_back(f, f->Changed());
    if (TPITFormulCalc* fc = FormulCalcOf(current)) {
      TFormulCalcManager& m = *FFormulCalcManager1;
      m.BeginCalc();
      try {
        fc->CalcAll(nullptr, false, true, true, false);
      } catch (...) {
        m.EndCalc();
        for (auto& [f, changed] : marks) f->SetChanged(changed);
        throw;
      }
      // BeginCalc and EndCalc have to stay paired, which is why the catch above calls EndCalc too
      // before rethrowing.
      m.EndCalc();
    }
    for (auto& [f, changed] : marks) f->SetChanged(changed);
    ErrPanel->UpdateErrors();
  }
  bool print = true;
  // A handler stops the printing by setting print to false; without a handler it goes ahead.
  if (OnPrint) OnPrint(*this, print);
  if (!print) return 0;
  const vaxo::IPtr<IMain_ver1_0> main = GetPrintModuleMain();
  if (!main) return 0;
  try {
    TWaitCursor busy;
    const vaxo::IPtr<ISetForms_ver1_0> set = main->NewSetForms();
    if (!set) return 0;
    QStringList errorTexts;
    // Forms are added to the set breadth first, the current one leading. Each is marked visited
    // when queued, not when taken out, so a sub form shared by two parents enters the set once.
    std::vector<TFormulData*> visited{current};
    std::deque<TFormulData*> queue{current};
    while (!queue.empty()) {
      TFormulData* d = queue.front();
      queue.pop_front();
      if (CheckErrors && !hide) {
        QString text;
        // The check looks into sub forms as well, so when form A holds form B and the error is in
        // B, both are listed. Equal texts are listed once.
        if (!CanOpenPrint(d, text) && !errorTexts.contains(text)) errorTexts << text;
      }
      // A form the module has no definition of fails the whole request.
      const vaxo::IPtr<IForm_ver1_0> form = set->NewForm(d->ProjectSymbol().toStdString());
      if (!form) return 0;
      Check(form->Set_TitleShort(d->GetShortCaption(true).toStdString()));
      // A form with main data of its own gets an empty long title; the others get their full
      // caption.
      Check(form->Set_Title(d->MainDataCount() > 0 ? std::string()
                                                   : d->GetCaption(true).toStdString()));
      FillPrintForm(*d, *form);
      for (int i = 0; i < d->SubDataCount(); ++i) {
        TFormulData* sub = d->SubData(i);
        if (sub == nullptr || std::find(visited.begin(), visited.end(), sub) != visited.end())
          continue;
        visited.push_back(sub);
        queue.push_back(sub);
      }
    }
    // One question covers the errors of the whole set, asked after all forms are filled and before
    // the print window is made. Any answer but Yes goes on to print.
    if (!errorTexts.isEmpty() &&
        DialogService().MessageBox(
            this,
            QStringLiteral("UWAGA!\n\n%1\n\nAby powrócić i naprawić błędy, naciśnij Tak.")
                .arg(ErrorListText(errorTexts)),
            QStringLiteral("UWAGA!"), MB_ICONWARNING | MB_YESNO) == IDYES)
      return 0;
    const vaxo::IPtr<IPrintWindow_ver1_0> window = set->NewPrintWindow();
    if (!window) return 0;
    Check(window->Set_PrintTitle(current->GetCaption(true).toStdString()));
    Check(window->Set_DefaultAction(DefaultAction));
    if (!hide) {
      if (auto* w = reinterpret_cast<QWidget*>(window->WindowHandle()); w != nullptr)
        w->setParent(this, w->windowFlags() | Qt::Window);
      Check(window->Show(true));
    }
    return 1;
  } catch (const std::exception&) {
    return 0;
  }
}

// Each early exit hands back the Form passed in, which may be null, so the caller can store the
// result without losing the window it already had.
TForm_FormulPrint* TFrame_FormulWindow::OpenFormulPrint(TForm_FormulPrint* Form, bool hide,
                                                        bool CheckErrors) {
  TFormulData* current = FormulData0;
  if (current == nullptr) return Form;
  if (CheckErrors) {
    const bool changed = current->Changed();
    if (TPITFormulCalc* fc = FormulCalcOf(current)) {
      TFormulCalcManager& m = *FFormulCalcManager1;
      m.BeginCalc();
      try {
        fc->CalcAll(nullptr, false, true, true, false);
      } catch (...) {
        m.EndCalc();
        current->SetChanged(changed);
        throw;
      }
      m.EndCalc();
    }
    current->SetChanged(changed);
    ErrPanel->UpdateErrors();
  }
  bool print = true;
  if (OnPrint) OnPrint(*this, print);
  if (!print) return Form;
  if (CheckErrors && !hide && !CanOpenPrint(current, true)) return Form;
  {
    TWaitCursor busy;
    // A window whose StayPrint is set is left with what it shows and a new one is made; otherwise
    // the given window is reused and filled again.
    if (Form == nullptr || Form->StayPrint()) Form = new TForm_FormulPrint(this);
    Form->SetFormulData(current);
    if (OnBeforeFormulPrintShow) OnBeforeFormulPrintShow(*this, *Form);
  }
  if (!hide) {
    if (!Form->isVisible()) Form->show();
    if (Form->isMinimized()) Form->showNormal();
    Form->raise();
    Form->activateWindow();
  }
  return Form;
}

TForm_FormulPrint* TFrame_FormulWindow::FormulPrint() const {
  // The cast is unchecked, so FFormulPrint must hold nothing but a TForm_FormulPrint or null, as
  // menu_PrintClick stores it.
  return static_cast<TForm_FormulPrint*>(FFormulPrint.data());
}

void TFrame_FormulWindow::menu_PrintClick() {
  if (FUseNewPrint)
    OpenFormOrvexPrint(false, true, dpa_Print);
  else
    FFormulPrint = OpenFormulPrint(FormulPrint(), false, true);
}

void TFrame_FormulWindow::menu_ExportPDFClick() {
  // With the print module in use the program's own export is never opened,
  // whatever the module answers.
  if (FUseNewPrint) {
    OpenFormOrvexPrint(false, true, dpa_CreatePDF);
    return;
  }
  if (FormulWindow0 == nullptr) return;
  RunExport(this, [this] { ExportDocumentToPDF(FormulData0, this, Formuls()); });
}

void TFrame_FormulWindow::menu_ExportEMFClick() {
  if (FormulWindow0 == nullptr) return;
  RunExport(this, [this] { ExportDocumentToEMF(FormulData0, this, Formuls()); });
}

void TFrame_FormulWindow::m_mailPDFClick() {
  if (FUseNewPrint) {
    OpenFormOrvexPrint(false, true, dpa_CreatePDFAndEmail);
    return;
  }
  if (FormulWindow0 == nullptr) return;
  QString name = GetCmdLineParamValue(QStringLiteral("DN"));
  if (name.isEmpty()) name = MakeFileName();
  if (name.isEmpty()) name = QStringLiteral("Formularz");
  // Any folder and the last extension are dropped: "dir/form.v2.xml" becomes "form.v2.PDF".
  name = QFileInfo(name).completeBaseName() + QStringLiteral(".PDF");
  name.replace(QLatin1Char(','), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
  // The PDF goes to a private folder of the program, not the shared one.
  auto folder = std::make_unique<TPrivateTempFolder>();
  QString fileName = folder->CreateFile(name);
  if (fileName.isEmpty()) return;
  // Stays false when the export throws, since RunExport swallows the exception, so no mail is
  // started without a finished file.
  bool written = false;
  RunExport(this, [&] { written = SendDocumentAsPDF(FormulData0, this, Formuls(), fileName); });
  if (!written) return;
  SendMailMAPI(
      QString(), QString(), QStringLiteral("Formularz(e) w PDF"), this, true,
      QLatin1Char('"') + fileName + QLatin1Char('"'),
      QStringLiteral("To jest list wysłany przez użytkownika programu \"%1\" z plikiem PDF "
                     "zawierającym formularze, który może być otwarty m.in. przy pomocy "
                     "programu Acrobat Reader.")
          .arg(QApplication::applicationDisplayName()));
  // A mail program that reads the file later needs it until the program
  // ends; otherwise the folder goes now.
  if (MailService().ReadsAttachmentsLater()) KeepUntilExit(std::move(folder));
}

}  // namespace app

// The document window's exchange of data: the whole set or the data of one
// form through the clipboard, and the set as a document file attached to a
// mail. Files handed to the mail program are written into a private folder
// of the program, never straight into the shared temporary folder.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>
#include <memory>
#include <vector>

#include "app/controls/dialogs/paste_data_dialog.h"
#include "app/controls/editing/formul_edit_manager.h"
#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/system/command_line.h"
#include "app/framework/util/system/mail_service.h"
#include "app/framework/util/system/private_temp_folder.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/windows/document/document_file.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/document/undo_history.h"

namespace app {
namespace {

// The clipboard text as lines: CR LF, LF or CR end a line; a last line
// break adds no empty line.
QStringList ClipboardLines() {
  QString t = QApplication::clipboard()->text();
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  if (t.isEmpty()) return {};
  QStringList lines = t.split(u'\n');
  if (t.endsWith(u'\n')) lines.removeLast();
  return lines;
}

void SetClipboardLines(const QStringList& lines) {
  QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
}

// The part of the line after its first "=" (empty without one).
QString ValuePart(const QString& line) {
  const qsizetype eq = line.indexOf(u'=');
  return eq < 0 ? QString() : line.mid(eq + 1);
}

// Hands the private folder of an attachment over: a mail program that
// reads the attachment later needs it until the program ends; otherwise it
// goes at once.
void ReleaseAttachmentFolder(std::unique_ptr<TPrivateTempFolder> folder) {
  if (MailService().ReadsAttachmentsLater()) KeepUntilExit(std::move(folder));
}

}  // namespace

void TFrame_FormulWindow::menu_ExportClipboardClick() {
  if (FormulData0 == nullptr) return;
  QStringList lines;
  {
    struct TClipFlag {
      bool& flag;
      explicit TClipFlag(bool& f) : flag(f) { flag = true; }
      ~TClipFlag() { flag = false; }
    } clip(SavetoClip);
    // A copy on the clipboard is no save: the set stays modified. The text
    // is the one a saved file holds: printed position numbers repeat in the
    // rows of a table (PIT/O), so a set read back by them would put the
    // values of all rows into one, and the system form of values loses the
    // amounts of the PIT/D when read back.
    SaveData(&lines, false, false, false, true);
  }
  lines.insert(0, DocumentDedicationId());
  SetClipboardLines(lines);
  DialogService().MessageBox(this, QStringLiteral("Export do schowka został wykonany!"),
                             QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
}

void TFrame_FormulWindow::menu_ImportClipboardClick() {
  if (!StopEdit()) return;
  if (SaveQuery() == IDCANCEL) return;
  QStringList lines = ClipboardLines();
  if (lines.isEmpty()) {
    DialogService().MessageBox(this, QStringLiteral("Nie ma danych w schowku!"),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (lines.first() != DocumentDedicationId()) {
    DialogService().MessageBox(
        this, QStringLiteral("Dane w schowku nie są przeznaczone dla tego programu!"),
        QStringLiteral("UWAGA!"), MB_OK | MB_ICONINFORMATION);
    return;
  }
  lines.removeFirst();
  // Read as the open command reads a saved file: the set comes with its
  // results, and a calculation while loading drops amounts typed into the
  // annexes (the PIT/D's relief).
  LoadData(QString(), false, &lines, false, true, false, false);
}

void TFrame_FormulWindow::menu_CopyDataClick() {
  if (FormulData0 == nullptr) return;
  QStringList lines;
  FormulData0->DataSave(&lines, true, false, true, false);
  SetClipboardLines(lines);
}

void TFrame_FormulWindow::menu_PasteDataClick() {
  if (FormulData0 == nullptr) return;
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  if (clip == nullptr || !clip->hasText()) return;
  TFormulData* form = FormulData0;
  const QString text = QApplication::clipboard()->text();
  const QStringList clipLines = ClipboardLines();
  const QString caption = QStringLiteral("Wklej ze schowka...");
  if (clipLines.isEmpty() || clipLines.first().toUpper() != QLatin1String("[FORMULDATA]")) {
    if (clipLines.size() >= 2 && clipLines[0] == DocumentDedicationId() &&
        clipLines[1].toUpper() == QLatin1String("[BEGINDATA]"))
      DialogService().MessageBox(
          this,
          QStringLiteral("Dane w schowku mają format do importu formularzy. \nJeśli chcesz "
                         "importować formularze wybierz \"Pliki / Importuj\"."),
          caption, MB_OK | MB_ICONERROR);
    else
      DialogService().MessageBox(
          this, QStringLiteral("Dane w schowku nie mają formatu danych dla formularzy"), caption,
          MB_OK | MB_ICONERROR);
    return;
  }

  QStringList names;
  std::vector<TFormulField*> fields;
  form->GetFieldList(names, fields);
  int start = names.isEmpty() ? -1 : 0;
  if (FormulEditManager0 != nullptr)
    if (auto* edited = dynamic_cast<TFormulField*>(FormulEditManager0->EditField()))
      for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == edited) start = static_cast<int>(i);

  TForm_PasteData dialog(window());
  dialog.SetFieldList(names.join(u'\n'));
  if (start >= 0) dialog.SetSelField(names[start]);
  dialog.SetText(text);
  if (DialogService().ExecDialog(dialog) == QDialog::Accepted) {
    QStringList lines = dialog.Text().split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    if (dialog.NoNum()) {
      // Without field numbers the lines go to the positions from the chosen
      // one on, in the order of the field list; with none chosen, from the
      // first.
      int s = names.indexOf(dialog.SelField());
      if (s < 0) s = 0;
      for (int i = 0; i < lines.size(); ++i)
        lines[i] = s + i < names.size() ? names[s + i] + u'=' + ValuePart(lines[i]) : QString();
    }
    lines.insert(0, QStringLiteral("[FORMULDATA]"));
    lines.insert(0, QStringLiteral("EXTSYMBOLS=1"));
    lines.insert(0, QStringLiteral("[PARAM]"));
    form->DataLoad(&lines, true, false, true, dialog.cEDeklaracje->isChecked());

    const bool accept = form->AcceptUndefinedField();
    form->SetAcceptUndefinedField(false);
    TPITFormulCalc* fc = FormulCalcOf(form);
    if (fc == nullptr) {
      form->SetAcceptUndefinedField(accept);
      return;
    }
    {
      TWaitCursor busy;
      std::vector<TCustomFormulCalc*> calcs{fc};
      FFormulCalcManager1->BeginCalc();
      try {
        FFormulCalcManager1->CalcAll(nullptr, false, FCalcAllErrors, &calcs, true, false);
      } catch (...) {
        FFormulCalcManager1->EndCalc();
        form->SetAcceptUndefinedField(accept);
        throw;
      }
      FFormulCalcManager1->EndCalc();
    }
    PostCode(fwm_ErrPanel);
    UpdateCaptions();
    form->SetAcceptUndefinedField(accept);
    AddUndo(
        UndoItemCaption(MenuItemByName(QStringLiteral("Wklej dane")), QStringLiteral("Wklej dane")),
        uk_Data);
  }
  MenuUpdate(false);
}

void TFrame_FormulWindow::m_mailWithDataClick() {
  const QString oldName = FFormulData1->GetClipboard(QStringLiteral("DataFileName")).toString();
  QString name = QFileInfo(oldName).fileName();
  if (name.isEmpty()) {
    name = GetCmdLineParamValue(QStringLiteral("DN"));
    if (name.isEmpty()) name = MakeFileName();
    if (name.isEmpty()) name = QStringLiteral("Formularz");
    // A made name ends in blanks when the names are not filled in yet; the
    // file would carry them before its extension.
    name = ChangeFileExt(name.trimmed(), DocumentExtension());
  }
  auto folder = std::make_unique<TPrivateTempFolder>();
  const QString path = folder->CreateFile(name);
  if (path.isEmpty()) return;

  // Only the copy for the mail is written: the set keeps its file name and
  // its modified marks, and the save leaves the history alone.
  FFormulData1->SetClipboard(QStringLiteral("dowysylki"), QStringLiteral("1"));
  FFormulData1->SetClipboard(QStringLiteral("DataFileName"), path);
  struct TRestore {
    TFrame_FormulWindow& w;
    const QString& name;
    ~TRestore() {
      w.FFormulData1->SetClipboard(QStringLiteral("DataFileName"), name);
      w.FFormulData1->SetClipboard(QStringLiteral("dowysylki"), QString());
      w.MenuUpdate(false);
    }
  } restore{*this, oldName};
  if (!SaveData(nullptr, false, false, false, true)) return;
  SendMailMAPI(QString(), QString(), QStringLiteral("Formularz(e)"), this, true, u'"' + path + u'"',
               QStringLiteral("To jest list zawierający plik z danymi formularza, który może być "
                              "otwarty przy pomocy programu \"%1\"")
                   .arg(QApplication::applicationDisplayName()));
  ReleaseAttachmentFolder(std::move(folder));
}

}  // namespace app

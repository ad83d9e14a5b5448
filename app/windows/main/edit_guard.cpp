// The guard of a sent return: a return that carries the reference number of
// its e-filing is what the tax office has; editing it in place would lose
// that, so the user is offered a copy under another name first.
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/utils/form_folders.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/windows/document/document_file.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/main/e_filing/send_returns.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/main/save/save_naming.h"

namespace app {
namespace {

QString SentReturnQuestion(const QString& caption) {
  return QStringLiteral("Zeznanie \"") + caption +
         QStringLiteral(
             "\" posiada numer referencyjny e-Deklaracji.\n\nAby nie utracić tego zeznania w "
             "wysłanej postaci najlepiej jest zapisać je pod inną nazwą.\n\n- Wybierz [Tak] aby "
             "zapisać jako kopię bez danych wysyłki,\n- Wybierz [Nie] aby edytować tak jak jest.");
}

}  // namespace

QString TForm_PITWindow::CopyProposal(const QString& DataFileName) {
  const QFileInfo info(DataFileName);
  const QString bare = BareFileName(DataFileName);
  const QString dot = info.fileName().contains(u'.') ? u'.' + info.suffix() : QString();
  for (int n = 1;; ++n) {
    const QString suffix = n == 1 ? QStringLiteral("korekta") : QStringLiteral("korekta%1").arg(n);
    const QString name = bare + u' ' + suffix;
    if (!QFileInfo::exists(info.dir().filePath(name + dot))) return name;
  }
}

void TForm_PITWindow::CanEditField(TFormulField* Field, bool& CanEdit) {
  if (Field == nullptr || Field->FormulData() == nullptr) return;
  TFormulData* form = Field->FormulData();
  while (form->MainDataCount() > 0 && form->MainData(0) != nullptr) form = form->MainData(0);
  int& state = FEditStates[form];
  if (state == 2) {
    CanEdit = false;
    return;
  }
  if (state == 1) return;
  TFormulField* reference = EFilingReferenceField(*form);
  if (reference == nullptr || reference->ValueVisible().trimmed().isEmpty()) return;
  const int answer =
      DialogService().MessageBox(this, SentReturnQuestion(form->GetCaption(true)),
                                 QStringLiteral("UWAGA!"), MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDNO) {
    state = 1;
    return;
  }
  CanEdit = false;
  if (answer != IDYES) return;  // asked again at the next edit

  TFrame_FormulWindow& frame = *FormulWindowFrame;
  QString file = frame.FormulData1().GetClipboard(QStringLiteral("DataFileName")).toString();
  if (file.isEmpty())
    file = QDir(GetDocumentsDir(true)).filePath(DefaultName() + DocumentExtension());
  const QFileInfo info(file);
  const QString dot = info.fileName().contains(u'.') ? u'.' + info.suffix() : QString();
  // The next save writes the copy: its name must not be the sent file's,
  // and another return is overwritten only when the user says so.
  QString name = CopyProposal(file);
  QString copy;
  for (;;) {
    QInputDialog prompt(this);
    prompt.setWindowTitle(QStringLiteral("Utwórz kopię"));
    prompt.setLabelText(QStringLiteral("Nowa nazwa"));
    prompt.setTextValue(name);
    if (DialogService().ExecDialog(prompt) != QDialog::Accepted ||
        prompt.textValue().trimmed().isEmpty()) {
      state = 2;
      return;
    }
    name = prompt.textValue();
    copy = info.dir().filePath(CleanSaveName(name) + dot);
    const int reply = CheckCopyFileName(this, copy, file);
    if (reply == IDYES) break;
    if (reply == IDCANCEL) return;  // asked again at the next edit
  }
  frame.FormulData1().SetClipboard(QStringLiteral("DataFileName"), copy);
  form->SetReadOnlyData(false);
  SetReadOnly(false);
  reference->SetValue(QString());
  if (TFormulField* status = form->GetField_(QStringLiteral("eDeklaracje_Status"), QString()))
    status->SetValue(QString());
  frame.FormulCalcManager1().CalcAll(nullptr, false, frame.CalcAllErrors(), nullptr, false, false);
  state = 1;
  CanEdit = true;
  UpdateCaption();
}

}  // namespace app

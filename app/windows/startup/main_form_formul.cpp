#include "app/windows/startup/main_form_formul.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <exception>
#include <vector>

#include "app/controls/options/option_keys.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/folders.h"
#include "app/framework/util/text/code_page.h"
#include "app/framework/windows/show_hint.h"
#include "app/framework/windows/window_message.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/startup/command_line.h"
#include "app/windows/startup/form_window.h"

namespace app {

namespace {

TForm_MainFormFormul*& Owner() {
  static TForm_MainFormFormul* owner = nullptr;
  return owner;
}

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The set as text, written whole or not at all: a failed write leaves an
// older file as it was.
bool WriteTextFile(const QString& fileName, const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += StringToAnsi(line) + "\r\n";
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

TForm_MainFormFormul::TForm_MainFormFormul() {
  setObjectName(QStringLiteral("Form_MainFormFormul"));
  Owner() = this;
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          &TForm_MainFormFormul::ApplicationStateChanged);
}

TForm_MainFormFormul::~TForm_MainFormFormul() {
  if (Owner() == this) Owner() = nullptr;
  // The windows still open go with the program.
  FreeFormWindows();
}

TForm_MainFormFormul* TForm_MainFormFormul::OwnerForm() { return Owner(); }

void TForm_MainFormFormul::FormCreate(const QStringList& args) {
  InitFormuls(args);
  if (TApliParams* params = GetApliParams())
    SetApplicationShowHint(VariantToBool(params->GetParam(kShowHint)));
}

void TForm_MainFormFormul::InitFormuls(const QStringList& args) {
  if (EmbeddingMode()) return;
  TForm_FormWindow* W = CreateFormWindow();
  TFrame_FormulWindow& frame = *W->FormulWindowFrame;
  const QString folder = FProgramFolder.isEmpty() ? GetAppDir() : FProgramFolder;
  const TStartupCommandLine line = ReadStartupCommandLine(args, &FileExists, folder);
  if (line.stopUpdateCheck) frame.SetAutoUpdateActive(false);
  FHidden = line.hide;
  // Without windows the program is a host's tool: a file it cannot read is
  // named and fails the run (the boxes go to the standard error output
  // then), and no text is written from a set that did not come whole.
  bool failed = false;
  const auto fail = [&failed](const QString& text) {
    failed = true;
    DialogService().MessageBox(nullptr, text, QStringLiteral("Uwaga !"), MB_OK | MB_ICONERROR);
  };
  if (line.hide)
    for (const QString& path : line.missing)
      fail(QStringLiteral("Nie znalazłem pliku: %1 ").arg(path));
  for (const TStartupAction& action : line.actions) {
    switch (action.kind) {
      case TStartupActionKind::LoadDocument:
        if (!frame.LoadData(action.path, false, nullptr, false, true, false, false)) failed = true;
        break;
      case TStartupActionKind::ReopenDocument:
        // The document is already in the first window: opening it there
        // again would load it twice.
        break;
      case TStartupActionKind::OpenDocumentInNewWindow:
        // Its window would open after the start-up, which a run without
        // windows never reaches.
        if (line.hide) {
          fail(QStringLiteral(u"Bez okien (HIDE) program nie otwiera kolejnego dokumentu: %1 .")
                   .arg(action.path));
          break;
        }
        FNames.push_back(action.path);
        PostWindowMessage(this, kOpenNamedFileMessage, 1);
        break;
      case TStartupActionKind::OpenProject:
        if (!OpenStartupProject(*W, action.path, false)) failed = true;
        break;
      case TStartupActionKind::OpenProjectInNewWindow:
        if (!OpenStartupProject(*CreateFormWindow(), action.path, true)) failed = true;
        break;
    }
  }
  if (line.textIn) {
    if (!FileExists(line.textInFile)) {
      if (line.hide) fail(QStringLiteral("Nie znalazłem pliku: %1 ").arg(line.textInFile));
    } else {
      QFile in(line.textInFile);
      if (!in.open(QIODevice::ReadOnly)) {
        if (line.hide) fail(QStringLiteral(u"Nie można odczytać pliku: %1 .").arg(line.textInFile));
      } else {
        QStringList lines = DecodeTextLines(in.readAll());
        if (!frame.LoadData(QString(), false, &lines, false, !line.hide, line.calc, true) &&
            line.hide)
          fail(QStringLiteral(u"Dane z pliku %1 nie zostały wczytane.").arg(line.textInFile));
      }
    }
  }
  if (line.textOut && line.hide && !failed && frame.Formuls().empty())
    fail(QStringLiteral(u"Brak danych do zapisania w pliku: %1 .").arg(line.textOutFile));
  if (line.textOut && !(line.hide && failed)) {
    QStringList lines;
    frame.SaveData(&lines, true, true, false, false);
    if (!WriteTextFile(line.textOutFile, lines))
      DialogService().MessageBox(
          nullptr, QStringLiteral("Wystąpił błąd w zapisie pliku: %1 .").arg(line.textOutFile),
          QStringLiteral("Uwaga !"), MB_OK | MB_ICONERROR);
  }
  if (line.hide) {
    End();
    return;
  }
  for (TForm_FormWindow* w : std::vector<TForm_FormWindow*>(TForm_FormWindow::WindowBases()))
    w->show();
}

bool TForm_MainFormFormul::OpenStartupProject(TForm_FormWindow& Window, const QString& Path,
                                              bool OwnWindow) {
  TFrame_FormulWindow& frame = *Window.FormulWindowFrame;
  const std::vector<TFormulData*> before = frame.Formuls();
  try {
    if (frame.LoadProject(QString(), Path, nullptr, false, false, true) != nullptr) return true;
    // Not opened, and nothing said so: a run without windows names it.
    if (FHidden)
      DialogService().MessageBox(
          nullptr, QStringLiteral(u"Nie udało się otworzyć projektu formularza: %1 .").arg(Path),
          QStringLiteral("UWAGA!"), MB_OK | MB_ICONERROR);
    return false;
  } catch (const std::exception& e) {
    // A definition that cannot be read is reported as the menu reports it,
    // and the program goes on without what was half made of it.
    for (TFormulData* f : frame.Formuls())
      if (std::find(before.begin(), before.end(), f) == before.end()) frame.RemoveFormul(f, false);
    if (OwnWindow) delete &Window;
    DialogService().MessageBox(nullptr, QString::fromUtf8(e.what()), QStringLiteral("UWAGA!"),
                               MB_OK | MB_ICONERROR);
    return false;
  }
}

void TForm_MainFormFormul::customEvent(QEvent* event) {
  const TWindowMessageEvent* m = AsWindowMessage(event);
  if (m == nullptr || m->Msg() != kOpenNamedFileMessage) {
    QWidget::customEvent(event);
    return;
  }
  if (FNames.empty() || FTerminated) return;
  const QString name = FNames.front();
  FNames.pop_front();
  if (m->WParam() == 1) {
    fw = CreateFormWindow();
    if (!FHidden) fw->show();
  }
  if (fw) fw->LoadFormul(name);
}

bool TForm_MainFormFormul::FormCloseQuery() {
  if (EmbeddingMode()) return false;
  const std::vector<TForm_FormWindow*> windows = TForm_FormWindow::WindowBases();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (!(*it)->FormCloseQuery()) return false;
  return true;
}

bool TForm_MainFormFormul::Close() {
  if (FTerminated) return true;
  if (!FormCloseQuery()) return false;
  End();
  return true;
}

void TForm_MainFormFormul::End() {
  FTerminated = true;
  emit ProgramEnds();
}

void TForm_MainFormFormul::ApplicationStateChanged(Qt::ApplicationState state) {
  if (state == Qt::ApplicationActive) {
    // A window of its own in the task bar comes back by itself; only a
    // window the document windows own is made active again.
    QWidget* last = lastActiveForm.data();
    lastActiveForm.clear();
    if (last != nullptr && last->isVisible() && qobject_cast<TForm_FormWindow*>(last) == nullptr)
      last->activateWindow();
  } else if (state == Qt::ApplicationInactive) {
    lastActiveForm = QApplication::activeWindow();
  }
}

}  // namespace app

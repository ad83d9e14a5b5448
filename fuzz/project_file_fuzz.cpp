// Fuzzing of a form project file from outside the program, as "-F=" or the
// project command opens it once the user agreed to read it: the input is
// the file's bytes. The container's blocks are framed, each block's header
// read, the definitions made into forms of a document window and the help
// archives attached to the forms they name (a help block before its form
// waits for a second pass). The project opens or is refused with the
// program's exception; nothing else may come of it.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/document/project_blocks.h"
#include "fuzz/support/fuzz_input.h"
#include "shared/exception.h"

namespace {

// The program carries no project of the input's name: every file is one
// from outside.
int NoProgramProject(const char*, const char*, const void**, std::size_t*) { return 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The document window is a widget; the fuzzer's own options are kept
  // from Qt.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "project_file_fuzz";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = fuzz::ScratchFolder() + "/projekty/";
  static const std::string program = fuzz::ScratchFolder() + "/program/";
  static const bool made = QDir().mkpath(QString::fromStdString(folder)) &&
                           QDir().mkpath(QString::fromStdString(program));
  if (!made) std::abort();
  static app::TScopedScriptedDialogs dialogs;
  const std::string path = folder + "WLASNY_1.PXDEF";
  fuzz::WriteWholeFile(path, fuzz::AsText(data, size));
  // The headers as the loader reads them, from any bytes.
  static_cast<void>(app::ReadProjectBlockHeader(
      QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
  dialogs->Clear();
  dialogs->Answer(app::IDYES);  // "Czy wczytać definicję formularza z tego pliku?"
  // One window for the run, as the program opens one project after another
  // in its window: building and freeing the window's widgets took two
  // thirds of every input. Nothing of one project stays for the next: the
  // window holds no form before an input and none after it. The window is
  // never freed (it would outlive the replay's application object).
  static app::TFrame_FormulWindow* const window = [] {
    auto* w = new app::TFrame_FormulWindow;
    w->SetProjectResources(&NoProgramProject);
    w->SetProgramDir(QString::fromStdString(program));
    return w;
  }();
  if (!window->Formuls().empty()) std::abort();
  try {
    window->LoadProject(QString(), QString::fromStdString(path), nullptr, false, false, false);
  } catch (const vaxo::Exception&) {
  }
  window->RemoveFormuls();
  if (!window->Formuls().empty()) std::abort();
  return 0;
}

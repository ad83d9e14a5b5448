// Fuzzing of the text form of a whole set of forms, as the command line's
// "DTX=" and the import of a ".PIT" file hand it to the document window:
// the input's lines hold several forms, each up to its "[ENDDATA]", each
// naming its project. Every form is made from this year's generated
// projects, read into, joined to its return by its saved ids, bound to this
// year's library and the set calculated in one call; then the set is
// written out as text again. Any text must load or be refused with a
// message, never crash, hang or grow memory without bound.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/code_page.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/document/document_file.h"
#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/loading_host.h"
#include "fuzz/support/program_libraries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BindProgramLibraries();
  static const bool registered = [] {
    app::RegisterFormModules();
    app::TPolaFormulVaxoCalc::SetResourceModule(&fuzz::FindGenerated);
    return true;
  }();
  static_cast<void>(registered);
  // Messages are answered as their default buttons.
  static app::TScopedScriptedDialogs dialogs;
  dialogs->Clear();
  // The text as the command line reads its file.
  QStringList lines = app::DecodeTextLines(
      QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

  app::TZestawVaxoCalc holder(app::GetUtilsGlobalRec());
  holder.SetZestaw(vaxo::rrPodatnika);
  app::TPolaFormulVaxoCalc::SetZestawLocator(
      [&holder](app::TPolaFormulVaxoCalc&) { return &holder; });
  {
    fuzz::TLoadingHost host;
    app::TDocumentFile file(host);
    if (file.LoadData(QString(), false, &lines, false, false, true, true)) {
      QStringList written;
      file.SaveData(&written, true, true, false, true);
    }
  }
  app::TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
  return 0;
}

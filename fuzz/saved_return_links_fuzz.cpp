// Fuzzing of the program's loading of a saved return: the file's forms are
// made from this year's generated projects, their data read, the annexes
// joined to their returns by the ids they were saved with, every form bound
// to this year's library and the set calculated; then the data the forms
// link (identifiers, names, addresses, children) is written out and read
// back into every form, and each form's linked fields pushed to the forms
// joined to it, as an import and an edit do. Any file must load or be
// refused with a message, never crash, hang or grow memory without bound.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/document/document_file.h"
#include "fuzz/support/loading_host.h"
#include "fuzz/support/program_libraries.h"
#include "fuzz/support/return_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BindProgramLibraries();
  static const bool registered = [] {
    app::RegisterFormModules();
    app::TPolaFormulVaxoCalc::SetResourceModule(&fuzz::FindGenerated);
    return true;
  }();
  static_cast<void>(registered);
  // A message about a damaged file is answered as its default button.
  static app::TScopedScriptedDialogs dialogs;
  dialogs->Clear();
  static const std::string path = fuzz::ScratchFolder() + "/zeznanie.VAXO2018NG";
  fuzz::WriteReturnFile(path, data, size);

  app::TZestawVaxoCalc holder(app::GetUtilsGlobalRec());
  holder.SetZestaw(vaxo::rrPodatnika);
  app::TPolaFormulVaxoCalc::SetZestawLocator(
      [&holder](app::TPolaFormulVaxoCalc&) { return &holder; });
  {
    fuzz::TLoadingHost host;
    app::TDocumentFile file(host);
    if (file.LoadData(QString::fromStdString(path), false, nullptr, false, false, true, false)) {
      QStringList links;
      for (const auto& [form, calc] : host.Calcs) calc->LinkSymbolsDataSaveToStrings(links, true);
      for (const auto& [form, calc] : host.Calcs) {
        calc->LinkSymbolsDataLoadFromStrings(links);
        calc->SynchronizeLinkedField(nullptr);
      }
    }
  }
  app::TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
  return 0;
}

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

#include "app/windows/document/document_file.h"
#include "fuzz/support/loading_host.h"
#include "fuzz/support/return_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TLoadingRun run;
  static const std::string path = fuzz::ScratchFolder() + "/zeznanie.VAXO2018NG";
  fuzz::WriteReturnFile(path, data, size);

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
  return 0;
}

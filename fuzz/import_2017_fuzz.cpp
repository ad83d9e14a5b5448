// Fuzzing of the import of a return saved by last year's program: the file
// is read form by form and each form converted through last year's library
// into identification values, carried amounts and this year's forms. Any
// file must end in a result or in a refusal with a Polish reason, never in
// a crash, a hang or memory without bound; a refusal leaves the result
// empty, and last year's library is let go after every import.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/modules/imports/form_data_docs.h"
#include "app/modules/imports/import_2017.h"
#include "fuzz/support/program_libraries.h"
#include "fuzz/support/return_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BindProgramLibraries();
  static const std::string path = fuzz::ScratchFolder() + "/zeszloroczne.Vaxo2017NG";
  fuzz::WriteReturnFile(path, data, size);
  app::TImport2017 import;
  import.NewFormul = size > 0 && (data[0] & 4) == 0;
  if (import.CzytajDane2017(QString::fromStdString(path))) {
    QStringList set;
    import.Docs().SaveToStrings(set);
    if (!import.NewFormul && import.Docs().Count() != 0) std::abort();
  } else {
    if (import.Error().isEmpty()) std::abort();
    if (import.Docs().Count() != 0 || !import.LinkSymbolData().isEmpty()) std::abort();
  }
  if (app::UtilsGlobalRec2017OrNull() != nullptr) std::abort();
  return 0;
}

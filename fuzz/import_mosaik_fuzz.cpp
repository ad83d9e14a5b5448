// Fuzzing of the conversion of the tax program Fiscora/Mosaik's exports into
// this year's returns: the first byte chooses the returns asked for (bits
// 0-1: the taxpayer's own, spouses jointly or each their own, a single
// parent) and, with bit 2, stretches the taxpayer's export past the largest
// file an export may be; the rest, cut at a byte 0x01, is the taxpayer's and
// the spouse's export. Both are written to files and read from there, with
// the reader's checks of the file, and converted, the position numbers
// taken from this year's library, as the import dialog does. An export
// either gives a set of forms or is refused with a reason; a refused import
// makes nothing.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/imports/form_data_docs.h"
#include "app/modules/imports/import_mosaik.h"
#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/program_libraries.h"

namespace {

// Past the largest export the reader takes (16 MiB); the file is sparse, so
// the stretch costs no disk.
constexpr qint64 kBeyondLargestExport = 16 * 1024 * 1024 + 1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::BindProgramLibraries();
  // The question whether an advance was paid is answered with its default.
  static app::TScopedScriptedDialogs dialogs;
  dialogs->Clear();
  // A Ledgora folder without taxpayers: the identities come from the
  // exports alone.
  static const std::string ledgora = fuzz::ScratchFolder() + "/mosaik-ledgora/";
  static const bool made = QDir().mkpath(QString::fromStdString(ledgora));
  if (!made) std::abort();
  std::vector<std::string_view> parts = fuzz::SplitAt(fuzz::AsText(data + 1, size - 1), '\x01');
  if (parts.size() > 2) parts.resize(2);
  app::TImportMosaik import;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const std::string path = fuzz::ScratchFolder() + (p == 0 ? "/10.DTA" : "/11.DTA");
    fuzz::WriteWholeFile(path, parts[p]);
    if (p == 0 && (data[0] & 4) != 0 &&
        !QFile::resize(QString::fromStdString(path), kBeyondLargestExport))
      std::abort();
    import.FileName[p] = QString::fromStdString(path);
  }
  import.LedgoraDataDir = QString::fromStdString(ledgora);
  static constexpr app::TMosaikZeznania kinds[] = {
      app::TMosaikZeznania::kPodatnika, app::TMosaikZeznania::kWspolne,
      app::TMosaikZeznania::kOsobne, app::TMosaikZeznania::kSamotne};
  import.Zeznania = kinds[data[0] & 3];
  if (import.CzytajDane()) {
    QStringList set;
    import.Docs().SaveToStrings(set);
  } else if (import.Error().isEmpty() || import.Docs().Count() != 0) {
    std::abort();
  }
  return 0;
}

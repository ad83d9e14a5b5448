// Fuzzing of the conversion of the tax program Fiscora/Mosaik's exports into
// this year's returns: the first byte chooses the returns asked for (the
// taxpayer's own, spouses jointly or each their own, a single parent), the
// rest, cut at a byte 0x01, is the taxpayer's and the spouse's export. Both
// are read and converted, the position numbers taken from this year's
// library, as the import dialog does. An export either gives a set of
// forms or is refused with a reason; a refused import makes nothing.
#include <QByteArray>
#include <QDir>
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

// The exports come from the input, not from files named in a dialog.
class TFuzzImport : public app::TImportMosaik {
 public:
  explicit TFuzzImport(std::vector<std::string_view> exports) : FExports(std::move(exports)) {}

 protected:
  std::optional<app::TMosaikExport> TworzIniFile(int p) override {
    const auto i = static_cast<std::size_t>(p);
    if (i >= FExports.size()) return std::nullopt;
    const QByteArray bytes(FExports[i].data(), static_cast<qsizetype>(FExports[i].size()));
    return app::TMosaikExport::Parse(bytes, QStringLiteral("1%1.DTA").arg(p));
  }

 private:
  std::vector<std::string_view> FExports;
};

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
  TFuzzImport import(parts);
  import.LedgoraDataDir = QString::fromStdString(ledgora);
  static constexpr app::TMosaikZeznania kinds[] = {
      app::TMosaikZeznania::kPodatnika, app::TMosaikZeznania::kWspolne,
      app::TMosaikZeznania::kOsobne, app::TMosaikZeznania::kSamotne};
  import.Zeznania = kinds[data[0] % 4];
  if (import.CzytajDane()) {
    QStringList set;
    import.Docs().SaveToStrings(set);
  } else if (import.Error().isEmpty() || import.Docs().Count() != 0) {
    std::abort();
  }
  return 0;
}

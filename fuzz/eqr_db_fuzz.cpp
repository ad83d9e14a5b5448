// Fuzzing of the e-filing program's database as the catalogue reads the
// send states from it: any bytes as the SQLite file that eNotaria's settings
// name, read-only, looked up by reference numbers that the input's first
// line gives (cut at ";"). A lookup gives a state, no record or a database
// failure; nothing is ever written to the file.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/windows/catalogue/eqr_db_reader.h"
#include "fuzz/support/fuzz_input.h"
#include "shared/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string db = fuzz::ScratchFolder() + "/enotaria.db";
  static const bool configured = [] {
    // eNotaria's settings of this process: a SQLite database in the scratch
    // folder.
    vaxo::SetRegistryFolder(fuzz::ScratchFolder());
    vaxo::Registry r(vaxo::RegistryHive::CurrentUser);
    r.WriteString(app::kENotariaKey, "DataBaseSymbol", "SQLITE");
    r.WriteString(app::kENotariaKey, "ConnectorParams_SQLITE", "DIR=" + db);
    return r.Flush();
  }();
  if (!configured) std::abort();
  const std::string_view input = fuzz::AsText(data, size);
  const std::size_t lf = input.find('\n');
  const std::string_view refs =
      lf == std::string_view::npos ? std::string_view() : input.substr(0, lf);
  const std::string file(lf == std::string_view::npos ? input : input.substr(lf + 1));
  fuzz::WriteWholeFile(db, file);
  app::TEQRDBReader reader;
  for (std::string_view ref : fuzz::SplitAt(refs, ';')) {
    const int state = reader.FindEDeklaracjeStatus(
        QString::fromUtf8(ref.data(), static_cast<qsizetype>(ref.size())));
    if (state != -1 && reader.GetEQRStatus() != app::eqrs_ok) std::abort();
  }
  // Read-only: the file is as it was written.
  std::string after;
  if (std::FILE* f = std::fopen(db.c_str(), "rb")) {
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) after.append(buffer, n);
    std::fclose(f);
  }
  if (after != file) std::abort();
  return 0;
}

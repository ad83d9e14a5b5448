// Fuzzing of the accounting program Ledgora's taxpayer files (older
// edition): the input, cut at bytes 0x01, is the data folder's "sPodat.ini"
// and the taxpayer's "danest.dta", "sPra.dta" and "prac.dta", then a list
// text of the newer edition. They are read as the taxpayer picker and the
// wizard's data selection read them: the taxpayers, the variants and the
// employees, and the data of each. Anything may come of it but a crash, a
// hang or memory without bound; a damaged file is refused with the one
// exception type.
#include <QDir>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/imports/ledgora/ledgora_taxpayers.h"
#include "fuzz/support/fuzz_input.h"
#include "shared/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = fuzz::ScratchFolder() + "/ledgora/";
  static const std::string taxpayer = folder + "DANE0001.OBS/";
  static const bool made = QDir().mkpath(QString::fromStdString(taxpayer));
  if (!made) std::abort();
  const std::vector<std::string_view> parts = fuzz::SplitAt(fuzz::AsText(data, size), '\x01');
  const char* const files[] = {"sPodat.ini", "danest.dta", "sPra.dta", "prac.dta"};
  for (std::size_t i = 0; i < 4; ++i)
    fuzz::WriteWholeFile((i == 0 ? folder : taxpayer) + files[i],
                         i < parts.size() ? parts[i] : std::string_view());
  const QString dataDir = QString::fromStdString(folder);
  const QString podatPath = QString::fromStdString(taxpayer);
  try {
    for (const app::TLDQListEntry& e : app::LDQOldTaxpayers(dataDir, false))
      static_cast<void>(
          app::LDQSearchMatches(app::LDQEntryNumber(e.Id), e.Caption, QStringLiteral("DANE")));
  } catch (const vaxo::Exception&) {
  }
  try {
    for (const app::TLDQListEntry& v : app::LDQOldVariants(podatPath))
      static_cast<void>(app::LDQOldTaxpayerData(podatPath, v.Id));
  } catch (const vaxo::Exception&) {
  }
  try {
    for (const app::TLDQListEntry& p : app::LDQOldEmployees(podatPath))
      static_cast<void>(app::LDQOldEmployeeData(podatPath, p.Id));
  } catch (const vaxo::Exception&) {
  }
  if (parts.size() > 4) {
    const QString rows =
        QString::fromUtf8(parts[4].data(), static_cast<qsizetype>(parts[4].size()));
    for (const app::TLDQListEntry& e : app::LDQParseRows(rows, true))
      if (e.Id == QLatin1String("1")) std::abort();
  }
  return 0;
}

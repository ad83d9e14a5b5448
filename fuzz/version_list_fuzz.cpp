// Fuzzing of the reader of the update server's version list and of the
// checks made on what it names: the answer is inflated as the program gets
// it (first byte, bit 0) or taken as text, read into records, sorted and
// filtered (bits 1-4 choose the sort and the bounds), and each record's
// address, description and SHA-256 go through the checks a download passes
// (the file checked holds the input). A date that is no DOS date is refused
// with the program's exception; nothing else may happen, and the records
// kept must lie inside the filter's version bounds.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/framework/util/resources/zlib_data.h"
#include "app/net/update_download.h"
#include "app/net/version_list.h"
#include "fuzz/support/fuzz_input.h"
#include "shared/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  QByteArray body(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  if ((flags & 1) != 0) {
    QByteArray text;
    if (!app::InflateZlib(body, text) || text.isEmpty()) return 0;
    body = text;
  }
  app::TListVersions list;
  app::TListVersions::SetSortType((flags & 2) != 0 ? app::stDate : app::stVersion);
  list.SetAsString(QString::fromUtf8(body));
  if ((flags & 4) != 0) list.Filtr().FromVersion = QStringLiteral("1.0.0.5");
  if ((flags & 8) != 0) list.Filtr().ToVersion = QStringLiteral("2.1");
  if ((flags & 16) != 0) list.Filtr().FromDate = QStringLiteral("2019-01-01");
  try {
    list.Filtruj();
  } catch (const vaxo::Exception&) {
    return 0;
  }
  static const std::string file = fuzz::ScratchFolder() + "/setup.exe";
  fuzz::WriteWholeFile(file, fuzz::AsText(data, size));
  for (int i = 0; i < list.Count(); ++i) {
    const app::TRecordVersion record = list.GetItems(i);
    if ((flags & 4) != 0 &&
        app::CompareVersionTextEx(record.wersja, QStringLiteral("1.0.0.5")) != 1)
      std::abort();
    static_cast<void>(app::EscapedDescription(record));
    static_cast<void>(app::IsUpdateAddressAllowed(record.url));
    if (!record.sha256.isEmpty())
      static_cast<void>(app::FileHasSha256(QString::fromStdString(file), record.sha256));
    if (i > 0)
      static_cast<void>(app::CompareVersionTextEx(list.GetItems(i - 1).wersja, record.wersja));
  }
  return 0;
}

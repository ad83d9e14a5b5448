// The income book of the accounting program Ledgora: any bytes as a PIT-5
// ".FRI" file. A file the reader takes must assemble into a text that the
// reader takes again, with the assembled form's symbol and date in place;
// a file it refuses must be refused with the file and line named.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/modules/imports/ledgora/ledgora_files.h"
#include "app/modules/imports/ledgora/ledgora_income_book.h"
#include "shared/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace app;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString name = QStringLiteral("PIT5_15.FRI");
  try {
    const TLedgoraIni file(bytes, name);
    const TLDQBookForm december{QStringLiteral("PIT5_15"), file.SectionLines(QStringLiteral("12"))};
    const TLDQBookForm november{QStringLiteral("PIT5_15"), file.SectionLines(QStringLiteral("11"))};
    const QStringList text =
        LDQAssembleBookText(december, &november, QStringLiteral("DANE0001.OBS"));
    const TLedgoraIni assembled(text.join(u'\n').toUtf8(), QStringLiteral("xx"));
    if (assembled.ReadString(QStringLiteral("Form_1"), QStringLiteral("symbol"), QString()) !=
            QLatin1String("PIT5_15") ||
        assembled.ReadString(QStringLiteral("Form_2"), QStringLiteral("date"), QString()) !=
            QLatin1String("01112018") ||
        assembled.ReadString(QStringLiteral("Formularze"), QStringLiteral("Count"), QString()) !=
            QLatin1String("2"))
      std::abort();
  } catch (const vaxo::Exception& e) {
    if (!QString::fromStdString(e.Message())
             .startsWith(QStringLiteral("Plik PIT5_15.FRI jest uszkodzony (wiersz ")))
      std::abort();
  }
  return 0;
}

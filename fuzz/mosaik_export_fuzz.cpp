// The export files of the tax program Fiscora/Mosaik come from another
// program through a shared folder. Any bytes must end in an export or in a
// Polish message that names the file and the line, never in a crash, a leak
// or undefined behaviour.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "app/modules/imports/mosaik_export.h"
#include "shared/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const app::TMosaikExport e = app::TMosaikExport::Parse(bytes, QStringLiteral("1.DTA"));
    // Every form the count promises is there, numbered from 1, its dates
    // eight digits or none.
    int index = 0;
    for (const app::TMosaikForm& f : e.Forms()) {
      if (f.Index != ++index) __builtin_trap();
      if (!f.Date.isEmpty() && f.Date.size() != 8) __builtin_trap();
      for (const app::TMosaikEntry& field : f.Fields)
        if (field.Name.isEmpty() || field.Line <= 0) __builtin_trap();
    }
    (void)e.HasMonthsOfYear(2018);
    for (int m = 1; m <= 12; ++m) {
      (void)e.MonthAmount(QStringLiteral("ZALICZKI"), m);
      (void)e.MonthAmount(QStringLiteral("ODSETKI"), m);
    }
    (void)e.AdvancesPaid();
  } catch (const vaxo::Exception& err) {
    const QString text = QString::fromStdString(err.Message());
    if (!text.contains(QStringLiteral("1.DTA")) || !text.contains(QStringLiteral("wiersz ")))
      __builtin_trap();
  }
  return 0;
}

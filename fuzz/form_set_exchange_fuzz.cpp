// Fuzzing of the reader of the form-set exchange file (.PIT): any text
// (lines cut at LF; the first byte chooses system values and external
// symbols) must turn into blocks of form-data text, each opened by
// "[BEGINDATA]" and closed by "[ENDDATA]", or be refused; the seeds in
// fuzz/corpus/form_set_exchange_fuzz are files the exporter wrote.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/framework/ini/form_set_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QStringList source =
      QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1))
          .split(u'\n');
  QStringList blocks;
  const int result =
      app::ImportZestawyStd(&source, &blocks, (data[0] & 1) != 0, (data[0] & 2) != 0);
  if (result != 1 && !blocks.isEmpty()) std::abort();
  if (blocks.count(QStringLiteral("[BEGINDATA]")) != blocks.count(QStringLiteral("[ENDDATA]")))
    std::abort();
  return 0;
}

// Fuzzing of the program's reading of an official receipt (UPO) for print:
// the receipt, the sent declaration and the table of office codes, cut from
// the input at bytes 0x01, go through the reader that fills the receipt's
// print form. Anything may come back except a crash, and a receipt that
// declares a document type or an entity gives nothing to print.
#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/windows/main/e_filing/receipt_print.h"
#include "fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = fuzz::SplitAt(fuzz::AsText(data, size), '\x01');
  QByteArray text[3];
  for (std::size_t i = 0; i < 3 && i < parts.size(); ++i)
    text[i] = QByteArray(parts[i].data(), static_cast<qsizetype>(parts[i].size()));
  const QStringList items = app::FillUPOFields(text[1], text[0], text[2]);
  if ((text[0].contains("<!DOCTYPE") || text[0].contains("<!ENTITY")) && !items.isEmpty())
    std::abort();
  return 0;
}

// Fuzzing of the reading of e-filing receipts (UPO) as the receipt form
// reads them: the stored text of a filed form (first byte even) gives the
// element of its accepted attempt, whose "XML" and "UPO" entries are read
// into the receipt's positions; or (first byte odd) a declaration and a
// receipt, cut at the first byte 0x01, are read directly. Nothing here may
// raise or crash; the seeds in fuzz/corpus/upo_fuzz hold receipts of the
// official form and the stored texts of filed forms.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/transfer/upo/upo_receipt.h"
#include "fuzz/support/fuzz_input.h"
#include "shared/string_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input = fuzz::AsText(data + 1, size - 1);
  static const std::string codes =
      calc::KodyUrzedowSkarbowych_v4() + calc::KodyUrzedowSkarbowych_v3();
  vaxo::TStringList entries;
  if ((data[0] & 1) == 0) {
    const std::string current = calc::ExtractCurrentUPO(input);
    if (current.empty()) return 0;
    vaxo::TStringList parts;
    parts.SetStrictDelimiter(true);
    parts.SetCommaText(current);
    calc::ReadUPOXml(entries, parts.Values("XML"), parts.Values("UPO"), codes, "", false);
  } else {
    const std::vector<std::string_view> parts = fuzz::SplitAt(input, '\x01');
    const std::string_view xml = parts[0];
    const std::string_view upo = parts.size() > 1 ? parts[1] : std::string_view();
    calc::ReadUPOXml(entries, xml, upo, codes, (data[0] & 2) != 0 ? "<br>" : "",
                     (data[0] & 4) != 0);
  }
  for (int i = 0; i < entries.Count(); ++i) static_cast<void>(entries.Values(entries[i]));
  static_cast<void>(calc::DekodujGdyUtf8(input));
  return 0;
}

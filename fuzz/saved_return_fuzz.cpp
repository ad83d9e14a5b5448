// Fuzzing of the reader of saved return files beyond their container: the
// input is the content of the blocks (cut at bytes 0x01), written into a
// real container file as the document window writes it (a block that
// begins with "#" as its extra binary block, the others as the lines of a
// form; the first byte, bit 0, compresses them) and read back into the XML
// of forms and fields. The reader must answer with XML or a reason; it
// never throws or crashes. The seeds in fuzz/corpus/saved_return_fuzz are
// the form blocks of saved returns.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/transfer/saved_return_reader.h"
#include "fuzz/support/fuzz_input.h"
#include "shared/document_container.h"
#include "shared/string_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool compress = (data[0] & 1) != 0;
  auto container = vaxo::TK3VFile::CreateInMemory();
  int extra = 0;
  for (const std::string_view block : fuzz::SplitAt(fuzz::AsText(data + 1, size - 1), '\x01')) {
    if (!block.empty() && block[0] == '#') {
      const std::string id = "#00" + std::to_string(extra++ % 10) + "_dane";
      container->AddBlock(block.substr(1), compress, "", true, id);
    } else {
      vaxo::TStringList lines;
      lines.SetText(block);
      container->AddBlock(lines, compress, "", false);
    }
  }
  static const std::string file = fuzz::ScratchFolder() + "/zeznanie.vaxo";
  fuzz::WriteWholeFile(file, container->Image());
  std::uint8_t kind = 0;
  std::string xml, error;
  const bool whole = calc::ReadSavedReturnToXml(file, kind, xml, error);
  if (whole != error.empty()) std::abort();
  return 0;
}

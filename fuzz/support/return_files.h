#pragma once
// The saved returns a target reads, made from its input in one of two ways
// chosen by the input's first byte: bit 0 clear, the rest of the input is
// the file's bytes as they stand (a container a mutation damages is
// refused early, which is worth reaching too); bit 0 set, the rest is cut
// at bytes 0x01 into the texts of the file's blocks (a form a block, its
// lines as last year's or this year's program wrote them), which the
// container's own writer frames, compressing every block while bit 1 is
// set, so that the readers behind the container see well-framed forms.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_input.h"
#include "shared/document_container.h"
#include "shared/string_list.h"

namespace fuzz {

inline void WriteReturnFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  const std::string_view input = AsText(data, size);
  if (input.empty() || (static_cast<unsigned char>(input[0]) & 1) == 0) {
    WriteWholeFile(path, input.empty() ? input : input.substr(1));
    return;
  }
  const bool compress = (static_cast<unsigned char>(input[0]) & 2) != 0;
  const auto container = vaxo::TK3VFile::Create(path, true);
  container->SetNoSave(false);
  for (std::string_view block : SplitAt(input.substr(1), '\x01')) {
    vaxo::TStringList lines;
    for (std::string_view line : SplitAt(block, '\n')) lines.Add(std::string(line));
    container->AddBlock(lines, compress, "", false);
  }
  container->Flush();
}

}  // namespace fuzz

// Fuzzing of the document-container reader: any bytes must either read or
// fail with the container's exception; nothing else may happen. Inputs that
// start with "W" are written as a block and must read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shared/document_container.h"
#include "shared/exception.h"

namespace {

void ReadEverything(std::string_view image) {
  try {
    auto file = vaxo::TK3VFile::CreateInMemory(image, false);
    for (int pass = 0; pass < 2; ++pass) {
      file->First();
      while (!file->Eof()) {
        if (pass == 0) {
          std::string data;
          file->LoadBlock(data);
        } else {
          vaxo::TStringList lines;
          file->LoadBlock(lines);
        }
      }
    }
  } catch (const vaxo::Exception&) {
    // A damaged container is reported; that is the expected outcome.
  }
}

void RoundTrip(std::string_view input) {
  if (input.size() < 2) return;
  const auto flags = static_cast<unsigned char>(input[1]);
  const std::string data(input.substr(2));
  vaxo::TK3VSettings settings;
  settings.ScrambleSeed = static_cast<std::uint8_t>(flags >> 3);
  auto out = vaxo::TK3VFile::CreateInMemory(settings);
  const bool compress = flags & 1, scramble = flags & 2, binary = flags & 4;
  out->AddBlock(data, compress, scramble ? "x" : "", binary, "ID");
  out->AddBlock(std::string_view("tail"), !compress, "", true, "T");
  auto in = vaxo::TK3VFile::CreateInMemory(out->Image(), false, settings);
  std::string back, tail;
  if (in->LoadBlock(back) != "ID" || back != data || in->Err() != 0) std::abort();
  if (in->LoadBlock(tail) != "T" || tail != "tail" || !in->Eof()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  if (!input.empty() && input[0] == 'W')
    RoundTrip(input);
  else
    ReadEverything(input);
  return 0;
}

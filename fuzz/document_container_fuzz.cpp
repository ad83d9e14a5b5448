// Fuzzing of the document-container reader: any bytes must either read or
// fail with the container's exception; nothing else may happen. They are
// read from memory and, as a saved return is, from a file, and both readings
// must agree. Inputs that start with "W" are written as a block and must
// read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/support/fuzz_input.h"
#include "shared/document_container.h"
#include "shared/exception.h"

namespace {

// Every block read twice, as bytes and as lines; what was read, or "!"
// and the error when the container refused it.
std::string ReadEverything(vaxo::TK3VFile* opened) {
  std::string read;
  try {
    for (int pass = 0; pass < 2; ++pass) {
      opened->First();
      while (!opened->Eof()) {
        if (pass == 0) {
          std::string data;
          read += opened->LoadBlock(data) + '\n' + data + '\n';
        } else {
          vaxo::TStringList lines;
          read += opened->LoadBlock(lines) + '\n' + lines.Text() + '\n';
        }
      }
    }
  } catch (const vaxo::Exception& e) {
    // A damaged container is reported; that is the expected outcome.
    read += "!" + std::to_string(opened->Err());
  }
  return read;
}

void ReadBothWays(std::string_view image) {
  std::string from_memory, from_file;
  try {
    from_memory = ReadEverything(vaxo::TK3VFile::CreateInMemory(image, false).get());
  } catch (const vaxo::Exception&) {
    from_memory = "refused";
  }
  static const std::string path = fuzz::ScratchFolder() + "/zeznanie.VAXO2018NG";
  fuzz::WriteWholeFile(path, image);
  try {
    from_file = ReadEverything(vaxo::TK3VFile::Create(path, false).get());
  } catch (const vaxo::Exception&) {
    from_file = "refused";
  }
  // The file's messages name the file, the memory's do not; what was read
  // and whether it was refused are the same.
  if ((from_memory == "refused") != (from_file == "refused")) std::abort();
  if (from_memory.find('!') == std::string::npos && from_file.find('!') == std::string::npos &&
      from_memory != from_file)
    std::abort();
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
    ReadBothWays(input);
  return 0;
}

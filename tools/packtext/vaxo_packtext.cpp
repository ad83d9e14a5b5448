// Build-time tool: turns a UTF-8 text file into a packed text resource: the
// lines (without "#" comment lines and empty lines) in code page 1250, ended
// by CR LF, as one zlib stream; with --plain, the text as it is (for readers
// that take a resource's bytes as code page 1250 text).
//
// usage: vaxo_packtext [--plain] <input.txt> <output>
#include <zlib.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "shared/codepage1250.h"

int main(int argc, char** argv) {
  const bool plain = argc == 4 && std::string(argv[1]) == "--plain";
  if (plain) {
    --argc;
    ++argv;
  }
  if (argc != 3) {
    std::cerr << "usage: vaxo_packtext [--plain] <input.txt> <output>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "vaxo_packtext: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::string text;
  int line_no = 0;
  for (std::string line; std::getline(in, line);) {
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    // A character outside the code page would silently change a name.
    if (!vaxo::IsCp1250Representable(line)) {
      std::cerr << argv[1] << ":" << line_no << ": text outside code page 1250\n";
      return 1;
    }
    text += vaxo::Utf8ToCp1250(line);
    text += "\r\n";
  }
  if (plain) {
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
      std::cerr << "vaxo_packtext: cannot write " << argv[2] << "\n";
      return 1;
    }
    return 0;
  }
  uLongf packed_size = compressBound(static_cast<uLong>(text.size()));
  std::vector<Bytef> packed(packed_size);
  if (compress2(packed.data(), &packed_size, reinterpret_cast<const Bytef*>(text.data()),
                static_cast<uLong>(text.size()), 9) != Z_OK) {
    std::cerr << "vaxo_packtext: cannot pack " << argv[1] << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(packed.data()),
            static_cast<std::streamsize>(packed_size));
  if (!out) {
    std::cerr << "vaxo_packtext: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}

#pragma once
// A look at a shared library's file before it is loaded. The loader maps the
// file's segments into memory as they are; a file cut short (a broken
// download, a full disk) maps pages past its end, and the first touch of one
// kills the process with SIGBUS instead of failing the load.
#include <string>

namespace vaxo {

// True when `path` is an ELF file of this machine's class whose program
// headers and every loaded segment lie inside the file. Otherwise false with
// the reason in `why`.
bool ElfFileIsWhole(const std::string& path, std::string& why);

}  // namespace vaxo

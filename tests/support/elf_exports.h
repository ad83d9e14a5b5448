#pragma once
// The names a shared object exports: the defined global and weak symbols of
// its dynamic symbol table, read from the file itself (64-bit ELF).
#include <elf.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace vaxo::testing {

inline std::set<std::string> ExportedSymbols(const std::string& path) {
  // Only the headers and the dynamic tables are read: the sanitized
  // libraries run to hundreds of megabytes, almost all of it debug data.
  std::ifstream in(path, std::ios::binary);
  std::set<std::string> names;
  auto read = [&](std::uint64_t offset, void* into, std::size_t size) {
    in.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(in.read(static_cast<char*>(into), static_cast<std::streamsize>(size)));
  };
  Elf64_Ehdr header;
  if (!read(0, &header, sizeof header)) return names;
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
    return names;
  auto section = [&](std::size_t i) {
    Elf64_Shdr s{};
    read(header.e_shoff + i * header.e_shentsize, &s, sizeof s);
    return s;
  };
  for (std::size_t i = 0; i < header.e_shnum; ++i) {
    const Elf64_Shdr dynsym = section(i);
    if (dynsym.sh_type != SHT_DYNSYM) continue;
    const Elf64_Shdr strtab = section(dynsym.sh_link);
    std::vector<char> symbols(dynsym.sh_size), strings(strtab.sh_size + 1, '\0');
    if (!read(dynsym.sh_offset, symbols.data(), symbols.size()) ||
        !read(strtab.sh_offset, strings.data(), strtab.sh_size))
      return names;
    for (std::size_t off = 0; off + sizeof(Elf64_Sym) <= symbols.size(); off += sizeof(Elf64_Sym)) {
      Elf64_Sym sym;
      std::memcpy(&sym, symbols.data() + off, sizeof sym);
      const int binding = ELF64_ST_BIND(sym.st_info);
      if (sym.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK)) continue;
      if (sym.st_name < strtab.sh_size) names.insert(strings.data() + sym.st_name);
    }
  }
  return names;
}

}  // namespace vaxo::testing

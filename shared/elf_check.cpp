/*
 * Judges a library by its bytes on disk, without mapping or running it. The size is taken first;
 * the ELF header and then the program header table are read, each tested against that size
 * beforehand. The first test to fail puts a Polish message in `why` and ends the check.
 */
#include "shared/elf_check.h"

#include <elf.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace vaxo {
namespace {

#if UINTPTR_MAX == UINT64_MAX
using TEhdr = Elf64_Ehdr;
using TPhdr = Elf64_Phdr;
constexpr unsigned char kClass = ELFCLASS64;
#else
using TEhdr = Elf32_Ehdr;
using TPhdr = Elf32_Phdr;
constexpr unsigned char kClass = ELFCLASS32;
#endif

// `offset` + `size` within `file_size`, without overflowing.
bool Inside(std::uint64_t offset, std::uint64_t size, std::uint64_t file_size) {
  // The subtraction cannot wrap, because the first test has passed by then: offset 90 and size 20
  // in a file of 100 fail as 20 > 10.
  return offset <= file_size && size <= file_size - offset;
}

}  // namespace

bool ElfFileIsWhole(const std::string& path, std::string& why) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    why = "Nie można odczytać pliku \"" + path + "\"";
    return false;
  }
  const auto end = in.tellg();
  if (end < 0) {
    why = "Nie można odczytać pliku \"" + path + "\"";
    return false;
  }
  const auto file_size = static_cast<std::uint64_t>(end);
  const std::string cut = "Plik \"" + path + "\" jest niekompletny lub uszkodzony";
  TEhdr header{};
  if (file_size < sizeof header) {
    why = cut;
    return false;
  }
  in.seekg(0);
  in.read(reinterpret_cast<char*>(&header), sizeof header);
  // The table is read below as an array of TPhdr, so entries of another size are refused.
  if (!in || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != kClass || header.e_phentsize != sizeof(TPhdr)) {
    why = "Plik \"" + path + "\" nie jest biblioteką tego systemu";
    return false;
  }
  const std::uint64_t table = static_cast<std::uint64_t>(header.e_phnum) * sizeof(TPhdr);
  if (!Inside(header.e_phoff, table, file_size)) {
    why = cut;
    return false;
  }
  std::vector<TPhdr> segments(header.e_phnum);
  in.seekg(static_cast<std::streamoff>(header.e_phoff));
  in.read(reinterpret_cast<char*>(segments.data()), static_cast<std::streamsize>(table));
  if (!in) {
    why = cut;
    return false;
  }
  // Only PT_LOAD segments get mapped. p_filesz counts, not p_memsz: the memory beyond it is
  // zero-filled and has no bytes in the file.
  for (const TPhdr& s : segments)
    if (s.p_type == PT_LOAD && !Inside(s.p_offset, s.p_filesz, file_size)) {
      why = cut;
      return false;
    }
  return true;
}

}  // namespace vaxo

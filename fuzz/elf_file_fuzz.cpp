// Fuzzing of the look at a shared library's file before the program loads
// it (the calculation libraries, the accounting program's access module):
// any bytes as the library's file. The file is either found whole or
// refused with a reason; the look itself never reads past the file's end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/fuzz_input.h"
#include "shared/elf_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = fuzz::ScratchFolder() + "/biblioteka.so";
  fuzz::WriteWholeFile(path, fuzz::AsText(data, size));
  std::string why;
  if (!vaxo::ElfFileIsWhole(path, why) && why.empty()) std::abort();
  return 0;
}

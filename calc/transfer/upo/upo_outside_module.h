#pragma once
// The outside receipt module (Kvitor), looked for only beside the library's
// own file and loaded at most once per process. It serves only when its
// receipt form is not older than "UPOA_4"; otherwise, and when it is
// missing, the library's own reader and code lists serve.
//
// Its entries follow the text rule of the library's exports
// (library_errors.h): a text result goes into the caller's buffer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/transfer/errors/library_errors.h"

namespace calc {

// The module's entries, as this library calls them.
using SymbolUPOAFunc = VaxoResult (*)(char* Symbol, std::size_t Capacity, std::size_t* Length);
using WypelnijUPO_p1Func = VaxoResult (*)(char* Result, std::size_t Capacity, std::size_t* Length,
                                          const char* XML, const char* UPO, const char* Codes,
                                          const char* Separator, std::uint8_t ConvertNames,
                                          std::uint8_t* Answer);
using DajKodyUrzedowSkarbowychFunc = VaxoResult (*)(char* Text, std::size_t Capacity,
                                                    std::size_t* Length);

// Where the module's entries come from: the module file, or a test's stand-in.
class TZrodloModuluUPO {
 public:
  virtual ~TZrodloModuluUPO() = default;
  // The entry of that name; nullptr when the module or the entry is missing.
  virtual void* Wejscie(const char* ANazwa) = 0;
};

// Binds an entry of the module: false when the module is missing, not
// usable, or lacks the entry; true for an entry bound before.
bool BindOutsideUPOModule(void*& Entry, const char* EntryName);

// A test's stand-in for the module (nullptr: the module file again). The
// module's usability is decided again on the next binding.
void UstawZrodloModuluUPO(TZrodloModuluUPO* AZrodlo);

// The symbol of the module's receipt form is not older than "UPOA_4".
bool SymbolUPOAUzywalny(std::string_view ASymbol);

// Reads a text entry of the module (SymbolUPOA, DajKody...); false when the
// entry fails.
bool TekstModuluUPO(DajKodyUrzedowSkarbowychFunc AEntry, std::string& AText);

}  // namespace calc

#pragma once
// Last year's calculation library, bound only while an operation reads last
// year's returns (their position numbers are known only to it) and let go
// right after. It has a record of entry points of its own, so it can be
// bound beside the current year's library.
//
// Every user holds a TLastYearLibraryUse for the length of its operation:
// the library is loaded by the first use and unloaded when the last one
// ends, an exception included.
#include <QString>
#include <cstdint>

#include "app/modules/library/calc_library.h"

namespace app {

// The folder the library is loaded from; the program's folder unless set
// (start-up over another folder, tests). Empty text restores the default.
void SetLastYearLibraryDir(const QString& Dir);
QString LastYearLibraryDir();
// The library's file: year 0 or 2017 name last year's own library, any other
// year the build of last year's library for that year's program. No other
// name is tried.
QString LastYearLibraryFileName(std::uint16_t Year);

// The record, bound on first use; throws vaxo::Exception "Nie znaleziono
// modułu obliczeń ..." when the library cannot be used, and then keeps no
// record behind.
TVaxoUtilsGlobalRec& GetUtilsGlobalRec2017(std::uint16_t Year);
// Frees the record and unloads the library; harmless without one.
void FreeUtilsGlobalRec2017();
// Nil while the library is not bound.
TVaxoUtilsGlobalRec* UtilsGlobalRec2017OrNull();

// One operation's use of the library. Nested uses share the record; the
// library goes when the outermost use ends.
class TLastYearLibraryUse {
 public:
  explicit TLastYearLibraryUse(std::uint16_t Year = 2018);
  ~TLastYearLibraryUse();
  TLastYearLibraryUse(const TLastYearLibraryUse&) = delete;
  TLastYearLibraryUse& operator=(const TLastYearLibraryUse&) = delete;
  TVaxoUtilsGlobalRec& Rec() const { return FRec; }

 private:
  TVaxoUtilsGlobalRec& FRec;
};

// The position numbers of last year's individual-taxation box of PIT-36 and
// PIT-37. Kept after the first lookup, also once the library is released.
std::uint16_t NrPolaPIT36OpodatkowIndywidualne2017();
std::uint16_t NrPolaPIT37OpodatkowIndywidualne2017();

}  // namespace app

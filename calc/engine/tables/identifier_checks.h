#pragma once
// Checks of the identifiers a taxpayer types: PESEL, NIP, REGON, postal code
// and e-mail address. Plain functions on UTF-8 texts; only ASCII characters can
// make a number valid, so byte and character counts agree wherever it matters.
#include <string>
#include <string_view>

#include "calc/engine/format/date_time.h"

namespace calc {

// Removes spaces (only the space character) at both ends, in place.
void UsunSpacjeZKoncow(std::string& text);
std::string BezSpacjiNaKoncach(std::string_view text);

// True when some character is not a digit; false for an empty text.
bool ZawieraZnakSpozaCyfr(std::string_view text);

bool CheckPESEL(std::string_view text);

// The birth date encoded in the first six digits (the month carries the
// century); 0 when the text is not 6 to 11 digits or the day does not exist.
TDateTime PESELToBirthDate(std::string_view text);

// False only when the PESEL is valid and encodes another day than `date`.
bool PESELZgodnyZDataUrodzenia(std::string_view pesel, TDateTime date);

// Ten digits, or thirteen characters with dashes in one of the layouts
// NNN-NNN-NN-NN, NNN-NN-NN-NNN, NNN-NNN-N-NNN or NNN-NN-NNN-NN.
bool CheckNIP(std::string_view text);

// 9 to 14 digits (a dash after the ninth is allowed); only the check digit
// of the first nine is verified.
bool CheckREGON(std::string_view text);

// What kind of number a text looks like.
enum TRodzajNumeruIdentyfikacyjnego : int {
  rniPusty = 0,
  rniInny = 1,
  rniNIP = 2,    // 10 digits, 13 characters with three dashes, or either after a
                 // two-character prefix
  rniPESEL = 3,  // 11 digits
};
int RodzajNumeruIdentyfikacyjnego(std::string_view text);

// Empty, NN-NNN, "NN NNN" or NNNNN.
bool IsValidKodPocztowy(std::string_view text);

// A plausible address, not a full check of the standard.
bool CheckEmail(std::string_view text);

}  // namespace calc

/*
 * Validates typed identifiers by trimming spaces, checking length and characters, and only then
 * computing weighted check digits. The order matters because the digit helper does no checking of
 * its own. The birth date comparison builds on the PESEL check, while the classification of a
 * number looks at its shape alone, without trimming or check digits.
 */
#include "calc/engine/tables/identifier_checks.h"

#include <algorithm>

#include "calc/engine/format/char_classes.h"

namespace calc {

namespace {

// True for an empty text, so callers that need digits test the length as well.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

// Needs an index inside the text and a digit at that place; otherwise the result is meaningless.
int Digit(std::string_view text, std::size_t index) { return text[index] - '0'; }

bool IsEmailChar(char c) {
  return IsAsciiDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
         c == '.' || c == '_';
}

// Digits and dashes only, with exactly `dashes` dashes.
bool DigitsAndDashes(std::string_view text, std::size_t dashes) {
  std::size_t count = 0;
  for (char c : text) {
    if (c == '-')
      ++count;
    else if (!IsAsciiDigit(c))
      return false;
  }
  return count == dashes;
}

}  // namespace

void UsunSpacjeZKoncow(std::string& text) {
  // A text of spaces alone is handled first. After that the tail is cut before the head, so that
  // the position found here still holds.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, first);
}

std::string BezSpacjiNaKoncach(std::string_view text) {
  std::string result(text);
  UsunSpacjeZKoncow(result);
  return result;
}

bool ZawieraZnakSpozaCyfr(std::string_view text) { return !AllDigits(text); }

bool CheckPESEL(std::string_view text) {
  const std::string pesel = BezSpacjiNaKoncach(text);
  if (pesel.size() != 11 || !AllDigits(pesel)) return false;
  static constexpr int kWeights[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
  int sum = 0;
  for (std::size_t i = 0; i < 10; ++i) sum += kWeights[i] * Digit(pesel, i);
  // The outer remainder turns 10 into 0: a sum of 101 needs the check digit 9, a sum of 100 needs
  // 0.
  return (10 - sum % 10) % 10 == Digit(pesel, 10);
}

// Does not verify the check digit, so an incomplete number works too: "022708" has month 27, which
// means July of the 2000s, giving 8 July 2002.
TDateTime PESELToBirthDate(std::string_view text) {
  const std::string pesel = BezSpacjiNaKoncach(text);
  if (pesel.size() < 6 || pesel.size() > 11 || !AllDigits(pesel)) return 0;
  const int yy = Digit(pesel, 0) * 10 + Digit(pesel, 1);
  int month = Digit(pesel, 2) * 10 + Digit(pesel, 3);
  const int day = Digit(pesel, 4) * 10 + Digit(pesel, 5);
  int century = 1900;
  if (month >= 21 && month <= 32) {
    month -= 20;
    century = 2000;
  } else if (month >= 41 && month <= 52) {
    month -= 40;
    century = 2100;
  } else if (month >= 61 && month <= 72) {
    month -= 60;
    century = 2200;
  } else if (month >= 81 && month <= 92) {
    month -= 80;
    century = 1800;
  }
  TDateTime date = 0;
  return TryEncodeDate(century + yy, month, day, date) ? date : 0;
}

bool PESELZgodnyZDataUrodzenia(std::string_view pesel, TDateTime date) {
  // An invalid number proves nothing about the date, so it does not count as a mismatch.
  if (!CheckPESEL(pesel)) return true;
  return DatePart(PESELToBirthDate(pesel)) == DatePart(date);
}

bool CheckNIP(std::string_view text) {
  std::string nip = BezSpacjiNaKoncach(text);
  if (nip.size() == 13) {
    // 1-based positions of the dashes, from the last, so that removing one
    // does not move the others.
    static constexpr std::size_t kDashChoices[3][2] = {{11, 10}, {8, 7}, {4, 4}};
    // Each round accepts a dash at either of two positions and removes it; together the rounds
    // cover the four layouts. The fourth character must be a dash in all of them.
    for (const auto& choice : kDashChoices) {
      std::size_t at = 0;
      if (nip[choice[0] - 1] == '-')
        at = choice[0];
      else if (nip[choice[1] - 1] == '-')
        at = choice[1];
      else
        return false;
      nip.erase(at - 1, 1);
    }
  } else if (nip.size() > 10) {
    return false;
  }
  if (nip.size() != 10 || !AllDigits(nip)) return false;
  static constexpr int kWeights[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
  int sum = 0;
  for (std::size_t i = 0; i < 9; ++i) sum += kWeights[i] * Digit(nip, i);
  // A remainder of 10 equals no digit, so such a number always fails. For 123456321 the sum is
  // 118, and 118 % 11 = 8, so the tenth digit must be 8.
  return sum % 11 == Digit(nip, 9);
}

bool CheckREGON(std::string_view text) {
  std::string regon = BezSpacjiNaKoncach(text);
  if (regon.size() >= 10 && regon[9] == '-') regon.erase(9, 1);
  if (regon.size() < 9 || regon.size() > 14 || !AllDigits(regon)) return false;
  static constexpr int kWeights[] = {8, 9, 2, 3, 4, 5, 6, 7};
  int sum = 0;
  for (std::size_t i = 0; i < 8; ++i) sum += kWeights[i] * Digit(regon, i);
  // Here a remainder of 10 counts as 0. For 12345678 the sum is 192, and 192 % 11 = 5, so the
  // ninth digit must be 5.
  return sum % 11 % 10 == Digit(regon, 8);
}

int RodzajNumeruIdentyfikacyjnego(std::string_view text) {
  if (text.empty()) return rniPusty;
  if (text.size() == 11 && AllDigits(text)) return rniPESEL;
  // The size tests come first, so cutting off two characters stays within the text. The prefix
  // itself may be any two characters.
  if ((text.size() == 10 && DigitsAndDashes(text, 0)) ||
      (text.size() == 13 && DigitsAndDashes(text, 3)) ||
      (text.size() == 12 && DigitsAndDashes(text.substr(2), 0)) ||
      (text.size() == 15 && DigitsAndDashes(text.substr(2), 3)))
    return rniNIP;
  return rniInny;
}

bool IsValidKodPocztowy(std::string_view text) {
  const std::string code = BezSpacjiNaKoncach(text);
  switch (code.size()) {
    case 0:
      return true;
    case 5:
      return AllDigits(code);
    case 6:
      return AllDigits(code.substr(0, 2)) && (code[2] == ' ' || code[2] == '-') &&
             AllDigits(code.substr(3));
    default:
      return false;
  }
}

bool CheckEmail(std::string_view text) {
  const std::string email = BezSpacjiNaKoncach(text);
  const std::size_t at = email.find('@');
  if (at == std::string::npos || email.find('.') == std::string::npos) return false;
  const std::string_view local = std::string_view(email).substr(0, at);
  const std::string_view domain = std::string_view(email).substr(at + 1);
  if (local.empty() || domain.empty()) return false;
  // The first dot of the domain must leave at least two characters after it;
  // a domain without a dot must still have two characters.
  const std::size_t dot = domain.find('.');
  // Counted from 1, with 0 for no dot: "a.pl" gives 2, and 2 + 2 fits in four characters, while
  // "a.p" is refused.
  const std::size_t dotPosition = dot == std::string_view::npos ? 0 : dot + 1;
  if (dotPosition + 2 > domain.size()) return false;
  // A second "@" is refused here, since it is not among the allowed characters and would fall in
  // the domain.
  return std::all_of(local.begin(), local.end(), IsEmailChar) &&
         std::all_of(domain.begin(), domain.end(), IsEmailChar);
}

}  // namespace calc

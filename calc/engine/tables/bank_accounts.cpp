/*
 * Recognises domestic and foreign account numbers, checks them by the IBAN remainder modulo 97,
 * and builds tax account numbers with computed check digits. Text is upper-cased here before
 * recognition or the remainder, since both know only capital letters.
 */
#include "calc/engine/tables/bank_accounts.h"

#include "calc/engine/format/char_classes.h"
#include "calc/engine/tables/identifier_checks.h"
#include "shared/utf8.h"

namespace calc {

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

std::string AsciiUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

}  // namespace

int Modulo97(std::string_view digits) {
  int value = 0;
  // Reducing after each digit keeps the value below 97, so no intermediate exceeds 969 however
  // long the number is.
  for (char c : digits)
    if (IsAsciiDigit(c)) value = (value * 10 + (c - '0')) % 97;
  return value;
}

int ResztaIBAN(std::string_view account) {
  const std::size_t head = std::min<std::size_t>(4, account.size());
  // The first four characters go to the end: PL00123 becomes 123PL00.
  const std::string rotated =
      std::string(account.substr(head)) + std::string(account.substr(0, head));
  std::string digits;
  for (char c : rotated) {
    if (IsAsciiDigit(c)) {
      digits += c;
    } else if (IsUpper(c)) {
      // Each letter gives two digits, from A as 10 to Z as 35, so PL becomes 2521.
      const int value = c - 'A' + 10;
      digits += static_cast<char>('0' + value / 10);
      digits += static_cast<char>('0' + value % 10);
    }
  }
  return Modulo97(digits);
}

int CyfryKontrolneIBAN(std::string_view country, std::string_view account) {
  const std::string_view code = country.empty() ? std::string_view("PL") : country;
  if (vaxo::Utf8Length(code) != 2) return -1;
  // With 00 in the check positions, a remainder of 0 to 96 gives check digits from 98 down to 2.
  return 98 - ResztaIBAN(AsciiUpper(std::string(code) + "00" + std::string(account)));
}

std::string CyfryKontrolneIBANTekst(std::string_view account) {
  const int digits = CyfryKontrolneIBAN("PL", account);
  return (digits < 10 ? "0" : "") + std::to_string(digits);
}

bool RozpoznajNumerRachunku(std::string_view upperCased, std::string& iban) {
  const std::size_t start = upperCased.find_first_not_of(" \t");
  if (start == std::string_view::npos) return false;
  const std::string_view text = upperCased.substr(start);

  std::size_t run = 0;
  while (run < text.size() && IsAsciiDigit(text[run])) ++run;
  const bool letterAfterRun = run < text.size() && IsUpper(text[run]);
  // Two or ten leading digits with no capital right after them suffice, so "12 3456" is domestic
  // whatever follows. Other runs of two or more need the whole text to be digits and capitals.
  bool domestic = (run == 2 || run == 10) && !letterAfterRun;
  if (!domestic && run >= 2) {
    domestic = true;
    for (char c : text)
      if (!IsAsciiDigit(c) && !IsUpper(c)) domestic = false;
  }
  if (domestic) {
    iban = "PL" + std::string(text);
    return true;
  }
  if (text.size() >= 4 && IsUpper(text[0]) && IsUpper(text[1]) && IsAsciiDigit(text[2]) &&
      IsAsciiDigit(text[3])) {
    iban = std::string(text);
    return true;
  }
  return false;
}

int KontrolaNumeruRachunku(std::string_view account) {
  std::string iban;
  if (!RozpoznajNumerRachunku(AsciiUpper(account), iban)) return kToNieNumerRachunku;
  return ResztaIBAN(iban) == 1 ? kRachunekPoprawny : kRachunekBledny;
}

bool CheckNRB(std::string_view account) {
  // Text not recognised as an account number passes too; only a recognised number with a wrong
  // remainder is refused.
  return KontrolaNumeruRachunku(BezSpacjiNaKoncach(account)) != kRachunekBledny;
}

std::string KodKlasySymbolu(std::string_view symbol, bool longForm) {
  // Three characters decide, so VAT7 falls under VAT, while GL matches only as the whole symbol.
  const std::string head = AsciiUpper(symbol.substr(0, 3));
  struct Class {
    const char* symbols[5];
    const char* longCode;
    const char* shortCode;
  };
  // Rows with fewer than five symbols are filled up with null pointers, which the search skips.
  static constexpr Class kClasses[] = {
      {{"CIT"}, "1000000", "-1"},
      {{"VAT", "GL", "POG", "VAI", "VAP"}, "2000000", "-2"},
      {{"PIT", "PPL", "PPD", "PPE", "PPW"}, "3000000", "-3"},
      {{"IND"}, "7000000", "-4"},
  };
  for (const Class& c : kClasses)
    for (const char* s : c.symbols)
      if (s != nullptr && head == s) return longForm ? c.longCode : c.shortCode;
  return {};
}

std::string BudujNumerRachunkuPodatkowego(std::string_view base, std::string_view symbol,
                                          bool withCheckDigits) {
  // A symbol without a class leaves the base unchanged.
  if (KodKlasySymbolu(symbol, true).empty()) return std::string(base);
  if (!withCheckDigits) return std::string(base) + KodKlasySymbolu(symbol, false);
  // The class code is appended first because the check digits cover base and code together.
  const std::string number = std::string(base) + KodKlasySymbolu(symbol, true);
  return CyfryKontrolneIBANTekst(number) + number;
}

}  // namespace calc

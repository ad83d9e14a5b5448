#pragma once
// Bank account numbers (the Polish NRB and IBAN) and the account numbers of
// tax offices built from a base number and a tax symbol.
#include <string>
#include <string_view>

namespace calc {

// Remainder modulo 97 of a long decimal number given as text; characters
// other than digits are skipped.
int Modulo97(std::string_view digits);

// The IBAN remainder: the first four characters moved to the end, letters A-Z
// as 10-35, everything but digits and A-Z dropped. 1 for a valid IBAN.
int ResztaIBAN(std::string_view account);

// The two IBAN check digits for the country (empty for "PL") and the account
// number without them; -1 when the country is not two characters.
int CyfryKontrolneIBAN(std::string_view country, std::string_view account);
// The same for "PL" as two-digit text.
std::string CyfryKontrolneIBANTekst(std::string_view account);

// Whether an upper-cased text looks like an account number: domestic (two or
// ten digits first, or digits and letters only) or foreign (two letters, two
// digits). On success `iban` receives it with "PL" before a domestic number.
bool RozpoznajNumerRachunku(std::string_view upperCased, std::string& iban);

inline constexpr int kRachunekPoprawny = 0;
inline constexpr int kRachunekBledny = -1;
inline constexpr int kToNieNumerRachunku = -2;
int KontrolaNumeruRachunku(std::string_view account);

// True unless the text is a recognisable account number that fails its check
// (so an empty text passes).
bool CheckNRB(std::string_view account);

// The class code of a tax symbol by its first three letters ("PIT" ->
// "3000000", short form "-3"); empty for a symbol of no class.
std::string KodKlasySymbolu(std::string_view symbol, bool longForm);

// A tax office's account for a symbol: the base unchanged for a symbol of no
// class; else the base with the short class code, or with check digits the
// full number: check digits, base, long class code.
std::string BudujNumerRachunkuPodatkowego(std::string_view base, std::string_view symbol,
                                          bool withCheckDigits);

}  // namespace calc

#pragma once
// The tags of help texts, legal-basis texts and editor captions that stand
// for the tax year ("<ROK>" expression "</ROK>") and for tax limits
// ("<LIMIT>" identifier "</LIMIT>", or an identifier in angle brackets before
// "zł"). The limits live in the calculation library; the caller hands over
// the library's look-up.
#include <functional>
#include <string>

#include "app/modules/formula/formula_parser.h"

namespace app {

// The tax year the program's returns are for.
inline constexpr int kTaxYear = 2018;

// The display text of a tax limit by identifier and year; empty for an
// identifier the library does not know.
using TLimitPodatkowyAsText = std::function<std::string(const std::string& identifier, int year)>;

// Value event of the tag expressions: the symbol
// "RokPodatkowyZaKtoryDokonywaneJestRozliczenie" (any case) is 2018.
void GetValueEvent(TKelt2LIBFormulaParse& Sender, const std::string& phrase,
                   const TFormulaValues& aParams, TFormulaValue& Value, bool& handled);

// Every "<ROK>" … "</ROK>" (any case) becomes the year its content evaluates
// to, rounded. A tag that yields no year (empty content, a result of 0, no
// closing tag) is left in place.
std::string ConvertRokPodatkowyInString(std::string text);

// Replaces the limit tags with the limits' texts for 2018. Without a look-up
// (a library that lacks it) the text is returned unchanged.
std::string ConvertLimitPodatkowyInString(std::string text,
                                          const TLimitPodatkowyAsText& limitPodatkowyAsText);

}  // namespace app

/*
 * Walks a typed list once, cutting it at separators, and keeps each token whose upper-cased form
 * the shared dictionary does not know.
 */
#include "calc/engine/tables/country_codes.h"

#include "shared/country_codes.h"

namespace calc {
namespace {

bool JestSeparatoremKodow(char pZnak) {
  switch (pZnak) {
    case ' ':
    case '\t':
    case '\r':
    case '\n':
    case ',':
    case ';':
    case '/':
      return true;
    default:
      return false;
  }
}

std::string WielkieLiteryAscii(std::string_view pKod) {
  std::string wynik(pKod);
  for (char& znak : wynik)
    if (znak >= 'a' && znak <= 'z') znak = static_cast<char>(znak - 'a' + 'A');
  return wynik;
}

}  // namespace

std::vector<std::string> NieznaneKodyPanstw(std::string_view pTekst) {
  std::vector<std::string> nieznane;
  std::size_t pos = 0;
  while (pos < pTekst.size()) {
    if (JestSeparatoremKodow(pTekst[pos])) {
      ++pos;
      continue;
    }
    // Runs of separators were skipped above, so a token has at least one character: "PL, /DE"
    // gives just "PL" and "DE".
    std::size_t koniec = pos;
    while (koniec < pTekst.size() && !JestSeparatoremKodow(pTekst[koniec])) ++koniec;
    const std::string_view kod = pTekst.substr(pos, koniec - pos);
    // Only the lookup sees upper case; the token is reported as typed, and a repeated one is
    // reported again.
    if (!vaxo::IsCountryCode(WielkieLiteryAscii(kod))) nieznane.emplace_back(kod);
    pos = koniec;
  }
  return nieznane;
}

}  // namespace calc

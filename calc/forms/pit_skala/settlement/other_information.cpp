/*
 * Keeps one generated sentence inside a free text that the user may also edit. On a PIT-36 the
 * calculation looks for flat-rate differences that are not whole amounts, removes the sentence an
 * earlier run left and appends a new one built from the position numbers. Because the old sentence
 * goes first, repeated calculations do not pile up copies. The removal relies on the same opening
 * and closing words as the building, so both must change together.
 */
#include "calc/forms/pit_skala/settlement/other_information.h"

#include <vector>

#include "calc/engine/money/amount.h"
#include "calc/engine/money/rounding.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {
namespace {

// Blanks and control characters at either end go.
std::string PrzytnijTekst(const std::string& pTekst) {
  std::size_t poczatek = 0;
  std::size_t koniec = pTekst.size();
  // The cast keeps the bytes of Polish letters, which may be negative as char, from counting as
  // blanks.
  auto pusty = [](char z) { return static_cast<unsigned char>(z) <= ' '; };
  while (poczatek < koniec && pusty(pTekst[poczatek])) ++poczatek;
  while (koniec > poczatek && pusty(pTekst[koniec - 1])) --koniec;
  return pTekst.substr(poczatek, koniec - poczatek);
}

// Each spouse's flat-rate difference is named by the number of its
// position on the printed form.
constexpr const char* kAnalitykaRoznicy[2] = {
    "PIT36.PIT36PIT37.Podatnik.PIT36_RoznicaPomZryczPodAPodZaplZaGranica.Kwota",
    "PIT36.PIT36PIT37.Malzonek.PIT36_RoznicaPomZryczPodAPodZaplZaGranica.Kwota"};

}  // namespace

std::string TekstBezZdaniaPrzypisu(std::string pTekst, const std::string& pPoczatek,
                                   const std::string& pKoniec) {
  // Each pass erases one sentence with both its markers, so the loop ends unless both are empty.
  // An opening without a later ending stays.
  for (;;) {
    const std::size_t od = pTekst.find(pPoczatek);
    if (od == std::string::npos) break;
    const std::size_t koniec = pTekst.find(pKoniec, od + pPoczatek.size());
    if (koniec == std::string::npos) break;
    pTekst.erase(od, koniec + pKoniec.size() - od);
  }
  return pTekst;
}

void TPITSkala_InneInformacje::DoCalculate() {
  TPFTekst::DoCalculate();
  if (!FazaObliczen(this) || CalcLock() || ShortLock()) return;
  TPITSkala& pit = ZeznanieWezla(this);
  if (pit.JestPIT36()) {
    std::vector<std::string> numery;
    for (int miejsce = 1; miejsce <= 2; ++miejsce) {
      const Currency roznica = KwotaPola(pit.KwotaDoZaplatyMalzonkow->GetKwotaDoZaplaty(miejsce)
                                             ->PIT36_RoznicaPomZryczPodAPodZaplZaGranica);
      // 12.30 differs from its rounding 12 and is named; 12.00 and 0 are not.
      const bool zGroszami = roznica > 0 && roznica != RoundAmount(rtNearest, 1, roznica);
      if (zGroszami) numery.push_back(NumerPozycjiAnalitycznej(kAnalitykaRoznicy[miejsce - 1]));
    }
    const std::string przypis = std::string(" obliczono z zastosowaniem przypisu ") +
                                ThisYear().PrzypisRoznicyZryczaltowanej + ".";
    std::string zdanie;
    if (numery.size() == 1)
      zdanie = "Kwotę w poz. " + numery[0] + przypis;
    else if (numery.size() == 2)
      zdanie = "Kwoty w poz. " + numery[0] + " i " + numery[1] + przypis;
    const std::string koniec = PrzytnijTekst(przypis);
    // Singular and plural openings are both removed, since the number of qualifying spouses may
    // have changed.
    std::string tekst = TekstBezZdaniaPrzypisu(Value(), "Kwotę w poz.", koniec);
    tekst = PrzytnijTekst(TekstBezZdaniaPrzypisu(tekst, "Kwoty w poz.", koniec));
    const std::string nowy = zdanie.empty() ? tekst : PrzytnijTekst(tekst + " " + zdanie);
    if (nowy != Value()) SetValue(nowy);
  }
  // The user's own text never differs from a computed one.
  SetIsResultField(false);
  SetAddErrorValueNotEqual(false);
}

}  // namespace calc

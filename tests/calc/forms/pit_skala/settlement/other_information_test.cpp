// The other information of a PIT-36: the sentence naming the flat-rate
// differences that keep their grosze under the form's footnote, kept once in
// the user's text; a PIT-37 text is the user's alone.
#include "calc/forms/pit_skala/settlement/other_information.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "calc/forms/common/position_number_hook.h"
#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::inne_informacje {
namespace {

using pit_skala::Gr;
using rozliczenie::Zwrot;

// The printed numbers of the two differences, as the interface layer
// would give them.
std::string NumeryTestowe(std::string_view pAnalityka) {
  if (pAnalityka == "PIT36.PIT36PIT37.Podatnik.PIT36_RoznicaPomZryczPodAPodZaplZaGranica.Kwota")
    return "333";
  if (pAnalityka == "PIT36.PIT36PIT37.Malzonek.PIT36_RoznicaPomZryczPodAPodZaplZaGranica.Kwota")
    return "334";
  return {};
}

struct ZNumerami {
  ZNumerami() : poprzednie(UstawNumerPozycjiAnalitycznej(&NumeryTestowe)) {}
  ~ZNumerami() { UstawNumerPozycjiAnalitycznej(poprzednie); }
  ZNumerami(const ZNumerami&) = delete;
  ZNumerami& operator=(const ZNumerami&) = delete;
  TNumerPozycjiAnalitycznej poprzednie;
};

struct Informacje : Zwrot {
  explicit Informacje(TEnumRodzajRozliczenia pRodzaj = rroPodatnika, bool pPIT37 = false)
      : Zwrot(pRodzaj, pPIT37) {}
  // The flat-rate tax on foreign income (art. 30a ust. 1 pkt 1-3) and the
  // tax paid abroad of the person.
  void Ryczalt30a(int pKolumna, Currency pPodatek, Currency pZaplacony) const {
    TPIT36_KwotaDoZaplatyOsoby* osoba = Ryczalt(pKolumna);
    osoba->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5
        ->PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5->SetValue(pPodatek);
    osoba->PIT36_PodZaplaconyZaGranicaArt30aUst9->PIT36_pp1PodZaplaconyZaGranicaArt30aUst9
        ->SetValue(pZaplacony);
  }
  TPITSkala_InneInformacje* Tekst() const { return pit->PITSkala_InneInformacje; }

  ZNumerami numery;
};

TEST(InneInformacje, TheSentenceFollowsTheUsersText) {
  Informacje r;
  r.Tekst()->SetValue("tel. 123 456 789 ");
  // 100,55 − 40,20 = 60,35: grosze kept
  r.Ryczalt30a(1, Gr(10055), Gr(4020));
  r.Sprawdz();
  ASSERT_EQ(r.Ryczalt(1)->PIT36_RoznicaPomZryczPodAPodZaplZaGranica->Value(), Gr(6035));
  EXPECT_EQ(r.Tekst()->Value(),
            "tel. 123 456 789 Kwotę w poz. 333 obliczono z zastosowaniem przypisu 9).");
  // Calculated again, the sentence is not repeated.
  r.Sprawdz();
  EXPECT_EQ(r.Tekst()->Value(),
            "tel. 123 456 789 Kwotę w poz. 333 obliczono z zastosowaniem przypisu 9).");
  // The user's text is never reported as differing from a computed one.
  EXPECT_EQ(r.Tekst()->ErrorCount(), 0);
  EXPECT_FALSE(r.Tekst()->GetIsResultField());

  // 100,55 − 40,55 = 60,00: whole złoty, the sentence goes, the user's text stays.
  r.Ryczalt30a(1, Gr(10055), Gr(4055));
  r.Sprawdz();
  EXPECT_EQ(r.Tekst()->Value(), "tel. 123 456 789");
}

TEST(InneInformacje, BothSpousesWithGroszeAreNamedTogether) {
  Informacje r(rroMalzonkowRazem);
  // 60,35 and 150,37 − 70,00 = 80,37
  r.Ryczalt30a(1, Gr(10055), Gr(4020));
  r.Ryczalt30a(2, Gr(15037), Zlote(70));
  r.Sprawdz();
  EXPECT_EQ(r.Tekst()->Value(), "Kwoty w poz. 333 i 334 obliczono z zastosowaniem przypisu 9).");
  // The spouse's 150,37 − 70,37 = 80,00 is whole: only the taxpayer's.
  r.Ryczalt30a(2, Gr(15037), Gr(7037));
  r.Sprawdz();
  EXPECT_EQ(r.Tekst()->Value(), "Kwotę w poz. 333 obliczono z zastosowaniem przypisu 9).");
}

TEST(InneInformacje, APIT37TextIsLeftAsTyped) {
  Informacje r(rroPodatnika, true);
  r.Tekst()->SetValue("  Kwotę w poz. 1 obliczono z zastosowaniem przypisu 9). ");
  r.Sprawdz();
  EXPECT_EQ(r.Tekst()->Value(), "  Kwotę w poz. 1 obliczono z zastosowaniem przypisu 9). ");
}

TEST(InneInformacjeCzyszczenie, OnlySpansFromAStartToALaterEndGo) {
  const std::string koniec = "obliczono z zastosowaniem przypisu 9).";
  EXPECT_EQ(TekstBezZdaniaPrzypisu("a Kwotę w poz. 12 obliczono z zastosowaniem przypisu 9). b",
                                   "Kwotę w poz.", koniec),
            "a  b");
  // Two spans, both removed.
  EXPECT_EQ(TekstBezZdaniaPrzypisu("Kwotę w poz. 1 obliczono z zastosowaniem przypisu 9).x"
                                   "Kwotę w poz. 2 obliczono z zastosowaniem przypisu 9).",
                                   "Kwotę w poz.", koniec),
            "x");
  // The end marker before the start marker: nothing to remove, and it ends.
  EXPECT_EQ(TekstBezZdaniaPrzypisu("obliczono z zastosowaniem przypisu 9). Kwotę w poz. 5",
                                   "Kwotę w poz.", koniec),
            "obliczono z zastosowaniem przypisu 9). Kwotę w poz. 5");
}

}  // namespace
}  // namespace calc::test::inne_informacje

// Money rules of the child relief on the spouses' separate returns (art. 27f
// of the income tax act, 2018):
// - the part of a child's relief both spouses may claim for the same months
//   is divided in proportion to the room each spouse has left in the tax;
//   with no room on either side it is divided in halves, so that neither
//   spouse loses his share;
// - the extra refund of the relief (art. 27f ust. 8) on the taxpayer's
//   return is capped by the contributions shown there, the spouse's amount
//   not subtracted: the spouse's return subtracts the taxpayer's.
// A child for the whole year: 12 × 92,67 = 1 112,04 zł.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/forms/set/child_relief_spouses.h"
#include "calc/forms/set/form_set.h"
#include "support/pito_test_support.h"

namespace calc::test::ulga_osobno {
namespace {

using pito_wspolne::Wpisz;

constexpr Currency Kwota(std::int64_t pZlote, std::int64_t pGrosze) {
  return Zlote(pZlote) + pGrosze * (kCurrencyUnitsPerZloty / 100);
}

std::optional<Currency> Wartosc(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// Both spouses file a PIT-37 with a PIT/O each; the program computes the
// relief on both.
struct DwaZeznania {
  DwaZeznania() : zestaw(rroMalzonkowOsobno) {
    for (int i = 0; i < 2; ++i) {
      pit[i] = zestaw.PIT(i == 0 ? kdPod : kdMal);
      pit[i]->PITSkala_CzymJestem->JestemPIT37->Check();
      zal[i] = static_cast<pito::TPITO*>(pit[i]->VaxoO->AddPITO());
    }
    zestaw.Licz();
  }
  void ProgramLiczyUlge() const {
    for (pito::TPITO* z : zal)
      z->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci->PITO_pp1UlgaNaDzieci_pod->GetItems(1)
          ->Check();
  }
  pito::TPITO_DaneIdentyfikacyjneDziecka* Blok(int i) const {
    return zal[i]->PITO_DaneIdentyfikacyjneDziecka[0];
  }
  pito::TPITO_OdliczeniePITOsoby* Osoba(int i) const {
    return Blok(i)->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1);
  }
  // The same child on both annexes for the whole year.
  void WspolneDziecko() const {
    for (int i = 0; i < 2; ++i) {
      Blok(i)->PITO_ImieDziecka->SetValue("Ala");
      Blok(i)->PITO_NazwiskoDziecka->SetValue("Nowak");
      Blok(i)->PITO_DataUrDziecka->SetValue(EncodeDate(2012, 5, 4));
      Osoba(i)->PITO_OdliczenieCalyRok->SetValue(true);
    }
  }
  std::optional<Currency> Ind(int i) const {
    return Wartosc(zestaw->IndywidualnaKwUlgiNaDzieci->GetIndywidualnaKwUlgiNaDzieci(i + 1)
                       ->IndywidualnaKwUlgiNaDzieci);
  }

  pit_skala::Zestaw zestaw;
  TPITSkala* pit[2] = {nullptr, nullptr};
  pito::TPITO* zal[2] = {nullptr, nullptr};
};

TEST(UlgaNaDzieciOsobno, WithNoRoomInEitherTaxTheSharedPartIsHalved) {
  DwaZeznania z;
  z.ProgramLiczyUlge();
  for (int i = 0; i < 2; ++i) Wpisz(z.pit[i]->ObliczeniePodatku->PIT36_Podatek, 0);
  z.WspolneDziecko();
  z.zestaw.Sprawdz();
  // Shared: 1 112,04; no room on either side, so each gets
  // 1 112,04 / 2 = 556,02 (556,02 + 556,02 = 1 112,04).
  ASSERT_EQ(Wartosc(z.zestaw->PITO_KwWspolnaUlgaNaDzieci), Kwota(1112, 4));
  EXPECT_EQ(Wartosc(z.Osoba(0)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci), Kwota(556, 2));
  EXPECT_EQ(Wartosc(z.Osoba(1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci), Kwota(556, 2));
  EXPECT_EQ(z.Ind(0), Kwota(556, 2));
  EXPECT_EQ(z.Ind(1), Kwota(556, 2));
}

TEST(DodatkowyZwrotOsobno, TheTaxpayersAmountIsNotLoweredByTheSpouses) {
  DwaZeznania z;
  // The relief due and deducted as each spouse typed it on his PIT/O, and
  // the social contributions shown on each return.
  const struct {
    Currency przyslugujaca, odliczona, skladki;
  } osoby[] = {{Zlote(900), Zlote(500), Zlote(500)}, {Zlote(800), Zlote(500), Zlote(1000)}};
  for (int i = 0; i < 2; ++i) {
    Wpisz(z.Osoba(i)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci, osoby[i].przyslugujaca);
    Wpisz(z.zal[i]->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_UlgaNaDzieci,
          osoby[i].odliczona);
    Wpisz(z.pit[i]
              ->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(i == 0 ? kdPod : kdMal)
              ->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS,
          osoby[i].skladki);
  }
  z.zestaw.Sprawdz();
  TPITSkala* podatnika = z.pit[0];
  TPITSkala* malzonka = z.pit[1];
  // The taxpayer: 900,00 − 500,00 = 400,00, within his 500,00 of
  // contributions, whole (not 500,00 − 300,00 = 200,00).
  EXPECT_EQ(podatnika->PIT36PIT37_PrzyslugKwRoznicy()->Value(), Zlote(400));
  // The spouse: 800,00 − 500,00 = 300,00, within 1 000,00 − 400,00 = 600,00.
  EXPECT_EQ(malzonka->PIT36PIT37_ppPrzyslugKwRoznicy()->Value(), Zlote(400));
  EXPECT_EQ(malzonka->PIT36PIT37_PrzyslugKwRoznicy()->Value(), Zlote(300));
  // 400,00 + 300,00 = 700,00 within 500,00 + 1 000,00 = 1 500,00.
}

}  // namespace
}  // namespace calc::test::ulga_osobno

// Whole returns from the tax to the amount to pay or the overpayment: the
// health contribution and the PIT/O deductions taken from the tax (cut to
// what is left of it), the tax due in whole złoty, the differences from the
// advances due and the overpayment; on a PIT-36 also with the foreign income
// raising the rate typed by the user.
// The 2018 scale: 18 % of the base less 556,02 zł between 13 000 and
// 85 528 zł; above it 15 395,04 zł + 32 % of the excess, the tax-reducing
// amount falling from 556,02 zł to nothing at 127 000 zł.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace {

struct TZobowiazanieWiersz {
  const char* opis;
  bool pit37;
  Currency dochod;      // domestic income of other sources
  Currency zagranica;   // foreign income raising the rate, typed; kPusta: none
  Currency zdrowotna;   // health contribution typed; kPusta: none
  Currency pito;        // the PIT/O total of deductions; kPusta: no PIT/O
  Currency zaliczka;    // the advance of other sources
  Currency podatek;     // the tax the deductions come from
  Currency odliczenia;  // deductions taken
  bool skorygowano;     // the deductions were cut (information)
  Currency poOdliczeniach;
  Currency nalezny;
  Currency doZaplaty;
  Currency nadplata;
  Currency roznicaPodatek;   // PIT-36: tax due above the advances due
  Currency roznicaZaliczki;  // PIT-36: advances due above the tax due
};

const TZobowiazanieWiersz kZobowiazania[] = {
    // 50 000 × 18 % − 556,02 = 8 443,98; 8 443,98 − 3 000 = 5 443,98 left
    // for the 6 000 of the PIT/O: cut to 5 443,98, nothing left; the 1 000
    // of advances comes back
    {"PIT-37, deductions above the tax", true, Zlote(50000), kPusta, Zlote(3000), Zlote(6000),
     Zlote(1000), Gr(844398), Gr(544398), true, 0, 0, 0, Zlote(1000), kPusta, kPusta},
    // 8 443,98 − 500 = 7 943,98 → 7 944; 9 000 − 7 944 = 1 056 overpaid
    {"PIT-37, advances above the tax", true, Zlote(50000), kPusta, kPusta, Zlote(500), Zlote(9000),
     Gr(844398), Zlote(500), false, Gr(794398), Zlote(7944), 0, Zlote(1056), kPusta, kPusta},
    // 8 443,98 − 3 000 − 443,98 = 5 000,00; 5 000 − 4 000 = 1 000 to pay
    {"PIT-37, to pay", true, Zlote(50000), kPusta, Zlote(3000), Gr(44398), Zlote(4000), Gr(844398),
     Gr(44398), false, Zlote(5000), Zlote(5000), Zlote(1000), 0, kPusta, kPusta},
    // PIT/O total exactly the tax left: 8 443,98 − 3 000 = 5 443,98 taken
    // without a word
    {"PIT-37, deductions equal to the tax left", true, Zlote(50000), kPusta, Zlote(3000),
     Gr(544398), 0, Gr(844398), Gr(544398), false, 0, 0, 0, 0, kPusta, kPusta},
    // own foreign income 60 000: 40 000 + 60 000 = 100 000; 15 395,04 +
    // 32 % × 14 472 (4 631,04) − (556,02 − 556,02 × 14 472 / 41 472 =
    // 361,99) = 19 664,09; 19 664,09 / 100 000 = 19,66 %; 40 000 × 19,66 %
    // = 7 864,00; − 2 000 − 1 000 = 4 864,00 → 4 864; 5 000 − 4 864 = 136,00
    {"PIT-36, own foreign income, advances above the tax", false, Zlote(40000), Zlote(60000),
     Zlote(2000), Zlote(1000), Zlote(5000), Zlote(7864), Zlote(1000), false, Zlote(4864),
     Zlote(4864), 0, Zlote(136), 0, Zlote(136)},
    // the same tax 7 864,00 − 2 000 = 5 864,00 left for 9 000 of the PIT/O:
    // cut to 5 864,00; nothing due; the 500 of advances comes back
    {"PIT-36, own foreign income, deductions above the tax", false, Zlote(40000), Zlote(60000),
     Zlote(2000), Zlote(9000), Zlote(500), Zlote(7864), Zlote(5864), true, 0, 0, 0, Zlote(500), 0,
     Zlote(500)},
    // 40 000 × 18 % − 556,02 = 6 643,98; − 2 000 = 4 643,98 → 4 644;
    // 4 644 − 3 000 = 1 644,00 to pay
    {"PIT-36, to pay", false, Zlote(40000), kPusta, Zlote(2000), kPusta, Zlote(3000), Gr(664398),
     kPusta, false, Gr(464398), Zlote(4644), Zlote(1644), 0, Zlote(1644), 0},
};

class ZobowiazanieZwrotu : public ::testing::TestWithParam<TZobowiazanieWiersz> {};

TEST_P(ZobowiazanieZwrotu, FromTheTaxToTheAmountToPayOrTheOverpayment) {
  const TZobowiazanieWiersz& w = GetParam();
  TestPITO rejestracja;
  Zwrot r(rroPodatnika, w.pit37);
  r.PrzychodInny(1, w.dochod);
  r.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(w.zaliczka);
  if (w.zagranica != kPusta) r.ZagranicaWpisana(1, w.zagranica);
  if (w.zdrowotna != kPusta) r.ZdrowotnaWpisana(1, w.zdrowotna);
  if (w.pito != kPusta) {
    auto* pito = static_cast<TPITO*>(r.pit->VaxoO->AddPITO());
    ASSERT_NE(pito, nullptr) << r.pit->VaxoO->LastErrorMessage();
    pito->Razem(1, w.pito);
  }
  r.Sprawdz();

  TPoleFormularza* podatek = w.pit37 ? static_cast<TPoleFormularza*>(r.Obliczony())
                                     : static_cast<TPoleFormularza*>(r.Podatek());
  EXPECT_EQ(VarToAmount(podatek->AsVariant()), w.podatek);
  EXPECT_EQ(KwotaLubPusta(r.OdliczeniaPITO(1)), w.odliczenia);
  bool skorygowano = false;
  for (const auto& [waga, tekst] : Bledy(r.OdliczeniaPITO(1)))
    skorygowano |= waga == errInfo && tekst.rfind("Skorygowano kwotę w poz. ", 0) == 0;
  EXPECT_EQ(skorygowano, w.skorygowano);
  EXPECT_EQ(KwotaLubPusta(r.PoOdliczeniach()), w.poOdliczeniach);
  EXPECT_EQ(r.Nalezny()->Value(), w.nalezny);
  EXPECT_EQ(r.DoZaplaty()->Value(), w.doZaplaty);
  EXPECT_EQ(r.Nadplata()->Value(), w.nadplata);
  EXPECT_FALSE(r.Nadplata()->Empty());
  TPIT36_ObliczenieZobowiazaniaPodatkowego* z = r.pit->ObliczenieZobowiazaniaPodatkowego;
  if (!w.pit37) {
    EXPECT_EQ(KwotaLubPusta(z->PIT36_RoznicaPomPodatkiemASumaZalNal), w.roznicaPodatek);
    EXPECT_EQ(KwotaLubPusta(z->PIT36_RoznicaPomSumaZalNalAPodatkiem), w.roznicaZaliczki);
  }
  if (w.zagranica != kPusta) {
    // The own amount stands: not a result, so no value-not-equal report.
    TPIT36_DochodyOsiagnieteZaGranica* zagranica =
        r.PodatekOsoby(1)->PIT36_DochodyOsiagnieteZaGranica;
    EXPECT_EQ(zagranica->Value(), w.zagranica);
    EXPECT_FALSE(zagranica->GetIsResultField());
    EXPECT_THAT(Bledy(zagranica),
                ::testing::Not(::testing::Contains(::testing::Pair(errHigh, ::testing::_))));
  }
}

INSTANTIATE_TEST_SUITE_P(Wiersze, ZobowiazanieZwrotu, ::testing::ValuesIn(kZobowiazania));

TEST(ZobowiazanieZwrotuPIT36, TheDifferencesBetweenTheTaxDueAndTheAdvancesDue) {
  Zwrot r(rroPodatnika, false);
  // 40 000 × 18 % − 556,02 = 6 643,98; − 1 643,98 = 5 000,00 due
  r.PrzychodInny(1, Zlote(40000));
  r.ZdrowotnaWpisana(1, Gr(164398));
  r.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(Zlote(4200));
  r.Licz();
  TPIT36_ObliczenieZobowiazaniaPodatkowego* z = r.pit->ObliczenieZobowiazaniaPodatkowego;
  ASSERT_EQ(r.Nalezny()->Value(), Zlote(5000));
  // 5 000 − 4 200 = 800,00 and nothing the other way
  EXPECT_EQ(KwotaLubPusta(z->PIT36_RoznicaPomPodatkiemASumaZalNal), Zlote(800));
  EXPECT_EQ(KwotaLubPusta(z->PIT36_RoznicaPomSumaZalNalAPodatkiem), 0);
  // the advances due taken as paid: 800,00 to pay
  EXPECT_EQ(r.DoZaplaty()->Value(), Zlote(800));
  EXPECT_EQ(r.Nadplata()->Value(), 0);
}

TEST(ZobowiazanieZwrotuPIT36, TheArt30gTaxDueAboveTheTaxDueIsTheDifference) {
  Zwrot r(rroMalzonkowRazem, false);
  // 40 000 of the taxpayer alone, halved: 2 × (20 000 × 18 % − 556,02) =
  // 6 087,96; − 5 187,96 = 900,00 due
  r.PrzychodInny(1, Zlote(40000));
  r.ZdrowotnaWpisana(1, Gr(518796));
  TPIT36_NaleznPodatekArt30gMMalzonkow* art30g = r.pit->PIT36_NaleznPodatekArt30gMMalzonkow;
  art30g->GetKogo(1)->GetKwotyWMiesiacach(1)->SetValue(Zlote(1000));
  art30g->GetKogo(2)->GetKwotyWMiesiacach(12)->SetValue(Zlote(200));
  r.Licz();
  TPIT36_RoznNaleznPodatArt30gAPodatkNalezn* roznica =
      r.pit->KwDoZaplaty->PIT36_RoznNaleznPodatArt30gAPodatkNalezn;
  ASSERT_EQ(r.Nalezny()->Value(), Zlote(900));
  // the monthly totals 1 000 and 200; 1 000 + 200 − 900 = 300
  EXPECT_EQ(art30g->GetKogo(1)->PIT36_NaleznPodatekArt30gRazem->Value(), Zlote(1000));
  EXPECT_EQ(art30g->GetKogo(2)->PIT36_NaleznPodatekArt30gRazem->Value(), Zlote(200));
  EXPECT_EQ(roznica->Value(), Zlote(300));
  // 300 + 900 to pay, nothing paid
  EXPECT_EQ(r.DoZaplaty()->Value(), Zlote(1200));

  // 6 087,96 − 4 587,96 = 1 500,00 due: the art. 30g tax is below it
  r.ZdrowotnaWpisana(1, Gr(458796));
  r.Licz();
  ASSERT_EQ(r.Nalezny()->Value(), Zlote(1500));
  EXPECT_EQ(KwotaLubPusta(roznica), 0);
}

}  // namespace
}  // namespace calc::test::rozliczenie

// A PIT-36L computed end to end as a kind of the set: business income from
// PIT/B with foreign income credited by PIT/ZG, a loss of an earlier year,
// social contributions, IKZE payments within and above the yearly limit,
// the health contribution, the advances and the amount to pay or the
// overpayment; the same person with a PIT-37 beside it; the return saved
// and loaded; the add-back of the art. 44 ust. 7a exemption (art. 44 ust.
// 7f) and a loss of one source against the income of the other.
//
// The figures are worked out by hand from the 2018 act: art. 30c ust. 1
// (19 % of the income less the deductions of art. 30c ust. 2, the base in
// whole złoty), art. 30c ust. 4 (the tax paid abroad up to the share of the
// tax falling on the foreign income), art. 30c ust. 2a with art. 27b (the
// health contribution, at most the tax), art. 30c ust. 2 pkt 3 (IKZE up to
// the yearly limit of 5 331,60 zł for 2018) and art. 9 ust. 3 (a loss only
// against the income of its own source).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/employment.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitz/pitz.h"
#include "calc/forms/pitzg/pitzg.h"
#include "support/field_value_support.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit36l_zeznanie {
namespace {

using pit_skala::Bledy;
using pit_skala::Zestaw;
using wartosci::kPusta;
using wartosci::Kwota;
using wartosci::MaBlad;

// Grosze as an amount: Grosze(123450) is 1 234,50 zł.
constexpr Currency Grosze(std::int64_t pGrosze) { return pGrosze * kCurrencyUnitsPerZloty / 100; }

// A taxpayer's PIT-36L made by the set, with a PIT/B: in Poland 200 000 zł
// revenue and 80 000 zł costs; in Germany 40 000 zł revenue and 10 000 zł
// costs, shown on a PIT/ZG with the tax paid there. A loss of 2016 of
// 40 000 zł from the business, half of it deducted now (20 000 zł); social
// contributions 12 000 zł; the health contribution deductible for 2018,
// 12 × 275,51 = 3 306,12 zł.
struct Liniowy {
  explicit Liniowy(Zestaw& pZestaw) : zestaw(pZestaw) {
    pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
    EXPECT_NE(pit, nullptr) << zestaw->LastErrorMessage();
    if (pit == nullptr) return;
    pitb = static_cast<TPITB*>(pit->PIT36L_VaxoB->AddPITB());
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* kraj =
        pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
    kraj->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(200000));
    kraj->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(80000));
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* zagr =
        pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej2;
    zagr->PITB_PrzychDG->PITB_ppZagrKraj->SetValue("Niemcy");
    zagr->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(40000));
    zagr->PITB_KosztyDG->PITB_ppZagrKosztyDG->SetValue(Zlote(10000));
    pitzg = static_cast<TPITZG*>(pit->PIT36L_VaxoZG->AddPITZG());
    pitzg->Panstwo->SetValue("Niemcy");
    pit->PIT36L_StratyZLatUbieglych->PIT36L_ppStratyZLatUbieglychDG->SetValue(Zlote(20000));
    pit->PIT36L_StratyZLatUbieglych_zrodla->SetValue("działalność gospodarcza 2016");
    pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS->SetValue(Zlote(12000));
    pit->PIT36L_SkladkaZdrowotna->PIT36L_ppSkladkaZdrowotna->SetValue(Grosze(330612));
    pit->DaneIdentyfikacyjne->Nazwisko->SetValue("Żółkiewska");
    pit->DaneIdentyfikacyjne->PierwszeImie->SetValue("Małgorzata");
  }
  // The advances: due and paid 1 000 zł a month, 2 000 zł more in December.
  void Zaliczki(std::int64_t pGrudzien) const {
    pit->PIT36L_ZaliczkaDG->SetValue(Zlote(11000 + pGrudzien));
    for (int m = 0; m < 12; ++m) {
      const Currency kwota = Zlote(m == 11 ? pGrudzien : 1000);
      pit->PIT36L_NaleznZalArt44Ust1Pkt1M[static_cast<std::size_t>(m)]->SetValue(kwota);
      pit->PIT36L_ZaplaconZalArt44Ust1Pkt1M[static_cast<std::size_t>(m)]->SetValue(kwota);
    }
  }

  Zestaw& zestaw;
  TPIT36L* pit = nullptr;
  TPITB* pitb = nullptr;
  TPITZG* pitzg = nullptr;
};

struct Rozliczenie {
  const char* opis;
  std::int64_t ikze;       // 29a, zł
  std::int64_t zagranica;  // 45a, zł
  std::int64_t grudzien;   // the December advance, zł
  Currency p29;
  Currency p31;
  Currency p42;
  Currency p43;
  Currency p45limit;
  Currency p45;
  Currency p46;
  Currency p51;
  Currency p52;
  Currency p53;
  Currency p54;
  Currency p55;
  Currency p114;
  Currency p115;
};

// 13 = 200 000 + 40 000 = 240 000; 14 = 80 000 + 10 000 = 90 000;
// 15 = 150 000; 25 = 20 000; 27 = 12 000.
const Rozliczenie kRozliczenia[] = {
    // IKZE 4 000 within the limit: 31 = 150 000 − 20 000 − 12 000 − 4 000 =
    // 114 000 = 41 = 42; 43 = 114 000 × 19 % = 21 660,00; the limit of 45 =
    // (40 000 − 10 000) × 21 660 / 150 000 = 4 332,00, so 45 = 4 000;
    // 46 = 17 660,00; 51 = 17 660,00 − 3 306,12 = 14 353,88; 52 = 14 354;
    // advances 11 × 1 000 + 2 000 = 13 000: 54 = 1 354 = 114.
    {"IKZE within the limit", 4000, 4000, 2000, Zlote(4000), Zlote(114000), Zlote(114000),
     Zlote(21660), Zlote(4332), Zlote(4000), Zlote(17660), Grosze(1435388), Zlote(14354),
     Zlote(13000), Zlote(1354), Zlote(0), Zlote(1354), Zlote(0)},
    // IKZE 6 000 above the limit: 29 = 5 331,60; 31 = 150 000 − 20 000 −
    // 12 000 − 5 331,60 = 112 668,40; 42 = 112 668; 43 = 21 406,92; the
    // limit of 45 = 30 000 × 21 406,92 / 150 000 = 4 281,384 → 4 281,38;
    // 45 = 4 000; 46 = 17 406,92; 51 = 14 100,80; 52 = 14 101; 54 = 1 101.
    {"IKZE above the limit", 6000, 4000, 2000, Grosze(533160), Grosze(11266840), Zlote(112668),
     Grosze(2140692), Grosze(428138), Zlote(4000), Grosze(1740692), Grosze(1410080), Zlote(14101),
     Zlote(13000), Zlote(1101), Zlote(0), Zlote(1101), Zlote(0)},
    // Tax paid abroad 5 000 above its limit 4 332,00: 45 = 4 332; 46 =
    // 21 660 − 4 332 = 17 328; 51 = 14 021,88; 52 = 14 022; 54 = 1 022.
    {"tax paid abroad above its limit", 4000, 5000, 2000, Zlote(4000), Zlote(114000), Zlote(114000),
     Zlote(21660), Zlote(4332), Zlote(4332), Zlote(17328), Grosze(1402188), Zlote(14022),
     Zlote(13000), Zlote(1022), Zlote(0), Zlote(1022), Zlote(0)},
    // Advances 11 × 1 000 + 5 000 = 16 000 above the tax due 14 354: 55 =
    // 1 646, the overpayment 115 = 16 000 − 14 354 = 1 646.
    {"overpayment", 4000, 4000, 5000, Zlote(4000), Zlote(114000), Zlote(114000), Zlote(21660),
     Zlote(4332), Zlote(4000), Zlote(17660), Grosze(1435388), Zlote(14354), Zlote(16000), Zlote(0),
     Zlote(1646), Zlote(0), Zlote(1646)},
};

void SprawdzRozliczenie(TPIT36L* pit, const Rozliczenie& r) {
  EXPECT_EQ(Kwota(pit->PIT36L_PrzychDG), Zlote(240000));
  EXPECT_EQ(Kwota(pit->PIT36L_KosztyDG), Zlote(90000));
  EXPECT_EQ(Kwota(pit->PIT36L_DochodDG), Zlote(150000));
  EXPECT_EQ(Kwota(pit->PIT36L_StratyZLatUbieglych), Zlote(20000));
  EXPECT_EQ(Kwota(pit->PIT36L_SkladkiZUS), Zlote(12000));
  EXPECT_EQ(Kwota(pit->PIT36L_WplatyNaKontoIKZE), r.p29);
  EXPECT_EQ(Kwota(pit->PIT36L_DochodPoOdliczeniach), r.p31);
  EXPECT_EQ(Kwota(pit->PIT36L_DochodDoOpodatkowania), r.p31);
  EXPECT_EQ(Kwota(pit->PIT36L_PodstawaObliczeniaPodatku), r.p42);
  EXPECT_EQ(Kwota(pit->PIT36L_ObliczonyPodatek), r.p43);
  TPIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5* p45 =
      pit->PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5;
  EXPECT_EQ(Kwota(p45->PIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5), r.p45limit);
  EXPECT_EQ(Kwota(p45), r.p45);
  EXPECT_EQ(Kwota(pit->PIT36L_Podatek), r.p46);
  EXPECT_EQ(Kwota(pit->PIT36L_SkladkaZdrowotna), Grosze(330612));
  EXPECT_EQ(Kwota(pit->PIT36L_PodatekPoOdliczeniu), r.p51);
  EXPECT_EQ(Kwota(pit->PIT36L_PodatekNalezny), r.p52);
  EXPECT_EQ(Kwota(pit->PIT36L_SumaNaleznychZaliczekZaRok), r.p53);
  EXPECT_EQ(Kwota(pit->PIT36L_RoznicaPomPodatkiemNalASumaZaliczek), r.p54);
  EXPECT_EQ(Kwota(pit->PIT36L_RoznicaPomSumaZaliczekAPodatkiemNal), r.p55);
  EXPECT_EQ(Kwota(pit->PIT36L_NaleznZalArt44Ust1Pkt1Razem), r.p53);
  EXPECT_EQ(Kwota(pit->PIT36L_ZaplaconZalArt44Ust1Pkt1Razem), r.p53);
  EXPECT_EQ(Kwota(pit->PIT36L_SumaWplatDokonPrzezPodatn), r.p53);           // 108 = 100 + 107
  EXPECT_EQ(Kwota(pit->PIT36L_RoznicaNalPodArt30gAPodatNalezn), Zlote(0));  // 93 − 52 < 0
  EXPECT_EQ(Kwota(pit->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica), Zlote(0));
  EXPECT_EQ(Kwota(pit->PIT36L_KwotaDoZaplaty), r.p114);
  EXPECT_EQ(Kwota(pit->PIT36L_Nadplata), r.p115);
}

TEST(PIT36LZeznanie, TheReturnIsSettledFromItsAnnexesAndDeductions) {
  for (const Rozliczenie& r : kRozliczenia) {
    SCOPED_TRACE(r.opis);
    Zestaw zestaw(rroPodatnika);
    Liniowy t(zestaw);
    ASSERT_NE(t.pit, nullptr);
    t.pit->PIT36L_WplatyNaKontoIKZE->PIT36L_ppWplatyNaKontoIKZE->SetValue(Zlote(r.ikze));
    t.pitzg->PIT36L->PITZG_PodatekDGLin->SetValue(Zlote(r.zagranica));
    t.Zaliczki(r.grudzien);
    zestaw.Sprawdz();
    SprawdzRozliczenie(t.pit, r);
    // The full check finds nothing to say about the advances.
    EXPECT_EQ(Bledy(t.pit->PIT36L_NaleznZalArt44Ust1Pkt1M[0]), pit_skala::TBledy{});
  }
}

TEST(PIT36LZeznanie, TheOlderFormsAdvancePositionsAreNotOnIt) {
  Zestaw zestaw(rroPodatnika);
  auto* pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
  ASSERT_NE(pit, nullptr);
  EXPECT_EQ(pit->PIT36L_ZaliczkaDG->PIT36L_pp1ZaliczkaDG, nullptr);
  EXPECT_EQ(pit->PIT36L_ZalArt44Ust1Pkt1, nullptr);
  EXPECT_EQ(pit->PIT36L_SumaZaliczekWplaconych, nullptr);
  EXPECT_EQ(pit->PIT36L_IloscPITTP, nullptr);
}

TEST(PIT36LZeznanie, APIT37OfTheSamePersonStandsBesideIt) {
  Zestaw zestaw(rroPodatnika);
  TPITSkala* pit37 = zestaw.PIT(kdPod);
  ASSERT_NE(pit37, nullptr);
  pit37->PITSkala_CzymJestem->SetValue(0);
  TDochodyStosunekPracy* praca = pit37->DochodyStosunekPracy->GetDochody(1);
  praca->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(Zlote(30000));
  Liniowy t(zestaw);
  ASSERT_NE(t.pit, nullptr);
  const Rozliczenie& r = kRozliczenia[0];
  t.pit->PIT36L_WplatyNaKontoIKZE->PIT36L_ppWplatyNaKontoIKZE->SetValue(Zlote(r.ikze));
  t.pitzg->PIT36L->PITZG_PodatekDGLin->SetValue(Zlote(r.zagranica));
  t.Zaliczki(r.grudzien);
  zestaw.Sprawdz();
  EXPECT_EQ(pit37->SymbolFormularza(), "PIT-37");
  EXPECT_EQ(t.pit->GetKogoForm(), kdPod);
  // The flat-rate income stays out of the PIT-37, which keeps its own.
  SprawdzRozliczenie(t.pit, r);
  EXPECT_EQ(Kwota(praca->PIT36PIT37_PrzychSP), Zlote(30000));
  // A person files one PIT-36L.
  EXPECT_EQ(zestaw->AddForm("TPIT36L", kdPod), nullptr);
  EXPECT_EQ(zestaw->GetForm(TPIT36L::StaticClass(), kdPod), t.pit);
}

// Two trees hold the same classes and values.
void ExpectSameTree(TFormNode* expected, TFormNode* actual) {
  ASSERT_EQ(actual->ClassName(), expected->ClassName());
  ASSERT_EQ(actual->ChildCount(), expected->ChildCount()) << expected->ClassPath();
  if (expected->Is<TPFLogiczne>()) {
    // A box reads as ticked or not; one never written comes back empty.
    EXPECT_EQ(static_cast<TPFLogiczne*>(actual)->Value(),
              static_cast<TPFLogiczne*>(expected)->Value())
        << expected->ClassPath();
  } else if (expected->Is<TPoleFormularza>()) {
    auto* e = static_cast<TPoleFormularza*>(expected);
    auto* a = static_cast<TPoleFormularza*>(actual);
    EXPECT_EQ(a->AsVariant().AsString(), e->AsVariant().AsString()) << expected->ClassPath();
  }
  for (int i = 0; i < expected->ChildCount(); ++i)
    ExpectSameTree(expected->GetChilds(i), actual->GetChilds(i));
}

TEST(PIT36LZeznanie, ASavedReturnLoadsWithItsAnnexesAndFigures) {
  Zestaw zestaw(rroPodatnika);
  Liniowy t(zestaw);
  ASSERT_NE(t.pit, nullptr);
  const Rozliczenie& r = kRozliczenia[1];
  t.pit->PIT36L_WplatyNaKontoIKZE->PIT36L_ppWplatyNaKontoIKZE->SetValue(Zlote(r.ikze));
  t.pitzg->PIT36L->PITZG_PodatekDGLin->SetValue(Zlote(r.zagranica));
  t.Zaliczki(r.grudzien);
  t.pit->PIT36L_SkresleniePIT36LS->SetValue(true);
  t.pit->PIT36L_InneInformacje->SetValue("tel. 600 100 200, Łódź");
  ASSERT_NE(t.pit->ORDZUy->AddORDZU(), nullptr);
  zestaw.Licz();
  const std::string tekst = SaveToXmlText(*zestaw.set);

  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  EXPECT_TRUE(wczytany->PominieteFormularze().empty());
  auto* pit = static_cast<TPIT36L*>(wczytany->GetForm(TPIT36L::StaticClass(), kdPod));
  ASSERT_NE(pit, nullptr);
  EXPECT_EQ(pit->PIT36L_VaxoB->Count(), 1);
  EXPECT_EQ(pit->PIT36L_VaxoZG->Count(), 1);
  EXPECT_EQ(pit->ORDZUy->Count(), 1);
  wczytany.Sprawdz();
  SprawdzRozliczenie(pit, r);
  EXPECT_EQ(pit->DaneIdentyfikacyjne->Nazwisko->Value(), "Żółkiewska");
  EXPECT_EQ(pit->PIT36L_InneInformacje->Value(), "tel. 600 100 200, Łódź");
  EXPECT_TRUE(pit->CzyPIT36L());
  ExpectSameTree(t.pit, pit);
}

// ---------------------------------------------------------------------------
// The add-back of the art. 44 ust. 7a exemption (art. 44 ust. 7f)

// The PIT/B of Liniowy in smaller figures: in Poland 50 000 zł revenue and
// 30 000 zł costs, in Germany 10 000 zł and 4 000 zł; a PIT/Z adding back
// 5 000 zł (20 % of the income exempted under art. 44 ust. 7a).
TEST(PIT36LZeznanie, TheAddBackTakesTheIncomeFromThePITZ) {
  Zestaw zestaw(rroPodatnika);
  auto* pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
  ASSERT_NE(pit, nullptr);
  auto* pitb = static_cast<TPITB*>(pit->PIT36L_VaxoB->AddPITB());
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* kraj =
      pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
  kraj->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(50000));
  kraj->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(30000));
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* zagr =
      pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej2;
  zagr->PITB_PrzychDG->PITB_ppZagrKraj->SetValue("Niemcy");
  zagr->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(10000));
  zagr->PITB_KosztyDG->PITB_ppZagrKosztyDG->SetValue(Zlote(4000));
  auto* pitzg = static_cast<TPITZG*>(pit->PIT36L_VaxoZG->AddPITZG());
  pitzg->Panstwo->SetValue("Niemcy");
  auto* pitz = static_cast<TPITZ*>(pit->PIT36L_VaxoZ->AddPITZ());
  ASSERT_NE(pitz, nullptr);
  pitz->PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy->PITZ_KwotaSplatyKredytuPodatkowego
      ->SetValue(Zlote(5000));
  pit->PIT36L_RokZwolnieniaArt44Ust7a->SetValue(2016);
  zestaw.Sprawdz();

  // The PIT/Z ticks box 11: the add-back variant.
  EXPECT_TRUE(pit->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->Value());
  EXPECT_TRUE(PIT36LDoliczenieArt44Ust7f(*pit));
  // PIT/Z: its income 26 000 (60 000 − 34 000) + 5 000 = 31 000, of which
  // foreign 10 000 − 4 000 = 6 000. The domestic part of the PIT/Z result
  // is (31 000 + 4 000) − (0 + 10 000) = 25 000.
  EXPECT_EQ(Kwota(pit->PIT36L_PrzychDG->PIT36L_LacznyDochodPITZArt44Ust7F), Zlote(25000));
  EXPECT_EQ(Kwota(pit->PIT36L_KosztyDG->PIT36L_LacznaStrataPITZArt44Ust7F), kPusta);
  // 13b = 10 000 and 14b = 4 000 from the PIT/ZG; 15 = (0 + 10 000 +
  // 25 000) − (4 000 + 0) = 31 000: the whole income with the add-back.
  EXPECT_EQ(Kwota(pit->PIT36L_PrzychDG->PIT36L_ppPrzychDGZZagr), Zlote(10000));
  EXPECT_EQ(Kwota(pit->PIT36L_KosztyDG->PIT36L_ppKosztyDGZZagr), Zlote(4000));
  EXPECT_EQ(Kwota(pit->PIT36L_DochodDG), Zlote(31000));
  EXPECT_EQ(Kwota(pit->PIT36L_StrataDG), kPusta);
  // 43 = 31 000 × 19 % = 5 890.
  EXPECT_EQ(Kwota(pit->PIT36L_ObliczonyPodatek), Zlote(5890));

  // 13a and 14a typed by the user do not enter 15; 13c does: 15 = 32 000.
  TPIT36L_PrzychDG* p13 = pit->PIT36L_PrzychDG;
  p13->PIT36L_ppPrzychDG->SetValue(Zlote(999999));
  p13->PIT36L_ppPrzychDG->SetCalcLockByUser(true);
  pit->PIT36L_KosztyDG->PIT36L_ppKosztyDG->SetValue(Zlote(1));
  pit->PIT36L_KosztyDG->PIT36L_ppKosztyDG->SetCalcLockByUser(true);
  p13->PIT36L_ppPrzychDGUtrataPrawIDoliczen->SetValue(Zlote(1000));
  zestaw.Sprawdz();
  EXPECT_EQ(Kwota(pit->PIT36L_DochodDG), Zlote(32000));
  EXPECT_TRUE(MaBlad(p13->PIT36L_ppPrzychDG, errHigh,
                     "Do poz. " + p13->PIT36L_ppPrzychDG->NumerPola() +
                         " zostanie przeniesiona kwota przychodu z załącznika PIT/Z. Proszę "
                         "wypełnić odpowiednie pozycje w załączniku PIT/Z."));
}

TEST(PIT36LZeznanie, AnAddBackAboveTheIncomeLeavesALossOfTheDomesticPart) {
  // The PIT/Z shows a loss of 8 000 with no add-back; the PIT/B foreign
  // income is 10 000 − 4 000 = 6 000. The domestic part is (0 + 4 000) −
  // (8 000 + 10 000) = −14 000: a loss of 14 000, and 15 = 10 000 − (4 000 +
  // 14 000) < 0, so 16 = 8 000.
  Zestaw zestaw(rroPodatnika);
  auto* pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
  ASSERT_NE(pit, nullptr);
  auto* pitb = static_cast<TPITB*>(pit->PIT36L_VaxoB->AddPITB());
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* kraj =
      pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
  kraj->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(20000));
  kraj->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(34000));
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* zagr =
      pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej2;
  zagr->PITB_PrzychDG->PITB_ppZagrKraj->SetValue("Niemcy");
  zagr->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(10000));
  zagr->PITB_KosztyDG->PITB_ppZagrKosztyDG->SetValue(Zlote(4000));
  auto* pitzg = static_cast<TPITZG*>(pit->PIT36L_VaxoZG->AddPITZG());
  pitzg->Panstwo->SetValue("Niemcy");
  ASSERT_NE(pit->PIT36L_VaxoZ->AddPITZ(), nullptr);
  zestaw.Licz();
  // PIT/B: 30 000 − 38 000 = a loss of 8 000.
  EXPECT_EQ(Kwota(pit->PIT36L_KosztyDG->PIT36L_LacznaStrataPITZArt44Ust7F), Zlote(14000));
  EXPECT_EQ(Kwota(pit->PIT36L_PrzychDG->PIT36L_LacznyDochodPITZArt44Ust7F), kPusta);
  EXPECT_EQ(Kwota(pit->PIT36L_DochodDG), kPusta);
  EXPECT_EQ(Kwota(pit->PIT36L_StrataDG), Zlote(8000));
}

// ---------------------------------------------------------------------------
// Art. 9 ust. 3: a loss only against the income of its own source

TEST(PIT36LZeznanie, ALossOfOneSourceDoesNotEatTheIncomeOfTheOther) {
  Zestaw zestaw(rroPodatnika);
  Liniowy t(zestaw);
  ASSERT_NE(t.pit, nullptr);
  TPIT36L* pit = t.pit;
  // The special branches: 2 000 of revenue typed, so 20 = 2 000; their
  // loss of an earlier year is 5 000.
  pit->PIT36L_PrzychDSPR->PIT36L_ppPrzychDSPRUtrataPrawIDoliczen->SetValue(Zlote(2000));
  TPIT36L_ppStratyZLatUbieglychDSPR* p25b =
      pit->PIT36L_StratyZLatUbieglych->PIT36L_ppStratyZLatUbieglychDSPR;
  p25b->SetValue(Zlote(5000));
  zestaw.Sprawdz();
  EXPECT_EQ(Kwota(pit->PIT36L_DochodDSPR), Zlote(2000));
  // 25 = 20 000 (business, within 150 000) + 2 000 (the special branches'
  // 5 000 only up to their own income) = 22 000, not 25 000.
  EXPECT_EQ(Kwota(pit->PIT36L_StratyZLatUbieglych), Zlote(22000));
  EXPECT_TRUE(MaBlad(p25b, errLow,
                     "W poz. " + p25b->NumerPola() +
                         " należy zmniejszyć odliczaną kwotę straty z lat ubiegłych (z działów "
                         "specjalnych produkcji rolnej) do wysokości dochodu z działów "
                         "specjalnych produkcji rolnej, czyli do kwoty 2\u00A0000,00 zł."));
  // 31 = 150 000 + 2 000 − 22 000 − 12 000 = 118 000.
  EXPECT_EQ(Kwota(pit->PIT36L_DochodPoOdliczeniach), Zlote(118000));
}

}  // namespace
}  // namespace calc::test::pit36l_zeznanie

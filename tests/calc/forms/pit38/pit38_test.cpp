// The PIT-38 return of a taxpayer: the revenue and costs of art. 30b from
// two PIT-8C forms and from a PIT/ZG, the loss of an earlier year, the 19 %
// tax on the base rounded to whole złoty, the tax paid abroad set off up to
// the share of the foreign income, the tax due in whole złoty, the flat-rate
// taxes of art. 30a less the tax paid abroad with its footnote, the checks,
// and the return saved and loaded with its annexes.
#include "calc/forms/pit38/pit38.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/pitzg/pitzg.h"
#include "support/field_value_support.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit38 {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;
using wartosci::kPusta;
using wartosci::Kwota;
using wartosci::MaBlad;

// grosze as an amount: Gr(1234) is 12,34 zł.
constexpr Currency Gr(std::int64_t pGrosze) { return pGrosze * 100; }

// A taxpayer's PIT-38 in a set of the library's kinds.
struct Zeznanie38 {
  Zeznanie38() : zestaw(rroPodatnika) {
    pit = static_cast<TPIT38*>(zestaw->AddForm("TPIT38", kdPod));
    EXPECT_NE(pit, nullptr);
  }
  // A PIT-8C of the taxpayer with revenue, costs and other costs in one of
  // its sections of art. 30b ust. 2.
  pit8c::TPIT8C_SekcjaZyskowKapitalowych* PIT8C(bool pInstrumenty) const {
    auto* form = static_cast<TPIT8C*>(zestaw->AddForm("TPIT8C", kdPod));
    EXPECT_NE(form, nullptr);
    if (pInstrumenty) return form->PIT8C_ZbycieInstrFin;
    return form->PIT8C_ZbyciePapierWartosc;
  }
  TPITZG* PITZG(const char* pPanstwo) const {
    auto* zg = static_cast<TPITZG*>(pit->InnePrzychody->VaxoZG->AddPITZG());
    EXPECT_NE(zg, nullptr);
    zg->Panstwo->SetValue(pPanstwo);
    return zg;
  }
  TPIT38_ppInnePrzychody_PrzychZZagranicy* PrzychodZagr() const {
    return pit->InnePrzychody->PIT38_InnePrzychody_Przych->PIT38_ppInnePrzychody_PrzychZZagranicy;
  }
  TPIT38_ppInnePrzychody_KosztyZZagranicy* KosztyZagr() const {
    return pit->InnePrzychody->PIT38_InnePrzychody_Koszty->PIT38_ppInnePrzychody_KosztyZZagranicy;
  }
  TPIT38_pp1PodatekZaplZaGranicaArt30bUst5a5b* PodatekZagr() const {
    return pit->PIT38_PodatekZaplZaGranicaArt30bUst5a5b->PIT38_pp1PodatekZaplZaGranicaArt30bUst5a5b;
  }

  Zestaw zestaw;
  TPIT38* pit = nullptr;
};

// Two brokers' PIT-8C: shares sold for 50 000,00 zł at a cost of
// 30 000,00 zł with 1 000,00 zł of other costs; derivatives sold for
// 20 000,00 zł at a cost of 25 000,00 zł. German shares on a PIT/ZG:
// 8 000,00 zł of revenue, 3 000,00 zł of costs, 1 200,00 zł of tax paid
// there. A loss of 2017 of 4 123,40 zł; the rate 19 %.
struct ZDwomaPIT8C : Zeznanie38 {
  ZDwomaPIT8C() {
    akcje = PIT8C(false);
    akcje->Przychod->SetValue(Zlote(50000));
    akcje->Koszt->SetValue(Zlote(30000));
    akcje->InnyKoszt->SetValue(Zlote(1000));
    pit8c::TPIT8C_SekcjaZyskowKapitalowych* pochodne = PIT8C(true);
    pochodne->Przychod->SetValue(Zlote(20000));
    pochodne->Koszt->SetValue(Zlote(25000));
    niemcy = PITZG("Niemcy");
    niemcy->PIT38->PITZG_DochodPapiery->PITZG_ppBPrzychPapiery->SetValue(Zlote(8000));
    niemcy->PIT38->PITZG_DochodPapiery->PITZG_ppBKosztyPapiery->SetValue(Zlote(3000));
    niemcy->PIT38->PITZG_PodatekPapiery->SetValue(Zlote(1200));
    pit->PIT38_StratyZLatUbieglych->SetValue(Gr(412340));
    pit->PIT38_StawkaPodatku->SetValue(19);
    zestaw.Licz();
  }
  pit8c::TPIT8C_SekcjaZyskowKapitalowych* akcje = nullptr;
  TPITZG* niemcy = nullptr;
};

TEST(PIT38, TheIncomeOfTwoPIT8CAndAPITZGIsTaxedAt19PercentOnAWholeZlotyBase) {
  ZDwomaPIT8C t;
  TPIT38* pit = t.pit;
  // 19 = 50 000 + 20 000 = 70 000; 20 = 30 000 + 1 000 + 25 000 = 56 000.
  EXPECT_EQ(Kwota(pit->PrzychodyPIT8C->PIT38_PrzychPIT8C), Zlote(70000));
  EXPECT_EQ(Kwota(pit->PrzychodyPIT8C->PIT38_KosztyPIT8C), Zlote(56000));
  EXPECT_EQ(pit->PrzychodyPIT8C->PIT38_PrzychPIT8C->Sumator()->FirstDescription(), "Dane z PIT-8C");
  // 21b, 22b from the PIT/ZG; 21 and 22 the same with nothing domestic.
  EXPECT_EQ(Kwota(t.PrzychodZagr()), Zlote(8000));
  EXPECT_EQ(Kwota(t.KosztyZagr()), Zlote(3000));
  EXPECT_EQ(Kwota(pit->InnePrzychody->PIT38_InnePrzychody_Przych), Zlote(8000));
  // 23 = 78 000; 24 = 59 000; 25 = 19 000; no loss.
  EXPECT_EQ(Kwota(pit->PIT38_RazemPrzych), Zlote(78000));
  EXPECT_EQ(Kwota(pit->PIT38_RazemKoszty), Zlote(59000));
  EXPECT_EQ(Kwota(pit->PIT38_RazemDochod), Zlote(19000));
  EXPECT_EQ(Kwota(pit->PIT38_RazemStrata), kPusta);
  // 28 = 19 000 − 4 123,40 = 14 876,60, rounded to 14 877 zł.
  EXPECT_EQ(Kwota(pit->PIT38_PodstawaObliczeniaPodatku), Zlote(14877));
  // 30 = 14 877 × 19 % = 2 826,63.
  EXPECT_EQ(Kwota(pit->PIT38_PodatekOdDochArt30b), Gr(282663));
  // The German tax of 1 200,00 is set off up to the part of the tax on the
  // foreign income: (8 000 − 3 000) × 2 826,63 / 19 000 = 743,85.
  EXPECT_EQ(Kwota(t.PodatekZagr()), Zlote(1200));
  EXPECT_EQ(Kwota(pit->PIT38_PodatekZaplZaGranicaArt30bUst5a5b), Gr(74385));
  // 32 = 2 826,63 − 743,85 = 2 082,78, in whole złoty 2 083; nothing else
  // to pay.
  EXPECT_EQ(Kwota(pit->PIT38_PodatekNalezny), Zlote(2083));
  EXPECT_EQ(Kwota(pit->PIT38_KwotaDoZaplaty), Zlote(2083));
  EXPECT_EQ(pit->PIT38_IloscPITZG->Value(), 1);
}

TEST(PIT38, ATaxPaidAbroadBelowTheLimitIsSetOffWhole) {
  ZDwomaPIT8C t;
  t.niemcy->PIT38->PITZG_PodatekPapiery->SetValue(Zlote(500));
  t.zestaw.Licz();
  // 500,00 ≤ 743,85: 31 = 500,00; 32 = 2 826,63 − 500 = 2 326,63 → 2 327.
  EXPECT_EQ(Kwota(t.pit->PIT38_PodatekZaplZaGranicaArt30bUst5a5b), Zlote(500));
  EXPECT_EQ(Kwota(t.pit->PIT38_PodatekNalezny), Zlote(2327));
}

TEST(PIT38, TheUserMayAddOwnItemsBesideThoseOfThePIT8C) {
  ZDwomaPIT8C t;
  TPIT38_PrzychPIT8C* przychod = t.pit->PrzychodyPIT8C->PIT38_PrzychPIT8C;
  przychod->Sumator()->SetValue("\"Sprzedaż,1000,false\"");
  t.akcje->Przychod->SetValue(Zlote(51000));
  t.zestaw.Licz();
  // 51 000 + 20 000 from the PIT-8C and 1 000 of the user's: 72 000.
  EXPECT_EQ(Kwota(przychod), Zlote(72000));
  EXPECT_TRUE(przychod->Sumator()->NotCalculatedExist());
}

TEST(PIT38, ALossOfEarlierYearsAboveTheIncomeLeavesNoBaseAndIsReported) {
  Zeznanie38 t;
  TPIT38* pit = t.pit;
  pit->PrzychodyPIT8C->PIT38_PrzychPIT8C->SetValue(Zlote(15000));
  pit->PrzychodyPIT8C->PIT38_KosztyPIT8C->SetValue(Zlote(10000));
  pit->PIT38_StratyZLatUbieglych->SetValue(Zlote(6000));
  t.zestaw.Sprawdz();
  // 25 = 5 000 < 6 000: 28 = 0.
  EXPECT_EQ(Kwota(pit->PIT38_RazemDochod), Zlote(5000));
  EXPECT_EQ(Kwota(pit->PIT38_PodstawaObliczeniaPodatku), Currency{0});
  EXPECT_TRUE(MaBlad(pit->PIT38_StratyZLatUbieglych, errHigh,
                     pit_skala::Z("Kwota straty z lat ubiegłych przekracza dochód z poz. %s.",
                                  pit->PIT38_RazemDochod->NumerPola())));
  // No base, so no rate is asked for.
  EXPECT_FALSE(MaBlad(pit->PIT38_StawkaPodatku, errLow, "Nie podano stawki podatku."));
}

TEST(PIT38, EqualRevenueAndCostsGiveBothIncomeAndLossOfZero) {
  Zeznanie38 t;
  t.pit->PrzychodyPIT8C->PIT38_PrzychPIT8C->SetValue(Zlote(10000));
  t.pit->PrzychodyPIT8C->PIT38_KosztyPIT8C->SetValue(Zlote(10000));
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(t.pit->PIT38_RazemDochod), Currency{0});
  EXPECT_EQ(Kwota(t.pit->PIT38_RazemStrata), Currency{0});
}

TEST(PIT38, ABaseWithoutATypedRateIsTaxedAtTheRateOfTheAct) {
  Zeznanie38 t;
  TPIT38* pit = t.pit;
  pit->PrzychodyPIT8C->PIT38_PrzychPIT8C->SetValue(Zlote(1000));
  pit->PrzychodyPIT8C->PIT38_KosztyPIT8C->SetValue(0);
  t.zestaw.Sprawdz();
  EXPECT_EQ(Kwota(pit->PIT38_PodstawaObliczeniaPodatku), Zlote(1000));
  // Art. 30b ust. 1: 19 % filled in; 1 000 × 19 % = 190,00.
  EXPECT_EQ(pit->PIT38_StawkaPodatku->Value(), 19);
  EXPECT_EQ(Kwota(pit->PIT38_PodatekOdDochArt30b), Zlote(190));
  EXPECT_FALSE(MaBlad(pit->PIT38_StawkaPodatku, errLow, "Nie podano stawki podatku."));
  // Another rate typed is reported and changes nothing of the tax.
  pit->PIT38_StawkaPodatku->SetValue(18);
  t.zestaw.Sprawdz();
  EXPECT_EQ(Kwota(pit->PIT38_PodatekOdDochArt30b), Zlote(190));
  EXPECT_TRUE(MaBlad(pit->PIT38_StawkaPodatku, errHigh,
                     "Stawka podatku od dochodów, o których mowa w art. 30b ust. 1 ustawy, "
                     "wynosi 19%. Podatek obliczono według tej stawki."));
}

TEST(PIT38, ATaxPaidAbroadWithoutForeignRevenueIsNotSetOff) {
  Zeznanie38 t;
  t.PITZG("Czechy")->PIT38->PITZG_PodatekPapiery->SetValue(Zlote(300));
  t.pit->PrzychodyPIT8C->PIT38_PrzychPIT8C->SetValue(Zlote(1000));
  t.pit->PrzychodyPIT8C->PIT38_KosztyPIT8C->SetValue(0);
  t.pit->PIT38_StawkaPodatku->SetValue(19);
  t.zestaw.Sprawdz();
  EXPECT_EQ(Kwota(t.pit->PIT38_PodatekZaplZaGranicaArt30bUst5a5b), Currency{0});
  EXPECT_TRUE(MaBlad(t.PrzychodZagr(), errHigh,
                     "Nie wykazano kwoty przychodu uzyskanego za granicą, pomimo podania kwoty "
                     "podatku."));
  // 32 = 190 − 0.
  EXPECT_EQ(Kwota(t.pit->PIT38_PodatekNalezny), Zlote(190));
}

TEST(PIT38, OneOfRevenueAndCostsWithoutTheOtherIsAskedFor) {
  Zeznanie38 t;
  TPrzychodyPIT8C* pit8c = t.pit->PrzychodyPIT8C;
  pit8c->PIT38_KosztyPIT8C->SetValue(Zlote(100));
  t.pit->InnePrzychody->PIT38_InnePrzychody_Przych->PIT38_ppInnePrzychody_Przych->SetValue(
      Zlote(100));
  t.zestaw.Sprawdz();
  EXPECT_TRUE(MaBlad(pit8c->PIT38_PrzychPIT8C, errLow,
                     "Podano koszty uzyskania przychodu, a nie podano kwoty przychodu. Jeśli "
                     "przychodu nie było, wpisz 0,00."));
  EXPECT_TRUE(
      MaBlad(t.pit->InnePrzychody->PIT38_InnePrzychody_Koszty->PIT38_ppInnePrzychody_Koszty, errLow,
             "Podano przychód, a nie podano kwoty kosztów uzyskania przychodu. Jeśli kosztów "
             "uzyskania przychodu nie było, wpisz 0,00."));
}

// The analytic path of the difference names position 36 in the note.
std::string Numer36(std::string_view pSciezka) {
  return pSciezka == "PIT38.PIT38_RoznicaPomZryczPodAPodZaplZaGranica.Kwota" ? "36" : "";
}

TEST(PIT38, TheFlatRateTaxesAbroadLessTheTaxPaidThereCarryTheFootnote) {
  const TNumerPozycjiAnalitycznej dawna = UstawNumerPozycjiAnalitycznej(&Numer36);
  Zeznanie38 t;
  TPIT38* pit = t.pit;
  TPIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5* zryczaltowany =
      pit->PIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5;
  TPIT38_PodatekZaplZaGranicaArt30aUst9* zaplacony = pit->PIT38_PodatekZaplZaGranicaArt30aUst9;
  // Interest of art. 30a ust. 1 pkt 1-3: 100,00 zł of tax against
  // 150,00 zł paid abroad; dividends: 100,40 zł against nothing.
  zryczaltowany->PIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5->SetValue(Zlote(100));
  zaplacony->PIT38_pp1PodatekZaplZaGranicaArt30aUst9->SetValue(Zlote(150));
  zryczaltowany->PIT38_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5->SetValue(Gr(10040));
  zaplacony->PIT38_pp2PodatekZaplZaGranicaArt30aUst9->SetValue(0);
  pit->PIT38_InneInformacje->SetValue("tel. 600 100 200");
  t.zestaw.Sprawdz();
  // 35 = min(100, 150) + min(100,40, 0) = 100,00; 34 = 200,40.
  EXPECT_EQ(Kwota(zryczaltowany), Gr(20040));
  EXPECT_EQ(Kwota(zaplacony), Zlote(100));
  EXPECT_EQ(Bledy(zaplacony->PIT38_pp1PodatekZaplZaGranicaArt30aUst9).size(), 1u);
  // 36: part 1 = 0 (100 < 150), part 2 = 100,40 rounded to 100 zł.
  EXPECT_EQ(Kwota(pit->PIT38_pp1RoznicaPomZryczPodAPodZaplZaGranica), Currency{0});
  EXPECT_EQ(Kwota(pit->PIT38_pp2RoznicaPomZryczPodAPodZaplZaGranica), Zlote(100));
  EXPECT_EQ(Kwota(pit->PIT38_RoznicaPomZryczPodAPodZaplZaGranica), Zlote(100));
  EXPECT_EQ(pit->PIT38_InneInformacje->Value(), "tel. 600 100 200");

  // 34a = 5,27 against 0: part 1 = 5,27; dividends 100,50 give 101 zł.
  zaplacony->PIT38_pp1PodatekZaplZaGranicaArt30aUst9->SetValue(0);
  zryczaltowany->PIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5->SetValue(Gr(527));
  zryczaltowany->PIT38_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5->SetValue(Gr(10050));
  t.zestaw.Sprawdz();
  EXPECT_EQ(Kwota(pit->PIT38_RoznicaPomZryczPodAPodZaplZaGranica), Gr(10627));
  const std::string nota = "Kwotę w poz. 36 obliczono z zastosowaniem przypisu 5).";
  EXPECT_EQ(pit->PIT38_InneInformacje->Value(), "tel. 600 100 200 " + nota);
  EXPECT_TRUE(MaBlad(pit->PIT38_RoznicaPomZryczPodAPodZaplZaGranica, errInfo,
                     "Kwota została obliczona z uwzględnieniem przypisu 5) - szczegóły w tekście "
                     "pomocy dołączonym do pola."));
  // 37 = 106,27 with no tax of art. 30b.
  EXPECT_EQ(Kwota(pit->PIT38_KwotaDoZaplaty), Gr(10627));

  // Whole złoty again: the note goes, the user's text stays.
  zryczaltowany->PIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5->SetValue(0);
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(pit->PIT38_RoznicaPomZryczPodAPodZaplZaGranica), Zlote(101));
  EXPECT_EQ(pit->PIT38_InneInformacje->Value(), "tel. 600 100 200");
  UstawNumerPozycjiAnalitycznej(dawna);
}

TEST(PIT38, AnInformationHoldingOnlyTheNoteEmptiesWithIt) {
  const TNumerPozycjiAnalitycznej dawna = UstawNumerPozycjiAnalitycznej(&Numer36);
  Zeznanie38 t;
  TPIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5* zryczaltowany =
      t.pit->PIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5;
  // 34b = 12,34 against nothing paid: 36 = 12,00 zł; 34a = 0,34: 12,34.
  zryczaltowany->PIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5->SetValue(Gr(34));
  zryczaltowany->PIT38_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5->SetValue(Gr(1200));
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(t.pit->PIT38_RoznicaPomZryczPodAPodZaplZaGranica), Gr(1234));
  EXPECT_EQ(t.pit->PIT38_InneInformacje->Value(),
            "Kwotę w poz. 36 obliczono z zastosowaniem przypisu 5).");
  zryczaltowany->PIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5->SetValue(0);
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(t.pit->PIT38_RoznicaPomZryczPodAPodZaplZaGranica), Zlote(12));
  EXPECT_TRUE(t.pit->PIT38_InneInformacje->Empty());
  UstawNumerPozycjiAnalitycznej(dawna);
}

TEST(PIT38, TheCountOfPITZGIsTheEnabledAnnexes) {
  Zeznanie38 t;
  t.PITZG("Niemcy");
  t.PITZG("Czechy");
  TPITZG* trzeci = t.PITZG("Austria");
  trzeci->SetEnabled(false);
  t.zestaw.Licz();
  EXPECT_EQ(t.pit->PIT38_IloscPITZG->Value(), 2);
}

TEST(PIT38, IsAKindOfTheSetWithItsSymbolVersionAndCorrection) {
  Zeznanie38 t;
  EXPECT_EQ(t.pit->SymbolFormularza(), "PIT-38");
  EXPECT_EQ(t.pit->Version(), "12");
  EXPECT_FALSE(t.pit->IsKorekta());
  t.pit->CelZlozenia->KorektaZeznania->SetValue(true);
  EXPECT_TRUE(t.pit->IsKorekta());
  // One PIT-38 a person.
  EXPECT_EQ(t.zestaw->AddForm("TPIT38", kdPod), nullptr);
}

TEST(PIT38, TheReturnIsLoadedBackWithItsAnnexes) {
  ZDwomaPIT8C t;
  ASSERT_NE(t.pit->USPWy->AddUSPW(), nullptr);
  const std::string tekst = SaveToXmlText(*t.zestaw.set);

  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  TPIT38* pit = nullptr;
  for (int i = 0; i < wczytany->Count(); ++i)
    if (auto* znaleziony = dynamic_cast<TPIT38*>(wczytany->GetItem(i))) pit = znaleziony;
  ASSERT_NE(pit, nullptr);
  ASSERT_EQ(pit->InnePrzychody->VaxoZG->Count(), 1);
  EXPECT_EQ(pit->USPWy->Count(), 1);
  EXPECT_EQ(Kwota(pit->PIT38_StratyZLatUbieglych), Gr(412340));
  // As before: the PIT-8C amounts, the base and the tax due.
  EXPECT_EQ(Kwota(pit->PrzychodyPIT8C->PIT38_PrzychPIT8C), Zlote(70000));
  EXPECT_EQ(Kwota(pit->PIT38_PodatekZaplZaGranicaArt30bUst5a5b), Gr(74385));
  EXPECT_EQ(Kwota(pit->PIT38_PodatekNalezny), Zlote(2083));
}

}  // namespace
}  // namespace calc::test::pit38

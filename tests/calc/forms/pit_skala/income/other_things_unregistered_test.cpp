// The paid disposal of other things and the unregistered activity of a
// PIT-36: revenue and costs from the typed domestic part and the foreign
// part of the person's PIT/ZG, income or loss, the income raising the rate
// and the income of the proportional method, and the reports of the spouse's
// closed column and of a foreign value typed in place of the annexes'.
#include "calc/forms/pit_skala/income/other_things_unregistered.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "calc/forms/pit_skala/pit_skala.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::rzeczy_nierejestrowana {
namespace {

using pit_skala::kPusta;
using pit_skala::KwotaLubPusta;

// Column A (progression) and column B (proportional method) of other
// sources on a PIT/ZG: 4A/5A and 5B/6B things sold, 9A/10A and 9B/10B
// unregistered activity.
struct InneZrodlaZG {
  explicit InneZrodlaZG(TPITZG* pZG)
      : zg(pZG),
        PrzychRzeczyA(Inne()->PITZG_pp4AInneZrodla),
        KosztyRzeczyA(Inne()->PITZG_pp5AInneZrodla),
        PrzychNierejA(Inne()->PITZG_pp9AInneZrodla),
        KosztyNierejA(Inne()->PITZG_pp10AInneZrodla),
        PrzychRzeczyB(Inne()->PITZG_pp5BInneZrodla),
        KosztyRzeczyB(Inne()->PITZG_pp6BInneZrodla),
        PrzychNierejB(Inne()->PITZG_pp9BInneZrodla),
        KosztyNierejB(Inne()->PITZG_pp10BInneZrodla) {}
  TPITZG_InneZrodlaIEmer* Inne() const { return zg->PIT36->InneZrodla; }

  TPITZG* zg;
  TKwota2Nieujemna* PrzychRzeczyA;
  TKwota2Nieujemna* KosztyRzeczyA;
  TKwota2Nieujemna* PrzychNierejA;
  TKwota2Nieujemna* KosztyNierejA;
  TKwota2Nieujemna* PrzychRzeczyB;
  TKwota2Nieujemna* KosztyRzeczyB;
  TKwota2Nieujemna* PrzychNierejB;
  TKwota2Nieujemna* KosztyNierejB;
};

struct Zwrot : pit_skala::Rozliczenie {
  explicit Zwrot(TEnumRodzajRozliczenia pRodzaj = rroPodatnika, bool pPIT37 = false)
      : Rozliczenie(pRodzaj, pPIT37) {}

  InneZrodlaZG* DodajPITZG(int pKolumna = 1) {
    auto* zg = static_cast<TPITZG*>(pit->VaxoZG->GetVaxoZG(pKolumna)->AddPITZG());
    EXPECT_NE(zg, nullptr) << pit->VaxoZG->GetVaxoZG(pKolumna)->LastErrorMessage();
    return &annexes.emplace_back(zg);
  }
  TPIT36_OdplatZbycInnychRzeczy* Rzeczy(int pKolumna = 1) const {
    return pit->DochodyOdplatZbycInnychRzeczy->GetDochody(pKolumna);
  }
  TPIT36_DzialNierejestrArt20Ust1baPakiet* Nierej(int pKolumna = 1) const {
    return pit->DzialNierejestrArt20Ust1baPakietMalzonkow->GetKogo(pKolumna);
  }
  TPIT36_ppKrajPrzychOdplatZbycInnychRzeczy* RzeczyKrajPrzych(int pKolumna = 1) const {
    return Rzeczy(pKolumna)
        ->PIT36_PrzychOdplatZbycInnychRzeczy->PIT36_ppKrajPrzychOdplatZbycInnychRzeczy;
  }
  TPIT36_ppKrajKosztyOdplatZbycInnychRzeczy* RzeczyKrajKoszty(int pKolumna = 1) const {
    return Rzeczy(pKolumna)
        ->PIT36_KosztyOdplatZbycInnychRzeczy->PIT36_ppKrajKosztyOdplatZbycInnychRzeczy;
  }
  TPIT36_ppZagrPrzychOdplatZbycInnychRzeczy* RzeczyZagrPrzych(int pKolumna = 1) const {
    return Rzeczy(pKolumna)
        ->PIT36_PrzychOdplatZbycInnychRzeczy->PIT36_ppZagrPrzychOdplatZbycInnychRzeczy;
  }
  TPIT36_ppZagrKosztyOdplatZbycInnychRzeczy* RzeczyZagrKoszty(int pKolumna = 1) const {
    return Rzeczy(pKolumna)
        ->PIT36_KosztyOdplatZbycInnychRzeczy->PIT36_ppZagrKosztyOdplatZbycInnychRzeczy;
  }
  TPIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba* NierejKrajPrzych(int pKolumna = 1) const {
    return Nierej(pKolumna)
        ->PIT36_PrzychDzialNierejestrArt20Ust1ba->PIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba;
  }
  TPIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba* NierejKrajKoszty(int pKolumna = 1) const {
    return Nierej(pKolumna)
        ->PIT36_KosztyDzialNierejestrArt20Ust1ba->PIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba;
  }
  TPIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba* NierejZagrPrzych(int pKolumna = 1) const {
    return Nierej(pKolumna)
        ->PIT36_PrzychDzialNierejestrArt20Ust1ba->PIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba;
  }
  TPIT36_DochodyOsiagnieteZaGranica* Progresja(int pKolumna = 1) const {
    return PodatekOsoby(pKolumna)->PIT36_DochodyOsiagnieteZaGranica;
  }
  TPIT36_PodatekZaplaconyZaGranica* Proporcja(int pKolumna = 1) const {
    return PodatekOsoby(pKolumna)->PIT36_PodatekZaplaconyZaGranica;
  }

  std::deque<InneZrodlaZG> annexes;
};

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Z;

// ---------------------------------------------------------------------------
// Revenue, costs, income and loss of both sources

struct TZrodloWiersz {
  const char* opis;
  Currency krajPrzychod;  // kPusta: not typed
  Currency krajKoszty;
  Currency zgPrzychod;  // column B of one PIT/ZG; kPusta: no annex
  Currency zgKoszty;
  Currency przychod;
  Currency koszty;
  Currency dochod;
  Currency strata;
  Currency proporcja;  // income of the proportional method
};

const TZrodloWiersz kZrodla[] = {
    // no costs count 0: 1 000,00 − 0 = 1 000,00
    {"domestic revenue alone", Zlote(1000), kPusta, kPusta, kPusta, Zlote(1000), kPusta,
     Zlote(1000), kPusta, kPusta},
    // 800,00 − 500,00 = 300,00 of loss
    {"costs above the revenue", Zlote(500), Zlote(800), kPusta, kPusta, Zlote(500), Zlote(800),
     kPusta, Zlote(300), kPusta},
    // equal totals: income and loss both 0,00
    {"equal totals", Zlote(1000), Zlote(1000), kPusta, kPusta, Zlote(1000), Zlote(1000), 0, 0,
     kPusta},
    // 2 000,00 + 150,00 = 2 150,00 against 300,00 + 50,00 = 350,00:
    // 2 150,00 − 350,00 = 1 800,00; proportional 150,00 − 50,00 = 100,00
    {"domestic and foreign", Zlote(2000), Zlote(300), Zlote(150), Zlote(50), Zlote(2150),
     Zlote(350), Zlote(1800), kPusta, Zlote(100)},
    // foreign costs 90,00 above the foreign revenue 40,00: proportional 0,00;
    // 40,00 against 90,00: 50,00 of loss
    {"foreign costs above the foreign revenue", kPusta, kPusta, Zlote(40), Zlote(90), Zlote(40),
     Zlote(90), kPusta, Zlote(50), 0},
    // nothing at all: every position empty
    {"nothing", kPusta, kPusta, kPusta, kPusta, kPusta, kPusta, kPusta, kPusta, kPusta},
};

class ZrodloPIT36 : public ::testing::TestWithParam<TZrodloWiersz> {};

TEST_P(ZrodloPIT36, OtherThingsSold) {
  const TZrodloWiersz& w = GetParam();
  Zwrot r;
  if (w.krajPrzychod != kPusta) r.RzeczyKrajPrzych()->SetValue(w.krajPrzychod);
  if (w.krajKoszty != kPusta) r.RzeczyKrajKoszty()->SetValue(w.krajKoszty);
  if (w.zgPrzychod != kPusta) {
    InneZrodlaZG* zg = r.DodajPITZG();
    zg->PrzychRzeczyB->SetValue(w.zgPrzychod);
    zg->KosztyRzeczyB->SetValue(w.zgKoszty);
  }
  r.Licz();
  TPIT36_OdplatZbycInnychRzeczy* s = r.Rzeczy();
  EXPECT_EQ(KwotaLubPusta(s->PIT36_PrzychOdplatZbycInnychRzeczy), w.przychod);
  EXPECT_EQ(KwotaLubPusta(s->PIT36_KosztyOdplatZbycInnychRzeczy), w.koszty);
  EXPECT_EQ(KwotaLubPusta(s->PIT36_DochodOdplatZbycInnychRzeczy), w.dochod);
  EXPECT_EQ(KwotaLubPusta(s->PIT36_StrataOdplatZbycInnychRzeczy), w.strata);
  EXPECT_EQ(KwotaLubPusta(r.RzeczyZagrPrzych()), w.zgPrzychod);
  EXPECT_EQ(KwotaLubPusta(r.Proporcja()->PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon),
            w.proporcja);
}

TEST_P(ZrodloPIT36, UnregisteredActivity) {
  const TZrodloWiersz& w = GetParam();
  Zwrot r;
  if (w.krajPrzychod != kPusta) r.NierejKrajPrzych()->SetValue(w.krajPrzychod);
  if (w.krajKoszty != kPusta) r.NierejKrajKoszty()->SetValue(w.krajKoszty);
  if (w.zgPrzychod != kPusta) {
    InneZrodlaZG* zg = r.DodajPITZG();
    zg->PrzychNierejB->SetValue(w.zgPrzychod);
    zg->KosztyNierejB->SetValue(w.zgKoszty);
  }
  r.Licz();
  TPIT36_DzialNierejestrArt20Ust1baPakiet* s = r.Nierej();
  EXPECT_EQ(KwotaLubPusta(s->PIT36_PrzychDzialNierejestrArt20Ust1ba), w.przychod);
  EXPECT_EQ(KwotaLubPusta(s->PIT36_KosztyDzialNierejestrArt20Ust1ba), w.koszty);
  EXPECT_EQ(KwotaLubPusta(s->PIT36_DochodDzialNierejestrArt20Ust1ba), w.dochod);
  EXPECT_EQ(KwotaLubPusta(s->PIT36_StrataDzialNierejestrArt20Ust1ba), w.strata);
  EXPECT_EQ(KwotaLubPusta(r.NierejZagrPrzych()), w.zgPrzychod);
  EXPECT_EQ(
      KwotaLubPusta(r.Proporcja()->PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon),
      w.proporcja);
}

INSTANTIATE_TEST_SUITE_P(Wiersze, ZrodloPIT36, ::testing::ValuesIn(kZrodla));

// ---------------------------------------------------------------------------
// The PIT/ZG sums

TEST(RzeczyPITZG, TheForeignPartsAddUpThePersonsAnnexes) {
  Zwrot r(rroMalzonkowRazem);
  InneZrodlaZG* pierwszy = r.DodajPITZG();
  InneZrodlaZG* drugi = r.DodajPITZG();
  pierwszy->PrzychRzeczyB->SetValue(Zlote(100));
  drugi->PrzychRzeczyB->SetValue(Zlote(50));
  // The spouse's annex is his own.
  r.DodajPITZG(2)->PrzychRzeczyB->SetValue(Zlote(7));
  r.Licz();
  // 100,00 + 50,00
  EXPECT_EQ(KwotaLubPusta(r.RzeczyZagrPrzych()), Zlote(150));
  EXPECT_EQ(KwotaLubPusta(r.RzeczyZagrPrzych(2)), Zlote(7));
  // Annexes with no costs: empty, not 0,00.
  EXPECT_TRUE(r.RzeczyZagrKoszty()->Empty());
}

TEST(RzeczyPITZG, TheIncomeRaisingTheRateIsRevenueLessCostsOfColumnA) {
  Zwrot r;
  InneZrodlaZG* zg = r.DodajPITZG();
  zg->PrzychRzeczyA->SetValue(Zlote(100));
  zg->KosztyRzeczyA->SetValue(Zlote(150));
  zg->PrzychNierejA->SetValue(Zlote(700));
  zg->KosztyNierejA->SetValue(Zlote(200));
  r.Licz();
  TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres* rzeczy =
      r.Progresja()->PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres;
  TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres* nierej =
      r.Progresja()->PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres;
  EXPECT_EQ(KwotaLubPusta(rzeczy->PIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres),
            Zlote(100));
  // costs 150,00 above the revenue 100,00: 0,00, not empty
  EXPECT_EQ(KwotaLubPusta(rzeczy), 0);
  // 700,00 − 200,00
  EXPECT_EQ(KwotaLubPusta(nierej), Zlote(500));
  EXPECT_TRUE(rzeczy->ZmiennaFormularza());

  // Nothing in column A: empty.
  zg->PrzychRzeczyA->SetEmpty(true);
  zg->KosztyRzeczyA->SetEmpty(true);
  r.Licz();
  EXPECT_TRUE(rzeczy->Empty());
}

// ---------------------------------------------------------------------------
// Other returns and the closed column

TEST(RzeczyPIT37, OtherThingsAreEmptiedTheUnregisteredActivityIsLeftAlone) {
  Zwrot r;
  r.RzeczyKrajPrzych()->SetValue(Zlote(1000));
  r.NierejKrajPrzych()->SetValue(Zlote(2000));
  InneZrodlaZG* zg = r.DodajPITZG();
  ASSERT_NE(zg, nullptr);
  zg->PrzychRzeczyA->SetValue(Zlote(100));
  zg->PrzychNierejA->SetValue(Zlote(100));
  r.Licz();
  TPIT36_OdplatZbycInnychRzeczy* rzeczy = r.Rzeczy();
  TPIT36_DzialNierejestrArt20Ust1baPakiet* nierej = r.Nierej();
  ASSERT_EQ(KwotaLubPusta(rzeczy->PIT36_PrzychOdplatZbycInnychRzeczy), Zlote(1000));
  ASSERT_EQ(KwotaLubPusta(nierej->PIT36_DochodDzialNierejestrArt20Ust1ba), Zlote(2000));

  r.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  r.Licz();
  EXPECT_TRUE(rzeczy->PIT36_PrzychOdplatZbycInnychRzeczy->GetIsEmptyWithoutCalculation());
  EXPECT_TRUE(rzeczy->PIT36_DochodOdplatZbycInnychRzeczy->GetIsEmptyWithoutCalculation());
  EXPECT_TRUE(rzeczy->PIT36_StrataOdplatZbycInnychRzeczy->GetIsEmptyWithoutCalculation());
  // The unregistered activity keeps what it had.
  EXPECT_EQ(nierej->PIT36_PrzychDzialNierejestrArt20Ust1ba->InputValue(), Zlote(2000));
  EXPECT_EQ(nierej->PIT36_DochodDzialNierejestrArt20Ust1ba->InputValue(), Zlote(2000));
  // Neither source raises the rate on a PIT-37.
  EXPECT_TRUE(
      r.Progresja()
          ->PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres->GetIsEmptyWithoutCalculation());
  EXPECT_TRUE(r.Progresja()
                  ->PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres
                  ->GetIsEmptyWithoutCalculation());
  EXPECT_FALSE(rzeczy->PIT36_PrzychOdplatZbycInnychRzeczy->ZmiennaFormularza());
}

TEST(RzeczyMalzonka, TheClosedColumnHasNoForeignPartsOfOtherThings) {
  // The spouse's annex was attached while the spouses were taxed jointly;
  // then separate returns closed his column.
  Zwrot r(rroMalzonkowRazem);
  InneZrodlaZG* zg = r.DodajPITZG(2);
  ASSERT_NE(zg, nullptr);
  r.zestaw->RodzajRozliczenia->RozliczenieMalzonkowOsobno->Check();
  zg->PrzychRzeczyB->SetValue(Zlote(300));
  zg->PrzychRzeczyA->SetValue(Zlote(300));
  zg->PrzychNierejB->SetValue(Zlote(300));
  r.RzeczyKrajPrzych(2)->SetValue(Zlote(100));
  r.NierejKrajPrzych(2)->SetValue(Zlote(100));
  r.zestaw.Sprawdz(false);
  ASSERT_FALSE(r.pit->WypelnianiePolMalzonkaDozwolone());
  EXPECT_TRUE(r.RzeczyZagrPrzych(2)->Empty());
  EXPECT_TRUE(r.Progresja(2)
                  ->PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres
                  ->PIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres->Empty());
  EXPECT_TRUE(r.Proporcja(2)->PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon->Empty());
  // The unregistered activity has no gate of its own, but the spouse's
  // annex list closes with separate returns and its annexes read nothing;
  // no report either.
  EXPECT_TRUE(r.NierejZagrPrzych(2)->Empty());
  EXPECT_EQ(r.NierejZagrPrzych(2)->ErrorCount(), 0);
  const std::string malzonek =
      "Wpisano dane małżonka w poz. %s. Należy zmienić sposób rozliczenia (na rozliczenie "
      "małżonków razem) lub usunąć dane małżonka.";
  EXPECT_EQ(Bledy(r.RzeczyKrajPrzych(2)),
            (TBledy{{errMid, Z(malzonek, r.RzeczyKrajPrzych(2)->NumerPola())}}));
  EXPECT_EQ(Bledy(r.NierejKrajPrzych(2)),
            (TBledy{{errMid, Z(malzonek, r.NierejKrajPrzych(2)->NumerPola())}}));
  // The taxpayer's own column is open.
  r.RzeczyKrajPrzych(1)->SetValue(Zlote(100));
  r.zestaw.Sprawdz(false);
  EXPECT_EQ(r.RzeczyKrajPrzych(1)->ErrorCount(), 0);
}

// ---------------------------------------------------------------------------
// A foreign value typed in place of the annexes'

TEST(RzeczyPITZG, ATypedForeignValueTellsWhereTheAmountComesFrom) {
  Zwrot r(rroMalzonkowRazem);
  TPIT36_ppZagrPrzychOdplatZbycInnychRzeczy* przychod = r.RzeczyZagrPrzych(2);
  przychod->SetValue(Zlote(500));
  r.Licz();
  EXPECT_EQ(Bledy(przychod),
            (TBledy{{errHigh, "Nie załączono załącznika(-ów) PIT/ZG małżonka. Do poz. " +
                                  przychod->NumerPola() +
                                  " zostanie przeniesiona kwota z załącznika PIT/ZG małżonka - "
                                  "proszę załączyć PIT/ZG małżonka i wypełnić na nim odpowiednie "
                                  "pozycje."}}));

  r.DodajPITZG(1);
  TPIT36_ppZagrKosztyOdplatZbycInnychRzeczy* koszty = r.RzeczyZagrKoszty(1);
  koszty->SetValue(Zlote(80));
  r.Licz();
  EXPECT_EQ(Bledy(koszty),
            (TBledy{{errHigh, "Do poz. " + koszty->NumerPola() +
                                  " zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                                  "załącznika(-ów) PIT/ZG podatnika. Proszę wpisać kwotę kosztów "
                                  "uzyskania przychodu w załączniku(-ach) PIT/ZG podatnika."}}));

  TPIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba* nierej = r.NierejZagrPrzych(1);
  nierej->SetValue(Zlote(60));
  r.Licz();
  EXPECT_EQ(Bledy(nierej),
            (TBledy{{errHigh, "Do poz. " + nierej->NumerPola() +
                                  " zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                                  "PIT/ZG podatnika. Proszę wypełnić odpowiednie pozycje w "
                                  "załączniku(-ach) PIT/ZG podatnika."}}));
}

}  // namespace
}  // namespace calc::test::rzeczy_nierejestrowana

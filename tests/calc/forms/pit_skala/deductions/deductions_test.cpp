// Between the income and the base: exempt income, losses of previous years
// capped per source and in total, social contributions, the deceased
// entrepreneur's losses, the income after deductions, the housing expenses,
// the PIT-36 reductions and the amounts that increase the base.
#include <gtest/gtest.h>

#include <string>

#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/pit_skala/deductions/foreign_contributions.h"
#include "calc/forms/pit_skala/deductions/housing_pitd.h"
#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "calc/forms/pit_skala/deductions/losses_description.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pit_skala {
namespace {

// Column 1 is the taxpayer and 2 the spouse. The value of the returned field is the total deducted
// after all the caps; its child fields hold the loss of each source after that source's own cap.
TPIT36_StratyZLatUbieglych* StratyLat(const Rozliczenie& r, int pKolumna = 1) {
  return r.Straty(pKolumna)->PIT36_StratyZLatUbieglych;
}
// The field for the entered amount lies one level below the source's capped field. Tests write
// here and read the capped result from the parent, while the message about the correction appears
// here.
TKwota2Nieujemna* StrataInneWpisana(const Rozliczenie& r, int pKolumna = 1) {
  return StratyLat(r, pKolumna)
      ->PIT36_StratyZLatUbieglychInneZrodla->PIT36_ppStratyZLatUbieglychInneZrodla;
}
// Built like the losses: the amount is entered in this inner field, and its parent holds what is
// left after the cap.
TKwota2Nieujemna* Zwolniony63aWpisany(const Rozliczenie& r, int pKolumna = 1) {
  return r.Straty(pKolumna)
      ->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a
      ->PIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63a;
}
// The tests here use only its position number, which the messages give beside the position of the
// total income.
TPoleFormularza* DochodDzieci(const Rozliczenie& r, int pKolumna = 1) {
  return r.pit->DochodMaloletnichDzieciMalzonkow->GetDochody(pKolumna)
      ->PIT36_DochodMaloletnichDzieci;
}

// ---------------------------------------------------------------------------
// Losses of previous years

TEST(StratyZLatUbieglych, APIT37TakesNoLosses) {
  Rozliczenie r(rroPodatnika, true);
  // The income of 10 000 is well above the loss of 1 000, so no cap can explain why the loss is
  // missing from the result; the form kind does.
  r.PrzychodInny(1, Zlote(10000));
  StrataInneWpisana(r)->SetValue(Zlote(1000));
  r.Licz();
  EXPECT_TRUE(StratyLat(r)->Empty());
  EXPECT_TRUE(StratyLat(r)->PIT36_StratyZLatUbieglychInneZrodla->Empty());
  // The loss is dropped silently: neither the entered amount nor the total carries a message.
  EXPECT_EQ(StrataInneWpisana(r)->ErrorCount(), 0);
  EXPECT_EQ(StratyLat(r)->ErrorCount(), 0);
}

TEST(StratyZLatUbieglych, ASourcesLossIsCappedAtTheSourcesIncome) {
  Rozliczenie r(rroPodatnika, false);
  // The income of the source is 8 000 and the loss entered 12 000, so the cap gives min(12 000, 8
  // 000) = 8 000.
  r.PrzychodInny(1, Zlote(8000));
  StrataInneWpisana(r)->SetValue(Zlote(12000));
  r.Licz();
  EXPECT_EQ(StratyLat(r)->PIT36_StratyZLatUbieglychInneZrodla->Value(), Zlote(8000));
  // Records the source whose loss was corrected in this pass. Comparing for equality also proves
  // that no other source was marked.
  EXPECT_EQ(StratyLat(r)->FWystapieniaKorekt, wkInneZrodla);
  EXPECT_EQ(Bledy(StrataInneWpisana(r)),
            (TBledy{{errInfo,
                     "Kwotę straty z lat ubiegłych z innych źrodeł skorygowano do wysokości "
                     "dochodu z tego źródła (tj. do kwoty 8\u00A0000,00 zł)."}}));

  // A loss equal to the income stands as entered, without a message.
  StrataInneWpisana(r)->SetValue(Zlote(8000));
  r.Licz();
  EXPECT_EQ(StratyLat(r)->PIT36_StratyZLatUbieglychInneZrodla->Value(), Zlote(8000));
  // The mark from the previous pass has to be reset, because 8 000 against 8 000 is no correction.
  EXPECT_EQ(StratyLat(r)->FWystapieniaKorekt, 0);
  EXPECT_EQ(StrataInneWpisana(r)->ErrorCount(), 0);
}

// The messages but the rule of deducting a loss over five years at most
// half of it a year, told beside every loss deducted (checked on its own).
TBledy BezRegulyStraty(TBledy pBledy) {
  // Works on its own copy of the list, so the caller's errors stay whole. The message is
  // recognised by the beginning of its text, so a change to that opening breaks the filter and the
  // tests that rely on it.
  std::erase_if(pBledy, [](const auto& pBlad) {
    return pBlad.second.starts_with("Stratę z lat ubiegłych odlicza się w ciągu kolejnych pięciu");
  });
  return pBledy;
}
// The rule is present exactly when the filter above removed something, that is when the sizes
// differ.
bool MaReguleStraty(const TBledy& pBledy) {
  return BezRegulyStraty(pBledy).size() != pBledy.size();
}

TEST(StratyZLatUbieglych, TheTotalIsCappedAtTheIncomeLessTheExemptIncome) {
  Rozliczenie r(rroPodatnika, false);
  // The income of 16 000 is above the loss of 10 000, so the cap of the single source does not act
  // and only the cap on the total is tested.
  r.PrzychodInny(1, Zlote(16000));
  StrataInneWpisana(r)->SetValue(Zlote(10000));
  Zwolniony63aWpisany(r)->SetValue(Zlote(10000));
  r.Licz();
  // 16 000 − 10 000 exempt = 6 000 below the losses of 10 000
  EXPECT_EQ(StratyLat(r)->Value(), Zlote(6000));
  // The rule is checked separately from the correction, so the exact comparison that follows holds
  // only the message about the total.
  EXPECT_TRUE(MaReguleStraty(Bledy(StratyLat(r))));
  EXPECT_EQ(BezRegulyStraty(Bledy(StratyLat(r))),
            (TBledy{{errInfo,
                     "Łączną kwotę strat z lat ubiegłych podatnika (tj. kwotę 10\u00A0000,00 zł) "
                     "skorygowano do wysokości dochodu pomniejszonego o odliczenia."}}));
}

TEST(StratyZLatUbieglych, TheTotalsMessageListsTheSourcesCappedBefore) {
  Rozliczenie r(rroPodatnika, false);
  TPIT36PIT37_DzialOsob* dzial = r.DzialOsob(1);
  // Both sources have a loss above their income: 5 000 against 4 000 here and 12 000 against 8 000
  // below. Each is cut by its own cap before the total is formed.
  dzial->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob->SetValue(Zlote(4000));
  StratyLat(r)->PIT36_StratyZLatUbieglychDzialOsob->PIT36_ppStratyZLatUbieglychDzialOsob->SetValue(
      Zlote(5000));
  r.PrzychodInny(1, Zlote(8000));
  StrataInneWpisana(r)->SetValue(Zlote(12000));
  Zwolniony63aWpisany(r)->SetValue(Zlote(10000));
  r.Licz();
  // capped 4 000 + 8 000 = 12 000; 12 000 − 10 000 exempt = 2 000
  EXPECT_EQ(StratyLat(r)->PIT36_StratyZLatUbieglychOgol->Value(), Zlote(12000));
  // Ogol above is the sum before the cap on the total, and this value is the sum after it. The
  // message shows the two capped parts, 4 000 and 8 000, and not the amounts entered.
  EXPECT_EQ(StratyLat(r)->Value(), Zlote(2000));
  EXPECT_EQ(BezRegulyStraty(Bledy(StratyLat(r))),
            (TBledy{{errInfo,
                     "Łączną kwotę strat z lat ubiegłych podatnika (tj. 4\u00A0000,00 zł + "
                     "8\u00A0000,00 zł) skorygowano do wysokości dochodu pomniejszonego o "
                     "odliczenia."}}));
}

TEST(StratyZLatUbieglych, DeductionsWithoutIncomeAreReportedOnceOnTheFirstFilled) {
  Rozliczenie r(rroPodatnika, false);
  // No income is entered at all, so both this exemption and the loss have nothing to be deducted
  // from.
  Zwolniony63aWpisany(r)->SetValue(Zlote(1000));
  StrataInneWpisana(r)->SetValue(Zlote(2000));
  r.Licz();
  TOdliczeniaOdDochoduStratOsoby* blok = r.Straty(1);
  EXPECT_EQ(
      Bledy(blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a),
      (TBledy{{errMid,
               "W poz. " + blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a->NumerPola() +
                   " i/lub " + blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b->NumerPola() +
                   ", i/lub " + StratyLat(r)->NumerPola() + " wpisano odliczenia, chociaż w poz. " +
                   r.Razem(1)->PIT36PIT37_RazemDochod->NumerPola() + " i/lub " +
                   DochodDzieci(r)->NumerPola() + " nie wystąpił dochód."}}));
  // The one message names the positions of all the deductions and sits on the first filled field,
  // so the losses stay without an error of their own.
  EXPECT_EQ(StratyLat(r)->ErrorCount(), 0);
}

TEST(StratyZLatUbieglych, AnEmptyLossWithADescriptionUnderTheFullCheck) {
  Rozliczenie r(rroPodatnika, false);
  TPIT36_ppStratyZLatUbieglychOpis* opis =
      r.pit->PIT36_StratyZLatUbieglychOpis->StratyZLatUbieglychOpisMalzonkow->GetStratyOpis(1)
          ->PIT36_ppStratyZLatUbieglychOpis;
  // Only the description is filled. The error is expected on the amount that is missing, while its
  // text gives the position numbers of the losses and of the description.
  opis->SetValue("najem");
  r.zestaw.Sprawdz();
  EXPECT_EQ(
      Bledy(StrataInneWpisana(r)),
      (TBledy{{errLow, "Nie wpisano kwoty w poz. " + StratyLat(r)->NumerPola() +
                           " lub niepotrzebnie wpisano tekst w poz. " + opis->NumerPola() + "."}}));
}

// ---------------------------------------------------------------------------
// Social contributions and the income after deductions in part

TEST(SkladkiZUS, APIT37CapsTheContributionsAtAnEmptyIncomeAsZero) {
  Rozliczenie r(rroPodatnika, true);
  // No income was entered, so the cap is 0 and the whole 1 000 is cut.
  r.Skladki(1, Zlote(1000));
  r.Licz();
  TPIT36PIT37_SkladkaZUS* skladki = r.Straty(1)->PIT36PIT37_SkladkaZUS;
  EXPECT_EQ(KwotaLubPusta(skladki), 0);
  EXPECT_EQ(Bledy(skladki->PIT36PIT37_ppSkladkaZUS),
            (TBledy{{errInfo,
                     "Skorygowano kwotę składki na ubezpieczenia społeczne podatnika do "
                     "wysokości dochodu z poz. " +
                         r.Razem(1)->PIT36PIT37_RazemDochod->NumerPola() + "."}}));
}

TEST(SkladkiZUS, OnTheOwnersBlockTheDeceasedEntrepreneursLossesLimitThemToo) {
  Rozliczenie r(rroMalzonkowRazem, false);
  // Both spouses get the same income, loss and contributions, so any difference in the results can
  // come only from the column.
  for (int kolumna : {1, 2}) {
    r.PrzychodInny(kolumna, Zlote(10000));
    r.Straty(kolumna)
        ->PIT36_StratNieodliczPrzezZmarlPrzeds->PIT36_ppStratNieodliczPrzezZmarlPrzeds->SetValue(
            Zlote(3000));
    r.Skladki(kolumna, Zlote(8000));
  }
  r.Licz();
  // The owner: 10 000 − 3 000 = 7 000 < 8 000; the spouse: 8 000 stands.
  EXPECT_EQ(r.Straty(1)->PIT36PIT37_SkladkaZUS->Value(), Zlote(7000));
  // The 8 000 fits under the spouse's income of 10 000. The 3 000 of losses checked next is
  // present in this column too, yet it does not lower the limit.
  EXPECT_EQ(r.Straty(2)->PIT36PIT37_SkladkaZUS->Value(), Zlote(8000));
  EXPECT_EQ(r.Straty(2)->PIT36_StratNieodliczPrzezZmarlPrzeds->Value(), Zlote(3000));
  // The text names two income positions and the deductions, unlike the PIT-37 message in the test
  // above, which names the income total alone.
  EXPECT_EQ(Bledy(r.Straty(1)->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS),
            (TBledy{{errInfo,
                     "Skorygowano kwotę składki na ubezpieczenia społeczne podatnika do "
                     "wysokości dochodu z poz. " +
                         r.Razem(1)->PIT36PIT37_RazemDochod->NumerPola() + " i " +
                         DochodDzieci(r)->NumerPola() + " pomniejszonego o odliczenia."}}));
  // In part: the owner 10 000 − 3 000 − 7 000 = 0, the spouse 10 000 − 8 000
  EXPECT_EQ(r.Straty(1)->PIT36_DochodPoOdliczenCzesc->Value(), 0);
  // The loss of 3 000 is not subtracted here either; otherwise the result would be 10 000 − 3 000
  // − 8 000, below zero.
  EXPECT_EQ(r.Straty(2)->PIT36_DochodPoOdliczenCzesc->Value(), Zlote(2000));
  // 0 + 2 000 = 2 000 for both; halved: 1 000
  EXPECT_EQ(r.DochodPoOdliczeniach()->Value(), Zlote(2000));
  EXPECT_EQ(r.Podstawa()->Value(), Zlote(1000));
}

TEST(SkladkiZUS, ForeignContributionsAreCappedAtTheContributions) {
  Rozliczenie r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(10000));
  r.Skladki(1, Zlote(1200));
  TPIT36_ZagranicznaSkladkaZUS* zagraniczne = r.Straty(1)->PIT36_ZagranicznaSkladkaZUS;
  // 1 500 is entered against contributions of 1 200, so 1 200 is kept. The limit is the
  // contributions field and not the income of 10 000.
  zagraniczne->PIT36_ppZagranicznaSkladkaZUS->SetValue(Zlote(1500));
  r.Licz();
  EXPECT_EQ(zagraniczne->Value(), Zlote(1200));
  EXPECT_EQ(Bledy(zagraniczne->PIT36_ppZagranicznaSkladkaZUS),
            (TBledy{{errInfo,
                     "Kwotę zagranicznych składek na ubezpieczenia społeczne podatnika "
                     "(tj. kwotę 1\u00A0500,00 zł) skorygowano do wysokości kwoty z "
                     "poz. " +
                         r.Straty(1)->PIT36PIT37_SkladkaZUS->NumerPola() + "."}}));
  // An amount equal to the limit is no correction, so the message of the previous pass has to
  // disappear.
  zagraniczne->PIT36_ppZagranicznaSkladkaZUS->SetValue(Zlote(1200));
  r.Licz();
  EXPECT_EQ(zagraniczne->Value(), Zlote(1200));
  EXPECT_EQ(zagraniczne->PIT36_ppZagranicznaSkladkaZUS->ErrorCount(), 0);
}

TEST(DochodZwolniony, TheExemptIncomesAreCappedAtTheIncome) {
  Rozliczenie r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(10000));
  // The first exemption is cut from 12 000 to the income of 10 000 and uses it up. The second one
  // is limited by what is left, which is 0, so its 1 000 is cut in full.
  Zwolniony63aWpisany(r)->SetValue(Zlote(12000));
  TPIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b* zw63b =
      r.Straty(1)->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b;
  zw63b->PIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63b->SetValue(Zlote(1000));
  r.Licz();
  EXPECT_EQ(r.Straty(1)->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a->Value(), Zlote(10000));
  EXPECT_EQ(Bledy(Zwolniony63aWpisany(r)),
            (TBledy{{errInfo,
                     "Kwotę dochodu zwolnionego od podatku na podstawie art. 21 ust. 1 "
                     "pkt 63a ustawy (tj. kwotę 12\u00A0000,00 zł) skorygowano do "
                     "wysokości dochodu z poz. " +
                         r.Razem(1)->PIT36PIT37_RazemDochod->NumerPola() + " i " +
                         DochodDzieci(r)->NumerPola() + "."}}));
  // Nothing left for 63b.
  EXPECT_EQ(KwotaLubPusta(zw63b), 0);
  // Only the number of messages is checked for the second exemption, not its wording.
  EXPECT_EQ(zw63b->PIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63b->ErrorCount(), 1);
  EXPECT_EQ(r.Straty(1)->PIT36_DochodPoOdliczenCzesc->Value(), 0);
}

TEST(DochodPoOdliczenCzesc, EmptyWithoutDataAndZeroWithAnInformationBelowZero) {
  Rozliczenie r(rroPodatnika, false);
  TPIT36_DochodPoOdliczenCzesc* czesc = r.Straty(1)->PIT36_DochodPoOdliczenCzesc;
  // Before any data the field is empty, which the calculation keeps apart from a result of 0.
  EXPECT_TRUE(czesc->Empty());
  EXPECT_EQ(czesc->Caption(),
            "Dochód po odliczeniu dochodu zwolnionego, strat i składek na ubezpieczenia "
            "społeczne");

  // Contributions typed over their cap keep the user's amount.
  r.PrzychodInny(1, Zlote(10000));
  // Written into the result field itself and not into the inner field for entered amounts, so the
  // cap on contributions does not cut it. That is how the deductions come to exceed the income.
  r.Straty(1)->PIT36PIT37_SkladkaZUS->SetValue(Zlote(15000));
  r.Licz();
  // 10 000 − 15 000 is below zero, so the result stops at 0 and a message explains the correction.
  EXPECT_EQ(czesc->Value(), 0);
  TOdliczeniaOdDochoduStratOsoby* blok = r.Straty(1);
  EXPECT_EQ(Bledy(czesc),
            (TBledy{{errInfo,
                     "W poz. " + czesc->NumerPola() + " skorygowano sumę odliczeń z poz. " +
                         blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a->NumerPola() + ", " +
                         blok->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b->NumerPola() + ", " +
                         blok->PIT36_StratyZLatUbieglych->NumerPola() + ", " +
                         blok->PIT36_StratNieodliczPrzezZmarlPrzeds->NumerPola() + " i " +
                         blok->PIT36PIT37_SkladkaZUS->NumerPola() +
                         " do wysokości sumy dochodów z poz. " +
                         r.Razem(1)->PIT36PIT37_RazemDochod->NumerPola() + " i " +
                         DochodDzieci(r)->NumerPola() + "."}}));

  // 0 turns the return into a PIT-37. The caption follows the form kind and no longer mentions
  // exempt income and losses.
  r.pit->PITSkala_CzymJestem->SetValue(0);
  r.Licz();
  EXPECT_EQ(czesc->Caption(), "Dochód po odliczeniu składek na ubezpieczenia społeczne");
}

// ---------------------------------------------------------------------------
// Income after deductions and the housing expenses

TEST(DochodPoOdliczeniach, DeductionsAboveTheIncomeGiveZero) {
  Rozliczenie r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(3000));
  // 3 000 − 5 000 is below zero, so the income after deductions stops at 0 and the PIT-36 reports
  // the correction.
  r.Odliczenia(1)->PIT36_DodatkowaObnizkaDochod->SetValue(Zlote(5000));
  r.Licz();
  EXPECT_EQ(r.DochodPoOdliczeniach()->Value(), 0);
  EXPECT_EQ(Bledy(r.DochodPoOdliczeniach()),
            (TBledy{{errInfo, "Obliczono dochód w poz. " + r.DochodPoOdliczeniach()->NumerPola() +
                                  " korygując kwotę odliczeń do wysokości sumy dochodów z poz. " +
                                  r.Straty(1)->PIT36_DochodPoOdliczenCzesc->NumerPola() + " i " +
                                  r.Straty(2)->PIT36_DochodPoOdliczenCzesc->NumerPola() + "."}}));

  // A PIT-37: the interest relief above the income gives 0 without a message.
  Rozliczenie r37(rroPodatnika, true);
  r37.PrzychodInny(1, Zlote(3000));
  r37.pit->OdliczeniaOdDochodu->PIT36PIT37_OdsetkiOdKredytu->SetValue(Zlote(5000));
  r37.Licz();
  EXPECT_EQ(r37.DochodPoOdliczeniach()->Value(), 0);
  EXPECT_EQ(r37.DochodPoOdliczeniach()->ErrorCount(), 0);
}

// One joint return. The expected result is the sum over the spouses of max(income − deductions,
// 0), so an excess on one side is lost and does not pass to the other.
struct TOdliczeniaMalzonkow {
  const char* opis;
  bool pit37;
  Currency dochod1;      // the taxpayer's other-source income
  Currency odliczenia1;  // the taxpayer's deductions typed over the computed amount
  Currency dochod2;      // the spouse's
  Currency odliczenia2;
  Currency po_odliczeniach;
};

class DochodPoOdliczeniachMalzonkow : public testing::TestWithParam<TOdliczeniaMalzonkow> {};

// Art. 26 ust. 1: each spouse deducts from his own income; joint taxation
// adds the incomes, not the deductions.
TEST_P(DochodPoOdliczeniachMalzonkow, ASpousesDeductionsAreCountedUpToHisOwnIncome) {
  const TOdliczeniaMalzonkow& p = GetParam();
  // Adds the name of the case to any failure message, since all the cases share one test body.
  SCOPED_TRACE(p.opis);
  Rozliczenie r(rroMalzonkowRazem, p.pit37);
  r.PrzychodInny(1, p.dochod1);
  r.PrzychodInny(2, p.dochod2);
  const Currency odliczenia[2] = {p.odliczenia1, p.odliczenia2};
  for (int kolumna = 1; kolumna <= 2; ++kolumna) {
    // A 0 in the table means that nothing is typed: the field stays computed and is not locked at
    // 0.
    if (odliczenia[kolumna - 1] == 0) continue;
    TPFKwotowe* pole = r.Odliczenia(kolumna)->PIT36PIT37_OdliczeniaOdDochodu;
    pole->SetValue(odliczenia[kolumna - 1]);
    // The lock marks the amount as the user's, so the pass keeps it instead of the computed one.
    pole->SetCalcLockByUser(true);
  }
  r.Licz();
  EXPECT_EQ(r.DochodPoOdliczeniach()->Value(), p.po_odliczeniach);
}

// The cases with an excess are the ones that tell the rules apart. With both spouses within their
// incomes, adding first and deducting afterwards gives the same result: 11 000 − 3 100 = 7 900.
INSTANTIATE_TEST_SUITE_P(
    Malzonkowie, DochodPoOdliczeniachMalzonkow,
    testing::Values(
        // 10 000 + (1 000 − 2 000 → 0) = 10 000, not 11 000 − 2 000 = 9 000
        TOdliczeniaMalzonkow{"PIT-36, taxpayer above", false, Zlote(1000), Zlote(2000),
                             Zlote(10000), 0, Zlote(10000)},
        TOdliczeniaMalzonkow{"PIT-37, taxpayer above", true, Zlote(1000), Zlote(2000), Zlote(10000),
                             0, Zlote(10000)},
        // (10 000 − 12 500 → 0) + 4 000 = 4 000
        TOdliczeniaMalzonkow{"PIT-36, spouse above", false, Zlote(4000), 0, Zlote(10000),
                             Zlote(12500), Zlote(4000)},
        TOdliczeniaMalzonkow{"PIT-37, spouse above", true, Zlote(4000), 0, Zlote(10000),
                             Zlote(12500), Zlote(4000)},
        // Within the incomes: (1 000 − 600) + (10 000 − 2 500) = 400 + 7 500 = 7 900
        TOdliczeniaMalzonkow{"PIT-36, both within", false, Zlote(1000), Zlote(600), Zlote(10000),
                             Zlote(2500), Zlote(7900)},
        TOdliczeniaMalzonkow{"PIT-37, both within", true, Zlote(1000), Zlote(600), Zlote(10000),
                             Zlote(2500), Zlote(7900)},
        // Equal to the income: (1 000 − 1 000) + 10 000 = 10 000
        TOdliczeniaMalzonkow{"PIT-36, taxpayer at his income", false, Zlote(1000), Zlote(1000),
                             Zlote(10000), 0, Zlote(10000)}));

TEST(DochodPoOdliczeniach, ASpousesDeductionsAboveHisIncomeAreReportedAndNotSharedOut) {
  Rozliczenie r(rroMalzonkowRazem, false);
  // The taxpayer's 1 000 cannot take up the 2 000 typed below, while the spouse's 10 000 could.
  // Sharing the excess out would give 9 000.
  r.PrzychodInny(1, Zlote(1000));
  r.PrzychodInny(2, Zlote(10000));
  TPFKwotowe* odliczenia = r.Odliczenia(1)->PIT36PIT37_OdliczeniaOdDochodu;
  odliczenia->SetValue(Zlote(2000));
  odliczenia->SetCalcLockByUser(true);
  r.Licz();
  // 10 000 + (1 000 − 2 000 → 0) = 10 000
  EXPECT_EQ(r.DochodPoOdliczeniach()->Value(), Zlote(10000));
  // The text names the income positions of both spouses although only the taxpayer's deductions
  // are too high.
  EXPECT_EQ(Bledy(r.DochodPoOdliczeniach()),
            (TBledy{{errInfo, "Obliczono dochód w poz. " + r.DochodPoOdliczeniach()->NumerPola() +
                                  " korygując kwotę odliczeń do wysokości sumy dochodów z poz. " +
                                  r.Straty(1)->PIT36_DochodPoOdliczenCzesc->NumerPola() + " i " +
                                  r.Straty(2)->PIT36_DochodPoOdliczenCzesc->NumerPola() + "."}}));
  // The typed amount stays, and the excess is still reported on it.
  EXPECT_EQ(odliczenia->Value(), Zlote(2000));
  // Checks that some message is there without fixing its text.
  EXPECT_FALSE(Bledy(odliczenia).empty());
}

TEST(WydatkiMieszkaniowe, CappedAtTheIncomeAndTheRestCarriedForward) {
  Rozliczenie r(rroPodatnika, true);
  r.PrzychodInny(1, Zlote(15000));
  TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu* wydatki =
      r.pit->OdliczeniaOdDochodu->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu;
  // 20 000 is entered against an income of 15 000: 15 000 is deducted, which brings the base to 0,
  // and 20 000 − 15 000 = 5 000 is carried forward.
  wydatki->PIT36PIT37_OdliczeniaMieszkanioweOdDochodu->SetValue(Zlote(20000));
  r.Licz();
  EXPECT_EQ(wydatki->Value(), Zlote(15000));
  EXPECT_EQ(wydatki->PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych->Value(), Zlote(5000));
  EXPECT_EQ(r.Podstawa()->Value(), 0);

  // With the income taken away nothing can be deducted, so the whole 20 000 moves to the following
  // years.
  r.PrzychodInny(1, 0);
  r.Licz();
  EXPECT_EQ(wydatki->Value(), 0);
  EXPECT_EQ(wydatki->PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych->Value(), Zlote(20000));
}

// ---------------------------------------------------------------------------
// Additional reduction and the exempt income of the special economic zones

TEST(DochodZwolnionySSE, TogetherWithTheAdditionalReductionIsReportedBelowTheLimit) {
  Rozliczenie r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(50000));
  TOdliczeniaOdDochoduOsoby* odliczenia = r.Odliczenia(1);
  odliczenia->PIT36_DodatkowaObnizkaDochod->SetValue(Zlote(1000));
  // For this field and for the reduction the inner pp field holds the computed limit, while the
  // amount is typed into the outer one. The losses and contributions above work the other way
  // round.
  odliczenia->PIT36_DochodZwolnionyOdPodatku->SetValue(Zlote(2000));
  r.Licz();
  // 50 000 − 1 000 reduction = 49 000
  EXPECT_EQ(odliczenia->PIT36_DochodZwolnionyOdPodatku->PIT36_ppDochodZwolnionyOdPodatku->Value(),
            Zlote(49000));
  // The reduction's limit: 50 000
  EXPECT_EQ(odliczenia->PIT36_DodatkowaObnizkaDochod->PIT36_ppDodatkowaObnizkaDochod->Value(),
            Zlote(50000));
  // Both amounts are below their limits, 2 000 against 49 000 and 1 000 against 50 000, so the
  // only error is about using the two together.
  EXPECT_EQ(Bledy(odliczenia->PIT36_DochodZwolnionyOdPodatku),
            (TBledy{{errMid, "Jednocześnie wpisano kwoty w poz. " +
                                 odliczenia->PIT36_DochodZwolnionyOdPodatku->NumerPola() +
                                 " oraz " + odliczenia->PIT36_DodatkowaObnizkaDochod->NumerPola() +
                                 ". Nie można jednocześnie korzystać z odliczenia dochodu "
                                 "zwolnionego i dodatkowej obniżki."}}));
}

TEST(DochodZwolnionySSE, AboveItsLimit) {
  Rozliczenie r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(50000));
  TOdliczeniaOdDochoduOsoby* odliczenia = r.Odliczenia(1);
  // 60 000 is typed against a limit of 50 000, since no other deduction is entered.
  odliczenia->PIT36_DochodZwolnionyOdPodatku->SetValue(Zlote(60000));
  r.Licz();
  // The message lists deductions from two places: those of the person and those of the whole form,
  // such as the interest and the housing expenses.
  TOdliczeniaOdDochodu* formularza = r.pit->OdliczeniaOdDochodu;
  EXPECT_EQ(
      Bledy(odliczenia->PIT36_DochodZwolnionyOdPodatku),
      (TBledy{{errMid,
               "Kwota dochodu zwolnionego od podatku z poz. " +
                   odliczenia->PIT36_DochodZwolnionyOdPodatku->NumerPola() +
                   " jest większa od kwoty dochodu z poz. " +
                   r.Straty(1)->PIT36_DochodPoOdliczenCzesc->NumerPola() +
                   " po odliczeniu sumy kwot z poz. " +
                   odliczenia->PIT36PIT37_OdliczeniaOdDochodu->NumerPola() + ", " +
                   odliczenia->PIT36_OdliczZTytKosztKwalifikWRokuPodatk->NumerPola() + ", " +
                   formularza->PIT36PIT37_OdsetkiOdKredytu->NumerPola() + " i " +
                   formularza->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu->NumerPola() +
                   ". Należy pomniejszyć kwotę dochodu zwolnionego do kwoty 50\u00A0000,00 zł!"}}));
}

// The income to be taxed is the sum over the spouses of max(income − contributions − exemption,
// 0). The base and the tax then follow from that sum, so a wrong cap shows in all three expected
// values.
struct TZwolnienieSSEMalzonkow {
  const char* opis;
  Currency dochod1, dochod2;        // other-source income of the taxpayer and the spouse
  Currency skladki2;                // the spouse's social contributions (0: none)
  Currency zwolniony1, zwolniony2;  // exempt income of the zones typed (0: none)
  Currency do_opodatkowania;        // income to be taxed
  Currency podstawa;                // half of it in whole złoty
  Currency podatek;                 // twice the 2018 scale tax on the half
};

class DochodZwolnionySSEMalzonkow : public testing::TestWithParam<TZwolnienieSSEMalzonkow> {};

// The exempt income of a zone is part of one spouse's income: under joint
// taxation it takes that spouse's own income down to 0 at most and never
// reduces the other spouse's.
TEST_P(DochodZwolnionySSEMalzonkow, EachSpousesExemptionComesOffHisOwnIncome) {
  const TZwolnienieSSEMalzonkow& p = GetParam();
  SCOPED_TRACE(p.opis);
  Rozliczenie r(rroMalzonkowRazem, false);
  r.PrzychodInny(1, p.dochod1);
  r.PrzychodInny(2, p.dochod2);
  // Amounts of 0 are not entered, so those fields stay empty as on a return where the user left
  // them out.
  if (p.skladki2 != 0) r.Skladki(2, p.skladki2);
  if (p.zwolniony1 != 0) r.Odliczenia(1)->PIT36_DochodZwolnionyOdPodatku->SetValue(p.zwolniony1);
  if (p.zwolniony2 != 0) r.Odliczenia(2)->PIT36_DochodZwolnionyOdPodatku->SetValue(p.zwolniony2);
  r.Licz();
  // Checks the three stages in order, so the first failure shows where the calculation parts from
  // the table.
  EXPECT_EQ(KwotaLubPusta(r.pit->ObliczeniePodatku->PIT36_DochodDoOpodatkowania),
            p.do_opodatkowania);
  EXPECT_EQ(KwotaLubPusta(r.Podstawa()), p.podstawa);
  EXPECT_EQ(KwotaLubPusta(r.Obliczony()), p.podatek);
}

// A cap on the joint income would pass some of these cases and fail others. In the first one it
// would give 120 000 − 50 000 = 70 000 instead of 100 000; the case within the income gives 105
// 000 under either rule.
INSTANTIATE_TEST_SUITE_P(
    Malzonkowie, DochodZwolnionySSEMalzonkow,
    testing::Values(
        // 100 000 + 20 000 − (50 000 → 20 000) = 100 000, half 50 000;
        // 50 000 × 18 % = 9 000 − 556,02 = 8 443,98 × 2 = 16 887,96
        TZwolnienieSSEMalzonkow{"spouse's exemption above his income", Zlote(100000), Zlote(20000),
                                0, 0, Zlote(50000), Zlote(100000), Zlote(50000), Gr(1688796)},
        // the same with the persons swapped: 20 000 + 100 000 − (50 000 → 20 000)
        TZwolnienieSSEMalzonkow{"taxpayer's exemption above his income", Zlote(20000),
                                Zlote(100000), 0, Zlote(50000), 0, Zlote(100000), Zlote(50000),
                                Gr(1688796)},
        // the spouse's own income 20 000 − 2 000 = 18 000;
        // 100 000 + 18 000 − (50 000 → 18 000) = 100 000, tax as above
        TZwolnienieSSEMalzonkow{"spouse's exemption above his income after contributions",
                                Zlote(100000), Zlote(20000), Zlote(2000), 0, Zlote(50000),
                                Zlote(100000), Zlote(50000), Gr(1688796)},
        // within his income: 100 000 + 20 000 − 15 000 = 105 000, half 52 500;
        // 52 500 × 18 % = 9 450 − 556,02 = 8 893,98 × 2 = 17 787,96
        TZwolnienieSSEMalzonkow{"spouse's exemption within his income", Zlote(100000), Zlote(20000),
                                0, 0, Zlote(15000), Zlote(105000), Zlote(52500), Gr(1778796)},
        // both above their incomes: 30 000 + 20 000 − 30 000 − 20 000 = 0; no tax
        TZwolnienieSSEMalzonkow{"both above their incomes", Zlote(30000), Zlote(20000), 0,
                                Zlote(40000), Zlote(25000), 0, 0, 0}));

TEST(DodatkowaObnizka, AboveTheIncomeLeftAfterTheDeductions) {
  // On a joint return the interest relief belongs to both spouses, so the message speaks of the
  // part that falls to the taxpayer and takes its position from his own block.
  Rozliczenie r(rroMalzonkowRazem, false);
  r.PrzychodInny(1, Zlote(50000));
  TOdliczeniaOdDochoduOsoby* odliczenia = r.Odliczenia(1);
  // 60 000 typed against the 50 000 left gives an error that tells the user the highest amount
  // allowed.
  odliczenia->PIT36_DodatkowaObnizkaDochod->SetValue(Zlote(60000));
  r.Licz();
  EXPECT_EQ(Bledy(odliczenia->PIT36_DodatkowaObnizkaDochod),
            (TBledy{{errMid, "Kwota obniżki z poz. " +
                                 odliczenia->PIT36_DodatkowaObnizkaDochod->NumerPola() +
                                 " jest większa od kwoty dochodu z poz. " +
                                 r.Straty(1)->PIT36_DochodPoOdliczenCzesc->NumerPola() +
                                 " po odliczeniu sumy kwot z poz. " +
                                 odliczenia->PIT36PIT37_OdliczeniaOdDochodu->NumerPola() + ", " +
                                 odliczenia->PIT36_OdliczZTytKosztKwalifikWRokuPodatk->NumerPola() +
                                 " i " + odliczenia->PIT36_ppOdsetkiOdKredytu->NumerPola() +
                                 " (w części przypadającej na podatnika). Należy pomniejszyć "
                                 "obniżkę do kwoty 50\u00A0000,00 zł!"}}));
}

TEST(KosztyKwalifikowane, TheCaptionNamesThePositionOfThePITBR) {
  // A local struct gives the test a plain static function whose address can be installed as the
  // hook. It answers 57 for one path only and "?" for others, so the caption proves that exactly
  // this path was asked for.
  struct Tlumaczenie {
    static std::string Numer(std::string_view pSciezka) {
      return pSciezka == "PITBR.PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG.Kwota" ? "57"
                                                                                           : "?";
    }
  };
  // The hook has to be in place before the return is built. The call hands back the previous hook,
  // which is kept so that it can be restored.
  const TNumerPozycjiAnalitycznej poprzednia = UstawNumerPozycjiAnalitycznej(&Tlumaczenie::Numer);
  Rozliczenie r(rroPodatnika, false);
  // Restored at once, before the check, so a failure cannot leave the hook to other tests. The
  // caption read afterwards still says 57, so the number was taken while the return was being
  // built.
  UstawNumerPozycjiAnalitycznej(poprzednia);
  EXPECT_EQ(r.Odliczenia(1)->PIT36_KwKosztKwalifikWykazNaPITBR->Caption(),
            "Kwota kosztów kwalifikowanych wykazana w poz. 57 załącznika PIT/BR");
}

// ---------------------------------------------------------------------------
// Amounts that increase the base

struct TUtrataPrawTest {
  // A PIT-36 of a single taxpayer with the question on additional activities answered: pTak marks
  // Tak, otherwise Nie is marked. With Tak the increase and the reduction of the loss are
  // calculated, with Nie they are left to the user.
  explicit TUtrataPrawTest(bool pTak) : r(rroPodatnika, false) {
    TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby* blok = r.Zwiekszenia(1);
    utrata = blok->PIT36_UtrataPrawDoOdliczen;
    if (pTak)
      utrata->PIT36_UtrataPrawDoOdliczen_DodatkDzialan->Tak->SetValue(true);
    else
      utrata->PIT36_UtrataPrawDoOdliczen_DodatkDzialan->Nie->SetValue(true);
  }
  // Sets the business loss in the taxpayer's column. It can be const because it changes the field
  // through a pointer and not the fixture itself.
  void StrataDG(Currency pKwota) const {
    r.pit->DochodyDG->GetDochody(1)->PIT36_StrataDG->SetValue(pKwota);
  }
  TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby* Blok() const { return r.Zwiekszenia(1); }

  Rozliczenie r;
  // Points into r, so r has to be built first; the constructor then sets it from the taxpayer's
  // block.
  TPIT36_UtrataPrawDoOdliczen* utrata = nullptr;
};

TEST(KwotyZwiekszajace, TheLostAmountIsSetAgainstTheBusinessLossFirst) {
  TUtrataPrawTest t(true);
  // This lost amount is first used to cover the loss of 4 000, and only the remaining 6 000 goes
  // on to increase the base.
  t.utrata->PIT36_pp1UtrataPrawDoOdliczen->SetValue(Zlote(10000));
  t.StrataDG(Zlote(4000));
  t.r.Licz();
  TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby* blok = t.Blok();
  TPIT36_KwotyWplywNaZwiekszeniePodstOpod* zwiekszenie =
      blok->PIT36_KwotyWplywNaZwiekszeniePodstOpod;
  // 10 000 − 4 000 = 6 000 increase; the loss of 4 000 is covered
  EXPECT_EQ(t.utrata->Value(), Zlote(10000));
  EXPECT_EQ(zwiekszenie->PIT36_ppKwotyWplywNaZwiekszeniePodstOpodDG->Value(), Zlote(6000));
  EXPECT_EQ(zwiekszenie->Value(), Zlote(6000));
  // With Tak marked the program calculates this field, so it is a result and not a field for the
  // user.
  EXPECT_TRUE(zwiekszenie->IsResultField());
  EXPECT_EQ(blok->PIT36_KwotyWplywNaZmniejszenieStratyDG->Value(), Zlote(4000));
  // A loss covered in full leaves this field empty, not 0.
  EXPECT_TRUE(blok->PIT36_StrataDGPoZmniejszeniach->Empty());
  // The increase enters the income to be taxed: 0 + 6 000
  EXPECT_EQ(t.r.pit->ObliczeniePodatku->PIT36_DochodDoOpodatkowania->Value(), Zlote(6000));

  // Now the loss is larger than the lost amount. All 10 000 goes against it, so the increase is 0
  // and 15 000 − 10 000 = 5 000 of the loss is left.
  t.StrataDG(Zlote(15000));
  t.r.Licz();
  EXPECT_EQ(zwiekszenie->Value(), 0);
  EXPECT_EQ(blok->PIT36_KwotyWplywNaZmniejszenieStratyDG->Value(), Zlote(10000));
  EXPECT_EQ(blok->PIT36_StrataDGPoZmniejszeniach->Value(), Zlote(5000));
}

TEST(KwotyZwiekszajace, TheLostExemptionAloneReducesTheLossButLeavesNoLossAfter) {
  TUtrataPrawTest t(true);
  // Only the third amount is filled here, where the test above fills the first.
  t.utrata->PIT36_pp3UtrataPrawDoOdliczen->SetValue(Zlote(2000));
  t.StrataDG(Zlote(5000));
  t.r.Licz();
  TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby* blok = t.Blok();
  EXPECT_EQ(blok->PIT36_KwotyWplywNaZwiekszeniePodstOpod->Value(), 0);
  EXPECT_EQ(blok->PIT36_KwotyWplywNaZmniejszenieStratyDG->Value(), Zlote(2000));
  // The remainder of 5 000 − 2 000 is not shown when the third amount stands alone, whereas the 5
  // 000 left in the test above was.
  EXPECT_TRUE(blok->PIT36_StrataDGPoZmniejszeniach->Empty());
}

TEST(KwotyZwiekszajace, WithoutALossTheWholeLostAmountIncreasesTheBase) {
  TUtrataPrawTest t(true);
  t.utrata->PIT36_pp1UtrataPrawDoOdliczen->SetValue(Zlote(3000));
  t.utrata->PIT36_pp2UtrataPrawDoOdliczen->SetValue(Zlote(500));
  t.r.Licz();
  TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby* blok = t.Blok();
  // The two lost amounts are added, 3 000 + 500 = 3 500, and nothing is set against them.
  EXPECT_EQ(blok->PIT36_KwotyWplywNaZwiekszeniePodstOpod->Value(), Zlote(3500));
  // With no loss entered there is nothing to reduce, so these fields stay empty and do not show 0.
  EXPECT_TRUE(blok->PIT36_KwotyWplywNaZmniejszenieStratyDG->Empty());
  EXPECT_TRUE(blok->PIT36_KwotyWplywNaZmniejszenieStratyDSPR->Empty());
  EXPECT_TRUE(blok->PIT36_StrataDGPoZmniejszeniach->Empty());
}

TEST(KwotyZwiekszajace, SwitchingToNieLeavesTheFieldsToTheUser) {
  TUtrataPrawTest t(true);
  t.utrata->PIT36_pp1UtrataPrawDoOdliczen->SetValue(Zlote(10000));
  t.StrataDG(Zlote(4000));
  // Calculates once with Tak, so the fields already hold 6 000 and 4 000 when the answer changes
  // and the test can see them cleared.
  t.r.Licz();
  t.utrata->PIT36_UtrataPrawDoOdliczen_DodatkDzialan->Nie->SetValue(true);
  t.r.Licz();
  TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby* blok = t.Blok();
  EXPECT_TRUE(blok->PIT36_KwotyWplywNaZwiekszeniePodstOpod->Empty());
  // Once it is no longer a result field, the user can enter his own amount there.
  EXPECT_FALSE(blok->PIT36_KwotyWplywNaZwiekszeniePodstOpod->IsResultField());
  EXPECT_TRUE(blok->PIT36_KwotyWplywNaZmniejszenieStratyDG->Empty());
  EXPECT_FALSE(blok->PIT36_KwotyWplywNaZmniejszenieStratyDG->IsResultField());

  // Under the full check, "Nie" with all five amounts empty asks for them.
  t.r.zestaw.Sprawdz();
  // The pair of blocks is needed because the range of positions in the message runs from the first
  // field of column 1 to the last field of column 2.
  TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow* para =
      t.r.pit->KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow;
  EXPECT_EQ(
      Bledy(blok->PIT36_KwotyWplywNaZwiekszeniePodstOpod),
      (TBledy{{errLow, "W poz. " + t.utrata->PIT36_UtrataPrawDoOdliczen_DodatkDzialan->NumerPola() +
                           " wybrano \"Nie\" - w takim przypadku należy samodzielnie obliczyć "
                           "kwoty w polach podatnika w części zawierającej poz. " +
                           para->GetDochody(1)->PIT36_UtrataPrawDoOdliczen->NumerPola() + "-" +
                           para->GetDochody(2)->PIT36_StrataDSPRPoZmniejszeniach->NumerPola() +
                           "."}}));
}

TEST(KwotyZwiekszajace, LostRightsTogetherWithTheExemptIncomeOfTheZones) {
  TUtrataPrawTest t(false);
  // The amount is in the third field, but the error is expected on the first one of the group and
  // gives the group's position number.
  t.utrata->PIT36_pp3UtrataPrawDoOdliczen->SetValue(Zlote(1000));
  // An income of 50 000 keeps the exemption of 1 000 within its limit, so the limit adds no error
  // of its own.
  t.r.PrzychodInny(1, Zlote(50000));
  TPIT36_DochodZwolnionyOdPodatku* zwolniony = t.r.Odliczenia(1)->PIT36_DochodZwolnionyOdPodatku;
  zwolniony->SetValue(Zlote(1000));
  t.r.Licz();
  EXPECT_EQ(Bledy(t.utrata->PIT36_pp1UtrataPrawDoOdliczen),
            (TBledy{{errMid, "Nie można jednocześnie wpisać kwot w poz. " + t.utrata->NumerPola() +
                                 " oraz " + zwolniony->NumerPola() + "."}}));
}

TEST(DochodDoOpodatkowania, DeductionsAboveTheIncomeLeaveTheIncreasesOnly) {
  Rozliczenie r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(20000));
  // The 15 000 fits within the income of 20 000, so it is deducted in full and 5 000 remains for
  // the exemption of 8 000 entered below.
  r.pit->OdliczeniaOdDochodu->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu
      ->PIT36PIT37_OdliczeniaMieszkanioweOdDochodu->SetValue(Zlote(15000));
  r.Zwiekszenia(1)->PIT36_KwotyWplywNaZwiekszeniePodstOpod->SetValue(Zlote(1000));
  r.Odliczenia(1)->PIT36_DochodZwolnionyOdPodatku->SetValue(Zlote(8000));
  r.Licz();
  TPIT36_DochodDoOpodatkowania* dochod = r.pit->ObliczeniePodatku->PIT36_DochodDoOpodatkowania;
  // 20 000 − 15 000 − 8 000 < 0: 0 + 1 000
  EXPECT_EQ(dochod->Value(), Zlote(1000));
  EXPECT_EQ(Bledy(dochod),
            (TBledy{{errInfo, "W sumowaniu poz. " + dochod->NumerPola() +
                                  " skorygowano kwotę odliczeń do wysokości kwoty z poz. " +
                                  r.DochodPoOdliczeniach()->NumerPola() + "."}}));

  // Without the exemption the deductions fit within the income again, so the full sum counts with
  // no correction.
  r.Odliczenia(1)->PIT36_DochodZwolnionyOdPodatku->SetEmpty(true);
  r.Licz();
  // 20 000 − 15 000 + 1 000 = 6 000
  EXPECT_EQ(dochod->Value(), Zlote(6000));
}

}  // namespace
}  // namespace calc::test::pit_skala

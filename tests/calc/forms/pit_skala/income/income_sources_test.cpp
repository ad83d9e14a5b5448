// The income sources of a person on the PIT-36/PIT-37: personal activity
// (art. 13) with the costs of its points 5, 7 and 9 capped at 1 335,00 zł
// for one legal relationship and 2 002,05 zł for several, pensions, other
// sources with the foreign pensions of PIT-36, the person's totals and the
// minor children's income from PIT/M.
#include <gtest/gtest.h>

#include <string>

#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "support/pit_skala_calc_test_support.h"
#include "support/user_entry_test_support.h"

namespace calc::test::pit_skala {
namespace {

// The thousands separator is a no-break space. The tests compare whole message texts, so an
// ordinary space here would fail the comparison.
constexpr const char* kTysiacPiecset = "1\u00A0500,00 zł";

// Pkt5, Pkt7 and Pkt2468 return sibling cost groups of the first person, all under
// PIT36PIT37_KosztyDzialOsob. A test enters amounts in a group, runs Licz, then reads the group's
// own result or the sum held by that parent.
TPIT36_ppKosztyDzialOsob_Art13Pkt5* Pkt5(const Rozliczenie& r) {
  return r.DzialOsob(1)->PIT36PIT37_KosztyDzialOsob->PIT36_ppKosztyDzialOsob_Art13Pkt5;
}
TPIT36_ppKosztyDzialOsob_Art13Pkt7* Pkt7(const Rozliczenie& r) {
  return r.DzialOsob(1)->PIT36PIT37_KosztyDzialOsob->PIT36_ppKosztyDzialOsob_Art13Pkt7;
}
// One group serves points 2, 4, 6 and 8 together. The tests read no result of its own here; what
// it contributes is seen in the parent's total.
TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8* Pkt2468(const Rozliczenie& r) {
  return r.DzialOsob(1)->PIT36PIT37_KosztyDzialOsob->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8;
}

// ---------------------------------------------------------------------------
// Personal activity

TEST(DzialalnoscOsobista, PIT37CapsPoint5AtTheLimitOfOneRelationship) {
  // The second argument picks the kind of return: true gives a PIT-37, false a PIT-36. Nothing is
  // calculated until Licz runs, so each change of input below is followed by a new call.
  Rozliczenie r(rroPodatnika, true);
  Pkt5(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm->ZJednegoStosunkuPrawnego->SetValue(
      true);
  Pkt5(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj->SetValue(Zlote(1500));
  r.Licz();
  // The capped amount goes to the separate ppii field, while the entered 1 500,00 stays in KwKraj.
  // The second half of the test relies on this: it changes only the choice and gets 1 500,00 back
  // without entering the amount again.
  EXPECT_EQ(Pkt5(r)->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt5Kw->Value(), Zlote(1335));
  EXPECT_EQ(r.DzialOsob(1)->PIT36PIT37_KosztyDzialOsob->Value(), Zlote(1335));
  // The notice hangs on the entered domestic amount, not on the capped result, and quotes the
  // amount from before the cap.
  EXPECT_EQ(Bledy(Pkt5(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj),
            (TBledy{{errInfo, std::string("Kwotę kosztów uzyskania przychodu z tytułu jednego "
                                          "stosunku prawnego art. 13 pkt 5 ustawy (tj. kwotę ") +
                                  kTysiacPiecset +
                                  ") ograniczono do przysługującego limitu kosztów w wysokości "
                                  "1335 zł."}}));

  // Several relationships: 1 500,00 is below 2 002,05.
  Pkt5(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm->ZKilkuStosunkowPrawnych->SetValue(true);
  // The first choice is not cleared by hand; setting the other option is enough for the higher
  // limit to apply. This run must also remove the notice left by the previous one.
  r.Licz();
  EXPECT_EQ(Pkt5(r)->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt5Kw->Value(), Zlote(1500));
  EXPECT_EQ(Pkt5(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj->ErrorCount(), 0);
}

TEST(DzialalnoscOsobista, PIT36CapsDomesticAndForeignCostsTogether) {
  Rozliczenie r(rroPodatnika, false);
  // Each amount alone is below 1 335, so a cap applied separately to the domestic and the foreign
  // costs would never trigger and the result would be 1 400.
  Pkt7(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj->SetValue(Zlote(1000));
  Pkt7(r)->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr->SetValue(Zlote(400));
  r.Licz();
  // 1 000 + 400 = 1 400 above 1 335 (no relationship chosen: one)
  EXPECT_EQ(Pkt7(r)->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw->Value(), Zlote(1335));
  // The notice for both amounts is reported once, on the domestic field, and quotes their sum of 1
  // 400,00, not the 1 000,00 entered there.
  EXPECT_EQ(Bledy(Pkt7(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj),
            (TBledy{{errInfo,
                     "Kwotę kosztów uzyskania przychodu z tytułu jednego stosunku prawnego art. "
                     "13 pkt 7 ustawy (tj. kwotę 1\u00A0400,00 zł) ograniczono do przysługującego "
                     "limitu kosztów w wysokości 1335 zł."}}));

  // Exactly the limit is not capped.
  Pkt7(r)->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr->SetValue(Zlote(335));
  // 1 000 + 335 = 1 335, equal to the limit. The amount alone could not tell a capped result from
  // an uncapped one, so the missing notice is what shows that the cap starts only above the limit.
  r.Licz();
  EXPECT_EQ(Pkt7(r)->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw->Value(), Zlote(1335));
  EXPECT_EQ(Pkt7(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj->ErrorCount(), 0);
}

TEST(DzialalnoscOsobista, APIT37LeavesTheForeignCostsOut) {
  Rozliczenie r(rroPodatnika, true);
  Pkt7(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj->SetValue(Zlote(1000));
  // The foreign amounts are present from the start, so the PIT-37 has to skip them and not merely
  // find them empty. Were they counted, 1 000 + 1 000 would be capped and the result would read 1
  // 335 instead of 1 000.
  WpiszWlasne(Pkt7(r)->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr, Zlote(1000));
  r.DzialOsob(1)->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob->SetValue(
      Zlote(3000));
  WpiszWlasne(r.DzialOsob(1)->PIT36PIT37_PrzychDzialOsob->PIT36_ppZagrPrzychDzialOsob, Zlote(500));
  r.Licz();
  EXPECT_EQ(Pkt7(r)->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw->Value(), Zlote(1000));
  EXPECT_EQ(r.DzialOsob(1)->PIT36PIT37_PrzychDzialOsob->Value(), Zlote(3000));

  // Value 1 turns the same return into a PIT-36. The foreign amounts entered earlier are kept, and
  // the next Licz takes them into account without their being entered again.
  r.pit->PITSkala_CzymJestem->SetValue(1);
  r.Licz();
  // PIT-36: 2 000 capped at 1 335; revenue 3 500
  EXPECT_EQ(Pkt7(r)->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw->Value(), Zlote(1335));
  EXPECT_EQ(r.DzialOsob(1)->PIT36PIT37_PrzychDzialOsob->Value(), Zlote(3500));
}

TEST(DzialalnoscOsobista, Points2468AreNotCappedAndNoCostsLeaveTheCostsEmpty) {
  Rozliczenie r(rroPodatnika, true);
  // A calculation with no costs at all must leave the sum empty, which is different from a sum of
  // 0.
  r.Licz();
  EXPECT_TRUE(r.DzialOsob(1)->PIT36PIT37_KosztyDzialOsob->Empty());

  // 10 000 lies far above both 1 335 and 2 002,05, so either limit applied to this group by
  // mistake would show in the total.
  Pkt2468(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj->SetValue(Zlote(10000));
  r.Licz();
  EXPECT_EQ(r.DzialOsob(1)->PIT36PIT37_KosztyDzialOsob->Value(), Zlote(10000));
  EXPECT_EQ(Pkt2468(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj->ErrorCount(), 0);

  // With the other points: 10 000 + 1 335 (point 5 capped) = 11 335
  Pkt5(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj->SetValue(Zlote(2000));
  r.Licz();
  // The cap works on the point before the points are added. Without it the sum would be 12 000; a
  // cap on the whole sum would give 1 335.
  EXPECT_EQ(r.DzialOsob(1)->PIT36PIT37_KosztyDzialOsob->Value(), Zlote(11335));
}

// Income and loss are two fields filled from one difference, revenue less costs: a positive one
// fills only the income, a negative one only the loss, and zero fills both with 0. The test moves
// the costs from 1 000 to 6 000 to 5 000 against a fixed revenue of 5 000 to reach each case.
TEST(DzialalnoscOsobista, IncomeAndLossOfTheSource) {
  Rozliczenie r(rroPodatnika, true);
  TPIT36PIT37_DzialOsob* d = r.DzialOsob(1);
  EXPECT_TRUE(d->PIT36PIT37_DochodDzialOsob->Empty());
  EXPECT_TRUE(d->PIT36PIT37_StrataDzialOsob->Empty());

  d->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob->SetValue(Zlote(5000));
  Pkt2468(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj->SetValue(Zlote(1000));
  r.Licz();
  // KwotaLubPusta keeps an empty field apart from one holding 0, a difference that the last step
  // of this test depends on.
  EXPECT_EQ(KwotaLubPusta(d->PIT36PIT37_DochodDzialOsob), Zlote(4000));
  EXPECT_EQ(KwotaLubPusta(d->PIT36PIT37_StrataDzialOsob), kPusta);

  Pkt2468(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj->SetValue(Zlote(6000));
  r.Licz();
  EXPECT_EQ(KwotaLubPusta(d->PIT36PIT37_DochodDzialOsob), kPusta);
  EXPECT_EQ(KwotaLubPusta(d->PIT36PIT37_StrataDzialOsob), Zlote(1000));

  // 5 000 − 5 000 = 0: both fields hold an explicit 0, neither is empty.
  Pkt2468(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj->SetValue(Zlote(5000));
  r.Licz();
  EXPECT_EQ(KwotaLubPusta(d->PIT36PIT37_DochodDzialOsob), 0);
  EXPECT_EQ(KwotaLubPusta(d->PIT36PIT37_StrataDzialOsob), 0);
}

// A PIT-11 of the taxpayer with personal activity of art. 13 pkt 7.
pit11::TDzialOs* PIT11DzialOsPkt7(Rozliczenie& r, Currency pPrzychod, bool pKilka) {
  auto* pit11 = static_cast<TPIT11*>(r.zestaw->AddForm("TPIT11", kdPod));
  // EXPECT and not ASSERT, because the fatal GoogleTest macros return without a value and so do
  // not compile in a function that returns one.
  EXPECT_NE(pit11, nullptr);
  pit11->Zakres->Uproszczony->SetValue(true);
  pit11::TDzialOs* dzial = pit11->DzialOs;
  // This choice ties the form's revenue to point 7. Without it the number of relationships set
  // below would have no point of art. 13 to belong to.
  dzial->RodzajDzialWykOs->Art13Pkt7->SetValue(true);
  dzial->PrzychodDzialOsKraj->SetValue(pPrzychod);
  if (pKilka)
    dzial->IloscStosPrawDzialOsKraj->Kilka->SetValue(true);
  else
    dzial->IloscStosPrawDzialOsKraj->Jeden->SetValue(true);
  return dzial;
}

TEST(DzialalnoscOsobista, TheRelationshipsOfAPointFollowThePIT11) {
  Rozliczenie r(rroPodatnika, true);
  // No relationship is chosen on the return itself; the form's "several" is the source of the
  // choice expected below. The 2 500 of costs exceeds both limits, so the result tells which one
  // was used: 1 335 or 2 002,05.
  PIT11DzialOsPkt7(r, Zlote(5000), true);
  Pkt7(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj->SetValue(Zlote(2500));
  r.Licz();
  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm* ilosc =
      Pkt7(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm;
  EXPECT_TRUE(ilosc->ZKilkuStosunkowPrawnych->Value());
  // The choice filled from the PIT-11 is still not a result field. The next test overrides such a
  // choice with the user's own.
  EXPECT_FALSE(ilosc->IsResultField());
  // Several relationships: 2 500 capped at 2 002,05.
  EXPECT_EQ(Pkt7(r)->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw->Value(), Gr(200205));
  // The caption depends on the kind of return: only the PIT-36 text speaks of Poland and abroad
  // together, as only there do foreign costs count. It is read again after Licz, once the kind has
  // changed.
  EXPECT_EQ(ilosc->Caption(),
            "Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł przychodów "
            "wymienionych w art. 13 pkt 7 ustawy\r\n(wybierz właściwe podpole)");
  r.pit->PITSkala_CzymJestem->SetValue(1);
  r.Licz();
  EXPECT_EQ(
      ilosc->Caption(),
      "Ilość podmiotów dotyczących kosztów uzyskania przychodu (łącznie z Polski i zagranicy) "
      "z tytułu źródeł przychodów wymienionych w art. 13 pkt 7 ustawy\r\n(wybierz właściwe "
      "podpole)");
}

TEST(DzialalnoscOsobista, TheUsersOneRelationshipAgainstAPIT11OfSeveralIsReported) {
  Rozliczenie r(rroPodatnika, true);
  PIT11DzialOsPkt7(r, Zlote(5000), true);
  Pkt7(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj->SetValue(Zlote(1000));
  // This first run takes "several" over from the PIT-11, so the choice made next is a real
  // contradiction by the user and not a first entry. The costs of 1 000 are below both limits,
  // which keeps the cap out of the test.
  r.Licz();
  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm* ilosc =
      Pkt7(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm;
  ilosc->ZJednegoStosunkuPrawnego->SetValue(true);
  r.zestaw.Sprawdz();
  // The user's choice must survive the check: the conflict is reported, not settled by putting the
  // PIT-11's answer back.
  EXPECT_TRUE(ilosc->ZJednegoStosunkuPrawnego->Value());
  EXPECT_EQ(Bledy(ilosc),
            (TBledy{{errHigh,
                     "Wskazano, że koszty w ramach źródła z art. 13 pkt 7 ustawy uzyskano z tytułu "
                     "\"jednego\" stosunku prawnego, a przynajmniej na jednym PIT-11 z wykazaną "
                     "kwotą przychodu lub/i kosztów z tego źródła określono \"kilka\"."}}));
}

TEST(DzialalnoscOsobista, CostsWithoutTheNumberOfRelationshipsUnderTheFullCheck) {
  Rozliczenie r(rroPodatnika, true);
  Pkt7(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj->SetValue(Zlote(1000));
  r.Licz();
  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm* ilosc =
      Pkt7(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm;
  // An ordinary calculation says nothing about the missing choice, since the user may still be
  // filling in the return. Only Sprawdz, the full check, reports it.
  EXPECT_EQ(ilosc->ErrorCount(), 0);
  r.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(ilosc), (TBledy{{errLow,
                                   "Nie określono ilości stosunków prawnych dotyczących kosztów "
                                   "uzyskania przychodu z tytułu źródeł przychodów wymienionych w "
                                   "art. 13 pkt 7 ustawy."}}));
}

TEST(DzialalnoscOsobista, APITZGOfSeveralRelationshipsAgainstOneHereIsReported) {
  Rozliczenie r(rroPodatnika, false);
  // The annex is added through the first person's own collection, the same person whose costs are
  // entered below.
  auto* pitzg = static_cast<TPITZG*>(r.pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
  ASSERT_NE(pitzg, nullptr);
  pitzg->PIT36->DzialOsob->PITZG_BDochodDzialOsob->PITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm
      ->ZKilkuStosunkowPrawnych->SetValue(true);
  WpiszWlasne(Pkt7(r)->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr, Zlote(1000));
  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm* ilosc =
      Pkt7(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm;
  ilosc->ZJednegoStosunkuPrawnego->SetValue(true);
  // Unlike the missing choice in the previous test, this conflict is reported by the calculation
  // itself, with no full check.
  r.Licz();
  // The position numbers of both forms are read from the fields, so the expected text follows the
  // forms if their numbering changes.
  EXPECT_EQ(Bledy(ilosc),
            (TBledy{{errMid, "Przynajmniej na jednym załączniku PIT/ZG w poz. " +
                                 pitzg->PIT36->DzialOsob->PITZG_BDochodDzialOsob
                                     ->PITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm->NumerPola() +
                                 " zaznaczono \"Od więcej niż jednego podmiotu albo od tego "
                                 "samego podmiotu, ale z tytułu KILKU stosunków prawnych\" a w "
                                 "poz. " +
                                 ilosc->NumerPola() +
                                 " zaznaczono \"Z JEDNEGO stosunku prawnego\" - popraw "
                                 "zaznaczenia."}}));
}

// ---------------------------------------------------------------------------
// Other sources and pensions

TEST(InneZrodla, PIT37IncomeIsEmptyWhenTheCostsExceedTheRevenue) {
  Rozliczenie r(rroPodatnika, true);
  TPIT36PIT37_InneZrodla* inne = r.Inne(1);
  r.PrzychodInny(1, Zlote(1000));
  inne->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla->SetValue(Zlote(1200));
  // 1 000 − 1 200 = −200: the loss field gets the positive 200 and the income stays empty, not 0.
  // Equal amounts in the second step give 0 in both.
  r.Licz();
  EXPECT_EQ(KwotaLubPusta(inne->PIT36PIT37_DochodInneZrodla), kPusta);
  EXPECT_EQ(KwotaLubPusta(inne->PIT36PIT37_StrataInneZrodla), Zlote(200));

  inne->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla->SetValue(Zlote(1000));
  r.Licz();
  EXPECT_EQ(KwotaLubPusta(inne->PIT36PIT37_DochodInneZrodla), 0);
  EXPECT_EQ(KwotaLubPusta(inne->PIT36PIT37_StrataInneZrodla), 0);
}

TEST(InneZrodla, PIT36AddsTheForeignPensionsWithoutCosts) {
  Rozliczenie r(rroPodatnika, false);
  TPIT36PIT37_InneZrodla* inne = r.Inne(1);
  TPIT36PIT37_PrzychInneZrodla* przychod = inne->PIT36PIT37_PrzychInneZrodla;
  WpiszWlasne(przychod->PIT36_ppE1PrzychInneZrodla, Zlote(500));
  r.PrzychodInny(1, Zlote(1000));
  inne->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla->SetValue(Zlote(700));
  r.Licz();
  EXPECT_EQ(przychod->Value(), Zlote(1500));
  // 1 000 − 700 = 300 of the other sources; 500 + 300 = 800
  EXPECT_EQ(inne->PIT36PIT37_DochodInneZrodla->PIT36_DochodPozostaleInneZrodla->Value(),
            Zlote(300));
  // The total alone would not prove the split, because 1 500 − 700 is also 800. The 300 checked
  // above shows that the costs reduce only the other sources and leave the pension's 500 whole.
  EXPECT_EQ(inne->PIT36PIT37_DochodInneZrodla->Value(), Zlote(800));

  // This foreign revenue joins the domestic 1 000 in the part reduced by costs, while the E3 and
  // E4 amounts below are added to the income in full, as E1 is.
  WpiszWlasne(przychod->PIT36_ppZagrPrzychInneZrodla, Zlote(200));
  przychod->PIT36_ppE3PrzychInneZrodla->SetValue(Zlote(100));
  przychod->PIT36_ppE4PrzychInneZrodla->SetValue(Zlote(50));
  r.Licz();
  // 500 + 1 000 + 200 + 100 + 50 = 1 850; 500 + 100 + 50 + (1 200 − 700) = 1 150
  EXPECT_EQ(przychod->Value(), Zlote(1850));
  EXPECT_EQ(inne->PIT36PIT37_DochodInneZrodla->Value(), Zlote(1150));
}

TEST(InneZrodla, PIT37IgnoresTheForeignItems) {
  Rozliczenie r(rroPodatnika, true);
  TPIT36PIT37_InneZrodla* inne = r.Inne(1);
  r.PrzychodInny(1, Zlote(1000));
  inne->PIT36PIT37_PrzychInneZrodla->PIT36_ppE3PrzychInneZrodla->SetValue(Zlote(300));
  inne->PIT36PIT37_PrzychInneZrodla->PIT36_ppE4PrzychInneZrodla->SetValue(Zlote(400));
  // All three foreign amounts would show if counted: revenue would be 1 700, and the costs of 900
  // would lower the income.
  inne->PIT36PIT37_KosztyInneZrodla->PIT36_ppZagrKosztyInneZrodla->SetValue(Zlote(900));
  r.Licz();
  EXPECT_EQ(inne->PIT36PIT37_PrzychInneZrodla->Value(), Zlote(1000));
  EXPECT_EQ(inne->PIT36PIT37_DochodInneZrodla->Value(), Zlote(1000));
  EXPECT_TRUE(inne->PIT36PIT37_StrataInneZrodla->Empty());
}

TEST(Emerytury, RevenueAndAdvanceAreAskedForTogetherUnderTheFullCheck) {
  Rozliczenie r(rroPodatnika, true);
  TPIT36PIT37_Emer* emer = r.Emerytury(1);
  emer->PIT36PIT37_PrzychEmer->SetValue(Zlote(24000));
  r.Licz();
  // Pensions have no costs here, so the income equals the revenue.
  EXPECT_EQ(emer->PIT36PIT37_DochodEmer->Value(), Zlote(24000));
  EXPECT_EQ(emer->PIT36PIT37_ZalEmer->ErrorCount(), 0);
  r.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(emer->PIT36PIT37_ZalEmer),
            (TBledy{{errLow,
                     "Podano przychód, a nie podano kwoty zaliczki pobranej przez płatnika. Jeśli "
                     "zaliczki pobranej przez płatnika nie było, wpisz 0."}}));

  // The revenue is emptied and not set to 0, because 0 is a valid answer that the message itself
  // asks for. The pair is now tested the other way round, an advance without revenue, and on a
  // PIT-36.
  emer->PIT36PIT37_PrzychEmer->SetEmpty(true);
  emer->PIT36PIT37_ZalEmer->SetValue(Zlote(2000));
  r.pit->PITSkala_CzymJestem->SetValue(1);
  r.Licz();
  EXPECT_TRUE(emer->PIT36PIT37_DochodEmer->Empty());
  EXPECT_EQ(Bledy(emer->PIT36PIT37_PrzychEmer),
            (TBledy{{errLow,
                     "Podano kwotę należnej zaliczki, a nie podano kwoty przychodu. Jeśli "
                     "przychodu nie było, wpisz 0,00."}}));
}

// ---------------------------------------------------------------------------
// Totals of a person

TEST(RazemDochody, TheTotalsAddTheSourcesOfTheReturnKind) {
  Rozliczenie r(rroPodatnika, true);
  TPIT36PIT37_RazemDochody* razem = r.Razem(1);
  // With no source filled in, the totals must be empty and not 0.
  r.Licz();
  EXPECT_TRUE(razem->PIT36PIT37_RazemPrzych->Empty());
  EXPECT_TRUE(razem->PIT36PIT37_RazemKoszty->Empty());
  EXPECT_TRUE(razem->PIT36PIT37_RazemDochod->Empty());

  r.DzialOsob(1)->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob->SetValue(
      Zlote(5000));
  Pkt5(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj->SetValue(Zlote(1335));
  r.Emerytury(1)->PIT36PIT37_PrzychEmer->SetValue(Zlote(3000));
  r.PrzychodInny(1, Zlote(1000));
  r.Inne(1)->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla->SetValue(Zlote(200));
  TPIT36_DG* dg = r.pit->DochodyDG->GetDochody(1);
  // The business amounts are entered while the return is still a PIT-37, so the first set of
  // totals proves that they are left out, and the switch to PIT-36 adds them: 7 000 to revenue, 2
  // 000 to costs, 5 000 to income.
  WpiszWlasne(dg->PIT36_PrzychDG->PIT36_pp1PrzychDG, Zlote(7000));
  WpiszWlasne(dg->PIT36_KosztyDG->PIT36_pp1KosztyDG, Zlote(2000));
  dg->PIT36_DochodDG->SetValue(Zlote(5000));
  r.Licz();
  // PIT-37: 5 000 + 3 000 + 1 000 = 9 000; 1 335 + 200 = 1 535;
  // 3 665 + 3 000 + 800 = 7 465 (the business section is PIT-36's)
  EXPECT_EQ(razem->PIT36PIT37_RazemPrzych->Value(), Zlote(9000));
  EXPECT_EQ(razem->PIT36PIT37_RazemKoszty->Value(), Zlote(1535));
  EXPECT_EQ(razem->PIT36PIT37_RazemDochod->Value(), Zlote(7465));

  r.pit->PITSkala_CzymJestem->SetValue(1);
  r.Licz();
  // PIT-36: with the business 16 000, 3 535, 12 465
  EXPECT_EQ(razem->PIT36PIT37_RazemPrzych->Value(), Zlote(16000));
  EXPECT_EQ(razem->PIT36PIT37_RazemKoszty->Value(), Zlote(3535));
  EXPECT_EQ(razem->PIT36PIT37_RazemDochod->Value(), Zlote(12465));
}

TEST(RazemDochody, OnlyALossLeavesTheIncomeTotalEmpty) {
  Rozliczenie r(rroPodatnika, true);
  r.DzialOsob(1)->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob->SetValue(
      Zlote(1000));
  // Equal to the limit for one relationship, so the costs pass whole and the source ends with a
  // loss of 1 335 − 1 000 = 335.
  Pkt5(r)->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj->SetValue(Zlote(1335));
  r.Licz();
  EXPECT_EQ(r.Razem(1)->PIT36PIT37_RazemPrzych->Value(), Zlote(1000));
  EXPECT_EQ(r.Razem(1)->PIT36PIT37_RazemKoszty->Value(), Zlote(1335));
  // The total adds incomes of the sources; it is not total revenue less total costs. A loss
  // therefore appears neither as −335 nor as 0.
  EXPECT_TRUE(r.Razem(1)->PIT36PIT37_RazemDochod->Empty());
}

// ---------------------------------------------------------------------------
// Minor children's income

TEST(DochodMaloletnichDzieci, TakenFromThePersonsPITM) {
  Rozliczenie r(rroPodatnika, false);
  TPIT36_DochodyMaloletnichDzieci* dzieci = r.pit->DochodMaloletnichDzieciMalzonkow->GetDochody(1);
  EXPECT_TRUE(dzieci->PIT36_DochodMaloletnichDzieci->Empty());

  // Adding the annex is what links the child's amounts to the parent's return; the test enters
  // nothing in the parent's own fields.
  auto* pitm = static_cast<TPITM*>(r.pit->VaxoM->GetVaxoM(1)->AddPITM());
  ASSERT_NE(pitm, nullptr);
  // A child's pension with its advance, which the parent's PIT/M totals carry.
  pitm->PITM_PrzychRenty->SetValue(Zlote(1200));
  pitm->PITM_ZalRenty->SetValue(Zlote(216));
  r.Licz();
  EXPECT_EQ(dzieci->PIT36_DochodMaloletnichDzieci->Value(), Zlote(1200));
  EXPECT_EQ(dzieci->PIT36_ZalMaloletnichDzieci->Value(), Zlote(216));
  // The children's income enters the income after deductions of a PIT-36:
  // 1 200 × 18 % = 216 − 1 440 < 0 leaves no tax, but the base is there.
  EXPECT_EQ(r.Podstawa()->Value(), Zlote(1200));
}

TEST(DochodMaloletnichDzieci, ATypedIncomeWithoutPITMPointsToTheAnnex) {
  Rozliczenie r(rroPodatnika, false);
  // No PIT/M is added here, so the amount typed below has no annex behind it.
  TPIT36_DochodMaloletnichDzieci* dochod =
      r.pit->DochodMaloletnichDzieciMalzonkow->GetDochody(1)->PIT36_DochodMaloletnichDzieci;
  dochod->SetValue(Zlote(500));
  r.Licz();
  EXPECT_EQ(
      Bledy(dochod),
      (TBledy{{errHigh, "Nie załączono załącznika PIT/M podatnika. Do poz. " + dochod->NumerPola() +
                            " zostanie przeniesiona kwota z załącznika PIT/M podatnika - "
                            "proszę załączyć PIT/M podatnika i wypełnić na nim "
                            "odpowiednie pozycje."}}));
}

TEST(DochodMaloletnichDzieci, TheSpousesColumnWithoutJointTaxationSaysNothing) {
  Rozliczenie r(rroPodatnika, false);
  // Index 2 is the spouse's column, while the return is the taxpayer's alone. The same typed 500
  // that raises errHigh in the first column must not do so here.
  TPIT36_DochodMaloletnichDzieci* dochod =
      r.pit->DochodMaloletnichDzieciMalzonkow->GetDochody(2)->PIT36_DochodMaloletnichDzieci;
  dochod->SetValue(Zlote(500));
  r.Licz();
  // Only errHigh is ruled out: messages of other severities may appear, and an empty list passes
  // too. The message text is printed on failure to show which one came up.
  for (const auto& blad : Bledy(dochod)) EXPECT_NE(blad.first, errHigh) << blad.second;
}

}  // namespace
}  // namespace calc::test::pit_skala

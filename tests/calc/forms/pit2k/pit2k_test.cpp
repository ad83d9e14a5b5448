// The PIT-2K annex: the statement on the housing investment that goes with
// a PIT/D claiming the interest on a housing loan taken in 2002-2006. It
// computes nothing; its checks ask for the data of the investment, and the
// PIT/D compares its completion year with the one stated here.
#include "calc/forms/pit2k/pit2k.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitd/pitd.h"
#include "support/pit_skala_calc_test_support.h"
#include "support/pito_test_support.h"

namespace calc::test::pit2k {
namespace {

using pit_skala::Gr;
using pito_wspolne::Komunikaty;
using pito_wspolne::Tekst;

// A person's PIT-37 with a PIT/D and its PIT-2K, in a set of the kind.
struct ZeznanieZPIT2K {
  // The order of the steps matters: r has to exist before zestaw and pit can refer to it, and pit
  // has to be set before annexes are added to it. The second argument of r is the same for every
  // test, while the kind of settlement can be chosen.
  explicit ZeznanieZPIT2K(TEnumRodzajRozliczenia pRodzaj = rroPodatnika)
      : r(pRodzaj, true), zestaw(r.zestaw), pit(r.pit) {
    // A cast to the wrong type would give null. The tests on the annex and on the relief assert
    // the pointers before using them.
    d = dynamic_cast<TPITD*>(pit->VaxoD->AddPITD());
    k = dynamic_cast<TPIT2K*>(pit->Vaxo2K->AddPIT2K());
    // The set is calculated once with the new annexes, so each test starts from a worked-out tree.
    zestaw.Licz();
  }
  // Calculates without asking for the full check. Missing data stay silent here, but some wrong
  // values, such as a three-digit year, are reported already.
  void Licz() const { zestaw.Licz(); }
  // Calculates with the full check on. A test that wants the ordinary check back afterwards
  // switches it off with SetCheckAllErrors(false) before it calls Licz.
  void Sprawdz() const { zestaw.Sprawdz(); }
  // Every message of the node with the weight.
  std::vector<std::string> Bledy(TFormNode* pNode, TErrorWeight pWaga = errLow) const {
    // Only messages of exactly the given weight come back, so an empty result does not prove that
    // the node has none. Tests on errMid messages have to pass that weight.
    return Komunikaty(pNode, pWaga);
  }
  // A complete statement on building a house, which raises no message.
  void Budowa() const {
    // The values fit together and sit inside the limits: 300 000 invoiced of 500 000 spent, built
    // from 2012 to 2015, with a loan from 2005. Most tests start here and spoil one value, so a
    // message can be traced to that change. Names and signatures are left out.
    k->PIT2K_RodzajInwestycji->BudowaBudynkuMieszkaln->Check();
    k->PIT2K_PoniesioneWydatki->SetValue(Zlote(500000));
    k->PIT2K_PoniesioneWydatkiVAT->SetValue(Zlote(300000));
    k->PIT2K_RokRozpoczeciaBudowy->SetValue(2012);
    k->PIT2K_RokZakonczeniaBudowy->SetValue(2015);
    k->PIT2K_RokKredytu->SetValue(2005);
    k->PIT2K_KwotaKredytu->SetValue(Zlote(400000));
  }

  // The taxpayer's PIT-37 in its set.
  pit_skala::Rozliczenie r;
  // Refers to the set inside r, so r has to stay declared above it: members are initialised in the
  // order of their declaration. A copy of this struct would still refer to the set of the
  // original.
  const pit_skala::Zestaw& zestaw;
  // These three pointers lead into the tree of the set and are valid only as long as r lives.
  TPITSkala* pit = nullptr;
  TPITD* d = nullptr;
  TPIT2K* k = nullptr;
};

// ---------------------------------------------------------------------------
// The annex

TEST(PIT2K, TheAnnexIsTheLibrarysPIT2KWithItsCaptionVersionAndInvestments) {
  ZeznanieZPIT2K z;
  ASSERT_NE(z.k, nullptr);
  EXPECT_EQ(z.pit->Vaxo2K->Count(), 1);
  EXPECT_EQ(z.k->GetCaption(), "PIT-2K");
  EXPECT_EQ(z.k->Version(), "8b");
  EXPECT_EQ(z.k->KogoDane(), kdPod);

  TPIT2K_RodzajInwestycji* rodzaj = z.k->PIT2K_RodzajInwestycji;
  EXPECT_EQ(rodzaj->GetCaption(), "Rodzaj inwestycji");
  // An ASSERT, because the lines below index the items and would run past the end if there were
  // fewer than four.
  ASSERT_EQ(rodzaj->EnumCount(), 4);
  // The items count from 0, while the persons and signatures below count from 1.
  EXPECT_EQ(rodzaj->Items(0)->ClassName(), "TBudowaBudynkuMieszkaln");
  EXPECT_EQ(rodzaj->Items(1)->ClassName(), "TWniesienieWkladuBudowlanegoLubMieszkaniow");
  EXPECT_EQ(rodzaj->Items(2)->ClassName(), "TZakupNowoWybudowBudynMieszkLubLokMieszk");
  EXPECT_EQ(rodzaj->Items(3)->ClassName(), "TNadbudLubRozbudBudynNaCeleMieszkLubPrzebud");
  EXPECT_EQ(rodzaj->Items(0)->GetCaption(), "Budowa budynku mieszkalnego");
  EXPECT_EQ(z.k->PIT2K_RokKredytu->GetCaption(),
            "Rok udzielenia kredytu mieszkaniowego na realizację inwestycji");

  // The pairs: the owner first, then the other spouse.
  TPIT2K_DaneIdentyfikacyjneOsobyFizycznej* podatnik =
      z.k->DaneIdentyfikacyjne->DaneIdentyfikacyjne(1);
  TPIT2K_DaneIdentyfikacyjneOsobyFizycznej* malzonek =
      z.k->DaneIdentyfikacyjne->DaneIdentyfikacyjne(2);
  EXPECT_EQ(podatnik->GetCaption(), "Dane podatnika");
  EXPECT_EQ(malzonek->GetCaption(), "Dane małżonka");
  EXPECT_EQ(podatnik->KogoDane(), kdPod);
  EXPECT_EQ(malzonek->KogoDane(), kdMal);
  // The search by person has to return the very same node as the access by number, not an equal
  // one.
  EXPECT_EQ(z.k->DaneIdentyfikacyjne->DaneIdentyfikacyjneOsoby(kdMal), malzonek);
  EXPECT_EQ(z.k->PIT2K_PodpisyMalzonkow->PodpisOsoby(kdPod),
            z.k->PIT2K_PodpisyMalzonkow->Podpis(1));
  EXPECT_EQ(z.k->PIT2K_PodpisyMalzonkow->Podpis(2)->KogoDane(), kdMal);
}

TEST(PIT2K, ACompleteStatementOnBuildingAHouseRaisesNoMessage) {
  ZeznanieZPIT2K z;
  z.Budowa();
  z.Sprawdz();
  // The free function is used here and not the fixture's Bledy, which reads one weight only. The
  // class name printed on failure tells which field of the loop had a message.
  for (TFormNode* pole : std::vector<TFormNode*>{
           z.k->PIT2K_RodzajInwestycji, z.k->PIT2K_PoniesioneWydatki,
           z.k->PIT2K_PoniesioneWydatkiVAT, z.k->PIT2K_RokRozpoczeciaBudowy,
           z.k->PIT2K_RokZakonczeniaBudowy, z.k->PIT2K_RokKredytu, z.k->PIT2K_KwotaKredytu})
    EXPECT_TRUE(pito_wspolne::Bledy(pole).empty()) << pole->ClassName();
}

// ---------------------------------------------------------------------------
// Missing data, reported only under the full check

struct PrzypadekBraku {
  // Printed on failure, since the generated names of the cases only carry their index.
  const char* opis;
  // A plain function pointer, so the lambdas of the cases may not capture anything; the annex is
  // passed in because it exists only once the test runs.
  void (*oproznij)(TPIT2K*);
  // Gives the field that should carry the message. The fields have different types, so each lambda
  // names the common base as its return type.
  TPoleFormularza* (*pole)(TPIT2K*);
  const char* komunikat;
};

// The parameter is a whole case, and the fixture needs no members because each run builds its own
// ZeznanieZPIT2K.
class PIT2KBraki : public ::testing::TestWithParam<PrzypadekBraku> {};

// Starts from the complete statement and empties one field. Licz has to come before Sprawdz: once
// the full check is on, the silence of the ordinary calculation could no longer be seen.
TEST_P(PIT2KBraki, AnEmptyPositionIsReportedUnderTheFullCheckOnly) {
  const PrzypadekBraku& p = GetParam();
  ZeznanieZPIT2K z;
  z.Budowa();
  p.oproznij(z.k);
  z.Licz();
  EXPECT_TRUE(z.Bledy(p.pole(z.k)).empty()) << p.opis;
  z.Sprawdz();
  // Compared as a whole list, so a second errLow message on the field would fail the test too.
  EXPECT_EQ(z.Bledy(p.pole(z.k)), std::vector<std::string>{p.komunikat}) << p.opis;
}

// The cases empty six of the seven fields that Budowa fills; the invoiced expenses are not among
// them.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, PIT2KBraki,
    ::testing::Values(
        PrzypadekBraku{"kind of investment",
                       [](TPIT2K* k) { k->PIT2K_RodzajInwestycji->SetEmpty(true); },
                       [](TPIT2K* k) -> TPoleFormularza* { return k->PIT2K_RodzajInwestycji; },
                       "Nie określono rodzaju inwestycji służącej zaspokojeniu własnych potrzeb "
                       "mieszkaniowych."},
        PrzypadekBraku{"total expenses",
                       [](TPIT2K* k) { k->PIT2K_PoniesioneWydatki->SetEmpty(true); },
                       [](TPIT2K* k) -> TPoleFormularza* { return k->PIT2K_PoniesioneWydatki; },
                       "Nie podano kwoty łącznych wydatków."},
        PrzypadekBraku{"start of construction",
                       [](TPIT2K* k) { k->PIT2K_RokRozpoczeciaBudowy->SetEmpty(true); },
                       [](TPIT2K* k) -> TPoleFormularza* { return k->PIT2K_RokRozpoczeciaBudowy; },
                       "Nie podano roku rozpoczęcia budowy."},
        PrzypadekBraku{"end of construction",
                       [](TPIT2K* k) { k->PIT2K_RokZakonczeniaBudowy->SetEmpty(true); },
                       [](TPIT2K* k) -> TPoleFormularza* { return k->PIT2K_RokZakonczeniaBudowy; },
                       "Nie podano roku zakończenia budowy."},
        PrzypadekBraku{"year of the loan", [](TPIT2K* k) { k->PIT2K_RokKredytu->SetEmpty(true); },
                       [](TPIT2K* k) -> TPoleFormularza* { return k->PIT2K_RokKredytu; },
                       "Nie podano roku udzielenia kredytu mieszkaniowego na realizację "
                       "inwestycji."},
        PrzypadekBraku{"amount of the loan",
                       [](TPIT2K* k) { k->PIT2K_KwotaKredytu->SetEmpty(true); },
                       [](TPIT2K* k) -> TPoleFormularza* { return k->PIT2K_KwotaKredytu; },
                       "Nie podano kwoty kredytu mieszkaniowego udzielonego na realizację "
                       "inwestycji."}));

// Only building and extending a house need the years of construction. Both years are emptied once,
// and then only the kind of investment changes from round to round.
TEST(PIT2KLataBudowy, APurchaseOrAContributionNeedsNoYearsOfConstruction) {
  ZeznanieZPIT2K z;
  z.Budowa();
  z.k->PIT2K_RokRozpoczeciaBudowy->SetEmpty(true);
  z.k->PIT2K_RokZakonczeniaBudowy->SetEmpty(true);
  const std::vector<std::string> oba = {"Nie podano roku rozpoczęcia budowy.",
                                        "Nie podano roku zakończenia budowy."};
  // Pairs a kind of investment with whether its years are required.
  struct Rodzaj {
    TEnumItem* element;
    bool lata;
  };
  const TPIT2K_RodzajInwestycji* rodzaj = z.k->PIT2K_RodzajInwestycji;
  for (const Rodzaj& r : {Rodzaj{rodzaj->BudowaBudynkuMieszkaln, true},
                          Rodzaj{rodzaj->NadbudLubRozbudBudynNaCeleMieszkLubPrzebud, true},
                          Rodzaj{rodzaj->ZakupNowoWybudowBudynMieszkLubLokMieszk, false},
                          Rodzaj{rodzaj->WniesienieWkladuBudowlanegoLubMieszkaniow, false}}) {
    // Checking one kind clears the one checked before, so the same annex can go through all four.
    r.element->Check();
    z.Sprawdz();
    std::vector<std::string> bledy = z.Bledy(z.k->PIT2K_RokRozpoczeciaBudowy);
    // The start is read first and the end added after it, the same order as in oba, because the
    // vectors are compared element by element.
    for (const std::string& b : z.Bledy(z.k->PIT2K_RokZakonczeniaBudowy)) bledy.push_back(b);
    EXPECT_EQ(bledy, r.lata ? oba : std::vector<std::string>{}) << r.element->ClassName();
  }
}

// ---------------------------------------------------------------------------
// Wrong values

TEST(PIT2KWartosci, TheLoanYearLiesIn2002To2006) {
  const std::string poza =
      "Rok udzielenia kredytu mieszkaniowego na realizację inwestycji nie zawiera się w "
      "przedziale 2002-2006.";
  struct Rok {
    std::int32_t rok;
    bool blad;
  };
  // Both ends of the range and their nearest neighbours outside: 2002 and 2006 pass, 2001 and 2007
  // do not.
  for (const Rok& r : {Rok{2001, true}, Rok{2002, false}, Rok{2006, false}, Rok{2007, true}}) {
    // A new return for each year, so no message can carry over from the one before.
    ZeznanieZPIT2K z;
    z.Budowa();
    z.k->PIT2K_RokKredytu->SetValue(r.rok);
    z.Sprawdz();
    // The year out of range has the weight errLow, the default of Bledy, unlike the malformed year
    // further down, which is errMid.
    EXPECT_EQ(z.Bledy(z.k->PIT2K_RokKredytu),
              r.blad ? std::vector<std::string>{poza} : std::vector<std::string>{})
        << r.rok;
  }
}

TEST(PIT2KWartosci, TheEndOfConstructionMayNotPrecedeItsStart) {
  ZeznanieZPIT2K z;
  z.Budowa();
  z.k->PIT2K_RokRozpoczeciaBudowy->SetValue(2012);
  // Begun and completed in the same year is allowed; the message needs an end that is strictly
  // earlier.
  z.k->PIT2K_RokZakonczeniaBudowy->SetValue(2012);
  z.Sprawdz();
  EXPECT_TRUE(z.Bledy(z.k->PIT2K_RokZakonczeniaBudowy).empty());
  z.k->PIT2K_RokZakonczeniaBudowy->SetValue(2011);
  z.Sprawdz();
  EXPECT_EQ(z.Bledy(z.k->PIT2K_RokZakonczeniaBudowy),
            std::vector<std::string>{"Podany rok zakończenia budowy jest wcześniejszy od "
                                     "podanego roku rozpoczęcia budowy."});
  // Only under the full check.
  z.zestaw->SetCheckAllErrors(false);
  // The years 2011 and 2012 still stand, so the message disappears only because the full check is
  // off.
  z.Licz();
  EXPECT_TRUE(z.Bledy(z.k->PIT2K_RokZakonczeniaBudowy).empty());
}

TEST(PIT2KWartosci, InvoicedExpensesMayNotExceedTheTotal) {
  const std::vector<std::string> wyzsze = {
      "Podano wyższą kwotę wydatków udokumentowanych fakturami wystawionymi przez podatników "
      "podatku od towarów i usług od kwoty łącznych wydatków."};
  ZeznanieZPIT2K z;
  z.Budowa();
  // 500 000,00 total, 500 000,00 invoiced: equal passes.
  z.k->PIT2K_PoniesioneWydatkiVAT->SetValue(Zlote(500000));
  // The comparison is a strict "greater than", so an investment invoiced in full raises nothing.
  z.Sprawdz();
  EXPECT_TRUE(z.Bledy(z.k->PIT2K_PoniesioneWydatkiVAT).empty());
  // One grosz more: 500 000,01 > 500 000,00.
  z.k->PIT2K_PoniesioneWydatkiVAT->SetValue(Gr(50000001));
  // Gr counts in grosze, which lets the test go over the limit by the smallest possible step.
  z.Sprawdz();
  EXPECT_EQ(z.Bledy(z.k->PIT2K_PoniesioneWydatkiVAT), wyzsze);
  // Without the total there is nothing to compare (the total reports itself).
  z.k->PIT2K_PoniesioneWydatki->SetEmpty(true);
  // An empty total is not taken as 0,00; otherwise any invoiced amount would be higher than it.
  z.Sprawdz();
  EXPECT_TRUE(z.Bledy(z.k->PIT2K_PoniesioneWydatkiVAT).empty());
}

TEST(PIT2KWartosci, AYearOutsideFourDigitsIsNoYear) {
  ZeznanieZPIT2K z;
  z.Budowa();
  // Three digits, as when one is left out while typing 2012.
  z.k->PIT2K_RokRozpoczeciaBudowy->SetValue(212);
  // Licz alone is enough: a malformed year is reported at once, without the full check.
  z.Licz();
  EXPECT_EQ(z.Bledy(z.k->PIT2K_RokRozpoczeciaBudowy, errMid),
            std::vector<std::string>{"Wprowadzony rok nie jest prawidłowy."});
}

// ---------------------------------------------------------------------------
// Persons and signatures

TEST(PIT2KOsoby, ASignatureTypedInRemindsOfTheHandwrittenOne) {
  ZeznanieZPIT2K z;
  z.Budowa();
  z.k->PIT2K_PodpisyMalzonkow->Podpis(1)->PIT2K_Podpis->SetValue("Jan Kowalski");
  z.k->PIT2K_PodpisyMalzonkow->Podpis(2)->PIT2K_Podpis->SetValue("Anna Kowalska");
  // The reminder depends on the text being there and not on the full check, and its wording
  // follows the person: podatnik for the first signature, małżonek for the second.
  z.Licz();
  EXPECT_EQ(
      z.Bledy(z.k->PIT2K_PodpisyMalzonkow->Podpis(1)->PIT2K_Podpis, errMid),
      std::vector<std::string>{"Na formularzu papierowym podatnik powinien złożyć własnoręczny "
                               "podpis."});
  EXPECT_EQ(
      z.Bledy(z.k->PIT2K_PodpisyMalzonkow->Podpis(2)->PIT2K_Podpis, errMid),
      std::vector<std::string>{"Na formularzu papierowym małżonek powinien złożyć własnoręczny "
                               "podpis."});
  // An empty signature is correct on this annex, so clearing the text also removes the reminder.
  z.k->PIT2K_PodpisyMalzonkow->Podpis(1)->PIT2K_Podpis->SetEmpty(true);
  z.Licz();
  EXPECT_TRUE(z.Bledy(z.k->PIT2K_PodpisyMalzonkow->Podpis(1)->PIT2K_Podpis, errMid).empty());
}

TEST(PIT2KOsoby, TheSpouseIsCheckedOnlyOnceSomethingOfTheSpouseIsGiven) {
  ZeznanieZPIT2K z;
  // Budowa fills only the investment, so all names are still empty and the check has something to
  // report about the owner.
  z.Budowa();
  z.Sprawdz();
  TPIT2K_DaneIdentyfikacyjneOsobyFizycznej* podatnik =
      z.k->DaneIdentyfikacyjne->DaneIdentyfikacyjne(1);
  TPIT2K_DaneIdentyfikacyjneOsobyFizycznej* malzonek =
      z.k->DaneIdentyfikacyjne->DaneIdentyfikacyjne(2);
  // The owner's half always.
  EXPECT_EQ(z.Bledy(podatnik->Nazwisko), std::vector<std::string>{"Nie podano nazwiska."});
  EXPECT_EQ(z.Bledy(podatnik->PierwszeImie),
            std::vector<std::string>{"Nie podano pierwszego imienia."});
  // An untouched half for the spouse stays silent, so a person filing alone is not asked for data
  // of somebody else.
  EXPECT_TRUE(z.Bledy(malzonek->Nazwisko).empty());
  EXPECT_TRUE(z.Bledy(malzonek->PierwszeImie).empty());
  // The spouse's half once it holds a surname.
  malzonek->Nazwisko->SetAsText("Kowalska");
  // One field brings the whole half under the check: the surname is there now, and the first name
  // is the one reported.
  z.Sprawdz();
  EXPECT_TRUE(z.Bledy(malzonek->Nazwisko).empty());
  EXPECT_EQ(z.Bledy(malzonek->PierwszeImie),
            std::vector<std::string>{"Nie podano pierwszego imienia."});
}

// ---------------------------------------------------------------------------
// With its PIT/D on the PIT-37

TEST(PIT2KZPITD, TheInterestReliefOfThePITDReachesThePIT37) {
  // Follows one amount from the PIT/D into the return: interest paid, relief, income after
  // deductions, tax base, tax. Each expected value is worked out from the one before it, so the
  // first failing line shows where the chain breaks.
  ZeznanieZPIT2K z;
  ASSERT_NE(z.d, nullptr);
  ASSERT_NE(z.k, nullptr);
  z.Budowa();  // completed in 2015, loan of 400 000 granted in 2005
  // Income of other sources 60 000,00 (no costs): income 60 000,00.
  z.r.PrzychodInny(1, Zlote(60000));
  TPITD_OdliczOdDoch_Odsetki* odsetki = z.d->PITD_OdliczOdDoch_Odsetki;
  // The year has to match the one set by Budowa, or the PIT/D reports a disagreement.
  odsetki->PITD_ppRokZakonczeniaInwestycji->SetValue(2015);
  odsetki->PITD_ppKwotaKredytu->SetValue(Zlote(400000));
  odsetki->PITD_ppKwotaZaplaconychOdsetek->SetValue(Zlote(10000));
  z.Sprawdz();

  // Limit of a building completed in 2015: 325 990.
  // Relief: 325 990 × 10 000 / 400 000 = 8 149,75.
  EXPECT_EQ(odsetki->Value(), Gr(814975));
  // Nothing for a PIT-28: all of it goes to the PIT-37.
  EXPECT_EQ(z.d->PITD_OdliczOdDoch_Odsetki_PIT36PIT37->Value(), Gr(814975));
  // The same completion year on both annexes: no disagreement.
  EXPECT_TRUE(z.Bledy(odsetki->PITD_ppRokZakonczeniaInwestycji, errMid).empty());

  const pit_skala::Rozliczenie& r = z.r;
  // The position on the PIT-37 takes its value from the PIT/D; the test never types it in.
  EXPECT_EQ(z.pit->OdliczeniaOdDochodu->PIT36PIT37_OdsetkiOdKredytu->Value(), Gr(814975));
  // 60 000,00 − 8 149,75 = 51 850,25
  EXPECT_EQ(r.DochodPoOdliczeniach()->Value(), Gr(5185025));
  // base rounded to whole złoty: 51 850
  EXPECT_EQ(r.Podstawa()->Value(), Zlote(51850));
  // 51 850 × 18 % = 9 333,00; less the reducing amount 556,02 = 8 776,98
  EXPECT_EQ(r.Obliczony()->Value(), Gr(877698));
  // The return counts its PIT-2K annexes itself; the fixture added one.
  EXPECT_EQ(z.pit->PIT36PIT37_IloscPIT2K->Value(), 1);
}

TEST(PIT2KZPITD, ACompletionYearDifferentFromThePIT2KIsReportedOnThePITD) {
  ZeznanieZPIT2K z;
  z.Budowa();  // completed in 2015
  TPITD_OdliczOdDoch_Odsetki* odsetki = z.d->PITD_OdliczOdDoch_Odsetki;
  // One year later than on the PIT-2K. The loan and the interest are filled in as well, so the
  // year is the only thing that differs.
  odsetki->PITD_ppRokZakonczeniaInwestycji->SetValue(2016);
  odsetki->PITD_ppKwotaKredytu->SetValue(Zlote(400000));
  odsetki->PITD_ppKwotaZaplaconychOdsetek->SetValue(Zlote(10000));
  z.Sprawdz();
  TPoleFormularza* rok = odsetki->PITD_ppRokZakonczeniaInwestycji;
  // The message sits on the PIT/D, at the year entered there, and its %s is the number of that
  // same field.
  EXPECT_EQ(z.Bledy(rok, errMid),
            std::vector<std::string>{Tekst("Rok zakończenia inwestycji wpisany w poz. %s jest "
                                           "niezgodny z podanym w załączniku PIT-2K.",
                                           {rok->NumerPola()})});
  // Corrected on the PIT-2K, the message goes.
  z.k->PIT2K_RokZakonczeniaBudowy->SetValue(2016);
  // The check compares the two annexes as they stand, so a correction on either side is enough
  // once it runs again.
  z.Sprawdz();
  EXPECT_TRUE(z.Bledy(rok, errMid).empty());
}

// ---------------------------------------------------------------------------
// Saved and loaded

TEST(PIT2KZapis, TheAnnexIsSavedAndLoadedWithItsReturn) {
  // What is checked is the way through the XML text and back into a separate set, so no value can
  // survive merely by staying in the first tree.
  ZeznanieZPIT2K z;
  z.Budowa();
  // A kind other than the one Budowa chooses, so the test also shows that the earlier choice does
  // not come back on loading.
  z.k->PIT2K_RodzajInwestycji->NadbudLubRozbudBudynNaCeleMieszkLubPrzebud->Check();
  z.k->PIT2K_ImieNazwiskoPelnomocnika->SetValue("Piotr Nowak");
  // The spouse's half is filled too, to see that the second person of the pair is saved in its own
  // place.
  z.k->DaneIdentyfikacyjne->DaneIdentyfikacyjne(2)->Nazwisko->SetAsText("Kowalska");
  z.Licz();
  const std::string tekst = SaveToXmlText(*z.zestaw.set);

  // The new set starts with an undefined kind and without a PIT-37 of its own; the return and its
  // annexes have to come from the text.
  pit_skala::Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  EXPECT_TRUE(wczytany->PominieteFormularze().empty());
  // A static_cast keeps null as null, so the assertion below still catches a return that was not
  // found.
  auto* pit = static_cast<TPITSkala*>(wczytany->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod));
  ASSERT_NE(pit, nullptr);
  ASSERT_EQ(pit->VaxoD->Count(), 1);
  // The counts are asserted first because the first item is taken right after this.
  ASSERT_EQ(pit->Vaxo2K->Count(), 1);
  auto* k = dynamic_cast<TPIT2K*>(pit->Vaxo2K->GetItem(0));
  ASSERT_NE(k, nullptr);
  // Calculated before the comparison: the loaded values have to survive a recalculation, not only
  // the loading.
  wczytany.Licz();
  EXPECT_TRUE(k->PIT2K_RodzajInwestycji->NadbudLubRozbudBudynNaCeleMieszkLubPrzebud->Value());
  EXPECT_FALSE(k->PIT2K_RodzajInwestycji->BudowaBudynkuMieszkaln->Value());
  EXPECT_EQ(k->PIT2K_PoniesioneWydatki->Value(), Zlote(500000));
  EXPECT_EQ(k->PIT2K_PoniesioneWydatkiVAT->Value(), Zlote(300000));
  EXPECT_EQ(k->PIT2K_RokRozpoczeciaBudowy->Value(), 2012);
  EXPECT_EQ(k->PIT2K_RokZakonczeniaBudowy->Value(), 2015);
  EXPECT_EQ(k->PIT2K_RokKredytu->Value(), 2005);
  EXPECT_EQ(k->PIT2K_KwotaKredytu->Value(), Zlote(400000));
  EXPECT_EQ(k->PIT2K_ImieNazwiskoPelnomocnika->Value(), "Piotr Nowak");
  EXPECT_EQ(k->DaneIdentyfikacyjne->DaneIdentyfikacyjne(2)->Nazwisko->Value(), "Kowalska");
  // The link between the annex and its owner is restored as well, not just the typed fields.
  EXPECT_EQ(k->GetKogoForm(), kdPod);
}

}  // namespace
}  // namespace calc::test::pit2k

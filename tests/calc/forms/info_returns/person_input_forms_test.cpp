// A person's input forms as the returns and the person's node read them:
// which forms the person has, the first input form of a person, and a
// position of all the person's PIT-11 forms taken over into a return's
// adding machine.
#include "calc/forms/info_returns/person_input_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/forms/set/person/person_node.h"
#include "support/input_form_test_support.h"

namespace calc::test::wejsciowe {
namespace {

// The forms of both persons are added in mixed order, and one PIT-R is attached to a PIT-11, so
// the queries have to sort them by person, version and place.
TEST(PersonInputFormsTest, TheQueriesFindThePersonsFormsInTheOrderOfTheSet) {
  Zestaw set(rroMalzonkowOsobno);
  TPIT11* pit11_a = set.Dodaj<TPIT11>(kdPod);
  TPIT11* pit11_mal = set.Dodaj<TPIT11>(kdMal);
  TPITR* pitr = set.Dodaj<TPITR>(kdPod);
  TPIT11* pit11_b = set.Dodaj<TPIT11>(kdPod);
  TPIT8C* pit8c = set.Dodaj<TPIT8C>(kdPod);
  pit11_b->SetVersion("24");
  pit11_b->Zakres->Rozszerzony->SetValue(true);
  TPITR* zalacznik = pit11_b->VaxoR->AddPITR();
  set.Licz();

  TCalcPodatnik& podatnik = *PodatnikZestawu(set.set.get(), kdPod);
  std::vector<TPIT11*> pit11;
  EXPECT_TRUE(podatnik.PIT11Exists(&pit11));
  // The PIT-11 of the extended scope is listed as well: PIT11Exists does not look at the scope,
  // while PIT11Istnieje below does.
  EXPECT_EQ(pit11, (std::vector<TPIT11*>{pit11_a, pit11_b}));
  // The list is emptied before it is used again, so the comparison sees the results of one query
  // alone.
  pit11.clear();
  EXPECT_TRUE(podatnik.PIT11Exists(&pit11, "24"));
  EXPECT_EQ(pit11, std::vector<TPIT11*>{pit11_b});
  // With a null list the query only answers yes or no. The person does have a PIT-8C, but not in
  // version 9.
  EXPECT_FALSE(podatnik.PIT8CExists(nullptr, "9"));
  std::vector<TPIT8C*> pit8c_list;
  // No version was set on the PIT-8C, so 8 is the one it was created with.
  EXPECT_TRUE(podatnik.PIT8CExists(&pit8c_list, "8"));
  EXPECT_EQ(pit8c_list, std::vector<TPIT8C*>{pit8c});
  EXPECT_FALSE(podatnik.PIT40A11AExists(nullptr));

  std::vector<TPITR*> pitr_list;
  // Three queries split the PIT-R forms: those standing in the set, those attached to a PIT-11,
  // and both together with the standing one first.
  EXPECT_TRUE(podatnik.PITRGlownyExists(&pitr_list));
  EXPECT_EQ(pitr_list, std::vector<TPITR*>{pitr});
  pitr_list.clear();
  EXPECT_TRUE(podatnik.PITRZalacznikExists(&pitr_list));
  EXPECT_EQ(pitr_list, std::vector<TPITR*>{zalacznik});
  pitr_list.clear();
  EXPECT_TRUE(podatnik.PITRGlownyZalacznikExists(&pitr_list));
  EXPECT_EQ(pitr_list, (std::vector<TPITR*>{pitr, zalacznik}));

  EXPECT_TRUE(podatnik.PIT11Istnieje());  // the first is of the domestic scope
  EXPECT_TRUE(podatnik.PITRGlownyIstnieje());
  EXPECT_TRUE(podatnik.PITRZalaczIstnieje());
  zalacznik->Zakres->Rozszerzony->SetValue(true);
  // The other PIT-11 has been of the extended scope from the start, so after this change the
  // taxpayer has none of the domestic scope.
  pit11_a->Zakres->Rozszerzony->SetValue(true);
  set.Licz();
  EXPECT_FALSE(podatnik.PITRZalaczIstnieje());
  EXPECT_FALSE(podatnik.PIT11Istnieje());

  TCalcPodatnik& malzonek = *PodatnikZestawu(set.set.get(), kdMal);
  pit11.clear();
  EXPECT_TRUE(malzonek.PIT11Exists(&pit11));
  EXPECT_EQ(pit11, std::vector<TPIT11*>{pit11_mal});
  EXPECT_FALSE(malzonek.PITRGlownyZalacznikExists(nullptr));
}

TEST(PersonInputFormsTest, PensionFormsAreToldApartByTheirStrikeOuts) {
  Zestaw set(rroPodatnika);
  TPIT40A11A* form = set.Dodaj<TPIT40A11A>(kdPod);
  set.Licz();
  TCalcPodatnik& osoba = *PodatnikZestawu(set.set.get(), kdPod);
  // With neither word struck out the form counts as a PIT-40A/11A, but as neither of the two
  // separately.
  EXPECT_TRUE(osoba.PIT40A11AIstnieje());
  EXPECT_FALSE(osoba.PIT40AIstnieje());
  EXPECT_FALSE(osoba.PIT11AIstnieje());
  form->SkresleniePIT11A->SetValue(true);
  set.Licz();
  EXPECT_TRUE(osoba.PIT40AIstnieje());
  EXPECT_FALSE(osoba.PIT11AIstnieje());
  // The strike-out of PIT-11A set above is not cleared by the test, yet the answer turns round:
  // the form now counts as a PIT-11A and no longer as a PIT-40A.
  form->SkresleniePIT40A->SetValue(true);
  set.Licz();
  EXPECT_FALSE(osoba.PIT40AIstnieje());
  EXPECT_TRUE(osoba.PIT11AIstnieje());
}

TEST(PersonInputFormsTest, TheFirstInputFormOfAPerson) {
  Zestaw set(rroMalzonkowOsobno);
  // A person with no input forms gets true, so the answer means that no form that counts is there
  // yet.
  EXPECT_TRUE(PierwszyFormularzWejsciowyOsoby(set.set.get(), kdPod));
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  set.Dodaj<TPIT8C>(kdPod);
  set.Dodaj<TPITR>(kdPod);
  EXPECT_FALSE(PierwszyFormularzWejsciowyOsoby(set.set.get(), kdPod));
  // The spouse's forms are not the taxpayer's.
  EXPECT_TRUE(PierwszyFormularzWejsciowyOsoby(set.set.get(), kdMal));
  // A PIT-11 of the extended scope does not count; a PIT-40A/11A does.
  pit11->Zakres->Rozszerzony->SetValue(true);
  // The PIT-8C and the PIT-R are still in the set, so the answer shows that they do not count
  // either. No calculation is run in this test: the query reads the forms as they stand.
  EXPECT_TRUE(PierwszyFormularzWejsciowyOsoby(set.set.get(), kdPod));
  set.Dodaj<TPIT40A11A>(kdPod);
  EXPECT_FALSE(PierwszyFormularzWejsciowyOsoby(set.set.get(), kdPod));
}

TEST(PersonInputFormsTest, TheFirstInputFormSwitchesThePersonsAutomaticSplitsOn) {
  Zestaw set(rroMalzonkowOsobno);
  TCalcPodatnik* osoba = PodatnikZestawu(set.set.get(), kdMal);
  TPFLogiczne* zus = osoba->PodzialSkladekZUSRazemPITWejsc->PodzialKwSkladekZUSPITWejscObliczAuto;
  TPFLogiczne* zdrowotne =
      osoba->PodzialSkladekZdrowotnychRazemPITWejsc->PodzialKwSkladekZdrowotnychPITWejscObliczAuto;
  // Both switches are turned off first, so that finding them on later can only come from adding a
  // form.
  zus->SetValue(false);
  zdrowotne->SetValue(false);
  // The taxpayer's form is not the spouse's first.
  set.Dodaj<TPIT40A11A>(kdPod);
  EXPECT_FALSE(zus->Value());
  set.Dodaj<TPIT11>(kdMal);
  // Licz has not been called, so it is the adding of the form that turns the switches on, not a
  // calculation.
  EXPECT_TRUE(zus->Value());
  EXPECT_TRUE(zdrowotne->Value());
  // The switch has been set for the user but does not become a result, so it can be turned off
  // again, as the next step does.
  EXPECT_FALSE(zus->IsResultField());
  // A later one leaves the user's choice.
  zus->SetValue(false);
  set.Dodaj<TPIT11>(kdMal);
  EXPECT_FALSE(zus->Value());
}

// A position of a return that takes the employment revenue of all the
// person's PIT-11 forms into its adding machine.
class TTestPrzychodZPIT11 : public TKwota2 {
  VAXO_NODE_CLASS(TTestPrzychodZPIT11, TKwota2)
 public:
  using TKwota2::TKwota2;
  // The PIT-11 forms are looked up afresh at each calculation, so forms added or removed since the
  // last one are taken into account.
  void DoCalculate() override {
    TKwota2::DoCalculate();
    std::vector<TPIT11*> formularze;
    PodatnikZestawu(this, kdPod)->PIT11Exists(&formularze);
    // The amount is read from SP, while the test enters it in SPKraj, so it has to pass through
    // each PIT-11's own calculation first.
    DodajDoSumatora(
        this, formularze, [](TPIT11* pit11) { return pit11->SP->PrzychodSP; }, "Dane z PIT-11");
  }
};

class TTestZeznanieZPIT11 : public TFormularzKogoData {
  VAXO_NODE_CLASS(TTestZeznanieZPIT11, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override {
    TFormularzKogoData::InitializeChilds();
    Przychod = MakeNode<TTestPrzychodZPIT11>(this, "Przychód");
  }
  // The position under test; null until InitializeChilds has made it.
  TTestPrzychodZPIT11* Przychod = nullptr;
};

TEST(PersonInputFormsTest, TwoPit11OfAPersonAreSummedInWhatTheReturnReads) {
  Zestaw set(rroMalzonkowOsobno);
  // The return is added before the PIT-11 forms it reads, so a right sum cannot rest on the forms
  // standing ahead of it in the set.
  TTestZeznanieZPIT11* zeznanie = set.Dodaj<TTestZeznanieZPIT11>(kdPod);
  TPIT11* pierwszy = set.Dodaj<TPIT11>(kdPod);
  TPIT11* drugi = set.Dodaj<TPIT11>(kdPod);
  TPIT11* malzonka = set.Dodaj<TPIT11>(kdMal);
  pierwszy->SPKraj->PrzychodSP->SetValue(Zlote(1000));
  drugi->SPKraj->PrzychodSP->SetValue(Grosze(234567));
  // The spouse's amount is there to be left out: with it the sum would be 13344,67.
  malzonka->SPKraj->PrzychodSP->SetValue(Zlote(9999));
  set.Licz();
  TTestPrzychodZPIT11* przychod = zeznanie->Przychod;
  EXPECT_EQ(przychod->Value(), Grosze(334567));  // 1000,00 + 2345,67 = 3345,67
  // One entry for each of the taxpayer's two PIT-11 forms. This is an ASSERT because the entries
  // are then taken by index.
  ASSERT_EQ(przychod->Sumator()->Count(), 2);
  EXPECT_EQ(przychod->Sumator()->GetItem(0)->Description(), "Dane z PIT-11");
  EXPECT_TRUE(przychod->Sumator()->GetItem(1)->Calculated());

  // A change of a PIT-11 reaches the return.
  drugi->SPKraj->PrzychodSP->SetValue(Zlote(500));
  set.Licz();
  EXPECT_EQ(przychod->Value(), Zlote(1500));  // 1000,00 + 500,00

  // So does a removed form, and one left empty adds nothing.
  set->RemoveItem(set->ItemIndex(pierwszy));
  // The remaining form had 500,00, so the entry made for it earlier has to disappear and not stay
  // behind as a zero.
  drugi->SPKraj->PrzychodSP->SetEmpty(true);
  set.Licz();
  EXPECT_EQ(przychod->Sumator()->Count(), 0);
  // With no entries the position is empty, which is not the same as holding 0,00.
  EXPECT_TRUE(przychod->Empty());
}

}  // namespace
}  // namespace calc::test::wejsciowe

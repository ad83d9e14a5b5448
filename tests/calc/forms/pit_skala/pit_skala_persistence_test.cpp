// A PIT-36/PIT-37 through the set of forms: created by kind, filled,
// saved and loaded back whole with its annexes; and its annex lists, which
// reach the annex models by name and refuse while the library has none.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "calc/engine/format/date_time.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit_skala/annexes/attachment_counts.h"
#include "calc/forms/pit_skala/deductions/losses_description.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitd/pitd.h"
#include "calc/forms/pittp/pittp.h"
#include "calc/forms/pitz/pitz.h"
#include "support/pit_skala_test_support.h"
#include "support/withdrawn_annex_model.h"

namespace calc::test::pit_skala {
namespace {

// Two branches of the same shape hold the same values.
void ExpectSameTree(TFormNode* expected, TFormNode* actual) {
  // Fatal on purpose: the casts below take both nodes for the class found on the expected side.
  // ASSERT returns only from this call, so after a mismatch the caller's loop goes on with the
  // next sibling.
  ASSERT_EQ(actual->ClassName(), expected->ClassName());
  // Equal counts let the last loop index both nodes with one i; a branch that lost or gained a
  // child is reported here and not entered.
  ASSERT_EQ(actual->ChildCount(), expected->ChildCount()) << expected->ClassPath();
  if (expected->Is<TPFLogiczne>()) {
    EXPECT_EQ(static_cast<TPFLogiczne*>(actual)->RawValue(),
              static_cast<TPFLogiczne*>(expected)->RawValue())
        << expected->ClassPath();
  } else if (expected->Is<TPoleFormularza>()) {
    auto* e = static_cast<TPoleFormularza*>(expected);
    auto* a = static_cast<TPoleFormularza*>(actual);
    // Emptiness is compared apart from the text, so that a field which lost its value is not taken
    // for one whose value prints the same.
    EXPECT_EQ(a->GetIsEmptyWithoutCalculation(), e->GetIsEmptyWithoutCalculation())
        << expected->ClassPath();
    EXPECT_EQ(a->AsVariant().AsString(), e->AsVariant().AsString()) << expected->ClassPath();
  }
  // Depth first and by position, so a child that came back in another place fails as well as one
  // with another value.
  for (int i = 0; i < expected->ChildCount(); ++i)
    ExpectSameTree(expected->GetChilds(i), actual->GetChilds(i));
}

// Fills positions of every kind across the return's sections.
void Wypelnij(TPITSkala* pit) {
  // Place 1 gets identity and address, place 2 below only a birth date, so one fully filled and
  // one mostly empty person go through the save.
  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* dane =
      pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1);
  dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetValue("44051401359");
  dane->Nazwisko->SetValue("Kowalski");
  dane->PierwszeImie->SetValue("Jan");
  dane->AdresZamieszkania->Kraj->SetValue("Polska");
  dane->AdresZamieszkania->Miejscowosc->SetValue("Łódź");
  pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(2)->DataUrodzenia->SetValue(
      EncodeDate(1980, 2, 29));
  pit->UrzadSkarbowy->SetValue("Urząd Skarbowy Łódź-Bałuty");
  pit->CelZlozenia->ZlozenieZeznania->Check();
  TDochodyStosunekPracy* praca = pit->DochodyStosunekPracy->GetDochody(1);
  // The 1234 is added in raw currency units, not through Zlote, so the amount has to come back
  // unit for unit and not only in whole złoty.
  praca->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(Zlote(50000) + 1234);
  praca->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPBezAutorskDodatkInf->PIT36PIT37_ppKosztySPIloscSP
      ->ZWieluSP->Check();
  praca->PIT36PIT37_ZalSP->SetValue(Zlote(7000));
  pit->DodatkoweInformacje->GetDodatkoweInformacje(2)->PIT36_RokZwolnieniaArt44Ust7a->SetValue(
      2015);
  // The line break is CR LF. XML readers turn a bare CR LF into LF, so the text comes back whole
  // only if the CR survives the writing.
  pit->PIT36_StratyZLatUbieglychOpis->StratyZLatUbieglychOpisMalzonkow->GetStratyOpis(1)
      ->PIT36_ppStratyZLatUbieglychOpis->SetValue("Najem 2016\r\ndziałalność 2017");
  pit->PIT36_NaleznZalArt44Ust1MMalzonkow->GetKogo(2)->GetKwotyWMiesiacach(12)->SetValue(
      Zlote(321));
  // The leading zeros would vanish if the number were stored or read back as an integer.
  pit->PITSkala_OPP->KRSOPP->SetValue("0000012345");
  pit->PIT36PIT37_IloscPITO->SetValue(1);
  pit->PITSkala_SkresleniePIT36S->SetValue(true);
}

TEST(PITSkalaThroughTheSet, AFilledReturnIsSavedAndLoadedBackWhole) {
  // Declared before both sets, so it is destroyed after them.
  TestZalaczniki zalaczniki;
  Zestaw zestaw(rroMalzonkowRazem);
  TPITSkala* pit = zestaw.PIT(kdPod);
  ASSERT_NE(pit, nullptr);
  Wypelnij(pit);
  // The Add calls give nullptr on refusal, so each annex is confirmed before the calculation; a
  // joint set lets the spouse's annexes hang on the taxpayer's return.
  ASSERT_NE(pit->VaxoB->VaxoBOsoby(kdMal)->AddPITB(), nullptr);
  ASSERT_NE(pit->VaxoZ->VaxoZOsoby(kdMal)->AddPITZ(), nullptr);
  ASSERT_NE(pit->VaxoD->AddPITD(), nullptr);
  ASSERT_NE(pit->Vaxo2K->AddPIT2K(), nullptr);
  // Position 10 of the PIT/Z, typed by the user.
  static_cast<TPITZ*>(pit->VaxoZ->VaxoZOsoby(kdMal)->GetItem(0))
      ->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej->PITZ_PrzychodyNiezwolnione
      ->SetValue(Zlote(12));
  // Calculated before the save, so the text holds computed values next to the typed ones and the
  // comparison covers both.
  zestaw.Licz();
  const std::string tekst = SaveToXmlText(*zestaw.set);

  // The receiving set starts with an undefined kind and no return of its own; the one looked up
  // below can only come from the text.
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  EXPECT_TRUE(wczytany->PominieteFormularze().empty());
  auto* pit2 = static_cast<TPITSkala*>(wczytany->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod));
  ASSERT_NE(pit2, nullptr);
  // Compared before the loaded set is calculated: a calculation here could fill in again a value
  // that the save had lost.
  ExpectSameTree(pit, pit2);

  // Exactly one annex of each kind, on the lists of their persons; the PIT/Z
  // came after its PIT/B.
  EXPECT_EQ(pit2->VaxoB->VaxoBOsoby(kdMal)->Count(), 1);
  EXPECT_EQ(pit2->VaxoB->VaxoBOsoby(kdPod)->Count(), 0);
  ASSERT_EQ(pit2->VaxoZ->VaxoZOsoby(kdMal)->Count(), 1);
  EXPECT_EQ(static_cast<TPITZ*>(pit2->VaxoZ->VaxoZOsoby(kdMal)->GetItem(0))
                ->PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej
                ->PITZ_PrzychodyNiezwolnione->Value(),
            Zlote(12));
  EXPECT_EQ(pit2->VaxoZ->VaxoZOsoby(kdMal)->GetItem(0)->GetKogoForm(), kdMal);
  EXPECT_EQ(pit2->VaxoD->Count(), 1);
  EXPECT_EQ(pit2->Vaxo2K->Count(), 1);

  // Calculated again, the loaded return is the one saved.
  wczytany.Licz();
  // Only the loaded set is calculated a second time. Equality with the untouched original
  // therefore shows that calculating loaded data changes nothing.
  EXPECT_EQ(pit2->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)->Nazwisko->Value(),
            "Kowalski");
  EXPECT_TRUE(pit2->PITSkala_SkresleniePIT36S->Value());
  EXPECT_FALSE(pit2->PITSkala_SkresleniePIT36->Value());
  ExpectSameTree(pit, pit2);
}

TEST(PITSkalaThroughTheSet, ASavedPIT37StaysAPIT37) {
  Zestaw zestaw(rroPodatnika);
  TPITSkala* pit = zestaw.PIT(kdPod);
  // Choice 0 is the PIT-37, as the symbol read at the end shows.
  pit->PITSkala_CzymJestem->SetValue(0);
  zestaw.Licz();
  const std::string tekst = SaveToXmlText(*zestaw.set);
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  auto* pit2 = static_cast<TPITSkala*>(wczytany->PITSkalaWKtorymPodatnikJestPodatnikiem(kdPod));
  ASSERT_NE(pit2, nullptr);
  // The symbol is read only after a calculation, so the test also fails if calculating moves the
  // loaded return to the other form.
  wczytany.Licz();
  EXPECT_EQ(pit2->SymbolFormularza(), "PIT-37");
  EXPECT_EQ(pit2->Version(), "24");
}

TEST(PITSkalaThroughTheSet, TheSetKnowsTheKindByName) {
  EXPECT_NE(TRejestrRodzajowFormularzy::Biblioteki().Znajdz(klasy::kPITSkala), nullptr);
  Zestaw zestaw(rroMalzonkowOsobno);
  ASSERT_NE(zestaw.PIT(kdPod), nullptr);
  ASSERT_NE(zestaw.PIT(kdMal), nullptr);
  // A second return for the same person gives nullptr and leaves the reason in the set's
  // LastError. The first one stays in place: it is looked up again below.
  EXPECT_EQ(zestaw.PIT(kdMal), nullptr);
  EXPECT_EQ(zestaw->LastError(), kOdmowaJedenFormularz);
  // The set aligns the manner of taxation of its returns with its kind.
  zestaw.Licz();
  auto* pit = static_cast<TPITSkala*>(zestaw->PITSkalaWKtorymPodatnikJestPodatnikiem(kdMal));
  EXPECT_TRUE(pit->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->Value());
  EXPECT_EQ(pit->Description(), "PIT-36 (podatnik: współmałżonek B)");
}

// ---------------------------------------------------------------------------
// Annex lists

TEST(PITSkalaAnnexLists, RefuseWhileTheLibraryHasNoModelOfTheAnnex) {
  // Withholds the PIT/TP model for as long as this object lives, which is the whole test; the last
  // check relies on that.
  TBezModeluZalacznika bez_modelu_pittp(pittp::TPITTP::StaticClass());
  Zestaw zestaw(rroPodatnika);
  TPITSkala* pit = zestaw.PIT(kdPod);
  TPIT36_VaxoTP* bez_modelu = pit->VaxoTP->GetVaxoTP(1);
  EXPECT_EQ(bez_modelu->AddPITTP(), nullptr);
  EXPECT_EQ(bez_modelu->LastError(), kOdmowaBrakModeluZalacznika);
  EXPECT_EQ(bez_modelu->LastErrorMessage(),
            "Ten rodzaj załącznika (PIT/TP) nie jest dostępny w tej wersji programu");
  EXPECT_EQ(bez_modelu->Count(), 0);

  // A list with a model makes the library's annex.
  TPIT36_VaxoB* lista = pit->VaxoB->GetVaxoB(1);
  // The refusal above belongs to the other list: this one succeeds and its own LastError stays 0.
  TFormularz* pitb = lista->AddPITB();
  ASSERT_NE(pitb, nullptr);
  EXPECT_EQ(lista->LastError(), 0);
  EXPECT_EQ(pitb->ClassName(), "TPITB");
  // The class name alone is not enough, because a class registered under the same name can stand
  // in for the library's; the cast tells the two apart.
  EXPECT_NE(dynamic_cast<::calc::TPITB*>(pitb), nullptr);
  EXPECT_EQ(pitb->Caption(), "PIT/B");
  EXPECT_EQ(pitb->GetKogoForm(), kdPod);
  EXPECT_EQ(lista->Count(), 1);
  // The lists without a model stay refusing.
  EXPECT_EQ(pit->VaxoTP->GetVaxoTP(1)->AddPITTP(), nullptr);
}

TEST(PITSkalaAnnexLists, OutsideASetAListAddsNothing) {
  TestZalaczniki zalaczniki;
  // The null parent leaves the list outside any set. The result is nullptr as in a refusal, but
  // LastError stays 0, so a caller cannot rely on the error code alone to know that nothing was
  // added.
  TOwned<TVaxoO> lista(MakeNode<TVaxoO>(nullptr, kdPod, true, "Vaxo O", true));
  EXPECT_EQ(lista->AddPITO(), nullptr);
  EXPECT_EQ(lista->LastError(), 0);
}

TEST(PITSkalaAnnexLists, RegistryRefusesAClassThatIsNoAnnex) {
  // A return is a form but not an annex, and the registry answers with an exception instead of
  // ignoring the call.
  EXPECT_THROW(
      TRejestrRodzajowFormularzy::Biblioteki().RejestrujZalacznik(TPITSkala::StaticClass()),
      vaxo::Exception);
  // A class registered under a name the library's model holds stands in
  // for it while registered.
  EXPECT_EQ(TRejestrRodzajowFormularzy::Biblioteki().ZnajdzZalacznik("TPITD"),
            &::calc::TPITD::StaticClass());
  {
    // Inside this namespace TPITD is the test's class and ::calc::TPITD the library's. Both answer
    // to one name, so they are compared by address. The block ends the registration, after which
    // the library's class must be found again.
    TRejestracjaRodzajuZalacznika pitd(TPITD::StaticClass());
    EXPECT_EQ(TRejestrRodzajowFormularzy::Biblioteki().ZnajdzZalacznik("TPITD"),
              &TPITD::StaticClass());
  }
  EXPECT_EQ(TRejestrRodzajowFormularzy::Biblioteki().ZnajdzZalacznik("TPITD"),
            &::calc::TPITD::StaticClass());
}

}  // namespace
}  // namespace calc::test::pit_skala

// The information returns saved with their set and loaded back: every
// position, the version a creator set, and the PIT-R attached to a PIT-11.
#include <gtest/gtest.h>

#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "support/input_form_test_support.h"

namespace calc::test::wejsciowe {
namespace {

// Two branches of the same shape hold the same values and choices.
void ExpectSameBranch(TFormNode* expected, TFormNode* actual) {
  // A failed ASSERT leaves only this call, and the callers go on with the next branch. It guards
  // the casts below, which take the actual node to be of the same class as the expected one.
  ASSERT_EQ(actual->ClassName(), expected->ClassName());
  // Equal counts are needed before the loop at the end, which uses one index for the children of
  // both nodes.
  ASSERT_EQ(actual->ChildCount(), expected->ChildCount()) << expected->ClassPath();
  // A yes/no box left unticked is saved as one never written: both read as
  // not ticked.
  if (expected->Is<TPFLogiczne>()) {
    EXPECT_EQ(static_cast<TPFLogiczne*>(actual)->RawValue(),
              static_cast<TPFLogiczne*>(expected)->RawValue())
        << expected->ClassPath();
  } else if (expected->Is<TPoleFormularza>()) {
    // Emptiness is compared apart from the text, so an empty position is told from a filled one
    // even where both would read the same.
    auto* e = static_cast<TPoleFormularza*>(expected);
    auto* a = static_cast<TPoleFormularza*>(actual);
    EXPECT_EQ(a->Empty(), e->Empty()) << expected->ClassPath();
    EXPECT_EQ(a->AsVariant().AsString(), e->AsVariant().AsString()) << expected->ClassPath();
  }
  // The version belongs to the form and not to a position, so comparing the positions would not
  // notice its loss.
  if (expected->IsForm()) {
    EXPECT_EQ(static_cast<TFormularz*>(actual)->Version(),
              static_cast<TFormularz*>(expected)->Version());
  }
  for (int i = 0; i < expected->ChildCount(); ++i)
    ExpectSameBranch(expected->GetChilds(i), actual->GetChilds(i));
}

// Forms of four kinds are filled in for two persons, calculated, saved as text and loaded into
// another set. The trees are compared twice: as loaded, which tests the saving, and after a new
// calculation, which tests that the loaded data still works.
TEST(InputFormsPersistenceTest, EachInputFormIsSavedAndLoadedWithTheSet) {
  Zestaw set(rroMalzonkowOsobno);
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  pit11->SetVersion("24");
  // The quotation marks and the Polish letter have to survive the writing and reading of the XML
  // text.
  pit11->NazwaOpisPlatnika->SetValue("Płatnik \"A\" sp. z o.o.");
  pit11->SPKraj->PrzychodSP->SetValue(Grosze(5432110));
  pit11->SPKraj->KosztUstawaSP->SetValue(Grosze(133500));
  pit11->SP->ZaliczkaSP->SetValue(Zlote(3210));
  pit11->SkladkaZUS->SetValue(Grosze(744770));
  pit11->DaneIdentOsFiz->IdPESELLubNIP->SetValue("44051401458");
  pit11->SP->RodzajStosKosztSP->SetValue(0);
  // This PIT-R hangs under the PIT-11 and is reached through VaxoR, unlike the spouse's PIT-R
  // below, which is added to the set itself.
  TPITR* zalacznik = pit11->VaxoR->AddPITR();
  zalacznik->SetVersion("19");
  zalacznik->Miesiac(4)->KwWyplaconaKraj->SetValue(Zlote(600));
  zalacznik->Miesiac(4)->KwWolnaArt21Ust1Pkt17Kraj->SetValue(Zlote(100));
  TPIT11* pit11_mal = set.Dodaj<TPIT11>(kdMal);
  // In the extended scope the revenue is entered in SP itself, while the taxpayer's form above has
  // it entered in SPKraj.
  pit11_mal->Zakres->Rozszerzony->SetValue(true);
  pit11_mal->SP->PrzychodSP->SetValue(Zlote(10));

  TPIT8C* pit8c = set.Dodaj<TPIT8C>(kdPod);
  pit8c->PIT8C_ZbyciePapierWartosc->Przychod->SetValue(Zlote(1000));
  pit8c->PIT8C_ZbyciePapierWartosc->Koszt->SetValue(Zlote(1200));
  pit8c->PIT8C_InformPrzychodPapierWartoscAOpodatk->PodlegaOpodatkCzesc->SetValue(true);
  pit8c->PIT8C_PrzychodZbyciePapierWartoscArt19->SetValue(Zlote(50));
  pit8c->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19->SetValue(Zlote(20));

  TPIT40A11A* pit40a = set.Dodaj<TPIT40A11A>(kdMal);
  pit40a->SkresleniePIT11A->SetValue(true);
  pit40a->PrzychodEmerytKraj->SetValue(Zlote(30000));
  pit40a->ZaliczkaEmerytKraj->SetValue(Zlote(2700));
  pit40a->PodatekNalezny->SetValue(Zlote(2500));

  TPITR* pitr = set.Dodaj<TPITR>(kdMal);
  pitr->Miesiac(12)->KwWyplaconaKraj->SetValue(Zlote(250));
  // The calculation comes before saving, so that computed positions are part of what is saved and
  // compared.
  set.Licz();

  const std::string text = SaveToXmlText(*set);
  // The loading set starts with rroUndefined, and the test prepares nothing in it for spouses or
  // for their forms.
  Zestaw loaded(rroUndefined);
  LoadFromXmlText(*loaded, text);
  // A form passed over in loading would be listed here.
  EXPECT_TRUE(loaded->PominieteFormularze().empty());
  // An ASSERT, because the loop takes the items of both sets by the same index.
  ASSERT_EQ(loaded->Count(), set->Count());
  for (int i = 0; i < set->Count(); ++i) {
    auto* e = static_cast<TCustomFormularzKogoData*>(set->GetItem(i));
    auto* a = static_cast<TCustomFormularzKogoData*>(loaded->GetItem(i));
    EXPECT_EQ(a->KogoDane(), e->KogoDane());
    ExpectSameBranch(e, a);
  }
  // Item 0 is the taxpayer's PIT-11, which was added first; loading keeps the order of the forms.
  auto* loaded_pit11 = static_cast<TPIT11*>(loaded->GetItem(0));
  ASSERT_EQ(loaded_pit11->VaxoR->Count(), 1);
  // The person is checked on the attached form too, although AddPITR was not told whose form it
  // is.
  EXPECT_EQ(loaded_pit11->VaxoR->PITR(0)->KogoDane(), kdPod);
  EXPECT_EQ(loaded_pit11->VaxoR->PITR(0)->Version(), "19");

  // Calculated again, the loaded set gives what the saved one gave.
  loaded.Licz();
  // Only the loaded set is calculated again; the saved one still holds its results from before
  // saving.
  for (int i = 0; i < set->Count(); ++i) ExpectSameBranch(set->GetItem(i), loaded->GetItem(i));
  EXPECT_EQ(loaded_pit11->CzynSpol->PrzychodCzynnSpolKraj->Value(), Zlote(500));  // 600 - 100
  EXPECT_EQ(loaded_pit11->SP->DochodSP->Value(), Grosze(5298610));  // 54321,10 - 1335,00
}

}  // namespace
}  // namespace calc::test::wejsciowe

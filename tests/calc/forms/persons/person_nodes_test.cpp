// The persons of a return as the set of forms holds them.
#include "calc/forms/persons/person_nodes.h"

#include <gtest/gtest.h>

#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/set/form_set.h"

namespace calc {
namespace {

// Builds a set of forms for a given settlement kind and looks at the two person nodes under its
// Podatnicy. The first test reads a fresh set: captions, form flags and the keys by which a field
// pairs with others. The second writes through the TKopieDanychOsob object got from Podatnicy,
// then reads the same nodes back to see where the values landed.
TEST(PersonNodes, BothPersonsExistOnEveryReturnWithTheirFields) {
  TOwned<TZestawFormularzy> set(TZestawFormularzy::Create(rroPodatnika));
  ASSERT_NE(set->Podatnicy, nullptr);
  TCalcPodatnik* taxpayer = set->Podatnicy->GetPodatnik(kdPod);
  TCalcPodatnik* spouse = set->Podatnicy->GetPodatnik(kdMal);
  ASSERT_TRUE(taxpayer && spouse);
  // An undefined person yields null, not one of the two persons as a fallback.
  EXPECT_EQ(set->Podatnicy->GetPodatnik(kdUndef), nullptr);
  EXPECT_EQ(taxpayer->Caption(), "Dane podatnika");
  EXPECT_EQ(spouse->Caption(), "Dane małżonka");
  EXPECT_TRUE(taxpayer->PodatnikOnForm());
  // The spouse's node exists although the taxpayer settles alone, so a non-null pointer says
  // nothing about being on the form; this flag does.
  EXPECT_FALSE(spouse->PodatnikOnForm());
  EXPECT_EQ(spouse->DaneIdentyfikacyjne->MalzonekZmarl->Caption(),
            "Zmarł(-a) w trakcie 2018 r. lub po upływie 2018 r. przed złożeniem zeznania "
            "podatkowego");
  // Each field pairs with the forms' fields of its kind and its person.
  EXPECT_EQ(taxpayer->DaneIdentyfikacyjne->Nazwisko->SynchroTypes(), TNazwisko::kKluczRodzaju);
  EXPECT_EQ(taxpayer->DaneIdentyfikacyjne->Nazwisko->GetContextData(), kKluczOsobyPodatnika);
  EXPECT_EQ(spouse->UrzadSkarbowy->GetContextData(), kKluczOsobyMalzonka);
  EXPECT_TRUE(spouse->DaneIdentyfikacyjne->Kraj->Synchronizowane());
  EXPECT_FALSE(spouse->DaneIdentyfikacyjne->Nazwisko->Synchronizowane());
}

TEST(PersonNodes, AValueLoadedIntoAFormFieldReachesThePersonsCopyByItsKind) {
  TOwned<TZestawFormularzy> set(TZestawFormularzy::Create(rroMalzonkowRazem));
  TKopieDanychOsob* copies = KopieDanychOsob(set->Podatnicy);
  ASSERT_NE(copies, nullptr);
  copies->ZapiszDaneOsoby(kdMal, TNazwisko::kKluczRodzaju, Variant::FromString("Nowak"));
  copies->ZapiszDaneOsoby(kdPod, TPodatnBezMalzonk::kKluczRodzaju, Variant::FromBoolean(true));
  copies->ZapiszDaneOsoby(kdPod, "{00000000-0000-0000-0000-000000000000}",
                          Variant::FromString("nic"));
  EXPECT_EQ(set->Podatnicy->GetPodatnik(kdMal)->DaneIdentyfikacyjne->Nazwisko->Value(), "Nowak");
  // The surname was written for kdMal alone. The taxpayer's stays empty because the person, and
  // not only the field's kind, picks the target.
  EXPECT_TRUE(set->Podatnicy->GetPodatnik(kdPod)->DaneIdentyfikacyjne->Nazwisko->Empty());
  EXPECT_TRUE(
      set->Podatnicy->GetPodatnik(kdPod)->DaneIdentyfikacyjne->PodatnikBezMalzonek->Value());
}

}  // namespace
}  // namespace calc

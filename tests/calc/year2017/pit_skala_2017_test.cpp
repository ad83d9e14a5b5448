// The PIT-36/PIT-37 of the 2017 build: the same model without the parts
// the 2017 forms did not have.
#include <gtest/gtest.h>

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit_skala/annexes/attachment_counts.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/settlement/refund_account.h"
#include "calc/forms/set/form_set.h"

namespace calc {
namespace {

TEST(PITSkala2017, HasNoPartsOf2018AndTheTablesOf2017) {
  TOwned<TZestawFormularzy> zestaw(TZestawFormularzy::Create(rroMalzonkowRazem));
  auto* pit = static_cast<TPITSkala*>(zestaw->AddForm("TPITSkala", kdPod));
  ASSERT_NE(pit, nullptr) << zestaw->LastErrorMessage();
  zestaw->GlobalSettings().PerformCalculations();

  // Ninety children less the strike-outs, the estate's add-back, year and
  // signature, the unregistered activity, the art. 30g and art. 44 ust. 1
  // monthly tables (one table of advances instead), the refund account and
  // the KDR, the new PIT/TP and PIT/MIT lists (a PIT/TP count in place of
  // the PIT/MIT count).
  EXPECT_EQ(pit->ChildCount(), 74);
  EXPECT_EQ(pit->PITSkala_SkresleniePIT36, nullptr);
  EXPECT_EQ(pit->PIT36_ImieNazwPodpisZarzadcySukcesyj, nullptr);
  EXPECT_EQ(pit->DzialNierejestrArt20Ust1baPakietMalzonkow, nullptr);
  EXPECT_EQ(pit->PIT36_NaleznZalArt44Ust1MMalzonkow, nullptr);
  ASSERT_NE(pit->NalezneZalArt44Ust1Malzonkow, nullptr);
  EXPECT_EQ(pit->PIT37_PelnyNumerRach, nullptr);
  EXPECT_EQ(pit->VaxoMIT, nullptr);
  EXPECT_EQ(pit->VaxoTPNew, nullptr);
  EXPECT_EQ(pit->PIT36_IloscPITMIT, nullptr);
  ASSERT_NE(pit->PIT36_IloscPITTP, nullptr);
  EXPECT_EQ(pit->PIT36_IloscPITTP->Caption(), "PIT/TP\r\n... należy podać liczbę załączników");
  EXPECT_TRUE(pit->ListaNieWypelnianychPolPIT36S().empty());
  EXPECT_FALSE(pit->STypeFormul());

  // The business advance with its two sub-positions; the losses block
  // without the 2018 positions.
  TPIT36_ZalDG* zaliczka = pit->DochodyDG->GetDochody(2)->PIT36_ZalDG;
  ASSERT_NE(zaliczka->PIT36_pp2ZalDG, nullptr);
  EXPECT_EQ(
      zaliczka->PIT36_pp2ZalDG->Caption(),
      "Kwota zaliczek, jeśli małżonek obliczał zaliczkę metodą uproszczoną lub korzystał w roku "
      "podatkowym ze zwolnienia (art. 44 ust. 7a ustawy)\r\n(wybierz właściwe podpole)");
  TOdliczeniaOdDochoduStratOsoby* straty = pit->OdliczeniaOdDochoduStratMalzonkow->GetDochody(1);
  EXPECT_EQ(straty->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b, nullptr);
  EXPECT_EQ(straty->PIT36_StratNieodliczPrzezZmarlPrzeds, nullptr);
  EXPECT_EQ(straty->PIT36_DochodPoOdliczenCzesc, nullptr);
  EXPECT_EQ(straty->PIT36_StratyZLatUbieglych->PIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba,
            nullptr);
  // The art. 44 ust. 1a, 1c and 7 table names its quarters.
  EXPECT_EQ(pit->NalezneZalArt44Ust1a1cI7UstawyMalzonkow->GetNalezneZaliczki(1)
                ->GetKwotyWMiesiacach(6)
                ->Caption(),
            "Należne zaliczki, o których mowa w art. 44 ust. 1a, 1c i 7 ustawy\r\nVI / II "
            "kwartał\r\nNależna "
            "zaliczka");

  EXPECT_EQ(pit->Rok->Value(), 2017);
  EXPECT_EQ(pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(1)
                ->PodatnBezMalzonk->Caption(),
            "przez cały 2017 rok podatnik nie miał małżonka (był kawalerem, panną, rozwodnikiem, "
            "wdowcem - "
            "małżonek zmarł przed 2017 rokiem)");
}

}  // namespace
}  // namespace calc

// The PIT-28 of the 2017 build: version 20 without the title strike-outs,
// the 12,5 % rate, the tax after the PIT/O deductions, the administrator's
// signature and the family card; the PIT/D code names the plain returns,
// the housing positions take the PIT/D amounts as they are, and a count
// typed without its annexes is explained in the older words. Its PIT-28/A
// is version 17 without the 12,5 % rows, and neither annex names the
// positions of a PIT-28S.
#include <gtest/gtest.h>

#include <string>

#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28a/pit28a.h"
#include "calc/forms/pit28/pit28b/pit28b.h"
#include "calc/forms/set/form_set.h"

namespace calc {
namespace {

struct ZeznaniePIT28_2017 {
  ZeznaniePIT28_2017() : set(TZestawFormularzy::Create(rroPodatnika)) {
    pit = static_cast<TPIT28*>(set->AddForm("TPIT28", kdPod));
    Licz();
  }
  void Licz() const { set->GlobalSettings().PerformCalculations(); }
  TOwned<TZestawFormularzy> set;
  TPIT28* pit = nullptr;
};

TEST(PIT28_2017, TheReturnHasTheFormOfTheYear) {
  ZeznaniePIT28_2017 z;
  ASSERT_NE(z.pit, nullptr);
  EXPECT_EQ(z.pit->Version(), "20");
  EXPECT_EQ(z.pit->PIT28_Rok->Value(), 2017);
  EXPECT_EQ(z.pit->PIT28_SkresleniePIT28, nullptr);
  EXPECT_EQ(z.pit->PIT28_SkresleniePIT28S, nullptr);
  EXPECT_FALSE(z.pit->GetSTypeFormul());
  EXPECT_EQ(z.pit->PIT28_PrzychNajem125, nullptr);
  EXPECT_EQ(z.pit->PIT28_PrzychRazem125, nullptr);
  EXPECT_EQ(z.pit->PIT28_Przych125art17, nullptr);
  EXPECT_EQ(z.pit->PIT28_Ryczalt125, nullptr);
  EXPECT_EQ(z.pit->PIT28_PodatekZaplaconyZaGranica->PIT28_ppPodatekZaplaconyZaGranicaPrzych125,
            nullptr);
  EXPECT_EQ(z.pit->PIT28_RyczaltPoOdliczeniach, nullptr);
  EXPECT_EQ(z.pit->PIT28_ImieNazwPodpisZarzadcySukcesyj, nullptr);
  EXPECT_EQ(z.pit->PosiadaWaznKDR, nullptr);
  EXPECT_EQ(z.pit->PIT28_KodFormularzaDlaPITD->PIT28EnumItem->Caption(), "PIT-28");
  EXPECT_EQ(z.pit->PIT28_KodFormularzaDlaPITD->PIT36EnumItem->Caption(), "PIT-36");
  // The housing deductions are the PIT/D amounts, with the parts for this
  // year and the following ones below them.
  EXPECT_EQ(z.pit->PIT28_OdliczMieszkOdPrzychPoLimicie, nullptr);
  EXPECT_EQ(z.pit->PIT28_OdliczMieszkOdPodPoLimicie, nullptr);
  ASSERT_NE(z.pit->PIT28_OdliczeniaMieszkanioweOdPrzychodu, nullptr);
  EXPECT_EQ(z.pit->PIT28_OdliczeniaMieszkanioweOdPrzychodu->PIT28_WydatkiMieszkDoOdliczWRokuPodatk
                ->Caption(),
            "Wydatki mieszkaniowe do odliczenia w roku podatkowym");
  ASSERT_NE(z.pit->PIT28_OdliczeniaMieszkanioweOdRyczaltu, nullptr);
  EXPECT_EQ(
      z.pit->PIT28_OdliczeniaMieszkanioweOdRyczaltu->PIT28_UlgiMieszkDoOdliczWLatachNast->Caption(),
      "Ulgi mieszkaniowe do odliczenia w latach następnych");
}

TEST(PIT28_2017, ACountTypedWithoutItsAnnexesIsExplainedInTheOlderWords) {
  ZeznaniePIT28_2017 z;
  TPIT28_IloscPIT28A* ilosc = z.pit->PIT28_IloscPIT28A;
  ilosc->SetValue(1);
  ilosc->SetCalcLockByUser(true);
  z.set->SetCheckAllErrors(true);
  z.Licz();
  ASSERT_EQ(ilosc->ErrorCount(), 1);
  EXPECT_EQ(ilosc->Errors()->GetError(0)->Text(),
            "Podano liczbę załączników PIT-28/A a faktycznie nie załączono do zestawu żadnego "
            "załącznika PIT-28/A.");
}

TEST(PIT28_2017, TheAnnexesHaveTheFormsOfTheYear) {
  ZeznaniePIT28_2017 z;
  auto* a = static_cast<TPIT28A*>(z.pit->PIT28_Vaxo28A->AddPIT28A());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Version(), "17");
  EXPECT_EQ(a->PIT28A_PrzychNajem125, nullptr);
  EXPECT_EQ(a->PIT28A_Przych125art17, nullptr);
  auto* b = static_cast<TPIT28B*>(z.pit->PIT28_Vaxo28B->AddPIT28B());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Version(), "14");
  // No PIT-28S: the exempt revenue is no error.
  a->PIT28A_PrzychDG30->PIT28A_pp2PrzychDG30Polska->SetValue(Zlote(10));
  b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1->PIT28B_Przych30
      ->PIT28B_pp2Przych30Polska->SetValue(Zlote(10));
  z.Licz();
  for (TFormNode* pole :
       {static_cast<TFormNode*>(a->PIT28A_PrzychDG30->PIT28A_pp2PrzychDG30Polska),
        static_cast<TFormNode*>(b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1
                                    ->PIT28B_Przych30->PIT28B_pp2Przych30Polska)})
    for (int i = 0; i < pole->ErrorCount(); ++i)
      EXPECT_NE(pole->Errors()->GetError(i)->Weight(), errHigh);
}

}  // namespace
}  // namespace calc

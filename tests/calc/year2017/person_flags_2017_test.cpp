// The person and settlement flags and the address synchronisation in the
// 2017 build: no group of who files (the year has no returns of an
// enterprise in inheritance) and no title strike-outs on the PIT-28; the
// spouse's address on a return with a deceased spouse is not reported; the
// rest works as in 2018.
#include <gtest/gtest.h>

#include <string>

#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/address_sync.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"

namespace calc {
namespace {

struct ZestawFlag2017 {
  explicit ZestawFlag2017(TEnumRodzajRozliczenia pRodzaj)
      : set(TZestawFormularzy::Create(pRodzaj)) {}
  TPITSkala* PIT() const { return static_cast<TPITSkala*>(set->AddForm("TPITSkala", kdPod)); }
  TDaneIdentyfikacyjnePodatnika* Dane(TKogoDane pKogo) const {
    return set->Podatnicy->GetPodatnik(pKogo)->DaneIdentyfikacyjne;
  }
  void Licz() const { set->GlobalSettings().PerformCalculations(); }
  TOwned<TZestawFormularzy> set;
};

TEST(PersonFlags2017, TheYearHasNoEstateReturns) {
  ZestawFlag2017 z(rroPodatnika);
  EXPECT_EQ(z.set->RozliczCzyje(), nullptr);
  // The two cross-form generators, the kind, the IKZE and internet totals,
  // the spouses' shared child relief and their individual amounts of it, the
  // two OPP texts, the persons, the spouses' health split, the eleven nodes
  // of the address synchronisation and the PIT-11 cost-type rules.
  EXPECT_EQ(z.set->ChildCount(), 23);
  auto* pit28 = static_cast<TPIT28*>(z.set->AddForm(FormularzKogoDataClass<TPIT28>(), kdPod));
  ASSERT_NE(pit28, nullptr);
  EXPECT_EQ(pit28->PIT28_SkresleniePIT28, nullptr);
  EXPECT_EQ(pit28->PIT28_SkresleniePIT28S, nullptr);
}

TEST(PersonFlags2017, AnAddressKeepsInStepAndTheDeceasedSpousesAddressIsNotReported) {
  ZestawFlag2017 z(rroMalzonkowRazem);
  TPITSkala* pit = z.PIT();
  ASSERT_NE(pit, nullptr);
  z.Licz();
  TAdresZKrajem* malzonka =
      pit->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(2)->AdresZamieszkania;
  malzonka->Miejscowosc->SetValue("Kłodawa");
  z.Licz();
  EXPECT_EQ(z.Dane(kdMal)->Miejscowosc->Value(), "Kłodawa");

  z.Dane(kdMal)->MalzonekZmarl->SetValue(true);
  z.set->SetCheckAllErrors(true);
  z.Licz();
  ASSERT_TRUE(pit->OpodatkowanieZMalzonkiemZmarlym());
  for (TFormNode* pole : malzonka->Childs())
    for (int i = 0; i < pole->ErrorCount(); ++i)
      EXPECT_NE(pole->Errors()->GetError(i)->Weight(), errHigh) << pole->ClassName();
}

}  // namespace
}  // namespace calc

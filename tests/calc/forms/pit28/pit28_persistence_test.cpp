// A PIT-28 saved and loaded again: every kind of annex it holds comes back
// with its values; a node of an annex the return does not hold is passed
// over; an annex its list now refuses is left out and the rest loads.
#include <gtest/gtest.h>

#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pitd/pitd.h"
#include "support/pit28_test_support.h"

namespace calc::test::ryczalt {
namespace {

TPIT28* PIT28Zestawu(TZestawFormularzy& pZestaw) {
  for (int i = 0; i < pZestaw.Count(); ++i)
    if (auto* pit = dynamic_cast<TPIT28*>(pZestaw.GetItem(i))) return pit;
  return nullptr;
}

TEST(PIT28Zapis, EveryAnnexIsRebuiltWithItsValues) {
  ZeznaniePIT28 z;
  TPIT28* pit = z.pit;
  TPIT28A* a1 = z.DodajPIT28A();
  TPIT28A* a2 = z.DodajPIT28A();
  TPIT28B* b = z.DodajPIT28B();
  ASSERT_NE(a2, nullptr);
  ASSERT_NE(b, nullptr);
  a1->PIT28A_Rodzaj->SetValue("ślusarstwo");
  a2->PIT28A_PrzychDG30->PIT28A_pp1PrzychDG30Polska->SetValue(Zlote(150) + 5000);
  b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1->PIT28B_Udzial->SetValue(12.5L);
  ASSERT_NE(pit->PIT28_VaxoO->AddPITO(), nullptr);
  ASSERT_NE(pit->PIT28_VaxoD->AddPITD(), nullptr);
  ASSERT_NE(pit->PIT28_Vaxo2K->AddPIT2K(), nullptr);
  ASSERT_NE(pit->PIT28_SPRMTy->AddSPRMT(), nullptr);
  ASSERT_NE(pit->PIT28_ORDZUy->AddORDZU(), nullptr);
  ASSERT_NE(pit->PIT28_USPWy->AddUSPW(), nullptr);
  pit->PIT28_TelFaxEmail->SetValue("tel. 600 100 200");
  z.PIT28S();
  z.Licz();
  const std::string tekst = SaveToXmlText(*z.zestaw.set);

  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  EXPECT_TRUE(wczytany->PominieteFormularze().empty());
  TPIT28* pit2 = PIT28Zestawu(*wczytany.set);
  ASSERT_NE(pit2, nullptr);
  EXPECT_TRUE(pit2->GetSTypeFormul());
  EXPECT_EQ(pit2->PIT28_TelFaxEmail->Value(), "tel. 600 100 200");
  ASSERT_EQ(pit2->PIT28_Vaxo28A->Count(), 2);
  ASSERT_EQ(pit2->PIT28_Vaxo28B->Count(), 1);
  EXPECT_EQ(pit2->PIT28_VaxoO->Count(), 1);
  EXPECT_EQ(pit2->PIT28_VaxoD->Count(), 1);
  EXPECT_EQ(pit2->PIT28_Vaxo2K->Count(), 1);
  EXPECT_EQ(pit2->PIT28_SPRMTy->Count(), 1);
  EXPECT_EQ(pit2->PIT28_ORDZUy->Count(), 1);
  EXPECT_EQ(pit2->PIT28_USPWy->Count(), 1);
  // The annexes in their saved order, with their values.
  EXPECT_EQ(pit2->PIT28_Vaxo28A->ItemAs<TPIT28A>(0)->PIT28A_Rodzaj->Value(), "ślusarstwo");
  auto* a = pit2->PIT28_Vaxo28A->ItemAs<TPIT28A>(1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->PIT28A_PrzychDG30->Value(), Zlote(150) + 5000);
  auto* b2 = pit2->PIT28_Vaxo28B->ItemAs<TPIT28B>(0);
  ASSERT_NE(b2, nullptr);
  EXPECT_EQ(b2->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1->PIT28B_Udzial->Value(),
            12.5L);
  EXPECT_EQ(pit2->PIT28_IloscPIT28A->Value(), 2);
  EXPECT_EQ(pit2->PIT28_IloscPIT28B->Value(), 1);
}

TEST(PIT28Zapis, AnAnnexTheReturnDoesNotHoldOrItsListRefusesIsLeftOut) {
  ZeznaniePIT28 z;
  ASSERT_NE(z.pit->PIT28_VaxoD->AddPITD(), nullptr);
  TPIT28A* a = z.DodajPIT28A();
  ASSERT_NE(a, nullptr);
  a->PIT28A_MiejsceProwadzenia->SetValue("Gdańsk");
  z.Licz();
  std::string tekst = SaveToXmlText(*z.zestaw.set);
  // A PIT/B (which a PIT-28 has no list for) and a second PIT/D (one is all
  // a set may hold) put before the PIT-28/A.
  const std::size_t pitd = tekst.find("<TPITD ");
  const std::size_t koniec = tekst.find("</TPITD>");
  ASSERT_NE(pitd, std::string::npos);
  ASSERT_NE(koniec, std::string::npos);
  const std::string drugi_pitd = tekst.substr(pitd, koniec + 8 - pitd);
  const std::size_t at = tekst.find("<TPIT28A ");
  ASSERT_NE(at, std::string::npos);
  tekst.insert(at, "<TPITB kogodata=\"kdPod\"/>" + drugi_pitd);

  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  TPIT28* pit = PIT28Zestawu(*wczytany.set);
  ASSERT_NE(pit, nullptr);
  EXPECT_EQ(pit->PIT28_VaxoD->Count(), 1);
  ASSERT_EQ(pit->PIT28_Vaxo28A->Count(), 1);
  EXPECT_EQ(pit->PIT28_Vaxo28A->ItemAs<TPIT28A>(0)->PIT28A_MiejsceProwadzenia->Value(), "Gdańsk");
}

}  // namespace
}  // namespace calc::test::ryczalt

// Who files the return: a natural person or an enterprise in inheritance,
// told from the title strike-outs of the returns; the forms an estate does
// not file; an estate outside the individual settlement kind; the
// strike-out pairs of the returns with an estate variant.
#include "calc/forms/set/who_files.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pit_skala/header/header_declarations.h"
#include "support/person_flags_test_support.h"

namespace calc::test::flagi {
namespace {

TBledyFlag BledyZestawu(ZestawFlag& z, TErrorWeight pWaga) {
  TBledyFlag wynik;
  for (const auto& blad : BledyFlag(z.set.get()))
    if (blad.first == pWaga) wynik.push_back(blad);
  return wynik;
}

std::string BladFormularzySpadku(const std::string& pLista) {
  return "Z wprowadzonych danych wynika, że jest to rozliczenie przedsiębiorstwa w spadku. "
         "Przedsiębiorstwo w spadku nie wypełnia " +
         pLista +
         " - usuń formularz(-e). Jeśli chcesz sporządzić rozliczenie podatnika będącego osobą "
         "fizyczną, to utwórz oddzielne rozliczenie.";
}

const std::string kSpadekWInnymRodzaju =
    "Z wprowadzonych danych wynika, że jest to rozliczenie przedsiębiorstwa w spadku (utworzono "
    "PIT-28S lub/i PIT-36LS, lub/i PIT-36S) - należy zmienić rodzaj rozliczenia na \"Rozliczenie "
    "indywidualne\".";

// The PIT-36S: the title "PIT-36" struck out (which clears "PIT-36S").
void PIT36S(TPITSkala* pPit) { pPit->PITSkala_SkresleniePIT36->SetValue(true); }

TEST(RozliczCzyje, TheSetHoldsOneGroupOfTwoItems) {
  ZestawFlag z(rroPodatnika);
  TRozliczCzyje* czyje = z->RozliczCzyje();
  ASSERT_NE(czyje, nullptr);
  ASSERT_EQ(czyje->EnumCount(), 2);
  EXPECT_EQ(czyje->GetItems(0), czyje->RozliczOsobaFizyczna);
  EXPECT_EQ(czyje->RozliczOsobaFizyczna->Caption(),
            "Rozliczenie składa podatnik będący osobą fizyczną");
  EXPECT_EQ(czyje->RozliczPrzedsiebiorstwoWSpadku->Caption(),
            "Rozliczenie składa podatnik będący przedsiębiorstwem w spadku");
  z.Licz();
  EXPECT_TRUE(czyje->RozliczOsobaFizyczna->Value());
  EXPECT_FALSE(czyje->RozliczPrzedsiebiorstwoWSpadku->Value());
}

TEST(RozliczCzyje, AnEstateVariantMakesTheReturnAnEstatesUnlessAnOrdinaryOneIsThere) {
  ZestawFlag z(rroPodatnika);
  TPITSkala* pit = z.PIT(kdPod);
  auto* pit28 = z.Dodaj<TPIT28ZZalacznikami>(kdPod);
  TRozliczCzyje* czyje = z->RozliczCzyje();
  PIT36S(pit);
  z.Licz();
  EXPECT_EQ(WariantZeznania(pit), TWariantZeznania::wzSpadek);
  // Neither PIT-28 title struck out: it counts for neither.
  EXPECT_EQ(WariantZeznania(pit28), TWariantZeznania::wzInny);
  EXPECT_TRUE(czyje->RozliczPrzedsiebiorstwoWSpadku->Value());
  EXPECT_FALSE(czyje->RozliczOsobaFizyczna->Value());

  // A PIT-28 left in its ordinary variant: the natural person's return.
  pit28->PIT28_SkresleniePIT28S->SetValue(true);
  z.Licz();
  EXPECT_FALSE(pit28->PIT28_SkresleniePIT28->Value());
  EXPECT_EQ(WariantZeznania(pit28), TWariantZeznania::wzOsobaFizyczna);
  EXPECT_TRUE(czyje->RozliczOsobaFizyczna->Value());
  EXPECT_FALSE(czyje->RozliczPrzedsiebiorstwoWSpadku->Value());

  // A PIT-37 has no estate variant, whatever its boxes say.
  pit28->PIT28_SkresleniePIT28S->SetEmpty(true);
  pit->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
  z.Licz();
  EXPECT_EQ(WariantZeznania(pit), TWariantZeznania::wzInny);
  EXPECT_TRUE(czyje->RozliczOsobaFizyczna->Value());
}

TEST(RozliczCzyje, AnEstateIsToldOfTheFormsItDoesNotFile) {
  TestZalacznikiFlag zalaczniki;
  ZestawFlag z(rroPodatnika);
  TPITSkala* pit = z.PIT(kdPod);
  ASSERT_NE(pit->VaxoM->VaxoMOsoby(kdPod)->AddPITM(), nullptr);
  ASSERT_NE(pit->VaxoD->AddPITD(), nullptr);
  z.Dodaj<TZAP3>(kdPod);
  z.Dodaj<TPIT38>(kdPod);
  z.Sprawdz();
  // Not an estate's return yet.
  EXPECT_TRUE(BledyZestawu(z, errMid).empty());

  PIT36S(pit);
  z.Licz();
  EXPECT_EQ(BledyZestawu(z, errMid),
            (TBledyFlag{{errMid, BladFormularzySpadku("PIT-38, ZAP-3, PIT/D, PIT/M")}}));
}

TEST(RozliczCzyje, TheListNamesAPIT37AndTheAnnexesOfTheEstatesReturns) {
  TestZalacznikiFlag zalaczniki;
  ZestawFlag z(rroPodatnika);
  TPITSkala* pit = z.PIT(kdPod);
  pit->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
  auto* pit36l = z.Dodaj<TPIT36L>(kdPod);
  ASSERT_NE(pit36l->VaxoDS->AddPITDS(), nullptr);
  pit36l->SkresleniePIT36L->SetValue(true);
  z.Sprawdz();
  EXPECT_EQ(WariantZeznania(pit36l), TWariantZeznania::wzSpadek);
  EXPECT_TRUE(z->RozliczCzyje()->RozliczPrzedsiebiorstwoWSpadku->Value());
  EXPECT_EQ(BledyZestawu(z, errMid),
            (TBledyFlag{{errMid, BladFormularzySpadku("PIT-37, PIT/DS")}}));
}

TEST(RozliczCzyje, AnEstateBelongsToTheIndividualSettlementKind) {
  ZestawFlag z(rroMalzonkowRazem);
  TPITSkala* pit = z.PIT(kdPod);
  z.Dodaj<TPIT38>(kdPod);
  PIT36S(pit);
  z.Sprawdz();
  // Outside the individual kind the return is a natural person's ...
  EXPECT_TRUE(z->RozliczCzyje()->RozliczOsobaFizyczna->Value());
  // ... and the estate's variant is reported, not the forms it lacks.
  EXPECT_EQ(BledyZestawu(z, errMid), (TBledyFlag{{errMid, kSpadekWInnymRodzaju}}));

  z->RodzajRozliczenia->SetValue(static_cast<std::uint8_t>(rroPodatnika));
  z.Licz();
  EXPECT_TRUE(z->RozliczCzyje()->RozliczPrzedsiebiorstwoWSpadku->Value());
  EXPECT_EQ(BledyZestawu(z, errMid), (TBledyFlag{{errMid, BladFormularzySpadku("PIT-38")}}));
}

TEST(SkreslenieNS, ThePairsOfTheEstateReturnsStayOpposite) {
  ZestawFlag z(rroPodatnika);
  auto* pit28 = z.Dodaj<TPIT28ZZalacznikami>(kdPod);
  EXPECT_EQ(pit28->PIT28_SkresleniePIT28->Caption(), "Skreśl: \"PIT-28\"");
  EXPECT_EQ(pit28->PIT28_SkresleniePIT28S->Caption(), "Skreśl: \"PIT-28S\"");
  EXPECT_EQ(pit28->PIT28_SkresleniePIT28->SynchroTypes(), "{1F9A2986-7AB7-4485-BD2E-E2ADB9CD4A2F}");
  pit28->PIT28_SkresleniePIT28->SetValue(true);
  EXPECT_FALSE(pit28->PIT28_SkresleniePIT28S->Value());
  EXPECT_FALSE(pit28->PIT28_SkresleniePIT28S->Empty());
  pit28->PIT28_SkresleniePIT28S->SetValue(true);
  EXPECT_FALSE(pit28->PIT28_SkresleniePIT28->Value());
  EXPECT_FALSE(pit28->PIT28_SkresleniePIT28->IsResultField());

  auto* pit36l = z.Dodaj<TPIT36L>(kdPod);
  pit36l->SkresleniePIT36LS->SetValue(true);
  EXPECT_FALSE(pit36l->SkresleniePIT36L->Value());
  EXPECT_EQ(WariantZeznania(pit36l), TWariantZeznania::wzOsobaFizyczna);
}

}  // namespace
}  // namespace calc::test::flagi

// The PIT-OP statement: its tree of shared fields, the year it takes, its
// three checks, and the 1 % request without an amount that names the
// organisation from the register (a test register of made-up organisations
// here) and offers the set's default one during the filing period.
#include "calc/forms/pitop/pitop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "support/input_form_test_support.h"
#include "support/krs_register_test_support.h"

namespace calc::test::pitop {
namespace {

using wejsciowe::Teksty;

// A person's PIT-OP made by the set through the registry of kinds, with the
// test register and a day of the filing period (to 30 April 2019).
struct Oswiadczenie {
  Oswiadczenie() : zestaw(rroPodatnika), rejestr(EncodeDate(2019, 3, 1)) {
    op = static_cast<TPITOP*>(zestaw->AddForm("TPITOP", kdPod));
    EXPECT_NE(op, nullptr) << zestaw->LastErrorMessage();
    zestaw.Licz();
  }

  wspolne_pola::TKRSOPPBezKwoty* KRS() const { return op->DaneOPP->KRSOPP; }
  void Domyslna() const {
    zestaw->OPP_DefaultKRS->SetValue("0000000777");
    zestaw->OPP_DefaultName->SetValue("Stowarzyszenie Przyjaciół Żubrów Białowieża");
  }
  void Sprawdz(bool pPelne, bool pIdentyfikacja) const {
    zestaw.PelneSprawdzenie(pPelne);
    zestaw->SetKomunikatyDanychIdentyfikacyjnychAktywne(pIdentyfikacja);
    zestaw.Licz();
  }

  wejsciowe::Zestaw zestaw;
  TRejestrIZegarKRS rejestr;
  TPITOP* op = nullptr;
};

TEST(PITOP, ANewStatementHasItsFieldsInPrintedOrderAndTheYear2018) {
  Oswiadczenie o;
  ASSERT_NE(o.op, nullptr);
  EXPECT_EQ(o.op->GetCaption(), "");
  EXPECT_EQ(o.op->SymbolFormularza(), "");
  EXPECT_EQ(o.op->RokPodatkowy->Value(), 2018);
  const std::vector<TFormNode*> kolejnosc = {o.op->DaneIdentOsFiz,
                                             o.op->NrDokumentu,
                                             o.op->RokPodatkowy,
                                             o.op->PITOP_US,
                                             o.op->DaneOPP,
                                             o.op->PITOP_InneInformacje,
                                             o.op->PITOP_PodpisPodatnika,
                                             o.op->PITOP_PodpisReprezent};
  std::vector<TFormNode*> dzieci;
  for (TFormNode* dziecko : o.op->Childs())
    if (std::find(kolejnosc.begin(), kolejnosc.end(), dziecko) != kolejnosc.end())
      dzieci.push_back(dziecko);
  EXPECT_EQ(dzieci, kolejnosc);
  EXPECT_EQ(o.op->NrDokumentu->GetCaption(), "Nr dokumentu");
  EXPECT_EQ(o.op->PITOP_US->GetCaption(),
            "Urząd skarbowy, do którego adresowane jest oświadczenie");
  EXPECT_EQ(o.op->DaneOPP->CelSzczegolowyOPP->GetCaption(), "Cel szczegółowy 1%");
  EXPECT_EQ(o.op->DaneOPP->PrzekazanieOPPDanych->GetCaption(), "Wyrażam zgodę");
  EXPECT_EQ(o.KRS()->NazwaOPP->GetCaption(), "Nazwa organizacji pożytku publicznego");
}

TEST(PITOP, TheTaxOfficeIsAskedForOnlyWithTheFullCheckAndTheIdentificationMessages) {
  const std::vector<std::string> brak = {"Nie podano urzędu skarbowego."};
  for (const auto& [pelne, identyfikacja] :
       {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) {
    SCOPED_TRACE(std::to_string(pelne) + std::to_string(identyfikacja));
    Oswiadczenie o;
    o.Sprawdz(pelne, identyfikacja);
    EXPECT_EQ(Teksty(o.op->PITOP_US), (pelne && identyfikacja) ? brak : std::vector<std::string>{});
  }
  Oswiadczenie o;
  o.op->PITOP_US->SetValue("Urząd Skarbowy w Żyrardowie");
  o.Sprawdz(true, true);
  EXPECT_TRUE(Teksty(o.op->PITOP_US).empty());
}

TEST(PITOP, ASignatureTypedOnTheStatementIsToBeMadeByHand) {
  Oswiadczenie o;
  o.op->PITOP_PodpisPodatnika->SetValue("Józef Żółkiewski");
  o.Sprawdz(false, false);
  EXPECT_EQ(Teksty(o.op->PITOP_PodpisPodatnika),
            std::vector<std::string>{
                "Na formularzu papierowym podatnik powinien złożyć własnoręczny podpis."});
  EXPECT_TRUE(Teksty(o.op->PITOP_PodpisReprezent).empty());
  o.op->PITOP_PodpisReprezent->SetValue("Halina Ćwik");
  o.Sprawdz(false, false);
  EXPECT_EQ(Teksty(o.op->PITOP_PodpisReprezent),
            std::vector<std::string>{"Na formularzu papierowym osoba reprezentująca podatnika "
                                     "powinna złożyć własnoręczny podpis."});
}

// ---------------------------------------------------------------------------
// The 1 % request without an amount

TEST(PITOPOrganizacja, WithoutADefaultOrganisationATypedNumberIsLeftAsItIs) {
  Oswiadczenie o;
  o.KRS()->SetValue("12345");
  o.zestaw.Licz();
  EXPECT_EQ(o.KRS()->Value(), "12345");
  EXPECT_TRUE(o.KRS()->NazwaOPP->Empty());
}

TEST(PITOPOrganizacja, WithADefaultOrganisationATypedNumberIsCompletedAndNamed) {
  Oswiadczenie o;
  o.Domyslna();
  o.zestaw.Licz();
  // An empty request takes the default during the filing period.
  EXPECT_EQ(o.KRS()->Value(), "0000000777");
  EXPECT_EQ(o.KRS()->NazwaOPP->Value(), "Stowarzyszenie Przyjaciół Żubrów Białowieża");
  o.KRS()->SetValue("12345");
  o.zestaw.Licz();
  EXPECT_EQ(o.KRS()->Value(), "0000012345");
  EXPECT_EQ(o.KRS()->NazwaOPP->Value(), "Fundacja Źródło Nadziei Łódź");
}

TEST(PITOPOrganizacja, TheDefaultIsNotOfferedAfterThePeriodNorWithASpecificPurpose) {
  {
    Oswiadczenie o;
    DzisiajWTescie() = EncodeDate(2019, 5, 3);
    o.Domyslna();
    o.zestaw.Licz();
    EXPECT_TRUE(o.KRS()->Empty());
  }
  Oswiadczenie o;
  o.op->DaneOPP->CelSzczegolowyOPP->SetValue("na leczenie Zofii");
  o.Domyslna();
  o.zestaw.Licz();
  EXPECT_TRUE(o.KRS()->Empty());
}

TEST(PITOPOrganizacja, TheNumberIsCheckedAgainstTheRegisterUnderTheFullCheck) {
  Oswiadczenie o;
  o.Sprawdz(false, false);
  EXPECT_TRUE(Teksty(o.KRS()).empty());
  o.Sprawdz(true, false);
  EXPECT_EQ(Teksty(o.KRS()), std::vector<std::string>{"Nie podano numeru KRS."});
  o.KRS()->SetValue("999");
  o.Sprawdz(true, false);
  EXPECT_EQ(Teksty(o.KRS()),
            std::vector<std::string>{"Wpisany numer KRS nie został odnaleziony w aktualnym "
                                     "wykazie prowadzonym na podstawie odrębnych przepisów."});
  o.KRS()->SetValue("0000012345");
  o.Sprawdz(true, false);
  EXPECT_TRUE(Teksty(o.KRS()).empty());
}

}  // namespace
}  // namespace calc::test::pitop

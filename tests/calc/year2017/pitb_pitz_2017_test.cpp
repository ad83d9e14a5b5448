// The business annexes of the 2017 build: PIT/B asks for the statement on
// tax documentation as well and words the taxpayer's income as the 2017
// form did; PIT/Z adds back in the five years 2012-2016 and knows no
// PIT-36S.
#include <gtest/gtest.h>

#include <optional>

#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/header/header.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitz/pitz.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pitz2017 {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;

// A PIT-36 return of one taxpayer with one PIT/B and one PIT/Z, calculated once before a test
// touches it. The form is marked as PIT-36 before the annexes are added.
struct Zeznanie2017 {
  Zeznanie2017() : zestaw(rroPodatnika) {
    pit = zestaw.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT36->Check();
    pitb = static_cast<TPITB*>(pit->VaxoB->VaxoBOsoby(kdPod)->AddPITB());
    z = static_cast<TPITZ*>(pit->VaxoZ->VaxoZOsoby(kdPod)->AddPITZ());
    zestaw.Licz();
  }
  // The set holds the forms and the pointers below merely refer to them, so they are of no use
  // once it is gone. It is also the first member, ready before the constructor body adds the
  // forms.
  Zestaw zestaw;
  TPITSkala* pit = nullptr;
  TPITB* pitb = nullptr;
  TPITZ* z = nullptr;
};

TEST(PITB2017, TheFormHasTheStatementOnTaxDocumentation) {
  Zeznanie2017 p;
  ASSERT_NE(p.pitb, nullptr);
  ASSERT_NE(p.pitb->OswiadDokumPodatkArt25aUst7, nullptr);
  EXPECT_EQ(p.pitb->OswiadDokumPodatkArt25aUst7->Caption(),
            "Oświadczenie o sporządzeniu dokumentacji podatkowej, o którym mowa w art. 25a ust. 7 "
            "ustawy");
  EXPECT_EQ(p.pitb->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1->PITB_DochodPodatnika
                ->Caption(),
            "Dochód/strata przypadający na podatnika");
  EXPECT_EQ(p.pitb->Version(), "15");
  // The same computation: 45 % of 2 000,00 = 900,00 less 45 % of 500,00 = 225,00.
  TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s =
      p.pitb->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1;
  // The share is typed as a percentage, 45 and not 0,45, and applies to revenue and costs alike: 2
  // 000 − 500 = 1 500, of which 45 % is 675.
  s->PITB_Udzial->SetValue(45);
  s->PITB_PrzychSP->PITB_ppKrajPrzychSP->SetValue(Zlote(2000));
  s->PITB_KosztySP->PITB_ppKrajKosztySP->SetValue(Zlote(500));
  p.zestaw.Licz();
  EXPECT_EQ(s->PITB_DochodPodatnika->Value(), Zlote(675));  // 900 − 225
  // One share block is filled and no other activity, so the total equals the income of that block.
  EXPECT_EQ(p.pitb->PITB_LaczneKwoty->PITB_LacznyDochod->Value(), Zlote(675));
}

TEST(PITZ2017, TheYearOfTheExemptionLiesIn2012To2016) {
  struct Wiersz {
    std::int32_t rok;
    bool blad;
  };
  // Both ends of the range are tried from inside and outside: 2012 and 2016 pass, 2011 and 2017
  // bring the message.
  const Wiersz wiersze[] = {{2011, true}, {2012, false}, {2016, false}, {2017, true}};
  for (const Wiersz& w : wiersze) {
    SCOPED_TRACE(w.rok);
    // A new return for every row keeps the year and the messages of one case out of the next.
    Zeznanie2017 p;
    p.pit->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)
        ->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->SetValue(true);
    TPITZ_RokObjetyZwolnieniem* rok =
        p.z->PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy->PITZ_RokObjetyZwolnieniem;
    rok->SetValue(w.rok);
    p.zestaw.Sprawdz();
    if (w.blad)
      EXPECT_EQ(Bledy(rok), (TBledy{{errLow,
                                     "Zwolnienie, o którym mowa w art. 44 ust. 7a ustawy, można "
                                     "doliczać przez 5 lat następujących bezpośrednio po roku, w "
                                     "którym podatnik korzystał ze zwolnienia."}}));
    else
      EXPECT_EQ(rok->ErrorCount(), 0);
  }
}

TEST(PITZ2017, PartCTakesTheIncomeOfThePITB) {
  Zeznanie2017 p;
  // The box of the five years after the exemption is ticked before part C is read; the PIT-36L
  // test further down relies on the PIT/Z to tick its own box.
  p.pit->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)
      ->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->SetValue(true);
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg =
      p.pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
  dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(4000));
  dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(1500));
  p.zestaw.Licz();
  TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy* c =
      p.z->PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy;
  EXPECT_EQ(c->PITZ_DochodZPITB->Value(), Zlote(2500));             // 4 000 − 1 500
  EXPECT_EQ(c->PITZ_LacznyDochodArt44Ust7f->Value(), Zlote(2500));  // 31 = 30 + 25, 30 empty
  // Income and loss exclude each other here: with an income of 2 500 the loss taken from the PIT/B
  // is empty, not 0,00.
  EXPECT_TRUE(c->PITZ_StrataZPITB->Empty());
}

// The 2017 PIT-36L has no PIT-36LS variant: no strike-outs, no estate box
// and year; part C applies by box 11 alone, which the PIT/Z ticks.
TEST(PITZ2017, OnAPIT36LPartCFollowsBox11Alone) {
  // The form is added by its class name further down, after this registration. As the first local
  // it is destroyed last, after the set that holds the form.
  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT36L>()};
  Zestaw zestaw(rroPodatnika);
  auto* pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
  ASSERT_NE(pit, nullptr);
  // Positions missing from the form of this year are null pointers, so code shared between years
  // has to test them before use.
  EXPECT_EQ(pit->PIT36L_SkresleniePIT36L, nullptr);
  EXPECT_EQ(pit->PIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku, nullptr);
  EXPECT_EQ(pit->PIT36L_RokZwolnieniaArt44Ust7aZmarlPrzeds, nullptr);
  auto* pitb = static_cast<TPITB*>(pit->PIT36L_VaxoB->AddPITB());
  ASSERT_NE(pitb, nullptr);
  // The test does not tick box 11 itself. Adding the PIT/Z and calculating is enough for the box
  // to read true below.
  auto* pitz = static_cast<TPITZ*>(pit->PIT36L_VaxoZ->AddPITZ());
  ASSERT_NE(pitz, nullptr);
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg =
      pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
  dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(7000));
  dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(2000));
  zestaw.Licz();
  EXPECT_TRUE(pit->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f->Value());
  TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy* c =
      pitz->PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy;
  EXPECT_EQ(c->PITZ_DochodZPITB->Value(), Zlote(5000));             // 7 000 − 2 000
  EXPECT_EQ(c->PITZ_LacznyDochodArt44Ust7f->Value(), Zlote(5000));  // 31 = 30 + 25, 30 empty
  // The year of the exemption runs 2012-2016 in the 2017 library.
  pit->PIT36L_RokZwolnieniaArt44Ust7a->SetValue(2012);
  // The year is typed on the PIT-36L alone. This run accepts the lower end of the range, 2012, and
  // brings the same year into part C of the PIT/Z.
  zestaw.Sprawdz();
  EXPECT_EQ(pit->PIT36L_RokZwolnieniaArt44Ust7a->ErrorCount(), 0);
  EXPECT_EQ(c->PITZ_RokObjetyZwolnieniem->Value(), 2012);
}

}  // namespace
}  // namespace calc::test::pitz2017

// The PIT/DS of the 2017 build asks for the statement on tax documentation
// between its totals and the questions on the elements of the
// documentation, as the 2017 PIT/B does. (The PIT/BR of that year:
// pitbr_2017_test.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/header/header.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitds/pitds.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::zalaczniki_dg_2017 {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;

struct Zeznanie2017 {
  Zeznanie2017() : zestaw(rroPodatnika) {
    pit = zestaw.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT36->Check();
    zestaw.Licz();
  }
  Zestaw zestaw;
  TPITSkala* pit = nullptr;
};

// The place of a node among its parent's children; -1 when it is not there.
int Miejsce(TFormNode* wezel) {
  const auto& dzieci = wezel->Parent()->Childs();
  const auto it = std::find(dzieci.begin(), dzieci.end(), wezel);
  return it == dzieci.end() ? -1 : static_cast<int>(it - dzieci.begin());
}

TEST(PITDS2017, TheStatementOnTaxDocumentationFollowsTheTotals) {
  ASSERT_TRUE(ThisYear().OswiadczenieDokumentacjiArt25aUst7);
  Zeznanie2017 p;
  auto* ds = static_cast<TPITDS*>(p.pit->VaxoDS->VaxoDSOsoby(kdPod)->AddPITDS());
  ASSERT_NE(ds, nullptr);
  ASSERT_NE(ds->OswiadDokumPodatkArt25aUst7, nullptr);
  EXPECT_EQ(ds->OswiadDokumPodatkArt25aUst7->Caption(),
            "Oświadczenie o sporządzeniu dokumentacji podatkowej, o którym mowa w art. 25a ust. 7 "
            "ustawy");
  const int strata = Miejsce(ds->PITDS_LacznaStrata);
  ASSERT_GE(strata, 0);
  EXPECT_EQ(Miejsce(ds->OswiadDokumPodatkArt25aUst7), strata + 1);
  EXPECT_EQ(Miejsce(ds->ObowSporzElemDokumPodatkArt25aUst2d), strata + 2);
  EXPECT_EQ(Miejsce(ds->ObowSporzElemDokumPodatkArt25aUst2bPkt2), strata + 3);

  // The first annex answers it as it answers the other two questions.
  p.zestaw.Sprawdz(false);
  EXPECT_EQ(Bledy(ds->OswiadDokumPodatkArt25aUst7),
            (TBledy{{errLow,
                     "Nie określono czy jest oświadczenie o sporządzeniu dokumentacji podatkowej, "
                     "o którym mowa w art. 25a ust. 7 ustawy."}}));
  ds->OswiadDokumPodatkArt25aUst7->Tak->Check();
  p.zestaw.Sprawdz(false);
  EXPECT_EQ(ds->OswiadDokumPodatkArt25aUst7->ErrorCount(), 0);
}

TEST(PITB2017, TheStatementStandsWhereThePITDSHasIt) {
  Zeznanie2017 p;
  auto* pitb = static_cast<TPITB*>(p.pit->VaxoB->VaxoBOsoby(kdPod)->AddPITB());
  ASSERT_NE(pitb, nullptr);
  ASSERT_NE(pitb->OswiadDokumPodatkArt25aUst7, nullptr);
  const int oswiadczenie = Miejsce(pitb->OswiadDokumPodatkArt25aUst7);
  EXPECT_EQ(Miejsce(pitb->PITB_LaczneKwoty), oswiadczenie - 1);
  EXPECT_EQ(Miejsce(pitb->ObowSporzElemDokumPodatkArt25aUst2d), oswiadczenie + 1);
  EXPECT_EQ(Miejsce(pitb->ObowSporzElemDokumPodatkArt25aUst2bPkt2), oswiadczenie + 2);
}

}  // namespace
}  // namespace calc::test::zalaczniki_dg_2017

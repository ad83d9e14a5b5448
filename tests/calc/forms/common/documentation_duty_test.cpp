// The questions on the duty to prepare tax documentation (art. 25a): asked
// once on the first PIT/DS of a list, on every PIT/B, nowhere else.
#include "calc/forms/common/documentation_duty.h"

#include <gtest/gtest.h>

#include <string>

#include "support/person_flags_test_support.h"

namespace calc::test::flagi {
namespace {

const std::string kBrakUst2d =
    "Nie określono czy podatnik był obowiązany do sporządzenia elementu dokumentacji "
    "podatkowej, o którym mowa w art. 25a ust. 2d ustawy.";
const std::string kBrakUst2bPkt2 =
    "Nie określono czy podatnik był obowiązany do sporządzenia elementu dokumentacji "
    "podatkowej, o którym mowa w art. 25a ust. 2b pkt 2 ustawy.";

struct ZalacznikiDokumentacji {
  ZalacznikiDokumentacji() : z(rroPodatnika) {
    pit = z.PIT(kdPod);
    z.Licz();
  }
  TPITDS* PITDS() {
    auto* annex = static_cast<TPITDS*>(pit->VaxoDS->VaxoDSOsoby(kdPod)->AddPITDS());
    EXPECT_NE(annex, nullptr);
    return annex;
  }
  TPITB* PITB() {
    auto* annex = static_cast<TPITB*>(pit->VaxoB->VaxoBOsoby(kdPod)->AddPITB());
    EXPECT_NE(annex, nullptr);
    return annex;
  }
  // Made in a list of the return, as an annex is, though no list makes one.
  TZalacznikInny* Inny() const {
    TFormulDataList* lista = pit->VaxoTP->GetVaxoTP(1);
    auto* annex = MakeNode<TZalacznikInny>(static_cast<TFormNode*>(lista), "Inny", true);
    lista->AddItem(annex);
    annex->InvalidateBranch();
    return annex;
  }

  TestZalacznikiFlag zalaczniki;
  ZestawFlag z;
  TPITSkala* pit = nullptr;
};

TEST(DocumentationDuty, TheFirstAnnexMustAnswerUnderTheFullCheck) {
  for (const bool pitb : {false, true}) {
    SCOPED_TRACE(pitb);
    ZalacznikiDokumentacji d;
    TObowSporzElemDokumPodatkArt25aUst2d* ust2d = nullptr;
    TObowSporzElemDokumPodatkArt25aUst2bPkt2* ust2b = nullptr;
    if (pitb) {
      TPITB* annex = d.PITB();
      ust2d = annex->ObowSporzElemDokumPodatkArt25aUst2d;
      ust2b = annex->ObowSporzElemDokumPodatkArt25aUst2bPkt2;
    } else {
      TPITDS* annex = d.PITDS();
      ust2d = annex->Ust2d;
      ust2b = annex->Ust2bPkt2;
    }
    d.z.Licz();
    EXPECT_EQ(ust2d->ErrorCount(), 0);
    d.z.Sprawdz();
    EXPECT_EQ(BledyFlag(ust2d), (TBledyFlag{{errLow, kBrakUst2d}}));
    EXPECT_EQ(BledyFlag(ust2b), (TBledyFlag{{errLow, kBrakUst2bPkt2}}));
    ust2d->Nie->SetValue(true);
    ust2b->Tak->SetValue(true);
    d.z.Licz();
    EXPECT_EQ(ust2d->ErrorCount(), 0);
    EXPECT_EQ(ust2b->ErrorCount(), 0);
  }
}

TEST(DocumentationDuty, AFurtherPITDSMustNotAnswer) {
  ZalacznikiDokumentacji d;
  TPITDS* pierwszy = d.PITDS();
  TPITDS* drugi = d.PITDS();
  pierwszy->Ust2d->Tak->SetValue(true);
  pierwszy->Ust2bPkt2->Tak->SetValue(true);
  d.z.Sprawdz();
  // Left unanswered, it is what it should be.
  EXPECT_EQ(drugi->Ust2d->ErrorCount(), 0);
  drugi->Ust2d->Tak->SetValue(true);
  drugi->Ust2bPkt2->Nie->SetValue(true);
  d.z.Licz();
  EXPECT_EQ(BledyFlag(drugi->Ust2d),
            (TBledyFlag{{errLow, "Poz. " + drugi->Ust2d->NumerPola() +
                                     " wypełnia się tylko na pierwszym PIT/DS."}}));
  EXPECT_EQ(BledyFlag(drugi->Ust2bPkt2),
            (TBledyFlag{{errLow, "Poz. " + drugi->Ust2bPkt2->NumerPola() +
                                     " wypełnia się tylko na pierwszym PIT/DS."}}));
  EXPECT_EQ(pierwszy->Ust2d->ErrorCount(), 0);
}

TEST(DocumentationDuty, EveryPITBMustAnswerForEFiling) {
  ZalacznikiDokumentacji d;
  TPITB* pierwszy = d.PITB();
  TPITB* drugi = d.PITB();
  pierwszy->ObowSporzElemDokumPodatkArt25aUst2d->Nie->SetValue(true);
  pierwszy->ObowSporzElemDokumPodatkArt25aUst2bPkt2->Nie->SetValue(true);
  d.z.Licz();
  TObowSporzElemDokumPodatkArt25aUst2d* ust2d = drugi->ObowSporzElemDokumPodatkArt25aUst2d;
  TObowSporzElemDokumPodatkArt25aUst2bPkt2* ust2b = drugi->ObowSporzElemDokumPodatkArt25aUst2bPkt2;
  // Only the full check asks.
  EXPECT_EQ(ust2d->ErrorCount(), 0);
  d.z.Sprawdz();
  EXPECT_EQ(BledyFlag(ust2d),
            (TBledyFlag{{errLow, "Nie wypełniono poz. " + ust2d->NumerPola() +
                                     " - e-wysyłka wymaga podania tej informacji na każdym "
                                     "PIT/B."}}));
  ust2d->Tak->SetValue(true);
  d.z.Licz();
  EXPECT_EQ(ust2d->ErrorCount(), 0);
  EXPECT_EQ(ust2b->ErrorCount(), 1);
}

TEST(DocumentationDuty, OnAnotherAnnexTheQuestionsCheckNothing) {
  ZalacznikiDokumentacji d;
  TZalacznikInny* inny = d.Inny();
  ASSERT_NE(inny, nullptr);
  d.z.Sprawdz();
  EXPECT_EQ(inny->Ust2d->ErrorCount(), 0);
  EXPECT_EQ(inny->Ust2bPkt2->ErrorCount(), 0);
  // Answered, they are not out of place there either.
  inny->Ust2d->Tak->SetValue(true);
  d.z.Licz();
  EXPECT_EQ(inny->Ust2d->ErrorCount(), 0);
}

}  // namespace
}  // namespace calc::test::flagi

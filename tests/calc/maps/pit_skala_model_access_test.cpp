// The PIT-36/PIT-37 wrapper adds its annexes through the model's own lists:
// the annex lands in the return's list of that kind (and of that person),
// and a kind the library has no model of is refused by the list, not by a
// missing registration.
#include <gtest/gtest.h>

#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/pittp/pittp.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "support/transfer_test_set.h"
#include "support/withdrawn_annex_model.h"

namespace calc::test::maps {
namespace {

struct ZalacznikiZeznaniaPITSkala : ::testing::Test {
  TestSet set{rroMalzonkowRazem};
  TDataTransferPITSkala* pit36 = [this] {
    set->SetinitializingValues(true);
    return static_cast<TDataTransferPITSkala*>(UtworzFormularzZestawu(
        *set.set, TRodzajFormularzaZestawu::PITSkala, kdPod, 0, {}, [](TDataTransferForm_& w) {
          static_cast<TDataTransferPITSkala&>(w).SetCzyJestem(vaxo::jestem_PIT36);
        }));
  }();
  TPITSkala* model = static_cast<TPITSkala*>(pit36->Form());
};

TEST_F(ZalacznikiZeznaniaPITSkala, APITOLandsInTheReturnsOwnList) {
  TDataTransferForm* pito = pit36->GetPIT(vaxo::PITO, 0, true, vaxo::urpUspDefault);
  ASSERT_NE(pito, nullptr);
  ASSERT_EQ(model->VaxoO->Count(), 1);
  EXPECT_EQ(pito->Form(), model->VaxoO->GetItem(0));
  EXPECT_TRUE(pito->Form()->Is<pito::TPITO>());
  // Asked again without creating: the same annex, nothing new.
  EXPECT_EQ(pit36->GetPIT(vaxo::PITO, 0, false, vaxo::urpUspDefault), pito);
  EXPECT_EQ(model->VaxoO->Count(), 1);
}

TEST_F(ZalacznikiZeznaniaPITSkala, AnAnnexWithoutModelIsRefusedByThePersonsList) {
  // A library without the model of the older PIT/TP: the spouse's list says
  // so and nothing is added to either person.
  TBezModeluZalacznika bez_modelu_pittp(pittp::TPITTP::StaticClass());
  EXPECT_EQ(pit36->GetPIT(vaxo::PITTP, vaxo::kogo_malzonka, 0, true), nullptr);
  TListaZalacznikow* malzonka = model->VaxoTP->VaxoTPOsoby(kdMal);
  ASSERT_NE(malzonka, nullptr);
  EXPECT_EQ(malzonka->LastError(), kOdmowaBrakModeluZalacznika);
  EXPECT_EQ(malzonka->Count(), 0);
  EXPECT_EQ(model->VaxoTP->VaxoTPOsoby(kdPod)->Count(), 0);
  EXPECT_EQ(model->VaxoTP->VaxoTPOsoby(kdPod)->LastError(), 0);
}

TEST_F(ZalacznikiZeznaniaPITSkala, APITZGLandsInTheSpousesOwnList) {
  TDataTransferForm* pitzg = pit36->GetPIT(vaxo::PITZG, vaxo::kogo_malzonka, 0, true);
  ASSERT_NE(pitzg, nullptr);
  ASSERT_EQ(model->VaxoZG->VaxoZGOsoby(kdMal)->Count(), 1);
  EXPECT_EQ(pitzg->Form(), model->VaxoZG->VaxoZGOsoby(kdMal)->GetItem(0));
  EXPECT_EQ(model->VaxoZG->VaxoZGOsoby(kdPod)->Count(), 0);
}

}  // namespace
}  // namespace calc::test::maps

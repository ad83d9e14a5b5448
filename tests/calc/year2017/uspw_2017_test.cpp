// The payment order of the 2017 build: the same order, of the 2017 period.
#include <gtest/gtest.h>

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/uspw/uspw.h"

namespace calc {
namespace {

TEST(USPW2017, TheOrderIsOfTheYear2017) {
  TOwned<TZestawFormularzy> zestaw(TZestawFormularzy::Create(rroPodatnika));
  auto* pit = static_cast<TPITSkala*>(zestaw->AddForm("TPITSkala", kdPod));
  ASSERT_NE(pit, nullptr) << zestaw->LastErrorMessage();
  auto* przelew = static_cast<TUSPW*>(pit->USPWy->AddUSPW());
  ASSERT_NE(przelew, nullptr);
  zestaw->GlobalSettings().PerformCalculations();
  EXPECT_EQ(przelew->USPW_Okres->Value(), "17R");
  EXPECT_TRUE(przelew->CzymJestemUSPW->USP1->Value());
}

}  // namespace
}  // namespace calc

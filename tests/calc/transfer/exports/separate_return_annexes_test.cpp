// The annexes a host attaches to the PIT-38, the PIT-39 and the PIT/CFC
// through the library file's interfaces: each return takes its PIT/ZG (the
// PIT/CFC has none), its correction and its payment order, made by the
// return's own lists.
#include <gtest/gtest.h>

#include "shared/data_transfer_wrappers.h"
#include "support/assistant_host_fixture.h"

namespace {

class SeparateReturnAnnexes : public vaxo::testhost::AssistantHostTest {
 protected:
  // Attaches one annex of each kind and counts them on the return.
  template <typename TReturn>
  static void AttachEachKind(TReturn& pit) {
    vaxo::IPtr<vaxo::IDataTransferPITZG> zg;
    ASSERT_EQ(pit.GetDataTransferPITZG(0, true, &zg), vaxo::S_OK);
    EXPECT_TRUE(zg);
    vaxo::IPtr<vaxo::IDataTransferORDZU> ordzu;
    ASSERT_EQ(pit.GetDataTransferORDZU(0, true, &ordzu), vaxo::S_OK);
    EXPECT_TRUE(ordzu);
    vaxo::IPtr<vaxo::IDataTransferUSPW> uspw;
    ASSERT_EQ(pit.GetDataTransferUSPW(0, true, vaxo::urpUspDefault, &uspw), vaxo::S_OK);
    EXPECT_TRUE(uspw);
    EXPECT_EQ(pit.PITZGCount(), 1);
    EXPECT_EQ(pit.ORDZUCount(), 1);
    EXPECT_EQ(pit.USPWCount(), 1);
  }
};

TEST_F(SeparateReturnAnnexes, ThePit38TakesItsPitZgCorrectionAndPaymentOrder) {
  NewSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPIT38> pit38;
  ASSERT_EQ(set->GetPIT38(vaxo::kogo_podatnika, true, &pit38), vaxo::S_OK);
  ASSERT_TRUE(pit38);
  AttachEachKind(*pit38);
}

TEST_F(SeparateReturnAnnexes, ThePit39TakesItsPitZgCorrectionAndPaymentOrder) {
  NewSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPIT39> pit39;
  ASSERT_EQ(set->GetPIT39(vaxo::kogo_podatnika, true, &pit39), vaxo::S_OK);
  ASSERT_TRUE(pit39);
  AttachEachKind(*pit39);
}

TEST_F(SeparateReturnAnnexes, ThePitCfcTakesItsCorrectionAndPaymentOrder) {
  NewSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPITCFC> cfc;
  ASSERT_EQ(set->GetPITCFC(vaxo::kogo_podatnika, 0, true, &cfc), vaxo::S_OK);
  ASSERT_TRUE(cfc);
  vaxo::IPtr<vaxo::IDataTransferORDZU> ordzu;
  ASSERT_EQ(cfc->GetDataTransferORDZU(0, true, &ordzu), vaxo::S_OK);
  EXPECT_TRUE(ordzu);
  vaxo::IPtr<vaxo::IDataTransferUSPW> uspw;
  ASSERT_EQ(cfc->GetDataTransferUSPW(0, true, vaxo::urpUspDefault, &uspw), vaxo::S_OK);
  EXPECT_TRUE(uspw);
  EXPECT_EQ(cfc->ORDZUCount(), 1);
}

}  // namespace

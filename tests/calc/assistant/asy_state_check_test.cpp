// The state checks that read the return's forms: contribution and income
// amounts by form of taxation.
#include <gtest/gtest.h>

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"
#include "calc/assistant/state/forms_state_check.h"
#include "calc/assistant/state/return_access.h"
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/form/forms.h"
#include "calc/transfer/sets/data_transfer_set.h"

namespace calc::assistant {
namespace {

// A PIT-28 amount found by its class, set to whole złoty.
void AsyStateKwota(THolder* holder, const char* class_name, std::int64_t zlote) {
  auto* pole = dynamic_cast<TPFKwotowe*>(FormNodeOfClass(holder->Form(), class_name));
  ASSERT_NE(pole, nullptr) << class_name;
  pole->SetValue(zlote * 10000);
}

TEST(AsyStateChecks, ThePIT28sContributionsAndIncomeRowsCountAsTheTableSays) {
  TAsystent* root = NewAsystent();
  vaxo::IPtr<vaxo::IAsystent> asystent = IntfOf<vaxo::IAsystent>(root);
  vaxo::IPtr<vaxo::IDataTransferSet> set(
      NewDataTransferSet(vaxo::rrPodatnika)->DataTransferSetIntf());
  root->SetZestaw(set.get());
  const TFormsStateCheck check(root->Holder());
  EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdPod, foRyczalt)) << "no PIT-28";

  THolder* pit28 = root->Holder()->FHolder(THPIT28, kdPod, true, 0, vaxo::rp_Default);
  ASSERT_NE(pit28, nullptr);
  EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdPod, foRyczalt));
  AsyStateKwota(pit28, "TPIT28_WtymSkladki", 1200);
  EXPECT_TRUE(check.IstniejaKwotySkladekSpolecznych(kdPod, foRyczalt));
  EXPECT_FALSE(check.IstniejaKwotySkladekZdrowotnych(kdPod, foRyczalt));
  EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdMal, foRyczalt)) << "the spouse's own";
  EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdPod, foSkala));
  EXPECT_FALSE(check.IstniejaKwotySkladekSpolecznych(kdPod, foLiniowka));

  // Rental revenue at 12,5 % is no income amount here; at 8,5 % it is.
  AsyStateKwota(pit28, "TPIT28_PrzychNajem125", 20000);
  EXPECT_FALSE(check.IstniejaKwotyWZrodlachPrzychodu(kdPod, foRyczalt));
  AsyStateKwota(pit28, "TPIT28_PrzychNajem85", 10000);
  EXPECT_TRUE(check.IstniejaKwotyWZrodlachPrzychodu(kdPod, foRyczalt));
  root->ReleseZestaw();
}

}  // namespace
}  // namespace calc::assistant

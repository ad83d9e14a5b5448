// The forms of a return live while the program holds their wrappers: every
// PIT-11 the program holds stays in the return with what was typed into it
// and reaches the PIT-37; a wrapper let go of takes its form out.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "calc/engine/form/forms.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/data_transfer_set.h"

namespace calc::test::trzymane {
namespace {

using vaxo::IPtr;

TPIT11* ModelPIT11(vaxo::IDataTransferPIT11* wrapper) {
  TFormularz* form = ImplOf<TDataTransferForm>(wrapper)->Formularz();
  return form != nullptr && form->Is<TPIT11>() ? static_cast<TPIT11*>(form) : nullptr;
}

int LiczbaPIT11(const TZestawFormularzy& collection) {
  int count = 0;
  for (int i = 0; i < collection.GetCountWithoutCalcInvok(); ++i)
    count += static_cast<int>(collection.GetItem(i)->Is<TPIT11>());
  return count;
}

vaxo::Currency Pozycja(vaxo::IDataTransferForm* form, std::uint16_t nr) {
  vaxo::Currency value = -1;
  IPtr<vaxo::IDataTransferItem> item = form->FindItem(nr);
  EXPECT_TRUE(item);
  if (item) {
    EXPECT_EQ(item->GetAsCurr(&value), vaxo::S_OK);
  }
  return value;
}

TEST(HeldWrappers, PIT11FormsTheProgramHoldsReachThePIT37AndOneLetGoOfLeavesTheReturn) {
  TDataTransferSet* impl = NewDataTransferSet(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferSet> set(impl->DataTransferSetIntf());
  IPtr<vaxo::IDataTransferPITSkala> pit;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit), vaxo::S_OK);
  ASSERT_TRUE(pit);

  // Three employers' PIT-11, the domestic employment revenue typed into each.
  constexpr std::array<std::int64_t, 3> kPrzychody = {1000, 2000, 3000};
  std::vector<IPtr<vaxo::IDataTransferPIT11>> pit11(kPrzychody.size());
  for (std::size_t i = 0; i < kPrzychody.size(); ++i) {
    ASSERT_EQ(set->GetPIT11_24(vaxo::kogo_podatnika, static_cast<std::int32_t>(i), true, &pit11[i]),
              vaxo::S_OK);
    TPIT11* model = ModelPIT11(pit11[i].get());
    ASSERT_NE(model, nullptr);
    model->SPKraj->PrzychodSP->SetAsVariant(Variant::FromCurrency(Zlote(kPrzychody[i])));
  }
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(LiczbaPIT11(*impl->Zestaw()), 3);
  EXPECT_EQ(Pozycja(pit.get(), 35), Zlote(6000));  // 1 000,00 + 2 000,00 + 3 000,00 = 6 000,00

  // Letting go of the second employer's wrapper removes that PIT-11 and its
  // revenue; the later one moves up to its index.
  TPIT11* trzeci = ModelPIT11(pit11[2].get());
  pit11[1] = {};
  ASSERT_EQ(set->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(LiczbaPIT11(*impl->Zestaw()), 2);
  EXPECT_EQ(Pozycja(pit.get(), 35), Zlote(4000));  // 1 000,00 + 3 000,00 = 4 000,00
  IPtr<vaxo::IDataTransferPIT11> drugi;
  ASSERT_EQ(set->GetPIT11_24(vaxo::kogo_podatnika, 1, false, &drugi), vaxo::S_OK);
  ASSERT_TRUE(drugi);
  EXPECT_EQ(ModelPIT11(drugi.get()), trzeci);
  EXPECT_EQ(trzeci->SPKraj->PrzychodSP->GetValue(), Zlote(3000));
}

}  // namespace
}  // namespace calc::test::trzymane

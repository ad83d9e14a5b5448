#pragma once
// The annexes of a PIT-36 made through the set, as the program adds them,
// and a check of map rows written out by hand: the item found by its
// symbol (and a numbered one by its number) carries the path, the caption
// and the number the printed form gives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/transfer/wrappers/form_wrapper_base.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "support/transfer_test_set.h"

namespace calc::test::maps {

struct ZalacznikiPIT36 : ::testing::Test {
  TestSet set;
  TDataTransferPITSkala* pit36 = [this] {
    set->SetinitializingValues(true);
    return static_cast<TDataTransferPITSkala*>(UtworzFormularzZestawu(
        *set.set, TRodzajFormularzaZestawu::PITSkala, kdPod, 0, {}, [](TDataTransferForm_& w) {
          static_cast<TDataTransferPITSkala&>(w).SetCzyJestem(vaxo::jestem_PIT36);
        }));
  }();

  // The taxpayer's first annex of the kind, made as the program makes it
  // (the person is passed over for the annexes of the return itself).
  TDataTransferForm* Zalacznik(TRodzajZalacznika ARodzaj) {
    return pit36->Zalacznik(ARodzaj, kdPod, 0, true);
  }

  void Przelicz() { set->GetFormulDataList()->GlobalSettings().PerformCalculations(); }
};

// A row of a map as the printed form has it: the symbol its item is found
// by, the number (0 for boxes and symbols that are not numbers), the
// caption the program shows and the full path.
struct TWierszFormularza {
  const char* symbol;
  std::uint16_t numer;
  const char* podpis;
  const char* sciezka;
};

inline void SprawdzWierszeFormularza(TDataTransferForm& AWrapper,
                                     std::span<const TWierszFormularza> AWiersze) {
  for (const TWierszFormularza& w : AWiersze) {
    SCOPED_TRACE(w.symbol);
    TDataTransferItem* item = AWrapper.FindItem(std::string_view(w.symbol));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetAnalytic(), w.sciezka);
    EXPECT_EQ(item->GetUserSymbol(), w.podpis);
    EXPECT_EQ(item->GetnrPola(), w.numer);
    if (w.numer != 0) {
      EXPECT_EQ(AWrapper.FindItem(w.numer), item);
    }
  }
}

}  // namespace calc::test::maps

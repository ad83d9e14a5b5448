#pragma once
// The host of the advances modules' tests: the item of a collection by its
// index and the sole proprietorship whose advances the modules ask for.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calc/transfer/errors/library_errors_client.h"
#include "shared/assistant_interfaces.h"
#include "support/assistant_library_host.h"

namespace vaxo::testhost {

class AdvancesHost : public AssistantLibraryHost {
 protected:
  using AssistantLibraryHost::AssistantLibraryHost;

  template <typename I>
  static IPtr<I> Element(const IPtr<IAsyCollection>& col, std::int32_t index) {
    IPtr<IAsyNode> node;
    if (!col || col->GetItem(index, &node) != S_OK || !node) return nullptr;
    return node.As<I>();
  }
  // A sole proprietorship of the taxpayer on the scale or at the flat
  // rate: 120 000,00 revenue, 45 000,00 costs, 75 000,00 income.
  void Dzialalnosc(bool liniowka) {
    IPtr<IDzialGospZasadyOgolne> dg;
    ASSERT_EQ(asystent->GetDGZasadyOgolne()->Add(kogo_podatnika, true, &dg), S_OK)
        << calc::LastLibraryError(lib);
    Tak(liniowka ? dg->GetFormaOpodatLiniowka() : dg->GetFormaOpodatSkala());
    Tak(dg->GetDzialalnoscJednoosobowa());
    Tekst(dg->GetRodzajDzialalnosci(), "Usługi stolarskie");
    Kwota(dg->GetPrzychod(), 120000 * kZl);
    Kwota(dg->GetKoszty(), 45000 * kZl);
  }
};

}  // namespace vaxo::testhost

// Speed of a return worked through its data-transfer set, as the program
// works it: a joint PIT-36 of two spouses with several sources each, filled
// through the set's items.
// - UpdateCalculations after one edit of one position;
// - one plain walk over every node of the set's calculation tree, reading
//   each node's state: the floor that no calculation pass can beat;
// - loading the saved values into a new set (SetLoadingData true, the
//   writes, SetLoadingData false).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/engine/tree/form_node.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "shared/data_transfer_set.h"

namespace calc {
namespace {

using vaxo::IPtr;

constexpr std::string_view kPIT36 = "PIT36.PIT36PIT37.";

// Revenue and costs of the sources of each spouse, in whole złoty.
struct TZrodlo {
  std::string_view sciezka;
  std::int64_t zlote;
};
const TZrodlo kZrodla[] = {
    {"PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota", 84000},
    {"PIT36PIT37_PrzychEmer.Kwota", 12000},
    {"PIT36_PrzychDG.PIT36_pp1PrzychDG.Kwota", 150000},
    {"PIT36PIT37_PrzychDzialOsob.PIT36PIT37_ppKrajPrzychDzialOsob.Kwota", 9000},
    {"PIT36_PrzychNajem.PIT36_ppPrzychNajem.Kwota", 24000},
    {"PIT36PIT37_PrzychPrawa.PIT36PIT37_ppKrajPrzychPrawa.Kwota", 15000},
    {"PIT36PIT37_PrzychInneZrodla.PIT36_ppE1PrzychInneZrodla.Kwota", 3000},
};

struct TZwrot {
  IPtr<vaxo::IDataTransferSet> set;
  IPtr<vaxo::IDataTransferPITSkala> pit;
  int wpisane = 0;  // sources written; every one of both spouses is expected
};

// A joint PIT-36 whose sources are filled for both spouses.
TZwrot NowyZwrot() {
  TZwrot zwrot;
  zwrot.set = IPtr<vaxo::IDataTransferSet>(
      NewDataTransferSet(vaxo::rrMalzonkowRazem)->DataTransferSetIntf());
  zwrot.set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &zwrot.pit);
  for (const std::string_view osoba : {"Podatnik.", "Malzonek."})
    for (const TZrodlo& zrodlo : kZrodla) {
      const std::string path =
          std::string(kPIT36) + std::string(osoba) + std::string(zrodlo.sciezka);
      IPtr<vaxo::IDataTransferItem> item = zwrot.pit->FindItemByAnalytic(path);
      if (item && item->SetAsCurr(zrodlo.zlote * 10000) == vaxo::S_OK) ++zwrot.wpisane;
    }
  zwrot.set->UpdateCalculations();
  return zwrot;
}

// False (and the benchmark skipped) when a source could not be written: the
// figures would then be those of a smaller return.
bool Wypelniony(const TZwrot& zwrot, benchmark::State& state) {
  if (zwrot.wpisane == 2 * static_cast<int>(std::size(kZrodla))) return true;
  state.SkipWithError("not every source of the return could be written");
  return false;
}

// What the program keeps of a return: the values of the positions that are
// not results of the calculation.
std::vector<std::pair<std::string, std::string>> Zapisz(vaxo::IDataTransferForm* pit) {
  std::vector<std::pair<std::string, std::string>> saved;
  for (std::int32_t i = 0; i < pit->ItemCount(); ++i) {
    IPtr<vaxo::IDataTransferItem> item = pit->GetItem(i);
    bool result = true, empty = true;
    item->IsResultField(&result);
    item->GetIsEmpty(&empty);
    if (result || empty || item->DataType() == vaxo::dtt_Bits) continue;
    std::string text;
    item->GetAsString(&text);
    saved.emplace_back(item->GetAnalytic(), std::move(text));
  }
  return saved;
}

int Wezly(const TFormNode* node) {
  int count = 1;
  for (const TFormNode* child : node->Childs()) count += Wezly(child);
  return count;
}

void BM_UpdateCalculationsAfterOneEdit(benchmark::State& state) {
  TZwrot zwrot = NowyZwrot();
  if (!Wypelniony(zwrot, state)) return;
  const std::string path = std::string(kPIT36) + "Podatnik." + std::string(kZrodla[0].sciezka);
  IPtr<vaxo::IDataTransferItem> item = zwrot.pit->FindItemByAnalytic(path);
  if (!item) {
    state.SkipWithError("no employment revenue on the PIT-36");
    return;
  }
  // The edit must reach the tax: the scale tax of the joint return moves
  // with it.
  IPtr<vaxo::IDataTransferItem> tax =
      zwrot.pit->FindItemByAnalytic(std::string(kPIT36) + "PIT36PIT37_ObliczonyPodatek.Kwota");
  if (!tax) {
    state.SkipWithError("no computed tax on the PIT-36");
    return;
  }
  vaxo::Currency before = 0, after = 0;
  tax->GetAsCurr(&before);
  vaxo::Currency value = kZrodla[0].zlote * 10000;
  for (auto _ : state) {
    value += 10000;  // one złoty more each time
    if (item->SetAsCurr(value) != vaxo::S_OK) state.SkipWithError("the edit was refused");
    zwrot.set->UpdateCalculations();
  }
  tax->GetAsCurr(&after);
  if (after == before) state.SkipWithError("the edits did not reach the tax");
  state.counters["nodes"] = Wezly(ImplOf<TDataTransferSet>(zwrot.set.get())->Zestaw());
  state.counters["items"] = zwrot.pit->ItemCount();
}
BENCHMARK(BM_UpdateCalculationsAfterOneEdit)->Unit(benchmark::kMicrosecond);

// Reads every node's states: what a pass does at least for each node.
std::uint32_t Przejdz(const TFormNode* node) {
  std::uint32_t sum = node->States();
  for (const TFormNode* child : node->Childs()) sum += Przejdz(child);
  return sum;
}

void BM_PlainWalkOverAllNodes(benchmark::State& state) {
  TZwrot zwrot = NowyZwrot();
  if (!Wypelniony(zwrot, state)) return;
  const TFormNode* root = ImplOf<TDataTransferSet>(zwrot.set.get())->Zestaw();
  for (auto _ : state) benchmark::DoNotOptimize(Przejdz(root));
  state.counters["nodes"] = Wezly(root);
}
BENCHMARK(BM_PlainWalkOverAllNodes)->Unit(benchmark::kMicrosecond);

void BM_LoadSavedSet(benchmark::State& state) {
  TZwrot zwrot = NowyZwrot();
  if (!Wypelniony(zwrot, state)) return;
  const std::vector<std::pair<std::string, std::string>> saved = Zapisz(zwrot.pit.get());
  for (auto _ : state) {
    IPtr<vaxo::IDataTransferSet> set(
        NewDataTransferSet(vaxo::rrMalzonkowRazem)->DataTransferSetIntf());
    set->SetLoadingData(true);
    IPtr<vaxo::IDataTransferPITSkala> pit;
    set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &pit);
    for (const auto& [analytic, text] : saved)
      if (IPtr<vaxo::IDataTransferItem> item = pit->FindItemByAnalytic(analytic))
        item->SetAsString(text);
    set->SetLoadingData(false);
    benchmark::DoNotOptimize(pit.get());
  }
  state.counters["values"] = static_cast<double>(saved.size());
}
BENCHMARK(BM_LoadSavedSet)->Unit(benchmark::kMillisecond);

// Making the set and its PIT-36 alone: the part of the load that does not
// depend on the saved values.
void BM_NewSetWithItsReturn(benchmark::State& state) {
  for (auto _ : state) {
    IPtr<vaxo::IDataTransferSet> set(
        NewDataTransferSet(vaxo::rrMalzonkowRazem)->DataTransferSetIntf());
    IPtr<vaxo::IDataTransferPITSkala> pit;
    set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &pit);
    benchmark::DoNotOptimize(pit.get());
  }
}
BENCHMARK(BM_NewSetWithItsReturn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calc

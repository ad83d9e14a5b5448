// One first use of the library in a process of its own, as the program's
// first return of a session meets it: a taxpayer's PIT-37 and N PIT-11 forms
// made through the set (two amounts typed into each), then the set's first
// calculation. Nothing runs before it but what the library file does when it
// is loaded (registering the position tables its build wrote), so whatever
// the library prepares on first use is inside the figures.
//
// Prints "<create ns> <calculation ns>" (CPU time of the process) and ends
// with 0 when position 35 of the PIT-37 carries the revenue of every PIT-11;
// anything else ends with 1. Usage: vaxo_first_use_probe N
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "calc/engine/money/amount.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/positions/position_numbers.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/data_transfer_set.h"

namespace {

using vaxo::IPtr;

std::int64_t CpuNs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The revenue and the advance of form i, typed into its model (the set's
// interface has no positions of a PIT-11); false when either was refused.
bool Wypelnij(vaxo::IDataTransferPIT11* wrapper, std::int64_t zlote) {
  calc::TFormularz* form = calc::ImplOf<calc::TDataTransferForm>(wrapper)->Formularz();
  if (form == nullptr || !form->Is<calc::TPIT11>()) return false;
  auto* pit11 = static_cast<calc::TPIT11*>(form);
  pit11->SPKraj->PrzychodSP->SetAsVariant(calc::Variant::FromCurrency(calc::Zlote(zlote)));
  pit11->SP->ZaliczkaSP->SetAsVariant(calc::Variant::FromCurrency(calc::Zlote(zlote / 10)));
  return pit11->SPKraj->PrzychodSP->GetValue() == calc::Zlote(zlote) &&
         pit11->SP->ZaliczkaSP->GetValue() == calc::Zlote(zlote / 10);
}

}  // namespace

int main(int argc, char** argv) {
  const long forms = argc == 2 ? std::strtol(argv[1], nullptr, 10) : 0;
  if (forms <= 0) return 1;
  calc::UstawWbudowaneTabelePozycji(&calc::WbudowaneTabelePozycji());

  const std::int64_t start = CpuNs();
  IPtr<vaxo::IDataTransferSet> set(
      calc::NewDataTransferSet(vaxo::rrPodatnika)->DataTransferSetIntf());
  IPtr<vaxo::IDataTransferPITSkala> pit;
  set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit);
  // Kept as the program keeps the forms it shows: a wrapper let go of takes
  // its form out of the return.
  std::vector<IPtr<vaxo::IDataTransferPIT11>> pit11(static_cast<std::size_t>(forms));
  bool filled = static_cast<bool>(pit);
  for (long i = 0; i < forms; ++i) {
    set->GetPIT11_24(vaxo::kogo_podatnika, static_cast<int>(i), true,
                     &pit11[static_cast<std::size_t>(i)]);
    filled = filled && pit11[static_cast<std::size_t>(i)] &&
             Wypelnij(pit11[static_cast<std::size_t>(i)].get(), 1000 + i);
  }
  const std::int64_t made = CpuNs();
  set->UpdateCalculations();
  const std::int64_t calculated = CpuNs();

  // Form i brought 1 000 + i zł: 1 000 * N + N * (N - 1) / 2 zł in all.
  vaxo::Currency value = 0;
  IPtr<vaxo::IDataTransferItem> item;
  if (pit) item = pit->FindItem(std::uint16_t{35});
  const bool carried = item && item->GetAsCurr(&value) == vaxo::S_OK &&
                       value == calc::Zlote(1000 * forms + forms * (forms - 1) / 2);
  std::printf("%lld %lld\n", static_cast<long long>(made - start),
              static_cast<long long>(calculated - made));
  // The set goes first: it frees the return at once and the wrappers let go
  // of afterwards are detached.
  set = {};
  return filled && carried ? 0 : 1;
}

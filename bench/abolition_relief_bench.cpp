// Speed of one edit of a return whose abolition relief the program works
// out: a taxpayer's PIT-36 with N PIT-11 forms (employment income), a PIT/ZG
// of Germany with pay under the proportional deduction in its part B and the
// tax paid there, and a PIT/O asking the program for the relief. The edit
// is the revenue of the first PIT-11, typed and calculated, so that the tax
// and the relief change with it.
// - BM_AbolitionReliefEdit/N/1: the relief worked out by the program;
// - BM_AbolitionReliefEdit/N/0: the same return with the relief stated by
//   the taxpayer, the floor the first is measured against.
// On a busy machine the CPU time is the figure to compare.
//
// Measured in Release on one quiet core, CPU medians of five, the code
// before and after the relief kept its copy of the set, run in turn
// (2 / 16 / 100 PIT-11):
//   without the relief          95 / 95 / 96 us (both)
//   with the relief, before     12.2 / 17.9 / 51.5 ms
//   with the relief, after      317 / 328 / 327 us
// Before, about four fifths of an edit with the relief was its copy of the
// set, saved, read and calculated twice on every calculation. The copy is
// now kept and brought up to date from the set's change journal: flat in
// the PIT-11, 3.4 times the edit without the relief. What is left is the
// copy's own calculation of the edit, the set's calculation of what the
// changed relief feeds, the generator's payment orders worked out again
// (the relief links it to every node of the set), and comparing the saved
// state of each changed node with the copy's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calc/engine/money/amount.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/pitzg/pitzg.h"
#include "calc/forms/set/form_set.h"

namespace calc {
namespace {

struct TZeznanieZUlga {
  TOwned<TZestawFormularzy> zestaw;
  TPITSkala* pit = nullptr;
  pito::TPITO* pito = nullptr;
  std::vector<TPIT11*> pit11;

  void Licz() const { zestaw->GlobalSettings().PerformCalculations(); }
  pito::TPITO_pp1UlgaArt27g* Ulga() const {
    return pito->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)
        ->PITO_UlgaArt27g->PITO_pp1UlgaArt27g;
  }
};

// Each PIT-11 brings 30 000 zł of revenue and 1 335 zł of costs.
TZeznanieZUlga NoweZeznanie(int pPIT11, bool pUlgaPrzezProgram) {
  TZeznanieZUlga z;
  z.zestaw = TOwned<TZestawFormularzy>(TZestawFormularzy::Create(rroPodatnika));
  z.pit = static_cast<TPITSkala*>(z.zestaw->AddForm("TPITSkala", kdPod));
  z.pit->PITSkala_CzymJestem->SetValue(1);
  z.Licz();
  for (int i = 0; i < pPIT11; ++i) {
    auto* pit11 = static_cast<TPIT11*>(z.zestaw->AddForm("TPIT11", kdPod));
    pit11->SPKraj->PrzychodSP->SetValue(Zlote(30000));
    pit11->SPKraj->KosztUstawaSP->SetValue(Zlote(1335));
    z.pit11.push_back(pit11);
  }
  auto* zg = static_cast<TPITZG*>(z.pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
  zg->Panstwo->SetValue("Niemcy");
  zg->PIT36->StosunekPracy->PITZG_BDochodSP->BezAutors->PrzychSP->SetValue(Zlote(20000));
  zg->PIT36->StosunekPracy->PITZG_PodatekSP->SetValue(Zlote(1000));
  z.pito = static_cast<pito::TPITO*>(z.pit->VaxoO->AddPITO());
  auto* sposob = z.pito->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_pod;
  if (pUlgaPrzezProgram)
    sposob->UlgaArt27gObliczanaPrzezProgram->Check();
  else
    sposob->UlgaArt27gObliczanaSamodzielnie->Check();
  z.Licz();
  return z;
}

void BM_AbolitionReliefEdit(benchmark::State& state) {
  const int forms = static_cast<int>(state.range(0));
  const bool relief = state.range(1) != 0;
  TZeznanieZUlga z = NoweZeznanie(forms, relief);
  if (z.pit11.size() != static_cast<std::size_t>(forms) ||
      (relief && (z.Ulga()->Empty() || z.Ulga()->Value() <= 0))) {
    state.SkipWithError("the return or its relief could not be made");
    return;
  }
  TPFKwotowe* przychod = z.pit11.front()->SPKraj->PrzychodSP;
  std::int64_t i = 0;
  for (auto _ : state) {
    przychod->SetValue(Zlote(30000 + (++i % 2)));
    z.Licz();
  }
  if (relief && (z.Ulga()->Empty() || z.Ulga()->Value() <= 0))
    state.SkipWithError("the relief went in the edits");
}
BENCHMARK(BM_AbolitionReliefEdit)
    ->ArgsProduct({{2, 16, 100}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace calc

// Speed of a return that carries many information returns: a PIT-37 whose
// taxpayer copied N PIT-11 forms into the set (an agency worker, a payroll
// office trying the program on its staff). Each step is measured at
// N = 100, 300 and 1 000, so a step whose cost per form grows with N shows:
// - making the N forms through the set, one getter call each, with two
//   amounts typed into every one;
// - the first calculation of the whole set after that;
// - writing the set's text form (one "ID=value" line per field) into a set
//   of the same forms, as a saved text is loaded.
// Peak memory is best read per N from outside, one N per run, for example
// with --benchmark_filter='.*/1000' under /usr/bin/time -v. On a busy
// machine the CPU time is the figure to compare.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/engine/money/amount.h"
#include "calc/engine/tree/calc_links.h"
#include "calc/engine/tree/form_node.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/data_transfer_set.h"

namespace calc {
namespace {

using vaxo::IPtr;

// The amounts typed into each PIT-11 (the set's interface has no positions
// of a PIT-11, so they go into its model): the domestic employment revenue
// and the advance withheld.
constexpr int kKwotNaFormularz = 2;

struct TZestawPIT11 {
  IPtr<vaxo::IDataTransferSet> set;
  IPtr<vaxo::IDataTransferPITSkala> pit;
  int wpisane = 0;  // amounts written over all forms
};

// The count of amounts written.
int Wypelnij(vaxo::IDataTransferPIT11* wrapper, std::int64_t zlote) {
  TFormularz* form = ImplOf<TDataTransferForm>(wrapper)->Formularz();
  if (form == nullptr || !form->Is<TPIT11>()) return 0;
  auto* pit11 = static_cast<TPIT11*>(form);
  pit11->SPKraj->PrzychodSP->SetAsVariant(Variant::FromCurrency(Zlote(zlote)));
  pit11->SP->ZaliczkaSP->SetAsVariant(Variant::FromCurrency(Zlote(zlote / 10)));
  return static_cast<int>(pit11->SPKraj->PrzychodSP->GetValue() == Zlote(zlote)) +
         static_cast<int>(pit11->SP->ZaliczkaSP->GetValue() == Zlote(zlote / 10));
}

// A taxpayer's PIT-37 and N PIT-11 forms, each with its amounts typed.
TZestawPIT11 NowyZestaw(int forms, bool fill) {
  TZestawPIT11 zestaw;
  zestaw.set =
      IPtr<vaxo::IDataTransferSet>(NewDataTransferSet(vaxo::rrPodatnika)->DataTransferSetIntf());
  zestaw.set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &zestaw.pit);
  for (int i = 0; i < forms; ++i) {
    IPtr<vaxo::IDataTransferPIT11> pit11;
    zestaw.set->GetPIT11_24(vaxo::kogo_podatnika, i, true, &pit11);
    if (pit11 && fill) zestaw.wpisane += Wypelnij(pit11.get(), 1000 + i);
  }
  return zestaw;
}

// The first set made in a process pays for what the library prepares once
// (registries, tables); a benchmark makes one before it measures.
void Rozgrzej() {
  static const bool done = [] {
    static_cast<void>(NowyZestaw(1, true).set->UpdateCalculations());
    return true;
  }();
  static_cast<void>(done);
}

bool Kompletny(const TZestawPIT11& zestaw, int forms, benchmark::State& state) {
  if (zestaw.pit && zestaw.wpisane == forms * kKwotNaFormularz) return true;
  state.SkipWithError("the PIT-37 or the amounts of a PIT-11 could not be made");
  return false;
}

TFormNode* Korzen(const TZestawPIT11& zestaw) {
  return ImplOf<TDataTransferSet>(zestaw.set.get())->Zestaw();
}

int Wezly(const TFormNode* node) {
  int count = 1;
  for (const TFormNode* child : node->Childs()) count += Wezly(child);
  return count;
}

void BM_CreatePIT11Forms(benchmark::State& state) {
  Rozgrzej();
  const int forms = static_cast<int>(state.range(0));
  int nodes = 0;
  for (auto _ : state) {
    TZestawPIT11 zestaw = NowyZestaw(forms, true);
    state.PauseTiming();
    if (!Kompletny(zestaw, forms, state)) return;
    nodes = Wezly(Korzen(zestaw));
    zestaw = {};
    state.ResumeTiming();
  }
  state.counters["nodes"] = nodes;
  // Seconds per form: flat when the cost of a form does not grow with N.
  state.counters["per form"] = benchmark::Counter(
      forms, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CreatePIT11Forms)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// The links that the calculation recorded between nodes (what each node
// read): flat per form when no form's calculation reads every other form.
std::int64_t Powiazania(const TFormNode* node) {
  std::int64_t count = static_cast<std::int64_t>(node->ParamForCalcProviders().Count() +
                                                 node->ParamForCheckProviders().Count());
  for (const TFormNode* child : node->Childs()) count += Powiazania(child);
  return count;
}

void BM_FirstCalculationWithPIT11Forms(benchmark::State& state) {
  Rozgrzej();
  const int forms = static_cast<int>(state.range(0));
  std::int64_t links = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TZestawPIT11 zestaw = NowyZestaw(forms, true);
    if (!Kompletny(zestaw, forms, state)) return;
    state.ResumeTiming();
    zestaw.set->UpdateCalculations();
    state.PauseTiming();
    links = Powiazania(Korzen(zestaw));
    zestaw = {};
    state.ResumeTiming();
  }
  state.counters["forms"] = forms;
  state.counters["links per form"] = static_cast<double>(links) / forms;
}
BENCHMARK(BM_FirstCalculationWithPIT11Forms)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

// The text of the set: its own ("ID=value" per field), or one made of the
// texts of its forms with every line addressed through its form ("form ID=
// ID=value"), as a text put together from forms written one by one.
std::string TekstZestawu(const TZestawPIT11& zestaw, bool through_forms) {
  TFormNode* root = Korzen(zestaw);
  if (!through_forms) return root->GetAsText();
  std::string text;
  for (TFormNode* form : root->Childs()) {
    if (!form->IsForm()) continue;
    const std::string own = form->GetAsText();
    const std::string prefix = std::to_string(form->ID()) + "=";
    for (std::size_t start = 0; start < own.size();) {
      std::size_t end = own.find('\n', start);
      if (end == std::string::npos) end = own.size();
      std::string_view line(own.data() + start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (!text.empty()) text += "\r\n";
      text += prefix;
      text += line;
      start = end + 1;
    }
  }
  return text;
}

void LoadSetText(benchmark::State& state, bool through_forms) {
  Rozgrzej();
  const int forms = static_cast<int>(state.range(0));
  std::string text;
  {
    TZestawPIT11 zrodlo = NowyZestaw(forms, true);
    if (!Kompletny(zrodlo, forms, state)) return;
    zrodlo.set->UpdateCalculations();
    text = TekstZestawu(zrodlo, through_forms);
  }
  std::int64_t lines = 1;
  for (const char c : text) lines += c == '\n';
  for (auto _ : state) {
    state.PauseTiming();
    TZestawPIT11 zestaw = NowyZestaw(forms, false);
    state.ResumeTiming();
    Korzen(zestaw)->SetAsText(text);
    state.PauseTiming();
    zestaw = {};
    state.ResumeTiming();
  }
  state.counters["lines"] = static_cast<double>(lines);
}

void BM_LoadSetTextWithPIT11Forms(benchmark::State& state) { LoadSetText(state, false); }
BENCHMARK(BM_LoadSetTextWithPIT11Forms)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

void BM_LoadSetTextThroughForms(benchmark::State& state) { LoadSetText(state, true); }
BENCHMARK(BM_LoadSetTextThroughForms)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calc

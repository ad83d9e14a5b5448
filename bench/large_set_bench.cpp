// Speed of a return that carries many information returns: a PIT-37 whose
// taxpayer copied N PIT-11 forms into the set (an agency worker, a payroll
// office trying the program on its staff). Each step is measured at
// N = 100, 300 and 1 000, so a step whose cost per form grows with N shows:
// - making the N forms through the set, one getter call each, with two
//   amounts typed into every one and every wrapper kept, as the program
//   keeps the forms it shows;
// - the first calculation of the whole set after that;
// - writing the set's text form (one "ID=value" line per field) into a set
//   of the same forms, as a saved text is loaded;
// - writing the first 2 500 to 20 000 lines of such a text, so that the cost
//   per line shows whether a line costs more in a longer text;
// - letting go of the calculated set of 500 to 2 000 forms.
// Peak memory is best read per N from outside, one N per run, for example
// with --benchmark_filter='.*/1000' under /usr/bin/time -v. On a busy
// machine the CPU time is the figure to compare.
//
// Writing the set's text, in Release on one core of a shared machine, CPU
// medians of five, the two binaries in turn (three rounds; ms, 100 / 300 /
// 1 000 forms):
//                                   own text              through the forms
//   partners synchronised per line  28.6 / 212 / 5 119    30.5 / 218 / 7 367
//                                   49.7 / 226 / 5 973    31.1 / 215 / 7 247
//                                   28.9 / 241 / 3 623    29.0 / 227 / 4 066
//   once, when the text ends        13.2 / 37.8 / 127     13.7 / 43.2 / 182
//                                   14.7 / 41.9 / 130     15.4 / 44.6 / 145
//                                   12.6 / 38.0 / 127     14.3 / 42.7 / 144
// 1 000 forms now take 8.8 to 10.1 times the 100 (the 13 times through the
// forms of the first round did not come again).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The set and the wrappers of its forms, held as the program holds the
// forms it shows: a wrapper let go of takes its form out of the return.
struct TZestawPIT11 {
  IPtr<vaxo::IDataTransferSet> set;
  IPtr<vaxo::IDataTransferPITSkala> pit;
  std::vector<IPtr<vaxo::IDataTransferPIT11>> pit11;
  int wpisane = 0;  // amounts written over all forms

  TZestawPIT11() = default;
  TZestawPIT11(TZestawPIT11&&) = default;
  // Members go in declaration order: the set first.
  TZestawPIT11& operator=(TZestawPIT11&&) = default;
  // The set goes first here as well: it frees the return at once and the
  // wrappers let go of afterwards are detached. Wrappers let go of first
  // would each take their form out of the return, one search at a time.
  ~TZestawPIT11() { set = {}; }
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
  zestaw.pit11.reserve(static_cast<std::size_t>(forms));
  for (int i = 0; i < forms; ++i) {
    IPtr<vaxo::IDataTransferPIT11> pit11;
    zestaw.set->GetPIT11_24(vaxo::kogo_podatnika, i, true, &pit11);
    if (pit11 && fill) zestaw.wpisane += Wypelnij(pit11.get(), 1000 + i);
    zestaw.pit11.push_back(std::move(pit11));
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

TFormNode* Korzen(const TZestawPIT11& zestaw) {
  return ImplOf<TDataTransferSet>(zestaw.set.get())->Zestaw();
}

// The return holds exactly the N PIT-11 forms, each still with the revenue
// typed into it (a check made right after each write would not see a form
// that left the return later).
bool FormularzeWZestawie(const TZestawPIT11& zestaw, int forms) {
  const TZestawFormularzy* collection = ImplOf<TDataTransferSet>(zestaw.set.get())->Zestaw();
  int count = 0;
  for (int i = 0; i < collection->GetCountWithoutCalcInvok(); ++i)
    count += static_cast<int>(collection->GetItem(i)->Is<TPIT11>());
  if (count != forms || zestaw.pit11.size() != static_cast<std::size_t>(forms)) return false;
  for (int i = 0; i < forms; ++i) {
    const auto& wrapper = zestaw.pit11[static_cast<std::size_t>(i)];
    TFormularz* form = wrapper ? ImplOf<TDataTransferForm>(wrapper.get())->Formularz() : nullptr;
    if (form == nullptr || !form->Is<TPIT11>() ||
        static_cast<TPIT11*>(form)->SPKraj->PrzychodSP->GetValue() != Zlote(1000 + i))
      return false;
  }
  return true;
}

bool Kompletny(const TZestawPIT11& zestaw, int forms, benchmark::State& state) {
  if (zestaw.pit && zestaw.wpisane == forms * kKwotNaFormularz &&
      FormularzeWZestawie(zestaw, forms))
    return true;
  state.SkipWithError("the PIT-37 or the amounts of a PIT-11 could not be made");
  return false;
}

// The PIT-37's employment revenue (position 35) after a calculation: the
// revenues of all N forms, 1 000 + i zł for form i, that is
// 1 000 * N + N * (N - 1) / 2 zł.
bool PrzychodPrzeniesiony(const TZestawPIT11& zestaw, int forms, benchmark::State& state) {
  const std::int64_t n = forms;
  vaxo::Currency value = 0;
  IPtr<vaxo::IDataTransferItem> item = zestaw.pit->FindItem(std::uint16_t{35});
  if (item && item->GetAsCurr(&value) == vaxo::S_OK && value == Zlote(1000 * n + n * (n - 1) / 2))
    return true;
  state.SkipWithError("position 35 of the PIT-37 is not the revenue of every PIT-11");
  return false;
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
BENCHMARK(BM_CreatePIT11Forms)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond);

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
    if (!PrzychodPrzeniesiony(zestaw, forms, state)) return;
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

// Letting go of a calculated set of N PIT-11 forms, as the program does when
// it closes a large return: the set first and then the wrappers of its
// forms, or the wrappers first (each form leaving the return on its own) and
// the set last. Flat per form when the release is linear.
void ReleaseSet(benchmark::State& state, bool wrappers_first) {
  Rozgrzej();
  const int forms = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    TZestawPIT11 zestaw = NowyZestaw(forms, true);
    if (!Kompletny(zestaw, forms, state)) return;
    zestaw.set->UpdateCalculations();
    if (!PrzychodPrzeniesiony(zestaw, forms, state)) return;
    state.ResumeTiming();
    if (wrappers_first) {
      zestaw.pit11.clear();
      zestaw.pit = {};
    }
    zestaw = {};
  }
  state.counters["per form"] = benchmark::Counter(
      forms, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReleaseCalculatedSetWithPIT11Forms(benchmark::State& state) { ReleaseSet(state, false); }
BENCHMARK(BM_ReleaseCalculatedSetWithPIT11Forms)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

void BM_ReleaseFormsThenCalculatedSet(benchmark::State& state) { ReleaseSet(state, true); }
BENCHMARK(BM_ReleaseFormsThenCalculatedSet)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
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
    if (!PrzychodPrzeniesiony(zrodlo, forms, state)) return;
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

std::int64_t Linie(std::string_view text) {
  std::int64_t lines = text.empty() ? 0 : 1;
  for (const char c : text) lines += c == '\n';
  return lines;
}

// The first `lines` lines of the set's own text (from as many PIT-11 forms
// as it takes) written into a set of the same forms: the cost per line is
// flat when no line costs more for a longer text or a larger branch. Loaded
// (as a saved return is read, synchronisation off) or written into the live
// set, where each person's field of every form is kept equal to the same
// field of the others.
void LoadSetTextOfLines(benchmark::State& state, bool loading) {
  Rozgrzej();
  const std::int64_t wanted = state.range(0);
  // The set's own lines and those of each PIT-11.
  const std::int64_t one = Linie(Korzen(NowyZestaw(1, true))->GetAsText());
  const std::int64_t per_form =
      std::max<std::int64_t>(Linie(Korzen(NowyZestaw(2, true))->GetAsText()) - one, 1);
  const int forms = static_cast<int>(std::max<std::int64_t>(wanted - one, 0) / per_form) + 2;
  std::string text;
  {
    TZestawPIT11 zrodlo = NowyZestaw(forms, true);
    if (!Kompletny(zrodlo, forms, state)) return;
    text = Korzen(zrodlo)->GetAsText();
  }
  std::int64_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' && ++seen == wanted) {
      text.resize(i);
      break;
    }
  if (Linie(text) != wanted) {
    state.SkipWithError("the set's text is shorter than asked");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    TZestawPIT11 zestaw = NowyZestaw(forms, false);
    if (loading) zestaw.set->SetLoadingData(true);
    state.ResumeTiming();
    Korzen(zestaw)->SetAsText(text);
    state.PauseTiming();
    zestaw = {};
    state.ResumeTiming();
  }
  state.counters["forms"] = forms;
  state.counters["per line"] = benchmark::Counter(
      static_cast<double>(wanted),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void BM_LoadSetTextOfLines(benchmark::State& state) { LoadSetTextOfLines(state, true); }
BENCHMARK(BM_LoadSetTextOfLines)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

void BM_WriteSetTextOfLinesLive(benchmark::State& state) { LoadSetTextOfLines(state, false); }
BENCHMARK(BM_WriteSetTextOfLinesLive)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calc

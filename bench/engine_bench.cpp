// Speed of the calculation engine on synthetic returns:
// - building and freeing a form tree of about 100 000 nodes;
// - one full calculation pass over 10 000 fields, each computed field reading
//   3 to 10 others (mostly in its own section, some across sections and forms);
// - one user edit followed by the pass.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/tree/form_node.h"
#include "calc/engine/tree/global_settings.h"

namespace calc {
namespace {

// A position holding an amount; a computed one writes the sum of its inputs.
class TBenchField : public TPoleFormularza {
  VAXO_NODE_CLASS(TBenchField, TPoleFormularza)
 public:
  using TPoleFormularza::TPoleFormularza;

  Currency Value() {
    NotifyRead();
    return (States() & s_Enabled) != 0 ? value_ : 0;
  }
  void SetValue(Currency a) {
    WriteValueProtocol([&] { return a != value_; }, [&] { value_ = a; },
                       [](const TWriteResult&) {});
  }
  Variant GetAsVariant() override { return Empty() ? Variant() : Variant::FromCurrency(Value()); }
  void SetAsVariant(const Variant& v) override {
    if (v.IsUnassigned())
      SetEmpty(true);
    else
      SetValue(v.AsCurrency());
  }
  void ResetToNullValue() override { value_ = 0; }
  void DoCalculate() override {
    if (inputs.empty()) return;
    // The check phase runs the calculation again with its writes ignored.
    ++(GlobalSettings().Calculation() ? calculations : check_runs);
    Currency sum = 0;
    for (TBenchField* input : inputs) sum += input->Value();
    SetValue(sum);
  }

  std::vector<TBenchField*> inputs;
  static inline long calculations = 0;
  static inline long check_runs = 0;

 private:
  Currency value_ = 0;
};

class TBenchSection : public TFormNode {
  VAXO_NODE_CLASS(TBenchSection, TFormNode)
 public:
  using TFormNode::TFormNode;
};

class TBenchForm : public TFormNode {
  VAXO_NODE_CLASS(TBenchForm, TFormNode)
 public:
  TBenchForm(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true)
      : TFormNode(AParent, ACaption, AEnabled) {
    SetHasRegisterChanges(true);
  }
  TNodeKind NodeKind() const override { return TNodeKind::nkFormularz; }
};

// A set of forms: forms of sections of fields, built the way form models
// build themselves (children made in their parent's InitializeChilds).
class TBenchSectionOfFields : public TBenchSection {
  VAXO_NODE_CLASS(TBenchSectionOfFields, TBenchSection)
 public:
  TBenchSectionOfFields(TFormNode* AParent, const std::string& ACaption, int AFields)
      : TBenchSection(AParent, ACaption), fields_(AFields) {}
  void InitializeChilds() override {
    for (int i = 0; i < fields_; ++i) MakeNode<TBenchField>(this, "poz. " + std::to_string(i));
  }

 private:
  int fields_;
};

class TBenchFormOfSections : public TBenchForm {
  VAXO_NODE_CLASS(TBenchFormOfSections, TBenchForm)
 public:
  TBenchFormOfSections(TFormNode* AParent, const std::string& ACaption, int ASections, int AFields)
      : TBenchForm(AParent, ACaption), sections_(ASections), fields_(AFields) {}
  void InitializeChilds() override {
    for (int i = 0; i < sections_; ++i)
      MakeNode<TBenchSectionOfFields>(this, "sekcja " + std::to_string(i), fields_);
  }

 private:
  int sections_;
  int fields_;
};

class TBenchSet : public TFormNode {
  VAXO_NODE_CLASS(TBenchSet, TFormNode)
 public:
  TBenchSet(TFormNode* AParent, const std::string& ACaption, int AForms, int ASections, int AFields)
      : TFormNode(AParent, ACaption), forms_(AForms), sections_(ASections), fields_(AFields) {
    SetHasRegisterChanges(true);
  }
  TNodeKind NodeKind() const override { return TNodeKind::nkZestawFormularzy; }
  void InitializeChilds() override {
    for (int i = 0; i < forms_; ++i)
      MakeNode<TBenchFormOfSections>(this, "PIT " + std::to_string(i), sections_, fields_);
  }

 private:
  int forms_;
  int sections_;
  int fields_;
};

void BM_BuildAndFreeTree(benchmark::State& state) {
  // 100 forms x 10 sections x 99 fields: 100 101 nodes with the root.
  long nodes = 0;
  for (auto _ : state) {
    TOwned<TBenchSet> set(MakeNode<TBenchSet>(nullptr, "zestaw", 100, 10, 99));
    nodes = set->GlobalSettings().LastId();
    set.reset();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["ns/node"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildAndFreeTree)->Unit(benchmark::kMillisecond);

// 10 forms x 20 sections x 50 fields = 10 000 fields. In every section the
// first 20 fields are typed by the user and the other 30 computed, each from
// 3 to 10 earlier fields: of its own section, with some chance of another
// section of its form (a section total) and a small chance of another form.
struct SyntheticReturn {
  TOwned<TBenchSet> set;
  std::vector<TBenchField*> inputs;
  std::vector<TBenchField*> computed;

  SyntheticReturn() : set(MakeNode<TBenchSet>(nullptr, "zestaw", 10, 20, 50)) {
    std::mt19937 random(2018);
    auto pick = [&](std::size_t below) {
      return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
    };
    std::vector<std::vector<TBenchField*>> forms;
    for (TFormNode* form : set->Childs()) {
      std::vector<TBenchField*> in_form;
      for (TFormNode* section : form->Childs()) {
        std::vector<TBenchField*> in_section;
        for (TFormNode* node : section->Childs()) {
          auto* field = static_cast<TBenchField*>(node);
          if (in_section.size() < 20) {
            inputs.push_back(field);
          } else {
            const int reads = 3 + static_cast<int>(pick(8));
            for (int r = 0; r < reads; ++r) {
              const std::size_t roll = pick(100);
              if (roll < 2 && !forms.empty()) {
                const auto& other = forms[pick(forms.size())];
                field->inputs.push_back(other[pick(other.size())]);
              } else if (roll < 20 && !in_form.empty()) {
                field->inputs.push_back(in_form[pick(in_form.size())]);
              } else {
                field->inputs.push_back(in_section[pick(in_section.size())]);
              }
            }
            computed.push_back(field);
          }
          in_section.push_back(field);
        }
        in_form.insert(in_form.end(), in_section.begin(), in_section.end());
      }
      forms.push_back(std::move(in_form));
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i]->SetValue(Zlote(1 + i % 7));
    set->GlobalSettings().SetShortLockField(nullptr);
  }
  void Pass() { set->GlobalSettings().PerformCalculations(); }
};

void BM_FirstPassBuildingLinks(benchmark::State& state) {
  long calculated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SyntheticReturn data;
    TBenchField::calculations = 0;
    state.ResumeTiming();
    data.Pass();
    state.PauseTiming();
    calculated = TBenchField::calculations;
    data.set.reset();
    state.ResumeTiming();
  }
  state.counters["fields calculated"] = static_cast<double>(calculated);
}
BENCHMARK(BM_FirstPassBuildingLinks)->Unit(benchmark::kMillisecond);

void BM_FullPass(benchmark::State& state) {
  SyntheticReturn data;
  data.Pass();
  long calculated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    data.set->InvalidateBranch();
    TBenchField::calculations = 0;
    state.ResumeTiming();
    data.Pass();
    calculated = TBenchField::calculations;
  }
  state.counters["fields calculated"] = static_cast<double>(calculated);
}
BENCHMARK(BM_FullPass)->Unit(benchmark::kMillisecond);

void BM_InvalidateWholeTree(benchmark::State& state) {
  SyntheticReturn data;
  data.Pass();
  for (auto _ : state) {
    data.set->InvalidateBranch();
    state.PauseTiming();
    data.Pass();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InvalidateWholeTree)->Unit(benchmark::kMillisecond);

void BM_EditThenPass(benchmark::State& state) {
  SyntheticReturn data;
  data.Pass();
  std::size_t next = 0;
  long edits = 0;
  long calculated = 0;
  for (auto _ : state) {
    TBenchField* input = data.inputs[next];
    next = (next + 7919) % data.inputs.size();
    TBenchField::calculations = 0;
    input->SetValue(input->Value() + Zlote(1));
    data.Pass();
    calculated += TBenchField::calculations;
    ++edits;
  }
  state.counters["fields calculated per edit"] =
      static_cast<double>(calculated) / static_cast<double>(edits);
}
BENCHMARK(BM_EditThenPass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace calc

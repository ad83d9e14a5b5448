// Speed of one edit typed into a PIT-37 form document until the library's
// results are back in the program's fields: the document holds a field for
// every position of the library form, the return has revenue, costs and
// advances of several sources, and each iteration types one amount and
// runs the form's calculation as the document window does after an edit.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"

namespace app {
namespace {

class TPit37Binding : public TPolaFormulVaxoCalc {
 public:
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* Set, TPolaFormulVaxoCalc*,
                                                  int) override {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> pit;
    Set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit);
    return pit;
  }
};

TDataType FieldType(vaxo::TDataTransferType t) {
  switch (t) {
    case vaxo::dtt_Currency:
      return dt_Currency;
    case vaxo::dtt_Integer:
      return dt_Number;
    case vaxo::dtt_Float:
      return dt_Float;
    case vaxo::dtt_DateTime:
      return dt_Date;
    case vaxo::dtt_Bits:
      return dt_Bits;
    case vaxo::dtt_Bool:
      return dt_Boolean;
    default:
      return dt_Text;
  }
}

// The library, the PIT-37 binding and a document holding a field for every
// position of the form, for the time of one benchmark.
class TBoundPit37 {
 public:
  TBoundPit37() {
    LoadCurrentYearLibrary(QStringLiteral(VAXO_BIN_DIR));
    ResetFormulUnitRegistry();
    RegisterFormulUnit(
        [](std::uint16_t nr, std::uint16_t changed, TPITFormulCalc* c) {
          if (auto* b = dynamic_cast<TPolaFormulVaxoCalc*>(c)) b->Obliczenia(nr, changed);
        },
        nullptr,
        [](std::uint8_t req, TPITFormulCalc*, std::uint16_t) -> TInfoAnswer {
          if (req == ir_ProjectSymbol) return QStringLiteral("PIT37_25");
          return {};
        },
        nullptr, [] { return std::unique_ptr<TPITFormulCalc>(new TPit37Binding); });
    FHolder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    FHolder->SetZestaw(vaxo::rrPodatnika);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return FHolder.get(); });
    FDoc.SetProjectSymbol("PIT37_25");
    vaxo::IPtr<vaxo::IDataTransferPITSkala> pit;
    FHolder->Zestaw()->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit);
    for (std::int32_t i = 0; i < pit->ItemCount(); ++i) {
      vaxo::IPtr<vaxo::IDataTransferItem> item = pit->GetItem(i);
      if (item && !item->GetParentItem())
        FDoc.GetField(QString::fromStdString(item->GetSymbol()), "", 0, FieldType(item->DataType()),
                      true);
    }
    pit.reset();
    FCalc = FManager.CreateFormulCalc(&FDoc, false);
    FManager.EndCalc();
  }
  ~TBoundPit37() {
    FCalc.reset();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    FHolder.reset();
    ResetFormulUnitRegistry();
    SetUtilsGlobalRec(nullptr);
  }
  TFormulData& Doc() { return FDoc; }
  TPITFormulCalc& Calc() { return *FCalc; }

 private:
  std::unique_ptr<TZestawVaxoCalc> FHolder;
  TFormulData FDoc;
  TFormulCalcManager FManager;
  std::unique_ptr<TPITFormulCalc> FCalc;
};

void BM_OneEditThroughTheBinding(benchmark::State& state) {
  TBoundPit37 bound;
  TFormulData& doc = bound.Doc();
  TPITFormulCalc* calc = &bound.Calc();
  // Employment (revenue, costs, advance), pensions (revenue, advance),
  // activity performed personally (revenue, costs, advance) and other
  // sources (revenue, advance).
  const struct {
    const char* symbol;
    Currency zl;
  } filled[] = {{"35", 84000}, {"36", 1335}, {"39", 9000}, {"42", 12000}, {"44", 1200},
                {"45", 9000},  {"46", 1800}, {"49", 700},  {"57", 3000},  {"61", 300}};
  for (const auto& f : filled) {
    if (TFormulField* field = doc.GetField_(f.symbol, "")) {
      field->SetAsCurrency(f.zl * 10000);
      calc->CalcAll(field, false, true, false, false);
    }
  }
  TFormulField* edited = doc.GetField_("57", "");
  Currency value = 3000 * 10000;
  for (auto _ : state) {
    value += 10000;
    edited->SetAsCurrency(value);
    calc->CalcAll(edited, false, true, false, false);
    benchmark::DoNotOptimize(doc.GetField_("114", "")->AsCurrency());
  }
}
BENCHMARK(BM_OneEditThroughTheBinding)->Unit(benchmark::kMillisecond);

// A document that writes many fields and then calculates once. Measured in
// release on one core: 5 000 fields 9.9 ms, 20 000 fields 40 ms, the same
// with the queue of changed fields before and after it was made linear, so
// these writes do not reach the queue's quadratic path that made the load
// of a saved return with 20 000 changed fields take 30 s; that load is
// measured through the document window's loading in open_return_bench.cpp.
void BM_ManyChangedFieldsThenOneCalculation(benchmark::State& state) {
  TBoundPit37 bound;
  TFormulData& doc = bound.Doc();
  std::vector<TFormulField*> fields;
  // Amounts of the form's own positions and, beyond them, fields the form
  // does not have, as an old or foreign file may carry.
  for (int nr = 1; static_cast<int>(fields.size()) < state.range(0); ++nr) {
    TFormulField* f = doc.GetField(QString::number(nr), "", 0, dt_Currency, true);
    if (f != nullptr && f->DataType() == dt_Currency) fields.push_back(f);
  }
  Currency value = 0;
  for (auto _ : state) {
    value += 10000;
    for (TFormulField* f : fields) f->SetAsCurrency(value);
    bound.Calc().CalcAll(fields.front(), false, true, false, false);
  }
  state.counters["fields"] = static_cast<double>(fields.size());
}
BENCHMARK(BM_ManyChangedFieldsThenOneCalculation)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

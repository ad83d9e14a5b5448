// Speed of one edit typed into a PIT-37 form document until the library's
// results are back in the program's fields: the document holds a field for
// every position of the library form, the return has revenue, costs and
// advances of several sources, and each iteration types one amount and
// runs the form's calculation as the document window does after an edit.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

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

void BM_OneEditThroughTheBinding(benchmark::State& state) {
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
  {
    TZestawVaxoCalc holder(GetUtilsGlobalRec());
    holder.SetZestaw(vaxo::rrPodatnika);
    TPolaFormulVaxoCalc::SetZestawLocator([&](TPolaFormulVaxoCalc&) { return &holder; });
    TFormulData doc;
    doc.SetProjectSymbol("PIT37_25");
    // A field for every position of the form.
    vaxo::IPtr<vaxo::IDataTransferPITSkala> pit;
    holder.Zestaw()->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit);
    for (std::int32_t i = 0; i < pit->ItemCount(); ++i) {
      vaxo::IPtr<vaxo::IDataTransferItem> item = pit->GetItem(i);
      if (item && !item->GetParentItem())
        doc.GetField(QString::fromStdString(item->GetSymbol()), "", 0, FieldType(item->DataType()),
                     true);
    }
    pit.reset();
    TFormulCalcManager manager;
    std::unique_ptr<TPITFormulCalc> calc = manager.CreateFormulCalc(&doc, false);
    manager.EndCalc();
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
    calc.reset();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
  }
  ResetFormulUnitRegistry();
  SetUtilsGlobalRec(nullptr);
}
BENCHMARK(BM_OneEditThroughTheBinding)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

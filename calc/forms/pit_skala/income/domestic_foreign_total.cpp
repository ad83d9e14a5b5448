#include "calc/forms/pit_skala/income/domestic_foreign_total.h"

#include "calc/forms/pit_skala/income/source_rules.h"

namespace calc {

void TSumaKrajZagr::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  UstawSumeKrajZagr(this, FKraj, FZagr);
}

}  // namespace calc

#pragma once
// The business annexes for the PIT-36 tests: the library's PIT/B and PIT/Z
// models added to the filer's lists (column 1).
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitz/pitz.h"

namespace calc::test::dg {

struct TestZalacznikiDG {
  static ::calc::TPITB* DodajPITB(TPITSkala* pPIT) {
    return static_cast<::calc::TPITB*>(pPIT->VaxoB->GetVaxoB(1)->AddPITB());
  }
  static ::calc::TPITZ* DodajPITZ(TPITSkala* pPIT) {
    return static_cast<::calc::TPITZ*>(pPIT->VaxoZ->GetVaxoZ(1)->AddPITZ());
  }
};

}  // namespace calc::test::dg

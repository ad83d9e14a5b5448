#pragma once
// The kinds of amounts the PIT/ZG annex is made of: an income from a revenue
// and a cost, a total of several amounts, a part B revenue that asks for the
// income when the tax paid abroad was given alone, and a part B tax that is
// asked for once the income is there. The sections of the annex build them
// and tell each one which positions it works on.
#include <cstdint>
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

class TPITZG;

// The PIT/ZG the node lies on; nullptr outside one.
TPITZG* PITZGWezla(const TFormNode* pNode);

// The returns a PIT/ZG may be attached to.
enum class TZeznaniePITZG : std::uint8_t { Brak, PITSkala, PIT36L, PIT38, PIT39 };
// The return the annex of the node belongs to.
TZeznaniePITZG ZeznaniePITZG(const TFormNode* pNode);
// The annex lies on a PIT-36/PIT-37 chosen as a PIT-36.
bool PITZGNaPIT36(const TFormNode* pNode);

// The position holds a value (neither empty nor disabled).
bool PITZGWypelniona(TPoleFormularza* pPole);

// A country name as the annexes compare it: only the letters A-Z are turned
// into a-z, nothing is trimmed.
std::string PanstwoDoPorownania(const std::string& pPanstwo);

// Revenue − costs, 0 when the costs are higher, empty when both are empty.
class TPITZG_DochodZPary : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_DochodZPary, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  std::vector<TPoleFormularza*> Przychody;
  std::vector<TPoleFormularza*> Koszty;
};

// The sum of its addends, empty when all of them are.
class TPITZG_Suma : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_Suma, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  std::vector<TPoleFormularza*> Skladniki;
};

// A part B revenue: on a PIT-36, under the full check, the tax paid abroad
// given while the amounts that make the income are all empty is reported
// here.
class TPITZG_PrzychodB : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_PrzychodB, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;

  std::vector<TPoleFormularza*> Dochod;
  TPoleFormularza* Podatek = nullptr;
};

// A part B tax paid abroad: on a PIT-36, under the full check, asked for
// while one of its sources is filled.
class TPITZG_PodatekB : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_PodatekB, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;

  std::vector<TPoleFormularza*> Zrodla;
};

// A part B tax that is the sum of the taxes of its sub-positions.
class TPITZG_PodatekBSuma : public TPITZG_Suma {
  VAXO_NODE_CLASS(TPITZG_PodatekBSuma, TPITZG_Suma)

 public:
  using TPITZG_Suma::TPITZG_Suma;
};

}  // namespace calc

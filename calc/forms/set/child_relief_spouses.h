#pragma once
// The child relief the spouses share. A child both parents bring up in the
// same months gives each of them a yearly maximum, but the part of it that
// falls in the shared months may be deducted only once in total. The set
// divides that part between the spouses' PIT/O annexes: on a joint return
// half to each, on separate returns in halves when both ask for it, else in
// proportion to the room each has left in the tax. A family with a single
// child is entitled only within the income criterion.
//
// The shared amount is a form variable whose calculation does the division
// and writes the per-child deductions, the persons' totals and, on separate
// returns, each person's individual amount.
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/tree/form_node.h"
#include "calc/forms/set/person/person_node.h"

namespace calc {

// The shared amount of child relief of the spouses.
class TPITO_KwWspolnaUlgaNaDzieci : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_KwWspolnaUlgaNaDzieci, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  // Divides the relief and stores what it wrote, in the calculation phase.
  void DoCalculate() override;
  // The same run again, for its messages only.
  void DoCheckErrors() override;
};

// A person's individual amount of child relief.
class TIndywidualnaKwUlgiNaDzieciOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TIndywidualnaKwUlgiNaDzieciOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TIndywidualnaKwUlgiNaDzieci* IndywidualnaKwUlgiNaDzieci = nullptr;
};

// The taxpayer's section and the spouse's.
class TIndywidualnaKwUlgiNaDzieciMalzonkow : public TFormNode {
  VAXO_NODE_CLASS(TIndywidualnaKwUlgiNaDzieciMalzonkow, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  // 1 the taxpayer's section, 2 the spouse's (the low 7 bits of the index
  // count); nullptr for another index.
  TIndywidualnaKwUlgiNaDzieciOsoby* GetIndywidualnaKwUlgiNaDzieci(int pIndex) const;

 private:
  TIndywidualnaKwUlgiNaDzieciOsoby* FOsoby[2] = {nullptr, nullptr};
};

}  // namespace calc

#pragma once
// The yearly caps of two deductions apply to a natural person across all
// his forms, not to each form: payments into an IKZE account (deducted on
// the PIT/O annexes and on the PIT-36L) and the internet-use expenses
// (deducted on the PIT/O annexes). A person may deduct them on a PIT/O of
// his PIT-28 and on one of his PIT-36/PIT-37 at once, and on a joint return
// the spouse's stand on the taxpayer's form. The set therefore keeps, per
// person, the total of each deduction over all his forms and reports on the
// set a total above the cap.
//
// A minor may pay into IKZE no more than his income from employment: that
// cap is watched on his PIT-36/PIT-37, and only told about when he files
// none.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/tree/form_node.h"

namespace calc {

// The total of the person's IKZE payments on all his forms.
class TWplatyNaIKZEOgolem : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TWplatyNaIKZEOgolem, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  bool ZmiennaFormularza() override { return true; }
};

// The total of the person's internet-use deductions on all his PIT/O.
class TUlgaInternetowaDoOdliczeniaOgolem : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TUlgaInternetowaDoOdliczeniaOgolem, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  bool ZmiennaFormularza() override { return true; }
};

class TWplatyNaIKZEOgolemOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TWplatyNaIKZEOgolemOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TWplatyNaIKZEOgolem* WplatyNaIKZEOgolem = nullptr;
};

class TUlgaInternetowaDoOdliczeniaOgolemOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TUlgaInternetowaDoOdliczeniaOgolemOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TUlgaInternetowaDoOdliczeniaOgolem* UlgaInternetowaDoOdliczeniaOgolem = nullptr;
};

// The taxpayer's section and the spouse's.
class TWplatyNaIKZEOgolemMalzonkow : public TFormNode {
  VAXO_NODE_CLASS(TWplatyNaIKZEOgolemMalzonkow, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  // 1 the taxpayer's section, 2 the spouse's (the low 7 bits of the index
  // count); nullptr for another index.
  TWplatyNaIKZEOgolemOsoby* GetWplatyNaIKZEOgolem(int pIndex) const;

 private:
  TWplatyNaIKZEOgolemOsoby* FOsoby[2] = {nullptr, nullptr};
};

class TUlgaInternetowaDoOdliczeniaOgolemMalzonkow : public TFormNode {
  VAXO_NODE_CLASS(TUlgaInternetowaDoOdliczeniaOgolemMalzonkow, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  TUlgaInternetowaDoOdliczeniaOgolemOsoby* GetUlgaInternetowaDoOdliczeniaOgolem(int pIndex) const;

 private:
  TUlgaInternetowaDoOdliczeniaOgolemOsoby* FOsoby[2] = {nullptr, nullptr};
};

}  // namespace calc

#pragma once
// Income totals of the persons and the income of their minor children.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36PIT37_RazemZal;

// The person's totals of all sources: revenue, costs and income. A PIT-37
// adds the sources it has (employment, pensions, personal activity,
// property rights, other sources), any other return every source; empty
// when every term is.
class TPIT36PIT37_RazemPrzych : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_RazemPrzych, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36PIT37_RazemKoszty : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_RazemKoszty, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36PIT37_RazemDochod : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_RazemDochod, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Income totals of one person.
class TPIT36PIT37_RazemDochody : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36PIT37_RazemDochody, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36PIT37_RazemPrzych* PIT36PIT37_RazemPrzych = nullptr;
  TPIT36PIT37_RazemKoszty* PIT36PIT37_RazemKoszty = nullptr;
  TPIT36PIT37_RazemDochod* PIT36PIT37_RazemDochod = nullptr;
  TPIT36PIT37_RazemZal* PIT36PIT37_RazemZal = nullptr;
};

// PIT-36: the income of the minor children, from the person's PIT/M; a
// typed value that differs is pointed to the annex.
class TPIT36_DochodMaloletnichDzieci : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodMaloletnichDzieci, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// PIT-36: the advance on the minor children's income, from the person's
// PIT/M; a typed value that differs is pointed to the annex.
class TPIT36_ZalMaloletnichDzieci : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ZalMaloletnichDzieci, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// Income of the minor children shown on the PIT/M annexes of one person (PIT-36 only).
class TPIT36_DochodyMaloletnichDzieci : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36_DochodyMaloletnichDzieci, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36_DochodMaloletnichDzieci* PIT36_DochodMaloletnichDzieci = nullptr;
  TPIT36_ZalMaloletnichDzieci* PIT36_ZalMaloletnichDzieci = nullptr;
};

VAXO_PARA_MALZONKOW(TPIT36PIT37_RazemDochodyMalzonkow, TPIT36PIT37_RazemDochody, GetDochody,
                    DochodyOsoby)
VAXO_PARA_MALZONKOW(TPIT36_DochodMaloletnichDzieciMalzonkow, TPIT36_DochodyMaloletnichDzieci,
                    GetDochody, DochodyOsoby)

}  // namespace calc

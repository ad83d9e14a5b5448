#pragma once
// The amounts of a person that only all his payers' forms together give:
// the 50 % costs of author rights and of employment under author rights on
// his PIT-11 forms, the number of payers of the art. 21 ust. 1 pkt 40b
// scholarship, the scholarships above the yearly exempt limit, the taxable
// revenue from social or civic duties over several PIT-R sources, and the
// 50 % costs split under their yearly cap. Limits come from the set's table
// of tax limits for the tax year.
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

class TCalcPodatnik;

// ---------------------------------------------------------------------------
// The 50 % costs of the person's PIT-11 forms: the sum of the filled
// positions of his PIT-11 forms (not the spouse's), empty when none is
// filled.

class TLaczneKoszty50ProcPrAutorKraj : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TLaczneKoszty50ProcPrAutorKraj, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TLaczne50ProcSPKraj : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TLaczne50ProcSPKraj, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// ---------------------------------------------------------------------------
// The cost kind of a row of the person's PIT-11 forms: true when every form
// has the same kind chosen (none chosen counting as a kind). Each PIT-11
// places its actual costs only then; it reads this one field, which reads
// every form once in a calculation, instead of reading all the other forms
// itself (a person with a thousand PIT-11 forms would otherwise tie every
// form to every other).

class TRodzajKosztowPIT11Jednakowy : public TPFLogiczne {
  VAXO_NODE_CLASS(TRodzajKosztowPIT11Jednakowy, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCalculate() override;

  TWierszKosztowPIT11 Wiersz = TWierszKosztowPIT11::StosunekPracy;
};

// The same question answered by reading the person's forms directly.
bool RodzajKosztowPIT11JednakowyWFormularzach(TCalcPodatnik* pPodatnik,
                                              TWierszKosztowPIT11 pWiersz);

// ---------------------------------------------------------------------------
// One payer or several payers of the scholarship.

VAXO_ELEMENT_WYBORU(TJedenPlatnik)
VAXO_ELEMENT_WYBORU(TKilkuPlatnikow)

class TIloscPlatnikow : public TPFEnum {
  VAXO_NODE_CLASS(TIloscPlatnikow, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  // Caption "Ilość płatników" and the two items.
  void InitializeChilds() override;

  TJedenPlatnik* JedenPlatnik = nullptr;
  TKilkuPlatnikow* KilkuPlatnikow = nullptr;
};

// The user's choice. In the years that do not ask the user it is taken from
// the count of the person's PIT-8C forms with scholarship data.
class TIloscPlatnikowStypendiumArt21Ust1Pkt40b : public TIloscPlatnikow {
  VAXO_NODE_CLASS(TIloscPlatnikowStypendiumArt21Ust1Pkt40b, TIloscPlatnikow)

 public:
  using TIloscPlatnikow::TIloscPlatnikow;
  void DoCalculate() override;
  void DoCheckErrors() override;

 private:
  // The person's PIT-8C forms with any scholarship position filled.
  int FormularzeZeStypendium();
};

// ---------------------------------------------------------------------------
// Joint payer amounts

// The scholarships of the person's PIT-11 and PIT-8C forms above the yearly
// exempt limit; empty when nothing exceeds it.
class TLacznaKwWyplStypendiumArt21Ust1Pkt40b : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TLacznaKwWyplStypendiumArt21Ust1Pkt40b, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// With several PIT-R sources: the revenue from social or civic duties that
// is taxed, month by month with the monthly exempt limit applied to the
// month's exempt amounts of all sources together.
class TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  // A PIT-11 revenue from such duties without its PIT-R next to PIT-R
  // sources cannot be counted: the message stands on that revenue.
  void DoCheckErrors() override;
};

// The person's 50 % costs of employment and of author rights together, and
// both parts after the yearly cap, which share the cap in proportion. They
// are computed only when the cap applies and keep their value otherwise.
class TLaczneKosztySPIPrAutorFormWejsc : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TLaczneKosztySPIPrAutorFormWejsc, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TKoszty50ProcSPKrajLimitowane : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TKoszty50ProcSPKrajLimitowane, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Takes the rounding remainder of the cap.
class TKoszty50ProcPrAutorKrajLimitowane : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TKoszty50ProcPrAutorKrajLimitowane, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The cap of the 50 % costs applies to the person: he qualifies, has a
// payer's information that matters, a PIT-36 or PIT-37 and a PIT-11, asks
// for lump-sum costs only, and his 50 % costs exceed the yearly limit.
bool LimitKosztow50ProcDotyczy(TCalcPodatnik* pPodatnik);

}  // namespace calc

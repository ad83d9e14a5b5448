#pragma once
// The head of the PIT/O annex: the identification of the two persons, the
// switch "Nie wypełniam danych małżonka na PIT/O", the tax year and the
// annex number.
//
// The identification uses the shared sections of a natural person
// (calc/forms/common/identification.h); the annex decides when the spouse's
// half takes part: the first annex of a return may leave the spouse's data
// out with the switch, and then the spouse's half is emptied and not
// checked. Only the first annex carries the names and the year.
#include <cstdint>
#include <string>

#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/pito/pito_base.h"

namespace calc::pito {

// One person's identification on the annex; both kinds of identifier are
// accepted.
class TPITO_DaneIdentyfikacyjneOsobyFizycznej : public TCustomDaneIdentyfikacyjneOsobyFizycznej {
  VAXO_NODE_CLASS(TPITO_DaneIdentyfikacyjneOsobyFizycznej, TCustomDaneIdentyfikacyjneOsobyFizycznej)

 public:
  using TCustomDaneIdentyfikacyjneOsobyFizycznej::TCustomDaneIdentyfikacyjneOsobyFizycznej;
  void InitializeChilds() override;
  // The default strike-outs and birth date; on the spouse's half, the
  // spouse's data emptied while the switch leaves them out.
  void DoCalculate() override;
  void DoCheckErrors() override;

 private:
  // The switch that governs this half: the first annex's (the annex's own
  // in the years where each annex had its own).
  bool DaneMalzonkaPominiete();
  // None of the half's data is given (or taking part).
  bool BrakDanych();
};

VAXO_PARA_PITO(TPITO_DaneIdentyfikacyjneMalzonkow, TPITO_DaneIdentyfikacyjneOsobyFizycznej,
               GetDaneIdentyfikacyjne, DaneIdentyfikacyjneOsoby)

// "Nie wypełniam danych małżonka na PIT/O". The switch of the first annex
// keeps in step with the first annexes of the same person on the person's
// other returns, except when the spouses settle jointly.
class TPITO_NieWypelniamDanychMalzonkaNaPITO : public TPFLogiczne {
  VAXO_NODE_CLASS(TPITO_NieWypelniamDanychMalzonkaNaPITO, TPFLogiczne)

 public:
  static constexpr std::string_view kKluczRodzaju = "{40BEB04D-6DA4-4169-9C5D-C13F61052528}";
  using TPFLogiczne::TPFLogiczne;
  void DoCalculate() override;
  void DoCheckErrors() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override { return std::string(kKluczRodzaju); }
};

// The tax year; only the first annex checks it (TRok).
class TPITO_Rok : public TRok {
  VAXO_NODE_CLASS(TPITO_Rok, TRok)

 public:
  using TRok::TRok;
};

// The annex number: the annex's place in its return's list, from 1.
class TPITO_NrZalacznika : public TABSLiczba {
  VAXO_NODE_CLASS(TPITO_NrZalacznika, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  std::int32_t Min() override { return 0; }
  std::int32_t Max() override { return 99; }
  void DoCalculate() override;
  void DoCheckErrors() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

}  // namespace calc::pito

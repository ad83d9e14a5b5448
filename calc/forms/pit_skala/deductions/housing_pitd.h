#pragma once
// The positions the set's generator fills from the PIT/D annexes: the housing
// deductions from the income and from the tax, and the spouse's data the
// PIT/D needs.
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// Positions the set's generator fills from the PIT/D annexes; the position
// computes nothing itself.
class TPITSkala_GeneratorCalcs : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITSkala_GeneratorCalcs, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // A typed value while PIT/D data exist for the return is reported on the
  // position itself as the amount the PIT/D will bring; no error is
  // answered.
  TOwned<TError> ValueNotEqualMessage() override;

 protected:
  // A typed amount on a return without PIT/D, when nobody says another
  // return of the person or the spouse carries it; pKwotaCzego names the
  // amount in the message.
  void SprawdzKwoteBezPITD(const char* pKwotaCzego);
};

class TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu : public TPITSkala_GeneratorCalcs {
  VAXO_NODE_CLASS(TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu, TPITSkala_GeneratorCalcs)

 public:
  using TPITSkala_GeneratorCalcs::TPITSkala_GeneratorCalcs;
  void DoCheckErrors() override;
};

class TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku : public TPITSkala_GeneratorCalcs {
  VAXO_NODE_CLASS(TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku, TPITSkala_GeneratorCalcs)

 public:
  using TPITSkala_GeneratorCalcs::TPITSkala_GeneratorCalcs;
  void DoCheckErrors() override;
};

// The spouse who attached the PIT/D to another return: what the user types
// stays; a value the calculation once wrote goes.
class TPIT36PIT37_NumerIDMalzonka : public TPFTekst {
  VAXO_NODE_CLASS(TPIT36PIT37_NumerIDMalzonka, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

class TPIT36PIT37_ppImieNazwiskoMalzonka : public TPFTekst {
  VAXO_NODE_CLASS(TPIT36PIT37_ppImieNazwiskoMalzonka, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

class TPIT36PIT37_ppUSMalzonka : public TPFTekst {
  VAXO_NODE_CLASS(TPIT36PIT37_ppUSMalzonka, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

}  // namespace calc

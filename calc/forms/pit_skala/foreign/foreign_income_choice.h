#pragma once
// The choice between the program's and the user's own foreign income on a
// PIT-36, for the progression and the proportional method.
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

VAXO_ELEMENT_WYBORU(TDochodyOsiagnieteZaGranicaSamodzielnie)
VAXO_ELEMENT_WYBORU(TDochodyOsiagnieteZaGranicaPrzezProgram)

class TPIT36_ppDochodyOsiagnieteZaGranica : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36_ppDochodyOsiagnieteZaGranica, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  // Asks for a choice, and for the own amount where two PIT/ZG claim one relationship.
  void DoCheckErrors() override;
  void DoCalculate() override;

  TDochodyOsiagnieteZaGranicaSamodzielnie* DochodyOsiagnieteZaGranicaSamodzielnie = nullptr;
  TDochodyOsiagnieteZaGranicaPrzezProgram* DochodyOsiagnieteZaGranicaPrzezProgram = nullptr;
};

VAXO_ELEMENT_WYBORU(TDochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie)
VAXO_ELEMENT_WYBORU(TDochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram)

class TPIT36_pp1aPodatekZaplaconyZaGranica : public TPFEnum {
  VAXO_NODE_CLASS(TPIT36_pp1aPodatekZaplaconyZaGranica, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  // Asks for a choice, and for the own amount where two PIT/ZG claim one relationship.
  void DoCheckErrors() override;

  TDochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie*
      DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie = nullptr;
  TDochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram*
      DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram = nullptr;
};

}  // namespace calc

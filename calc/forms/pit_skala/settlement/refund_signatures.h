#pragma once
// The signatures and the closing positions of the return.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/pit_skala_base.h"
#include "calc/forms/pit_skala/settlement/other_information.h"

namespace calc {

VAXO_POZYCJA(TPIT36PIT37_Podpis, TPFTekst240)

// The signature of one person.
class TPITSkala_PodpisOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TPITSkala_PodpisOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;
  // A signature typed in: the paper form is signed by hand; none for a
  // deceased spouse.
  void DoCheckErrors() override;

  TPIT36PIT37_Podpis* PIT36PIT37_Podpis = nullptr;
};

VAXO_PARA_MALZONKOW(TPITSkala_PodpisMalzonkow, TPITSkala_PodpisOsoby, GetPodpis, PodpisOsoby)

VAXO_POZYCJA(TPITSkala_ImieINazwiskoPelnomocnika, TPFTekst)
VAXO_POZYCJA(TPIT36_ImieNazwPodpisZarzadcySukcesyj, TPFTekst)
VAXO_POZYCJA(TPIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c, TKwota2Nieujemna)

}  // namespace calc

#pragma once
// The return's free text of other information. On a PIT-36 the model keeps
// in it one sentence of its own: which flat-rate differences keep their
// grosze under the form's footnote; the user's text around it stays.
#include <string>

#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPITSkala_InneInformacje : public TPFTekst {
  VAXO_NODE_CLASS(TPITSkala_InneInformacje, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCalculate() override;
};

// The text without any earlier footnote sentence (one beginning with
// pPoczatek and running to the first following pKoniec), trimmed.
std::string TekstBezZdaniaPrzypisu(std::string pTekst, const std::string& pPoczatek,
                                   const std::string& pKoniec);

}  // namespace calc

#pragma once
// The PIT-OP statement: a person names the public-benefit organisation that
// is to receive 1 % of the tax, with a specific purpose and the consent to
// pass the person's data on. It computes nothing of its own; the shared
// fields give the year, the strike-outs of the identifier and the birth
// date from a PESEL.
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/signature.h"
#include "calc/forms/info_returns/input_form_fields.h"
#include "calc/forms/info_returns/opp_request.h"

namespace calc {

// Position 5: without the tax office only under the full check and the
// identification-data messages.
class TPITOP_US : public wspolne_pola::TUrzadSkarbowy {
  VAXO_NODE_CLASS(TPITOP_US, wspolne_pola::TUrzadSkarbowy)
 public:
  using wspolne_pola::TUrzadSkarbowy::TUrzadSkarbowy;
  void DoCheckErrors() override;
};

class TPITOP_InneInformacje : public TPFTekst {
  VAXO_NODE_CLASS(TPITOP_InneInformacje, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
};

// Positions 13 and 14: an electronic statement is not signed by hand.
VAXO_PODPIS_PODATNIKA(TPITOP_PodpisPodatnika, TPFTekst)

class TPITOP_PodpisReprezent : public TPFTekst {
  VAXO_NODE_CLASS(TPITOP_PodpisReprezent, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

class TPITOP : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPITOP, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;

  wspolne_pola::TDaneIdentOsFiz* DaneIdentOsFiz = nullptr;
  wspolne_pola::TNrDokumentu* NrDokumentu = nullptr;
  wspolne_pola::TRokPodatkowy* RokPodatkowy = nullptr;
  TPITOP_US* PITOP_US = nullptr;
  wspolne_pola::TDaneOPP* DaneOPP = nullptr;
  TPITOP_InneInformacje* PITOP_InneInformacje = nullptr;
  TPITOP_PodpisPodatnika* PITOP_PodpisPodatnika = nullptr;
  TPITOP_PodpisReprezent* PITOP_PodpisReprezent = nullptr;
};

}  // namespace calc

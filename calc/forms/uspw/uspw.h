#pragma once
// The payment order US/PW ("Wpłata gotówkowa / Polecenie przelewu na
// rachunek organu podatkowego") attached to a return, as far as the set of
// forms fills it from its return: the amount to pay, the form symbol, the
// tax office, the payer's name and address, and the payer's identifier
// with its kind. The order's own positions (the office's account, the
// amount in words, the period, the payment form) belong to the rest of the
// model.
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

VAXO_POZYCJA(TUSPW_US1, TPFTekst)
VAXO_POZYCJA(TUSPW_Kwota, TKwota2Nieujemna)
VAXO_POZYCJA(TUSPW_Nazwa1, TPFTekst)
VAXO_POZYCJA(TUSPW_SymbolFormularza, TPFTekst)

// The identifier and its kind are the set's results only while they hold a
// value the calculation wrote.
class TUSPW_Identyfikator : public TPFTekst {
  VAXO_NODE_CLASS(TUSPW_Identyfikator, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  bool GetIsResultField() override;
};

class TUSPW_TypIdentyfikatora : public TPFTekst {
  VAXO_NODE_CLASS(TUSPW_TypIdentyfikatora, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  bool GetIsResultField() override;
};

class TUSPW : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TUSPW, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;

  TUSPW_US1* USPW_US1 = nullptr;
  TUSPW_Kwota* USPW_Kwota = nullptr;
  TUSPW_Nazwa1* USPW_Nazwa1 = nullptr;
  TUSPW_Identyfikator* USPW_Identyfikator = nullptr;
  TUSPW_TypIdentyfikatora* USPW_TypIdentyfikatora = nullptr;
  TUSPW_SymbolFormularza* USPW_SymbolFormularza = nullptr;
};

}  // namespace calc

#include "calc/forms/common/opp.h"

namespace calc {

void TNrKRS::InitializeChilds() {
  TPFTekst240::InitializeChilds();
  if (TFormNode::GetCaption().empty()) SetCaption("Numer KRS");
}

void TKRSOPP::InitializeChilds() {
  TNrKRS::InitializeChilds();
  NazwaOPP = MakeNode<TNazwaOPP>(this, "Nazwa organizacji pożytku publicznego");
}

void TWnioskowanaKwotaOPP::InitializeChilds() {
  TKwota1Nieujemna::InitializeChilds();
  ppWnioskowanaKwotaOPPmax = MakeNode<TppWnioskowanaKwotaOPPmax>(
      this,
      "Maksymalna kwota jaką podatnik chce przekazać dla OPP (wypełnić w przypadku wnioskowania "
      "niższej kwoty niż limit 1% podatku)");
}

void TOPP::InitializeChilds() {
  TFormNode::InitializeChilds();
  KRSOPP = MakeNode<TKRSOPP>(this, "Numer KRS");
  WnioskowanaKwotaOPP = MakeNode<TWnioskowanaKwotaOPP>(this, "Wnioskowana kwota");
  CelSzczegolowyOPP = MakeNode<TCelSzczegolowyOPP>(this, "Cel szczegółowy 1%");
  PrzekazanieOPPDanych = MakeNode<TPrzekazanieOPPDanych>(this, "Wyrażam zgodę");
}

}  // namespace calc

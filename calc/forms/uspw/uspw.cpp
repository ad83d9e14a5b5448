#include "calc/forms/uspw/uspw.h"

#include <string>

namespace calc {

bool TUSPW_Identyfikator::GetIsResultField() {
  return !GetIsEmptyWithoutCalculation() && LastUpdateBy() == lubCalculations;
}

bool TUSPW_TypIdentyfikatora::GetIsResultField() {
  return !GetIsEmptyWithoutCalculation() && LastUpdateBy() == lubCalculations;
}

void TUSPW::InitializeChilds() {
  TZalacznikKogoData::InitializeChilds();
  SetCaption("Wpłata gotówkowa / Polecenie przelewu na rachunek organu podatkowego");
  USPW_US1 = MakeNode<TUSPW_US1>(this, "nazwa organu podatkowego");
  USPW_Kwota = MakeNode<TUSPW_Kwota>(this, "kwota");
  USPW_Nazwa1 = MakeNode<TUSPW_Nazwa1>(this, "nazwa i adres zobowiązanego");
  USPW_Identyfikator =
      MakeNode<TUSPW_Identyfikator>(this, "NIP lub identyfikator uzupełniający zobowiązanego");
  USPW_TypIdentyfikatora = MakeNode<TUSPW_TypIdentyfikatora>(this, "typ identyfikatora");
  USPW_SymbolFormularza = MakeNode<TUSPW_SymbolFormularza>(this, "symbol formularza lub płatności");
}

}  // namespace calc

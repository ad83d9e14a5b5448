#include "calc/forms/pit36l/pit36l.h"

namespace calc {

void TPIT36L_SkladkaZdrowotna::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36L_ppSkladkaZdrowotna = MakeNode<TPIT36L_ppSkladkaZdrowotna>(
      this,
      "Składki na ubezpieczenie zdrowotne\r\nKwota składki na ubezpieczenie zdrowotne, o którą "
      "zmniejsza się podatek, nie może przekroczyć 7,75% podstawy wymiaru tej składki.");
}

void TPIT36L_SkladkaZdrowotna::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (PIT36L_ppSkladkaZdrowotna->AsVariant().IsUnassigned()) {
    SetEmpty(true);
    return;
  }
  SetValue(PIT36L_ppSkladkaZdrowotna->Value());
}

void TPIT36L::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-36L");
  DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
  PIT36L_WplatyNaKontoIKZE = MakeNode<TPIT36L_WplatyNaKontoIKZE>(
      this,
      "Wpłaty na indywidualne konto zabezpieczenia emerytalnego (IKZE) - w wysokości "
      "nieprzekraczającej dochodu pomniejszonego o dochód zwolniony od podatku na podstawie art. "
      "21 ust.1 pkt 63b ustawy, straty z lat ubiegłych, straty nieodliczone przez zmarłego "
      "przedsiębiorcę i składki na ubezpieczenia społeczne");
  PIT36L_Podatek = MakeNode<TPIT36L_Podatek>(this, "Podatek");
  PIT36L_SkladkaZdrowotna = MakeNode<TPIT36L_SkladkaZdrowotna>(
      this, "Składki na ubezpieczenie zdrowotne - w wysokości nieprzekraczającej podatku");
}

}  // namespace calc

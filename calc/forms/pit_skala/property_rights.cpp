/*
 * Builds the property rights part of the position tree and computes nothing. Each InitializeChilds
 * runs its base first, then creates its children through MakeNode, passing itself and the caption,
 * and keeps the returned pointers in its members. The four revenue and cost positions each split
 * into a domestic sub-position and a foreign one, whose caption refers to the PIT/ZG annex. One
 * person's block holds these four positions together with the income, the loss and one more
 * amount. Until the matching InitializeChilds has run, the child pointers are still null, so no
 * calculation may touch them earlier.
 */
#include "calc/forms/pit_skala/property_rights.h"

namespace calc {

// The domestic and the foreign part carry the same legal wording and differ only at the end of the
// caption. A change to the cited article has to be made in both captions, and in the caption of
// the parent position as well.
void TPIT36PIT37_PrzychPrawa50ProcKoszty::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty = MakeNode<TPIT36PIT37_ppKrajPrzychPrawa50ProcKoszty>(
      this,
      "Przychód, do którego stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. "
      "9 pkt 1-3 ustawy - uzyskany na terytorium RP");
  PIT36_ppZagrPrzychPrawa50ProcKoszty = MakeNode<TPIT36_ppZagrPrzychPrawa50ProcKoszty>(
      this,
      "Przychód, do którego stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. "
      "9 pkt 1-3 ustawy - uzyskany z zagranicy wykazany w informacji PIT/ZG");
}

void TPIT36PIT37_PrzychPrawa::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppKrajPrzychPrawa =
      MakeNode<TPIT36PIT37_ppKrajPrzychPrawa>(this, "Przychód uzyskany na terytorium RP");
  PIT36_ppZagrPrzychPrawa = MakeNode<TPIT36_ppZagrPrzychPrawa>(
      this, "Przychód uzyskany z zagranicy wykazany w informacji PIT/ZG");
}

// The costs mirror the revenue above: the same split under the same article, so that a foreign
// revenue has a matching foreign cost sub-position.
void TPIT36PIT37_KosztyPrawa50Proc::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppKrajKosztyPrawa50Proc = MakeNode<TPIT36PIT37_ppKrajKosztyPrawa50Proc>(
      this,
      "Koszty uzyskania przychodów odliczane na podstawie art. 22 ust. 9 pkt 1-3 ustawy - "
      "poniesione w celu osiągnięcia przychodów uzyskane na terytorium RP");
  PIT36_ppZagrKosztyPrawa50Proc = MakeNode<TPIT36_ppZagrKosztyPrawa50Proc>(
      this,
      "Koszty uzyskania przychodów odliczane na podstawie art. 22 ust. 9 pkt 1-3 ustawy - "
      "poniesione w celu osiągnięcia przychodów z zagranicy wykazane w informacji PIT/ZG");
}

void TPIT36PIT37_KosztyPrawa::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppKrajKosztyPrawa = MakeNode<TPIT36PIT37_ppKrajKosztyPrawa>(
      this,
      "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów uzyskanych "
      "na terytorium RP");
  PIT36_ppZagrKosztyPrawa = MakeNode<TPIT36_ppZagrKosztyPrawa>(
      this,
      "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów z zagranicy "
      "wykazanych w informacji PIT/ZG");
}

// Creates the block's direct children only. The domestic and foreign sub-positions come from the
// InitializeChilds of the four positions that have them.
void TPIT36PIT37_Prawa::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  // The captions of this block have two lines separated by \r\n: first the name of the source of
  // income, then the name of the row.
  PIT36PIT37_PrzychPrawa50ProcKoszty = MakeNode<TPIT36PIT37_PrzychPrawa50ProcKoszty>(
      this,
      "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy\r\nPrzychód, do którego "
      "stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy");
  PIT36PIT37_PrzychPrawa = MakeNode<TPIT36PIT37_PrzychPrawa>(
      this, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy\r\nPrzychód");
  PIT36PIT37_KosztyPrawa50Proc = MakeNode<TPIT36PIT37_KosztyPrawa50Proc>(
      this,
      "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy\r\nKoszty uzyskania "
      "przychodów odliczane na podstawie art. 22 ust. 9 pkt 1-3 ustawy");
  PIT36PIT37_KosztyPrawa =
      MakeNode<TPIT36PIT37_KosztyPrawa>(this,
                                        "Prawa autorskie i inne prawa, o których mowa w art. 18 "
                                        "ustawy\r\nKoszty uzyskania przychodów");
  PIT36PIT37_DochodPrawa = MakeNode<TPIT36PIT37_DochodPrawa>(
      this, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy\r\nDochód");
  PIT36PIT37_StrataPrawa = MakeNode<TPIT36PIT37_StrataPrawa>(
      this, "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy\r\nStrata");
  PIT36PIT37_ZalPrawa = MakeNode<TPIT36PIT37_ZalPrawa>(this, std::string());
}

// @@HANDWRITTEN@@

}  // namespace calc

/*
 * Builds the node tree for the deductions-from-tax part of the return: health contributions, other
 * deductions, housing reliefs and the tax left after them. In each class the base InitializeChilds
 * runs first, then MakeNode creates the children with the current node as parent, and the returned
 * pointers are kept in members for other code to read. No amounts are computed here; the methods
 * only settle structure and captions. Captions that depend on the person are put together once,
 * while the node is being built.
 */
#include "calc/forms/pit_skala/tax_deductions.h"

namespace calc {

void TPIT36PIT37_SkladkaZdrowotna::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // Only kdPod gives the taxpayer's word; any other value falls through to the spouse's, so a
  // further kind of person would be captioned as the spouse.
  const std::string P =
      KogoDanePrzodka(this) == kdPod ? std::string("podatnika") : std::string("małżonka");
  // The line break splits the caption into a short title and the rule on the limit. The 7,75% is
  // plain text, so changing it here alters no calculation.
  PIT36PIT37_ppSkladkaZdrowotna = MakeNode<TPIT36PIT37_ppSkladkaZdrowotna>(
      this, "Składki na ubezpieczenie zdrowotne " + P +
                "\r\nKwota składek na ubezpieczenie zdrowotne " + P +
                ", o które zmniejsza się podatek, nie może przekroczyć 7,75% podstawy wymiaru tych "
                "składek.");
}

void TPIT36_ZagraniczneSkladkaZdrowotna::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_ppZagraniczneSkladkaZdrowotna = MakeNode<TPIT36_ppZagraniczneSkladkaZdrowotna>(
      this, "w tym zagraniczne " + W + ", o których mowa w art. 27b ust. 1 pkt 2 ustawy");
}

void TPIT36_OdliczeniaOdPodatkuOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_SkladkaZdrowotna =
      MakeNode<TPIT36PIT37_SkladkaZdrowotna>(this, "Składki na ubezpieczenie zdrowotne");
  // This caption names no person; the child node made inside repeats the phrase with the person's
  // word added.
  PIT36_ZagraniczneSkladkaZdrowotna = MakeNode<TPIT36_ZagraniczneSkladkaZdrowotna>(
      this, "w tym zagraniczne, o których mowa w art. 27b ust. 1 pkt 2 ustawy");
  PIT36PIT37_OdliczeniaOdPodatku = MakeNode<TPIT36PIT37_OdliczeniaOdPodatku>(
      this, "Odliczenia od podatku - wykazane w części: odliczenia od podatku załącznika PIT/O");
}

void TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_OdliczeniaMieszkanioweOdPodatku =
      MakeNode<TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku>(
          this,
          "Odliczenia od podatku wydatków mieszkaniowych - wykazane w części: kwota przypadająca "
          "do odliczenia od podatku w roku podatkowym załącznika PIT/D");
  PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych =
      MakeNode<TPIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych>(
          this, "Ulgi mieszkaniowe do odliczenia w latach następnych");
}

void TPIT36_OdliczeniaOdPodatku::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_PodatekPoOdliczeniach =
      MakeNode<TPIT36PIT37_PodatekPoOdliczeniach>(this, "Podatek po odliczeniach");
  PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat =
      MakeNode<TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat>(
          this, "Ulgi mieszkaniowe do odliczenia w roku podatkowym");
}

// @@HANDWRITTEN@@

}  // namespace calc

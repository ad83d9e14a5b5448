/*
 * Builds the child nodes of two form sections by handing each node its parent and its printed
 * caption. In both methods the inherited InitializeChilds runs first, and the section then keeps a
 * pointer to every node it makes. No amounts are computed here.
 */
#include "calc/forms/pit_skala/totals.h"

namespace calc {

void TPIT36PIT37_RazemDochody::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_RazemPrzych = MakeNode<TPIT36PIT37_RazemPrzych>(this, "RAZEM\r\nPrzychód");
  PIT36PIT37_RazemKoszty =
      MakeNode<TPIT36PIT37_RazemKoszty>(this, "RAZEM\r\nKoszty uzyskania przychodów");
  PIT36PIT37_RazemDochod = MakeNode<TPIT36PIT37_RazemDochod>(this, "RAZEM\r\nDochód");
  PIT36PIT37_RazemZal = MakeNode<TPIT36PIT37_RazemZal>(this, std::string());
}

void TPIT36_DochodyMaloletnichDzieci::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36_DochodMaloletnichDzieci =
      MakeNode<TPIT36_DochodMaloletnichDzieci>(this, "Dochód - wykazany w załączniku PIT/M");
  PIT36_ZalMaloletnichDzieci = MakeNode<TPIT36_ZalMaloletnichDzieci>(
      this,
      "Należna zaliczka, w tym zaliczka pobrana przez płatnika - wykazana w załączniku PIT/M");
}

// @@HANDWRITTEN@@

}  // namespace calc

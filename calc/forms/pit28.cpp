/*
 * Creates the child nodes of the PIT-28 return and of its rental revenue row at 8.5 %, which
 * splits into a Polish and a foreign part; each override runs its base class first.
 */
#include "calc/forms/pit28.h"

#include "calc/engine/year/tax_year.h"

namespace calc {

void TPIT28_PrzychNajem85::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT28_pp1PrzychNajem85Polska = MakeNode<TPIT28_pp1PrzychNajem85Polska>(
      this, "Przychody z Polski podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
  PIT28_pp1PrzychNajem85Zagranica = MakeNode<TPIT28_pp1PrzychNajem85Zagranica>(
      this, "Przychody z zagranicy podatnika objęte ryczałtem 8,5%\r\nNIEOBJĘTE ZWOLNIENIEM");
}

void TPIT28::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-28");
  SetVersion("21");
  // In years without this flag the two strike-out pointers keep the nullptr from their
  // declaration, so code reading them has to test for null.
  if (ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku) {
    PIT28_SkresleniePIT28 = MakeNode<TPIT28_SkresleniePIT28>(this, "Skreśl: \"PIT-28\"");
    PIT28_SkresleniePIT28S = MakeNode<TPIT28_SkresleniePIT28S>(this, "Skreśl: \"PIT-28S\"");
  }
  PIT28_PrzychNajem85 = MakeNode<TPIT28_PrzychNajem85>(
      this,
      "Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o podobnym "
      "charakterze według stawki: 8,5%");
}

}  // namespace calc

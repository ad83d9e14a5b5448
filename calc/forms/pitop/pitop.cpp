/*
 * Builds the fields of a PIT-OP statement, adds checks to two of them and registers the form's
 * class with the registry of form kinds. InitializeChilds puts the fields under the form; the two
 * DoCheckErrors methods run their inherited check first, then look at whether their own field is
 * empty.
 */
#include "calc/forms/pitop/pitop.h"

#include <string>

#include "calc/engine/form/form_kind_registry.h"

namespace calc {

void TPITOP_US::DoCheckErrors() {
  // In place of the tax-office field's own message, which every return
  // gives: a statement asks for the office only with the identification.
  TPFTekst240::DoCheckErrors();
  // All three conditions must hold, so an empty office brings no message from here while the
  // identification-data messages are off.
  if (Empty() && CheckAllErrors() && KomunikatyDanychIdentyfikacyjnychAktywne())
    AddErr(errLow, TUserMsg{"Nie podano urzędu skarbowego.", {}});
}

void TPITOP_PodpisReprezent::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  // An empty field is accepted; entered text brings the reminder about a handwritten signature,
  // whether or not the full check is on.
  if (!Empty())
    AddErr(errMid, TUserMsg{"Na formularzu papierowym osoba reprezentująca podatnika powinna "
                            "złożyć własnoręczny podpis.",
                            {}});
}

void TPITOP::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  DaneIdentOsFiz = MakeNode<wspolne_pola::TDaneIdentOsFiz>(this, std::string());
  NrDokumentu = MakeNode<wspolne_pola::TNrDokumentu>(this, "Nr dokumentu");
  RokPodatkowy = MakeNode<wspolne_pola::TRokPodatkowy>(this, "Rok");
  PITOP_US = MakeNode<TPITOP_US>(this, "Urząd skarbowy, do którego adresowane jest oświadczenie");
  DaneOPP = MakeNode<wspolne_pola::TDaneOPP>(this, std::string());
  PITOP_InneInformacje = MakeNode<TPITOP_InneInformacje>(
      this,
      "... informacje ułatwiające kontakt urzędu skarbowego z podatnikiem, np. telefon, "
      "e-mail.");
  PITOP_PodpisPodatnika = MakeNode<TPITOP_PodpisPodatnika>(this, std::string());
  PITOP_PodpisReprezent = MakeNode<TPITOP_PodpisReprezent>(this, std::string());
}

void RejestrujPITOP(TRejestrRodzajowFormularzy& pRejestr) {
  pRejestr.Rejestruj(FormularzKogoDataClass<TPITOP>());
}

}  // namespace calc

#include "calc/forms/pit_skala/attachments.h"

namespace calc {

void TPIT36PIT37_ZalacznikPITDDolacza::InitializeChilds() {
  TPFEnum::InitializeChilds();
  Podatnik = AddEnum<TPodatnikEnumItem>();
  Podatnik->SetCaption("podatnik");
  Malzonek = AddEnum<TMalzonekEnumItem>();
  Malzonek->SetCaption("małżonek");
}

void TPIT36PIT37_KodFormularzaDlaPITD::InitializeChilds() {
  TPFEnum::InitializeChilds();
  PIT28 = AddEnum<TKodFormularzaPIT28>();
  PIT28->SetCaption("PIT-28");
  PIT36 = AddEnum<TKodFormularzaPIT36>();
  PIT36->SetCaption("PIT-36");
  PIT37 = AddEnum<TKodFormularzaPIT37>();
  PIT37->SetCaption("PIT-37");
}

void TPIT36PIT37_InforOZalacznikachDaneMalzonka::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_NumerIDMalzonka =
      MakeNode<TPIT36PIT37_NumerIDMalzonka>(this, "Identyfikator podatkowy małżonka");
  PIT36PIT37_ppImieNazwiskoMalzonka =
      MakeNode<TPIT36PIT37_ppImieNazwiskoMalzonka>(this, "Nazwisko i imię małżonka");
  PIT36PIT37_ppUSMalzonka =
      MakeNode<TPIT36PIT37_ppUSMalzonka>(this, "Urząd, do którego został złożony załącznik PIT/D");
}

}  // namespace calc

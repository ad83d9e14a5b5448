/*
 * Builds the option boxes of the profile groups and of the value band, giving each box its
 * caption. A group derived from TGrupaProfilu calls the base InitializeChilds first, so the two
 * shared boxes come before its own.
 */
#include "calc/forms/pittp/tp_profile.h"

namespace calc::tpprofil {

void TGrupaProfilu::InitializeChilds() {
  TPFEnum::InitializeChilds();
  RozbudowaneFunkcjeIRyzyka = AddEnum<TRozbudowaneFunkcjeIRyzyka>();
  RozbudowaneFunkcjeIRyzyka->SetCaption("rozbudowane funkcje i ryzyka");
  OgraniczoneRyzyka = AddEnum<TOgraniczoneRyzyka>();
  OgraniczoneRyzyka->SetCaption("ograniczone ryzyka");
}

void TProdukcja::InitializeChilds() {
  TGrupaProfilu::InitializeChilds();
  ProstaUslugaProdukcyjna = AddEnum<TProstaUslugaProdukcyjna>();
  ProstaUslugaProdukcyjna->SetCaption("prosta (usługa produkcyjna)");
}

void TDystrybucja::InitializeChilds() {
  TGrupaProfilu::InitializeChilds();
  Komisant = AddEnum<TKomisant>();
  Komisant->SetCaption("komisant");
}

void TUslugi::InitializeChilds() {
  TGrupaProfilu::InitializeChilds();
  UslugiONiskiejWartosciDodanej = AddEnum<TUslugiONiskiejWartosciDodanej>();
  UslugiONiskiejWartosciDodanej->SetCaption("usługi o niskiej wartości dodanej");
}

// The deriving class has to call this itself, after creating its first box; until then these three
// pointers stay null.
void TFinanse::DodajPozostale() {
  PozabankowaDzialalnFinans = AddEnum<TPozabankowaDzialalnFinans>();
  PozabankowaDzialalnFinans->SetCaption("pozabankowa działalność finansowa");
  Ubezpieczenia = AddEnum<TUbezpieczenia>();
  Ubezpieczenia->SetCaption("ubezpieczenia");
  PosrednictwoFinansowe = AddEnum<TPosrednictwoFinansowe>();
  PosrednictwoFinansowe->SetCaption("pośrednictwo finansowe");
}

// The bands meet without overlapping: 10 falls in the first and 50 in the second.
void TPrzedzialWartosci::InitializeChilds() {
  TPFEnum::InitializeChilds();
  OdPolDo10 = AddEnum<TOdPolDo10>();
  OdPolDo10->SetCaption("0,5-10");
  Powyz10Do50 = AddEnum<TPowyz10Do50>();
  Powyz10Do50->SetCaption("> 10-50");
  Powyz50 = AddEnum<TPowyz50>();
  Powyz50->SetCaption("> 50");
}

}  // namespace calc::tpprofil

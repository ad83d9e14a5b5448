#pragma once
// What the old and the new PIT/TP report ask alike: the option groups of
// the functional profile (production, distribution, research and
// development, services) with their boxes, and the band of a transaction's
// value in millions of złoty. Each report derives its own named positions
// from these, so that its class names and paths stay its own.
#include "calc/engine/fields/fields_enum.h"
#include "calc/forms/common/position_macros.h"

namespace calc::tpprofil {

VAXO_ELEMENT_WYBORU(TRozbudowaneFunkcjeIRyzyka)
VAXO_ELEMENT_WYBORU(TOgraniczoneRyzyka)
VAXO_ELEMENT_WYBORU(TProstaUslugaProdukcyjna)
VAXO_ELEMENT_WYBORU(TKomisant)
VAXO_ELEMENT_WYBORU(TPozabankowaDzialalnFinans)
VAXO_ELEMENT_WYBORU(TUbezpieczenia)
VAXO_ELEMENT_WYBORU(TPosrednictwoFinansowe)
VAXO_ELEMENT_WYBORU(TUslugiONiskiejWartosciDodanej)
VAXO_ELEMENT_WYBORU(TOdPolDo10)
VAXO_ELEMENT_WYBORU(TPowyz10Do50)
VAXO_ELEMENT_WYBORU(TPowyz50)

// The two boxes every profile group but finance opens with.
class TGrupaProfilu : public TPFEnum {
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TRozbudowaneFunkcjeIRyzyka* RozbudowaneFunkcjeIRyzyka = nullptr;
  TOgraniczoneRyzyka* OgraniczoneRyzyka = nullptr;
};

class TProdukcja : public TGrupaProfilu {
 public:
  using TGrupaProfilu::TGrupaProfilu;
  void InitializeChilds() override;

  TProstaUslugaProdukcyjna* ProstaUslugaProdukcyjna = nullptr;
};

class TDystrybucja : public TGrupaProfilu {
 public:
  using TGrupaProfilu::TGrupaProfilu;
  void InitializeChilds() override;

  TKomisant* Komisant = nullptr;
};

class TUslugi : public TGrupaProfilu {
 public:
  using TGrupaProfilu::TGrupaProfilu;
  void InitializeChilds() override;

  TUslugiONiskiejWartosciDodanej* UslugiONiskiejWartosciDodanej = nullptr;
};

// The boxes of the finance group after its first one, whose class each
// report names its own way.
class TFinanse : public TPFEnum {
 public:
  using TPFEnum::TPFEnum;

  TPozabankowaDzialalnFinans* PozabankowaDzialalnFinans = nullptr;
  TUbezpieczenia* Ubezpieczenia = nullptr;
  TPosrednictwoFinansowe* PosrednictwoFinansowe = nullptr;

 protected:
  void DodajPozostale();
};

// The band of a transaction's value.
class TPrzedzialWartosci : public TPFEnum {
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TOdPolDo10* OdPolDo10 = nullptr;
  TPowyz10Do50* Powyz10Do50 = nullptr;
  TPowyz50* Powyz50 = nullptr;
};

}  // namespace calc::tpprofil

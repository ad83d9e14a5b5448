#pragma once
// The donee blocks of the PIT/O annex (part D): up to five recipients of
// donations per annex, each with its name and country and, per person, the
// amount given split into the four kinds of donation whose deduction is
// limited. The deductions from income sum each kind over the blocks of all
// the return's annexes (deductions_income.h).
#include <array>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/pito_base.h"

namespace calc::pito {

class TPITO_InformacjaOObdarowanymIDarowiznie;

// The block is not empty and the field is null: the field is reported
// missing (errLow, full check).
class TPolePITOObdarowanego : public TPFTekst {
  VAXO_NODE_CLASS(TPolePITOObdarowanego, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;

 protected:
  virtual const char* KomunikatBraku() const = 0;
  TPITO_InformacjaOObdarowanymIDarowiznie* Blok() const;
};

#define VAXO_POLE_OBDAROWANEGO(Name, Komunikat)                       \
  class Name : public TPolePITOObdarowanego {                         \
    VAXO_NODE_CLASS(Name, TPolePITOObdarowanego)                      \
   public:                                                            \
    using TPolePITOObdarowanego::TPolePITOObdarowanego;               \
                                                                      \
   protected:                                                         \
    const char* KomunikatBraku() const override { return Komunikat; } \
  };

VAXO_POLE_OBDAROWANEGO(TPITO_NazwaObdarowanego, "Nie podano nazwy pełnej.")
VAXO_POLE_OBDAROWANEGO(TPITO_KrajObdarowanego, "Nie podano kraju.")
VAXO_POLE_OBDAROWANEGO(TPITO_MiejscObdarowanego, "Nie podano miejscowości.")
VAXO_POLE_OBDAROWANEGO(TPITO_NrDomuObdarowanego, "Nie podano numeru domu.")
#undef VAXO_POLE_OBDAROWANEGO

// The postal code: missing, or not a postal code of a donee in Poland.
class TPITO_KodPocztObdarowanego : public TPolePITOObdarowanego {
  VAXO_NODE_CLASS(TPITO_KodPocztObdarowanego, TPolePITOObdarowanego)

 public:
  using TPolePITOObdarowanego::TPolePITOObdarowanego;
  void DoCheckErrors() override;

 protected:
  const char* KomunikatBraku() const override { return "Nie podano kodu pocztowego."; }
};

// The address fields without a check of their own.
class TPITO_UlicaObdarowanego : public TPFTekst {
  VAXO_NODE_CLASS(TPITO_UlicaObdarowanego, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
};

class TPITO_NrLokObdarowanego : public TPFTekst {
  VAXO_NODE_CLASS(TPITO_NrLokObdarowanego, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
};

// The post office, required of a donee in Poland.
class TPITO_PocztaObdarowanego : public TPFTekst {
  VAXO_NODE_CLASS(TPITO_PocztaObdarowanego, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

// The amounts of the four kinds given by the person.
#define VAXO_KWOTA_DAROWIZNY(Name)            \
  class Name : public TKwota2Nieujemna {      \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)   \
   public:                                    \
    using TKwota2Nieujemna::TKwota2Nieujemna; \
  };

VAXO_KWOTA_DAROWIZNY(TPITO_ppDarowiznaLimitowanaPozytekPublicznyKw)
VAXO_KWOTA_DAROWIZNY(TPITO_ppDarowiznaLimitowanaKultReligijnyKw)
VAXO_KWOTA_DAROWIZNY(TPITO_ppDarowiznaLimitowanaKrwiodawstwoKw)
VAXO_KWOTA_DAROWIZNY(TPITO_ppDarowiznaOdrebneUstawyKw)
#undef VAXO_KWOTA_DAROWIZNY

// The person's donation to the donee: the sum of its four kinds.
class TPITO_KwotaDarowizny : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_KwotaDarowizny, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  // The amount of a kind.
  TKwota2Nieujemna* Rodzaj(TRodzajDarowizny pRodzaj) const;

  TPITO_ppDarowiznaLimitowanaPozytekPublicznyKw* PITO_ppDarowiznaLimitowanaPozytekPublicznyKw =
      nullptr;
  TPITO_ppDarowiznaLimitowanaKultReligijnyKw* PITO_ppDarowiznaLimitowanaKultReligijnyKw = nullptr;
  TPITO_ppDarowiznaLimitowanaKrwiodawstwoKw* PITO_ppDarowiznaLimitowanaKrwiodawstwoKw = nullptr;
  TPITO_ppDarowiznaOdrebneUstawyKw* PITO_ppDarowiznaOdrebneUstawyKw = nullptr;
};

class TPITO_KwotaDarowiznyOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TPITO_KwotaDarowiznyOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPITO_KwotaDarowizny* PITO_KwotaDarowizny = nullptr;
};

VAXO_PARA_PITO(TPITO_KwotaDarowiznyMalzonkow, TPITO_KwotaDarowiznyOsoby, GetKwotaDarowizny,
               KwotaDarowiznyOsoby)

class TPITO_InformacjaOObdarowanymIDarowiznie : public TFormNode {
  VAXO_NODE_CLASS(TPITO_InformacjaOObdarowanymIDarowiznie, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  // The name, the country and both persons' amounts with their kinds are
  // all null.
  bool SekcjaJestPusta();

  // Set and read by the conversion of a set between settlement kinds.
  bool IstnialPrzedKonwersjaDlaPodatnika = false;
  bool IstnialPrzedKonwersjaDlaMalzonka = false;

  TPITO_NazwaObdarowanego* PITO_NazwaObdarowanego = nullptr;
  TPITO_KrajObdarowanego* PITO_KrajObdarowanego = nullptr;
  // The donee's address, in the years whose form asks for it (nullptr
  // otherwise).
  TPITO_MiejscObdarowanego* PITO_MiejscObdarowanego = nullptr;
  TPITO_UlicaObdarowanego* PITO_UlicaObdarowanego = nullptr;
  TPITO_NrDomuObdarowanego* PITO_NrDomuObdarowanego = nullptr;
  TPITO_NrLokObdarowanego* PITO_NrLokObdarowanego = nullptr;
  TPITO_KodPocztObdarowanego* PITO_KodPocztObdarowanego = nullptr;
  TPITO_PocztaObdarowanego* PITO_PocztaObdarowanego = nullptr;
  TPITO_KwotaDarowiznyMalzonkow* PITO_KwotaDarowiznyMalzonkow = nullptr;
};

}  // namespace calc::pito

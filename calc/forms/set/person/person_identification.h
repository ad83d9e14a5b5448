#pragma once
// A person's master copy of his identification, residence address and tax
// office, kept by the person's node of the set whatever forms he has. The
// forms' own identification fields pair with these by the kind key of the
// field and the key of the person (person_context.h): the engine's
// synchronisation keeps them equal while the set's buffer of identification
// data is on, and while a saved return is loaded the forms write their
// values into this copy.
//
// The copy is also where a missing value is reported once per person rather
// than once per form: a field asks whether the person has a form that needs
// it (the identity, address and office rules below).
#include <string>
#include <string_view>

#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/set/person/person_flags.h"

namespace calc {

class TCalcPodatnik;
class TDaneIdentyfikacyjnePodatnika;

// The common part of the fields of the master copy: the person's key, the
// kind key, and the way to the person and to his data.
template <typename Base>
class TPolePodatnika : public Base {
 public:
  using Base::Base;
  std::string GetContextData() override;
  std::string SynchroTypes() override { return std::string(KluczRodzaju()); }
  virtual std::string_view KluczRodzaju() const = 0;

 protected:
  // The person the field belongs to; nullptr outside a person node.
  TCalcPodatnik* Podatnik() const;
  // The identification data the field lies in; nullptr for the tax office.
  TDaneIdentyfikacyjnePodatnika* Dane() const;
};

// ---------------------------------------------------------------------------
// Identification

// "Nie podano ..." when the person has a form that needs the field, and the
// identifier that is neither a PESEL nor a NIP.
class TNumerIdentyfikacyjnyPodatnika : public TPolePodatnika<TPFTekst> {
  VAXO_NODE_CLASS(TNumerIdentyfikacyjnyPodatnika, TPFTekst)

 public:
  static constexpr std::string_view kKluczRodzaju = TNumerIdentyfikacyjny::kKluczRodzaju;
  using TPolePodatnika::TPolePodatnika;
  std::string_view KluczRodzaju() const override { return kKluczRodzaju; }
  void DoCheckErrors() override;
  // The text is a valid PESEL (with its check digit).
  bool JestPESEL();
};

// Filled from a valid PESEL while empty and not being edited; the date and
// the PESEL must agree.
class TDataUrodzeniaPodatnika : public TPolePodatnika<TPFData> {
  VAXO_NODE_CLASS(TDataUrodzeniaPodatnika, TPFData)

 public:
  static constexpr std::string_view kKluczRodzaju = TDataUrodzenia::kKluczRodzaju;
  using TPolePodatnika::TPolePodatnika;
  std::string_view KluczRodzaju() const override { return kKluczRodzaju; }
  void DoCalculate() override;
  void DoCheckErrors() override;
};

class TNazwiskoPodatnika : public TPolePodatnika<TPFTekst> {
  VAXO_NODE_CLASS(TNazwiskoPodatnika, TPFTekst)

 public:
  static constexpr std::string_view kKluczRodzaju = TNazwisko::kKluczRodzaju;
  using TPolePodatnika::TPolePodatnika;
  std::string_view KluczRodzaju() const override { return kKluczRodzaju; }
  void DoCheckErrors() override;
};

class TPierwszeImiePodatnika : public TPolePodatnika<TPFTekst> {
  VAXO_NODE_CLASS(TPierwszeImiePodatnika, TPFTekst)

 public:
  static constexpr std::string_view kKluczRodzaju = TPierwszeImie::kKluczRodzaju;
  using TPolePodatnika::TPolePodatnika;
  std::string_view KluczRodzaju() const override { return kKluczRodzaju; }
  void DoCheckErrors() override;
};

// ---------------------------------------------------------------------------
// Residence address. Every address field is in the set's list of address
// data for as long as it lives, is filled by the address synchronisation,
// and never counts as a computed value. A missing field is reported once,
// for the person's first form that needs an address.

class TPoleAdresuPodatnika : public TPolePodatnika<TPFTekst> {
 public:
  using TPolePodatnika::TPolePodatnika;
  void DoCalculate() override;
  void DoCheckErrors() override;
  bool Synchronizowane() override { return true; }

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  // The message of an empty field; nullptr when the field may stay empty.
  virtual const char* KomunikatBraku() const { return nullptr; }
  // The field is required only in a Polish address.
  virtual bool TylkoAdresPolski() const { return false; }
};

#define VAXO_POLE_ADRESU_PODATNIKA(Name, Key, Komunikat, Polski)             \
  class Name : public TPoleAdresuPodatnika {                                 \
    VAXO_NODE_CLASS(Name, TPFTekst)                                          \
   public:                                                                   \
    static constexpr std::string_view kKluczRodzaju = Key;                   \
    using TPoleAdresuPodatnika::TPoleAdresuPodatnika;                        \
    std::string_view KluczRodzaju() const override { return kKluczRodzaju; } \
                                                                             \
   protected:                                                                \
    const char* KomunikatBraku() const override { return Komunikat; }        \
    bool TylkoAdresPolski() const override { return Polski; }                \
  };

VAXO_POLE_ADRESU_PODATNIKA(TKrajPodatnika, TKraj::kKluczRodzaju, "Nie podano kraju.", false)
VAXO_POLE_ADRESU_PODATNIKA(TWojewodztwoPodatnika, TWojewodztwo::kKluczRodzaju,
                           "Nie podano województwa.", true)
VAXO_POLE_ADRESU_PODATNIKA(TPowiatPodatnika, TPowiat::kKluczRodzaju, "Nie podano powiatu.", true)
VAXO_POLE_ADRESU_PODATNIKA(TGminaPodatnika, TGmina::kKluczRodzaju, "Nie podano gminy.", true)
VAXO_POLE_ADRESU_PODATNIKA(TUlicaPodatnika, TUlica::kKluczRodzaju, nullptr, false)
VAXO_POLE_ADRESU_PODATNIKA(TNrDomuPodatnika, TNrDomu::kKluczRodzaju, "Nie podano numeru domu.",
                           false)
VAXO_POLE_ADRESU_PODATNIKA(TNrLokaluPodatnika, TNrLokalu::kKluczRodzaju, nullptr, false)
VAXO_POLE_ADRESU_PODATNIKA(TMiejscowoscPodatnika, TMiejscowosc::kKluczRodzaju,
                           "Nie podano miejscowości.", false)
VAXO_POLE_ADRESU_PODATNIKA(TKodPocztowyPodatnika, TKodPocztowy::kKluczRodzaju,
                           "Nie podano kodu pocztowego.", false)
VAXO_POLE_ADRESU_PODATNIKA(TPocztaPodatnika, TPoczta::kKluczRodzaju, "Nie podano poczty.", true)
#undef VAXO_POLE_ADRESU_PODATNIKA

// ---------------------------------------------------------------------------
// Tax office

class TUrzadSkarbowyPodatnika : public TPolePodatnika<TPFTekst> {
  VAXO_NODE_CLASS(TUrzadSkarbowyPodatnika, TPFTekst)

 public:
  static constexpr std::string_view kKluczRodzaju = TUrzadSkarbowy::kKluczRodzaju;
  using TPolePodatnika::TPolePodatnika;
  std::string_view KluczRodzaju() const override { return kKluczRodzaju; }
  void DoCheckErrors() override;
};

// ---------------------------------------------------------------------------
// The person's data

class TDaneIdentyfikacyjnePodatnika : public TFormNode {
  VAXO_NODE_CLASS(TDaneIdentyfikacyjnePodatnika, TFormNode)

 public:
  using TFormNode::TFormNode;
  // The fields in their order, then the person's flags.
  void InitializeChilds() override;
  // A malformed postal code of a Polish address.
  void DoCheckErrors() override;

  // The field of the copy that pairs with the kind key; nullptr for another
  // key. The tax office is the person's, not part of these data.
  TPoleFormularza* PoleRodzaju(std::string_view pKluczRodzaju) const;
  // The address is a Polish one: the country reads "Polska" in any case.
  bool AdresPolski();

  TNumerIdentyfikacyjnyPodatnika* NrIdent = nullptr;
  TDataUrodzeniaPodatnika* DataUrodzenia = nullptr;
  TNazwiskoPodatnika* Nazwisko = nullptr;
  TPierwszeImiePodatnika* PierwszeImie = nullptr;
  TKrajPodatnika* Kraj = nullptr;
  TWojewodztwoPodatnika* Wojewodztwo = nullptr;
  TPowiatPodatnika* Powiat = nullptr;
  TGminaPodatnika* Gmina = nullptr;
  TUlicaPodatnika* Ulica = nullptr;
  TNrDomuPodatnika* NrDomu = nullptr;
  TNrLokaluPodatnika* NrLokalu = nullptr;
  TMiejscowoscPodatnika* Miejscowosc = nullptr;
  TKodPocztowyPodatnika* KodPocztowy = nullptr;
  TPocztaPodatnika* Poczta = nullptr;
  TPodatnBezMalzonk* PodatnikBezMalzonek = nullptr;
  TMalzonekZmarl* MalzonekZmarl = nullptr;
  TBrakWspolnMajatkow* BrakWspolnMajatkow = nullptr;
  TAdrZamieszMalzonkTakiSamJakPodatn* AdresZamieszMalzonkTakiSamJakPodatn = nullptr;
  // Only in the years with returns of an enterprise in inheritance.
  TKwotyTylkoNa36* KwotyTylkoNa36 = nullptr;
};

}  // namespace calc

#pragma once
// Header positions shared by the forms: the tax office the form goes to,
// the tax year, the purpose of filing, the NIP-only and PESEL-only
// identifiers, and the head of the tax office an application is addressed
// to.
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"

namespace calc {

class TKodUS : public TPFTekst240 {
  VAXO_NODE_CLASS(TKodUS, TPFTekst240)

 public:
  using TPFTekst240::TPFTekst240;
};

// The tax office of the form's person, with its code. It keeps in step with
// the same person's tax office on the other forms, except on a PIT-36/PIT-37
// taxed jointly with a living spouse (one office for both) and on a
// PIT-16A.
class TUrzadSkarbowy : public TPFTekst240 {
  VAXO_NODE_CLASS(TUrzadSkarbowy, TPFTekst240)

 public:
  static constexpr std::string_view kKluczRodzaju = "{6163B8DE-9B33-4EB4-A01A-8DB7D4F1961A}";
  using TPFTekst240::TPFTekst240;
  void InitializeChilds() override;
  void DoCalculate() override;
  // "Nie podano urzędu ..." when empty under the full check and the
  // identification messages.
  void DoCheckErrors() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override { return std::string(kKluczRodzaju); }
  void SetValue(const std::string& Value) override;
  // Writes the value through the field's own writer.
  void WstawValue(const Variant& pValue);

  TKodUS* KodUS = nullptr;
};

class TNIP : public TPFTekst240 {
  VAXO_NODE_CLASS(TNIP, TPFTekst240)

 public:
  using TPFTekst240::TPFTekst240;
  void InitializeChilds() override;
};

class TPesel : public TPFTekst240 {
  VAXO_NODE_CLASS(TPesel, TPFTekst240)

 public:
  using TPFTekst240::TPFTekst240;
  void InitializeChilds() override;
};

// The head of the tax office an application is addressed to; required
// under the full check.
class TNaczelnikAdresowaniaZgloszenia : public TPFTekst3500 {
  VAXO_NODE_CLASS(TNaczelnikAdresowaniaZgloszenia, TPFTekst3500)

 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

// ---------------------------------------------------------------------------
// Tax year

// A year: four digits.
class TABSRok : public TPFNumeryczne {
  VAXO_NODE_CLASS(TABSRok, TPFNumeryczne)

 public:
  using TPFNumeryczne::TPFNumeryczne;
  // Only the range of a year (the numeric range check is not made).
  void DoCheckErrors() override;
};

// The tax year of a return: computed as the library's year, which it must
// hold.
class TRok : public TABSRok {
  VAXO_NODE_CLASS(TRok, TABSRok)

 public:
  using TABSRok::TABSRok;
  void DoCalculate() override;
  void DoCheckErrors() override;
  TOwned<TError> DataRequiredError() override;

 protected:
  virtual const char* KomunikatBrakRoku() const;
  virtual const char* KomunikatInnyRok() const;
};

// The year of the data shown on an analysis form.
class TRok_NowaAnaliza : public TRok {
  VAXO_NODE_CLASS(TRok_NowaAnaliza, TRok)

 public:
  using TRok::TRok;

 protected:
  const char* KomunikatBrakRoku() const override;
  const char* KomunikatInnyRok() const override;
};

// ---------------------------------------------------------------------------
// Purpose of filing

class TZlozenieZeznania : public TEnumItem {
  VAXO_NODE_CLASS(TZlozenieZeznania, TEnumItem)

 public:
  using TEnumItem::TEnumItem;
};

class TKorektaZeznania : public TEnumItem {
  VAXO_NODE_CLASS(TKorektaZeznania, TEnumItem)

 public:
  using TEnumItem::TEnumItem;
};

class TCustomCelZlozeniaFormularza : public TPFEnum {
  VAXO_NODE_CLASS(TCustomCelZlozeniaFormularza, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TZlozenieZeznania* ZlozenieZeznania = nullptr;
  TKorektaZeznania* KorektaZeznania = nullptr;
};

class TCelZlozeniaFormularza : public TCustomCelZlozeniaFormularza {
  VAXO_NODE_CLASS(TCelZlozeniaFormularza, TCustomCelZlozeniaFormularza)

 public:
  using TCustomCelZlozeniaFormularza::TCustomCelZlozeniaFormularza;
  // A purpose left unchosen, under the full check.
  void DoCalculate() override;
  // A return with an ORD-ZU annex filed as a first return, under the full
  // check.
  void DoCheckErrors() override;
};

}  // namespace calc

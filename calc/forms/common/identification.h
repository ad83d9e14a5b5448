#pragma once
// The identification of a natural person, shared by every form that names
// one: the tax identifier (NIP or PESEL) with its two strike-out boxes, the
// first name, the surname, the birth date and, in the sections with an
// address, the residence address with its country (address.h).
//
// Every field here belongs to a person (the nearest section answering
// IKogoDane) and pairs, by its kind key and the person's key, with the same
// field of the same person on the other forms of the set: the engine copies
// a value the user types into every partner whose synchronisation is on.
// Which forms keep which field in step is decided by the field's calculation
// (SynchronizacjaDanychOsoby below). While a saved return is loaded the
// fields also write their values into the person's master copy
// (person_context.h).
//
// The form models place these sections in their trees, say which kinds of
// identifier a position accepts (SetNIPEnabled, SetPESELEnabled) and call
// their defaults and checks; the concrete sections TDaneIdentyfikacyjne...
// call them from their own calculation and check.
#include <optional>
#include <string>
#include <string_view>

#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/whose_data.h"
#include "calc/forms/common/address.h"

namespace calc {

// The text has the shape of a NIP: ten characters that read as a whole
// number, or thirteen characters with dashes as the 4th, 8th and 11th or as
// the 4th, 7th and 10th character (the others are not examined).
bool CheckNIPText(std::string_view pText);
// The text has the shape of a PESEL: eleven characters that read as a whole
// number.
bool CheckPESELText(std::string_view pText);

// Which fields of a person keep in step across the forms. nullopt leaves the
// field's switch as it is.
enum class TRodzajDanychOsoby {
  rdoNumerIdentyfikacyjny,
  rdoPierwszeImie,
  rdoNazwiskoIDataUrodzenia
};
std::optional<bool> SynchronizacjaDanychOsoby(TFormNode* pPole, TRodzajDanychOsoby pRodzaj);

// ---------------------------------------------------------------------------
// Fields

class TNumerIdentyfikacyjny : public TPFTekst240 {
  VAXO_NODE_CLASS(TNumerIdentyfikacyjny, TPFTekst240)

 public:
  static constexpr std::string_view kKluczRodzaju = "{9469CAA6-D5A4-4EC5-832E-855B63F2D0CE}";
  using TPFTekst240::TPFTekst240;
  void DoCalculate() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override { return std::string(kKluczRodzaju); }
  void SetValue(const std::string& Value) override;
};

class TPierwszeImie : public TPFTekst240 {
  VAXO_NODE_CLASS(TPierwszeImie, TPFTekst240)

 public:
  static constexpr std::string_view kKluczRodzaju = "{3A7141AC-7675-434A-B02A-EC5D7AEBC60C}";
  using TPFTekst240::TPFTekst240;
  void DoCalculate() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override { return std::string(kKluczRodzaju); }
  void SetValue(const std::string& Value) override;
};

class TNazwisko : public TPFTekst240 {
  VAXO_NODE_CLASS(TNazwisko, TPFTekst240)

 public:
  static constexpr std::string_view kKluczRodzaju = "{7BB816B3-1D2C-4AD2-9CE2-15B79C4213ED}";
  using TPFTekst240::TPFTekst240;
  void DoCalculate() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override { return std::string(kKluczRodzaju); }
  void SetValue(const std::string& Value) override;
};

class TDataUrodzenia : public TPFData {
  VAXO_NODE_CLASS(TDataUrodzenia, TPFData)

 public:
  static constexpr std::string_view kKluczRodzaju = "{5B53E886-61D7-4BAA-886A-196FE08CF2B0}";
  using TPFData::TPFData;
  void DoCalculate() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override { return std::string(kKluczRodzaju); }
  void SetValue(TDateTime Value) override;
  // Nobody filing for the tax year was born before 1900 or after its end.
  TDateTime Min() override;
  TDateTime Max() override;
  void DoCheckErrors() override;
};

// The boxes with which the filer strikes out "NIP" or "numer PESEL" in the
// heading of the identifier. They keep in step across the forms exactly
// when the identifier beside them does.
class TSkreslenieNIP : public TPFLogiczne {
  VAXO_NODE_CLASS(TSkreslenieNIP, TPFLogiczne)

 public:
  static constexpr std::string_view kKluczRodzaju = "{17D9CF06-4D29-4D9E-AFC2-DC4EA5A76ABE}";
  using TPFLogiczne::TPFLogiczne;
  void DoCalculate() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override { return std::string(kKluczRodzaju); }
};

class TSkresleniePESEL : public TPFLogiczne {
  VAXO_NODE_CLASS(TSkresleniePESEL, TPFLogiczne)

 public:
  static constexpr std::string_view kKluczRodzaju = "{9DAE5DEF-7C03-451B-ADDE-823F85C66AF2}";
  using TPFLogiczne::TPFLogiczne;
  void DoCalculate() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override { return std::string(kKluczRodzaju); }
};

// "Throughout the year the taxpayer had no spouse", on the forms and in the
// person's own data. Only a person without a spouse in the return keeps one
// answer on every form: its calculation switches the field's engine
// synchronisation off whenever the spouses settle jointly or separately,
// and otherwise on only where the box is the person's own (the form's own
// person on a PIT/D, a PIT-2K, a PIT-36/PIT-37 and the first PIT/O; the
// person's data outside any form). A value written into it counts as data.
class TPodatnBezMalzonk : public TPFLogiczne {
  VAXO_NODE_CLASS(TPodatnBezMalzonk, TPFLogiczne)

 public:
  static constexpr std::string_view kKluczRodzaju = "{B5765077-1B57-4E82-B603-C6FB15ED43D7}";
  using TPFLogiczne::TPFLogiczne;
  void SetValue(bool Value) override;
  void DoCalculate() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override { return std::string(kKluczRodzaju); }

 private:
  bool SynchronizacjaBezMalzonka();
};

// ---------------------------------------------------------------------------
// Sections

// The identifier with its two strike-out boxes. The form model says which
// kinds of identifier the position accepts; until it does, neither.
class TCustomNumerIdenyfikacyjnyOsobyFizycznej : public TFormNode {
  VAXO_NODE_CLASS(TCustomNumerIdenyfikacyjnyOsobyFizycznej, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  // The caption given, else one naming the kinds the position accepts.
  std::string GetCaption() override;

  bool NIPEnabled();
  bool PESELEnabled();
  // Ignored in the check phase. The strike-out boxes are enabled exactly
  // when both kinds are.
  void SetNIPEnabled(bool Value);
  void SetPESELEnabled(bool Value);
  // The identifier is of the kind NIP (2) or eleven digits (3).
  bool IsNIP();
  bool IsPESEL();

  // Strikes out the word that does not match the identifier typed, and takes
  // back a strike-out that no longer matches.
  void SetDefaultSkreslenia();
  // The identifier against the accepted kinds and the strike-outs; errors go
  // to the identifier.
  void CheckNumerIdentyfikacyjny();

  TNumerIdentyfikacyjny* NumerIdentyfikacyjnyOsobyFizycznej = nullptr;
  TSkreslenieNIP* SkreslenieNIP = nullptr;
  TSkresleniePESEL* SkresleniePESEL = nullptr;

 private:
  void UstawRodzaj(bool& pPole, bool Value);

  bool FNIPEnabled = false;
  bool FPESELEnabled = false;
};

class TCustomDaneIdentyfikacyjneOsobyFizycznej : public TFormulKogoData {
  VAXO_NODE_CLASS(TCustomDaneIdentyfikacyjneOsobyFizycznej, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  // The birth date from a valid PESEL, unless the user holds the date.
  void SetDefaultDataUrodzenia();
  void CheckDataUrodzenia();
  void CheckNazwisko();
  void CheckPierwszeImie();
  // Empties the identifier, its strike-outs, the names and the birth date,
  // except what the user holds: the other person's data that an annex must
  // not carry.
  void OproznijDaneNieTrzymanePrzezUzytkownika();

  TCustomNumerIdenyfikacyjnyOsobyFizycznej* NrIdent = nullptr;
  TPierwszeImie* PierwszeImie = nullptr;
  TNazwisko* Nazwisko = nullptr;
  TDataUrodzenia* DataUrodzenia = nullptr;
  TPodatnBezMalzonk* PodatnBezMalzonk = nullptr;

 protected:
  // The position takes a PESEL: NIP is not enabled, or PESEL is.
  bool PrzyjmujePESEL();
};

class TDaneIdentyfikacyjneOsobyFizycznej : public TCustomDaneIdentyfikacyjneOsobyFizycznej {
  VAXO_NODE_CLASS(TDaneIdentyfikacyjneOsobyFizycznej, TCustomDaneIdentyfikacyjneOsobyFizycznej)

 public:
  using TCustomDaneIdentyfikacyjneOsobyFizycznej::TCustomDaneIdentyfikacyjneOsobyFizycznej;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

class TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania
    : public TCustomDaneIdentyfikacyjneOsobyFizycznej {
  VAXO_NODE_CLASS(TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania,
                  TCustomDaneIdentyfikacyjneOsobyFizycznej)

 public:
  using TCustomDaneIdentyfikacyjneOsobyFizycznej::TCustomDaneIdentyfikacyjneOsobyFizycznej;
  void InitializeChilds() override;
  // The address checks, in their order.
  void CheckAdres();

  TAdresZKrajem* AdresZamieszkania = nullptr;
};

class TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania
    : public TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania {
  VAXO_NODE_CLASS(TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania,
                  TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania)

 public:
  using TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::
      TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

// A birth date opened with a return that is the one its PESEL gives was the
// program's when saved (the file keeps no origin of a value): while loading
// ends it is given back to the calculation. A date held by a lock is not.
void DataUrodzeniaZPESELPoOtwarciu(TPFData* pData, TDateTime pZPESEL);
// The birth date a PESEL gives, written where no value, lock or edit in
// progress holds the date, and given back to the calculation on opening.
void UstawDateUrodzeniaZPESEL(TPFData* pData, TDateTime pZPESEL);

// Writes a value of a person's field into the person's master copy while a
// saved return is loaded (nothing otherwise, or while the set keeps none).
void ZapiszDoKopiiOsoby(TPoleFormularza* pPole, std::string_view pKluczRodzaju,
                        const Variant& pWartosc);

}  // namespace calc

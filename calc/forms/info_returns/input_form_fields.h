#pragma once
// Field and section classes the 2018 information returns share (PIT-11,
// PIT-R, PIT-40A/11A, PIT-8C; the PIT-OP statement, OSDP and NIP-7 take the
// identification and the year from here as well): the identification of a
// natural person with one identifier that is either a NIP or a PESEL, the tax
// year, the payer's description, the scope of a form, the option groups of
// the PIT-11 rows, and the small routines the PIT-11 rows calculate and check
// with.
//
// Several names repeat classes of the identification sections every return
// shares (TNazwisko, TDataUrodzenia, TSkreslenieNIP, TRok ...). These are
// other classes with other bases, so they live in a namespace of their own;
// the saved trees and the position placeholders know them by the same class
// names.
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"

namespace calc::wspolne_pola {

// Messages several rows of the input forms give.
inline constexpr const char* kNiePodanoPrzychodu = "Nie podano kwoty przychodu.";
inline constexpr const char* kNiePodanoZaliczki =
    "Nie podano kwoty zaliczki pobranej przez płatnika. Jeśli płatnik nie pobrał zaliczki, wpisz "
    "0.";

// The person key of the synchronised fields of a person: the taxpayer's or
// the spouse's, by the nearest node answering IKogoDane; empty for nobody.
std::string KontekstOsoby(const TFormNode* pNode);

// The version of an input form is saved with it (the attribute "version" of
// its element), so that a form its creator made in the other version of the
// year comes back in that version: the readers and the transfer maps choose
// by it.
void ZapiszWersjeFormularza(pugi::xml_node pElement, const std::string& pWersja);
// The saved version; empty when the element has none.
std::string WersjaZapisanegoFormularza(pugi::xml_node pElement);

// The enclosing form is one of the input forms (PIT-11, PIT-40A/11A, PIT-8C,
// PIT-R): those do not ask for the person's name, birth date or identifier.
bool WFormularzuWejsciowym(const TFormNode* pNode);

// ---------------------------------------------------------------------------
// Identification of a natural person

class TSkreslenieNIP : public TPFLogiczne {
  VAXO_NODE_CLASS(TSkreslenieNIP, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
};

class TSkresleniePESEL : public TPFLogiczne {
  VAXO_NODE_CLASS(TSkresleniePESEL, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
};

enum TRodzajIdentyfikatora : int { riUndefined = 0, riPesel = 1, riNip = 2 };

// The text has the form of a NIP: ten digits, or ten digits with dashes at
// the 4th, 7th and 10th or at the 4th, 8th and 11th character.
bool JestNIP(std::string_view pText);
// The text has the form of a PESEL: eleven digits.
bool JestPESEL(std::string_view pText);

// The identifier, a NIP or a PESEL, kept equal with the person's identifier
// on every form of the set.
class TIdPESELLubNIP : public TPFTekst240 {
  VAXO_NODE_CLASS(TIdPESELLubNIP, TPFTekst240)
 public:
  using TPFTekst240::TPFTekst240;

  // The kind of the typed identifier, brought up to date first.
  TRodzajIdentyfikatora RodzajIdentyfikatora();

  void DoCalculate() override;
  void DoCheckErrors() override;
  std::string SynchroTypes() override;
  std::string GetContextData() override;
  // While a saved return loads, the person's copy takes the identifier too.
  void SetValue(const std::string& Value) override;

 protected:
  void AfterConstruction() override;

 private:
  TRodzajIdentyfikatora FRodzajIdentyfikatora = riUndefined;
};

class TNazwisko : public TPFTekst240 {
  VAXO_NODE_CLASS(TNazwisko, TPFTekst240)
 public:
  using TPFTekst240::TPFTekst240;
  std::string SynchroTypes() override;
  std::string GetContextData() override;
  void SetValue(const std::string& Value) override;
};

class TImie : public TPFTekst240 {
  VAXO_NODE_CLASS(TImie, TPFTekst240)
 public:
  using TPFTekst240::TPFTekst240;
  std::string SynchroTypes() override;
  std::string GetContextData() override;
  void SetValue(const std::string& Value) override;
};

class TDataUrodzenia : public TPFData {
  VAXO_NODE_CLASS(TDataUrodzenia, TPFData)
 public:
  using TPFData::TPFData;
  std::string SynchroTypes() override;
  std::string GetContextData() override;
  // Nobody receiving income in the tax year was born before 1900 or after
  // its end.
  TDateTime Min() override;
  TDateTime Max() override;
  void DoCheckErrors() override;
  // An empty date is carried into the person's copy as well.
  void SetValue(TDateTime Value) override;
};

class TDaneIdentOsFiz : public TFormNode {
  VAXO_NODE_CLASS(TDaneIdentOsFiz, TFormNode)
 public:
  using TFormNode::TFormNode;

  void InitializeChilds() override;
  // Strikes out the word the identifier is not, and fills an empty birth
  // date from a valid PESEL.
  void DoCalculate() override;
  void DoCheckErrors() override;

  TSkreslenieNIP* SkreslenieNIP = nullptr;
  TSkresleniePESEL* SkresleniePESEL = nullptr;
  TIdPESELLubNIP* IdPESELLubNIP = nullptr;
  TNazwisko* Nazwisko = nullptr;
  TImie* Imie = nullptr;
  TDataUrodzenia* DataUrodzenia = nullptr;

 private:
  void UstawSkreslenia(TRodzajIdentyfikatora pRodzaj);
  void UstawDateUrodzeniaZPESEL();
  // A missing surname, birth date or first name, outside the input forms.
  void CheckBrakDanych(TPoleFormularza* pPole, const char* pKomunikat);
  void CheckIdentyfikator();
};

// ---------------------------------------------------------------------------
// Year, payer, scope

class TRok : public TPFNumeryczne {
  VAXO_NODE_CLASS(TRok, TPFNumeryczne)
 public:
  using TPFNumeryczne::TPFNumeryczne;
  // A filled year of other than four digits.
  void DoCheckErrors() override;
};

// The tax year of a form: the library's year unless the user has just typed
// another one, which is then reported.
class TRokPodatkowy : public TRok {
  VAXO_NODE_CLASS(TRokPodatkowy, TRok)
 public:
  using TRok::TRok;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

class TNazwaOpisPlatnika : public TPFTekst {
  VAXO_NODE_CLASS(TNazwaOpisPlatnika, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
};

class TUproszczony : public TEnumItem {
  VAXO_NODE_CLASS(TUproszczony, TEnumItem)
 public:
  using TEnumItem::TEnumItem;
};

class TRozszerzony : public TEnumItem {
  VAXO_NODE_CLASS(TRozszerzony, TEnumItem)
 public:
  using TEnumItem::TEnumItem;
};

// Whether the form shows revenue from Poland only (the domestic positions
// are typed and copied into the general ones) or from abroad as well.
class TZakresPIT : public TPFEnum {
  VAXO_NODE_CLASS(TZakresPIT, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  // Emptying the whole form keeps its scope.
  void SetDeepEmpty(bool Value) override;

  TUproszczony* Uproszczony = nullptr;
  TRozszerzony* Rozszerzony = nullptr;
};

// ---------------------------------------------------------------------------
// Option groups of the PIT-11 rows. Each gives itself its caption when it
// builds its boxes, in place of the one it was created with.

#define VAXO_INPUT_FORM_ITEM(Name)   \
  class Name : public TEnumItem {    \
    VAXO_NODE_CLASS(Name, TEnumItem) \
   public:                           \
    using TEnumItem::TEnumItem;      \
  };

VAXO_INPUT_FORM_ITEM(TFaktyczne)
VAXO_INPUT_FORM_ITEM(TProcentowe)
VAXO_INPUT_FORM_ITEM(TJeden)
VAXO_INPUT_FORM_ITEM(TWiecejNizJeden)
VAXO_INPUT_FORM_ITEM(TJedenZDojazdem)
VAXO_INPUT_FORM_ITEM(TWiecejNizJedenZDojazdem)
VAXO_INPUT_FORM_ITEM(TZDodatkiem)
VAXO_INPUT_FORM_ITEM(TBezDodatku)
VAXO_INPUT_FORM_ITEM(TArt13Pkt2)
VAXO_INPUT_FORM_ITEM(TArt13Pkt4)
VAXO_INPUT_FORM_ITEM(TArt13Pkt5)
VAXO_INPUT_FORM_ITEM(TArt13Pkt6)
VAXO_INPUT_FORM_ITEM(TArt13Pkt7)
VAXO_INPUT_FORM_ITEM(TArt13Pkt8)
VAXO_INPUT_FORM_ITEM(TArt13Pkt9)
VAXO_INPUT_FORM_ITEM(TIloscStosPrawnychJeden)
VAXO_INPUT_FORM_ITEM(TIloscStosPrawnychKilka)
VAXO_INPUT_FORM_ITEM(TDolnePoz)
VAXO_INPUT_FORM_ITEM(TGornePoz)
VAXO_INPUT_FORM_ITEM(TTak)
VAXO_INPUT_FORM_ITEM(TNie)

#undef VAXO_INPUT_FORM_ITEM

class TRodzajKosztowFakt50Procent : public TPFEnum {
  VAXO_NODE_CLASS(TRodzajKosztowFakt50Procent, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  TFaktyczne* Faktyczne = nullptr;
  TProcentowe* Procentowe = nullptr;
};

class TRodzajKosztSP : public TPFEnum {
  VAXO_NODE_CLASS(TRodzajKosztSP, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  TJeden* Jeden = nullptr;
  TWiecejNizJeden* WiecejNizJeden = nullptr;
  TJedenZDojazdem* JedenZDojazdem = nullptr;
  TWiecejNizJedenZDojazdem* WiecejNizJedenZDojazdem = nullptr;
};

class TKosztyADodatekRozlaka : public TPFEnum {
  VAXO_NODE_CLASS(TKosztyADodatekRozlaka, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  TZDodatkiem* ZDodatkiem = nullptr;
  TBezDodatku* BezDodatku = nullptr;
};

class TRodzajDzialWykOs : public TPFEnum {
  VAXO_NODE_CLASS(TRodzajDzialWykOs, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  TArt13Pkt2* Art13Pkt2 = nullptr;
  TArt13Pkt4* Art13Pkt4 = nullptr;
  TArt13Pkt6* Art13Pkt6 = nullptr;
  TArt13Pkt7* Art13Pkt7 = nullptr;
  TArt13Pkt8* Art13Pkt8 = nullptr;
  TArt13Pkt9* Art13Pkt9 = nullptr;
};

class TIloscStosPrawnych : public TPFEnum {
  VAXO_NODE_CLASS(TIloscStosPrawnych, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  TIloscStosPrawnychJeden* Jeden = nullptr;
  TIloscStosPrawnychKilka* Kilka = nullptr;
};

class TRodzajKosztFakt20Procent : public TPFEnum {
  VAXO_NODE_CLASS(TRodzajKosztFakt20Procent, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  TFaktyczne* Faktyczne = nullptr;
  TProcentowe* Procentowe = nullptr;
};

class TRodzajCzynnSpol : public TPFEnum {
  VAXO_NODE_CLASS(TRodzajCzynnSpol, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  TArt13Pkt5* Art13Pkt5 = nullptr;
  TArt13Pkt6* Art13Pkt6 = nullptr;
};

class TWierszNaFormKosztFakt : public TPFEnum {
  VAXO_NODE_CLASS(TWierszNaFormKosztFakt, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  TDolnePoz* DolnePoz = nullptr;
  TGornePoz* GornePoz = nullptr;
};

class TInformODolaczForm : public TPFEnum {
  VAXO_NODE_CLASS(TInformODolaczForm, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  TTak* Tak = nullptr;
  TNie* Nie = nullptr;
};

// ---------------------------------------------------------------------------
// Routines of the PIT-11 rows. The checks add their message only while
// pPelneSprawdzenie (the set's full check) is on.

// The target is emptied when the source is empty (or disabled), else it
// takes the source's value.
void CopyAmountOrEmpty(TPFKwotowe* pZrodlo, TPFKwotowe* pCel);
// Income of a row: empty when revenue and costs are both empty; revenue less
// costs when the costs do not exceed the revenue; 0 otherwise.
void ComputeDochodNieujemny(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pDochod);
// The revenue is empty while the advance is filled.
void CheckPrzychodPodanyDlaZaliczki(TPFKwotowe* pPrzychod, TPFKwotowe* pZaliczka,
                                    bool pPelneSprawdzenie);
// The revenue is empty while the costs or the advance are filled.
void CheckPrzychodUmowaAktywiz(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pZaliczka,
                               bool pPelneSprawdzenie);
// The advance is empty while the revenue is filled.
void CheckZaliczkaPodanaDlaPrzychodu(TPFKwotowe* pPrzychod, TPFKwotowe* pZaliczka,
                                     bool pPelneSprawdzenie);
void CheckZaliczkaPodanaDlaDochodu(TPFKwotowe* pPrzychod, TPFKwotowe* pZaliczka,
                                   bool pPelneSprawdzenie);
// Some employment amount is filled and the number of employments is not
// chosen.
void CheckIloscStosPracyPodana(TPFKwotowe* pPrzychod, TPFKwotowe* pBilety, TPFKwotowe* pKoszty,
                               bool pPelneSprawdzenie, TRodzajKosztSP* pIloscStosunkow);
// Some employment amount is filled, the costs are raised for commuting and
// the separation allowance is not answered.
void CheckDojazdWymagaRozlaki(TPFKwotowe* pPrzychod, TPFKwotowe* pBilety, TPFKwotowe* pKoszty,
                              bool pPelneSprawdzenie, TRodzajKosztSP* pIloscStosunkow,
                              TKosztyADodatekRozlaka* pRozlaka);

}  // namespace calc::wspolne_pola

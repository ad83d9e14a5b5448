/*
 * Declares a tree of form nodes with TPITTPNew at its root, whose positions are typed children
 * reached through public pointers. Question classes share one answer check and supply their own
 * message, while the columns of a transaction section are compared with each other through
 * TPITTPNew_Sekcja, which offers them under common base types. The pointers start as nullptr and
 * the InitializeChilds overrides set up the children, so that step has to precede calculating,
 * checking or loading. A nested report is a complete TPITTPNew with lists of its own, so loading
 * one also has to restore what hangs below it.
 */
#pragma once
// TPITTPNew: the PIT/TP transfer-pricing report in the 2018 layout: the
// entity it concerns, its relations, principal activity and functions, and
// for each kind of transaction or other event a value range, whether it
// took place only with related entities, the share in revenue and the
// country codes of the parties. It computes nothing but the number of the
// entity within one report; its positions check that the answers are
// complete and consistent.
//
// A person may file any number of them as forms of the set, and a PIT-36 or
// PIT-36L may hold them in its lists (TVaxoTPNew). A report covering several
// entities holds one nested report per further entity in its own list
// VaxoTPNew; its ORD-ZU annexes are in ORDZUy.
#include <string>

#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pittp/tp_profile.h"

namespace calc::pittpnew {

// Declared ahead because PITTPNewWezla returns a pointer to it, while the full class can only
// follow the position types it is built from.
class TPITTPNew;

// The report the node lies on (the nearest, for a nested one); nullptr
// outside one.
TPITTPNew* PITTPNewWezla(const TFormNode* pNode);

// ---------------------------------------------------------------------------
// Yes/no questions

VAXO_ELEMENT_WYBORU(TPITSkala_Tak)
VAXO_ELEMENT_WYBORU(TPITSkala_Nie)

class TPITTPNew_TakNie : public TPFEnum {
  VAXO_NODE_CLASS(TPITTPNew_TakNie, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  // The inherited constructors leave both answers at nullptr; code that compares the choice with
  // Tak or Nie has to run after this.
  void InitializeChilds() override;

  TPITSkala_Tak* Tak = nullptr;
  TPITSkala_Nie* Nie = nullptr;
};

// A question that the full check asks to be answered.
class TPITTPNew_PytanieWymagane : public TPITTPNew_TakNie {
  VAXO_NODE_CLASS(TPITTPNew_PytanieWymagane, TPITTPNew_TakNie)

 public:
  using TPITTPNew_TakNie::TPITTPNew_TakNie;
  // One check serves the whole family of required questions and takes its wording from
  // KomunikatBraku, so a change here reaches every derived question that does not replace the
  // check, as the compensation questions do.
  void DoCheckErrors() override;

 protected:
  // Pure virtual, so neither this class nor TPITTPNew_PytanieORekompensacie can be created by
  // itself; a concrete question has to bring its message. The classes made by the macro below
  // return a string literal, which lives as long as the program and must not be freed.
  virtual const char* KomunikatBraku() const = 0;
};

// A compensation question: asked for only after a change of functions,
// risks or assets, and unnecessary without one.
class TPITTPNew_PytanieORekompensacie : public TPITTPNew_PytanieWymagane {
  VAXO_NODE_CLASS(TPITTPNew_PytanieORekompensacie, TPITTPNew_PytanieWymagane)

 public:
  using TPITTPNew_PytanieWymagane::TPITTPNew_PytanieWymagane;
  // Replaces the unconditional check of the base, since here a missing answer is an error only in
  // some reports. The condition rests on another position of the same report,
  // PITTPNew_ZmianWFunkcjachRyzykachAktywach, so changing the meaning of that question changes
  // these checks too.
  void DoCheckErrors() override;
};

// Defines a complete question class from its name, its base and its message. Neighbouring string
// literals join into one argument, so a long message may be split over lines; commas inside the
// quotes do no harm, but one outside them would start a fourth argument. The expansion ends with
// its own semicolon, so a use needs none.
#define VAXO_PITTPNEW_PYTANIE(Name, Base, pKomunikat)                  \
  class Name : public Base {                                           \
    VAXO_NODE_CLASS(Name, Base)                                        \
   public:                                                             \
    using Base::Base;                                                  \
                                                                       \
   protected:                                                          \
    const char* KomunikatBraku() const override { return pKomunikat; } \
  };

// The second argument selects the rule, the third only the wording. The first eight questions use
// TPITTPNew_PytanieWymagane and are asked for in any case; the last four use
// TPITTPNew_PytanieORekompensacie and depend on a change of functions, risks or assets. Giving a
// question the wrong base would compile and quietly change when it is demanded.
VAXO_PITTPNEW_PYTANIE(TPITTPNew_UdzialWKapitInnePodmNieMniejNiz25Proc, TPITTPNew_PytanieWymagane,
                      "Nie określono czy podmiot posiada bezpośredni lub pośredni udział w "
                      "kapitale innego podmiotu nie mniejszy niż 25%.")
VAXO_PITTPNEW_PYTANIE(TPITTPNew_UdzialWKapitInnePodmNieMniejNiz50Proc, TPITTPNew_PytanieWymagane,
                      "Nie określono czy podmiot posiada bezpośredni lub pośredni udział w "
                      "kapitale innego podmiotu nie mniejszy niż 50%.")
VAXO_PITTPNEW_PYTANIE(TPITTPNew_UdzialWZarzadzaniuLubKontrolPodmiot, TPITTPNew_PytanieWymagane,
                      "Nie określono czy podmiot bierze udział bezpośrednio lub pośrednio w "
                      "zarządzaniu lub w kontroli podmiotów krajowych lub przedsiębiorstw "
                      "położonych za granicą.")
VAXO_PITTPNEW_PYTANIE(TPITTPNew_WystepPowiazOCharakterRodzin, TPITTPNew_PytanieWymagane,
                      "Nie określono czy występują powiązania o charakterze rodzinnym pomiędzy "
                      "podmiotami krajowymi lub osobami pełniącymi w tych podmiotach funkcje "
                      "zarządzające lub kontrolne albo nadzorcze.")
VAXO_PITTPNEW_PYTANIE(TPITTPNew_PosiadaZagranicznyZaklad, TPITTPNew_PytanieWymagane,
                      "Nie określono czy podmiot posiada zagraniczny zakład.")
VAXO_PITTPNEW_PYTANIE(TPITTPNew_JestZakladZagranicznPodmiot, TPITTPNew_PytanieWymagane,
                      "Nie określono czy podmiot jest zakładem zagranicznego podmiotu.")
VAXO_PITTPNEW_PYTANIE(TPITTPNew_ZmienilStruktureLubFormePrawna, TPITTPNew_PytanieWymagane,
                      "Nie określono czy podmiot w trakcie roku podatkowego zmienił strukturę lub "
                      "formę prawną, w tym dokonując połączenia z innym podmiotem, podziału lub "
                      "przejęcia innego podmiotu lub zorganizowanej części przedsiębiorstwa lub "
                      "był przedmiotem takiego przejęcia.")
VAXO_PITTPNEW_PYTANIE(TPITTPNew_ZmianWFunkcjachRyzykachAktywach, TPITTPNew_PytanieWymagane,
                      "Nie określono czy zaistniały u podmiotu w trakcie roku podatkowego zmiany "
                      "w pełnionych funkcjach, ponoszonych ryzykach lub posiadanych aktywach.")
VAXO_PITTPNEW_PYTANIE(TPITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz,
                      TPITTPNew_PytanieORekompensacie,
                      "Nie określono czy podmiot otrzymał rekompensatę pieniężną za przeniesione "
                      "na rzecz podmiotu powiązanego, w trakcie roku podatkowego funkcje, aktywa, "
                      "ryzyka lub prawa.")
VAXO_PITTPNEW_PYTANIE(TPITTPNew_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz,
                      TPITTPNew_PytanieORekompensacie,
                      "Nie określono czy podmiot otrzymał rekompensatę w jakiejkolwiek formie "
                      "innej niż pieniężna za przeniesione na rzecz podmiotu powiązanego, w "
                      "trakcie roku podatkowego funkcje, aktywa, ryzyka lub prawa.")
VAXO_PITTPNEW_PYTANIE(TPITTPNew_RekompPieniezZaPrzejeteOdPodmPowiaz,
                      TPITTPNew_PytanieORekompensacie,
                      "Nie określono czy podmiot wypłacił rekompensatę pieniężną za przejęte od "
                      "podmiotu powiązanego w trakcie roku podatkowego funkcje, aktywa, ryzyka "
                      "lub prawa.")
VAXO_PITTPNEW_PYTANIE(TPITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz,
                      TPITTPNew_PytanieORekompensacie,
                      "Nie określono czy podmiot wypłacił rekompensatę w jakiejkolwiek formie "
                      "innej niż pieniężna za przejęte od podmiotu powiązanego, w trakcie roku "
                      "podatkowego funkcje, aktywa, ryzyka lub prawa.")
#undef VAXO_PITTPNEW_PYTANIE

VAXO_POZYCJA(TPITTPNew_PodmWykUslugNaRzeczPodmPow, TPITTPNew_TakNie)
VAXO_POZYCJA(TPITTPNew_PodmPowWykUslugNaRzeczPodm, TPITTPNew_TakNie)
VAXO_POZYCJA(TPITTPNew_PodmDokPrzekTowNaRzeczPodmPow, TPITTPNew_TakNie)
VAXO_POZYCJA(TPITTPNew_PodmPowDokPrzekTowNaRzeczPodm, TPITTPNew_TakNie)
VAXO_POZYCJA(TPITTPNew_PodmOtrzymNieodpl, TPITTPNew_TakNie)
VAXO_POZYCJA(TPITTPNew_PodmDokNieodplatPrzekaz, TPITTPNew_TakNie)

// ---------------------------------------------------------------------------
// The report's place and header

VAXO_ELEMENT_WYBORU(TGlowWStosDoPITTP)
VAXO_ELEMENT_WYBORU(TZalWStosDoPITTP)

// Whether the report is the main one or nested in another; set when the
// tree is built, never the user's data.
class TCzymJestemWStosDoPITTP : public TPFEnum {
  VAXO_NODE_CLASS(TCzymJestemWStosDoPITTP, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  // Unconditionally true: the mark is put there by the program, so it must not by itself make an
  // otherwise empty report count as filled in.
  bool BrakDanychUzytkownika() override { return true; }

  // The two choices exclude each other, as the options of one enumeration: a report is either the
  // main one or lies in the list of another.
  TGlowWStosDoPITTP* Glowny = nullptr;
  TZalWStosDoPITTP* Zalacznik = nullptr;
};

// At most three digits.
class TPITTPNew_LacznaLiczbaPodmiot : public TPFNumeryczne {
  VAXO_NODE_CLASS(TPITTPNew_LacznaLiczbaPodmiot, TPFNumeryczne)

 public:
  using TPFNumeryczne::TPFNumeryczne;
  // The limit concerns the digits of the count: 999 still fits, 1000 does not.
  void DoCheckErrors() override;
};

// This macro takes a name and a base and nothing else, so a position declared with it has its own
// type but states no check here; a position that needs one has to be written out as a class.
VAXO_POZYCJA(TPITTPNew_UrzadSkarbowy, TUrzadSkarbowy)

class TPITTPNew_CelZlozeniaSprawozdania : public TCustomCelZlozeniaFormularza {
  VAXO_NODE_CLASS(TPITTPNew_CelZlozeniaSprawozdania, TCustomCelZlozeniaFormularza)

 public:
  using TCustomCelZlozeniaFormularza::TCustomCelZlozeniaFormularza;
  void DoCheckErrors() override;
};

// "(1)", "(2)", ...: the entity's number within a report of several.
class TPITTPNew_DaneIdentyfPodmNr : public TPFTekst {
  VAXO_NODE_CLASS(TPITTPNew_DaneIdentyfPodmNr, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  // The number is worked out rather than typed, so it has to be calculated again when nested
  // reports are added or removed. It is a text field because the value includes its parentheses.
  void DoCalculate() override;
};

// The entity's name and NIP ask for each other.
class TPITTPNew_NazwaPelna : public TPFTekst {
  VAXO_NODE_CLASS(TPITTPNew_NazwaPelna, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  // Works as a pair with the check of TPITTPNew_IdNIP: one of the two given without the other is
  // the case to report, while leaving both empty does not break this rule. Change the two checks
  // together.
  void DoCheckErrors() override;
};

class TPITTPNew_IdNIP : public TPFTekst {
  VAXO_NODE_CLASS(TPITTPNew_IdNIP, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  // A NIP has ten digits, so the limit leaves room for the digits alone: 1234567890 fits, whereas
  // 123-456-78-90 with its hyphens takes 13 characters.
  int GetMaxLen() override { return 10; }
  void DoCheckErrors() override;
};

// The count at home; asks for one of the two counts.
class TPITTPNew_LiczPodmPowSiedzibNaTerytRP : public TPFNumeryczne {
  VAXO_NODE_CLASS(TPITTPNew_LiczPodmPowSiedzibNaTerytRP, TPFNumeryczne)

 public:
  using TPFNumeryczne::TPFNumeryczne;
  // The check sits on one field of the pair, so a report with neither count gets one message and
  // not two. It has to look at the sibling count as well, because a count abroad alone is enough.
  void DoCheckErrors() override;
};
// Has no check of its own; the question whether a count is missing is settled by
// TPITTPNew_LiczPodmPowSiedzibNaTerytRP.
VAXO_POZYCJA(TPITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt, TPFNumeryczne)

class TPITTPNew_KodPodstawDzialalnWgPKD1 : public TPFTekst {
  VAXO_NODE_CLASS(TPITTPNew_KodPodstawDzialalnWgPKD1, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  // Only the first of the two code positions declares a check; the second is a plain text field.
  void DoCheckErrors() override;
};
VAXO_POZYCJA(TPITTPNew_KodPodstawDzialalnWgPKD2, TPFTekst)

// ---------------------------------------------------------------------------
// The functional profile

using tpprofil::TKomisant;
using tpprofil::TOgraniczoneRyzyka;
using tpprofil::TPosrednictwoFinansowe;
using tpprofil::TPozabankowaDzialalnFinans;
using tpprofil::TProstaUslugaProdukcyjna;
using tpprofil::TRozbudowaneFunkcjeIRyzyka;
using tpprofil::TUbezpieczenia;
using tpprofil::TUslugiONiskiejWartosciDodanej;
// Declared here, unlike the options above, which are taken over from tpprofil: it belongs to
// TPITTPNew_Finanse, which adds it to the shared group.
VAXO_ELEMENT_WYBORU(Tbank)

class TPITTPNew_Produkcja : public tpprofil::TProdukcja {
  // The node class is declared with TPFEnum as its base, although the C++ base is the group from
  // tpprofil. The other profile groups and TPITTPNew_10_50 follow the same pattern, so a new group
  // should too.
  VAXO_NODE_CLASS(TPITTPNew_Produkcja, TPFEnum)

 public:
  using tpprofil::TProdukcja::TProdukcja;
};

class TPITTPNew_Dystrybucja : public tpprofil::TDystrybucja {
  VAXO_NODE_CLASS(TPITTPNew_Dystrybucja, TPFEnum)

 public:
  using tpprofil::TDystrybucja::TDystrybucja;
};

class TPITTPNew_BadaniaIRozwoj : public tpprofil::TGrupaProfilu {
  // Built directly on the general TGrupaProfilu and declares no options, unlike the neighbouring
  // groups, which start from a tpprofil class made for their own activity.
  VAXO_NODE_CLASS(TPITTPNew_BadaniaIRozwoj, TPFEnum)

 public:
  using tpprofil::TGrupaProfilu::TGrupaProfilu;
};

class TPITTPNew_Finanse : public tpprofil::TFinanse {
  VAXO_NODE_CLASS(TPITTPNew_Finanse, TPFEnum)

 public:
  using tpprofil::TFinanse::TFinanse;
  // Needed because this group has one option more than tpprofil::TFinanse. An override replaces
  // the base version, so the inherited options depend on the base version being called as well.
  void InitializeChilds() override;

  Tbank* bank = nullptr;
};

class TPITTPNew_Uslugi : public tpprofil::TUslugi {
  VAXO_NODE_CLASS(TPITTPNew_Uslugi, TPFEnum)

 public:
  using tpprofil::TUslugi::TUslugi;
};

// ---------------------------------------------------------------------------
// Kinds of transaction or other event: each is a section whose class
// decides its columns; a column left empty while another of its section is
// given is asked for.

using tpprofil::TOdPolDo10;
using tpprofil::TPowyz10Do50;
using tpprofil::TPowyz50;

// A value range in millions of złoty.
class TPITTPNew_10_50 : public tpprofil::TPrzedzialWartosci {
  // Common base of the two value columns below. It lets TPITTPNew_Sekcja hold either of them in
  // one pointer, and both offer the same ranges.
  VAXO_NODE_CLASS(TPITTPNew_10_50, TPFEnum)

 public:
  using tpprofil::TPrzedzialWartosci::TPrzedzialWartosci;
};

class TPITTPNew_WartTransakInnychZdarz : public TPITTPNew_10_50 {
  VAXO_NODE_CLASS(TPITTPNew_WartTransakInnychZdarz, TPITTPNew_10_50)

 public:
  using TPITTPNew_10_50::TPITTPNew_10_50;
  // An empty column is an error only once its section has been started, which the section tells
  // through InnaKolumnaPodana. Take a section where just the country codes are given: for the
  // value column another column is given, so the value is asked for; for the codes column none is,
  // so it raises nothing. A wholly empty section passes.
  void DoCheckErrors() override;
};

class TPITTPNew_WartTransak : public TPITTPNew_10_50 {
  VAXO_NODE_CLASS(TPITTPNew_WartTransak, TPITTPNew_10_50)

 public:
  using TPITTPNew_10_50::TPITTPNew_10_50;
  // Counterpart of TPITTPNew_WartTransakInnychZdarz for sections whose InneZdarzenia is false. A
  // section has to use the column classes that match its InneZdarzenia, or its messages would
  // speak of the wrong kind of event.
  void DoCheckErrors() override;
};

class TPITTPNew_TransInneZdarzWylZPodmPowiaz : public TPITTPNew_TakNie {
  VAXO_NODE_CLASS(TPITTPNew_TransInneZdarzWylZPodmPowiaz, TPITTPNew_TakNie)

 public:
  using TPITTPNew_TakNie::TPITTPNew_TakNie;
  // Applies where the section has this column; the two-column sections have none, so the question
  // cannot be demanded there.
  void DoCheckErrors() override;
};

class TPITTPNew_TransWylZPodmPowiaz : public TPITTPNew_TakNie {
  VAXO_NODE_CLASS(TPITTPNew_TransWylZPodmPowiaz, TPITTPNew_TakNie)

 public:
  using TPITTPNew_TakNie::TPITTPNew_TakNie;
  void DoCheckErrors() override;
};

// A share in percent, read as typed (not rounded) and shown whole.
class TPITTPNew_ProcUdzial : public TPFDouble {
  VAXO_NODE_CLASS(TPITTPNew_ProcUdzial, TPFDouble)

 public:
  using TPFDouble::TPFDouble;
  void InitializeChilds() override;
  // Affects the display alone: a typed 12.4 appears as 12 while the field still holds 12.4, so a
  // comparison in code sees more than the user does on the form.
  std::string OutputFormat() override { return "0"; }
  void DoCheckErrors() override;
};

class TPITTPNew_KodyPanstwStronTransakInnychZdarz : public TPFTekst {
  VAXO_NODE_CLASS(TPITTPNew_KodyPanstwStronTransakInnychZdarz, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  // The two country code classes share no base nearer than TPFTekst, which is why the section
  // hands them out as plain text fields.
  void DoCheckErrors() override;
};

class TPITTPNew_KodyPanstwStronTransak : public TPFTekst {
  VAXO_NODE_CLASS(TPITTPNew_KodyPanstwStronTransak, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

// A section of a kind of transaction. The sections on assets and on
// cost-sharing agreements have only the value range and the countries.
class TPITTPNew_Sekcja : public TFormNode {
  VAXO_NODE_CLASS(TPITTPNew_Sekcja, TFormNode)

 public:
  using TFormNode::TFormNode;

  // The columns, whatever their classes in this section.
  TPITTPNew_10_50* Wartosc() const { return FWartosc; }
  // Test for nullptr before use, as with Udzial: a check that walks all four columns would
  // otherwise fail on the sections for assets and cost-sharing agreements.
  TPITTPNew_TakNie* Wylacznie() const { return FWylacznie; }  // nullptr: two columns
  TPITTPNew_ProcUdzial* Udzial() const { return FUdzial; }    // nullptr: two columns
  TPFTekst* Kody() const { return FKody; }
  // Sections of transactions or other events; their messages say so.
  virtual bool InneZdarzenia() const { return true; }
  // Another column than pKolumna is given.
  bool InnaKolumnaPodana(TPoleFormularza* pKolumna) const;

 protected:
  // Second names for the typed columns that the derived sections declare, not further nodes. A
  // derived section has to point them at its own columns when it creates them; one left out stays
  // nullptr and goes unnoticed by InnaKolumnaPodana, so the other columns would no longer be asked
  // for on its account.
  TPITTPNew_10_50* FWartosc = nullptr;
  TPITTPNew_TakNie* FWylacznie = nullptr;
  TPITTPNew_ProcUdzial* FUdzial = nullptr;
  // Held as TPFTekst because that is the nearest type common to both country code classes.
  TPFTekst* FKody = nullptr;
};

class TPITTPNew_TransLubInneZdarz : public TPITTPNew_Sekcja {
  VAXO_NODE_CLASS(TPITTPNew_TransLubInneZdarz, TPITTPNew_Sekcja)

 public:
  using TPITTPNew_Sekcja::TPITTPNew_Sekcja;
  // Creates the four-column layout. The same nodes have to be reachable both through the public
  // typed fields here and through the protected pointers of TPITTPNew_Sekcja.
  void InitializeChilds() override;

  TPITTPNew_WartTransakInnychZdarz* PITTPNew_WartTransakInnychZdarz = nullptr;
  TPITTPNew_TransInneZdarzWylZPodmPowiaz* PITTPNew_TransInneZdarzWylZPodmPowiaz = nullptr;
  TPITTPNew_ProcUdzial* PITTPNew_ProcUdzial = nullptr;
  TPITTPNew_KodyPanstwStronTransakInnychZdarz* PITTPNew_KodyPanstwStronTransakInnychZdarz = nullptr;

 protected:
  // Virtual so that TPITTPNew_PozostTransak can reuse the columns and change just the caption. It
  // must not be called from a constructor, where C++ would still choose this version for an object
  // of the derived class. The caption is independent of InneZdarzenia, which governs the messages.
  virtual const char* PodpisWartosci() const { return "Wartość transakcji (w mln zł)"; }
};

class TPITTPNew_PozostTransak : public TPITTPNew_TransLubInneZdarz {
  VAXO_NODE_CLASS(TPITTPNew_PozostTransak, TPITTPNew_TransLubInneZdarz)

 public:
  using TPITTPNew_TransLubInneZdarz::TPITTPNew_TransLubInneZdarz;

 protected:
  // The only difference from the parent section: columns, checks and InneZdarzenia are inherited
  // unchanged.
  const char* PodpisWartosci() const override {
    return "Wartość transakcji / innych zdarzeń (w mln zł)";
  }
};

class TPITTPNew_TransakcjeFinansowe : public TPITTPNew_Sekcja {
  VAXO_NODE_CLASS(TPITTPNew_TransakcjeFinansowe, TPITTPNew_Sekcja)

 public:
  using TPITTPNew_Sekcja::TPITTPNew_Sekcja;
  void InitializeChilds() override;
  // Goes together with the transaction-only column classes below; switching one without the other
  // would split the wording within a section.
  bool InneZdarzenia() const override { return false; }

  TPITTPNew_WartTransak* PITTPNew_WartTransak = nullptr;
  TPITTPNew_TransWylZPodmPowiaz* PITTPNew_TransWylZPodmPowiaz = nullptr;
  TPITTPNew_ProcUdzial* PITTPNew_ProcUdzial = nullptr;
  TPITTPNew_KodyPanstwStronTransak* PITTPNew_KodyPanstwStronTransak = nullptr;
};

class TPITTPNew_TransakcjeDotAktywow : public TPITTPNew_Sekcja {
  VAXO_NODE_CLASS(TPITTPNew_TransakcjeDotAktywow, TPITTPNew_Sekcja)

 public:
  using TPITTPNew_Sekcja::TPITTPNew_Sekcja;
  // Sets up two columns, so Wylacznie and Udzial keep their nullptr here. InneZdarzenia is not
  // overridden and stays true, in line with the column classes used.
  void InitializeChilds() override;

  TPITTPNew_WartTransakInnychZdarz* PITTPNew_WartTransakInnychZdarz = nullptr;
  TPITTPNew_KodyPanstwStronTransakInnychZdarz* PITTPNew_KodyPanstwStronTransakInnychZdarz = nullptr;
};

class TPITTPNew_UmowOPodzKosztWytwWartNiemat : public TPITTPNew_Sekcja {
  VAXO_NODE_CLASS(TPITTPNew_UmowOPodzKosztWytwWartNiemat, TPITTPNew_Sekcja)

 public:
  using TPITTPNew_Sekcja::TPITTPNew_Sekcja;
  void InitializeChilds() override;
  // Two columns as in the sections on assets, but with the transaction-only classes, hence false
  // here.
  bool InneZdarzenia() const override { return false; }

  TPITTPNew_WartTransak* PITTPNew_WartTransak = nullptr;
  TPITTPNew_KodyPanstwStronTransak* PITTPNew_KodyPanstwStronTransak = nullptr;
};

// ---------------------------------------------------------------------------
// The report

class TPITTPNew : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPITTPNew, TFormularzKogoData)

  void OdtworzZalacznikiZWezla(pugi::xml_node pNode);

 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  bool IsKorekta() override;
  // Receives no element, unlike LoadFromNode, which brings back the lists of a nested report from
  // the element it is given. A new kind of annex has to be handled on both paths, or it would be
  // lost for either main or nested reports.
  void RecreateZalaczniki() override;
  // A nested report is loaded after its list made it: its own nested
  // reports and ORD-ZU come back from the same element.
  void LoadFromNode(pugi::xml_node pNode, int pOfset) override;
  // Nested in another report.
  bool JestZalacznikiem() const;

  // One entry per further entity: a report on three entities describes the first in its own
  // positions and holds two nested reports here. Each entry has this list as well, so code that
  // walks the reports has to allow for nesting.
  TVaxoTPNew* VaxoTPNew = nullptr;
  TCzymJestemWStosDoPITTP* CzymJestemWStosDoPITTP = nullptr;
  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
  TPFTekst* NrDokumentu = nullptr;
  TRok_NowaAnaliza* Rok = nullptr;
  TPITTPNew_LacznaLiczbaPodmiot* PITTPNew_LacznaLiczbaPodmiot = nullptr;
  TPITTPNew_UrzadSkarbowy* PITTPNew_UrzadSkarbowy = nullptr;
  TPITTPNew_CelZlozeniaSprawozdania* PITTPNew_CelZlozeniaSprawozdania = nullptr;
  TPITTPNew_DaneIdentyfPodmNr* PITTPNew_DaneIdentyfPodmNr = nullptr;
  TPITTPNew_NazwaPelna* PITTPNew_NazwaPelna = nullptr;
  TPITTPNew_IdNIP* PITTPNew_IdNIP = nullptr;
  TPITTPNew_UdzialWKapitInnePodmNieMniejNiz25Proc* PITTPNew_UdzialWKapitInnePodmNieMniejNiz25Proc =
      nullptr;
  // Answered separately from the 25% question, though the two overlap: a share of 60% means yes to
  // both, one of 30% yes to the first and no to this one.
  TPITTPNew_UdzialWKapitInnePodmNieMniejNiz50Proc* PITTPNew_UdzialWKapitInnePodmNieMniejNiz50Proc =
      nullptr;
  TPITTPNew_UdzialWZarzadzaniuLubKontrolPodmiot* PITTPNew_UdzialWZarzadzaniuLubKontrolPodmiot =
      nullptr;
  TPITTPNew_WystepPowiazOCharakterRodzin* PITTPNew_WystepPowiazOCharakterRodzin = nullptr;
  TPITTPNew_PosiadaZagranicznyZaklad* PITTPNew_PosiadaZagranicznyZaklad = nullptr;
  TPITTPNew_JestZakladZagranicznPodmiot* PITTPNew_JestZakladZagranicznPodmiot = nullptr;
  TPITTPNew_LiczPodmPowSiedzibNaTerytRP* PITTPNew_LiczPodmPowSiedzibNaTerytRP = nullptr;
  TPITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt* PITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt =
      nullptr;
  TPITTPNew_KodPodstawDzialalnWgPKD1* PITTPNew_KodPodstawDzialalnWgPKD1 = nullptr;
  TPITTPNew_KodPodstawDzialalnWgPKD2* PITTPNew_KodPodstawDzialalnWgPKD2 = nullptr;
  TPITTPNew_Produkcja* PITTPNew_Produkcja = nullptr;
  TPITTPNew_Dystrybucja* PITTPNew_Dystrybucja = nullptr;
  TPITTPNew_BadaniaIRozwoj* PITTPNew_BadaniaIRozwoj = nullptr;
  TPITTPNew_Finanse* PITTPNew_Finanse = nullptr;
  TPITTPNew_Uslugi* PITTPNew_Uslugi = nullptr;
  TPITTPNew_ZmienilStruktureLubFormePrawna* PITTPNew_ZmienilStruktureLubFormePrawna = nullptr;
  // Decides whether the four compensation questions below are expected: yes makes them required,
  // no makes them unnecessary.
  TPITTPNew_ZmianWFunkcjachRyzykachAktywach* PITTPNew_ZmianWFunkcjachRyzykachAktywach = nullptr;
  TPITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz* PITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz =
      nullptr;
  TPITTPNew_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz*
      PITTPNew_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz = nullptr;
  TPITTPNew_RekompPieniezZaPrzejeteOdPodmPowiaz* PITTPNew_RekompPieniezZaPrzejeteOdPodmPowiaz =
      nullptr;
  TPITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz*
      PITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz = nullptr;

  // The twelve sections from here to PITTPNew_WyplWynUslug share one class, so the type does not
  // tell which kind of transaction a section stands for; that follows from the field it is held
  // in.
  TPITTPNew_TransLubInneZdarz* PITTPNew_SprzedTowar = nullptr;
  TPITTPNew_TransLubInneZdarz* PITTPNew_NabycTowar = nullptr;
  TPITTPNew_TransLubInneZdarz* PITTPNew_OtrzWynKom = nullptr;
  TPITTPNew_TransLubInneZdarz* PITTPNew_OtrzWynProd = nullptr;
  TPITTPNew_TransLubInneZdarz* PITTPNew_OtrzWynKontr = nullptr;
  TPITTPNew_TransLubInneZdarz* PITTPNew_WyplWynKom = nullptr;
  TPITTPNew_TransLubInneZdarz* PITTPNew_WyplWynProd = nullptr;
  TPITTPNew_TransLubInneZdarz* PITTPNew_WyplWynKontr = nullptr;
  TPITTPNew_TransLubInneZdarz* PITTPNew_OtrzWynNajem = nullptr;
  TPITTPNew_TransLubInneZdarz* PITTPNew_WyplWynNajem = nullptr;
  TPITTPNew_TransLubInneZdarz* PITTPNew_OtrzWynUslug = nullptr;
  TPITTPNew_TransLubInneZdarz* PITTPNew_WyplWynUslug = nullptr;
  // Four financial sections, whose columns and messages speak of transactions alone.
  TPITTPNew_TransakcjeFinansowe* PITTPNew_PrzychZTytNalezn = nullptr;
  TPITTPNew_TransakcjeFinansowe* PITTPNew_KosztyZTytZobow = nullptr;
  TPITTPNew_TransakcjeFinansowe* PITTPNew_PrzychZTytUdzielGwaran = nullptr;
  TPITTPNew_TransakcjeFinansowe* PITTPNew_KosztyOtrzymGwaran = nullptr;
  // Twelve sections with just a value range and country codes; giving one of the two is enough to
  // have the other asked for.
  TPITTPNew_TransakcjeDotAktywow* PITTPNew_SprzedRzeczAktywTrwalych = nullptr;
  TPITTPNew_TransakcjeDotAktywow* PITTPNew_NabycRzeczAktywTrwalych = nullptr;
  TPITTPNew_TransakcjeDotAktywow* PITTPNew_SprzedAktywNiematerialn = nullptr;
  TPITTPNew_TransakcjeDotAktywow* PITTPNew_NabycAktywNiematerialn = nullptr;
  TPITTPNew_TransakcjeDotAktywow* PITTPNew_OtrzymNaleznLicenc = nullptr;
  TPITTPNew_TransakcjeDotAktywow* PITTPNew_WyplacNaleznLicenc = nullptr;
  TPITTPNew_TransakcjeDotAktywow* PITTPNew_ZbycieUdzialowAkcji = nullptr;
  TPITTPNew_TransakcjeDotAktywow* PITTPNew_NabycZorganizCzesciPrzedsieb = nullptr;
  TPITTPNew_TransakcjeDotAktywow* PITTPNew_SprzedZorganizCzesciPrzedsieb = nullptr;
  TPITTPNew_TransakcjeDotAktywow* PITTPNew_ObjecUdzialowAkcjiWPodm = nullptr;
  TPITTPNew_TransakcjeDotAktywow* PITTPNew_SprzedDlugotermAktywFinans = nullptr;
  TPITTPNew_TransakcjeDotAktywow* PITTPNew_NabycDlugotermAktywFinans = nullptr;
  // Five sections on cost-sharing agreements, again with two columns, but worded for transactions
  // alone.
  TPITTPNew_UmowOPodzKosztWytwWartNiemat* PITTPNew_WartoscCCA = nullptr;
  TPITTPNew_UmowOPodzKosztWytwWartNiemat* PITTPNew_WysWkladPodmDoCCA = nullptr;
  TPITTPNew_UmowOPodzKosztWytwWartNiemat* PITTPNew_PrzychPodmZTytUczestWCCA = nullptr;
  TPITTPNew_UmowOPodzKosztWytwWartNiemat* PITTPNew_WysWyplPrzezPodmDoplatCCA = nullptr;
  TPITTPNew_UmowOPodzKosztWytwWartNiemat* PITTPNew_WysOtrzymPrzezPodmDoplatCCA = nullptr;
  // The two remaining sections have the full four columns and differ from the first twelve in the
  // caption of the value.
  TPITTPNew_PozostTransak* PITTPNew_OtrzymWynagrZTytInnychNizPowyzsze = nullptr;
  TPITTPNew_PozostTransak* PITTPNew_WyplacWynagrZTytInnychNizPowyzsze = nullptr;

  // These last six questions derive straight from TPITTPNew_TakNie, so they have no message for a
  // missing answer and are not covered by the check for required questions.
  TPITTPNew_PodmWykUslugNaRzeczPodmPow* PITTPNew_PodmWykUslugNaRzeczPodmPow = nullptr;
  TPITTPNew_PodmPowWykUslugNaRzeczPodm* PITTPNew_PodmPowWykUslugNaRzeczPodm = nullptr;
  TPITTPNew_PodmDokPrzekTowNaRzeczPodmPow* PITTPNew_PodmDokPrzekTowNaRzeczPodmPow = nullptr;
  TPITTPNew_PodmPowDokPrzekTowNaRzeczPodm* PITTPNew_PodmPowDokPrzekTowNaRzeczPodm = nullptr;
  TPITTPNew_PodmOtrzymNieodpl* PITTPNew_PodmOtrzymNieodpl = nullptr;
  TPITTPNew_PodmDokNieodplatPrzekaz* PITTPNew_PodmDokNieodplatPrzekaz = nullptr;
  // Belongs to this report and not to the whole set: a nested report has a list of its own,
  // restored when that report is loaded.
  TORDZUy* ORDZUy = nullptr;
};

}  // namespace calc::pittpnew

namespace calc {
// Registers both PIT/TP reports: the annex of the older layout and the
// report of the 2018 layout as a kind of the set.
void RejestrujPITTP(TRejestrRodzajowFormularzy& pRejestr);
}  // namespace calc

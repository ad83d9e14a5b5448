/*
 * Declares the node classes of the PIT/TP questionnaire, built from a few hand-written bases and
 * many small classes that macros derive from them. A question's base decides when an answer is
 * demanded, and the derived class supplies the text of the message. A transaction section holds
 * one row, and the row's class decides whether it has two or four columns. TPITTP ties the parts
 * together: its InitializeChilds fills the pointers, and the checks later use them to get from one
 * field to another, so the pointers must not be followed before that.
 */
#pragma once
// TPITTP: the PIT/TP report on transactions and other events with related
// entities, in the layout the 2017 return also carries. A questionnaire:
// the kinds of relation, the numbers of related entities at home and
// abroad, the main business code, the functional profile, restructurings
// and compensations, and for each kind of transaction the band of its
// value, whether it took place only with related entities, its share in
// revenue and the countries of the parties. It computes nothing and no
// return reads it; its positions check that the answers are complete and
// consistent.
//
// A PIT-36 holds one per person, a PIT-36L one (their lists TVaxoTP,
// annex_lists.h, find this class by name in the registry of kinds). The
// report of the 2018 layout is a model of its own (pittp_new.h); the two
// share no class, so each lives in a namespace of its own.
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pittp/tp_profile.h"

namespace calc::pittp {

// Declared ahead because PITTPWezla returns the report, while the report's class needs the field
// classes below and comes last.
class TPITTP;

// The report the node lies on; nullptr outside one.
TPITTP* PITTPWezla(const TFormNode* pNode);

// ---------------------------------------------------------------------------
// Yes/no questions

// A question of the general part that the full check asks to be answered.
class TPITTP_PytanieWymagane : public TPoleLogiczneTakNie {
  VAXO_NODE_CLASS(TPITTP_PytanieWymagane, TPoleLogiczneTakNie)

 public:
  using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
  // Final for ten of the questions; the two classes below override it with conditions of their own
  // but keep the source of the message text.
  void DoCheckErrors() override;

 protected:
  // Pure virtual, so a question without a text of its own cannot be created. The overrides
  // generated below return string literals, which live as long as the program, so no caller has to
  // free the result.
  virtual const char* KomunikatBraku() const = 0;
};

// A compensation question: asked for only after a change of functions,
// risks or assets, and unnecessary without one.
class TPITTP_PytanieORekompensacie : public TPITTP_PytanieWymagane {
  // Derived from the required question for the sake of KomunikatBraku(); its unconditional demand
  // for an answer is not wanted here.
  VAXO_NODE_CLASS(TPITTP_PytanieORekompensacie, TPITTP_PytanieWymagane)

 public:
  using TPITTP_PytanieWymagane::TPITTP_PytanieWymagane;
  // Depends on another field, so the result can change without this answer being touched: taking
  // back "Tak" on changes turns an accepted compensation answer into a needless one.
  void DoCheckErrors() override;
};

// One of the four questions on services and goods without remuneration:
// once one of them is answered, all four are asked for.
class TPITTP_PytanieBezWynagrodzenia : public TPITTP_PytanieWymagane {
  // A common type for the four, which lets the check walk over them in one loop and compare their
  // addresses with its own.
  VAXO_NODE_CLASS(TPITTP_PytanieBezWynagrodzenia, TPITTP_PytanieWymagane)

 public:
  using TPITTP_PytanieWymagane::TPITTP_PytanieWymagane;
  // Works on the group as a whole, but each blank question reports for itself, so the messages
  // stand at the fields that are still to be filled.
  void DoCheckErrors() override;
};

// Base picks the rule and pKomunikat the wording. Base has to declare a virtual KomunikatBraku()
// const, otherwise the override in the generated class does not compile. The class gets no check
// of its own, so a change in the base reaches each question made from it.
#define VAXO_PITTP_PYTANIE(Name, Base, pKomunikat)                     \
  class Name : public Base {                                           \
    VAXO_NODE_CLASS(Name, Base)                                        \
   public:                                                             \
    using Base::Base;                                                  \
                                                                       \
   protected:                                                          \
    const char* KomunikatBraku() const override { return pKomunikat; } \
  };

// Ten questions here are simply required, four depend on a change of functions, risks or assets,
// and four belong to the group without remuneration. Changing the second argument is enough to
// move a question to another rule, except for the last group, whose members are also listed by
// name in its check.
VAXO_PITTP_PYTANIE(TPITTP_UdzialWKapitInnePodmNieMniejNiz25Proc, TPITTP_PytanieWymagane,
                   "Nie określono czy podatnik posiada bezpośredni lub pośredni udział w kapitale "
                   "innego podmiotu nie mniejszy niż 25%.")
VAXO_PITTP_PYTANIE(TPITTP_UdzialWKapitInnePodmNieMniejNiz50Proc, TPITTP_PytanieWymagane,
                   "Nie określono czy podatnik posiada bezpośredni lub pośredni udział w kapitale "
                   "innego podmiotu nie mniejszy niż 50%.")
VAXO_PITTP_PYTANIE(TPITTP_UdzialWZarzadzaniuLubKontrolPodmiot, TPITTP_PytanieWymagane,
                   "Nie określono czy podatnik bierze udział bezpośrednio lub pośrednio w "
                   "zarządzaniu lub w kontroli podmiotów krajowych lub przedsiębiorstw położonych "
                   "za granicą.")
VAXO_PITTP_PYTANIE(TPITTP_WystepPowiazOCharakterRodzin, TPITTP_PytanieWymagane,
                   "Nie określono czy występują powiązania o charakterze rodzinnym pomiędzy "
                   "podmiotami krajowymi lub osobami pełniącymi w tych podmiotach funkcje "
                   "zarządzające lub kontrolne albo nadzorcze.")
VAXO_PITTP_PYTANIE(TPITTP_PosiadaZagranicznyZaklad, TPITTP_PytanieWymagane,
                   "Nie określono czy podatnik posiada zagraniczny zakład.")
VAXO_PITTP_PYTANIE(TPITTP_JestZakladZagranicznPodmiot, TPITTP_PytanieWymagane,
                   "Nie określono czy podatnik składający sprawozdanie jest zakładem "
                   "zagranicznego podmiotu.")
VAXO_PITTP_PYTANIE(TPITTP_ZmienilStruktureLubFormePrawna, TPITTP_PytanieWymagane,
                   "Nie określono czy podatnik (lub podmiot, w którym podatnik ma udziały) w "
                   "trakcie roku podatkowego zmienił strukturę lub formę prawną, w tym dokonując "
                   "połączenia z innym podmiotem, podziału lub przejęcia innego podmiotu lub "
                   "zorganizowanej części przedsiębiorstwa lub był przedmiotem takiego przejęcia.")
VAXO_PITTP_PYTANIE(TPITTP_ZmianWFunkcjachRyzykachAktywach, TPITTP_PytanieWymagane,
                   "Nie określono czy zaistniały u podatnika w trakcie roku podatkowego zmiany w "
                   "pełnionych funkcjach, ponoszonych ryzykach lub posiadanych aktywach.")
VAXO_PITTP_PYTANIE(TPITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz, TPITTP_PytanieORekompensacie,
                   "Nie określono czy podatnik otrzymał rekompensatę pieniężną za przeniesione na "
                   "rzecz podmiotu powiązanego, w trakcie roku podatkowego funkcje, aktywa, "
                   "ryzyka lub prawa.")
VAXO_PITTP_PYTANIE(TPITTP_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz, TPITTP_PytanieORekompensacie,
                   "Nie określono czy podatnik otrzymał rekompensatę w jakiejkolwiek formie innej "
                   "niż pieniężna za przeniesione na rzecz podmiotu powiązanego, w trakcie roku "
                   "podatkowego funkcje, aktywa, ryzyka lub prawa.")
VAXO_PITTP_PYTANIE(TPITTP_RekompPieniezZaPrzejeteOdPodmPowiaz, TPITTP_PytanieORekompensacie,
                   "Nie określono czy podatnik wypłacił rekompensatę pieniężną za przejęte od "
                   "podmiotu powiązanego w trakcie roku podatkowego funkcje, aktywa, ryzyka lub "
                   "prawa.")
VAXO_PITTP_PYTANIE(TPITTP_RekompNiePieniezZaPrzejeteOdPodmPowiaz, TPITTP_PytanieORekompensacie,
                   "Nie określono czy podatnik wypłacił rekompensatę w jakiejkolwiek formie innej "
                   "niż pieniężna za przejęte od podmiotu powiązanego, w trakcie roku podatkowego "
                   "funkcje, aktywa, ryzyka lub prawa.")
VAXO_PITTP_PYTANIE(TPITTP_PodatWykUslug, TPITTP_PytanieBezWynagrodzenia,
                   "Nie określono czy podatnik wykonał usługę bez wynagrodzenia na rzecz podmiotu "
                   "powiązanego.")
VAXO_PITTP_PYTANIE(TPITTP_PodmPowWykUslug, TPITTP_PytanieBezWynagrodzenia,
                   "Nie określono czy podmiot powiązany wykonał na rzecz podatnika usługę bez "
                   "wynagrodzenia.")
VAXO_PITTP_PYTANIE(TPITTP_PodatDokPrzekTow, TPITTP_PytanieBezWynagrodzenia,
                   "Nie określono czy podatnik dokonał przekazania towaru / wyrobów gotowych / "
                   "surowców / półproduktów na rzecz podmiotu powiązanego bez wynagrodzenia.")
VAXO_PITTP_PYTANIE(TPITTP_PodmPowDokPrzekTow, TPITTP_PytanieBezWynagrodzenia,
                   "Nie określono czy podmiot powiązany dokonał przekazania towaru / wyrobów "
                   "gotowych / surowców / półproduktów na rzecz podatnika bez wynagrodzenia.")
VAXO_PITTP_PYTANIE(TPITTP_PodatOtrzymNieodpl, TPITTP_PytanieWymagane,
                   "Nie określono czy podatnik otrzymał nieodpłatnie rzeczowe aktywa trwałe lub "
                   "aktywa niematerialne.")
VAXO_PITTP_PYTANIE(TPITTP_PodatDokNieodplatPrzekaz, TPITTP_PytanieWymagane,
                   "Nie określono czy podatnik dokonał nieodpłatnego przekazania rzeczowych "
                   "aktywów trwałych lub aktywów niematerialnych.")
#undef VAXO_PITTP_PYTANIE

// ---------------------------------------------------------------------------
// Related entities and the business code

// The count at home; asks for one of the two counts.
class TPITTP_MajacSiedzibeNaTerytoriumRP : public TPFNumeryczne {
  // The count abroad has no check of its own in this document's classes, since one message covers
  // both counts and two would say the same thing twice.
  VAXO_NODE_CLASS(TPITTP_MajacSiedzibeNaTerytoriumRP, TPFNumeryczne)

 public:
  using TPFNumeryczne::TPFNumeryczne;
  // Reads the other count through the report and is satisfied as soon as either of the two is
  // given.
  void DoCheckErrors() override;
};
// A plain position whose content matters to the check of the home count: any entry here silences
// that message.
VAXO_POZYCJA(TPITTP_MajacSiedzibeWInnymPanstwLubInnymTeryt, TPFNumeryczne)

class TPITTP_KodPodstawDzialalnWgPKD1 : public TPFTekst {
  // Has a class of its own, unlike the second code, because the main activity must be stated under
  // the full check.
  VAXO_NODE_CLASS(TPITTP_KodPodstawDzialalnWgPKD1, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  // Tests for presence only; the form of the code and its existence in the classification are not
  // examined by this method.
  void DoCheckErrors() override;
};
// Optional: a missing second code is not reported by the check of the first.
VAXO_POZYCJA(TPITTP_KodPodstawDzialalnWgPKD2, TPFTekst)

// ---------------------------------------------------------------------------
// The functional profile: five option groups; a box class serves every
// group that offers its item.

using tpprofil::TKomisant;
using tpprofil::TOgraniczoneRyzyka;
using tpprofil::TPosrednictwoFinansowe;
using tpprofil::TPozabankowaDzialalnFinans;
using tpprofil::TProstaUslugaProdukcyjna;
using tpprofil::TRozbudowaneFunkcjeIRyzyka;
using tpprofil::TUbezpieczenia;
using tpprofil::TUslugiONiskiejWartosciDodanej;
// Defined in this namespace, while the other boxes of the profile are taken over from tpprofil
// with the using lines above. The finance group is where it is put to use.
VAXO_ELEMENT_WYBORU(TBank)

class TPITTP_Produkcja : public tpprofil::TProdukcja {
  // The options are those of the shared group. The class exists to give the report a distinct type
  // for this position, and the node macro is handed TPFEnum and not the direct C++ base.
  VAXO_NODE_CLASS(TPITTP_Produkcja, TPFEnum)

 public:
  using tpprofil::TProdukcja::TProdukcja;
};

// Adds no option to the shared distribution group, so a change of that group shows up in this
// report as well.
class TPITTP_Dystrybucja : public tpprofil::TDystrybucja {
  VAXO_NODE_CLASS(TPITTP_Dystrybucja, TPFEnum)

 public:
  using tpprofil::TDystrybucja::TDystrybucja;
};

// Built straight on the general group class and not on a specific one such as TDystrybucja; it
// declares no options of its own here.
class TPITTP_BadaniaIRozwoj : public tpprofil::TGrupaProfilu {
  VAXO_NODE_CLASS(TPITTP_BadaniaIRozwoj, TPFEnum)

 public:
  using tpprofil::TGrupaProfilu::TGrupaProfilu;
};

// The one group of the five that extends its shared base, which is why it alone overrides
// InitializeChilds.
class TPITTP_Finanse : public tpprofil::TFinanse {
  VAXO_NODE_CLASS(TPITTP_Finanse, TPFEnum)

 public:
  using tpprofil::TFinanse::TFinanse;
  // An override must keep the call of the base and the closing DodajPozostale(); the base step
  // does not know about the bank.
  void InitializeChilds() override;

  // Null until InitializeChilds has run; it then points to the box that AddEnum made in this
  // group.
  TBank* Bank = nullptr;
};

// Takes its options unchanged from the shared services group.
class TPITTP_Uslugi : public tpprofil::TUslugi {
  VAXO_NODE_CLASS(TPITTP_Uslugi, TPFEnum)

 public:
  using tpprofil::TUslugi::TUslugi;
};

// ---------------------------------------------------------------------------
// Kinds of transaction: a section per kind with one row, whose class
// decides its columns.

using tpprofil::TOdPolDo10;
using tpprofil::TPowyz10Do50;
using tpprofil::TPowyz50;

// The band of the value, in millions of złoty.
class TPITTP_WartTransak : public tpprofil::TPrzedzialWartosci {
  // The choice is a range and not an amount, so the report cannot add values up or compare them
  // with a sum elsewhere. A chosen band also counts as "other data" for the checks of the yes/no
  // answer and the percentage.
  VAXO_NODE_CLASS(TPITTP_WartTransak, TPFEnum)

 public:
  using tpprofil::TPrzedzialWartosci::TPrzedzialWartosci;
};

// Asked for once another column of a four-column row is given.
class TPITTP_TransWylZPodmPowiaz : public TPoleLogiczneTakNie {
  // Made only by rows whose CzteryKolumny() is true, so its check may take the percentage next to
  // it for granted.
  VAXO_NODE_CLASS(TPITTP_TransWylZPodmPowiaz, TPoleLogiczneTakNie)

 public:
  using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
  // Reacts to a missing answer only. "Tak" and "Nie" are equally good, and neither is compared
  // with the country codes.
  void DoCheckErrors() override;
};

// Whole percents; asked for once another column of a four-column row is
// given.
class TPITTP_ProcUdzial : public TPFProcent {
  // Compared with other fields only as filled or empty; the shares of the different kinds are not
  // added up or held against 100 in this check.
  VAXO_NODE_CLASS(TPITTP_ProcUdzial, TPFProcent)

 public:
  using TPFProcent::TPFProcent;
  // Digit and OutputFormat belong together: one sets the unit of 1, the other shows no decimal
  // places. If the share is ever to carry decimals, change both, or the shown number will not
  // match the kept one.
  double Digit() override { return 1; }
  std::string OutputFormat() override { return "0"; }
  // The counterpart of the yes/no column's check; the two read each other, so the columns have to
  // be created as a pair.
  void DoCheckErrors() override;
};

// Codes of the country dictionary (tp_country_codes.h).
class TPITTP_KodyPanstw : public TPFTekst {
  // A single text field for the parties of the whole row, which is why the row needs no list of
  // countries. Filling it counts as "other data" for the two optional columns.
  VAXO_NODE_CLASS(TPITTP_KodyPanstw, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  // Hands the field to the routine for country codes in transactions and needs neither the row nor
  // the report for it.
  void DoCheckErrors() override;
};

// A row of a kind of transaction. The rows of the kinds on assets and on
// cost-sharing agreements have only the band and the countries.
class TPITTP_Wiersz : public TFormNode {
  // The columns find their row by looking for this class in their context, so both layouts must go
  // on deriving from it; otherwise the checks of the columns would quietly stop comparing.
  VAXO_NODE_CLASS(TPITTP_Wiersz, TFormNode)

 public:
  using TFormNode::TFormNode;
  // Asks CzteryKolumny() while it runs. A new layout can therefore be had by overriding that
  // method alone, without repeating the creation of the shared columns.
  void InitializeChilds() override;

  // Present in both layouts once InitializeChilds has run, like PITTP_KodyPanstw. Code that
  // handles rows of unknown layout can use these two directly but has to test the pair between
  // them for null.
  TPITTP_WartTransak* PITTP_WartTransak = nullptr;
  TPITTP_TransWylZPodmPowiaz* PITTP_TransWylZPodmPowiaz = nullptr;  // four-column rows only
  TPITTP_ProcUdzial* PITTP_ProcUdzial = nullptr;                    // four-column rows only
  TPITTP_KodyPanstw* PITTP_KodyPanstw = nullptr;

 protected:
  // Four columns are the default; a shorter row has to say so itself. The answer should stay the
  // same for the life of the row, as it is read when the columns are made and not asked for again.
  virtual bool CzteryKolumny() const { return true; }
};

// Differs from its base in one answer only. It keeps all four pointers, and the two for the
// missing columns remain null.
class TPITTP_WierszDwieKolumny : public TPITTP_Wiersz {
  VAXO_NODE_CLASS(TPITTP_WierszDwieKolumny, TPITTP_Wiersz)

 public:
  using TPITTP_Wiersz::TPITTP_Wiersz;

 protected:
  // With false the row is left with the value band and the country codes, so no message about a
  // half-filled row can arise: the two fields that raise it are not there.
  bool CzteryKolumny() const override { return false; }
};

// The first three keep the four columns and the last two inherit the short layout. The classes
// separate the parts of the report by type; the layout itself comes from the base named here.
VAXO_POZYCJA(TPITTP_TransLubInneZdarz, TPITTP_Wiersz)
VAXO_POZYCJA(TPITTP_TransakcjeFinansowe, TPITTP_Wiersz)
VAXO_POZYCJA(TPITTP_PozostTransak, TPITTP_Wiersz)
VAXO_POZYCJA(TPITTP_TransakcjeDotAktywow, TPITTP_WierszDwieKolumny)
VAXO_POZYCJA(TPITTP_UmowOPodzKosztWytwWartNiemat, TPITTP_WierszDwieKolumny)

// A kind of transaction: a section with its row.
class TPITTP_RodzajTransakcji : public TFormNode {
  // The section has no values of its own. It separates the kind of transaction, which is its
  // class, from the layout of the answers, which is the class of its row.
  VAXO_NODE_CLASS(TPITTP_RodzajTransakcji, TFormNode)

 public:
  using TFormNode::TFormNode;
  // Typed as the common base, so a section can be read without knowing which of the five row
  // classes it holds. Null until the generated InitializeChilds has run.
  TPITTP_Wiersz* Wiersz = nullptr;
};

// Name is the section, Row the class of its row and pPodpisWiersza the row's caption. Row must
// derive from TPITTP_Wiersz, or the assignment to Wiersz does not compile. The base is initialised
// before the row is made, and the cast passes the section on as a plain TFormNode.
#define VAXO_PITTP_RODZAJ(Name, Row, pPodpisWiersza)                         \
  class Name : public TPITTP_RodzajTransakcji {                              \
    VAXO_NODE_CLASS(Name, TPITTP_RodzajTransakcji)                           \
   public:                                                                   \
    using TPITTP_RodzajTransakcji::TPITTP_RodzajTransakcji;                  \
    void InitializeChilds() override {                                       \
      TPITTP_RodzajTransakcji::InitializeChilds();                           \
      Wiersz = MakeNode<Row>(static_cast<TFormNode*>(this), pPodpisWiersza); \
    }                                                                        \
  };
// Each of the five short forms fixes a row class together with its caption, so a kind cannot end
// up with the columns of one part and the heading of another.
#define VAXO_PITTP_TRANS(Name) \
  VAXO_PITTP_RODZAJ(Name, TPITTP_TransLubInneZdarz, "Transakcje lub inne zdarzenia")
// Same columns as the form above; financial kinds differ in the row's class and caption.
#define VAXO_PITTP_FINANS(Name) \
  VAXO_PITTP_RODZAJ(Name, TPITTP_TransakcjeFinansowe, "Transakcje finansowe")
// The first of the two forms with a short row: kinds declared with it have no share in revenue to
// fill in.
#define VAXO_PITTP_AKTYWA(Name)                        \
  VAXO_PITTP_RODZAJ(Name, TPITTP_TransakcjeDotAktywow, \
                    "Transakcje lub inne zdarzenia dotyczące aktywów")
// Also a short row, with a class apart from that of the assets.
#define VAXO_PITTP_CCA(Name)                                   \
  VAXO_PITTP_RODZAJ(Name, TPITTP_UmowOPodzKosztWytwWartNiemat, \
                    "Umowy o podziale kosztów prowadzące do wytworzenia wartości niematerialnych")
// Back to four columns, for what does not fit the parts before.
#define VAXO_PITTP_POZOSTALE(Name) \
  VAXO_PITTP_RODZAJ(Name, TPITTP_PozostTransak, "Pozostałe transakcje / inne zdarzenia")

// Of the 35 kinds, 12 are goods and services, 4 financial, 12 on assets, 5 on cost sharing and 2
// others. That gives 12 + 4 + 2 = 18 four-column rows and 12 + 5 = 17 short ones, or 18 x 4 + 17 x
// 2 = 106 columns. A new kind needs a line here, a pointer in TPITTP and a MakeNode call in its
// InitializeChilds.
VAXO_PITTP_TRANS(TPITTP_SprzedTowar)
VAXO_PITTP_TRANS(TPITTP_NabycTowar)
VAXO_PITTP_TRANS(TPITTP_OtrzWynKom)
VAXO_PITTP_TRANS(TPITTP_OtrzWynProd)
VAXO_PITTP_TRANS(TPITTP_OtrzWynKontr)
VAXO_PITTP_TRANS(TPITTP_WyplWynKom)
VAXO_PITTP_TRANS(TPITTP_WyplWynProd)
VAXO_PITTP_TRANS(TPITTP_WyplWynKontr)
VAXO_PITTP_TRANS(TPITTP_OtrzWynNajem)
VAXO_PITTP_TRANS(TPITTP_WyplWynNajem)
VAXO_PITTP_TRANS(TPITTP_OtrzWynUslug)
VAXO_PITTP_TRANS(TPITTP_WyplWynUslug)
VAXO_PITTP_FINANS(TPITTP_PrzychZTytNalezn)
VAXO_PITTP_FINANS(TPITTP_KosztyZTytZobow)
VAXO_PITTP_FINANS(TPITTP_PrzychZTytUdzielGwaran)
VAXO_PITTP_FINANS(TPITTP_KosztyOtrzymGwaran)
VAXO_PITTP_AKTYWA(TPITTP_SprzedRzeczAktywTrwalych)
VAXO_PITTP_AKTYWA(TPITTP_NabycRzeczAktywTrwalych)
VAXO_PITTP_AKTYWA(TPITTP_SprzedAktywNiematerialn)
VAXO_PITTP_AKTYWA(TPITTP_NabycAktywNiematerialn)
VAXO_PITTP_AKTYWA(TPITTP_OtrzymNaleznLicenc)
VAXO_PITTP_AKTYWA(TPITTP_WyplacNaleznLicenc)
VAXO_PITTP_AKTYWA(TPITTP_ZbycieUdzialowAkcji)
VAXO_PITTP_AKTYWA(TPITTP_NabycZorganizCzesciPrzedsieb)
VAXO_PITTP_AKTYWA(TPITTP_SprzedZorganizCzesciPrzedsieb)
VAXO_PITTP_AKTYWA(TPITTP_ObjecUdzialowAkcjiWPodm)
VAXO_PITTP_AKTYWA(TPITTP_SprzedDlugotermAktywFinans)
VAXO_PITTP_AKTYWA(TPITTP_NabycDlugotermAktywFinans)
VAXO_PITTP_CCA(TPITTP_WartoscCCA)
VAXO_PITTP_CCA(TPITTP_WysWkladPodatnDoCCA)
VAXO_PITTP_CCA(TPITTP_PrzychZTytUczestWCCA)
VAXO_PITTP_CCA(TPITTP_WysWyplPrzezPodatDoplatCCA)
VAXO_PITTP_CCA(TPITTP_WysOtrzymPrzezPodatDoplatCCA)
VAXO_PITTP_POZOSTALE(TPITTP_OtrzymWynagrZTytInnychNizPowyzsze)
VAXO_PITTP_POZOSTALE(TPITTP_WyplacWynagrZTytInnychNizPowyzsze)
#undef VAXO_PITTP_TRANS
#undef VAXO_PITTP_FINANS
#undef VAXO_PITTP_AKTYWA
#undef VAXO_PITTP_CCA
#undef VAXO_PITTP_POZOSTALE
#undef VAXO_PITTP_RODZAJ

// ---------------------------------------------------------------------------
// The report

class TPITTP : public TZalacznikKogoData {
  // Fields find the report by looking for this class among the nodes around them, and PITTPWezla
  // is the one place where that search is written.
  VAXO_NODE_CLASS(TPITTP, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  // Fills every pointer below. A member declared here but not made there would stay null, and a
  // check that follows it would fail.
  void InitializeChilds() override;

  // Its identifier is narrowed to NIP when the report is built; the class itself is shared with
  // other forms.
  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
  // Uses the general text class directly, as this report adds no check to the document number.
  TPFTekst* NrDokumentu = nullptr;
  TRok* Rok = nullptr;
  TPITTP_UdzialWKapitInnePodmNieMniejNiz25Proc* PITTP_UdzialWKapitInnePodmNieMniejNiz25Proc =
      nullptr;
  TPITTP_UdzialWKapitInnePodmNieMniejNiz50Proc* PITTP_UdzialWKapitInnePodmNieMniejNiz50Proc =
      nullptr;
  TPITTP_UdzialWZarzadzaniuLubKontrolPodmiot* PITTP_UdzialWZarzadzaniuLubKontrolPodmiot = nullptr;
  TPITTP_WystepPowiazOCharakterRodzin* PITTP_WystepPowiazOCharakterRodzin = nullptr;
  TPITTP_PosiadaZagranicznyZaklad* PITTP_PosiadaZagranicznyZaklad = nullptr;
  TPITTP_JestZakladZagranicznPodmiot* PITTP_JestZakladZagranicznPodmiot = nullptr;
  // The two counts are read as a pair, and this one speaks for both.
  TPITTP_MajacSiedzibeNaTerytoriumRP* PITTP_MajacSiedzibeNaTerytoriumRP = nullptr;
  TPITTP_MajacSiedzibeWInnymPanstwLubInnymTeryt* PITTP_MajacSiedzibeWInnymPanstwLubInnymTeryt =
      nullptr;
  // Code 1 is demanded by the full check, code 2 is not.
  TPITTP_KodPodstawDzialalnWgPKD1* PITTP_KodPodstawDzialalnWgPKD1 = nullptr;
  TPITTP_KodPodstawDzialalnWgPKD2* PITTP_KodPodstawDzialalnWgPKD2 = nullptr;
  TPITTP_Produkcja* PITTP_Produkcja = nullptr;
  TPITTP_Dystrybucja* PITTP_Dystrybucja = nullptr;
  TPITTP_BadaniaIRozwoj* PITTP_BadaniaIRozwoj = nullptr;
  // Its type is the local class, so the bank option can be reached through it; the shared base
  // does not have that member.
  TPITTP_Finanse* PITTP_Finanse = nullptr;
  TPITTP_Uslugi* PITTP_Uslugi = nullptr;
  TPITTP_ZmienilStruktureLubFormePrawna* PITTP_ZmienilStruktureLubFormePrawna = nullptr;
  // The key to the next four members: their checks follow this pointer to the Tak box and to the
  // position number.
  TPITTP_ZmianWFunkcjachRyzykachAktywach* PITTP_ZmianWFunkcjachRyzykachAktywach = nullptr;
  // The four compensation answers are judged one by one, so after a change of functions each blank
  // one brings its own message.
  TPITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz* PITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz =
      nullptr;
  TPITTP_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz* PITTP_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz =
      nullptr;
  TPITTP_RekompPieniezZaPrzejeteOdPodmPowiaz* PITTP_RekompPieniezZaPrzejeteOdPodmPowiaz = nullptr;
  TPITTP_RekompNiePieniezZaPrzejeteOdPodmPowiaz* PITTP_RekompNiePieniezZaPrzejeteOdPodmPowiaz =
      nullptr;

  // The transaction sections start here. An answer is reached in two steps, for example
  // PITTP_SprzedTowar->Wiersz->PITTP_WartTransak.
  TPITTP_SprzedTowar* PITTP_SprzedTowar = nullptr;
  TPITTP_NabycTowar* PITTP_NabycTowar = nullptr;
  TPITTP_OtrzWynKom* PITTP_OtrzWynKom = nullptr;
  TPITTP_OtrzWynProd* PITTP_OtrzWynProd = nullptr;
  TPITTP_OtrzWynKontr* PITTP_OtrzWynKontr = nullptr;
  TPITTP_WyplWynKom* PITTP_WyplWynKom = nullptr;
  TPITTP_WyplWynProd* PITTP_WyplWynProd = nullptr;
  TPITTP_WyplWynKontr* PITTP_WyplWynKontr = nullptr;
  TPITTP_OtrzWynNajem* PITTP_OtrzWynNajem = nullptr;
  TPITTP_WyplWynNajem* PITTP_WyplWynNajem = nullptr;
  TPITTP_OtrzWynUslug* PITTP_OtrzWynUslug = nullptr;
  TPITTP_WyplWynUslug* PITTP_WyplWynUslug = nullptr;
  TPITTP_PrzychZTytNalezn* PITTP_PrzychZTytNalezn = nullptr;
  TPITTP_KosztyZTytZobow* PITTP_KosztyZTytZobow = nullptr;
  TPITTP_PrzychZTytUdzielGwaran* PITTP_PrzychZTytUdzielGwaran = nullptr;
  TPITTP_KosztyOtrzymGwaran* PITTP_KosztyOtrzymGwaran = nullptr;
  // From here to the last CCA member the rows are short.
  // PITTP_NabycRzeczAktywTrwalych->Wiersz->PITTP_ProcUdzial, for instance, is null even in a
  // finished report.
  TPITTP_SprzedRzeczAktywTrwalych* PITTP_SprzedRzeczAktywTrwalych = nullptr;
  TPITTP_NabycRzeczAktywTrwalych* PITTP_NabycRzeczAktywTrwalych = nullptr;
  TPITTP_SprzedAktywNiematerialn* PITTP_SprzedAktywNiematerialn = nullptr;
  TPITTP_NabycAktywNiematerialn* PITTP_NabycAktywNiematerialn = nullptr;
  TPITTP_OtrzymNaleznLicenc* PITTP_OtrzymNaleznLicenc = nullptr;
  TPITTP_WyplacNaleznLicenc* PITTP_WyplacNaleznLicenc = nullptr;
  TPITTP_ZbycieUdzialowAkcji* PITTP_ZbycieUdzialowAkcji = nullptr;
  TPITTP_NabycZorganizCzesciPrzedsieb* PITTP_NabycZorganizCzesciPrzedsieb = nullptr;
  TPITTP_SprzedZorganizCzesciPrzedsieb* PITTP_SprzedZorganizCzesciPrzedsieb = nullptr;
  TPITTP_ObjecUdzialowAkcjiWPodm* PITTP_ObjecUdzialowAkcjiWPodm = nullptr;
  TPITTP_SprzedDlugotermAktywFinans* PITTP_SprzedDlugotermAktywFinans = nullptr;
  TPITTP_NabycDlugotermAktywFinans* PITTP_NabycDlugotermAktywFinans = nullptr;
  TPITTP_WartoscCCA* PITTP_WartoscCCA = nullptr;
  TPITTP_WysWkladPodatnDoCCA* PITTP_WysWkladPodatnDoCCA = nullptr;
  TPITTP_PrzychZTytUczestWCCA* PITTP_PrzychZTytUczestWCCA = nullptr;
  TPITTP_WysWyplPrzezPodatDoplatCCA* PITTP_WysWyplPrzezPodatDoplatCCA = nullptr;
  TPITTP_WysOtrzymPrzezPodatDoplatCCA* PITTP_WysOtrzymPrzezPodatDoplatCCA = nullptr;
  // These two have full rows again, with the percentage and the yes/no answer present.
  TPITTP_OtrzymWynagrZTytInnychNizPowyzsze* PITTP_OtrzymWynagrZTytInnychNizPowyzsze = nullptr;
  TPITTP_WyplacWynagrZTytInnychNizPowyzsze* PITTP_WyplacWynagrZTytInnychNizPowyzsze = nullptr;

  // The group check names this member and the next three; renaming or removing one means changing
  // that list as well.
  TPITTP_PodatWykUslug* PITTP_PodatWykUslug = nullptr;
  TPITTP_PodmPowWykUslug* PITTP_PodmPowWykUslug = nullptr;
  TPITTP_PodatDokPrzekTow* PITTP_PodatDokPrzekTow = nullptr;
  TPITTP_PodmPowDokPrzekTow* PITTP_PodmPowDokPrzekTow = nullptr;
  // This question and the next are plain required ones, and their answers have no effect on the
  // four above.
  TPITTP_PodatOtrzymNieodpl* PITTP_PodatOtrzymNieodpl = nullptr;
  TPITTP_PodatDokNieodplatPrzekaz* PITTP_PodatDokNieodplatPrzekaz = nullptr;
};

}  // namespace calc::pittp

/*
 * Declares the node classes of the annex's positions and the form class TPITBR, which holds typed
 * pointers to them. Short macros generate most classes: plain positions add nothing to their base,
 * computed ones override DoCalculate, and on-request ones also hold the question that decides
 * whether the program or the user supplies the amount. One set of members in TPITBR serves two
 * versions of the form, so a pointer that belongs only to the other version stays nullptr. First
 * and further annexes share the class as well, and CzyWykonywacObliczeniaIKomunikaty tells whether
 * a node's calculation and checks run. The pointers start as nullptr, so InitializeChilds has to
 * come before any use of them.
 */
#pragma once
// TPITBR: the PIT/BR annex (version "3"), on which a taxpayer running a
// business claims the relief for research and development costs (art. 26e),
// reports the status of a research and development centre with its
// additional deductions (art. 26e ust. 7), the cash refund of a centre
// (art. 26ea) and the research units he cooperated with.
//
// A person may file several PIT/BR annexes: the first of the person's list
// (TVaxoBR, annex_lists.h) carries the whole form, every further one only
// its NIP, its document number and three more research units. The PIT-36
// takes the year's deduction of the first annex by the class names of its
// positions.
//
// The checks of the annex are in pitbr_checks.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"

namespace calc {

// Declared ahead of its definition because PITBRWezla returns a pointer to it. The incomplete type
// is enough for that declaration, but a caller that reaches into the result needs the full class
// further down.
class TPITBR;

// The annex of a node; nullptr outside one.
TPITBR* PITBRWezla(const TFormNode* pNode);

// Gives a position a class of its own even when it behaves exactly like its base, so that it can
// be found by class name. The expansion ends with its own semicolon, hence the uses have none.
// VAXO_KWOTA_NA_ZADANIE_BR expands this macro at each of its uses, so it must stay defined until
// the last of them; the #undef lines before TPITBR then keep these short names out of the
// including files.
#define VAXO_POLE_BR(Name, Base) \
  class Name : public Base {     \
    VAXO_NODE_CLASS(Name, Base)  \
   public:                       \
    using Base::Base;            \
  };

// A position the annex computes.
#define VAXO_KWOTA_WYLICZANA_BR(Name)         \
  class Name : public TKwota2Nieujemna {      \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)   \
   public:                                    \
    using TKwota2Nieujemna::TKwota2Nieujemna; \
    void DoCalculate() override;              \
  };

// ---------------------------------------------------------------------------
// Identification, year and count

// The identification: NIP only; the names and birth date follow the
// person's data on the first annex only.
class TPITBR_DaneIdentyfikacyjneOsobyFizycznej : public TCustomDaneIdentyfikacyjneOsobyFizycznej {
  // The two arguments repeat the class name and its direct base from the class head. When either
  // is changed, change both places together; the hand-written classes below follow the same rule.
  VAXO_NODE_CLASS(TPITBR_DaneIdentyfikacyjneOsobyFizycznej,
                  TCustomDaneIdentyfikacyjneOsobyFizycznej)

 public:
  using TCustomDaneIdentyfikacyjneOsobyFizycznej::TCustomDaneIdentyfikacyjneOsobyFizycznej;
  // Adjusts the inherited set of children, since this annex identifies the taxpayer by NIP alone
  // and the common base serves other forms too.
  void InitializeChilds() override;
  // The result depends on the annex's place in its list: the names and the birth date are followed
  // on the first annex, while a further one has only its NIP to deal with.
  void DoCalculate() override;
  // Runs for the NIP of a further annex too, so a check added here must not count on positions
  // that only the first annex carries, such as the year.
  void DoCheckErrors() override;
};

// Carried by further annexes as well as by the first, unlike the year and the amounts.
VAXO_POLE_BR(TPITBR_NrDokumentu, TPFTekst240)

class TPITBR_Rok : public TRok {
  VAXO_NODE_CLASS(TPITBR_Rok, TRok)

 public:
  using TRok::TRok;
  // Lowers the bound to 0, so a year of 0 is within the range. The range therefore does not tell a
  // plausible year from an early one; DoCheckErrors is the place for stricter rules.
  std::int32_t Min() override { return 0; }
  // The year belongs to the first annex only, so on a further annex there is nothing to calculate
  // here.
  void DoCalculate() override;
  void DoCheckErrors() override;
};

// The number of PIT/BR annexes the person files, not the number of research units. With three
// units to an annex, seven units need three annexes (3 + 3 + 1), so the count here is 3.
class TPITBR_LacznaLiczbaPITBR : public TABSLiczba {
  VAXO_NODE_CLASS(TPITBR_LacznaLiczbaPITBR, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  // The largest 32-bit signed value, so the upper bound rejects no count that the type can hold.
  std::int32_t Max() override { return 2147483647; }
  // One above the lowest 32-bit value, -2147483648, which makes the range symmetric: negating
  // either bound gives the other without overflow. Negative numbers pass the range, so a wrong
  // count has to be caught by comparison and not by these bounds.
  std::int32_t Min() override { return -2147483647; }
  void DoCalculate() override;
  // The text for a count that differs from the expected one. It comes back by value in an owning
  // wrapper, unlike the raw pointers used for child nodes.
  TOwned<TError> ValueNotEqualMessage() override;
};

// ---------------------------------------------------------------------------
// Status and kind of research

VAXO_POLE_BR(TPITBR_PodatPosiadStatusCBR, TPoleLogiczneTakNie)
VAXO_POLE_BR(TPITBR_PodatPosiadStatusCBROd, TPFData)
VAXO_POLE_BR(TPITBR_PodatPosiadStatusCBRDo, TPFData)
VAXO_POLE_BR(TPITBR_PodatnikMikroprzedsiebiorMalySredni, TPoleLogiczneTakNie)
VAXO_POLE_BR(TPITBR_BadaniaNaukowe, TPoleLogiczneTakNie)
VAXO_POLE_BR(TPITBR_PraceRozwojowe, TPoleLogiczneTakNie)
VAXO_POLE_BR(TPITBR_RodzBadaniaPodstawowe, TPFLogiczne)
VAXO_POLE_BR(TPITBR_RodzBadaniaAplikacyjne, TPFLogiczne)

// ---------------------------------------------------------------------------
// Qualified costs, without and with the centre status

VAXO_POLE_BR(TPITBR_KKNalISklArt26eUst2Pkt1I1aBezCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKNalISklArt26eUst2Pkt1I1aZCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKNabMatISurArt26eUst2Pkt2BezCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKNabMatISurArt26eUst2Pkt2ZCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKNabSprzSpecjArt26eUst2Pkt2aBezCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKNabSprzSpecjArt26eUst2Pkt2aZCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKEkspOpiArt26eUst2Pkt3BezCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKEkspOpiArt26eUst2Pkt3ZCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKOdplKorzAparArt26eUst2Pkt4BezCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKOdplKorzAparArt26eUst2Pkt4ZCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKNabUslWykAparArt26eUst2Pkt4aBezCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKNabUslWykAparArt26eUst2Pkt4aZCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKPatentWzorArt26eUst2Pkt5BezCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKPatentWzorArt26eUst2Pkt5ZCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKAmortKosztRozwArt26eUst2aBezCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKAmortKosztRozwArt26eUst2aZCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKAmortArt26eUst3BezCBR, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKAmortArt26eUst3ZCBR, TKwota2Nieujemna)

VAXO_KWOTA_WYLICZANA_BR(TPITBR_RazemKKBezCBR)
VAXO_KWOTA_WYLICZANA_BR(TPITBR_RazemKKZCBR)

// ---------------------------------------------------------------------------
// Deductions

VAXO_POLE_BR(TPITBR_DodatKwOdliczArt26eUst7Pkt1, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_DodatKwOdliczArt26eUst7Pkt2, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_DodatKKEkspertOpiniiArt26eUst3aPkt2, TKwota2Nieujemna)
VAXO_KWOTA_WYLICZANA_BR(TPITBR_RazemDodatkOdlicz)
VAXO_KWOTA_WYLICZANA_BR(TPITBR_LacznaKwOdliczArt26eUst7Pkt3)
VAXO_KWOTA_WYLICZANA_BR(TPITBR_LacznaKwOdliczArt26eUst7Pkt1I2)
VAXO_POLE_BR(TPITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk, TKwota2Nieujemna)
VAXO_KWOTA_WYLICZANA_BR(TPITBR_LacznaKwPodlegOdlicz)

// The income of the person's first PIT/B: a variable of the form.
class TPITBR_KwDochZZalaczPITB : public TKwota2Nieujemna {
  // Kept as a node and not as a local value, so the limit on the year's deduction has the business
  // income at hand within the annex itself.
  VAXO_NODE_CLASS(TPITBR_KwDochZZalaczPITB, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // Marks the amount as a variable of the form: it takes part in the calculation but is not a
  // position of the printed annex. The limits and refund bases of version 2 do the same through
  // their macro.
  bool ZmiennaFormularza() override { return true; }
  // Depends on another annex, the first PIT/B of the same person, so a change there reaches this
  // form through this node.
  void DoCalculate() override;
  void DoCheckErrors() override;
};

// Comes after the limit to the business income. The amount before the limit lies in a different
// position in each version, which is why TPITBR offers KwotaPodlegajacaOdliczeniu to pick it.
VAXO_KWOTA_WYLICZANA_BR(TPITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG)
VAXO_POLE_BR(TPITBR_KwArt26eaUst1I2, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KwZwrotDoUrzSkarbArt26eaUst5a, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KwOdliczZTytPracRozwoj, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KwOdliczZTytBadPodstaw, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KwOdliczZTytBadAplikac, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KwOdliczZTytPatenWzor, TKwota2Nieujemna)

// ---------------------------------------------------------------------------
// The company and its deductions

VAXO_POLE_BR(TPITBR_NazwaPelna, TPFTekst)
VAXO_POLE_BR(TPITBR_IdPodatkNIP, TNIP)
VAXO_POLE_BR(TPITBR_SpolkaJestMikroMalySredniPrzeds, TPoleLogiczneTakNie)

class TPITBR_DaneSpolka : public TFormNode {
  // Groups the company's identifying data under one node. It declares no checks of its own;
  // DanePuste gives other code the one fact it needs about the group, whether anything was
  // entered.
  VAXO_NODE_CLASS(TPITBR_DaneSpolka, TFormNode)

 public:
  using TFormNode::TFormNode;
  // Has to run before DanePuste or any use of the pointers below, which are nullptr until then.
  void InitializeChilds() override;
  // Name, NIP and the SME question are all empty.
  bool DanePuste();

  TPITBR_NazwaPelna* PITBR_NazwaPelna = nullptr;
  // A class separate from the taxpayer's own NIP, so that the two numbers cannot be taken for each
  // other when a node is looked up by class.
  TPITBR_IdPodatkNIP* PITBR_IdPodatkNIP = nullptr;
  // The question has an empty state besides Tak and Nie. With no name and no NIP but the answer
  // Nie, DanePuste is false, because Nie is an answer.
  TPITBR_SpolkaJestMikroMalySredniPrzeds* PITBR_SpolkaJestMikroMalySredniPrzeds = nullptr;
};

// The company's four amounts mirror the taxpayer's TPITBR_KwOdliczZTyt... positions but have
// separate classes. Sharing one class would make a search by class name ambiguous between the
// taxpayer's amount and the company's.
VAXO_POLE_BR(TPITBR_SpolkaKwOdliczZTytPracRozwoj, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_SpolkaKwOdliczZTytBadPodstaw, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_SpolkaKwOdliczZTytBadAplikac, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_SpolkaKwOdliczZTytPatenWzor, TKwota2Nieujemna)

class TPITBR_SpolkaKwOdliczen : public TFormNode {
  // Kept apart from TPITBR_DaneSpolka so that each half can be tested for emptiness by itself: the
  // company may be named with no amounts, or amounts entered with no company.
  VAXO_NODE_CLASS(TPITBR_SpolkaKwOdliczen, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  // The four amounts are all empty.
  bool KwotyPuste();

  // The order is the same as that of the taxpayer's four amounts in TPITBR: development work,
  // basic research, applied research, patents.
  TPITBR_SpolkaKwOdliczZTytPracRozwoj* PITBR_SpolkaKwOdliczZTytPracRozwoj = nullptr;
  TPITBR_SpolkaKwOdliczZTytBadPodstaw* PITBR_SpolkaKwOdliczZTytBadPodstaw = nullptr;
  TPITBR_SpolkaKwOdliczZTytBadAplikac* PITBR_SpolkaKwOdliczZTytBadAplikac = nullptr;
  TPITBR_SpolkaKwOdliczZTytPatenWzor* PITBR_SpolkaKwOdliczZTytPatenWzor = nullptr;
};

// ---------------------------------------------------------------------------
// Research units

VAXO_POLE_BR(TPITBR_NazwaPelnaJednostkiNaukowej, TPFTekst)
VAXO_POLE_BR(TKraj_JN, TPFTekst)
VAXO_POLE_BR(TWojewodztwo_JN, TPFTekst)
VAXO_POLE_BR(TPowiat_JN, TPFTekst)
VAXO_POLE_BR(TGmina_JN, TPFTekst)
VAXO_POLE_BR(TUlica_JN, TPFTekst)
VAXO_POLE_BR(TNrDomu_JN, TPFTekst)
VAXO_POLE_BR(TNrLokalu_JN, TPFTekst)
VAXO_POLE_BR(TMiejscowosc_JN, TPFTekst)
VAXO_POLE_BR(TKodPocztowy_JN, TPFTekst)
VAXO_POLE_BR(TPoczta_JN, TPFTekst)

class TPITBR_AdresSiedzibyJednostkiNaukowej : public TFormNode {
  // The address is made of plain text fields under classes with their own suffix, so a research
  // unit's address is not mixed up with other addresses. A new field needs a class, a pointer, its
  // creation in InitializeChilds and an entry in Pola; without the last, code that walks the list
  // would pass it over.
  VAXO_NODE_CLASS(TPITBR_AdresSiedzibyJednostkiNaukowej, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  // The ten fields in their order.
  std::vector<TPFTekst*> Pola() const;

  // The ten pointers have ten different types, so a loop needs their common base: Pola returns
  // them as TPFTekst*. Pola is const, yet the pointers it returns are not to const, so a caller
  // can change the fields through them.
  TKraj_JN* PITBR_Kraj = nullptr;
  TWojewodztwo_JN* PITBR_Wojewodztwo = nullptr;
  TPowiat_JN* PITBR_Powiat = nullptr;
  TGmina_JN* PITBR_Gmina = nullptr;
  TUlica_JN* PITBR_Ulica = nullptr;
  TNrDomu_JN* PITBR_NrDomu = nullptr;
  TNrLokalu_JN* PITBR_NrLokalu = nullptr;
  TMiejscowosc_JN* PITBR_Miejscowosc = nullptr;
  TKodPocztowy_JN* PITBR_KodPocztowy = nullptr;
  TPoczta_JN* PITBR_Poczta = nullptr;
};

// One research unit, its name and its seat. The same class serves each of the annex's three slots,
// so nothing in it may assume which slot, or which annex, it stands in.
class TPITBR_DaneJednostkiNaukowej : public TFormNode {
  VAXO_NODE_CLASS(TPITBR_DaneJednostkiNaukowej, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  // The check sits on the unit and not on the annex, so each slot is judged by its own data. It
  // runs on further annexes too, as the research units are carried there as well.
  void DoCheckErrors() override;

  TPITBR_NazwaPelnaJednostkiNaukowej* PITBR_NazwaPelnaJednostkiNaukowej = nullptr;
  TPITBR_AdresSiedzibyJednostkiNaukowej* PITBR_AdresSiedzibyJednostkiNaukowej = nullptr;
};

// ---------------------------------------------------------------------------
// The form of version 2 (the 2017 library): one amount per kind of cost,
// three deductions the program may fill up to their limits, the costs left
// from earlier years and the refund.

VAXO_POLE_BR(TPITBR_RodzBadaniaStosowane, TPFLogiczne)
VAXO_POLE_BR(TPITBR_RodzBadaniaPrzemyslowe, TPFLogiczne)

VAXO_POLE_BR(TPITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KosztKwalifikNabycMaterialowSurowcowArt26eUst2Pkt2, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KosztKwalifikEkspertyzOpiniiUslugDoradczychArt26eUst2Pkt3, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KosztKwalifikOdplatnKorzystZAparaturNaukBadawArt26eUst2Pkt4, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5, TKwota2Nieujemna)
VAXO_POLE_BR(TPITBR_KosztKwalifikOdpisowAmortyzArt26eUst3, TKwota2Nieujemna)
VAXO_KWOTA_WYLICZANA_BR(TPITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3)

// A share of an amount of the form (a limit, the refund's basis): a
// variable of the form, not a printed position.
#define VAXO_ZMIENNA_BR(Name)                          \
  class Name : public TKwota2Nieujemna {               \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)            \
   public:                                             \
    using TKwota2Nieujemna::TKwota2Nieujemna;          \
    bool ZmiennaFormularza() override { return true; } \
    void DoCalculate() override;                       \
  };

VAXO_ZMIENNA_BR(TPITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1Limit50Proc)
VAXO_ZMIENNA_BR(TPITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5Limit50Proc)
VAXO_ZMIENNA_BR(TPITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit50Proc)
VAXO_ZMIENNA_BR(TPITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit30Proc)
VAXO_ZMIENNA_BR(TPITBR_PIT36ProcNieodlNaPodstArt26eUst1)
VAXO_ZMIENNA_BR(TPITBR_PIT36LProcNieodlNaPodstArt26eUst1)

// An amount the program fills on request ("Tak" of its question below it);
// otherwise the user's own.
#define VAXO_KWOTA_NA_ZADANIE_BR(Name)                    \
  VAXO_POLE_BR(Name##_DodatkDzialan, TPoleLogiczneTakNie) \
  class Name : public TKwota2Nieujemna {                  \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)               \
   public:                                                \
    using TKwota2Nieujemna::TKwota2Nieujemna;             \
    void InitializeChilds() override;                     \
    void DoCalculate() override;                          \
    void DoCheckErrors() override;                        \
    Name##_DodatkDzialan* DodatkDzialan = nullptr;        \
  };

VAXO_KWOTA_NA_ZADANIE_BR(TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita)
VAXO_KWOTA_NA_ZADANIE_BR(TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb)
VAXO_KWOTA_NA_ZADANIE_BR(TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1)
VAXO_KWOTA_NA_ZADANIE_BR(TPITBR_KwDoZwrotu)

VAXO_KWOTA_WYLICZANA_BR(TPITBR_LacznaKwOdliczZaRokPodatk)
VAXO_POLE_BR(TPITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8, TKwota2Nieujemna)
VAXO_KWOTA_WYLICZANA_BR(TPITBR_KwKosztKwalifikPodlegOdlicz)

#undef VAXO_ZMIENNA_BR
#undef VAXO_KWOTA_NA_ZADANIE_BR
#undef VAXO_POLE_BR
#undef VAXO_KWOTA_WYLICZANA_BR

// ---------------------------------------------------------------------------
// The annex

class TPITBR : public TZalacznikKogoData {
  // The one class covers a first annex and a further one, in version 3 and in version 2. Code that
  // takes a pointer from it must therefore know which version it deals with, or test for nullptr.
  VAXO_NODE_CLASS(TPITBR, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  // Builds a different set of children for each version, through InitializeChildsWersji3 and
  // InitializeChildsWersji2.
  void InitializeChilds() override;
  void DoCalculate() override;
  // Version 2 has its own method, DoCheckErrorsWersji2, because its positions differ; the count of
  // annexes is checked in SprawdzLacznaLiczbe for both.
  void DoCheckErrors() override;

  // The annex is the item at index 0 of its list.
  bool CzyJestToPierwszyZalacznik() const;
  // The node's calculation and checks run: the NIP and the research units
  // on every annex, the positions only the first annex carries on the first
  // one, and the rest only on a further one.
  bool CzyWykonywacObliczeniaIKomunikaty(const TFormNode* pNode) const;

  // Sizes the array of research units, so valid indexes are 0 to 2. It is a compile-time constant
  // because an array bound has to be one. Loops should use the name, as the printed form and the
  // array must agree.
  static constexpr int kJednostki = 3;
  TPITBR_NrDokumentu* PITBR_NrDokumentu = nullptr;
  TPITBR_DaneIdentyfikacyjneOsobyFizycznej* PITBR_DaneIdentyfikacyjne = nullptr;
  TPITBR_Rok* PITBR_Rok = nullptr;
  TPITBR_LacznaLiczbaPITBR* PITBR_LacznaLiczbaPITBR = nullptr;
  // The status question and the two dates that bound its period are three separate nodes, so an
  // answer and its dates can disagree until they are checked.
  TPITBR_PodatPosiadStatusCBR* PITBR_PodatPosiadStatusCBR = nullptr;
  TPITBR_PodatPosiadStatusCBROd* PITBR_PodatPosiadStatusCBROd = nullptr;
  TPITBR_PodatPosiadStatusCBRDo* PITBR_PodatPosiadStatusCBRDo = nullptr;
  TPITBR_PodatnikMikroprzedsiebiorMalySredni* PITBR_PodatnikMikroprzedsiebiorMalySredni = nullptr;
  TPITBR_BadaniaNaukowe* PITBR_BadaniaNaukowe = nullptr;
  TPITBR_PraceRozwojowe* PITBR_PraceRozwojowe = nullptr;
  TPITBR_RodzBadaniaPodstawowe* PITBR_RodzBadaniaPodstawowe = nullptr;
  TPITBR_RodzBadaniaAplikacyjne* PITBR_RodzBadaniaAplikacyjne = nullptr;
  // Nine kinds of cost follow, each as a pair: BezCBR without the centre status and then ZCBR with
  // it. The pair shares one type base, so swapping the two would still compile at the point of use
  // and put the cost in the wrong column.
  TPITBR_KKNalISklArt26eUst2Pkt1I1aBezCBR* PITBR_KKNalISklArt26eUst2Pkt1I1aBezCBR = nullptr;
  TPITBR_KKNalISklArt26eUst2Pkt1I1aZCBR* PITBR_KKNalISklArt26eUst2Pkt1I1aZCBR = nullptr;
  TPITBR_KKNabMatISurArt26eUst2Pkt2BezCBR* PITBR_KKNabMatISurArt26eUst2Pkt2BezCBR = nullptr;
  TPITBR_KKNabMatISurArt26eUst2Pkt2ZCBR* PITBR_KKNabMatISurArt26eUst2Pkt2ZCBR = nullptr;
  TPITBR_KKNabSprzSpecjArt26eUst2Pkt2aBezCBR* PITBR_KKNabSprzSpecjArt26eUst2Pkt2aBezCBR = nullptr;
  TPITBR_KKNabSprzSpecjArt26eUst2Pkt2aZCBR* PITBR_KKNabSprzSpecjArt26eUst2Pkt2aZCBR = nullptr;
  TPITBR_KKEkspOpiArt26eUst2Pkt3BezCBR* PITBR_KKEkspOpiArt26eUst2Pkt3BezCBR = nullptr;
  TPITBR_KKEkspOpiArt26eUst2Pkt3ZCBR* PITBR_KKEkspOpiArt26eUst2Pkt3ZCBR = nullptr;
  TPITBR_KKOdplKorzAparArt26eUst2Pkt4BezCBR* PITBR_KKOdplKorzAparArt26eUst2Pkt4BezCBR = nullptr;
  TPITBR_KKOdplKorzAparArt26eUst2Pkt4ZCBR* PITBR_KKOdplKorzAparArt26eUst2Pkt4ZCBR = nullptr;
  TPITBR_KKNabUslWykAparArt26eUst2Pkt4aBezCBR* PITBR_KKNabUslWykAparArt26eUst2Pkt4aBezCBR = nullptr;
  TPITBR_KKNabUslWykAparArt26eUst2Pkt4aZCBR* PITBR_KKNabUslWykAparArt26eUst2Pkt4aZCBR = nullptr;
  TPITBR_KKPatentWzorArt26eUst2Pkt5BezCBR* PITBR_KKPatentWzorArt26eUst2Pkt5BezCBR = nullptr;
  TPITBR_KKPatentWzorArt26eUst2Pkt5ZCBR* PITBR_KKPatentWzorArt26eUst2Pkt5ZCBR = nullptr;
  TPITBR_KKAmortKosztRozwArt26eUst2aBezCBR* PITBR_KKAmortKosztRozwArt26eUst2aBezCBR = nullptr;
  TPITBR_KKAmortKosztRozwArt26eUst2aZCBR* PITBR_KKAmortKosztRozwArt26eUst2aZCBR = nullptr;
  TPITBR_KKAmortArt26eUst3BezCBR* PITBR_KKAmortArt26eUst3BezCBR = nullptr;
  TPITBR_KKAmortArt26eUst3ZCBR* PITBR_KKAmortArt26eUst3ZCBR = nullptr;
  // One computed total for each of the two columns; the eighteen amounts above are plain positions
  // with no calculation of their own.
  TPITBR_RazemKKBezCBR* PITBR_RazemKKBezCBR = nullptr;
  TPITBR_RazemKKZCBR* PITBR_RazemKKZCBR = nullptr;
  TPITBR_DodatKwOdliczArt26eUst7Pkt1* PITBR_DodatKwOdliczArt26eUst7Pkt1 = nullptr;
  TPITBR_DodatKwOdliczArt26eUst7Pkt2* PITBR_DodatKwOdliczArt26eUst7Pkt2 = nullptr;
  TPITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1* PITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1 = nullptr;
  TPITBR_DodatKKEkspertOpiniiArt26eUst3aPkt2* PITBR_DodatKKEkspertOpiniiArt26eUst3aPkt2 = nullptr;
  TPITBR_RazemDodatkOdlicz* PITBR_RazemDodatkOdlicz = nullptr;
  TPITBR_LacznaKwOdliczArt26eUst7Pkt3* PITBR_LacznaKwOdliczArt26eUst7Pkt3 = nullptr;
  TPITBR_LacznaKwOdliczArt26eUst7Pkt1I2* PITBR_LacznaKwOdliczArt26eUst7Pkt1I2 = nullptr;
  // Costs left from earlier years, split into a basic and an additional part. The same split
  // returns in the two positions for the following years, and these four declare no calculation
  // here.
  TPITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst*
      PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst = nullptr;
  TPITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk*
      PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk = nullptr;
  TPITBR_LacznaKwPodlegOdlicz* PITBR_LacznaKwPodlegOdlicz = nullptr;
  TPITBR_KwDochZZalaczPITB* PITBR_KwDochZZalaczPITB = nullptr;
  TPITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG*
      PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG = nullptr;
  TPITBR_KwArt26eaUst1I2* PITBR_KwArt26eaUst1I2 = nullptr;
  TPITBR_KwZwrotDoUrzSkarbArt26eaUst5a* PITBR_KwZwrotDoUrzSkarbArt26eaUst5a = nullptr;
  TPITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst*
      PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst = nullptr;
  TPITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk*
      PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk = nullptr;
  TPITBR_KwOdliczZTytPracRozwoj* PITBR_KwOdliczZTytPracRozwoj = nullptr;
  TPITBR_KwOdliczZTytBadPodstaw* PITBR_KwOdliczZTytBadPodstaw = nullptr;
  TPITBR_KwOdliczZTytBadAplikac* PITBR_KwOdliczZTytBadAplikac = nullptr;
  TPITBR_KwOdliczZTytPatenWzor* PITBR_KwOdliczZTytPatenWzor = nullptr;
  TPITBR_DaneSpolka* PITBR_DaneSpolka = nullptr;
  TPITBR_SpolkaKwOdliczen* PITBR_SpolkaKwOdliczen = nullptr;
  // The empty braces set the three slots to nullptr, in line with the single pointers above.
  TPITBR_DaneJednostkiNaukowej* PITBR_DaneJednostkiNaukowej[kJednostki] = {};

  // The form of version 2 only (nullptr in version 3, as the fields above
  // that version 2 lacks are nullptr there).
  TPITBR_RodzBadaniaStosowane* PITBR_RodzBadaniaStosowane = nullptr;
  TPITBR_RodzBadaniaPrzemyslowe* PITBR_RodzBadaniaPrzemyslowe = nullptr;
  // Version 2 works in threes: a cost, a variable holding its limit, and a deduction that the
  // program may fill up to that limit. The deduction node holds its own question in DodatkDzialan;
  // without Tak there, the amount stays the user's.
  TPITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1*
      PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1 = nullptr;
  TPITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1Limit50Proc*
      PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1Limit50Proc = nullptr;
  TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita*
      PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita = nullptr;
  TPITBR_KosztKwalifikNabycMaterialowSurowcowArt26eUst2Pkt2*
      PITBR_KosztKwalifikNabycMaterialowSurowcowArt26eUst2Pkt2 = nullptr;
  TPITBR_KosztKwalifikEkspertyzOpiniiUslugDoradczychArt26eUst2Pkt3*
      PITBR_KosztKwalifikEkspertyzOpiniiUslugDoradczychArt26eUst2Pkt3 = nullptr;
  TPITBR_KosztKwalifikOdplatnKorzystZAparaturNaukBadawArt26eUst2Pkt4*
      PITBR_KosztKwalifikOdplatnKorzystZAparaturNaukBadawArt26eUst2Pkt4 = nullptr;
  TPITBR_KosztKwalifikOdpisowAmortyzArt26eUst3* PITBR_KosztKwalifikOdpisowAmortyzArt26eUst3 =
      nullptr;
  TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb*
      PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb = nullptr;
  // Four kinds of cost share this total, and two limit variables, 50 and 30 percent by name, are
  // kept on it side by side. A change to the total therefore touches both.
  TPITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3*
      PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3 = nullptr;
  TPITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit50Proc*
      PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit50Proc = nullptr;
  TPITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit30Proc*
      PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit30Proc = nullptr;
  TPITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5*
      PITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5 = nullptr;
  TPITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5Limit50Proc*
      PITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5Limit50Proc = nullptr;
  TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1* PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1 = nullptr;
  TPITBR_LacznaKwOdliczZaRokPodatk* PITBR_LacznaKwOdliczZaRokPodatk = nullptr;
  TPITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8*
      PITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8 = nullptr;
  // The version 2 counterpart of PITBR_LacznaKwPodlegOdlicz. KwotaPodlegajacaOdliczeniu returns
  // one or the other, and its result type is the general field base because the two classes
  // differ.
  TPITBR_KwKosztKwalifikPodlegOdlicz* PITBR_KwKosztKwalifikPodlegOdlicz = nullptr;
  TPITBR_KwDoZwrotu* PITBR_KwDoZwrotu = nullptr;
  // Two variables, one for the PIT-36 and one for the PIT-36L, so the refund's basis is kept apart
  // for each return.
  TPITBR_PIT36ProcNieodlNaPodstArt26eUst1* PITBR_PIT36ProcNieodlNaPodstArt26eUst1 = nullptr;
  TPITBR_PIT36LProcNieodlNaPodstArt26eUst1* PITBR_PIT36LProcNieodlNaPodstArt26eUst1 = nullptr;

  // The deduction of the year before it is limited to the business income:
  // PITBR_LacznaKwPodlegOdlicz in version 3, PITBR_KwKosztKwalifikPodlegOdlicz
  // in version 2.
  TPoleFormularza* KwotaPodlegajacaOdliczeniu() const;

 private:
  // A position added to the form has to be created in the method of each version that prints it;
  // otherwise its pointer stays nullptr there.
  void InitializeChildsWersji3();
  // pitbr_2017.cpp.
  void InitializeChildsWersji2();
  // Version 2 only, so it may use the pointers that are nullptr in version 3, but not those that
  // version 2 lacks.
  void DoCheckErrorsWersji2();
  // The count of annexes, the same in both versions.
  void SprawdzLacznaLiczbe();

  // The positions only the first annex carries (observed, not owned).
  std::vector<TFormNode*> FFieldList;
};

}  // namespace calc

/*
 * Builds the middle layers of a form tree almost wholly by inheritance: two macros stamp out the
 * leaf fields from the engine's text, logical and enum item types, and hand-written classes group
 * them into sections. A section owns no logic beyond InitializeChilds and, in a few cases, a
 * predicate or a rule. Its typed child pointers start as null, so InitializeChilds has to run
 * before code follows them. Address and bank account sections extend one another, each level
 * adding fields to those of its base.
 */
#pragma once
// The sections and fields of the NIP-7 notification below its root: the
// registration status, the rest of a person's identity data, the foreign
// identification number, the business addresses, the accounting office and
// the bank accounts. They collect data only; the few rules that ask for
// missing or wrong data sit on the fields they concern (nip7.cpp).
//
// Several class names repeat those of other forms (TNrDokumentu, TPlec,
// TRachunekBankowy ...): the saved trees know them by name, so they live in
// a namespace of their own.
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/forms/common/address.h"

namespace calc::nip7 {

// The new class differs from Base by its type and name alone, which is what lets a section hold
// typed pointers to its fields. The expansion ends in a semicolon of its own, so the uses below
// carry none. Base must be a single macro argument: a template type with a comma in it would be
// split in two.
#define VAXO_NIP7_POLE(Name, Base) \
  class Name : public Base {       \
    VAXO_NODE_CLASS(Name, Base)    \
   public:                         \
    using Base::Base;              \
  };

// A field with a rule of its own (nip7.cpp).
#define VAXO_NIP7_POLE_Z_REGULA(Name, Base) \
  class Name : public Base {                \
    VAXO_NODE_CLASS(Name, Base)             \
   public:                                  \
    using Base::Base;                       \
    void DoCheckErrors() override;          \
  };

// ---------------------------------------------------------------------------
// Registration status

VAXO_NIP7_POLE_Z_REGULA(TNIP7_OsProwDG, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_OsPodlegRejVAT, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_PlatnikPodatkow, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_PlatnikSkladek, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_PodatnNieobjetyRejPESEL, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_OsWykonDzialalnNierejestrow, TPFLogiczne)

class TNIP7_StatusEwidenc : public TFormNode {
  // Derives from the bare node type, not from a field type: the section's state is that of its six
  // children.
  VAXO_NODE_CLASS(TNIP7_StatusEwidenc, TFormNode)
 public:
  using TFormNode::TFormNode;
  // The six pointers below are null before this runs, so OkreslonoStatus can be asked only of a
  // section that has its children.
  void InitializeChilds() override;
  // One of the six boxes is ticked.
  bool OkreslonoStatus();

  // The six are separate logical fields and not items of one enum, so their types allow several
  // ticks at once. Of the six only this one is made with the macro that declares a rule.
  TNIP7_OsProwDG* NIP7_OsProwDG = nullptr;
  TNIP7_OsPodlegRejVAT* NIP7_OsPodlegRejVAT = nullptr;
  TNIP7_PlatnikPodatkow* NIP7_PlatnikPodatkow = nullptr;
  TNIP7_PlatnikSkladek* NIP7_PlatnikSkladek = nullptr;
  TNIP7_PodatnNieobjetyRejPESEL* NIP7_PodatnNieobjetyRejPESEL = nullptr;
  TNIP7_OsWykonDzialalnNierejestrow* NIP7_OsWykonDzialalnNierejestrow = nullptr;
};

// ---------------------------------------------------------------------------
// Purpose of the form

VAXO_NIP7_POLE(TNIP7_PrzeznFormul_ZgloszenIdent, TEnumItem)
VAXO_NIP7_POLE(TNIP7_PrzeznFormul_ZgloszenAktual, TEnumItem)

class TNIP7_PrzeznFormul : public TPFEnum {
  // A choice between two items. Each item is a node with its own class, so code can name the
  // choice by member and need not compare texts or numbers.
  VAXO_NODE_CLASS(TNIP7_PrzeznFormul, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  // With neither box chosen, both predicates declared below answer false by their terms. A caller
  // must therefore not read "not Identyfikacyjne" as an update notification, but ask
  // Aktualizacyjne itself.
  void InitializeChilds() override;
  // An identification notification: its box chosen, the update's not.
  bool Identyfikacyjne();
  // An update notification: its box chosen, the identification's not.
  bool Aktualizacyjne();

  // The two item pointers have to be set before either predicate is asked, since each of them
  // concerns both boxes.
  TNIP7_PrzeznFormul_ZgloszenIdent* ZgloszenIdent = nullptr;
  TNIP7_PrzeznFormul_ZgloszenAktual* ZgloszenAktual = nullptr;
};

// ---------------------------------------------------------------------------
// The rest of a person's identity data

VAXO_NIP7_POLE(TPlec_Kobieta, TEnumItem)
VAXO_NIP7_POLE(TPlec_Mezczyzna, TEnumItem)

class TPlec : public TPFEnum {
  VAXO_NODE_CLASS(TPlec, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  // Declared by hand because the rule macro makes a class without an InitializeChilds, while this
  // one needs both: two items to build and a rule on the choice between them.
  void DoCheckErrors() override;

  TPlec_Kobieta* Kobieta = nullptr;
  TPlec_Mezczyzna* Mezczyzna = nullptr;
};

// Each of the eight text fields from here to TObywatelstwo declares its own DoCheckErrors. A field
// added with this macro needs a definition of that method too, or the program does not link; a
// field without a rule takes the plain macro.
VAXO_NIP7_POLE_Z_REGULA(TDrugieImie, TPFTekst)
VAXO_NIP7_POLE_Z_REGULA(TImieOjca, TPFTekst)
VAXO_NIP7_POLE_Z_REGULA(TImieMatki, TPFTekst)
VAXO_NIP7_POLE_Z_REGULA(TMiejsceUrodzenia, TPFTekst)
VAXO_NIP7_POLE_Z_REGULA(TNazwiskoRodowe, TPFTekst)
VAXO_NIP7_POLE_Z_REGULA(TRodzDokStwierdzTozsamosc, TPFTekst)
VAXO_NIP7_POLE_Z_REGULA(TSeriaINrDokStwierdzTozsamosc, TPFTekst)
VAXO_NIP7_POLE_Z_REGULA(TObywatelstwo, TPFTekst)

// The identity document: a text position that holds its kind and its
// series and number.
class TDokStwierdzTozsamosc : public TPFTekst {
  // Being a text field itself, the node has a value of its own beside its two children. It
  // declares no rule: those sit on RodzDokStwierdzTozsamosc and SeriaINrDokStwierdzTozsamosc.
  VAXO_NODE_CLASS(TDokStwierdzTozsamosc, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
  void InitializeChilds() override;

  TRodzDokStwierdzTozsamosc* RodzDokStwierdzTozsamosc = nullptr;
  TSeriaINrDokStwierdzTozsamosc* SeriaINrDokStwierdzTozsamosc = nullptr;
};

// Groups eight positions of uneven depth: Plec and DokStwierdzTozsamosc have children of their
// own, the other six are leaf text fields. Code that walks the section has to go down two levels
// to reach them all.
class TPozostDaneIdentOsFiz : public TFormNode {
  VAXO_NODE_CLASS(TPozostDaneIdentOsFiz, TFormNode)
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TDrugieImie* DrugieImie = nullptr;
  TImieOjca* ImieOjca = nullptr;
  TImieMatki* ImieMatki = nullptr;
  TMiejsceUrodzenia* MiejsceUrodzenia = nullptr;
  TPlec* Plec = nullptr;
  TNazwiskoRodowe* NazwiskoRodowe = nullptr;
  TDokStwierdzTozsamosc* DokStwierdzTozsamosc = nullptr;
  TObywatelstwo* Obywatelstwo = nullptr;
};

// ---------------------------------------------------------------------------
// An identification number obtained in another country

VAXO_NIP7_POLE(TKrajWydaniaNrId, TPFTekst)
VAXO_NIP7_POLE(TNrIdInnyKraj, TPFTekst)
VAXO_NIP7_POLE(TPowodZgloszeniaNrId_NrAktualny, TEnumItem)
VAXO_NIP7_POLE(TPowodZgloszeniaNrId_NrNieaktualny, TEnumItem)

class TPowodZgloszeniaNrId : public TPFEnum {
  // The reason is kept as a choice of two items and declares no rule, so leaving it open is not
  // reported by a check of its own class.
  VAXO_NODE_CLASS(TPowodZgloszeniaNrId, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TPowodZgloszeniaNrId_NrAktualny* NrAktualny = nullptr;
  TPowodZgloszeniaNrId_NrNieaktualny* NrNieaktualny = nullptr;
};

// A text field with children, built like TDokStwierdzTozsamosc. No class of this group overrides
// DoCheckErrors; to ask for a missing number here, its field would have to move to the rule macro.
class TNrIdWInnychKrajach : public TPFTekst {
  VAXO_NODE_CLASS(TNrIdWInnychKrajach, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
  void InitializeChilds() override;

  TKrajWydaniaNrId* KrajWydaniaNrId = nullptr;
  TNrIdInnyKraj* NrIdInnyKraj = nullptr;
  // Not a leaf: the reason itself is read one level further down, from NrAktualny or
  // NrNieaktualny.
  TPowodZgloszeniaNrId* PowodZgloszeniaNrId = nullptr;
};

// ---------------------------------------------------------------------------
// Addresses other than the residence

// An address with its country whose data are typed into ten plain text
// fields of its own, which no synchronisation of the set fills: the
// correspondence address or a place of business is not the residence that
// the person's other forms share. The typed fields of the base stay as the
// base makes them.
class TAdresZKrajemNoSynchro : public TAdresZKrajem {
  VAXO_NODE_CLASS(TAdresZKrajemNoSynchro, TAdresZKrajem)
 public:
  using TAdresZKrajem::TAdresZKrajem;
  // Has to provide the ten fields below on top of whatever the base builds; until it runs they are
  // null.
  void InitializeChilds() override;

  // By C++ lookup a member declared here hides a base member of the same name. Code that holds the
  // object as a TAdresZKrajem pointer would then reach the base's field, so work on these ten
  // through this type or one derived from it.
  TPFTekst* Kraj = nullptr;
  TPFTekst* Wojewodztwo = nullptr;
  TPFTekst* Powiat = nullptr;
  TPFTekst* Gmina = nullptr;
  TPFTekst* Ulica = nullptr;
  TPFTekst* NrDomu = nullptr;
  TPFTekst* NrLokalu = nullptr;
  TPFTekst* Miejscowosc = nullptr;
  TPFTekst* KodPocztowy = nullptr;
  TPFTekst* Poczta = nullptr;
};

// This address and the two after it add nothing but their type, so a change to the ten fields of
// the base reaches all three and TAdresPozostProwadzDzialaln as well.
VAXO_NIP7_POLE(TNIP7_AdresDoKorespond, TAdresZKrajemNoSynchro)
VAXO_NIP7_POLE(TAdresGlownProwadzDzialaln, TAdresZKrajemNoSynchro)
VAXO_NIP7_POLE(TNIP7_AdresPrzechowDokumentRach, TAdresZKrajemNoSynchro)

VAXO_NIP7_POLE(TPowodZgloszeniaAdresu_ProwadzDzialalPodAdres, TEnumItem)
VAXO_NIP7_POLE(TPowodZgloszeniaAdresu_ZakonczDzialalPodAdres, TEnumItem)

class TPowodZgloszeniaAdresu : public TPFEnum {
  // Kept as a node of its own, apart from the address it describes, so the two items do not mix
  // with the address fields.
  VAXO_NODE_CLASS(TPowodZgloszeniaAdresu, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TPowodZgloszeniaAdresu_ProwadzDzialalPodAdres* ProwadzDzialalPodAdres = nullptr;
  TPowodZgloszeniaAdresu_ZakonczDzialalPodAdres* ZakonczDzialalPodAdres = nullptr;
};

VAXO_NIP7_POLE(TOkreslOpisAdresNietypow, TPFTekst)

class TAdresPozostProwadzDzialaln : public TAdresZKrajemNoSynchro {
  VAXO_NODE_CLASS(TAdresPozostProwadzDzialaln, TAdresZKrajemNoSynchro)
 public:
  using TAdresZKrajemNoSynchro::TAdresZKrajemNoSynchro;
  // Replaces the base's version in a virtual call, so the ten address pointers stay null unless
  // this override runs the base's as well.
  void InitializeChilds() override;

  // These two fields exist on this address type alone; code that handles addresses through
  // TAdresZKrajemNoSynchro has to cast down to reach them.
  TPowodZgloszeniaAdresu* PowodZgloszeniaAdresu = nullptr;
  TOkreslOpisAdresNietypow* OkreslOpisAdresNietypow = nullptr;
};

// ---------------------------------------------------------------------------
// Business data

VAXO_NIP7_POLE(TNIP7_RodzajDaty_RozpoczDzialaln, TEnumItem)
VAXO_NIP7_POLE(TNIP7_RodzajDaty_ZakonczDzialaln, TEnumItem)

class TNIP7_RodzajDaty : public TPFEnum {
  // Holds only which kind of date is meant. The date itself is no child of this class.
  VAXO_NODE_CLASS(TNIP7_RodzajDaty, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TNIP7_RodzajDaty_RozpoczDzialaln* RozpoczDzialaln = nullptr;
  TNIP7_RodzajDaty_ZakonczDzialaln* ZakonczDzialaln = nullptr;
};

VAXO_NIP7_POLE(TProwadzZaklPracChronion, TEnumItem)
VAXO_NIP7_POLE(TNieProwadzZaklPracChronion, TEnumItem)

class TNIP7_ZaklPracChronion : public TPFEnum {
  // The "no" is an item in its own right, so a refusal is a choice made and differs from a
  // question left open.
  VAXO_NODE_CLASS(TNIP7_ZaklPracChronion, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TProwadzZaklPracChronion* ProwadzZaklPracChronion = nullptr;
  TNieProwadzZaklPracChronion* NieProwadzZaklPracChronion = nullptr;
};

VAXO_NIP7_POLE(TNIP7_PrzedsiebiorZagranicz, TPFLogiczne)

class TNIP7_StatusSzczegDzialaln : public TFormNode {
  // Combines an enum with a plain logical field, so its two children are read in different ways:
  // the first through its items, the second directly.
  VAXO_NODE_CLASS(TNIP7_StatusSzczegDzialaln, TFormNode)
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TNIP7_ZaklPracChronion* NIP7_ZaklPracChronion = nullptr;
  TNIP7_PrzedsiebiorZagranicz* NIP7_PrzedsiebiorZagranicz = nullptr;
};

VAXO_NIP7_POLE(TNIP7_RodzDatRejestLubZmian_DataRejestracji, TEnumItem)
VAXO_NIP7_POLE(TNIP7_RodzDatRejestLubZmian_DataZmiany, TEnumItem)

class TNIP7_RodzDatRejestLubZmian : public TPFEnum {
  // Like TNIP7_RodzajDaty it tells the kind of a date and holds no date.
  VAXO_NODE_CLASS(TNIP7_RodzDatRejestLubZmian, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TNIP7_RodzDatRejestLubZmian_DataRejestracji* DataRejestracji = nullptr;
  TNIP7_RodzDatRejestLubZmian_DataZmiany* DataZmiany = nullptr;
};

// ---------------------------------------------------------------------------
// Bookkeeping

VAXO_NIP7_POLE(TNIP7_ProwadzDokumRachunk_WBiurzeRachLubInnyPodm, TEnumItem)
VAXO_NIP7_POLE(TNIP7_ProwadzDokumRachunk_WeWlasnZakres, TEnumItem)

class TNIP7_ProwadzDokumRachunk : public TPFEnum {
  // The choice is not tied to the details of the office: those form the separate section declared
  // next, and nothing in either class empties or demands one on account of the other.
  VAXO_NODE_CLASS(TNIP7_ProwadzDokumRachunk, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TNIP7_ProwadzDokumRachunk_WBiurzeRachLubInnyPodm* WBiurzeRachLubInnyPodm = nullptr;
  TNIP7_ProwadzDokumRachunk_WeWlasnZakres* WeWlasnZakres = nullptr;
};

VAXO_NIP7_POLE(TNIP7_NIPProwadzDokumRachunk, TPFTekst)
VAXO_NIP7_POLE(TNIP7_NazwaLubNazwProwadzDokumRachunk, TPFTekst)
VAXO_NIP7_POLE(TNIP7_ImieProwadzDokumRachunk, TPFTekst)
VAXO_NIP7_POLE(TNIP7_NazwaLubNazwIImieProwadzDokumRachunk, TPFTekst)

class TNIP7_BiuroRachLubInnyPodmProwadzDokumRach : public TFormNode {
  VAXO_NODE_CLASS(TNIP7_BiuroRachLubInnyPodmProwadzDokumRach, TFormNode)
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TNIP7_NIPProwadzDokumRachunk* NIP7_NIPProwadzDokumRachunk = nullptr;
  TNIP7_NazwaLubNazwProwadzDokumRachunk* NIP7_NazwaLubNazwProwadzDokumRachunk = nullptr;
  TNIP7_ImieProwadzDokumRachunk* NIP7_ImieProwadzDokumRachunk = nullptr;
  // A field beside the two before it, not a value worked out from them: neither its class nor this
  // section overrides DoCalculate.
  TNIP7_NazwaLubNazwIImieProwadzDokumRachunk* NIP7_NazwaLubNazwIImieProwadzDokumRachunk = nullptr;
};

// ---------------------------------------------------------------------------
// Bank accounts

VAXO_NIP7_POLE(TKrajSiedzibyBanku, TPFTekst)
VAXO_NIP7_POLE(TKodSWIFT, TPFTekst)
VAXO_NIP7_POLE(TNrRachBank, TPFTekst)

class TRachunekBankowy : public TFormNode {
  // The common part of the account types below. A field added here appears in each of them, and a
  // pointer to this type is enough to read the three positions they share.
  VAXO_NODE_CLASS(TRachunekBankowy, TFormNode)
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TKrajSiedzibyBanku* KrajSiedzibyBanku = nullptr;
  TKodSWIFT* KodSWIFT = nullptr;
  TNrRachBank* NrRachBank = nullptr;
};

VAXO_NIP7_POLE(TPosiadaczRachunku, TPFTekst)
VAXO_NIP7_POLE(TRezygnacjaRach, TPFLogiczne)

class TRachBankOsob : public TRachunekBankowy {
  VAXO_NODE_CLASS(TRachBankOsob, TRachunekBankowy)
 public:
  using TRachunekBankowy::TRachunekBankowy;
  // Must keep the base's work going: the three account fields declared in TRachunekBankowy and the
  // two added here all have to exist afterwards.
  void InitializeChilds() override;

  TPosiadaczRachunku* PosiadaczRachunku = nullptr;
  TRezygnacjaRach* RezygnacjaRach = nullptr;
};

// Adds no field, so this account has no tick for giving it up or closing it, unlike the other two
// account types.
VAXO_NIP7_POLE(TRachBankDoZwrotPodatNadpl, TRachunekBankowy)

VAXO_NIP7_POLE(TLikwidacjaRach, TPFLogiczne)

class TRachBankPozostProwadzDzialaln : public TRachunekBankowy {
  VAXO_NODE_CLASS(TRachBankPozostProwadzDzialaln, TRachunekBankowy)
 public:
  using TRachunekBankowy::TRachunekBankowy;
  void InitializeChilds() override;

  // A different class from TRezygnacjaRach, though both are ticks on an account: code for one type
  // of account cannot reuse the pointer of the other.
  TLikwidacjaRach* LikwidacjaRach = nullptr;
};

// ---------------------------------------------------------------------------
// Attachments and documents enclosed

VAXO_NIP7_POLE(TNIP7_CzescIdZagr, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_CzescAdrDzial, TPFLogiczne)
VAXO_NIP7_POLE(TNIP7_CzescRachDzial, TPFLogiczne)

class TNIP7_ListaOKtorejMowaWCzesci : public TFormNode {
  // The three ticks are independent logical fields, so any number of them, none included, can be
  // set.
  VAXO_NODE_CLASS(TNIP7_ListaOKtorejMowaWCzesci, TFormNode)
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TNIP7_CzescIdZagr* NIP7_CzescIdZagr = nullptr;
  TNIP7_CzescAdrDzial* NIP7_CzescAdrDzial = nullptr;
  TNIP7_CzescRachDzial* NIP7_CzescRachDzial = nullptr;
};

VAXO_NIP7_POLE(TNIP7_DolaczoneDokum_WBiurzeRachLubInnyPodm, TEnumItem)
VAXO_NIP7_POLE(TNIP7_DolaczoneDokum_WeWlasnZakres, TEnumItem)

class TNIP7_DolaczoneDokum : public TPFEnum {
  VAXO_NODE_CLASS(TNIP7_DolaczoneDokum, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  // Read the two items through their members. The names of the item classes differ from those of
  // the members, so a search by class name does not lead to Pelnomocnictwo or
  // PostanowSaduOUstanKurator.
  TNIP7_DolaczoneDokum_WBiurzeRachLubInnyPodm* Pelnomocnictwo = nullptr;
  TNIP7_DolaczoneDokum_WeWlasnZakres* PostanowSaduOUstanKurator = nullptr;
};

}  // namespace calc::nip7

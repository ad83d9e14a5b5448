#pragma once
// The persons of a return: TPodatnicy, a node of the set of forms holding
// the node of the taxpayer and the node of the spouse (both always exist),
// and TCalcPodatnik, the node of one person. A person node answers what the
// person's forms are (PIT-11 from each payer, PIT-40A/11A, PIT-8C, PIT-R,
// the returns) and what they carry, holds the person's master copy of his
// identification data and the amounts computed from all his payers' forms
// together, and the splits of his input-form amounts between his returns.
//
// A form is the person's when its whose-data is the person's. A PIT-36/
// PIT-37 of spouses filing jointly belongs to both: PITSkala, PIT36Istnieje,
// PIT37Istnieje and the NoneForms queries count it for either person. A
// PIT-R attached to a PIT-11 is the PIT-11's person's.
//
// The queries keep nothing: they walk the set's forms in their order on
// every call, and reading the set's list and the forms' positions links a
// calculating reader to them, so the reader runs again when forms come and
// go or change. A person node outside a set answers as a person without
// forms.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/forms/pit_skala/income/pit11_entries.h"
#include "calc/forms/set/person/person_identification.h"
#include "calc/forms/set/person/person_splits.h"
#include "calc/forms/set/person/person_totals.h"

namespace calc {

class TCustomFormularzKogoData;
class TFormularz;
class TPIT11;
class TPIT28;
class TPIT40A11A;
class TPIT8C;
class TPITR;
class TPITSkala;
class TZestawFormularzy;

class TCalcPodatnik : public TFormulKogoData, public TZapytaniaOsoby {
  VAXO_NODE_CLASS(TCalcPodatnik, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;

  // ---- Overrides, in slot order ----
  // The shares of the contribution splits the user may type: those of a
  // manual split stay open while they hold a value or the person files the
  // return they go to.
  void DoCalculate() override;
  // The person's checks across his forms (person_checks.cpp).
  void DoCheckErrors() override;
  // The children in their order; the automatic splits start switched on.
  void InitializeChilds() override;

  // ---- The person ----
  // The enclosing set of forms; nullptr outside one.
  TZestawFormularzy* Zestaw() const;
  // The other person of the set.
  TCalcPodatnik* MalzonekPodatnika() const;
  TZapytaniaOsoby* DrugaOsoba() const override { return MalzonekPodatnika(); }
  // "podatnik"/"małżonka" in the case asked (the spouse's nominative is
  // "małżonka"); empty for a case outside the enumeration.
  std::string Opis(TDeklinacja pDeklinacja) const override;
  // The taxpayer, or a spouse filing jointly or separately: the joint payer
  // amounts are computed for him.
  bool Kwalifikuje();
  // The field of the person's master copy (identification, address, tax
  // office) that pairs with the kind key; nullptr for another key.
  TPoleFormularza* PoleKopiiDanych(std::string_view pKluczRodzaju) const override;
  // The fields of the master copy whose synchronisation follows the set's
  // buffer of identification data.
  std::vector<TPoleFormularza*> PolaKopiiDanych() const;

  // ---- The person's forms ----
  // Calls pVisit for every form of the set, the person's or not, in the
  // set's order until it answers true; true when it did.
  bool PrzejdzFormularze(const std::function<bool(TCustomFormularzKogoData*)>& pVisit) const;
  // The same over the forms of one class (or a descendant), by reference or
  // by name.
  bool PrzejdzFormularzeKlasy(const TNodeClass& pKlasa,
                              const std::function<bool(TCustomFormularzKogoData*)>& pVisit) const;
  bool PrzejdzFormularzeNazwy(std::string_view pNazwa,
                              const std::function<bool(TCustomFormularzKogoData*)>& pVisit) const;
  // Every form found is appended to the list; with a nullptr list the walk
  // stops at the first. An empty version takes every version (and so does
  // every version in the years whose queries do not tell versions apart).
  bool PIT11Exists(std::vector<TPIT11*>* vList, std::string_view pVersion = {});
  bool PIT8CExists(std::vector<TPIT8C*>* vList, std::string_view pVersion = {});
  bool PIT38Exists(std::vector<TCustomFormularzKogoData*>* vList);
  bool PIT40A11AExists(std::vector<TPIT40A11A*>* vList);
  bool PITOPExists(std::vector<TCustomFormularzKogoData*>* vList);
  // The person's PIT-R forms of their own.
  bool PITRGlownyExists(std::vector<TPITR*>* vList);
  // The PIT-R forms attached to the person's PIT-11 forms.
  bool PITRZalacznikExists(std::vector<TPITR*>* vList);
  // Both kinds, in the order of the set (a PIT-11's in their own order).
  bool PITRGlownyZalacznikExists(std::vector<TPITR*>* vList);
  // The queries above for the form models, by kind.
  bool FormularzePlatnika(TFormularzePlatnikaOsoby pRodzaj, std::vector<TFormularz*>* pLista,
                          std::string_view pWersja = {}) override;

  // A PIT-11 of the domestic scope ("PIT, na którym można wykazać tylko
  // przychody uzyskane na terytorium Polski").
  bool PIT11Istnieje() override;
  // A PIT-R of the person's own, of the domestic scope.
  bool PITRGlownyIstnieje();
  // A PIT-R of the domestic scope attached to a PIT-11 of the person.
  bool PITRZalaczIstnieje();
  bool PIT38Istnieje();
  bool PIT40A11AIstnieje();
  // A PIT-40A/11A that is a PIT-40A (the title "PIT-11A" struck out).
  bool PIT40AIstnieje() override;
  // A PIT-40A/11A that is a PIT-11A.
  bool PIT11AIstnieje() override;
  // A PIT-36/PIT-37 of the person (or of spouses filing jointly) whose form
  // kind is PIT-36 (PIT-37).
  bool PIT36Istnieje() override;
  bool PIT37Istnieje() override;
  // The first PIT-36/PIT-37 of the person (or of spouses filing jointly).
  TPITSkala* PITSkala();
  TPIT28* PIT28();
  TCustomFormularzKogoData* PIT36L();

  // The person has no return but PIT-16A and PIT-19A (and, in the second,
  // PIT-36L and PIT-OP; in the third, ZAP-3). Only returns count, never
  // annexes; a joint PIT-36/PIT-37 counts for both persons.
  bool NoneFormsOr16_19_Only();
  bool NoneFormsOr16_19_36L_OP_Only();
  bool NoneFormsOr16_19_ZAP3_Only();

  // ---- What the person's payers' forms carry ----
  // A main PIT-R with a non-zero yearly total, or a PIT-11 with attached
  // PIT-R forms and a non-zero domestic revenue from civic duties.
  bool PITRZKwotami();
  // Exactly one of the person's PIT-40A/11A forms is a PIT-40A.
  bool JedenPIT40A();
  bool PITOPIstnieje();
  // Exactly one PIT-R, of his own or attached.
  bool JedenPITR();
  // More than one PIT-R, of his own or attached together.
  bool KilkaPITR();
  // A PIT-40A with a domestic pension, a health-contribution refund or an
  // advance from an overpayment.
  bool PIT40AZDanymi();
  // Amounts on the person's payers' forms (PIT-11A, PIT-11, the scholarship
  // on PIT-8C) beyond a PIT-40A.
  bool DaneZFormularzyPlatnikow();
  // No PIT-11, no main PIT-R, no PIT-11A and no PIT-8C of the version of the
  // year.
  bool BrakFormularzyPlatnikow();
  bool KwObowiazkiSpolNiezerowa();

  // ---- Income-source predicates ----
  // The person has a payer's information that matters for the return.
  bool Check1();
  bool InformacjePlatnikaIstotne() override { return Check1(); }
  // Revenue of art. 20 ust. 1 on a PIT-8C (or PIT-11) of the year's version.
  bool PrzychodArt20Ust1ZPIT8CLubPIT11();
  // Data on the person's payers' information forms (PIT-40A, PIT-11A,
  // PIT-11, the scholarship on PIT-8C).
  bool DaneZInformacjiPlatnikow();
  // A main PIT-R with a non-zero total, or PIT-R forms attached to PIT-11
  // and a non-zero domestic revenue from civic duties on any of his PIT-11.
  bool PITRLubPrzychodCzynnSpol();

  // ---- How the PIT-11 forms ask for the costs of author rights ----
  // Every group (author rights, employment author rights) with entries
  // asks for lump-sum costs, and there is one.
  bool F_2E8EBB10();
  // Every group with entries asks for actual costs, and there is one.
  bool F_530A1B11();
  // Author rights with actual costs in the lower (upper) positions, and no
  // author group with actual costs placed otherwise or unplaced.
  bool F_61675A6B();
  bool F_F11877FC();
  // The same for employment author rights.
  bool F_B007243C();
  bool F_9B58AFE3();
  // The 50 % costs of the person's PIT-11 forms together exceed the yearly
  // limit of such costs.
  bool F_A1113B92();
  bool KosztyPrawAutorskichPIT11(TKosztyPrawAutorskichPIT11 pPytanie) override;
  bool RodzajKosztowPIT11Jednakowy(TWierszKosztowPIT11 pWiersz) override;

  // ---- For the form models ----
  TPFKwotowe* KwotaOsoby(TKwotaOsoby pKwota) const override;
  void WlaczAutomatycznePodzialyFormularzyWejsciowych() override;
  TPFLogiczne* AdresTakiSamJakPodatnika() const override;
  TPFLogiczne* MalzonekZmarl() const override;
  TPFTekst* UrzadSkarbowyOsoby() const override;
  TPFLogiczne* UrzadNaWspolnymRozliczeniu() const override;

  // ---- Children, in their order ----
  TDaneIdentyfikacyjnePodatnika* DaneIdentyfikacyjne = nullptr;
  TUrzadSkarbowyPodatnika* UrzadSkarbowy = nullptr;
  // This person's tax office is the one shown on the spouses' joint return.
  TPFLogiczne* Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków = nullptr;
  TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj*
      LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj = nullptr;
  TLaczneKoszty50ProcPrAutorKraj* LaczneKoszty50ProcPrAutorKraj = nullptr;
  TLaczne50ProcSPKraj* Laczne50ProcSPKraj = nullptr;
  TLacznaKwWyplStypendiumArt21Ust1Pkt40b* LacznaKwWyplStypendiumArt21Ust1Pkt40b = nullptr;
  TLaczneKosztySPIPrAutorFormWejsc* LaczneKosztySPIPrAutorFormWejsc = nullptr;
  TKoszty50ProcSPKrajLimitowane* Koszty50ProcSPKrajLimitowane = nullptr;
  TKoszty50ProcPrAutorKrajLimitowane* Koszty50ProcPrAutorKrajLimitowane = nullptr;
  TIloscPlatnikowStypendiumArt21Ust1Pkt40b* IloscPlatnikowStypendiumArt21Ust1Pkt40b = nullptr;
  TPodzialOdliczOdDochPrzychRazemPITWejsc* PodzialOdliczOdDochPrzychRazemPITWejsc = nullptr;
  TPodzialSkladekZUSRazemPITWejsc* PodzialSkladekZUSRazemPITWejsc = nullptr;
  TPodzialSkladekZdrowotnychRazemPITWejsc* PodzialSkladekZdrowotnychRazemPITWejsc = nullptr;
  TMaxKwOdliczeniaSkladkaZUSPITWejsc* MaxKwOdliczeniaSkladkaZUSPITWejsc = nullptr;
  TMaxKwOdliczeniaZUSFormWejscAPIT28* MaxKwOdliczeniaZUSFormWejscAPIT28 = nullptr;
  TMaxKwOdliczeniaDochPrzychPITWejsc* MaxKwOdliczeniaDochPrzychPITWejsc = nullptr;
  TMaxKwOdliczeniaPrzychPITWejsc* MaxKwOdliczeniaPrzychPITWejsc = nullptr;
  TMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc* MaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc =
      nullptr;
  TMaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc* MaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc =
      nullptr;
  TMaxKwOdliczeniaSkladkaZdrowotnaLiniowkaPITWejsc*
      MaxKwOdliczeniaSkladkaZdrowotnaLiniowkaPITWejsc = nullptr;
  TWstepnaKwSklZdrowotnychDoOdliczeniaOdRyczaltuPodatnik*
      WstepnaKwSklZdrowotnychDoOdliczeniaOdRyczaltuPodatnik = nullptr;
  TWspolnaMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc*
      WspolnaMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc = nullptr;
  TRoznicaMaxKwPozostalaDoOdliczeniaSkala* RoznicaMaxKwPozostalaDoOdliczeniaSkala = nullptr;
  // Made by the set after all its own nodes (DodajWezlyPozniejszeOsoby), so
  // that every node saved before these existed keeps its identifier.
  TRodzajKosztowPIT11Jednakowy* RodzajKosztowSPJednakowy = nullptr;
  TRodzajKosztowPIT11Jednakowy* RodzajKosztowPrAutorJednakowy = nullptr;
  // What each of the person's PIT-11 forms contributes to his return, by
  // concern; they hold nothing the user wrote and are not saved.
  TWpisyPIT11Osoby* WpisyPIT11KosztySP = nullptr;
  TWpisyPIT11Osoby* WpisyPIT11Koszty50Proc = nullptr;
  TWpisyPIT11Osoby* WpisyPIT11Dzialalnosci = nullptr;

  // The person's nodes added after the set's own ones; once.
  void DodajWezlyPozniejszeOsoby();
  // The record nodes of the PIT-11 forms, made after every other node of
  // the set (they are not saved, so no saved identifier moves); once.
  void DodajWpisyPIT11();

 private:
  // The form is a PIT-36/PIT-37 of the person, or of spouses filing jointly.
  bool PITSkalaOsoby(const TFormularz* pForm);
  // The three NoneForms queries: no main form of the person except the
  // kinds named.
  bool BrakFormularzyPoza(std::initializer_list<std::string_view> pPominiete);
  // The version asked, unless the year's queries take every version.
  static std::string_view WersjaRoku(std::string_view pVersion);
};

// The taxpayer's and the spouse's person nodes.
class TPodatnicy : public TFormNode {
  VAXO_NODE_CLASS(TPodatnicy, TFormNode)

 public:
  using TFormNode::TFormNode;

  // The node of the person; nullptr for kdUndef.
  TCalcPodatnik* GetPodatnik(TKogoDane pKogoDane) const;

  // Only one of the two persons' offices is the joint return's: the box the
  // user has just ticked clears the other.
  void DoCalculate() override;
  // "Dane podatnika" (kdPod) and "Dane małżonka" (kdMal).
  void InitializeChilds() override;

 private:
  TCalcPodatnik* FPodatnicy[3] = {nullptr, nullptr, nullptr};
};

// The person node of the set enclosing the node; nullptr outside a set.
TCalcPodatnik* PodatnikZestawu(const TFormNode* pNode, TKogoDane pKogoDane);

// A person's child relief typed by the user: a value the program wrote is
// cleared in every calculation, one the user (or a loader) wrote is kept.
class TIndywidualnaKwUlgiNaDzieci : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TIndywidualnaKwUlgiNaDzieci, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  bool ZmiennaFormularza() override { return true; }
};

}  // namespace calc

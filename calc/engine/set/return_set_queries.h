#pragma once
// What the form models ask of the set of forms of the tax year and of the
// persons it holds. The set (calc/forms/set) reads the models; the models
// reach the set only through these interfaces, which the set and its person
// nodes implement, so that no model includes a header of the set.
//
// A set of another kind (a test's own, or a form outside any set) answers
// none of them: the models then go on as outside a set.
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/form/whose_data.h"
#include "calc/engine/money/amount.h"

namespace calc {

class TFormNode;
class TFormularz;
class TPFKwotowe;
class TPFLogiczne;
class TPFTekst;
class TPoleFormularza;

// The payers' forms of a person, as his queries list them.
enum class TFormularzePlatnikaOsoby {
  PIT11,
  PIT8C,
  PIT40A11A,
  // The person's PIT-R forms of their own.
  PITRGlowny,
  // The PIT-R forms attached to the person's PIT-11 forms.
  PITRZalacznik,
};

// Amounts computed for a person from all his payers' forms together.
enum class TKwotaOsoby {
  PodlegOpodatkObowiazkiSpolIObywatelKraj,
  WyplStypendiumArt21Ust1Pkt40b,
  Koszty50ProcSPKrajLimitowane,
  Koszty50ProcPrAutorKrajLimitowane,
};

// How the person's PIT-11 forms ask for the costs of author rights.
enum class TKosztyPrawAutorskichPIT11 {
  // Every group with entries asks for lump-sum (actual) costs, and there is one.
  TylkoProcentowe,
  TylkoFaktyczne,
  // Author rights (employment author rights) with actual costs in the lower
  // (upper) positions only.
  PrawaWDolnych,
  PrawaWGornych,
  SPWDolnych,
  SPWGornych,
  // The 50 % costs of the PIT-11 forms together exceed the yearly limit.
  PowyzejLimitu,
};

// The rows of a PIT-11 whose cost kind is one choice of the person.
enum class TWierszKosztowPIT11 { StosunekPracy, PrawaAutorskie };

// One person of the set: the taxpayer or the spouse.
class TZapytaniaOsoby {
 public:
  // The other person of the set.
  virtual TZapytaniaOsoby* DrugaOsoba() const = 0;
  // "podatnika"/"małżonka" ... in the case asked.
  virtual std::string Opis(TDeklinacja pDeklinacja) const = 0;
  // The field of the person's master copy (identification, address, tax
  // office) that pairs with the kind key; nullptr for another key.
  virtual TPoleFormularza* PoleKopiiDanych(std::string_view pKluczRodzaju) const = 0;

  // The person's payers' forms of the kind; every form found is appended to
  // the list, with a nullptr list the walk stops at the first. An empty
  // version takes every version.
  virtual bool FormularzePlatnika(TFormularzePlatnikaOsoby pRodzaj,
                                  std::vector<TFormularz*>* pLista,
                                  std::string_view pWersja = {}) = 0;
  // A PIT-11 of the domestic scope; a PIT-40A/11A that is a PIT-40A (a
  // PIT-11A); a PIT-36/PIT-37 of the person (or of spouses filing jointly)
  // whose kind is PIT-36 (PIT-37).
  virtual bool PIT11Istnieje() = 0;
  virtual bool PIT40AIstnieje() = 0;
  virtual bool PIT11AIstnieje() = 0;
  virtual bool PIT36Istnieje() = 0;
  virtual bool PIT37Istnieje() = 0;
  // The person has a payer's information that matters for the return.
  virtual bool InformacjePlatnikaIstotne() = 0;
  virtual bool KosztyPrawAutorskichPIT11(TKosztyPrawAutorskichPIT11 pPytanie) = 0;
  // Every PIT-11 of the person has the same cost kind chosen in the row
  // (none chosen counting as a kind). Worked out once for all the forms, so
  // that a PIT-11 asking it depends on one place, not on each other PIT-11.
  virtual bool RodzajKosztowPIT11Jednakowy(TWierszKosztowPIT11 pWiersz) = 0;
  virtual TPFKwotowe* KwotaOsoby(TKwotaOsoby pKwota) const = 0;

  // The automatic splits of the input forms' amounts between the person's
  // returns, switched on as the user's choice.
  virtual void WlaczAutomatycznePodzialyFormularzyWejsciowych() = 0;
  // Boxes and fields of the person's master copy.
  virtual TPFLogiczne* AdresTakiSamJakPodatnika() const = 0;
  virtual TPFLogiczne* MalzonekZmarl() const = 0;
  virtual TPFTekst* UrzadSkarbowyOsoby() const = 0;
  // This person's tax office is the one shown on the spouses' joint return.
  virtual TPFLogiczne* UrzadNaWspolnymRozliczeniu() const = 0;

 protected:
  ~TZapytaniaOsoby() = default;
};

// The set of forms of the tax year.
class TZapytaniaZestawu {
 public:
  // The person node; nullptr for kdUndef.
  virtual TZapytaniaOsoby* Osoba(TKogoDane pKogoDane) const = 0;
  // The person's first form of the class named; nullptr when there is none.
  virtual TFormularz* FormularzOsoby(std::string_view pNazwaKlasy, TKogoDane pKogoDane) = 0;
  // The PIT-36/PIT-37 on which the person's data are shown.
  virtual TFormularz* PITSkalaWKtorymPodatnikWykazujeSwojeDane(TKogoDane pKogoDane) = 0;
  virtual bool IstniejaDwaFormularzePITSkala() = 0;
  virtual bool PITDExist() = 0;
  virtual bool PIT2KExist() = 0;
  virtual bool ZdefiniowanoFormularzePITODlaPitSkalaWylacznieDlaJednegoZPodatnikow() = 0;
  // The shared part of the child relief of the set's PIT/O annexes.
  virtual Currency KwotaWspolnaUlgiNaDzieci() = 0;
  // The address fields whose synchronisation follows the spouses' box of
  // the same address.
  virtual void DodajDaneAdresowe(TFormNode* pPole) = 0;
  virtual void UsunDaneAdresowe(TFormNode* pPole) = 0;
  virtual bool AdresZamieszMalzonkTakiSamJakPodatn() = 0;
  // The set's organisation of the 1 % proposed for new returns.
  virtual std::string DomyslnyKRSOPP() = 0;
  virtual std::string DomyslnaNazwaOPP() = 0;

 protected:
  ~TZapytaniaZestawu() = default;
};

// The set of the tax year holding the node, or the node itself when it is
// that set; nullptr outside one.
TZapytaniaZestawu* ZapytaniaZestawu(const TFormNode* pNode);
// The person of that set; nullptr outside one or for kdUndef.
TZapytaniaOsoby* OsobaZestawu(const TFormNode* pNode, TKogoDane pKogoDane);

}  // namespace calc

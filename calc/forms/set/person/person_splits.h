#pragma once
// What a person node holds for the splits of the amounts of the person's
// input forms between his returns: the three split nodes (deductions shown
// on PIT-40A/11A, social-insurance and health contributions), each with its
// total, its "z tego" shares and its switch of the automatic split, and the
// limit fields the health split writes.
//
// Each split takes its total from the person's payers' forms, divides it
// between the returns the person files (automatically, each return up to
// what it can take, or as the user typed the shares) and adds each share to
// the adding machine of the return's position as a calculated entry, which
// it removes again at the start of its next pass. The health split of
// spouses filing jointly is done for both persons by the set
// (health_split_spouses.h), through the routines declared here.
#include <initializer_list>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

// ---------------------------------------------------------------------------
// The "z tego" shares

class TCalcPodatnik;
class TPIT28;
class TPIT36L;
class TPITSkala;
class TVaxoO;
namespace pito {
class TPITO;
class TOdliczeniaOdDochodu;
}  // namespace pito

// A share of a split: a result while the split is automatic, emptied while
// the person has no payer's form to split and the split is not automatic.
class TUdzialPodzialuPITWejsc : public TPFKwotowe {
  VAXO_NODE_CLASS(TUdzialPodzialuPITWejsc, TPFKwotowe)

 public:
  using TPFKwotowe::TPFKwotowe;
  void DoCalculate() override;
  void AfterCalculate() override;

 protected:
  // The split's switch of the automatic split.
  virtual TPFLogiczne* PodzialAutomatyczny() const = 0;
  TCalcPodatnik* Osoba() const;
};

// A share of the deductions shown on PIT-40A/11A: it goes to a PIT/O, so in
// the tax program it is open for typing only while the return it goes to
// has its first PIT/O.
class TUdzialOdliczenPITWejsc : public TUdzialPodzialuPITWejsc {
  VAXO_NODE_CLASS(TUdzialOdliczenPITWejsc, TUdzialPodzialuPITWejsc)

 public:
  using TUdzialPodzialuPITWejsc::TUdzialPodzialuPITWejsc;
  void DoCalculate() override;
  void AfterCalculate() override;

 protected:
  TPFLogiczne* PodzialAutomatyczny() const override;
  // The return the share goes to has a PIT/O list whose first annex is
  // annex number 1.
  bool ZeznanieMaPITONr1() const;
  // The PIT/O list of the return the share goes to; nullptr without one.
  virtual TVaxoO* ListaPITO() const = 0;
};

class TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37 : public TUdzialOdliczenPITWejsc {
  VAXO_NODE_CLASS(TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37, TUdzialOdliczenPITWejsc)
 public:
  using TUdzialOdliczenPITWejsc::TUdzialOdliczenPITWejsc;

 protected:
  TVaxoO* ListaPITO() const override;
};

class TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28 : public TUdzialOdliczenPITWejsc {
  VAXO_NODE_CLASS(TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28, TUdzialOdliczenPITWejsc)
 public:
  using TUdzialOdliczenPITWejsc::TUdzialOdliczenPITWejsc;

 protected:
  TVaxoO* ListaPITO() const override;
};

class TUdzialSkladekZUSPITWejsc : public TUdzialPodzialuPITWejsc {
  VAXO_NODE_CLASS(TUdzialSkladekZUSPITWejsc, TUdzialPodzialuPITWejsc)
 public:
  using TUdzialPodzialuPITWejsc::TUdzialPodzialuPITWejsc;

 protected:
  TPFLogiczne* PodzialAutomatyczny() const override;
};

VAXO_POZYCJA(TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37, TUdzialSkladekZUSPITWejsc)
VAXO_POZYCJA(TKwSkladekZUSPITWejscZTegoOdliczNaPIT28, TUdzialSkladekZUSPITWejsc)

class TUdzialSkladekZdrowotnychPITWejsc : public TUdzialPodzialuPITWejsc {
  VAXO_NODE_CLASS(TUdzialSkladekZdrowotnychPITWejsc, TUdzialPodzialuPITWejsc)
 public:
  using TUdzialPodzialuPITWejsc::TUdzialPodzialuPITWejsc;

 protected:
  TPFLogiczne* PodzialAutomatyczny() const override;
};

VAXO_POZYCJA(TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37,
             TUdzialSkladekZdrowotnychPITWejsc)
VAXO_POZYCJA(TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L, TUdzialSkladekZdrowotnychPITWejsc)
VAXO_POZYCJA(TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28, TUdzialSkladekZdrowotnychPITWejsc)

// ---------------------------------------------------------------------------
// What the three splits share: the person, the removal of the entries the
// split added to the returns in its previous pass, and the reset of the
// shares it computed.
class TPodzialKwotyPITWejsc : public TFormNode {
  VAXO_NODE_CLASS(TPodzialKwotyPITWejsc, TFormNode)

 public:
  using TFormNode::TFormNode;

 protected:
  TCalcPodatnik* Osoba() const;
  // Removes from the adding machine of every field the node wrote the
  // entries it added.
  void UsunWlasneWpisy();
  // The shares, then the check of the division against the total: a share
  // without a total, a total without a division, shares above the total.
  // pTeksty: the three messages in that order.
  void SprawdzPodzial(TPFKwotowe* pRazem, std::initializer_list<TPFKwotowe*> pUdzialy,
                      TPFLogiczne* pAuto, const char* const (&pTeksty)[3]);
  // Some share was last typed by the user.
  static bool UdzialWpisany(std::initializer_list<TPFKwotowe*> pUdzialy);
  // Adds a share to the adding machine of the position; an empty share
  // adds nothing.
  static void DodajUdzial(TPFKwotowe* pUdzial, TPoleFormularza* pPozycja, const std::string& pOpis);
};

// ---------------------------------------------------------------------------
// Deductions from income or revenue shown on PIT-40A/11A

VAXO_POZYCJA(TRazemKwOdliczenOdDochPrzychPITWejsc, TPFKwotowe)
VAXO_POZYCJA(TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto, TPFLogiczne)

class TPodzialOdliczOdDochPrzychRazemPITWejsc : public TPodzialKwotyPITWejsc {
  VAXO_NODE_CLASS(TPodzialOdliczOdDochPrzychRazemPITWejsc, TPodzialKwotyPITWejsc)

 public:
  using TPodzialKwotyPITWejsc::TPodzialKwotyPITWejsc;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TRazemKwOdliczenOdDochPrzychPITWejsc* RazemKwOdliczenOdDochPrzychPITWejsc = nullptr;
  TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37*
      KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
  TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28*
      KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28 = nullptr;
  TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto*
      PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto = nullptr;

 private:
  // The first PIT/O of the person's PIT-36/PIT-37 (PIT-28); nullptr.
  pito::TPITO* PITODoPITSkala(TCalcPodatnik* pOsoba) const;
  pito::TPITO* PITODoPIT28(TCalcPodatnik* pOsoba) const;
  void UstalKwoteRazem(bool pLicz);
  void Podziel(bool pLicz);
  Currency LimitPITSkala();
  Currency LimitPIT28();
  Currency LimitPIT28BezPITO();
  // The room of the PIT-36/PIT-37 when it has no PIT/O.
  Currency LimitPITSkalaBezPITO();
  void PodzielAutomatycznie();
  void PrzeniesDoPITO(bool pLicz);
  // The computed shares are emptied (in a calculating pass).
  void ZerujWyliczone(bool pLicz);
  // The room of a PIT/O of this person: its maximum less what its rows
  // above and the user's own refunds take.
  Currency LimitPITO(pito::TPITO* pPITO);
  pito::TOdliczeniaOdDochodu* OdliczeniaOsoby(pito::TPITO* pPITO) const;
};

// ---------------------------------------------------------------------------
// Social-insurance contributions of the PIT-11 forms

VAXO_POZYCJA(TRazemKwSkladekZUSPITWejsc, TPFKwotowe)
VAXO_POZYCJA(TPodzialKwSkladekZUSPITWejscObliczAuto, TPFLogiczne)

class TPodzialSkladekZUSRazemPITWejsc : public TPodzialKwotyPITWejsc {
  VAXO_NODE_CLASS(TPodzialSkladekZUSRazemPITWejsc, TPodzialKwotyPITWejsc)

 public:
  using TPodzialKwotyPITWejsc::TPodzialKwotyPITWejsc;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TRazemKwSkladekZUSPITWejsc* RazemKwSkladekZUSPITWejsc = nullptr;
  TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37* KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 =
      nullptr;
  TKwSkladekZUSPITWejscZTegoOdliczNaPIT28* KwSkladekZUSPITWejscZTegoOdliczNaPIT28 = nullptr;
  TPodzialKwSkladekZUSPITWejscObliczAuto* PodzialKwSkladekZUSPITWejscObliczAuto = nullptr;

 private:
  void UstalKwoteRazem();
  void Podziel();
  Currency LimitPITSkala();
  Currency LimitPIT28();
  void PodzielAutomatycznie();
  void PrzeniesDoFormularzy();
  void ZerujWyliczone();
};

// ---------------------------------------------------------------------------
// Health contributions of the PIT-11 and PIT-40A/11A forms

VAXO_POZYCJA(TRazemKwSkladekZdrowotnychPITWejsc, TPFKwotowe)
VAXO_POZYCJA(TPodzialKwSkladekZdrowotnychPITWejscObliczAuto, TPFLogiczne)

class TPodzialSkladekZdrowotnychRazemPITWejsc : public TPodzialKwotyPITWejsc {
  VAXO_NODE_CLASS(TPodzialSkladekZdrowotnychRazemPITWejsc, TPodzialKwotyPITWejsc)

 public:
  using TPodzialKwotyPITWejsc::TPodzialKwotyPITWejsc;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void InitializeChilds() override;

  // The person's total over his PIT-11 and identifiable PIT-40A/11A forms,
  // empty without one.
  void UstalKwoteRazem();
  // Every computed share emptied, its result flag following the switch.
  void ZerujWyliczone();
  // Some share was last typed by the user.
  bool UdzialyWpisane() const;

  // The limits of a joint return of spouses (the spouses' split drives
  // them) and the transfer of the shares into the returns.
  void UstalWspolnyLimitSkala();
  void UstalLimitRyczaltuMalzonkowRazem();
  void UstalLimitSkalaMalzonka();
  void PrzeniesDoFormularzy();

  TRazemKwSkladekZdrowotnychPITWejsc* RazemKwSkladekZdrowotnychPITWejsc = nullptr;
  TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37*
      KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
  TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L*
      KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L = nullptr;
  TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28* KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28 =
      nullptr;
  TPodzialKwSkladekZdrowotnychPITWejscObliczAuto* PodzialKwSkladekZdrowotnychPITWejscObliczAuto =
      nullptr;

 private:
  void Podziel();
  void UstalLimitPIT36();
  void UstalLimitPIT37();
  void UstalLimitPIT28();
  void UstalLimitPIT36L();
};

// ---------------------------------------------------------------------------
// The person's limits of the input-form amounts. The six health limits are
// written by the health split; the other four carry no rule.

VAXO_POZYCJA(TMaxKwOdliczeniaSkladkaZUSPITWejsc, TKwota2Nieujemna)
VAXO_POZYCJA(TMaxKwOdliczeniaZUSFormWejscAPIT28, TKwota2Nieujemna)
VAXO_POZYCJA(TMaxKwOdliczeniaDochPrzychPITWejsc, TKwota2Nieujemna)
VAXO_POZYCJA(TMaxKwOdliczeniaPrzychPITWejsc, TKwota2Nieujemna)
VAXO_POZYCJA(TMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc, TKwota2Nieujemna)
VAXO_POZYCJA(TMaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc, TKwota2Nieujemna)
VAXO_POZYCJA(TMaxKwOdliczeniaSkladkaZdrowotnaLiniowkaPITWejsc, TKwota2Nieujemna)
VAXO_POZYCJA(TWspolnaMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc, TKwota2Nieujemna)
VAXO_POZYCJA(TWstepnaKwSklZdrowotnychDoOdliczeniaOdRyczaltuPodatnik, TKwota2Nieujemna)
VAXO_POZYCJA(TRoznicaMaxKwPozostalaDoOdliczeniaSkala, TKwota2Nieujemna)

}  // namespace calc

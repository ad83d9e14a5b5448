#pragma once
// What a person node holds for the splits of the amounts of the person's
// input forms between his returns: the three split nodes (deductions shown
// on PIT-40A/11A, social-insurance and health contributions), each with its
// total, its "z tego" shares and its switch of the automatic split, and the
// limit fields the health split writes.
//
// The fields exist here with their classes, captions and order, so that the
// person node can switch the automatic split on for a new person and enable
// the shares the user may type. The division itself, the transfers into the
// returns, the shares' own enabling and clearing and the limits' values are
// the splits' rules, not built yet: until then the totals and shares hold
// what is written into them and the limits stay empty.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

// ---------------------------------------------------------------------------
// Deductions from income or revenue shown on PIT-40A/11A

VAXO_POZYCJA(TRazemKwOdliczenOdDochPrzychPITWejsc, TPFKwotowe)
VAXO_POZYCJA(TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37, TPFKwotowe)
VAXO_POZYCJA(TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28, TPFKwotowe)
VAXO_POZYCJA(TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto, TPFLogiczne)

class TPodzialOdliczOdDochPrzychRazemPITWejsc : public TFormNode {
  VAXO_NODE_CLASS(TPodzialOdliczOdDochPrzychRazemPITWejsc, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TRazemKwOdliczenOdDochPrzychPITWejsc* RazemKwOdliczenOdDochPrzychPITWejsc = nullptr;
  TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37*
      KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
  TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28*
      KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28 = nullptr;
  TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto*
      PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto = nullptr;
};

// ---------------------------------------------------------------------------
// Social-insurance contributions of the PIT-11 forms

VAXO_POZYCJA(TRazemKwSkladekZUSPITWejsc, TPFKwotowe)
VAXO_POZYCJA(TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37, TPFKwotowe)
VAXO_POZYCJA(TKwSkladekZUSPITWejscZTegoOdliczNaPIT28, TPFKwotowe)
VAXO_POZYCJA(TPodzialKwSkladekZUSPITWejscObliczAuto, TPFLogiczne)

class TPodzialSkladekZUSRazemPITWejsc : public TFormNode {
  VAXO_NODE_CLASS(TPodzialSkladekZUSRazemPITWejsc, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TRazemKwSkladekZUSPITWejsc* RazemKwSkladekZUSPITWejsc = nullptr;
  TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37* KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 =
      nullptr;
  TKwSkladekZUSPITWejscZTegoOdliczNaPIT28* KwSkladekZUSPITWejscZTegoOdliczNaPIT28 = nullptr;
  TPodzialKwSkladekZUSPITWejscObliczAuto* PodzialKwSkladekZUSPITWejscObliczAuto = nullptr;
};

// ---------------------------------------------------------------------------
// Health contributions of the PIT-11 and PIT-40A/11A forms

VAXO_POZYCJA(TRazemKwSkladekZdrowotnychPITWejsc, TPFKwotowe)
VAXO_POZYCJA(TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37, TPFKwotowe)
VAXO_POZYCJA(TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L, TPFKwotowe)
VAXO_POZYCJA(TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28, TPFKwotowe)
VAXO_POZYCJA(TPodzialKwSkladekZdrowotnychPITWejscObliczAuto, TPFLogiczne)

class TPodzialSkladekZdrowotnychRazemPITWejsc : public TFormNode {
  VAXO_NODE_CLASS(TPodzialSkladekZdrowotnychRazemPITWejsc, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TRazemKwSkladekZdrowotnychPITWejsc* RazemKwSkladekZdrowotnychPITWejsc = nullptr;
  TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37*
      KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
  TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L*
      KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L = nullptr;
  TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28* KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28 =
      nullptr;
  TPodzialKwSkladekZdrowotnychPITWejscObliczAuto* PodzialKwSkladekZdrowotnychPITWejscObliczAuto =
      nullptr;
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

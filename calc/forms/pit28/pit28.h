#pragma once
// The PIT-28 return (lump sum on recorded revenue), as far as the set of
// forms and the person nodes read it: the strike-outs of the titles
// "PIT-28" and "PIT-28S" (which tell a return of an enterprise in
// inheritance); the rental revenue taxed at 8.5 % with its domestic and
// foreign parts, which the set checks against the spouses' joint limit; the
// revenue totals, losses and contributions the splits of the person's
// input-form amounts divide against; the lump-sum tax that bounds the
// health contribution; and the annex lists of PIT/O, PIT/D and PIT-2K.
//
// The totals here carry no rule of their own yet: they hold what is written
// into them. The contribution positions take the shares the person's splits
// add to their adding machines; until the return's own limits are built the
// deducted amount is all that was entered and added. The rest of the
// return's tree, its calculations and checks belong to the model itself;
// until it is complete the class is not registered as a kind the set can
// create.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/common/strike_out_pair.h"

namespace calc {

class TPIT28_pp1PrzychNajem85Polska : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_pp1PrzychNajem85Polska, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychNajem85Zagranica : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_pp1PrzychNajem85Zagranica, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Position 34: rental revenue at 8.5 %; a from Poland, b from abroad, both
// not covered by the exemption.
class TPIT28_PrzychNajem85 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_PrzychNajem85, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;

  TPIT28_pp1PrzychNajem85Polska* PIT28_pp1PrzychNajem85Polska = nullptr;
  TPIT28_pp1PrzychNajem85Zagranica* PIT28_pp1PrzychNajem85Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28_RazemOgolemPrzychody, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_Art17PrzychodyOgolem, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_StratyZLatUbieglych, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppSkladkiZUS, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppSkladkaZdrowotna, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_RyczaltOdPrzychodowEwidencjonowanych, TKwota2Nieujemna)

// Social-insurance contributions deducted from the revenue: what was
// entered and what the person's split adds below, empty when nothing is.
class TPIT28_SkladkiZUS : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_SkladkiZUS, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT28_ppSkladkiZUS* PIT28_ppSkladkiZUS = nullptr;
};

// Health contribution deducted from the lump-sum tax, the same way.
class TPIT28_SkladkaZdrowotna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_SkladkaZdrowotna, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT28_ppSkladkaZdrowotna* PIT28_ppSkladkaZdrowotna = nullptr;
};

// One PIT/D in the whole set; the last one stays while the return has a
// PIT-2K.
class TPIT28_VaxoD : public TVaxoD {
  VAXO_NODE_CLASS(TPIT28_VaxoD, TVaxoD)

 public:
  using TVaxoD::TVaxoD;
  TFormularz* AddPITD() override;
  bool RemoveItem(int Index) override;
};

// One PIT-2K in the whole set, and only beside the return's PIT/D.
class TPIT28_Vaxo2K : public TVaxo2K {
  VAXO_NODE_CLASS(TPIT28_Vaxo2K, TVaxo2K)

 public:
  using TVaxo2K::TVaxo2K;
  TFormularz* AddPIT2K() override;
};

class TPIT28 : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT28, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  void RecreateZalaczniki() override;
  std::string SymbolFormularza() override { return "PIT-28"; }

  // Only in the years with returns of an enterprise in inheritance.
  TPIT28_SkresleniePIT28* PIT28_SkresleniePIT28 = nullptr;
  TPIT28_SkresleniePIT28S* PIT28_SkresleniePIT28S = nullptr;
  TPIT28_PrzychNajem85* PIT28_PrzychNajem85 = nullptr;
  TPIT28_RazemOgolemPrzychody* PIT28_RazemOgolemPrzychody = nullptr;
  TPIT28_Art17PrzychodyOgolem* PIT28_Art17PrzychodyOgolem = nullptr;
  TPIT28_StratyZLatUbieglych* PIT28_StratyZLatUbieglych = nullptr;
  TPIT28_SkladkiZUS* PIT28_SkladkiZUS = nullptr;
  TPIT28_RyczaltOdPrzychodowEwidencjonowanych* PIT28_RyczaltOdPrzychodowEwidencjonowanych = nullptr;
  TPIT28_SkladkaZdrowotna* PIT28_SkladkaZdrowotna = nullptr;
  TVaxoO* PIT28_VaxoO = nullptr;
  TPIT28_VaxoD* PIT28_VaxoD = nullptr;
  TPIT28_Vaxo2K* PIT28_Vaxo2K = nullptr;
};

// The PIT-28 the node lies on; nullptr outside one.
TPIT28* PIT28Wezla(const TFormNode* pNode);

}  // namespace calc

#pragma once
// The tax of a PIT-36L: the base (42) and the tax at 19 % (art. 30c ust. 1,
// 43), the tax after the additions and the tax paid abroad (46), the health
// contribution (47, 48), the abolition relief of art. 27g (49), the other
// deductions from the tax (50), the tax after them (51) and the tax due (52).
// A cut is told in the check step of the position it is told on
// (pit36l_tax_checks.cpp).
//
// The relief's maximum (49c) is worked out by the set of forms, which can
// copy itself: the tax of the return less the tax of a copy without the
// foreign income the relief covers. The position here caps it.
#include "calc/engine/fields/fields_amount.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/common/shared_calcs.h"

namespace calc {

class TPIT36L;

// 42: 41 in whole złoty.
class TPIT36L_PodstawaObliczeniaPodatku : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36L_PodstawaObliczeniaPodatku, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// 43: 19 % of 42.
class TPIT36L_ObliczonyPodatek : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_ObliczonyPodatek, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

VAXO_POZYCJA(TPIT36L_DoliczeniaDoPodatku, TKwota2Nieujemna)

// 46: 43 + 44 − 45.
class TPIT36L_Podatek : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_Podatek, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

VAXO_POZYCJA(TPIT36L_ppSkladkaZdrowotna, TKwota2Nieujemna)

// 47: the health contribution, at most the tax; its sub-position takes the
// share the person's health split adds to its adding machine.
class TPIT36L_SkladkaZdrowotna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_SkladkaZdrowotna, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPIT36L_ppSkladkaZdrowotna* PIT36L_ppSkladkaZdrowotna = nullptr;
};

// 48a: the foreign part of 47a, never above it.
class TPIT36L_ppZagranicznaSkladkaZdrowotna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_ppZagranicznaSkladkaZdrowotna, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// 48: of which foreign, at most 47.
class TPIT36L_ZagranicznaSkladkaZdrowotna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_ZagranicznaSkladkaZdrowotna, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_ppZagranicznaSkladkaZdrowotna* PIT36L_ppZagranicznaSkladkaZdrowotna = nullptr;
};

// ---------------------------------------------------------------------------
// The abolition relief (art. 27g)

// 49c: the maximum relief, typed or worked out by the set.
VAXO_POZYCJA(TPIT36L_ppUlgaArt27g, TKwota2Nieujemna)

// 49a: who works out the maximum.
class TPIT36L_pp1UlgaArt27g : public TUlgaAbolicyjnaObliczonaPrzez {
  VAXO_NODE_CLASS(TPIT36L_pp1UlgaArt27g, TUlgaAbolicyjnaObliczonaPrzez)

 public:
  using TUlgaAbolicyjnaObliczonaPrzez::TUlgaAbolicyjnaObliczonaPrzez;
  void DoCalculate() override;
  // Asks for the way the relief is worked out once it is asked for.
  void DoCheckErrors() override;
  bool PrzezProgram();
  bool Samodzielnie();
};

VAXO_ZMIENNA(TPIT36L_LimitUlgaArt27g, TKwota2Nieujemna)

// 49b: the social contributions paid in the countries of the relief, which
// the set takes off 27a and 28a in its copy.
class TPIT36L_ppSkladkSpolecznDotUlgArt27g : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_ppSkladkSpolecznDotUlgArt27g, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// 49: the relief, at most the tax less the health contribution.
class TPIT36L_UlgaArt27g : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_UlgaArt27g, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPIT36L_ppUlgaArt27g* PIT36L_ppUlgaArt27g = nullptr;
  TPIT36L_pp1UlgaArt27g* PIT36L_pp1UlgaArt27g = nullptr;
  TPIT36L_LimitUlgaArt27g* PIT36L_LimitUlgaArt27g = nullptr;
  TPIT36L_ppSkladkSpolecznDotUlgArt27g* PIT36L_ppSkladkSpolecznDotUlgArt27g = nullptr;
};

// ---------------------------------------------------------------------------
// The tax after the deductions

VAXO_POZYCJA(TPIT36L_ppInneOdliczenOdPodatkNiewymPowyzej, TKwota2Nieujemna)

// 50: other deductions, at most the tax less 47 and 49.
class TPIT36L_InneOdliczenOdPodatkNiewymPowyzej : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_InneOdliczenOdPodatkNiewymPowyzej, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPIT36L_ppInneOdliczenOdPodatkNiewymPowyzej* PIT36L_ppInneOdliczenOdPodatkNiewymPowyzej = nullptr;
};

// 51: 46 − (49 + 47 + 50).
class TPIT36L_PodatekPoOdliczeniu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_PodatekPoOdliczeniu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// 52: 51 in whole złoty.
class TPIT36L_PodatekNalezny : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36L_PodatekNalezny, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

}  // namespace calc

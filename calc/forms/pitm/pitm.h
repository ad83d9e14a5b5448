#pragma once
// TPITM: the PIT/M annex (version "7a"), in which a parent shows the income
// of minor children that is added to the parent's own: pensions, letting,
// property rights and other sources. The first block holds income that
// falls to the parent alone; of the second block, income to which both
// parents are entitled, half the income and half the advance count. The
// PIT-36 reads the annex's totals PITM_RazemDochod and PITM_RazemZal.
//
// A return holds the annex in its list TVaxoM (annex_lists.h), which finds
// this class by name in the registry of kinds.
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/income_fields.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

// ---------------------------------------------------------------------------
// Kinds of the annex's amounts

// What an input amount of a row is.
enum class TRolaPITM : std::uint8_t { Przychod, Koszty, Zaliczka };

// The advance is named as the payer's on a PIT-37.
bool PITMZaliczkaPobrana(const TFormNode* pNode);
// Under the full check: costs or an advance without revenue, revenue
// without costs or without the advance.
void SprawdzKwotePITM(TPoleFormularza* pPole, TRolaPITM pRola, TPoleFormularza* pPrzychod,
                      TPoleFormularza* pKoszty, TPoleFormularza* pZaliczka);

// A revenue, cost or advance typed in a row.
template <typename Base>
class TPITM_Wejscie : public Base {
 public:
  using Base::Base;
  void DoCheckErrors() override {
    Base::DoCheckErrors();
    SprawdzKwotePITM(this, Rola, Przychod, Koszty, Zaliczka);
  }

  TRolaPITM Rola = TRolaPITM::Przychod;
  TPoleFormularza* Przychod = nullptr;
  TPoleFormularza* Koszty = nullptr;  // nullptr in the pensions' row
  TPoleFormularza* Zaliczka = nullptr;
};

void WyliczDochodPITM(TPoleFormularza* pDochod, TPoleFormularza* pPrzychod,
                      TPoleFormularza* pKoszty);
void WyliczStratePITM(TPoleFormularza* pStrata, TPoleFormularza* pPrzychod,
                      TPoleFormularza* pKoszty);
void WyliczSumePITM(TPoleFormularza* pSuma, const std::vector<TPoleFormularza*>& pSkladniki);
void WyliczPolowePITM(TPFKwotowe* pPolowa, TPoleFormularza* pCalosc);

// Income of a row: the revenue itself in the pensions' row (no costs),
// else revenue − costs while the costs are not higher.
template <typename Base>
class TPITM_DochodWiersza : public Base {
 public:
  using Base::Base;
  void DoCalculate() override {
    Base::DoCalculate();
    WyliczDochodPITM(this, Przychod, Koszty);
  }
  TPoleFormularza* Przychod = nullptr;
  TPoleFormularza* Koszty = nullptr;
};

// Loss of a row: costs − revenue while the revenue is not higher.
template <typename Base>
class TPITM_StrataWiersza : public Base {
 public:
  using Base::Base;
  void DoCalculate() override {
    Base::DoCalculate();
    WyliczStratePITM(this, Przychod, Koszty);
  }
  TPoleFormularza* Przychod = nullptr;
  TPoleFormularza* Koszty = nullptr;
};

template <typename Base>
class TPITM_Suma : public Base {
 public:
  using Base::Base;
  void DoCalculate() override {
    Base::DoCalculate();
    WyliczSumePITM(this, Skladniki);
  }
  std::vector<TPoleFormularza*> Skladniki;
};

// Half of a whole (empty with it).
class TPITM_Polowa : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITM_Polowa, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  TPoleFormularza* Calosc = nullptr;
};

#define VAXO_PITM_KLASA(Name, Kind, Base) \
  class Name : public Kind<Base> {        \
    VAXO_NODE_CLASS(Name, Base)           \
   public:                                \
    using Kind<Base>::Kind;               \
  };

// The fields of one row of a block (Suffix empty or PrawObojRodz), with the
// classes of its revenue, costs, income, loss and advance.
#define VAXO_PITM_WIERSZ(Row, Suffix, TPrzych, TKoszt, TDoch, TStr, TZal) \
  VAXO_PITM_KLASA(TPITM_Przych##Row##Suffix, TPITM_Wejscie, TPrzych)      \
  VAXO_PITM_KLASA(TPITM_Koszty##Row##Suffix, TPITM_Wejscie, TKoszt)       \
  VAXO_PITM_KLASA(TPITM_Dochod##Row##Suffix, TPITM_DochodWiersza, TDoch)  \
  VAXO_PITM_KLASA(TPITM_Strata##Row##Suffix, TPITM_StrataWiersza, TStr)   \
  VAXO_PITM_KLASA(TPITM_Zal##Row##Suffix, TPITM_Wejscie, TZal)

VAXO_PITM_KLASA(TPITM_PrzychRenty, TPITM_Wejscie, TPrzychody)
VAXO_PITM_KLASA(TPITM_DochodRenty, TPITM_DochodWiersza, TDochod)
VAXO_PITM_KLASA(TPITM_ZalRenty, TPITM_Wejscie, TZaliczkaNalezna)
VAXO_PITM_WIERSZ(Najem, , TPrzychody, TKoszty, TDochod, TStrata, TZaliczkaNalezna)
VAXO_PITM_WIERSZ(Prawa, , TPrzychody, TKoszty, TDochod, TStrata, TZaliczkaNalezna)
VAXO_PITM_WIERSZ(InneZrodla, , TPrzychody, TKoszty, TDochod, TStrata, TZaliczkaNalezna)
VAXO_PITM_KLASA(TPITM_RazemKwotaPrzych, TPITM_Suma, TKwota2Nieujemna)
VAXO_PITM_KLASA(TPITM_RazemKwotaKoszty, TPITM_Suma, TKwota2Nieujemna)
VAXO_PITM_KLASA(TPITM_RazemKwotaDochod, TPITM_Suma, TKwota2Nieujemna)
VAXO_PITM_KLASA(TPITM_RazemKwotaZal, TPITM_Suma, TKwotaCNieujemna)

VAXO_PITM_KLASA(TPITM_PrzychRentyPrawObojRodz, TPITM_Wejscie, TKwota2Nieujemna)
VAXO_PITM_KLASA(TPITM_DochodRentyPrawObojRodz, TPITM_DochodWiersza, TKwota2Nieujemna)
VAXO_PITM_KLASA(TPITM_ZalRentyPrawObojRodz, TPITM_Wejscie, TKwotaCNieujemna)
VAXO_PITM_WIERSZ(Najem, PrawObojRodz, TKwota2Nieujemna, TKwota2Nieujemna, TKwota2Nieujemna,
                 TKwota2Nieujemna, TKwotaCNieujemna)
VAXO_PITM_WIERSZ(Prawa, PrawObojRodz, TKwota2Nieujemna, TKwota2Nieujemna, TKwota2Nieujemna,
                 TKwota2Nieujemna, TKwotaCNieujemna)
VAXO_PITM_WIERSZ(InneZrodla, PrawObojRodz, TKwota2Nieujemna, TKwota2Nieujemna, TKwota2Nieujemna,
                 TKwota2Nieujemna, TKwotaCNieujemna)
VAXO_PITM_KLASA(TPITM_RazemKwotaPrzychPrawObojRodz, TPITM_Suma, TKwota2Nieujemna)
VAXO_PITM_KLASA(TPITM_RazemKwotaKosztyPrawObojRodz, TPITM_Suma, TKwota2Nieujemna)
VAXO_PITM_KLASA(TPITM_RazemKwotaDochodCalyPrawObojRodz, TPITM_Suma, TKwota2Nieujemna)
VAXO_POZYCJA(TPITM_RazemKwotaDochodPolPrawObojRodz, TPITM_Polowa)
VAXO_PITM_KLASA(TPITM_RazemKwotaZalCalyPrawObojRodz, TPITM_Suma, TKwotaCNieujemna)
VAXO_POZYCJA(TPITM_RazemKwotaZalPolPrawObojRodz, TPITM_Polowa)
VAXO_PITM_KLASA(TPITM_RazemDochod, TPITM_Suma, TKwota2Nieujemna)
VAXO_PITM_KLASA(TPITM_RazemZal, TPITM_Suma, TKwota2Nieujemna)
#undef VAXO_PITM_WIERSZ

VAXO_POZYCJA(TPITM_Rok, TRok)

class TPITM : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITM, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;

  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
  TPITM_Rok* Rok = nullptr;
  TPITM_PrzychRenty* PITM_PrzychRenty = nullptr;
  TPITM_DochodRenty* PITM_DochodRenty = nullptr;
  TPITM_ZalRenty* PITM_ZalRenty = nullptr;
  TPITM_PrzychNajem* PITM_PrzychNajem = nullptr;
  TPITM_KosztyNajem* PITM_KosztyNajem = nullptr;
  TPITM_DochodNajem* PITM_DochodNajem = nullptr;
  TPITM_StrataNajem* PITM_StrataNajem = nullptr;
  TPITM_ZalNajem* PITM_ZalNajem = nullptr;
  TPITM_PrzychPrawa* PITM_PrzychPrawa = nullptr;
  TPITM_KosztyPrawa* PITM_KosztyPrawa = nullptr;
  TPITM_DochodPrawa* PITM_DochodPrawa = nullptr;
  TPITM_StrataPrawa* PITM_StrataPrawa = nullptr;
  TPITM_ZalPrawa* PITM_ZalPrawa = nullptr;
  TPITM_PrzychInneZrodla* PITM_PrzychInneZrodla = nullptr;
  TPITM_KosztyInneZrodla* PITM_KosztyInneZrodla = nullptr;
  TPITM_DochodInneZrodla* PITM_DochodInneZrodla = nullptr;
  TPITM_StrataInneZrodla* PITM_StrataInneZrodla = nullptr;
  TPITM_ZalInneZrodla* PITM_ZalInneZrodla = nullptr;
  TPITM_RazemKwotaPrzych* PITM_RazemKwotaPrzych = nullptr;
  TPITM_RazemKwotaKoszty* PITM_RazemKwotaKoszty = nullptr;
  TPITM_RazemKwotaDochod* PITM_RazemKwotaDochod = nullptr;
  TPITM_RazemKwotaZal* PITM_RazemKwotaZal = nullptr;
  TPITM_PrzychRentyPrawObojRodz* PITM_PrzychRentyPrawObojRodz = nullptr;
  TPITM_DochodRentyPrawObojRodz* PITM_DochodRentyPrawObojRodz = nullptr;
  TPITM_ZalRentyPrawObojRodz* PITM_ZalRentyPrawObojRodz = nullptr;
  TPITM_PrzychNajemPrawObojRodz* PITM_PrzychNajemPrawObojRodz = nullptr;
  TPITM_KosztyNajemPrawObojRodz* PITM_KosztyNajemPrawObojRodz = nullptr;
  TPITM_DochodNajemPrawObojRodz* PITM_DochodNajemPrawObojRodz = nullptr;
  TPITM_StrataNajemPrawObojRodz* PITM_StrataNajemPrawObojRodz = nullptr;
  TPITM_ZalNajemPrawObojRodz* PITM_ZalNajemPrawObojRodz = nullptr;
  TPITM_PrzychPrawaPrawObojRodz* PITM_PrzychPrawaPrawObojRodz = nullptr;
  TPITM_KosztyPrawaPrawObojRodz* PITM_KosztyPrawaPrawObojRodz = nullptr;
  TPITM_DochodPrawaPrawObojRodz* PITM_DochodPrawaPrawObojRodz = nullptr;
  TPITM_StrataPrawaPrawObojRodz* PITM_StrataPrawaPrawObojRodz = nullptr;
  TPITM_ZalPrawaPrawObojRodz* PITM_ZalPrawaPrawObojRodz = nullptr;
  TPITM_PrzychInneZrodlaPrawObojRodz* PITM_PrzychInneZrodlaPrawObojRodz = nullptr;
  TPITM_KosztyInneZrodlaPrawObojRodz* PITM_KosztyInneZrodlaPrawObojRodz = nullptr;
  TPITM_DochodInneZrodlaPrawObojRodz* PITM_DochodInneZrodlaPrawObojRodz = nullptr;
  TPITM_StrataInneZrodlaPrawObojRodz* PITM_StrataInneZrodlaPrawObojRodz = nullptr;
  TPITM_ZalInneZrodlaPrawObojRodz* PITM_ZalInneZrodlaPrawObojRodz = nullptr;
  TPITM_RazemKwotaPrzychPrawObojRodz* PITM_RazemKwotaPrzychPrawObojRodz = nullptr;
  TPITM_RazemKwotaKosztyPrawObojRodz* PITM_RazemKwotaKosztyPrawObojRodz = nullptr;
  TPITM_RazemKwotaDochodCalyPrawObojRodz* PITM_RazemKwotaDochodCalyPrawObojRodz = nullptr;
  TPITM_RazemKwotaDochodPolPrawObojRodz* PITM_RazemKwotaDochodPolPrawObojRodz = nullptr;
  TPITM_RazemKwotaZalCalyPrawObojRodz* PITM_RazemKwotaZalCalyPrawObojRodz = nullptr;
  TPITM_RazemKwotaZalPolPrawObojRodz* PITM_RazemKwotaZalPolPrawObojRodz = nullptr;
  TPITM_RazemDochod* PITM_RazemDochod = nullptr;
  TPITM_RazemZal* PITM_RazemZal = nullptr;
};

}  // namespace calc

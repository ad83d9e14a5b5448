#pragma once
// The lump-sum tax of the PIT-28 by rate (57 to 110): the share of each
// rate's revenue in all revenue, the deductions from revenue spread over
// the rates by those shares and cut at each rate's revenue, the tax base
// and the tax of each rate, the tax on the revenue the tax authority set
// under art. 17, and their totals. A family has one class per rate; each
// member finds its rate in the return's table of rates, so the rule of a
// family is written once.
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

class TPIT28;

// The positions of one lump-sum rate across the return, with its multipliers.
// A rate's foreign revenue is its "b" sub-item and, where the rate has one,
// its "d" sub-item (foreign revenue covered by the exemption); its "c"
// sub-item is the exempt revenue from Poland.
struct TStawkaPIT28 {
  const char* tekst = "";               // the rate as captions write it ("3,0%")
  long double mnoznik = 0;              // of the tax on the base (0.03)
  long double mnoznik_art17 = 0;        // of the tax on art. 17 revenue (0.15)
  TPoleFormularza* przychod = nullptr;  // 39 to 46
  TPoleFormularza* przychod_zagranica_b = nullptr;
  TPoleFormularza* przychod_zagranica_d = nullptr;
  TPoleFormularza* przychod_zwolniony_c = nullptr;
  TPFProcent* udzial = nullptr;      // 57 to 64
  TPFKwotowe* odliczenie = nullptr;  // 82 to 89
  TPFKwotowe* odliczenie_bez_limitu = nullptr;
  TPFKwotowe* podstawa = nullptr;             // 91 to 98
  TPFKwotowe* ryczalt = nullptr;              // 101 to 108
  TPoleFormularza* przychod_art17 = nullptr;  // 48 to 55
  TPoleFormularza* przychod_art17_zagranica_b = nullptr;
  TPoleFormularza* przychod_art17_zagranica_d = nullptr;
  TPFProcent* udzial_art17 = nullptr;                 // 65 to 72
  TPFKwotowe* odliczenie_art17_bez_limitu = nullptr;  // below 90
  TPFKwotowe* podstawa_art17 = nullptr;               // below 99
  TPFKwotowe* wydatki_art17 = nullptr;                // below 109
  TPFKwotowe* przychod_po_odliczeniach_art17 = nullptr;
  TPFKwotowe* ryczalt_art17 = nullptr;
  TPFKwotowe* podatek_zagranica = nullptr;        // 112a to 112h
  TPFKwotowe* podatek_zagranica_art17 = nullptr;  // 112i to 112p
};

// The rates of the return's year in their order (2,0 % to 20 %).
std::vector<TStawkaPIT28> StawkiPIT28(TPIT28* pPIT28);

// 57 to 72: the share (in %) of a rate's revenue, or of its art. 17
// revenue, in the revenue of positions 47 and 56 together.
class TPIT28_UdzialProcentowy : public TPFProcent {
  VAXO_NODE_CLASS(TPIT28_UdzialProcentowy, TPFProcent)
 public:
  using TPFProcent::TPFProcent;
  void DoCalculate() override;
  std::string OutputFormat() override { return "0.00"; }
};

VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzychRazem20, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzychRazem30, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzychRazem55, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzychRazem85, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzychRazem100, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzychRazem125, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzychRazem170, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzychRazem200, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzych20art17, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzych30art17, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzych55art17, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzych85art17, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzych100art17, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzych125art17, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzych170art17, TPIT28_UdzialProcentowy)
VAXO_POZYCJA(TPIT28_UdzialProcentowyPrzych200art17, TPIT28_UdzialProcentowy)

// 81: the deductions from revenue together.
class TPIT28_OdliczeniaOgolem : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_OdliczeniaOgolem, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// 82 to 89: the deductions that fall on a rate by its share, cut at the
// rate's revenue; the amount before the cut is kept below.
class TPIT28_OdliczenieOdStawki : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_OdliczenieOdStawki, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  virtual TPFKwotowe* BezLimitu() = 0;
};

#define VAXO_PIT28_ODLICZENIE_OD(S)                                                \
  VAXO_ZMIENNA(TPIT28_OdliczenieOd##S##BezLimitu, TKwota2Nieujemna)                \
  class TPIT28_OdliczenieOd##S : public TPIT28_OdliczenieOdStawki {                \
    VAXO_NODE_CLASS(TPIT28_OdliczenieOd##S, TPIT28_OdliczenieOdStawki)             \
   public:                                                                         \
    using TPIT28_OdliczenieOdStawki::TPIT28_OdliczenieOdStawki;                    \
    void InitializeChilds() override;                                              \
    TPFKwotowe* BezLimitu() override { return PIT28_OdliczenieOd##S##BezLimitu; }  \
    TPIT28_OdliczenieOd##S##BezLimitu* PIT28_OdliczenieOd##S##BezLimitu = nullptr; \
  };
VAXO_PIT28_ODLICZENIE_OD(20)
VAXO_PIT28_ODLICZENIE_OD(30)
VAXO_PIT28_ODLICZENIE_OD(55)
VAXO_PIT28_ODLICZENIE_OD(85)
VAXO_PIT28_ODLICZENIE_OD(100)
VAXO_PIT28_ODLICZENIE_OD(125)
VAXO_PIT28_ODLICZENIE_OD(170)
VAXO_PIT28_ODLICZENIE_OD(200)
#undef VAXO_PIT28_ODLICZENIE_OD

// The deductions that fall on a rate's art. 17 revenue before the cut.
VAXO_ZMIENNA(TPIT28_OdliczenieOdArt17BezLimitu, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_OdliczenieOd20Art17BezLimitu, TPIT28_OdliczenieOdArt17BezLimitu)
VAXO_POZYCJA(TPIT28_OdliczenieOd30Art17BezLimitu, TPIT28_OdliczenieOdArt17BezLimitu)
VAXO_POZYCJA(TPIT28_OdliczenieOd55Art17BezLimitu, TPIT28_OdliczenieOdArt17BezLimitu)
VAXO_POZYCJA(TPIT28_OdliczenieOd85Art17BezLimitu, TPIT28_OdliczenieOdArt17BezLimitu)
VAXO_POZYCJA(TPIT28_OdliczenieOd100Art17BezLimitu, TPIT28_OdliczenieOdArt17BezLimitu)
VAXO_POZYCJA(TPIT28_OdliczenieOd125Art17BezLimitu, TPIT28_OdliczenieOdArt17BezLimitu)
VAXO_POZYCJA(TPIT28_OdliczenieOd170Art17BezLimitu, TPIT28_OdliczenieOdArt17BezLimitu)
VAXO_POZYCJA(TPIT28_OdliczenieOd200Art17BezLimitu, TPIT28_OdliczenieOdArt17BezLimitu)

// 90: the deductions that fall on the art. 17 revenue, each rate's part cut
// at that rate's art. 17 revenue.
class TPIT28_OdliczenieOdArt17 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_OdliczenieOdArt17, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT28_OdliczenieOd20Art17BezLimitu* PIT28_OdliczenieOdArt17BezLimitu20 = nullptr;
  TPIT28_OdliczenieOd30Art17BezLimitu* PIT28_OdliczenieOdArt17BezLimitu30 = nullptr;
  TPIT28_OdliczenieOd55Art17BezLimitu* PIT28_OdliczenieOdArt17BezLimitu55 = nullptr;
  TPIT28_OdliczenieOd85Art17BezLimitu* PIT28_OdliczenieOdArt17BezLimitu85 = nullptr;
  TPIT28_OdliczenieOd100Art17BezLimitu* PIT28_OdliczenieOdArt17BezLimitu100 = nullptr;
  TPIT28_OdliczenieOd125Art17BezLimitu* PIT28_OdliczenieOdArt17BezLimitu125 = nullptr;
  TPIT28_OdliczenieOd170Art17BezLimitu* PIT28_OdliczenieOdArt17BezLimitu170 = nullptr;
  TPIT28_OdliczenieOd200Art17BezLimitu* PIT28_OdliczenieOdArt17BezLimitu200 = nullptr;
};

// 91 to 98: the rate's revenue less its deductions, in whole złoty.
class TPIT28_PodstawaOpodatkowaniaStawki : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT28_PodstawaOpodatkowaniaStawki, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania20, TPIT28_PodstawaOpodatkowaniaStawki)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania30, TPIT28_PodstawaOpodatkowaniaStawki)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania55, TPIT28_PodstawaOpodatkowaniaStawki)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania85, TPIT28_PodstawaOpodatkowaniaStawki)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania100, TPIT28_PodstawaOpodatkowaniaStawki)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania125, TPIT28_PodstawaOpodatkowaniaStawki)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania170, TPIT28_PodstawaOpodatkowaniaStawki)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania200, TPIT28_PodstawaOpodatkowaniaStawki)

// The art. 17 base of a rate.
VAXO_ZMIENNA(TPIT28_PodstawaOpodatkowanianArt17, TKwotaCNieujemna)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania20Art17, TPIT28_PodstawaOpodatkowanianArt17)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania30Art17, TPIT28_PodstawaOpodatkowanianArt17)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania55Art17, TPIT28_PodstawaOpodatkowanianArt17)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania85Art17, TPIT28_PodstawaOpodatkowanianArt17)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania100Art17, TPIT28_PodstawaOpodatkowanianArt17)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania125Art17, TPIT28_PodstawaOpodatkowanianArt17)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania170Art17, TPIT28_PodstawaOpodatkowanianArt17)
VAXO_POZYCJA(TPIT28_PodstawaOpodatkowania200Art17, TPIT28_PodstawaOpodatkowanianArt17)

// 99: the art. 17 revenue after its deductions.
class TPIT28_PodstawaOpodatkowaniaArt17 : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT28_PodstawaOpodatkowaniaArt17, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT28_PodstawaOpodatkowania20Art17* PIT28_PodstawaOpodatkowanianArt1720 = nullptr;
  TPIT28_PodstawaOpodatkowania30Art17* PIT28_PodstawaOpodatkowanianArt1730 = nullptr;
  TPIT28_PodstawaOpodatkowania55Art17* PIT28_PodstawaOpodatkowanianArt1755 = nullptr;
  TPIT28_PodstawaOpodatkowania85Art17* PIT28_PodstawaOpodatkowanianArt1785 = nullptr;
  TPIT28_PodstawaOpodatkowania100Art17* PIT28_PodstawaOpodatkowanianArt17100 = nullptr;
  TPIT28_PodstawaOpodatkowania125Art17* PIT28_PodstawaOpodatkowanianArt17125 = nullptr;
  TPIT28_PodstawaOpodatkowania170Art17* PIT28_PodstawaOpodatkowanianArt17170 = nullptr;
  TPIT28_PodstawaOpodatkowania200Art17* PIT28_PodstawaOpodatkowanianArt17200 = nullptr;
};

// 100: the bases together.
class TPIT28_PrzychodPoOdliczeniachLacznie : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT28_PrzychodPoOdliczeniachLacznie, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// 101 to 108: the rate times its base.
class TPIT28_RyczaltStawki : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_RyczaltStawki, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

VAXO_POZYCJA(TPIT28_Ryczalt20, TPIT28_RyczaltStawki)
VAXO_POZYCJA(TPIT28_Ryczalt30, TPIT28_RyczaltStawki)
VAXO_POZYCJA(TPIT28_Ryczalt55, TPIT28_RyczaltStawki)
VAXO_POZYCJA(TPIT28_Ryczalt85, TPIT28_RyczaltStawki)
VAXO_POZYCJA(TPIT28_Ryczalt100, TPIT28_RyczaltStawki)
VAXO_POZYCJA(TPIT28_Ryczalt125, TPIT28_RyczaltStawki)
VAXO_POZYCJA(TPIT28_Ryczalt170, TPIT28_RyczaltStawki)
VAXO_POZYCJA(TPIT28_Ryczalt200, TPIT28_RyczaltStawki)

// The steps of the tax on a rate's art. 17 revenue.
#define VAXO_PIT28_RYCZALT_ART17(S)                                            \
  VAXO_ZMIENNA(TPIT28_WydatkiPodlOdliczeniuArt17Ryczalt##S, TKwota2Nieujemna)  \
  VAXO_ZMIENNA(TPIT28_PrzychodPoOdliczeniachArt17Ryczalt##S, TKwotaCNieujemna) \
  VAXO_ZMIENNA(TPIT28_Ryczalt##S##Art17, TKwota2Nieujemna)
VAXO_PIT28_RYCZALT_ART17(20)
VAXO_PIT28_RYCZALT_ART17(30)
VAXO_PIT28_RYCZALT_ART17(55)
VAXO_PIT28_RYCZALT_ART17(85)
VAXO_PIT28_RYCZALT_ART17(100)
VAXO_PIT28_RYCZALT_ART17(125)
VAXO_PIT28_RYCZALT_ART17(170)
VAXO_PIT28_RYCZALT_ART17(200)
#undef VAXO_PIT28_RYCZALT_ART17

// 109: the tax on the art. 17 revenue, five times the rate on that revenue
// after its deductions but never more than 75 % of the revenue.
class TPIT28_RyczaltArt17 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_RyczaltArt17, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

#define VAXO_PIT28_CZLONKOWIE_ART17(Rodzina)              \
  TPIT28_##Rodzina##20 * PIT28_##Rodzina##20 = nullptr;   \
  TPIT28_##Rodzina##30 * PIT28_##Rodzina##30 = nullptr;   \
  TPIT28_##Rodzina##55 * PIT28_##Rodzina##55 = nullptr;   \
  TPIT28_##Rodzina##85 * PIT28_##Rodzina##85 = nullptr;   \
  TPIT28_##Rodzina##100 * PIT28_##Rodzina##100 = nullptr; \
  TPIT28_##Rodzina##125 * PIT28_##Rodzina##125 = nullptr; \
  TPIT28_##Rodzina##170 * PIT28_##Rodzina##170 = nullptr; \
  TPIT28_##Rodzina##200 * PIT28_##Rodzina##200 = nullptr;
  VAXO_PIT28_CZLONKOWIE_ART17(WydatkiPodlOdliczeniuArt17Ryczalt)
  VAXO_PIT28_CZLONKOWIE_ART17(PrzychodPoOdliczeniachArt17Ryczalt)
#undef VAXO_PIT28_CZLONKOWIE_ART17
  TPIT28_Ryczalt20Art17* PIT28_Ryczalt20Art17 = nullptr;
  TPIT28_Ryczalt30Art17* PIT28_Ryczalt30Art17 = nullptr;
  TPIT28_Ryczalt55Art17* PIT28_Ryczalt55Art17 = nullptr;
  TPIT28_Ryczalt85Art17* PIT28_Ryczalt85Art17 = nullptr;
  TPIT28_Ryczalt100Art17* PIT28_Ryczalt100Art17 = nullptr;
  TPIT28_Ryczalt125Art17* PIT28_Ryczalt125Art17 = nullptr;
  TPIT28_Ryczalt170Art17* PIT28_Ryczalt170Art17 = nullptr;
  TPIT28_Ryczalt200Art17* PIT28_Ryczalt200Art17 = nullptr;
};

// 110: the lump-sum tax of every rate together.
class TPIT28_Ryczalt : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_Ryczalt, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

}  // namespace calc

#pragma once
// The income of a PIT-36L and its deductions: the domestic business revenue
// and costs (13a, 14a) taken from the first PIT/B, or from the PIT/Z when
// the filer adds back the art. 44 ust. 7a exemption (art. 44 ust. 7f); the
// business income and loss (15, 16); the special branches of agricultural
// production from the first PIT/DS (18 to 21); the deductions from income
// capped at what is left of it (23 to 31); the amounts of lost reliefs
// (35 to 40) and the income to be taxed (41). The IKZE payments (29) and
// the research-and-development relief (32 to 34) are in
// pit36l_deductions.h.
#include <array>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

class TPIT36L;

// The addition variant: the filer adds back the exemption of art. 44 ust.
// 7a (box 11 of a PIT-36L, box 11b of a PIT-36LS).
bool PIT36LDoliczenieArt44Ust7f(TPIT36L& pPit);

// 13a and 14a: the domestic amount of the first PIT/B, or of the PIT/Z in
// the addition variant.
class TPIT36L_KwotaKrajowaDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_KwotaKrajowaDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;

 protected:
  virtual bool Przychod() const = 0;
};

class TPIT36L_ppPrzychDG : public TPIT36L_KwotaKrajowaDG {
  VAXO_NODE_CLASS(TPIT36L_ppPrzychDG, TPIT36L_KwotaKrajowaDG)

 public:
  using TPIT36L_KwotaKrajowaDG::TPIT36L_KwotaKrajowaDG;

 protected:
  bool Przychod() const override { return true; }
};

class TPIT36L_ppKosztyDG : public TPIT36L_KwotaKrajowaDG {
  VAXO_NODE_CLASS(TPIT36L_ppKosztyDG, TPIT36L_KwotaKrajowaDG)

 public:
  using TPIT36L_KwotaKrajowaDG::TPIT36L_KwotaKrajowaDG;

 protected:
  bool Przychod() const override { return false; }
};

VAXO_POZYCJA(TPIT36L_ppPrzychDGUtrataPrawIDoliczen, TKwota2Nieujemna)

// The positive (income) and the negative (loss) part of the domestic result
// of the PIT/Z in the addition variant: its income less its loss, less the
// foreign revenue and plus the foreign costs of the first PIT/B.
class TPIT36L_WynikPITZArt44Ust7F : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_WynikPITZArt44Ust7F, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;

 protected:
  virtual bool Dochod() const = 0;
};

class TPIT36L_LacznyDochodPITZArt44Ust7F : public TPIT36L_WynikPITZArt44Ust7F {
  VAXO_NODE_CLASS(TPIT36L_LacznyDochodPITZArt44Ust7F, TPIT36L_WynikPITZArt44Ust7F)

 public:
  using TPIT36L_WynikPITZArt44Ust7F::TPIT36L_WynikPITZArt44Ust7F;

 protected:
  bool Dochod() const override { return true; }
};

class TPIT36L_LacznaStrataPITZArt44Ust7F : public TPIT36L_WynikPITZArt44Ust7F {
  VAXO_NODE_CLASS(TPIT36L_LacznaStrataPITZArt44Ust7F, TPIT36L_WynikPITZArt44Ust7F)

 public:
  using TPIT36L_WynikPITZArt44Ust7F::TPIT36L_WynikPITZArt44Ust7F;

 protected:
  bool Dochod() const override { return false; }
};

// 15 and 16: the business income and loss.
class TPIT36L_DochodDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_DochodDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36L_StrataDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_StrataDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// 17a and 17b of the older form: the advances due and those of the
// simplified method (or of a year of the art. 44 ust. 7a exemption).
VAXO_POZYCJA(TPIT36L_pp1ZaliczkaDG, TKwotaCNieujemna)
VAXO_POZYCJA(TPIT36L_pp2ZaliczkaDG, TKwotaCNieujemna)

// 17 and 22: the advances due, asked for once there is revenue; on the
// older form 17 is the sum of 17a and 17b.
class TPIT36L_ZaliczkaDG : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36L_ZaliczkaDG, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  // Only in the years with the sub-positions.
  TPIT36L_pp1ZaliczkaDG* PIT36L_pp1ZaliczkaDG = nullptr;
  TPIT36L_pp2ZaliczkaDG* PIT36L_pp2ZaliczkaDG = nullptr;
};

class TPIT36L_ZaliczkaDSPR : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36L_ZaliczkaDSPR, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCheckErrors() override;
};

// 18a and 19: the totals of the first PIT/DS.
class TPIT36L_KwotaPITDS : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_KwotaPITDS, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;

 protected:
  virtual bool Przychod() const = 0;
};

class TPIT36L_ppPrzychDSPR : public TPIT36L_KwotaPITDS {
  VAXO_NODE_CLASS(TPIT36L_ppPrzychDSPR, TPIT36L_KwotaPITDS)

 public:
  using TPIT36L_KwotaPITDS::TPIT36L_KwotaPITDS;

 protected:
  bool Przychod() const override { return true; }
};

class TPIT36L_KosztyDSPR : public TPIT36L_KwotaPITDS {
  VAXO_NODE_CLASS(TPIT36L_KosztyDSPR, TPIT36L_KwotaPITDS)

 public:
  using TPIT36L_KwotaPITDS::TPIT36L_KwotaPITDS;

 protected:
  bool Przychod() const override { return false; }
};

VAXO_POZYCJA(TPIT36L_ppPrzychDSPRUtrataPrawIDoliczen, TKwota2Nieujemna)

// 18: 18a + 18b.
class TPIT36L_PrzychDSPR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_PrzychDSPR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_ppPrzychDSPR* PIT36L_ppPrzychDSPR = nullptr;
  TPIT36L_ppPrzychDSPRUtrataPrawIDoliczen* PIT36L_ppPrzychDSPRUtrataPrawIDoliczen = nullptr;
};

// 20 and 21: the income and loss of the special branches.
class TPIT36L_DochodDSPR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_DochodDSPR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36L_StrataDSPR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_StrataDSPR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// ---------------------------------------------------------------------------
// Deductions from income

VAXO_POZYCJA(TPIT36L_ppDochZwolOdPodArt21Ust1Pkt63b, TKwota2Nieujemna)

// The business income a past business loss may lower: 15 less the income
// exempt under art. 21 ust. 1 pkt 63b (23).
Currency PIT36LDochodDGDoOdliczeniaStraty(TPIT36L& pPit);

// 23, 25 and 26: a deduction of at most the income of both sources (15 +
// 20) less the deductions before it, or the narrower limit the deduction
// gives. The calculation step cuts it; the check step tells the cut, as
// messages of the calculation pass are not kept.
class TPIT36L_OdliczenieDoDochodu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_OdliczenieDoDochodu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;

 protected:
  struct TOgraniczenie {
    // The positions whose values make the deduction.
    std::array<TPoleFormularza*, 2> Kwoty{};
    // The deductions before it; one the year does not have is nullptr.
    std::array<TPoleFormularza*, 2> Poprzednie{};
    // The position told of the cut, and what it is told (%m: the deduction).
    TPoleFormularza* Adresat = nullptr;
    const char* Komunikat = "";
  };
  virtual TOgraniczenie Ograniczenie(TPIT36L& pPit) = 0;
  // What the deduction may take at most: the income of both sources less
  // the deductions before it.
  virtual Currency Limit(TPIT36L& pPit, const TOgraniczenie& pOgraniczenie);

 private:
  void OgraniczDoDochodu(bool pRaport);
};

// 23: the exempt income (art. 21 ust. 1 pkt 63b), at most the business
// income: the zone exemption covers business income only.
class TPIT36L_DochZwolOdPodArt21Ust1Pkt63b : public TPIT36L_OdliczenieDoDochodu {
  VAXO_NODE_CLASS(TPIT36L_DochZwolOdPodArt21Ust1Pkt63b, TPIT36L_OdliczenieDoDochodu)

 public:
  using TPIT36L_OdliczenieDoDochodu::TPIT36L_OdliczenieDoDochodu;
  void InitializeChilds() override;

  TPIT36L_ppDochZwolOdPodArt21Ust1Pkt63b* PIT36L_ppDochZwolOdPodArt21Ust1Pkt63b = nullptr;

 protected:
  TOgraniczenie Ograniczenie(TPIT36L& pPit) override;
  Currency Limit(TPIT36L& pPit, const TOgraniczenie& pOgraniczenie) override;
};

// 24: the sources of the past losses.
class TPIT36L_StratyZLatUbieglych_zrodla : public TPFTekst {
  VAXO_NODE_CLASS(TPIT36L_StratyZLatUbieglych_zrodla, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

// 25a and 25b: each at most the income of its own source.
class TPIT36L_ppStratyZLatUbieglychDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_ppStratyZLatUbieglychDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

class TPIT36L_ppStratyZLatUbieglychDSPR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_ppStratyZLatUbieglychDSPR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// 25: the past losses, the loss of each source at most that source's
// taxable income (art. 9 ust. 3): the business loss at most the business
// income less the exempt income.
class TPIT36L_StratyZLatUbieglych : public TPIT36L_OdliczenieDoDochodu {
  VAXO_NODE_CLASS(TPIT36L_StratyZLatUbieglych, TPIT36L_OdliczenieDoDochodu)

 public:
  using TPIT36L_OdliczenieDoDochodu::TPIT36L_OdliczenieDoDochodu;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  TPIT36L_ppStratyZLatUbieglychDG* PIT36L_ppStratyZLatUbieglychDG = nullptr;
  TPIT36L_ppStratyZLatUbieglychDSPR* PIT36L_ppStratyZLatUbieglychDSPR = nullptr;

 protected:
  TOgraniczenie Ograniczenie(TPIT36L& pPit) override;
  Currency Limit(TPIT36L& pPit, const TOgraniczenie& pOgraniczenie) override;
};

VAXO_POZYCJA(TPIT36L_ppStrataNieodliczPrzezZmarlPrzeds, TKwota2Nieujemna)

// 26: the loss a deceased entrepreneur did not deduct, at most the taxable
// business income that 23 and the business part of 25 left (art. 9 ust. 3:
// the loss of the business lowers only the income of the business).
class TPIT36L_StrataNieodliczPrzezZmarlPrzeds : public TPIT36L_OdliczenieDoDochodu {
  VAXO_NODE_CLASS(TPIT36L_StrataNieodliczPrzezZmarlPrzeds, TPIT36L_OdliczenieDoDochodu)

 public:
  using TPIT36L_OdliczenieDoDochodu::TPIT36L_OdliczenieDoDochodu;
  void InitializeChilds() override;

  TPIT36L_ppStrataNieodliczPrzezZmarlPrzeds* PIT36L_ppStrataNieodliczPrzezZmarlPrzeds = nullptr;

 protected:
  TOgraniczenie Ograniczenie(TPIT36L& pPit) override;
  Currency Limit(TPIT36L& pPit, const TOgraniczenie& pOgraniczenie) override;
};

// 27a: the contributions typed; tells how 27 cut them.
class TPIT36L_pp1SkladkiZUS : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_pp1SkladkiZUS, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// 27: the social contributions, at most the income left.
class TPIT36L_SkladkiZUS : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_SkladkiZUS, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_pp1SkladkiZUS* PIT36L_pp1SkladkiZUS = nullptr;
};

// 28a: the foreign part of 27a, never above it.
class TPIT36L_ppZagraniczneSkladkiZUS : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_ppZagraniczneSkladkiZUS, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// 28: of which foreign, at most 27.
class TPIT36L_ZagraniczneSkladkiZUS : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_ZagraniczneSkladkiZUS, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_ppZagraniczneSkladkiZUS* PIT36L_ppZagraniczneSkladkiZUS = nullptr;
};

VAXO_POZYCJA(TPIT36L_ppInneOdliczenNiewymPowyzej, TKwota2Nieujemna)

// 30: other deductions, at most the income left.
class TPIT36L_InneOdliczenNiewymPowyzej : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_InneOdliczenNiewymPowyzej, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPIT36L_ppInneOdliczenNiewymPowyzej* PIT36L_ppInneOdliczenNiewymPowyzej = nullptr;
};

// 31: the income after the deductions.
class TPIT36L_DochodPoOdliczeniach : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_DochodPoOdliczeniach, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// ---------------------------------------------------------------------------
// Lost reliefs (35 to 40) and the income to be taxed (41)

VAXO_POZYCJA(TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR, TKwota2Nieujemna)

// 35: 35a + 35b.
class TPIT36L_OdliczeniaDoKtorychUtraconoPrawo : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_OdliczeniaDoKtorychUtraconoPrawo, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG* PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG =
      nullptr;
  TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR* PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR =
      nullptr;
};

// A lost relief and the loss of its source: which of the lost relief
// reduces the loss, the loss left, and the part above the loss that raises
// the tax base.
struct TUtraconaUlga {
  TPoleFormularza* Ulga = nullptr;
  TPoleFormularza* Strata = nullptr;
};

class TPIT36L_KwotaUtraconejUlgi : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_KwotaUtraconejUlgi, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  enum class TRodzaj { Zmniejszenie, StrataPo, Zwiekszenie };
  TRodzaj Rodzaj = TRodzaj::Zmniejszenie;
  TUtraconaUlga Zrodlo;
  // 39 and 40 read the reduction of the loss.
  TPoleFormularza* Zmniejszenie = nullptr;
};

VAXO_POZYCJA(TPIT36L_ZmniejszenieStratyDG, TPIT36L_KwotaUtraconejUlgi)
VAXO_POZYCJA(TPIT36L_ZmniejszenieStratyDSPR, TPIT36L_KwotaUtraconejUlgi)
VAXO_POZYCJA(TPIT36L_StrataDGPoZmniejszeniach, TPIT36L_KwotaUtraconejUlgi)
VAXO_POZYCJA(TPIT36L_StrataDSPRPoZmniejszeniach, TPIT36L_KwotaUtraconejUlgi)

class TPIT36L_ZwiekszeniePodstOpodatkowaniaDG : public TPIT36L_KwotaUtraconejUlgi {
  VAXO_NODE_CLASS(TPIT36L_ZwiekszeniePodstOpodatkowaniaDG, TPIT36L_KwotaUtraconejUlgi)

 public:
  using TPIT36L_KwotaUtraconejUlgi::TPIT36L_KwotaUtraconejUlgi;
  bool ZmiennaFormularza() override { return true; }
};

class TPIT36L_ZwiekszeniePodstOpodatkowaniaDSPR : public TPIT36L_KwotaUtraconejUlgi {
  VAXO_NODE_CLASS(TPIT36L_ZwiekszeniePodstOpodatkowaniaDSPR, TPIT36L_KwotaUtraconejUlgi)

 public:
  using TPIT36L_KwotaUtraconejUlgi::TPIT36L_KwotaUtraconejUlgi;
  bool ZmiennaFormularza() override { return true; }
};

// 36: the parts of the lost reliefs above the losses.
class TPIT36L_ZwiekszeniePodstOpodatkowania : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_ZwiekszeniePodstOpodatkowania, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_ZwiekszeniePodstOpodatkowaniaDG* PIT36L_ZwiekszeniePodstOpodatkowaniaDG = nullptr;
  TPIT36L_ZwiekszeniePodstOpodatkowaniaDSPR* PIT36L_ZwiekszeniePodstOpodatkowaniaDSPR = nullptr;
};

// 41: 31 − 33 + 36.
class TPIT36L_DochodDoOpodatkowania : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_DochodDoOpodatkowania, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

}  // namespace calc

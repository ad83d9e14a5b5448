#pragma once
// The reliefs of the PIT/D annex and their splits.
//
// Three reliefs are computed from the sub-positions the user fills: the
// interest on a housing loan (deductible up to the loan limit of the year
// the investment was completed), the housing expenses under acquired
// rights (up to the limit left over from earlier years) and the
// housing-savings-fund relief (30 % of the year's payments within what is
// left of the fund's limit). Each total of a relief is split into a part for
// a PIT-28, entered by the user, and the rest for a PIT-36/PIT-37; each of
// these six parts is split again into the two spouses' shares, the second
// share following the one the user typed last.
#include <cstdint>
#include <optional>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

class TPITD;

// The six splits of the annex, in the printed order of their totals.
enum class TPodzialPITD : std::uint8_t {
  OdsetkiPIT28,
  OdsetkiPIT36PIT37,
  PrawaNabytePIT28,
  PrawaNabytePIT36PIT37,
  PodatekPIT28,
  PodatekPIT36PIT37,
};
inline constexpr TPodzialPITD kPodzialyPITD[] = {
    TPodzialPITD::OdsetkiPIT28,     TPodzialPITD::OdsetkiPIT36PIT37,
    TPodzialPITD::PrawaNabytePIT28, TPodzialPITD::PrawaNabytePIT36PIT37,
    TPodzialPITD::PodatekPIT28,     TPodzialPITD::PodatekPIT36PIT37,
};

// The split sends its shares to separate PIT-36/PIT-37 returns.
constexpr bool PodzialNaPITSkala(TPodzialPITD pPodzial) {
  return pPodzial == TPodzialPITD::OdsetkiPIT36PIT37 ||
         pPodzial == TPodzialPITD::PrawaNabytePIT36PIT37 ||
         pPodzial == TPodzialPITD::PodatekPIT36PIT37;
}

// The split's total divided between the spouses: the share the user did
// not type last becomes the total less the other, not below 0. Nothing
// happens while neither share is filled.
void PodzielMiedzyMalzonkow(TPITD* pPITD, TPodzialPITD pPodzial);
// The rules of a split (shares above the total, shares on a joint
// settlement, a spouse given but no share), reported on pNaWezle.
void SprawdzPodzial(TPITD* pPITD, TPodzialPITD pPodzial, TFormNode* pNaWezle);

// What the annex asks of the first PIT-2K of its return, which states the
// year the building was completed as well.
class TZapytaniaPIT2K {
 public:
  // The year of completion the PIT-2K gives; nothing while it is empty.
  virtual std::optional<std::int32_t> RokZakonczeniaBudowyPIT2K() = 0;

 protected:
  ~TZapytaniaPIT2K() = default;
};

// ---------------------------------------------------------------------------
// Interest on a housing loan

// The year the investment was completed; the interest is deductible only
// for buildings completed from 2002 to the tax year.
class TPITD_ppRokZakonczeniaInwestycji : public TPFNumeryczne {
  VAXO_NODE_CLASS(TPITD_ppRokZakonczeniaInwestycji, TPFNumeryczne)

 public:
  using TPFNumeryczne::TPFNumeryczne;
  std::int32_t Min() override { return 0; }
  void DoCheckErrors() override;
};

VAXO_POZYCJA(TPITD_ppKwotaKredytu, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_ppKwotaZaplaconychOdsetek, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_ppLacznaKwotaPoniesionychWydatkow, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_ppKwotaUlgiObliczonaSamodzielnie, TKwota2Nieujemna)

// The interest deductible in the tax year: the interest paid, reduced in
// proportion when the loan exceeds the limit of the completion year and by
// the part of the loan spent on non-deductible expenses; a self-computed
// amount takes its place.
class TPITD_OdliczOdDoch_Odsetki : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITD_OdliczOdDoch_Odsetki, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPITD_ppRokZakonczeniaInwestycji* PITD_ppRokZakonczeniaInwestycji = nullptr;
  TPITD_ppKwotaKredytu* PITD_ppKwotaKredytu = nullptr;
  TPITD_ppKwotaZaplaconychOdsetek* PITD_ppKwotaZaplaconychOdsetek = nullptr;
  TPITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz* PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz = nullptr;
  TPITD_ppLacznaKwotaPoniesionychWydatkow* PITD_ppLacznaKwotaPoniesionychWydatkow = nullptr;
  TPITD_ppKwotaUlgiObliczonaSamodzielnie* PITD_ppKwotaUlgiObliczonaSamodzielnie = nullptr;

 private:
  // The relief from the sub-positions; nothing when it stays empty.
  std::optional<Currency> Ulga();
};

// A total of a relief that the user divides between the returns: the
// calculation divides it between the spouses.
class TPITD_RazemPodzialu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITD_RazemPodzialu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  virtual TPodzialPITD Podzial() const = 0;
  void DoCalculate() override;

 protected:
  // Divides the total between the spouses (all splits but the PIT-36/PIT-37
  // tax deduction, which the persons' halves divide).
  void PodzielRazem();
};

// The part of a relief for a PIT-28, typed by the user and not above the
// relief (pPodzial names the relief's own split).
class TPITD_CzescPIT28 : public TPITD_RazemPodzialu {
  VAXO_NODE_CLASS(TPITD_CzescPIT28, TPITD_RazemPodzialu)

 public:
  using TPITD_RazemPodzialu::TPITD_RazemPodzialu;
  void DoCheckErrors() override;
  // The relief the part is taken from.
  virtual TPFKwotowe* Ulga() const = 0;
};

// The rest of a relief for a PIT-36/PIT-37: the relief less the PIT-28
// part, 0 when that part is larger.
class TPITD_CzescPITSkala : public TPITD_RazemPodzialu {
  VAXO_NODE_CLASS(TPITD_CzescPITSkala, TPITD_RazemPodzialu)

 public:
  using TPITD_RazemPodzialu::TPITD_RazemPodzialu;
  void DoCalculate() override;
  virtual TPFKwotowe* Ulga() const = 0;
  virtual TPFKwotowe* CzescPIT28() const = 0;
};

class TPITD_OdliczOdDoch_Odsetki_PIT28 : public TPITD_CzescPIT28 {
  VAXO_NODE_CLASS(TPITD_OdliczOdDoch_Odsetki_PIT28, TPITD_CzescPIT28)

 public:
  using TPITD_CzescPIT28::TPITD_CzescPIT28;
  TPodzialPITD Podzial() const override { return TPodzialPITD::OdsetkiPIT28; }
  TPFKwotowe* Ulga() const override;
};

class TPITD_OdliczOdDoch_Odsetki_PIT36PIT37 : public TPITD_CzescPITSkala {
  VAXO_NODE_CLASS(TPITD_OdliczOdDoch_Odsetki_PIT36PIT37, TPITD_CzescPITSkala)

 public:
  using TPITD_CzescPITSkala::TPITD_CzescPITSkala;
  TPodzialPITD Podzial() const override { return TPodzialPITD::OdsetkiPIT36PIT37; }
  TPFKwotowe* Ulga() const override;
  TPFKwotowe* CzescPIT28() const override;
};

// ---------------------------------------------------------------------------
// Housing expenses under acquired rights

// The kind of the year's housing expenses.
class TPITD_WydatkiMieszkaniowe_opis : public TPFTekst {
  VAXO_NODE_CLASS(TPITD_WydatkiMieszkaniowe_opis, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

// The limit available in 1992 to the tax year.
class TPITD_ppPrzyslugujacyLimitOdliczen : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITD_ppPrzyslugujacyLimitOdliczen, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// The limit used in 1992 to the year before.
class TPITD_ppWykorzystanyLimitOdliczen : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITD_ppWykorzystanyLimitOdliczen, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

VAXO_POZYCJA(TPITD_ppPoniesioneWydatkiMieszkaniowe, TKwota2Nieujemna)

// The year's housing expenses, cut to the limit that is left.
class TPITD_WydatkiMieszkaniowe : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITD_WydatkiMieszkaniowe, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPITD_ppPrzyslugujacyLimitOdliczen* PITD_ppPrzyslugujacyLimitOdliczen = nullptr;
  TPITD_ppWykorzystanyLimitOdliczen* PITD_ppWykorzystanyLimitOdliczen = nullptr;
  TPITD_ppPoniesioneWydatkiMieszkaniowe* PITD_ppPoniesioneWydatkiMieszkaniowe = nullptr;
};

VAXO_POZYCJA(TPITD_OdliczBezPokryciaWDochodzie, TKwota2Nieujemna)

// The housing expenses and the deductions not covered in earlier years.
class TPITD_OgolemDoOdliczeniaOdDochodu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITD_OgolemDoOdliczeniaOdDochodu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPITD_OdliczOdDoch_PrawaNabyte_PIT28 : public TPITD_CzescPIT28 {
  VAXO_NODE_CLASS(TPITD_OdliczOdDoch_PrawaNabyte_PIT28, TPITD_CzescPIT28)

 public:
  using TPITD_CzescPIT28::TPITD_CzescPIT28;
  TPodzialPITD Podzial() const override { return TPodzialPITD::PrawaNabytePIT28; }
  TPFKwotowe* Ulga() const override;
};

class TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37 : public TPITD_CzescPITSkala {
  VAXO_NODE_CLASS(TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37, TPITD_CzescPITSkala)

 public:
  using TPITD_CzescPITSkala::TPITD_CzescPITSkala;
  TPodzialPITD Podzial() const override { return TPodzialPITD::PrawaNabytePIT36PIT37; }
  TPFKwotowe* Ulga() const override;
  TPFKwotowe* CzescPIT28() const override;
};

// ---------------------------------------------------------------------------
// Housing savings fund

VAXO_POZYCJA(TPITD_ppWykorzystanyLimit_KasaMieszk, TKwota2Nieujemna)
VAXO_POZYCJA(TPITD_ppKwotaDalszychWydatkow_KasaMieszk, TKwota2Nieujemna)

// The interest repaid in the year on the 1992-1993 housing loans, which
// counts against the fund's limit.
class TPITD_ppKwotaSplaconychOdsetek_KasaMieszk : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITD_ppKwotaSplaconychOdsetek_KasaMieszk, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// 30 % of the year's payments into the fund, within what is left of the
// fund's limit and not above the yearly cap.
class TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPITD_ppWykorzystanyLimit_KasaMieszk* PITD_ppWykorzystanyLimit_KasaMieszk = nullptr;
  TPITD_ppKwotaDalszychWydatkow_KasaMieszk* PITD_ppKwotaDalszychWydatkow_KasaMieszk = nullptr;
  TPITD_ppKwotaSplaconychOdsetek_KasaMieszk* PITD_ppKwotaSplaconychOdsetek_KasaMieszk = nullptr;
};

VAXO_POZYCJA(TPITD_KwotaOdliczBezPokryciaWLatachUbieglych, TKwota2Nieujemna)

// The savings-fund relief and the deductions not covered in earlier years.
class TPITD_OgolemDoOdliczeniaOdPodatku : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITD_OgolemDoOdliczeniaOdPodatku, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPITD_OdliczOdPod_PIT28 : public TPITD_CzescPIT28 {
  VAXO_NODE_CLASS(TPITD_OdliczOdPod_PIT28, TPITD_CzescPIT28)

 public:
  using TPITD_CzescPIT28::TPITD_CzescPIT28;
  TPodzialPITD Podzial() const override { return TPodzialPITD::PodatekPIT28; }
  TPFKwotowe* Ulga() const override;
};

// Its spouses' split is run by the persons' halves of the shares.
class TPITD_OdliczOdPod_PIT36PIT37 : public TPITD_CzescPITSkala {
  VAXO_NODE_CLASS(TPITD_OdliczOdPod_PIT36PIT37, TPITD_CzescPITSkala)

 public:
  using TPITD_CzescPITSkala::TPITD_CzescPITSkala;
  TPodzialPITD Podzial() const override { return TPodzialPITD::PodatekPIT36PIT37; }
  TPFKwotowe* Ulga() const override;
  TPFKwotowe* CzescPIT28() const override;
};

// ---------------------------------------------------------------------------
// Shares of the spouses

// A person's share of a split. The share of the other spouse's half checks
// its split.
class TPITD_Udzial : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITD_Udzial, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  virtual TPodzialPITD Podzial() const = 0;
  void DoCheckErrors() override;
};

#define VAXO_UDZIAL_PITD(Name, Split)                       \
  class Name : public TPITD_Udzial {                        \
    VAXO_NODE_CLASS(Name, TPITD_Udzial)                     \
   public:                                                  \
    using TPITD_Udzial::TPITD_Udzial;                       \
    TPodzialPITD Podzial() const override { return Split; } \
  };

VAXO_UDZIAL_PITD(TPITD_KwotaOdliczOdDoch_Odsetki_PIT28, TPodzialPITD::OdsetkiPIT28)
VAXO_UDZIAL_PITD(TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37, TPodzialPITD::OdsetkiPIT36PIT37)
VAXO_UDZIAL_PITD(TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28, TPodzialPITD::PrawaNabytePIT28)
VAXO_UDZIAL_PITD(TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37,
                 TPodzialPITD::PrawaNabytePIT36PIT37)
VAXO_UDZIAL_PITD(TPITD_KwotaOdliczOdPod_PIT28, TPodzialPITD::PodatekPIT28)
VAXO_UDZIAL_PITD(TPITD_KwotaOdliczOdPod_PIT36PIT37, TPodzialPITD::PodatekPIT36PIT37)
#undef VAXO_UDZIAL_PITD

}  // namespace calc

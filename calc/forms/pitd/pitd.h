#pragma once
// TPITD: the PIT/D annex (version "25"), in which a taxpayer claims the
// housing reliefs kept as acquired rights: interest on a housing loan taken
// in 2002-2006, housing expenses under the acquired-rights limits (from
// 1992), and the relief for systematic saving in a housing savings fund.
// Each relief is computed once for the annex and split into the part for a
// PIT-28 and the part for a PIT-36/PIT-37, and on spouses' request
// ("Wniosek małżonków") into the shares of the two spouses, which the
// returns take over.
//
// A return holds its PIT/D in its list TVaxoD (annex_lists.h), which finds
// this class by name in the registry of kinds. The annex answers the
// questions the shared sections ask of a PIT/D (TZapytaniaPITD).
//
// Positions whose own rule is a relief computation or a split are classes
// in pitd_reliefs.h; this header holds the root, the identification of the
// two persons and the pair of the spouses' shares.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/pit_skala_base.h"
#include "calc/forms/pitd/pitd_reliefs.h"

namespace calc {

// The caption of a person's half in the annex's pairs: the owner's first.
inline std::string PodpisOsobyPITD(int pMiejsce) {
  return pMiejsce == 1 ? "Dane podatnika" : "Dane małżonka";
}

// ---------------------------------------------------------------------------
// Identification of the two persons

// One person's identification; both kinds of identifier are accepted. On
// the other spouse's half a separation order empties what the user does not
// hold, and the checks run only when the half holds data.
class TPITD_DaneIdentyfikacyjneOsobyFizycznej : public TCustomDaneIdentyfikacyjneOsobyFizycznej {
  VAXO_NODE_CLASS(TPITD_DaneIdentyfikacyjneOsobyFizycznej, TCustomDaneIdentyfikacyjneOsobyFizycznej)

 public:
  using TCustomDaneIdentyfikacyjneOsobyFizycznej::TCustomDaneIdentyfikacyjneOsobyFizycznej;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  // The identifier, surname, first name and birth date are all empty.
  bool DaneOsobyPuste();
  // As DaneOsobyPuste, and neither strike-out of the identifier is set.
  bool BrakDanychOsoby();
};

class TPITD_DaneIdentyfikacyjneMalzonkow
    : public TParaMalzonkow<TPITD_DaneIdentyfikacyjneOsobyFizycznej> {
  VAXO_NODE_CLASS(TPITD_DaneIdentyfikacyjneMalzonkow, TFormulKogoData)

 public:
  using TParaMalzonkow::TParaMalzonkow;
  // Place 1 is the annex's own person, 2 the other spouse.
  TPITD_DaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne(int pMiejsce) const {
    return Kolumna(pMiejsce);
  }
  TPITD_DaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjneOsoby(TKogoDane pKogoDane) const {
    return KolumnaOsoby(pKogoDane);
  }

 protected:
  std::string PodpisKolumny(int pMiejsce) const override { return PodpisOsobyPITD(pMiejsce); }
};

// "W stosunku do małżonków została orzeczona separacja": then each spouse
// files separately and the annex carries nothing of the other spouse.
class TPITD_OrzeczenieSeparacji : public TPFLogiczne {
  VAXO_NODE_CLASS(TPITD_OrzeczenieSeparacji, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCheckErrors() override;
};

// ---------------------------------------------------------------------------
// The spouses' shares ("Wniosek małżonków")

// One person's shares of the six splits, in the printed order. The
// calculation of each person runs the split of the PIT-36/PIT-37 tax
// deduction; the other spouse's half checks its splits.
class TPITD_DaneOsobyFizycznej : public TFormulKogoData {
  VAXO_NODE_CLASS(TPITD_DaneOsobyFizycznej, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  // The person's share of a split.
  TPITD_Udzial* Udzial(TPodzialPITD pPodzial) const;
  // Any of the six shares is filled.
  bool UdzialyWypelnione() const;

  TPITD_KwotaOdliczOdDoch_Odsetki_PIT28* PITD_KwotaOdliczOdDoch_Odsetki_PIT28 = nullptr;
  TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37* PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37 = nullptr;
  TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28* PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28 = nullptr;
  TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37* PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37 =
      nullptr;
  TPITD_KwotaOdliczOdPod_PIT28* PITD_KwotaOdliczOdPod_PIT28 = nullptr;
  TPITD_KwotaOdliczOdPod_PIT36PIT37* PITD_KwotaOdliczOdPod_PIT36PIT37 = nullptr;
};

class TPITD_DaneMalzonkow : public TParaMalzonkow<TPITD_DaneOsobyFizycznej> {
  VAXO_NODE_CLASS(TPITD_DaneMalzonkow, TFormulKogoData)

 public:
  using TParaMalzonkow::TParaMalzonkow;
  TPITD_DaneOsobyFizycznej* DaneOsobyFizycznej(int pMiejsce) const { return Kolumna(pMiejsce); }

 protected:
  std::string PodpisKolumny(int pMiejsce) const override { return PodpisOsobyPITD(pMiejsce); }
};

// ---------------------------------------------------------------------------
// The annex

class TPITD : public TZalacznikKogoData, public TZapytaniaPITD {
  VAXO_NODE_CLASS(TPITD, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;
  // The rules over the whole annex: spouses' shares against joint taxation,
  // against a missing spouse and against "no spouse all year".
  void DoCheckErrors() override;

  // ---- Questions of the shared sections ----
  bool OrzeczenieSeparacji() override;
  bool DaneIdentyfikacyjneDrugiejOsobyWypelnione() override;

  // The total of a split and the two persons' shares (place 1, place 2).
  TPFKwotowe* RazemPodzialu(TPodzialPITD pPodzial) const;
  TPITD_Udzial* UdzialOsoby(TPodzialPITD pPodzial, int pMiejsce) const;
  // The second person's identifier, surname, first name and birth date are
  // not all empty.
  bool PodanoDaneMalzonka() const;

  // ---- Children, in the printed order ----
  TPITD_DaneIdentyfikacyjneMalzonkow* PITD_DaneIdentyfikacyjne = nullptr;
  TRok* PITD_Rok = nullptr;
  TPITD_OrzeczenieSeparacji* PITD_OrzeczenieSeparacji = nullptr;
  TPITD_OdliczOdDoch_Odsetki* PITD_OdliczOdDoch_Odsetki = nullptr;
  TPITD_OdliczOdDoch_Odsetki_PIT28* PITD_OdliczOdDoch_Odsetki_PIT28 = nullptr;
  TPITD_OdliczOdDoch_Odsetki_PIT36PIT37* PITD_OdliczOdDoch_Odsetki_PIT36PIT37 = nullptr;
  TPITD_WydatkiMieszkaniowe_opis* PITD_WydatkiMieszkaniowe_opis = nullptr;
  TPITD_WydatkiMieszkaniowe* PITD_WydatkiMieszkaniowe = nullptr;
  TPITD_OdliczBezPokryciaWDochodzie* PITD_OdliczBezPokryciaWDochodzie = nullptr;
  TPITD_OgolemDoOdliczeniaOdDochodu* PITD_OgolemDoOdliczeniaOdDochodu = nullptr;
  TPITD_OdliczOdDoch_PrawaNabyte_PIT28* PITD_OdliczOdDoch_PrawaNabyte_PIT28 = nullptr;
  TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37* PITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37 = nullptr;
  TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa* PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa = nullptr;
  TPITD_KwotaOdliczBezPokryciaWLatachUbieglych* PITD_KwotaOdliczBezPokryciaWLatachUbieglych =
      nullptr;
  TPITD_OgolemDoOdliczeniaOdPodatku* PITD_OgolemDoOdliczeniaOdPodatku = nullptr;
  TPITD_OdliczOdPod_PIT28* PITD_OdliczOdPod_PIT28 = nullptr;
  TPITD_OdliczOdPod_PIT36PIT37* PITD_OdliczOdPod_PIT36PIT37 = nullptr;
  TPITD_DaneMalzonkow* PITD_DaneMalzonkow = nullptr;
};

// The PIT/D the node lies on; nullptr outside one.
TPITD* PITDWezla(const TFormNode* pNode);

}  // namespace calc

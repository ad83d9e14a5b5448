#pragma once
// TPIT2K: the PIT-2K annex (version "8b"), the statement on the housing
// investment for which a PIT/D claims the interest on a housing loan: the
// kind of investment, its expenses, the years of construction and the loan
// taken for it. It computes nothing of its own; it is data with checks, and
// the PIT/D of the same return compares its completion year with the one
// given here (TZapytaniaPIT2K).
//
// A return holds its PIT-2K in its list TVaxo2K (annex_lists.h), which finds
// this class by name in the registry of kinds; the return's own list lets it
// in only beside the return's PIT/D, once in the whole set.
#include <cstdint>
#include <optional>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pit_skala/pit_skala_base.h"
#include "calc/forms/pitd/pitd_reliefs.h"

namespace calc {

// The caption of a person's half in the annex's pairs: the owner's first.
inline std::string PodpisOsobyPIT2K(int pMiejsce) {
  return pMiejsce == 1 ? "Dane podatnika" : "Dane małżonka";
}

// ---------------------------------------------------------------------------
// Identification of the two persons

// One person's identification; both kinds of identifier are accepted. The
// other spouse's half is completed and checked only once it holds data.
class TPIT2K_DaneIdentyfikacyjneOsobyFizycznej : public TCustomDaneIdentyfikacyjneOsobyFizycznej {
  VAXO_NODE_CLASS(TPIT2K_DaneIdentyfikacyjneOsobyFizycznej,
                  TCustomDaneIdentyfikacyjneOsobyFizycznej)

 public:
  using TCustomDaneIdentyfikacyjneOsobyFizycznej::TCustomDaneIdentyfikacyjneOsobyFizycznej;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

class TPIT2K_DaneIdentyfikacyjneMalzonkow
    : public TParaMalzonkow<TPIT2K_DaneIdentyfikacyjneOsobyFizycznej> {
  VAXO_NODE_CLASS(TPIT2K_DaneIdentyfikacyjneMalzonkow, TFormulKogoData)

 public:
  using TParaMalzonkow::TParaMalzonkow;
  // Place 1 is the annex's own person, 2 the other spouse.
  TPIT2K_DaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne(int pMiejsce) const {
    return Kolumna(pMiejsce);
  }
  TPIT2K_DaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjneOsoby(TKogoDane pKogoDane) const {
    return KolumnaOsoby(pKogoDane);
  }

 protected:
  std::string PodpisKolumny(int pMiejsce) const override { return PodpisOsobyPIT2K(pMiejsce); }
};

// ---------------------------------------------------------------------------
// The investment

VAXO_ELEMENT_WYBORU(TBudowaBudynkuMieszkaln)
VAXO_ELEMENT_WYBORU(TWniesienieWkladuBudowlanegoLubMieszkaniow)
VAXO_ELEMENT_WYBORU(TZakupNowoWybudowBudynMieszkLubLokMieszk)
VAXO_ELEMENT_WYBORU(TNadbudLubRozbudBudynNaCeleMieszkLubPrzebud)

class TPIT2K_RodzajInwestycji : public TPFEnum {
  VAXO_NODE_CLASS(TPIT2K_RodzajInwestycji, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCheckErrors() override;
  // The investment is a construction of its own (a new building, or a
  // building enlarged or converted), which has years of construction; a
  // purchase or a cooperative contribution has none.
  bool MaLataBudowy();

  TBudowaBudynkuMieszkaln* BudowaBudynkuMieszkaln = nullptr;
  TWniesienieWkladuBudowlanegoLubMieszkaniow* WniesienieWkladuBudowlanegoLubMieszkaniow = nullptr;
  TZakupNowoWybudowBudynMieszkLubLokMieszk* ZakupNowoWybudowBudynMieszkLubLokMieszk = nullptr;
  TNadbudLubRozbudBudynNaCeleMieszkLubPrzebud* NadbudLubRozbudBudynNaCeleMieszkLubPrzebud = nullptr;
};

class TPIT2K_PoniesioneWydatki : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT2K_PoniesioneWydatki, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// The part of the expenses documented by VAT invoices of active VAT payers,
// which lies within the total expenses.
class TPIT2K_PoniesioneWydatkiVAT : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT2K_PoniesioneWydatkiVAT, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

class TPIT2K_RokRozpoczeciaBudowy : public TABSRok {
  VAXO_NODE_CLASS(TPIT2K_RokRozpoczeciaBudowy, TABSRok)

 public:
  using TABSRok::TABSRok;
  void DoCheckErrors() override;
};

class TPIT2K_RokZakonczeniaBudowy : public TABSRok {
  VAXO_NODE_CLASS(TPIT2K_RokZakonczeniaBudowy, TABSRok)

 public:
  using TABSRok::TABSRok;
  void DoCheckErrors() override;
};

// The loan must have been granted in 2002-2006 for the interest to be
// deductible under the acquired rights.
class TPIT2K_RokKredytu : public TABSRok {
  VAXO_NODE_CLASS(TPIT2K_RokKredytu, TABSRok)

 public:
  using TABSRok::TABSRok;
  void DoCheckErrors() override;
};

class TPIT2K_KwotaKredytu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT2K_KwotaKredytu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// ---------------------------------------------------------------------------
// Signatures

// A signature is given by hand on the paper form: the program leaves it
// empty and reminds whoever types one.
class TPIT2K_Podpis : public TPFTekst {
  VAXO_NODE_CLASS(TPIT2K_Podpis, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

class TPIT2K_PodpisOsobyFizycznej : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT2K_PodpisOsobyFizycznej, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT2K_Podpis* PIT2K_Podpis = nullptr;
};

class TPIT2K_PodpisyMalzonkow : public TParaMalzonkow<TPIT2K_PodpisOsobyFizycznej> {
  VAXO_NODE_CLASS(TPIT2K_PodpisyMalzonkow, TFormulKogoData)

 public:
  using TParaMalzonkow::TParaMalzonkow;
  TPIT2K_PodpisOsobyFizycznej* Podpis(int pMiejsce) const { return Kolumna(pMiejsce); }
  TPIT2K_PodpisOsobyFizycznej* PodpisOsoby(TKogoDane pKogoDane) const {
    return KolumnaOsoby(pKogoDane);
  }

 protected:
  std::string PodpisKolumny(int pMiejsce) const override { return PodpisOsobyPIT2K(pMiejsce); }
};

VAXO_POZYCJA(TPIT2K_ImieNazwiskoPelnomocnika, TPFTekst)

// ---------------------------------------------------------------------------
// The annex

class TPIT2K : public TZalacznikKogoData, public TZapytaniaPIT2K {
  VAXO_NODE_CLASS(TPIT2K, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;

  // ---- Questions of the PIT/D ----
  std::optional<std::int32_t> RokZakonczeniaBudowyPIT2K() override;

  // ---- Children, in the printed order ----
  TPIT2K_DaneIdentyfikacyjneMalzonkow* DaneIdentyfikacyjne = nullptr;
  TPIT2K_RodzajInwestycji* PIT2K_RodzajInwestycji = nullptr;
  TPIT2K_PoniesioneWydatki* PIT2K_PoniesioneWydatki = nullptr;
  TPIT2K_PoniesioneWydatkiVAT* PIT2K_PoniesioneWydatkiVAT = nullptr;
  TPIT2K_RokRozpoczeciaBudowy* PIT2K_RokRozpoczeciaBudowy = nullptr;
  TPIT2K_RokZakonczeniaBudowy* PIT2K_RokZakonczeniaBudowy = nullptr;
  TPIT2K_RokKredytu* PIT2K_RokKredytu = nullptr;
  TPIT2K_KwotaKredytu* PIT2K_KwotaKredytu = nullptr;
  TPIT2K_PodpisyMalzonkow* PIT2K_PodpisyMalzonkow = nullptr;
  TPIT2K_ImieNazwiskoPelnomocnika* PIT2K_ImieNazwiskoPelnomocnika = nullptr;
};

// The PIT-2K the node lies on; nullptr outside one.
TPIT2K* PIT2KWezla(const TFormNode* pNode);

}  // namespace calc

#pragma once
// Part C of the PIT/O annex: the deductions from tax of each person and the
// tax they may use up. The rows, as printed: 1 the relief for training
// pupils, 2 the social contributions under an activation agreement, 3 the
// child relief (children.h), 4 the relief of art. 27g, 5 other reliefs; then
// the person's total. Each row takes what the person claims, up to the tax
// left after the rows used before it: rows 1 and 2 of both persons, row 4 of
// the owner then of the other spouse, row 5 likewise, and row 3 last.
//
// The annex-wide part holds the tax available (the return's tax less the
// health contributions), the choices of the child relief, the kind of the
// other reliefs and the number of children; the root holds the choice of
// how the art. 27g relief is computed, with a copy for each person.
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pito/children.h"
#include "calc/forms/pito/main_return.h"
#include "calc/forms/pito/pito_base.h"

namespace calc::pito {

class TOdliczeniaOdPodatku;

// The tax the rows use up, as the correction messages describe it; the
// longer form (pPomniejszony) goes with a list of the rows used before.
std::string OpisPodatkuPITO(TRodzajZeznaniaPITO pZeznanie, bool pPomniejszony);

// ---------------------------------------------------------------------------
// Claimed amounts

#define VAXO_ZADEKLAROWANA_PITO(Name)         \
  class Name : public TKwota2Nieujemna {      \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)   \
   public:                                    \
    using TKwota2Nieujemna::TKwota2Nieujemna; \
    void DoCheckErrors() override;            \
  };

VAXO_ZADEKLAROWANA_PITO(TPITO_pp1UlgaZaWyszkolenieUczniow)
VAXO_ZADEKLAROWANA_PITO(TPITO_pp1SkladkiZUSAktywiz)
VAXO_ZADEKLAROWANA_PITO(TPITO_pp1UlgaArt27g)
VAXO_ZADEKLAROWANA_PITO(TPITO_pp1InneUlgiOdPodatku)
#undef VAXO_ZADEKLAROWANA_PITO

// The social contributions paid in the countries of the art. 27g relief.
class TPITO_ppSkladkSpolecznDotUlgArt27g : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_ppSkladkSpolecznDotUlgArt27g, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// ---------------------------------------------------------------------------
// Rows

// A row of deductions from tax: empty while nothing is claimed; otherwise
// the claimed amount up to the tax left after the rows used before it.
class TPITO_WierszOdliczenOdPodatku : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_WierszOdliczenOdPodatku, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  // The printed row number: 1, 2, 4 or 5.
  virtual int NrWiersza() const = 0;
  virtual TPFKwotowe* Zadeklarowana() const = 0;

  // The rows used before this one, in the order of use.
  std::vector<TPITO_WierszOdliczenOdPodatku*> WierszePoprzednie();

 protected:
  // The relief named in the correction message ("ulgi za wyszkolenie
  // uczniów" ...), and whether its longer message speaks of "inne
  // odliczenia".
  virtual const char* NazwaUlgi() const = 0;
  virtual bool InneOdliczenia() const = 0;
  // Rows emptied on the further annexes (the art. 27g row keeps its value
  // there).
  virtual bool PustyNaKolejnymZalaczniku() const { return true; }
};

class TPITO_UlgaZaWyszkolenieUczniow : public TPITO_WierszOdliczenOdPodatku {
  VAXO_NODE_CLASS(TPITO_UlgaZaWyszkolenieUczniow, TPITO_WierszOdliczenOdPodatku)

 public:
  using TPITO_WierszOdliczenOdPodatku::TPITO_WierszOdliczenOdPodatku;
  void InitializeChilds() override;
  int NrWiersza() const override { return 1; }
  TPFKwotowe* Zadeklarowana() const override { return PITO_pp1UlgaZaWyszkolenieUczniow; }

  TPITO_pp1UlgaZaWyszkolenieUczniow* PITO_pp1UlgaZaWyszkolenieUczniow = nullptr;

 protected:
  const char* NazwaUlgi() const override { return "ulgi za wyszkolenie uczniów"; }
  bool InneOdliczenia() const override { return true; }
};

class TPITO_SkladkiZUSAktywiz : public TPITO_WierszOdliczenOdPodatku {
  VAXO_NODE_CLASS(TPITO_SkladkiZUSAktywiz, TPITO_WierszOdliczenOdPodatku)

 public:
  using TPITO_WierszOdliczenOdPodatku::TPITO_WierszOdliczenOdPodatku;
  void InitializeChilds() override;
  int NrWiersza() const override { return 2; }
  TPFKwotowe* Zadeklarowana() const override { return PITO_pp1SkladkiZUSAktywiz; }

  TPITO_pp1SkladkiZUSAktywiz* PITO_pp1SkladkiZUSAktywiz = nullptr;

 protected:
  const char* NazwaUlgi() const override {
    return "składek na ubezpieczenia społeczne opłaconych przez osobę prowadzącą gospodarstwo "
           "domowe";
  }
  bool InneOdliczenia() const override { return false; }
};

// Row 4; the program may compute the claimed amount from the PIT/ZG annexes
// (the method chosen in the root's option group).
class TPITO_UlgaArt27g : public TPITO_WierszOdliczenOdPodatku {
  VAXO_NODE_CLASS(TPITO_UlgaArt27g, TPITO_WierszOdliczenOdPodatku)

 public:
  using TPITO_WierszOdliczenOdPodatku::TPITO_WierszOdliczenOdPodatku;
  void InitializeChilds() override;
  void DoCheckErrors() override;
  int NrWiersza() const override { return 4; }
  TPFKwotowe* Zadeklarowana() const override { return PITO_pp1UlgaArt27g; }

  TPITO_pp1UlgaArt27g* PITO_pp1UlgaArt27g = nullptr;
  TPITO_ppSkladkSpolecznDotUlgArt27g* PITO_ppSkladkSpolecznDotUlgArt27g = nullptr;

 protected:
  const char* NazwaUlgi() const override { return "ulgi, o której mowa w art. 27g ustawy"; }
  bool InneOdliczenia() const override { return false; }
  bool PustyNaKolejnymZalaczniku() const override { return false; }
};

class TPITO_InneUlgiOdPodatku : public TPITO_WierszOdliczenOdPodatku {
  VAXO_NODE_CLASS(TPITO_InneUlgiOdPodatku, TPITO_WierszOdliczenOdPodatku)

 public:
  using TPITO_WierszOdliczenOdPodatku::TPITO_WierszOdliczenOdPodatku;
  void InitializeChilds() override;
  int NrWiersza() const override { return 5; }
  TPFKwotowe* Zadeklarowana() const override { return PITO_pp1InneUlgiOdPodatku; }

  TPITO_pp1InneUlgiOdPodatku* PITO_pp1InneUlgiOdPodatku = nullptr;

 protected:
  const char* NazwaUlgi() const override { return "innych ulg odliczanych od podatku"; }
  bool InneOdliczenia() const override { return true; }
};

// The person's total of rows 1 to 5, on every annex.
class TPITO_RazemOdliczeniaOdPodatku : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_RazemOdliczeniaOdPodatku, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// One person's deductions from tax.
class TOdliczeniaOdPodatku : public TFormulKogoData {
  VAXO_NODE_CLASS(TOdliczeniaOdPodatku, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  // Row 1, 2, 4 or 5; throws vaxo::Exception for another number.
  TPITO_WierszOdliczenOdPodatku* Wiersz(int pNr) const;

  TPITO_UlgaZaWyszkolenieUczniow* PITO_UlgaZaWyszkolenieUczniow = nullptr;
  TPITO_SkladkiZUSAktywiz* PITO_SkladkiZUSAktywiz = nullptr;
  TPITO_UlgaNaDzieci* PITO_UlgaNaDzieci = nullptr;
  TPITO_UlgaArt27g* PITO_UlgaArt27g = nullptr;
  TPITO_InneUlgiOdPodatku* PITO_InneUlgiOdPodatku = nullptr;
  TPITO_RazemOdliczeniaOdPodatku* PITO_RazemOdliczeniaOdPodatku = nullptr;
};

VAXO_PARA_PITO(TOdliczeniaOdPodatkuMalzonkow, TOdliczeniaOdPodatku, GetOdliczeniaOdPodatku,
               OdliczeniaOdPodatkuOsoby)

// ---------------------------------------------------------------------------
// The annex-wide part

// The tax the deductions may use up: the return's tax less the health
// contributions (of both persons unless taxed individually or as a single
// parent). A form variable, computed on the first annex.
class TPITO_MaxKwOdliczeniaOdPodatku : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_MaxKwOdliczeniaOdPodatku, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

// The kind of the other reliefs of row 5, one text for both persons.
class TPITO_InneUlgiOdPodatku_opis : public TPFTekst {
  VAXO_NODE_CLASS(TPITO_InneUlgiOdPodatku_opis, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  void DoCheckErrors() override;
};

class TPITO_OdliczeniaOdPodatku : public TFormNode {
  VAXO_NODE_CLASS(TPITO_OdliczeniaOdPodatku, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPITO_MaxKwOdliczeniaOdPodatku* PITO_MaxKwOdliczeniaOdPodatku = nullptr;
  TPITO_pp1UlgaNaDzieci* PITO_pp1UlgaNaDzieci = nullptr;
  TPITO_pp3UlgaNaDzieci* PITO_pp3UlgaNaDzieci = nullptr;
  TPITO_InneUlgiOdPodatku_opis* PITO_InneUlgiOdPodatku_opis = nullptr;
  TPITO_LiczbaDzieci* PITO_LiczbaDzieci = nullptr;
};

// ---------------------------------------------------------------------------
// How the art. 27g relief is computed

VAXO_ELEMENT_WYBORU(TUlgaArt27gObliczanaPrzezProgram)
VAXO_ELEMENT_WYBORU(TUlgaArt27gObliczanaSamodzielnie)

// A person's copy of the choice.
class TPITO_ppSposobObliczeniaUlgaArt27g_pod : public TPFEnum {
  VAXO_NODE_CLASS(TPITO_ppSposobObliczeniaUlgaArt27g_pod, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  // Computed by the program while the return's foreign income is computed
  // by the user: reported.
  void DoCheckErrors() override;
  // The lock covers the items.
  void SetCalcLock(bool Value) override;
  // "by program" is chosen.
  bool PrzezProgram();

  TUlgaArt27gObliczanaPrzezProgram* UlgaArt27gObliczanaPrzezProgram = nullptr;
  TUlgaArt27gObliczanaSamodzielnie* UlgaArt27gObliczanaSamodzielnie = nullptr;
};

// The choice of the first annex, kept equal to the copies.
class TPITO_ppSposobObliczeniaUlgaArt27g : public TPFEnum {
  VAXO_NODE_CLASS(TPITO_ppSposobObliczeniaUlgaArt27g, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;
  bool PrzezProgram();

  TUlgaArt27gObliczanaPrzezProgram* UlgaArt27gObliczanaPrzezProgram = nullptr;
  TUlgaArt27gObliczanaSamodzielnie* UlgaArt27gObliczanaSamodzielnie = nullptr;
  TPITO_ppSposobObliczeniaUlgaArt27g_pod* PITO_ppSposobObliczeniaUlgaArt27g_pod = nullptr;
  TPITO_ppSposobObliczeniaUlgaArt27g_pod* PITO_ppSposobObliczeniaUlgaArt27g_mal = nullptr;

 private:
  // Keeps the group and the copies equal (the one the user changed last
  // wins), or, without joint taxation, the group with the owner's copy.
  void UzgodnijKopie();
};

}  // namespace calc::pito

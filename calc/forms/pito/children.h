#pragma once
// The child relief of the PIT/O annex as its tree holds it: the annex-wide
// choices of how the per-child amounts are computed and of the income
// condition of a single child (each with a copy for each person), the
// relief row of each person with its maximum from part E, and the six child
// blocks of part E with the child's identity and, per person, the months and
// the amounts of the relief.
//
// These nodes keep what the user enters; the relief is not computed here.
// The blocks are created in their printed order, so that their positions and
// saved elements stay the same.
#include <array>
#include <cstdint>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pito/pito_base.h"

namespace calc::pito {

// ---------------------------------------------------------------------------
// How the per-child amounts of part E are computed

VAXO_ELEMENT_WYBORU(TUlgaNaDzieciObliczanaSamodzielnie)
VAXO_ELEMENT_WYBORU(TUlgaNaDzieciObliczanaPrzezProgram)
VAXO_ELEMENT_WYBORU(TUlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane)

// The three options of the method (shared by the group and its copies).
class TWyborSposobuUlgiNaDzieci : public TPFEnum {
  VAXO_NODE_CLASS(TWyborSposobuUlgiNaDzieci, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TUlgaNaDzieciObliczanaSamodzielnie* UlgaNaDzieciObliczanaSamodzielnie = nullptr;
  TUlgaNaDzieciObliczanaPrzezProgram* UlgaNaDzieciObliczanaPrzezProgram = nullptr;
  TUlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane*
      UlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane = nullptr;
};

// The copy of the owner of the annex, and of the other spouse.
VAXO_POZYCJA(TPITO_pp1UlgaNaDzieci_pod, TWyborSposobuUlgiNaDzieci)
VAXO_POZYCJA(TPITO_pp1UlgaNaDzieci_mal, TPITO_pp1UlgaNaDzieci_pod)

class TPITO_pp1UlgaNaDzieci : public TWyborSposobuUlgiNaDzieci {
  VAXO_NODE_CLASS(TPITO_pp1UlgaNaDzieci, TWyborSposobuUlgiNaDzieci)

 public:
  using TWyborSposobuUlgiNaDzieci::TWyborSposobuUlgiNaDzieci;
  void InitializeChilds() override;

  TPITO_pp1UlgaNaDzieci_pod* PITO_pp1UlgaNaDzieci_pod = nullptr;
  TPITO_pp1UlgaNaDzieci_mal* PITO_pp1UlgaNaDzieci_mal = nullptr;
};

// ---------------------------------------------------------------------------
// The income condition of a single child

VAXO_ELEMENT_WYBORU(TDochodMalzonkowWZwiazkuPrzezCalyRok)
VAXO_ELEMENT_WYBORU(TDochodOsSamotnieWychowujacejDziecko)
VAXO_ELEMENT_WYBORU(TDochodOsNiePozostajacejWZwiazku)

class TWyborWarunkuDochodowegoUlgiNaDzieci : public TPFEnum {
  VAXO_NODE_CLASS(TWyborWarunkuDochodowegoUlgiNaDzieci, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;

  TDochodMalzonkowWZwiazkuPrzezCalyRok* DochodMalzonkowWZwiazkuPrzezCalyRok = nullptr;
  TDochodOsSamotnieWychowujacejDziecko* DochodOsSamotnieWychowujacejDziecko = nullptr;
  TDochodOsNiePozostajacejWZwiazku* DochodOsNiePozostajacejWZwiazku = nullptr;
};

VAXO_POZYCJA(TPITO_pp3UlgaNaDzieci_pod, TWyborWarunkuDochodowegoUlgiNaDzieci)

class TPITO_pp3UlgaNaDzieci : public TWyborWarunkuDochodowegoUlgiNaDzieci {
  VAXO_NODE_CLASS(TPITO_pp3UlgaNaDzieci, TWyborWarunkuDochodowegoUlgiNaDzieci)

 public:
  using TWyborWarunkuDochodowegoUlgiNaDzieci::TWyborWarunkuDochodowegoUlgiNaDzieci;
  void InitializeChilds() override;

  TPITO_pp3UlgaNaDzieci_pod* PITO_pp3UlgaNaDzieci_pod = nullptr;
  TPITO_pp3UlgaNaDzieci_pod* PITO_pp3UlgaNaDzieci_mal = nullptr;
};

VAXO_POZYCJA(TPITO_LiczbaDzieci, TABSLiczba)
VAXO_ZMIENNA(TPITO_UlgaNaDzieciObliczanaAutomatycznie, TPFLogiczne)

// ---------------------------------------------------------------------------
// The relief row of a person (row 3 of the deductions from tax)

VAXO_POZYCJA(TPITO_ppUlgaNaDzieci, TKwota2Nieujemna)
VAXO_ZMIENNA(TPITO_DochodWarunkujacyOdliczUlgiNaDzieci, TKwota2Nieujemna)
VAXO_POZYCJA(TPITO_pp2UlgaNaDzieci, TPFLogiczne)

class TPITO_UlgaNaDzieci : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_UlgaNaDzieci, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;

  TPITO_ppUlgaNaDzieci* PITO_ppUlgaNaDzieci = nullptr;
  TPITO_DochodWarunkujacyOdliczUlgiNaDzieci* PITO_DochodWarunkujacyOdliczUlgiNaDzieci = nullptr;
  TPITO_pp2UlgaNaDzieci* PITO_pp2UlgaNaDzieci = nullptr;
};

// ---------------------------------------------------------------------------
// A child block of part E

VAXO_POZYCJA(TPITO_OdliczenieCalyRok, TPFLogiczne)
VAXO_POZYCJA(TPITO_OdliczenieMiesiac, TPFLogiczne)
VAXO_ZMIENNA(TPITO_MaxKwUlgiNaDzieckoZSekcji, TKwota2Nieujemna)
VAXO_POZYCJA(TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci, TKwota2Nieujemna)
VAXO_ZMIENNA(TPITO_MaxKwUlgiNaDziecko, TKwota2Nieujemna)
VAXO_ZMIENNA(TPITO_NrDziecka, TABSLiczba)

class TPITO_LiczbaMiesiecyUlgaNaDzieci : public TABSLiczba {
  VAXO_NODE_CLASS(TPITO_LiczbaMiesiecyUlgaNaDzieci, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  std::int32_t Min() override { return 0; }
  std::int32_t Max() override { return 99; }
};

class TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;

  TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci* PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci = nullptr;
};

// Twelve fields of one class, one per month, captioned "Miesiac " and the
// month's number.
template <typename TPoleMiesiaca>
class TMiesiacePITO : public TFormNode {
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override {
    TFormNode::InitializeChilds();
    for (int miesiac = 1; miesiac <= 12; ++miesiac)
      FMiesiace[miesiac - 1] = MakeNode<TPoleMiesiaca>(this, "Miesiac " + std::to_string(miesiac));
  }
  // Month 1 to 12; throws vaxo::Exception for another month.
  TPoleMiesiaca* GetMiesiac(int pMiesiac) const {
    if (pMiesiac < 1 || pMiesiac > 12) throw vaxo::Exception("Wartość indeksu jest poza zakresem");
    return FMiesiace[pMiesiac - 1];
  }

 private:
  std::array<TPoleMiesiaca*, 12> FMiesiace{};
};

class TPITO_OdliczenieMiesiacami : public TMiesiacePITO<TPITO_OdliczenieMiesiac> {
  VAXO_NODE_CLASS(TPITO_OdliczenieMiesiacami, TFormNode)

 public:
  using TMiesiacePITO<TPITO_OdliczenieMiesiac>::TMiesiacePITO;
  // The first month checked; nullptr when none is.
  TPITO_OdliczenieMiesiac* FirstCheckedMounth() const;
};

class TPITO_MaxKwUlgiNaDzieckoMiesiacami : public TMiesiacePITO<TPITO_MaxKwUlgiNaDziecko> {
  VAXO_NODE_CLASS(TPITO_MaxKwUlgiNaDzieckoMiesiacami, TFormNode)

 public:
  using TMiesiacePITO<TPITO_MaxKwUlgiNaDziecko>::TMiesiacePITO;
};

class TPITO_NrDzieckaMiesiacami : public TMiesiacePITO<TPITO_NrDziecka> {
  VAXO_NODE_CLASS(TPITO_NrDzieckaMiesiacami, TFormNode)

 public:
  using TMiesiacePITO<TPITO_NrDziecka>::TMiesiacePITO;
};

// One person's relief for one child.
class TPITO_OdliczeniePITOsoby : public TFormulKogoData {
  VAXO_NODE_CLASS(TPITO_OdliczeniePITOsoby, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPITO_OdliczenieCalyRok* PITO_OdliczenieCalyRok = nullptr;
  TPITO_OdliczenieMiesiacami* PITO_OdliczenieMiesiacami = nullptr;
  TPITO_MaxKwUlgiNaDzieckoZSekcji* PITO_MaxKwUlgiNaDzieckoZSekcji = nullptr;
  TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci* PITO_PrzyslugOdliczenieZTytUlgiNaDzieci = nullptr;
  TPITO_MaxKwUlgiNaDzieckoMiesiacami* PITO_MaxKwUlgiNaDzieckoMiesiacami = nullptr;
  TPITO_NrDzieckaMiesiacami* PITO_NrDzieckaMiesiacami = nullptr;
  // nullptr in the years without the count.
  TPITO_LiczbaMiesiecyUlgaNaDzieci* PITO_LiczbaMiesiecyUlgaNaDzieci = nullptr;
};

class TPITO_OdliczeniePITMalzonkow : public TParaPITO<TPITO_OdliczeniePITOsoby> {
  VAXO_NODE_CLASS(TPITO_OdliczeniePITMalzonkow, TFormulKogoData)

 public:
  using TParaPITO<TPITO_OdliczeniePITOsoby>::TParaPITO;
  TPITO_OdliczeniePITOsoby* GetOdliczeniePIT(int pKolumna) const { return Kolumna(pKolumna); }
  TPITO_OdliczeniePITOsoby* OdliczeniePITOsoby(TKogoDane pKogoDane) const {
    return KolumnaOsoby(pKogoDane);
  }

 protected:
  std::string PodpisKolumny(int pKolumna) const override {
    return pKolumna == 1 ? "podatnik" : "małżonek";
  }
};

VAXO_ZMIENNA(TPITO_MaxKwUlgiNaDzieckoWspolna, TKwota2Nieujemna)
VAXO_ZMIENNA(TPITO_WymaganeDaneDziecka, TPFLogiczne)
VAXO_POZYCJA(TPITO_NazwiskoDziecka, TPFTekst)
VAXO_POZYCJA(TPITO_PESELDziecka, TPesel)
VAXO_POZYCJA(TPITO_DataUrDziecka, TPFData)
VAXO_POZYCJA(TPITO_ImieDziecka, TPFTekst)
VAXO_ZMIENNA(TPITO_DefDataUrodzeniaDziecka, TPFData)

// A child block. As a value the block answers whether it holds nothing at
// all; writing it does nothing.
class TPITO_DaneIdentyfikacyjneDziecka : public TPoleFormularza {
  VAXO_NODE_CLASS(TPITO_DaneIdentyfikacyjneDziecka, TPoleFormularza)

 public:
  using TPoleFormularza::TPoleFormularza;
  void InitializeChilds() override;
  Variant GetAsVariant() override;
  void SetAsVariant(const Variant&) override {}

  // Set and read by the conversion of a set between settlement kinds.
  bool IstnialPrzedKonwersjaDlaPodatnika = false;
  bool IstnialPrzedKonwersjaDlaMalzonka = false;

  TPITO_MaxKwUlgiNaDzieckoWspolna* PITO_MaxKwUlgiNaDzieckoWspolna = nullptr;
  TPITO_WymaganeDaneDziecka* PITO_WymaganeDaneDziecka = nullptr;
  TPITO_NazwiskoDziecka* PITO_NazwiskoDziecka = nullptr;
  TPITO_PESELDziecka* PITO_PESELDziecka = nullptr;
  TPITO_DataUrDziecka* PITO_DataUrDziecka = nullptr;
  TPITO_ImieDziecka* PITO_ImieDziecka = nullptr;
  TPITO_DefDataUrodzeniaDziecka* PITO_DefDataUrodzeniaDziecka = nullptr;
  TPITO_OdliczeniePITMalzonkow* PITO_OdliczeniePITMalzonkow = nullptr;
};

}  // namespace calc::pito

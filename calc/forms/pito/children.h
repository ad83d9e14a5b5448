#pragma once
// The child relief of the PIT/O annex as its tree holds it: the annex-wide
// choices of how the per-child amounts are computed and of the income
// condition of a single child (each with a copy for each person), the
// relief row of each person with its maximum from part E, and the six child
// blocks of part E with the child's identity and, per person, the months and
// the amounts of the relief.
//
// The identity rules of a block live in child_blocks.cpp, the relief (the
// child's number and maximum per month, the allowed amounts, the person's
// maximum from part E, the income condition and the capped row) in
// child_relief.cpp, and the choices in child_relief_choices.cpp. The blocks
// are created in their printed order, so that their positions and saved
// elements stay the same.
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

// The items are never result fields: the program's copying of a choice
// between the group and its copies is not a computed answer.
#define VAXO_ELEMENT_SPOSOBU_ULGI_NA_DZIECI(Name)      \
  class Name : public TEnumItem {                      \
    VAXO_NODE_CLASS(Name, TEnumItem)                   \
   public:                                             \
    using TEnumItem::TEnumItem;                        \
    bool GetIsResultField() override { return false; } \
  };

VAXO_ELEMENT_SPOSOBU_ULGI_NA_DZIECI(TUlgaNaDzieciObliczanaSamodzielnie)
VAXO_ELEMENT_SPOSOBU_ULGI_NA_DZIECI(TUlgaNaDzieciObliczanaPrzezProgram)
VAXO_ELEMENT_SPOSOBU_ULGI_NA_DZIECI(TUlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane)
#undef VAXO_ELEMENT_SPOSOBU_ULGI_NA_DZIECI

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

  // Option 1 (the user fills the allowed amounts), 2 or 3 (the program
  // does) is chosen.
  bool Samodzielnie() { return !Empty() && Value() == 0; }
  bool PrzezProgram() { return !Empty() && Value() == 1; }
  bool WszystkiePITZnane() { return !Empty() && Value() == 2; }
  // The group or one of its items holds the user's last change.
  bool ZKrotkaBlokada();
  // The group or one of its items is locked against calculation.
  bool Zablokowany();
};

// The copy of the owner of the annex, and of the other spouse. A copy's lock
// covers its items; the owner's copy reports the missing choice.
class TPITO_pp1UlgaNaDzieci_pod : public TWyborSposobuUlgiNaDzieci {
  VAXO_NODE_CLASS(TPITO_pp1UlgaNaDzieci_pod, TWyborSposobuUlgiNaDzieci)

 public:
  using TWyborSposobuUlgiNaDzieci::TWyborSposobuUlgiNaDzieci;
  void DoCalculate() override;
  void DoCheckErrors() override;
  void SetCalcLock(bool Value) override;
};
VAXO_POZYCJA(TPITO_pp1UlgaNaDzieci_mal, TPITO_pp1UlgaNaDzieci_pod)

// The choice of the annex; on the first annex it is kept equal to the
// copies (joint taxation: the one the user changed last wins) or follows
// the owner's copy.
class TPITO_pp1UlgaNaDzieci : public TWyborSposobuUlgiNaDzieci {
  VAXO_NODE_CLASS(TPITO_pp1UlgaNaDzieci, TWyborSposobuUlgiNaDzieci)

 public:
  using TWyborSposobuUlgiNaDzieci::TWyborSposobuUlgiNaDzieci;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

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

  // Never a result field, nor are its items.
  bool GetIsResultField() override { return false; }
  bool ZKrotkaBlokada();
  bool Zablokowany();
};

// A person's copy; on the first annex with a single child it takes the
// condition the settlement kind implies when the program computes on the
// assumption that every return of the parents is in the set.
class TPITO_pp3UlgaNaDzieci_pod : public TWyborWarunkuDochodowegoUlgiNaDzieci {
  VAXO_NODE_CLASS(TPITO_pp3UlgaNaDzieci_pod, TWyborWarunkuDochodowegoUlgiNaDzieci)

 public:
  using TWyborWarunkuDochodowegoUlgiNaDzieci::TWyborWarunkuDochodowegoUlgiNaDzieci;
  void DoCalculate() override;
};

// The income condition of a single child, with the items the manner of
// taxation allows; empty and disabled unless the first annex has a single
// child and the program computes the amounts.
class TPITO_pp3UlgaNaDzieci : public TWyborWarunkuDochodowegoUlgiNaDzieci {
  VAXO_NODE_CLASS(TPITO_pp3UlgaNaDzieci, TWyborWarunkuDochodowegoUlgiNaDzieci)

 public:
  using TWyborWarunkuDochodowegoUlgiNaDzieci::TWyborWarunkuDochodowegoUlgiNaDzieci;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPITO_pp3UlgaNaDzieci_pod* PITO_pp3UlgaNaDzieci_pod = nullptr;
  TPITO_pp3UlgaNaDzieci_pod* PITO_pp3UlgaNaDzieci_mal = nullptr;
};

// The number of children that count, over every annex of the return.
class TPITO_LiczbaDzieci : public TABSLiczba {
  VAXO_NODE_CLASS(TPITO_LiczbaDzieci, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  void DoCalculate() override;
  void DoCheckErrors() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// The program computes the allowed amounts: no method, or option 2 or 3.
class TPITO_UlgaNaDzieciObliczanaAutomatycznie : public TPFLogiczne {
  VAXO_NODE_CLASS(TPITO_UlgaNaDzieciObliczanaAutomatycznie, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

// ---------------------------------------------------------------------------
// The relief row of a person (row 3 of the deductions from tax)

// The person's maximum from part E: the sum of the person's allowed
// amounts over every child block of the return's annexes.
class TPITO_ppUlgaNaDzieci : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_ppUlgaNaDzieci, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

// The person's income the condition of a single child is tested on.
class TPITO_DochodWarunkujacyOdliczUlgiNaDzieci : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_DochodWarunkujacyOdliczUlgiNaDzieci, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

// The split of the spouses' joint amount in halves on separate filing.
class TPITO_pp2UlgaNaDzieci : public TPFLogiczne {
  VAXO_NODE_CLASS(TPITO_pp2UlgaNaDzieci, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCalculate() override;
};

// Row 3: the person's maximum from part E up to the tax left after rows 1,
// 2, 4 and 5 of both persons (and, for the other spouse, after the owner's
// row 3).
class TPITO_UlgaNaDzieci : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_UlgaNaDzieci, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  TPITO_ppUlgaNaDzieci* PITO_ppUlgaNaDzieci = nullptr;
  TPITO_DochodWarunkujacyOdliczUlgiNaDzieci* PITO_DochodWarunkujacyOdliczUlgiNaDzieci = nullptr;
  TPITO_pp2UlgaNaDzieci* PITO_pp2UlgaNaDzieci = nullptr;
};

// ---------------------------------------------------------------------------
// A child block of part E

// The marks of the whole year and of a month are the user's: the program
// only unchecks one kind when the user checks the other, which does not
// make them result fields.
class TPITO_OdliczenieCalyRok : public TPFLogiczne {
  VAXO_NODE_CLASS(TPITO_OdliczenieCalyRok, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  bool GetIsResultField() override { return false; }
};
class TPITO_OdliczenieMiesiac : public TPFLogiczne {
  VAXO_NODE_CLASS(TPITO_OdliczenieMiesiac, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  bool GetIsResultField() override { return false; }
};

// The person's maximum for the child: the sum of the monthly maxima.
class TPITO_MaxKwUlgiNaDzieckoZSekcji : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_MaxKwUlgiNaDzieckoZSekcji, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

// What the other parent or guardian deducts for the same child and time.
class TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;
  bool GetIsResultField() override { return false; }
};

// The monthly maximum by the child's number in the month.
class TPITO_MaxKwUlgiNaDziecko : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_MaxKwUlgiNaDziecko, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

// The child's number in the month among the children the same person marks
// for it, in the order of the return's annexes and blocks.
class TPITO_NrDziecka : public TABSLiczba {
  VAXO_NODE_CLASS(TPITO_NrDziecka, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

class TPITO_LiczbaMiesiecyUlgaNaDzieci : public TABSLiczba {
  VAXO_NODE_CLASS(TPITO_LiczbaMiesiecyUlgaNaDzieci, TABSLiczba)

 public:
  using TABSLiczba::TABSLiczba;
  std::int32_t Min() override { return 0; }
  std::int32_t Max() override { return 99; }
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
  // A count of 0 is as good as none.
  bool GetDeepEmpty() override;
};

// The person's allowed relief for the child: typed by the user (option 1),
// else computed from the person's maximum for the child.
class TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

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
  bool AtLestOneChecked() const { return FirstCheckedMounth() != nullptr; }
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
  // Checking the whole year unchecks the months, checking a month unchecks
  // the whole year.
  void DoCalculate() override;
  // Months marked before the child was born.
  void DoCheckErrors() override;

  // The whole-year field when checked, else the first checked month;
  // nullptr when nothing is marked.
  TPoleFormularza* FirstCheckedYearOrMonth() const;
  // The whole year or a month is marked.
  bool Zaznaczono() const { return FirstCheckedYearOrMonth() != nullptr; }
  // The whole year or month pMiesiac (1 to 12) is marked.
  bool ZaznaczonoMiesiac(int pMiesiac) const;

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

// The part of the child's maxima both spouses claim for the same months.
class TPITO_MaxKwUlgiNaDzieckoWspolna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITO_MaxKwUlgiNaDzieckoWspolna, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

// The child counts for the relief: identified by PESEL, or by first name,
// surname and birth date, or marked for some month.
class TPITO_WymaganeDaneDziecka : public TPFLogiczne {
  VAXO_NODE_CLASS(TPITO_WymaganeDaneDziecka, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

VAXO_POZYCJA(TPITO_NazwiskoDziecka, TPFTekst)

class TPITO_PESELDziecka : public TPesel {
  VAXO_NODE_CLASS(TPITO_PESELDziecka, TPesel)

 public:
  using TPesel::TPesel;
  void DoCheckErrors() override;
};

class TPITO_DataUrDziecka : public TPFData {
  VAXO_NODE_CLASS(TPITO_DataUrDziecka, TPFData)

 public:
  using TPFData::TPFData;
  // A date of birth of someone the tax year can concern; a child born after
  // the tax year has a message of its own (TPITO_DefDataUrodzeniaDziecka).
  TDateTime Min() override;
  TDateTime Max() override;
  void DoCheckErrors() override;
};

VAXO_POZYCJA(TPITO_ImieDziecka, TPFTekst)

// The birth date the relief uses: the PESEL's, or the typed one when it
// agrees with the PESEL (or there is no valid PESEL).
class TPITO_DefDataUrodzeniaDziecka : public TPFData {
  VAXO_NODE_CLASS(TPITO_DefDataUrodzeniaDziecka, TPFData)

 public:
  using TPFData::TPFData;
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
  void DoCheckErrors() override;
};

// A child block. As a value the block answers whether it holds nothing at
// all; writing it does nothing.
class TPITO_DaneIdentyfikacyjneDziecka : public TPoleFormularza {
  VAXO_NODE_CLASS(TPITO_DaneIdentyfikacyjneDziecka, TPoleFormularza)

 public:
  using TPoleFormularza::TPoleFormularza;
  void InitializeChilds() override;
  Variant GetAsVariant() override;
  void SetAsVariant(const Variant&) override {}
  // The identity and the marks of the block checked together.
  void DoCheckErrors() override;

  // The PESEL, the surname, the first name or the birth date holds data.
  bool PodanoDaneDziecka();
  // The first of PESEL, first name, surname and birth date that holds data;
  // nullptr when none does.
  TPoleFormularza* FirstNotEmptyIdentyficationField();
  // The first marked field of column pKolumna; with 0 that of column 1 or,
  // when it has none, of column 2.
  TPoleFormularza* FirstCheckedYearOrMountIdx(int pKolumna);
  // The same for the person (kdPod, kdMal); kdUndef as column 0.
  TPoleFormularza* FirstCheckedYearOrMountOso(TKogoDane pKogoDane);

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

/*
 * Builds the tree of child relief fields: the two annex-wide choices with their copies per person,
 * the relief row, and the child block with its two persons' halves. Each InitializeChilds runs its
 * base's version first, then creates its own nodes and keeps them in the pointers declared in the
 * header, which are nullptr until then. Captions are put together here once, some from the tax
 * year's limits or the person concerned. Two small queries read the finished tree: the first
 * marked month of a person, and whether a block is empty.
 */
#include "calc/forms/pito/children.h"

#include <string>

#include "calc/engine/money/amount.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"

namespace calc::pito {
namespace {

// A limit of the child relief in thousands of złoty, as the captions of the
// income condition write it ("112").
std::string TysiaceLimituUlgiNaDzieci(std::uint8_t pLimit) {
  // Both operands are amounts, so the quotient is a bare number of thousands: a limit of 112 000
  // zł gives "112".
  const Currency kwota = KwotaLimituPodatkowego(pLimit, RokPodatkowy());
  return std::to_string(kwota / Zlote(1000));
}

}  // namespace

// The order of the AddEnum calls is part of the logic: Samodzielnie, PrzezProgram and
// WszystkiePITZnane test Value() for 0, 1 and 2, while the captions count from 1. Reordering the
// items would switch the method of computing without any error.
void TWyborSposobuUlgiNaDzieci::InitializeChilds() {
  TPFEnum::InitializeChilds();
  const std::string poczatek = "Kwoty przysługujących odliczeń w części E będą obliczone: ";
  UlgaNaDzieciObliczanaSamodzielnie = AddEnum<TUlgaNaDzieciObliczanaSamodzielnie>();
  UlgaNaDzieciObliczanaSamodzielnie->SetCaption(poczatek + "1. samodzielnie");
  UlgaNaDzieciObliczanaPrzezProgram = AddEnum<TUlgaNaDzieciObliczanaPrzezProgram>();
  UlgaNaDzieciObliczanaPrzezProgram->SetCaption(
      poczatek + "2. przez program na podst. ilości pełnych miesięcy wykazanych w części E");
  UlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane =
      AddEnum<TUlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane>();
  UlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane->SetCaption(
      poczatek +
      "3. przez program na podst. ilości pełnych miesięcy wykazanych w części E z założeniem, że "
      "wszystkie \"PIT-y\" małżonków / opiekunów dołączono do tego rozliczenia");
}

// The group and both copies derive from the same base, so each has its own three items. The copies
// do not create further copies, which ends the nesting at one level.
void TPITO_pp1UlgaNaDzieci::InitializeChilds() {
  TWyborSposobuUlgiNaDzieci::InitializeChilds();
  PITO_pp1UlgaNaDzieci_pod = MakeNode<TPITO_pp1UlgaNaDzieci_pod>(this, std::string());
  PITO_pp1UlgaNaDzieci_mal = MakeNode<TPITO_pp1UlgaNaDzieci_mal>(this, std::string());
}

void TWyborWarunkuDochodowegoUlgiNaDzieci::InitializeChilds() {
  TPFEnum::InitializeChilds();
  const std::string malzonkowie = TysiaceLimituUlgiNaDzieci(lpLimitUlgaNaDzieckoDochodZwiazekMal);
  const std::string samotni = TysiaceLimituUlgiNaDzieci(lpLimitUlgaNaDzieckoDochodBezZwiazkuMal);
  DochodMalzonkowWZwiazkuPrzezCalyRok = AddEnum<TDochodMalzonkowWZwiazkuPrzezCalyRok>();
  DochodMalzonkowWZwiazkuPrzezCalyRok->SetCaption(
      "\"łączny\" - małżonków będących w związku małż. przez cały rok nie przekracza kwoty " +
      malzonkowie + " tys. zł");
  DochodOsSamotnieWychowujacejDziecko = AddEnum<TDochodOsSamotnieWychowujacejDziecko>();
  // A single parent is held to the same limit as a married couple, hence malzonkowie here; only
  // the third option uses the other limit.
  DochodOsSamotnieWychowujacejDziecko->SetCaption(
      "os. samotnie wychowującej dziecko nie przekracza " + malzonkowie + " tys. zł.");
  DochodOsNiePozostajacejWZwiazku = AddEnum<TDochodOsNiePozostajacejWZwiazku>();
  DochodOsNiePozostajacejWZwiazku->SetCaption(
      "os. niebędącej w związku małż., (także przez część roku) nie przekracza kwoty " + samotni +
      " tys. zł");
}

void TPITO_pp3UlgaNaDzieci::InitializeChilds() {
  TWyborWarunkuDochodowegoUlgiNaDzieci::InitializeChilds();
  PITO_pp3UlgaNaDzieci_pod = MakeNode<TPITO_pp3UlgaNaDzieci_pod>(this, std::string());
  // Both copies are of the _pod class, unlike those of the method choice, so the class of a node
  // does not tell whose copy it is.
  PITO_pp3UlgaNaDzieci_mal = MakeNode<TPITO_pp3UlgaNaDzieci_pod>(this, std::string());
}

void TPITO_UlgaNaDzieci::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PITO_ppUlgaNaDzieci = MakeNode<TPITO_ppUlgaNaDzieci>(
      this, "Max kwota ulgi prorodzinnej przysługująca " +
                SlowoOsoby(PodatnikOnFormSekcji(this), dekCelKomuCzemu) +
                " obliczona na podst. danych z części E");
  PITO_DochodWarunkujacyOdliczUlgiNaDzieci =
      MakeNode<TPITO_DochodWarunkujacyOdliczUlgiNaDzieci>(this, std::string());
  PITO_pp2UlgaNaDzieci = MakeNode<TPITO_pp2UlgaNaDzieci>(
      this, "Wspólną kwotę ulgi dziel pomiędzy małżonków PO POŁOWIE");
}

void TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci = MakeNode<TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci>(
      this,
      "Kwota z tytułu ulgi na dzieci odliczana przez małżonka / drugiego opiekuna w części "
      "przypadającej na opiekę nad podanym dzieckiem w tym samym czasie");
}

// Scans upwards, so with months 2 and 5 marked it returns the field of month 2. The loop stays
// within the range GetMiesiac accepts, but the twelve fields must already exist.
TPITO_OdliczenieMiesiac* TPITO_OdliczenieMiesiacami::FirstCheckedMounth() const {
  for (int miesiac = 1; miesiac <= 12; ++miesiac)
    if (GetMiesiac(miesiac)->Value()) return GetMiesiac(miesiac);
  return nullptr;
}

void TPITO_OdliczeniePITOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PITO_OdliczenieCalyRok = MakeNode<TPITO_OdliczenieCalyRok>(this, "cały rok albo");
  PITO_OdliczenieMiesiacami = MakeNode<TPITO_OdliczenieMiesiacami>(this, std::string());
  PITO_MaxKwUlgiNaDzieckoZSekcji = MakeNode<TPITO_MaxKwUlgiNaDzieckoZSekcji>(this, std::string());
  PITO_PrzyslugOdliczenieZTytUlgiNaDzieci = MakeNode<TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci>(
      this, "Przysługujące odliczenie z tytułu ulgi na dzieci");
  PITO_MaxKwUlgiNaDzieckoMiesiacami =
      MakeNode<TPITO_MaxKwUlgiNaDzieckoMiesiacami>(this, std::string());
  PITO_NrDzieckaMiesiacami = MakeNode<TPITO_NrDzieckaMiesiacami>(this, std::string());
  // Created last, so that its absence in some years does not shift the position of its siblings.
  // Code that uses the pointer must allow for nullptr.
  if (ThisYear().LiczbaMiesiecyUlgiNaDzieci)
    PITO_LiczbaMiesiecyUlgaNaDzieci = MakeNode<TPITO_LiczbaMiesiecyUlgaNaDzieci>(
        this, "Liczba miesięcy, za które przysługuje odliczenie (w tym niepełnych)");
}

// New fields must not be put between these, since the order of creation sets the positions.
void TPITO_DaneIdentyfikacyjneDziecka::InitializeChilds() {
  TPoleFormularza::InitializeChilds();
  PITO_MaxKwUlgiNaDzieckoWspolna =
      MakeNode<TPITO_MaxKwUlgiNaDzieckoWspolna>(this, "PITO_MaxKwUlgiNaDzieckoWspolna");
  PITO_WymaganeDaneDziecka = MakeNode<TPITO_WymaganeDaneDziecka>(this, std::string());
  PITO_NazwiskoDziecka = MakeNode<TPITO_NazwiskoDziecka>(this, "Nazwisko");
  PITO_PESELDziecka = MakeNode<TPITO_PESELDziecka>(this, "PESEL");
  PITO_DataUrDziecka = MakeNode<TPITO_DataUrDziecka>(this, "Data urodzenia");
  PITO_ImieDziecka = MakeNode<TPITO_ImieDziecka>(this, "Pierwsze imię");
  PITO_DefDataUrodzeniaDziecka = MakeNode<TPITO_DefDataUrodzeniaDziecka>(this, std::string());
  PITO_OdliczeniePITMalzonkow = MakeNode<TPITO_OdliczeniePITMalzonkow>(this, std::string());
}

// True means empty: one child that is not DeepNull, say a typed surname, gives false. Computed
// children such as PITO_MaxKwUlgiNaDzieckoWspolna are tested as well, not just what the user
// types.
Variant TPITO_DaneIdentyfikacyjneDziecka::GetAsVariant() {
  for (TFormNode* dziecko : Childs())
    if (!dziecko->DeepNull()) return Variant::FromBoolean(false);
  return Variant::FromBoolean(true);
}

}  // namespace calc::pito

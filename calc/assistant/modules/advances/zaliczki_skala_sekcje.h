#pragma once
// The positions of one person's advances on a PIT-36/PIT-37: the rows of
// the income sources and the monthly tables of the person's column. A part
// the year of the library has not is nullptr.
#include <array>
#include <optional>

#include "calc/forms/pit_skala/income/agricultural_branches.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc::assistant {

struct TZaliczkiSkalaSekcje {
  TDochodyStosunekPracy* StosunekPracy = nullptr;
  TPIT36PIT37_Emer* Emerytura = nullptr;
  TPIT36_DG* DG = nullptr;
  TPIT36_DSPR* DSPR = nullptr;
  TPIT36PIT37_DzialOsob* DzialOsob = nullptr;
  TPIT36_Najem* Najem = nullptr;
  TPIT36PIT37_Prawa* Prawa = nullptr;
  TPIT36_OdplatZbycInnychRzeczy* OdplatneZbycie = nullptr;
  TPIT36PIT37_InneZrodla* InneZrodla = nullptr;
  // The tables of art. 44 ust. 1b, art. 22e ust. 1, art. 44 ust. 1 and 1a,
  // the art. 30g tax due and paid and the art. 44 ust. 1 advances paid.
  std::array<TTabelaMiesieczna*, 7> Tabele{};
  // The yearly totals of the art. 44 ust. 1 advances due, the art. 30g tax
  // due and paid and the art. 44 ust. 1 advances paid.
  std::array<TPoleFormularza*, 4> Razem{};

  // The month's position of table pTabela; nullptr without the table.
  TPoleFormularza* Miesiac(std::size_t pTabela, int pMiesiac) const {
    return Tabele[pTabela] != nullptr ? Tabele[pTabela]->GetKwotyWMiesiacach(pMiesiac) : nullptr;
  }
};

// The position of the business's advance due that holds the rental's
// advance too when the return shows the two in one position: the advance
// itself, or its first sub-position in the year that has them; nullptr
// without the business's row.
TPoleFormularza* PozycjaZaliczekDGINajmu(const TZaliczkiSkalaSekcje& s);
// The business's and the rental's advances as the assistant put them into
// that position, as addends of their own: a default-made pair when the
// position holds no such addends.
struct TZaliczkiDGINajmu {
  std::optional<Currency> DG;
  std::optional<Currency> Najem;
};
TZaliczkiDGINajmu ZaliczkiWPozycjiDG(const TZaliczkiSkalaSekcje& s);

// The sections of the person's column (1 or 2) of the return.
TZaliczkiSkalaSekcje ZaliczkiSkalaKolumny(TPITSkala& pForm, int pKolumna);
// The sections of the person on the return.
TZaliczkiSkalaSekcje ZaliczkiSkalaOsoby(TPITSkala& pForm, TKogoDane pKogo);

}  // namespace calc::assistant

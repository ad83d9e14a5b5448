#pragma once
// One run of the division of the spouses' child relief (the shared amount's
// calculation): the returns and annexes it walks, the income criterion of a
// single child, and the values it writes.
//
// A run reads values it has written itself (the persons' totals are sums of
// the per-child deductions, the individual amounts grow child by child), so
// its writes are kept here and each field is stored once, at the end of the
// calculation phase: a field written twice in one run would be due again
// and run the division again without end. The check phase runs the same
// steps without storing anything, for the messages.
#include <optional>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/form/whose_data.h"
#include "calc/forms/pito/children.h"
#include "calc/forms/pito/pito.h"

namespace calc {

class TPITSkala;
class TZestawFormularzy;

namespace ulga_dzieci {

using TKwota = std::optional<Currency>;

class TPrzebiegUlgiNaDzieci {
 public:
  // pKomunikaty: the check phase (messages, nothing stored).
  TPrzebiegUlgiNaDzieci(TZestawFormularzy* pZestaw, bool pKomunikaty);

  // ---- The returns and their annexes ----
  // Every PIT-36/PIT-37 of the set, in set order.
  const std::vector<TPITSkala*>& Skale() const { return FSkale; }
  // The person's PIT-36/PIT-37 forms; with pLubWspolne also any form when
  // the spouses file jointly.
  std::vector<TPITSkala*> SkaleOsoby(TKogoDane pOsoba, bool pLubWspolne = false) const;
  static std::vector<pito::TPITO*> Zalaczniki(TPITSkala* pPIT);
  // The annex numbered 1 of the form; nullptr when none.
  static pito::TPITO* ZalacznikNr1(TPITSkala* pPIT);
  // The number of children of the annex; nullopt when not filled.
  static std::optional<int> LiczbaDzieci(pito::TPITO* pPITO);
  static pito::TPITO_OdliczeniePITOsoby* Osoba(pito::TPITO_DaneIdentyfikacyjneDziecka* pBlok,
                                               TKogoDane pOsoba);
  static pito::TPITO_OdliczeniePITOsoby* Pozycja(pito::TPITO_DaneIdentyfikacyjneDziecka* pBlok,
                                                 int pPozycja);
  static pito::TPITO_UlgaNaDzieci* Wiersz(pito::TPITO* pPITO, TKogoDane pOsoba);
  static TPFKwotowe* Suma(pito::TPITO* pPITO, TKogoDane pOsoba);

  // ---- Values as the run sees them ----
  TKwota Czytaj(TPFKwotowe* pPole) const;
  Currency CzytajZero(TPFKwotowe* pPole) const { return Czytaj(pPole).value_or(0); }
  void Zapisz(TPFKwotowe* pPole, TKwota pKwota);
  // Empties a value the program wrote and gives up its mark of a result.
  void UsunWynik(TPFKwotowe* pPole);
  // Gives up what an earlier run wrote: the individual amounts and, when
  // pDzielone (the set divides the relief), the per-child deductions and
  // the persons' totals of every PIT/O.
  void UsunWyniki(bool pDzielone);
  // Stores every written field once (the calculation phase only).
  void Zatwierdz();
  bool Komunikaty() const { return FKomunikaty; }

  // ---- The income criterion of a single child ----
  // pWariantB: the sum of the spouses' incomes also in the second and third
  // cases (the division between separate returns).
  bool KryteriumDochodowe(TKogoDane pOsoba, bool pWariantB);

  // ---- The division between separate returns ----
  void PodzialOsobno(Currency pWspolna);

  TZestawFormularzy* Zestaw() const { return FZestaw; }

 private:
  struct TWpis {
    TPFKwotowe* pole;
    TKwota kwota;
    bool bez_wyniku;
  };
  TWpis* Wpis(TPFKwotowe* pPole);
  const TWpis* Wpis(TPFKwotowe* pPole) const;
  Currency DochodWarunkujacy(pito::TPITO* pPITO, int pPozycja) const;

  TZestawFormularzy* FZestaw;
  bool FKomunikaty;
  std::vector<TPITSkala*> FSkale;
  std::vector<TWpis> FWpisy;
};

// Half of a shared amount in whole grosze, a half grosz up: one spouse's
// part; the other takes the rest, so that the two parts add up to the
// amount to the grosz.
inline Currency PolowaWGroszach(Currency pKwota) {
  constexpr Currency kGrosz = kCurrencyUnitsPerZloty / 100;
  const Currency grosze = pKwota / kGrosz;
  // grosze + 1 cannot leave the range: the amount is divided first.
  return AmountMul(AmountAdd(grosze, 1) / 2, kGrosz);
}

// Empty-aware sum: nothing added to nothing stays nothing.
inline TKwota Dodaj(TKwota pA, TKwota pB) {
  if (!pA) return pB;
  if (!pB) return pA;
  return AmountAdd(*pA, *pB);
}

}  // namespace ulga_dzieci
}  // namespace calc

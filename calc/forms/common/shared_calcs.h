#pragma once
// Computations and checks that several form models make in the same way:
// the statutory employee costs capped by the number of employments and by
// commuting, income from revenue and costs (employment income with its
// capped costs, tickets, authors' costs and 50 % costs), the revenue, cost
// and advance checks, the informations that say why a deduction was cut,
// the monthly medicine deduction of the PIT/O annex and the option group of
// the abolition relief's method.
//
// The routines receive the fields they work on and write results and
// errors into those fields; the callers run them from their own calculation
// and check steps. Reading a field through them links the caller to it as
// any read in a model does.
#include <cstdint>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

class TFormulKogoData;
class TGlobalSettings;

// ---------------------------------------------------------------------------
// Employee costs

// The two option groups that choose the limit of employee costs, with their
// items: the number of employments and commuting from another town.
struct TWyborKosztowPracowniczych {
  TPFEnum* InfoDojazd = nullptr;
  TPFEnum* IloscSP = nullptr;
  TEnumItem* ZJednegoSP = nullptr;
  TEnumItem* ZWieluSP = nullptr;
  TEnumItem* ZDojazdem = nullptr;
  TEnumItem* BezDojazdu = nullptr;
};

// The limit the choices select, the first that holds: several employments
// with commuting; one employment (or no number chosen) with commuting;
// several employments without commuting (or none chosen); one employment
// (or no number chosen) without commuting (or none chosen). 0 for any other
// combination (a group whose items are not given).
std::uint8_t LimitKosztowSP(const TWyborKosztowPracowniczych& pOpcje);

// The capped costs: empty for empty costs; else the costs when they do not
// exceed the limit the choices select, or that limit; empty when no limit
// applies. A year without a value of the limit caps nothing.
void UstawKosztyZLimitu(const TWyborKosztowPracowniczych& pOpcje, TGlobalSettings& pUstawienia,
                        TPFKwotowe* pKosztyZLimitu, TPFKwotowe* pKoszty);

// The information (errInfo, on pPoleKomunikatu) that the costs were cut to
// the limit: only when the costs are filled, the tickets do not exceed the
// capped costs and the costs exceed the limit the choices select.
void OgraniczKosztyDoLimitu(const TWyborKosztowPracowniczych& pOpcje, TGlobalSettings& pUstawienia,
                            TFormNode* pPoleKomunikatu, TPFKwotowe* pKosztyZLimitu,
                            TPFKwotowe* pBilety, TPFKwotowe* pKoszty);

// The costs are filled, the tickets do not exceed the capped costs and the
// costs exceed the limit of one employment, with or without commuting; the
// limits of several employments never answer true.
bool CzyKosztyPrzekraczajaLimit(const TWyborKosztowPracowniczych& pOpcje,
                                TGlobalSettings& pUstawienia, TPFKwotowe* pKosztyZLimitu,
                                TPFKwotowe* pBilety, TPFKwotowe* pKoszty);

// With pSprawdzaj set, the amount filled and the group empty, errMid on the
// group: the number of employments is not given (1), commuting is not given
// (2), the separation allowance is not given while pElement is chosen (3).
void SprawdzWyborOpcjiKosztow1(bool pSprawdzaj, TPoleFormularza* pKwota, TPFEnum* pGrupa);
void SprawdzWyborOpcjiKosztow2(bool pSprawdzaj, TPoleFormularza* pKwota, TPFEnum* pGrupa);
void SprawdzWyborOpcjiKosztow3(bool pSprawdzaj, TPoleFormularza* pKwota, TPFEnum* pGrupa,
                               TEnumItem* pElement);

// Both authors' costs filled: errLow on the second, naming pPozycja.
void SprawdzDwieKwotyNaraz(TPoleFormularza* pPierwsza, TPoleFormularza* pDruga,
                           TPoleFormularza* pPozycja);

// ---------------------------------------------------------------------------
// Income and loss

// Employment income: empty when the revenue, the costs, the tickets, the
// authors' costs and both 50 % amounts are all empty; otherwise
// (R50 + R) − (A + max(K, T) + C50), and 0 in place of a negative result.
// Here and in the cost routines an amount field may be nullptr (a model
// without that amount) and reads, like a disabled one, as empty.
void WyliczKwoteZSzesciuKwot(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pBilety,
                             TPFKwotowe* pDochod, TPFKwotowe* pKosztyZLimitu,
                             TPFKwotowe* pKoszty50Proc, TPFKwotowe* pPrzychod50Proc,
                             TPFKwotowe* pKosztyAutorskie);

// Income: revenue − costs when the costs do not exceed the revenue (empty
// when both are), else empty. Loss: costs − revenue when the revenue does
// not exceed the costs, else empty. Equal amounts give 0 in both.
void WyliczDochod(TPoleFormularza* pPrzychod, TPoleFormularza* pKoszty, TPoleFormularza* pDochod);
void WyliczStrate(TPoleFormularza* pKoszty, TPoleFormularza* pPrzychod, TPoleFormularza* pStrata);
// The same from amounts already added up (unassigned for no amount at all).
void WyliczDochodZKwot(const Variant& pPrzychod, const Variant& pKoszty, TPoleFormularza* pDochod);
void WyliczStrateZKwot(const Variant& pKoszty, const Variant& pPrzychod, TPoleFormularza* pStrata);

// A past loss deducted (an amount above 0 in pStrata): the information
// that a year's loss is deducted over the five following years, at most
// half of it in one year (art. 9 ust. 3) - the return holds only this
// year's deduction, so the rule is told rather than applied.
void InformacjaOOdliczaniuStraty(TPoleFormularza* pStrata);

// ---------------------------------------------------------------------------
// Revenue, costs and advance checks (errLow, each only with pSprawdzaj).
// pPobrana chooses the advance's words: the one the payer collected, else
// the one due.

// "zaliczki pobranej przez płatnika" or "należnej zaliczki".
const char* SlowoZaliczki(bool pPobrana);

// Costs without revenue; or, without both, an advance (pZaliczka may be
// nullptr): on the revenue.
void SprawdzPrzychodyKoszty(bool pSprawdzaj, bool pPobrana, TPoleFormularza* pPrzychod,
                            TPoleFormularza* pZaliczka, TPoleFormularza* pKoszty);
// Revenue without costs: on the costs.
void SprawdzKosztyBezPrzychodu(bool pSprawdzaj, TPoleFormularza* pKoszty,
                               TPoleFormularza* pPrzychod);
// An annuity's advance without its revenue: on the revenue.
void SprawdzZaliczkaRenty(bool pSprawdzaj, bool pPobrana, TPoleFormularza* pPrzychod,
                          TPoleFormularza* pZaliczka);
// Revenue without the advance: on the advance.
void SprawdzZaliczkaNalezna(bool pSprawdzaj, bool pPobrana, TPoleFormularza* pZaliczka,
                            TPoleFormularza* pPrzychod);

// ---------------------------------------------------------------------------
// Informations that a deduction was cut (errInfo, on the deduction). The
// main form is a PIT-28 or a PIT-36/PIT-37, told apart by its symbol; any
// other form gets nothing. pPomniejszony: the cap was the income less the
// deductions of the rows above.

// Cut to the person's income; pPodatnik chooses "podatnika", else "małżonka".
void KomunikatOdliczeniaDlaOsoby(bool pPomniejszony, TPoleFormularza* pOdliczenie,
                                 TFormNode* pFormularzGlowny, bool pPodatnik);
// Cut to 6 % of the income of the section's person, naming the income
// positions of that person on the main form.
void KomunikatOdliczeniaDlaFormularza(bool pPomniejszony, TPoleFormularza* pOdliczenie,
                                      TFormNode* pFormularzGlowny, TFormulKogoData* pSekcja);

// ---------------------------------------------------------------------------
// Monthly medicine deduction of the PIT/O annex

// The PIT/O annexes are found by class name (TPITO) and a month's amounts
// by the class names of the positions and their order: the person's twelve
// amounts spent (TPITO_ppLeki) and twelve amounts to deduct
// (TPITO_ppLekiDoOdliczenia) stand in month order in each annex.

// Sums over every PIT/O annex of the PIT-36/PIT-37 and PIT-28 returns of
// the set, for the person and the month.
struct TSumyLekow {
  Currency Wydane = 0;        // spent
  Currency DoOdliczenia = 0;  // to deduct
  int Licznik = 0;            // annexes whose amount to deduct is filled
};
TSumyLekow SumyLekow(TFormNode* pZestaw, TKogoDane pOsoba, int pMiesiac);
// The count of those annexes.
int LicznikMiesiecyLekowDoOdliczenia(TFormNode* pZestaw, TKogoDane pOsoba, int pMiesiac);

// The amount to deduct of month pMiesiac (pDoOdliczenia, written by the
// calculation unless the switch turns it off) from the amount spent
// (pWydane) and the threshold pProg; with pPelneSprawdzenie the month is
// checked across all the person's PIT/O annexes of the set.
void ObliczOdliczenieLeki(TPFKwotowe* pWydane, TPFKwotowe* pDoOdliczenia,
                          TPFLogiczne* pNieObliczajAutomatem, TFormNode* pFormularzGlowny,
                          int pMiesiac, bool pPelneSprawdzenie, TFormNode* pZestaw,
                          TKogoDane pOsoba, Currency pProg);

// ---------------------------------------------------------------------------
// The method of the abolition relief

VAXO_ELEMENT_WYBORU(TUlgaAbolicyjnaObliczonaPrzezProgram)
VAXO_ELEMENT_WYBORU(TUlgaAbolicyjnaObliczonaSamodzielnie)

class TUlgaAbolicyjnaObliczonaPrzez : public TPFEnum {
  VAXO_NODE_CLASS(TUlgaAbolicyjnaObliczonaPrzez, TPFEnum)

 public:
  using TPFEnum::TPFEnum;
  // The two items; the caption "Kwota ulgi będzie obliczona:" when the
  // creator gave none.
  void InitializeChilds() override;

  TUlgaAbolicyjnaObliczonaPrzezProgram* UlgaAbolicyjnaObliczonaPrzezProgram = nullptr;
  TUlgaAbolicyjnaObliczonaSamodzielnie* UlgaAbolicyjnaObliczonaSamodzielnie = nullptr;
};

}  // namespace calc

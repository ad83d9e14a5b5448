#pragma once
// Parts the PIT-38 and the PIT-39 share: the amounts they take from their
// PIT/ZG annexes and the count of those annexes, the flat-rate taxes of
// art. 30a earned abroad less the tax paid there (art. 30a ust. 9), and the
// note on the whole-złoty rounding of that difference in the additional
// information.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/forms/common/pitzg_flat_queries.h"

namespace calc {

// A column of the PIT/ZG annexes, as a return reads it.
using TKolumnaPITZG = TPFKwotowe* (TZapytaniaPITZGKapitalowe::*)();

// The column summed over the enabled annexes of the list; empty when no
// annex is enabled or all of them leave the column empty.
Variant SumaKolumnyPITZG(TFormulDataList* pLista, TKolumnaPITZG pKolumna);

// The number of enabled annexes of the list; emptied when there is none.
void UstawIloscPITZG(TABSLiczba* pIlosc, TFormulDataList* pLista);

// The explanation of a user's amount that differs from the one taken from
// the PIT/ZG: without an enabled annex, that one is to be attached;
// otherwise pZZalacznikami (which names the position by %s).
TOwned<TError> RozbieznoscKwotyPITZG(TPoleFormularza* pPole, TFormulDataList* pLista,
                                     const char* pZZalacznikami);

// The explanation of a count of PIT/ZG annexes that differs from the
// annexes attached to the return pSymbol ("PIT-38").
TOwned<TError> RozbieznoscIlosciPITZG(TABSLiczba* pIlosc, TFormulDataList* pLista,
                                      const std::string& pSymbol);

// The tax paid abroad that may be set off against a flat-rate tax
// (art. 30a ust. 9): the tax paid (pZaplacony), at most the flat-rate tax
// (pZryczaltowany); empty when nothing was paid. The cut is told on the
// tax paid, naming the total (pRazem), under the full check.
Variant OdliczalnyPodatekZagraniczny(TPFKwotowe* pZryczaltowany, TPFKwotowe* pZaplacony,
                                     TPoleFormularza* pRazem);

// The flat-rate tax less the tax paid abroad, rounded to pKrok (0.01 or
// whole złoty) half away from zero; 0 when the tax paid exceeds it or
// neither amount is filled.
Currency RoznicaPodatkuZagranicznego(TPFKwotowe* pZryczaltowany, TPFKwotowe* pZaplacony,
                                     double pKrok);

// A positive amount that is not a whole number of złoty.
bool KwotaZGroszami(Currency pKwota);

// The additional information keeps the note on the footnote of the
// difference: every earlier copy of pNota is taken out (the field is
// emptied when nothing else is left), and pNota is appended again when
// pDodaj. What the user wrote stays; the text is never a computed result.
void UstawAdnotacje(TPFTekst* pPole, const std::string& pNota, bool pDodaj);

}  // namespace calc

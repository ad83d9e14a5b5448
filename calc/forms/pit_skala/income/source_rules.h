#pragma once
// What the income sections of the PIT-36/PIT-37 share in their rules beside
// person_columns.h: whether a person's column may hold data, the total of a
// domestic and a foreign sub-position, the income and loss of a source from
// its totals, and the spouse-data check of a position.
#include <initializer_list>

namespace calc {

class TFormNode;
class TFormulKogoData;
class TPFKwotowe;
class TPIT36_VaxoZG;
class TPoleFormularza;

// The column is the filer's own, or the spouses are taxed jointly and the
// other spouse's column is open (true outside any column).
bool KolumnaOtwarta(const TFormulKogoData* pKolumna);

// On PIT-37 the domestic sub-position alone, otherwise domestic + foreign;
// empty when the parts taken are empty.
void UstawSumeKrajZagr(TPFKwotowe* pSuma, TPoleFormularza* pKraj, TPoleFormularza* pZagr);

// The income (revenue − costs when the costs do not exceed the revenue) and
// the loss (costs − revenue when the revenue does not exceed the costs) of a
// source from its revenue and cost totals; both are empty when every total
// is. Equal totals give 0 in both.
void UstawDochodZrodla(TPoleFormularza* pDochod, std::initializer_list<TPoleFormularza*> pPrzychody,
                       std::initializer_list<TPoleFormularza*> pKoszty);
void UstawStrateZrodla(TPoleFormularza* pStrata, std::initializer_list<TPoleFormularza*> pPrzychody,
                       std::initializer_list<TPoleFormularza*> pKoszty);

// The PIT/ZG annexes of the person of the node's column; nullptr outside a
// return. The lists open and close with the form kind in their pair's
// calculation, which the reader has done first, so that it reads the lists
// as the form kind leaves them.
TPIT36_VaxoZG* ListaPITZGOsoby(const TFormNode* pNode);

// The spouse-data check of the return (a filled position of the other
// spouse's column while it is closed); only in the check phase.
void SprawdzPoleMalzonka(TPoleFormularza* pPole);

}  // namespace calc

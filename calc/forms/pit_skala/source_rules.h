#pragma once
// What the income sections of the PIT-36/PIT-37 share in their rules: which
// return the model is, whether a person's column may hold data, the total
// of a domestic and a foreign sub-position, the income and loss of a source
// from its totals, and the spouse-data check of a position.
#include <initializer_list>
#include <string_view>

namespace calc {

class TFormNode;
class TFormulKogoData;
class TPFEnum;
class TPFKwotowe;
class TPoleFormularza;

// The return the node lies on has JestemPIT37 chosen. Every other state,
// no kind chosen included, follows the rules of PIT-36.
bool PITSkalaJestPIT37(const TFormNode* pNode);

// The column is the filer's own, or the spouses are taxed jointly and the
// other spouse's column is open (true outside any column).
bool KolumnaOtwarta(const TFormulKogoData* pKolumna);

// The engine's calculation flag: values are written in the calculation
// phase; in the check phase the rules that depend on it keep their values.
bool FazaObliczen(const TFormNode* pNode);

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

// The spouse-data check of the return (a filled position of the other
// spouse's column while it is closed); only in the check phase.
void SprawdzPoleMalzonka(TPoleFormularza* pPole);

// The item of the group whose class is named (or derives from it) is
// chosen.
bool WybranyElementKlasy(TPFEnum* pGrupa, std::string_view pKlasa);

}  // namespace calc

#pragma once
// What the rules of the child relief ask of the return's PIT/O list: the
// first annex (which carries the choices, the count and the person totals),
// the child blocks of every annex in order, and the income condition of a
// single child.
#include <vector>

#include "calc/forms/pito/children.h"

namespace calc::pito {

class TPITO;

// The first PIT/O of the list the node lies in; nullptr outside an annex.
TPITO* PierwszyPITOListy(const TFormNode* pNode);
// The method choice of the first PIT/O (the group, and its owner's copy);
// nullptr outside an annex.
TPITO_pp1UlgaNaDzieci* SposobUlgiNaDzieciListy(const TFormNode* pNode);
TPITO_pp1UlgaNaDzieci_pod* SposobUlgiNaDzieciPodatnikaListy(const TFormNode* pNode);
// The first PIT/O computes the allowed amounts (its automatic flag).
bool UlgaNaDzieciAutomatycznaListy(const TFormNode* pNode);
// The number of children that count, as the first PIT/O shows it (0 when
// empty).
int LiczbaDzieciListy(const TFormNode* pNode);
// The child blocks of every PIT/O of the list, annexes in list order and
// blocks E.1 to E.6 within each.
std::vector<TPITO_DaneIdentyfikacyjneDziecka*> BlokiDzieciListy(const TFormNode* pNode);

// The month (1 to 12) of a month field: its place among the twelve.
int MiesiacPolaPITO(const TFormNode* pNode);
// The column (1 the annex's own person, 2 the other) of the half the node
// lies in.
int KolumnaPolowy(const TFormNode* pNode);

// The same child on another person's annex: names equal ignoring case,
// PESEL and birth date equal, and counting alike.
bool TenSamBlokDziecka(TPITO_DaneIdentyfikacyjneDziecka* pA, TPITO_DaneIdentyfikacyjneDziecka* pB);

// Whether the income condition of a single child holds for the person of
// column pKolumna, by the condition chosen on the first annex pPierwszy. With
// nothing chosen it is taken to hold. pWiersz, when given, is the person's
// relief row, which then carries the information why the condition fails.
bool WarunekDochodowyUlgiNaDzieci(TPITO* pPierwszy, int pKolumna, TPITO_UlgaNaDzieci* pWiersz);

}  // namespace calc::pito

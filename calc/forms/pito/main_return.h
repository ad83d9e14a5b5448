#pragma once
// What the PIT/O annex reads of the return it hangs on (its main form): the
// kind of return, the manner of taxation, and the person's incomes, social
// contributions, tax and health contributions that cap the deductions. All
// positions of the return are reached here, so that the annex's rules name
// them by what they mean.
//
// A PIT/O hangs on a PIT-36/PIT-37 (TPITSkala) or on a PIT-28 (TPIT28). The
// readers of a PIT-36/PIT-37 answer nullptr on a PIT-28 and the other way
// round; the rules that need them leave their values as they are.
#include <cstdint>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/set/form_set_queries.h"
#include "calc/engine/tree/form_node.h"

namespace calc {
class TPIT28;
class TPITSkala;
}  // namespace calc

namespace calc::pito {

// The kind of the main form of a PIT/O. A PIT-36/PIT-37 whose form kind is
// not chosen counts as a PIT-37.
enum TRodzajZeznaniaPITO : std::uint8_t { rzBrak, rzPIT28, rzPIT36, rzPIT37 };

// The main form the node lies on (the nearest form that is not an annex);
// nullptr outside one.
TFormNode* ZeznanieGlowne(const TFormNode* pNode);
TRodzajZeznaniaPITO RodzajZeznaniaGlownego(const TFormNode* pNode);
inline bool NaZeznaniuSkala(TRodzajZeznaniaPITO pRodzaj) {
  return pRodzaj == rzPIT36 || pRodzaj == rzPIT37;
}
// The PIT-36/PIT-37 the node lies on; nullptr on any other.
TPITSkala* ZeznanieSkala(const TFormNode* pNode);

// The PIT-28 the node lies on; nullptr on any other.
TPIT28* ZeznaniePIT28(const TFormNode* pNode);

// The main form is a PIT-36/PIT-37 taxed jointly with a living or a deceased
// spouse.
bool OpodatkowanieWspolneZeznania(const TFormNode* pNode);
// The main form is a PIT-36/PIT-37 taxed individually or as a single parent.
bool OpodatkowanieIndywidualneLubSamotnegoRodzica(const TFormNode* pNode);
// The settlement kind of the set the node lies in (rroUndefined outside one).
TEnumRodzajRozliczenia RodzajRozliczeniaZestawu(const TFormNode* pNode);

// Positions of the person's column of the PIT-36/PIT-37 the node lies on;
// nullptr on another main form or where the return has no such position.
TPFKwotowe* RazemDochodOsoby(const TFormNode* pNode, TKogoDane pOsoba);
TPFKwotowe* DochodMaloletnichDzieciOsoby(const TFormNode* pNode, TKogoDane pOsoba);
TPFKwotowe* SkladkaZUSOsoby(const TFormNode* pNode, TKogoDane pOsoba);
// The person's income after exempt income, losses and social contributions:
// that position of the PIT-36, or, in the years whose return has no such
// position, the same amount from its parts (never below 0); unassigned on
// another main form.
Variant WartoscDochoduPoOdliczenCzesci(const TFormNode* pNode, TKogoDane pOsoba);
TPFKwotowe* DochodDGOsoby(const TFormNode* pNode, TKogoDane pOsoba);
// The foreign social contributions of the person (the sub-position).
TPFKwotowe* ZagranicznaSkladkaZUSOsoby(const TFormNode* pNode, TKogoDane pOsoba);
// The person holds PIT/Z annexes on the return.
bool MaPITZOsoby(const TFormNode* pNode, TKogoDane pOsoba);

// The tax of the return before the deductions from tax, and the health
// contribution of a column (1 the return's own person, 2 the other).
TPFKwotowe* PodatekZeznania(const TFormNode* pNode);
TPFKwotowe* SkladkaZdrowotnaKolumny(const TFormNode* pNode, int pKolumna);

// ---- The PIT-28 ----
// The revenue the deductions from revenue are measured against: the total
// revenue and the revenue set under art. 17 (empty-aware; unassigned on
// another main form).
Variant PrzychodPIT28(const TFormNode* pNode);
// What the deductions from revenue may use up: that revenue less the losses
// of earlier years and the social contributions (unassigned on another main
// form; may be negative).
Variant PrzychodPoOdliczeniachPIT28(const TFormNode* pNode);
// The flat-rate tax less the health contribution (unassigned on another main
// form; may be negative).
Variant RyczaltPoSkladceZdrowotnejPIT28(const TFormNode* pNode);

// The foreign-income choices of a column of the PIT-36: the income raising
// the rate and the income of the proportional method; and whether one of
// the four choices of the return has its item "computed by the user".
TPFEnum* WyborDochodowZagranicznych(const TFormNode* pNode, int pKolumna);
TPFEnum* WyborMetodyProporcjonalnej(const TFormNode* pNode, int pKolumna);
bool DochodyZagraniczneLiczoneSamodzielnie(const TFormNode* pNode);

// ---- The child relief across the set ----
// The person's income the condition of a single child is tested on: the
// income of the person's PIT-36/PIT-37 (never below 0; on a PIT-36 with the
// person's income from abroad that raises the rate) less the person's social
// contributions claimed there, never below 0. On joint taxation the return
// serves both persons. A missing return adds nothing; the PIT-36L and PIT-38
// models do not exist yet and add nothing.
Currency DochodWarunkujacyUlgeNaDzieciOsoby(const TFormNode* pNode, TKogoDane pOsoba);
// The PIT-36/PIT-37 forms of the set that hold PIT/O annexes all belong to
// one person (always so outside a set).
bool PITOWylacznieJednejOsoby(const TFormNode* pNode);
// The relief of the spouses is shared out by the set: they settle jointly,
// or separately with PIT/O annexes on both sides. The per-child allowed
// amounts and the persons' maxima from part E are then the set's to write.
bool UlgaNaDzieciDzielonaPrzezZestaw(const TFormNode* pNode);
// The spouses' joint child-relief amount the set computes on separate
// filing; 0 while the set computes none.
Currency KwotaWspolnaUlgiNaDzieciZestawu(const TFormNode* pNode);
// The PIT/O annexes of the other person's PIT-36/PIT-37 forms in the set,
// each form's list in order (the node's own person is the person of the
// return it lies on).
std::vector<TFormNode*> ZalacznikiPITODrugiejOsoby(const TFormNode* pNode);

}  // namespace calc::pito

#pragma once
// What the set's cross-form rules ask of the forms they join: the returns of
// a kind in the set's order, a field of a return by its class name (in the
// column of a person, where the return keeps one per person), the first
// annex of a kind on a return, and the result values those rules write and
// take back. A rule reads the forms by class name, so it reads nothing while
// the library has no model of a return (the class names are those the
// models give their positions).
#include <string_view>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/money/amount.h"

namespace calc {

class TShapeLookups;
class TZestawFormularzy;

// The main forms of the set of the class named (or a descendant), in the
// set's order; kdUndef takes every person.
std::vector<TCustomFormularzKogoData*> FormularzeZestawu(TZestawFormularzy* pZestaw,
                                                         std::string_view pKlasa,
                                                         TKogoDane pKogoDane = kdUndef);

// The first field of the class named on the form, depth first in creation
// order, not looking into the form's annexes; nullptr when there is none.
// A rule that asks on every pass passes the finds it keeps (the walk reads
// no value, so what it found holds while no node is made or freed).
TPoleFormularza* PoleFormularza(TFormNode* pForm, std::string_view pKlasa,
                                TShapeLookups* pZnalezione = nullptr);
// The same in the column of place pMiejsce: 1 the person the form belongs
// to, 2 the other spouse. A field outside the columns belongs to place 1.
TPoleFormularza* PoleFormularzaWKolumnie(TFormularz* pForm, std::string_view pKlasa, int pMiejsce,
                                         TShapeLookups* pZnalezione = nullptr);
// The option group of the class named on the form; nullptr when there is
// none or the field is no option group.
TPFEnum* GrupaFormularza(TFormNode* pForm, std::string_view pKlasa,
                         TShapeLookups* pZnalezione = nullptr);

// The first annex of the class named among the form's annexes (not their
// own annexes), in tree order, as PierwszyZalacznikKlasy (person_context.h)
// finds it: the annex lists passed are read, on every call, so a reader is
// recalculated when annexes come and go. With pZnalezione the walk is made
// once and a later call reads the same lists again.
TFormularz* ZalacznikFormularza(TFormNode* pForm, std::string_view pKlasa,
                                TShapeLookups* pZnalezione = nullptr);
// The set's first main form of the class named (or a descendant) that
// belongs to the person, as TZestawFormularzy::FormularzOsoby finds it,
// the walk kept like the finds above.
TCustomFormularzKogoData* FormularzOsobyZestawu(TZestawFormularzy* pZestaw, std::string_view pKlasa,
                                                TKogoDane pKogoDane,
                                                TShapeLookups* pZnalezione = nullptr);
// The first PIT/D of the first PIT-28 or PIT-36/PIT-37 of the set that has
// one (TZestawFormularzy::PierwszyZalacznikPITD), its walks kept likewise.
TFormularz* PierwszyZalacznikPITDZestawu(TZestawFormularzy* pZestaw,
                                         TShapeLookups* pZnalezione = nullptr);

// The item at the index of the option group is chosen.
bool WybranoElement(TPFEnum* pGrupa, int pIndex);
// The field is there and holds a value.
bool PoleWypelnione(TPoleFormularza* pPole);

// Takes back what a calculation wrote: a result field is emptied and loses
// its result mark (an option group with its items); the user's values stay.
void WyczyscWynik(TPoleFormularza* pPole);

// A PIT-28/A annex shows revenue other than from rental (business or the
// art. 17 sources), which neither a PIT-16A nor a single parent's or joint
// settlement allows beside it.
bool PIT28AZPrzychodemInnymNizNajem(TFormNode* pPIT28A);

}  // namespace calc

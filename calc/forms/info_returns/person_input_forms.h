#pragma once
// The input forms of one person of a set (PIT-11, PIT-8C, PIT-40A/11A, PIT-R)
// as the person's node of the set asks about them: which forms the person
// has, of which version and scope, and the adding-machine items through which
// a return takes a position of all those forms over.
//
// A form belongs to the person when its whose-data is the person's; a PIT-R
// attached to a PIT-11 belongs to the PIT-11's person. The queries walk the
// set in its order on every call and keep nothing; reading the set's list
// and the forms' choices links a calculating reader to them, so the reader is
// calculated again when forms come and go or change.
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/form/kogo_dane.h"

namespace calc {

class TFormNode;
class TPIT11;
class TPIT40A11A;
class TPIT8C;
class TPITR;
class TZestawFormularzy;

class TFormularzeWejscioweOsoby {
 public:
  // A set of nullptr has no forms.
  TFormularzeWejscioweOsoby(TZestawFormularzy* pZestaw, TKogoDane pKogoDane);
  // The set enclosing the node (nullptr outside one) and the person.
  static TFormularzeWejscioweOsoby Wezla(const TFormNode* pNode, TKogoDane pKogoDane);

  // The person's PIT-11 forms whose version is pVersion (every version when
  // empty), appended to vList; with a nullptr list the walk stops at the
  // first. True when there is one.
  bool PIT11Exists(std::vector<TPIT11*>* vList, std::string_view pVersion = {});
  bool PIT8CExists(std::vector<TPIT8C*>* vList, std::string_view pVersion = {});
  bool PIT40A11AExists(std::vector<TPIT40A11A*>* vList);
  // The person's PIT-R forms of their own.
  bool PITRGlownyExists(std::vector<TPITR*>* vList);
  // The PIT-R forms attached to the person's PIT-11 forms.
  bool PITRZalacznikExists(std::vector<TPITR*>* vList);
  // Both kinds, in the order of the set (a PIT-11's attachments in their
  // own order).
  bool PITRGlownyZalacznikExists(std::vector<TPITR*>* vList);

  // A PIT-11 of the domestic scope.
  bool PIT11Istnieje();
  // A PIT-R of the person's own of the domestic scope.
  bool PITRGlownyIstnieje();
  // A PIT-R of the domestic scope attached to a PIT-11 of the person.
  bool PITRZalaczIstnieje();
  bool PIT40A11AIstnieje();
  // A PIT-40A/11A that is a PIT-40A (the PIT-11A title struck out).
  bool PIT40AIstnieje();
  // A PIT-40A/11A that is a PIT-11A.
  bool PIT11AIstnieje();

 private:
  template <typename T, typename Visit>
  bool Przejdz(Visit&& pVisit);

  TZestawFormularzy* FZestaw;
  TKogoDane FKogoDane;
};

// A new PIT-11 or PIT-40A/11A is the person's first input form when the
// person has neither a PIT-11 of the domestic scope nor any PIT-40A/11A; the
// set's new form is not yet among its forms when this is asked.
bool PierwszyFormularzWejsciowyOsoby(TZestawFormularzy* pZestaw, TKogoDane pKogoDane);

// What a new form of a set does for its person when it is the person's first
// input form (not for a form being loaded from a saved return): the person's
// switches of the automatic split of deductions, social and health
// contributions of the input forms are to be ticked. Those switches belong to
// the person's node of the set, which is not built yet; until it is, this
// records nothing.
void WlaczAutomatycznyPodzialKwotPITWejsciowych(TZestawFormularzy* pZestaw, TKogoDane pKogoDane);

// The step of a new PIT-11 or PIT-40A/11A made under pParent: when the parent
// is a set of forms, no saved form is being loaded (pWczytywany) and the form
// is the person's first input form, the automatic split is switched on.
void PierwszyFormularzWejsciowyUtworzony(TFormNode* pParent, TKogoDane pKogoDane, bool pWczytywany);

// Adds to pCel's adding machine one calculated item per form whose position
// (pPozycja(form)) is filled, with the position's value and the description
// pOpis ("Dane z PIT-11" ...). Called by the target's own calculation: the
// items it added last time are dropped when the target is due again.
template <typename TForm, typename Pozycja>
void DodajDoSumatora(TPoleFormularza* pCel, const std::vector<TForm*>& pFormularze,
                     Pozycja&& pPozycja, const std::string& pOpis) {
  for (TForm* form : pFormularze) {
    TPoleFormularza* zrodlo = pPozycja(form);
    if (zrodlo == nullptr) continue;
    const Variant value = zrodlo->AsVariant();
    if (!value.IsUnassigned()) pCel->SumatorAdd(value, pOpis, true);
  }
}

}  // namespace calc

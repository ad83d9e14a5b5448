#pragma once
// What the PIT-36/PIT-37 asks of a person of the set: the questions the
// set's per-person node (TCalcPodatnik) answers, under the names it gives
// them. That node is not part of the library yet; until it is, this view
// works the answers out from the set's forms on each call.
//
// SHELL: Check1 answers only its first step (a PIT-40A, a PIT-11A, a PIT-11
// or a main PIT-R of the person); the step over the PIT-8C scholarships
// needs the person's scholarship fields, which come with the person node.
// The rest answers as the person node will.
#include <vector>

#include "calc/engine/form/kogo_dane.h"

namespace calc {

class TFormNode;
class TPIT11;
class TZestawFormularzy;

class TZapytaniaOsoby {
 public:
  // The person of the set enclosing the node (no forms outside a set).
  TZapytaniaOsoby(const TFormNode* pNode, TKogoDane pOsoba);

  // The person has a payer's information form that matters for the return.
  bool Check1();
  // The person has a PIT-36/PIT-37 of that kind; a joint return of the
  // spouses belongs to both.
  bool PIT36Istnieje();
  bool PIT37Istnieje();
  // A PIT-11 of the domestic scope.
  bool PIT11Istnieje();
  // The person's PIT-11 forms, in the set's order.
  std::vector<TPIT11*> PIT11();

 private:
  bool PITSkalaIstnieje(bool pPIT36);

  TZestawFormularzy* FZestaw;
  TKogoDane FOsoba;
};

}  // namespace calc

#pragma once
// What the income sections of the PIT-36/PIT-37 ask of the set's node of one
// person (TCalcPodatnik): its income-source predicate Check1, whether the
// person has a PIT-36 or a PIT-37, and the person's PIT-11 forms.
//
// SHELL: the per-person node of the set is not built yet. Until it is, these
// questions are answered here from the set's forms directly:
// - Check1 takes a PIT-40A, PIT-11A, PIT-11 or main PIT-R of the person, and
//   a PIT-8C of version "8" with a scholarship after the tax-free amount or a
//   revenue under art. 20 ust. 1; the two tests that read the person's
//   scholarship-payer choice and joint scholarship amount (fields of the
//   person node) answer false;
// - PIT36Istnieje / PIT37Istnieje look for the person's PIT-36/PIT-37 (a
//   joint return belongs to both persons) and its form kind;
// - PIT11Exists is the person's input-form query.
// When the person node comes, these forward to it and this file goes.
#include <vector>

#include "calc/engine/form/kogo_dane.h"

namespace calc {

class TFormNode;
class TPIT11;

class TCalcPodatnikZapytania {
 public:
  // The person pKogoDane of the set enclosing pNode (no set: no forms).
  TCalcPodatnikZapytania(const TFormNode* pNode, TKogoDane pKogoDane);

  bool Check1();
  bool PIT36Istnieje();
  bool PIT37Istnieje();
  // The person's PIT-11 forms appended to vList in the set's order; true when
  // there is one.
  bool PIT11Exists(std::vector<TPIT11*>* vList);

 private:
  bool PITSkalaRodzaju(bool pPIT36);

  const TFormNode* FWezel;
  TKogoDane FKogoDane;
};

}  // namespace calc

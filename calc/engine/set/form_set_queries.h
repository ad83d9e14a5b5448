#pragma once
// What forms, annexes and annex lists ask of the set of forms that holds
// them. The set of forms implements TFormSetQueries; forms find it as their
// nearest ancestor of kind nkZestawFormularzy, so the engine's form classes
// need not know the set's class.
#include <cstdint>

namespace calc {

class TFormNode;
class TFormularz;

// The settlement kind of a return, as the set reads it from its option group.
enum TEnumRodzajRozliczenia : std::uint8_t {
  rroPodatnika,                         // individual
  rroOsobySamotnieWychowujacejDziecko,  // single parent
  rroMalzonkowRazem,                    // spouses jointly
  rroMalzonkowOsobno,                   // spouses separately
  rroUndefined,                         // nothing chosen
};

class TFormSetQueries {
 public:
  virtual TEnumRodzajRozliczenia _RodzajRozliczenia() = 0;
  // A whose-data form or annex has just been built inside the set (the set
  // notes it for the assistant and refreshes its address synchronisation).
  virtual void FormularzDodany(TFormularz* pForm) = 0;

 protected:
  ~TFormSetQueries() = default;
};

// The set of forms enclosing the node; nullptr outside one.
TFormSetQueries* FormSetOf(const TFormNode* pNode);

// Spouses file jointly or separately: forms then say whose they are.
inline bool RozliczenieMalzonkow(TEnumRodzajRozliczenia pRodzaj) {
  return pRodzaj == rroMalzonkowRazem || pRodzaj == rroMalzonkowOsobno;
}

}  // namespace calc

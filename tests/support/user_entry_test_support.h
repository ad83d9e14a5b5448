#pragma once
// Entries typed by the user into positions that the calculation fills. An
// entry that is not locked holds only while it is the user's latest edit;
// a test that types several such positions locks each as the user's own, as
// the program does when the user locks a position against calculation.
#include "calc/engine/fields/fields_amount.h"

namespace calc::test {

inline void WpiszWlasne(TPFKwotowe* pPole, Currency pKwota) {
  pPole->SetValue(pKwota);
  pPole->SetCalcLockByUser(true);
}

}  // namespace calc::test

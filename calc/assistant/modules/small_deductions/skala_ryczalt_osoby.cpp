// What the modules with one amount for the scale and one for the lump-sum
// return, deducted from tax on PIT/O, share.
#include "calc/assistant/modules/small_deductions/skala_ryczalt_osoby.h"

#include "calc/assistant/modules/income/income_support.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {

// Gives several relief modules one implementation of writing, emptying and reading back a scale
// and a lump-sum amount. The derived collection hands its field finder to the constructor, and the
// passes reach the form through that FPole alone. Derived classes still have to supply AddKogo and
// ItemClass, which make their own item type.
void TOdlSkalaRyczalt::CreateChildren() {
  TOdlOsoba::CreateChildren();
  FSkala = NewAsyCurrency(this);
  FRyczalt = NewAsyCurrency(this);
}

void TOdlSkalaRyczalt::CheckErrors() {
  TOdlOsoba::CheckErrors();
  if (Kogo() == kdMal && AsySpouseDeceased(*this)) OdlWarnDeceased({FRyczalt}, {});
}

TEnumRodzajRozliczenia TOdlSkalaRyczaltCol::RequiredRodzajRozliczenia(
    TEnumRodzajRozliczenia pValue) {
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TOdlSkalaRyczalt*>(node);
    // Either amount of the spouse is enough, and the incoming value is not looked at:
    // rroMalzonkowOsobno becomes rroMalzonkowRazem as well.
    if (item != nullptr && item->Kogo() == kdMal &&
        (!item->FSkala->DeepNull() || !item->FRyczalt->DeepNull()))
      return rroMalzonkowRazem;
  }
  return pValue;
}

void TOdlSkalaRyczaltCol::UpdateForms() {
  TOdlOsobaCol::UpdateForms();
  for (TSubNode* node : Items()) {
    auto* item = dynamic_cast<TOdlSkalaRyczalt*>(node);
    if (item == nullptr) continue;
    // The flag passed to OdlWrite picks the return, true for lump-sum and false for scale;
    // Rebuild's selector must keep the same pairing.
    if (!item->FRyczalt->DeepEmpty()) OdlWrite(*this, item->Kogo(), true, item->FRyczalt, FPole);
    if (!item->FSkala->DeepEmpty()) OdlWrite(*this, item->Kogo(), false, item->FSkala, FPole);
  }
}

void TOdlSkalaRyczaltCol::ClearForms() {
  TOdlOsobaCol::ClearForms();
  OdlClearEverywhere(*this, FPole);
}

void TOdlSkalaRyczaltCol::Rebuild() {
  OdlRebuildAmounts(
      *this, false, FPole, [](TPoleFormularza* pField) { return !pField->DeepEmpty(); },
      [](TOdlOsoba* pItem, bool pRyczalt) -> TAsyField* {
        // Holds only while derived collections make items that descend from TOdlSkalaRyczalt.
        auto* item = static_cast<TOdlSkalaRyczalt*>(pItem);
        return pRyczalt ? item->FRyczalt : item->FSkala;
      });
}

}  // namespace calc::assistant

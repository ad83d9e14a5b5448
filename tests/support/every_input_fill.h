#pragma once
// Every input position of a form filled with a plausible value of its type,
// for the tests that carry a whole return somewhere and compare it after:
// through the program's items (WypelnijPozycje) or, for forms and annexes
// the program does not map, through the model's fields (WypelnijPola). k
// counts the positions filled so far and makes every value different.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "shared/data_transfer_wrappers.h"

namespace calc::test::every_input {

using vaxo::IPtr;

// A plausible value of the item's type for the k-th input position: amounts
// of a few thousand złoty with grosze, small counts, dates of the tax year,
// ticked boxes and short texts.
inline void WpiszPozycje(vaxo::IDataTransferItem* item, int k) {
  switch (item->DataType()) {
    case vaxo::dtt_Currency:
      item->SetAsCurr((1000 + 37 * k) * 10000 + (k % 100) * 100);
      break;
    case vaxo::dtt_Integer:
      item->SetAsInt(1 + k % 9);
      break;
    case vaxo::dtt_Float:
      item->SetAsFloat(10.0L + (k % 80));
      break;
    case vaxo::dtt_DateTime:
      item->SetAsDate(43101.0 + (k % 360));  // days of 2018
      break;
    case vaxo::dtt_Bool:
      item->SetAsBool(true);
      break;
    case vaxo::dtt_Text:
      item->SetAsString("Tekst " + std::to_string(k));
      break;
    default:
      break;
  }
}

// Every input position of the form's items (results and disabled ones left
// alone).
inline int WypelnijPozycje(vaxo::IDataTransferForm* form, int& k) {
  int filled = 0;
  for (std::int32_t i = 0; i < form->ItemCount(); ++i) {
    IPtr<vaxo::IDataTransferItem> item = form->GetItem(i);
    bool result = true;
    bool enabled = false;
    if (item->IsResultField(&result) != vaxo::S_OK || result) continue;
    if (item->GetEnabled(&enabled) != vaxo::S_OK || !enabled) continue;
    WpiszPozycje(item.get(), ++k);
    ++filled;
  }
  return filled;
}

// Forms whose positions the program does not map: every input field of the
// model is written directly, as a map would.
inline int WypelnijPola(TFormNode* node, int& k) {
  int filled = 0;
  for (TFormNode* child : node->Childs()) {
    if (child->IsForm()) continue;
    filled += WypelnijPola(child, k);
  }
  if (!node->Is<TPoleFormularza>() || !node->Enabled()) return filled;
  if (static_cast<TPoleFormularza*>(node)->IsResultField()) return filled;
  ++k;
  if (node->Is<TPFKwotowe>())
    static_cast<TPFKwotowe*>(node)->SetValue((500 + 13 * k) * 10000 + (k % 100) * 100);
  else if (node->Is<TPFNumeryczne>())
    static_cast<TPFNumeryczne*>(node)->SetValue(1 + k % 9);
  else if (node->Is<TPFDouble>())
    static_cast<TPFDouble*>(node)->SetValue(10.0L + (k % 80));
  else if (node->Is<TPFData>())
    static_cast<TPFData*>(node)->SetValue(43101.0 + (k % 360));
  else if (node->Is<TPFTekst>())
    static_cast<TPFTekst*>(node)->SetValue("Pole " + std::to_string(k));
  else if (node->Is<TPFLogiczne>() && !node->Is<TEnumItem>())
    static_cast<TPFLogiczne*>(node)->SetValue(true);
  else
    return filled;
  return filled + 1;
}

}  // namespace calc::test::every_input

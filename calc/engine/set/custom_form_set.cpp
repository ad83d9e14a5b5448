/*
 * Registers the set with its global settings for as long as it lives, and turns the four items of
 * the settlement-kind group into one enum value. The group pointer is null until a derived set
 * fills it, so the reading has an answer for that case too.
 */
#include "calc/engine/set/custom_form_set.h"

#include <array>
#include <utility>

#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tree/global_settings.h"

namespace calc {

TCustomZestawFormularzy::TCustomZestawFormularzy(std::unique_ptr<TGlobalSettings> ASettings,
                                                 const std::string& ACaption, bool AEnabled)
    : TKogoDaneNode<TFormulDataList>(std::move(ASettings), ACaption, AEnabled) {
  GlobalSettings().SetFormSetQueries(this, this);
}

TCustomZestawFormularzy::~TCustomZestawFormularzy() {
  // Clears the registration only while it is still this set's own, so one made later by another
  // node stays.
  if (GlobalSettings().FormSetQueriesNode() == this)
    GlobalSettings().SetFormSetQueries(nullptr, nullptr);
}

TEnumRodzajRozliczenia TCustomZestawFormularzy::_RodzajRozliczenia() {
  if (RodzajRozliczenia == nullptr) return rroUndefined;
  const std::array<std::pair<TEnumItem*, TEnumRodzajRozliczenia>, 4> items = {{
      {RodzajRozliczenia->RozliczeniePodatnika, rroPodatnika},
      {RodzajRozliczenia->RozliczenieOsobySamotnieWychowujacejDziecko,
       rroOsobySamotnieWychowujacejDziecko},
      {RodzajRozliczenia->RozliczenieMalzonkowRazem, rroMalzonkowRazem},
      {RodzajRozliczenia->RozliczenieMalzonkowOsobno, rroMalzonkowOsobno},
  }};
  for (const auto& [item, rodzaj] : items)
    if (item != nullptr && item->Value()) return rodzaj;
  return rroUndefined;
}

}  // namespace calc

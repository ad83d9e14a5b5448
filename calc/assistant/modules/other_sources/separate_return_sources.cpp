// What the modules of separate returns share.
#include "calc/assistant/modules/other_sources/separate_return_sources.h"

#include "calc/assistant/modules/business/business_support.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc::assistant {

// Stateless helpers for the separate-return modules: a message and check for a deceased spouse,
// tests for fields free of user input, and the list of PIT/ZG annexes that those modules walk when
// they clear or rebuild a return.
std::string OSSeparateReturnDeceasedText() {
  return DGDeceasedText(
      "Określono, że małżonek zmarł w trakcie %d r. lub po upływie %d r. przed złożeniem zeznania "
      "podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" - za osobę zmarłą nie składa "
      "się do urzędu skarbowego jej odrębnych zeznań. Usuń dane trafiające na odrębne zeznania.");
}

void OSCheckDeceased(TKogoNode& pItem, const std::string& pText) {
  if (pItem.Kogo() == kdMal && AsySpouseDeceased(pItem))
    pItem.UserMessageCls()->Add(pText, vaxo::err_Mid);
}

bool OSNoUserData(std::initializer_list<TPoleFormularza*> pFields) {
  // A null field counts as free, and so does an empty list.
  for (TPoleFormularza* field : pFields)
    if (field != nullptr && !field->BrakDanychUzytkownika()) return false;
  return true;
}

std::function<bool(TPITZG*)> OSRowsFree(TOSRowsOf pRowsOf, bool pPartB) {
  // The rows are looked up anew for each annex passed in. The tax row counts only for part B, so a
  // tax typed there does not block part A.
  return [pRowsOf, pPartB](TPITZG* pZG) {
    const TOSRowsZG rows = pRowsOf(pZG);
    return pPartB ? OSNoUserData({rows.PrzychodB, rows.KosztyB, rows.Podatek})
                  : OSNoUserData({rows.PrzychodA, rows.KosztyA});
  };
}

std::vector<TPITZG*> OSAnnexes(TVaxoZG* pList) {
  std::vector<TPITZG*> annexes;
  if (pList == nullptr) return annexes;
  // Entries that are not a TPITZG are skipped, so an index in the result may differ from the one
  // in the list.
  for (int i = 0; i < pList->GetCountWithoutCalcInvok(); ++i)
    if (auto* annex = dynamic_cast<TPITZG*>(pList->GetItem(i))) annexes.push_back(annex);
  return annexes;
}

}  // namespace calc::assistant

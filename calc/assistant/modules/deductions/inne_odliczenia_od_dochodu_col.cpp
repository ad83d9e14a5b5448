// The module of other deductions from income.
#include "calc/assistant/modules/deductions/inne_odliczenia_od_dochodu_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TInneOdliczeniaOdDochoduCol* NewInneOdliczeniaOdDochoduCol(TSysNode* parent) {
  return NewNode<TNodeObject<TInneOdliczeniaOdDochoduCol,
                             TAsyCollectionFacade<vaxo::IInneOdliczeniaOdDochoduCol>>>(parent);
}

}  // namespace calc::assistant

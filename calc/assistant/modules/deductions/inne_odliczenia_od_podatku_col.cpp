// The module of other deductions from tax.
#include "calc/assistant/modules/deductions/inne_odliczenia_od_podatku_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TInneOdliczeniaOdPodatkuCol* NewInneOdliczeniaOdPodatkuCol(TSysNode* parent) {
  return NewNode<TNodeObject<TInneOdliczeniaOdPodatkuCol,
                             TAsyCollectionFacade<vaxo::IInneOdliczeniaOdPodatkuCol>>>(parent);
}

}  // namespace calc::assistant

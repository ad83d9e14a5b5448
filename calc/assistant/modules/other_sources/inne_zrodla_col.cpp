// The module of income from other sources.
#include "calc/assistant/modules/other_sources/inne_zrodla_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TInneZrodlaCol* NewInneZrodlaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TInneZrodlaCol, TAsyCollectionFacade<vaxo::IInneZrodlaCol>>>(parent);
}

}  // namespace calc::assistant

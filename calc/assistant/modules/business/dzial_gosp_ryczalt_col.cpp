// The module of business income taxed as a lump sum.
#include "calc/assistant/modules/business/dzial_gosp_ryczalt_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TDzialGospRyczaltCol* NewDzialGospRyczaltCol(TSysNode* parent) {
  return NewNode<
      TNodeObject<TDzialGospRyczaltCol, TAsyCollectionFacade<vaxo::IDzialGospRyczaltCol>>>(parent);
}

}  // namespace calc::assistant

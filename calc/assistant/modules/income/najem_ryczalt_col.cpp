// The module of rental income taxed as a lump sum.
#include "calc/assistant/modules/income/najem_ryczalt_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TNajemRyczaltCol* NewNajemRyczaltCol(TSysNode* parent) {
  return NewNode<TNodeObject<TNajemRyczaltCol, TAsyCollectionFacade<vaxo::INajemRyczaltCol>>>(
      parent);
}

}  // namespace calc::assistant

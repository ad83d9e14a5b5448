// The module of donations.
#include "calc/assistant/modules/deductions/darowizny_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TDarowiznaCol* NewDarowiznaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TDarowiznaCol, TAsyCollectionFacade<vaxo::IDarowiznaCol>>>(parent);
}

}  // namespace calc::assistant

// The module of the internet relief.
#include "calc/assistant/modules/small_deductions/internet_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TInternetCol* NewInternetCol(TSysNode* parent) {
  return NewNode<TNodeObject<TInternetCol, TAsyCollectionFacade<vaxo::IInternetCol>>>(parent);
}

}  // namespace calc::assistant

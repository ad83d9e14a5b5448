// The module of the IKZE payments.
#include "calc/assistant/modules/small_deductions/ikze_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TIKZECol* NewIKZECol(TSysNode* parent) {
  return NewNode<TNodeObject<TIKZECol, TAsyCollectionFacade<vaxo::IIKZECol>>>(parent);
}

}  // namespace calc::assistant

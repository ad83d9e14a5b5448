// The module of the training of apprentices.
#include "calc/assistant/modules/small_deductions/wyszkol_uczniow_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TWyszkolUczniowCol* NewWyszkolUczniowCol(TSysNode* parent) {
  return NewNode<TNodeObject<TWyszkolUczniowCol, TAsyCollectionFacade<vaxo::IWyszkolUczniowCol>>>(
      parent);
}

}  // namespace calc::assistant

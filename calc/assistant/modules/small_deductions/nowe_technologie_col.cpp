// The module of the new technologies relief.
#include "calc/assistant/modules/small_deductions/nowe_technologie_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TNoweTechnologieCol* NewNoweTechnologieCol(TSysNode* parent) {
  return NewNode<TNodeObject<TNoweTechnologieCol, TAsyCollectionFacade<vaxo::INoweTechnologieCol>>>(
      parent);
}

}  // namespace calc::assistant

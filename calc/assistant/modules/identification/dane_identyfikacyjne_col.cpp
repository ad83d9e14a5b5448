// The module of the persons' identification data.
#include "calc/assistant/modules/identification/dane_identyfikacyjne_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TAsyDaneIdentyfikacyjneCol* NewAsyDaneIdentyfikacyjneCol(TSysNode* parent) {
  return NewNode<
      TNodeObject<TAsyDaneIdentyfikacyjneCol, TAsyCollectionFacade<vaxo::IDaneIdentyfikacyjneCol>>>(
      parent);
}

void TAsyDaneIdentyfikacyjneCol::UpdateForms_Direct() {}

}  // namespace calc::assistant

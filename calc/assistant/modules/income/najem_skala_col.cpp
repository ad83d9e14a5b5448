// The module of rental income on the scale.
#include "calc/assistant/modules/income/najem_skala_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TNajemSkalaCol* NewNajemSkalaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TNajemSkalaCol, TAsyCollectionFacade<vaxo::INajemSkalaCol>>>(parent);
}

}  // namespace calc::assistant

// The module of pensions.
#include "calc/assistant/modules/employment/emerytura_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TEmeryturaCol* NewEmeryturaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TEmeryturaCol, TAsyCollectionFacade<vaxo::IEmeryturaCol>>>(parent);
}

}  // namespace calc::assistant

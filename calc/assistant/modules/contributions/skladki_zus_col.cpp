// The module of the social and health contributions.
#include "calc/assistant/modules/contributions/skladki_zus_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TSkladkiZusCol* NewSkladkiZusCol(TSysNode* parent) {
  return NewNode<TNodeObject<TSkladkiZusCol, TAsyCollectionFacade<vaxo::ISkladkiZusCol>>>(parent);
}

}  // namespace calc::assistant

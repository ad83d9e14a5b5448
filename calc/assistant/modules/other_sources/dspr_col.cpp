// The module of special branches of agricultural production kept in books.
#include "calc/assistant/modules/other_sources/dspr_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TDzialySpecjalneProdukcjiRolnejCol* NewDzialySpecjalneProdukcjiRolnejCol(TSysNode* parent) {
  return NewNode<TNodeObject<TDzialySpecjalneProdukcjiRolnejCol,
                             TAsyCollectionFacade<vaxo::IDzialySpecjalneProdukcjiRolnejCol>>>(
      parent);
}

bool TDzialySpecjalneProdukcjiRolnejCol::HasData(TKogoDane, bool) { return false; }

}  // namespace calc::assistant

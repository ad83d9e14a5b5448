// The module of special branches of agricultural production without books.
#include "calc/assistant/modules/other_sources/dspr_bez_ksiag_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TDzialySpecjalneProdukcjiRolnej_BezKsiagCol* NewDzialySpecjalneProdukcjiRolnej_BezKsiagCol(
    TSysNode* parent) {
  return NewNode<
      TNodeObject<TDzialySpecjalneProdukcjiRolnej_BezKsiagCol,
                  TAsyCollectionFacade<vaxo::IDzialySpecjalneProdukcjiRolnej_BezKsiagCol>>>(parent);
}

}  // namespace calc::assistant

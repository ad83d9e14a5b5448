// The module of the paid disposal of things.
#include "calc/assistant/modules/other_sources/odplatne_zbycie_rzeczy_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TOdplatneZbycieRzeczyArt10Col* NewOdplatneZbycieRzeczyArt10Col(TSysNode* parent) {
  return NewNode<TNodeObject<TOdplatneZbycieRzeczyArt10Col,
                             TAsyCollectionFacade<vaxo::IOdplatneZbycieRzeczyArt10Col>>>(parent);
}

}  // namespace calc::assistant

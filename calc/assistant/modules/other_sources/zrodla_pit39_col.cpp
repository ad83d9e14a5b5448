// The module of the sources of the PIT-39.
#include "calc/assistant/modules/other_sources/zrodla_pit39_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TZrodloPIT39Col* NewZrodloPIT39Col(TSysNode* parent) {
  return NewNode<TNodeObject<TZrodloPIT39Col, TAsyCollectionFacade<vaxo::IZrodloPIT39Col>>>(parent);
}

}  // namespace calc::assistant

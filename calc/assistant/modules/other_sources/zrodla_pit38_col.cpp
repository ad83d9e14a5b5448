// The module of the sources of the PIT-38.
#include "calc/assistant/modules/other_sources/zrodla_pit38_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TZrodloPIT38Col* NewZrodloPIT38Col(TSysNode* parent) {
  return NewNode<TNodeObject<TZrodloPIT38Col, TAsyCollectionFacade<vaxo::IZrodloPIT38Col>>>(parent);
}

}  // namespace calc::assistant

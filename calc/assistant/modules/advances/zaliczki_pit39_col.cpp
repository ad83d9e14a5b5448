// The module of the advances of the PIT-39.
#include "calc/assistant/modules/advances/zaliczki_pit39_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TZaliczkiPIT39Col* NewZaliczkiPIT39Col(TSysNode* parent) {
  return NewNode<TNodeObject<TZaliczkiPIT39Col, TAsyCollectionFacade<vaxo::IZaliczkiPIT39Col>>>(
      parent);
}

TSubNode* TZaliczkiPIT39Col::Add(TKogoDane kogo) { return FirstItemOf(kogo); }

}  // namespace calc::assistant

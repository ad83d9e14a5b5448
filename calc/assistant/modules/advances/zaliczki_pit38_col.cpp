// The module of the advances of the PIT-38.
#include "calc/assistant/modules/advances/zaliczki_pit38_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TZaliczkiPIT38Col* NewZaliczkiPIT38Col(TSysNode* parent) {
  return NewNode<TNodeObject<TZaliczkiPIT38Col, TAsyCollectionFacade<vaxo::IZaliczkiPIT38Col>>>(
      parent);
}

TSubNode* TZaliczkiPIT38Col::Add(TKogoDane kogo) { return FirstItemOf(kogo); }

}  // namespace calc::assistant

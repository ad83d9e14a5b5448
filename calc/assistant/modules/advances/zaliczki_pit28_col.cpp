// The module of the advances of the PIT-28.
#include "calc/assistant/modules/advances/zaliczki_pit28_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TZaliczkiPIT28Col* NewZaliczkiPIT28Col(TSysNode* parent) {
  return NewNode<TNodeObject<TZaliczkiPIT28Col, TAsyCollectionFacade<vaxo::IZaliczkiPIT28Col>>>(
      parent);
}

TSubNode* TZaliczkiPIT28Col::Add(TKogoDane kogo) { return FirstItemOf(kogo); }

}  // namespace calc::assistant

// The module of the advances of the PIT-36L.
#include "calc/assistant/modules/advances/zaliczki_pit36l_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TZaliczkiPIT36LCol* NewZaliczkiPIT36LCol(TSysNode* parent) {
  return NewNode<TNodeObject<TZaliczkiPIT36LCol, TAsyCollectionFacade<vaxo::IZaliczkiPIT36LCol>>>(
      parent);
}

TSubNode* TZaliczkiPIT36LCol::Add(TKogoDane kogo) { return FirstItemOf(kogo); }

}  // namespace calc::assistant

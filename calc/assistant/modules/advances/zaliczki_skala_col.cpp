// The module of the advances of the scale return.
#include "calc/assistant/modules/advances/zaliczki_skala_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TZaliczkiSkalaCol* NewZaliczkiSkalaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TZaliczkiSkalaCol, TAsyCollectionFacade<vaxo::IZaliczkiSkalaCol>>>(
      parent);
}

TSubNode* TZaliczkiSkalaCol::Add(TKogoDane kogo) { return FirstItemOf(kogo); }

}  // namespace calc::assistant

// The module of the refund of wrongly received benefits.
#include "calc/assistant/modules/deductions/zwrot_swiadczen_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TZwrotNienalezniePobranychSwiadczenCol* NewZwrotNienalezniePobranychSwiadczenCol(TSysNode* parent) {
  return NewNode<TNodeObject<TZwrotNienalezniePobranychSwiadczenCol,
                             TAsyCollectionFacade<vaxo::IZwrotNienalezniePobranychSwiadczenCol>>>(
      parent);
}

}  // namespace calc::assistant

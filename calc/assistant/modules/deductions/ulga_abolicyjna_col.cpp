// The module of the abolition relief.
#include "calc/assistant/modules/deductions/ulga_abolicyjna_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TUlgaAbolicyjnaCol* NewUlgaAbolicyjnaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TUlgaAbolicyjnaCol, TAsyCollectionFacade<vaxo::IUlgaAbolicyjnaCol>>>(
      parent);
}

}  // namespace calc::assistant

// The module of the rehabilitation relief.
#include "calc/assistant/modules/deductions/rehabilitacja_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TRehabilitacjaCol* NewRehabilitacjaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TRehabilitacjaCol, TAsyCollectionFacade<vaxo::IRehabilitacjaCol>>>(
      parent);
}

}  // namespace calc::assistant

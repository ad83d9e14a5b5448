// The module of the child relief.
#include "calc/assistant/modules/deductions/ulga_na_dzieci_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TUlgaNaDzieciCol* NewUlgaNaDzieciCol(TSysNode* parent) {
  return NewNode<TNodeObject<TUlgaNaDzieciCol, TAsyCollectionFacade<vaxo::IUlgaNaDzieciCol>>>(
      parent);
}

}  // namespace calc::assistant

// The module of the social contributions of a business.
#include "calc/assistant/modules/small_deductions/skladki_spol_gosp_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TSkladkiSpolGospCol* NewSkladkiSpolGospCol(TSysNode* parent) {
  return NewNode<TNodeObject<TSkladkiSpolGospCol, TAsyCollectionFacade<vaxo::ISkladkiSpolGospCol>>>(
      parent);
}

}  // namespace calc::assistant

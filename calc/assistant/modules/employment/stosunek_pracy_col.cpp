// The module of income from employment.
#include "calc/assistant/modules/employment/stosunek_pracy_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TStosunekPracyCol* NewStosunekPracyCol(TSysNode* parent) {
  return NewNode<TNodeObject<TStosunekPracyCol, TAsyCollectionFacade<vaxo::IStosunekPracyCol>>>(
      parent);
}

}  // namespace calc::assistant

// The module of personal activity income.
#include "calc/assistant/modules/employment/dzialalnosc_osobista_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TDzialalnoscOsobistaCol* NewDzialalnoscOsobistaCol(TSysNode* parent) {
  return NewNode<
      TNodeObject<TDzialalnoscOsobistaCol, TAsyCollectionFacade<vaxo::IDzialalnoscOsobistaCol>>>(
      parent);
}

}  // namespace calc::assistant

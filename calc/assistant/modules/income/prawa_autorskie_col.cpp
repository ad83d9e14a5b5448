// The module of income from author's rights.
#include "calc/assistant/modules/income/prawa_autorskie_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TPrawaAutorskieCol* NewPrawaAutorskieCol(TSysNode* parent) {
  return NewNode<TNodeObject<TPrawaAutorskieCol, TAsyCollectionFacade<vaxo::IPrawaAutorskieCol>>>(
      parent);
}

}  // namespace calc::assistant

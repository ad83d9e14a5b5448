// The module of unregistered activity.
#include "calc/assistant/modules/business/dzialalnosc_nierejestrowana_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TDzialalnoscNierejestrowanaCol* NewDzialalnoscNierejestrowanaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TDzialalnoscNierejestrowanaCol,
                             TAsyCollectionFacade<vaxo::IDzialalnoscNierejestrowanaCol>>>(parent);
}

}  // namespace calc::assistant

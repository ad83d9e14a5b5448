// The module of the sale of processed agricultural products.
#include "calc/assistant/modules/business/sprz_przet_prod_ryczalt_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TSprzPrzetProdRosZwierzRyczaltCol* NewSprzPrzetProdRosZwierzRyczaltCol(TSysNode* parent) {
  return NewNode<TNodeObject<TSprzPrzetProdRosZwierzRyczaltCol,
                             TAsyCollectionFacade<vaxo::ISprzPrzetProdRosZwierzRyczaltCol>>>(
      parent);
}

}  // namespace calc::assistant

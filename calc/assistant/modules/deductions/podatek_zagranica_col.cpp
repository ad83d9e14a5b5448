// The module of the tax paid abroad.
#include "calc/assistant/modules/deductions/podatek_zagranica_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TPodatekZaplaconyZaGranicaCol* NewPodatekZaplaconyZaGranicaCol(TSysNode* parent) {
  return NewNode<TNodeObject<TPodatekZaplaconyZaGranicaCol,
                             TAsyCollectionFacade<vaxo::IPodatekZaplaconyZaGranicaCol>>>(parent);
}

void TPodatekZaplaconyZaGranicaCol::UtworzBrakujacePodatki() {}

}  // namespace calc::assistant

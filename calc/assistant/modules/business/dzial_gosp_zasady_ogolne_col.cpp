// The module of business income on general rules (scale or flat rate).
#include "calc/assistant/modules/business/dzial_gosp_zasady_ogolne_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"

namespace calc::assistant {

TDzialGospZasadyOgolneCol* NewDzialGospZasadyOgolneCol(TSysNode* parent) {
  return NewNode<TNodeObject<TDzialGospZasadyOgolneCol,
                             TAsyCollectionFacade<vaxo::IDzialGospZasadyOgolneCol>>>(parent);
}

bool TDzialGospZasadyOgolneCol::HasData(TKogoDane, bool) { return false; }

std::vector<const TDGZagranicaView*> TDzialGospZasadyOgolneCol::Views() const {
  std::vector<const TDGZagranicaView*> views;
  for (TSysNode* child : Childs())
    if (const auto* view = dynamic_cast<const TDGZagranicaView*>(child)) views.push_back(view);
  return views;
}

}  // namespace calc::assistant

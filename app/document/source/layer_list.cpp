/*
 * Collects the distinct layers of an element list by searching the ids found so far; when elements
 * give one id different names, the first name met stays.
 */
#include "app/document/source/layer_list.h"

#include <algorithm>

#include "app/document/source/source_element.h"

namespace app {

void TLayerList::Update(const TSourceElementList& Elements) {
  FItems.clear();
  for (int i = 0; i < Elements.Count(); ++i) {
    const TSourceElement* e = Elements.GetSource(i);
    if (e->LayerId == 0) continue;
    const bool known = std::any_of(FItems.begin(), FItems.end(),
                                   [&](const TLayerRec& r) { return r.Id == e->LayerId; });
    if (!known) FItems.push_back({e->LayerId, e->LayerName});
  }
}

}  // namespace app

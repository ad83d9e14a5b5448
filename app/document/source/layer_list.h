#pragma once
// The layers a form definition's elements are drawn on, as the page views
// offer them for switching on and off. Only the layers themselves are kept
// so far; the active-layer lists and drawing corrections build on them.
#include <QString>
#include <vector>

namespace app {

class TSourceElementList;

struct TLayerRec {
  int Id = 0;
  QString Name;
};

class TLayerList {
 public:
  // The layers the elements name, in order of first use; layer 0 (none) is
  // not listed.
  void Update(const TSourceElementList& Elements);
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TLayerRec& Item(int index) const { return FItems.at(static_cast<size_t>(index)); }

 private:
  std::vector<TLayerRec> FItems;
};

}  // namespace app

// The placement that brings the error panel into view on its monitor.
#include "app/windows/document/err_panel_placement.h"

#include <algorithm>

namespace app {

TErrPanelPlacement PlaceErrPanelInView(const QRect& FormFrame, const QRect& WorkArea,
                                       int PanelCentreY) {
  TErrPanelPlacement p{FormFrame.top(), 0};
  const int overlap = PanelCentreY - WorkArea.bottom();
  if (overlap <= 0) return p;
  if (FormFrame.top() - overlap >= WorkArea.top()) {
    p.FormTop = FormFrame.top() - overlap;
    return p;
  }
  p.FormTop = WorkArea.top();
  p.Shrink = overlap - std::max(0, FormFrame.top() - WorkArea.top());
  return p;
}

}  // namespace app

#pragma once
// Where the document window's form goes so that its error panel, which
// has messages to show, is not left below the bottom of its monitor's
// work area.
#include <QRect>

namespace app {

struct TErrPanelPlacement {
  int FormTop = 0;  // the form's new top (frame, screen coordinates)
  int Shrink = 0;   // how much shorter the form and its page view become
};

// `FormFrame` is the form's frame and `PanelCentreY` the panel's centre,
// both in screen coordinates. The form moves up by the overlap of the
// centre below the work area; where that would take its top above the
// work area it stops at the top and the rest of the overlap is taken off
// its height.
TErrPanelPlacement PlaceErrPanelInView(const QRect& FormFrame, const QRect& WorkArea,
                                       int PanelCentreY);

}  // namespace app

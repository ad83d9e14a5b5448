// Zooming the floating sub-field frame: every control the frame holds is
// put back at its place before any zoom, scaled, and every container grows
// to hold what it holds.
#include <QFontInfo>
#include <QLayout>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "app/controls/editing/field_toolbar.h"
#include "app/controls/editing/subfield_frame.h"

namespace app {
namespace {

// The screen's pixels per centimetre, rounded; 0 when it reports no size.
int PixelsPerCentimetre(const QWidget& w) {
  const QScreen* screen = w.screen();
  if (screen == nullptr || screen->physicalSize().height() <= 0) return 0;
  return static_cast<int>(
      std::lround(screen->geometry().height() / screen->physicalSize().height() * 10.0));
}

int Trunc(double v) { return static_cast<int>(std::trunc(std::clamp(v, -1.0e6, 1.0e6))); }

// A layout places the control: its own place is not scaled.
bool PlacedByLayout(const QWidget* w) {
  return w->parentWidget() != nullptr && w->parentWidget()->layout() != nullptr;
}

}  // namespace

void TFrame_FormulField::AddOrgParams(QWidget* control) {
  if (control == nullptr) return;
  const bool known = std::any_of(FOrgParams.begin(), FOrgParams.end(),
                                 [&](const TROrgParam& r) { return r.Control == control; });
  if (!known && control != this && qobject_cast<TFrame_FieldToolbar*>(control) == nullptr)
    FOrgParams.push_back(
        {control, control->geometry(), control->font(), QFontInfo(control->font()).pixelSize()});
  for (QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    AddOrgParams(child);
}

void TFrame_FormulField::SetScaleX(double x) {
  if (x == FScaleX) return;
  AddOrgParams(this);
  ApplyScale(x);
  if (QWidget* parent = parentWidget()) {
    if (width() > parent->width() && width() > 0) ApplyScale(parent->width() * FScaleX / width());
    if (height() > parent->height() && height() > 0)
      ApplyScale(parent->height() * FScaleX / height());
  }
}

void TFrame_FormulField::ApplyScale(double x) {
  FScaleX = x;
  const int p = PixelsPerCentimetre(*this);
  // The editors were drawn on a screen of 35 pixels to the centimetre.
  const double f = p > 0 ? x * p / 35.0 : x;
  const double k = f * 1.1;
  for (const TROrgParam& r : FOrgParams) {
    QWidget* c = r.Control;
    if (c == nullptr) continue;
    if (PlacedByLayout(c) && c->minimumSize() == c->maximumSize()) {
      // A fixed area in a layout keeps its drawn size, zoomed.
      c->setFixedSize(Trunc(r.BR.width() * k), Trunc(r.BR.height() * k));
    } else if (!PlacedByLayout(c)) {
      const int left = Trunc(r.BR.left() * k);
      const int top = Trunc(r.BR.top() * k);
      const int right = Trunc((r.BR.left() + r.BR.width()) * k);
      const int bottom = Trunc((r.BR.top() + r.BR.height()) * k);
      c->setGeometry(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
    }
    if (c->testAttribute(Qt::WA_SetFont)) {
      QFont font = r.LF;
      // Too small a height still shows the text one pixel high.
      font.setPixelSize(std::max(Trunc(r.PixelHeight * f), 1));
      c->setFont(font);
    }
  }
  // Containers grow, the innermost first, to hold their controls.
  for (auto it = FOrgParams.rbegin(); it != FOrgParams.rend(); ++it) {
    QWidget* c = it->Control;
    if (c == nullptr || c->layout() != nullptr) continue;
    QRect held;
    for (QWidget* child : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (qobject_cast<TFrame_FieldToolbar*>(child) == nullptr && !child->isHidden())
        held |= child->geometry();
    if (held.isEmpty()) continue;
    const QSize need(std::max(c->width(), held.right() + 1),
                     std::max(c->height(), held.bottom() + 1));
    if (c->minimumSize() == c->maximumSize())
      c->setFixedSize(need);
    else
      c->resize(need);
  }
  if (layout() != nullptr) {
    // A frame not shown yet gets no notice of its controls' new sizes:
    // every layout inside is told, and the size each container's place in
    // the layout above it remembers is forgotten.
    for (QLayout* l : findChildren<QLayout*>()) {
      l->invalidate();
      if (QWidget* holder = l->parentWidget()) holder->updateGeometry();
    }
    layout()->invalidate();
    layout()->activate();
    adjustSize();
  }
}

}  // namespace app

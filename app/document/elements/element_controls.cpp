#include "app/document/elements/element_controls.h"

#include <QPainterPath>
#include <cstdlib>

namespace app {

QColor ColorOfTColor(TColor c) {
  if (c == clNone) return QColor(Qt::transparent);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

TElementControl::~TElementControl() { Invalidate(); }

void TElementControl::SetParent(QWidget* AParent) {
  if (AParent == FParent) return;
  Invalidate();
  FParent = AParent;
  Invalidate();
}

void TElementControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  const QRect r(ALeft, ATop, AWidth, AHeight);
  if (r == FBounds) return;
  Invalidate();
  FBounds = r;
  Invalidate();
}

void TElementControl::SetVisible(bool v) {
  if (v == FVisible) return;
  FVisible = v;
  Invalidate();
}

void TElementControl::Invalidate() const {
  // A wide pen or a widened label box reaches a little past the bounds.
  if (FParent && FVisible && !FBounds.isEmpty()) FParent->update(FBounds.adjusted(-2, -2, 2, 2));
}

void TFormulShape::Paint(QPainter& Canvas) {
  QPen pen(PenColor, std::max(PenWidth, 1), PenStyle);
  pen.setJoinStyle(Qt::MiterJoin);
  if (PenStyle == Qt::NoPen || PenColor.alpha() == 0) pen = Qt::NoPen;
  Canvas.setPen(pen);
  if (BrushStyle == Qt::NoBrush || BrushColor.alpha() == 0) {
    Canvas.setBrush(Qt::NoBrush);
  } else {
    Canvas.setBrush(QBrush(BrushColor, BrushStyle));
    Canvas.setBrushOrigin(-Left(), -Top());
  }
  // The pen lies inside the bounds, as the platform's shape draws it.
  const int pw = pen.style() == Qt::NoPen ? 0 : std::max(PenWidth, 1);
  const QRectF r =
      QRectF(0, 0, Width(), Height()).adjusted(pw / 2.0, pw / 2.0, -pw / 2.0, -pw / 2.0);
  if (Shape == stEllipse)
    Canvas.drawEllipse(r);
  else
    Canvas.drawRect(r);
}

void TAdvLine::SetColor(const QColor& c) {
  if (c == FColor) return;
  FColor = c;
  Invalidate();
}

void TAdvLine::SetOdbicie(bool v) {
  if (v == FOdbicie) return;
  FOdbicie = v;
  Invalidate();
}

void TAdvLine::Ends(QPoint& From, QPoint& To) const {
  const int pw = std::max(PenWidth, 1);
  const int h = pw / 2;
  if (pw == Height()) {
    From = {0, h};
    To = {Width() - pw, h};
  } else if (pw == Width()) {
    From = {h, 0};
    To = {h, Height() - pw};
  } else if (FOdbicie) {
    From = {Width() - h - 1, h};
    To = {h, Height() - h - 1};
  } else {
    From = {h, h};
    To = {Width() - h - 1, Height() - h - 1};
  }
}

void TAdvLine::Paint(QPainter& Canvas) {
  const int pw = std::max(PenWidth, 1);
  const int h = pw / 2;
  QPoint a, b;
  Ends(a, b);
  if (PenStyle == Qt::NoPen) return;
  if (pw > 1 && PenStyle != Qt::SolidLine) {
    // Walk the pixels of the segment and put a dot at every (pw * 5)-th.
    Canvas.setPen(QPen(FColor, 1));
    Canvas.setBrush(FColor);
    const int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
    int err = dx + dy, x = a.x(), y = a.y(), n = 0;
    for (;;) {
      if (n % (pw * 5) == 0) {
        if (h >= 2) {
          Canvas.drawEllipse(QRect(QPoint(x - h, y - h), QPoint(x + h, y + h)));
        } else {
          const QPoint diamond[] = {{x, y - h}, {x + h, y}, {x, y + h}, {x - h, y}};
          Canvas.drawPolygon(diamond, 4);
        }
      }
      ++n;
      if (x == b.x() && y == b.y()) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y += sy;
      }
    }
    return;
  }
  QPen pen(FColor, pw, PenStyle, Qt::FlatCap);
  Canvas.setPen(pen);
  if (pw == Height()) {
    // A horizontal band exactly as high as the pen.
    Canvas.fillRect(QRect(0, 0, Width(), pw), FColor);
  } else if (pw == Width()) {
    Canvas.fillRect(QRect(0, 0, pw, Height()), FColor);
  } else {
    Canvas.drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
  }
}

void TFormulImage::Paint(QPainter& Canvas) {
  if (!Picture.isNull()) Canvas.drawImage(QRect(0, 0, Width(), Height()), Picture);
}

TFrameBox::TFrameBox() {
  for (auto& l : lines) {
    l = std::make_unique<TFormulShape>();
    l->SetVisible(false);
    l->PenStyle = Qt::NoPen;
  }
  SetColor(FColor);
}

void TFrameBox::SetParent(QWidget* AParent) {
  FParent = AParent;
  for (auto& l : lines) l->SetParent(AParent);
  SetColor(FColor);
  Layout();
}

void TFrameBox::SetBoundsRect(const QRect& r) {
  FBoundsRect = r;
  Layout();
}

void TFrameBox::SetColor(const QColor& c) {
  FColor = c;
  for (auto& l : lines) {
    l->PenColor = c;
    l->BrushColor = c;
    l->Invalidate();
  }
}

void TFrameBox::SetWaight(int v) {
  FWaight = v;
  Layout();
}

void TFrameBox::SetVisible(bool v) {
  FVisible = v;
  for (auto& l : lines) l->SetVisible(v);
}

void TFrameBox::Layout() {
  // The rectangle's corners as given: left, top, right, bottom.
  const int L = FBoundsRect.left(), T = FBoundsRect.top();
  const int R = FBoundsRect.left() + FBoundsRect.width(),
            B = FBoundsRect.top() + FBoundsRect.height();
  const int k = FWaight;
  lines[0]->SetBounds(L, T + k, k, B - T - 2 * k);
  lines[1]->SetBounds(L, T, R - L, k);
  lines[2]->SetBounds(R - k, T + k, k, B - T - 2 * k);
  lines[3]->SetBounds(L, B - k, R - L, k);
}

void TFrameBox::Paint(QPainter& Canvas) {
  for (auto& l : lines) {
    if (!l->Visible()) continue;
    Canvas.save();
    Canvas.translate(l->Left(), l->Top());
    l->Paint(Canvas);
    Canvas.restore();
  }
}

}  // namespace app

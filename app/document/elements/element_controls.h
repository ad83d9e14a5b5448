#pragma once
// The drawing objects a page element places on its page panel: a shape
// (rectangle or ellipse, also the edit frame around a field), a line, a
// picture, and the four-edge frame of a selected rectangle. They are not
// widgets: the panel paints them in order with one painter, so that a page
// of several hundred elements paints in one pass and a changed element
// repaints only its own rectangle.
#include <QColor>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/document/source/source_element.h"

namespace app {

// The definition's 0x00BBGGRR colour as a Qt colour; clNone is transparent.
QColor ColorOfTColor(TColor c);

// One drawing object on a panel, placed in the panel's pixels.
class TElementControl {
 public:
  explicit TElementControl(QWidget* AParent = nullptr) : FParent(AParent) {}
  TElementControl(const TElementControl&) = delete;
  TElementControl& operator=(const TElementControl&) = delete;
  virtual ~TElementControl();

  QWidget* Parent() const { return FParent; }
  // Moves the object to another panel; both repaint where it stood.
  void SetParent(QWidget* AParent);
  const QRect& BoundsRect() const { return FBounds; }
  // Repaints the old and the new place when the bounds change.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  void SetBoundsRect(const QRect& r) { SetBounds(r.left(), r.top(), r.width(), r.height()); }
  int Left() const { return FBounds.left(); }
  int Top() const { return FBounds.top(); }
  int Width() const { return FBounds.width(); }
  int Height() const { return FBounds.height(); }
  bool Visible() const { return FVisible; }
  void SetVisible(bool v);
  Qt::CursorShape Cursor() const { return FCursor; }
  void SetCursor(Qt::CursorShape c) { FCursor = c; }
  // Repaints the object's place on its panel.
  void Invalidate() const;
  // Draws the object with the painter's origin at its top-left corner.
  virtual void Paint(QPainter& Canvas) = 0;

 private:
  QPointer<QWidget> FParent;
  QRect FBounds;
  bool FVisible = true;
  Qt::CursorShape FCursor = Qt::ArrowCursor;
};

enum TShapeType { stRectangle, stEllipse };

// A rectangle or ellipse with a pen and a fill; fill patterns line up with
// the neighbours' because the brush origin is the panel's.
class TFormulShape : public TElementControl {
 public:
  using TElementControl::TElementControl;
  TShapeType Shape = stRectangle;
  QColor PenColor = Qt::black;
  int PenWidth = 1;
  Qt::PenStyle PenStyle = Qt::SolidLine;
  QColor BrushColor = Qt::white;
  Qt::BrushStyle BrushStyle = Qt::SolidPattern;
  void Paint(QPainter& Canvas) override;
};

// A straight line across its bounds; mirrored it runs from the top-right
// to the bottom-left corner. A wide pen that is neither solid nor clear is
// drawn as dots.
class TAdvLine : public TElementControl {
 public:
  using TElementControl::TElementControl;
  QColor Color() const { return FColor; }
  void SetColor(const QColor& c);
  bool Odbicie() const { return FOdbicie; }
  void SetOdbicie(bool v);
  int PenWidth = 1;
  Qt::PenStyle PenStyle = Qt::SolidLine;
  std::uint32_t PenStyleEx = 0;  // stored only
  void Paint(QPainter& Canvas) override;
  // The two ends of the drawn segment in the line's own pixels.
  void Ends(QPoint& From, QPoint& To) const;

 private:
  QColor FColor = Qt::black;
  bool FOdbicie = false;
};

// A picture stretched to its bounds.
class TFormulImage : public TElementControl {
 public:
  using TElementControl::TElementControl;
  QImage Picture;
  void Paint(QPainter& Canvas) override;
};

// Four edge shapes around a rectangle: left, top, right, bottom.
class TFrameBox {
 public:
  TFrameBox();
  QWidget* Parent() const { return FParent; }
  void SetParent(QWidget* AParent);
  const QRect& BoundsRect() const { return FBoundsRect; }
  void SetBoundsRect(const QRect& r);
  QColor Color() const { return FColor; }
  void SetColor(const QColor& c);
  int Waight() const { return FWaight; }
  void SetWaight(int v);
  bool Visible() const { return FVisible; }
  void SetVisible(bool v);
  TFormulShape& Line(int i) { return *lines.at(static_cast<size_t>(i)); }
  void Paint(QPainter& Canvas);

 private:
  void Layout();
  QWidget* FParent = nullptr;
  QRect FBoundsRect;
  QColor FColor = Qt::yellow;
  int FWaight = 1;
  bool FVisible = false;
  std::array<std::unique_ptr<TFormulShape>, 4> lines;
};

}  // namespace app

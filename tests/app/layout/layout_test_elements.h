#pragma once
// A drawing element for the tests of the element tree: a rectangle that
// records its attributes and itself, moves, scales and keeps the text the
// design gives it, so that trees can be built and painted before the
// layout's own drawing elements exist.
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/metafile/meta_graphic.h"
#include "app/layout/tree/basic_graph.h"
#include "app/layout/units/geometry.h"

namespace app::test {

class TTestRectElement : public TPlexo2GraphicElement {
 public:
  PLEXO2_CLASS(TTestRectElement)

  TRect Rect;
  QString ShownText;
  TIntegers UsedFigures;

  QString GetText() const override { return ShownText; }
  void SetText(const QString& value) override { ShownText = value; }
  TIntegers GetIDUsedFigures() const override { return UsedFigures; }
  TPoints GetPoints(TPaintParams&, bool, bool) override { return RectToPoints(Rect, false); }
  TRect GetRect(TPaintParams&, bool) override { return Rect; }
  void MovePosition(QPoint dxy) override {
    TPlexo2GraphicElement::MovePosition(dxy);
    Rect = {Rect.Left + dxy.x(), Rect.Top + dxy.y(), Rect.Right + dxy.x(), Rect.Bottom + dxy.y()};
  }
  void ScaleSize(const TPlexo2Scaler& aScaler) override {
    TPlexo2GraphicElement::ScaleSize(aScaler);
    Rect = aScaler.LogToPix(Rect);
  }
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override {
    TPlexo2BasicGraph* result = TPlexo2GraphicElement::GetDuplicate(aCopy);
    if (aCopy) {
      auto* copy = static_cast<TTestRectElement*>(result);
      copy->Rect = Rect;
      copy->ShownText = ShownText;
      copy->UsedFigures = UsedFigures;
    }
    return result;
  }
  void Paint(TPaintParams& aPaintParams) override {
    Transform(aPaintParams);
    PaintAttributes(aPaintParams);
    aPaintParams.MetaGraphic->Rectangle({{Rect.Left, Rect.Top}, {Rect.Right, Rect.Bottom}});
  }
};

// A new element with its rectangle, owned by the caller's reference.
inline TTestRectElement* NewRect(int id, const TRect& r) {
  auto* e = new TTestRectElement();
  e->SetID(id);
  e->Rect = r;
  return e;
}

}  // namespace app::test

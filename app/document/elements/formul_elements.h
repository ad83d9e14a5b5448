#pragma once
// The live drawing objects of one page: one element per definition element
// of the page, each owning the drawing object it places on its page panel
// through the panel's scaler, and updating it from the element's source and
// the form's field values. The list finds elements by drawing object, by
// long symbol and by point.
#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "app/controls/editing/edited_field.h"
#include "app/document/elements/element_controls.h"
#include "app/document/elements/form_labels.h"
#include "app/layout/units/layout_types.h"
#include "shared/string_list.h"

namespace app {

class TFormulData;
class TFormulField;
class TFormulFieldList;
class TScaler;

// A rectangle in 0.1 mm is empty when it has no area.
inline bool IsLogRectEmpty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

class TFormulElement {
 public:
  TFormulElement(TFormulData* AData, const TSourceElement* ASource, QWidget* AParent,
                 TScaler* AScaler);
  TFormulElement(const TFormulElement&) = delete;
  TFormulElement& operator=(const TFormulElement&) = delete;
  virtual ~TFormulElement();

  TFormulData* FormulData() const { return FFormulData; }
  const TSourceElement* Source() const { return FSource; }
  // Shows Own, the document's copy of the element it showed, from now on.
  void ReplaceSource(const TSourceElement* Own) {
    FSource = Own;
    UpdateGraphic();
  }
  QWidget* Parent() const { return FParent; }
  TScaler* Scaler() const { return FScaler; }
  // The drawing object; none until first drawn.
  TElementControl* Control() const { return FControl; }
  TElementControl* ControlFrameControl() const { return FControlFrameControl; }

  bool Visible() const { return FControl && FControl->Visible(); }
  virtual void SetVisible(bool Value);
  // The drawing object's bounds, or the recorded ones without it.
  QRect BoundRect() const;
  TRect BoundRectLog() const;
  const QRect& StoredBounds() const { return FBoundsRect; }
  const TRect& CorrectRect() const { return FCorrectRect; }
  void SetCorrectRect(const TRect& r) { FCorrectRect = r; }
  bool LayerVisible() const { return FLayerVisible; }
  void SetLayerVisible(bool v) { FLayerVisible = v; }
  TControlFrame ControlFrame() const { return FControlFrame; }
  virtual void SetControlFrame(TControlFrame Value);

  virtual void UpdateControlFrame() {}
  virtual void FreeControls();
  virtual void UpdateGraphic() {}
  // Applies the element's visibility condition.
  virtual void UpdateData(const TFormulFieldList& FieldList);

  // Colours an edit frame by the field's state.
  static void UpdateFormulShape(TFormulShape& Shape, TFormulField* Field);

 protected:
  // The source's rectangle, or the correction when there is one.
  TRect SourceRect() const;
  int HPix(int v) const;
  int VPix(int v) const;
  void SetControl(TElementControl* c) { FControl = c; }
  void SetControlFrameControl(TElementControl* c) { FControlFrameControl = c; }
  QRect FBoundsRect;
  TControlFrame FControlFrame = cf_none;

 private:
  TFormulData* FFormulData;
  const TSourceElement* FSource;
  QWidget* FParent;
  TScaler* FScaler;
  TElementControl* FControl = nullptr;
  TElementControl* FControlFrameControl = nullptr;
  bool FLayerVisible = true;
  TRect FCorrectRect;
};

class TFormulRectangle : public TFormulElement {
 public:
  using TFormulElement::TFormulElement;
  TFormulShape* Shape() const { return FShape.get(); }
  void FreeControls() override;
  void UpdateGraphic() override;

 protected:
  std::unique_ptr<TFormulShape> FShape;
};

class TFormulEllipse : public TFormulRectangle {
 public:
  using TFormulRectangle::TFormulRectangle;
  void UpdateGraphic() override;
};

class TFormulFieldCheckBox : public TFormulRectangle {
 public:
  using TFormulRectangle::TFormulRectangle;
  TFormulField* Field() const { return FField; }
  TFormulShape* FrameShape() const { return FFrameShape.get(); }
  void UpdateControlFrame() override;
  void FreeControls() override;
  // The check box's own shape is never shown: its box and marks are
  // elements of their own.
  void SetVisible(bool Value) override;
  void UpdateGraphic() override;

 private:
  std::unique_ptr<TFormulShape> FFrameShape;
  TFormulField* FField = nullptr;
};

class TFormulPicture : public TFormulElement {
 public:
  using TFormulElement::TFormulElement;
  void FreeControls() override;
  void UpdateGraphic() override;

 private:
  std::unique_ptr<TFormulImage> Image;
};

class TFormulLine : public TFormulElement {
 public:
  using TFormulElement::TFormulElement;
  TAdvLine* Line() const { return FLine.get(); }
  void FreeControls() override;
  void UpdateGraphic() override;

 private:
  std::unique_ptr<TAdvLine> FLine;
};

class TFormulLabel : public TFormulElement {
 public:
  using TFormulElement::TFormulElement;
  TLabelForFormulLabel* Text() const { return FText.get(); }
  void FreeControls() override;
  void UpdateGraphic() override;

 private:
  std::unique_ptr<TLabelForFormulLabel> FText;
};

class TFormulFieldLabel : public TFormulElement {
 public:
  using TFormulElement::TFormulElement;
  TLabelForFormulFieldLabel* Text() const { return FText.get(); }
  TFormulShape* Shape() const { return FShape.get(); }
  int FontHeight() const;
  void SetControlFrame(TControlFrame Value) override;
  void UpdateControlFrame() override;
  void FreeControls() override;
  void UpdateGraphic() override;
  void UpdateData(const TFormulFieldList& FieldList) override;

 private:
  std::unique_ptr<TLabelForFormulFieldLabel> FText;
  std::unique_ptr<TFormulShape> FShape;
};

// The element a source becomes on a page; none for sources that draw
// nothing (pages, the header, the colour table).
std::unique_ptr<TFormulElement> CreateFormulElement(TFormulData* AData,
                                                    const TSourceElement* ASource, QWidget* AParent,
                                                    TScaler* AScaler);

class TFormulElementList {
 public:
  TFormulElementList() = default;
  TFormulElementList(const TFormulElementList&) = delete;
  TFormulElementList& operator=(const TFormulElementList&) = delete;
  ~TFormulElementList() { DestroyElements(); }

  int Count() const { return static_cast<int>(FItems.size()); }
  int Add(std::unique_ptr<TFormulElement> AFormulElement);
  // Frees every element, last first.
  void DestroyElements();
  TFormulElement* GetElement(int index) const {
    return FItems.at(static_cast<size_t>(index)).get();
  }
  TFormulElement* ElementByControl(const TElementControl* Control) const;
  // The first element in list order with that long symbol (letter case
  // ignored).
  TFormulElement* ElementByLongSymbol(const QString& LSymbol) const;
  // The last element whose shown, editable drawing object, grown by Dx and
  // Dy, holds Pt; with WithSymbol only elements of a field.
  TFormulElement* ElementByPoint(QPoint Pt, int Dx, int Dy, bool WithSymbol) const;
  void UpdateData(const TFormulFieldList& FieldList);
  void UpdateGraphic();
  void UpdateVisible();

 private:
  std::vector<std::unique_ptr<TFormulElement>> FItems;
  mutable std::unique_ptr<vaxo::TStringList> SortList;
};

}  // namespace app

#pragma once
// The bases of every point-based drawing element, and the two elements that
// place other elements: a repeat draws a set of elements at several
// offsets, a draw shows one element or figure scaled into its rectangle,
// only for the field values its visible filter lists.
#include <QString>

#include "app/layout/elements/element_keys.h"
#include "app/layout/tree/basic_graph.h"

namespace app {

class TPlexo2Scaler;

class TPlexo2SimpleElement : public TPlexo2GraphicElement {
 public:
  const TPoints& XY() const { return FXY; }
  void SetXY(const TPoints& value);
  void AddXY(const TPoints& value) { SetXY(value); }

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  TPoints GetPoints(TPaintParams& aPaintParams, bool aUseTransformate, bool aOnlyRect) override;
  TRect GetRect(TPaintParams& aPaintParams, bool aUseTransformate) override;
  void MovePosition(QPoint dxy) override;
  void Rotate(QPoint aRotatePoint, int aAngle) override;
  void ScaleSize(const TPlexo2Scaler& aScaler) override;
  // Any text hides a plain element.
  void SetText(const QString& value) override;

 protected:
  // Takes the hidden state `hide` and drops the layout when it changes.
  void ApplyHide(bool hide);
  TPoints FXY;
};

class TPlexo2SimpleGraphElement : public TPlexo2SimpleElement {
 public:
  // 0 without a brush or pen attribute.
  std::int32_t BrushColor() const;
  void SetBrushColor(std::int32_t value);
  std::int32_t PenColor() const;
  void SetPenColor(std::int32_t value);

  // The document's data colour becomes both pen and brush colour.
  void UpdateTextAndParam(TPaintParams& aPaintParams) override;
};

class TPlexo2Repeat : public TPlexo2GraphicElement {
 public:
  PLEXO2_CLASS(TPlexo2Repeat)
  explicit TPlexo2Repeat(TPlexo2FormulDesign* aDesigner = nullptr);

  const TIntegers& DrawElementsID() const { return FDrawElementsID; }
  void SetDrawElementsID(const TIntegers& ids);
  const TPoints& XY() const { return FXY; }
  void SetXY(const TPoints& value) { FXY = value; }
  bool DupElem() const { return FDupElem; }
  QString FilterName() const { return FFilterName; }
  void SetFilterName(const QString& v) { FFilterName = v; }
  QString VisibleFilter() const { return FVisibleFilters.CommaText(); }
  void SetVisibleFilter(const QString& v) { FVisibleFilters.SetCommaText(v); }

  bool AddAttribute(TPlexo2GraphicAttribute*) override { return false; }
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  void Clear() override;
  TPlexo2BasicGraph* ElementByID(int aID) override;
  // Drops the placed objects (and the copies of them).
  void ReleasePlaced();
  // The number of IDs, found or not.
  int ElementCount() const override;
  // Null for an ID that was found nowhere.
  TPlexo2BasicGraph* GetElements(int index) const override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  TIntegers GetIDUsedFigures() const override { return FDrawElementsID; }
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  TPoints GetPoints(TPaintParams& aPaintParams, bool aUseTransformate, bool aOnlyRect) override;
  TRect GetRect(TPaintParams& aPaintParams, bool aUseTransformate) override;
  void MovePosition(QPoint dxy) override;
  void Paint(TPaintParams& aPaintParams) override;
  void Rotate(QPoint aRotatePoint, int aAngle) override;
  void ScaleSize(const TPlexo2Scaler& aScaler) override;
  bool Transform(TPaintParams& aPaintParams) override;
  void SetText(const QString& value) override;

 private:
  // With `aCopy` the repeat takes private copies, which it may then turn,
  // scale and move without touching the design.
  void ResolveElements(bool aCopy) const;
  void ResolveWhenIncomplete() const;

  // Filled lazily by the const lookups.
  mutable TPlexo2BasicGraphList FDrawElements;
  TIntegers FDrawElementsID;
  mutable bool FDupElem = false;
  mutable bool FResolving = false;
  // A circle of placing IDs or too deep a nesting was reported.
  bool FPlacingReported = false;
  QString FFilterName;
  TPlexo2TextFilter FVisibleFilters;
  TPoints FXY;
};

class TPlexo2Draw : public TPlexo2SimpleGraphElement {
 public:
  PLEXO2_CLASS(TPlexo2Draw)
  ~TPlexo2Draw() override;

  int Angle() const { return FAngle; }
  void SetAngle(int value);
  int ElementID() const { return FElementID; }
  void SetElementID(int value);
  QString FilterName() const { return FFilterName; }
  void SetFilterName(const QString& v) { FFilterName = v; }
  QString VisibleFilter() const { return FVisibleFilters.CommaText(); }
  void SetVisibleFilter(const QString& v);
  // The referenced element or figure, while one is held.
  TPlexo2BasicGraph* Element() const { return FElement; }
  // The scaled and placed copy of the last layout.
  TPlexo2BasicGraph* DupElement() const { return FDupElement.get(); }

  bool AddAttribute(TPlexo2GraphicAttribute*) override { return false; }
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  TIntegers GetIDUsedFigures() const override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  TPoints GetPoints(TPaintParams& aPaintParams, bool aUseTransformate, bool aOnlyRect) override;
  TRect GetRect(TPaintParams& aPaintParams, bool aUseTransformate) override;
  void Paint(TPaintParams& aPaintParams) override;
  bool Transform(TPaintParams& aPaintParams) override;
  // Drops the placed object and the copy of it.
  void ReleasePlaced();
  void UpdateTextAndParam(TPaintParams& aPaintParams) override;
  QString GetText() const override { return FText; }
  void SetText(const QString& value) override;

 private:
  void ResolveElement();

  int FAngle = 0;
  TPlexo2Ref<TPlexo2BasicGraph> FDupElement;
  TPlexo2BasicGraph* FElement = nullptr;  // one reference held
  int FElementID = 0;
  // A circle of placing IDs or too deep a nesting was reported.
  bool FPlacingReported = false;
  QString FFilterName;
  TPlexo2TextFilter FVisibleFilters;
  QString FText;
};

// Repeats and draws hold the objects they place, which may hold them in
// turn: a design drops these references of every element (`element` and, in
// a figure, the figure's elements) before it lets its objects go, so that no
// circle keeps them alive.
void ReleasePlacedObjects(TPlexo2BasicGraph* element);

}  // namespace app

#pragma once
// The object model every layout design is built from: the base of all
// graphic objects with its virtual operations, the elements that carry
// attributes, the base of the attributes and the record of one paint pass.
// Coordinates are logical units of 0.01 mm, angles tenths of a degree.
#include <QString>
#include <cstdint>

#include "app/layout/core/id_basic_list.h"
#include "app/layout/core/plexo2_basic.h"
#include "app/layout/tree/basic_graph_list.h"
#include "app/layout/units/layout_types.h"

namespace app {

class TPlexo2FormulDesign;
class TPlexo2MetaGraphic;
class TPlexo2Scaler;
class TPlexo2CustomCanvas;
class TPlexo2GraphicAttribute;

enum TPlexo2BasicGraphState : std::uint8_t {
  bgs_transform,
  bgs_hide,
  bgs_noSave,
  bgs_NoTextChange,
  bgs_modified,
};
using TPlexo2BasicGraphStates = std::uint8_t;  // bit n: member n
inline constexpr TPlexo2BasicGraphStates GraphStateBit(TPlexo2BasicGraphState s) {
  return static_cast<TPlexo2BasicGraphStates>(1u << s);
}

// Font styles as a set: bold 1, italic 2, underline 4, strike-out 8.
enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = std::uint8_t;
inline constexpr TFontStyles FontStyleBit(TFontStyle s) {
  return static_cast<TFontStyles>(1u << s);
}

// How a document wants one field shown.
struct TRParamForFieldData {
  std::int32_t DataColor = 0;
  QString FontName;
  TFontStyles FontStyles = 0;
};

// One paint pass; made by its caller, owns nothing.
struct TPaintParams {
  TPlexo2CustomCanvas* FCanvas = nullptr;
  // Element corrections by element ID; null when none apply.
  TPlexo2IDBasicList* CorrectPositionsList = nullptr;
  QString FormulDataID;
  TPlexo2MetaGraphic* MetaGraphic = nullptr;
  int PanelID = 0;
  TPlexo2Scaler* Scaler = nullptr;

  // The canvas set directly, else the recorder's, else null.
  TPlexo2CustomCanvas* Canvas() const;
  void SetCanvas(TPlexo2CustomCanvas* canvas) { FCanvas = canvas; }
};

class TPlexo2BasicGraph : public TPlexo2IDBasic {
 public:
  TPlexo2BasicGraph() = default;

  TPlexo2FormulDesign* FormulDesign() const { return FFormulDesign; }
  // Set by whoever creates the object, before it is loaded.
  void SetFormulDesign(TPlexo2FormulDesign* aDesigner) { FFormulDesign = aDesigner; }
  TPlexo2BasicGraphStates State() const { return FState; }
  void SetState(TPlexo2BasicGraphStates value) { FState = value; }
  bool HasState(TPlexo2BasicGraphState s) const { return (FState & GraphStateBit(s)) != 0; }
  void Include(TPlexo2BasicGraphState s) { FState |= GraphStateBit(s); }
  void Exclude(TPlexo2BasicGraphState s) {
    FState = static_cast<TPlexo2BasicGraphStates>(FState & ~GraphStateBit(s));
  }
  QString Text() const { return GetText(); }
  void SetTextValue(const QString& value) { SetText(value); }

  // Loading texts go to the design's error list, where the reader of the
  // layout finds them.
  void AddErr(const QString& aErrText) override;
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  void Clear() override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;

  virtual void SetElements(int index, TPlexo2BasicGraph* value);
  virtual TPlexo2BasicGraph* GetElements(int index) const;
  virtual QString GetText() const { return {}; }
  virtual void SetText(const QString& value);
  virtual bool CheckPaint(TPaintParams& aPaintParams);
  // The descendant with that ID anywhere below; null when none.
  virtual TPlexo2BasicGraph* ElementByID(int aID);
  virtual int ElementCount() const { return 0; }
  virtual bool ElementRemove(TPlexo2BasicGraph* aElement);
  // With `aCopy` a new object (no reference taken yet) of the same class,
  // design and ID; without it the object itself.
  virtual TPlexo2BasicGraph* GetDuplicate(bool aCopy);
  virtual TPlexo2BasicGraph* GetParentElement();
  virtual TPoints GetPoints(TPaintParams& aPaintParams, bool aUseTransformate, bool aOnlyRect);
  virtual TRect GetRect(TPaintParams& aPaintParams, bool aUseTransformate);
  virtual int IndexOfElement(const TPlexo2BasicGraph* aElement) const;
  virtual void MovePosition(QPoint dxy);
  virtual void Paint(TPaintParams& aPaintParams);
  virtual bool PtIn(TPaintParams& aPaintParams, QPoint aPoint);
  virtual void Rotate(QPoint aRotatePoint, int aAngle);
  virtual void ScaleSize(const TPlexo2Scaler& aScaler);
  virtual bool Transform(TPaintParams& aPaintParams);
  virtual void UpdateDefaultParams(const QString& formulDataID);
  virtual void UpdateTextAndParam(TPaintParams& aPaintParams);

  int ValueIDByName(const QString& aName) const;
  QString ValueNameByID(int aID) const;

 protected:
  void DoSetID(int value) override;
  // A new object of this object's class with the same design.
  TPlexo2BasicGraph* NewOfSameClass() const;

 private:
  TPlexo2FormulDesign* FFormulDesign = nullptr;  // observed
  TPlexo2BasicGraphStates FState = 0;
};

// Harmless answers for the operations the base leaves to its classes.
class TPlexo2BasicGraphNoAbstract : public TPlexo2BasicGraph {
 public:
  bool CheckPaint(TPaintParams&) override { return false; }
  TPoints GetPoints(TPaintParams&, bool, bool) override { return {}; }
  TRect GetRect(TPaintParams&, bool) override { return {}; }
  void MovePosition(QPoint) override {}
  void Paint(TPaintParams&) override {}
  void Rotate(QPoint, int) override {}
  void ScaleSize(const TPlexo2Scaler&) override {}
};

class TPlexo2GraphicAttribute : public TPlexo2BasicGraph {
 public:
  void SetText(const QString&) override {}
  bool CheckPaint(TPaintParams&) override { return true; }
  TPlexo2BasicGraph* ElementByID(int) override { return nullptr; }
  TPoints GetPoints(TPaintParams&, bool, bool) override { return {}; }
  TRect GetRect(TPaintParams&, bool) override { return {}; }
  void MovePosition(QPoint) override {}
  void Rotate(QPoint, int) override {}
  void ScaleSize(const TPlexo2Scaler&) override {}
  // Every child is a parameter; false when one was refused.
  bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) override;
};

class TPlexo2GraphicElement : public TPlexo2BasicGraph {
 public:
  void Clear() override;
  bool CheckPaint(TPaintParams&) override { return true; }
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  TPoints GetPoints(TPaintParams&, bool, bool) override { return {}; }
  TRect GetRect(TPaintParams&, bool) override { return {}; }
  // Reads the "ID", the attribute references of "ATTR" and the parameters.
  bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) override;
  void MovePosition(QPoint dxy) override;
  void Rotate(QPoint aRotatePoint, int aAngle) override;
  void ScaleSize(const TPlexo2Scaler& aScaler) override;
  void Paint(TPaintParams& aPaintParams) override { PaintAttributes(aPaintParams); }
  bool Transform(TPaintParams& aPaintParams) override;

  // Replaces an attribute of the same class; element classes accept only
  // the kinds they draw with.
  virtual bool AddAttribute(TPlexo2GraphicAttribute* aAttribute);
  // The figure definitions the element draws.
  virtual TIntegers GetIDUsedFigures() const { return {}; }
  virtual void PaintAttributes(TPaintParams& aPaintParams);
  // Every attribute is transformed even after one failed.
  virtual bool TransformAttributes(TPaintParams& aPaintParams);

  TPlexo2GraphicAttribute* GetAttributes(int index) const;
  TPlexo2GraphicAttribute* AttributeByClass(TPlexo2BasicClass aClass) const;
  TPlexo2GraphicAttribute* AttributeByID(int aID) const;
  int AttributeCount() const { return FAttributesList.Count(); }
  // Gives the element its own copy of every attribute.
  void DuplicateAttributes();
  // Null entries are passed over; an empty list removes every attribute.
  void RemoveAttributes(const std::vector<TPlexo2GraphicAttribute*>& attributes);

 private:
  TPlexo2ActualAttributesList FAttributesList;
};

// The object a child element of a layout section names, attached to
// `design` and not loaded yet. Null for a node that is not an element and
// for an element no class has as its key name: such an element is read as
// a parameter of `parent`, else noted on `parent` as unknown.
TPlexo2Ref<TPlexo2Basic> CreateLayoutChild(TPlexo2Basic& parent, pugi::xml_node child,
                                           TPlexo2FormulDesign* design);
// Notes on `parent` that `child` names an object that has no place there.
void AddMisplacedError(TPlexo2Basic& parent, pugi::xml_node child);

}  // namespace app

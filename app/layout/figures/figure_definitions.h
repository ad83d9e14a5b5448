#pragma once
// Figures (named groups of elements that other elements draw by reference),
// pages (figures that are one printable page of a form) and clone pages
// (pages that show another page's content once more).
#include <array>

#include "app/layout/tree/basic_graph.h"

namespace app {

class TPlexo2FigureDefinition : public TPlexo2BasicGraph {
 public:
  TPlexo2FigureDefinition() = default;

  void SetElements(int index, TPlexo2BasicGraph* value) override;
  TPlexo2BasicGraph* GetElements(int index) const override;
  bool CheckPaint(TPaintParams&) override { return true; }
  void Clear() override;
  TPlexo2BasicGraph* ElementByID(int aID) override;
  int ElementCount() const override { return FElements.Count(); }
  bool ElementRemove(TPlexo2BasicGraph* aElement) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  TPoints GetPoints(TPaintParams& aPaintParams, bool aUseTransformate, bool aOnlyRect) override;
  TRect GetRect(TPaintParams& aPaintParams, bool aUseTransformate) override;
  int IndexOfElement(const TPlexo2BasicGraph* aElement) const override;
  // Reads the figure's elements, attributes and parameters; figures
  // declared inside go to the design.
  bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) override;
  void MovePosition(QPoint dxy) override;
  // Corrected elements are painted through moved and scaled copies.
  void Paint(TPaintParams& aPaintParams) override;
  void Rotate(QPoint aRotatePoint, int aAngle) override;
  void ScaleSize(const TPlexo2Scaler& aScaler) override;

  virtual int AddElement(TPlexo2BasicGraph* aElement);
  // The direct children under the point, each followed by its own hits.
  void GetElementsByPoint(TPaintParams& aPaintParams, QPoint aPoint,
                          TPlexo2BasicGraphList& aElements, bool elementsWithIdOnly);

 private:
  TPlexo2BasicGraphList FElements;
};

class TPlexo2PageDefinition : public TPlexo2FigureDefinition {
 public:
  int CloneMax() const { return FCloneMax; }
  void SetCloneMax(int v) { FCloneMax = v; }
  TRect DefaultPrintMargins() const { return FDefaultPrintMargins; }
  void SetDefaultPrintMargins(const TRect& v) { FDefaultPrintMargins = v; }
  TRect DefaultPrintMarginsForDualMode() const { return FDefaultPrintMarginsForDualMode; }
  void SetDefaultPrintMarginsForDualMode(const TRect& v) { FDefaultPrintMarginsForDualMode = v; }
  int DefaultPrintRotateAngle() const { return FDefaultPrintRotateAngle; }
  void SetDefaultPrintRotateAngle(int v) { FDefaultPrintRotateAngle = v; }
  int DefaultPrintRotateAngleForDualMode() const { return FDefaultPrintRotateAngleForDualMode; }
  void SetDefaultPrintRotateAngleForDualMode(int v) { FDefaultPrintRotateAngleForDualMode = v; }
  const TPoints& PageRect() const { return FRectBuffer; }
  void SetPageRect(const TPoints& v) { FRectBuffer = v; }

  // A new page of the same class, design and ID holding its children's
  // duplicates; the page's own settings are not carried over.
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  // Computed once and kept for the page's life.
  TPoints GetPoints(TPaintParams& aPaintParams, bool aUseTransformate, bool aOnlyRect) override;
  // The page rectangle when the layout gives one, else the elements' union,
  // computed once.
  TRect GetRect(TPaintParams& aPaintParams, bool aUseTransformate) override;

 protected:
  int FCloneMax = 0;
  TRect FDefaultPrintMargins;
  TRect FDefaultPrintMarginsForDualMode;
  int FDefaultPrintRotateAngle = 0;
  int FDefaultPrintRotateAngleForDualMode = 0;
  std::array<TPoints, 2> FPointsBuffer;
  TPoints FRectBuffer;
};

class TPlexo2ClonePageDefinition : public TPlexo2PageDefinition {
 public:
  PLEXO2_CLASS(TPlexo2ClonePageDefinition)
  ~TPlexo2ClonePageDefinition() override;

  TPlexo2PageDefinition* SourcePageDefinition() const { return FSourcePageDefinition; }
  // A clone of a clone refers to the real page.
  void SetSourcePageDefinition(TPlexo2PageDefinition* value);

  TPlexo2BasicGraph* GetElements(int index) const override;
  int AddElement(TPlexo2BasicGraph* aElement) override;
  void Clear() override;
  TPlexo2BasicGraph* ElementByID(int aID) override;
  int ElementCount() const override;
  TPoints GetPoints(TPaintParams& aPaintParams, bool aUseTransformate, bool aOnlyRect) override;
  TRect GetRect(TPaintParams& aPaintParams, bool aUseTransformate) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;

 private:
  TPlexo2PageDefinition* FSourcePageDefinition = nullptr;  // a reference is held
};

// The figure the layouts declare as "FIGUREDEF".
class TPlexo2FigureDef : public TPlexo2FigureDefinition {
 public:
  PLEXO2_CLASS(TPlexo2FigureDef)
};

// The page the layouts declare as "PAGEDEF", with its margins, clone limit,
// rectangle and print angles.
class TPlexo2PageDef : public TPlexo2PageDefinition {
 public:
  PLEXO2_CLASS(TPlexo2PageDef)
  ~TPlexo2PageDef() override;

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  bool Transform(TPaintParams& aPaintParams) override;
  void Paint(TPaintParams& aPaintParams) override;
};

// The page definition painted or transformed last (null when it is gone).
TPlexo2PageDefinition* Plexo2CurrentPageDefinition();

}  // namespace app

#pragma once
// The window that shows one page of one filled document as the layout
// engine draws it: the page is recorded once by its page painter and
// played on every paint. The panel converts between its pixels and the
// layout's logical units (0.01 mm), fits the page to itself, hit-tests
// elements and fields, finds where a field's editor goes and repaints
// single elements.
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QStringList>
#include <memory>

#include "app/layout/tree/basic_graph.h"
#include "app/layout/units/layout_types.h"

class QPainter;

namespace app {

class TPlexo2CustomCanvas;
class TPlexo2DataFieldsDefinitions;
class TPlexo2FieldDefinition;
class TPlexo2FormulDefinition;
class TPlexo2FormulDesign;
class TPlexo2PageDefinition;
class TPlexo2PagePainter;
class TPlexo2Scaler;
class TPlexo2VCLFormuls;
class TPlexo2VCLPagePainter;

class TPlexo2VCLCustomPagePanel : public QFrame {
 public:
  explicit TPlexo2VCLCustomPagePanel(QWidget* parent = nullptr);
  ~TPlexo2VCLCustomPagePanel() override;

  bool AdjustHorz() const { return FAdjustHorz; }
  void SetAdjustHorz(bool value);
  bool AdjustProp() const { return FAdjustProp; }
  void SetAdjustProp(bool value);
  bool AdjustVert() const { return FAdjustVert; }
  void SetAdjustVert(bool value);
  // The panel sizes itself to the page (the platform never does).
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value) { FAutoSize = value; }
  QPoint DXY() const { return FDXY; }
  QString FieldsCorrectID() const { return FFieldsCorrectID; }
  void SetFieldsCorrectID(const QString& value);
  QString FormulDataID() const { return FFormulDataID; }
  void SetFormulDataID(const QString& value) { FFormulDataID = value; }
  QString FormulDefSymbol() const { return FFormulDefName; }
  void SetFormulDefSymbol(const QString& value);
  QString FormulDefVersion() const { return FFormulDefVersion; }
  void SetFormulDefVersion(const QString& value) { FFormulDefVersion = value; }
  int MarginX() const { return FMarginX; }
  void SetMarginX(int value) { FMarginX = value; }
  int MarginY() const { return FMarginY; }
  void SetMarginY(int value) { FMarginY = value; }
  bool NoPaintTransformOnly() const { return FNoPaintTransformOnly; }
  void SetNoPaintTransformOnly(bool value) { FNoPaintTransformOnly = value; }
  bool ToPrinter() const { return FToPrinter; }
  void SetToPrinter(bool value) { FToPrinter = value; }
  // Pixels per inch of the device the panel is measured, placed and
  // recorded for (a printer draws at its own resolution, not the screen's);
  // empty: the window's own.
  QSize DeviceResolution() const { return FDeviceResolution; }
  void SetDeviceResolution(QSize value);
  int RotateAngle() const { return FRotateAngle; }
  void SetRotateAngle(int value) { FRotateAngle = value; }
  int PageDefID() const { return GetPageDefID(); }
  void SetPageDefID(int value);
  int PageNum() const { return FPageNum; }
  void SetPageNum(int value);
  double ScaleX() const { return FScaleX; }
  double ScaleY() const { return FScaleY; }
  void SetScaleX(double value) { DoSetScaleX(value); }
  void SetScaleY(double value) { DoSetScaleY(value); }
  TPlexo2VCLFormuls* VCLFormuls() const { return FVCLFormuls.data(); }
  void SetVCLFormuls(TPlexo2VCLFormuls* value);
  QString VisibleLayersSymbols() const { return FVisibleLayersSymbols; }
  void SetVisibleLayersSymbols(const QString& value) { FVisibleLayersSymbols = value; }
  QString Text() const { return GetText(); }
  void SetText(const QString& value) { DoSetText(value); }

  // The layout canvas for measuring outside a paint (made on first use).
  TPlexo2CustomCanvas* Canvas();
  TPlexo2FormulDefinition* FormulDef() const;
  TPlexo2FormulDesign* GraphicsDefs() const { return GetGraphicsDefs(); }
  TPlexo2DataFieldsDefinitions* DataFieldsDefinitions() const;
  TPlexo2PageDefinition* PageDefById(int aPageID) const;
  TPlexo2PageDefinition* PageDefinition() { return GetPageDefinition(); }
  TPlexo2VCLPagePainter* PagePainterVCL() const { return FPagePainterVCL.get(); }
  TPlexo2PagePainter* PagePainter() const;

  QPoint DPToLP(QPoint p);
  TRect DPToLP(const TRect& r);
  QPoint LPToDP(QPoint p);
  TPoints LPToDP(const TPoints& p);
  TRect LPToDP(const TRect& r);
  QPoint CalcCursorPos() const;
  TRect GetRect(const TScaleXY& aScale);
  TRect GetWindowRect(const TScaleXY& aScale);
  TSize SizeOrgLog();
  TSize SizeOrg();

  void GetElementsByPoint(QPoint aPoint, TPlexo2BasicGraphList& aElements, bool aIDsOnly);
  // A field with several elements at the point is listed once for each.
  void GetFieldsByPoint(QPoint aPoint, std::vector<TPlexo2FieldDefinition*>& aFields);
  // In logical units: a field rectangle alone, else the union of the
  // field's elements on this page.
  bool FindEditorRect(TPlexo2FieldDefinition* aFieldDef, TRect& aRect, bool& aFieldRect);
  bool FindPointsForDataField(TPlexo2FieldDefinition* aFieldDef, TPoints& aPoints,
                              bool aUseFieldRect, bool& aFieldRect);
  // Adds "symbol=caption" of each layer of the page's elements once.
  void GetLayers(QStringList& aList);

  virtual void AdjustPage(TPlexo2CustomCanvas* aCanvas = nullptr);
  virtual bool AdjustPanelSize();
  virtual void AppendFieldsRectangle();
  virtual void UpdatePagePainter();
  // Repaints only the region the elements cover; with `aTransform` they are
  // transformed afresh.
  void RepaintElements(const TPlexo2BasicGraphList& aElements, bool aTransform);
  void RepaintElementIDs(const TIntegers& aIDs, bool aTransform);
  // The recording is dropped and the page painted again.
  void RepaintPage();
  // The region still waiting for a partial repaint.
  QRegion ActiveRGN() const { return FActiveRGN; }
  // Paints the panel as on screen into an image (for printing and tests).
  void PaintTo(QPainter& painter);

 protected:
  virtual int GetPageDefID() const { return FPageDefID; }
  virtual TPlexo2PageDefinition* GetPageDefinition();
  virtual TPlexo2FormulDesign* GetGraphicsDefs() const;
  virtual QString GetText() const { return {}; }
  virtual void DoSetText(const QString&) {}
  virtual void DoSetScaleX(double value);
  virtual void DoSetScaleY(double value);
  // Drawn after the page (the editors' selection and caret).
  virtual void PaintOver(QPainter&, TPlexo2CustomCanvas&) {}
  void FreePagePainter();
  void DropScaler();
  TPlexo2Scaler* Scaler();

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  int DisableAdjustPage = 0;

 private:
  void PaintPage(QPainter& painter, const QRegion& region);
  // Plays the recording into the page image: everything, or only the
  // region that changed since.
  void RenderPageImage(TPlexo2PagePainter* pagePainter, bool whole);
  QString PageImageKey() const;
  void UpdateDXY(const TScaleXY& scale);

  QRegion FActiveRGN;
  // The played page, kept so that a paint of an unchanged page is a copy:
  // playing every text glyph by glyph costs tens of milliseconds a page.
  QImage FPageImage;
  QString FPageImageKey;
  QRegion FPageImageDirty;
  bool FAdjustHorz = false;
  bool FAdjustProp = true;
  bool FAdjustVert = false;
  bool FAutoSize = false;
  std::unique_ptr<QImage> FMeasureImage;
  std::unique_ptr<QPainter> FMeasurePainter;
  std::unique_ptr<TPlexo2CustomCanvas> FCanvas;
  QPoint FDXY;
  QString FFieldsCorrectID;
  QString FFormulDataID;
  QString FFormulDefName;
  QString FFormulDefVersion;
  int FMarginX = 0;
  int FMarginY = 0;
  bool FNoPaintTransformOnly = false;
  int FPageDefID = 0;
  int FPageNum = 0;
  std::unique_ptr<TPlexo2VCLPagePainter> FPagePainterVCL;
  int FRotateAngle = 0;
  std::unique_ptr<TPlexo2Scaler> FScaler;
  double FScaleX = 100;
  double FScaleY = 100;
  QPointer<TPlexo2VCLFormuls> FVCLFormuls;
  QString FVisibleLayersSymbols;
  bool FToPrinter = false;
  QSize FDeviceResolution;
};

class TPlexo2VCLPagePanel : public TPlexo2VCLCustomPagePanel {
 public:
  using TPlexo2VCLCustomPagePanel::TPlexo2VCLCustomPagePanel;
};

// Holds the place of an empty page slot: it has the size of the page it is
// given, but shows no page.
class TPlexo2VCLSimulatingPagePanel : public TPlexo2VCLCustomPagePanel {
 public:
  using TPlexo2VCLCustomPagePanel::TPlexo2VCLCustomPagePanel;

 protected:
  int GetPageDefID() const override { return 0; }
};

}  // namespace app

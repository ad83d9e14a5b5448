#pragma once
// One page of a form document: a widget the size of the page's sheet at
// the current zoom, on which the page's elements are built lazily (the
// sheet first, the rest at the next paint), scaled with the panel's own
// scaler, shown by layer, moved by field-position corrections and painted
// in one pass. A change of a field repaints only that field's rectangle.
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/controls/editing/edited_field.h"
#include "app/document/elements/formul_elements.h"
#include "app/document/layers/layer_list.h"
#include "app/layout/units/layout_types.h"

namespace app {

class TFormulData;
class TFormulField;
class TScaler;
class TSourceSheet;

// Field-position corrections: long symbol "=" x~y~width~height in 0.1 mm.
class TCorrectElementList : public QStringList {
 public:
  using QStringList::QStringList;
  // The corrected rectangle of one line; missing items count as 0.
  static TRect LineRect(const QString& Line);
};

class TFormulPanel : public QWidget, public TFieldPagePanel {
  Q_OBJECT
 public:
  explicit TFormulPanel(QWidget* AOwner = nullptr);
  ~TFormulPanel() override;

  TFormulData* FormulData() const { return Data; }
  void SetFormulData(TFormulData* AData);
  int ActivePage() const { return FActivePage; }
  void SetActivePage(int v);
  void SetScale(double v);
  double ScaleXValue() const { return FScaleX; }
  double ScaleYValue() const { return FScaleY; }
  void SetScaleX(double v);
  void SetScaleY(double v);
  void SetScaleXY(double sx, double sy);
  QWidget* ParentScrollBox() const { return FParentScrollBox; }
  void SetParentScrollBox(QWidget* v) { FParentScrollBox = v; }
  bool MovedPanel = false;
  bool CreateFull = false;
  bool AutoSelected = true;
  bool IgnorePropUsed = false;
  TScaler* Scaler();
  // Copies the given ratio as the panel's base; none frees the scaler.
  void SetScaler(const TScaler* AScaler);
  double Angle() const { return FAngle; }
  void SetAngle(double v);
  int AliasLevel() const;
  void SetAliasLevel(int v) {
    FAliasLevel = v;
    IsSetAliasLevel = true;
  }
  int CorrectPosition = 0;
  int PanelLeft() const { return x() + CorrectPosition; }
  int PanelTop() const { return y() + CorrectPosition; }
  void SetPanelLeft(int v) { move(v - CorrectPosition, y()); }
  void SetPanelTop(int v) { move(x(), v - CorrectPosition); }
  int WidthLog() const;
  int HeightLog() const;
  // Sizes the sheet so that it reads back as the given logical size at the
  // panel's zoom (the other axis's zoom on a quarter-turned page).
  void SetWidthLog(int v);
  void SetHeightLog(int v);
  const TSourceSheet* SourceSheet();
  const TCorrectElementList* CorrectElementList() const { return FCorrectElementList; }
  void SetCorrectElementList(const TCorrectElementList* v);
  const TRect& SelectedRect() const { return FSelectedRect; }
  void SetSelectedRect(const TRect& r);
  bool Selected() const { return FSelected; }
  void SetSelected(bool v);
  QWidget* PageNumControl() const { return FPageNumControl; }
  void SetPageNumControl(QWidget* c) { FPageNumControl = c; }
  int BuildPhase() const { return CreateCount; }

  std::function<void(TFormulPanel&)> OnAfterScale, OnMove, OnSelected;

  void CreatePage();
  void ClearPage();
  void UpdateFieldValue(const TFormulFieldList& FieldList);
  void UpdateData();
  // Only the elements that show the field or depend on it.
  void UpdateFieldData(const TFormulField& Field);
  void UpdateGraphic();
  void UpdatePage();
  void UpdateBounds();
  void UpdateScaler();
  // None shows every layer.
  void UpdateLayerVisible(const TActiveLayers* ActiveLayers);
  const TActiveLayers* ActLayers() const { return FActLayers.get(); }
  // Frees the drawing objects of a page out of view; the next paint makes
  // them again.
  void DestroyGraphicControls();
  bool GetElementRect(const TSourceElement* Source, QRect& R);
  TFormulElement* GetElementBySource(const TSourceElement* Source) const;
  TFormulField* FieldByPoint(QPoint Pt, int Dx, int Dy) const;
  TFormulElementList& Elements() { return FormulElementList; }
  void SetImage(const QString& AFileName);
  // The picture laid over the page; null when none is set.
  const QImage& Image() const { return FImage; }
  void AddSwapFont(const QString& OldFontName, const QString& NewFontName);
  // The source's font as the table renames it; its own name when the
  // table has none for it.
  QString ApplySwapFont(const TSourceElement& Source) const;
  // Every region painted since the last clear (for the view's checks).
  const QRegion& PaintedRegion() const { return FPainted; }
  void ClearPaintedRegion() { FPainted = QRegion(); }
  // Paints the page as the screen shows it onto any painter.
  void PaintPage(QPainter& p, const QRect& Dirty);
  // The whole page, turned by the panel's angle, with its top left at the
  // painter's origin (printing draws pages this way).
  void PaintWhole(QPainter& p);
  // Shows a white page of that size in 0.1 mm instead of a page of the
  // form (the printer sheet's blank pages).
  void SetBlankSheet(int Width, int Height);
  // Back to the pages of the form.
  void ClearBlankSheet();

  // --- what the in-place editor asks ---
  QWidget* Widget() override { return this; }
  bool GetElementRect(const TEditedField* field, QRect& rect) const override;
  int LogToPix(int logical) const override;
  double ScaleX() const override { return FScaleX / 100.0; }
  double ScaleY() const override { return FScaleY / 100.0; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The page to change its size: the form's own copy of a shared one.
  TSourceSheet* OwnSourceSheet();
  // The document shows Own where it showed Shared.
  void ReplaceSource(const TSourceElement& Shared, const TSourceElement& Own);
  void RunBuildPhase(bool AllKinds);
  void RecalcRatio();
  void Rescaled();
  bool ForwardToScrollBox(QMouseEvent* event);

  int FActivePage = 1;
  TFormulData* Data = nullptr;
  std::unique_ptr<TDataLink> DataLink;
  double FScaleX = 100, FScaleY = 100;
  QPointer<QWidget> FParentScrollBox;
  std::unique_ptr<TScaler> FScaler;
  int BaseNomX = 0, BaseDenX = 1, BaseNomY = 0, BaseDenY = 1;
  int FAliasLevel = 0;
  bool IsSetAliasLevel = false;
  const TCorrectElementList* FCorrectElementList = nullptr;
  bool FSelected = false, FirstSelected = false;
  double FAngle = 0;
  QPointer<QWidget> FPageNumControl;
  TRect FSelectedRect;
  const TSourceSheet* FSourceSheet = nullptr;
  std::unique_ptr<TSourceSheet> FBlankSheet;
  TFormulElementList FormulElementList;
  QPoint LastMousePoint;
  int CreateCount = 0;
  bool GraphicDestroyed = false;
  bool Building = false;
  std::unique_ptr<TActiveLayers> FActLayers;
  std::unique_ptr<TFormulShape> SelectedFrame;
  int Width0 = 0, Height0 = 0;
  QStringList SwapFontList;
  TRect CorrectRect;
  std::unique_ptr<QTimer> Timer1;
  // The page's elements not yet built, each with the number of times the
  // list holds it: a page of a PIT-36 has hundreds, each build phase asks
  // for every one of them, and every page of every form opened (and its
  // thumbnail) fills one, so it is a table without a node per element.
  QHash<const TSourceElement*, int> SourceNotUsedList;
  std::unique_ptr<TFrameBox> SelBox;
  QImage FImage;
  bool IsMouseDown = false, IsMouseMove = false;
  QRegion FPainted;
  int PaintingAliasLevel = -1;  // the level read for the paint under way
};

}  // namespace app

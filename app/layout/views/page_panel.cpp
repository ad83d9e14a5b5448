#include "app/layout/views/page_panel.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/design/page_painter.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/elements/shape_elements.h"
#include "app/layout/fields/field_definitions.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/units/geometry.h"

namespace app {

namespace {

TRect Normalized(const TRect& r) {
  return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
          std::max(r.Top, r.Bottom)};
}

TRect Union(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

bool IsEmpty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

}  // namespace

TPlexo2VCLCustomPagePanel::TPlexo2VCLCustomPagePanel(QWidget* parent) : QFrame(parent) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);
}

TPlexo2VCLCustomPagePanel::~TPlexo2VCLCustomPagePanel() {
  // Editors are children whose destruction still reads the panel.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
  FPagePainterVCL.reset();
  FCanvas.reset();
  FMeasurePainter.reset();
}

// ---------------------------------------------------------------- resolution

TPlexo2FormulDefinition* TPlexo2VCLCustomPagePanel::FormulDef() const {
  if (!FVCLFormuls) return nullptr;
  return FVCLFormuls->FormulDefinitionBySymbol(FFormulDefName, FFormulDefVersion);
}

TPlexo2FormulDesign* TPlexo2VCLCustomPagePanel::GetGraphicsDefs() const {
  TPlexo2FormulDefinition* def = FormulDef();
  return def ? def->FormulDesign() : nullptr;
}

TPlexo2DataFieldsDefinitions* TPlexo2VCLCustomPagePanel::DataFieldsDefinitions() const {
  TPlexo2FormulDesign* design = GetGraphicsDefs();
  return design ? design->DataFieldsDefinitions() : nullptr;
}

TPlexo2PageDefinition* TPlexo2VCLCustomPagePanel::PageDefById(int aPageID) const {
  TPlexo2FormulDesign* design = GetGraphicsDefs();
  return design ? design->PageDefByID(aPageID) : nullptr;
}

TPlexo2PagePainter* TPlexo2VCLCustomPagePanel::PagePainter() const {
  return FPagePainterVCL ? FPagePainterVCL->PagePainter() : nullptr;
}

TPlexo2PageDefinition* TPlexo2VCLCustomPagePanel::GetPageDefinition() {
  UpdatePagePainter();
  TPlexo2PagePainter* painter = PagePainter();
  return painter ? painter->PageDefinition() : nullptr;
}

// ---------------------------------------------------------------- setters

void TPlexo2VCLCustomPagePanel::FreePagePainter() { FPagePainterVCL.reset(); }

void TPlexo2VCLCustomPagePanel::DropScaler() { FScaler.reset(); }

void TPlexo2VCLCustomPagePanel::SetFormulDefSymbol(const QString& value) {
  if (value == FFormulDefName) return;
  FFormulDefName = value;
  FreePagePainter();
  UpdatePagePainter();
}

void TPlexo2VCLCustomPagePanel::SetVCLFormuls(TPlexo2VCLFormuls* value) {
  if (value == FVCLFormuls) return;
  FreePagePainter();
  FVCLFormuls = value;
}

void TPlexo2VCLCustomPagePanel::SetPageDefID(int value) {
  if (value == FPageDefID) return;
  FPageDefID = value;
  UpdatePagePainter();
}

void TPlexo2VCLCustomPagePanel::SetPageNum(int value) {
  if (value == FPageNum) return;
  FPageNum = value;
  UpdatePagePainter();
}

void TPlexo2VCLCustomPagePanel::SetFieldsCorrectID(const QString& value) {
  FFieldsCorrectID = value;
  if (TPlexo2PagePainter* painter = PagePainter()) painter->SetFieldsCorrectID(value);
}

void TPlexo2VCLCustomPagePanel::DoSetScaleX(double value) {
  FScaleX = value > 0 ? value : 1;
  if (TPlexo2PagePainter* painter = PagePainter()) painter->SetScale({FScaleX, FScaleY});
  DropScaler();
}

void TPlexo2VCLCustomPagePanel::DoSetScaleY(double value) {
  FScaleY = value > 0 ? value : 1;
  if (TPlexo2PagePainter* painter = PagePainter()) painter->SetScale({FScaleX, FScaleY});
  DropScaler();
}

void TPlexo2VCLCustomPagePanel::SetAdjustHorz(bool value) {
  if (value == FAdjustHorz) return;
  FAdjustHorz = value;
  AdjustPage();
}

void TPlexo2VCLCustomPagePanel::SetAdjustProp(bool value) {
  if (value == FAdjustProp) return;
  FAdjustProp = value;
  AdjustPage();
}

void TPlexo2VCLCustomPagePanel::SetAdjustVert(bool value) {
  if (value == FAdjustVert) return;
  FAdjustVert = value;
  AdjustPage();
}

// ---------------------------------------------------------------- canvas

TPlexo2CustomCanvas* TPlexo2VCLCustomPagePanel::Canvas() {
  if (!FCanvas) {
    // Measuring happens outside paints too: an image of the window's
    // resolution stands in for its device.
    FMeasureImage = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    const bool own = FDeviceResolution.isEmpty();
    FMeasureImage->setDotsPerMeterX(
        std::lround((own ? logicalDpiX() : FDeviceResolution.width()) / 0.0254));
    FMeasureImage->setDotsPerMeterY(
        std::lround((own ? logicalDpiY() : FDeviceResolution.height()) / 0.0254));
    FMeasurePainter = std::make_unique<QPainter>(FMeasureImage.get());
    FCanvas = std::make_unique<TPlexo2CustomCanvas>(FMeasurePainter.get());
  }
  return FCanvas.get();
}

void TPlexo2VCLCustomPagePanel::SetDeviceResolution(QSize value) {
  if (value == FDeviceResolution) return;
  FDeviceResolution = value;
  FCanvas.reset();
  FMeasurePainter.reset();
  FMeasureImage.reset();
  DropScaler();
}

TPlexo2Scaler* TPlexo2VCLCustomPagePanel::Scaler() {
  if (!FScaler)
    FScaler = std::make_unique<TPlexo2Scaler>(Canvas(), static_cast<float>(FScaleX),
                                              static_cast<float>(FScaleY));
  return FScaler.get();
}

// ---------------------------------------------------------------- painter

void TPlexo2VCLCustomPagePanel::UpdatePagePainter() {
  TPlexo2FormulDesign* design = GetGraphicsDefs();
  if (!design) return;
  if (!PagePainter()) {
    if (!FPagePainterVCL) FPagePainterVCL = std::make_unique<TPlexo2VCLPagePainter>();
    TPlexo2PagePainter* painter = design->NewPagePainter(FPageDefID, QString::number(FPageNum));
    if (!painter) return;
    FPagePainterVCL->SetPagePainter(painter);
  }
  TPlexo2PagePainter* painter = PagePainter();
  painter->SetFieldsCorrectID(FFieldsCorrectID);
  painter->SetScale({FScaleX, FScaleY});
  painter->SetRotateAngle(FRotateAngle);
}

// ---------------------------------------------------------------- coordinates

QPoint TPlexo2VCLCustomPagePanel::DPToLP(QPoint p) {
  if (!PagePainter()) UpdatePagePainter();
  TPlexo2PagePainter* painter = PagePainter();
  if (!painter) return p;
  return Scaler()->PixToLog(p) - Scaler()->PixToLog(painter->DXY());
}

TRect TPlexo2VCLCustomPagePanel::DPToLP(const TRect& r) {
  const QPoint a = DPToLP(QPoint(r.Left, r.Top));
  const QPoint b = DPToLP(QPoint(r.Right, r.Bottom));
  return {a.x(), a.y(), b.x(), b.y()};
}

QPoint TPlexo2VCLCustomPagePanel::LPToDP(QPoint p) {
  if (!PagePainter()) UpdatePagePainter();
  TPlexo2PagePainter* painter = PagePainter();
  if (!painter) return p;
  return Scaler()->LogToPix(p + Scaler()->PixToLog(painter->DXY()));
}

TPoints TPlexo2VCLCustomPagePanel::LPToDP(const TPoints& p) {
  TPoints result;
  result.reserve(p.size());
  for (QPoint q : p) result.append(LPToDP(q));
  return result;
}

TRect TPlexo2VCLCustomPagePanel::LPToDP(const TRect& r) {
  const QPoint a = LPToDP(QPoint(r.Left, r.Top));
  const QPoint b = LPToDP(QPoint(r.Right, r.Bottom));
  return {a.x(), a.y(), b.x(), b.y()};
}

QPoint TPlexo2VCLCustomPagePanel::CalcCursorPos() const { return mapFromGlobal(QCursor::pos()); }

TRect TPlexo2VCLCustomPagePanel::GetRect(const TScaleXY& aScale) {
  if (!PagePainter()) UpdatePagePainter();
  TPlexo2PagePainter* painter = PagePainter();
  if (!painter) return {};
  return painter->GetRect(Canvas(), aScale);
}

TRect TPlexo2VCLCustomPagePanel::GetWindowRect(const TScaleXY& aScale) {
  const TRect page = GetRect(aScale);
  const int frameX = width() - contentsRect().width();
  const int frameY = height() - contentsRect().height();
  return {0, 0, page.Width() + 2 * FMarginX + frameX, page.Height() + 2 * FMarginY + frameY};
}

TSize TPlexo2VCLCustomPagePanel::SizeOrgLog() {
  if (!PagePainter()) UpdatePagePainter();
  TPlexo2PagePainter* painter = PagePainter();
  if (!painter) return {};
  const TRect r = painter->GetRectLog(false);
  return {r.Right, r.Bottom};
}

TSize TPlexo2VCLCustomPagePanel::SizeOrg() {
  const TPlexo2Scaler natural(Canvas(), 100, 100);
  return natural.LogToPix(SizeOrgLog());
}

// ---------------------------------------------------------------- hit tests

void TPlexo2VCLCustomPagePanel::GetElementsByPoint(QPoint aPoint, TPlexo2BasicGraphList& aElements,
                                                   bool aIDsOnly) {
  if (!PagePainter()) UpdatePagePainter();
  TPlexo2PagePainter* painter = PagePainter();
  if (!painter || !painter->PageDefinition() || !GetGraphicsDefs()) return;
  const std::unique_ptr<TPlexo2Scaler> scaler = painter->CreateScaler(Canvas());
  QPoint lp = scaler->PixToLog(aPoint - FDXY);
  if (painter->RotateAngle() % 3600 != 0)
    lp = RotatePoint(lp, painter->RotatePoint(), -painter->RotateAngle());
  TPaintParams params;
  params.SetCanvas(Canvas());
  painter->PageDefinition()->GetElementsByPoint(params, lp, aElements, aIDsOnly);
}

void TPlexo2VCLCustomPagePanel::GetFieldsByPoint(QPoint aPoint,
                                                 std::vector<TPlexo2FieldDefinition*>& aFields) {
  TPlexo2DataFieldsDefinitions* defs = DataFieldsDefinitions();
  if (!defs) return;
  TPlexo2BasicGraphList elements;
  GetElementsByPoint(aPoint, elements, false);
  for (int i = 0; i < elements.Count(); ++i) {
    TPlexo2BasicGraph* element = elements.Items(i);
    if (element->ID() == 0) continue;
    TPlexo2FieldDefinition* field = defs->GetFieldByElementID(element->ID());
    if (field && !field->HasState(bgs_hide)) aFields.push_back(field);
  }
}

bool TPlexo2VCLCustomPagePanel::FindEditorRect(TPlexo2FieldDefinition* aFieldDef, TRect& aRect,
                                               bool& aFieldRect) {
  aRect = {};
  aFieldRect = false;
  TPlexo2PageDefinition* page = GetPageDefinition();
  if (!page || !aFieldDef) return false;
  TPaintParams params;
  params.SetCanvas(Canvas());
  bool first = true;
  for (int i = 0; i < aFieldDef->GraphicElementCount(); ++i) {
    TPlexo2BasicGraph* element = page->ElementByID(aFieldDef->GetGraphicElementID(i));
    if (!element) continue;
    const TRect r = Normalized(element->GetRect(params, true));
    if (dynamic_cast<TPlexo2FieldRectangle*>(element)) {
      aRect = r;
      aFieldRect = true;
      break;
    }
    aRect = first ? r : Union(aRect, r);
    first = false;
  }
  return !IsEmpty(aRect);
}

bool TPlexo2VCLCustomPagePanel::FindPointsForDataField(TPlexo2FieldDefinition* aFieldDef,
                                                       TPoints& aPoints, bool aUseFieldRect,
                                                       bool& aFieldRect) {
  aPoints.clear();
  aFieldRect = false;
  TPlexo2PageDefinition* page = GetPageDefinition();
  if (!page || !aFieldDef) return false;
  TPaintParams params;
  params.SetCanvas(Canvas());
  for (int i = 0; i < aFieldDef->GraphicElementCount(); ++i) {
    TPlexo2BasicGraph* element = page->ElementByID(aFieldDef->GetGraphicElementID(i));
    if (!element) continue;
    const TPoints points = element->GetPoints(params, true, false);
    if (dynamic_cast<TPlexo2FieldRectangle*>(element)) {
      aFieldRect = true;
      if (aUseFieldRect) {
        aPoints = points;
        break;
      }
      continue;
    }
    aPoints.append(points);
  }
  return !aPoints.isEmpty();
}

void TPlexo2VCLCustomPagePanel::GetLayers(QStringList& aList) {
  TPlexo2PageDefinition* page = GetPageDefinition();
  if (!page) return;
  for (int i = 0; i < page->ElementCount(); ++i) {
    auto* element = dynamic_cast<TPlexo2GraphicElement*>(page->GetElements(i));
    if (!element) continue;
    for (int a = 0; a < element->AttributeCount(); ++a) {
      auto* layer = dynamic_cast<TPlexo2CustomLayer*>(element->GetAttributes(a));
      if (!layer) continue;
      const QString entry = layer->Symbol() + u'=' + layer->Caption();
      if (!aList.contains(entry)) aList.append(entry);
    }
  }
}

void TPlexo2VCLCustomPagePanel::AppendFieldsRectangle() {
  TPlexo2FormulDesign* design = GetGraphicsDefs();
  TPlexo2DataFieldsDefinitions* defs = DataFieldsDefinitions();
  TPlexo2PageDefinition* page = GetPageDefinition();
  if (!design || !defs || !page) return;
  for (int f = 0; f < defs->Count(); ++f) {
    TPlexo2FieldDefinition* field = defs->GetFieldDefinition(f);
    TPoints points;
    bool hasFieldRect = false;
    if (!FindPointsForDataField(field, points, true, hasFieldRect) || hasFieldRect) continue;
    TPlexo2Ref<TPlexo2FieldRectangle> rect(new TPlexo2FieldRectangle());
    rect->SetFormulDesign(design);
    rect->Include(bgs_noSave);
    rect->SetXY(RectToPoints(PointsBoundsRect(points), false));
    rect->SetID(design->NewID());
    rect->SetFieldSymbol(field->Symbol());
    field->AddGraphicElementID(rect->ID(), true);
    page->AddElement(rect.get());
  }
}

// ---------------------------------------------------------------- sizing

void TPlexo2VCLCustomPagePanel::AdjustPage(TPlexo2CustomCanvas*) {
  UpdatePagePainter();
  if (!PagePainter()) return;
  const QRect client = contentsRect();
  if (FAdjustVert) {
    const TRect page = GetRect({100, 100});
    if (page.Height() != 0) {
      const double s = static_cast<double>(client.height()) / std::abs(page.Height()) * 100;
      SetScaleY(s);
      if (FAdjustProp) SetScaleX(s);
    }
  }
  if (FAdjustHorz) {
    const TRect page = GetRect({100, 100});
    if (page.Width() != 0) {
      const double s = static_cast<double>(client.width()) / std::abs(page.Width()) * 100;
      SetScaleX(s);
      if (FAdjustProp) SetScaleY(s);
    }
  }
}

void TPlexo2VCLCustomPagePanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (DisableAdjustPage != 0) {
    DisableAdjustPage = 0;
    return;
  }
  if (FAdjustHorz || FAdjustVert) AdjustPage();
}

void TPlexo2VCLCustomPagePanel::UpdateDXY(const TScaleXY& scale) {
  const QRect client = contentsRect();
  const TRect page = GetRect(scale);
  FDXY = QPoint(FMarginX + client.left() - page.Left, FMarginY + client.top() - page.Top);
  if (TPlexo2PagePainter* painter = PagePainter()) painter->SetDXY(FDXY);
}

bool TPlexo2VCLCustomPagePanel::AdjustPanelSize() {
  if (!PagePainter()) UpdatePagePainter();
  if (!PagePainter()) return false;
  const QRect client = contentsRect();
  const TRect page = GetRect({FScaleX, FScaleY});
  bool changed = false;
  if (FAutoSize) {
    const int needW = page.Width() + 2 * FMarginX;
    const int needH = page.Height() + 2 * FMarginY;
    if (needW != client.width() || needH != client.height()) {
      ++DisableAdjustPage;
      resize(width() + needW - client.width(), height() + needH - client.height());
      changed = true;
    }
  }
  UpdateDXY({FScaleX, FScaleY});
  return changed;
}

// ---------------------------------------------------------------- painting

void TPlexo2VCLCustomPagePanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!FToPrinter && !isVisible()) return;
  QPainter painter(this);
  const QRegion region = event->region().boundingRect() == rect() ? QRegion() : event->region();
  PaintPage(painter, region);
}

void TPlexo2VCLCustomPagePanel::PaintTo(QPainter& painter) {
  painter.fillRect(rect(), palette().color(QPalette::Window));
  PaintPage(painter, QRegion());
}

QString TPlexo2VCLCustomPagePanel::PageImageKey() const {
  return QStringLiteral("%1x%2|%3,%4|%5|%6|%7|%8|%9")
      .arg(width())
      .arg(height())
      .arg(FDXY.x())
      .arg(FDXY.y())
      .arg(QString::number(FScaleX) + u',' + QString::number(FScaleY))
      .arg(FRotateAngle)
      .arg(FVisibleLayersSymbols, FFormulDataID, palette().color(QPalette::Window).name());
}

void TPlexo2VCLCustomPagePanel::RenderPageImage(TPlexo2PagePainter* pagePainter, bool whole) {
  if (whole) {
    // The image of the same size is drawn over: a new one costs the fresh
    // memory of a whole page on every change of the page.
    const int dpmX = static_cast<int>(std::lround(logicalDpiX() / 0.0254));
    const int dpmY = static_cast<int>(std::lround(logicalDpiY() / 0.0254));
    if (FPageImage.size() != size() || FPageImage.dotsPerMeterX() != dpmX ||
        FPageImage.dotsPerMeterY() != dpmY) {
      FPageImage = QImage(size(), QImage::Format_RGB32);
      FPageImage.setDotsPerMeterX(dpmX);
      FPageImage.setDotsPerMeterY(dpmY);
    }
    FPageImageDirty = QRegion(rect());
  }
  // A panel too large for an image of its own is painted straight.
  if (FPageImage.isNull()) {
    FPageImageDirty = QRegion();
    return;
  }
  QPainter imagePainter(&FPageImage);
  imagePainter.setClipRegion(FPageImageDirty.intersected(contentsRect()));
  imagePainter.fillRect(rect(), palette().color(QPalette::Window));
  TPlexo2CustomCanvas canvas(&imagePainter);
  pagePainter->CreateMetaFile(&canvas, FVisibleLayersSymbols, FFormulDataID);
  pagePainter->Paint(&canvas, FVisibleLayersSymbols, whole ? QRegion() : FPageImageDirty);
  FPageImageDirty = QRegion();
  FPageImageKey = PageImageKey();
}

void TPlexo2VCLCustomPagePanel::PaintPage(QPainter& painter, const QRegion& region) {
  UpdatePagePainter();
  TPlexo2PagePainter* pagePainter = PagePainter();
  if (!pagePainter) return;
  if (AdjustPanelSize()) {
    update();
    return;
  }
  painter.setClipRect(contentsRect(), Qt::IntersectClip);
  pagePainter->SetDXY(FDXY);
  if (FNoPaintTransformOnly || FToPrinter) {
    TPlexo2CustomCanvas canvas(&painter);
    pagePainter->CreateMetaFile(&canvas, FVisibleLayersSymbols, FFormulDataID);
    if (!FNoPaintTransformOnly) pagePainter->Paint(&canvas, FVisibleLayersSymbols, region);
    PaintOver(painter, canvas);
  } else {
    // A painter without its recording was changed: the page is played anew.
    const bool whole = pagePainter->MetaGraphic() == nullptr || FPageImage.isNull() ||
                       FPageImageKey != PageImageKey();
    if (whole || !FPageImageDirty.isEmpty()) RenderPageImage(pagePainter, whole);
    TPlexo2CustomCanvas canvas(&painter);
    if (FPageImage.isNull()) {
      pagePainter->CreateMetaFile(&canvas, FVisibleLayersSymbols, FFormulDataID);
      pagePainter->Paint(&canvas, FVisibleLayersSymbols, region);
    } else {
      painter.drawImage(0, 0, FPageImage);
    }
    PaintOver(painter, canvas);
  }
  FActiveRGN = QRegion();
}

void TPlexo2VCLCustomPagePanel::RepaintElements(const TPlexo2BasicGraphList& aElements,
                                                bool aTransform) {
  TPlexo2PagePainter* painter = PagePainter();
  if (!painter) return;
  painter->Update();
  UpdateDXY(painter->Scale());
  painter->CreateMetaFile(Canvas(), FVisibleLayersSymbols, FFormulDataID);
  if (aTransform)
    for (int i = 0; i < aElements.Count(); ++i) aElements.Items(i)->Exclude(bgs_transform);
  const QRegion region =
      painter->CreateRegionByElements(Canvas(), FVisibleLayersSymbols, &aElements);
  if (region.isEmpty()) return;
  const QRegion inside = region.intersected(contentsRect());
  FActiveRGN = FActiveRGN.united(inside);
  FPageImageDirty = FPageImageDirty.united(inside);
  update(inside);
}

void TPlexo2VCLCustomPagePanel::RepaintElementIDs(const TIntegers& aIDs, bool aTransform) {
  TPlexo2PageDefinition* page = GetPageDefinition();
  if (!page) return;
  TPlexo2BasicGraphList elements;
  for (int id : aIDs)
    if (TPlexo2BasicGraph* element = page->ElementByID(id)) elements.Add(element);
  if (elements.Count() > 0) RepaintElements(elements, aTransform);
}

void TPlexo2VCLCustomPagePanel::RepaintPage() {
  if (TPlexo2PagePainter* painter = PagePainter()) painter->Update();
  update();
}

}  // namespace app

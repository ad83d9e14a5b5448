#include "app/layout/design/page_painter.h"

#include "app/framework/util/text/text_routines.h"
#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/corrections/fields_correct.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/layout_check.h"
#include "app/layout/metafile/meta_graphic.h"
#include "app/layout/units/geometry.h"

namespace app {

TPlexo2PagePainter::TPlexo2PagePainter(TPlexo2FormulDesign* aDesigner,
                                       TPlexo2PageDefinition* aPageDefinition)
    : TPlexo2BasicComponent(nullptr) {
  Initialize(aDesigner, aPageDefinition);
}

void TPlexo2PagePainter::Initialize(TPlexo2FormulDesign* aDesigner,
                                    TPlexo2PageDefinition* aPageDefinition) {
  R.FScale = {100, 100};
  FDesigner = aDesigner;
  if (FDesigner) FDesigner->FreeNotification(this);
  FPageDefinition = aPageDefinition;
  Plexo2AddRef(FPageDefinition);
}

TPlexo2PagePainter::~TPlexo2PagePainter() {
  FCorrectPositionElementsList.Clear();
  FMetaGraphic.reset();
  if (FDesigner) FDesigner->RemoveFreeNotification(this);
  Plexo2ReleaseRef(FPageDefinition, true);
  FPageDefinition = nullptr;
}

void TPlexo2PagePainter::Notification(TPlexo2BasicComponent* aComponent, TOperation operation) {
  TPlexo2BasicComponent::Notification(aComponent, operation);
  if (operation == opRemove && aComponent == FDesigner) FDesigner = nullptr;
}

void TPlexo2PagePainter::SetDXY(QPoint value) {
  if (value == R.FDXY) return;
  R.FDXY = value;
  Update();
}

void TPlexo2PagePainter::SetRotateAngle(int value) {
  if (value == R.FRotateAngle) return;
  R.FRotateAngle = value;
  Update();
}

void TPlexo2PagePainter::SetRotatePoint(QPoint value) {
  if (value == R.FRotatePoint) return;
  R.FRotatePoint = value;
  Update();
}

void TPlexo2PagePainter::SetScale(const TScaleXY& value) {
  if (value == R.FScale) return;
  R.FScale = value;
  Update();
}

void TPlexo2PagePainter::SetFieldsCorrectID(const QString& value) {
  if (value == FFieldsCorrectID) return;
  FFieldsCorrectID = value;
  Update();
  FCorrectPositionElementsList.Clear();
  UpdateFieldsCorrect();
}

void TPlexo2PagePainter::SetPageDefinition(TPlexo2PageDefinition* value) {
  if (value == FPageDefinition) return;
  Plexo2AddRef(value);
  Plexo2ReleaseRef(FPageDefinition, true);
  FPageDefinition = value;
}

void TPlexo2PagePainter::Update() {
  FMetaGraphic.reset();
  FCorrectPositionElementsList.Clear();
}

void TPlexo2PagePainter::UpdateFieldsCorrect() {
  if (FCorrectPositionElementsList.Count() > 0 || FFieldsCorrectID.isEmpty() || !FDesigner) return;
  TPlexo2CustomFieldsCorrect* set = FDesigner->FieldsCorrectByID(FFieldsCorrectID);
  TPlexo2DataFieldsDefinitions* section = FDesigner->DataFieldsDefinitions();
  if (!set || !section) return;
  for (int f = 0; f < section->Count(); ++f) {
    TPlexo2FieldDefinition* field = section->GetFieldDefinition(f);
    TPlexo2CustomFieldCorrect* correction = set->FieldCorrectByFieldSymbol(field->Symbol());
    if (!correction) continue;
    const TRect rectNew = correction->RectNew();
    TRect fieldRect = rectNew;
    std::vector<TPlexo2BasicGraph*> elements;
    for (int i = 0; i < field->GraphicElementCount(); ++i) {
      TPlexo2BasicGraph* element = FDesigner->GetElementByID(field->GetGraphicElementID(i));
      if (!element) continue;
      TPaintParams params;
      const TRect r = element->GetRect(params, false);
      if (i == 0) {
        fieldRect = r;
      } else {
        fieldRect = {std::min(fieldRect.Left, r.Left), std::min(fieldRect.Top, r.Top),
                     std::max(fieldRect.Right, r.Right), std::max(fieldRect.Bottom, r.Bottom)};
      }
      elements.push_back(element);
    }
    auto factor = [](int newSize, int oldSize) {
      const int divisor = oldSize + 1;
      return divisor == 0 ? 1.0 : static_cast<double>(newSize) / divisor;
    };
    const double scaleWidth = factor(rectNew.Width(), fieldRect.Width());
    const double scaleHeight = factor(rectNew.Height(), fieldRect.Height());
    for (TPlexo2BasicGraph* element : elements) {
      auto* entry = new TCorrectPositionElement();
      entry->SetID(element->ID());
      entry->ScaleWidth = scaleWidth;
      entry->ScaleHeight = scaleHeight;
      entry->OrgPosition = {fieldRect.Left, fieldRect.Top};
      entry->NewPosition = {rectNew.Left, rectNew.Top};
      FCorrectPositionElementsList.Add(entry);
    }
  }
}

std::unique_ptr<TPlexo2Scaler> TPlexo2PagePainter::CreateScaler(
    const TPlexo2CustomCanvas* aCanvas) const {
  return std::make_unique<TPlexo2Scaler>(aCanvas, static_cast<float>(R.FScale.scaleX),
                                         static_cast<float>(R.FScale.scaleY));
}

void TPlexo2PagePainter::CreateMetaFile(TPlexo2CustomCanvas* aCanvas, const QString& aLayersSymbols,
                                        const QString& aFormulDataID) {
  if (FMetaGraphic) {
    FMetaGraphic->SetCanvas(aCanvas);
    FMetaGraphic->SetPosition(0);
  } else {
    FMetaGraphic = std::make_unique<TPlexo2MetaGraphic>();
    FMetaGraphic->SetCanvas(aCanvas);
    const std::unique_ptr<TPlexo2Scaler> scaler = CreateScaler(aCanvas);
    UpdateFieldsCorrect();
    TPaintParams params;
    params.MetaGraphic = FMetaGraphic.get();
    params.CorrectPositionsList =
        FCorrectPositionElementsList.Count() > 0 ? &FCorrectPositionElementsList : nullptr;
    params.Scaler = scaler.get();
    params.FormulDataID = aFormulDataID;
    params.PanelID = ID();
    if (FPageDefinition) FPageDefinition->Paint(params);
  }
  FMetaGraphic->ClearLayers();
  // Layer lists are comma texts everywhere else (spaces separate, quotes
  // group); " dt" must name the same layer as "dt".
  for (const QString& symbol : FromCommaText(aLayersSymbols)) FMetaGraphic->AddActiveLayer(symbol);
  FMetaGraphic->SetCanvas(nullptr);
}

void TPlexo2PagePainter::Paint(TPlexo2CustomCanvas* aCanvas, const QString&,
                               const QRegion& aRGPaint) {
  LAYOUT_CHECK(FMetaGraphic != nullptr && aCanvas != nullptr);
  aCanvas->TransformStore();
  aCanvas->SetBkMode(TRANSPARENT);
  aCanvas->SetTransform(R.FScale, R.FRotateAngle, R.FDXY);
  FMetaGraphic->SetOldTransform({R.FDXY, R.FRotateAngle, R.FScale});
  FMetaGraphic->SetCanvas(aCanvas);
  FMetaGraphic->Play(aRGPaint);
  FMetaGraphic->SetCanvas(nullptr);
  aCanvas->TransformRestore();
}

QRegion TPlexo2PagePainter::CreateRegionByElements(TPlexo2CustomCanvas* aCanvas, const QString&,
                                                   const TPlexo2BasicGraphList* aElements) {
  if (!aElements || aElements->Count() == 0) return {};
  const std::unique_ptr<TPlexo2Scaler> scaler = CreateScaler(aCanvas);
  TPlexo2MetaGraphic recorder;
  recorder.SetCanvas(aCanvas);
  UpdateFieldsCorrect();
  TPaintParams params;
  params.MetaGraphic = &recorder;
  params.CorrectPositionsList =
      FCorrectPositionElementsList.Count() > 0 ? &FCorrectPositionElementsList : nullptr;
  params.Scaler = scaler.get();
  QRegion result;
  bool first = true;
  for (int i = 0; i < aElements->Count(); ++i) {
    auto* element = dynamic_cast<TPlexo2GraphicElement*>(aElements->Items(i));
    if (!element) continue;
    TPoints points = element->GetPoints(params, true, true);
    auto* correction = params.CorrectPositionsList
                           ? dynamic_cast<TCorrectPositionElement*>(
                                 params.CorrectPositionsList->ItemByID(element->ID()))
                           : nullptr;
    if (correction) {
      OffsetPoints(points, -correction->OrgPosition);
      const TPlexo2Scaler factors(nullptr, static_cast<float>(correction->ScaleWidth),
                                  static_cast<float>(correction->ScaleHeight));
      points = factors.LogToPix(points);
      OffsetPoints(points, correction->NewPosition);
    }
    if (R.FRotateAngle != 0) RotatePoints(points, R.FRotatePoint, R.FRotateAngle);
    points = scaler->LogToPix(points);
    OffsetPoints(points, R.FDXY);
    const QRegion region = TPlexo2CustomCanvas::CreatePolygonRgn(points);
    result = first ? region : result.united(region);
    first = false;
  }
  return result;
}

TPoints TPlexo2PagePainter::PageOutline() {
  if (!FPageDefinition) return {};
  TPaintParams params;
  return FPageDefinition->GetPoints(params, true, false);
}

TRect TPlexo2PagePainter::GetRect(const TPlexo2CustomCanvas* aCanvas, const TScaleXY& aScale) {
  TPoints points = PageOutline();
  if (R.FRotateAngle % 3600 != 0) RotatePoints(points, R.FRotatePoint, R.FRotateAngle);
  const TPlexo2Scaler scaler(aCanvas, static_cast<float>(aScale.scaleX),
                             static_cast<float>(aScale.scaleY));
  return scaler.LogToPix(PointsBoundsRect(points));
}

TRect TPlexo2PagePainter::GetRectLog(bool aTransform) {
  TPoints points = PageOutline();
  if (aTransform && R.FRotateAngle % 3600 != 0)
    RotatePoints(points, R.FRotatePoint, R.FRotateAngle);
  return PointsBoundsRect(points);
}

}  // namespace app

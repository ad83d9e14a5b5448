#include "app/layout/elements/simple_elements.h"

#include <vector>

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/layout_check.h"
#include "app/layout/metafile/meta_graphic.h"
#include "app/layout/units/geometry.h"

namespace app {

namespace {

// Design lookups under way. A repeat places objects that the design holds
// elsewhere, so a lookup need not look into it; asked to, it would resolve
// its own IDs by lookups of its own, and a chain of repeats would be
// resolved over and over, each time in full.
int& DesignLookups() {
  static int lookups = 0;
  return lookups;
}

// The design's figure with that ID, else its element with that ID.
TPlexo2BasicGraph* DesignObjectByID(const TPlexo2FormulDesign* design, int id) {
  if (!design) return nullptr;
  if (TPlexo2BasicGraph* figure = design->GetFigureDefinitionByID(id)) return figure;
  ++DesignLookups();
  TPlexo2BasicGraph* found = design->GetElementByID(id);
  --DesignLookups();
  return found;
}

// Repeats and draws place objects named by ID, which may be repeats and
// draws again, or hold the placing element itself. A layout can make them
// name each other in a circle, or nest them without end; copies made for
// turning and scaling place the same IDs once more. So while an object is
// being placed its ID may not be placed again further down, and the nesting
// stops at a depth no form needs.
constexpr int kMaxPlacingDepth = 16;

struct TPlacedID {
  const TPlexo2FormulDesign* design;
  int id;
};

std::vector<TPlacedID>& PlacedIDs() {
  static std::vector<TPlacedID> placed;
  return placed;
}

int& PlacingDepth() {
  static int depth = 0;
  return depth;
}

class TPlacing {
 public:
  // Places the object of ID `id` for `element`. `reported` keeps the
  // element from filling the design's messages with the same report at every
  // paint; a quiet placing (a lookup) reports nothing.
  TPlacing(TPlexo2GraphicElement& element, int id, bool& reported, bool quiet = false) {
    const TPlexo2FormulDesign* design = element.FormulDesign();
    for (const TPlacedID& placed : PlacedIDs())
      if (placed.design == design && placed.id == id) {
        if (!quiet)
          Report(element, reported,
                 QStringLiteral(u"Elementy rysowane odwołują się do siebie nawzajem (ID=%1).")
                     .arg(id));
        return;
      }
    if (PlacingDepth() >= kMaxPlacingDepth) {
      if (!quiet)
        Report(element, reported,
               QStringLiteral(u"Elementy rysowane są zagnieżdżone zbyt głęboko (ponad %1 "
                              u"poziomów).")
                   .arg(kMaxPlacingDepth));
      return;
    }
    FEntered = true;
    PlacedIDs().push_back({design, id});
    ++PlacingDepth();
  }
  ~TPlacing() {
    if (!FEntered) return;
    PlacedIDs().pop_back();
    --PlacingDepth();
  }
  TPlacing(const TPlacing&) = delete;
  TPlacing& operator=(const TPlacing&) = delete;
  explicit operator bool() const { return FEntered; }

 private:
  static void Report(TPlexo2GraphicElement& element, bool& reported, const QString& text) {
    if (reported) return;
    reported = true;
    element.AddErr(text);
  }

  bool FEntered = false;
};

// Sets both colours of an element drawn in the document's data colour.
void TakeDataColour(TPlexo2BasicGraph* target, std::int32_t colour) {
  if (auto* element = dynamic_cast<TPlexo2SimpleGraphElement*>(target)) {
    element->SetPenColor(colour);
    element->SetBrushColor(colour);
    return;
  }
  if (auto* figure = dynamic_cast<TPlexo2FigureDefinition*>(target))
    for (int i = 0; i < figure->ElementCount(); ++i)
      if (auto* element = dynamic_cast<TPlexo2SimpleGraphElement*>(figure->GetElements(i))) {
        element->SetPenColor(colour);
        element->SetBrushColor(colour);
      }
}

}  // namespace

// --- simple element -----------------------------------------------------------

void TPlexo2SimpleElement::SetXY(const TPoints& value) {
  FXY = value;
  Exclude(bgs_transform);
}

bool TPlexo2SimpleElement::AddParamValues(const QString& keyName, const TVariants& values) {
  return TPlexo2GraphicElement::AddParamValues(keyName, values);
}

bool TPlexo2SimpleElement::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                          bool& isNull) {
  return TPlexo2GraphicElement::GetParamValues(index, aSymbol, values, isNull);
}

TPlexo2BasicGraph* TPlexo2SimpleElement::GetDuplicate(bool aCopy) {
  if (ID() == 0 && !aCopy) return this;
  auto* copy = static_cast<TPlexo2SimpleElement*>(TPlexo2GraphicElement::GetDuplicate(true));
  copy->FXY = FXY;
  return copy;
}

TPoints TPlexo2SimpleElement::GetPoints(TPaintParams&, bool, bool aOnlyRect) {
  if (!aOnlyRect) return FXY;
  if (FXY.isEmpty()) return {};
  return RectToPoints(PointsBoundsRect(FXY), false);
}

TRect TPlexo2SimpleElement::GetRect(TPaintParams&, bool) {
  if (FXY.isEmpty()) return {};
  return PointsBoundsRect(FXY);
}

void TPlexo2SimpleElement::MovePosition(QPoint dxy) {
  TPlexo2GraphicElement::MovePosition(dxy);
  for (QPoint& p : FXY) p += dxy;
  Exclude(bgs_transform);
}

void TPlexo2SimpleElement::Rotate(QPoint aRotatePoint, int aAngle) {
  TPlexo2GraphicElement::Rotate(aRotatePoint, aAngle);
  RotatePoints(FXY, aRotatePoint, aAngle);
  Exclude(bgs_transform);
}

void TPlexo2SimpleElement::ScaleSize(const TPlexo2Scaler& aScaler) {
  TPlexo2GraphicElement::ScaleSize(aScaler);
  FXY = aScaler.MulDivPoints(FXY);
  Exclude(bgs_transform);
}

void TPlexo2SimpleElement::ApplyHide(bool hide) {
  if (hide == HasState(bgs_hide)) return;
  if (hide)
    Include(bgs_hide);
  else
    Exclude(bgs_hide);
  Exclude(bgs_transform);
}

void TPlexo2SimpleElement::SetText(const QString& value) { ApplyHide(!value.isEmpty()); }

// --- simple graphic element ----------------------------------------------------

std::int32_t TPlexo2SimpleGraphElement::BrushColor() const {
  auto* brush = dynamic_cast<TPlexo2Brush*>(AttributeByClass(&TPlexo2Brush::StaticClass()));
  return brush ? brush->Color() : 0;
}

std::int32_t TPlexo2SimpleGraphElement::PenColor() const {
  auto* pen = dynamic_cast<TPlexo2Pen*>(AttributeByClass(&TPlexo2Pen::StaticClass()));
  return pen ? pen->Color() : 0;
}

void TPlexo2SimpleGraphElement::SetBrushColor(std::int32_t value) {
  auto* old = dynamic_cast<TPlexo2Brush*>(AttributeByClass(&TPlexo2Brush::StaticClass()));
  if (old && old->Color() == value) return;
  // The attribute may be shared with other elements: this one gets its own.
  TPlexo2Ref<TPlexo2Brush> brush(old ? static_cast<TPlexo2Brush*>(old->GetDuplicate(true))
                                     : new TPlexo2Brush());
  brush->SetColor(value);
  if (old) RemoveAttributes({old});
  AddAttribute(brush.get());
}

void TPlexo2SimpleGraphElement::SetPenColor(std::int32_t value) {
  auto* old = dynamic_cast<TPlexo2Pen*>(AttributeByClass(&TPlexo2Pen::StaticClass()));
  if (old && old->Color() == value) return;
  TPlexo2Ref<TPlexo2Pen> pen(old ? static_cast<TPlexo2Pen*>(old->GetDuplicate(true))
                                 : new TPlexo2Pen());
  pen->SetColor(value);
  if (old) RemoveAttributes({old});
  AddAttribute(pen.get());
}

void TPlexo2SimpleGraphElement::UpdateTextAndParam(TPaintParams& aPaintParams) {
  if (ID() == 0 || HasState(bgs_NoTextChange)) return;
  QString text;
  TRParamForFieldData param;
  if (FormulDesign() && FormulDesign()->GetVisibleTextAndParamForElement(
                            this, aPaintParams.FormulDataID, text, param)) {
    SetText(text);
    SetPenColor(param.DataColor);
    SetBrushColor(param.DataColor);
  } else {
    Include(bgs_NoTextChange);
  }
}

// --- repeat --------------------------------------------------------------------

TPlexo2Repeat::TPlexo2Repeat(TPlexo2FormulDesign* aDesigner) { SetFormulDesign(aDesigner); }

void TPlexo2Repeat::SetDrawElementsID(const TIntegers& ids) {
  FDrawElementsID = ids;
  // New IDs are resolved afresh.
  FDrawElements.Clear();
  FDupElem = false;
  Exclude(bgs_transform);
}

bool TPlexo2Repeat::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2GraphicElement::AddParamValues(keyName, values)) return true;
  switch (ValueIDByName(keyName)) {
    case 1: {
      TIntegers ids;
      for (const QVariant& v : values) ids.append(v.toInt());
      SetDrawElementsID(ids);
      return true;
    }
    case 2:
      FXY = PointsOfValues(values);
      return true;
    case 3: {
      QStringList entries;
      for (const QVariant& v : values) entries.append(v.toString());
      FVisibleFilters.SetEntries(entries);
      return true;
    }
    case 4:
      FFilterName = values.first().toString();
      return true;
    default:
      return false;
  }
}

bool TPlexo2Repeat::GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) {
  if (index < 1 || index > 4)
    return TPlexo2GraphicElement::GetParamValues(index, aSymbol, values, isNull);
  aSymbol = ValueNameByID(index);
  values.clear();
  isNull = false;
  switch (index) {
    case 1:
      for (int id : FDrawElementsID) values.append(id);
      break;
    case 2:
      values = ValuesOfPoints(FXY);
      break;
    case 3:
      for (const QString& entry : FVisibleFilters.Entries()) values.append(entry);
      isNull = !FVisibleFilters.Exists();
      break;
    default:
      values.append(FFilterName);
      isNull = FFilterName.isEmpty();
      break;
  }
  return true;
}

void TPlexo2Repeat::ResolveElements(bool aCopy) const {
  // Looking an ID up in the design asks this repeat again (it is one of
  // the design's elements); an ID found nowhere must not loop.
  if (FDrawElementsID.isEmpty() || FResolving) return;
  FResolving = true;
  for (int id : FDrawElementsID) {
    if (FDrawElements.ItemByID(id)) continue;
    TPlexo2BasicGraph* found = DesignObjectByID(FormulDesign(), id);
    if (!found) continue;
    if (FDupElem) {
      TPlexo2Ref<TPlexo2BasicGraph> copy(found->GetDuplicate(true));
      FDrawElements.Add(copy.get());
    } else {
      FDrawElements.Add(found);
    }
  }
  if (aCopy && !FDupElem) {
    for (int i = 0; i < FDrawElements.Count(); ++i) {
      TPlexo2Ref<TPlexo2BasicGraph> copy(FDrawElements.Items(i)->GetDuplicate(true));
      FDrawElements.SetItems(i, copy.get());
    }
    FDupElem = true;
  }
  FResolving = false;
}

void TPlexo2Repeat::ResolveWhenIncomplete() const {
  if (FDrawElementsID.size() != FDrawElements.Count()) ResolveElements(false);
}

int TPlexo2Repeat::ElementCount() const {
  ResolveWhenIncomplete();
  return static_cast<int>(FDrawElementsID.size());
}

TPlexo2BasicGraph* TPlexo2Repeat::GetElements(int index) const {
  ResolveWhenIncomplete();
  return index >= 0 && index < FDrawElements.Count() ? FDrawElements.Items(index) : nullptr;
}

TPlexo2BasicGraph* TPlexo2Repeat::ElementByID(int aID) {
  if (DesignLookups() > 0) return nullptr;
  ResolveWhenIncomplete();
  if (TPlexo2BasicGraph* direct = FDrawElements.ItemByID(aID)) return direct;
  for (int i = 0; i < FDrawElements.Count(); ++i) {
    TPlexo2BasicGraph* element = FDrawElements.Items(i);
    const TPlacing placing(*this, element->ID(), FPlacingReported, true);
    if (!placing) continue;
    if (TPlexo2BasicGraph* found = element->ElementByID(aID)) return found;
  }
  return nullptr;
}

void TPlexo2Repeat::ReleasePlaced() {
  // Copies are the repeat's own and may hold references of their own.
  if (FDupElem)
    for (int i = 0; i < FDrawElements.Count(); ++i) ReleasePlacedObjects(FDrawElements.Items(i));
  FDrawElements.Clear();
  FDupElem = false;
  Exclude(bgs_transform);
}

void TPlexo2Repeat::Clear() {
  TPlexo2GraphicElement::Clear();
  for (int i = 0; i < FDrawElements.Count(); ++i) {
    TPlexo2BasicGraph* element = FDrawElements.Items(i);
    if (const TPlacing placing(*this, element->ID(), FPlacingReported); placing) element->Clear();
  }
}

TPlexo2BasicGraph* TPlexo2Repeat::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2GraphicElement::GetDuplicate(aCopy);
  if (!aCopy) return result;
  auto* copy = static_cast<TPlexo2Repeat*>(result);
  copy->FXY = FXY;
  copy->FDrawElementsID = FDrawElementsID;
  copy->FVisibleFilters = FVisibleFilters;
  return copy;
}

TPoints TPlexo2Repeat::GetPoints(TPaintParams& aPaintParams, bool aUseTransformate,
                                 bool aOnlyRect) {
  ResolveWhenIncomplete();
  TPoints result;
  for (int i = 0; i < FDrawElements.Count(); ++i) {
    TPlexo2BasicGraph* element = FDrawElements.Items(i);
    const TPlacing placing(*this, element->ID(), FPlacingReported);
    if (!placing) continue;
    const TPoints points = element->GetPoints(aPaintParams, aUseTransformate, aOnlyRect);
    for (const QPoint& offset : FXY)
      for (const QPoint& p : points) result.append(p + offset);
  }
  return result;
}

TRect TPlexo2Repeat::GetRect(TPaintParams& aPaintParams, bool aUseTransformate) {
  ResolveWhenIncomplete();
  if (FDrawElements.Count() == 0 || FXY.isEmpty()) return {};
  TRect result;
  bool first = true;
  for (int i = 0; i < FDrawElements.Count(); ++i) {
    TPlexo2BasicGraph* element = FDrawElements.Items(i);
    const TPlacing placing(*this, element->ID(), FPlacingReported);
    if (!placing) continue;
    const TRect r = element->GetRect(aPaintParams, aUseTransformate);
    for (const QPoint& offset : FXY) {
      const TRect moved = OffsetRect(r, offset);
      result = first ? moved : UnionOfRects(result, moved);
      first = false;
    }
  }
  return result;
}

void TPlexo2Repeat::MovePosition(QPoint dxy) {
  TPlexo2GraphicElement::MovePosition(dxy);
  for (QPoint& p : FXY) p += dxy;
}

void TPlexo2Repeat::Rotate(QPoint aRotatePoint, int aAngle) {
  TPlexo2GraphicElement::Rotate(aRotatePoint, aAngle);
  ResolveElements(true);
  if (!FXY.isEmpty()) RotatePoints(FXY, FXY.first(), aAngle);
  TPaintParams none;
  for (int i = 0; i < FDrawElements.Count(); ++i) {
    TPlexo2BasicGraph* element = FDrawElements.Items(i);
    const TPlacing placing(*this, element->ID(), FPlacingReported);
    if (!placing) continue;
    const TRect r = element->GetRect(none, true);
    element->Rotate(QPoint(r.Left, r.Top), aAngle);
  }
}

void TPlexo2Repeat::ScaleSize(const TPlexo2Scaler& aScaler) {
  TPlexo2GraphicElement::ScaleSize(aScaler);
  ResolveElements(true);
  FXY = aScaler.MulDivPoints(FXY);
  for (int i = 0; i < FDrawElements.Count(); ++i) {
    TPlexo2BasicGraph* element = FDrawElements.Items(i);
    if (const TPlacing placing(*this, element->ID(), FPlacingReported); placing)
      element->ScaleSize(aScaler);
  }
}

bool TPlexo2Repeat::Transform(TPaintParams& aPaintParams) {
  if (!HasState(bgs_transform)) ResolveElements(false);
  return TPlexo2GraphicElement::Transform(aPaintParams);
}

void TPlexo2Repeat::Paint(TPaintParams& aPaintParams) {
  UpdateTextAndParam(aPaintParams);
  Transform(aPaintParams);
  if (FDrawElements.Count() == 0 || FXY.isEmpty()) return;
  LAYOUT_CHECK(aPaintParams.MetaGraphic != nullptr);
  for (const QPoint& offset : FXY) {
    aPaintParams.MetaGraphic->IncXY(offset);
    for (int i = 0; i < FDrawElements.Count(); ++i) {
      TPlexo2BasicGraph* element = FDrawElements.Items(i);
      if (const TPlacing placing(*this, element->ID(), FPlacingReported); placing)
        element->Paint(aPaintParams);
    }
    aPaintParams.MetaGraphic->DecXY(offset);
  }
}

void TPlexo2Repeat::SetText(const QString& value) {
  const bool hide = FVisibleFilters.Exists() && !FVisibleFilters.Contains(value);
  if (hide == HasState(bgs_hide)) return;
  if (hide)
    Include(bgs_hide);
  else
    Exclude(bgs_hide);
  Exclude(bgs_transform);
}

// --- draw ----------------------------------------------------------------------

TPlexo2Draw::~TPlexo2Draw() {
  FDupElement = TPlexo2Ref<TPlexo2BasicGraph>();
  Plexo2ReleaseRef(FElement, true);
}

void TPlexo2Draw::SetAngle(int value) {
  if (value == FAngle) return;
  FAngle = value;
  Exclude(bgs_transform);
}

void TPlexo2Draw::SetElementID(int value) {
  if (value == FElementID) return;
  FElementID = value;
  Exclude(bgs_transform);
}

void TPlexo2Draw::SetVisibleFilter(const QString& v) {
  FVisibleFilters.SetCommaText(v);
  SetText(FText);
}

bool TPlexo2Draw::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2SimpleGraphElement::AddParamValues(keyName, values)) return true;
  switch (ValueIDByName(keyName)) {
    case 1:
      SetElementID(values.first().toInt());
      return true;
    case 2:
      SetXY(PointsOfValues(values));
      return true;
    case 3:
      SetAngle(values.first().toInt());
      return true;
    case 4: {
      QStringList entries;
      for (const QVariant& v : values) entries.append(v.toString());
      FVisibleFilters.SetEntries(entries);
      // The list decides afresh whether the current text shows the draw.
      SetText(FText);
      return true;
    }
    case 5:
      FFilterName = values.first().toString();
      return true;
    default:
      return false;
  }
}

bool TPlexo2Draw::GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) {
  if (index < 1 || index > 5)
    return TPlexo2SimpleGraphElement::GetParamValues(index, aSymbol, values, isNull);
  // The key codes are the writing order: element, rectangle, angle,
  // filter, filter name.
  const int code = index;
  aSymbol = ValueNameByID(code);
  values.clear();
  isNull = false;
  switch (code) {
    case 1:
      values.append(FElementID);
      break;
    case 2:
      values = ValuesOfPoints(FXY);
      break;
    case 3:
      values.append(FAngle);
      break;
    case 4:
      for (const QString& entry : FVisibleFilters.Entries()) values.append(entry);
      isNull = !FVisibleFilters.Exists();
      break;
    default:
      values.append(FFilterName);
      isNull = FFilterName.isEmpty();
      break;
  }
  return true;
}

TIntegers TPlexo2Draw::GetIDUsedFigures() const {
  return FElementID != 0 ? TIntegers{FElementID} : TIntegers{};
}

TPlexo2BasicGraph* TPlexo2Draw::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2SimpleGraphElement::GetDuplicate(aCopy);
  if (result == this) return result;
  auto* copy = static_cast<TPlexo2Draw*>(result);
  copy->FElementID = FElementID;
  // A copy turned with its original keeps the same turn.
  copy->FAngle = FAngle;
  copy->FFilterName = FFilterName;
  copy->FVisibleFilters = FVisibleFilters;
  copy->SetText(FText);
  copy->SetState(State());
  copy->Exclude(bgs_transform);
  return copy;
}

TPoints TPlexo2Draw::GetPoints(TPaintParams&, bool aUseTransformate, bool) {
  if (FXY.size() < 2) return {};
  TPoints corners = RectToPoints(RectOfFirstTwo(FXY), false);
  if (aUseTransformate && FAngle % 3600 != 0) RotatePoints(corners, FXY.first(), FAngle);
  return corners;
}

TRect TPlexo2Draw::GetRect(TPaintParams& aPaintParams, bool aUseTransformate) {
  if (FXY.size() < 2) return {};
  if (!aUseTransformate || FAngle % 3600 == 0) return RectOfFirstTwo(FXY);
  return PointsBoundsRect(GetPoints(aPaintParams, true, false));
}

void TPlexo2Draw::ResolveElement() {
  if (FElement && FElement->ID() != FElementID) {
    Plexo2ReleaseRef(FElement, true);
    FElement = nullptr;
    FDupElement = TPlexo2Ref<TPlexo2BasicGraph>();
  }
  if (FElementID == 0 || FElement) return;
  FElement = DesignObjectByID(FormulDesign(), FElementID);
  Plexo2AddRef(FElement);
}

bool TPlexo2Draw::Transform(TPaintParams& aPaintParams) {
  const bool laidOut = HasState(bgs_transform);
  const bool result = TPlexo2SimpleGraphElement::Transform(aPaintParams);
  if (laidOut || FXY.size() < 2) return result;
  const TPlacing placing(*this, FElementID, FPlacingReported);
  if (!placing) return result;
  ResolveElement();
  if (!FElement) return result;
  FDupElement = TPlexo2Ref<TPlexo2BasicGraph>(FElement->GetDuplicate(true));
  TPlexo2BasicGraph* copy = FDupElement.get();
  const TRect r1 = copy->GetRect(aPaintParams, true);
  const TRect r2 = RectOfFirstTwo(FXY);
  TPlexo2Scaler scaler(nullptr, 1, 1);
  scaler.SetArgs(r2.Width(), r1.Width(), r2.Height(), r1.Height());
  copy->ScaleSize(scaler);
  const TRect scaled = copy->GetRect(aPaintParams, true);
  copy->MovePosition(QPoint(r2.Left - scaled.Left, r2.Top - scaled.Top));
  if (FAngle % 3600 != 0) copy->Rotate(QPoint(r2.Left, r2.Top), FAngle);
  return result;
}

void TPlexo2Draw::ReleasePlaced() {
  ReleasePlacedObjects(FDupElement.get());
  FDupElement = TPlexo2Ref<TPlexo2BasicGraph>();
  Plexo2ReleaseRef(FElement, true);
  FElement = nullptr;
  Exclude(bgs_transform);
}

void TPlexo2Draw::Paint(TPaintParams& aPaintParams) {
  if (!CheckPaint(aPaintParams)) return;
  Transform(aPaintParams);
  if (HasState(bgs_hide) || !FDupElement) return;
  const TPlacing placing(*this, FElementID, FPlacingReported);
  if (!placing) return;
  FDupElement->Paint(aPaintParams);
}

void TPlexo2Draw::UpdateTextAndParam(TPaintParams& aPaintParams) {
  if (ID() == 0 || HasState(bgs_NoTextChange)) return;
  QString text;
  TRParamForFieldData param;
  if (FormulDesign() && FormulDesign()->GetVisibleTextAndParamForElement(
                            this, aPaintParams.FormulDataID, text, param)) {
    SetText(text);
    ResolveElement();
    if (FElement) TakeDataColour(FElement, param.DataColor);
  } else {
    Include(bgs_NoTextChange);
  }
}

void TPlexo2Draw::SetText(const QString& value) {
  // A new value may bring a new colour: the copy is made again.
  if (value != FText) Exclude(bgs_transform);
  FText = value;
  ApplyHide(FVisibleFilters.Exists() && !FVisibleFilters.Contains(value));
}

void ReleasePlacedObjects(TPlexo2BasicGraph* element) {
  if (auto* repeat = dynamic_cast<TPlexo2Repeat*>(element)) {
    repeat->ReleasePlaced();
  } else if (auto* draw = dynamic_cast<TPlexo2Draw*>(element)) {
    draw->ReleasePlaced();
  } else if (auto* figure = dynamic_cast<TPlexo2FigureDefinition*>(element)) {
    for (int i = 0; i < figure->ElementCount(); ++i) ReleasePlacedObjects(figure->GetElements(i));
  }
}

}  // namespace app

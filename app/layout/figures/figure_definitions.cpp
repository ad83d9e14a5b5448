/*
 * Keeps a figure's elements in a list and does its copying, measuring, moving, painting and hit
 * testing by looping over ElementCount and GetElements. Pages add buffers for their points and
 * rectangle. Clone pages override the two accessors, so the inherited loops run over the elements
 * of a source page. LoadFromNode fills a figure from XML and shares the design's figure and
 * attribute lists, so node order matters: an attribute reaches the elements read after it.
 */
#include "app/layout/figures/figure_definitions.h"

#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/corrections/fields_correct.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/layout_check.h"
#include "app/layout/units/geometry.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "app/layout/xml/xml_parser.h"

namespace app {

namespace {

// Only TPlexo2PageDef sets this, in Transform and Paint. No reference is taken, so its destructor
// has to reset the pointer or it would dangle.
TPlexo2PageDefinition* gCurrentPageDefinition = nullptr;  // observed

bool RectEmpty(const TRect& r) { return r.Left >= r.Right || r.Top >= r.Bottom; }

// Both rectangles should be non-empty, since an all-zero one would stretch the result to the
// origin. {10, 10, 20, 20} and {30, 5, 40, 15} give {10, 5, 40, 20}.
TRect UnionRect(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

// A missing ID, text such as "12a" or a number too large for int gives 0, which the code below
// treats as having no ID.
int FigureNodeID(pugi::xml_node node) {
  bool ok = false;
  const int value = QString::fromUtf8(node.attribute("ID").value()).toInt(&ok, 10);
  return ok ? value : 0;
}

}  // namespace

TPlexo2PageDefinition* Plexo2CurrentPageDefinition() { return gCurrentPageDefinition; }

// --- TPlexo2FigureDefinition ----------------------------------------------------

void TPlexo2FigureDefinition::SetElements(int index, TPlexo2BasicGraph* value) {
  FElements.SetItems(index, value);
}

TPlexo2BasicGraph* TPlexo2FigureDefinition::GetElements(int index) const {
  return FElements.Items(index);
}

void TPlexo2FigureDefinition::Clear() {
  SetState(0);
  for (int i = 0; i < FElements.Count(); ++i) FElements.Items(i)->Clear();
}

// Direct children are searched before any child is entered, so a direct child wins over a deeper
// element with the same ID.
TPlexo2BasicGraph* TPlexo2FigureDefinition::ElementByID(int aID) {
  if (TPlexo2BasicGraph* direct = FElements.ItemByID(aID)) return direct;
  for (int i = 0; i < FElements.Count(); ++i)
    if (TPlexo2BasicGraph* found = FElements.Items(i)->ElementByID(aID)) return found;
  return nullptr;
}

bool TPlexo2FigureDefinition::ElementRemove(TPlexo2BasicGraph* aElement) {
  return FElements.Remove(aElement) >= 0;
}

int TPlexo2FigureDefinition::AddElement(TPlexo2BasicGraph* aElement) {
  return FElements.Add(aElement);
}

int TPlexo2FigureDefinition::IndexOfElement(const TPlexo2BasicGraph* aElement) const {
  return FElements.IndexOf(aElement);
}

TPlexo2BasicGraph* TPlexo2FigureDefinition::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2BasicGraph::GetDuplicate(aCopy);
  if (!aCopy) return result;
  auto* copy = static_cast<TPlexo2FigureDefinition*>(result);
  // Duplicates are added, not the elements themselves, so Paint can move and scale a copy without
  // changing this figure.
  for (int i = 0; i < ElementCount(); ++i) copy->AddElement(GetElements(i)->GetDuplicate(true));
  return copy;
}

TPoints TPlexo2FigureDefinition::GetPoints(TPaintParams& aPaintParams, bool aUseTransformate,
                                           bool aOnlyRect) {
  TPoints result;
  for (int i = 0; i < ElementCount(); ++i)
    result += GetElements(i)->GetPoints(aPaintParams, aUseTransformate, aOnlyRect);
  return result;
}

TRect TPlexo2FigureDefinition::GetRect(TPaintParams& aPaintParams, bool aUseTransformate) {
  TRect result;
  // The flag keeps the default TRect out of the union: the first non-empty element replaces it and
  // later ones widen it.
  bool first = true;
  for (int i = 0; i < ElementCount(); ++i) {
    const TRect r = GetElements(i)->GetRect(aPaintParams, aUseTransformate);
    if (RectEmpty(r)) continue;
    result = first ? r : UnionRect(result, r);
    first = false;
  }
  return result;
}

namespace {

// Figure definitions may hold figure definitions, each read by a call of
// its own: a text nested deeper than any form needs is not read further, so
// that it cannot use up the stack.
constexpr int kMaxFigureNesting = 64;

// One counter serves all figures, because each nested level is a call on a different object and a
// member could not count the depth.
int& FigureNesting() {
  static int nesting = 0;
  return nesting;
}

}  // namespace

bool TPlexo2FigureDefinition::LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) {
  // The outermost call sees 0 and the 64th level sees 63. A call that finds 64 already running
  // reports the error and reads no children.
  if (FigureNesting() >= kMaxFigureNesting) {
    AddErr(QStringLiteral(u"Definicje figur są zagnieżdżone zbyt głęboko (ponad %1 poziomy).")
               .arg(kMaxFigureNesting));
    return false;
  }
  // The destructor lowers the counter on every way out, exceptions included; a missed decrement
  // would bring the limit closer for later loads.
  struct TNested {
    TNested() { ++FigureNesting(); }
    ~TNested() { --FigureNesting(); }
  } nested;
  TPlexo2FormulDesign* design = FormulDesign();
  for (pugi::xml_node child = actualNode.first_child(); child; child = child.next_sibling()) {
    TPlexo2Ref<TPlexo2Basic> object = CreateLayoutChild(*this, child, design);
    if (!object) continue;
    // The child is read before it is filed, so the attribute lookup below can use its ID. Figures
    // inside a child figure therefore enter the design's list ahead of that child.
    object->LoadFromNode(xmlParser, child);
    auto* graph = dynamic_cast<TPlexo2BasicGraph*>(object.get());
    // Without a design, a nested figure or an attribute matches none of the three branches and is
    // reported as misplaced.
    if (auto* figure = dynamic_cast<TPlexo2FigureDefinition*>(graph); figure && design) {
      design->FigureDefsList().Add(figure);
    } else if (auto* element = dynamic_cast<TPlexo2GraphicElement*>(graph)) {
      AddElement(element);
      if (design) {
        // The element gets the attributes in force at this moment; those placed after it in the
        // XML do not reach it.
        TPlexo2ActualAttributesList& inForce = design->ActualAttributes();
        for (int i = 0; i < inForce.Count(); ++i)
          element->AddAttribute(static_cast<TPlexo2GraphicAttribute*>(inForce.Items(i)));
      }
    } else if (auto* attribute = dynamic_cast<TPlexo2GraphicAttribute*>(graph);
               attribute && design) {
      // A nonzero ID the design already knows puts the earlier attribute in force again, and the
      // one just read is not stored. If two nodes carry ID 7, both put the first object in force.
      // Attributes with ID 0 are not looked up and are stored as new ones.
      TPlexo2BasicGraph* earlier =
          attribute->ID() != 0 ? design->AttributesList().ItemByID(attribute->ID()) : nullptr;
      if (earlier) {
        design->ActualAttributes().Add(earlier);
      } else {
        design->AttributesList().Add(attribute);
        design->ActualAttributes().Add(attribute);
      }
    } else {
      AddMisplacedError(*this, child);
    }
  }
  if (actualNode.attribute("ID")) SetID(FigureNodeID(actualNode));
  return true;
}

// Rotate and ScaleSize loop the same way. On a clone page GetElements leads to the source page, so
// these calls change the source's own elements.
void TPlexo2FigureDefinition::MovePosition(QPoint dxy) {
  for (int i = 0; i < ElementCount(); ++i) GetElements(i)->MovePosition(dxy);
}

void TPlexo2FigureDefinition::Rotate(QPoint aRotatePoint, int aAngle) {
  for (int i = 0; i < ElementCount(); ++i) GetElements(i)->Rotate(aRotatePoint, aAngle);
}

void TPlexo2FigureDefinition::ScaleSize(const TPlexo2Scaler& aScaler) {
  for (int i = 0; i < ElementCount(); ++i) GetElements(i)->ScaleSize(aScaler);
}

void TPlexo2FigureDefinition::Paint(TPaintParams& aPaintParams) {
  UpdateTextAndParam(aPaintParams);
  if (!CheckPaint(aPaintParams)) return;
  for (int i = 0; i < ElementCount(); ++i) {
    TPlexo2BasicGraph* child = GetElements(i);
    child->UpdateTextAndParam(aPaintParams);
    // Corrections are found by ID alone, so an element with ID 0 cannot have one and is painted as
    // it is.
    auto* correction = aPaintParams.CorrectPositionsList && child->ID() != 0
                           ? dynamic_cast<TCorrectPositionElement*>(
                                 aPaintParams.CorrectPositionsList->ItemByID(child->ID()))
                           : nullptr;
    if (!correction) {
      child->Paint(aPaintParams);
      continue;
    }
    // The element itself stays as the layout has it.
    TPlexo2Ref<TPlexo2BasicGraph> copy(child->GetDuplicate(true));
    copy->SetID(child->ID());
    copy->UpdateTextAndParam(aPaintParams);
    if (correction->ScaleHeight != 1.0 && correction->ScaleWidth != 1.0) {
      // The original position is moved to the origin before scaling and the new one applied after
      // it. With OrgPosition (100, 50), a point at (110, 70) is at (10, 20) when it is scaled.
      copy->MovePosition(-correction->OrgPosition);
      const TPlexo2Scaler scaler(nullptr, static_cast<float>(correction->ScaleWidth),
                                 static_cast<float>(correction->ScaleHeight));
      copy->ScaleSize(scaler);
      copy->MovePosition(correction->NewPosition);
    } else {
      copy->MovePosition(correction->NewPosition - correction->OrgPosition);
    }
    copy->Paint(aPaintParams);
  }
}

void TPlexo2FigureDefinition::GetElementsByPoint(TPaintParams& aPaintParams, QPoint aPoint,
                                                 TPlexo2BasicGraphList& aElements,
                                                 bool elementsWithIdOnly) {
  for (int i = 0; i < ElementCount(); ++i) {
    TPlexo2BasicGraph* child = GetElements(i);
    // A child that is skipped here, or that misses the point below, leaves out its whole subtree,
    // because the inner loop is not reached.
    if (elementsWithIdOnly && child->ID() == 0) continue;
    if (!child->PtIn(aPaintParams, aPoint)) continue;
    aElements.Add(child);
    for (int j = 0; j < child->ElementCount(); ++j) {
      TPlexo2BasicGraph* grandchild = child->GetElements(j);
      if (auto* figure = dynamic_cast<TPlexo2FigureDefinition*>(grandchild))
        figure->GetElementsByPoint(aPaintParams, aPoint, aElements, elementsWithIdOnly);
      else if (grandchild && grandchild->PtIn(aPaintParams, aPoint))
        aElements.Add(grandchild);
    }
  }
}

// --- TPlexo2PageDefinition ------------------------------------------------------

TPlexo2BasicGraph* TPlexo2PageDefinition::GetDuplicate(bool aCopy) {
  // NewOfSameClass makes an object of the real class, which lets derived classes cast this result
  // to their own type. Elements are added whatever aCopy is; the flag is only handed on to them.
  auto* copy = static_cast<TPlexo2PageDefinition*>(NewOfSameClass());
  copy->SetID(ID());
  for (int i = 0; i < ElementCount(); ++i) copy->AddElement(GetElements(i)->GetDuplicate(aCopy));
  return copy;
}

TPoints TPlexo2PageDefinition::GetPoints(TPaintParams& aPaintParams, bool aUseTransformate,
                                         bool aOnlyRect) {
  // Slot 1 holds the rectangle-only points and slot 0 the others, so neither replaces the other.
  // An empty result looks like an unfilled slot and is computed again next time.
  TPoints& cached = FPointsBuffer[aOnlyRect ? 1 : 0];
  if (cached.isEmpty())
    cached = TPlexo2FigureDefinition::GetPoints(aPaintParams, aUseTransformate, aOnlyRect);
  return cached;
}

TRect TPlexo2PageDefinition::GetRect(TPaintParams& aPaintParams, bool aUseTransformate) {
  // The first two points are the top left and bottom right corners: (0, 0) and (200, 300) give {0,
  // 0, 200, 300}. With fewer, the elements are measured and the result goes into the same buffer,
  // so the next call returns here.
  if (FRectBuffer.size() >= 2)
    return {FRectBuffer[0].x(), FRectBuffer[0].y(), FRectBuffer[1].x(), FRectBuffer[1].y()};
  const TRect r = TPlexo2FigureDefinition::GetRect(aPaintParams, aUseTransformate);
  FRectBuffer = {QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)};
  return r;
}

// --- TPlexo2ClonePageDefinition ---------------------------------------------------

TPlexo2ClonePageDefinition::~TPlexo2ClonePageDefinition() {
  Plexo2ReleaseRef(FSourcePageDefinition, true);
}

void TPlexo2ClonePageDefinition::SetSourcePageDefinition(TPlexo2PageDefinition* value) {
  // Setting the same page again must stop here: the release below could destroy it if this clone
  // held the last reference.
  if (value == FSourcePageDefinition) return;
  Plexo2ReleaseRef(FSourcePageDefinition, true);
  // One step is enough, because the other clone's source went through this same check and is not a
  // clone itself.
  if (auto* clone = dynamic_cast<TPlexo2ClonePageDefinition*>(value))
    value = clone->SourcePageDefinition();
  FSourcePageDefinition = value;
  Plexo2AddRef(FSourcePageDefinition);
}

TPlexo2BasicGraph* TPlexo2ClonePageDefinition::GetElements(int index) const {
  // The null without a source is not met by the inherited loops, since ElementCount is 0 then.
  return FSourcePageDefinition ? FSourcePageDefinition->GetElements(index) : nullptr;
}

int TPlexo2ClonePageDefinition::AddElement(TPlexo2BasicGraph* aElement) {
  // The element goes into the source page and so belongs to every clone of it. Without a source it
  // is not stored and the result is -1.
  return FSourcePageDefinition ? FSourcePageDefinition->AddElement(aElement) : -1;
}

void TPlexo2ClonePageDefinition::Clear() {
  if (FSourcePageDefinition) FSourcePageDefinition->Clear();
}

TPlexo2BasicGraph* TPlexo2ClonePageDefinition::ElementByID(int aID) {
  return FSourcePageDefinition ? FSourcePageDefinition->ElementByID(aID) : nullptr;
}

int TPlexo2ClonePageDefinition::ElementCount() const {
  return FSourcePageDefinition ? FSourcePageDefinition->ElementCount() : 0;
}

TPoints TPlexo2ClonePageDefinition::GetPoints(TPaintParams& aPaintParams, bool aUseTransformate,
                                              bool) {
  return FSourcePageDefinition
             ? FSourcePageDefinition->GetPoints(aPaintParams, aUseTransformate, false)
             : TPoints();
}

TRect TPlexo2ClonePageDefinition::GetRect(TPaintParams& aPaintParams, bool aUseTransformate) {
  return FSourcePageDefinition ? FSourcePageDefinition->GetRect(aPaintParams, aUseTransformate)
                               : TRect();
}

TPlexo2BasicGraph* TPlexo2ClonePageDefinition::GetDuplicate(bool aCopy) {
  auto* copy = static_cast<TPlexo2ClonePageDefinition*>(NewOfSameClass());
  copy->SetID(ID());
  if (FSourcePageDefinition) {
    // The source is duplicated too, so the copied clone does not depend on the original page. The
    // local reference holds the duplicate until the copy has taken its own.
    TPlexo2Ref<TPlexo2BasicGraph> source(FSourcePageDefinition->GetDuplicate(aCopy));
    copy->SetSourcePageDefinition(static_cast<TPlexo2PageDefinition*>(source.get()));
  }
  return copy;
}

// --- TPlexo2PageDef -----------------------------------------------------------------

TPlexo2PageDef::~TPlexo2PageDef() {
  if (gCurrentPageDefinition == this) gCurrentPageDefinition = nullptr;
}

bool TPlexo2PageDef::AddParamValues(const QString& keyName, const TVariants& values) {
  // The base class gets the name first. The numbers 1 to 6 below must keep the same meaning as in
  // GetParamValues.
  if (TPlexo2PageDefinition::AddParamValues(keyName, values)) return true;
  // Fewer than four values change only the leading edges: {5, 7} sets Left and Top and keeps Right
  // and Bottom. Values after the fourth are ignored.
  auto margins = [&values](TRect& r) {
    int* edges[] = {&r.Left, &r.Top, &r.Right, &r.Bottom};
    for (qsizetype i = 0; i < values.size() && i < 4; ++i) *edges[i] = values[i].toInt();
  };
  switch (ValueIDByName(keyName)) {
    case 1:
      margins(FDefaultPrintMargins);
      return true;
    case 2:
      margins(FDefaultPrintMarginsForDualMode);
      return true;
    case 3:
      FCloneMax = values.first().toInt();
      return true;
    case 4:
      // The old points are replaced, not extended. Values are taken in x, y pairs and an unpaired
      // last one is dropped, so five values give two points.
      FRectBuffer.clear();
      for (qsizetype i = 0; i + 1 < values.size(); i += 2)
        FRectBuffer.append(QPoint(values[i].toInt(), values[i + 1].toInt()));
      return true;
    case 5:
      FDefaultPrintRotateAngle = values.first().toInt();
      return true;
    case 6:
      FDefaultPrintRotateAngleForDualMode = values.first().toInt();
      return true;
    default:
      return false;
  }
}

bool TPlexo2PageDef::GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) {
  auto rect = [](const TRect& r) { return TVariants{r.Left, r.Top, r.Right, r.Bottom}; };
  // Other indexes belong to the base class; after this check the switch's default can only mean 6.
  if (index < 1 || index > 6)
    return TPlexo2PageDefinition::GetParamValues(index, aSymbol, values, isNull);
  aSymbol = ValueNameByID(index);
  isNull = false;
  values.clear();
  switch (index) {
    case 1:
      values = rect(FDefaultPrintMargins);
      break;
    case 2:
      values = rect(FDefaultPrintMarginsForDualMode);
      break;
    case 3:
      values = {FCloneMax};
      break;
    case 4:
      // A page without a rectangle of its own has none to write.
      for (const QPoint& p : FRectBuffer) values << p.x() << p.y();
      isNull = values.isEmpty();
      break;
    case 5:
      values = {FDefaultPrintRotateAngle};
      break;
    default:
      values = {FDefaultPrintRotateAngleForDualMode};
      break;
  }
  return true;
}

TPlexo2BasicGraph* TPlexo2PageDef::GetDuplicate(bool aCopy) {
  // The base version builds the page and its elements but leaves the print settings out, so
  // margins and angles are copied here.
  auto* copy = static_cast<TPlexo2PageDef*>(TPlexo2PageDefinition::GetDuplicate(aCopy));
  copy->FDefaultPrintMargins = FDefaultPrintMargins;
  copy->FDefaultPrintMarginsForDualMode = FDefaultPrintMarginsForDualMode;
  copy->FDefaultPrintRotateAngle = FDefaultPrintRotateAngle;
  copy->FDefaultPrintRotateAngleForDualMode = FDefaultPrintRotateAngleForDualMode;
  return copy;
}

bool TPlexo2PageDef::Transform(TPaintParams&) {
  gCurrentPageDefinition = this;
  return true;
}

void TPlexo2PageDef::Paint(TPaintParams& aPaintParams) {
  // Set before the elements are painted, so they can ask for their page meanwhile. A clone page
  // paints through the base class and does not set it.
  gCurrentPageDefinition = this;
  TPlexo2PageDefinition::Paint(aPaintParams);
}

}  // namespace app

#include "app/layout/tree/basic_graph.h"

#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/core/param_values.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/layout_check.h"
#include "app/layout/metafile/meta_graphic.h"
#include "app/layout/units/geometry.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "app/layout/xml/xml_parser.h"

namespace app {

namespace {

// An operation that the class of the object was meant to give itself.
[[noreturn]] void AbstractCall(const char* operation) {
  std::fprintf(stderr, "layout: abstract call of %s\n", operation);
  LAYOUT_CHECK(false);
  std::abort();
}

int GraphNodeID(pugi::xml_node node) {
  bool ok = false;
  const int value = QString::fromUtf8(node.attribute("ID").value()).toInt(&ok, 10);
  return ok ? value : 0;
}

}  // namespace

TPlexo2CustomCanvas* TPaintParams::Canvas() const {
  if (FCanvas) return FCanvas;
  return MetaGraphic ? MetaGraphic->Canvas() : nullptr;
}

TPlexo2Ref<TPlexo2Basic> CreateLayoutChild(TPlexo2Basic& parent, pugi::xml_node child,
                                           TPlexo2FormulDesign* design) {
  if (child.type() != pugi::node_element) return {};
  const TPlexo2ClassesRegister& reg = GraphicsKeyRegister();
  const QString name = QString::fromUtf8(child.name());
  TPlexo2Ref<TPlexo2Basic> object(reg.CreateByKeyName(name));
  if (!object) {
    if (!parent.LoadParamsFromNode(child, reg))
      parent.AddErr(QStringLiteral("Nieznany element %1.").arg(name));
    return {};
  }
  if (auto* graph = dynamic_cast<TPlexo2BasicGraph*>(object.get())) graph->SetFormulDesign(design);
  return object;
}

void AddMisplacedError(TPlexo2Basic& parent, pugi::xml_node child) {
  parent.AddErr(
      QStringLiteral("Niewłaściwe miejsce elementu %1.").arg(QString::fromUtf8(child.name())));
}

// --- TPlexo2BasicGraph --------------------------------------------------------

void TPlexo2BasicGraph::AddErr(const QString& aErrText) {
  if (FFormulDesign) FFormulDesign->AddErr(aErrText);
}

bool TPlexo2BasicGraph::AddParamValues(const QString& keyName, const TVariants& values) {
  // Any parameter may change the drawing.
  Exclude(bgs_transform);
  if (values.isEmpty()) return true;
  if (keyName == u"ID") {
    SetID(values.first().toInt());
    return true;
  }
  return false;
}

void TPlexo2BasicGraph::Clear() { FState = 0; }

bool TPlexo2BasicGraph::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                       bool& isNull) {
  aSymbol.clear();
  values.clear();
  isNull = true;
  if (index == 0 && ID() != 0) {
    aSymbol = QStringLiteral("ID");
    values.append(ID());
    isNull = false;
    return true;
  }
  return false;
}

void TPlexo2BasicGraph::DoSetID(int value) {
  TPlexo2IDBasic::DoSetID(value);
  if (FFormulDesign) FFormulDesign->RegisterID(value);
}

void TPlexo2BasicGraph::SetElements(int, TPlexo2BasicGraph*) {}
TPlexo2BasicGraph* TPlexo2BasicGraph::GetElements(int) const { return nullptr; }
void TPlexo2BasicGraph::SetText(const QString&) {}
bool TPlexo2BasicGraph::CheckPaint(TPaintParams&) { AbstractCall("CheckPaint"); }
TPlexo2BasicGraph* TPlexo2BasicGraph::ElementByID(int) { return nullptr; }
bool TPlexo2BasicGraph::ElementRemove(TPlexo2BasicGraph*) { return false; }

TPlexo2BasicGraph* TPlexo2BasicGraph::NewOfSameClass() const {
  const TPlexo2BasicClass cls = ClassType();
  auto* copy = dynamic_cast<TPlexo2BasicGraph*>(cls->Create(*cls));
  LAYOUT_CHECK(copy != nullptr);
  copy->FFormulDesign = FFormulDesign;
  return copy;
}

TPlexo2BasicGraph* TPlexo2BasicGraph::GetDuplicate(bool aCopy) {
  if (!aCopy) return this;
  TPlexo2BasicGraph* copy = NewOfSameClass();
  copy->SetID(ID());
  copy->Exclude(bgs_transform);
  return copy;
}

TPlexo2BasicGraph* TPlexo2BasicGraph::GetParentElement() {
  if (!FFormulDesign) return nullptr;
  for (int i = 0; i < FFormulDesign->FigureDefCount(); ++i) {
    TPlexo2BasicGraph* figure = FFormulDesign->GetFigureDefinition(i);
    if (figure->IndexOfElement(this) >= 0) return figure;
  }
  for (int i = 0; i < FFormulDesign->PageDefCount(); ++i) {
    TPlexo2BasicGraph* page = FFormulDesign->GetPageDefinition(i);
    if (page->IndexOfElement(this) >= 0) return page;
  }
  return nullptr;
}

TPoints TPlexo2BasicGraph::GetPoints(TPaintParams&, bool, bool) { AbstractCall("GetPoints"); }
TRect TPlexo2BasicGraph::GetRect(TPaintParams&, bool) { AbstractCall("GetRect"); }
int TPlexo2BasicGraph::IndexOfElement(const TPlexo2BasicGraph*) const { return -1; }
void TPlexo2BasicGraph::MovePosition(QPoint) { AbstractCall("MovePosition"); }
void TPlexo2BasicGraph::Paint(TPaintParams&) { AbstractCall("Paint"); }
void TPlexo2BasicGraph::Rotate(QPoint, int) { AbstractCall("Rotate"); }
void TPlexo2BasicGraph::ScaleSize(const TPlexo2Scaler&) { AbstractCall("ScaleSize"); }

bool TPlexo2BasicGraph::PtIn(TPaintParams& aPaintParams, QPoint aPoint) {
  const TRect r = GetRect(aPaintParams, true);
  if (aPoint.x() < r.Left || aPoint.x() >= r.Right || aPoint.y() < r.Top || aPoint.y() >= r.Bottom)
    return false;
  if (ElementCount() >= 1) {
    for (int i = 0; i < ElementCount(); ++i) {
      TPlexo2BasicGraph* child = GetElements(i);
      if (child && child->PtIn(aPaintParams, aPoint)) return true;
    }
    return false;
  }
  const TPoints outline = GetPoints(aPaintParams, true, true);
  if (outline.isEmpty()) return false;
  return PointInPolygon(aPoint, outline);
}

bool TPlexo2BasicGraph::Transform(TPaintParams&) {
  Include(bgs_transform);
  return true;
}

void TPlexo2BasicGraph::UpdateDefaultParams(const QString&) {}

void TPlexo2BasicGraph::UpdateTextAndParam(TPaintParams& aPaintParams) {
  if (ID() == 0 || HasState(bgs_NoTextChange)) return;
  QString text;
  TRParamForFieldData param;
  if (FFormulDesign &&
      FFormulDesign->GetVisibleTextAndParamForElement(this, aPaintParams.FormulDataID, text, param))
    SetText(text);
  else
    Include(bgs_NoTextChange);
}

int TPlexo2BasicGraph::ValueIDByName(const QString& aName) const {
  return GraphicsKeyRegister().ValueIDByName(ClassType(), aName);
}

QString TPlexo2BasicGraph::ValueNameByID(int aID) const {
  return GraphicsKeyRegister().ValueNameByID(ClassType(), aID);
}

// --- TPlexo2GraphicAttribute ------------------------------------------------

bool TPlexo2GraphicAttribute::LoadFromNode(TPlexo2XMLParser&, pugi::xml_node actualNode) {
  bool result = true;
  for (pugi::xml_node child = actualNode.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (!LoadParamsFromNode(child, GraphicsKeyRegister())) result = false;
  }
  if (actualNode.attribute("ID")) SetID(GraphNodeID(actualNode));
  return result;
}

// --- TPlexo2GraphicElement --------------------------------------------------

void TPlexo2GraphicElement::Clear() {
  SetState(0);
  for (int i = 0; i < FAttributesList.Count(); ++i) FAttributesList.Items(i)->Clear();
}

TPlexo2BasicGraph* TPlexo2GraphicElement::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2BasicGraph::GetDuplicate(aCopy);
  if (!aCopy) return result;
  auto* copy = dynamic_cast<TPlexo2GraphicElement*>(result);
  LAYOUT_CHECK(copy != nullptr);
  for (int i = 0; i < FAttributesList.Count(); ++i)
    copy->FAttributesList.Add(FAttributesList.Items(i)->GetDuplicate(true));
  return copy;
}

bool TPlexo2GraphicElement::LoadFromNode(TPlexo2XMLParser&, pugi::xml_node actualNode) {
  if (actualNode.attribute("ID")) SetID(GraphNodeID(actualNode));
  for (pugi::xml_node child = actualNode.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const QString name = QString::fromUtf8(child.name()).toUpper();
    if (name == u"ATTR" || name == u"A") {
      if (!FormulDesign()) continue;
      QString text;
      if (!ElementTextValue(child, text)) continue;
      for (const QString& item : Plexo2ParamItems(text)) {
        bool ok = false;
        const int id = item.toInt(&ok, 10);
        if (!ok || id <= 0) continue;
        auto* attribute =
            dynamic_cast<TPlexo2GraphicAttribute*>(FormulDesign()->AttributesList().ItemByID(id));
        if (attribute) AddAttribute(attribute);
      }
      continue;
    }
    LoadParamsFromNode(child, GraphicsKeyRegister());
  }
  return true;
}

void TPlexo2GraphicElement::MovePosition(QPoint dxy) {
  for (int i = 0; i < FAttributesList.Count(); ++i) FAttributesList.Items(i)->MovePosition(dxy);
}

void TPlexo2GraphicElement::Rotate(QPoint aRotatePoint, int aAngle) {
  for (int i = 0; i < FAttributesList.Count(); ++i)
    FAttributesList.Items(i)->Rotate(aRotatePoint, aAngle);
}

void TPlexo2GraphicElement::ScaleSize(const TPlexo2Scaler& aScaler) {
  for (int i = 0; i < FAttributesList.Count(); ++i) FAttributesList.Items(i)->ScaleSize(aScaler);
}

bool TPlexo2GraphicElement::Transform(TPaintParams& aPaintParams) {
  if (!TPlexo2BasicGraph::Transform(aPaintParams)) return false;
  return TransformAttributes(aPaintParams);
}

bool TPlexo2GraphicElement::AddAttribute(TPlexo2GraphicAttribute* aAttribute) {
  if (!aAttribute) return false;
  return FAttributesList.Add(aAttribute) >= 0;
}

void TPlexo2GraphicElement::PaintAttributes(TPaintParams& aPaintParams) {
  for (int i = 0; i < FAttributesList.Count(); ++i) FAttributesList.Items(i)->Paint(aPaintParams);
}

bool TPlexo2GraphicElement::TransformAttributes(TPaintParams& aPaintParams) {
  bool result = true;
  for (int i = 0; i < FAttributesList.Count(); ++i)
    if (!FAttributesList.Items(i)->Transform(aPaintParams)) result = false;
  return result;
}

TPlexo2GraphicAttribute* TPlexo2GraphicElement::GetAttributes(int index) const {
  return static_cast<TPlexo2GraphicAttribute*>(FAttributesList.Items(index));
}

TPlexo2GraphicAttribute* TPlexo2GraphicElement::AttributeByClass(TPlexo2BasicClass aClass) const {
  return static_cast<TPlexo2GraphicAttribute*>(FAttributesList.ItemByClass(aClass));
}

TPlexo2GraphicAttribute* TPlexo2GraphicElement::AttributeByID(int aID) const {
  return static_cast<TPlexo2GraphicAttribute*>(FAttributesList.ItemByID(aID));
}

void TPlexo2GraphicElement::DuplicateAttributes() {
  for (int i = 0; i < FAttributesList.Count(); ++i)
    FAttributesList.SetItems(i, FAttributesList.Items(i)->GetDuplicate(true));
}

void TPlexo2GraphicElement::RemoveAttributes(
    const std::vector<TPlexo2GraphicAttribute*>& attributes) {
  if (attributes.empty()) {
    FAttributesList.Clear();
    return;
  }
  for (TPlexo2GraphicAttribute* attribute : attributes)
    if (attribute) FAttributesList.Remove(attribute);
}

}  // namespace app

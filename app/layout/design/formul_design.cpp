#include "app/layout/design/formul_design.h"

#include <QSet>
#include <algorithm>

#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/layout/design/page_painter.h"
#include "app/layout/elements/simple_elements.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/layout_check.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "app/layout/xml/layout_writer.h"
#include "app/layout/xml/xml_parser.h"

namespace app {

namespace {

// The component state of a design being edited in a designer: nothing is
// written then.
constexpr std::uint32_t kCsDesigning = 0x10;

QString TempSection(const QString& formulDataID, int panelID, int elementID) {
  return (formulDataID + u'_' + QString::number(panelID) + u'_' + QString::number(elementID))
      .toUpper();
}

// Writes pages with the figures they draw, each figure once and each
// attribute only where it comes into force.
class TDesignWriter {
 public:
  TDesignWriter(TPlexo2FormulDesign& design, pugi::xml_node root) : FDesign(design), FRoot(root) {}

  void WriteFigure(TPlexo2FigureDefinition* figure) {
    if (figure->HasState(bgs_noSave) || FWrittenFigures.contains(figure)) return;
    FWrittenFigures.insert(figure);
    for (int i = 0; i < figure->ElementCount(); ++i)
      if (auto* element = dynamic_cast<TPlexo2GraphicElement*>(figure->GetElements(i)))
        for (int id : element->GetIDUsedFigures())
          if (auto* used =
                  dynamic_cast<TPlexo2FigureDefinition*>(FDesign.FigureDefsList().ItemByID(id)))
            WriteFigure(used);
    // A page's own settings (margins, rectangle, angles) are written too, so
    // that they are not lost when the text is read again.
    pugi::xml_node node = Plexo2WriteElement(FRoot, *figure, GraphicsKeyRegister());
    for (int i = 0; i < figure->ElementCount(); ++i) {
      auto* element = dynamic_cast<TPlexo2GraphicElement*>(figure->GetElements(i));
      if (!element) continue;
      for (int a = 0; a < element->AttributeCount(); ++a)
        WriteObject(node, element->GetAttributes(a), true);
      WriteObject(node, element, false);
    }
  }

 private:
  static std::string NameOf(const TPlexo2Basic& object) {
    return GraphicsKeyRegister().KeyNameByClass(object.ClassType()).toStdString();
  }

  bool InForce(TPlexo2BasicGraph* attribute) const { return FInForce.IndexOf(attribute) >= 0; }

  void WriteObject(pugi::xml_node parent, TPlexo2BasicGraph* object, bool isAttribute) {
    if (object->HasState(bgs_noSave)) return;
    const int id = object->ID();
    QSet<int>& written = isAttribute ? FWrittenAttributes : FWrittenElements;
    if (id != 0 && written.contains(id)) {
      if (isAttribute && InForce(object)) return;
      parent.append_child(NameOf(*object).c_str())
          .append_attribute("ID")
          .set_value(std::to_string(id).c_str());
      if (isAttribute) FInForce.Add(object);
      return;
    }
    if (id == 0 && isAttribute && InForce(object)) return;
    if (isAttribute) FInForce.Add(object);
    if (id != 0) written.insert(id);
    Plexo2WriteElement(parent, *object, GraphicsKeyRegister());
  }

  TPlexo2FormulDesign& FDesign;
  pugi::xml_node FRoot;
  QSet<int> FWrittenAttributes;
  QSet<int> FWrittenElements;
  QSet<const TPlexo2FigureDefinition*> FWrittenFigures;
  TPlexo2ActualAttributesList FInForce;
};

}  // namespace

TPlexo2FormulDesign::TPlexo2FormulDesign(TPlexo2BasicComponent* aOwner)
    : TPlexo2BasicManager(aOwner) {}

TPlexo2FormulDesign::~TPlexo2FormulDesign() {
  FFieldsCorrectList.Clear();
  FTempData.clear();
  Clear();
}

void TPlexo2FormulDesign::ClearPainters() {
  std::vector<TPlexo2PagePainter*> painters;
  painters.swap(FPagePainterList);
  for (TPlexo2PagePainter* painter : painters) {
    painter->RemoveFreeNotification(this);
    delete painter;
  }
}

void TPlexo2FormulDesign::Clear() {
  ClearPainters();
  // Repeats and draws hold the objects they place, which may hold them in
  // turn: those references go first, so that no circle keeps its objects.
  for (int i = 0; i < FPageDefsList.Count(); ++i) ReleasePlacedObjects(FPageDefsList.Items(i));
  for (int i = 0; i < FFigureDefsList.Count(); ++i) ReleasePlacedObjects(FFigureDefsList.Items(i));
  FPageDefsList.Clear();
  FFigureDefsList.Clear();
  FAttributesList.Clear();
  ErrorsList().clear();
  FActualAttributes.Clear();
  if (FFieldsDefinitions) FFieldsDefinitions->Clear();
}

TPlexo2PageDefinition* TPlexo2FormulDesign::GetPageDefinition(int index) const {
  return static_cast<TPlexo2PageDefinition*>(FPageDefsList.Items(index));
}

int TPlexo2FormulDesign::PageDefIndex(const TPlexo2PageDefinition* aPageDef) const {
  return FPageDefsList.IndexOf(aPageDef);
}

TPlexo2PageDefinition* TPlexo2FormulDesign::PageDefByID(int aPageID) const {
  return dynamic_cast<TPlexo2PageDefinition*>(FPageDefsList.ItemByID(aPageID));
}

TPlexo2FigureDefinition* TPlexo2FormulDesign::GetFigureDefinition(int index) const {
  return static_cast<TPlexo2FigureDefinition*>(FFigureDefsList.Items(index));
}

TPlexo2FigureDefinition* TPlexo2FormulDesign::GetFigureDefinitionByID(int aID) const {
  return dynamic_cast<TPlexo2FigureDefinition*>(FFigureDefsList.ItemByID(aID));
}

TPlexo2BasicGraph* TPlexo2FormulDesign::GetElementByID(int aID) const {
  for (int i = 0; i < FigureDefCount(); ++i)
    if (TPlexo2BasicGraph* found = GetFigureDefinition(i)->ElementByID(aID)) return found;
  for (int i = 0; i < PageDefCount(); ++i)
    if (TPlexo2BasicGraph* found = GetPageDefinition(i)->ElementByID(aID)) return found;
  return nullptr;
}

void TPlexo2FormulDesign::RemoveElementByID(int aID) {
  auto removeFrom = [aID](TPlexo2BasicGraph* holder) {
    if (TPlexo2BasicGraph* found = holder->ElementByID(aID)) holder->ElementRemove(found);
  };
  for (int i = 0; i < FigureDefCount(); ++i) removeFrom(GetFigureDefinition(i));
  for (int i = 0; i < PageDefCount(); ++i) removeFrom(GetPageDefinition(i));
}

int TPlexo2FormulDesign::ClonePageDefCount(int aSourcePageDefID) const {
  int n = 0;
  for (int i = 0; i < PageDefCount(); ++i)
    if (auto* clone = dynamic_cast<TPlexo2ClonePageDefinition*>(GetPageDefinition(i)))
      if (clone->SourcePageDefinition() && clone->SourcePageDefinition()->ID() == aSourcePageDefID)
        ++n;
  return n;
}

int TPlexo2FormulDesign::ClonePageDefinition(int aSourcePageDefID, int aClonePageDefID, int index) {
  TPlexo2PageDefinition* source = PageDefByID(aSourcePageDefID);
  if (!source || source->CloneMax() == 0) return 0;
  if (source->CloneMax() > 0 && source->CloneMax() == ClonePageDefCount(aSourcePageDefID)) return 0;
  TPlexo2Ref<TPlexo2ClonePageDefinition> clone(new TPlexo2ClonePageDefinition());
  clone->SetFormulDesign(this);
  clone->SetSourcePageDefinition(source);
  clone->SetID(aClonePageDefID != 0 ? aClonePageDefID : NewID());
  if (index < 0)
    FPageDefsList.Add(clone.get());
  else
    FPageDefsList.Insert(std::min(index, PageDefCount()), clone.get());
  return clone->ID();
}

bool TPlexo2FormulDesign::DeletePageDefinition(int aPageDefID) {
  TPlexo2PageDefinition* page = PageDefByID(aPageDefID);
  return page && FPageDefsList.Remove(page) >= 0;
}

int TPlexo2FormulDesign::FieldsCorrectCount() const {
  int n = FFieldsCorrectList.Count();
  if (HasGlobalFieldsCorrectList())
    n += GetGlobalFieldsCorrectList().Count(FFormulSymbol, FFormulVersion);
  return n;
}

TPlexo2CustomFieldsCorrect* TPlexo2FormulDesign::GetFieldsCorrect(int index) const {
  if (index < 0) return nullptr;
  if (index < FFieldsCorrectList.Count()) return FFieldsCorrectList.FieldsCorrect(index);
  if (!HasGlobalFieldsCorrectList()) return nullptr;
  int wanted = index - FFieldsCorrectList.Count();
  const TPlexo2FieldsCorrectList& users = GetGlobalFieldsCorrectList();
  for (int i = 0; i < users.Count(); ++i) {
    TPlexo2CustomFieldsCorrect* set = users.FieldsCorrect(i);
    if (set->FormulSymbol() != FFormulSymbol || set->FormulVersion() != FFormulVersion) continue;
    if (wanted-- == 0) return set;
  }
  return nullptr;
}

TPlexo2CustomFieldsCorrect* TPlexo2FormulDesign::FieldsCorrectByID(const QString& aID) const {
  for (int i = 0; i < FieldsCorrectCount(); ++i)
    if (TPlexo2CustomFieldsCorrect* set = GetFieldsCorrect(i); set && set->FieldsCorrectID() == aID)
      return set;
  return nullptr;
}

void TPlexo2FormulDesign::GetDefaultParams(TPlexo2BasicGraph* aElement,
                                           const QString& aFormulDataID,
                                           TRDefaultParams& rDefaultParams) {
  rDefaultParams = TRDefaultParams();
  TPlexo2BasicGraph* asked = aElement;
  if (aElement && !dynamic_cast<TPlexo2FieldDefinition*>(aElement) && aElement->ID() != 0 &&
      FFieldsDefinitions)
    if (TPlexo2FieldDefinition* field = FFieldsDefinitions->GetFieldByElementID(aElement->ID()))
      asked = field;
  if (FOnGetDefaultParams) FOnGetDefaultParams(this, asked, aFormulDataID, rDefaultParams);
}

bool TPlexo2FormulDesign::GetVisibleTextAndParamForElement(
    TPlexo2BasicGraph* aElement, const QString& aFormulDataID, QString& aText,
    TRParamForFieldData& aParamForFieldData) {
  if (!FOnGetTextForField || !FFieldsDefinitions || !aElement) return false;
  TPlexo2FieldDefinition* field = FFieldsDefinitions->GetFieldByElementID(aElement->ID());
  if (!field) return false;
  int subValue = 0;
  if (field->MainFieldID() != 0) {
    TPlexo2FieldDefinition* mainField = field->MainField();
    if (!mainField) return false;
    subValue = mainField->IndexOfSubField(field->ID()) + 1;
    field = mainField;
  }
  aText.clear();
  aParamForFieldData = TRParamForFieldData();
  bool exist = false;
  FOnGetTextForField(this, field->Symbol(), subValue, aFormulDataID, exist, aText,
                     aParamForFieldData);
  return exist;
}

bool TPlexo2FormulDesign::GetTempTextForElement(TPlexo2BasicGraph* aElement,
                                                const QString& aFormulDataID, int aPanelID,
                                                QString& aText) const {
  const auto at = FTempData.find(TempSection(aFormulDataID, aPanelID, aElement->ID()));
  if (at == FTempData.end()) return false;
  aText = at->second;
  return true;
}

void TPlexo2FormulDesign::SetTempTextForElement(TPlexo2BasicGraph* aElement,
                                                const QString& aFormulDataID, int aPanelID,
                                                const QString& aText) {
  FTempData[TempSection(aFormulDataID, aPanelID, aElement->ID())] = aText;
}

TPlexo2PagePainter* TPlexo2FormulDesign::NewPagePainter(int aPageDefID, const QString&) {
  TPlexo2PageDefinition* page = PageDefByID(aPageDefID);
  if (!page) return nullptr;
  auto* painter = new TPlexo2PagePainter(this, page);
  painter->SetID(NewID());
  FPagePainterList.push_back(painter);
  painter->FreeNotification(this);
  return painter;
}

void TPlexo2FormulDesign::Notification(TPlexo2BasicComponent* aComponent, TOperation operation) {
  TPlexo2BasicManager::Notification(aComponent, operation);
  if (operation == opRemove) std::erase(FPagePainterList, aComponent);
}

bool TPlexo2FormulDesign::LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) {
  for (pugi::xml_node child = actualNode.first_child(); child; child = child.next_sibling()) {
    TPlexo2Ref<TPlexo2Basic> object = CreateLayoutChild(*this, child, this);
    if (!object || !object->LoadFromNode(xmlParser, child)) continue;
    auto* graph = dynamic_cast<TPlexo2BasicGraph*>(object.get());
    if (auto* section = dynamic_cast<TPlexo2DataFieldsDefinitions*>(graph)) {
      if (FFieldsDefinitions) AddErr(QStringLiteral("Zdublowana sekcja FIELDSDEF"));
      FFieldsDefinitions = TPlexo2Ref<TPlexo2DataFieldsDefinitions>(section);
    } else if (auto* set = dynamic_cast<TPlexo2CustomFieldsCorrect*>(graph)) {
      FFieldsCorrectList.Add(set);
    } else if (auto* page = dynamic_cast<TPlexo2PageDefinition*>(graph)) {
      FPageDefsList.Add(page);
    } else if (auto* figure = dynamic_cast<TPlexo2FigureDefinition*>(graph)) {
      FFigureDefsList.Add(figure);
    } else {
      AddMisplacedError(*this, child);
    }
  }
  return true;
}

void TPlexo2FormulDesign::SaveToStrings(QStringList& aStrings, bool, bool) {
  if (ComponentState() & kCsDesigning) return;
  const TWaitCursor wait;
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(
      DocumentsKeyRegister().KeyNameByClass(ClassType()).toUtf8().constData());
  TDesignWriter writer(*this, root);
  for (int i = 0; i < PageDefCount(); ++i) writer.WriteFigure(GetPageDefinition(i));
  aStrings.append(Plexo2NodeText(root));
}

}  // namespace app

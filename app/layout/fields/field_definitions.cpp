#include "app/layout/fields/field_definitions.h"

#include <algorithm>

#include "app/layout/core/param_values.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/layout_check.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "app/layout/xml/layout_writer.h"
#include "app/layout/xml/xml_parser.h"

namespace app {

namespace {

// Sub fields that name each other would otherwise be followed for ever.
constexpr int kMaxSubFieldDepth = 32;

}  // namespace

// --- TPlexo2FieldDefinition -----------------------------------------------------

TPlexo2DataFieldsDefinitions* TPlexo2FieldDefinition::DataFieldsDefinitions() const {
  return FormulDesign() ? FormulDesign()->DataFieldsDefinitions() : nullptr;
}

bool TPlexo2FieldDefinition::LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) {
  TPlexo2BasicGraph::LoadFromNode(xmlParser, actualNode);
  pugi::xml_attribute symbol = actualNode.attribute("SYMBOL");
  if (!symbol) symbol = actualNode.attribute("S");
  if (symbol) FSymbol = QString::fromUtf8(symbol.value());
  for (pugi::xml_node child = actualNode.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) LoadParamsFromNode(child, GraphicsKeyRegister());
  return true;
}

int TPlexo2FieldDefinition::GetGraphicElementID(int index) const {
  if (index < 0 || index >= GraphicElementCount()) return 0;
  return FGraphicElementsID[static_cast<size_t>(index)].ID;
}

int TPlexo2FieldDefinition::AddGraphicElementID(int aID, bool aTemporary) {
  FGraphicElementsID.push_back({aID, aTemporary});
  return static_cast<int>(FGraphicElementsID.size()) - 1;
}

TPlexo2CustomFieldData* TPlexo2FieldDefinition::CreateDataField(TPlexo2CustomFormulData*) {
  return nullptr;
}

void TPlexo2FieldDefinition::Validate() {
  std::fprintf(stderr, "layout: abstract call of Validate\n");
  LAYOUT_CHECK(false);
}

TPlexo2FieldDefinition* TPlexo2FieldDefinition::GetDataFieldByID(int aID) const {
  TPlexo2DataFieldsDefinitions* section = DataFieldsDefinitions();
  return section ? section->FieldList().ItemByID(aID) : nullptr;
}

bool TPlexo2FieldDefinition::GraphicElementIDRemove(int aID) {
  return std::erase_if(FGraphicElementsID,
                       [aID](const TRGraphicElementsID& e) { return e.ID == aID; }) > 0;
}

// --- TPlexo2DataFieldList -------------------------------------------------------

TPlexo2FieldDefinition* TPlexo2DataFieldList::Items(int index) const {
  auto* field = dynamic_cast<TPlexo2FieldDefinition*>(TPlexo2IDBasicList::Items(index));
  LAYOUT_CHECK(field != nullptr);
  return field;
}

TPlexo2FieldDefinition* TPlexo2DataFieldList::ItemByID(int aID) const {
  return dynamic_cast<TPlexo2FieldDefinition*>(TPlexo2IDBasicList::ItemByID(aID));
}

// --- TPlexo2DataFieldsDefinitions -------------------------------------------------

void TPlexo2DataFieldsDefinitions::MapField(TPlexo2FieldDefinition* field, int depth) {
  for (int i = 0; i < field->GraphicElementCount(); ++i)
    FFieldListForElements.emplace(QString::number(field->GetGraphicElementID(i)), field);
  if (depth >= kMaxSubFieldDepth) return;
  for (int i = 0; i < field->SubFieldCount(); ++i)
    if (TPlexo2FieldDefinition* sub = FFieldList.ItemByID(field->GetSubFieldID(i)))
      MapField(sub, depth + 1);
}

TPlexo2FieldDefinition* TPlexo2DataFieldsDefinitions::GetFieldByElementID(int aElementID) {
  if (FFieldListForElements.empty())
    for (int i = 0; i < FFieldList.Count(); ++i) MapField(FFieldList.Items(i), 0);
  const auto at = FFieldListForElements.find(QString::number(aElementID));
  return at == FFieldListForElements.end() ? nullptr : at->second;
}

void TPlexo2DataFieldsDefinitions::Clear() {
  FFieldListForElements.clear();
  FFieldList.Clear();
}

void TPlexo2DataFieldsDefinitions::Paint(TPaintParams& aPaintParams) {
  for (int i = 0; i < FFieldList.Count(); ++i)
    FFieldList.Items(i)->UpdateTextAndParam(aPaintParams);
}

bool TPlexo2DataFieldsDefinitions::LoadFromNode(TPlexo2XMLParser& xmlParser,
                                                pugi::xml_node actualNode) {
  for (pugi::xml_node child = actualNode.first_child(); child; child = child.next_sibling()) {
    TPlexo2Ref<TPlexo2Basic> object = CreateLayoutChild(*this, child, FormulDesign());
    if (!object || !object->LoadFromNode(xmlParser, child)) continue;
    if (auto* field = dynamic_cast<TPlexo2FieldDefinition*>(object.get()))
      FFieldList.Add(field);
    else
      AddMisplacedError(*this, child);
  }
  return true;
}

void TPlexo2DataFieldsDefinitions::SaveToStrings(QStringList& aStrings, bool, bool) {
  const TPlexo2ClassesRegister& reg = GraphicsKeyRegister();
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(reg.KeyNameByClass(ClassType()).toUtf8().constData());
  for (int i = 0; i < FFieldList.Count(); ++i) Plexo2WriteElement(root, *FFieldList.Items(i), reg);
  aStrings.append(Plexo2NodeText(root));
}

}  // namespace app

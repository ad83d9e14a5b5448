#include "app/layout/xml/params_stand_in.h"

#include "app/layout/core/param_values.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "app/layout/xml/layout_writer.h"
#include "app/layout/xml/xml_parser.h"

namespace app {

// --- kept parameters ------------------------------------------------------------

void TPlexo2KeptParams::Set(int code, const QString& name, const TVariants& values) {
  for (Param& p : FParams)
    if (p.Name == name) {
      p.Values = values;
      return;
    }
  FParams.push_back({code, name, values});
}

bool TPlexo2KeptParams::Get(int index, QString& aSymbol, TVariants& values, bool& isNull) const {
  if (index < 1 || index > static_cast<int>(FParams.size())) return false;
  const Param& p = FParams[static_cast<size_t>(index - 1)];
  aSymbol = p.Name;
  values = p.Values;
  isNull = false;
  return true;
}

TVariants TPlexo2KeptParams::ByCode(int code) const {
  for (const Param& p : FParams)
    if (p.Code == code) return p.Values;
  return {};
}

TVariants TPlexo2KeptParams::ByName(const QString& name) const {
  for (const Param& p : FParams)
    if (p.Name.compare(name, Qt::CaseInsensitive) == 0) return p.Values;
  return {};
}

namespace {

// The key's shortest name, or the name as read for a key the class does
// not register.
QString StandInKeyName(const TPlexo2ClassesRegister& reg, TPlexo2BasicClass cls,
                       const QString& keyName, int& code) {
  code = reg.ValueIDByName(cls, keyName);
  return code != 0 ? reg.ValueNameByID(cls, code) : keyName.toUpper();
}

TVariants ValuesOf(const TPlexo2KeptParams& params, const TPlexo2ClassesRegister& reg,
                   TPlexo2BasicClass cls, const QString& keyName) {
  const int code = reg.ValueIDByName(cls, keyName);
  return code != 0 ? params.ByCode(code) : params.ByName(keyName);
}

}  // namespace

// --- managers -------------------------------------------------------------------

TPlexo2ParamsStandIn::TPlexo2ParamsStandIn(const TPlexo2ClassInfo& cls,
                                           const TPlexo2ClassesRegister& ownRegister,
                                           const TPlexo2ClassesRegister* childRegister)
    : FClass(cls), FOwnRegister(ownRegister), FChildRegister(childRegister) {}

void TPlexo2ParamsStandIn::AddErr(const QString& aErrText) {
  if (FParent)
    FParent->AddErr(aErrText);
  else
    TPlexo2BasicManager::AddErr(aErrText);
}

bool TPlexo2ParamsStandIn::AddParamValues(const QString& keyName, const TVariants& values) {
  int code = 0;
  const QString name = StandInKeyName(FOwnRegister, &FClass, keyName, code);
  FParams.Set(code, name, values);
  return true;
}

bool TPlexo2ParamsStandIn::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                          bool& isNull) {
  if (FParams.Get(index, aSymbol, values, isNull)) return true;
  return TPlexo2BasicManager::GetParamValues(index, aSymbol, values, isNull);
}

TVariants TPlexo2ParamsStandIn::ParamValues(const QString& keyName) const {
  return ValuesOf(FParams, FOwnRegister, &FClass, keyName);
}

bool TPlexo2ParamsStandIn::LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) {
  TPlexo2BasicManager::LoadFromNode(xmlParser, actualNode);
  for (const pugi::xml_attribute& a : actualNode.attributes())
    if (QString::fromUtf8(a.name()) != u"ID")
      FAttributes.emplace_back(QString::fromUtf8(a.name()), QString::fromUtf8(a.value()));
  for (pugi::xml_node child = actualNode.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const QString name = QString::fromUtf8(child.name());
    QString text;
    const bool textOnly = ElementTextValue(child, text);
    // A text-only child named as a key of this class is a parameter even
    // where an element class has the same name.
    const bool isKey = textOnly && FOwnRegister.ValueIDByName(&FClass, name) != 0;
    if (!isKey && FChildRegister && FChildRegister->ClassByKeyName(name)) {
      TPlexo2Ref<TPlexo2Basic> object(FChildRegister->CreateByKeyName(name));
      if (auto* standIn = dynamic_cast<TPlexo2ParamsStandIn*>(object.get()))
        standIn->FParent = this;
      object->LoadFromNode(xmlParser, child);
      FChildren.push_back(std::move(object));
      continue;
    }
    if (isKey)
      LoadParamsFromNode(child, FOwnRegister);
    else
      AddErr(QStringLiteral("Nieznany element o nazwie %1.").arg(name));
  }
  return true;
}

bool TPlexo2ParamsStandIn::LoadFromStrings(const QStringList& aStrings) {
  Clear();
  return TPlexo2BasicManager::LoadFromStrings(aStrings);
}

void TPlexo2ParamsStandIn::Clear() {
  FAttributes.clear();
  FParams.Clear();
  FChildren.clear();
}

void TPlexo2ParamsStandIn::WriteInto(pugi::xml_node parent) {
  pugi::xml_node node = Plexo2WriteElement(parent, *this, FOwnRegister);
  for (const auto& [name, value] : FAttributes)
    node.append_attribute(name.toUtf8().constData()).set_value(value.toUtf8().constData());
  for (const TPlexo2Ref<TPlexo2Basic>& child : FChildren) {
    if (auto* standIn = dynamic_cast<TPlexo2ParamsStandIn*>(child.get())) {
      standIn->WriteInto(node);
      continue;
    }
    // An object of a class of its own writes itself.
    QStringList lines;
    child->SaveToStrings(lines, true, true);
    pugi::xml_document written;
    if (written.load_string(lines.join(QString()).toUtf8().constData()) && written.first_child())
      node.append_copy(written.first_child());
  }
}

void TPlexo2ParamsStandIn::SaveToStrings(QStringList& aStrings, bool, bool) {
  pugi::xml_document document;
  WriteInto(document);
  aStrings.append(Plexo2NodeText(document.first_child()));
}

// --- drawing elements -----------------------------------------------------------

bool TPlexo2GraphicElementStandIn::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2GraphicElement::AddParamValues(keyName, values)) return true;
  int code = 0;
  const QString name = StandInKeyName(GraphicsKeyRegister(), &FClass, keyName, code);
  FParams.Set(code, name, values);
  return true;
}

bool TPlexo2GraphicElementStandIn::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                                  bool& isNull) {
  if (FParams.Get(index, aSymbol, values, isNull)) return true;
  return TPlexo2GraphicElement::GetParamValues(index, aSymbol, values, isNull);
}

TPlexo2BasicGraph* TPlexo2GraphicElementStandIn::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2GraphicElement::GetDuplicate(aCopy);
  if (aCopy) static_cast<TPlexo2GraphicElementStandIn*>(result)->FParams = FParams;
  return result;
}

TIntegers TPlexo2GraphicElementStandIn::GetIDUsedFigures() const {
  TIntegers ids;
  if (FClass.ClassName != u"TPlexo2Repeat" && FClass.ClassName != u"TPlexo2Draw") return ids;
  for (const QVariant& v : FParams.ByCode(1)) ids.append(v.toInt());
  return ids;
}

TVariants TPlexo2GraphicElementStandIn::ParamValues(const QString& keyName) const {
  return ValuesOf(FParams, GraphicsKeyRegister(), &FClass, keyName);
}

// --- typed field definitions ------------------------------------------------------

bool TPlexo2FieldDefinitionStandIn::AddParamValues(const QString& keyName,
                                                   const TVariants& values) {
  if (TPlexo2FieldDefinition::AddParamValues(keyName, values)) return true;
  int code = 0;
  const QString name = StandInKeyName(GraphicsKeyRegister(), &FClass, keyName, code);
  FParams.Set(code, name, values);
  switch (code) {
    case 1:
      SetSymbol(values.first().toString());
      break;
    case 2:
      SetDisplaySymbol(values.first().toString());
      break;
    case 4: {
      std::vector<TRGraphicElementsID> ids;
      for (const QVariant& v : values) ids.push_back({v.toInt(), false});
      SetGraphicElementsID(ids);
      break;
    }
    case 5:
      SetCaption(values.first().toString());
      break;
    case 6:
      SetNoEditing(values.first().toBool());
      break;
    default:
      break;
  }
  return true;
}

bool TPlexo2FieldDefinitionStandIn::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                                   bool& isNull) {
  if (FParams.Get(index, aSymbol, values, isNull)) return true;
  return TPlexo2FieldDefinition::GetParamValues(index, aSymbol, values, isNull);
}

TVariants TPlexo2FieldDefinitionStandIn::ParamValues(const QString& keyName) const {
  return ValuesOf(FParams, GraphicsKeyRegister(), &FClass, keyName);
}

}  // namespace app

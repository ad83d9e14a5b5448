#include "app/layout/xml/params_stand_in.h"

#include "app/layout/core/param_values.h"
#include "app/layout/xml/layout_writer.h"
#include "app/layout/xml/xml_parser.h"

namespace app {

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
  const int code = FOwnRegister.ValueIDByName(&FClass, keyName);
  const QString name = code != 0 ? FOwnRegister.ValueNameByID(&FClass, code) : keyName.toUpper();
  // A later parameter of the same key replaces the earlier value.
  for (Param& p : FParams)
    if (p.Name == name) {
      p.Values = values;
      return true;
    }
  FParams.push_back({code, name, values});
  return true;
}

bool TPlexo2ParamsStandIn::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                          bool& isNull) {
  if (index < 1 || index > static_cast<int>(FParams.size())) {
    return TPlexo2BasicManager::GetParamValues(index, aSymbol, values, isNull);
  }
  const Param& p = FParams[static_cast<size_t>(index - 1)];
  aSymbol = p.Name;
  values = p.Values;
  isNull = false;
  return true;
}

TVariants TPlexo2ParamsStandIn::ParamValues(const QString& keyName) const {
  const int code = FOwnRegister.ValueIDByName(&FClass, keyName);
  for (const Param& p : FParams)
    if ((code != 0 && p.Code == code) || p.Name.compare(keyName, Qt::CaseInsensitive) == 0)
      return p.Values;
  return {};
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
    // where an element class has the same name (ML, RT, S ...).
    const bool isKey = textOnly && FOwnRegister.ValueIDByName(&FClass, name) != 0;
    if (!isKey && FChildRegister && FChildRegister->ClassByKeyName(name)) {
      TPlexo2Ref<TPlexo2Basic> object(FChildRegister->CreateByKeyName(name));
      if (auto* standIn = dynamic_cast<TPlexo2ParamsStandIn*>(object.get()))
        standIn->FParent = this;
      object->LoadFromNode(xmlParser, child);
      FChildren.push_back(std::move(object));
      continue;
    }
    if (isKey) {
      LoadParamsFromNode(child, FOwnRegister);
    } else if (textOnly && (name.compare(u"ATTR", Qt::CaseInsensitive) == 0 ||
                            name.compare(u"A", Qt::CaseInsensitive) == 0)) {
      TVariants ids;
      for (const QString& item : Plexo2ParamItems(text)) {
        QString error;
        ids.append(ConvertParamValue(item, vt_Integer, name, error));
        if (!error.isEmpty()) AddErr(error);
      }
      FParams.push_back({0, name.toUpper(), ids});
    } else {
      AddErr(QStringLiteral("Nieznany element o nazwie %1.").arg(name));
    }
  }
  return true;
}

bool TPlexo2ParamsStandIn::LoadFromStrings(const QStringList& aStrings) {
  Clear();
  return TPlexo2BasicManager::LoadFromStrings(aStrings);
}

void TPlexo2ParamsStandIn::Clear() {
  FAttributes.clear();
  FParams.clear();
  FChildren.clear();
}

void TPlexo2ParamsStandIn::WriteInto(pugi::xml_node parent) {
  pugi::xml_node node = Plexo2WriteElement(parent, *this, FOwnRegister);
  for (const auto& [name, value] : FAttributes)
    node.append_attribute(name.toUtf8().constData()).set_value(value.toUtf8().constData());
  for (const TPlexo2Ref<TPlexo2Basic>& child : FChildren) {
    if (auto* standIn = dynamic_cast<TPlexo2ParamsStandIn*>(child.get())) {
      standIn->WriteInto(node);
    } else if (FChildRegister) {
      Plexo2WriteElement(node, *child, *FChildRegister);
    }
  }
}

void TPlexo2ParamsStandIn::SaveToStrings(QStringList& aStrings, bool, bool) {
  pugi::xml_document document;
  WriteInto(document);
  aStrings.append(Plexo2NodeText(document.first_child()));
}

}  // namespace app

#include "app/layout/corrections/fields_correct.h"

#include <memory>

#include "app/layout/core/param_values.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/layout_check.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "app/layout/xml/xml_parser.h"

namespace app {

namespace {

std::unique_ptr<TPlexo2FieldsCorrectList>& GlobalList() {
  static std::unique_ptr<TPlexo2FieldsCorrectList> list;
  return list;
}

QString AttributeOf(pugi::xml_node node, const char* name, const char* shortName) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a && shortName) a = node.attribute(shortName);
  return QString::fromUtf8(a.value());
}

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace

// --- one correction -------------------------------------------------------------

void TPlexo2CustomFieldCorrect::AssignTo(TPlexo2BasicGraph* dest) const {
  if (auto* other = dynamic_cast<TPlexo2CustomFieldCorrect*>(dest)) {
    other->FFieldSymbol = FFieldSymbol;
    other->FRectNew = FRectNew;
  }
}

bool TPlexo2CustomFieldCorrect::LoadFromNode(TPlexo2XMLParser& xmlParser,
                                             pugi::xml_node actualNode) {
  TPlexo2BasicGraphNoAbstract::LoadFromNode(xmlParser, actualNode);
  if (actualNode.attribute("SYMBOL") || actualNode.attribute("S"))
    FFieldSymbol = AttributeOf(actualNode, "SYMBOL", "S");
  bool result = true;
  for (pugi::xml_node child = actualNode.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (!LoadParamsFromNode(child, GraphicsKeyRegister())) result = false;
  }
  return result;
}

bool TPlexo2FieldCorrect::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2CustomFieldCorrect::AddParamValues(keyName, values)) return true;
  if (ValueIDByName(keyName) != 1) return false;
  TRect r;
  int* edges[] = {&r.Left, &r.Top, &r.Right, &r.Bottom};
  for (qsizetype i = 0; i < values.size() && i < 4; ++i) *edges[i] = values[i].toInt();
  SetRectNew(r);
  return true;
}

bool TPlexo2FieldCorrect::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                         bool& isNull) {
  if (index != 1) return TPlexo2CustomFieldCorrect::GetParamValues(index, aSymbol, values, isNull);
  const TRect r = RectNew();
  aSymbol = ValueNameByID(1);
  values = {r.Left, r.Top, r.Right, r.Bottom};
  isNull = false;
  return true;
}

// --- a set ------------------------------------------------------------------------

QString TPlexo2CustomFieldsCorrect::FieldsCorrectID() const {
  if (!FID.isEmpty()) return FID;
  QString id = FTitle;
  id.replace(u' ', u'_');
  return id;
}

QString TPlexo2CustomFieldsCorrect::FormulSymbol() const {
  return FormulDesign() ? FormulDesign()->FormulSymbol() : QString();
}

QString TPlexo2CustomFieldsCorrect::FormulVersion() const {
  return FormulDesign() ? FormulDesign()->FormulVersion() : QString();
}

TPlexo2CustomFieldCorrect* TPlexo2CustomFieldsCorrect::FieldCorrect(int index) const {
  return static_cast<TPlexo2CustomFieldCorrect*>(FFieldList.Items(index));
}

int TPlexo2CustomFieldsCorrect::Add(TPlexo2CustomFieldCorrect* aFieldCorrect) {
  if (!aFieldCorrect || aFieldCorrect->FieldSymbol().isEmpty() ||
      FieldCorrectByFieldSymbol(aFieldCorrect->FieldSymbol()))
    return -1;
  return FFieldList.Add(aFieldCorrect);
}

TPlexo2CustomFieldCorrect* TPlexo2CustomFieldsCorrect::FieldCorrectByFieldSymbol(
    const QString& aSymbol) const {
  for (int i = 0; i < Count(); ++i)
    if (FieldCorrect(i)->FieldSymbol() == aSymbol) return FieldCorrect(i);
  return nullptr;
}

bool TPlexo2CustomFieldsCorrect::RemoveFieldCorect(TPlexo2CustomFieldCorrect* aFieldCorrect) {
  return FFieldList.Remove(aFieldCorrect) >= 0;
}

void TPlexo2CustomFieldsCorrect::Clear() {
  SetState(0);
  FFieldList.Clear();
}

void TPlexo2CustomFieldsCorrect::AssignTo(TPlexo2BasicGraph* dest) const {
  auto* other = dynamic_cast<TPlexo2CustomFieldsCorrect*>(dest);
  if (!other || other == this) return;
  other->FID = FID;
  other->FTitle = FTitle;
  other->FFieldList.Clear();
  for (int i = 0; i < Count(); ++i) {
    const TPlexo2BasicClass cls = FieldCorrect(i)->ClassType();
    auto* copy = dynamic_cast<TPlexo2CustomFieldCorrect*>(cls->Create(*cls));
    LAYOUT_CHECK(copy != nullptr);
    copy->Assign(*FieldCorrect(i));
    other->FFieldList.Add(copy);
  }
}

bool TPlexo2CustomFieldsCorrect::LoadFromNode(TPlexo2XMLParser& xmlParser,
                                              pugi::xml_node actualNode) {
  if (actualNode.attribute("ID")) FID = AttributeOf(actualNode, "ID", nullptr);
  if (actualNode.attribute("TITLE") || actualNode.attribute("T"))
    FTitle = AttributeOf(actualNode, "TITLE", "T");
  for (pugi::xml_node child = actualNode.first_child(); child; child = child.next_sibling()) {
    TPlexo2Ref<TPlexo2Basic> object = CreateLayoutChild(*this, child, FormulDesign());
    if (!object || !object->LoadFromNode(xmlParser, child)) continue;
    if (auto* correction = dynamic_cast<TPlexo2CustomFieldCorrect*>(object.get()))
      FFieldList.Add(correction);  // read as written, without the checks of Add
    else
      AddMisplacedError(*this, child);
  }
  return true;
}

void TPlexo2FieldsCorrect::SaveToStrings(QStringList& aStrings, bool, bool) {
  aStrings.append(
      QStringLiteral("<FSC ID=\"%1\" T=\"%2\">").arg(Escaped(FieldsCorrectID()), Escaped(Title())));
  for (int i = 0; i < Count(); ++i) {
    const TRect r = FieldCorrect(i)->RectNew();
    aStrings.append(QStringLiteral("<FC S=\"%1\"><XY>%2,%3,%4,%5</XY></FC>")
                        .arg(Escaped(FieldCorrect(i)->FieldSymbol()))
                        .arg(r.Left)
                        .arg(r.Top)
                        .arg(r.Right)
                        .arg(r.Bottom));
  }
  aStrings.append(QStringLiteral("</FSC>"));
}

QString Plexo2FieldsCorrectsStoreName(const QString& formSymbol, const QString& formVersion) {
  return QStringLiteral("FieldsCorrects_") + formSymbol + u'_' + formVersion;
}

// --- lists ------------------------------------------------------------------------

int TPlexo2FieldsCorrectList::Count(const QString& aFormulSymbol,
                                    const QString& aFormulVersion) const {
  int n = 0;
  for (int i = 0; i < Count(); ++i)
    if (FieldsCorrect(i)->FormulSymbol() == aFormulSymbol &&
        FieldsCorrect(i)->FormulVersion() == aFormulVersion)
      ++n;
  return n;
}

TPlexo2CustomFieldsCorrect* TPlexo2FieldsCorrectList::FieldsCorrect(int index) const {
  return static_cast<TPlexo2CustomFieldsCorrect*>(FList.Items(index));
}

TPlexo2CustomFieldsCorrect* TPlexo2FieldsCorrectList::FieldsCorrectByID(const QString& aID) const {
  for (int i = 0; i < Count(); ++i)
    if (FieldsCorrect(i)->FieldsCorrectID() == aID) return FieldsCorrect(i);
  return nullptr;
}

TPlexo2FieldsCorrectList& GetGlobalFieldsCorrectList() {
  std::unique_ptr<TPlexo2FieldsCorrectList>& list = GlobalList();
  if (!list) list = std::make_unique<TPlexo2FieldsCorrectList>();
  return *list;
}

bool HasGlobalFieldsCorrectList() { return GlobalList() != nullptr; }

void FreeGlobalFieldsCorrectList() { GlobalList().reset(); }

}  // namespace app

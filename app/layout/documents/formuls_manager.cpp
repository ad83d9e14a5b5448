/*
 * Turns XML text into form definitions and documents and ties each document to its definition.
 * Loading walks the children of the root in order, so a definition has to stand before the
 * documents that use it, otherwise they fall back on the supply event. The definition list keeps a
 * definition while it holds references to it, and a document gives its reference back when it is
 * replaced or removed. After the walk, document fields are matched with the fields of the design,
 * and field texts are then asked for through a handler installed in the definitions. A separate
 * register finds layout files by symbol and version or by bare file name.
 */
#include "app/layout/documents/formuls_manager.h"

#include <QFileInfo>
#include <algorithm>

#include "app/layout/layout_check.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "app/layout/xml/xml_parser.h"
#include "shared/exception.h"

namespace app {

namespace {

// Symbol "ABC" with version "3" gives "ABC_3". The definition list and the file register both
// build their keys here, so a change of format affects both.
QString DefinitionKey(const QString& symbol, const QString& version) {
  return symbol + u'_' + version;
}

// The one ordering for FList. The binary searches work only while insertion and lookup use the
// same comparison.
bool DefinitionKeyLess(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) < 0;
}

}  // namespace

// --- TPlexo2FormulDefinitionList ------------------------------------------------------------

int TPlexo2FormulDefinitionList::IndexOfKey(const QString& key) const {
  // Finds the first key that is not less than the one sought, which may be a different key, hence
  // the equality test after it. With A_1, B_1, C_1 listed, "b_1" stops at index 1 and matches,
  // while "B_2" stops at C_1 and gives -1.
  const auto at = std::lower_bound(
      FList.begin(), FList.end(), key,
      [](const Entry& e, const QString& k) { return DefinitionKeyLess(e.Key, k); });
  if (at == FList.end() || at->Key.compare(key, Qt::CaseInsensitive) != 0) return -1;
  return static_cast<int>(at - FList.begin());
}

// Inserts at the sorted place and takes one reference. A key already listed returns -1 before any
// reference is taken, so the caller then has nothing to give back. The returned index holds only
// until the list changes: adding B_1 to A_1 and C_1 returns 1 and moves C_1 to 2.
int TPlexo2FormulDefinitionList::Add(TPlexo2FormulDefinition* aFormulDefinition) {
  LAYOUT_CHECK(aFormulDefinition != nullptr);
  const QString key = DefinitionKey(aFormulDefinition->Symbol(), aFormulDefinition->Version());
  if (IndexOfKey(key) >= 0) return -1;
  const auto at = std::upper_bound(
      FList.begin(), FList.end(), key,
      [](const QString& k, const Entry& e) { return DefinitionKeyLess(k, e.Key); });
  const int index = static_cast<int>(at - FList.begin());
  FList.insert(at, {key, aFormulDefinition});
  // Only a reference taken is listed, so that every entry is released once.
  Plexo2AddRef(aFormulDefinition);
  FRefList.push_back(aFormulDefinition);
  return index;
}

// Records one more use without touching FList. Each call needs its own ReleaseRef, or a Clear.
void TPlexo2FormulDefinitionList::AddRef(TPlexo2FormulDefinition* aFormulDefinition) {
  LAYOUT_CHECK(aFormulDefinition != nullptr);
  Plexo2AddRef(aFormulDefinition);
  FRefList.push_back(aFormulDefinition);
}

// Gives back one reference taken by Add or AddRef; a definition with no reference recorded here is
// left alone.
void TPlexo2FormulDefinitionList::ReleaseRef(TPlexo2FormulDefinition* aFormulDefinition) {
  const auto at = std::find(FRefList.begin(), FRefList.end(), aFormulDefinition);
  if (at == FRefList.end()) return;
  FRefList.erase(at);
  // Only one occurrence was erased above, so finding another means that the definition is still in
  // use here.
  const bool lastUse =
      std::find(FRefList.begin(), FRefList.end(), aFormulDefinition) == FRefList.end();
  // A count of one means that the release below gives up the last reference. The entry must leave
  // FList before that, while the pointer can still be compared with a live object.
  const bool freed = aFormulDefinition->RefCount() <= 1;
  if (lastUse || freed)
    std::erase_if(
        FList, [aFormulDefinition](const Entry& e) { return e.Definition == aFormulDefinition; });
  Plexo2ReleaseRef(aFormulDefinition, true);
}

// ReleaseRef erases one element of FRefList per call, so the loop ends once every recorded use is
// given back.
void TPlexo2FormulDefinitionList::Clear() {
  while (!FRefList.empty()) ReleaseRef(FRefList.back());
  FList.clear();
}

// Counts the uses recorded in this list, which can be fewer than the object's own count when
// others hold it too.
int TPlexo2FormulDefinitionList::RefCount(const TPlexo2FormulDefinition* aFormulDefinition) const {
  return static_cast<int>(std::count(FRefList.begin(), FRefList.end(), aFormulDefinition));
}

TPlexo2FormulDefinition* TPlexo2FormulDefinitionList::GetFormulDefinition(
    const QString& aSymbol, const QString& aVersion) const {
  if (!aVersion.isEmpty()) {
    const int index = IndexOfKey(DefinitionKey(aSymbol, aVersion));
    return index < 0 ? nullptr : FList[static_cast<size_t>(index)].Definition;
  }
  // Without a version the first match in key order wins, and keys compare as text: with ABC_2 and
  // ABC_10 listed, ABC_10 is returned. Unlike the keyed search, this one distinguishes letter
  // case.
  for (const Entry& e : FList)
    if (e.Definition->Symbol() == aSymbol) return e.Definition;
  return nullptr;
}

TPlexo2FormulDefinition* TPlexo2FormulDefinitionList::GetItems(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return FList[static_cast<size_t>(index)].Definition;
}

// The list is sorted by key and not by ID, so this is a linear scan that returns the first match
// in key order.
TPlexo2FormulDefinition* TPlexo2FormulDefinitionList::GetItemByID(int aID) const {
  for (const Entry& e : FList)
    if (e.Definition->DefinitionID() == aID) return e.Definition;
  return nullptr;
}

// --- TPlexo2Formuls ---------------------------------------------------------------------

TPlexo2Formuls::TPlexo2Formuls(TPlexo2BasicComponent* aOwner) : TPlexo2BasicManager(aOwner) {}

TPlexo2Formuls::~TPlexo2Formuls() { Clear(); }

// Gives back the definitions first, then the documents. Each document leaves the vector before its
// reference is released, so the list never holds a pointer already given back.
void TPlexo2Formuls::Clear() {
  FFormulDefinitionList.Clear();
  while (!FFormulDataList.empty()) {
    TPlexo2FormulData* data = FFormulDataList.back().Data;
    FFormulDataList.pop_back();
    Plexo2ReleaseRef(data, true);
  }
}

// Reads a definition only when its symbol and version are not listed yet; a repeated node just
// adds a use and its content is ignored. A node without SYMBOL is skipped silently, and one
// without VERSION counts as a use of the first definition listed with that symbol.
void TPlexo2Formuls::LoadDefinition(TPlexo2XMLParser& parser, pugi::xml_node node) {
  const QString symbol = QString::fromUtf8(node.attribute("SYMBOL").value());
  const QString version = QString::fromUtf8(node.attribute("VERSION").value());
  if (symbol.isEmpty()) return;
  TPlexo2FormulDefinition* definition = FFormulDefinitionList.GetFormulDefinition(symbol, version);
  if (!definition) {
    TPlexo2Ref<TPlexo2Basic> object(
        DocumentsKeyRegister().CreateByKeyName(QString::fromUtf8(node.name())));
    definition = dynamic_cast<TPlexo2FormulDefinition*>(object.get());
    LAYOUT_CHECK(definition != nullptr);
    // The handler captures this manager, so the definition may ask for texts only while the
    // manager exists.
    definition->SetOnGetTextForField([this](TPlexo2BasicManager* sender, const QString& dataSymbol,
                                            int subField, const QString& formulDataID, bool& exist,
                                            QString& text, TRParamForFieldData& param) {
      GetTextForField(sender, dataSymbol, subField, formulDataID, exist, text, param);
    });
    definition->LoadFromNode(parser, node);
    // Errors move to the manager's list, and the definition's own list is emptied so that they are
    // not reported twice.
    for (const QString& error : definition->ErrorsList()) AddErr(error);
    definition->ErrorsList().clear();
    FFormulDefinitionList.Add(definition);
  }
  // A definition just read now has two references, one from Add and one from here. With one
  // document bound it has three, and removing that document leaves two, so a definition loaded
  // from text outlives its documents.
  FFormulDefinitionList.AddRef(definition);
}

// Reads a document, replaces an earlier one with the same ID, and binds the new one to a listed or
// supplied definition. A replaced document loses its position, because the new one goes to the
// end.
void TPlexo2Formuls::LoadDocument(TPlexo2XMLParser& parser, pugi::xml_node node) {
  TPlexo2Ref<TPlexo2Basic> object(
      DocumentsKeyRegister().CreateByKeyName(QString::fromUtf8(node.name())));
  auto* data = dynamic_cast<TPlexo2FormulData*>(object.get());
  LAYOUT_CHECK(data != nullptr);
  data->LoadFromNode(parser, node);
  const QString id = data->DocumentID();
  // IDs are compared ignoring case, so loading "A1" replaces "a1". At most one can match, since
  // every load passes through this check, and the loop must stop after the erase because the
  // iterator is no longer valid.
  for (auto it = FFormulDataList.begin(); it != FFormulDataList.end(); ++it) {
    if (it->ID.compare(id, Qt::CaseInsensitive) != 0) continue;
    TPlexo2FormulData* old = it->Data;
    FFormulDataList.erase(it);
    if (TPlexo2FormulDefinition* oldDef = old->FormulDefinition())
      FFormulDefinitionList.ReleaseRef(oldDef);
    Plexo2ReleaseRef(old, true);
    break;
  }
  // The manager takes its own reference, as the local holder lasts only until this function
  // returns.
  Plexo2AddRef(data);
  FFormulDataList.push_back({id, data});
  TPlexo2FormulDefinition* definition =
      FFormulDefinitionList.GetFormulDefinition(data->FormulDefSymbol(), data->FormulDefVersion());
  if (definition) {
    FFormulDefinitionList.AddRef(definition);
  } else if (FOnGetFormulDefinition) {
    // Asked only when the list has no match; the handler may leave the definition null.
    FOnGetFormulDefinition(this, data->FormulDefSymbol(), data->FormulDefVersion(), definition);
    if (definition) {
      // Add alone takes the reference that counts as this document's use. A supplied definition
      // used by a single document therefore leaves the list together with it, unlike one read from
      // text.
      FFormulDefinitionList.Add(definition);
      definition->SetOnGetTextForField([this](TPlexo2BasicManager* sender,
                                              const QString& dataSymbol, int subField,
                                              const QString& formulDataID, bool& exist,
                                              QString& text, TRParamForFieldData& param) {
        GetTextForField(sender, dataSymbol, subField, formulDataID, exist, text, param);
      });
    }
  }
  // The document stays loaded without a definition, and the error goes to its own list rather than
  // the manager's.
  if (!definition)
    data->AddErr(QStringLiteral("Nie znaleziono definicji formularza %1 ver.%2")
                     .arg(data->FormulDefSymbol(), data->FormulDefVersion()));
  data->SetFormulDefinition(definition);
}

// Adds to what is already loaded; call Clear first for a fresh start. Unknown elements are noted
// as errors and do not make the result false. After an exception, the elements read so far stay,
// but the field matching is skipped.
bool TPlexo2Formuls::LoadFromStrings(const QStringList& aStrings) {
  try {
    TPlexo2XMLParser parser;
    parser.CheckXML(aStrings);
    const pugi::xml_node root = parser.FindNode(QStringLiteral("ROOT"));
    // Leaves through the same catch as a parsing error, so the message gets the same prefix.
    if (!root) throw vaxo::Exception("Brak ROOT");
    const TPlexo2ClassesRegister& reg = DocumentsKeyRegister();
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      const QString name = QString::fromUtf8(child.name()).toUpper();
      const TPlexo2BasicClass cls = reg.ClassByKeyName(name);
      if (cls == &TPlexo2FormulDefinition::StaticClass())
        LoadDefinition(parser, child);
      else if (cls == &TPlexo2FormulData::StaticClass())
        LoadDocument(parser, child);
      else
        AddErr(QStringLiteral("Nie zidentyfikowana wartość o NodeName=%1 w zbiorze XML").arg(name));
    }
    // Runs after the whole walk, when all definitions and documents of the text are in place.
    UpdateFieldsData();
    return true;
  } catch (const std::exception& e) {
    AddErr(QStringLiteral("XML Parser: Błąd w pliku XML: \r\n\r\n") + QString::fromUtf8(e.what()));
    return false;
  }
}

// Goes through all documents, including those of earlier loads. Existing values are linked to
// their field definition, and fields that the document lacks are created, so that it covers the
// whole design. Documents without a definition or design are passed over.
void TPlexo2Formuls::UpdateFieldsData() {
  for (const Entry& entry : FFormulDataList) {
    TPlexo2FormulData* data = entry.Data;
    TPlexo2FormulDefinition* definition = FFormulDefinitionList.GetFormulDefinition(
        data->FormulDefSymbol(), data->FormulDefVersion());
    if (!definition || !definition->FormulDesign()) continue;
    TPlexo2DataFieldsDefinitions* fields = definition->FormulDesign()->DataFieldsDefinitions();
    if (!fields) continue;
    for (int i = 0; i < fields->Count(); ++i) {
      TPlexo2FieldDefinition* field = fields->GetFieldDefinition(i);
      if (TPlexo2CustomFieldData* value = data->FieldDataList().ItemBySymbol(field->Symbol())) {
        value->SetFieldDef(field);
        continue;
      }
      if (TPlexo2CustomFieldData* created = field->CreateDataField(data)) {
        // Holds the new field while the list takes it, and drops this hold at the end of the
        // block.
        TPlexo2Ref<TPlexo2CustomFieldData> hold(created);
        data->FieldDataList().Add(created);
      }
    }
  }
}

// Appends to the strings without clearing them. Definitions come first, in key order, then
// documents in load order, which is the order that loading relies on.
void TPlexo2Formuls::SaveToStrings(QStringList& aStrings, bool aFormulsDefinitions,
                                   bool aFormulData) {
  aStrings.append(QStringLiteral("<root>"));
  if (aFormulsDefinitions)
    for (int i = 0; i < FFormulDefinitionList.Count(); ++i)
      FFormulDefinitionList.GetItems(i)->SaveToStrings(aStrings, aFormulsDefinitions, aFormulData);
  if (aFormulData)
    for (const Entry& entry : FFormulDataList)
      entry.Data->SaveToStrings(aStrings, aFormulsDefinitions, aFormulData);
  aStrings.append(QStringLiteral("</root>"));
}

TPlexo2FormulData* TPlexo2Formuls::FormulDataByID(const QString& aID) const {
  for (const Entry& entry : FFormulDataList)
    if (entry.ID.compare(aID, Qt::CaseInsensitive) == 0) return entry.Data;
  return nullptr;
}

bool TPlexo2Formuls::FormulDataRemove(const QString& aFormulDataID) {
  for (auto it = FFormulDataList.begin(); it != FFormulDataList.end(); ++it) {
    if (it->ID.compare(aFormulDataID, Qt::CaseInsensitive) != 0) continue;
    // The pointer is copied before the erase, and the document's reference is released last,
    // because its symbol and version are still needed to find the definition.
    TPlexo2FormulData* data = it->Data;
    FFormulDataList.erase(it);
    if (TPlexo2FormulDefinition* definition = FFormulDefinitionList.GetFormulDefinition(
            data->FormulDefSymbol(), data->FormulDefVersion()))
      FFormulDefinitionList.ReleaseRef(definition);
    Plexo2ReleaseRef(data, true);
    return true;
  }
  return false;
}

TPlexo2FormulDefinition* TPlexo2Formuls::FormulDefinitionByID(int aID) const {
  return FFormulDefinitionList.GetItemByID(aID);
}

TPlexo2FormulDefinition* TPlexo2Formuls::FormulDefinitionBySymbol(const QString& aSymbol,
                                                                  const QString& aVersion) const {
  return FFormulDefinitionList.GetFormulDefinition(aSymbol, aVersion);
}

TPlexo2FormulData* TPlexo2Formuls::GetFormulData(int index) const {
  if (index < 0 || index >= FormulDataCount()) return nullptr;
  return FFormulDataList[static_cast<size_t>(index)].Data;
}

TPlexo2FormulDefinition* TPlexo2Formuls::GetFormulDefinition(int index) const {
  return FFormulDefinitionList.GetItems(index);
}

// The outputs are reset first, so a missing document or field leaves no values from an earlier
// call. A blank field gives an empty text with exist true, a missing one gives exist false.
void TPlexo2Formuls::GetTextForField(TPlexo2BasicManager*, const QString& dataSymbol,
                                     int aSubFieldID, const QString& aFormulDataID, bool& exist,
                                     QString& text, TRParamForFieldData& param) {
  exist = false;
  text.clear();
  param = TRParamForFieldData();
  TPlexo2FormulData* data = FormulDataByID(aFormulDataID);
  if (!data) return;
  TPlexo2CustomFieldData* field = data->FieldDataList().ItemBySymbol(dataSymbol);
  if (!field) return;
  text = field->ValueVisible(aSubFieldID);
  param = field->ParamForFieldData();
  exist = true;
}

// --- TPlexo2RegisteredFormulFiles ----------------------------------------------------------

int TPlexo2RegisteredFormulFiles::Add(const QString& aFileName, const QString& aFormulSymbol,
                                      const QString& aFormulVersion, TPlexo2FileType aFileType) {
  const QString key = DefinitionKey(aFormulSymbol, aFormulVersion);
  auto at = FSymbolList.find(key);
  if (at == FSymbolList.end()) {
    auto record = std::make_unique<TPlexo2RegisteredFormulFilesRecord>(
        TPlexo2RegisteredFormulFilesRecord{aFileName, aFileType, aFormulSymbol, aFormulVersion});
    // The raw pointer is taken before the record moves into the owning map, and the move does not
    // change its address. Paths that differ only in directory share one entry here, and the latest
    // record takes it.
    FFileNameList[QFileInfo(aFileName).fileName()] = record.get();
    at = FSymbolList.emplace(key, std::move(record)).first;
  }
  return static_cast<int>(std::distance(FSymbolList.begin(), at));
}

// The name map only points at records that the symbol map owns, so it is emptied first.
void TPlexo2RegisteredFormulFiles::Clear() {
  FFileNameList.clear();
  FSymbolList.clear();
}

// An unregistered symbol and version gives a null string.
QString TPlexo2RegisteredFormulFiles::GetFileName(const QString& aFormulSymbol,
                                                  const QString& aFormulVersion) const {
  const auto at = FSymbolList.find(DefinitionKey(aFormulSymbol, aFormulVersion));
  return at == FSymbolList.end() ? QString() : at->second->FileNamePath;
}

// The returned record belongs to the register and is valid until Clear.
const TPlexo2RegisteredFormulFilesRecord* TPlexo2RegisteredFormulFiles::GetItemByFileName(
    const QString& aFileName) const {
  const auto at = FFileNameList.find(QFileInfo(aFileName).fileName());
  return at == FFileNameList.end() ? nullptr : at->second;
}

TPlexo2RegisteredFormulFiles& GetRegisteredFormulFiles() {
  static TPlexo2RegisteredFormulFiles files;
  return files;
}

}  // namespace app

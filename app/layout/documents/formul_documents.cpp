#include "app/layout/documents/formul_documents.h"

#include <algorithm>
#include <vector>

#include "app/layout/core/param_values.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/layout_check.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "app/layout/xml/layout_writer.h"
#include "app/layout/xml/xml_parser.h"
#include "shared/exception.h"

namespace app {

namespace {

int DefinitionCounter = 0;

int IntOrZero(const QString& text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok, 10);
  return ok ? v : 0;
}

QString FirstText(const TVariants& values) { return values.first().toString(); }

// The value of a key, or the key reported null when it is empty.
void TextParam(const QString& text, TVariants& values, bool& isNull) {
  values.append(text);
  isNull = text.isEmpty();
}

}  // namespace

// --- TPlexo2FormulDefinition ------------------------------------------------------------

TPlexo2FormulDefinition::TPlexo2FormulDefinition(TPlexo2BasicComponent* aOwner)
    : TPlexo2CustomFormulDefinition(aOwner) {}

TPlexo2FormulDefinition::~TPlexo2FormulDefinition() = default;

int TPlexo2FormulDefinition::DefinitionID() {
  if (FID == 0) FID = ++DefinitionCounter;
  return FID;
}

void TPlexo2FormulDefinition::SetOnGetTextForField(TGetTextAndParamForFieldEvent handler) {
  FOnGetTextForField = std::move(handler);
  if (FFormulDesign) FFormulDesign->SetOnGetTextForField(FOnGetTextForField);
}

void TPlexo2FormulDefinition::DesignDefaultParams(TRDefaultParams& params) const {
  params = TRDefaultParams();
  params.DecimalChar = FDecimalChar;
  params.ThousandChar = FThousandChar;
  params.DateFormat = FDateFormat;
  params.DateChar = FDateChar;
}

bool TPlexo2FormulDefinition::AddParamValues(const QString& keyName, const TVariants& values) {
  const int code = DocumentsKeyRegister().ValueIDByName(ClassType(), keyName);
  if (code < 1 || code > 12) return false;
  if (values.isEmpty()) return true;
  switch (code) {
    case 1:
      FCaption = FirstText(values);
      break;
    case 2:
      FShortCaption = FirstText(values);
      break;
    case 3:
      FFormulFamilyShortCaption = FirstText(values);
      break;
    case 4:
      FFormulFamilySymbol = FirstText(values);
      break;
    case 5:
      FFormulVersion = values.first().toInt();
      break;
    case 6: {
      std::vector<TRDefaultPage> pages(values.size());
      for (qsizetype i = 0; i < values.size(); ++i) {
        if (i < static_cast<qsizetype>(FDefaultPages.size()))
          pages[static_cast<size_t>(i)] = FDefaultPages[static_cast<size_t>(i)];
        const QStringList parts = Plexo2ParamItems(values[i].toString());
        if (parts.size() == 2)
          pages[static_cast<size_t>(i)] = {IntOrZero(parts[0]), IntOrZero(parts[1]), false};
      }
      FDefaultPages = std::move(pages);
      break;
    }
    case 7: {
      std::vector<TRDualPages> sheets(values.size());
      for (qsizetype i = 0; i < values.size(); ++i) {
        TRDualPages& sheet = sheets[static_cast<size_t>(i)];
        if (i < static_cast<qsizetype>(FDualPagesList.size()))
          sheet = FDualPagesList[static_cast<size_t>(i)];
        const QString text = values[i].toString();
        const qsizetype eq = text.indexOf(u'=');
        sheet.PageNum = IntOrZero(eq < 0 ? text : text.left(eq));
        if (eq < 0) continue;
        const QStringList parts = Plexo2ParamItems(text.mid(eq + 1));
        if (parts.size() == 2) {
          sheet.Page1ID = IntOrZero(parts[0]);
          sheet.Page2ID = IntOrZero(parts[1]);
        }
      }
      FDualPagesList = std::move(sheets);
      break;
    }
    case 8:
      FVersion = FirstText(values);
      break;
    case 9:
      FDecimalChar = FirstText(values);
      break;
    case 10:
      FThousandChar = FirstText(values);
      break;
    case 11:
      FDateChar = FirstText(values);
      break;
    case 12:
      FDateFormat = FirstText(values);
      break;
    default:
      return false;
  }
  return true;
}

bool TPlexo2FormulDefinition::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                             bool& isNull) {
  values.clear();
  isNull = false;
  if (index < 1 || index > 12) return false;
  aSymbol = DocumentsKeyRegister().ValueNameByID(ClassType(), index);
  switch (index) {
    case 1:
      TextParam(FCaption, values, isNull);
      break;
    case 2:
      TextParam(FShortCaption, values, isNull);
      break;
    case 3:
      TextParam(FFormulFamilyShortCaption, values, isNull);
      break;
    case 4:
      TextParam(FFormulFamilySymbol, values, isNull);
      break;
    case 5:
      values.append(FFormulVersion);
      break;
    case 6:
      for (const TRDefaultPage& p : FDefaultPages)
        values.append(QStringLiteral("%1,%2").arg(p.ID).arg(p.PageNum));
      isNull = FDefaultPages.empty();
      break;
    case 7:
      for (const TRDualPages& s : FDualPagesList)
        values.append(QStringLiteral("%1=%2,%3").arg(s.PageNum).arg(s.Page1ID).arg(s.Page2ID));
      isNull = FDualPagesList.empty();
      break;
    case 8:
      TextParam(FVersion, values, isNull);
      break;
    case 9:
      TextParam(FDecimalChar, values, isNull);
      break;
    case 10:
      TextParam(FThousandChar, values, isNull);
      break;
    case 11:
      TextParam(FDateChar, values, isNull);
      break;
    case 12:
      TextParam(FDateFormat, values, isNull);
      break;
    default:
      break;
  }
  return true;
}

bool TPlexo2FormulDefinition::LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) {
  if (FLoadedXML.isEmpty()) FLoadedXML = Plexo2NodeText(actualNode);
  FSymbol = QString::fromUtf8(actualNode.attribute("SYMBOL").value());
  if (FSymbol.isEmpty()) {
    AddErr(QStringLiteral("Brak symbolu strony w definicji NodeName=%1 w zbiorze XML")
               .arg(QString::fromUtf8(actualNode.name())));
    return false;
  }
  FVersion = QString::fromUtf8(actualNode.attribute("VERSION").value());
  const TPlexo2ClassesRegister& reg = DocumentsKeyRegister();
  for (pugi::xml_node child = actualNode.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const QString name = QString::fromUtf8(child.name());
    QString text;
    const bool textOnly = ElementTextValue(child, text);
    if (!(textOnly && reg.ValueIDByName(ClassType(), name) != 0) && reg.ClassByKeyName(name)) {
      TPlexo2Ref<TPlexo2Basic> object(reg.CreateByKeyName(name));
      auto* design = dynamic_cast<TPlexo2FormulDesign*>(object.get());
      if (!design) {
        AddErr(QStringLiteral("Nieprawidłowe miejsce elementu %1.").arg(name));
        continue;
      }
      design->SetOnGetTextForField(FOnGetTextForField);
      design->SetOnGetDefaultParams(
          [this](TPlexo2BasicManager*, TPlexo2BasicGraph*, const QString&,
                 TRDefaultParams& params) { DesignDefaultParams(params); });
      design->SetFormulSymbol(FSymbol);
      design->SetFormulVersion(FVersion);
      design->LoadFromNode(xmlParser, child);
      for (const QString& error : design->ErrorsList()) AddErr(error);
      design->ErrorsList().clear();
      FFormulDesign = TPlexo2Ref<TPlexo2FormulDesign>(design);
      RegisterID(design->ID());
      continue;
    }
    if (!LoadParamsFromNode(child, reg))
      AddErr(QStringLiteral("Nieznany element o nazwie %1.").arg(name));
  }
  return true;
}

bool TPlexo2FormulDefinition::LoadFromStrings(const QStringList& aStrings) {
  FLoadedXML = aStrings.join(QString());
  return TPlexo2CustomFormulDefinition::LoadFromStrings(aStrings);
}

void TPlexo2FormulDefinition::SaveToStrings(QStringList& aStrings, bool aFormulsDefinitions,
                                            bool aFormulData) {
  const QString name = DocumentsKeyRegister().KeyNameByClass(ClassType());
  QString line = QStringLiteral("<%1 SYMBOL=\"%2\">").arg(name, FSymbol.toHtmlEscaped());
  QStringList design;
  if (FFormulDesign) FFormulDesign->SaveToStrings(design, aFormulsDefinitions, aFormulData);
  aStrings.append(line + design.join(QString()) + QStringLiteral("</%1>").arg(name));
}

void TPlexo2FormulDefinition::UpdateMaxID() {
  FMaxID = 0;
  for (int i = 0; i < PageDefCount(); ++i) FMaxID = std::max(FMaxID, PageDef(i)->ID());
}

int TPlexo2FormulDefinition::ClonePageDefinition(int aSourcePageDefID, int aClonePageDefID,
                                                 bool aSeq) {
  if (!FFormulDesign || aSourcePageDefID == 0) return 0;
  int index = -1;
  if (aSeq)
    if (TPlexo2PageDefinition* source = FFormulDesign->PageDefByID(aSourcePageDefID))
      index = FFormulDesign->PageDefIndex(source) + 1;
  return FFormulDesign->ClonePageDefinition(aSourcePageDefID, aClonePageDefID, index);
}

int TPlexo2FormulDefinition::PageCopyID(int aSourcePageDefID, int aOrdinal) {
  if (!FFormulDesign || aSourcePageDefID == 0 || aOrdinal < 1) return 0;
  // Pages are laid out again on every change and every resize: cloning anew
  // each time would make the form gather clones without end, and a page
  // allowed one copy would lose it at the next layout. Clone IDs grow, so
  // their order is the order in which they were made.
  std::vector<int> clones;
  for (int i = 0; i < PageDefCount(); ++i) {
    const auto* clone = dynamic_cast<const TPlexo2ClonePageDefinition*>(PageDef(i));
    if (clone && clone->SourcePageDefinition() &&
        clone->SourcePageDefinition()->ID() == aSourcePageDefID)
      clones.push_back(clone->ID());
  }
  std::sort(clones.begin(), clones.end());
  while (static_cast<int>(clones.size()) < aOrdinal) {
    const int id = ClonePageDefinition(aSourcePageDefID, 0, true);
    if (id == 0) return 0;
    clones.push_back(id);
  }
  return clones[static_cast<std::size_t>(aOrdinal - 1)];
}

bool TPlexo2FormulDefinition::DeletePageDefinition(int aPageDefID) {
  return FFormulDesign && FFormulDesign->DeletePageDefinition(aPageDefID);
}

TPlexo2PageDefinition* TPlexo2FormulDefinition::PageDefByID(int aPageID) const {
  return FFormulDesign ? FFormulDesign->PageDefByID(aPageID) : nullptr;
}

int TPlexo2FormulDefinition::PageDefCount() const {
  return FFormulDesign ? FFormulDesign->PageDefCount() : 0;
}

TPlexo2PageDefinition* TPlexo2FormulDefinition::PageDef(int index) const {
  return FFormulDesign ? FFormulDesign->GetPageDefinition(index) : nullptr;
}

void TPlexo2FormulDefinition::CompleteDefaultPages() {
  if (FDefaultPages.empty())
    for (int i = 0; i < PageDefCount(); ++i)
      FDefaultPages.push_back({PageDef(i)->ID(), i + 1, false});
  FEmptyRDefaultPage = {0, static_cast<int>(FDefaultPages.size()) + 1, true};
}

int TPlexo2FormulDefinition::DefaultPageCount() {
  CompleteDefaultPages();
  const int n = static_cast<int>(FDefaultPages.size());
  return n + (FUzupelnijNieparzysteStrony && n % 2 == 1 ? 1 : 0);
}

int TPlexo2FormulDefinition::DualPagesCount() const {
  const int n = static_cast<int>(FDualPagesList.size());
  return n + (FUzupelnijNieparzysteStrony && n % 2 == 1 ? 1 : 0);
}

TRDefaultPage TPlexo2FormulDefinition::GetDefaultPage(int index) {
  if (index < 0 || index >= DefaultPageCount()) throw vaxo::Exception("Przekroczenie zakresu.");
  if (index < static_cast<int>(FDefaultPages.size()))
    return FDefaultPages[static_cast<size_t>(index)];
  return FEmptyRDefaultPage;
}

TRDualPages TPlexo2FormulDefinition::GetDualPages(int index) {
  if (index < 0 || index >= DualPagesCount()) throw vaxo::Exception("Przekroczenie zakresu.");
  if (index < static_cast<int>(FDualPagesList.size()))
    return FDualPagesList[static_cast<size_t>(index)];
  FEmptyDualPageRec = {0, 0, static_cast<int>(FDualPagesList.size()) + 1, true};
  return FEmptyDualPageRec;
}

// --- TPlexo2FormulData ------------------------------------------------------------------

TPlexo2FormulData::TPlexo2FormulData(TPlexo2BasicComponent* aOwner)
    : TPlexo2CustomFormulData(aOwner) {}

TPlexo2FormulData::~TPlexo2FormulData() {
  // The data items go first: they observe this document.
  FFieldDataList.Clear();
  SetFormulDefinition(nullptr);
}

void TPlexo2FormulData::SetFormulDefinition(TPlexo2FormulDefinition* value) {
  if (value == FFormulDefinition) return;
  Plexo2AddRef(value);
  Plexo2ReleaseRef(FFormulDefinition, true);
  FFormulDefinition = value;
}

bool TPlexo2FormulData::AddParamValues(const QString& keyName, const TVariants& values) {
  const int code = DocumentsKeyRegister().ValueIDByName(ClassType(), keyName);
  if (code < 1 || code > 8) return false;
  if (values.isEmpty()) return true;
  const QString v = FirstText(values);
  QString* const fields[] = {&FFormulDefSymbol, &FFormulDefVersion, &FAlias,    &FMainDataID,
                             &FDecimalChar,     &FThousandChar,     &FDateChar, &FDateFormat};
  *fields[code - 1] = v;
  return true;
}

bool TPlexo2FormulData::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                       bool& isNull) {
  values.clear();
  if (index < 1 || index > 8) return false;
  const QString* const fields[] = {&FFormulDefSymbol, &FFormulDefVersion, &FAlias,    &FMainDataID,
                                   &FDecimalChar,     &FThousandChar,     &FDateChar, &FDateFormat};
  aSymbol = DocumentsKeyRegister().ValueNameByID(ClassType(), index);
  values.append(*fields[index - 1]);
  isNull = index >= 5 && fields[index - 1]->isEmpty();
  return true;
}

bool TPlexo2FormulData::LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) {
  SetDocumentID(QString::fromUtf8(actualNode.attribute("ID").value()));
  DocumentID();  // a document without an ID gets a unique one now
  const TPlexo2ClassesRegister& data = DataKeyRegister();
  for (pugi::xml_node child = actualNode.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const QString name = QString::fromUtf8(child.name());
    QString text;
    const bool textOnly = ElementTextValue(child, text);
    const bool isKey = textOnly && DocumentsKeyRegister().ValueIDByName(ClassType(), name) != 0;
    if (!isKey && data.ClassByKeyName(name)) {
      TPlexo2Ref<TPlexo2Basic> object(data.CreateByKeyName(name));
      if (auto* field = dynamic_cast<TPlexo2CustomFieldData*>(object.get())) {
        field->SetFormulData(this);
        field->LoadFromNode(xmlParser, child);
        FFieldDataList.Add(field);
      }
      continue;
    }
    if (!LoadParamsFromNode(child, DocumentsKeyRegister()))
      AddErr(QStringLiteral("Nieznany element o nazwie %1.").arg(name));
  }
  return true;
}

void TPlexo2FormulData::GetDefaultParams(TRDefaultParams& rDefaultParams) {
  rDefaultParams = TRDefaultParams();
  rDefaultParams.ThousandChar = FThousandChar;
  rDefaultParams.DecimalChar = FDecimalChar;
  rDefaultParams.DateFormat = FDateFormat;
  rDefaultParams.DateChar = FDateChar;
}

void TPlexo2FormulData::ClearModified() {
  for (int i = 0; i < FFieldDataList.Count(); ++i) FFieldDataList.Items(i)->ClearModified();
}

QString FormatDocDataHeaderXML(const QString& aID, const QString& aSymbol, const QString& aVersion,
                               const QString& aDecimalChar, const QString& aThousandChar,
                               const QString& aDateChar, const QString& aDateFormat) {
  return Plexo2DocDataHeader(aID, aSymbol, aVersion, aDecimalChar, aThousandChar, aDateChar,
                             aDateFormat);
}

QString GetDocDataHeaderXML(TPlexo2FormulData* aFormulData) {
  if (!aFormulData) return {};
  TRDefaultParams params;
  aFormulData->GetDefaultParams(params);
  return FormatDocDataHeaderXML(QString(), aFormulData->FormulDefSymbol(),
                                aFormulData->FormulDefVersion(), params.DecimalChar,
                                params.ThousandChar, params.DateChar, params.DateFormat);
}

}  // namespace app

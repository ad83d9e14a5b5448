#pragma once
// A form definition (one version of one form with its layout design and
// page orders) and a filled document (one form filled in, with one data
// item per field).
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "app/layout/design/formul_design.h"
#include "app/layout/fields/field_data.h"

namespace app {

class TPlexo2PageDefinition;

struct TRDefaultPage {
  std::int32_t ID = 0;  // page definition; 0 = none
  std::int32_t PageNum = 0;
  bool EmptyPage = false;
  friend bool operator==(const TRDefaultPage&, const TRDefaultPage&) = default;
};

struct TRDualPages {
  std::int32_t Page1ID = 0;  // left half; 0 = empty
  std::int32_t Page2ID = 0;
  std::int32_t PageNum = 0;
  bool EmptyPage = false;
  friend bool operator==(const TRDualPages&, const TRDualPages&) = default;
};

class TPlexo2FormulDefinition : public TPlexo2CustomFormulDefinition {
 public:
  PLEXO2_CLASS(TPlexo2FormulDefinition)
  explicit TPlexo2FormulDefinition(TPlexo2BasicComponent* aOwner = nullptr);
  ~TPlexo2FormulDefinition() override;

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) override;
  bool LoadFromStrings(const QStringList& aStrings) override;
  // The element with its symbol and the design's text.
  void SaveToStrings(QStringList& aStrings, bool aFormulsDefinitions, bool aFormulData) override;

  int ClonePageDefinition(int aSourcePageDefID, int aClonePageDefID, bool aSeq);
  // The page showing the ordinal-th extra copy (1, 2, …) of a page: a clone
  // made for that copy before is taken again, one is made only when too few
  // exist; 0 when the form allows no more copies.
  int PageCopyID(int aSourcePageDefID, int aOrdinal);
  bool DeletePageDefinition(int aPageDefID);
  TPlexo2PageDefinition* PageDefByID(int aPageID) const;
  int PageDefCount() const;
  TPlexo2PageDefinition* PageDef(int index) const;

  // Past the stored pages (filling up to an even count) the filler page;
  // throws vaxo::Exception "Przekroczenie zakresu." outside the count.
  TRDefaultPage GetDefaultPage(int index);
  TRDualPages GetDualPages(int index);
  int DefaultPageCount();
  int DualPagesCount() const;
  QString GetPagesToPrint(bool aDualPageMode) const { return FPagesToPrint[aDualPageMode]; }
  void SetPagesToPrint(bool aDualPageMode, const QString& v) { FPagesToPrint[aDualPageMode] = v; }
  QString GetPagesToPrintOld(bool aDualPageMode) const { return FPagesToPrintOld[aDualPageMode]; }
  void SetPagesToPrintOld(bool aDualPageMode, const QString& v) {
    FPagesToPrintOld[aDualPageMode] = v;
  }

  QString Caption() const { return FCaption; }
  void SetCaption(const QString& v) { FCaption = v; }
  QString ShortCaption() const { return FShortCaption; }
  void SetShortCaption(const QString& v) { FShortCaption = v; }
  QString FormulFamilyShortCaption() const { return FFormulFamilyShortCaption; }
  QString FormulFamilySymbol() const { return FFormulFamilySymbol; }
  QString GroupShortCaption() const { return FGroupShortCaption; }
  void SetGroupShortCaption(const QString& v) { FGroupShortCaption = v; }
  int FormulVersion() const { return FFormulVersion; }
  QString Symbol() const { return FSymbol; }
  void SetSymbol(const QString& v) { FSymbol = v; }
  QString Version() const { return FVersion; }
  void SetVersion(const QString& v) { FVersion = v; }
  QString DecimalChar() const { return FDecimalChar; }
  QString ThousandChar() const { return FThousandChar; }
  QString DateChar() const { return FDateChar; }
  QString DateFormat() const { return FDateFormat; }
  bool UzupelnijNieparzysteStrony() const { return FUzupelnijNieparzysteStrony; }
  void SetUzupelnijNieparzysteStrony(bool v) { FUzupelnijNieparzysteStrony = v; }
  // Process-wide number given on the first request.
  int DefinitionID();
  QString LoadedXML() const { return FLoadedXML; }
  TPlexo2FormulDesign* FormulDesign() const { return FFormulDesign.get(); }
  void SetOnGetTextForField(TGetTextAndParamForFieldEvent handler);
  void SetxxOnGetDefaultParam(TGetDefaultParamsEvent handler) {
    FxxOnGetDefaultParam = std::move(handler);
  }

 protected:
  void UpdateMaxID() override;

 private:
  void CompleteDefaultPages();
  void DesignDefaultParams(TRDefaultParams& params) const;

  QString FCaption;
  QString FShortCaption;
  QString FFormulFamilyShortCaption;
  QString FFormulFamilySymbol;
  QString FGroupShortCaption;
  std::int32_t FFormulVersion = 0;
  QString FSymbol;
  QString FVersion;
  QString FDecimalChar;
  QString FThousandChar;
  QString FDateChar;
  QString FDateFormat;
  std::vector<TRDefaultPage> FDefaultPages;
  std::vector<TRDualPages> FDualPagesList;
  TRDefaultPage FEmptyRDefaultPage;
  TRDualPages FEmptyDualPageRec;
  bool FUzupelnijNieparzysteStrony = false;
  std::array<QString, 2> FPagesToPrint;
  std::array<QString, 2> FPagesToPrintOld;
  TPlexo2Ref<TPlexo2FormulDesign> FFormulDesign;  // owned: the last reference
  std::int32_t FID = 0;
  QString FLoadedXML;
  TGetTextAndParamForFieldEvent FOnGetTextForField;
  TGetDefaultParamsEvent FxxOnGetDefaultParam;
};

class TPlexo2FormulData : public TPlexo2CustomFormulData {
 public:
  PLEXO2_CLASS(TPlexo2FormulData)
  explicit TPlexo2FormulData(TPlexo2BasicComponent* aOwner = nullptr);
  ~TPlexo2FormulData() override;

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) override;
  // A document writes nothing.
  void SaveToStrings(QStringList&, bool, bool) override {}
  void GetDefaultParams(TRDefaultParams& rDefaultParams) override;
  void ClearModified();

  QString Alias() const { return FAlias; }
  void SetAlias(const QString& v) { FAlias = v; }
  QString FormulDefSymbol() const { return FFormulDefSymbol; }
  void SetFormulDefSymbol(const QString& v) { FFormulDefSymbol = v; }
  QString FormulDefVersion() const { return FFormulDefVersion; }
  void SetFormulDefVersion(const QString& v) { FFormulDefVersion = v; }
  QString MainDataID() const { return FMainDataID; }
  QString DecimalChar() const { return FDecimalChar; }
  void SetDecimalChar(const QString& v) { FDecimalChar = v; }
  QString ThousandChar() const { return FThousandChar; }
  void SetThousandChar(const QString& v) { FThousandChar = v; }
  QString DateChar() const { return FDateChar; }
  QString DateFormat() const { return FDateFormat; }
  TPlexo2DataList& FieldDataList() { return FFieldDataList; }
  TPlexo2CustomFieldData* GetFieldData(int index) const { return FFieldDataList.Items(index); }
  void SetFieldData(int index, TPlexo2CustomFieldData* value) {
    FFieldDataList.SetItems(index, value);
  }
  TPlexo2FormulDefinition* FormulDefinition() const { return FFormulDefinition; }
  // Takes a reference on the new definition and drops the old one.
  void SetFormulDefinition(TPlexo2FormulDefinition* value);
  TPlexo2FormulDesign* FormulDesign() const {
    return FFormulDefinition ? FFormulDefinition->FormulDesign() : nullptr;
  }

 private:
  QString FAlias;
  QString FFormulDefSymbol;
  QString FFormulDefVersion;
  QString FMainDataID;
  QString FDecimalChar;
  QString FThousandChar;
  QString FDateChar;
  QString FDateFormat;
  TPlexo2DataList FFieldDataList;
  TPlexo2FormulDefinition* FFormulDefinition = nullptr;  // a reference is held
};

// The header a document text starts with; empty for no document, and with
// an empty ID so that the document loaded from it gets a new one.
QString GetDocDataHeaderXML(TPlexo2FormulData* aFormulData);
QString FormatDocDataHeaderXML(const QString& aID, const QString& aSymbol, const QString& aVersion,
                               const QString& aDecimalChar, const QString& aThousandChar,
                               const QString& aDateChar, const QString& aDateFormat);

}  // namespace app

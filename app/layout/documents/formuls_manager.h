#pragma once
// The documents manager: reads layout and document texts, keeps each form
// definition once per symbol and version with one reference per use, binds
// every document to its definition and answers the painters' requests for
// the text of a field. And the process-wide register of layout files.
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/layout/documents/formul_documents.h"

namespace app {

// Supplies a definition that a document needs and the text did not hold;
// the manager takes it over.
using TGetFormulDefinitionEvent = std::function<void(
    TPlexo2BasicComponent* sender, const QString& defFormulSymbol, const QString& defFormulVersion,
    TPlexo2FormulDefinition*& formulDefinition)>;

class TPlexo2FormulDefinitionList : public TPlexo2BasicComponent {
 public:
  PLEXO2_CLASS(TPlexo2FormulDefinitionList)
  TPlexo2FormulDefinitionList() = default;
  ~TPlexo2FormulDefinitionList() override { Clear(); }

  // The index in key order, or -1 when that symbol and version is listed.
  int Add(TPlexo2FormulDefinition* aFormulDefinition);
  void AddRef(TPlexo2FormulDefinition* aFormulDefinition);
  void ReleaseRef(TPlexo2FormulDefinition* aFormulDefinition);
  void Clear() override;
  int Count() const { return static_cast<int>(FList.size()); }
  // With a version ignoring letter case; without one, the first whose
  // symbol is exactly `aSymbol`.
  TPlexo2FormulDefinition* GetFormulDefinition(const QString& aSymbol,
                                               const QString& aVersion) const;
  TPlexo2FormulDefinition* GetItems(int index) const;
  TPlexo2FormulDefinition* GetItemByID(int aID) const;
  int RefCount(const TPlexo2FormulDefinition* aFormulDefinition) const;

 private:
  struct Entry {
    QString Key;  // symbol + "_" + version
    TPlexo2FormulDefinition* Definition = nullptr;
  };
  int IndexOfKey(const QString& key) const;

  std::vector<Entry> FList;                        // sorted by key ignoring case
  std::vector<TPlexo2FormulDefinition*> FRefList;  // one entry per reference held
};

class TPlexo2Formuls : public TPlexo2BasicManager {
 public:
  PLEXO2_CLASS(TPlexo2Formuls)
  explicit TPlexo2Formuls(TPlexo2BasicComponent* aOwner = nullptr);
  ~TPlexo2Formuls() override;

  void Clear() override;
  // False only for a text that cannot be parsed, has no root, or whose
  // reading ended by an exception; the errors stay in ErrorsList.
  bool LoadFromStrings(const QStringList& aStrings) override;
  void SaveToStrings(QStringList& aStrings, bool aFormulsDefinitions, bool aFormulData) override;

  TPlexo2FormulData* FormulDataByID(const QString& aID) const;
  int FormulDataCount() const { return static_cast<int>(FFormulDataList.size()); }
  bool FormulDataRemove(const QString& aFormulDataID);
  TPlexo2FormulDefinition* FormulDefinitionByID(int aID) const;
  TPlexo2FormulDefinition* FormulDefinitionBySymbol(const QString& aSymbol,
                                                    const QString& aVersion) const;
  int FormulDefinitionCount() const { return FFormulDefinitionList.Count(); }
  TPlexo2FormulData* GetFormulData(int index) const;
  TPlexo2FormulDefinition* GetFormulDefinition(int index) const;
  TPlexo2FormulDefinitionList& FormulDefinitionList() { return FFormulDefinitionList; }
  void SetOnGetFormulDefinition(TGetFormulDefinitionEvent handler) {
    FOnGetFormulDefinition = std::move(handler);
  }

  // The painters' question: the visible text of a document's field.
  void GetTextForField(TPlexo2BasicManager* sender, const QString& dataSymbol, int aSubFieldID,
                       const QString& aFormulDataID, bool& exist, QString& text,
                       TRParamForFieldData& param);

 private:
  void UpdateFieldsData();
  void LoadDefinition(TPlexo2XMLParser& parser, pugi::xml_node node);
  void LoadDocument(TPlexo2XMLParser& parser, pugi::xml_node node);

  struct Entry {
    QString ID;
    TPlexo2FormulData* Data = nullptr;  // one reference held
  };
  std::vector<Entry> FFormulDataList;  // in the order loaded
  TPlexo2FormulDefinitionList FFormulDefinitionList;
  TGetFormulDefinitionEvent FOnGetFormulDefinition;
};

enum TPlexo2FileType { aft_unknown, aft_Formul3DLL, aft_Formul3DLLRar, aft_Plexo2XML };

struct TPlexo2RegisteredFormulFilesRecord {
  QString FileNamePath;
  TPlexo2FileType FileType = aft_unknown;
  QString FormulSymbol;
  QString FormulVersion;
};

class TPlexo2RegisteredFormulFiles {
 public:
  // The index under symbol and version; nothing is added when present.
  int Add(const QString& aFileName, const QString& aFormulSymbol, const QString& aFormulVersion,
          TPlexo2FileType aFileType);
  void Clear();
  QString GetFileName(const QString& aFormulSymbol, const QString& aFormulVersion) const;
  // By the file name without its path, ignoring letter case.
  const TPlexo2RegisteredFormulFilesRecord* GetItemByFileName(const QString& aFileName) const;
  int Count() const { return static_cast<int>(FSymbolList.size()); }

 private:
  struct CaseLess {
    bool operator()(const QString& a, const QString& b) const {
      return a.compare(b, Qt::CaseInsensitive) < 0;
    }
  };
  std::map<QString, std::unique_ptr<TPlexo2RegisteredFormulFilesRecord>, CaseLess> FSymbolList;
  std::map<QString, TPlexo2RegisteredFormulFilesRecord*, CaseLess> FFileNameList;  // observed
};

// Created on first use, freed when the program ends.
TPlexo2RegisteredFormulFiles& GetRegisteredFormulFiles();

}  // namespace app

#pragma once
// The values of a filled document: one data item per field symbol with the
// stored value and the text shown, the list of them sorted by symbol, and
// the bases of documents and form definitions.
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

#include "app/layout/core/plexo2_basic.h"
#include "app/layout/tree/basic_graph.h"

namespace app {

class TPlexo2FieldDefinition;
class TPlexo2CustomFormulData;

// A document's number and date settings; an empty text is "not set".
struct TRDefaultParams {
  QString ThousandChar;
  QString DecimalChar;
  QString DateFormat;
  QString DateChar;
};

enum TDataState : std::uint8_t {
  ds_SetValueVisible,
  ds_SetFormula,
  ds_Modified,
  ds_ModifiedVisible,
  ds_Calculated,
};
using TDataStates = std::uint8_t;  // bit n: member n
inline constexpr TDataStates DataStateBit(TDataState s) {
  return static_cast<TDataStates>(1u << s);
}

class TPlexo2CustomFieldData : public TPlexo2Basic {
 public:
  // Holds a reference on the definition; the document is observed.
  TPlexo2CustomFieldData(TPlexo2FieldDefinition* aFieldDef, TPlexo2CustomFormulData* aFormulData);
  ~TPlexo2CustomFieldData() override;

  // Only the last text is kept.
  void AddErr(const QString& aErrText) override { FErrTx = aErrText; }
  QString ErrTx() const { return FErrTx; }

  TPlexo2FieldDefinition* FieldDef() const { return FFieldDef; }
  void SetFieldDef(TPlexo2FieldDefinition* value);
  TPlexo2CustomFormulData* FormulData() const { return FFormulData; }
  void SetFormulData(TPlexo2CustomFormulData* value) { FFormulData = value; }
  const TRParamForFieldData& ParamForFieldData() const { return FParamForFieldData; }
  void SetParamForFieldData(const TRParamForFieldData& v) { FParamForFieldData = v; }
  TDataStates State() const { return FState; }
  void SetState(TDataStates v) { FState = v; }
  bool HasState(TDataState s) const { return (FState & DataStateBit(s)) != 0; }
  QString Symbol() const { return FSymbol; }
  void SetSymbol(const QString& v) { FSymbol = v; }

  QString Formula(int index) const;
  void SetFormula(int index, const QString& value);
  QVariant Value(int index) const { return GetValue(index); }
  QString ValueVisible(int index) const { return GetValueVisible(index); }
  bool Modified() const;
  void ClearModified();

  virtual QVariant GetValue(int index) const;
  virtual QString GetValueVisible(int index) const;
  // The visible text follows the value again after every call.
  virtual void SetValue(int index, const QVariant& newValue);
  virtual void SetValueVisible(int index, const QString& newValue);
  virtual QString FormatValueVisible(const QVariant& aValue) const;

 protected:
  // After the definition changed (a document read from XML gets its
  // definitions only after its values).
  virtual void FieldDefChanged() {}
  void Include(TDataState s) { FState |= DataStateBit(s); }
  void Exclude(TDataState s) { FState = static_cast<TDataStates>(FState & ~DataStateBit(s)); }

 private:
  QString FErrTx;
  TPlexo2CustomFormulData* FFormulData = nullptr;  // observed
  TRParamForFieldData FParamForFieldData;
  TPlexo2FieldDefinition* FFieldDef = nullptr;  // a reference is held
  QString FFormula;
  TDataStates FState = 0;
  QString FSymbol;
  QVariant FValue;
  QString FValueVisible;
};

// The data items of one document by symbol (letter case ignored). The list
// owns its items: Clear frees them whoever else refers to them.
class TPlexo2DataList {
 public:
  TPlexo2DataList() = default;
  TPlexo2DataList(const TPlexo2DataList&) = delete;
  TPlexo2DataList& operator=(const TPlexo2DataList&) = delete;
  ~TPlexo2DataList() { Clear(); }

  int Add(TPlexo2CustomFieldData* aData);
  void Insert(int index, TPlexo2CustomFieldData* aData);
  void Delete(int index);
  int Remove(TPlexo2CustomFieldData* aData);
  int IndexOf(const TPlexo2CustomFieldData* aData) const;
  int Count() const { return static_cast<int>(FIDList.size()); }
  TPlexo2CustomFieldData* Items(int index) const;
  void SetItems(int index, TPlexo2CustomFieldData* value);
  TPlexo2CustomFieldData* ItemBySymbol(const QString& aSymbol) const;
  void Clear();

 private:
  struct Entry {
    QString Key;
    TPlexo2CustomFieldData* Item = nullptr;
  };
  void InsertSorted(const Entry& entry);
  void EraseSorted(const TPlexo2CustomFieldData* item);

  std::vector<Entry> FIDList;
  std::vector<Entry> FIDSortedList;
};

// Outside objects a document carries by name; not owned.
class TPlexo2CustomExternalData : public TPlexo2Basic {
 public:
  PLEXO2_CLASS(TPlexo2CustomExternalData)
  TPlexo2Basic* Objects(const QString& name) const;
  void SetObjects(const QString& name, TPlexo2Basic* object);

 private:
  std::map<QString, TPlexo2Basic*> FObjects;  // keys in capitals
};

class TPlexo2CustomFormulData : public TPlexo2BasicManager {
 public:
  explicit TPlexo2CustomFormulData(TPlexo2BasicComponent* aOwner = nullptr);

  TPlexo2CustomExternalData* ExternalData() const { return FExternalData.get(); }
  void SetExternalData(TPlexo2CustomExternalData* value) {
    FExternalData = TPlexo2Ref<TPlexo2CustomExternalData>(value);
  }
  // Made unique on the first read and kept.
  QString DocumentID() const;
  void SetDocumentID(const QString& v) { FID = v; }
  QString Title() const { return FTitle; }
  void SetTitle(const QString& v) { FTitle = v; }
  QString TitleShort() const { return FTitleShort; }
  void SetTitleShort(const QString& v) { FTitleShort = v; }

  virtual void GetDefaultParams(TRDefaultParams& rDefaultParams) = 0;

 private:
  TPlexo2Ref<TPlexo2CustomExternalData> FExternalData;
  mutable QString FID;
  QString FTitle;
  QString FTitleShort;
};

// The place for a calculator of a form definition; none is assigned.
class TPlexo2CustomFormulCalculate : public TPlexo2BasicComponent {
 public:
  PLEXO2_CLASS(TPlexo2CustomFormulCalculate)
  using TPlexo2BasicComponent::TPlexo2BasicComponent;
};

class TPlexo2CustomFormulDefinition : public TPlexo2BasicManager {
 public:
  using TPlexo2BasicManager::TPlexo2BasicManager;
  TPlexo2CustomFormulCalculate* FormulCalculate() const { return FFormulCalculate.get(); }

 private:
  std::unique_ptr<TPlexo2CustomFormulCalculate> FFormulCalculate;
};

}  // namespace app

#pragma once
// The documents of one set of forms keyed by document ID, the relation
// lists of a document, and a scratch list that holds each document once.
// None of them owns its documents.
#include <QString>
#include <QStringList>
#include <set>
#include <vector>

#include "shared/string_list.h"

namespace app {

class TFormulData;

// Sorted by ID, duplicates ignored; lookups ignore letter case.
class TFormulDataList {
 public:
  TFormulDataList();
  TFormulDataList(const TFormulDataList&) = delete;
  TFormulDataList& operator=(const TFormulDataList&) = delete;
  // Every document, from the last, leaves the list.
  ~TFormulDataList();

  int Count() const { return FList.Count(); }
  // -1 for nil; a document whose ID is present is not entered again (the
  // present entry's position is the answer).
  int Add(TFormulData* FormulData);
  void RemoveData(TFormulData* FormulData);
  TFormulData* DataByID(const QString& AID) const;
  // The first, in ID order, by alias, form symbol, or both.
  TFormulData* DataByAlias(const QString& Alias) const;
  TFormulData* DataBySymbol(const QString& Symbol) const;
  TFormulData* DataBySymbolAlias(const QString& Symbol, const QString& Alias) const;
  int IndexOf(const TFormulData* FormulData) const { return FList.IndexOfObject(FormulData); }
  TFormulData* GetFormulData(int Index) const { return FList.ObjectAs<TFormulData>(Index); }
  void SetFormulData(int Index, TFormulData* Value) { FList.SetObjects(Index, Value); }

 private:
  vaxo::TStringList FList;
};

// The main documents, in order of attachment.
class TMainDatas {
 public:
  int Count() const { return static_cast<int>(FList.size()); }
  int Add(TFormulData* AFormulData);
  int IndexOf(const TFormulData* AFormulData) const;
  TFormulData* GetFormulData(int index) const;
  void SetFormulData(int index, TFormulData* Value);
  void Delete(int index);

 private:
  std::vector<TFormulData*> FList;
};

// Sub and linked documents keyed by their AliasSymbol; equal keys accepted,
// the latest found first.
class TSubDatas : public vaxo::TStringList {
 public:
  TSubDatas();
};
class TLinkedDatas : public TSubDatas {};

using TMainDataIDs = QStringList;
using TLinkedDataIDs = QStringList;

class TTempFormulList {
 public:
  int Count() const { return static_cast<int>(FList.size()); }
  // -1 when the document is there already.
  int Add(TFormulData* Item);
  void Clear();
  TFormulData* GetFormulData(int index) const;
  void SetFormulData(int index, TFormulData* Value);

 private:
  std::vector<TFormulData*> FList;
  std::set<const TFormulData*> SortedList;
};

}  // namespace app

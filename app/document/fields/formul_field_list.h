#pragma once
// All fields of one form document in the order they were added, with four
// sorted indexes: by symbol, by external symbol, by tab order, and by symbol
// and sub-symbol. Keys ignore letter case; among equal keys the entry added
// last is found.
#include <QString>
#include <vector>

#include "app/document/fields/field_key_index.h"

namespace app {

class TFormulField;

// The index by Symbol + "!" + SubSymbol.
class TSubSymbolList : public TFieldKeyIndex {
 public:
  static QString Key(const QString& Symbol, const QString& SubSymbol) {
    return Symbol + u'!' + SubSymbol;
  }
  // i: the first equal key (End() when there is none).
  bool Find(const QString& Symbol, const QString& SubSymbol, TPosition& i) const;
  // The entry's text before its first "!".
  static QString GetSymbol(TPosition at);
};

// Observes its fields; only DestroyFields frees them.
class TFormulFieldList {
 public:
  TFormulFieldList();
  TFormulFieldList(const TFormulFieldList&) = delete;
  TFormulFieldList& operator=(const TFormulFieldList&) = delete;
  ~TFormulFieldList();

  int Count() const { return static_cast<int>(FItems.size()); }
  // -1 for nil or for the field its own symbol lookup already gives.
  int Add(TFormulField* AFormulField);
  void Delete(int index);
  void Remove(TFormulField* AFormulField);
  void Clear();
  void DataClear();
  void ChangedClear();
  void DestroyFields();
  TFormulField* GetFormulField(int index) const;
  void SetFormulField(int index, TFormulField* Value);
  int IndexOf(const TFormulField* AFormulField) const;

  TFormulField* FieldBySymbol(const QString& Symbol, const QString& SubSymbol = QString(),
                              bool UseSubSymbol = false, bool First = false,
                              bool ToEdit = false) const;
  bool FieldsBySymbol(const QString& Symbol, const QString& SubSymbol,
                      std::vector<TFormulField*>* Fields) const;
  TFormulField* FieldByExtSymbol(const QString& ExtSymbol) const;
  TFormulField* FieldByLongSymbol(const QString& LSymbol) const;
  TFormulField* NextFieldByTab(const TFormulField* Field) const;
  TFormulField* PrevFieldByTab(const TFormulField* Field) const;

  // The tab order key: TabIndex and SubTabIndex right-aligned in 4 places.
  static QString TabKey(const TFormulField& Field);

  // A field keeps its own entry of the external-symbol index when its
  // external symbol changes.
  void RemoveExtSymbolEntry(TFormulField* Field, const QString& ExtSymbol);
  void AddExtSymbolEntry(TFormulField* Field, const QString& ExtSymbol);

  const TFieldKeyIndex& SymbolList() const { return FSymbolList; }
  const TFieldKeyIndex& ExtSymbolList() const { return FExtSymbolList; }
  const TFieldKeyIndex& IndexList() const { return FIndexList; }
  const TSubSymbolList& SubSymbolList() const { return FSubSymbolList; }

 private:
  void Unindex(TFormulField* Field);

  std::vector<TFormulField*> FItems;
  TFieldKeyIndex FSymbolList;
  TFieldKeyIndex FExtSymbolList;
  TFieldKeyIndex FIndexList;
  TSubSymbolList FSubSymbolList;
};

}  // namespace app

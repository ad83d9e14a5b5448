#pragma once
// The link table of a calculation context: which fields of its form carry
// the same data as fields of the other forms of the set. Each entry is the
// field's long symbol, "=", and a comma list of link symbols (section, "@",
// symbol); two fields of two forms are linked when their entries carry the
// same link text.
#include <QString>

#include "shared/string_list.h"

namespace app {

class TFieldLinkList {
 public:
  TFieldLinkList();

  int Count() const { return FList.Count(); }
  int Add(const QString& AFieldLongSymbol, const QString& ALinkSymbol);
  // The link text of the first entry of that long symbol; empty when none.
  QString LinkSymbolByLongSymbol(const QString& ALongSymbol) const;
  // The long symbol of the first entry whose whole link text is the argument
  // (letter case ignored); empty when none.
  QString LongSymbolByLinkSymbol(const QString& ALinkSymbol) const;
  QString GetLongSymbols(int Index) const;
  QString GetLinkSymbols(int Index) const;
  // The side indexes keep the old text.
  void SetLinkSymbols(int Index, const QString& Value);
  void Clear();

 private:
  // The first entry, in table order, among the index's entries equal to key.
  int FirstIndexOf(const vaxo::TStringList& side, const QString& key) const;

  vaxo::TStringList FList;
  vaxo::TStringList SortList;   // link text -> entry index
  vaxo::TStringList SortList2;  // long symbol -> entry index
};

}  // namespace app

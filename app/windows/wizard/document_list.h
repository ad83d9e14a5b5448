#pragma once
// The forms a new or changed set is to hold, in creation order: what the
// new-return wizard hands back to the main window. An entry's index is its
// id; an attached form lists the ids of its main forms, which always come
// earlier in the list.
#include <QString>
#include <memory>
#include <vector>

namespace app {

class TFormulData;

struct TRDocumentList {
  QString Alias;
  // The form-project symbol; empty: the main window takes it from the
  // aliases of the main form.
  QString FileName;
  std::vector<int> MainFormuls;
  // Set by the main window once the form exists; the document window owns it.
  TFormulData* MainData = nullptr;
};

class TDocumentList {
 public:
  int Add(const QString& alias, const QString& file_name, const std::vector<int>& main_formuls);
  // A copy of the entry's alias, symbol and main list; -1 for no entry.
  int Add(const TRDocumentList* entry);
  int Count() const { return static_cast<int>(FItems.size()); }
  void Clear() { FItems.clear(); }
  // Copies alias, symbol and main list of every entry, never the form data.
  void Assign(const TDocumentList* source);

  TRDocumentList& GetItems(int index) const;
  QString GetAliases(int index) const { return GetItems(index).Alias; }
  QString GetFileNames(int index) const { return GetItems(index).FileName; }
  int AliasMainCount(int index) const;
  // The k-th main id, -1 past the last one.
  int GetIdMains(int index, int k) const;
  TFormulData* GetMainDatas(int index) const { return GetItems(index).MainData; }
  void SetMainDatas(int index, TFormulData* data) { GetItems(index).MainData = data; }
  // None for a negative id.
  TFormulData* MainDataById(int id) const;
  // Letter case counts; -1 when `from` is past the end or nothing matches.
  int IndexOfAlias(const QString& alias, int from) const;
  int IndexOfMainData(const TFormulData* data) const;

 private:
  std::vector<std::unique_ptr<TRDocumentList>> FItems;
};

// The attached form's short caption names its main forms ("PIT/O do:
// PIT-37"); also kept in its clipboard under "ShortUserCaption".
void SetAttachedShortCaption(TFormulData* form, bool joint, bool separately);

}  // namespace app

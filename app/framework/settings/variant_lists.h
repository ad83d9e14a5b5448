#pragma once
// The in-memory lists of the settings store: named values kept sorted by
// name (Polish order, letter case ignored), sections of such values, and
// the list of all sections.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace app {

enum TVLStatus { svl_OK, svl_NoKey };

enum TRegSectionType { st_CurrentUser = 0, st_LocalMachine = 1 };

// A value's text in the store: text as it is, integers in decimal, booleans
// "True"/"False", floating-point numbers in the general format of the
// locale (its decimal separator), nothing for an empty value.
QString VariantToStoreText(const QVariant& value);
// Readers' conversions of what the store gives back (always text): "True"
// or "False" (any case) or a number for a boolean, decimal digits for a
// number; `fallback` for an empty or unreadable value.
bool VariantToBool(const QVariant& value, bool fallback = false);
int VariantToInt(const QVariant& value, int fallback = 0);
double VariantToDouble(const QVariant& value, double fallback = 0);

class TVariantList {
 public:
  // Replaces the value of a present name, else inserts it at its sorted place.
  int Add(const QString& name, const QVariant& value);
  // A copy of the value; for a missing name the empty value (status svl_NoKey).
  QVariant GetVariantByName(const QString& name);
  void SetVariantByName(const QString& name, const QVariant& value);
  QVariant GetVariants(int index);
  void SetVariants(int index, const QVariant& value);
  bool IsKey(const QString& key);
  static bool IsNull(const QVariant& value) { return !value.isValid() || value.isNull(); }

  int Count() const { return static_cast<int>(items_.size()); }
  const QString& Names(int index) const { return items_[static_cast<std::size_t>(index)].name; }
  // -1 when absent.
  int IndexOf(const QString& name) const;
  void Delete(int index);
  void Clear();
  TVLStatus Status() const { return FStatus; }

  const QVariant VNull;

 private:
  struct Item {
    QString name;
    std::string key;  // UTF-8 of the name, for the comparisons
    QVariant value;
  };
  // The position of `name`, or where it would be inserted.
  bool Find(const std::string& key, std::size_t& index) const;

  std::vector<Item> items_;
  TVLStatus FStatus = svl_OK;
};

class TRSectionList {
 public:
  TRSectionList(const QString& sectionName, TRegSectionType sectionType)
      : SectionName(sectionName), SectionType(sectionType) {}

  int Count() const { return ValueList.Count(); }
  QString GetKeys(int index) const { return ValueList.Names(index); }
  void SetKeys(int index, const QString& key);
  QVariant GetItems(int index) { return ValueList.GetVariants(index); }
  void SetItems(int index, const QVariant& value) { ValueList.SetVariants(index, value); }
  QVariant GetValue(const QString& key) { return ValueList.GetVariantByName(key); }
  void SetValue(const QString& key, const QVariant& value) {
    ValueList.SetVariantByName(key, value);
  }
  bool IsKey(const QString& key) { return ValueList.IsKey(key); }
  int IndexOfName(const QString& name) const { return ValueList.IndexOf(name); }
  void Delete(int index) { ValueList.Delete(index); }

  QString SectionName;  // normalised
  TRegSectionType SectionType;
  TVariantList ValueList;
};

// Every operation that takes a section name normalises it first, except
// DeleteSection.
class TSectionList {
 public:
  int Count() const { return static_cast<int>(sections_.size()); }
  TRSectionList* GetItems(int index) const { return sections_[std::size_t(index)].get(); }
  TRSectionList* GetItemsBySectionName(const QString& sectionName) const;
  TRegSectionType GetSectionType(const QString& sectionName) const;
  void SetSectionType(const QString& sectionName, TRegSectionType value);
  // The empty text when the section does not exist.
  QVariant GetValue(const QString& sectionName, const QString& key) const;
  void SetValue(const QString& sectionName, const QString& key, const QVariant& value);
  bool IsValue(const QString& sectionName, const QString& key) const;
  void DeleteSection(const QString& sectionName);
  void Clear() { sections_.clear(); }

 private:
  TRSectionList* Ensure(const QString& normalized, TRegSectionType type);
  bool Find(const std::string& key, std::size_t& index) const;

  std::vector<std::unique_ptr<TRSectionList>> sections_;  // sorted by name
};

}  // namespace app

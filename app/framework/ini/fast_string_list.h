#pragma once
// A list of text lines with two indexes, by name (the text before the first
// "=") and by value (the text after it), so that lookups in large sections
// stay fast. Both indexes accept duplicates and ignore letter case; of equal
// entries a lookup finds the one entered last. Names and values are not
// trimmed. Each line may own an attached list (the sections of a file).
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace app {

class TFastStringList {
 public:
  TFastStringList() = default;
  TFastStringList(const TFastStringList&) = delete;
  TFastStringList& operator=(const TFastStringList&) = delete;

  int Count() const { return static_cast<int>(lines_.size()); }
  // Positions count from 0; -1 means not found.
  int Add(const QString& line);
  // A line without "=" also enters the value index whole.
  int AddObject(const QString& line, std::unique_ptr<TFastStringList> object);
  // Appends every line of `other` with a copy of its object.
  void AddStrings(const TFastStringList& other);
  void Assign(const TFastStringList& other);
  QStringList AsStrings() const;
  void Clear();
  void Delete(int position);

  QString GetName(int position) const;
  const QString& Strings(int position) const { return lines_.at(position).text; }
  // A line equal to the current one (exactly) changes nothing.
  void SetStrings(int position, const QString& line);
  TFastStringList* Objects(int position) const { return lines_.at(position).object.get(); }
  void SetObjects(int position, std::unique_ptr<TFastStringList> object);

  // The line whose value-index entry equals `text` (lists of section names).
  int IndexOf(const QString& text) const;
  int IndexOfName(const QString& name) const;

  void Use(bool AUse) { FUseCount += AUse ? 1 : -1; }
  bool Used() const { return FUseCount > 0; }
  int UseCount() const { return FUseCount; }

 private:
  struct TLine {
    QString text;
    std::unique_ptr<TFastStringList> object;
    bool wholeInValues = false;  // entered the value index whole
  };
  using TIndex = std::multimap<QString, int>;

  static QString Folded(const QString& text);
  // The line's key in the value index; none when it has no entry there.
  static std::optional<QString> ValueKey(const TLine& line);
  void IndexLine(int position);
  void UnindexLine(int position);
  static void EraseEntry(TIndex& index, const QString& key, int position);
  static int Lookup(const TIndex& index, const QString& key);
  std::unique_ptr<TFastStringList> Clone() const;

  std::vector<TLine> lines_;
  TIndex FNameList;
  TIndex FValueList;
  int FUseCount = 0;
};

}  // namespace app

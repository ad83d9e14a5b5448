#pragma once
// The string list the whole system relies on: lines of UTF-8 text, each with
// an attached object pointer, optionally kept sorted with a duplicate policy,
// with name=value lines, comma/delimited text and CRLF text.
//
// Comparisons use the Polish ordering of shared/polish_text.h, ignoring case
// unless CaseSensitive is set. Positions count from 0; -1 means "not found".
// Failures (bad position, duplicates refused, editing a sorted list by
// position, file errors) throw vaxo::Exception with a Polish message.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vaxo {

// What Add does on a sorted list with a line equal to one it holds.
enum TDuplicates {
  dupIgnore,  // nothing is added (nor the object taken); Add answers the equal line's position
  dupAccept,  // added before the equal lines, so lookups find the latest one
  dupError,   // refused with an exception
};

class TStringList;
// Negative, zero or positive as the line at index1 sorts before, with or
// after the one at index2.
using TStringListSortCompare = std::function<int(const TStringList& list, int index1, int index2)>;
using TNotifyEvent = std::function<void(TStringList& sender)>;

class TStringList {
 public:
  TStringList();
  // Frees owned objects without raising change events.
  virtual ~TStringList();
  // Copying would share owned objects; use Assign to copy lines explicitly.
  TStringList(const TStringList&) = delete;
  TStringList& operator=(const TStringList&) = delete;
  // Moves lines, settings, object ownership and events; the source is left
  // empty and owns nothing.
  TStringList(TStringList&& other) noexcept;
  TStringList& operator=(TStringList&& other) noexcept;

  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Strings(int index) const;
  const std::string& operator[](int index) const { return Strings(index); }
  // Not allowed on a sorted list (the line would lose its place).
  void SetStrings(int index, std::string value);
  void* Objects(int index) const;
  template <typename T>
  T* ObjectAs(int index) const {
    return static_cast<T*>(Objects(index));
  }
  // Replacing an object never frees the previous one, also when the list owns
  // its objects: setting nil is how an object is taken out of an owning list.
  void SetObjects(int index, void* object);

  // On a sorted list the line goes to its place and Duplicates applies.
  // Returns the line's position.
  int Add(std::string s);
  int AddObject(std::string s, void* object);
  int AddPair(std::string_view name, std::string_view value, void* object = nullptr);
  void AddStrings(const TStringList& strings);  // lines with their objects
  void AddStrings(const std::vector<std::string>& strings);
  // Not allowed on a sorted list.
  void Insert(int index, std::string s);
  void InsertObject(int index, std::string s, void* object);
  void Delete(int index);
  void Clear();

  // A sorted list is searched by Find; an unsorted one line by line.
  int IndexOf(std::string_view s) const;
  int IndexOfObject(const void* object) const;
  // Binary search of a sorted list: true when an equal line exists; `index`
  // is its position (with dupAccept the first of the equal lines) or the
  // position where `s` would be inserted. An unsorted list is searched line
  // by line; a missing line then gives Count().
  bool Find(std::string_view s, int& index) const;

  void Exchange(int index1, int index2);
  // Not allowed on a sorted list.
  void Move(int cur_index, int new_index);
  // Both keep equal lines in their order and do nothing on a sorted list,
  // which is in order already.
  void Sort();
  void CustomSort(const TStringListSortCompare& compare);

  // Makes this list a copy of `source`: lines, object pointers (not their
  // ownership: this list keeps its own setting) and every setting but the
  // events.
  void Assign(const TStringList& source);
  // Same lines in the same order, compared exactly.
  bool Equals(const TStringList& other) const;

  // Name=value lines, split at the first NameValueSeparator. A line without
  // it has an empty name and value and is never found by name.
  int IndexOfName(std::string_view name) const;
  std::string Names(int index) const;
  std::string Values(std::string_view name) const;
  // An empty value deletes the line (and frees an owned object); otherwise
  // the first line of that name is replaced, or a line is added. On a sorted
  // list the replaced line moves to its new place and keeps its object.
  void SetValues(std::string_view name, std::string_view value);
  std::string ValueFromIndex(int index) const;
  void SetValueFromIndex(int index, std::string_view value);
  char NameValueSeparator() const { return name_value_separator_; }
  void SetNameValueSeparator(char separator) { name_value_separator_ = separator; }

  // Lines each followed by CR LF. Setting splits at CR LF, CR or LF; a final
  // line break adds no empty line.
  std::string Text() const;
  void SetText(std::string_view text);

  // Items separated by Delimiter. An item holding a blank, a control
  // character, the delimiter or the quote character is quoted, an inner quote
  // doubled (with StrictDelimiter only the delimiter and the quote character
  // call for quotes). A list of one empty line gives two quote characters.
  // Setting splits at the delimiter and, without StrictDelimiter, at blanks,
  // which are skipped around items; quoted items keep theirs.
  std::string DelimitedText() const;
  void SetDelimitedText(std::string_view text);
  // DelimitedText with "," and "\"" (StrictDelimiter still applies).
  std::string CommaText() const;
  void SetCommaText(std::string_view text);
  char Delimiter() const { return delimiter_; }
  void SetDelimiter(char delimiter) { delimiter_ = delimiter; }
  char QuoteChar() const { return quote_char_; }
  void SetQuoteChar(char quote_char) { quote_char_ = quote_char; }
  bool StrictDelimiter() const { return strict_delimiter_; }
  void SetStrictDelimiter(bool strict) { strict_delimiter_ = strict; }

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);  // switching on sorts the lines
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
  bool CaseSensitive() const { return case_sensitive_; }
  void SetCaseSensitive(bool case_sensitive);  // a sorted list is sorted again
  virtual int CompareStrings(std::string_view a, std::string_view b) const;

  // The file's bytes are taken as UTF-8 text as they are (a leading UTF-8
  // byte-order mark is dropped); saving writes Text() without a mark.
  void LoadFromFile(const std::filesystem::path& path);
  void SaveToFile(const std::filesystem::path& path) const;
  // 8-bit files in code page 1250, as the Windows text loading reads them: a
  // byte-order mark selects UTF-8 or UTF-16 instead. Saving writes code page
  // 1250, characters it cannot hold as "?".
  void LoadFromFileCp1250(const std::filesystem::path& path);
  void SaveToFileCp1250(const std::filesystem::path& path) const;

  // While updates are open, no change events are raised; the last EndUpdate
  // raises OnChange once.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return update_count_; }
  void SetOnChange(TNotifyEvent handler) { on_change_ = std::move(handler); }
  void SetOnChanging(TNotifyEvent handler) { on_changing_ = std::move(handler); }

  // An owning list frees the object of every line it deletes or clears, and
  // all of them when destroyed, with `deleter`. An empty deleter ends the
  // ownership.
  bool OwnsObjects() const { return static_cast<bool>(object_deleter_); }
  void SetOwnsObjects(std::function<void(void*)> deleter) { object_deleter_ = std::move(deleter); }
  template <typename T>
  void SetOwnsObjectsOf() {
    SetOwnsObjects([](void* object) { delete static_cast<T*>(object); });
  }

 protected:
  virtual void Changing();
  virtual void Changed();

 private:
  struct Item {
    std::string string;
    void* object = nullptr;
  };

  void CheckIndex(int index) const;
  void CheckNotSorted() const;
  void InsertItem(int index, std::string s, void* object);
  // Puts `line` in place of line `index`; on a sorted list it moves to its
  // place among the others (Duplicates applies).
  void ReplaceLine(int index, std::string line);
  void SortItems();
  std::string FormatDelimited(char delimiter, char quote) const;
  void ParseDelimited(std::string_view text, char delimiter, char quote);
  void FreeObject(void* object) const;
  void LoadText(const std::filesystem::path& path, bool cp1250);
  void SaveText(const std::filesystem::path& path, const std::string& bytes) const;

  std::vector<Item> items_;
  bool sorted_ = false;
  TDuplicates duplicates_ = dupIgnore;
  bool case_sensitive_ = false;
  char delimiter_ = ',';
  char quote_char_ = '"';
  char name_value_separator_ = '=';
  bool strict_delimiter_ = false;
  int update_count_ = 0;
  TNotifyEvent on_change_;
  TNotifyEvent on_changing_;
  std::function<void(void*)> object_deleter_;
};

}  // namespace vaxo

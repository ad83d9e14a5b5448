/*
 * Keeps a list of lines, each with an optional object pointer, and converts it to and from line
 * text, delimited text and files. Parsers and bulk adds feed AddObject, which picks the position
 * (the end, or the one Find gives in a sorted list) and hands it to InsertItem. While sorted_ is
 * set, the binary search in Find relies on the items being ordered by CompareStrings, so edits
 * that could break that order are refused or go through ReplaceLine. Edits are bracketed by
 * Changing and Changed, which stay silent while an update is open. Objects are freed only when a
 * deleter is set.
 */
#include "shared/string_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <utility>

#include "shared/codepage1250.h"
#include "shared/exception.h"
#include "shared/polish_text.h"

namespace vaxo {

namespace {

constexpr const char* kDuplicateMessage = "Lista nie zezwala na duplikaty";
constexpr const char* kSortedListMessage = "Operacja niedozwolona na posortowanej liście";

[[noreturn]] void ThrowIndexError(int index) {
  throw Exception("Indeks listy poza zakresem (" + std::to_string(index) + ")");
}

// The cast matters where char is signed: bytes of UTF-8 letters would be negative there and count
// as blanks. Control characters, tabs and line ends count as blank too.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Reads a quoted item starting at the quote character at `pos`; a doubled
// quote stands for one. An item without its closing quote runs to the end.
std::string ExtractQuoted(std::string_view text, std::size_t& pos, char quote) {
  std::string item;
  ++pos;
  while (pos < text.size()) {
    if (text[pos] == quote) {
      // With the quote character ", the text "a""b",c gives the item a"b and leaves pos at the
      // comma.
      if (pos + 1 < text.size() && text[pos + 1] == quote) {
        item += quote;
        pos += 2;
        continue;
      }
      ++pos;
      return item;
    }
    item += text[pos++];
  }
  return item;
}

// Holds the list's updates open for a scope, so that a bulk change raises one
// change event, also when it fails half-way.
class UpdateScope {
 public:
  explicit UpdateScope(TStringList& list) : list_(list) { list_.BeginUpdate(); }
  ~UpdateScope() { list_.EndUpdate(); }
  UpdateScope(const UpdateScope&) = delete;
  UpdateScope& operator=(const UpdateScope&) = delete;

 private:
  TStringList& list_;
};

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

TStringList::TStringList() = default;

// The handlers are dropped before any object is freed, so a deleter that touches the list raises
// no event on a list that is going away.
TStringList::~TStringList() {
  on_change_ = nullptr;
  on_changing_ = nullptr;
  for (const Item& item : items_) FreeObject(item.object);
}

TStringList::TStringList(TStringList&& other) noexcept
    : items_(std::move(other.items_)),
      sorted_(other.sorted_),
      duplicates_(other.duplicates_),
      case_sensitive_(other.case_sensitive_),
      delimiter_(other.delimiter_),
      quote_char_(other.quote_char_),
      name_value_separator_(other.name_value_separator_),
      strict_delimiter_(other.strict_delimiter_),
      on_change_(std::move(other.on_change_)),
      on_changing_(std::move(other.on_changing_)),
      object_deleter_(std::move(other.object_deleter_)) {
  // A moved-from vector or function is valid but its content is unspecified, so both are reset:
  // the source must not free objects that now belong to this list.
  other.items_.clear();
  other.object_deleter_ = nullptr;
}

TStringList& TStringList::operator=(TStringList&& other) noexcept {
  if (this == &other) return *this;
  // The objects held so far are freed with the old deleter, before the deleter is replaced by the
  // source's.
  for (const Item& item : items_) FreeObject(item.object);
  items_ = std::move(other.items_);
  sorted_ = other.sorted_;
  duplicates_ = other.duplicates_;
  case_sensitive_ = other.case_sensitive_;
  delimiter_ = other.delimiter_;
  quote_char_ = other.quote_char_;
  name_value_separator_ = other.name_value_separator_;
  strict_delimiter_ = other.strict_delimiter_;
  update_count_ = 0;
  on_change_ = std::move(other.on_change_);
  on_changing_ = std::move(other.on_changing_);
  object_deleter_ = std::move(other.object_deleter_);
  other.items_.clear();
  other.object_deleter_ = nullptr;
  return *this;
}

void TStringList::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) ThrowIndexError(index);
}

void TStringList::CheckNotSorted() const {
  if (sorted_) throw Exception(kSortedListMessage);
}

// Without a deleter the list does not own its objects, and removing a line merely forgets the
// pointer.
void TStringList::FreeObject(void* object) const {
  if (object != nullptr && object_deleter_) object_deleter_(object);
}

const std::string& TStringList::Strings(int index) const {
  CheckIndex(index);
  return items_[index].string;
}

// Refused on a sorted list, because the new text could belong at another position; SetValues and
// SetValueFromIndex use ReplaceLine, which moves the line instead.
void TStringList::SetStrings(int index, std::string value) {
  CheckNotSorted();
  CheckIndex(index);
  Changing();
  items_[index].string = std::move(value);
  Changed();
}

void* TStringList::Objects(int index) const {
  CheckIndex(index);
  return items_[index].object;
}

// The object that was there before is not passed to the deleter; a caller that replaces an owned
// object has to free the old one itself. Allowed on a sorted list, since objects play no part in
// the order.
void TStringList::SetObjects(int index, void* object) {
  CheckIndex(index);
  Changing();
  items_[index].object = object;
  Changed();
}

int TStringList::Add(std::string s) { return AddObject(std::move(s), nullptr); }

// Duplicates are looked for only in a sorted list; an unsorted one appends whatever it gets. With
// dupIgnore the index of the existing line is returned and the given object is neither stored nor
// freed, so it stays with the caller. With dupAccept the new line goes in front of its equals, as
// Find gives the first of them.
int TStringList::AddObject(std::string s, void* object) {
  int index = Count();
  if (sorted_ && Find(s, index)) {
    switch (duplicates_) {
      case dupIgnore:
        return index;
      case dupError:
        throw Exception(kDuplicateMessage);
      case dupAccept:
        break;
    }
  }
  InsertItem(index, std::move(s), object);
  return index;
}

int TStringList::AddPair(std::string_view name, std::string_view value, void* object) {
  std::string line(name);
  line += name_value_separator_;
  line += value;
  return AddObject(std::move(line), object);
}

void TStringList::AddStrings(const TStringList& strings) {
  if (&strings == this) {
    // Adding a list to itself must not read lines it is adding.
    const std::vector<Item> copy = items_;
    UpdateScope scope(*this);
    for (const Item& item : copy) AddObject(item.string, item.object);
    return;
  }
  UpdateScope scope(*this);
  for (const Item& item : strings.items_) AddObject(item.string, item.object);
}

void TStringList::AddStrings(const std::vector<std::string>& strings) {
  UpdateScope scope(*this);
  for (const std::string& s : strings) AddObject(s, nullptr);
}

void TStringList::Insert(int index, std::string s) { InsertObject(index, std::move(s), nullptr); }

void TStringList::InsertObject(int index, std::string s, void* object) {
  CheckNotSorted();
  if (index < 0 || index > Count()) ThrowIndexError(index);
  InsertItem(index, std::move(s), object);
}

// Does no checks of its own: the callers guarantee an index from 0 to Count() and, in a sorted
// list, the right position. That index was worked out before Changing runs, so an on_changing_
// handler must not add or remove lines.
void TStringList::InsertItem(int index, std::string s, void* object) {
  Changing();
  items_.insert(items_.begin() + index, Item{std::move(s), object});
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  Changing();
  // The pointer is saved before the erase and freed after it, so the deleter sees a list that no
  // longer holds the line.
  void* object = items_[index].object;
  items_.erase(items_.begin() + index);
  FreeObject(object);
  Changed();
}

void TStringList::Clear() {
  if (items_.empty()) return;
  Changing();
  // The items are moved out first, so that deleters run against a list that is already empty.
  // Clearing an empty list raises no events.
  const std::vector<Item> old = std::move(items_);
  items_.clear();
  for (const Item& item : old) FreeObject(item.object);
  Changed();
}

int TStringList::IndexOf(std::string_view s) const {
  if (sorted_) {
    int index;
    return Find(s, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(items_[i].string, s) == 0) return i;
  return -1;
}

int TStringList::IndexOfObject(const void* object) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[i].object == object) return i;
  return -1;
}

// On a miss, index is where the text would be inserted: the end of an unsorted list, or the
// ordered position in a sorted one.
bool TStringList::Find(std::string_view s, int& index) const {
  if (!sorted_) {
    for (int i = 0; i < Count(); ++i) {
      if (CompareStrings(items_[i].string, s) == 0) {
        index = i;
        return true;
      }
    }
    index = Count();
    return false;
  }
  bool found = false;
  int low = 0, high = Count() - 1;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    const int c = CompareStrings(items_[middle].string, s);
    if (c < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
      if (c == 0) {
        found = true;
        // Where duplicates are not accepted one hit is enough: low = middle exceeds high and ends
        // the loop. With dupAccept the search goes on to the left for the first equal line: in b,
        // b, b it hits 1, then 0, and ends with index 0.
        if (duplicates_ != dupAccept) low = middle;
      }
    }
  }
  index = low;
  return found;
}

void TStringList::Exchange(int index1, int index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  Changing();
  std::swap(items_[index1], items_[index2]);
  Changed();
}

void TStringList::Move(int cur_index, int new_index) {
  if (cur_index == new_index) return;
  CheckIndex(cur_index);
  CheckIndex(new_index);
  // Checked before anything moves, so that a refused move loses no line.
  CheckNotSorted();
  Changing();
  // Rotating shifts the lines in between by one and leaves the rest alone. In A B C D, moving 0 to
  // 2 gives B C A D, and moving 2 to 0 gives C A B D.
  const auto first = items_.begin();
  if (cur_index < new_index)
    std::rotate(first + cur_index, first + cur_index + 1, first + new_index + 1);
  else
    std::rotate(first + new_index, first + cur_index, first + cur_index + 1);
  Changed();
}

// The stable sort keeps lines that compare equal, such as ones differing only in case, in their
// previous order.
void TStringList::SortItems() {
  std::stable_sort(items_.begin(), items_.end(), [this](const Item& a, const Item& b) {
    return CompareStrings(a.string, b.string) < 0;
  });
}

void TStringList::Sort() {
  if (sorted_ || Count() < 2) return;
  Changing();
  SortItems();
  Changed();
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
  if (sorted_ || Count() < 2) return;
  // The comparison sees the list unchanged while the order is worked out.
  std::vector<int> order(items_.size());
  // Positions are sorted rather than items, because compare takes the list and two indexes into
  // it. An order of 2, 0, 1 means that the line now at 2 comes first. Ties keep their order.
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return compare(*this, a, b) < 0; });
  std::vector<Item> sorted;
  sorted.reserve(items_.size());
  for (const int i : order) sorted.push_back(std::move(items_[i]));
  Changing();
  items_ = std::move(sorted);
  Changed();
}

// Lines are copied directly rather than through AddObject, so the source's order and duplicates
// survive; the order stays valid because the sorted flag and case rule come along. Object pointers
// are shared with the source, while handlers and the deleter are not copied.
void TStringList::Assign(const TStringList& source) {
  if (&source == this) return;
  UpdateScope scope(*this);
  Clear();
  sorted_ = source.sorted_;
  duplicates_ = source.duplicates_;
  case_sensitive_ = source.case_sensitive_;
  delimiter_ = source.delimiter_;
  quote_char_ = source.quote_char_;
  name_value_separator_ = source.name_value_separator_;
  strict_delimiter_ = source.strict_delimiter_;
  items_ = source.items_;
}

// Compares the texts byte for byte whatever the case setting, and ignores objects and settings.
// Lists of different length are unequal.
bool TStringList::Equals(const TStringList& other) const {
  return std::equal(items_.begin(), items_.end(), other.items_.begin(), other.items_.end(),
                    [](const Item& a, const Item& b) { return a.string == b.string; });
}

void TStringList::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  if (sorted && Count() > 1) {
    Changing();
    SortItems();
    Changed();
  }
  // Set only after sorting, so Find never does a binary search on lines not yet in order; handlers
  // called above still see the old flag. Duplicates already in the list are kept.
  sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool case_sensitive) {
  if (case_sensitive == case_sensitive_) return;
  case_sensitive_ = case_sensitive;
  // The case rule is part of the ordering, so a sorted list has to be put in order again under the
  // new rule before Find can be used.
  if (sorted_ && Count() > 1) {
    Changing();
    SortItems();
    Changed();
  }
}

int TStringList::CompareStrings(std::string_view a, std::string_view b) const {
  return case_sensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

// ---------------------------------------------------------------- names ---

int TStringList::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string_view line = items_[i].string;
    const std::size_t pos = line.find(name_value_separator_);
    if (pos != std::string_view::npos && CompareStrings(line.substr(0, pos), name) == 0) return i;
  }
  return -1;
}

std::string TStringList::Names(int index) const {
  const std::string& line = Strings(index);
  const std::size_t pos = line.find(name_value_separator_);
  return pos == std::string::npos ? std::string() : line.substr(0, pos);
}

std::string TStringList::Values(std::string_view name) const {
  const int index = IndexOfName(name);
  return index < 0 ? std::string() : ValueFromIndex(index);
}

// Splits at the first separator, so a=b=c has the name a and the value b=c. A negative index, as
// IndexOfName returns for a miss, gives an empty text, but one past the end throws.
std::string TStringList::ValueFromIndex(int index) const {
  if (index < 0) return {};
  const std::string& line = Strings(index);
  const std::size_t pos = line.find(name_value_separator_);
  return pos == std::string::npos ? std::string() : line.substr(pos + 1);
}

// An empty value removes the line, along with its object, instead of storing "name="; for a
// missing name it does nothing.
void TStringList::SetValues(std::string_view name, std::string_view value) {
  const int index = IndexOfName(name);
  if (value.empty()) {
    if (index >= 0) Delete(index);
    return;
  }
  std::string line(name);
  line += name_value_separator_;
  line += value;
  if (index < 0)
    AddObject(std::move(line), nullptr);
  else
    ReplaceLine(index, std::move(line));
}

void TStringList::SetValueFromIndex(int index, std::string_view value) {
  if (value.empty()) {
    if (index >= 0) Delete(index);
    return;
  }
  if (index < 0) {
    AddPair("", value);
    return;
  }
  std::string line = Names(index);
  line += name_value_separator_;
  line += value;
  ReplaceLine(index, std::move(line));
}

void TStringList::ReplaceLine(int index, std::string line) {
  CheckIndex(index);
  // A text that compares equal, for example one differing only in case when case is ignored, can
  // be replaced in place without disturbing the order.
  if (!sorted_ || CompareStrings(items_[index].string, line) == 0) {
    Changing();
    items_[index].string = std::move(line);
    Changed();
    return;
  }
  int target;
  const bool found = Find(line, target);
  // Thrown before anything is changed, so a refused replacement leaves the list as it was.
  if (found && duplicates_ == dupError) throw Exception(kDuplicateMessage);
  void* object = items_[index].object;
  Changing();
  items_.erase(items_.begin() + index);
  if (found && duplicates_ == dupIgnore) {
    // The new text is there already: the two lines become that one.
    FreeObject(object);
  } else {
    // Find counted the old line, which is now gone, so positions behind it move down by one.
    // Replacing a with d in a, c, e gives target 2, then 1 after the erase, and the result c, d,
    // e.
    if (target > index) --target;
    items_.insert(items_.begin() + target, Item{std::move(line), object});
  }
  Changed();
}

// ----------------------------------------------------------------- text ---

std::string TStringList::Text() const {
  std::size_t size = 0;
  // Two more bytes per line for the CR and LF, which follow the last line as well.
  for (const Item& item : items_) size += item.string.size() + 2;
  std::string text;
  text.reserve(size);
  for (const Item& item : items_) {
    text += item.string;
    text += "\r\n";
  }
  return text;
}

void TStringList::SetText(std::string_view text) {
  UpdateScope scope(*this);
  Clear();
  // The next carriage return and line feed, each found once by memchr: a
  // block of a saved file runs to megabytes, and a byte a step was most of
  // the time of reading one.
  const auto next = [&text](char c, std::size_t from) {
    const void* at = std::memchr(text.data() + from, c, text.size() - from);
    // The text's size stands for "none left". It is never below pos inside the loop, so a
    // character that has run out is not searched for again.
    return at == nullptr ? text.size()
                         : static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
  };
  if (text.empty()) return;
  std::size_t nextCr = next('\r', 0), nextLf = next('\n', 0);
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    if (nextCr < pos) nextCr = next('\r', pos);
    if (nextLf < pos) nextLf = next('\n', pos);
    pos = std::min(nextCr, nextLf);
    AddObject(std::string(text.substr(start, pos - start)), nullptr);
    // CR, LF and CR LF each end one line: a CR b LF LF c gives a, b, an empty line and c. A line
    // end that closes the text adds no empty line, so the output of Text() reads back with the
    // same number of lines in an unsorted list.
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
}

std::string TStringList::DelimitedText() const { return FormatDelimited(delimiter_, quote_char_); }

void TStringList::SetDelimitedText(std::string_view text) {
  ParseDelimited(text, delimiter_, quote_char_);
}

std::string TStringList::CommaText() const { return FormatDelimited(',', '"'); }

void TStringList::SetCommaText(std::string_view text) { ParseDelimited(text, ',', '"'); }

std::string TStringList::FormatDelimited(char delimiter, char quote) const {
  // A single empty line is written as two quotes, since an empty result would read back as a list
  // with no lines.
  if (Count() == 1 && items_[0].string.empty()) return std::string(2, quote);
  std::string text;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i > 0) text += delimiter;
    const std::string& s = items_[i].string;
    // Blanks force quotes only when the delimiter is not strict, because ParseDelimited then
    // splits at them. With comma and ", the line a b becomes "a b".
    const bool quoted = std::any_of(s.begin(), s.end(), [&](char c) {
      return c == quote || c == delimiter || (!strict_delimiter_ && IsBlank(c));
    });
    if (!quoted) {
      text += s;
      continue;
    }
    text += quote;
    for (const char c : s) {
      if (c == quote) text += quote;
      text += c;
    }
    text += quote;
  }
  return text;
}

void TStringList::ParseDelimited(std::string_view text, char delimiter, char quote) {
  UpdateScope scope(*this);
  Clear();
  std::size_t pos = 0;
  const auto skip_blanks = [&] {
    while (!strict_delimiter_ && pos < text.size() && IsBlank(text[pos])) ++pos;
  };
  skip_blanks();
  while (pos < text.size()) {
    if (text[pos] == quote) {
      AddObject(ExtractQuoted(text, pos, quote), nullptr);
    } else {
      const std::size_t start = pos;
      // Unless the delimiter is strict, a blank ends an item just as the delimiter does: a b,c
      // gives a, b and c. Two delimiters in a row give an empty item, because this loop then stops
      // at once.
      while (pos < text.size() && text[pos] != delimiter &&
             (strict_delimiter_ || !IsBlank(text[pos])))
        ++pos;
      AddObject(std::string(text.substr(start, pos - start)), nullptr);
    }
    skip_blanks();
    if (pos < text.size() && text[pos] == delimiter) {
      if (pos + 1 == text.size()) AddObject(std::string(), nullptr);  // "a," ends in an empty item
      ++pos;
      skip_blanks();
    }
  }
}

// ---------------------------------------------------------------- files ---

void TStringList::LoadText(const std::filesystem::path& path, bool cp1250) {
  const std::string name = path.string();
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "rb"));
  if (!file) throw Exception("Nie można otworzyć pliku \"" + name + "\"");
  std::string bytes;
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  if (std::ferror(file.get())) throw Exception("Nie można odczytać pliku \"" + name + "\"");
  if (cp1250) {
    SetText(TextBytesToUtf8(bytes));
  } else {
    const std::string_view text = bytes;
    // Drops a leading UTF-8 byte order mark, which would otherwise become part of the first line.
    SetText(text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text);
  }
}

void TStringList::SaveText(const std::filesystem::path& path, const std::string& bytes) const {
  const std::string name = path.string();
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "wb"));
  if (!file) throw Exception("Nie można utworzyć pliku \"" + name + "\"");
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // Buffered data may reach the disk only on closing, so the result of fclose counts as well.
  // release() keeps the unique_ptr from closing the file twice; after a short write fclose is
  // skipped here and the unique_ptr closes the file.
  if (!written || std::fclose(file.release()) != 0)
    throw Exception("Nie można zapisać pliku \"" + name + "\"");
}

void TStringList::LoadFromFile(const std::filesystem::path& path) { LoadText(path, false); }
void TStringList::SaveToFile(const std::filesystem::path& path) const { SaveText(path, Text()); }
void TStringList::LoadFromFileCp1250(const std::filesystem::path& path) { LoadText(path, true); }
void TStringList::SaveToFileCp1250(const std::filesystem::path& path) const {
  // The conversion is finished before SaveText opens, and so empties, the target file.
  SaveText(path, Utf8ToCp1250(Text()));
}

// --------------------------------------------------------------- events ---

void TStringList::BeginUpdate() {
  // Changing must run before the count goes up, or it would be suppressed. Updates nest: two
  // BeginUpdate calls and two EndUpdate calls raise one event of each kind.
  if (update_count_ == 0) Changing();
  ++update_count_;
}

void TStringList::EndUpdate() {
  // A surplus EndUpdate is ignored, so the count cannot go below zero and silence later events.
  if (update_count_ == 0) return;
  if (--update_count_ == 0) Changed();
}

void TStringList::Changing() {
  if (update_count_ == 0 && on_changing_) on_changing_(*this);
}

void TStringList::Changed() {
  if (update_count_ == 0 && on_change_) on_change_(*this);
}

}  // namespace vaxo

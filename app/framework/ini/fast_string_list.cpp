#include "app/framework/ini/fast_string_list.h"

#include <iterator>

#include "app/framework/ini/ini_text.h"
#include "app/framework/util/text/text_routines.h"

namespace app {

QString TFastStringList::Folded(const QString& text) { return IniUpper(text); }

std::optional<QString> TFastStringList::ValueKey(const TLine& line) {
  if (line.text.contains(u'=')) return Folded(GetValuePart(line.text));
  if (line.wholeInValues) return Folded(line.text);
  return std::nullopt;
}

void TFastStringList::IndexLine(int position) {
  const TLine& line = lines_[position];
  // A multimap puts a key after the equal ones present, so the last entered
  // is found.
  FNameList.emplace(Folded(GetNamePart(line.text)), position);
  if (const std::optional<QString> key = ValueKey(line)) FValueList.emplace(*key, position);
}

void TFastStringList::EraseEntry(TIndex& index, const QString& key, int position) {
  auto [first, last] = index.equal_range(key);
  for (auto it = first; it != last; ++it)
    if (it->second == position) {
      index.erase(it);
      return;
    }
}

void TFastStringList::UnindexLine(int position) {
  const TLine& line = lines_[position];
  EraseEntry(FNameList, Folded(GetNamePart(line.text)), position);
  if (const std::optional<QString> key = ValueKey(line)) EraseEntry(FValueList, *key, position);
}

int TFastStringList::Lookup(const TIndex& index, const QString& key) {
  auto [first, last] = index.equal_range(Folded(key));
  return first == last ? -1 : std::prev(last)->second;
}

int TFastStringList::Add(const QString& line) {
  lines_.push_back(TLine{line, nullptr, false});
  IndexLine(Count() - 1);
  return Count() - 1;
}

int TFastStringList::AddObject(const QString& line, std::unique_ptr<TFastStringList> object) {
  lines_.push_back(TLine{line, std::move(object), true});
  IndexLine(Count() - 1);
  return Count() - 1;
}

std::unique_ptr<TFastStringList> TFastStringList::Clone() const {
  auto copy = std::make_unique<TFastStringList>();
  copy->AddStrings(*this);
  return copy;
}

void TFastStringList::AddStrings(const TFastStringList& other) {
  for (const TLine& line : other.lines_) {
    lines_.push_back(
        TLine{line.text, line.object ? line.object->Clone() : nullptr, line.wholeInValues});
    IndexLine(Count() - 1);
  }
}

void TFastStringList::Assign(const TFastStringList& other) {
  if (&other == this) return;
  Clear();
  AddStrings(other);
}

QStringList TFastStringList::AsStrings() const {
  QStringList strings;
  strings.reserve(Count());
  for (const TLine& line : lines_) strings.append(line.text);
  return strings;
}

void TFastStringList::Clear() {
  lines_.clear();
  FNameList.clear();
  FValueList.clear();
}

void TFastStringList::Delete(int position) {
  UnindexLine(position);
  lines_.erase(lines_.begin() + position);
  for (TIndex* index : {&FNameList, &FValueList})
    for (auto& [key, at] : *index)
      if (at > position) --at;
}

QString TFastStringList::GetName(int position) const {
  return GetNamePart(lines_.at(position).text);
}

void TFastStringList::SetStrings(int position, const QString& line) {
  if (lines_.at(position).text == line) return;
  UnindexLine(position);
  lines_[position].text = line;
  lines_[position].wholeInValues = false;
  IndexLine(position);
}

void TFastStringList::SetObjects(int position, std::unique_ptr<TFastStringList> object) {
  lines_.at(position).object = std::move(object);
}

int TFastStringList::IndexOf(const QString& text) const { return Lookup(FValueList, text); }

int TFastStringList::IndexOfName(const QString& name) const { return Lookup(FNameList, name); }

}  // namespace app

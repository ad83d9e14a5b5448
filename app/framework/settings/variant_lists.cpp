/*
 * Converts values to and from the store's text and keeps them in lists sorted by name.
 * TSectionList holds the sections, each with its own TVariantList, and both levels use the same
 * binary search, which also gives the place for an insert, so nothing is sorted afterwards.
 * Setting a value normalises the section name, lets Ensure create a missing section and ends in
 * Add; reading creates nothing. Lookups by name in a TVariantList leave their outcome in FStatus,
 * except IndexOf, which is const.
 */
#include "app/framework/settings/variant_lists.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "app/framework/settings/section_names.h"
#include "shared/polish_text.h"

namespace app {
namespace {

std::string Key(const QString& name) { return name.toStdString(); }

// Binary search by the Polish order without regard to case.
template <typename Items, typename KeyOf>
bool SortedFind(const Items& items, const std::string& key, std::size_t& index, KeyOf key_of) {
  // Looking for "d" among "a", "c", "e" narrows [0, 3) to [2, 3) and then to [2, 2), so index
  // becomes 2, where "d" belongs. The items must already be in AnsiCompareText order, or present
  // names are missed.
  std::size_t lo = 0;
  std::size_t hi = items.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    const int c = vaxo::AnsiCompareText(key_of(items[mid]), key);
    if (c < 0) {
      lo = mid + 1;
    } else if (c > 0) {
      hi = mid;
    } else {
      index = mid;
      return true;
    }
  }
  // An empty list gives 0 and a key after the last item gives size(); both are valid places to
  // insert.
  index = lo;
  return false;
}

QString NumberText(double value) {
  QLocale locale;
  // Without group separators 1234567.5 becomes "1234567,5" in a Polish locale. The 15 significant
  // digits below hide binary rounding: 0.1 + 0.2 is stored as "0,3".
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'g', 15);
}

}  // namespace

QString VariantToStoreText(const QVariant& value) {
  // Tested before the type, since a null variant can still have one and would come out as "False"
  // or "0".
  if (TVariantList::IsNull(value)) return QString();
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
      return NumberText(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return value.toString();
    default:
      return value.toString();
  }
}

bool VariantToBool(const QVariant& value, bool fallback) {
  if (TVariantList::IsNull(value)) return fallback;
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  const QString text = value.toString().trimmed();
  if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
  if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  // NaN marks text that is not a number, which no fallback of 0 or 1 could do: "0" gives false,
  // "2" gives true and "x" gives the caller's fallback.
  const double number = VariantToDouble(text, std::numeric_limits<double>::quiet_NaN());
  return std::isnan(number) ? fallback : number != 0;
}

int VariantToInt(const QVariant& value, int fallback) {
  if (TVariantList::IsNull(value)) return fallback;
  if (value.typeId() == QMetaType::Bool) return value.toBool() ? 1 : 0;
  bool ok = false;
  // The whole text must be a decimal number that fits an int: " 12 " gives 12, while "12,5" and
  // "3000000000" give the fallback.
  const int number = value.toString().trimmed().toInt(&ok, 10);
  return ok ? number : fallback;
}

double VariantToDouble(const QVariant& value, double fallback) {
  if (TVariantList::IsNull(value)) return fallback;
  if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
    return value.toDouble();
  const QString text = value.toString().trimmed();
  bool ok = false;
  // Written with the decimal separator of the locale of the time; read
  // back whichever it was.
  double number = QLocale().toDouble(text, &ok);
  // In a Polish locale "2.5" fails above and is read here. In an English one "2,5" fails both
  // times and is read by the next line, with its comma replaced.
  if (!ok) number = QLocale::c().toDouble(text, &ok);
  if (!ok) number = QLocale::c().toDouble(QString(text).replace(u',', u'.'), &ok);
  return ok ? number : fallback;
}

// TVariantList ----------------------------------------------------------------

bool TVariantList::Find(const std::string& key, std::size_t& index) const {
  return SortedFind(items_, key, index, [](const Item& i) -> const std::string& { return i.key; });
}

int TVariantList::Add(const QString& name, const QVariant& value) {
  std::size_t index = 0;
  const std::string key = Key(name);
  if (Find(key, index)) {
    // The name keeps its first spelling: adding "DICT" after "dict" changes only the value.
    items_[index].value = value;
  } else {
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), Item{name, key, value});
  }
  FStatus = svl_OK;
  // The index holds until the next insertion or deletion shifts the items.
  return static_cast<int>(index);
}

QVariant TVariantList::GetVariantByName(const QString& name) {
  std::size_t index = 0;
  if (Find(Key(name), index)) {
    FStatus = svl_OK;
    return items_[index].value;
  }
  FStatus = svl_NoKey;
  return VNull;
}

void TVariantList::SetVariantByName(const QString& name, const QVariant& value) {
  Add(name, value);
}

QVariant TVariantList::GetVariants(int index) {
  // at() throws std::out_of_range for a bad index; a negative one becomes a huge std::size_t and
  // throws too.
  FStatus = svl_OK;
  return items_.at(static_cast<std::size_t>(index)).value;
}

void TVariantList::SetVariants(int index, const QVariant& value) {
  items_.at(static_cast<std::size_t>(index)).value = value;
  FStatus = svl_OK;
}

bool TVariantList::IsKey(const QString& key) {
  std::size_t index = 0;
  const bool found = Find(Key(key), index);
  FStatus = found ? svl_OK : svl_NoKey;
  return found;
}

int TVariantList::IndexOf(const QString& name) const {
  std::size_t index = 0;
  return Find(Key(name), index) ? static_cast<int>(index) : -1;
}

// The index must be from 0 to Count() - 1, as erase() does not check it.
void TVariantList::Delete(int index) { items_.erase(items_.begin() + index); }

void TVariantList::Clear() {
  items_.clear();
  FStatus = svl_OK;
}

// TRSectionList ---------------------------------------------------------------

void TRSectionList::SetKeys(int index, const QString& key) {
  // A renamed key moves to its sorted place.
  const QVariant value = ValueList.GetVariants(index);
  // Deleting first lets a change of letter case take effect, since Add would otherwise find the
  // old name and keep its spelling. If another entry already has the new name, its value is
  // replaced and the list gets one shorter.
  ValueList.Delete(index);
  ValueList.Add(key, value);
}

// TSectionList ----------------------------------------------------------------

bool TSectionList::Find(const std::string& key, std::size_t& index) const {
  // SectionName is a public field, so changing it on a listed section would break the order this
  // search relies on.
  return SortedFind(sections_, key, index, [](const std::unique_ptr<TRSectionList>& s) {
    return s->SectionName.toStdString();
  });
}

// The type is used only for a section created here; one that exists keeps its own.
TRSectionList* TSectionList::Ensure(const QString& normalized, TRegSectionType type) {
  std::size_t index = 0;
  if (Find(Key(normalized), index)) return sections_[index].get();
  // Each section lives on the heap, so pointers to it stay valid when the vector shifts, until
  // that section is deleted or the list cleared.
  sections_.insert(sections_.begin() + static_cast<std::ptrdiff_t>(index),
                   std::make_unique<TRSectionList>(normalized, type));
  return sections_[index].get();
}

TRSectionList* TSectionList::GetItemsBySectionName(const QString& sectionName) const {
  std::size_t index = 0;
  return Find(Key(NormalizeSectionKey(sectionName)), index) ? sections_[index].get() : nullptr;
}

TRegSectionType TSectionList::GetSectionType(const QString& sectionName) const {
  const TRSectionList* s = GetItemsBySectionName(sectionName);
  return s ? s->SectionType : st_CurrentUser;
}

void TSectionList::SetSectionType(const QString& sectionName, TRegSectionType value) {
  // The assignment is needed for a section that already exists, whose type Ensure leaves alone.
  Ensure(NormalizeSectionKey(sectionName), value)->SectionType = value;
}

QVariant TSectionList::GetValue(const QString& sectionName, const QString& key) const {
  TRSectionList* s = GetItemsBySectionName(sectionName);
  // A missing section gives an empty text, a missing key in a present section the invalid VNull.
  return s ? s->GetValue(key) : QVariant(QString());
}

void TSectionList::SetValue(const QString& sectionName, const QString& key, const QVariant& value) {
  Ensure(NormalizeSectionKey(sectionName), st_CurrentUser)->SetValue(key, value);
}

bool TSectionList::IsValue(const QString& sectionName, const QString& key) const {
  TRSectionList* s = GetItemsBySectionName(sectionName);
  return s != nullptr && s->IsKey(key);
}

void TSectionList::DeleteSection(const QString& sectionName) {
  // The name must be given in its stored form; one that is not found leaves the list unchanged.
  std::size_t index = 0;
  if (Find(Key(sectionName), index))
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace app

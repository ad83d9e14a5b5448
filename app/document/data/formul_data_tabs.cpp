// Moving between the fields of a form document in tab order, and the list
// of its fields offered to the user.
#include <algorithm>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/fields/text_keys.h"

namespace app {
namespace {

// Finds the field before or after a given one and builds the sorted list of fields to choose from.
// If TabsQueue has entries, its order decides: the current symbol is turned into a queue position,
// by number if need be, and the search goes on from there, taking one candidate field per entry.
// With an empty queue the field list's own tab order is followed instead.
bool HasTabKey(const TFormulField* f) { return f->TabIndex() > 0 || f->SubTabIndex() > 0; }

// Text that is not a number gives 0, which the callers read as having no number. Larger values
// keep their low 16 bits, so 65537 gives 1.
std::uint16_t Number16(const QString& text) {
  bool ok = false;
  const int n = text.toInt(&ok);
  return ok ? static_cast<std::uint16_t>(n) : 0;
}

}  // namespace

std::vector<TFormulField*> TFormulData::FieldsInTabOrder(const QString& Symbol,
                                                         const QString& SubSymbol,
                                                         bool AnySubSymbol) const {
  std::vector<TFormulField*> all, fields;
  FFieldList->FieldsBySymbol(Symbol, QString(), &all);
  for (TFormulField* f : all)
    if (AnySubSymbol || SameText(f->SubSymbol(), SubSymbol)) fields.push_back(f);
  // Fields with a tab index or sub index above 0 come first, in key order; the rest follow. The
  // sort is stable, so fields with equal keys stay in the order the field list gave them.
  std::stable_sort(fields.begin(), fields.end(), [](const TFormulField* a, const TFormulField* b) {
    if (HasTabKey(a) != HasTabKey(b)) return HasTabKey(a);
    return TFormulFieldList::TabKey(*a) < TFormulFieldList::TabKey(*b);
  });
  return fields;
}

// Finds the entry with the smallest number not below that of Symbol. For entries 10, 12_1 and 20,
// Symbol 11 gives index 1, since 12_1 counts as 12. Entries without a number count as 0 and are
// passed over, because n is at least 1 here.
int TFormulData::FindNextTabsQueueByNumber(const QString& Symbol) const {
  const std::uint16_t n = Number16(Symbol);
  if (n == 0) return -1;
  int best = -1;
  std::uint16_t bestNumber = 0;
  for (int i = 0; i < TabsQueueCount(); ++i) {
    const QString& s = TabsQueue[static_cast<size_t>(i)].Symbol;
    const int cut = s.indexOf(u'_');
    const std::uint16_t number = Number16(cut < 0 ? s : s.left(cut));
    if (number < n) continue;
    if (number == n) return i;
    if (best < 0 || number < bestNumber) {
      best = i;
      bestNumber = number;
    }
  }
  return best;
}

// Finds the entry with the largest number not above that of Symbol: for entries 10, 20 and 30,
// Symbol 25 gives index 1. An exact match ends the search at once.
int TFormulData::FindPrevTabsQueueByNumber(const QString& Symbol) const {
  const std::uint16_t n = Number16(Symbol);
  if (n == 0) return -1;
  int best = -1;
  std::uint16_t bestNumber = 0;
  for (int i = 0; i < TabsQueueCount(); ++i) {
    const std::uint16_t number = Number16(TabsQueue[static_cast<size_t>(i)].Symbol);
    if (number == 0 || number > n) continue;
    if (number == n) return i;
    if (best < 0 || number > bestNumber) {
      best = i;
      bestNumber = number;
    }
  }
  return best;
}

TFormulField* TFormulData::GetNextField(const QString& Symbol, const QString& SubSymbol,
                                        bool OnlyTabStop, bool OnlyEdit,
                                        const std::vector<TFormulField*>& ExcludeFields,
                                        bool Loop) const {
  auto fits = [&](const TFormulField* c) {
    return c && (!OnlyEdit || !c->NoEdit()) && (!OnlyTabStop || !c->NoTab());
  };
  // Without a queue, fields are followed through the field list until one fits. Loop,
  // ExcludeFields and the page test play no part in this branch.
  if (TabsQueue.empty()) {
    TFormulField* f = FFieldList->FieldBySymbol(Symbol, SubSymbol);
    if (!f) return nullptr;
    TFormulField* next = FFieldList->NextFieldByTab(f);
    while (next && !fits(next)) next = FFieldList->NextFieldByTab(next);
    return next;
  }
  auto eligible = [&](const TFormulField* c) {
    return fits(c) && c->PageNum() != 0 &&
           std::find(ExcludeFields.begin(), ExcludeFields.end(), c) == ExcludeFields.end() &&
           !(FNoSubfields && c->MainField());
  };
  int p = FindIndexTabsQueue(Symbol, SubSymbol, 0, -1);
  if (p < 0 && Loop) p = FindNextTabsQueueByNumber(Symbol);
  // Reached with p below 0 when the sub symbol has no entry of its own. The step is then made
  // among the fields sharing Symbol: from sub symbol 2 of 1, 2, 3 it goes to 3. From the last one
  // the search continues after the entry that stands for the whole symbol.
  if (!SubSymbol.isEmpty() && p < 0) {
    const std::vector<TFormulField*> same = FieldsInTabOrder(Symbol, QString(), true);
    for (size_t i = 0; i + 1 < same.size(); ++i)
      if (SameText(same[i]->SubSymbol(), SubSymbol)) return same[i + 1];
    p = FindIndexTabsQueue(Symbol, QString(), 0, -1);
  }
  if (p < 0) return nullptr;
  const int count = TabsQueueCount();
  // The first pass starts after the current entry; with Loop a second one covers the whole queue,
  // including the current entry, so the starting field itself can be returned if no other is
  // eligible. With 5 entries and p at 4, the start 5 wraps to 0 with Loop and gives null without
  // it.
  for (int pass = 0; pass < (Loop ? 2 : 1); ++pass) {
    int pos = pass == 0 ? p + 1 : 0;
    if (pos >= count) {
      if (!Loop) return nullptr;
      pos = 0;
    }
    for (; pos < count; ++pos) {
      const TRecTabsQueue& r = TabsQueue[static_cast<size_t>(pos)];
      const std::vector<TFormulField*> fields = FieldsInTabOrder(r.Symbol, r.SubSymbol, false);
      // Only the first field of an entry is tested; if it is not eligible, the search moves to the
      // next entry.
      if (!fields.empty() && eligible(fields.front())) return fields.front();
    }
  }
  return nullptr;
}

TFormulField* TFormulData::GetPrevField(const QString& Symbol, const QString& SubSymbol,
                                        bool OnlyTabStop, bool OnlyEdit,
                                        const std::vector<TFormulField*>& ExcludeFields,
                                        bool Loop) const {
  auto fits = [&](const TFormulField* c) {
    return c && (!OnlyEdit || !c->NoEdit()) && (!OnlyTabStop || !c->NoTab());
  };
  if (TabsQueue.empty()) {
    TFormulField* f = FFieldList->FieldBySymbol(Symbol, SubSymbol);
    if (!f) return nullptr;
    TFormulField* prev = FFieldList->PrevFieldByTab(f);
    while (prev && !fits(prev)) prev = FFieldList->PrevFieldByTab(prev);
    return prev;
  }
  // Differs from the test in GetNextField by its last condition: a subfield whose main field has
  // the symbol being left is refused, so stepping back does not land inside the same field.
  auto eligible = [&](const TFormulField* c) {
    return fits(c) && c->PageNum() != 0 &&
           std::find(ExcludeFields.begin(), ExcludeFields.end(), c) == ExcludeFields.end() &&
           !(FNoSubfields && c->MainField()) &&
           !(c->MainField() && c->MainField()->Symbol() == Symbol);
  };
  int p = FindIndexTabsQueue(Symbol, SubSymbol, 0, -1);
  if (p < 0 && Loop) p = FindPrevTabsQueueByNumber(Symbol);
  if (!SubSymbol.isEmpty() && p < 0) {
    const std::vector<TFormulField*> same = FieldsInTabOrder(Symbol, QString(), true);
    for (size_t i = 1; i < same.size(); ++i)
      if (SameText(same[i]->SubSymbol(), SubSymbol)) return same[i - 1];
    p = FindIndexTabsQueue(Symbol, QString(), 0, -1);
  }
  if (p < 0) return nullptr;
  const int count = TabsQueueCount();
  for (int pass = 0; pass < (Loop ? 2 : 1); ++pass) {
    // Mirrors GetNextField: from p at 0 the start is -1, which wraps to the last entry with Loop
    // and ends the search without it. Entries are then read backwards and their last field is
    // tested.
    int pos = pass == 0 ? p - 1 : count - 1;
    if (pos < 0) {
      if (!Loop) return nullptr;
      pos = count - 1;
    }
    for (; pos >= 0; --pos) {
      const TRecTabsQueue& r = TabsQueue[static_cast<size_t>(pos)];
      const std::vector<TFormulField*> fields = FieldsInTabOrder(r.Symbol, r.SubSymbol, false);
      if (!fields.empty() && eligible(fields.back())) return fields.back();
    }
  }
  return nullptr;
}

// Appends to both outputs in step, so a name and its field share an index as long as the two come
// in with equal sizes. Neither is cleared first.
void TFormulData::GetFieldList(QStringList& Names, std::vector<TFormulField*>& Fields) const {
  struct Entry {
    QString name;
    // Spaces the name is ordered as if it began with: a name starting with
    // digits is padded to the longest, so that numbers sort as numbers.
    qsizetype pad;
    TFormulField* field;
  };
  std::vector<Entry> entries;
  int longest = 0;
  for (int i = 0; i < FFieldList->Count(); ++i) {
    TFormulField* f = FFieldList->GetFormulField(i);
    // Subfields are left out, but a field that is its own main field stays in.
    if (f->NoEdit() || f->Hidden() || (f->MainField() && f->MainField() != f)) continue;
    QString name = f->ExtSymbolOrg().isEmpty() ? f->Symbol() : f->ExtSymbolOrg();
    // Gives a boolean field with a sub symbol a name ending in a backslash and that part. "12_1"
    // becomes "12\1", "12" with sub symbol 1 also becomes "12\1", and "12/1" stays as it is.
    if (f->DataType() == dt_Boolean && !f->SubSymbol().isEmpty()) {
      const QChar c = name.size() >= 2 ? name[name.size() - 2] : QChar();
      if (c == u'_')
        name[name.size() - 2] = u'\\';
      else if (c != u'\\' && c != u'/')
        name += u'\\' + f->SubSymbol();
    }
    longest = std::max(longest, static_cast<int>(name.size()));
    entries.push_back({name, 0, f});
  }
  // Needs a second loop because the longest name is known only after all names are built. With a
  // longest length of 4, "9" gets 3 spaces and "10" gets 2, so their last digits line up and 9
  // sorts before 10.
  for (Entry& e : entries) {
    int digits = 0;
    while (digits < e.name.size() && e.name[digits].isDigit()) ++digits;
    e.pad = digits == 0 ? 0 : longest - digits;
  }
  // Ordered as the padded names would be as texts (by their UTF-16 units),
  // without making each padded name: the list is made again each time the
  // window's list of fields is filled.
  const auto unit = [](const Entry& e, qsizetype i) {
    return i < e.pad ? char16_t{u' '} : e.name[i - e.pad].unicode();
  };
  std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    const qsizetype la = a.pad + a.name.size(), lb = b.pad + b.name.size();
    for (qsizetype i = 0, n = std::min(la, lb); i < n; ++i)
      if (const char16_t ca = unit(a, i), cb = unit(b, i); ca != cb) return ca < cb;
    // When one padded name is the beginning of the other, the shorter goes first. Equal names
    // count as neither less, so the stable sort keeps their field list order.
    return la < lb;
  });
  for (const Entry& e : entries) {
    Names.append(e.name);
    Fields.push_back(e.field);
  }
}

}  // namespace app

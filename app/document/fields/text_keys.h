#pragma once
// Letter-case-free comparison of symbols, aliases and keys by the one Polish
// ordering table that the library side uses too, and the sorted key indexes
// built on it.
#include <QString>
#include <string>

#include "shared/polish_text.h"
#include "shared/string_list.h"

namespace app {

inline std::string KeyText(const QString& text) { return text.toStdString(); }

inline bool SameText(const QString& a, const QString& b) {
  return vaxo::AnsiSameText(KeyText(a), KeyText(b));
}

// A sorted index of keys with observed objects: letter case ignored, equal
// keys accepted, the entry added last standing first among its equals.
inline void MakeKeyIndex(vaxo::TStringList& index) {
  index.SetCaseSensitive(false);
  index.SetDuplicates(vaxo::dupAccept);
  index.SetSorted(true);
}

}  // namespace app

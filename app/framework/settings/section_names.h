#pragma once
// Names of the settings store's sections. A section name ends in "\" in
// memory, as a registry sub-key and in the INI file ("[Dict\]"), so "Dict"
// and "Dict\" name the same section.
#include <QString>

namespace app {

// The program runs as on a Windows of the NT family, whose section names
// carry the trailing "\".
inline constexpr bool IsWindowsNT() { return true; }

QString NormalizeSectionKey(const QString& name);
QString RemoveTrailingBackslash(const QString& name);

}  // namespace app

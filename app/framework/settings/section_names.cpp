/*
 * Brings section names to one form: "Dict" and "Dict\" both become "Dict\", and an empty name
 * becomes "\".
 */
#include "app/framework/settings/section_names.h"

namespace app {

QString NormalizeSectionKey(const QString& name) {
  if (IsWindowsNT()) return name.endsWith(u'\\') ? name : name + u'\\';
  return RemoveTrailingBackslash(name);
}

QString RemoveTrailingBackslash(const QString& name) {
  return name.endsWith(u'\\') ? name.left(name.size() - 1) : name;
}

}  // namespace app

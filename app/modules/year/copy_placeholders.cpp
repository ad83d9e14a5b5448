#include "app/modules/year/copy_placeholders.h"

namespace app {
namespace {

QString ReplaceFirst(QString Text, const QString& What, const QString& By) {
  const qsizetype at = Text.indexOf(What, 0, Qt::CaseInsensitive);
  if (at >= 0) Text.replace(at, What.size(), By);
  return Text;
}

}  // namespace

QString ReplaceCopyPlaceholders(const QString& Text, int Number) {
  QString r = ReplaceFirst(Text, QStringLiteral("%n"), QString::number(Number));
  return ReplaceFirst(r, QStringLiteral("%s"), QString(QChar(static_cast<char16_t>(64 + Number))));
}

QString ReplaceNumberPlaceholder(const QString& Text, int Number) {
  return ReplaceFirst(Text, QStringLiteral("%N"), QString::number(Number));
}

}  // namespace app

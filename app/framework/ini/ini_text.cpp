#include "app/framework/ini/ini_text.h"

#include "app/framework/util/text/code_page.h"
#include "app/framework/util/text/text_routines.h"
#include "shared/polish_text.h"

namespace app {

QString AnsiLimited(const QString& text) { return AnsiToString(StringToAnsi(text)); }

QString IniUpper(const QString& text) { return WideToAnsiUpper(text); }

QString IniFileKey(const QString& fileName) { return fileName; }

bool TIniNameLess::operator()(const QString& a, const QString& b) const {
  const QByteArray ua = a.toUtf8();
  const QByteArray ub = b.toUtf8();
  const int c = vaxo::AnsiCompareText(std::string_view(ua.constData(), size_t(ua.size())),
                                      std::string_view(ub.constData(), size_t(ub.size())));
  // Texts equal up to case are one name; the exact text still keeps them
  // apart so that the order is strict.
  return c != 0 ? c < 0 : a < b;
}

}  // namespace app

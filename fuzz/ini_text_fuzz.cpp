// Fuzzing of the text rules of the INI classes: the trip through code page
// 1250, the Polish upper case, the split of a line into key and value, and
// the order of names that sorts the sections of a file. The input is cut
// into three texts at bytes 0x01. The rules must hold for any text: a text
// taken through the code page once is not changed by a second trip, upper
// case twice is upper case once, a line is its key, "=" and its value, and
// the order is a strict one (irreflexive, asymmetric, transitive), or the
// map of sections would lose or mix them.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/framework/ini/ini_text.h"
#include "app/framework/util/text/text_routines.h"
#include "fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = fuzz::SplitAt(fuzz::AsText(data, size), '\x01');
  QString t[3];
  for (std::size_t i = 0; i < 3 && i < parts.size(); ++i)
    t[i] = QString::fromUtf8(parts[i].data(), static_cast<qsizetype>(parts[i].size()));
  const QString limited = app::AnsiLimited(t[0]);
  if (app::AnsiLimited(limited) != limited) std::abort();
  const QString upper = app::IniUpper(t[0]);
  if (app::IniUpper(upper) != upper) std::abort();
  static_cast<void>(app::IniFileKey(t[0]));
  const QString name = app::GetNamePart(t[0]);
  const QString value = app::GetValuePart(t[0]);
  if (t[0].contains(u'=') && name + u'=' + value != t[0]) std::abort();
  const app::TIniNameLess less;
  for (const QString& a : t) {
    if (less(a, a)) std::abort();
    for (const QString& b : t) {
      if (less(a, b) && less(b, a)) std::abort();
      for (const QString& c : t)
        if (less(a, b) && less(b, c) && !less(a, c)) std::abort();
    }
  }
  return 0;
}

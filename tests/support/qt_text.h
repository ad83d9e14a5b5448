#pragma once
// Texts of the tests are UTF-8 literals; Qt wants them as QString.
#include <QString>

namespace app::testing {

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace app::testing

#pragma once
// Number placeholders of form aliases and captions ("PITB_Z%n", "%s").
#include <QString>

namespace app {

// The first "%n" (any case) becomes the number, then the first "%s" (any
// case) the letter of code 64 + number ("A" for 1).
QString ReplaceCopyPlaceholders(const QString& Text, int Number);
// The first "%N" (any case) becomes the number.
QString ReplaceNumberPlaceholder(const QString& Text, int Number);

}  // namespace app

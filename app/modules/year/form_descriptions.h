#pragma once
// Short captions of the forms of a set: which form it is, whose it is and
// to which main forms it is attached ("trzeci PIT/B podatnika do: PIT-36").
#include <QString>

namespace app {

// Empty when no known form matches the alias or project symbol.
void BuildAttachedToDescription(const QString& ProjectSymbol, const QString& Alias,
                                const QString& MainFormsCaptions, bool Separately, bool Joint,
                                QString& Result);
// The number placeholders of an alias pattern filled ("PITB_Z%n", 3 ->
// "PITB_Z3").
QString FormatCopyCaption(const QString& Pattern, int Number);
// The ordinal word of a copy number with one blank; empty for the first.
QString OrdinalPrefix(int n);
QString OrdinalPrefixFeminine(int n);

}  // namespace app

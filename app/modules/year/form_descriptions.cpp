#include "app/modules/year/form_descriptions.h"

#include <initializer_list>

#include "app/modules/year/copy_placeholders.h"

namespace app {
namespace {

constexpr const char* kOrdinal[][2] = {
    {"drugi ", "druga "},
    {"trzeci ", "trzecia "},
    {"czwarty ", "czwarta "},
    {"piąty ", "piąta "},
    {"szósty ", "szósta "},
    {"siódmy ", "siódma "},
    {"ósmy ", "ósma "},
    {"dziewiąty ", "dziewiąta "},
    {"dziesiąty ", "dziesiąta "},
    {"jedenasty ", "jedenasta "},
    {"dwunasty ", "dwunasta "},
    {"trzynasty ", "trzynasta "},
    {"czternasty ", "czternasta "},
    {"piętnasty ", "piętnasta "},
    {"szesnasty ", "szesnasta "},
    {"siedemnasty ", "siedemnasta "},
    {"osiemnasty ", "osiemnasta "},
    {"dziewiętnasty ", "dziewiętnasta "},
    {"dwudziesty ", "dwudziesta "},
};

QString Ordinal(int n, bool Feminine) {
  if (n <= 1) return QString();
  if (n > 20) return QString::number(n) + u' ';
  return QString::fromUtf8(kOrdinal[n - 2][Feminine ? 1 : 0]);
}

// One row of the tables: aliases (patterns with a copy number when Copies
// is above 0), the form's name, whether the group's suffix applies.
struct TRow {
  std::initializer_list<const char*> Aliases;
  const char* Name;
  int Copies;
  bool Suffix;
  int Prefix;  // ordinal word of the copy: 0 none, 1 masculine, 2 feminine
};

// The copy number of the alias under one of the patterns; 0 when none
// matches, 1 for a row without copies that matches.
int MatchRow(const TRow& row, const QString& Alias) {
  for (const char* a : row.Aliases) {
    const QString pattern = QString::fromUtf8(a);
    if (row.Copies == 0) {
      if (Alias == pattern) return 1;
      continue;
    }
    // A copy's alias keeps the pattern's text before its first placeholder:
    // an alias without it matches no copy, and the copies need not be made.
    const qsizetype placeholder = pattern.indexOf(u'%');
    if (!Alias.startsWith(placeholder < 0 ? QStringView(pattern)
                                          : QStringView(pattern).left(placeholder)))
      continue;
    for (int n = 1; n <= row.Copies; ++n)
      if (Alias == FormatCopyCaption(pattern, n)) return n;
  }
  return 0;
}

// The rows of the taxpayer's and the spouse's returns, by the same names.
const TRow kReturns[] = {
    {{"PIT36_26"}, "PIT-36", 0, true, 1},   {{"PIT37_25"}, "PIT-37", 0, true, 1},
    {{"PIT38_13"}, "PIT-38", 0, true, 1},   {{"PIT39_9"}, "PIT-39", 0, true, 1},
    {{"P36L_15"}, "PIT-36L", 0, true, 1},   {{"PITTP_2"}, "PIT-TP", 0, true, 1},
    {{"P28_21"}, "PIT-28", 0, true, 1},     {{"PIT16A_9B"}, "PIT-16A", 0, true, 1},
    {{"PIT19A_8B"}, "PIT-19A", 0, true, 1}, {{"PCFC_2_Z%n"}, "PIT-CFC", 10, true, 1},
    {{"ZAP3"}, "ZAP-3", 0, true, 1},        {{"PITOP"}, "PIT-OP", 0, true, 1},
};
const TRow kSpouseReturns[] = {
    {{"PIT36_26_M"}, "PIT-36", 0, true, 1},   {{"PIT37_25_M"}, "PIT-37", 0, true, 1},
    {{"PIT38_13_M"}, "PIT-38", 0, true, 1},   {{"PIT39_9_M"}, "PIT-39", 0, true, 1},
    {{"P36L_15_M"}, "PIT-36L", 0, true, 1},   {{"PITTP_2_M"}, "PIT-TP", 0, true, 1},
    {{"P28_21_M"}, "PIT-28", 0, true, 1},     {{"PIT16A_9B_M"}, "PIT-16A", 0, true, 1},
    {{"PIT19A_8B_M"}, "PIT-19A", 0, true, 1}, {{"PCFC_2_M_Z%n"}, "PIT-CFC", 10, true, 1},
    {{"ZAP3_MAL"}, "ZAP-3", 0, true, 1},      {{"PITOP_mal"}, "PIT-OP", 0, true, 1},
};
const TRow kAttached[] = {
    {{"PITD"}, "PIT/D", 0, false, 1},
    {{"PIT2K"}, "PIT-2K", 0, false, 1},
    {{"PITZ"}, "PIT/Z", 0, true, 1},
    {{"PITBR_Z%n"}, "PIT/BR", 15, true, 1},
    {{"SSER"}, "SSE-R", 0, true, 1},
    {{"SERA_Z%n"}, "SSE-R/A", 5, true, 1},
    {{"SSEA_Z%n"}, "SSE/A", 5, true, 1},
    {{"PITB_Z%n"}, "PIT/B", 50, true, 1},
    {{"PITDS_Z%n"}, "PIT/DS", 15, true, 1},
    {{"PITO_Z%n", "PITOP28_Z%n"}, "PIT/O", 20, false, 1},
    {{"PIT28A_Z%n"}, "PIT-28/A", 4, true, 1},
    {{"PIT28B_Z%n"}, "PIT-28/B", 3, true, 1},
    {{"PITM_Z%n"}, "PIT/M", 5, true, 1},
    {{"PITZG_Z%n", "PITZG36L_Z%n", "PITZG38_Z%n", "PITZG39_Z%n"}, "PIT/ZG", 50, true, 1},
    {{"USPW", "USPW_28", "USPW_36", "USPW_38", "USPW_39"}, "Zapłata podatku", 0, false, 1},
    {{"USPW_CFC_M%N"}, "Zapłata podatku", 10, false, 0},
    {{"UPL1"}, "UPL-1", 0, false, 1},
    {{"BPW_%n", "BPW_28_%n"}, "Wpłata dla O.P.P.", 3, false, 2},
};
const TRow kSpouseAttached[] = {
    {{"PITD_M"}, "PIT/D", 0, false, 1},
    {{"PIT2K_M"}, "PIT-2K", 0, false, 1},
    {{"PITZ_M"}, "PIT/Z", 0, true, 1},
    {{"PITBR_M_Z%n"}, "PIT/BR", 15, true, 1},
    {{"SSER_MAL"}, "SSE-R", 0, true, 1},
    {{"SERA_MAL_Z%n"}, "SSE-R/A", 5, true, 1},
    {{"SSEA_MAL_Z%n"}, "SSE/A", 5, true, 1},
    {{"PITB_M_Z%n"}, "PIT/B", 50, true, 1},
    {{"PITDS_M_Z%n"}, "PIT/DS", 15, true, 1},
    {{"PITO_M_Z%n", "PITOP28_MAL_Z%n"}, "PIT/O", 20, false, 1},
    {{"PIT28A_MAL_Z%n"}, "PIT-28/A", 4, true, 1},
    {{"PIT28B_MAL_Z%n"}, "PIT-28/B", 3, true, 1},
    {{"PITM_M_Z%n"}, "PIT/M", 5, true, 1},
    {{"PITZG_M_Z%n", "PITZG36L_M_Z%n", "PITZG38_M_Z%n", "PITZG39_M_Z%n"}, "PIT/ZG", 50, true, 1},
    {{"USPW_M", "USPW_28_M", "USPW_36L_M", "USPW_38_M", "USPW_39_M"},
     "Zapłata podatku",
     0,
     false,
     1},
    {{"USPW_CFC_M_M%N"}, "Zapłata podatku", 10, false, 0},
    {{"BPW_%n_M", "BPW_28_%n_M"}, "Wpłata dla O.P.P.", 3, false, 2},
};

}  // namespace

QString FormatCopyCaption(const QString& Pattern, int Number) {
  return ReplaceCopyPlaceholders(Pattern, Number);
}

QString OrdinalPrefix(int n) { return Ordinal(n, false); }
QString OrdinalPrefixFeminine(int n) { return Ordinal(n, true); }

void BuildAttachedToDescription(const QString& ProjectSymbol, const QString& Alias,
                                const QString& MainFormsCaptions, bool Separately, bool Joint,
                                QString& Result) {
  Result.clear();
  const auto set = [&](const QString& name, const QString& suffix) {
    Result = name + suffix;
    if (!MainFormsCaptions.isEmpty()) Result += QStringLiteral(" do: ") + MainFormsCaptions;
  };
  const auto table = [&](const auto& rows, const QString& suffix) {
    for (const TRow& row : rows)
      if (const int n = MatchRow(row, Alias))
        set((row.Prefix ? Ordinal(n, row.Prefix == 2) : QString()) + QString::fromUtf8(row.Name),
            row.Suffix ? suffix : QString());
  };
  const QString spouse = QStringLiteral(" małżonka");
  table(kReturns, Separately ? QStringLiteral(" męża") : QString());
  table(kSpouseReturns, Joint ? spouse : (Separately ? QStringLiteral(" żony") : QString()));
  table(kAttached, Joint ? QStringLiteral(" podatnika") : QString());
  const QString jointSpouse = Joint ? spouse : QString();
  if (ProjectSymbol == u"ORZU_2B") set(QStringLiteral("ORD-ZU"), QString());
  if (ProjectSymbol == u"UPOA_4") set(QStringLiteral("UPO"), QString());
  if (ProjectSymbol == u"SPROF_1")
    set(QStringLiteral("SPR/MT"), Alias == u"SPROFPIT36_M_Z1" ? jointSpouse : QString());
  if (ProjectSymbol == u"PITMIT_1")
    set(QStringLiteral("PIT/MIT"), Alias == u"PITMITPIT36_M_Z1" ? jointSpouse : QString());
  table(kSpouseAttached, jointSpouse);
}

}  // namespace app

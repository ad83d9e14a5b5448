#pragma once
// One export file of the tax program Fiscora/Mosaik ("1*.DTA" in the
// accounting program's "MOSAIK" folder): an INI-style text in code page 1250
// with the monthly PIT-5 and PIT-5L forms of one person, the person's
// identity and the advances and interest of each month.
//
// The file is read strictly, once and whole: a line that is neither a
// section, a comment nor "name=value", a form entry that the form count
// promises but the file lacks, or a monthly figure that is no number makes
// the whole file refused with the file's name and the line, before anything
// is taken from it.
#include <QByteArray>
#include <QString>
#include <vector>

namespace app {

// One "name=value" line, with its line number in the file (from 1).
struct TMosaikEntry {
  QString Name;
  QString Value;
  int Line = 0;
};

struct TMosaikSection {
  QString Name;
  int Line = 0;
  std::vector<TMosaikEntry> Entries;
};

// One form entry ("Form_" + i) of the export.
struct TMosaikForm {
  int Index = 0;   // i, from 1
  QString Date;    // eight digits: day, month, year; empty when absent
  QString Symbol;  // "PIT5_15", "PIT5L_3", ...
  int Line = 0;    // the line of the section's header
  // The field lines ("P" + number): Name holds the number alone.
  std::vector<TMosaikEntry> Fields;
};

class TMosaikExport {
 public:
  // Parses the bytes of a file; `FileName` names it in the messages.
  // Throws vaxo::Exception with a Polish text naming the file and the line
  // when the text is damaged.
  static TMosaikExport Parse(const QByteArray& Bytes, const QString& FileName);
  // Reads and parses the file; a file that cannot be read is refused too.
  static TMosaikExport Read(const QString& FileName);

  const QString& FileName() const { return FFileName; }
  // Section and key names are compared without regard to letter case; of
  // repeated keys the first counts, as the program's INI class reads them.
  const TMosaikSection* Section(const QString& Name) const;
  const TMosaikEntry* Entry(const QString& SectionName, const QString& Name) const;
  QString Value(const QString& SectionName, const QString& Name) const;
  // The form entries 1 to "Count" of section "Formularze", in order.
  const std::vector<TMosaikForm>& Forms() const { return FForms; }
  // Whether some form entry is dated November or December of the year.
  bool HasMonthsOfYear(int Year) const;

  // The figure of month m (1 to 12) of section "ZALICZKI" or "ODSETKI"
  // ("kwota" + two digits), in units of 1/10,000; 0 when absent or empty.
  long long MonthAmount(const QString& SectionName, int Month) const;
  // "ZaliczkaWplacona" of "ZALICZKI", the same way.
  long long AdvancesPaid() const;

  // Throws the damage message of this file for the line.
  [[noreturn]] void Fail(int Line, const QString& Reason) const;

 private:
  QString FFileName;
  std::vector<TMosaikSection> FSections;
  std::vector<TMosaikForm> FForms;
};

// The display name of an export in messages: the file name without folder.
QString MosaikShownName(const QString& FileName);

}  // namespace app

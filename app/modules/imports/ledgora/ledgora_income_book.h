#pragma once
// The income book of the accounting program Ledgora (older edition): the
// monthly advance returns PIT-5 and PIT-5L it generated. The December one,
// generated with the data of the whole year, and the November one hold what
// the annual PIT-36 or PIT-36L needs; they are assembled, in memory, into a
// text laid out as an export file of the other tax program, so that the
// reading of those exports takes them unchanged.
#include <QString>
#include <QStringList>
#include <memory>

#include "app/modules/imports/ledgora/ledgora_form_choice.h"

namespace app {

class TIniFile;

// The symbols of the advance returns the income book makes.
inline constexpr char kLDQSymbolPIT5[] = "PIT5_15";
inline constexpr char kLDQSymbolPIT5L[] = "PIT5L_3";
// The year whose book is read.
inline constexpr int kLDQIncomeBookYear = 2018;

// The lines of the chosen form: its section in "<symbol>.FRI" of the
// taxpayer's year folder, as stored. A missing file or section gives no
// lines; a damaged file throws vaxo::Exception naming it and its line.
QStringList LDQIncomeBookFormLines(const TResultWyborFormularzaLDQ& Rec);

// One form of the book: its symbol and its lines.
struct TLDQBookForm {
  QString Symbol;
  QStringList Lines;
};
// The assembled text of the forms of one person (see LDQIncomeBookText).
QStringList LDQAssembleBookText(const TLDQBookForm& December, const TLDQBookForm* November,
                                const QString& SubFolder);

// The assembled text of one person: "Form_1" the December form, "Form_2"
// the November one (each with "symbol" and "date"), "Formularze" "Count"
// and "podatnik" "subfolder". Nothing without a December form; without a
// November form only the December one is counted.
QStringList LDQIncomeBookText(const TResultWyborFormularzaLDQ* December,
                              const TResultWyborFormularzaLDQ* November);

// The same text as an INI object of the program's class, kept in memory
// under the name "xx" and never written; nil without a December form.
// Each person's object is freed before the next one is made.
std::unique_ptr<TIniFile> TworzIniFileLDQ(const TResultWyborFormularzaLDQ* December,
                                          const TResultWyborFormularzaLDQ* November);

}  // namespace app

#pragma once
// Last year's income that the e-filing component asks for to authorise a
// sending: the user picks a return saved by last year's program, the page
// "Wybór kwoty przychodu z poprzedniego roku" lists the persons of its
// returns with their income, and a click on an amount answers the
// component. Last year's position numbers come from last year's library,
// bound while the file is read and released after it, also when reading
// fails.
#include <QString>

#include "shared/e_filing.h"

class QWidget;

namespace app {

// The page of the file's returns: a paragraph per return of last year's
// PIT-37, PIT-36, PIT-36L, PIT-38, PIT-39 and PIT-28, a line per person
// with a link "cmd:KwotaPrzychodu?<amount>" for each income. Empty when
// the file holds none of them; a block that cannot be read ends the
// reading with what was collected. Throws vaxo::Exception when last year's
// library cannot be bound or does not know a position.
QString PreviousYearIncomeHtml(const QString& FileName);

// The amount of a link: "." as the decimal point, no thousands
// separator; 0 when it is no number.
vaxo::Currency PreviousYearIncomeAmount(const QString& Argument);

// The whole question: the catalogue of last year's returns, the page, the
// user's click. False when nothing was chosen.
bool AskPreviousYearIncome(QWidget* Owner, vaxo::Currency& Kwota);

}  // namespace app

// Fuzzing of last year's income that the e-filing component asks for: a
// file of last year's program is read into the page of its persons'
// incomes, last year's library bound while the file is read, and every
// amount link of the page read back as the click on it is. Any file must
// give a page, an empty one or the one exception type; an amount link
// always names an amount, and last year's library is let go each time.
#include <QRegularExpression>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/windows/main/e_filing/previous_year_income.h"
#include "fuzz/support/program_libraries.h"
#include "fuzz/support/return_files.h"
#include "shared/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BindProgramLibraries();
  static const std::string path = fuzz::ScratchFolder() + "/dochody.Vaxo2017NG";
  fuzz::WriteReturnFile(path, data, size);
  QString html;
  try {
    html = app::PreviousYearIncomeHtml(QString::fromStdString(path));
  } catch (const vaxo::Exception& e) {
    if (e.Message().empty()) std::abort();
  }
  static const QRegularExpression link(QStringLiteral("cmd:KwotaPrzychodu\\?([^\"'>]*)"));
  for (auto it = link.globalMatch(html); it.hasNext();)
    static_cast<void>(app::PreviousYearIncomeAmount(it.next().captured(1)));
  if (app::UtilsGlobalRec2017OrNull() != nullptr) std::abort();
  return 0;
}

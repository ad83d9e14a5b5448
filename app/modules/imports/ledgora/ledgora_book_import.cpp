#include "app/modules/imports/ledgora/ledgora_book_import.h"

#include "app/framework/util/text/code_page.h"
#include "app/framework/util/text/text_routines.h"
#include "app/modules/imports/ledgora/ledgora_income_book.h"

namespace app {
namespace {

// Only the form's field lines ("P" and a number) are the export's; a
// ".FRI" section may hold lines of Ledgora's own beside them.
QStringList LdqBookFieldLines(const QStringList& lines) {
  QStringList fields;
  for (const QString& line : lines) {
    const QString name = GetNamePart(line).trimmed();
    if (name.startsWith(u'P') || name.startsWith(u'p')) {
      bool ok = false;
      const int n = name.mid(1).toInt(&ok);
      if (!ok || n <= 0 || n > 65535 || name.mid(1) != QString::number(n)) continue;
    }
    fields.append(line);
  }
  return fields;
}

}  // namespace

std::optional<TMosaikExport> TImportPIT5zLDQ::TworzIniFile(int p) {
  const std::size_t i = p == 1 ? 1 : 0;
  const TResultWyborFormularzaLDQ* december = Grudzien[i];
  if (december == nullptr) return std::nullopt;
  // Both files are read (and checked) before anything is assembled.
  const TLDQBookForm grudzien{december->SymbolFormul,
                              LdqBookFieldLines(LDQIncomeBookFormLines(*december))};
  std::optional<TLDQBookForm> listopad;
  if (const TResultWyborFormularzaLDQ* november = Listopad[i])
    listopad =
        TLDQBookForm{november->SymbolFormul, LdqBookFieldLines(LDQIncomeBookFormLines(*november))};
  const QStringList text =
      LDQAssembleBookText(grudzien, listopad ? &*listopad : nullptr, december->SubFolder);
  return TMosaikExport::Parse(StringToAnsi(text.join(QStringLiteral("\r\n"))),
                              QStringLiteral("xx"));
}

}  // namespace app

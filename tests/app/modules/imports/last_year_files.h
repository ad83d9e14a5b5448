#pragma once
// Returns of last year's program written as it saved them: one block per
// form, the positions numbered by last year's calculation library itself.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "app/framework/util/text_routines.h"
#include "app/modules/imports/form_data_docs.h"
#include "app/modules/library/last_year_library.h"
#include "shared/document_container.h"
#include "support/test_paths.h"

namespace app::last_year_files {

inline QString Bin() { return QString::fromStdString(vaxo::testpaths::BinDir()) + u'/'; }
inline QString LastYearLibrary() { return Bin() + QStringLiteral("VaxoCalc2017Orvex_dla2018.so"); }

inline constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }

// One form of last year's set: its symbol, alias and values by analytic
// path (or a raw position number written as "#65535").
struct TForm {
  const char* symbol;
  const char* alias;
  std::vector<std::pair<QString, QString>> values;
};

// Writes the forms as last year's program saved them.
inline void Save2017(const QString& file, const std::vector<TForm>& forms) {
  TLastYearLibraryUse library;
  const auto container = vaxo::TK3VFile::Create(file.toStdString(), true);
  container->SetNoSave(false);
  for (const TForm& f : forms) {
    QStringList lines{QStringLiteral("[Files]"), QStringLiteral("ProjectSymbol=") + f.symbol,
                      QStringLiteral("[PARAM]"), QStringLiteral("ID=") + NewDocId()};
    if (QLatin1String(f.alias) != QLatin1String(f.symbol))
      lines << QStringLiteral("alias=") + f.alias;
    lines << QStringLiteral("SysValues=1") << QStringLiteral("[FormulData]");
    for (const auto& [path, value] : f.values) {
      const QString nr =
          path.startsWith(u'#') ? path.mid(1) : QString::number(library.Rec().FindNum(path));
      lines << nr + u'=' + ToCommaText({value, QStringLiteral("hi=0")});
    }
    vaxo::TStringList block;
    for (const QString& l : lines) block.Add(l.toStdString());
    container->AddBlock(block, true, {}, false);
  }
  container->Flush();
}

inline QString Business(int i, const char* rest) {
  return QStringLiteral("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[%1].").arg(i) + rest;
}
inline QString Partnership(int i, const char* rest) {
  return QStringLiteral("PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[%1].")
             .arg(i) +
         rest;
}

// The taxpayer's two PIT/B (businesses and a partnership), the spouse's
// PIT/B and a PIT/D.
inline std::vector<TForm> BusinessAnnexesWithPitD() {
  return {
      {"PITB_15",
       "PITB_Z1",
       {{Business(1, "PITB_RodzajDG.Tekst"), QStringLiteral(u"Usługi księgowe")},
        {Business(1, "PITB_REGONDG.Tekst"), QStringLiteral("123456785")},
        {Business(2, "PITB_MiejsceProwadzeniaDG.Tekst"), QStringLiteral(u"Gdańsk")},
        {Partnership(1, "PITB_NazwaSpolki.Tekst"), QStringLiteral(u"Źródło s.c.")},
        {Partnership(1, "PITB_NIPSP.Tekst"), QStringLiteral("5260250274")}}},
      {"PITB_15",
       "PITB_Z2",
       {{Business(1, "PITB_RodzajDG.Tekst"), QStringLiteral(u"Ślusarstwo")},
        {Partnership(3, "PITB_MiejsceProwadzeniaSP.Tekst"), QStringLiteral(u"Kraków")}}},
      {"PITB_15", "PITB_M_Z1", {{Business(2, "PITB_REGONDG.Tekst"), QStringLiteral("987654321")}}},
      {"PITD_26A", "PITD", {}},
  };
}

}  // namespace app::last_year_files

#pragma once
// Returns of last year's program written as it saved them: one block per
// form, the positions numbered by last year's calculation library itself.
#include <dlfcn.h>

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

inline bool Mapped(const QString& path) {
  void* handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) return false;
  dlclose(handle);
  return true;
}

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

inline const QString kGroup37 =
    QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny");
inline const QString kGroup36 =
    QStringLiteral("PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny");

inline QString P37(const char* rest) { return QStringLiteral("PIT37.PIT36PIT37.") + rest; }
inline QString P36(const char* rest) { return QStringLiteral("PIT36.PIT36PIT37.") + rest; }
inline QString Child(int i, const char* rest) {
  return QStringLiteral("PITO.PITO_DaneIdentyfikacyjneDziecka[%1].").arg(i) + rest;
}

// Spouses filing jointly on a PIT-37 with two PIT/O annexes of the taxpayer.
inline std::vector<TForm> JointPit37WithPitO() {
  return {
      {"PIT37_24",
       "PIT37_24",
       {{kGroup37, "001"},
        {P37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"), "80051712345"},
        {P37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
         QStringLiteral(u"Żółkiewski")},
        {P37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"), QStringLiteral(u"Jędrzej")},
        {P37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"), "1980-05-17"},
        {P37("Podatnik.AdresOsobyFizycznej.Miejscowosc.Tekst"), QStringLiteral(u"Łódź")},
        {P37("Podatnik.AdresOsobyFizycznej.KodPocztowy.Tekst"), "90-001"},
        {P37("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"), "82030354321"},
        {P37("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
         QStringLiteral(u"Żółkiewska")},
        {P37("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
         QStringLiteral(u"Małgorzata")},
        {P37("UrzadAdresowaniaZeznRocznPIT.Tekst"), QStringLiteral(u"Urząd Skarbowy Łódź-Bałuty")},
        {P37("PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"), "1 500,00"},
        {P37("PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"), "300.25"}}},
      {"PITO_22A",
       "PITO_Z1",
       {{Child(1, "PITO_PESELDziecka.Tekst"), "10211012345"},
        {Child(1, "PITO_ImieDziecka.Tekst"), QStringLiteral(u"Zofia")},
        {Child(2, "PITO_ImieDziecka.Tekst"), QStringLiteral(u"Józef")}}},
      {"PITO_22A", "PITO_Z2", {{Child(1, "PITO_ImieDziecka.Tekst"), QStringLiteral(u"Łucja")}}},
  };
}

// A taxpayer alone on a PIT-36, with research costs still to deduct and a
// PIT/D.
inline std::vector<TForm> Pit36WithPitD() {
  return {
      {"PIT36_25",
       "PIT36_25",
       {{kGroup36, "01"},
        {P36("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"), "5260250274"},
        {P36("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
         QStringLiteral(u"Śliwińska")},
        {P36("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
         QStringLiteral(u"Nieużywany")},
        {P36("Podatnik.PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"), "2000,00"},
        {P36("PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"), "120,50"}}},
      {"PITD_26A", "PITD", {}},
  };
}

}  // namespace app::last_year_files

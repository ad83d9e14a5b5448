#pragma once
// Returns of last year's program written as it saved them: one block per
// form, the positions numbered by last year's calculation library itself.
#include <dlfcn.h>

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/framework/util/text/text_routines.h"
#include "app/modules/imports/form_data_docs.h"
#include "app/modules/library/last_year_library.h"
#include "shared/document_container.h"
#include "support/test_paths.h"

namespace app::last_year_files {

inline QString Bin() { return QString::fromStdString(vaxo::testpaths::BinDir()) + u'/'; }
inline QString LastYearLibrary() { return Bin() + QStringLiteral("VaxoCalc2017Orvex_dla2018.so"); }

inline constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }

// Whether the dynamic loader still holds last year's library: RTLD_NOLOAD
// finds only an object that is loaded (counting one more use of it, given
// back at once).
inline bool LastYearLibraryHeld() {
  void* handle = dlopen(LastYearLibrary().toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) return false;
  dlclose(handle);
  return true;
}
// Whether any part of the library's file is still mapped into the process.
inline bool LastYearLibraryMapped() {
  const QByteArray file = QFileInfo(LastYearLibrary()).canonicalFilePath().toLocal8Bit();
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  // The file is read in one go: the kernel makes the text as it is read.
  return maps.readAll().contains(file);
}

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

inline QString Pit37(const char* rest) { return QStringLiteral("PIT37.PIT36PIT37.") + rest; }
inline QString Pit36(const char* rest) { return QStringLiteral("PIT36.PIT36PIT37.") + rest; }
inline QString Child(int i, const char* rest) {
  return QStringLiteral("PITO.PITO_DaneIdentyfikacyjneDziecka[%1].").arg(i) + rest;
}

// A PIT-37 of spouses filing jointly with the housing amounts still to
// deduct, the taxpayer's PIT/O with two children and the spouse's with one.
inline std::vector<TForm> JointPit37WithPitO() {
  return {
      {"PIT37_24",
       "PIT37_24",
       {{Pit37("PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny"),
         QStringLiteral("001")},
        {Pit37("UrzadAdresowaniaZeznRocznPIT.Tekst"),
         QStringLiteral(u"Urząd Skarbowy Warszawa-Śródmieście")},
        {Pit37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
         QStringLiteral("44051401458")},
        {Pit37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
         QStringLiteral(u"Żółtowski")},
        {Pit37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"), QStringLiteral(u"Łukasz")},
        {Pit37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
         QStringLiteral("14-05-1944")},
        {Pit37("Podatnik.AdresOsobyFizycznej.Miejscowosc.Tekst"), QStringLiteral("Warszawa")},
        {Pit37("Podatnik.AdresOsobyFizycznej.Poczta.Tekst"), QStringLiteral("Warszawa 1")},
        {Pit37("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
         QStringLiteral("46021207643")},
        {Pit37("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
         QStringLiteral(u"Żółtowska")},
        {Pit37("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
         QStringLiteral(u"Jadwiga")},
        {Pit37("PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"),
         QStringLiteral("1500.00")},
        {Pit37("PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"),
         QStringLiteral("320.50")}}},
      {"PITO_22A",
       "PITO_Z1",
       {{Child(1, "PITO_PESELDziecka.Tekst"), QStringLiteral("10271512346")},
        {Child(1, "PITO_ImieDziecka.Tekst"), QStringLiteral(u"Ździsław")},
        {Child(2, "PITO_NazwiskoDziecka.Tekst"), QStringLiteral(u"Żółtowska")},
        {Child(2, "PITO_DataUrDziecka.Data"), QStringLiteral("03-09-2012")}}},
      {"PITO_22A", "PITO_M_Z1", {{Child(1, "PITO_ImieDziecka.Tekst"), QStringLiteral(u"Bożena")}}},
  };
}

// The same return with every identification position filled: both
// persons' names, birth dates and addresses, the tax office, the
// taxpayer's PIT/O with two children, the spouse's PIT/O with one, and a
// PIT/D.
inline std::vector<TForm> WholeJointPit37WithPitOAndPitD() {
  std::vector<TForm> forms = JointPit37WithPitO();
  auto& pit37 = forms[0].values;
  const auto person = [&pit37](const char* who, std::initializer_list<const char*> address) {
    static const char* const fields[] = {"Kraj",        "Wojewodztwo", "Powiat",   "Gmina",
                                         "Ulica",       "NrDomu",      "NrLokalu", "Miejscowosc",
                                         "KodPocztowy", "Poczta"};
    const char* const* field = fields;
    for (const char* value : address) {
      const QString path =
          Pit37(who) + QStringLiteral(".AdresOsobyFizycznej.%1.Tekst").arg(*field++);
      const auto same = [&path](const auto& v) { return v.first == path; };
      pit37.erase(std::remove_if(pit37.begin(), pit37.end(), same), pit37.end());
      pit37.emplace_back(path, QString::fromUtf8(value));
    }
  };
  person("Podatnik", {"POLSKA", "MAZOWIECKIE", "m. st. Warszawa", "Warszawa-Śródmieście",
                      "Świętokrzyska", "12", "7", "Warszawa", "00-916", "Warszawa 1"});
  person("Malzonek", {"POLSKA", "ŁÓDZKIE", "Łódź", "Łódź-Bałuty", "Żubardzka", "3a", "14", "Łódź",
                      "91-022", "Łódź 35"});
  pit37.emplace_back(Pit37("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
                     QStringLiteral("12-02-1946"));
  auto& children = forms[1].values;
  children.emplace_back(Child(1, "PITO_NazwiskoDziecka.Tekst"), QStringLiteral(u"Żółtowski"));
  children.emplace_back(Child(1, "PITO_DataUrDziecka.Data"), QStringLiteral("15-07-2010"));
  children.emplace_back(Child(2, "PITO_PESELDziecka.Tekst"), QStringLiteral("12290312345"));
  children.emplace_back(Child(2, "PITO_ImieDziecka.Tekst"), QStringLiteral(u"Małgorzata"));
  forms.push_back({"PITD_26A", "PITD", {}});
  return forms;
}

// Spouses filing separately (the set's line 65535 holds 4): the taxpayer's
// PIT-36 with housing amounts and research costs still to deduct, the
// spouse's PIT-36 with research costs, and the PIT/D.
inline std::vector<TForm> SeparatePit36WithPitD() {
  return {
      {"PIT36_25",
       "PIT36_25",
       {{QStringLiteral("#65535"), QStringLiteral("4")},
        {Pit36("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
         QStringLiteral("5260250274")},
        {Pit36("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
         QStringLiteral(u"Gęsiarz")},
        {Pit36("Podatnik.AdresOsobyFizycznej.Kraj.Tekst"), QStringLiteral("POLSKA")},
        {Pit36("PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"),
         QStringLiteral("2000.00")},
        {Pit36("PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"),
         QStringLiteral("150.25")},
        {Pit36("Podatnik.PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"),
         QStringLiteral("7300.40")}}},
      {"PIT36_25",
       "PIT36_25_M",
       {{QStringLiteral("#65535"), QStringLiteral("4")},
        {Pit36("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
         QStringLiteral("81100216357")},
        {Pit36("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
         QStringLiteral(u"Gęsiarz-Łącka")},
        {Pit36("Podatnik.AdresOsobyFizycznej.Kraj.Tekst"), QStringLiteral("POLSKA")},
        {Pit36("PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"),
         QStringLiteral("500.00")},
        {Pit36("Podatnik.PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"),
         QStringLiteral("99.99")}}},
      {"PITD_26A", "PITD", {}},
  };
}

inline QString Pit28A(const char* rest) { return QStringLiteral("PIT28A.") + rest; }

// A taxpayer alone (the set's line 65535 holds 1) with last year's PIT-36L
// (research costs still to deduct), PIT-38, PIT-28 (housing amounts still
// to deduct) with one PIT-28/A, and a ZAP-3, which this year's import has
// no use for. The PIT-28 names the taxpayer by the NIP, the others by the
// PESEL.
inline std::vector<TForm> Pit36LPit38Pit28OfATaxpayerAlone() {
  const QString pesel = QStringLiteral("02070803628");
  return {
      {"P36L_14",
       "P36L_14",
       {{QStringLiteral("#65535"), QStringLiteral("1")},
        {QStringLiteral("PIT36L.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"), pesel},
        {QStringLiteral("PIT36L.UrzadAdresowaniaZeznRocznPIT.Tekst"),
         QStringLiteral(u"Urząd Skarbowy Łódź-Bałuty")},
        {QStringLiteral("PIT36L.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
         QStringLiteral(u"Wójcik")},
        {QStringLiteral("PIT36L.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
         QStringLiteral(u"Bożena")},
        {QStringLiteral("PIT36L.PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"),
         QStringLiteral("1234.56")}}},
      {"PIT38_12",
       "PIT38_12",
       {{QStringLiteral("#65535"), QStringLiteral("1")},
        {QStringLiteral("PIT38.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"), pesel},
        {QStringLiteral("PIT38.AdresOsobyFizycznej.Kraj.Tekst"), QStringLiteral("POLSKA")},
        {QStringLiteral("PIT38.AdresOsobyFizycznej.Miejscowosc.Tekst"), QStringLiteral(u"Łódź")}}},
      {"P28_20",
       "P28_20",
       {{QStringLiteral("#65535"), QStringLiteral("1")},
        {QStringLiteral("PIT28.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
         QStringLiteral("5260250274")},
        {QStringLiteral("PIT28.PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast.Kwota"),
         QStringLiteral("800.00")},
        {QStringLiteral("PIT28.PIT28_UlgiMieszkDoOdliczOdPodWLatachNast.Kwota"),
         QStringLiteral("45,50")}}},
      {"P28A_17",
       "PIT28A_Z1",
       {{Pit28A("PIT28A_Rodzaj.Tekst"), QStringLiteral(u"Handel obwoźny")},
        {Pit28A("PIT28A_MiejsceProwadzenia.Tekst"), QStringLiteral(u"Zamość")}}},
      {"ZAP3_3",
       "ZAP3_3",
       {{QStringLiteral("ZAP3.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"), pesel},
        {QStringLiteral("ZAP3.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
         QStringLiteral(u"Wójcik-Źrebiec")}}},
  };
}

}  // namespace app::last_year_files

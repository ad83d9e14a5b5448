// Last year's returns that the accounting program Ledgora saved, converted
// through last year's calculation library as last year's import converts
// them. The values files hold last year's position numbers, which the
// library itself gives.
#include "app/modules/imports/ledgora/ledgora_pit_forms.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/modules/imports/last_year_files.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/last_year_library.h"
#include "ledgora_fixture.h"

namespace app {
namespace ledgora_pit_forms_test {

using namespace ledgora_fixture;
using namespace last_year_files;

// Writes a small Ledgora data folder to disk, picks a saved form from it and runs the import on
// that choice, then checks the names, amounts and documents that come out. The fixture loads the
// two calculation libraries once for the suite but builds the folder anew for each test, so a test
// may add a set file or overwrite a form. In each import the path is the same: the list of the
// taxpayer's forms gives one entry, that entry fills the choice record, and the import reads the
// files from the record and the data folder.
const QString kOffice = QStringLiteral(u"Urząd Skarbowy Warszawa-Śródmieście");

// The libraries are shared by the suite, while `dir` belongs to one test: it is removed with the
// fixture object, so files changed by one test never reach the next.
struct LedgoraPitForms : ::testing::Test {
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(Bin());
    SetLastYearLibraryDir(Bin());
  }
  static void TearDownTestSuite() {
    SetLastYearLibraryDir(QString());
    ReleaseCurrentYearLibrary();
  }
  // A failed ASSERT here ends the setup and keeps the test body from running on a half-written
  // folder.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    data = dir.path() + u'/';
    ASSERT_TRUE(WriteLedgoraFile(
        data + QStringLiteral("sPodat.ini"),
        {QStringLiteral("[nazwy]"), QStringLiteral(u"DANE0001.OBS=Żółtowski Łukasz"),
         QStringLiteral(u"DANE0003.OBS=Żółtowska Jadwiga")}));
    // One section per form symbol holds "id=caption" lines, and [spis] maps a symbol to its values
    // file. The wife's PIT-36 is listed here under the husband, though its values lie in
    // DANE0003.OBS.
    ASSERT_TRUE(WriteLedgoraFile(
        data + QStringLiteral("DANE0001.OBS/ROK2017/DANEFORM.FRI"),
        {QStringLiteral("[PIT37_24]"), QStringLiteral(u"5=PIT-37 za 2017 r. Żółtowscy"),
         QStringLiteral("[PIT36_25]"), QStringLiteral(u"7=PIT-36 za 2017 r. małżonki"),
         QStringLiteral("[spis]"), QStringLiteral("PIT37_24=PIT37.FRI"),
         QStringLiteral("PIT36_25=PIT36.FRI")}));
    // `nr` turns a library path into the start of a values line: if the library gives number 12,
    // the line begins "P12=". It holds `library` by reference, so it must not outlive this
    // function.
    TLastYearLibraryUse library;
    const auto nr = [&library](const QString& path) {
      return QStringLiteral("P%1=").arg(library.Rec().FindNum(path));
    };
    // The joint PIT-37 of the spouses; the post office holds a comma.
    ASSERT_TRUE(WriteLedgoraFile(
        data + QStringLiteral("DANE0001.OBS/ROK2017/PIT37.FRI"),
        {QStringLiteral("[5]"),
         nr(Pit37("PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny")) +
             QStringLiteral("001"),
         nr(Pit37("UrzadAdresowaniaZeznRocznPIT.Tekst")) + kOffice,
         nr(Pit37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")) +
             QStringLiteral("44051401458"),
         nr(Pit37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst")) +
             QStringLiteral(u"Żółtowski"),
         nr(Pit37("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst")) +
             QStringLiteral(u"Łukasz"),
         nr(Pit37("Podatnik.AdresOsobyFizycznej.Poczta.Tekst")) +
             QStringLiteral("Warszawa 1, skr. 5"),
         nr(Pit37("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")) +
             QStringLiteral("46021207643"),
         nr(Pit37("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst")) +
             QStringLiteral(u"Żółtowska"),
         nr(Pit37("PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota")) +
             QStringLiteral("1500.00"),
         nr(Pit37("PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota")) +
             QStringLiteral("320.50"),
         QStringLiteral("nazwa=nie pole")}));
    // The wife's own PIT-36, kept in her folder (DANE0003.OBS).
    ASSERT_TRUE(
        WriteLedgoraFile(data + QStringLiteral("DANE0003.OBS/ROK2017/PIT36.FRI"),
                         {QStringLiteral("[7]"),
                          nr(Pit36("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst")) +
                              QStringLiteral(u"Żółtowska"),
                          nr(Pit36("PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota")) +
                              QStringLiteral("250.00")}));
  }

  // Goes through the same listing as the import's user would and takes the entry by symbol and id.
  // If nothing matches, the record comes back as constructed.
  TResultWyborFormularzaLDQ Chosen(const QString& id, const QString& symbol) {
    const QList<TLDQSavedForm> forms =
        LDQTaxpayerForms(data + QStringLiteral("DANE0001.OBS/"), 2017,
                         {QStringLiteral("PIT37_24"), QStringLiteral("PIT36_25")});
    TResultWyborFormularzaLDQ rec;
    // A line starts with the year and the id run together, as "20175=" for form 5 of 2017. The "="
    // in the prefix keeps id 5 from also matching an id such as 57.
    for (const TLDQSavedForm& f : forms)
      if (f.Symbol == symbol && f.Line.startsWith(QStringLiteral("2017") + id + u'='))
        LDQTakeFormChoice(rec, data, QStringLiteral("DANE0001.OBS"), f);
    return rec;
  }

  QTemporaryDir dir;
  // Ends with a slash, since the paths below are made by plain joining.
  QString data;
};

// The symbols are passed in the opposite order to the sections of DANEFORM.FRI, so the result
// shows that the argument decides the order and not the file.
TEST_F(LedgoraPitForms, TheTaxpayersFormsAreListedInTheOrderOfTheSymbols) {
  const QList<TLDQSavedForm> forms =
      LDQTaxpayerForms(data + QStringLiteral("DANE0001.OBS/"), 2017,
                       {QStringLiteral("PIT36_25"), QStringLiteral("PIT37_24")});
  ASSERT_EQ(forms.size(), 2);
  EXPECT_EQ(forms[0].Line, QStringLiteral(u"20177=PIT-36 za 2017 r. małżonki"));
  EXPECT_EQ(forms[0].Symbol, QStringLiteral("PIT36_25"));
  EXPECT_EQ(forms[1].Line, QStringLiteral(u"20175=PIT-37 za 2017 r. Żółtowscy"));
  const TResultWyborFormularzaLDQ rec = Chosen(QStringLiteral("5"), QStringLiteral("PIT37_24"));
  EXPECT_EQ(rec.PodatPath, data + QStringLiteral("DANE0001.OBS/"));
  EXPECT_EQ(rec.FormulPath, data + QStringLiteral("DANE0001.OBS/ROK2017/"));
  // The id has lost the year that stands before it in the listed line: "20175=…" gives "5", and
  // the caption is what follows the "=".
  EXPECT_EQ(rec.IdFormul, QStringLiteral("5"));
  EXPECT_EQ(rec.FormulCaption, QStringLiteral(u"PIT-37 za 2017 r. Żółtowscy"));
}

// No ZESTFORM.DTA is written here, so only the chosen PIT-37 is read, although the list also names
// a PIT-36.
TEST_F(LedgoraPitForms, AFormWithoutASetIsImportedAloneAsLastYearsImportWould) {
  TImport2017LDQ import;
  ASSERT_TRUE(import.CzytajDaneLDQ(Chosen(QStringLiteral("5"), QStringLiteral("PIT37_24")), data))
      << import.ErrorLDQ().toStdString();
  // The "001" written in the setup is what selects the joint settlement.
  EXPECT_EQ(import.SposRozlicz(), trWspolne);
  // The whole list is compared, so order counts and nothing extra may appear. The one office
  // written is given to both spouses, the comma in the post office does not split its entry, and
  // the "nazwa=" line adds nothing. No first name was written for the wife, so there is no
  // "2_imie1".
  EXPECT_EQ(import.LinkSymbolData(),
            QStringList({QStringLiteral("1_NIP_PESEL=44051401458"), "1_urzadskarb=" + kOffice,
                         QStringLiteral(u"1_nazwisko=Żółtowski"), QStringLiteral(u"1_imie1=Łukasz"),
                         QStringLiteral("1_poczta=Warszawa 1, skr. 5"),
                         QStringLiteral("2_NIP_PESEL=46021207643"), "2_urzadskarb=" + kOffice,
                         QStringLiteral(u"2_nazwisko=Żółtowska")}))
      << import.LinkSymbolData().join(u'\n').toStdString();
  // 1500.00 + 320.50 = 1820.50.
  EXPECT_EQ(import.RKwoty().P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych, Zl(1500));
  // Amounts count ten-thousandths of a złoty, so 0.50 is 5000 and 320.50 is 3205000.
  EXPECT_EQ(import.RKwoty().P37_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych, Zl(320) + 5000);
  EXPECT_EQ(import.RKwoty().Suma, Zl(1820) + 5000);
  ASSERT_EQ(import.Docs().Count(), 1);
  EXPECT_EQ(import.Docs().GetDoc(0)->Symbol(), QStringLiteral("PIT37_25"));
}

TEST_F(LedgoraPitForms, ASetTakesEachFormFromTheFolderOfItsTaxpayerAsTheTaxpayers) {
  // The section is named after the id of the chosen form. "!podat_7=3" sends form 7 to
  // DANE0003.OBS, while form 5 has no such line and comes from the chosen folder. The symbol of
  // form 7 is in lower case on purpose: it must still be found.
  ASSERT_TRUE(
      WriteLedgoraFile(data + QStringLiteral("DANE0001.OBS/ROK2017/ZESTFORM.DTA"),
                       {QStringLiteral("[zestaw_5]"), QStringLiteral("5=PIT37_24"),
                        QStringLiteral("7=pit36_25"), QStringLiteral("!podat_7=3"),
                        QStringLiteral("!rok_7=2017"), QStringLiteral("!alias_7=PIT36_25_M")}));
  TImport2017LDQ import;
  ASSERT_TRUE(import.CzytajDaneLDQ(Chosen(QStringLiteral("5"), QStringLiteral("PIT37_24")), data))
      << import.ErrorLDQ().toStdString();
  // The PIT-36 read from DANE0003.OBS, converted under its symbol: the
  // wife's name and housing expenses count as the taxpayer's.
  EXPECT_TRUE(import.LinkSymbolData().contains(QStringLiteral(u"1_nazwisko=Żółtowska")))
      << import.LinkSymbolData().join(u'\n').toStdString();
  EXPECT_EQ(import.RKwoty().P36_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych, Zl(250));
  // The alias ending in "_M" does not move the amount to the spouse's field.
  EXPECT_EQ(import.RKwoty().P36_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M, 0);
  // 1500.00 + 320.50 + 250.00 = 2070.50.
  EXPECT_EQ(import.RKwoty().Suma, Zl(2070) + 5000);
  ASSERT_EQ(import.Docs().Count(), 2);
  // The document carries the symbol one number above the saved one: PIT36_25 becomes PIT36_26, as
  // PIT37_24 becomes PIT37_25.
  EXPECT_EQ(import.Docs().GetDoc(1)->Symbol(), QStringLiteral("PIT36_26"));
}

TEST_F(LedgoraPitForms, ADamagedFileOfTheSetConvertsNothing) {
  ASSERT_TRUE(WriteLedgoraFile(data + QStringLiteral("DANE0001.OBS/ROK2017/ZESTFORM.DTA"),
                               {QStringLiteral("[zestaw_5]"), QStringLiteral("5=PIT37_24"),
                                QStringLiteral("7=PIT36_25"), QStringLiteral("!podat_7=3")}));
  const QString broken = data + QStringLiteral("DANE0003.OBS/ROK2017/PIT36.FRI");
  ASSERT_TRUE(WriteBytes(broken, "[7]\r\nP12=Nowak\r\nP13\r\n"));
  TImport2017LDQ import;
  EXPECT_FALSE(import.CzytajDaneLDQ(Chosen(QStringLiteral("5"), QStringLiteral("PIT37_24")), data));
  EXPECT_EQ(import.ErrorLDQ(),
            QStringLiteral(u"Plik %1 jest uszkodzony (wiersz 3): wiersz bez znaku \"=\".")
                .arg(QDir::toNativeSeparators(broken)));
  // The PIT-37 before it was read but not converted.
  EXPECT_EQ(import.Docs().Count(), 0);
  EXPECT_TRUE(import.LinkSymbolData().isEmpty());
  // The failed import must also let go of last year's library.
  EXPECT_FALSE(LastYearLibraryHeld());
}

}  // namespace ledgora_pit_forms_test
}  // namespace app

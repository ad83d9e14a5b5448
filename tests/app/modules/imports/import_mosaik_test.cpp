// Returns made from the monthly PIT-5 and PIT-5L forms that the tax program
// Fiscora/Mosaik exports. The exports and the accounting program's files
// are written here in code page 1250, as those programs write them; the
// positions of this year's forms are numbered by this year's library.
#include "app/modules/imports/import_mosaik.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/code_page.h"
#include "app/modules/library/calc_library.h"
#include "support/test_paths.h"

namespace app {
namespace import_mosaik_test {

// Currency counts ten-thousandths of a złoty, so a grosz is 100 units. Zl(250, 50) gives 2 500 000
// + 5 000 = 2 505 000, which lets the tests compare amounts as exact whole numbers.
constexpr Currency Zl(std::int64_t zl, std::int64_t gr = 0) { return zl * 10000 + gr * 100; }

// Turns a position's path into its number in the loaded library, so it may be called only between
// the suite's LoadCurrentYearLibrary and ReleaseCurrentYearLibrary. Looking numbers up by path
// keeps the expectations valid when the numbering of the forms changes. The path is read as
// Latin-1, so keep it plain ASCII.
std::uint16_t Nr(const char* path) {
  return GetUtilsGlobalRec().FindNum(QString::fromLatin1(path));
}

// Gives the spouse's path for a taxpayer's one; the result is still a path and has to go through
// FindNum. The dots on both sides limit the change to the whole segment, so a name such as
// PITB_PrzychPodatnika is left alone, and a path without the segment comes back unchanged.
QString Spouse(const char* path) {
  return QString::fromLatin1(path).replace(QStringLiteral(".Podatnik."),
                                           QStringLiteral(".Malzonek."));
}

// A temporary folder stands in for the accounting program's data folder. Each test gets a new
// fixture, so files, queued dialog answers and import results do not pass from one test to
// another; the library is the one thing the tests of this suite share.
struct ImportMosaik : ::testing::Test {
  // Runs once before the first test of the suite, as every position number used by the fixture's
  // tests comes from this library. ImportMosaikWords is a separate suite and cannot count on it
  // being loaded.
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()) + u'/');
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }
  void SetUp() override {
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test goes on to write
    // into a folder that could not be created.
    ASSERT_TRUE(dir.isValid());
    // The damaged-export test opens its files in this folder directly, without Write and its
    // mkpath, so the folder has to exist beforehand.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("MOSAIK")));
    import.LedgoraDataDir = dir.path() + u'/';
  }
  // Writes a text file of the accounting program's folder in code page 1250.
  QString Write(const QString& name, const QString& text) {
    const QString path = dir.filePath(name);
    // Creates the parent folder on demand, for instance DANE0012.OBS for a name like
    // DANE0012.OBS/DANEST.DTA.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // Pass text with bare line feeds: every one becomes a CR LF pair, so text that already holds
    // CR LF would end up with a doubled CR. The file is closed by the destructor of f on return,
    // so its bytes are on disk before the caller uses the path.
    f.write(StringToAnsi(QString(text).replace(u'\n', QStringLiteral("\r\n"))));
    return path;
  }
  // Puts the file into the MOSAIK folder and returns its full path, which is the form that
  // FileName, ArchiveExportFile and the entries of ExportList use. The name is not checked here,
  // so a test can also write one that the list has to pass over.
  QString Export(const char* name, const QString& text) {
    return Write(QStringLiteral("MOSAIK/") + QString::fromLatin1(name), text);
  }
  // Takes the first document with this alias and gives nullptr when there is none, so callers
  // assert the result before they read from it.
  const TDoc* Doc(const char* alias) const {
    for (int i = 0; i < import.Docs().Count(); ++i)
      if (import.Docs().GetDoc(i)->Alias() == QLatin1String(alias)) return import.Docs().GetDoc(i);
    return nullptr;
  }

  // Declared first and therefore destroyed last: the folder is deleted only after import and
  // dialogs are gone.
  QTemporaryDir dir;
  // Stands in for the message boxes: Answer queues a reply, which must be done before the import
  // that asks, and ShownBoxes keeps the text and caption of what was shown.
  TScopedScriptedDialogs dialogs;
  TImportMosaik import;
};

// --- spouses jointly on PIT-36 ---------------------------------------------------------

const char16_t kMosaikMaz[] =
    uR"([podatnik]
nazwa=Jan Wiśniewski
ident=0012,5260250274
[DaneIdent]
PESEL=80010112346
[Formularze]
Count=3
[Form_1]
Date=01102018
symbol=PIT5_15
P53=999,00
[Form_2]
Date=01112018
symbol=PIT5_15
P53=1 200,50
[Form_3]
Date=01122018
symbol=PIT5_15
P1=5260250274
P6=Wiśniewski
P7=Jan
P16=Łódź
P65=123456785
P66=Usługi stolarskie
P67=Łódź
P69=120 000,00
P70=45 000,00
P73=7251801126
P74=472836141
P75=Źródło s.c.
P76=Kraków
P77=50
P78=30 000,00
P79=10 000,00
P135=12 000,00
P136=2 000,00
P32=1 000,00
P34=5 000,00
P46=3 200,40
P52=1 500,00
[ZALICZKI]
kwota01=200
kwota02=200
kwota03=250.50
kwota04=0
kwota05=300
kwota06=300
kwota07=300
kwota08=300
kwota09=300
kwota10=300
kwota11=300
kwota12=300
ZaliczkaWplacona=2500
[ODSETKI]
kwota03=12,50
kwota04=0
)";

// There is no [ZALICZKI] section here, so her advance has to come from the forms: P53 of November,
// 300, plus P52 of December, 450. For the same reason the import has no figure for what was paid
// and has to ask. The interest has its own section and is read regardless.
const char16_t kMosaikZona[] =
    uR"([podatnik]
nazwa=Anna Wiśniewska
subfolder=DANE0013.OBS
[DaneIdent]
PESEL=82030412345
[Formularze]
Count=2
[Form_1]
Date=01112018
symbol=PIT5_15
P53=300
[Form_2]
Date=01122018
symbol=PIT5_15
P6=Wiśniewska
P7=Anna
P66=Handel detaliczny
P67=Gdańsk
P69=50 000,00
P70=20 000,00
P38=darowizna na cele kultu religijnego
P39=800,00
P52=450
[ODSETKI]
kwota12=3,20
)";

// The first file name is the taxpayer's and the second the spouse's. His October form carries
// P53=999,00, which takes no part in any expected total: the forms count from November's P53 and
// December's P52.
TEST_F(ImportMosaik, SpousesGetOneJointPit36WithAPitBEachAndTheAdvancesOfTheYear) {
  // The second half of the code, 0012,5260250274, equals the ident line of the taxpayer's export,
  // and both sections of this file lead to the folder DANE0012.OBS. The spouse's export names
  // DANE0013.OBS, for which the test writes no folder.
  Write(QStringLiteral("sPodat.ini"), QStringLiteral("[nazwy]\nDANE0012.OBS=Jan Wiśniewski\n"
                                                     "[kody]\nDANE0012.OBS=0012,5260250274\n"));
  // The PESEL here is the same as the one in his export. The spouse has a PESEL in her export but
  // no such folder file, and the link data below holds no 2_pesel entry for her.
  Write(QStringLiteral("DANE0012.OBS/DANEST.DTA"),
        QStringLiteral("[warianty]\n1=podstawowy\n[wariant-1]\npesel=80010112346\n"));
  import.FileName = {Export("1000001.DTA", QString::fromUtf16(kMosaikMaz)),
                     Export("1000002.DTA", QString::fromUtf16(kMosaikZona))};
  import.Zeznania = TMosaikZeznania::kWspolne;
  dialogs->Answer(IDYES);  // the spouse's advances were paid
  ASSERT_TRUE(import.CzytajDane()) << import.Error().toStdString();

  // The choice kWspolne is honoured because both exports hold PIT5 forms; the flat-rate test makes
  // the same choice and gets trMalzonkow.
  EXPECT_EQ(import.SposRozlicz(), trWspolne);
  // The spouse's export has no advances paid: the user is asked.
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  // The one box concerns the spouse. The taxpayer's export states ZaliczkaWplacona=2500, so
  // nothing is asked about him. The amount is shown without decimals, as 750.
  EXPECT_EQ(dialogs->ShownBoxes()[0].text,
            QStringLiteral(u"Czy należna zaliczka małżonka w kwocie 750 zł. została zapłacona "
                           u"w całości ?"));
  EXPECT_EQ(dialogs->ShownBoxes()[0].caption, QStringLiteral("Pytanie ..."));
  // The advances were confirmed as paid, so nothing is left for the user to fill in. Answering no
  // adds an entry to this report, as the flat-rate test shows.
  EXPECT_TRUE(import.Raport().isEmpty()) << import.Raport().join(u'\n').toStdString();
  EXPECT_EQ(
      import.LinkSymbolData(),
      QStringList({QStringLiteral("1_pesel=80010112346"), QStringLiteral("1_NIP_PESEL=5260250274"),
                   QStringLiteral(u"1_nazwisko=Wiśniewski"), QStringLiteral("1_imie1=Jan"),
                   QStringLiteral(u"1_miejsc=Łódź"), QStringLiteral(u"2_nazwisko=Wiśniewska"),
                   QStringLiteral("2_imie1=Anna")}))
      << import.LinkSymbolData().join(u'\n').toStdString();

  ASSERT_EQ(import.Docs().Count(), 4);
  // The order is part of the expectation: the main return first, then the annexes. The symbol
  // names the form and its version, while the alias tells copies apart: the spouse's PIT/B has an
  // M in it and the closing number counts the copies.
  const struct {
    const char* symbol;
    const char* alias;
  } made[] = {{"PIT36_26", "PIT36_26"},
              {"PITB_16", "PITB_Z1"},
              {"PITB_16", "PITB_M_Z1"},
              {"PITO_23", "PITO_Z1"}};
  const TDoc* pit36 = import.Docs().GetDoc(0);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TDoc* d = import.Docs().GetDoc(i);
    EXPECT_EQ(d->Symbol(), QString::fromLatin1(made[i].symbol));
    EXPECT_EQ(d->Alias(), QString::fromLatin1(made[i].alias));
    // Position 65535 reads 3 in every document of this joint set and 4 in those of the flat-rate
    // set, annexes included.
    EXPECT_EQ(d->GetTekst(65535), QStringLiteral("3"));
    // Every annex hangs on the one joint PIT-36.
    if (i > 0) {
      EXPECT_EQ(d->MDID(), QStringList({pit36->Id()}));
    }
  }
  // The whole set of marks is compared, so the test fails when box 2 is not marked and also when
  // another box is marked besides it.
  TTakSet joint;
  joint.set(2);
  EXPECT_EQ(pit36->GetTak(NrPolaPIT36OpodatkowIndywidualne()), joint);

  // The advances due of each month; the month without one is written as 0.
  const Currency months[12] = {Zl(200), Zl(200), Zl(250, 50), 0,       Zl(300), Zl(300),
                               Zl(300), Zl(300), Zl(300),     Zl(300), Zl(300), Zl(300)};
  // The month in the path has two digits, so m = 4 gives M04.
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    const std::uint16_t nr = GetUtilsGlobalRec().FindNum(
        QStringLiteral("PIT36.PIT36PIT37.Podatnik.PIT36_NaleznZalArt44Ust1M") + mm +
        QStringLiteral(".Kwota"));
    EXPECT_EQ(pit36->GetKwota(nr), months[m - 1]);
    // GetKwota alone could not tell a written zero from an empty position. This check proves that
    // April's 0 was really entered.
    EXPECT_FALSE(pit36->GetData(nr).isEmpty());
    // The spouse's export gives no monthly advances.
    EXPECT_TRUE(
        pit36
            ->GetData(GetUtilsGlobalRec().FindNum(QStringLiteral("PIT36.PIT36PIT37.Malzonek.PIT36_"
                                                                 "NaleznZalArt44Ust1M") +
                                                  mm + QStringLiteral(".Kwota")))
            .isEmpty());
  }
  // Interest: March 12,50 zł; April's 0 leaves the month empty.
  EXPECT_EQ(
      pit36->GetKwota(Nr("PIT36.PIT36PIT37.Podatnik.PIT36_OdsetkiArt22eUst1Pkt4IUst2M03.Kwota")),
      Zl(12, 50));
  EXPECT_TRUE(
      pit36->GetData(Nr("PIT36.PIT36PIT37.Podatnik.PIT36_OdsetkiArt22eUst1Pkt4IUst2M04.Kwota"))
          .isEmpty());
  EXPECT_EQ(
      pit36->GetKwota(Nr("PIT36.PIT36PIT37.Malzonek.PIT36_OdsetkiArt22eUst1Pkt4IUst2M12.Kwota")),
      Zl(3, 20));

  // The amounts after the advances come unchanged from December's form: P135 and P136 for the
  // rent, P32 for the losses, P34 and P46 for the contributions. For example, the text 3 200,40,
  // with a space between the thousands and a decimal comma, must be read as Zl(3200, 40), that is
  // 32 004 000 units.
  const struct {
    QString path;
    Currency amount;
  } amounts[] = {
      // Taxpayer: 200 + 200 + 250,50 + 0 + 8 * 300 = 3050,50 zł of the months
      // replace November's 1200,50 + December's 1500 = 2700,50 zł.
      {QStringLiteral("PIT36.PIT36PIT37.Podatnik.PIT36_ZalDG.Kwota"), Zl(3050, 50)},
      // Spouse: November 300 + December 450 = 750 zł, no months given.
      {Spouse("PIT36.PIT36PIT37.Podatnik.PIT36_ZalDG.Kwota"), Zl(750)},
      // Paid: taxpayer's 2500 + the spouse's 750 confirmed = 3250 zł.
      {QStringLiteral("PIT36.PIT36PIT37.PIT36_SumaWplaconychZaliczek.Kwota"), Zl(3250)},
      {QStringLiteral("PIT36.PIT36PIT37.Podatnik.PIT36_PrzychNajem.PIT36_ppPrzychNajem.Kwota"),
       Zl(12000)},
      {QStringLiteral("PIT36.PIT36PIT37.Podatnik.PIT36_KosztyNajem.PIT36_ppKosztyNajem.Kwota"),
       Zl(2000)},
      {QStringLiteral(
           "PIT36.PIT36PIT37.Podatnik.PIT36_StratyZLatUbieglych.PIT36_StratyZLatUbieglychDG."
           "PIT36_ppStratyZLatUbieglychDG.Kwota"),
       Zl(1000)},
      {QStringLiteral(
           "PIT36.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZUS.PIT36PIT37_ppSkladkaZUS.Kwota"),
       Zl(5000)},
      {QStringLiteral("PIT36.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZdrowotna."
                      "PIT36PIT37_ppSkladkaZdrowotna.Kwota"),
       Zl(3200, 40)},
  };
  for (const auto& a : amounts) {
    SCOPED_TRACE(a.path.toStdString());
    EXPECT_EQ(pit36->GetKwota(GetUtilsGlobalRec().FindNum(a.path)), a.amount);
  }
  // The export gives just the amount of the loss, in P32. This description occurs nowhere in it
  // and is supplied by the import.
  EXPECT_EQ(pit36->GetTekst(Nr("PIT36.PIT36PIT37.Podatnik.PIT36_ppStratyZLatUbieglychOpis.Tekst")),
            QStringLiteral(u"działalność gospodarcza"));
  EXPECT_EQ(pit36->GetTekst(
                Nr("PIT36.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")),
            QStringLiteral("80010112346"));
  // Her number can come only from the [DaneIdent] section of her export, since no folder file is
  // written for her.
  EXPECT_EQ(pit36->GetTekst(GetUtilsGlobalRec().FindNum(Spouse(
                "PIT36.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"))),
            QStringLiteral("82030412345"));

  // The taxpayer's own business and his half of the partnership.
  const TDoc* pitb = Doc("PITB_Z1");
  ASSERT_NE(pitb, nullptr);
  const char* dg = "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[1]";
  const char* sp = "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[1]";
  // Joins a section of PIT/B with a position inside it. The same numbers serve both spouses'
  // annexes, as the document they are read from decides whose data it is.
  const auto at = [](const char* base, const char* rest) {
    return GetUtilsGlobalRec().FindNum(QString::fromLatin1(base) + QString::fromLatin1(rest));
  };
  // The share decides the section. The group P65 to P70 has no P68 and goes to the own businesses;
  // the group P73 to P79 has P77=50 and goes to the partnerships.
  EXPECT_EQ(pitb->GetTekst(at(dg, ".PITB_RodzajDG.Tekst")), QStringLiteral(u"Usługi stolarskie"));
  EXPECT_EQ(pitb->GetTekst(at(dg, ".PITB_REGONDG.Tekst")), QStringLiteral("123456785"));
  EXPECT_EQ(pitb->GetTekst(at(dg, ".PITB_MiejsceProwadzeniaDG.Tekst")), QStringLiteral(u"Łódź"));
  EXPECT_EQ(pitb->GetKwota(at(dg, ".PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota")), Zl(120000));
  EXPECT_EQ(pitb->GetKwota(at(dg, ".PITB_KosztyDG.PITB_ppKrajKosztyDG.Kwota")), Zl(45000));
  EXPECT_EQ(pitb->GetTekst(at(sp, ".PITB_NazwaSpolki.Tekst")), QStringLiteral(u"Źródło s.c."));
  // An exact comparison of floating-point values works here because 50, like the 25 and 40 of the
  // other tests, has an exact binary form.
  EXPECT_EQ(pitb->GetFloat(at(sp, ".PITB_Udzial.Procent")), 50.0L);
  EXPECT_EQ(pitb->GetTekst(at(sp, ".PITB_NIPSP.Tekst")), QStringLiteral("7251801126"));
  EXPECT_EQ(pitb->GetTekst(at(sp, ".PITB_MiejsceProwadzeniaSP.Tekst")), QStringLiteral(u"Kraków"));
  // 30 000 zł is half of the partnership's 60 000 zł; 10 000 of 20 000.
  EXPECT_EQ(pitb->GetKwota(at(sp, ".PITB_PrzychSP.PITB_ppKrajPrzychSP.Kwota")), Zl(60000));
  // The taxpayer's own part is what the export holds. The partnership's total is worked back from
  // it: 30 000 * 100 / 50 = 60 000.
  EXPECT_EQ(pitb->GetKwota(at(sp, ".PITB_PrzychPodatnika.PITB_ppKrajPrzychPodatnika.Kwota")),
            Zl(30000));
  EXPECT_EQ(pitb->GetKwota(at(sp, ".PITB_KosztySP.PITB_ppKrajKosztySP.Kwota")), Zl(20000));
  EXPECT_EQ(pitb->GetKwota(at(sp, ".PITB_KosztyPodatnika.PITB_ppKrajKosztyPodatnika.Kwota")),
            Zl(10000));
  const TDoc* pitbM = Doc("PITB_M_Z1");
  ASSERT_NE(pitbM, nullptr);
  EXPECT_EQ(pitbM->GetTekst(at(dg, ".PITB_RodzajDG.Tekst")), QStringLiteral("Handel detaliczny"));
  EXPECT_EQ(pitbM->GetTekst(at(dg, ".PITB_MiejsceProwadzeniaDG.Tekst")), QStringLiteral(u"Gdańsk"));
  EXPECT_EQ(pitbM->GetKwota(at(dg, ".PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota")), Zl(50000));
  EXPECT_EQ(pitbM->GetKwota(at(dg, ".PITB_KosztyDG.PITB_ppKrajKosztyDG.Kwota")), Zl(20000));

  // The spouse's other deduction stands in her column of the joint PIT/O.
  const TDoc* pito = Doc("PITO_Z1");
  ASSERT_NE(pito, nullptr);
  // The PIT/O has one description for both spouses, taken from P38, while the amount from P39 has
  // a column for each person. The taxpayer's column must stay empty and not show a zero.
  EXPECT_EQ(pito->GetTekst(Nr("PITO.PITO_InneUlgiOdDochodu_opis.Tekst")),
            QStringLiteral("darowizna na cele kultu religijnego"));
  EXPECT_EQ(pito->GetKwota(Nr("PITO.Malzonek.PITO_InneUlgiOdDochodu.Kwota")), Zl(800));
  EXPECT_TRUE(pito->GetData(Nr("PITO.Podatnik.PITO_InneUlgiOdDochodu.Kwota")).isEmpty());
}

// --- PIT-36L --------------------------------------------------------------------------

const char16_t kMosaikLiniowaZona[] =
    uR"([podatnik]
nazwa=Zofia Łęcka
[DaneIdent]
PESEL=75121512345
[Formularze]
Count=2
[Form_1]
Date=01112018
symbol=PIT5L_3
P32=400,00
[Form_2]
Date=01122018
symbol=PIT5L_3
P6=Łęcka
P7=Zofia
P45=Programowanie
P46=Poznań
P48=90 000,00
P49=30 000,00
P23=2 000,00
P24=6 000,00
P26=100,00
P29=1 000,00
P31=1 700,00
[ZALICZKI]
kwota10=50
kwota11=400
kwota12=1 700
[ODSETKI]
kwota05=7,30
)";

// His section of advances has the paid amount but no months, so the due amount comes from the
// forms, 250 + 600 = 850, and no question is needed. On this form November's advance is in P32 and
// December's in P31, and the business groups start at P43.
const char16_t kMosaikLiniowyMaz[] =
    uR"([podatnik]
nazwa=Piotr Łęcki
[Formularze]
Count=2
[Form_1]
Date=01112018
symbol=PIT5L_3
P32=250,00
[Form_2]
Date=01122018
symbol=PIT5L_3
P6=Łęcki
P7=Piotr
P43=7251801126
P44=472836141
P45=Żuraw sp.j.
P46=Szczecin
P47=25
P48=10 000,00
P49=4 000,00
P31=600,00
P26=55,50
[ZALICZKI]
ZaliczkaWplacona=850
)";

// The roles follow the order of the files: Zofia's export comes first, so she is the taxpayer,
// with the 1_ entries and the report lines about "podatnika", and Piotr is the spouse.
TEST_F(ImportMosaik, FlatRateSpousesGetAPit36LEachAndTheSetIsSeparate) {
  import.FileName = {Export("1000003.DTA", QString::fromUtf16(kMosaikLiniowaZona)),
                     Export("1000004.DTA", QString::fromUtf16(kMosaikLiniowyMaz))};
  import.Zeznania = TMosaikZeznania::kWspolne;
  dialogs->Answer(IDNO);  // the taxpayer's advances were not all paid
  ASSERT_TRUE(import.CzytajDane()) << import.Error().toStdString();

  // A flat-rate return is never joint.
  EXPECT_EQ(import.SposRozlicz(), trMalzonkow);
  // A single box, about her: her [ZALICZKI] section has months but no ZaliczkaWplacona, while his
  // states 850.
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  // 50 + 400 + 1700 = 2150 zł of the months replace November's 400 +
  // December's 1700 = 2100 zł.
  EXPECT_EQ(dialogs->ShownBoxes()[0].text,
            QStringLiteral(u"Czy należna zaliczka podatnika w kwocie 2150 zł. została zapłacona "
                           u"w całości ?"));
  // This wording is shared by both warnings and is compared letter by letter with the program's
  // text, so the two must change together.
  const QString tail = QStringLiteral(
      u"zł. zwiększająca podstawe opodatkowania/zmniejszająca stratę z tyt.utraty "
      u"praw do zwolnienia i ulg inwestycyjnych.Ponieważ importowane dane nie "
      u"zawierają szczegółowych informacji o rodzaju kwoty program nie może "
      u"umieścić tej kwoty w odpowiednim polu ");
  // The first entry results from the answer IDNO, the other two from P26 in each export. Unlike
  // the question box, the report writes amounts with a point and two decimals, so P26=55,50
  // appears as 55.50.
  EXPECT_EQ(
      import.Raport(),
      QStringList({QStringLiteral(u"<b>W zeznaniu <u>podatnika</u> należy samodzielnie usupełnić "
                                  u"pole zapłacona zaliczka.</b>"),
                   QStringLiteral(u"<b><font color=Red>UWAGA !</font> W danych <u>podatnika</u> "
                                  u"wystapiła kwota 100.00") +
                       tail +
                       QStringLiteral(u"podatnika na PIT-36L. Należy pamiętać o uzupełnieniu "
                                      u"PIT-36L !</b><br>"),
                   QStringLiteral(u"<b><font color=Red>UWAGA !</font> W danych <u>małżonka</u> "
                                  u"wystapiła kwota 55.50") +
                       tail +
                       QStringLiteral(u"małżonka na PIT-36L. Należy pamiętać o uzupełnieniu "
                                      u"PIT-36L !</b><br>")}))
      << import.Raport().join(u'\n').toStdString();
  // No pesel or NIP entries are expected, although her export has a PESEL: this test writes no
  // sPodat.ini and no taxpayer's folder. The number in his P43 belongs to the partnership.
  EXPECT_EQ(import.LinkSymbolData(),
            QStringList({QStringLiteral(u"1_nazwisko=Łęcka"), QStringLiteral("1_imie1=Zofia"),
                         QStringLiteral(u"2_nazwisko=Łęcki"), QStringLiteral("2_imie1=Piotr")}));

  ASSERT_EQ(import.Docs().Count(), 4);
  const struct {
    const char* symbol;
    const char* alias;
    // An index into Docs. His PIT/B has to hang on his own PIT-36L at 2, not on the first return
    // of the set.
    int main;  // the document the annex hangs on; -1 none
  } made[] = {{"P36L_15", "P36L_15", -1},
              {"PITB_16", "PITB_Z1", 0},
              {"P36L_15", "P36L_15_M", -1},
              {"PITB_16", "PITB_M_Z1", 2}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TDoc* d = import.Docs().GetDoc(i);
    EXPECT_EQ(d->Symbol(), QString::fromLatin1(made[i].symbol));
    EXPECT_EQ(d->Alias(), QString::fromLatin1(made[i].alias));
    EXPECT_EQ(d->GetTekst(65535), QStringLiteral("4"));
    EXPECT_EQ(d->MDID(), made[i].main < 0
                             ? QStringList()
                             : QStringList({import.Docs().GetDoc(made[i].main)->Id()}));
  }

  const TDoc* her = import.Docs().GetDoc(0);
  const TDoc* his = import.Docs().GetDoc(2);
  const Currency months[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, Zl(50), Zl(400), Zl(1700)};
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    const std::uint16_t nr =
        GetUtilsGlobalRec().FindNum(QStringLiteral("PIT36L.PIT36L_NaleznZalArt44Ust1Pkt1M%1.Kwota")
                                        .arg(m, 2, 10, QLatin1Char('0')));
    // Her section names October to December only. The earlier months are expected as written
    // zeros, which the check of GetData tells apart from empty positions.
    EXPECT_EQ(her->GetKwota(nr), months[m - 1]);
    EXPECT_FALSE(her->GetData(nr).isEmpty());
    // His section of advances is there without months: each is written 0.
    EXPECT_EQ(his->GetData(nr), QStringLiteral("0.00"));
  }
  // Interest follows another rule than the advances: a month that the section does not name stays
  // empty and is not written as zero.
  EXPECT_EQ(her->GetKwota(Nr("PIT36L.PIT36L_Odsetki05.Kwota")), Zl(7, 30));
  EXPECT_TRUE(her->GetData(Nr("PIT36L.PIT36L_Odsetki04.Kwota")).isEmpty());

  const struct {
    const TDoc* doc;
    const char* path;
    // Zero serves as a marker here, so this table cannot express a position that should hold a
    // written 0.00.
    Currency amount;  // 0: left empty
  } amounts[] = {
      {her, "PIT36L.PIT36L_ZaliczkaDG.Kwota", Zl(2150)},
      // Not confirmed as paid: left for the user.
      {her, "PIT36L.PIT36L_SumaWplatDokonPrzezPodatn.Kwota", 0},
      {her, "PIT36L.PIT36L_StratyZLatUbieglych.PIT36L_ppStratyZLatUbieglychDG.Kwota", Zl(2000)},
      {her, "PIT36L.PIT36L_SkladkiZUS.PIT36L_pp1SkladkiZUS.Kwota", Zl(6000)},
      {her, "PIT36L.PIT36L_SkladkaZdrowotna.PIT36L_ppSkladkaZdrowotna.Kwota", Zl(1000)},
      // His: November 250 + December 600 = 850 zł, all paid.
      {his, "PIT36L.PIT36L_ZaliczkaDG.Kwota", Zl(850)},
      {his, "PIT36L.PIT36L_SumaWplatDokonPrzezPodatn.Kwota", Zl(850)},
  };
  for (const auto& a : amounts) {
    SCOPED_TRACE(a.path);
    // An empty position has to be checked through its raw data, because an amount of zero would
    // not show whether something was written.
    if (a.amount == 0) {
      EXPECT_TRUE(a.doc->GetData(Nr(a.path)).isEmpty());
    } else {
      EXPECT_EQ(a.doc->GetKwota(Nr(a.path)), a.amount);
    }
  }
  EXPECT_EQ(her->GetTekst(Nr("PIT36L.PIT36L_StratyZLatUbieglych_zrodla.Tekst")),
            QStringLiteral(u"działalność gospodarcza"));

  const char* dg = "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[1]";
  const char* sp = "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[1]";
  const auto at = [](const char* base, const char* rest) {
    return GetUtilsGlobalRec().FindNum(QString::fromLatin1(base) + QString::fromLatin1(rest));
  };
  // Indices 1 and 3 are her and his PIT/B, an order the table of documents above has already
  // confirmed.
  const TDoc* pitb = import.Docs().GetDoc(1);
  EXPECT_EQ(pitb->GetTekst(at(dg, ".PITB_RodzajDG.Tekst")), QStringLiteral("Programowanie"));
  EXPECT_EQ(pitb->GetTekst(at(dg, ".PITB_MiejsceProwadzeniaDG.Tekst")), QStringLiteral(u"Poznań"));
  EXPECT_EQ(pitb->GetKwota(at(dg, ".PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota")), Zl(90000));
  EXPECT_EQ(pitb->GetKwota(at(dg, ".PITB_KosztyDG.PITB_ppKrajKosztyDG.Kwota")), Zl(30000));
  const TDoc* pitbM = import.Docs().GetDoc(3);
  EXPECT_EQ(pitbM->GetTekst(at(sp, ".PITB_NazwaSpolki.Tekst")), QStringLiteral(u"Żuraw sp.j."));
  EXPECT_EQ(pitbM->GetFloat(at(sp, ".PITB_Udzial.Procent")), 25.0L);
  // A quarter share: 10 000 zł of the partnership's 40 000 zł, 4000 of 16 000.
  EXPECT_EQ(pitbM->GetKwota(at(sp, ".PITB_PrzychSP.PITB_ppKrajPrzychSP.Kwota")), Zl(40000));
  EXPECT_EQ(pitbM->GetKwota(at(sp, ".PITB_PrzychPodatnika.PITB_ppKrajPrzychPodatnika.Kwota")),
            Zl(10000));
  // The cost is worked back in the same way as the revenue: 4 000 * 100 / 25 = 16 000.
  EXPECT_EQ(pitbM->GetKwota(at(sp, ".PITB_KosztySP.PITB_ppKrajKosztySP.Kwota")), Zl(16000));
  EXPECT_EQ(pitbM->GetKwota(at(sp, ".PITB_KosztyPodatnika.PITB_ppKrajKosztyPodatnika.Kwota")),
            Zl(4000));
}

// --- damaged exports ------------------------------------------------------------------

TEST_F(ImportMosaik, ADamagedExportIsRefusedWithItsFileAndLineAndNothingIsMade) {
  // A sound export that imports on its own in the joint test, so each refusal below is due to the
  // second file.
  const QString good = Export("1000001.DTA", QString::fromUtf16(kMosaikMaz));
  const struct {
    const char* name;
    // The bytes are written as they stand, with their own CR LF pairs. The zero byte is joined in
    // as a separate QByteArray, because a plain string literal would be cut off at it.
    QByteArray bytes;
    // Lines count from 1 and section headings count too. In 1000013.DTA the letter O in 1O0,00
    // stands on the seventh line. Where Count promises three forms and two follow, the error
    // points at the Count line, 2, and not at the end of the file.
    const char* line;
  } cases[] = {
      {"1000010.DTA", "[podatnik]\r\nnazwa=Jan\r\nto nie jest wiersz\r\n", "wiersz 3"},
      {"1000011.DTA", "[Formularze]\r\nCount=3\r\n[Form_1]\r\nDate=01122018\r\n[Form_2]\r\n",
       "wiersz 2"},
      {"1000012.DTA", "[Formularze]\r\nCount=0\r\n[ZALICZKI]\r\nkwota01=100\r\nkwota05=12,3x\r\n",
       "wiersz 5"},
      {"1000013.DTA",
       StringToAnsi(QStringLiteral(u"[Formularze]\r\nCount=1\r\n[Form_1]\r\nDate=01122018\r\n"
                                   u"symbol=PIT5_15\r\nP6=Żak\r\nP69=1O0,00\r\n")),
       "wiersz 7"},
      {"1000014.DTA", QByteArray("[podatnik]\r\nnazwa=J") + QByteArray(1, '\0') + "an\r\n",
       "wiersz 2"},
      {"1000015.DTA", "[podatnik]\r\nnazwa=Jan\r\n[Form_1\r\nDate=01122018\r\n", "wiersz 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The full path is kept for the check of ExportList, whose entries begin with it.
    const QString path = dir.filePath(QStringLiteral("MOSAIK/") + QString::fromLatin1(c.name));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    // The file must be closed before the import reads it: f lives until the end of the pass, and
    // written bytes may still sit in its buffer.
    f.close();
    // The damaged export is the spouse's: the taxpayer's sound one is not
    // made into returns either.
    import.FileName = {good, path};
    import.Zeznania = TMosaikZeznania::kWspolne;
    // The same import object is used for all the cases. Each case has its own file name, so a
    // message left over from the case before could not satisfy the check for the name.
    EXPECT_FALSE(import.CzytajDane());
    EXPECT_TRUE(import.Error().contains(QString::fromLatin1(c.name)))
        << import.Error().toStdString();
    EXPECT_TRUE(import.Error().contains(QString::fromLatin1(c.line)))
        << import.Error().toStdString();
    EXPECT_TRUE(import.Error().contains(QStringLiteral("uszkodzony")));
    EXPECT_EQ(import.Docs().Count(), 0);
    EXPECT_TRUE(import.LinkSymbolData().isEmpty());
    EXPECT_TRUE(import.Raport().isEmpty());
    EXPECT_TRUE(dialogs->ShownBoxes().empty());
    // Nor is it offered in the list of exports.
    for (const QString& line : TImportMosaik::ExportList(import.LedgoraDataDir))
      EXPECT_FALSE(line.startsWith(path));
  }
}

// --- PIT/B copies -----------------------------------------------------------------------

// Four business groups of one taxpayer: a partnership at 40 %, an own
// business entered with a share of 100 %, one without a share, and a third
// own business, which no longer fits the two sections of the first PIT/B.
const char16_t kMosaikCzteryDzialalnosci[] =
    uR"([podatnik]
nazwa=Marek Żółkiewski
[Formularze]
Count=2
[Form_1]
Date=01112018
symbol=PIT5_15
P53=700,00
[Form_2]
Date=01122018
symbol=PIT5_15
P6=Żółkiewski
P7=Marek
P64=7251801126
P66=Żagiel s.c.
P67=Sopot
P68=40
P69=8 000,00
P70=2 000,00
P75=Usługi remontowe
P76=Gdynia
P77=100
P78=50 000,00
P79=20 000,00
P84=Sklep internetowy
P85=Gdańsk
P87=30 000,00
P88=12 000,00
P93=Transport
P94=Rumia
P96=40 000,00
P97=25 000,00
P52=900,00
)";

TEST_F(ImportMosaik, AThirdOwnBusinessOpensASecondPitBAndAWholeShareIsAnOwnBusiness) {
  import.FileName = {Export("1000006.DTA", QString::fromUtf16(kMosaikCzteryDzialalnosci)),
                     QString()};
  // This export has no [ZALICZKI] section, so the import asks whether the advance due was paid.
  // The yes is what puts 1 600 zł into the sum of advances paid at the end of the test.
  dialogs->Answer(IDYES);
  ASSERT_TRUE(import.CzytajDane()) << import.Error().toStdString();
  // The second file name is empty, so there is no spouse and the return is the taxpayer's alone.
  EXPECT_EQ(import.SposRozlicz(), trPodatnika);

  // The four groups repeat every nine positions: the names are in P66, P75, P84 and P93. They fill
  // one partnership section and three own ones, and as a PIT/B holds two own businesses, the
  // PIT-36 gets two annexes.
  ASSERT_EQ(import.Docs().Count(), 3);
  const TDoc* pit36 = Doc("PIT36_26");
  const TDoc* first = Doc("PITB_Z1");
  const TDoc* second = Doc("PITB_Z2");
  ASSERT_NE(pit36, nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->MDID(), QStringList({pit36->Id()}));
  EXPECT_EQ(second->MDID(), QStringList({pit36->Id()}));

  // Unlike the helper of the earlier tests, this one takes the section number, because here the
  // second own section matters as well.
  const auto at = [](const char* base, int section, const char* rest) {
    return GetUtilsGlobalRec().FindNum(QString::fromLatin1(base) +
                                       QStringLiteral("[%1]").arg(section) +
                                       QString::fromLatin1(rest));
  };
  const char* dg = "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej";
  const char* sp = "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce";
  // The partnership: 8 000 zł is 40 % of 20 000 zł, 2 000 zł of 5 000 zł.
  EXPECT_EQ(first->GetTekst(at(sp, 1, ".PITB_NazwaSpolki.Tekst")), QStringLiteral(u"Żagiel s.c."));
  EXPECT_EQ(first->GetFloat(at(sp, 1, ".PITB_Udzial.Procent")), 40.0L);
  EXPECT_EQ(first->GetKwota(at(sp, 1, ".PITB_PrzychSP.PITB_ppKrajPrzychSP.Kwota")), Zl(20000));
  EXPECT_EQ(first->GetKwota(at(sp, 1, ".PITB_KosztySP.PITB_ppKrajKosztySP.Kwota")), Zl(5000));
  EXPECT_EQ(first->GetKwota(at(sp, 1, ".PITB_PrzychPodatnika.PITB_ppKrajPrzychPodatnika.Kwota")),
            Zl(8000));
  // A share of 100 % and no share at all: the first copy's two own sections.
  EXPECT_EQ(first->GetTekst(at(dg, 1, ".PITB_RodzajDG.Tekst")),
            QStringLiteral(u"Usługi remontowe"));
  EXPECT_EQ(first->GetKwota(at(dg, 1, ".PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota")), Zl(50000));
  EXPECT_EQ(first->GetKwota(at(dg, 1, ".PITB_KosztyDG.PITB_ppKrajKosztyDG.Kwota")), Zl(20000));
  EXPECT_EQ(first->GetTekst(at(dg, 2, ".PITB_RodzajDG.Tekst")),
            QStringLiteral("Sklep internetowy"));
  EXPECT_EQ(first->GetTekst(at(dg, 2, ".PITB_MiejsceProwadzeniaDG.Tekst")),
            QStringLiteral(u"Gdańsk"));
  EXPECT_EQ(first->GetKwota(at(dg, 2, ".PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota")), Zl(30000));
  // The third own business starts the second copy.
  EXPECT_EQ(second->GetTekst(at(dg, 1, ".PITB_RodzajDG.Tekst")), QStringLiteral("Transport"));
  EXPECT_EQ(second->GetKwota(at(dg, 1, ".PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota")), Zl(40000));
  EXPECT_EQ(second->GetKwota(at(dg, 1, ".PITB_KosztyDG.PITB_ppKrajKosztyDG.Kwota")), Zl(25000));
  // The second copy carries just what did not fit. Its other own section is empty and the
  // partnership is not repeated, so no income stands in the return twice.
  EXPECT_TRUE(second->GetData(at(dg, 2, ".PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota")).isEmpty());
  EXPECT_TRUE(second->GetData(at(sp, 1, ".PITB_NazwaSpolki.Tekst")).isEmpty());

  // Business income is on PIT/B, so the advances are business advances:
  // November's 700 + December's 900 = 1 600 zł, confirmed as paid.
  EXPECT_EQ(pit36->GetKwota(Nr("PIT36.PIT36PIT37.Podatnik.PIT36_ZalDG.Kwota")), Zl(1600));
  EXPECT_EQ(pit36->GetKwota(Nr("PIT36.PIT36PIT37.PIT36_SumaWplaconychZaliczek.Kwota")), Zl(1600));
}

// --- the list, the archive and the words --------------------------------------------------

TEST_F(ImportMosaik, OnlyExportsWithTheYearsLastMonthsAreListedAndAnImportedOneIsArchived) {
  const QString maz = Export("1000001.DTA", QString::fromUtf16(kMosaikMaz));
  // The only form here is dated December 2017, so the file is not offered even though its name
  // fits.
  Export("1000005.DTA", QStringLiteral(u"[podatnik]\nnazwa=Ewa Źródłowska\n[Formularze]\nCount=1\n"
                                       u"[Form_1]\nDate=01122017\nsymbol=PIT5_15\n"));
  Export("2000001.DTA", QString::fromUtf16(kMosaikZona));  // not an export's name
  // An entry is the full path, an equals sign, and then the name with the NIP in brackets.
  EXPECT_EQ(TImportMosaik::ExportList(import.LedgoraDataDir),
            QStringList({maz + QStringLiteral(u"=Jan Wiśniewski (nip:5260250274)")}));

  // Archiving moves the export: its text goes into archiwum.txt and the file itself disappears,
  // which also takes it off the list.
  ASSERT_TRUE(TImportMosaik::ArchiveExportFile(maz));
  EXPECT_FALSE(QFileInfo::exists(maz));
  QFile archive(dir.filePath(QStringLiteral("MOSAIK/archiwum.txt")));
  ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
  const QString text = AnsiToString(archive.readAll());
  // The heading ends with the date of the import, which differs from run to run, so the text is
  // checked at its start and its end and not as a whole.
  EXPECT_TRUE(text.startsWith(QString(60, u'*') +
                              QStringLiteral("\r\nImportowane do programu Vaxo2018 dnia: ")));
  // The whole export must stand at the end with its CR LF line ends. Reading it back through code
  // page 1250 also shows that the Polish letters survived.
  EXPECT_TRUE(text.endsWith(QString::fromUtf16(kMosaikMaz).replace(u'\n', QStringLiteral("\r\n"))));
  // The archive lies in the same folder as the exports and must not be offered as one.
  EXPECT_TRUE(TImportMosaik::ExportList(import.LedgoraDataDir).isEmpty());
}

// A plain TEST, as the replacement is a static function on text and needs neither the folder nor
// the library.
TEST(ImportMosaikWords, TheTaxpayersWordsBecomeTheSpousesInTheirCase) {
  const struct {
    const char* text;
    // 1 turns the words into the spouse's, 0 into the taxpayer's.
    int person;
    const char* expected;
  } cases[] = {
      {"W danych <u>podatnika</u> na PIT-36", 1, "W danych <u>małżonka</u> na PIT-36"},
      {"PODATNIKA i Podatnikowi, podatnik", 1, "MAŁŻONKA i Małżonkowi, małżonek"},
      {"Małżeństwu małżonkowi", 0, "Podatnikowi podatnikowi"},
      {"małżonka", 0, "podatnika"},
      {"podatnikami podatnik2", 1, "podatnikami podatnik2"},
  };
  // The texts are decoded as UTF-8 because letters such as ł lie outside Latin-1. The cases cover
  // the inflected ending, the capitals (all, first letter, none) and whole words: "podatnik2" and
  // "podatnikami" stay, while the tag around "podatnika" does not hinder the change.
  for (const auto& c : cases)
    EXPECT_EQ(TImportMosaik::ReplacePersonWords(QString::fromUtf8(c.text), c.person),
              QString::fromUtf8(c.expected))
        << c.text;
}

}  // namespace import_mosaik_test
}  // namespace app

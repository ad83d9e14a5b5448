// Last year's returns read through last year's calculation library. The
// files are written here as last year's program saved them: one block per
// form, its positions numbered by last year's library itself.
#include "app/modules/imports/import_2017.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "app/framework/util/text_routines.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/last_year_library.h"
#include "last_year_files.h"
#include "shared/document_container.h"
#include "shared/exception.h"
#include "support/test_paths.h"

namespace app {
namespace import_2017_test {

using namespace last_year_files;

struct Import2017 : ::testing::Test {
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(Bin());
    SetLastYearLibraryDir(Bin());
  }
  static void TearDownTestSuite() {
    SetLastYearLibraryDir(QString());
    ReleaseCurrentYearLibrary();
  }
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString File(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir;
};

TEST_F(Import2017, AJointPit37GivesBothSpousesChildrenAndHousingAmounts) {
  const QString file = File("wspolne.Vaxo2017NG");
  Save2017(file, JointPit37WithPitO());
  ASSERT_FALSE(Mapped(LastYearLibrary()));

  TImport2017 import;
  ASSERT_TRUE(import.CzytajDane2017(file)) << import.Error().toStdString();
  EXPECT_FALSE(Mapped(LastYearLibrary()));

  EXPECT_EQ(import.SposRozlicz(), trWspolne);
  EXPECT_EQ(
      import.LinkSymbolData(),
      QStringList({QStringLiteral(u"1_NIP_PESEL=80051712345"),
                   QStringLiteral(u"1_urzadskarb=Urząd Skarbowy Łódź-Bałuty"),
                   QStringLiteral(u"1_nazwisko=Żółkiewski"), QStringLiteral(u"1_imie1=Jędrzej"),
                   QStringLiteral(u"1_data_ur=1980-05-17"), QStringLiteral(u"1_miejsc=Łódź"),
                   QStringLiteral(u"1_kod_p=90-001"), QStringLiteral(u"2_NIP_PESEL=82030354321"),
                   QStringLiteral(u"2_urzadskarb=Urząd Skarbowy Łódź-Bałuty"),
                   QStringLiteral(u"2_nazwisko=Żółkiewska"), QStringLiteral(u"2_imie1=Małgorzata"),
                   // The second annex numbers its children from 7 on.
                   QStringLiteral(u"1_UPR01_PESEL=10211012345"),
                   QStringLiteral(u"1_UPR01_imie1=Zofia"), QStringLiteral(u"1_UPR02_imie1=Józef"),
                   QStringLiteral(u"1_UPR07_imie1=Łucja")}))
      << import.LinkSymbolData().join(u'\n').toStdString();

  const TRKwoty& k = import.RKwoty();
  EXPECT_EQ(k.P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych, Zl(1500));
  EXPECT_EQ(k.P37_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych, Zl(300) + 2500);
  EXPECT_EQ(k.Suma, Zl(1800) + 2500);  // 1500,00 + 300,25 = 1800,25

  // This year's PIT-37 with both annexes linked to it.
  ASSERT_EQ(import.Docs().Count(), 3);
  const TDoc* pit37 = import.Docs().GetDoc(0);
  EXPECT_EQ(pit37->Symbol(), QStringLiteral(u"PIT37_25"));
  EXPECT_EQ(pit37->Alias(), QStringLiteral(u"PIT37_25"));
  EXPECT_EQ(pit37->GetTekst(65535), QStringLiteral(u"3"));
  TTakSet joint;
  joint.set(2);
  EXPECT_EQ(pit37->GetTak(NrPolaPIT37OpodatkowIndywidualne()), joint);
  for (int i : {1, 2}) {
    const TDoc* pito = import.Docs().GetDoc(i);
    EXPECT_EQ(pito->Symbol(), QStringLiteral(u"PITO_23"));
    EXPECT_EQ(pito->Alias(), QStringLiteral("PITO_Z%1").arg(i));
    EXPECT_EQ(pito->MDID(), QStringList({pit37->Id()}));
    EXPECT_TRUE(pit37->LDID().contains(pito->Id()));
  }
}

TEST_F(Import2017, AnIndividualPit36GivesTheTaxpayerAloneAndTheResearchAmount) {
  const QString file = File("pit36.Vaxo2017NG");
  Save2017(file, Pit36WithPitD());
  TImport2017 import;
  ASSERT_TRUE(import.CzytajDane2017(file)) << import.Error().toStdString();
  EXPECT_FALSE(Mapped(LastYearLibrary()));
  EXPECT_EQ(import.SposRozlicz(), trPodatnika);
  // The spouse's part of a return filed alone is not taken.
  EXPECT_EQ(import.LinkSymbolData(), QStringList({QStringLiteral(u"1_NIP_PESEL=5260250274"),
                                                  QStringLiteral(u"1_nazwisko=Śliwińska")}));
  const TRKwoty& k = import.RKwoty();
  EXPECT_EQ(k.P36_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8, Zl(2000));
  EXPECT_EQ(k.P36_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych, Zl(120) + 5000);
  EXPECT_EQ(k.Suma, Zl(2120) + 5000);  // 2000,00 + 120,50 = 2120,50

  ASSERT_EQ(import.Docs().Count(), 2);
  const TDoc* pit36 = import.Docs().GetDoc(0);
  const TDoc* pitd = import.Docs().GetDoc(1);
  EXPECT_EQ(pit36->Symbol(), QStringLiteral(u"PIT36_26"));
  TTakSet alone;
  alone.set(1);
  EXPECT_EQ(pit36->GetTak(NrPolaPIT36OpodatkowIndywidualne()), alone);
  EXPECT_EQ(pitd->Symbol(), QStringLiteral(u"PITD_27"));
  EXPECT_EQ(pitd->Alias(), QStringLiteral(u"PITD"));
  EXPECT_EQ(pitd->MDID(), QStringList({pit36->Id()}));
  EXPECT_EQ(pitd->GetTekst(65535), QStringLiteral(u"1"));
}

TEST_F(Import2017, TheStoredKindWinsAndNoFormsAreMadeWhenNotAsked) {
  const QString file = File("separacja.Vaxo2017NG");
  std::vector<TForm> forms = Pit36WithPitD();
  forms[0].values.emplace_back(QStringLiteral(u"#65535"), QStringLiteral(u"5"));
  forms[0].values[0].second = QStringLiteral("001");
  Save2017(file, forms);
  TImport2017 import;
  import.NewFormul = false;
  ASSERT_TRUE(import.CzytajDane2017(file)) << import.Error().toStdString();
  EXPECT_EQ(import.SposRozlicz(), trSeparacja);
  EXPECT_EQ(import.Docs().Count(), 0);
  // The box still reads joint: the spouse's part is taken.
  EXPECT_TRUE(import.LinkSymbolData().contains(QStringLiteral(u"2_nazwisko=Nieużywany")));
}

TEST_F(Import2017, ADamagedOrForeignFileIsRefusedWithItsReasonAndTakesNothing) {
  const QString good = File("dobry.Vaxo2017NG");
  Save2017(good, Pit36WithPitD());
  TImport2017 import;
  ASSERT_TRUE(import.CzytajDane2017(good)) << import.Error().toStdString();
  const QStringList links = import.LinkSymbolData();
  const int docs = import.Docs().Count();

  QFile source(good);
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QByteArray bytes = source.readAll();
  source.close();

  // A flipped byte inside the first block's data.
  QByteArray flipped = bytes;
  const qsizetype data = flipped.indexOf('\n', flipped.indexOf("\xFE\xFE\xFE")) + 5;
  flipped[data] = static_cast<char>(flipped[data] ^ 0x55);
  // A file cut in the middle.
  const QByteArray cut = bytes.left(bytes.size() / 2);
  // A text file given the extension.
  const QByteArray text = "[Files]\r\nProjectSymbol=PIT37_24\r\n";

  const struct {
    const char* name;
    QByteArray content;
    const char* reason;
  } cases[] = {{"uszkodzony.Vaxo2017NG", flipped, "jest uszkodzony"},
               {"uciety.Vaxo2017NG", cut, "jest uszkodzony"},
               {"tekst.Vaxo2017NG", text, "jest uszkodzony"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile f(File(c.name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.content);
    f.close();
    EXPECT_FALSE(import.CzytajDane2017(File(c.name)));
    EXPECT_TRUE(
        import.Error().startsWith(QStringLiteral("Plik %1 ").arg(QString::fromLatin1(c.name))))
        << import.Error().toStdString();
    EXPECT_TRUE(import.Error().contains(QString::fromLatin1(c.reason)))
        << import.Error().toStdString();
    EXPECT_EQ(import.LinkSymbolData(), links);
    EXPECT_EQ(import.Docs().Count(), docs);
    EXPECT_FALSE(Mapped(LastYearLibrary()));
  }

  // This year's return in last year's folder.
  const QString foreign = File("obcy.Vaxo2017NG");
  {
    const auto container = vaxo::TK3VFile::Create(foreign.toStdString(), true);
    container->SetNoSave(false);
    vaxo::TStringList block;
    for (const char* l : {"[Files]", "ProjectSymbol=PIT37_25", "[FormulData]", "1=\"x\""})
      block.Add(l);
    container->AddBlock(block, true, {}, false);
    container->Flush();
  }
  EXPECT_FALSE(import.CzytajDane2017(foreign));
  EXPECT_EQ(import.Error(),
            QStringLiteral(u"Plik obcy.Vaxo2017NG nie zawiera formularzy programu Vaxo 2017."));
  EXPECT_EQ(import.LinkSymbolData(), links);
}

TEST_F(Import2017, AFailureInALaterFormUndoesTheEarlierOnesAndReleasesTheLibrary) {
  const QString file = File("zla_kwota.Vaxo2017NG");
  std::vector<TForm> forms = JointPit37WithPitO();
  forms.push_back({"PIT36_25",
                   "PIT36_25_M",
                   {{P36("PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"),
                     QStringLiteral(u"dwieście")}}});
  Save2017(file, forms);
  TImport2017 import;
  EXPECT_FALSE(import.CzytajDane2017(file));
  EXPECT_EQ(import.Error(), QStringLiteral(u"\"dwieście\" nie jest poprawną kwotą."));
  EXPECT_TRUE(import.LinkSymbolData().isEmpty());
  EXPECT_EQ(import.Docs().Count(), 0);
  EXPECT_EQ(import.RKwoty().Suma, 0);
  EXPECT_FALSE(Mapped(LastYearLibrary()));
}

TEST(ImportAmounts, BlanksGoAndACommaIsTheDecimalPoint) {
  EXPECT_EQ(ParseImportAmount(QStringLiteral(u"1 234,56")), 12345600);
  EXPECT_EQ(ParseImportAmount(QStringLiteral(u"-0.5")), -5000);
  EXPECT_EQ(ParseImportAmount(QStringLiteral(u"12.3456")), 123456);
  EXPECT_THROW(ParseImportAmount(QStringLiteral(u"12zł")), vaxo::Exception);
  EXPECT_DOUBLE_EQ(ParseImportFloat(QStringLiteral(u"2,5")), 2.5);
}

}  // namespace import_2017_test
}  // namespace app

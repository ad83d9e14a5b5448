// Last year's returns read through last year's calculation library. The
// files are written here as last year's program saved them: one block per
// form, its positions numbered by last year's library itself.
#include "app/modules/imports/import_2017.h"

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

TEST_F(Import2017, BusinessAnnexesGiveTheirFirmsAndThisYearsForms) {
  const QString file = File("firmy.Vaxo2017NG");
  Save2017(file, BusinessAnnexesWithPitD());
  TImport2017 import;
  ASSERT_TRUE(import.CzytajDane2017(file)) << import.Error().toStdString();
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
  EXPECT_EQ(import.SposRozlicz(), trPodatnika);
  // Two businesses and three partnerships an annex: the second annex
  // numbers them on from 3 and from 4.
  EXPECT_EQ(import.LinkSymbolData(),
            QStringList({QStringLiteral(u"1_DG01_rodz_dzial=Usługi księgowe"),
                         QStringLiteral(u"1_DG01_REGON=123456785"),
                         QStringLiteral(u"1_DG02_miejsce_prow=Gdańsk"),
                         QStringLiteral(u"1_SPDG01_nazwa=Źródło s.c."),
                         QStringLiteral(u"1_SPDG01_nip=5260250274"),
                         QStringLiteral(u"1_DG03_rodz_dzial=Ślusarstwo"),
                         QStringLiteral(u"1_SPDG06_miejsce_prow=Kraków"),
                         QStringLiteral(u"2_DG02_REGON=987654321")}))
      << import.LinkSymbolData().join(u'\n').toStdString();
  EXPECT_EQ(import.RKwoty().Suma, 0);

  ASSERT_EQ(import.Docs().Count(), 4);
  const struct {
    const char* symbol;
    const char* alias;
  } made[] = {{"PITB_16", "PITB_Z1"},
              {"PITB_16", "PITB_Z2"},
              {"PITB_16", "PITB_M_Z1"},
              {"PITD_27", "PITD"}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TDoc* d = import.Docs().GetDoc(i);
    EXPECT_EQ(d->Symbol(), QString::fromLatin1(made[i].symbol));
    EXPECT_EQ(d->Alias(), QString::fromLatin1(made[i].alias));
    EXPECT_EQ(d->GetTekst(65535), QStringLiteral("1"));
    // No main form was made before them in this file: they stay unlinked.
    EXPECT_TRUE(d->MDID().isEmpty());
  }
}

TEST_F(Import2017, WithoutNewFormsOnlyTheValuesAreTaken) {
  const QString file = File("firmy.Vaxo2017NG");
  Save2017(file, BusinessAnnexesWithPitD());
  TImport2017 import;
  import.NewFormul = false;
  ASSERT_TRUE(import.CzytajDane2017(file)) << import.Error().toStdString();
  EXPECT_EQ(import.Docs().Count(), 0);
  EXPECT_EQ(import.LinkSymbolData().size(), 8);
}

TEST_F(Import2017, ADamagedOrForeignFileIsRefusedWithItsReasonAndTakesNothing) {
  const QString good = File("dobry.Vaxo2017NG");
  Save2017(good, BusinessAnnexesWithPitD());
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
    EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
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

TEST_F(Import2017, AFormTheLibraryCannotNumberStopsTheImportAndTakesNothing) {
  // Last year's library does not number the PIT-36 of 2017: its first path
  // stops the import after the annexes before it were converted.
  const QString file = File("pit36.Vaxo2017NG");
  std::vector<TForm> forms = BusinessAnnexesWithPitD();
  forms.push_back({"PIT36_25", "PIT36_25_M", {{QStringLiteral("#65535"), QStringLiteral("4")}}});
  Save2017(file, forms);
  TImport2017 import;
  EXPECT_FALSE(import.CzytajDane2017(file));
  EXPECT_TRUE(import.Error().startsWith(QStringLiteral("Nie znaleziono symbolu: PIT36.")))
      << import.Error().toStdString();
  EXPECT_TRUE(import.LinkSymbolData().isEmpty());
  EXPECT_EQ(import.Docs().Count(), 0);
  EXPECT_EQ(import.SposRozlicz(), trPodatnika);
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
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

// Last year's returns read through last year's calculation library. The
// files are written here as last year's program saved them: one block per
// form, its positions numbered by last year's library itself.
#include "app/modules/imports/import_2017.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/framework/util/text/text_routines.h"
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

TEST_F(Import2017, Pit36LPit38AndPit28GiveThePersonTheirAmountsAndThisYearsForms) {
  const QString file = dir.filePath(QStringLiteral(u"Wójcik.Vaxo2017NG"));
  Save2017(file, Pit36LPit38Pit28OfATaxpayerAlone());
  TImport2017 import;
  ASSERT_TRUE(import.CzytajDane2017(file)) << import.Error().toStdString();
  EXPECT_FALSE(LastYearLibraryHeld());
  EXPECT_FALSE(LastYearLibraryMapped());
  EXPECT_EQ(import.SposRozlicz(), trPodatnika);
  // The PIT-36L gives the five identity values it has, the PIT-38 its
  // address as well; the PESEL met again is kept once, the PIT-28's NIP is
  // added to it. The PIT-28/A is the first business of the lump sum; the
  // ZAP-3 gives nothing.
  EXPECT_EQ(import.LinkSymbolData(),
            QStringList({QStringLiteral("1_NIP_PESEL=02070803628;5260250274"),
                         QStringLiteral(u"1_urzadskarb=Urząd Skarbowy Łódź-Bałuty"),
                         QStringLiteral(u"1_nazwisko=Wójcik"), QStringLiteral(u"1_imie1=Bożena"),
                         QStringLiteral("1_kraj=POLSKA"), QStringLiteral(u"1_miejsc=Łódź"),
                         QStringLiteral(u"1_DG2801_rodz_dzial=Handel obwoźny"),
                         QStringLiteral(u"1_DG2801_miejsce_prow=Zamość")}))
      << import.LinkSymbolData().join(u'\n').toStdString();
  const TRKwoty& k = import.RKwoty();
  EXPECT_EQ(k.P36L_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8, Zl(1234) + 5600);
  EXPECT_EQ(k.P36L_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8_M, 0);
  EXPECT_EQ(k.P28_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych, Zl(800));
  EXPECT_EQ(k.P28_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych, Zl(45) + 5000);
  EXPECT_EQ(k.P36_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8, 0);
  // 1234.56 + 800.00 + 45.50 = 2080.06
  EXPECT_EQ(k.Suma, Zl(2080) + 600);

  ASSERT_EQ(import.Docs().Count(), 4);
  const struct {
    const char* symbol;
    const char* alias;
  } made[] = {{"P36L_15", "P36L_15"},
              {"PIT38_13", "PIT38_13"},
              {"P28_21", "P28_21"},
              {"P28A_18", "PIT28A_Z1"}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TDoc* d = import.Docs().GetDoc(i);
    EXPECT_EQ(d->Symbol(), QString::fromLatin1(made[i].symbol));
    EXPECT_EQ(d->Alias(), QString::fromLatin1(made[i].alias));
    EXPECT_EQ(d->GetTekst(65535), QStringLiteral("1"));
  }
  const TDoc* pit28 = import.Docs().GetDoc(2);
  const TDoc* pit28a = import.Docs().GetDoc(3);
  EXPECT_EQ(pit28a->MDID(), QStringList({pit28->Id()}));
  EXPECT_EQ(pit28->LDID(), QStringList({pit28a->Id()}));
}

TEST_F(Import2017, AJointPit36LMakesNoFormButGivesItsPersonAndAmount) {
  // Spouses filing jointly (3): this year's PIT-36L is for a person alone
  // or for each spouse separately, so none is made; the spouse's fifth
  // PIT-28/A has no counterpart this year, the taxpayer's tenth has.
  const std::vector<TForm> forms = {
      {"P36L_14",
       "P36L_14",
       {{QStringLiteral("#65535"), QStringLiteral("3")},
        {QStringLiteral("PIT36L.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
         QStringLiteral(u"Kędzierski")},
        {QStringLiteral("PIT36L.PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"),
         QStringLiteral("500.00")}}},
      {"P36L_14",
       "P36L_14_M",
       {{QStringLiteral("#65535"), QStringLiteral("3")},
        {QStringLiteral("PIT36L.PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"),
         QStringLiteral("250.10")}}},
      {"P28A_17", "PIT28A_MAL_Z5", {{Pit28A("PIT28A_Rodzaj.Tekst"), QStringLiteral(u"Gęsi")}}},
      {"P28A_17",
       "PIT28A_Z10",
       {{Pit28A("PIT28A_MiejsceProwadzenia.Tekst"), QStringLiteral(u"Żyrardów")}}},
  };
  const QString file = File("wspolny36l.Vaxo2017NG");
  Save2017(file, forms);
  TImport2017 import;
  ASSERT_TRUE(import.CzytajDane2017(file)) << import.Error().toStdString();
  EXPECT_EQ(import.SposRozlicz(), trWspolne);
  EXPECT_EQ(import.LinkSymbolData(),
            QStringList({QStringLiteral(u"1_nazwisko=Kędzierski"),
                         QStringLiteral(u"2_DG2805_rodz_dzial=Gęsi"),
                         QStringLiteral(u"1_DG2810_miejsce_prow=Żyrardów")}))
      << import.LinkSymbolData().join(u'\n').toStdString();
  EXPECT_EQ(import.RKwoty().P36L_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8, Zl(500));
  EXPECT_EQ(import.RKwoty().P36L_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8_M,
            Zl(250) + 1000);
  // 500.00 + 250.10 = 750.10
  EXPECT_EQ(import.RKwoty().Suma, Zl(750) + 1000);
  ASSERT_EQ(import.Docs().Count(), 1);
  EXPECT_EQ(import.Docs().GetDoc(0)->Symbol(), QStringLiteral("P28A_18"));
  EXPECT_EQ(import.Docs().GetDoc(0)->Alias(), QStringLiteral("PIT28A_Z10"));
  EXPECT_EQ(import.Docs().GetDoc(0)->GetTekst(65535), QStringLiteral("3"));
  EXPECT_FALSE(LastYearLibraryHeld());
}

TEST_F(Import2017, AnAmountThatIsNoNumberStopsTheImportAndTakesNothing) {
  // The forms before the PIT-28 converted, then its housing amount, damaged
  // in the file, is no number: nothing of the file is taken.
  const QString file = File("zla_kwota.Vaxo2017NG");
  std::vector<TForm> forms = SeparatePit36WithPitD();
  forms.push_back({"P28_20",
                   "P28_20",
                   {{QStringLiteral("PIT28.PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast.Kwota"),
                     QStringLiteral(u"1 5OO,00")}}});
  Save2017(file, forms);
  TImport2017 import;
  EXPECT_FALSE(import.CzytajDane2017(file));
  // The file, the form and the position are named.
  const QString error = import.Error();
  const QString start = QStringLiteral("Plik zla_kwota.Vaxo2017NG, formularz P28_20, pozycja ");
  const QString end = QStringLiteral(u": \"1 5OO,00\" nie jest poprawną kwotą.");
  ASSERT_TRUE(error.startsWith(start) && error.endsWith(end)) << error.toStdString();
  bool number = false;
  EXPECT_GT(error.mid(start.size(), error.size() - start.size() - end.size()).toInt(&number), 0);
  EXPECT_TRUE(number) << error.toStdString();
  EXPECT_TRUE(import.LinkSymbolData().isEmpty());
  EXPECT_EQ(import.Docs().Count(), 0);
  EXPECT_EQ(import.RKwoty().Suma, 0);
  EXPECT_EQ(import.SposRozlicz(), trPodatnika);
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
  EXPECT_FALSE(LastYearLibraryHeld());
}

// More forms than last year's program ever wrote (303 PIT/O froze the
// window for a minute) are refused before any is converted, naming the file
// and the limit.
TEST_F(Import2017, AFileOfMoreFormsThanLastYearsProgramWroteIsRefusedAtOnce) {
  const QString file = File("za_duzo.Vaxo2017NG");
  std::vector<TForm> forms = JointPit37WithPitO();
  // Every annex a copy of its own: the taxpayer's and the spouse's PIT/B
  // and PIT/ZG, fifty of each kind.
  std::deque<std::string> aliases;
  for (const char* stem : {"PITB_Z", "PITB_M_Z", "PITZG_Z", "PITZG_M_Z"})
    for (int n = 1; n <= 50 && forms.size() < 201; ++n) {
      aliases.push_back(stem + std::to_string(n));
      forms.push_back({stem[3] == 'B' ? "PITB_15" : "PITZG_5C", aliases.back().c_str(), {}});
    }
  ASSERT_EQ(forms.size(), 201u);
  Save2017(file, forms);
  TImport2017 import;
  EXPECT_FALSE(import.CzytajDane2017(file));
  EXPECT_EQ(import.Error(),
            QStringLiteral(u"Plik za_duzo.Vaxo2017NG zawiera więcej niż 200 formularzy - tylu nie "
                           u"zapisuje program Vaxo 2017, plik nie zostanie zaimportowany."));
  EXPECT_TRUE(import.LinkSymbolData().isEmpty());
  EXPECT_EQ(import.Docs().Count(), 0);
  EXPECT_FALSE(LastYearLibraryHeld());
  // Two hundred forms are still a file of last year's program.
  forms.resize(200);
  Save2017(file, forms);
  TImport2017 fits;
  EXPECT_TRUE(fits.CzytajDane2017(file)) << fits.Error().toStdString();
}

// Blocks that each inflate to megabytes: the file as a whole may hold no
// more than last year's largest files, and is refused as it is read, with
// the file and the limit named; a file just under the budget is read.
TEST_F(Import2017, AFileThatInflatesPastItsBudgetIsRefusedNamingTheLimit) {
  const QString file = dir.filePath(QStringLiteral(u"rozdęty.Vaxo2017NG"));
  std::deque<std::string> aliases;
  const QString twoMiB(2 << 20, u'7');
  for (const int blocks : {17, 15}) {
    std::vector<TForm> forms = JointPit37WithPitO();
    for (int n = 1; n <= blocks; ++n) {
      aliases.push_back("PITB_Z" + std::to_string(n));
      forms.push_back({"PITB_15", aliases.back().c_str(), {{QStringLiteral("#1"), twoMiB}}});
    }
    Save2017(file, forms);
    TImport2017 import;
    const bool read = import.CzytajDane2017(file);
    if (blocks * 2 > 32) {  // 17 * 2 MiB = 34 MiB, past the 32 MiB of the budget
      EXPECT_FALSE(read);
      EXPECT_EQ(import.Error(),
                QStringLiteral(u"Dane w pliku rozdęty.Vaxo2017NG po rozpakowaniu przekraczają "
                               u"32 MB - tylu nie zapisuje program Vaxo 2017, plik nie zostanie "
                               u"zaimportowany."));
      EXPECT_EQ(import.Docs().Count(), 0);
      EXPECT_TRUE(import.LinkSymbolData().isEmpty());
    } else {  // 15 * 2 MiB = 30 MiB
      EXPECT_TRUE(read) << import.Error().toStdString();
      EXPECT_EQ(import.Docs().Count(), 3 + blocks);
    }
  }
}

// The same annex twice, or a numbered annex past the copies last year's
// program made of its kind, is no file it wrote: refused before anything is
// converted, instead of hanging hundreds of PIT/O on one return.
TEST_F(Import2017, ARepeatedAliasOrAnAnnexPastItsKindsCountIsRefused) {
  const struct {
    const char* symbol;
    const char* alias;
    const char16_t* error;  // nullptr: the file is read
  } cases[] = {
      {"PITO_22A", "PITO_Z1",
       u"Plik załączniki.Vaxo2017NG zawiera więcej niż jeden formularz PITO_Z1 - takiego pliku "
       u"nie zapisuje program Vaxo 2017, plik nie zostanie zaimportowany."},
      {"PITO_22A", "PITO_M_Z1",
       u"Plik załączniki.Vaxo2017NG zawiera więcej niż jeden formularz PITO_M_Z1 - takiego "
       u"pliku nie zapisuje program Vaxo 2017, plik nie zostanie zaimportowany."},
      {"PITO_22A", "PITO_Z21",
       u"Plik załączniki.Vaxo2017NG zawiera załącznik PITO_Z21, a takich załączników może być "
       u"najwyżej 20 - takiego pliku nie zapisuje program Vaxo 2017, plik nie zostanie "
       u"zaimportowany."},
      {"PITO_22A", "PITO_Z0",
       u"Plik załączniki.Vaxo2017NG zawiera załącznik PITO_Z0, a takich załączników może być "
       u"najwyżej 20 - takiego pliku nie zapisuje program Vaxo 2017, plik nie zostanie "
       u"zaimportowany."},
      {"PITO_22A", "PITO_Z99999999999",
       u"Plik załączniki.Vaxo2017NG zawiera załącznik PITO_Z99999999999, a takich załączników "
       u"może być najwyżej 20 - takiego pliku nie zapisuje program Vaxo 2017, plik nie zostanie "
       u"zaimportowany."},
      {"PITM_7B", "PITM_Z3",
       u"Plik załączniki.Vaxo2017NG zawiera załącznik PITM_Z3, a takich załączników może być "
       u"najwyżej 2 - takiego pliku nie zapisuje program Vaxo 2017, plik nie zostanie "
       u"zaimportowany."},
      {"PITO_22A", "PITO_Z20", nullptr},
      {"PITM_7B", "PITM_Z2", nullptr},
  };
  const QString file = dir.filePath(QStringLiteral(u"załączniki.Vaxo2017NG"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alias);
    std::vector<TForm> forms = JointPit37WithPitO();
    forms.push_back({c.symbol, c.alias, {}});
    Save2017(file, forms);
    TImport2017 import;
    if (c.error == nullptr) {
      EXPECT_TRUE(import.CzytajDane2017(file)) << import.Error().toStdString();
      EXPECT_EQ(import.Docs().Count(), 4);
      continue;
    }
    EXPECT_FALSE(import.CzytajDane2017(file));
    EXPECT_EQ(import.Error(), QString::fromUtf16(c.error));
    EXPECT_EQ(import.Docs().Count(), 0);
    EXPECT_FALSE(LastYearLibraryHeld());
  }
}

// Last year's library is loaded once for the whole file: every form is
// converted while the import holds it.
class TImport2017Watched : public TImport2017 {
 public:
  void KonwertujFormularz(const QStringList& Lines, const QString& Symbol,
                          const QString& Alias) override {
    heldBefore.push_back(UtilsGlobalRec2017OrNull() != nullptr);
    TImport2017::KonwertujFormularz(Lines, Symbol, Alias);
  }
  std::vector<bool> heldBefore;
};

TEST_F(Import2017, LastYearsLibraryIsLoadedOnceForTheWholeFile) {
  const QString file = File("raz.Vaxo2017NG");
  Save2017(file, JointPit37WithPitO());
  TImport2017Watched import;
  ASSERT_TRUE(import.CzytajDane2017(file)) << import.Error().toStdString();
  EXPECT_EQ(import.heldBefore, std::vector<bool>(3, true));
  EXPECT_FALSE(LastYearLibraryHeld());
}

TEST_F(Import2017, AJointPit37WithPitOGivesBothPersonsTheChildrenAndTheHousingAmounts) {
  const QString file = dir.filePath(QStringLiteral(u"Żółtowscy.Vaxo2017NG"));
  Save2017(file, JointPit37WithPitO());
  EXPECT_FALSE(LastYearLibraryHeld());
  TImport2017 import;
  ASSERT_TRUE(import.CzytajDane2017(file)) << import.Error().toStdString();
  EXPECT_FALSE(LastYearLibraryHeld());
  EXPECT_FALSE(LastYearLibraryMapped());
  // Group 6 read "001": spouses filing jointly, so the spouse is taken too.
  EXPECT_EQ(import.SposRozlicz(), trWspolne);
  const QString office = QStringLiteral(u"Urząd Skarbowy Warszawa-Śródmieście");
  EXPECT_EQ(
      import.LinkSymbolData(),
      QStringList(
          {QStringLiteral("1_NIP_PESEL=44051401458"), "1_urzadskarb=" + office,
           QStringLiteral(u"1_nazwisko=Żółtowski"), QStringLiteral(u"1_imie1=Łukasz"),
           QStringLiteral("1_data_ur=14-05-1944"), QStringLiteral("1_miejsc=Warszawa"),
           QStringLiteral("1_poczta=Warszawa 1"), QStringLiteral("2_NIP_PESEL=46021207643"),
           "2_urzadskarb=" + office, QStringLiteral(u"2_nazwisko=Żółtowska"),
           QStringLiteral(u"2_imie1=Jadwiga"), QStringLiteral("1_UPR01_PESEL=10271512346"),
           QStringLiteral(u"1_UPR01_imie1=Ździsław"), QStringLiteral(u"1_UPR02_nazwisko=Żółtowska"),
           QStringLiteral("1_UPR02_data_ur=03-09-2012"), QStringLiteral(u"2_UPR01_imie1=Bożena")}))
      << import.LinkSymbolData().join(u'\n').toStdString();
  // 1500.00 + 320.50 = 1820.50, the PIT-37's; nothing else is carried.
  const TRKwoty& k = import.RKwoty();
  EXPECT_EQ(k.P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych, Zl(1500));
  EXPECT_EQ(k.P37_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych, Zl(320) + 5000);
  EXPECT_EQ(k.P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M, 0);
  EXPECT_EQ(k.P36_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych, 0);
  EXPECT_EQ(k.Suma, Zl(1820) + 5000);

  ASSERT_EQ(import.Docs().Count(), 3);
  const TDoc* pit37 = import.Docs().GetDoc(0);
  EXPECT_EQ(pit37->Symbol(), QStringLiteral("PIT37_25"));
  EXPECT_EQ(pit37->Alias(), QStringLiteral("PIT37_25"));
  EXPECT_EQ(pit37->GetTekst(65535), QStringLiteral("3"));
  // Jointly: the second box of this year's group.
  EXPECT_EQ(pit37->GetData(NrPolaPIT37OpodatkowIndywidualne()), QStringLiteral("001"));
  const TDoc* pito = import.Docs().GetDoc(1);
  EXPECT_EQ(pito->Symbol(), QStringLiteral("PITO_23"));
  EXPECT_EQ(pito->Alias(), QStringLiteral("PITO_Z1"));
  EXPECT_EQ(pito->MDID(), QStringList({pit37->Id()}));
  // Filing jointly, the spouse's PIT/O belongs to the joint return: left
  // without one, it and its child would be carried nowhere.
  const TDoc* pitoM = import.Docs().GetDoc(2);
  EXPECT_EQ(pitoM->Alias(), QStringLiteral("PITO_M_Z1"));
  EXPECT_EQ(pitoM->MDID(), QStringList({pit37->Id()}));
  EXPECT_EQ(pit37->LDID(), QStringList({pito->Id(), pitoM->Id()}));
}

TEST_F(Import2017, SeparatePit36WithPitDGiveEachPersonsAmountsAndLinkThePitD) {
  const QString file = dir.filePath(QStringLiteral(u"Gęsiarze.Vaxo2017NG"));
  Save2017(file, SeparatePit36WithPitD());
  TImport2017 import;
  ASSERT_TRUE(import.CzytajDane2017(file)) << import.Error().toStdString();
  EXPECT_FALSE(LastYearLibraryHeld());
  EXPECT_FALSE(LastYearLibraryMapped());
  EXPECT_EQ(import.SposRozlicz(), trMalzonkow);
  // The taxpayer's return gives the "1_" keys only (its group is not a
  // joint one); the spouse's own return gives "2_" with "kraj" in small
  // letters.
  EXPECT_EQ(
      import.LinkSymbolData(),
      QStringList({QStringLiteral("1_NIP_PESEL=5260250274"), QStringLiteral("1_Kraj=POLSKA"),
                   QStringLiteral(u"1_nazwisko=Gęsiarz"), QStringLiteral("2_NIP_PESEL=81100216357"),
                   QStringLiteral("2_kraj=POLSKA"), QStringLiteral(u"2_nazwisko=Gęsiarz-Łącka")}))
      << import.LinkSymbolData().join(u'\n').toStdString();
  const TRKwoty& k = import.RKwoty();
  EXPECT_EQ(k.P36_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych, Zl(2000));
  EXPECT_EQ(k.P36_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych, Zl(150) + 2500);
  EXPECT_EQ(k.P36_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8, Zl(7300) + 4000);
  // The spouse's own return fills the spouse's amounts.
  EXPECT_EQ(k.P36_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M, Zl(500));
  EXPECT_EQ(k.P36_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M, 0);
  EXPECT_EQ(k.P36_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8_M, Zl(99) + 9900);
  EXPECT_EQ(k.P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych, 0);
  // 2000.00 + 150.25 + 7300.40 + 500.00 + 99.99 = 10050.64
  EXPECT_EQ(k.Suma, Zl(10050) + 6400);

  ASSERT_EQ(import.Docs().Count(), 3);
  const TDoc* pit36 = import.Docs().GetDoc(0);
  const TDoc* pit36M = import.Docs().GetDoc(1);
  const TDoc* pitd = import.Docs().GetDoc(2);
  EXPECT_EQ(pit36->Symbol(), QStringLiteral("PIT36_26"));
  EXPECT_EQ(pit36->Alias(), QStringLiteral("PIT36_26"));
  EXPECT_EQ(pit36M->Symbol(), QStringLiteral("PIT36_26"));
  EXPECT_EQ(pit36M->Alias(), QStringLiteral("PIT36_26_M"));
  EXPECT_EQ(pitd->Symbol(), QStringLiteral("PITD_27"));
  for (const TDoc* d : {pit36, pit36M, pitd}) EXPECT_EQ(d->GetTekst(65535), QStringLiteral("4"));
  // Separately: each return's group has its first box.
  for (const TDoc* d : {pit36, pit36M})
    EXPECT_EQ(d->GetData(NrPolaPIT36OpodatkowIndywidualne()), QStringLiteral("01"));
  EXPECT_EQ(pitd->MDID(), QStringList({pit36->Id(), pit36M->Id()}));
}

// Each copy of the taxpayer's PIT/O holds six children: the copies number
// them on, so the second copy's children are 7 to 12 and the third's start
// at 13. The PIT/O of a PIT-28 becomes this year's PIT/O under its own
// alias.
TEST_F(Import2017, ThePitOCopiesNumberTheirChildrenOnAndThePit28sPitOKeepsItsKind) {
  const QString file = dir.filePath(QStringLiteral(u"Dzieci Ślązaków.Vaxo2017NG"));
  Save2017(file, {{"PITO_22A",
                   "PITO_Z1",
                   {{Child(1, "PITO_ImieDziecka.Tekst"), QStringLiteral(u"Łucja")},
                    {Child(6, "PITO_ImieDziecka.Tekst"), QStringLiteral(u"Żaneta")}}},
                  {"PITO_22A",
                   "PITO_Z2",
                   {{Child(1, "PITO_ImieDziecka.Tekst"), QStringLiteral(u"Ćwirek")},
                    {Child(6, "PITO_PESELDziecka.Tekst"), QStringLiteral("15231512347")}}},
                  {"PITO_22A",
                   "PITO_Z3",
                   {{Child(1, "PITO_NazwiskoDziecka.Tekst"), QStringLiteral(u"Ślązak")}}},
                  {"PITO_22A", "PITO_28_Z3", {}}});
  TImport2017 import;
  ASSERT_TRUE(import.CzytajDane2017(file)) << import.Error().toStdString();
  EXPECT_FALSE(LastYearLibraryHeld());
  const QStringList children = import.LinkSymbolData().filter(QStringLiteral("_UPR"));
  // copy 1: 1 and 6; copy 2: 6 + 1 = 7 and 6 + 6 = 12; copy 3: 12 + 1 = 13
  EXPECT_EQ(children, QStringList({QStringLiteral(u"1_UPR01_imie1=Łucja"),
                                   QStringLiteral(u"1_UPR06_imie1=Żaneta"),
                                   QStringLiteral(u"1_UPR07_imie1=Ćwirek"),
                                   QStringLiteral("1_UPR12_PESEL=15231512347"),
                                   QStringLiteral(u"1_UPR13_nazwisko=Ślązak")}))
      << import.LinkSymbolData().join(u'\n').toStdString();
  ASSERT_EQ(import.Docs().Count(), 4);
  const TDoc* pit28PitO = import.Docs().GetDoc(3);
  EXPECT_EQ(pit28PitO->Symbol(), QStringLiteral("PITO_23"));
  EXPECT_EQ(pit28PitO->Alias(), QStringLiteral("PITOP28_Z3"));
}

TEST_F(Import2017, LastYearsLibraryNumbersEveryPositionTheImportReads) {
  // A path it did not know would stop the import of every file that holds
  // such a form.
  const QStringList paths = Import2017AnalyticPaths();
  ASSERT_GT(paths.size(), 100);
  TLastYearLibraryUse library;
  QStringList unknown;
  for (const QString& path : paths) try {
      if (library.Rec().FindNum(path) == 0) unknown << path;
    } catch (const vaxo::Exception&) {
      unknown << path;
    }
  EXPECT_TRUE(unknown.isEmpty()) << unknown.join(u'\n').toStdString();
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

// The readers of the accounting program's files: their texts in code page
// 1250, the refusal of a damaged file, the names and dates of its data, and
// the income book's PIT-5 forms assembled for the annual return.
#include "app/modules/imports/ledgora/ledgora_files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <limits>
#include <string>
#include <string_view>

#include "app/framework/ini/ini_file.h"
#include "app/modules/imports/ledgora/ledgora_access.h"
#include "app/modules/imports/ledgora/ledgora_income_book.h"
#include "app/modules/imports/ledgora/ledgora_taxpayers.h"
#include "ledgora_fixture.h"
#include "shared/exception.h"
#include "shared/interface.h"
#include "shared/ldq_db_access.h"

namespace app {
namespace ledgora_files_test {

using namespace ledgora_fixture;

struct LedgoraFiles : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(LedgoraFiles, TaxpayersAreReadInCodePage1250AndNumberedByTheirFolders) {
  ASSERT_TRUE(WriteLedgoraFile(Path(QStringLiteral("sPodat.ini")),
                               {QStringLiteral("; spis podatników"), QStringLiteral("[nazwy]"),
                                QStringLiteral(u"DANE0012.OBS=Źrebiec Łucja"),
                                QStringLiteral(u"DANE0003.OBS=Ąbrowski Żelisław"),
                                QStringLiteral("[inne]"), QStringLiteral("x=1")}));
  const QList<TLDQListEntry> list = LDQOldTaxpayers(dir.path(), false);
  // Sorted by caption: "0003. ..." before "0012. ...".
  EXPECT_EQ(list, (QList<TLDQListEntry>{
                      {QStringLiteral("DANE0003.OBS"), QStringLiteral(u"0003. Ąbrowski Żelisław")},
                      {QStringLiteral("DANE0012.OBS"), QStringLiteral(u"0012. Źrebiec Łucja")}}));
  // The search takes the number and the name without blanks and full stops.
  EXPECT_TRUE(LDQSearchMatches(QStringLiteral("0012"), QStringLiteral(u"Źrebiec Łucja"),
                               QStringLiteral(u"12źrebiecł")));
  EXPECT_TRUE(LDQSearchMatches(QStringLiteral("0012"), QStringLiteral(u"Źrebiec Łucja"),
                               QStringLiteral(u"ŁUCJA")));
  EXPECT_FALSE(LDQSearchMatches(QStringLiteral("0012"), QStringLiteral(u"Źrebiec Łucja"),
                                QStringLiteral(u"0003")));
  // A missing file is an empty list; the forms picker then offers the forms
  // program's own data folder.
  EXPECT_TRUE(LDQOldTaxpayers(Path(QStringLiteral("brak")), false).isEmpty());
  EXPECT_EQ(
      LDQOldTaxpayers(Path(QStringLiteral("brak")), true),
      (QList<TLDQListEntry>{{QStringLiteral("DANE0001.OBS"),
                             QStringLiteral("0001. Katalog danych programu Formularze Orvex")}}));
}

TEST_F(LedgoraFiles, ADamagedFileIsRefusedNamingTheFileAndTheLine) {
  const struct {
    const char* name;
    QByteArray bytes;
    int line;
    const char* why;
  } cases[] = {
      {"zero.ini", QByteArray("[nazwy]\r\nDANE0001.OBS=Kowal") + QByteArray(1, '\0') + "ski\r\n", 2,
       "kodzie 0"},
      {"sekcja.ini", "[nazwy]\r\nDANE0001.OBS=Nowak\r\n[warianty\r\n", 3, "nazwa sekcji"},
      {"bez_rownosci.ini", "[nazwy]\r\nDANE0001.OBS=Nowak\r\nDANE0002.OBS\r\n", 3, "\"=\""},
      {"poza.ini", "DANE0001.OBS=Nowak\r\n[nazwy]\r\n", 1, "przed pierwszą sekcją"},
      {"bez_nazwy.ini", "[nazwy]\r\n=Nowak\r\n", 2, "bez nazwy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = Path(QString::fromLatin1(c.name));
    ASSERT_TRUE(WriteBytes(file, c.bytes));
    try {
      const TLedgoraIni ini(file);
      ADD_FAILURE() << "read";
    } catch (const vaxo::Exception& e) {
      const QString text = QString::fromStdString(e.Message());
      EXPECT_TRUE(text.startsWith(QStringLiteral("Plik %1 jest uszkodzony (wiersz %2)")
                                      .arg(QDir::toNativeSeparators(file))
                                      .arg(c.line)))
          << e.Message();
      EXPECT_TRUE(text.contains(QString::fromUtf8(c.why))) << e.Message();
    }
  }
}

TEST_F(LedgoraFiles, LedgorasNamesAndDatesBecomeTheProgramsLines) {
  const struct {
    const char* name;
    const char* value;
    const char* line;
  } cases[] = {
      // 1899-12-30 to 1970-01-01: 25569 days; + 31 (January) + 28
      // (February) + 14 = 25642.
      {"dataUr", "15-03-1970", "data_ur=25642"},
      {"DATAUR", "brak", "data_ur=brak"},
      {"NIP_f", "526-025-02-74", "nip=526-025-02-74"},
      {"kodPoczt_f", "00-950", "kod_p=00-950"},
      {"IMIE", "Łukasz", "imie1=Łukasz"},
      {"NAZWAUS", "Urząd Skarbowy Łódź-Bałuty", "urzadSkarb=Urząd Skarbowy Łódź-Bałuty"},
      {"pesel", "44051401458", "pesel=44051401458"},
      // 1899-12-30 to 2000-01-01: 36526 days; + 31 + 29 (a leap year) = 36586.
      {"dataZatr", "01-03-2000", "dataZatr=36586"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LDQNameValueLine(QString::fromUtf8(c.name), QString::fromUtf8(c.value)),
              QString::fromUtf8(c.line));
}

TEST_F(LedgoraFiles, TheOldEditionsTaxpayerDataComeMappedFromTheirVariant) {
  const QString podat = Path(QStringLiteral("DANE0007.OBS/"));
  ASSERT_TRUE(
      WriteLedgoraFile(podat + QStringLiteral("danest.dta"),
                       {QStringLiteral("[warianty]"), QStringLiteral("1=Podstawowy"),
                        QStringLiteral(u"2=Po ślubie"), QStringLiteral("[wariant-2]"),
                        QStringLiteral(u"nazwisko=Wójcik-Żak"), QStringLiteral("IMIE=Józefa"),
                        QStringLiteral("dataUr=29-02-1980"), QStringLiteral("Mie=Gniezno")}));
  EXPECT_EQ(LDQOldVariants(podat).size(), 2);
  // 1899-12-30 to 1980-01-01: 29221 days; + 31 + 28 = 29280.
  EXPECT_EQ(LDQOldTaxpayerData(podat, QStringLiteral("2")),
            QStringList({QStringLiteral(u"nazwisko=Wójcik-Żak"), QStringLiteral(u"imie1=Józefa"),
                         QStringLiteral("data_ur=29280"), QStringLiteral("miejsc=Gniezno")}));
  EXPECT_TRUE(LDQOldTaxpayerData(podat, QStringLiteral("3")).isEmpty());
}

// The income book of a single mother: the December PIT-5, generated with
// the data of the whole year, and the November one.
TEST_F(LedgoraFiles, TheIncomeBookOfASingleParentIsAssembledAsAnExport) {
  const QString podat = Path(QStringLiteral("DANE0004.OBS/"));
  ASSERT_TRUE(WriteLedgoraFile(
      podat + QStringLiteral("ROK2018/PIT5_15.FRI"),
      {QStringLiteral("[11]"), QStringLiteral("P10=Świątek"),
       QStringLiteral("P45=88000,00"),  // revenue January to November
       QStringLiteral("P46=33000,00"),  // costs
       QStringLiteral("P47=55000,00"),  // income: 88 000 - 33 000
       QStringLiteral("P60=7000,00"),   // advances paid up to October
       QStringLiteral("[12]"), QStringLiteral("P10=Świątek"),
       QStringLiteral("P45=96000,00"),  // revenue of the year
       QStringLiteral("P46=36000,00"),  // costs
       QStringLiteral("P47=60000,00"),  // income: 96 000 - 36 000
       QStringLiteral("P60=7800,00"),   // advances paid up to November
       QStringLiteral("symbol=obcy"), QStringLiteral("[13]"), QStringLiteral("P10=Inna")}));
  TResultWyborFormularzaLDQ grudzien, listopad;
  for (auto* r : {&grudzien, &listopad}) {
    r->PodatPath = podat;
    r->SubFolder = QStringLiteral("DANE0004.OBS");
    r->SymbolFormul = QString::fromLatin1(kLDQSymbolPIT5);
  }
  grudzien.IdFormul = QStringLiteral("12");
  listopad.IdFormul = QStringLiteral("11");

  std::unique_ptr<TIniFile> ini = TworzIniFileLDQ(&grudzien, &listopad);
  ASSERT_NE(ini, nullptr);
  QStringList form1, form2;
  ini->ReadSectionValues(QStringLiteral("Form_1"), form1);
  ini->ReadSectionValues(QStringLiteral("Form_2"), form2);
  // The form's own "symbol" gives way to the assembled one.
  EXPECT_EQ(form1, QStringList({QStringLiteral(u"P10=Świątek"), QStringLiteral("P45=96000,00"),
                                QStringLiteral("P46=36000,00"), QStringLiteral("P47=60000,00"),
                                QStringLiteral("P60=7800,00"), QStringLiteral("symbol=PIT5_15"),
                                QStringLiteral("date=01122018")}));
  EXPECT_EQ(form2, QStringList({QStringLiteral(u"P10=Świątek"), QStringLiteral("P45=88000,00"),
                                QStringLiteral("P46=33000,00"), QStringLiteral("P47=55000,00"),
                                QStringLiteral("P60=7000,00"), QStringLiteral("symbol=PIT5_15"),
                                QStringLiteral("date=01112018")}));
  EXPECT_EQ(ini->ReadInteger(QStringLiteral("Formularze"), QStringLiteral("Count"), 0), 2);
  EXPECT_EQ(ini->ReadString(QStringLiteral("podatnik"), QStringLiteral("subfolder"), QString()),
            QStringLiteral("DANE0004.OBS"));
  EXPECT_FALSE(ini->SectionExists(QStringLiteral("ZALICZKI")));
  ini.reset();

  // Without a December form there is nothing to assemble.
  EXPECT_EQ(TworzIniFileLDQ(nullptr, &listopad), nullptr);
  // A form missing from its file still counts, without lines.
  listopad.IdFormul = QStringLiteral("10");
  EXPECT_EQ(LDQIncomeBookText(&grudzien, &listopad).mid(8, 3),
            QStringList({QStringLiteral("[Form_2]"), QStringLiteral("symbol=PIT5_15"),
                         QStringLiteral("date=01112018")}));
}

TEST_F(LedgoraFiles, ADamagedIncomeBookFileAssemblesNothing) {
  const QString podat = Path(QStringLiteral("DANE0004.OBS/"));
  ASSERT_TRUE(WriteBytes(podat + QStringLiteral("ROK2018/PIT5L_3.FRI"),
                         "[12]\r\nP45=96000,00\r\nP46=36\x01"
                         "000,00\r\n"));
  TResultWyborFormularzaLDQ grudzien;
  grudzien.PodatPath = podat;
  grudzien.SymbolFormul = QString::fromLatin1(kLDQSymbolPIT5L);
  grudzien.IdFormul = QStringLiteral("12");
  try {
    TworzIniFileLDQ(&grudzien, nullptr);
    ADD_FAILURE() << "assembled";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(QString::fromStdString(e.Message()),
              QStringLiteral(u"Plik %1 jest uszkodzony (wiersz 3): niedozwolony znak o kodzie 1.")
                  .arg(QDir::toNativeSeparators(podat + QStringLiteral("ROK2018/PIT5L_3.FRI"))));
  }
}

// One row of the newer edition's access module: as many fields as it
// claims, each named, the dates already in the program's form.
class TRowQuery : public vaxo::TInterfacedObject<vaxo::IDataQuery> {
 public:
  explicit TRowQuery(std::int32_t count) : FCount(count) {}
  void Reserved3() noexcept override {}
  void Reserved4() noexcept override {}
  void SetDateFormat(std::string_view) noexcept override {}
  void Reserved6() noexcept override {}
  std::int32_t FieldCount() noexcept override { return FCount; }
  void GetField(std::int32_t Index, std::string* Name, std::string* Value) noexcept override {
    *Name = "POLE" + std::to_string(Index);
    *Value = "Łódź " + std::to_string(Index);
  }
  std::int32_t LinkedId() noexcept override { return 0; }

 private:
  std::int32_t FCount;
};

// A row claiming more fields than any of the program's data holds comes
// from a damaged module: read as it stands, a claim of two billion fields
// held the program and took all its memory. It is refused with a word; a
// row of the most fields allowed is read whole.
TEST(LedgoraQueryRows, ARowOfMoreFieldsThanTheDataHoldsIsRefused) {
  const auto largest = vaxo::MakeInterfaced<TRowQuery>(kLDQMaxQueryFields);
  const QStringList lines = LDQReadQuery(largest.get());
  ASSERT_EQ(lines.size(), kLDQMaxQueryFields);
  EXPECT_EQ(lines.last(), QStringLiteral(u"POLE4095=Łódź 4095"));
  for (const std::int32_t count :
       {kLDQMaxQueryFields + 1, std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE(count);
    const auto beyond = vaxo::MakeInterfaced<TRowQuery>(count);
    try {
      LDQReadQuery(beyond.get());
      ADD_FAILURE() << "read";
    } catch (const vaxo::Exception& e) {
      EXPECT_EQ(QString::fromStdString(e.Message()),
                QStringLiteral(u"Moduł dostępu do danych programu Ledgora podał %1 pól jednego "
                               u"wiersza danych, a dane programu mają ich najwyżej 4096. Dane nie "
                               u"zostaną wczytane.")
                    .arg(count));
    }
  }
  EXPECT_TRUE(LDQReadQuery(vaxo::MakeInterfaced<TRowQuery>(0).get()).isEmpty());
  EXPECT_TRUE(LDQReadQuery(vaxo::MakeInterfaced<TRowQuery>(-5).get()).isEmpty());
}

}  // namespace ledgora_files_test
}  // namespace app

// The tax-office directory through its module file, as the program finds
// it beside itself, and the message when the file is missing.
#include "app/modules/library/fiskon_load.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstring>

#include "app/framework/util/dialogs/dialog_service.h"
#include "support/test_paths.h"

namespace app::fiskon {
namespace fiskon_load_test {

struct TaxOfficeDirectory : ::testing::Test {
  void SetUp() override {
    SetGlobalRec(std::make_unique<TGlobalRec>(QString::fromStdString(vaxo::testpaths::BinDir())));
  }
  void TearDown() override { SetGlobalRec(nullptr); }
};

TEST_F(TaxOfficeDirectory, TheChoiceListHoldsEveryOfficeByName) {
  const TRTabWyboru* t = TabWyboru_USNazwaWS();
  ASSERT_NE(t, nullptr);
  // The title row and the 400 offices of the schema.
  ASSERT_EQ(ileRek_USNazwaWS(), 401);
  EXPECT_EQ(t[0].flags[0], 2);
  EXPECT_STREQ(t[0].o, "Urzędy skarbowe");
  for (int i = 1; i < 401; ++i) {
    EXPECT_EQ(t[i].flags[0], 0);
    EXPECT_STREQ(t[i].w, t[i].o);
  }
  // Sorted by name: "DRUGI …" before "PIERWSZY …" before "URZĄD …".
  EXPECT_EQ(std::strncmp(t[1].o, "DOLNOŚLĄSKI", std::strlen("DOLNOŚLĄSKI")), 0) << t[1].o;
  EXPECT_EQ(std::strncmp(t[400].o, "ZACHODNIOPOMORSKI", 17), 0) << t[400].o;
}

TEST_F(TaxOfficeDirectory, HeadsOfOfficesAndCodesAnswerEachOther) {
  struct Case {
    const char* kod;
    const char* naczelnik;
  } cases[] = {
      {"0202", "NACZELNIK URZĘDU SKARBOWEGO W BOLESŁAWCU"},
      {"1071", "NACZELNIK ŁÓDZKIEGO URZĘDU SKARBOWEGO W ŁODZI"},
      {"1471", "NACZELNIK PIERWSZEGO MAZOWIECKIEGO URZĘDU SKARBOWEGO W WARSZAWIE"},
  };
  for (const Case& c : cases) {
    const QString head = DajNaczelnikaUSWgKoduWS(QString::fromLatin1(c.kod));
    EXPECT_EQ(head, QString::fromUtf8(c.naczelnik)) << c.kod;
    EXPECT_EQ(DajKodUSWgNazwyNaczelnikaUSWS(head), QString::fromLatin1(c.kod));
    // Written in another case as well.
    EXPECT_EQ(DajKodUSWgNazwyNaczelnikaUSWS(head.toLower()), QString::fromLatin1(c.kod));
  }
  // The office's own name, as the choice list writes it, gives the code too.
  EXPECT_EQ(DajKodUSWgNazwyNaczelnikaUSWS(QStringLiteral("URZĄD SKARBOWY W BOLESŁAWCU")),
            QStringLiteral("0202"));
  EXPECT_TRUE(DajNaczelnikaUSWgKoduWS(QStringLiteral("9999")).isEmpty());
  EXPECT_TRUE(DajKodUSWgNazwyNaczelnikaUSWS(QStringLiteral("NACZELNIK NIKOGO")).isEmpty());
  // The public data carries no accounts.
  EXPECT_TRUE(DajKontoUSWgNazwyWS(QStringLiteral("URZĄD SKARBOWY W BOLESŁAWCU")).isEmpty());
  EXPECT_TRUE(DajNaczelnikaUSWgKontaWS(QStringLiteral("12101000000000000000000000")).isEmpty());
}

TEST(TaxOfficeDirectoryMissing, AMissingFileIsReportedOnceAndAnswersEmpty) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SetGlobalRec(std::make_unique<TGlobalRec>(dir.path()));
  TScopedScriptedDialogs dialogs;
  EXPECT_EQ(TabWyboru_USNazwaWS(), nullptr);
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  const auto& box = dialogs->ShownBoxes()[0];
  EXPECT_EQ(box.caption, QStringLiteral("UWAGA!"));
  const QString first = QCoreApplication::applicationFilePath() +
                        QStringLiteral(": Brak biblioteki urzędów skarbowych: ") +
                        QDir(dir.path()).filePath(QStringLiteral("Fiskon.so"));
  EXPECT_TRUE(box.text.startsWith(first)) << box.text.toStdString();
  EXPECT_TRUE(box.text.endsWith(u'.'));
  const QStringList lines = box.text.chopped(1).split(QStringLiteral(",\r\n"));
  EXPECT_EQ(lines.size(), lines.toVector().size());
  for (const QString& l : lines) EXPECT_EQ(lines.count(l), 1) << l.toStdString();
  // Tried once: later calls answer empty without asking again.
  EXPECT_EQ(ileRek_USNazwaWS(), 0);
  EXPECT_TRUE(DajNaczelnikaUSWgKoduWS(QStringLiteral("0202")).isEmpty());
  EXPECT_EQ(dialogs->ShownBoxes().size(), 1u);
  QString error;
  EXPECT_FALSE(GlobalRec().LoadLib(true, error));
  EXPECT_EQ(error, box.text);
  SetGlobalRec(nullptr);
}

}  // namespace fiskon_load_test
}  // namespace app::fiskon

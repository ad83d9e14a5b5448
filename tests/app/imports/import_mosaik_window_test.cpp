// "Dane eksportowane z programu Fiscora/Mosaik - tworzenie PIT-36, PIT-36L"
// in the main window: the accounting program's folder is asked for while it
// is unknown, an export is chosen from the list in the import window, made
// into returns and archived; a damaged export is named and stays.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "../windows/main/main_window_fixture.h"
#include "app/controls/choosers/list_chooser.h"
#include "app/framework/util/text/code_page.h"
#include "app/imports/import_mosaik_dialog.h"
#include "app/modules/imports/ledgora/ledgora_access.h"
#include "app/windows/main/report/import_report.h"

namespace app::main_window_test {
namespace {

// Runs the import from the main window's menu with scripted answers to its dialogs. A test first
// prepares the folders and an export file, then queues its answers, and only then triggers the
// menu item; the checks read the boxes shown, the returns in the frame, the report and the files
// on disk.
class ImportMosaikWindow : public LibraryMainWindowTest {
 protected:
  // Creates the data folder but leaves the folder settings alone, so a test starts with Ledgora
  // unknown unless it calls SetDataFolder. The base SetUp goes first because dir_ and the window
  // come from it.
  void SetUp() override {
    LibraryMainWindowTest::SetUp();
    ledgora = dir_.filePath(QStringLiteral("Ledgora/dane"));
    ASSERT_TRUE(QDir().mkpath(ledgora + QStringLiteral("/MOSAIK")));
    ResetLDQFolders();
  }
  // Undoes the report lines and the folder lookup before the base fixture is taken down, so
  // neither carries over into the next test.
  void TearDown() override {
    RaportClear();
    ResetLDQFolders();
    LibraryMainWindowTest::TearDown();
  }
  // Ledgora's program folder (known by its FORMUL.INI) and its data folder.
  void SetDataFolder() {
    const QString program = dir_.filePath(QStringLiteral("Ledgora/program"));
    ASSERT_TRUE(QDir().mkpath(program));
    QFile formul(program + QStringLiteral("/FORMUL.INI"));
    ASSERT_TRUE(formul.open(QIODevice::WriteOnly));
    formul.write("[Formularze]\r\n");
    formul.close();
    GetApliParams()->SetValues(QStringLiteral("Folders"), QStringLiteral("LDQDir"), program);
    GetApliParams()->SetValues(QStringLiteral("Folders"), QStringLiteral("LDQDataDir"), ledgora);
    // The lookup is reset once both settings are written, so that the import works from the new
    // folders and not from an earlier result.
    ResetLDQFolders();
  }
  // Writes the text with CRLF line ends in the ANSI code page and returns the full path, which the
  // tests compare with the list entry. The file is closed when f goes out of scope, so its content
  // is complete before the import is triggered.
  QString Export(const char* name, const QString& text) {
    const QString path = ledgora + QStringLiteral("/MOSAIK/") + QString::fromLatin1(name);
    QFile f(path);
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(StringToAnsi(QString(text).replace(u'\n', QStringLiteral("\r\n"))));
    return path;
  }
  // Finds the item by its caption, and gives null when the "Importuj" menu or the item is missing.
  QAction* Item() {
    QAction* import = Frame().MenuItem(QStringLiteral("Importuj"));
    if (import == nullptr || import->menu() == nullptr) return nullptr;
    for (QAction* a : import->menu()->actions())
      if (a->text() == QString::fromUtf8(kImportMosaik)) return a;
    return nullptr;
  }
  // The user picks the first export of the list for the taxpayer and
  // presses "Importuj".
  void ChooseFirst() {
    // Both answers must be queued before the item is triggered. The casts are to references, so a
    // dialog of another type throws instead of being answered wrongly.
    dialogs_->AnswerDialog([this](QDialog& d) {
      auto& form = dynamic_cast<TForm_ImportMOSAIK&>(d);
      EXPECT_EQ(form.windowTitle(), QStringLiteral("PIT-36/36L na podstawie Fiscora lub Mosaik"));
      EXPECT_FALSE(form.e_FileName_mal->isEnabled());
      // Kept while the window is still open, so the test can check the list after the import has
      // ended.
      shownList = form.DataList();
      EXPECT_TRUE(form.ChooseExport(0));
      form.b_ImpMosaikClick();
      return form.result();
    });
    dialogs_->AnswerDialog([](QDialog& d) {
      auto& list = dynamic_cast<TForm_UniversalListBox&>(d);
      EXPECT_EQ(list.windowTitle(),
                QStringLiteral("Wybór danych dla podatnika z programu Fiscora/Mosaik"));
      list.SetSelectIndex(0);
      return int(QDialog::Accepted);
    });
  }

  QString ledgora;
  QStringList shownList;
};

const char16_t kMosaikKowalski[] =
    uR"([podatnik]
nazwa=Jerzy Kowalski
ident=0021,7251801126
[Formularze]
Count=2
[Form_1]
Date=01112018
symbol=PIT5_15
P53=100
[Form_2]
Date=01122018
symbol=PIT5_15
P6=Kowalski
P7=Jerzy
P16=Włocławek
P66=Naprawa rowerów
P69=40 000,00
P70=15 000,00
P52=200
[ZALICZKI]
ZaliczkaWplacona=300
)";

TEST_F(ImportMosaikWindow, TheItemStandsBeforeTheClipboardAndAsksForTheFolderFirst) {
  QAction* item = Item();
  ASSERT_NE(item, nullptr);
  // The imports stand in their fixed order, once each, before "Ze schowka".
  QStringList captions;
  for (QAction* a : Frame().MenuItem(QStringLiteral("Importuj"))->menu()->actions())
    captions.append(a->text());
  EXPECT_EQ(captions.count(QString::fromUtf8(kImportMosaik)), 1);
  const qsizetype at = captions.indexOf(QString::fromUtf8(kImportMosaik));
  EXPECT_GT(at, captions.indexOf(QStringLiteral("Z programu Ledgora - PIT-y za 2017 r.")));
  EXPECT_LT(at, captions.indexOf(QStringLiteral("Ze schowka")));

  // Refusing to point out the folder ends the import: neither a dialog nor a return may follow.
  dialogs_->Answer(IDNO);
  item->trigger();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral(u"Program nie odnalazł programu Ledgora.\n\nCzy chcesz samodzielnie "
                           u"wskazać folder z tym programem Ledgora ?"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("Brak programu..."));
  EXPECT_TRUE(dialogs_->ShownDialogs().empty());
  EXPECT_TRUE(Frame().Formuls().empty());
}

TEST_F(ImportMosaikWindow, AChosenExportBecomesThisYearsReturnAndGoesToTheArchive) {
  SetDataFolder();
  const QString file = Export("1000021.DTA", QString::fromUtf16(kMosaikKowalski));
  ChooseFirst();
  Item()->trigger();
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  // An entry is the export's path, "=", the name and the part of ident after the comma.
  EXPECT_EQ(shownList, QStringList({file + QStringLiteral("=Jerzy Kowalski (nip:7251801126)")}));
  // The advances paid cover November's 100 and December's 200 zł: nothing
  // is asked.
  EXPECT_TRUE(dialogs_->ShownBoxes().empty()) << dialogs_->ShownBoxes()[0].text.toStdString();
  QStringList symbols;
  for (TFormulData* f : Frame().Formuls()) symbols << f->ProjectSymbol();
  // The two monthly PIT5_15 forms give one PIT36_26 with one PITB_16, not a return for each month,
  // hence also two "Utworzono: " lines in the report.
  EXPECT_EQ(symbols, QStringList({QStringLiteral("PIT36_26"), QStringLiteral("PITB_16")}));
  EXPECT_EQ(RaportLines().filter(QStringLiteral("Utworzono: ")).size(), 2)
      << RaportLines().join(u'\n').toStdString();
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_TRUE(QFileInfo::exists(ledgora + QStringLiteral("/MOSAIK/archiwum.txt")));
}

TEST_F(ImportMosaikWindow, ADamagedExportIsNamedWithItsLineAndStays) {
  SetDataFolder();
  // Sound enough to be listed; its December income is no amount.
  const QString file = Export("1000022.DTA", QString::fromUtf16(kMosaikKowalski)
                                                 .replace(QStringLiteral("P69=40 000,00"),
                                                          QStringLiteral("P69=40 OOO,00")));
  ChooseFirst();
  Item()->trigger();
  // Both dialogs were used, so the damage is reported only after the export was listed and chosen.
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral(u"Plik danych programu Fiscora/Mosaik 1000022.DTA jest uszkodzony "
                           u"(wiersz 17): „40 OOO,00” nie jest poprawną kwotą."));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
  // Nothing is made even from the intact November form, and with no return created the export is
  // not archived either.
  EXPECT_TRUE(Frame().Formuls().empty());
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_FALSE(QFileInfo::exists(ledgora + QStringLiteral("/MOSAIK/archiwum.txt")));
}

}  // namespace
}  // namespace app::main_window_test

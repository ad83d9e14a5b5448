// The windows of the imports from the accounting program Ledgora: the
// taxpayer picker over both editions (the newer one through the stand-in
// of its access module), the form picker, the import window's checks and
// the folders page of the options.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>

#include "app/framework/settings/apli_params.h"
#include "app/imports/ledgora/folders_params_frame.h"
#include "app/imports/ledgora/import_ldq_dialog.h"
#include "app/imports/ledgora/ledgora_form_picker.h"
#include "app/imports/ledgora/ledgora_taxpayer_picker.h"
#include "app/modules/imports/ledgora/ledgora_access.h"
#include "app/modules/imports/ledgora/ledgora_fixture.h"
#include "shared/registry.h"
#include "support/controls_test_fixture.h"
#include "support/test_paths.h"

namespace app {
namespace ledgora_windows_test {

using namespace ledgora_fixture;

// Holds the older edition's files with two taxpayers. The newer edition is added by
// InstallLedgora32 where a test needs it, and SetFolders decides which of the two the program can
// find.
class LedgoraWindows : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    root = dir_.path() + u'/';
    ASSERT_TRUE(WriteLedgoraFile(root + QStringLiteral("ledgora/FORMUL.INI"),
                                 {QStringLiteral("[Formularze]")}));
    // The taxpayers are written out of order, 0005 before 0002, so that a sorted list can be told
    // from one copied from the file.
    ASSERT_TRUE(WriteLedgoraFile(
        root + QStringLiteral("dane/sPodat.ini"),
        {QStringLiteral("[nazwy]"), QStringLiteral(u"DANE0005.OBS=Ślęzak Bartłomiej"),
         QStringLiteral(u"DANE0002.OBS=Kowalska Żaneta")}));
    ResetLDQFolders();
    ResetLDQTaxpayerChoice();
  }
  void TearDown() override {
    // The loaded access module comes from this test's own folder, so it is released first, before
    // the folders are forgotten and the base class cleans up.
    ReleaseLDQSharedLoader();
    ResetLDQFolders();
    ResetLDQTaxpayerChoice();
    ControlsTest::TearDown();
  }
  // An edition that is switched off gets an empty path, which also overwrites a value stored
  // earlier. The search runs here and not later, so files that it must find, such as the access
  // module, have to be in place before the call.
  void SetFolders(bool older, bool newer) {
    TApliParams* p = GetApliParams();
    const QString section = QString::fromLatin1(kLDQFoldersSection);
    p->SetValues(section, QString::fromLatin1(kLDQDirKey),
                 older ? root + QStringLiteral("ledgora") : QString());
    p->SetValues(section, QString::fromLatin1(kLDQDataDirKey),
                 older ? root + QStringLiteral("dane") : QString());
    p->SetValues(section, QString::fromLatin1(kLDQ32DirKey),
                 newer ? root + QStringLiteral("ledgora32") : QString());
    ResetLDQFolders();
    LocateLDQFolders(2018);
  }
  // The access module's stand-in in the newer edition's folder, over its
  // database of two taxpayers (and the office itself, id 1).
  void InstallLedgora32() {
    const QString folder = root + QStringLiteral("ledgora32/");
    QDir().mkpath(folder);
    // QFile::copy does not overwrite and returns false if the target exists, so this method can
    // run once in a test.
    ASSERT_TRUE(QFile::copy(
        QString::fromStdString(vaxo::testpaths::StandInDir()) + QStringLiteral("/LDQDBAccess.so"),
        folder + QStringLiteral("LDQDBAccess.so")));
    QFile data(folder + QStringLiteral("LDQDB.ini"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    // The section names carry the keys: dane_14_1 is taxpayer 14, variant 1. Its "!linked=3" leads
    // to powiazane_14_1_3_0, while the additional data's "!linked=9" leads to powiazane_14_1_0_9.
    // Both carry a town, Łódź and Kraków, and both data sections a surname, so a test can see
    // which of them wins. This file is in UTF-8.
    data.write(QStringLiteral(u"[podatnicy]\n1=Biuro Rachunkowe Łania\n14=Gąsiorowski Mścisław\n"
                              u"15=Źdźbło Anna\n"
                              u"[warianty_14]\n1=Podstawowy\n"
                              u"[dane_14_1]\n!linked=3\nNIP_f=5260250274\nnazwisko=Gąsiorowski\n"
                              u"dataUr=15-03-1970\n"
                              u"[powiazane_14_1_3_0]\nMie=Łódź\n"
                              u"[dodatkowe_14_1]\n!linked=9\nnazwisko=Inny\ntelefon_f=600100200\n"
                              u"[powiazane_14_1_0_9]\nUli=Piotrkowska\nMie=Kraków\n"
                              u"[pracownicy_14]\n21=Wiśniewska Ewa\n"
                              u"[pracownik_14_21]\nIMIE=Ewa\n"
                              u"[pracownik_dodatkowe_14_21]\nkodPoczt=90-001\n")
                   .toUtf8());
  }
  // Leaves out the identifiers, for tests where only the visible texts and their order matter.
  static QStringList Captions(const QList<TLDQListEntry>& list) {
    QStringList out;
    for (const TLDQListEntry& e : list) out.append(e.Caption);
    return out;
  }

  QString root;
};

// The stand-in of the accounting program's module is the tests' own: the
// program's folder, which ships, holds none.
TEST(LedgoraStandIn, IsBuiltForTheTestsOnlyOutsideTheProgramsFolder) {
  EXPECT_FALSE(QFile::exists(QString::fromStdString(vaxo::testpaths::BinDir()) +
                             QStringLiteral("/LDQDBAccess.so")));
  // Without this check the one above would also pass if the module had not been built at all.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(vaxo::testpaths::StandInDir()) +
                            QStringLiteral("/LDQDBAccess.so")));
}

// Walks through one picker: the older edition's list, its search, the switch to the newer edition
// and the employees there.
TEST_F(LedgoraWindows, ThePickerListsTheTaxpayersOfBothEditions) {
  // The module must be installed before SetFolders, which looks for it straight away.
  InstallLedgora32();
  SetFolders(true, true);
  ASSERT_TRUE(LDQFolders().FormsFound);
  ASSERT_TRUE(LDQFolders().AccessFound);
  // No edition is asked for, so the picker itself decides which one to open with.
  TForm_PodatList form(nullptr, t_Nieokreslone, false, false);
  // Both found: the tabs show, the older edition first.
  EXPECT_FALSE(form.tc_Typ->isHidden());
  EXPECT_EQ(form.Typ(), t_Ledgora);
  // Sorted by number although the file lists 0005 first. The number comes from the folder name,
  // DANE0002.OBS giving "0002.".
  EXPECT_EQ(Captions(form.PodatList()), QStringList({QStringLiteral(u"0002. Kowalska Żaneta"),
                                                     QStringLiteral(u"0005. Ślęzak Bartłomiej")}));
  // The search ignores letter case for Polish letters too: "ślę" finds "Ślęzak".
  form.e_SzukajPodat->setText(QStringLiteral(u"ślę"));
  form.RefillPodat();
  EXPECT_EQ(Captions(form.PodatList()), QStringList({QStringLiteral(u"0005. Ślęzak Bartłomiej")}));
  // The search text has to go before the switch, as neither taxpayer of the newer edition contains
  // "ślę" and the list checked below must be complete.
  form.e_SzukajPodat->clear();
  // The newer edition never lists the office itself (id 1).
  form.tc_Typ->setCurrentIndex(1);
  EXPECT_EQ(form.Typ(), t_Ledgora32);
  // Whole entries are compared here: the identifier is the bare database number, and the caption
  // has no number in front, unlike in the older edition.
  EXPECT_EQ(form.PodatList(),
            (QList<TLDQListEntry>{{QStringLiteral("14"), QStringLiteral(u"Gąsiorowski Mścisław")},
                                  {QStringLiteral("15"), QStringLiteral(u"Źdźbło Anna")}}));
  // The employees belong to a taxpayer, so their list stays empty until one is selected.
  EXPECT_TRUE(form.PracList().isEmpty());
  form.SelectPodat(QStringLiteral("14"));
  form.RefillPrac();
  EXPECT_EQ(Captions(form.PracList()), QStringList({QStringLiteral(u"Wiśniewska Ewa")}));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
}

// Chooses twice with the same result variable, first a taxpayer and then his employee, so the
// second choice must fully replace the data of the first.
TEST_F(LedgoraWindows, TheNewerEditionsTaxpayerAndEmployeeComeWithTheirData) {
  InstallLedgora32();
  SetFolders(false, true);
  TResultWyborPodatLubPrac result;
  dialogs_->AnswerDialog([](QDialog& d) {
    auto& form = dynamic_cast<TForm_PodatList&>(d);
    // Only the newer edition: no tabs.
    EXPECT_TRUE(form.tc_Typ->isHidden());
    form.SelectPodat(QStringLiteral("14"));
    form.b_WybierzPodatClick();
    return d.result();
  });
  ASSERT_TRUE(ChooseLDQTaxpayer(result, false, false));
  EXPECT_EQ(result.LedgoraTyp, t_Ledgora32);
  EXPECT_EQ(result.SubFolder, QStringLiteral("14"));
  // Taxpayer 14 has one variant, so its name joins the caption without a question being asked.
  EXPECT_EQ(result.Caption, QStringLiteral(u"Gąsiorowski Mścisław / Podstawowy"));
  // The main data and those linked to them; of the additional data and
  // theirs only the names not yet present. 15-03-1970 is day 25642
  // (25569 to 1970-01-01, + 31 + 28 + 14).
  EXPECT_EQ(
      result.DataList,
      QStringList({QStringLiteral("nip=5260250274"), QStringLiteral(u"nazwisko=Gąsiorowski"),
                   QStringLiteral("data_ur=25642"), QStringLiteral(u"miejsc=Łódź"),
                   QStringLiteral("telefon=600100200"), QStringLiteral("ulica=Piotrkowska")}));

  // The same taxpayer is chosen again; now one of his employees.
  dialogs_->AnswerDialog([](QDialog& d) {
    auto& form = dynamic_cast<TForm_PodatList&>(d);
    // The picker opens with the last taxpayer already selected, so the employee can be picked
    // without selecting the taxpayer again.
    EXPECT_EQ(form.ChosenPodat().Id, QStringLiteral("14"));
    form.SelectPrac(QStringLiteral("21"));
    form.b_WybierzPracClick();
    return d.result();
  });
  ASSERT_TRUE(ChooseLDQTaxpayer(result, false, false));
  EXPECT_EQ(result.Caption, QStringLiteral(u"Gąsiorowski Mścisław / Wiśniewska Ewa"));
  EXPECT_EQ(result.IdPrac, QStringLiteral("21"));
  // The employee's own data come first and the additional data after them, with IMIE renamed to
  // imie1 and kodPoczt to kod_p. Nothing of the taxpayer's may remain.
  EXPECT_EQ(result.DataList,
            QStringList({QStringLiteral("imie1=Ewa"), QStringLiteral("kod_p=90-001")}));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
}

TEST_F(LedgoraWindows, TheOlderEditionsTaxpayerWithOneVariantIsNotAsked) {
  SetFolders(true, false);
  // The single variant has the number 4, so the test fails if the code simply assumes variant 1.
  ASSERT_TRUE(WriteLedgoraFile(
      root + QStringLiteral("dane/DANE0002.OBS/danest.dta"),
      {QStringLiteral("[warianty]"), QStringLiteral(u"4=Po zmianie adresu"),
       QStringLiteral("[wariant-4]"), QStringLiteral("NIP_f=5260250274"),
       QStringLiteral("pesel=81100216357"), QStringLiteral(u"ulica_f=Żeromskiego")}));
  TResultWyborPodatLubPrac result;
  dialogs_->AnswerDialog([](QDialog& d) {
    auto& form = dynamic_cast<TForm_PodatList&>(d);
    // The click without a choice must show a message and leave the picker usable, since the same
    // window goes on to a valid choice.
    form.b_WybierzPodatClick();  // nothing chosen yet
    form.SelectPodat(QStringLiteral("DANE0002.OBS"));
    form.b_WybierzPodatClick();
    return d.result();
  });
  ASSERT_TRUE(ChooseLDQTaxpayer(result, true, false));
  // One box in total: the complaint about the first click, and no question about the variant.
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, QStringLiteral("Nie wybrano podatnika."));
  EXPECT_EQ(result.LedgoraTyp, t_Ledgora);
  EXPECT_EQ(result.PodatPath, root + QStringLiteral("dane/DANE0002.OBS/"));
  EXPECT_EQ(result.IdWariant, QStringLiteral("4"));
  EXPECT_EQ(result.Caption, QStringLiteral(u"0002. Kowalska Żaneta / Po zmianie adresu"));
  // The lines keep the order of the file, and the ending "_f" is taken off: NIP_f becomes nip and
  // ulica_f becomes ulica.
  EXPECT_EQ(result.DataList,
            QStringList({QStringLiteral("nip=5260250274"), QStringLiteral("pesel=81100216357"),
                         QStringLiteral(u"ulica=Żeromskiego")}));
}

// Presses OK three times in one window: with nothing chosen, with a taxpayer only, and with both.
// The first two must each give their own message, in that order.
TEST_F(LedgoraWindows, TheFormPickerNeedsATaxpayerAndAForm) {
  SetFolders(true, false);
  // Two forms under two different symbols, so the result has to bring back the right symbol along
  // with the number.
  ASSERT_TRUE(WriteLedgoraFile(
      root + QStringLiteral("dane/DANE0002.OBS/ROK2017/DANEFORM.FRI"),
      {QStringLiteral("[PIT37_24]"), QStringLiteral(u"3=PIT-37 Kowalska Żaneta 2017"),
       QStringLiteral("[PIT38_12]"), QStringLiteral(u"8=PIT-38 giełda")}));
  TResultWyborFormularzaLDQ rec;
  dialogs_->AnswerDialog([](QDialog& d) {
    auto& form = dynamic_cast<TForm_PodatFormulList&>(d);
    form.b_OKClick();
    form.SelectPodat(QStringLiteral("DANE0002.OBS"));
    form.LoadFormuls();
    form.b_OKClick();
    // Counted before the search text is set: the list joins the forms of both symbols.
    EXPECT_EQ(form.FormulList().size(), 2);
    // Capital letters in the search must find "giełda". After the refill PIT-38 is the one form
    // left, so row 0 is safe to select.
    form.e_SzukajFormul->setText(QStringLiteral(u"GIEŁ"));
    form.RefillFormuls();
    form.lb_Formul->setCurrentRow(0);
    form.b_OKClick();
    return d.result();
  });
  // The year decides the folder that is read, here ROK2017, and the same folder comes back in
  // FormulPath.
  ASSERT_TRUE(ChooseLDQFormulList(rec, 2017, LDQImportSymbols()));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 2u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, QStringLiteral("Nie wybrano podatnika."));
  EXPECT_EQ(dialogs_->ShownBoxes()[1].text, QStringLiteral("Nie wybrano formularza."));
  EXPECT_EQ(rec.SymbolFormul, QStringLiteral("PIT38_12"));
  EXPECT_EQ(rec.IdFormul, QStringLiteral("8"));
  EXPECT_EQ(rec.FormulCaption, QStringLiteral(u"PIT-38 giełda"));
  EXPECT_EQ(rec.FormulPath, root + QStringLiteral("dane/DANE0002.OBS/ROK2017/"));
  // The taxpayer chosen in the form picker is remembered outside the window.
  EXPECT_EQ(LDQLastTaxpayer(), QStringLiteral("DANE0002.OBS"));
}

// Covers two refusals: no Ledgora at all, and Ledgora found but no return chosen.
TEST_F(LedgoraWindows, WithoutLedgoraTheImportAsksForItsFolder) {
  SetFolders(false, false);
  dialogs_->Answer(IDNO);
  EXPECT_FALSE(EnsureLDQProgramFound(nullptr));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("Brak programu..."));
  // Only the opening sentence is compared, so the rest of the question may be reworded freely.
  EXPECT_TRUE(dialogs_->ShownBoxes()[0].text.startsWith(
      QStringLiteral(u"Program nie odnalazł programu Ledgora.")));
  // The earlier box is dropped, so that the check for no boxes speaks of the second call alone.
  dialogs_->Clear();
  SetFolders(true, false);
  EXPECT_TRUE(EnsureLDQProgramFound(nullptr));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());

  TForm_Import2017LDQ import;
  import.b_ImpLDQClick();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, QStringLiteral("Wybierz zeznanie za 2017 rok."));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
  EXPECT_NE(import.result(), QDialog::Accepted);
  // Reading without a chosen return must report failure rather than deliver empty data.
  EXPECT_FALSE(import.CzytajDane2017());
}

TEST_F(LedgoraWindows, TheImportWindowCaptionsItsChoiceAboveIt) {
  // Its own caption over the chosen return, no caption of the program of
  // last year, and nothing of it below the buttons.
  SetFolders(true, false);
  TForm_Import2017LDQ import;
  // Laid out as it opens (showing it would open the form picker at once).
  import.resize(import.sizeHint());
  import.layout()->activate();
  // Searches the labels at every depth of the window. Hidden ones are passed over, so a caption of
  // last year's program may exist as long as it is not displayed.
  for (QLabel* label : import.findChildren<QLabel*>()) {
    if (!label->isHidden()) {
      EXPECT_FALSE(label->text().contains(QStringLiteral("Vaxo 2017")))
          << label->text().toStdString();
    }
  }
  auto* own = import.findChild<QLabel*>(QStringLiteral("l_Ledgora"));
  ASSERT_NE(own, nullptr);
  EXPECT_FALSE(own->isHidden());
  EXPECT_EQ(own->text(), QStringLiteral("Zeznanie za 2017r. z programu Ledgora"));
  // Vertical positions grow downwards, so a bottom edge smaller than another control's top edge
  // means that the caption lies wholly above it.
  EXPECT_LT(own->geometry().bottom(), import.e_FileName->geometry().top());
  EXPECT_LT(own->geometry().bottom(), import.b_Imp->geometry().top());
}

// Follows the folders from the registry to the page, from the page to the settings, and from the
// settings to a second page.
TEST_F(LedgoraWindows, TheFoldersPageStoresAndReadsItsFolders) {
  vaxo::Registry user(vaxo::RegistryHive::CurrentUser);
  const QString lastYear = root + QStringLiteral(u"Dokumenty 2017 Łukasza/");
  // The page takes its first proposal for last year's documents from this value. It must be
  // written and flushed before the page is created.
  user.WriteString("Software\\OrvexPI\\Vaxo2017NG\\UserFolders", "DocumentsDir_Def",
                   lastYear.toStdString());
  user.Flush();
  {
    TFrame_FoldersParams page;
    EXPECT_EQ(page.e_PopDocDir->text(), lastYear);
    EXPECT_TRUE(page.e_LDQDir->text().isEmpty());
    // Filling in the proposal by itself must not count as a change made by the user.
    EXPECT_FALSE(page.Modify);
    // Settings in the registry: the advanced folder edits stay disabled.
    EXPECT_TRUE(page.rb_Rejestr->isChecked());
    // An advanced edit needs two conditions: its default switched off and the settings kept in
    // files. The first alone leaves it disabled. After rb_Pliki is checked below it opens, while
    // LocalAppDataDir, whose default was not touched, stays closed.
    page.c_DefUserAppDataDir->setChecked(false);
    page.UpdateAdvanced();
    EXPECT_FALSE(page.e_UserAppDataDir->isEnabled());
    page.rb_Pliki->setChecked(true);
    page.UpdateAdvanced();
    EXPECT_TRUE(page.e_UserAppDataDir->isEnabled());
    EXPECT_FALSE(page.e_LocalAppDataDir->isEnabled());

    page.e_LDQDir->setText(root + QStringLiteral("ledgora"));
    page.e_LDQDataDir->setText(root + QStringLiteral("dane"));
    // The texts were set by code and not typed, so the test marks the page as changed itself
    // before storing.
    page.Modify = true;
    EXPECT_TRUE(page.OnUse());
  }
  TApliParams* p = GetApliParams();
  // The proposal that came from the registry is now stored as the program's own setting, though
  // nobody typed it. The page is already gone here, so these values come from the settings.
  EXPECT_EQ(p->GetValues(QStringLiteral("UserFolders"), QStringLiteral("ImportPopDir")).toString(),
            lastYear);
  EXPECT_EQ(p->GetValues(QStringLiteral("Folders"), QStringLiteral("LDQDir")).toString(),
            root + QStringLiteral("ledgora"));
  EXPECT_TRUE(p->ToIniFile());
  // Storing looked for Ledgora again at once.
  EXPECT_TRUE(LDQFolders().FormsFound);
  // The folder was entered without a slash at the end; the located one has it, so file names can
  // be appended directly.
  EXPECT_EQ(LDQFolders().DataDir, root + QStringLiteral("dane/"));

  // A new page shows what was stored; clearing "LDQDir" loses Ledgora.
  TFrame_FoldersParams again;
  EXPECT_EQ(again.e_LDQDataDir->text(), root + QStringLiteral("dane"));
  EXPECT_TRUE(again.rb_Pliki->isChecked());
  // The data folder stays filled in: losing the program's folder alone is enough for Ledgora to
  // count as not found.
  again.e_LDQDir->clear();
  EXPECT_FALSE(again.OnUse());
  EXPECT_FALSE(LDQFolders().FormsFound);
  // The page switched the shared settings over to files; this puts them back for the tests that
  // follow.
  p->SetToIniFile(false);
}

}  // namespace ledgora_windows_test
}  // namespace app

// "Dane z \"Księgi Dochodów\" programu Ledgora - tworzenie PIT-36, PIT-36L":
// the December and November PIT-5 that Ledgora saved in a taxpayer's income
// book are picked in the import window and become this year's returns, read
// as the other tax program's export is read. Ledgora's files are written
// here in code page 1250, as Ledgora keeps them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

#include "../../windows/main/main_window_fixture.h"
#include "app/imports/ledgora/import_pit5_ldq_dialog.h"
#include "app/imports/ledgora/ledgora_form_picker.h"
#include "app/imports/ledgora/ledgora_taxpayer_picker.h"
#include "app/modules/imports/ledgora/ledgora_access.h"
#include "app/modules/imports/ledgora/ledgora_fixture.h"
#include "app/windows/main/report/import_report.h"

namespace app::main_window_test {
namespace {

using namespace ledgora_fixture;

// Currency counts ten-thousandths of a złoty, so one złoty is 10000 and one grosz 100. Zl(3100,
// 50) gives 31000000 + 5000 = 31005000. The amounts are integers and can be compared exactly.
constexpr Currency Zl(std::int64_t zl, std::int64_t gr = 0) { return zl * 10000 + gr * 100; }

// Turns the dotted path of a field into the number by which GetKwota and GetTekst read it from a
// document.
std::uint16_t LdqNr(const QString& path) { return GetUtilsGlobalRec().FindNum(path); }

class ImportPIT5zLDQWindow : public LibraryMainWindowTest {
 protected:
  void SetUp() override {
    LibraryMainWindowTest::SetUp();
    // The folder name has a space and Polish letters, so the paths built from it carry both. The
    // slash at the end lets file names be appended directly.
    root = dir_.filePath(QStringLiteral(u"Biuro Łącka")) + u'/';
    ASSERT_TRUE(WriteLedgoraFile(root + QStringLiteral("ledgora/FORMUL.INI"),
                                 {QStringLiteral("[Formularze]")}));
    ASSERT_TRUE(WriteLedgoraFile(
        root + QStringLiteral("dane/sPodat.ini"),
        {QStringLiteral("[nazwy]"), QStringLiteral(u"DANE0007.OBS=Wróbel Łucja")}));
    // The number in [warianty] names the section that holds the variant's data, here 1 and
    // [wariant-1]. The PESEL stored here comes back as "1_pesel" in the import's link lines.
    ASSERT_TRUE(
        WriteLedgoraFile(root + QStringLiteral("dane/DANE0007.OBS/danest.dta"),
                         {QStringLiteral("[warianty]"), QStringLiteral("1=Podstawowy"),
                          QStringLiteral("[wariant-1]"), QStringLiteral("pesel=85071512345")}));
    // The list of saved forms: the section is the form's symbol, the key its number and the value
    // its caption. The symbol also names the .FRI file with the fields, and the numbers 12 and 11
    // are the sections inside that file.
    ASSERT_TRUE(
        WriteLedgoraFile(root + QStringLiteral("dane/DANE0007.OBS/ROK2018/DANEFORM.FRI"),
                         {QStringLiteral("[PIT5_15]"), QStringLiteral(u"12=PIT-5 za grudzień 2018"),
                          QStringLiteral("11=PIT-5 za listopad 2018")}));
    // The located folders and the last chosen taxpayer live outside the fixture and would carry
    // over from one test to the next, so they are reset here and again in TearDown.
    ResetLDQFolders();
    ResetLDQTaxpayerChoice();
  }
  // Undoes the shared state first, the import's report included, and leaves the base class's own
  // teardown to the end.
  void TearDown() override {
    RaportClear();
    ResetLDQFolders();
    ResetLDQTaxpayerChoice();
    LibraryMainWindowTest::TearDown();
  }
  // Stores both folders in the application's settings. The reset has to come after the values are
  // stored, so that the next search for Ledgora starts from them and not from an earlier result.
  void SetFolders() {
    TApliParams* p = GetApliParams();
    const QString section = QString::fromLatin1(kLDQFoldersSection);
    p->SetValues(section, QString::fromLatin1(kLDQDirKey), root + QStringLiteral("ledgora"));
    p->SetValues(section, QString::fromLatin1(kLDQDataDirKey), root + QStringLiteral("dane"));
    ResetLDQFolders();
  }
  // One file holds both months: November's fields under [11] and December's under [12].
  QString Fri() const { return root + QStringLiteral("dane/DANE0007.OBS/ROK2018/PIT5_15.FRI"); }
  // The user picks the form whose caption holds the month in the picker.
  void PickForm(const QString& month) {
    // This only queues an answer; the steps run later, when the picker opens. The month is
    // therefore captured by value, and the cast to a reference throws if another window opens in
    // the picker's place.
    dialogs_->AnswerDialog([month](QDialog& d) {
      auto& form = dynamic_cast<TForm_PodatFormulList&>(d);
      // The order matters: the forms belong to the chosen taxpayer, and the refill narrows them by
      // the search text. With "grudzień" a single caption is left, so row 0 is the December form.
      form.SelectPodat(QStringLiteral("DANE0007.OBS"));
      form.LoadFormuls();
      form.e_SzukajFormul->setText(month);
      form.RefillFormuls();
      form.lb_Formul->setCurrentRow(0);
      form.b_OKClick();
      return d.result();
    });
  }
  // The user checks the single-parent option, picks both forms of the
  // taxpayer and presses "Importuj".
  void ChooseSingleParent() {
    // Three answers are queued before any window opens. The first serves the import window, and
    // while it is still running, its two WyborFormularza calls open pickers that use up the other
    // two. The PickForm calls below must therefore keep the same order, December and then
    // November.
    dialogs_->AnswerDialog([](QDialog& d) {
      auto& form = dynamic_cast<TForm_ImportPIT5zLDQ&>(d);
      form.c_CzySamotne->click();
      // Choosing a form fills two things, the record that the import works from and the edit that
      // shows the form's caption.
      EXPECT_TRUE(form.WyborFormularza(form.e_FileName, form.RecPIT5));
      EXPECT_TRUE(form.WyborFormularza(form.e_FileNameListopad, form.RecPIT5Listopad));
      form.b_ImpMosaikClick();
      return form.result();
    });
    PickForm(QStringLiteral(u"grudzień"));
    PickForm(QStringLiteral("listopad"));
  }

  QString root;
};

// Checks the window's captions and options without showing it or choosing any form.
TEST_F(ImportPIT5zLDQWindow, TheWindowOffersFourFormsAndTheThreeOptions) {
  SetFolders();
  TForm_ImportPIT5zLDQ form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral(u"PIT-36 / 36L na podstawie \"Księgi dochodów\""));
  EXPECT_EQ(
      form.Label1->text(),
      QStringLiteral(u"PIT-5 podatnika wygenerowany z danymi za cały rok (PIT-5 za grudzień)"));
  EXPECT_EQ(form.l_FileNameListopad->text(), QStringLiteral("PIT-5 podatnika za listopad"));
  EXPECT_EQ(
      form.l_FileName_mal->text(),
      QStringLiteral(u"PIT-5 małżonka wygenerowany z danymi za cały rok (PIT-5 za grudzień)"));
  EXPECT_EQ(form.l_FileNameListopad_mal->text(), QStringLiteral(u"PIT-5 małżonka za listopad"));
  // The options exclude each other; the spouse's edits stay usable and the
  // labels keep their captions whatever is checked.
  form.c_CzyOsobne->click();
  // This click has to take the mark off c_CzyOsobne, which the click before it had set.
  form.c_CzyWspolne->click();
  EXPECT_FALSE(form.c_CzyOsobne->isChecked());
  form.c_CzyWspolne->click();
  EXPECT_TRUE(form.e_FileName_mal->isEnabled());
  EXPECT_TRUE(form.e_FileNameListopad_mal->isEnabled());
  EXPECT_EQ(
      form.l_FileName_mal->text(),
      QStringLiteral(u"PIT-5 małżonka wygenerowany z danymi za cały rok (PIT-5 za grudzień)"));
  // The window is never shown here, so isVisible would be false for every control. isHidden tells
  // whether this one was hidden on purpose.
  EXPECT_TRUE(form.c_NewFormul->isHidden());
}

// The cases share one form and build on each other: a step adds to what the earlier steps chose,
// so they cannot be reordered or run alone.
TEST_F(ImportPIT5zLDQWindow, ImportujNamesTheFormStillMissing) {
  SetFolders();
  TForm_ImportPIT5zLDQ form;
  // Leaves the form as a finished choice would, with a record and a text in the edit, but without
  // opening a picker.
  const auto choose = [](QLineEdit* edit, std::unique_ptr<TResultWyborFormularzaLDQ>& rec) {
    rec = std::make_unique<TResultWyborFormularzaLDQ>();
    edit->setText(QStringLiteral(u"PIT-5 Wróbel Łucja"));
  };
  const struct {
    std::function<void()> step;
    const char16_t* message;  // nullptr: the window closes with OK
  } cases[] = {
      {[] {}, u"Wybierz PIT-5 podatnika za grudzień."},
      {[&] { choose(form.e_FileName, form.RecPIT5); }, u"Wybierz PIT-5 podatnika za listopad."},
      // A spouse's December form needs her November form, whatever the
      // options.
      {[&] {
         // The taxpayer's pair is now complete and the spouse has December alone, so the one form
         // still missing is her November.
         choose(form.e_FileNameListopad, form.RecPIT5Listopad);
         choose(form.e_FileName_mal, form.RecPIT5_mal);
       },
       u"Wybierz PIT-5 małżonka za listopad."},
      // A picker cancelled over an earlier choice leaves its text but no form.
      {[&] {
         // The spouse's pair is complete, but the taxpayer's December record is gone while its
         // edit still shows a text. The message must return, which proves that the record decides
         // and not the text.
         choose(form.e_FileNameListopad_mal, form.RecPIT5Listopad_mal);
         form.RecPIT5.reset();
       },
       u"Wybierz PIT-5 podatnika za grudzień."},
      {[&] { form.RecPIT5 = std::make_unique<TResultWyborFormularzaLDQ>(); }, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message ? QString::fromUtf16(c.message).toStdString() : "OK");
    // Drops the box of the previous case, so that the count of one below belongs to this case.
    dialogs_->Clear();
    c.step();
    // Clears the result left by the previous case, so that Accepted can come only from the click
    // below.
    form.setResult(0);
    form.b_ImpMosaikClick();
    if (c.message == nullptr) {
      EXPECT_TRUE(dialogs_->ShownBoxes().empty());
      EXPECT_EQ(form.result(), QDialog::Accepted);
      continue;
    }
    // An assertion that stops the test, because the lines below index the first box.
    ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
    EXPECT_EQ(dialogs_->ShownBoxes()[0].text, QString::fromUtf16(c.message));
    EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
    EXPECT_NE(form.result(), QDialog::Accepted);
  }
}

// Follows one taxpayer from the book's file through the window to the finished PIT-36 and PIT/B.
TEST_F(ImportPIT5zLDQWindow, ASingleParentsIncomeBookMakesHerPit36) {
  SetFolders();
  // Amounts are written with a space between thousands and a decimal comma. November gives only
  // P53, its advance due; the year's figures and the identification come from December's section.
  // "P46=3 100,50" must arrive as Zl(3100, 50).
  ASSERT_TRUE(WriteLedgoraFile(
      Fri(),
      {QStringLiteral("[11]"), QStringLiteral("P53=3 400,00"), QStringLiteral("[12]"),
       QStringLiteral("P1=7251801126"), QStringLiteral(u"P6=Wróbel"), QStringLiteral(u"P7=Łucja"),
       QStringLiteral(u"P16=Łódź"), QStringLiteral(u"P66=Usługi krawieckie"),
       QStringLiteral(u"P67=Łódź"), QStringLiteral("P69=64 000,00"),
       QStringLiteral("P70=21 500,00"), QStringLiteral("P34=4 800,00"),
       QStringLiteral("P46=3 100,50"), QStringLiteral("P52=1 250,00"),
       // Ledgora's own line beside the fields.
       QStringLiteral(u"Podpis=Łucja Wróbel")}));
  TForm_ImportPIT5zLDQ form;
  ChooseSingleParent();
  dialogs_->Answer(IDYES);  // the advances due were paid
  ASSERT_TRUE(form.ImportujZVaxo2017());
  // No answer left over means that the import window and both pickers really opened.
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  EXPECT_EQ(form.e_FileName->text(), QStringLiteral(u"PIT-5 za grudzień 2018"));
  // Nothing of Ledgora's is archived or deleted.
  EXPECT_TRUE(QFileInfo::exists(Fri()));

  // No advances paid in the book: the user is asked about the 1250 zł of
  // December + 3400 zł of November = 4650 zł.
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral(u"Czy należna zaliczka podatnika w kwocie 4650 zł. została zapłacona "
                           u"w całości ?"));
  EXPECT_EQ(form.SposRozlicz(), trSamotne);
  // The variant's PESEL from the taxpayer's folder, then the December form's
  // identification.
  EXPECT_EQ(
      form.LinkSymbolData(),
      QStringList({QStringLiteral("1_pesel=85071512345"), QStringLiteral("1_NIP_PESEL=7251801126"),
                   QStringLiteral(u"1_nazwisko=Wróbel"), QStringLiteral(u"1_imie1=Łucja"),
                   QStringLiteral(u"1_miejsc=Łódź")}));

  // The main return comes first and its attachment second. The test stops here if either is
  // absent, since both pointers are used below.
  ASSERT_EQ(form.Docs().Count(), 2);
  const TDoc* pit36 = form.Docs().GetDoc(0);
  const TDoc* pitb = form.Docs().GetDoc(1);
  EXPECT_EQ(pit36->Alias(), QStringLiteral("PIT36_26"));
  EXPECT_EQ(pitb->Symbol(), QStringLiteral("PITB_16"));
  EXPECT_EQ(pitb->Alias(), QStringLiteral("PITB_Z1"));
  // The text kept under this number is the way of settling, written as the number of its enum
  // value.
  EXPECT_EQ(pit36->GetTekst(65535), QString::number(static_cast<int>(trSamotne)));
  // The sets are compared whole, so option 4 must be marked and no other.
  TTakSet single;
  single.set(4);
  EXPECT_EQ(pit36->GetTak(NrPolaPIT36OpodatkowIndywidualne()), single);

  // P69 and P70 go to the attachment as the first business's revenue and costs, while P34 and P46
  // go to the return itself as contributions. The advance has to appear twice, at the business and
  // in the sum of advances paid.
  const struct {
    const TDoc* doc;
    const char* path;
    Currency amount;
  } amounts[] = {
      {pitb,
       "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[1].PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota",
       Zl(64000)},
      {pitb,
       "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[1].PITB_KosztyDG.PITB_ppKrajKosztyDG.Kwota",
       Zl(21500)},
      {pit36, "PIT36.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZUS.PIT36PIT37_ppSkladkaZUS.Kwota",
       Zl(4800)},
      {pit36,
       "PIT36.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZdrowotna.PIT36PIT37_ppSkladkaZdrowotna.Kwota",
       Zl(3100, 50)},
      // December's 1250 + November's 3400 = 4650 zł due, all of it confirmed
      // as paid.
      {pit36, "PIT36.PIT36PIT37.Podatnik.PIT36_ZalDG.Kwota", Zl(4650)},
      {pit36, "PIT36.PIT36PIT37.PIT36_SumaWplaconychZaliczek.Kwota", Zl(4650)},
  };
  for (const auto& a : amounts) {
    SCOPED_TRACE(a.path);
    EXPECT_EQ(a.doc->GetKwota(LdqNr(QString::fromLatin1(a.path))), a.amount);
  }
  EXPECT_EQ(pitb->GetTekst(LdqNr(QStringLiteral(
                "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[1].PITB_RodzajDG.Tekst"))),
            QStringLiteral(u"Usługi krawieckie"));
}

// A fault in December's section must stop the whole import, although November's section before it
// reads well.
TEST_F(ImportPIT5zLDQWindow, ADamagedFriFileCreatesNothing) {
  SetFolders();
  // The fourth line lacks its "=". Lines are counted from 1 and section headings count too: [11],
  // P53, [12], then P69, hence "wiersz 4" in the message.
  ASSERT_TRUE(WriteLedgoraFile(
      Fri(), {QStringLiteral("[11]"), QStringLiteral("P53=3 400,00"), QStringLiteral("[12]"),
              QStringLiteral("P69 64 000,00"), QStringLiteral("P52=1 250,00")}));
  TForm_ImportPIT5zLDQ form;
  ChooseSingleParent();
  EXPECT_FALSE(form.ImportujZVaxo2017());
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  // A single box means that the question about the advances, asked in the successful import, is
  // never reached.
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral(u"Plik %1 jest uszkodzony (wiersz 4): wiersz bez znaku \"=\".")
                .arg(QDir::toNativeSeparators(Fri())));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
  // Neither documents nor link lines may remain, not even the PESEL that the taxpayer's folder
  // could supply.
  EXPECT_EQ(form.Docs().Count(), 0);
  EXPECT_TRUE(form.LinkSymbolData().isEmpty());
}

// SetFolders is deliberately not called, so the command starts with no Ledgora folders set.
TEST_F(ImportPIT5zLDQWindow, TheMenuCommandAsksForLedgoraFirst) {
  QAction* import = Frame().MenuItem(QStringLiteral("Importuj"));
  ASSERT_NE(import, nullptr);
  ASSERT_NE(import->menu(), nullptr);
  QAction* item = nullptr;
  // The command is found by its text in the submenu, so its place there may change without
  // breaking the test.
  for (QAction* a : import->menu()->actions())
    if (a->text() == QString::fromUtf8(kImportPIT5zLDQ)) item = a;
  ASSERT_NE(item, nullptr);
  dialogs_->Answer(IDNO);
  item->trigger();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("Brak programu..."));
  // After the answer "no" the import window must not open, and no return may appear in the main
  // window.
  EXPECT_TRUE(dialogs_->ShownDialogs().empty());
  EXPECT_TRUE(Frame().Formuls().empty());
}

}  // namespace
}  // namespace app::main_window_test

// "Z Vaxo2017" in the main window: a return saved by last year's program is
// picked in the import window, read through last year's library and placed
// in this year's forms, with the amounts it carries.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>

#include "../modules/imports/last_year_files.h"
#include "../windows/main/main_window_fixture.h"
#include "app/imports/import_2017_dialog.h"
#include "app/modules/bridge/formul_calc.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/windows/main/change_forms.h"
#include "app/windows/main/open_return.h"
#include "app/windows/main/report/import_report.h"
#include "app/windows/main/report/report_window.h"
#include "app/windows/main/run_import.h"
#include "app/windows/main/start/start_page.h"
#include "app/windows/startup/form_window.h"
#include "shared/registry.h"

namespace app::main_window_test {
namespace {

// Runs the import of last year's return from end to end: a test writes a file with Save2017,
// queues the user's answer to the import window, calls Run, and checks the forms, the report lines
// and the message boxes. The answer has to be queued before Run, because the import opens its
// window itself. SetUp points the program at last year's library and makes further main windows
// use the test projects; TearDown puts both back. Some tests import into an empty window, others
// into an open set.
class Import2017Window : public LibraryMainWindowTest {
 protected:
  void SetUp() override {
    LibraryMainWindowTest::SetUp();
    SetLastYearLibraryDir(last_year_files::Bin());
    // The import may open a second main window through this factory, and that window needs the
    // same test projects and program folder as the first one.
    FormWindowClass() = [this] {
      auto w = std::make_unique<TForm_PITWindow>();
      w->FormulWindowFrame->SetProjectResources(&formul_window_test::FindProject);
      w->FormulWindowFrame->SetProgramDir(dir_.filePath(QStringLiteral("program")));
      return w;
    };
  }
  void TearDown() override {
    RaportClear();
    // The windows go before the base fixture is torn down, as they were given its folder and
    // projects.
    FreeFormWindows();
    // The factory from SetUp captures this fixture, so it must be replaced before the fixture is
    // destroyed.
    FormWindowClass() = [] { return std::make_unique<TForm_FormWindow>(); };
    SetLastYearLibraryDir(QString());
    LibraryMainWindowTest::TearDown();
  }
  // The user names the file in the import window and presses "Importuj".
  void Choose(const QString& file) {
    // The answer runs later, when the import opens its window. By then this call has returned, so
    // the file name is captured by value. Should another kind of dialog open, the cast to a
    // reference throws instead of going on with the wrong window.
    dialogs_->AnswerDialog([file](QDialog& d) {
      auto& form = dynamic_cast<TForm_Import2017&>(d);
      form.e_FileName->setText(file);
      form.b_ImpClick();
      return form.result();
    });
  }
  // Gives back what RunImport reports: true after a finished import, false for example when the
  // file is damaged. The same caption picks the dialog and is handed to the import.
  bool Run() {
    const QString caption = QString::fromLatin1(kImportZVaxo2017);
    return RunImport(*window, ImportDialogFactory(caption), caption);
  }
  // Keeps the order of the frame and repeats a symbol for each form that has it, so a comparison
  // also pins the order and the number of forms.
  static QStringList Symbols(TFrame_FormulWindow& frame) {
    QStringList s;
    for (TFormulData* f : frame.Formuls()) s << f->ProjectSymbol();
    return s;
  }
  QStringList Boxes() {
    QStringList texts;
    for (const auto& b : dialogs_->ShownBoxes()) texts << b.text;
    return texts;
  }
  // The identification values a form of the frame holds, by link key.
  static QStringList LinkData(TFrame_FormulWindow& frame, const QString& symbol) {
    // Lines of several forms with the same symbol end up in one list. A form for which the manager
    // has no calculator adds nothing.
    QStringList lines;
    for (TFormulData* f : frame.Formuls()) {
      if (f->ProjectSymbol() != symbol) continue;
      if (TCustomFormulCalc* calc = frame.FormulCalcManager1().FormulCalcByData(f))
        calc->LinkSymbolsDataSaveToStrings(lines, false);
    }
    return lines;
  }
  // The identifiers of both persons the PIT-37 holds.
  static QStringList Identifiers(TFrame_FormulWindow& frame) {
    // A line reads like "1@NIP_PESEL=44051401458": the number before the @ is the person, 1 for
    // the taxpayer and 2 for the spouse. A person the form does not hold has no line, which is how
    // a test sees that someone was left out.
    return LinkData(frame, QStringLiteral("PIT37_25")).filter(QStringLiteral("@NIP_PESEL="));
  }
  // A PIT-37 of this year open in the window, keeping the settlement kind.
  void OpenPit37(TTypRozliczenia kind) {
    TFormulData* pit37 = LoadPit37();
    ASSERT_NE(pit37, nullptr);
    pit37->SetFieldValue(SettlementKindSymbol(), QString(), QString::number(kind));
    // Read back through the function the program has for it, so that a value which did not reach
    // the form stops the set-up here and not in a puzzling result later.
    ASSERT_EQ(StoredSettlementKind(*pit37), kind);
    // As opened from a file: nothing to save before the import.
    pit37->SetChanged(false);
    Frame().SetModified(false);
  }
  // The user names the file, keeps the open set and ticks the option.
  void ChooseIntoOpenSet(const QString& file, QCheckBox* TForm_Import2017::*option) {
    dialogs_->AnswerDialog([file, option](QDialog& d) {
      auto& form = dynamic_cast<TForm_Import2017&>(d);
      // Unticked before the options are looked at: while new forms are to be made the open set
      // puts no limit on them, and the check below would prove nothing.
      form.c_NewFormul->setChecked(false);
      if (option != nullptr) {
        // setChecked also works on a disabled box, so the test first makes sure that a user could
        // have ticked it.
        EXPECT_TRUE((form.*option)->isEnabled());
        (form.*option)->setChecked(true);
      }
      form.e_FileName->setText(file);
      form.b_ImpClick();
      return form.result();
    });
  }
};

// Last year's PIT/D alone: the form of this year that the test projects
// hold.
std::vector<last_year_files::TForm> PitDAlone() { return {{"PITD_26A", "PITD", {}}}; }

TEST_F(Import2017Window, AnImportIntoAnEmptyWindowPlacesTheFormsThere) {
  const QString file = InDocs(QStringLiteral(u"Śliwińska.Vaxo2017NG"));
  last_year_files::Save2017(file, PitDAlone());
  Choose(file);
  ASSERT_TRUE(Run());
  // Last year's record exists for the time of the import; afterwards it has to be gone.
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
  EXPECT_EQ(ProgramMainWindow(), window.get());
  // The file holds last year's PITD_26A, and the window gets this year's form for it.
  EXPECT_EQ(Symbols(Frame()), QStringList({QStringLiteral("PITD_27")}));
  EXPECT_EQ(RaportLines().filter(QStringLiteral("Utworzono: ")).size(), 1)
      << RaportLines().join(u'\n').toStdString();
  EXPECT_TRUE(Boxes().isEmpty());
  // The import must leave the frame's loading flags off, or they would still hold for whatever is
  // loaded into it next.
  EXPECT_FALSE(Frame().DataLoadToVaxoCalc);
  EXPECT_FALSE(Frame().NoShortLockVaxoCalc);
  EXPECT_FALSE(Frame().DataLoadOnlyNoEmpty);
}

TEST_F(Import2017Window, TheStartPageLinkRunsTheImport) {
  QLabel* link = window->StartPage()->Link(QStringLiteral("import"));
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->text().contains(QStringLiteral("Importuj z poprzedniego roku")));
  const QString file = InDocs(QStringLiteral("pitd.Vaxo2017NG"));
  last_year_files::Save2017(file, PitDAlone());
  Choose(file);
  window->StartPage()->Click(QStringLiteral("import"));
  // No queued answer is left over, which proves that the link did open the import window.
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  EXPECT_EQ(Symbols(Frame()), QStringList({QStringLiteral("PITD_27")}));
  EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
}

TEST_F(Import2017Window, AReturnInTheWindowStaysAndTheImportOpensASecondWindow) {
  ASSERT_NE(LoadPit37(), nullptr);
  const QString file = InDocs(QStringLiteral(u"Żółkiewscy.Vaxo2017NG"));
  last_year_files::Save2017(file, PitDAlone());
  Choose(file);
  ASSERT_TRUE(Run());
  EXPECT_EQ(Symbols(Frame()), QStringList({QStringLiteral("PIT37_25")}));
  TForm_PITWindow* opened = ProgramMainWindow();
  ASSERT_NE(opened, nullptr);
  // The import window was answered without touching its box for new forms, so the open PIT-37 is
  // left alone and the new forms go to a window of their own, which then counts as the program's
  // main window.
  ASSERT_NE(opened, window.get());
  EXPECT_EQ(Symbols(*opened->FormulWindowFrame), QStringList({QStringLiteral("PITD_27")}));
  // Both frames are looked at, since the import starts from one window and ends in another.
  for (TFrame_FormulWindow* f : {&Frame(), opened->FormulWindowFrame}) {
    EXPECT_FALSE(f->DataLoadToVaxoCalc);
    EXPECT_FALSE(f->DataLoadOnlyNoEmpty);
  }
}

TEST_F(Import2017Window, WithoutNewFormsTheValuesGoToTheOpenSet) {
  ASSERT_NE(LoadPit37(), nullptr);
  const QString file = InDocs(QStringLiteral("firmy.Vaxo2017NG"));
  last_year_files::Save2017(file, last_year_files::BusinessAnnexesWithPitD());
  dialogs_->AnswerDialog([file](QDialog& d) {
    auto& form = dynamic_cast<TForm_Import2017&>(d);
    EXPECT_TRUE(form.c_NewFormul->isEnabled());
    // With the box off the import creates no forms from the file. Its values can only go to forms
    // already open, here a lone PIT-37.
    form.c_NewFormul->setChecked(false);
    form.e_FileName->setText(file);
    form.b_ImpClick();
    return form.result();
  });
  ASSERT_TRUE(Run());
  EXPECT_EQ(ProgramMainWindow(), window.get());
  EXPECT_EQ(Symbols(Frame()), QStringList({QStringLiteral("PIT37_25")}));
  const QStringList report = RaportLines();
  EXPECT_TRUE(report.filter(QStringLiteral("Utworzono: ")).isEmpty());
  // The businesses and partnerships of last year's PIT/B have no place on
  // a PIT-37: nothing of them is carried over, and the report says so.
  EXPECT_FALSE(report.contains(QStringLiteral("Przeniesiono dane identyfikacyjne:")))
      << report.join(u'\n').toStdString();
  const qsizetype left = report.indexOf(
      QStringLiteral(u"Nie przeniesiono danych identyfikacyjnych, dla których formularze nie "
                     u"mają pozycji:"));
  ASSERT_GE(left, 0) << report.join(u'\n').toStdString();
  // The heading was found at index left, so the lines from there on are the ones not carried over.
  // Searching the whole report would not tell under which heading the name stands.
  EXPECT_TRUE(report.mid(left).contains(QStringLiteral(u"Usługi księgowe")));
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
}

// The report is a page of HTML: what a file brings is shown as text there,
// never as markup, also in the page the user saves.
TEST_F(Import2017Window, ImportedTextsReachTheReportAsTextNotAsMarkup) {
  std::vector<last_year_files::TForm> forms = last_year_files::JointPit37WithPitO();
  forms.pop_back();
  const QString hostile = QStringLiteral(u"<b>Zły</b><img src=\"/etc/passwd\">");
  // The surname is found by the end of its path, so the rest of the file stays an ordinary return
  // and the import runs as usual.
  for (auto& [path, value] : forms.front().values)
    if (path.endsWith(QStringLiteral("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst")))
      value = hostile;
  const QString file = InDocs(QStringLiteral(u"Źli.Vaxo2017NG"));
  last_year_files::Save2017(file, forms);
  Choose(file);
  ASSERT_TRUE(Run());
  const QStringList report = RaportLines();
  // Escaped, "<b>" is kept as "&lt;b&gt;". The line therefore has to equal the escaped text, and
  // no line may hold a literal "<img".
  EXPECT_TRUE(report.contains(hostile.toHtmlEscaped())) << report.join(u'\n').toStdString();
  EXPECT_FALSE(report.join(u'\n').contains(QStringLiteral("<img")))
      << report.join(u'\n').toStdString();
  ASSERT_NE(Raport().Window(), nullptr);
  Raport().Refresh();
  // The plain text of the shown page gives the original characters again. Had the text been
  // escaped twice, "&lt;" would be visible here.
  EXPECT_TRUE(Raport().Window()->HTMLViewer1->toPlainText().contains(hostile));
}

TEST_F(Import2017Window, ADamagedFileIsNamedWithItsReasonAndNothingChanges) {
  ASSERT_NE(LoadPit37(), nullptr);
  const QString file = InDocs(QStringLiteral("zepsuty.Vaxo2017NG"));
  last_year_files::Save2017(file, last_year_files::BusinessAnnexesWithPitD());
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray bytes = f.readAll();
  // Cuts the file to two thirds of its length, 900 bytes to 600 for instance, so its beginning is
  // intact and its end is gone.
  f.resize(bytes.size() * 2 / 3);
  f.close();
  Choose(file);
  EXPECT_FALSE(Run());
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
  // The size is asserted first, because the checks below read the first box. One box also means
  // that the failure is told once.
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_TRUE(dialogs_->ShownBoxes()[0].text.startsWith(
      QStringLiteral("Plik zepsuty.Vaxo2017NG jest uszkodzony")))
      << dialogs_->ShownBoxes()[0].text.toStdString();
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
  EXPECT_EQ(ProgramMainWindow(), window.get());
  // The open PIT-37 is still the only form: the failed import neither added a form nor opened
  // another window.
  EXPECT_EQ(Symbols(Frame()), QStringList({QStringLiteral("PIT37_25")}));
  EXPECT_FALSE(Frame().DataLoadToVaxoCalc);
}

TEST_F(Import2017Window, AJointPit37WithPitOOpensAsThisYearsReturnWithBothPersons) {
  std::vector<last_year_files::TForm> forms = last_year_files::JointPit37WithPitO();
  forms.pop_back();  // the spouse's PIT/O, which has no return of the spouse here
  const QString file = InDocs(QStringLiteral(u"Żółtowscy.Vaxo2017NG"));
  last_year_files::Save2017(file, forms);
  Choose(file);
  ASSERT_TRUE(Run());
  EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
  EXPECT_FALSE(last_year_files::LastYearLibraryMapped());
  EXPECT_EQ(Symbols(Frame()), QStringList({QStringLiteral("PIT37_25"), QStringLiteral("PITO_23")}));
  // The front form is the PIT-37, as the order checked above shows.
  EXPECT_EQ(StoredSettlementKind(*Frame().Formuls().front()), trWspolne);
  EXPECT_EQ(Identifiers(Frame()), QStringList({QStringLiteral("1@NIP_PESEL=44051401458"),
                                               QStringLiteral("2@NIP_PESEL=46021207643")}))
      << LinkData(Frame(), QStringLiteral("PIT37_25")).join(u'\n').toStdString();
  const QStringList report = RaportLines();
  EXPECT_EQ(report.filter(QStringLiteral("Utworzono: ")).size(), 2)
      << report.join(u'\n').toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Przeniesiono dane identyfikacyjne:")));
  EXPECT_TRUE(report.contains(QStringLiteral(u"Ździsław")));
  // The housing amounts need a PIT/D, which this return has not.
  const QString attach = QStringLiteral(
      u"Są kwoty do przeniesienia. Jeśli odliczasz wydatki mieszkaniowe dołącz załącznik PIT/D "
      u"i ponów import.");
  // The same sentence goes to the user in a box and into the report, and it is the only box of
  // this import.
  EXPECT_EQ(Boxes(), QStringList({attach}));
  EXPECT_TRUE(report.contains(attach));
}

// Every identification value of last year's return reaches its position
// on this year's forms; the report names what was carried over and only
// that.
TEST_F(Import2017Window, AWholeJointReturnFillsEveryIdentificationPositionOfItsForms) {
  const QString file = InDocs(QStringLiteral(u"Żółtowscy-całe.Vaxo2017NG"));
  last_year_files::Save2017(file, last_year_files::WholeJointPit37WithPitOAndPitD());
  Choose(file);
  ASSERT_TRUE(Run());
  // Finds a form by its alias, whatever the case of the letters, and gives null when there is
  // none. The alias tells the two PIT/O forms of this set apart: PITO_Z1 is the taxpayer's and
  // PITO_M_Z1 the spouse's.
  const auto form = [this](const char* alias) -> TFormulData* {
    for (TFormulData* f : Frame().Formuls())
      if (f->AliasSymbol().compare(QLatin1String(alias), Qt::CaseInsensitive) == 0) return f;
    return nullptr;
  };
  TFormulData* pit37 = form("PIT37_25");
  TFormulData* pito = form("PITO_Z1");
  TFormulData* pitd = form("PITD");
  ASSERT_NE(pit37, nullptr);
  ASSERT_NE(pito, nullptr);
  ASSERT_NE(pitd, nullptr);
  // Each row names a position of a form and the text it must show. Identifiers and birth dates
  // agree, as a PESEL begins with year, month and day: 440514 goes with 14-05-1944. For births
  // from 2000 on the month is raised by 20, so 102715 goes with 15-07-2010. Keep this in step when
  // a person in the test data is changed.
  const struct {
    TFormulData* form;
    const char* what;
    int position;
    QString value;
  } cases[] = {
      {pit37, "PIT-37 identifier of the taxpayer", 1, QStringLiteral("44051401458")},
      {pit37, "PIT-37 identifier of the spouse", 2, QStringLiteral("46021207643")},
      {pit37, "PIT-37 tax office", 9, QStringLiteral(u"Urząd Skarbowy Warszawa-Śródmieście")},
      {pit37, "PIT-37 surname", 11, QStringLiteral(u"Żółtowski")},
      {pit37, "PIT-37 first name", 12, QStringLiteral(u"Łukasz")},
      {pit37, "PIT-37 birth date", 13, QStringLiteral("14-05-1944")},
      {pit37, "PIT-37 country", 14, QStringLiteral("POLSKA")},
      {pit37, "PIT-37 voivodeship", 15, QStringLiteral("MAZOWIECKIE")},
      {pit37, "PIT-37 county", 16, QStringLiteral("m. st. Warszawa")},
      {pit37, "PIT-37 commune", 17, QStringLiteral(u"Warszawa-Śródmieście")},
      {pit37, "PIT-37 street", 18, QStringLiteral(u"Świętokrzyska")},
      {pit37, "PIT-37 house", 19, QStringLiteral("12")},
      {pit37, "PIT-37 flat", 20, QStringLiteral("7")},
      {pit37, "PIT-37 town", 21, QStringLiteral("Warszawa")},
      {pit37, "PIT-37 postal code", 22, QStringLiteral("00-916")},
      {pit37, "PIT-37 spouse's surname", 23, QStringLiteral(u"Żółtowska")},
      {pit37, "PIT-37 spouse's first name", 24, QStringLiteral("Jadwiga")},
      {pit37, "PIT-37 spouse's birth date", 25, QStringLiteral("12-02-1946")},
      {pit37, "PIT-37 spouse's country", 26, QStringLiteral("POLSKA")},
      {pit37, "PIT-37 spouse's voivodeship", 27, QStringLiteral(u"ŁÓDZKIE")},
      {pit37, "PIT-37 spouse's county", 28, QStringLiteral(u"Łódź")},
      {pit37, "PIT-37 spouse's commune", 29, QStringLiteral(u"Łódź-Bałuty")},
      {pit37, "PIT-37 spouse's street", 30, QStringLiteral(u"Żubardzka")},
      {pit37, "PIT-37 spouse's house", 31, QStringLiteral("3a")},
      {pit37, "PIT-37 spouse's flat", 32, QStringLiteral("14")},
      {pit37, "PIT-37 spouse's town", 33, QStringLiteral(u"Łódź")},
      {pit37, "PIT-37 spouse's postal code", 34, QStringLiteral("91-022")},
      {pito, "PIT/O surname", 5, QStringLiteral(u"Żółtowski")},
      {pito, "PIT/O first name", 6, QStringLiteral(u"Łukasz")},
      {pito, "PIT/O birth date", 7, QStringLiteral("14-05-1944")},
      {pito, "PIT/O spouse's surname", 8, QStringLiteral(u"Żółtowska")},
      {pito, "PIT/O spouse's first name", 9, QStringLiteral("Jadwiga")},
      {pito, "PIT/O spouse's birth date", 10, QStringLiteral("12-02-1946")},
      {pito, "PIT/O child 1 PESEL", 151, QStringLiteral("10271512346")},
      {pito, "PIT/O child 1 first name", 152, QStringLiteral(u"Ździsław")},
      {pito, "PIT/O child 1 surname", 153, QStringLiteral(u"Żółtowski")},
      {pito, "PIT/O child 1 birth date", 154, QStringLiteral("15-07-2010")},
      {pito, "PIT/O child 2 PESEL", 161, QStringLiteral("12290312345")},
      {pito, "PIT/O child 2 first name", 162, QStringLiteral(u"Małgorzata")},
      {pito, "PIT/O child 2 surname", 163, QStringLiteral(u"Żółtowska")},
      {pito, "PIT/O child 2 birth date", 164, QStringLiteral("03-09-2012")},
      {pitd, "PIT/D surname", 4, QStringLiteral(u"Żółtowski")},
      {pitd, "PIT/D first name", 5, QStringLiteral(u"Łukasz")},
      {pitd, "PIT/D birth date", 6, QStringLiteral("14-05-1944")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TFormulField* f = c.form->GetField_(QString::number(c.position), QString());
    ASSERT_NE(f, nullptr);
    // Compares the visible text, which is what the user reads on the form, so dates are expected
    // as day, month and year.
    EXPECT_EQ(f->ValueVisible().toStdString(), c.value.toStdString());
  }
  // The report names what the forms took, and apart from it what they did
  // not: PIT-37 has no post office, and the spouse's PIT/O no position for
  // the spouse's child.
  const QStringList report = RaportLines();
  const qsizetype moved = report.indexOf(QStringLiteral("Przeniesiono dane identyfikacyjne:"));
  const qsizetype left = report.indexOf(
      QStringLiteral(u"Nie przeniesiono danych identyfikacyjnych, dla których formularze nie "
                     u"mają pozycji:"));
  ASSERT_GE(moved, 0) << report.join(u'\n').toStdString();
  // The cuts below need this order: the heading of the carried values first, then that of the
  // values left out.
  ASSERT_GT(left, moved) << report.join(u'\n').toStdString();
  // Takes the lines from the first heading up to the second. With headings at 4 and 30 that is 26
  // lines from index 4, the second heading not included.
  const QStringList carriedPart = report.mid(moved, left - moved);
  const QStringList leftPart = report.mid(left);
  // Each value is looked for in both parts, so a value listed under both headings fails as surely
  // as one listed under the wrong one.
  for (const QString& carried :
       {QStringLiteral(u"Świętokrzyska"), QStringLiteral(u"Żubardzka"),
        QStringLiteral(u"Małgorzata"), QStringLiteral(u"Urząd Skarbowy Warszawa-Śródmieście")}) {
    EXPECT_TRUE(carriedPart.contains(carried)) << carried.toStdString();
    EXPECT_FALSE(leftPart.contains(carried)) << carried.toStdString();
  }
  for (const QString& notCarried :
       {QStringLiteral("Warszawa 1"), QStringLiteral(u"Łódź 35"), QStringLiteral(u"Bożena")}) {
    EXPECT_FALSE(carriedPart.contains(notCarried)) << notCarried.toStdString();
    EXPECT_TRUE(leftPart.contains(notCarried)) << notCarried.toStdString();
  }
}

TEST_F(Import2017Window, SeparatePit36WithPitDPutBothPersonsHousingAmountsIntoThePitD) {
  const QString file = InDocs(QStringLiteral(u"Gęsiarze.Vaxo2017NG"));
  last_year_files::Save2017(file, last_year_files::SeparatePit36WithPitD());
  Choose(file);
  ASSERT_TRUE(Run());
  EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
  // Spouses who settle separately bring two returns of the same kind, one each, and share one
  // PIT/D.
  EXPECT_EQ(Symbols(Frame()), QStringList({QStringLiteral("PIT36_26"), QStringLiteral("PIT36_26"),
                                           QStringLiteral("PITD_27")}));
  TImportTargets targets = FindImportTargets(Frame());
  // The kind is found from the forms now in the frame, so it also confirms that the two PIT-36
  // were taken for a couple settling separately.
  EXPECT_EQ(targets.Kind, trMalzonkow);
  ASSERT_NE(targets.PITD, nullptr);
  TVaxoUtilsGlobalRec& rec = GetUtilsGlobalRec();
  // The position is looked up by its path in this year's record. The same number then serves to
  // read the field and to build the expected report line, so a renumbered form needs no change
  // here.
  const int e = rec.FindNum(QStringLiteral("PITD.PITD_OdliczBezPokryciaWDochodzie.Kwota"));
  const int r =
      rec.FindNum(QStringLiteral("PITD.PITD_KwotaOdliczBezPokryciaWLatachUbieglych.Kwota"));
  // Separately last year and this year: both persons' amounts, expenses
  // 2000.00 + 500.00 = 2500.00 and reliefs 150.25.
  EXPECT_EQ(targets.PITD->GetField_(QString::number(e), QString())->AsCurrency(),
            last_year_files::Zl(2500));
  // Amounts are counted in ten-thousandths of a zloty: 2500 added to 150 zl is 0.25, which makes
  // 150.25.
  EXPECT_EQ(targets.PITD->GetField_(QString::number(r), QString())->AsCurrency(),
            last_year_files::Zl(150) + 2500);
  const QStringList report = RaportLines();
  EXPECT_TRUE(report.contains(
      QStringLiteral(
          u"Przeniesiono kwoty z rozliczenia podatnika i małżonka do PIT/D do poz. %1 i %2.")
          .arg(e)
          .arg(r)))
      << report.join(u'\n').toStdString();
  // The research costs wait for each person's PIT/BR.
  EXPECT_EQ(
      Boxes(),
      QStringList({QStringLiteral(u"Jest kwota do przeniesienia z tytułu PIT/BR. Dołącz PIT/BR "
                                  u"podatnika."),
                   QStringLiteral(u"Jest kwota do przeniesienia z tytułu PIT/BR. Dołącz PIT/BR "
                                  u"małżonka.")}));
}

TEST_F(Import2017Window, LastYearsPit36LAndPit28AskForThePitDAndThePitBRTheirAmountsNeed) {
  // The open set is a PIT-37 of a taxpayer alone, with neither a PIT/D nor a PIT/BR, so the
  // amounts that belong there find no form.
  OpenPit37(trPodatnika);
  const QString file = InDocs(QStringLiteral(u"Wójcik.Vaxo2017NG"));
  last_year_files::Save2017(file, last_year_files::Pit36LPit38Pit28OfATaxpayerAlone());
  // Null means that no option is ticked and the file's taxpayer goes to the open set's taxpayer.
  ChooseIntoOpenSet(file, nullptr);
  ASSERT_TRUE(Run());
  EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
  EXPECT_EQ(ProgramMainWindow(), window.get());
  EXPECT_EQ(Symbols(Frame()), QStringList({QStringLiteral("PIT37_25")}));
  const QStringList report = RaportLines();
  const qsizetype moved = report.indexOf(QStringLiteral("Przeniesiono dane identyfikacyjne:"));
  ASSERT_GE(moved, 0) << report.join(u'\n').toStdString();
  // Looks at the three lines right after the heading. The two identifiers of the taxpayer share
  // one line, parted by a semicolon.
  EXPECT_EQ(report.mid(moved + 1, 3), QStringList({QStringLiteral("02070803628;5260250274"),
                                                   QStringLiteral(u"Urząd Skarbowy Łódź-Bałuty"),
                                                   QStringLiteral(u"Wójcik")}));
  // The PIT-28's housing amounts wait for a PIT/D, the PIT-36L's research
  // costs for the taxpayer's PIT/BR.
  EXPECT_EQ(Boxes(),
            QStringList({QStringLiteral(u"Są kwoty do przeniesienia. Jeśli odliczasz wydatki "
                                        u"mieszkaniowe dołącz załącznik PIT/D i ponów import."),
                         QStringLiteral(u"Jest kwota do przeniesienia z tytułu PIT/BR. Dołącz "
                                        u"PIT/BR podatnika.")}));
}

// Each option moves last year's persons in the open set: the identifiers
// the open PIT-37 holds afterwards. The open set of spouses is itself last
// year's joint return (44051401458 and 46021207643) imported before; the
// file imported into it names 85121212345 as the taxpayer and 86010154321
// as the spouse.
TEST_F(Import2017Window, TheOptionsMoveLastYearsPersonsInTheOpenSet) {
  std::vector<last_year_files::TForm> before = last_year_files::JointPit37WithPitO();
  // Leaves the PIT-37 alone in the file, so the PIT/O forms play no part in the cases below.
  before.resize(1);
  std::vector<last_year_files::TForm> joint = before;
  // Gives the same joint return other identifiers, so that after the second import each identifier
  // tells which file it came from.
  for (auto& [path, value] : joint[0].values) {
    if (value == QLatin1String("44051401458")) value = QStringLiteral("85121212345");
    if (value == QLatin1String("46021207643")) value = QStringLiteral("86010154321");
  }
  std::vector<last_year_files::TForm> alone = joint;
  // The third file differs from the joint one in this value alone, and the cases use it as the
  // return of a taxpayer settling alone. The change goes by index, so it relies on the order in
  // which the helper lists the values.
  alone[0].values[0].second = QStringLiteral("01");
  const QString beforeFile = InDocs(QStringLiteral("przed.Vaxo2017NG"));
  const QString jointFile = InDocs(QStringLiteral("wspolne.Vaxo2017NG"));
  const QString aloneFile = InDocs(QStringLiteral("indywidualne.Vaxo2017NG"));
  last_year_files::Save2017(beforeFile, before);
  last_year_files::Save2017(jointFile, joint);
  last_year_files::Save2017(aloneFile, alone);
  const QString taxpayer = QStringLiteral("85121212345"), spouse = QStringLiteral("86010154321");
  const auto id = [](int person, const QString& value) {
    return QStringLiteral("%1@NIP_PESEL=%2").arg(person).arg(value);
  };
  // Each row gives the open set, the file, the option ticked (null for none) and the identifiers
  // expected afterwards. In the first row person 1 keeps 44051401458 from the earlier import, and
  // 85121212345, the taxpayer of the file, arrives as person 2. In the row with c_ZamienDane both
  // are replaced, crosswise.
  const struct {
    const char* what;
    bool spouses;  // the open set settles spouses jointly, else the taxpayer alone
    const QString* file;
    QCheckBox* TForm_Import2017::*option;
    QStringList identifiers;
  } cases[] = {
      {"the taxpayer alone becomes the spouse",
       true,
       &aloneFile,
       &TForm_Import2017::c_DaneZony,
       {id(1, QStringLiteral("44051401458")), id(2, taxpayer)}},
      {"the spouses change places",
       true,
       &jointFile,
       &TForm_Import2017::c_ZamienDane,
       {id(1, spouse), id(2, taxpayer)}},
      {"spouses into spouses as they were",
       true,
       &jointFile,
       nullptr,
       {id(1, taxpayer), id(2, spouse)}},
      {"the spouse becomes the taxpayer",
       false,
       &jointFile,
       &TForm_Import2017::c_ZDanychMal,
       {id(1, spouse)}},
      {"a return alone keeps the taxpayer only", false, &jointFile, nullptr, {id(1, taxpayer)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the frame, so that no person of the previous case is left and the first import of a
    // case lands in this window instead of opening a second one.
    Frame().RemoveFormuls();
    if (c.spouses) {
      Choose(beforeFile);
      ASSERT_TRUE(Run());
      // Confirms the starting point: without it, a first import that went wrong would look like a
      // fault of the option under test.
      ASSERT_EQ(Identifiers(Frame()), QStringList({id(1, QStringLiteral("44051401458")),
                                                   id(2, QStringLiteral("46021207643"))}));
      // The first import counts as a change. Clearing the marks leaves the set as if opened from a
      // file, as OpenPit37 does, so the second import finds nothing to save.
      for (TFormulData* f : Frame().Formuls()) f->SetChanged(false);
      Frame().SetModified(false);
    } else {
      OpenPit37(trPodatnika);
    }
    ChooseIntoOpenSet(*c.file, c.option);
    ASSERT_TRUE(Run());
    // The values went to the open set, not to a second window.
    EXPECT_EQ(ProgramMainWindow(), window.get());
    EXPECT_EQ(Identifiers(Frame()), c.identifiers)
        << LinkData(Frame(), QStringLiteral("PIT37_25")).join(u'\n').toStdString();
    EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
  }
}

TEST_F(Import2017Window, TheWindowOffersTheOptionsThatFitTheOpenSet) {
  TForm_Import2017 form;
  // Kinds with a spouse in the open set offer c_DaneZony and c_ZamienDane, those of one person
  // offer c_ZDanychMal. An unknown kind offers the lot, and so does the making of new forms, as
  // the last row shows for a taxpayer alone.
  const struct {
    TTypRozliczenia kind;
    bool fresh, daneZony, zDanychMal;
  } cases[] = {
      {trNieznany, false, true, true},     {trPodatnika, false, false, true},
      {trSamotne, false, false, true},     {trWspolne, false, true, false},
      {trMalzonkow, false, true, false},   {trSeparacja, false, true, false},
      {trWspolneWdow, false, true, false}, {trPodatnika, true, true, true},
  };
  for (const auto& c : cases) {
    // Puts both inputs into one number for the failure message: kind 3 without new forms reads 30,
    // with new forms 31.
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.fresh);
    form.SetNewFormul(c.fresh, true);
    form.SetTypRozliczenia(trNieznany);  // everything offered
    // Ticked while everything is offered, so that the change of kind below has ticks to take away.
    // Starting from empty boxes the test could not see whether they are cleared.
    form.c_DaneZony->setChecked(true);
    form.c_ZamienDane->setChecked(true);
    form.c_ZDanychMal->setChecked(true);
    form.SetTypRozliczenia(c.kind);
    EXPECT_EQ(form.c_DaneZony->isEnabled(), c.daneZony);
    EXPECT_EQ(form.c_ZamienDane->isEnabled(), c.daneZony);
    EXPECT_EQ(form.l_DaneZony->isEnabled(), c.daneZony);
    EXPECT_EQ(form.c_ZDanychMal->isEnabled(), c.zDanychMal);
    // A box that is not offered is not ticked either.
    EXPECT_EQ(form.c_DaneZony->isChecked(), c.daneZony);
    EXPECT_EQ(form.c_ZDanychMal->isChecked(), c.zDanychMal);
  }
}

TEST_F(Import2017Window, WithoutAFolderOfItsOwnTheChoiceStartsInLastYearsProgramsFolder) {
  // The folder last used is kept by the class and not by one window, so the choice of an earlier
  // test would otherwise be taken up here.
  TForm_Import2017::ResetLastImportFolder();
  const QString section = QStringLiteral("UserFolders"), key = QStringLiteral("ImportPopDir");
  GetApliParams()->SetValues(section, key, QString());
  const QString lastYears = dir_.filePath(QStringLiteral(u"Dokumenty 2017 Łucji"));
  ASSERT_TRUE(QDir().mkpath(lastYears));
  {
    // The block ends the registry object's life, and the flush has written its value, before the
    // import window looks for last year's folder.
    vaxo::Registry user(vaxo::RegistryHive::CurrentUser);
    user.WriteString("Software\\OrvexPI\\Vaxo2017NG\\UserFolders", "DocumentsDir_Def",
                     lastYears.toStdString());
    ASSERT_TRUE(user.Flush());
  }
  TForm_Import2017 form;
  EXPECT_TRUE(form.WyborDanych2017());
  // The path given to the file choice ends in a slash, while the folder kept in the settings has
  // none.
  EXPECT_EQ(form.VaxoPath(), lastYears + u'/');
  // Remembered as the import's own folder from now on.
  EXPECT_EQ(GetApliParams()->GetValues(section, key).toString(), lastYears);
}

TEST_F(Import2017Window, ImportingNeedsAnExistingFile) {
  TForm_Import2017 form;
  // The first click comes before a file is named, the second after naming one that does not exist.
  // Each has its own message, and the boxes are compared in that order.
  form.b_ImpClick();
  form.e_FileName->setText(InDocs(QStringLiteral("brak.Vaxo2017NG")));
  form.b_ImpClick();
  EXPECT_EQ(Boxes(),
            QStringList({QStringLiteral("Aby importować dane z poprzedniego roku\nwybierz plik z "
                                        "danymi programu Vaxo2017!"),
                         QStringLiteral(u"Nie znalazłem pliku %1!")
                             .arg(InDocs(QStringLiteral("brak.Vaxo2017NG")))}));
  // Rejected is also what a dialog reports before it is answered: neither click has accepted it.
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

// Nothing of the file goes without a word: a negative amount still to
// deduct is not carried and the user is told so; the PIT/D's positions
// the report names are those that received an amount; the spouse's PIT/O
// of a joint return joins that return.
TEST_F(Import2017Window, TheReportSaysExactlyWhatWasCarriedAndWhatWasNot) {
  std::vector<last_year_files::TForm> forms = last_year_files::WholeJointPit37WithPitOAndPitD();
  // The path of the reliefs in last year's PIT-37. It serves twice, to change the amount in the
  // file and to find the position that the message must name.
  const QString reliefs =
      last_year_files::Pit37("PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota");
  // Counts the amounts replaced. If the path no longer matched, the file would keep its positive
  // amount, and the later checks would fail without showing why.
  int negative = 0;
  for (auto& [path, value] : forms[0].values)
    if (path == reliefs) {
      value = QStringLiteral("-2500.00");
      ++negative;
    }
  ASSERT_EQ(negative, 1);
  const QString file = InDocs(QStringLiteral(u"Żółtowscy-ujemna.Vaxo2017NG"));
  last_year_files::Save2017(file, forms);
  int lastYearsPosition = 0;
  {
    // The message names the position on last year's form, so the number comes from last year's
    // library. The block lets go of the library before the import takes it up for itself.
    TLastYearLibraryUse library(2018);
    lastYearsPosition = library.Rec().FindNum(reliefs);
  }
  Choose(file);
  ASSERT_TRUE(Run());
  TImportTargets targets = FindImportTargets(Frame());
  ASSERT_NE(targets.PITD, nullptr);
  TVaxoUtilsGlobalRec& rec = GetUtilsGlobalRec();
  const int e = rec.FindNum(QStringLiteral("PITD.PITD_OdliczBezPokryciaWDochodzie.Kwota"));
  const int r =
      rec.FindNum(QStringLiteral("PITD.PITD_KwotaOdliczBezPokryciaWLatachUbieglych.Kwota"));
  // The expenses, 1 500,00, go; the reliefs, -2 500,00, do not.
  EXPECT_EQ(targets.PITD->GetField_(QString::number(e), QString())->AsCurrency(),
            last_year_files::Zl(1500));
  // The field stays empty: the refused amount is written neither as it is nor as a zero.
  EXPECT_TRUE(targets.PITD->GetField_(QString::number(r), QString())->ValueText().isEmpty());
  const QString notCarried = QStringLiteral(
                                 u"Nie przeniesiono kwoty -2500,00 z poz. %1 formularza PIT37_24 - "
                                 u"kwota do odliczenia w latach następnych nie może być ujemna.")
                                 .arg(lastYearsPosition);
  const QStringList report = RaportLines();
  EXPECT_TRUE(report.contains(notCarried)) << report.join(u'\n').toStdString();
  // The refusal is shown in a box as well as in the report. Contains is used because this import
  // may show other boxes too.
  EXPECT_TRUE(Boxes().contains(notCarried)) << Boxes().join(u'\n').toStdString();
  // Names one position, whereas the separate PIT-36 returns with both amounts name two: the
  // position for the reliefs received nothing and must not be listed.
  EXPECT_TRUE(report.contains(
      QStringLiteral(u"Przeniesiono kwoty ze wspólnego rozliczenia małżonków do PIT/D do poz. %1.")
          .arg(e)))
      << report.join(u'\n').toStdString();
  // The spouse's PIT/O belongs to the joint return.
  TFormulData* pit37 = nullptr;
  TFormulData* spouses = nullptr;
  // Goes by alias, since the set holds a PIT/O for each spouse and the spouse's is the one wanted.
  for (TFormulData* f : Frame().Formuls()) {
    if (f->AliasSymbol().compare(QLatin1String("PIT37_25"), Qt::CaseInsensitive) == 0) pit37 = f;
    if (f->AliasSymbol().compare(QLatin1String("PITO_M_Z1"), Qt::CaseInsensitive) == 0) spouses = f;
  }
  ASSERT_NE(pit37, nullptr);
  ASSERT_NE(spouses, nullptr);
  // Checked before MainData(0) is read, so the index is known to exist. One entry also means that
  // the form is tied to a single return.
  ASSERT_EQ(spouses->MainDataCount(), 1);
  EXPECT_EQ(spouses->MainData(0), pit37);
}

}  // namespace
}  // namespace app::main_window_test

// "Z Vaxo2017" in the main window: a return saved by last year's program is
// picked in the import window, read through last year's library and placed
// in this year's forms, with the amounts it carries.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "../modules/imports/last_year_files.h"
#include "../windows/main/main_window_fixture.h"
#include "app/imports/import_2017_dialog.h"
#include "app/modules/bridge/formul_calc.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/windows/main/change_forms.h"
#include "app/windows/main/open_return.h"
#include "app/windows/main/run_import.h"
#include "app/windows/startup/form_window.h"
#include "app/windows/main/report/import_report.h"

namespace app::main_window_test {
namespace {

class Import2017Window : public LibraryMainWindowTest {
 protected:
  void SetUp() override {
    LibraryMainWindowTest::SetUp();
    SetLastYearLibraryDir(last_year_files::Bin());
    FormWindowClass() = [this] {
      auto w = std::make_unique<TForm_PITWindow>();
      w->FormulWindowFrame->SetProjectResources(&formul_window_test::FindProject);
      w->FormulWindowFrame->SetProgramDir(dir_.filePath(QStringLiteral("program")));
      return w;
    };
  }
  void TearDown() override {
    FreeFormWindows();
    FormWindowClass() = [] { return std::make_unique<TForm_FormWindow>(); };
    SetLastYearLibraryDir(QString());
    LibraryMainWindowTest::TearDown();
    RaportClear();
  }
  // The user names the file in the import window and presses "Importuj".
  void Choose(const QString& file) {
    dialogs_->AnswerDialog([file](QDialog& d) {
      auto& form = dynamic_cast<TForm_Import2017&>(d);
      form.e_FileName->setText(file);
      form.b_ImpClick();
      return form.result();
    });
  }
  bool Run() {
    const QString caption = QString::fromLatin1(kImportZVaxo2017);
    return RunImport(*window, ImportDialogFactory(caption), caption);
  }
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
};

// Last year's PIT/D alone: the form of this year that the test projects
// hold.
std::vector<last_year_files::TForm> PitDAlone() { return {{"PITD_26A", "PITD", {}}}; }

TEST_F(Import2017Window, AnImportIntoAnEmptyWindowPlacesTheFormsThere) {
  const QString file = InDocs(QStringLiteral(u"Śliwińska.Vaxo2017NG"));
  last_year_files::Save2017(file, PitDAlone());
  Choose(file);
  ASSERT_TRUE(Run());
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
  EXPECT_EQ(ProgramMainWindow(), window.get());
  EXPECT_EQ(Symbols(Frame()), QStringList({QStringLiteral("PITD_27")}));
  EXPECT_EQ(RaportLines().filter(QStringLiteral("Utworzono: ")).size(), 1)
      << RaportLines().join(u'\n').toStdString();
  EXPECT_TRUE(Boxes().isEmpty());
  EXPECT_FALSE(Frame().DataLoadToVaxoCalc);
  EXPECT_FALSE(Frame().NoShortLockVaxoCalc);
  EXPECT_FALSE(Frame().DataLoadOnlyNoEmpty);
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
  ASSERT_NE(opened, window.get());
  EXPECT_EQ(Symbols(*opened->FormulWindowFrame), QStringList({QStringLiteral("PITD_27")}));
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
  const qsizetype moved = report.indexOf(QStringLiteral("Przeniesiono dane identyfikacyjne:"));
  ASSERT_GE(moved, 0) << report.join(u'\n').toStdString();
  EXPECT_EQ(report.mid(moved + 1, 2),
            QStringList({QStringLiteral(u"Usługi księgowe"), QStringLiteral("123456785")}));
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
}

TEST_F(Import2017Window, ADamagedFileIsNamedWithItsReasonAndNothingChanges) {
  ASSERT_NE(LoadPit37(), nullptr);
  const QString file = InDocs(QStringLiteral("zepsuty.Vaxo2017NG"));
  last_year_files::Save2017(file, last_year_files::BusinessAnnexesWithPitD());
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray bytes = f.readAll();
  f.resize(bytes.size() * 2 / 3);
  f.close();
  Choose(file);
  EXPECT_FALSE(Run());
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_TRUE(dialogs_->ShownBoxes()[0].text.startsWith(
      QStringLiteral("Plik zepsuty.Vaxo2017NG jest uszkodzony")))
      << dialogs_->ShownBoxes()[0].text.toStdString();
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
  EXPECT_EQ(ProgramMainWindow(), window.get());
  EXPECT_EQ(Symbols(Frame()), QStringList({QStringLiteral("PIT37_25")}));
  EXPECT_FALSE(Frame().DataLoadToVaxoCalc);
}

TEST_F(Import2017Window, TheWindowOffersTheOptionsThatFitTheOpenSet) {
  TForm_Import2017 form;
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
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.fresh);
    form.SetNewFormul(c.fresh, true);
    form.SetTypRozliczenia(trNieznany);  // everything offered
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

TEST_F(Import2017Window, ImportingNeedsAnExistingFile) {
  TForm_Import2017 form;
  form.b_ImpClick();
  form.e_FileName->setText(InDocs(QStringLiteral("brak.Vaxo2017NG")));
  form.b_ImpClick();
  EXPECT_EQ(Boxes(),
            QStringList({QStringLiteral("Aby importować dane z poprzedniego roku\nwybierz plik z "
                                        "danymi programu Vaxo2017!"),
                         QStringLiteral(u"Nie znalazłem pliku %1!")
                             .arg(InDocs(QStringLiteral("brak.Vaxo2017NG")))}));
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace app::main_window_test

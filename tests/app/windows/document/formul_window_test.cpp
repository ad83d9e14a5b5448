// The document window: an empty frame, forms made from the program's form
// projects (the generated resources), the tabs' order and captions, forms
// removed, the current form following the selected tab, the deferred
// refreshes driven by the test, the blocks of a project and where a project
// is read from; and with the calculation library, a PIT-37 whose typed
// amounts reach its computed positions through the window's calculation
// manager, with PIT/O and PIT/D attached; that return saved through the
// window's menu, closed and opened again in a new window, a save over a
// write-protected file, the question before closing, and a damaged file
// refused.
#include "app/windows/document/formul_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QSplitter>
#include <QTabBar>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/document/data/formul_data.h"
#include "app/document/errors/err_list.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/document/fields/formul_field.h"
#include "app/document/lists/formul_data_list.h"
#include "app/document/source/source_element.h"
#include "app/document/utils/form_folders.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/forms/skala/scale_return_module.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/document/document_file.h"
#include "app/windows/document/project_blocks.h"
#include "formul_window_fixture.h"
#include "shared/document_container.h"
#include "shared/exception.h"
#include "support/controls_test_fixture.h"
#include "support/generated_form_files.h"

namespace app {
namespace formul_window_test {

// --- structure ---------------------------------------------------------------

TEST_F(FormulWindowTest, AnEmptyFrameHasItsComponentsAndNoForm) {
  EXPECT_EQ(frame->TabControl->count(), 0);
  EXPECT_EQ(frame->FormulData(), nullptr);
  EXPECT_EQ(frame->FormulWindow(), nullptr);
  EXPECT_TRUE(frame->Formuls().empty());
  EXPECT_EQ(frame->FormulDataList().Count(), 0);
  EXPECT_EQ(frame->FormulDataList().IndexOf(&frame->FormulData1()), -1);
  EXPECT_FALSE(frame->Modified());
  EXPECT_EQ(TFrame_FormulWindow::OpenWindows().back(), frame.get());
  QStringList scale;
  for (int i = 0; i < frame->l_Scale->count(); ++i) scale << frame->l_Scale->itemText(i);
  EXPECT_EQ(scale, (QStringList{"Dopasuj", "Dowolna", "30 %", "50 %", "100 %", "125 %", "150 %",
                                "200 %", "300 %", "400 %"}));
  QStringList menus;
  for (QAction* a : frame->MainMenu1->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&Plik", "&Edycja", "&Dokument", "&Widok", "Pomo&c"}));
  EXPECT_FALSE(frame->l_Pages->isEnabled());
  EXPECT_FALSE(frame->ErrPanel->isVisibleTo(frame.get()));
  ASSERT_NE(frame->MenuItem(QStringLiteral("&Nowy")), nullptr);
  EXPECT_TRUE(frame->MenuItem(QStringLiteral("&Nowy"))->isEnabled());
  EXPECT_TRUE(frame->MenuItem(QStringLiteral("Koniec"))->isEnabled());
  EXPECT_FALSE(frame->MenuItem(QStringLiteral("Dołącz stronę"))->isVisible());
  // A second window joins the list behind the first and leaves it again.
  {
    TFrame_FormulWindow other;
    ASSERT_GE(TFrame_FormulWindow::OpenWindows().size(), 2u);
    EXPECT_EQ(TFrame_FormulWindow::OpenWindows().back(), &other);
  }
  EXPECT_EQ(TFrame_FormulWindow::OpenWindows().back(), frame.get());
}

TEST_F(FormulWindowTest, APIT37ProjectFromTheResourcesMakesOneTabAndOneForm) {
  TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  ASSERT_NE(pit, nullptr);
  EXPECT_EQ(frame->Formuls().size(), 1u);
  EXPECT_EQ(frame->TabControl->count(), 1);
  EXPECT_EQ(pit->ProjectSymbol(), QStringLiteral("PIT37_25"));
  EXPECT_TRUE(pit->Active());
  EXPECT_FALSE(pit->Changed());
  EXPECT_GT(pit->PageCount(), 0);
  EXPECT_EQ(pit->GetClipboard(QStringLiteral("ProjectFileName")).toString(),
            QStringLiteral("PIT37_25.PXDEF"));
  EXPECT_EQ(pit->GetClipboard(QStringLiteral("ProjectDate")).toString(),
            QStringLiteral("2019-01-02"));
  EXPECT_FALSE(pit->GetClipboard(QStringLiteral("ProjectId")).toString().isEmpty());
  EXPECT_TRUE(pit->GetClipboard(QStringLiteral("UserProjectId")).toString().isEmpty());
  EXPECT_NE(frame->FormulCalcOf(pit), nullptr);
  EXPECT_EQ(TabTexts(), QStringList{QStringLiteral("PIT-37")});
  // No question was asked: the form is the program's own.
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());

  // Loading again without adding leaves only the new form; the resource is
  // found by the file name alone, whatever folder is named.
  TFormulData* again = Load(QStringLiteral("/no/such/folder/PIT37_25.PXDEF"), false);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(frame->Formuls(), std::vector<TFormulData*>{again});
  EXPECT_EQ(frame->TabControl->count(), 1);
}

TEST_F(FormulWindowTest, TabsFollowTheirMainFormsInAliasOrder) {
  // Main forms PIT-37 (alias "B") and PIT/D (alias "A"), and a PIT/O
  // attached to the PIT-37, loaded in the order PIT-37, PIT/O, PIT/D.
  TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false, QStringLiteral("B"));
  TFormulData* pito = Load(QStringLiteral("PITO_23.PXDEF"), true);
  TFormulData* pitd = Load(QStringLiteral("PITD_27.PXDEF"), true, QStringLiteral("A"));
  ASSERT_TRUE(pit && pito && pitd);
  frame->FormulCalcManager1().ConnectSubDataToMainData(pito, QStringLiteral("PITO_Z1"), pit, false);
  TFormulData* blank = frame->CreateNewFormul(true);  // a form without a project
  frame->UpdateCaptions();
  ASSERT_EQ(frame->TabControl->count(), 4);
  // Keys "_003" (no alias), "A_002", "B_000", "B_000_PITO_Z1".
  EXPECT_EQ(FormOfTab(0), blank);
  EXPECT_EQ(FormOfTab(1), pitd);
  EXPECT_EQ(FormOfTab(2), pit);
  EXPECT_EQ(FormOfTab(3), pito);
  // An inactive form keeps its number; the others show their short caption.
  EXPECT_EQ(TabTexts(), (QStringList{QStringLiteral("1"), pitd->GetShortCaption(true),
                                     pit->GetShortCaption(true), pito->GetShortCaption(true)}));
  EXPECT_TRUE(TabTexts()[1].startsWith(QStringLiteral("PIT/D")));
  EXPECT_TRUE(TabTexts()[2].startsWith(QStringLiteral("PIT-37")));
  EXPECT_TRUE(TabTexts()[3].startsWith(QStringLiteral("PIT/O")));
}

TEST_F(FormulWindowTest, TheCurrentFormFollowsTheSelectedTab) {
  TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  TFormulData* pitd = Load(QStringLiteral("PITD_27.PXDEF"), true);
  ASSERT_TRUE(pit && pitd);
  Drive();
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  QApplication::setActiveWindow(frame.get());
  for (int i : {1, 0, 1}) {
    frame->TabControl->setCurrentIndex(i);
    TFormulData* d = FormOfTab(i);
    EXPECT_EQ(frame->FormulData(), d);
    ASSERT_NE(frame->FormulWindow(), nullptr);
    EXPECT_EQ(frame->FormulWindow()->FormulData(), d);
    EXPECT_TRUE(frame->FormulWindow()->isVisible());
    EXPECT_FALSE(frame->FindWindowByFormulData(FormOfTab(1 - i))->isVisible());
    EXPECT_EQ(frame->FormulEditManager(), frame->EditManagerOf(frame->FormulWindow()));
    EXPECT_EQ(frame->l_Pages->count(), d->PageCount());
    EXPECT_EQ(frame->ErrPanel->FormulData(), d);
  }
  // Ctrl+Tab past the last tab wraps to the first, Ctrl+Shift+Tab back.
  QTest::keyClick(frame->FormulWindow(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(frame->TabControl->currentIndex(), 0);
  QTest::keyClick(frame->FormulWindow(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(frame->TabControl->currentIndex(), 1);
  EXPECT_TRUE(frame->GoFormulWindow(pit));
  EXPECT_EQ(frame->FormulData(), pit);
  EXPECT_FALSE(frame->GoFormulWindow(&frame->FormulData1()));
}

TEST_F(FormulWindowTest, RemovingFormsKeepsTheTabsAndTheCurrentFormInStep) {
  TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  TFormulData* pitd = Load(QStringLiteral("PITD_27.PXDEF"), true);
  TFormulData* pito = Load(QStringLiteral("PITO_23.PXDEF"), true);
  ASSERT_TRUE(pit && pitd && pito);
  frame->FormulCalcManager1().ConnectSubDataToMainData(pitd, QStringLiteral("PITD"), pit, false);
  frame->FormulCalcManager1().ConnectSubDataToMainData(pito, QStringLiteral("PITO_Z1"), pit, false);
  frame->UpdateCaptions();
  Drive();
  ASSERT_EQ(frame->TabControl->count(), 3);
  // Removing the selected last tab selects the new last one.
  frame->TabControl->setCurrentIndex(2);
  TFormulData* last = FormOfTab(2);
  EXPECT_TRUE(frame->RemoveFormul(last, false));
  Drive();
  EXPECT_EQ(frame->TabControl->count(), 2);
  EXPECT_EQ(frame->Formuls().size(), 2u);
  EXPECT_EQ(frame->TabControl->currentIndex(), 1);
  EXPECT_EQ(frame->FormulData(), FormOfTab(1));
  EXPECT_EQ(frame->FormulCalcOf(last), nullptr);
  // An attachment removed with its kit takes its main form and every
  // other attachment with it.
  EXPECT_TRUE(frame->RemoveFormul(FormOfTab(1), true));
  Drive();
  EXPECT_EQ(frame->TabControl->count(), 0);
  EXPECT_TRUE(frame->Formuls().empty());
  EXPECT_EQ(frame->FormulData(), nullptr);
  EXPECT_EQ(frame->FormulWindow(), nullptr);
  EXPECT_FALSE(frame->RemoveFormul(nullptr, false));
  EXPECT_FALSE(frame->RemoveFormul(&frame->FormulData1(), true));
}

TEST_F(FormulWindowTest, DeferredRefreshesRunOnceWhenTheTestDeliversThem) {
  int refreshes = 0;
  frame->OnUpdateControls = [&](TFrame_FormulWindow&, bool&) { ++refreshes; };
  TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  ASSERT_NE(pit, nullptr);
  // The new tab becomes current when the posted control refresh runs.
  EXPECT_EQ(frame->FormulData(), nullptr);
  EXPECT_EQ(refreshes, 0);
  frame->RefreshControls();
  frame->RefreshControls();
  Drive();
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(frame->FormulData(), pit);
  // One form alone needs no tab row.
  EXPECT_FALSE(frame->TabControl->isVisibleTo(frame.get()));
  // The menu state follows on its own message.
  frame->NewTylkoGdyBrakDokumentow = true;
  frame->MenuUpdate(false);
  EXPECT_TRUE(frame->MenuItem(QStringLiteral("&Nowy"))->isEnabled());
  Drive();
  EXPECT_FALSE(frame->MenuItem(QStringLiteral("&Nowy"))->isEnabled());
  frame->RemoveFormuls();
  frame->MenuUpdate(false);
  Drive();
  EXPECT_TRUE(frame->MenuItem(QStringLiteral("&Nowy"))->isEnabled());
}

// --- project blocks and where projects come from ------------------------------

TEST_F(FormulWindowTest, BlocksOfUnknownKindAreSkippedAndHelpIsAttached) {
  // A help block before its project block (read in the second pass), a
  // block of an unknown kind, and help for a form not in the project.
  const std::string help = ".HTA_V_1.0.0#N=pomoc37.hta#D=2019-01-02#S=PIT37_25##\nHELP-BYTES";
  const std::string other = ".HTA_V_1.0.0#N=inna.hta#D=2019-01-02#S=PITX_1##\nOTHER";
  const std::string unknown = ".XYZ_V_1.0.0#S=PIT37_25##\nnot a form";
  std::vector<std::string> ids;
  const QString path =
      WriteProject(QStringLiteral("WLASNY.PXDEF"),
                   {help, unknown, QrdBlock(QStringLiteral("PIT37_25")), other}, &ids);
  dialogs_->Answer(IDYES);
  TFormulData* f = Load(path, false);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(frame->Formuls().size(), 1u);
  EXPECT_EQ(f->ProjectSymbol(), QStringLiteral("PIT37_25"));
  EXPECT_EQ(f->Err().Count(), 0);
  EXPECT_EQ(f->GetClipboard(QStringLiteral("HelpId")).toString(), QString::fromStdString(ids[0]));
  EXPECT_EQ(f->GetClipboard(QStringLiteral("HelpDate")).toString(), QStringLiteral("2019-01-02"));
  QBuffer* stored = GetMemFile(QStringLiteral("pomoc37.hta"));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->readAll(), QByteArray("HELP-BYTES"));
  EXPECT_EQ(GetMemFile(QStringLiteral("inna.hta")), nullptr);
  // The archive goes with its form.
  frame->RemoveFormuls();
  EXPECT_EQ(GetMemFile(QStringLiteral("pomoc37.hta")), nullptr);
}

TEST_F(FormulWindowTest, HeaderFaultsBecomeEntriesOfTheFormsErrorList) {
  std::string qrd = QrdBlock(QStringLiteral("PIT37_25"));
  // A newer format and a date that is no date.
  const std::size_t lf = qrd.find('\n');
  qrd = ".QRD_V_2.0.0#D=jutro#S=PIT37_25#U=1##" + qrd.substr(lf);
  const QString path = WriteProject(QStringLiteral("NOWSZY.PXDEF"), {qrd});
  dialogs_->Answer(IDYES);
  TFormulData* f = Load(path, false);
  ASSERT_NE(f, nullptr);
  QStringList texts;
  for (int i = 0; i < f->Err().Count(); ++i) texts << f->Err().GetErrorText(i);
  EXPECT_TRUE(texts.contains(QStringLiteral(
      "Ta wersja programu nie zna wersji \"V_2.0.0\" formatu danych projektu dokumentu. Dokument "
      "może być źle lub nie być wcale wyświetlany!. Zalecane jest zaktualizowanie programu!")));
  EXPECT_TRUE(texts.contains(
      QStringLiteral("Nagłówek wersji projektu dokumentu jest uszkodzony! Dokument może być źle "
                     "lub nie być wcale wyświetlany!")));
}

TEST_F(FormulWindowTest, AFormTheProgramDoesNotKnowIsReadOnlyWhenTheUserAgrees) {
  const QString path =
      WriteProject(QStringLiteral("OBCY.PXDEF"), {QrdBlock(QStringLiteral("PITD_27"))});
  dialogs_->Answer(IDNO);
  EXPECT_EQ(Load(path, false), nullptr);
  EXPECT_TRUE(frame->Formuls().empty());
  EXPECT_EQ(frame->TabControl->count(), 0);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
  EXPECT_TRUE(dialogs_->ShownBoxes()[0].text.contains(path));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].flags & 0x0F, MB_YESNO);
  // Something that is no regular file is not even asked about.
  dialogs_->Clear();
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("KATALOG.PXDEF")));
  EXPECT_EQ(Load(dir_.filePath(QStringLiteral("KATALOG.PXDEF")), false), nullptr);
  EXPECT_EQ(Load(dir_.filePath(QStringLiteral("BRAK.PXDEF")), false), nullptr);
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
}

TEST_F(FormulWindowTest, TheProgramsOwnProjectWinsOverAFileOfTheSameName) {
  // A file named as a program's form, with other content, is never read.
  const QString path =
      WriteProject(QStringLiteral("PIT37_25.PXDEF"), {QrdBlock(QStringLiteral("PITD_27"))});
  TFormulData* f = Load(path, false);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->ProjectSymbol(), QStringLiteral("PIT37_25"));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  // Next come the projects in the program's folder, also without asking.
  const QString own =
      WriteProject(QStringLiteral("program/WLASNY2.PXDEF"), {QrdBlock(QStringLiteral("PITD_27"))});
  TFormulData* d = Load(QStringLiteral("/elsewhere/WLASNY2.PXDEF"), false);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->ProjectSymbol(), QStringLiteral("PITD_27"));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  EXPECT_TRUE(QFile::exists(own));
}

TEST_F(FormulWindowTest, TheErrorPanelShowsWhileTheCurrentFormHasErrors) {
  std::string qrd = QrdBlock(QStringLiteral("PIT37_25"));
  qrd = ".QRD_V_1.0.0#D=jutro#S=PIT37_25#U=1##" + qrd.substr(qrd.find('\n'));
  const QString path = WriteProject(QStringLiteral("BLAD.PXDEF"), {qrd});
  dialogs_->Answer(IDYES);
  TFormulData* f = Load(path, false);
  ASSERT_NE(f, nullptr);
  ASSERT_GT(f->Err().Count(), 0);
  Drive();
  EXPECT_EQ(frame->ErrPanel->FormulData(), f);
  // The panel gathers its form's errors when its own delay runs out; the
  // frame then shows it.
  frame->ErrPanel->UpdateTimerTick();
  EXPECT_FALSE(frame->ErrPanel->isVisibleTo(frame.get()));
  Drive();
  EXPECT_TRUE(frame->ErrPanel->isVisibleTo(frame.get()));
  frame->RemoveFormuls();
  Drive();
  EXPECT_FALSE(frame->ErrPanel->isVisibleTo(frame.get()));
}

// Errors found before the window is on the screen: once it is shown, the
// panel has the height the user left it at, and the pages keep the rest.
TEST_F(FormulWindowTest, APanelOpenedBeforeTheWindowShowsHasTheKeptHeight) {
  GetApliParams()->SetParam(QStringLiteral("ErrPanelH"), 137);
  NewFrame();
  std::string qrd = QrdBlock(QStringLiteral("PIT37_25"));
  qrd = ".QRD_V_1.0.0#D=jutro#S=PIT37_25#U=1##" + qrd.substr(qrd.find('\n'));
  const QString path = WriteProject(QStringLiteral("BŁĄD.PXDEF"), {qrd});
  dialogs_->Answer(IDYES);
  ASSERT_NE(Load(path, false), nullptr);
  Drive();
  frame->ErrPanel->UpdateTimerTick();
  Drive();
  ASSERT_TRUE(frame->ErrPanel->isVisibleTo(frame.get()));
  ASSERT_FALSE(frame->isVisible());
  frame->resize(1000, 800);
  frame->show();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_EQ(frame->ErrPanel->height(), 137);
  EXPECT_GT(frame->sp_Icon->height(), 137);
  // A larger window gives the pages the room, not the panel.
  frame->resize(1000, 1000);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_EQ(frame->ErrPanel->height(), 137);
}

TEST_F(FormulWindowTest, TheNewCommandReplacesTheSetOnlyWhenChangedDataMayGo) {
  TFormulData* old = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  ASSERT_NE(old, nullptr);
  old->SetChanged(true);
  const QString chosen =
      WriteProject(QStringLiteral("OBCY.PXDEF"), {QrdBlock(QStringLiteral("PITD_27"))});
  int dialogs = 0;
  const auto choose = [&](QDialog& d) {
    ++dialogs;
    auto& files = static_cast<QFileDialog&>(d);
    files.selectFile(chosen);
    return int(QDialog::Accepted);
  };
  // Cancel, and a save the user abandons in its file dialog, keep
  // everything.
  for (int answer : {IDCANCEL, IDYES}) {
    dialogs_->Answer(answer);
    if (answer == IDCANCEL) dialogs_->AnswerDialog(choose);
    frame->menu_NewClick();
    EXPECT_EQ(frame->Formuls(), std::vector<TFormulData*>{old});
    EXPECT_TRUE(old->Changed());
    EXPECT_EQ(dialogs, 0);
    if (answer == IDYES) {
      EXPECT_EQ(dialogs_->ShownDialogs(), std::vector<QString>{QStringLiteral("Zapisz dane")});
    }
    dialogs_->Clear();
  }
  ASSERT_EQ(frame->Formuls().size(), 1u);
  // Letting the changes go opens the project dialog; the file the user
  // picked there is read without a further question.
  dialogs_->Answer(IDNO);
  dialogs_->AnswerDialog(choose);
  frame->menu_NewClick();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Czy zapisać zmienione dane w formularzach?"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA! Zamykanie dokumentów!"));
  EXPECT_EQ(dialogs_->ShownDialogs(),
            std::vector<QString>{QStringLiteral("Wybierz plik ze wzorem formularza")});
  ASSERT_EQ(frame->Formuls().size(), 1u);
  TFormulData* now = frame->Formuls().front();
  EXPECT_EQ(now->ProjectSymbol(), QStringLiteral("PITD_27"));
  EXPECT_FALSE(now->Changed());
  EXPECT_FALSE(frame->Modified());
  EXPECT_EQ(frame->FormulData1().Caption(), QStringLiteral("Nowy dokument"));
  // The project dialog opens next where this project came from.
  EXPECT_EQ(GetDefinitionsDir(false), dir_.path());
}

TEST_F(FormulWindowTest, AnErrorEntryTakesTheUserToItsFormOrField) {
  TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  TFormulData* pitd = Load(QStringLiteral("PITD_27.PXDEF"), true);
  ASSERT_TRUE(pit && pitd);
  Drive();
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  ASSERT_TRUE(frame->GoFormulWindow(pitd));
  const auto entry = [](const void* p) {
    const QVariant ref = QVariant::fromValue(const_cast<void*>(p));
    return QVariant(QVariantList{ref, ref});
  };
  // A form-level entry selects its form's tab.
  FormulErrProc(QVariant(), QStringLiteral("e1"), int(epa_UserClick), entry(pit));
  EXPECT_EQ(frame->FormulData(), pit);
  // A field entry selects its form and opens the field for editing.
  TFormulField* field = pitd->GetField_(QStringLiteral("1"), QString());
  ASSERT_NE(field, nullptr);
  FormulErrProc(QVariant(), QStringLiteral("e2"), int(epa_UserClick), entry(field));
  EXPECT_EQ(frame->FormulData(), pitd);
  ASSERT_NE(frame->FormulEditManager(), nullptr);
  EXPECT_TRUE(frame->FormulEditManager()->IsEdit());
  // A verification pass and an unknown reference move nothing.
  FormulErrProc(QVariant(), QStringLiteral("e3"), int(epa_Verification), entry(pit));
  int unknown = 0;
  FormulErrProc(QVariant(), QStringLiteral("e4"), int(epa_UserClick), entry(&unknown));
  EXPECT_EQ(frame->FormulData(), pitd);
}

TEST_F(FormulWindowTest, NewPageViewsStartAtTheScaleTheSettingsGive) {
  struct Row {
    int docScaleId;
    double docScale;
    double expected;
  };
  const Row rows[] = {
      {1, 5, 10},       // below the smallest zoom
      {1, 2000, 1000},  // above the largest
      {1, 150, 150},
      {0, 150, -1},  // fit to the width
  };
  TApliParams* params = GetApliParams();
  for (const Row& r : rows) {
    params->SetParam(QStringLiteral("BeginDocScaleId"), r.docScaleId);
    params->SetParam(QStringLiteral("BeginDocScale"), r.docScale);
    TFormulData* f = Load(QStringLiteral("PIT37_25.PXDEF"), false);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(frame->FindWindowByFormulData(f)->Scale(), r.expected) << r.docScale;
  }
}

TEST_F(FormulWindowTest, TheDefaultDocumentNameJoinsTheMainFormsCaptions) {
  TFormulData* a = frame->CreateNewFormul(false);
  TFormulData* b = frame->CreateNewFormul(false);
  a->SetUserCaption(QStringLiteral("PIT-37 Jan/Kowalski"));
  b->SetUserCaption(QStringLiteral("PIT-36: \"Anna\""));
  EXPECT_TRUE(frame->TabControl->count() == 0);  // no page views without a user interface
  EXPECT_EQ(frame->MakeFileName(), QStringLiteral("PIT-37 Jan Kowalski; PIT-36   Anna "));
  // A long name is cut where the file's name (with ".VAXO2018NG", 11 bytes)
  // would pass the system's 255 bytes: 241 + 3 + 11 = 255 bytes of Latin
  // letters, 120 * 2 + 3 + 11 = 254 of Polish ones (one more would be 256).
  frame->OnMakeFileName = [](TFrame_FormulWindow&, QString& n) { n = QString(300, u'x'); };
  EXPECT_EQ(frame->MakeFileName(), QString(241, u'x') + QStringLiteral("..."));
  frame->OnMakeFileName = [](TFrame_FormulWindow&, QString& n) { n = QString(200, u'ż'); };
  EXPECT_EQ(frame->MakeFileName(), QString(120, u'ż') + QStringLiteral("..."));
  // A name that fits stays whole, however many letters it has.
  frame->OnMakeFileName = [](TFrame_FormulWindow&, QString& n) { n = QString(122, u'ż'); };
  EXPECT_EQ(frame->MakeFileName(), QString(122, u'ż'));
}

TEST_F(FormulWindowTest, ModifiedReadOnlyAndTheAnnexEventReachTheOwner) {
  TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  TFormulData* pito = Load(QStringLiteral("PITO_23.PXDEF"), true);
  ASSERT_TRUE(pit && pito);
  // The forms' own marks answer, and the owner may overrule them.
  EXPECT_FALSE(frame->Modified());
  pito->SetChanged(true);
  EXPECT_TRUE(frame->Modified());
  frame->OnGetModified = [](TFrame_FormulWindow&, bool& m) { m = false; };
  EXPECT_FALSE(frame->Modified());
  frame->SetModified(true);  // the set itself changed: no one is asked
  EXPECT_TRUE(frame->Modified());
  // A read-only window makes its forms and every new form read-only.
  frame->SetReadOnly(true);
  EXPECT_TRUE(pit->ReadOnlyData());
  EXPECT_TRUE(frame->CreateNewFormul(false)->ReadOnlyData());
  bool ro = false;
  frame->FieldReadOnlyQuery(pit->GetField_(QStringLiteral("35"), QString()), ro, true);
  EXPECT_TRUE(ro);
  frame->SetReadOnly(false);
  // The owner decides which fields may be edited.
  frame->OnCanEditField = [](TFrame_FormulWindow&, TFormulField* f, bool& can) {
    can = f->Symbol() != QStringLiteral("35");
  };
  ro = false;
  frame->FieldReadOnlyQuery(pit->GetField_(QStringLiteral("35"), QString()), ro, true);
  EXPECT_TRUE(ro);
  ro = false;
  frame->FieldReadOnlyQuery(pit->GetField_(QStringLiteral("39"), QString()), ro, true);
  EXPECT_FALSE(ro);
  // The manager tells the owner of an annex attached to its main form
  // (only once form modules are registered).
  TFormulData* attached = nullptr;
  frame->SetOnCreateTabPodpol([&](TFormulData& annex) { attached = &annex; });
  RegisterFormModules();
  frame->FormulCalcManager1().ConnectSubDataToMainData(pito, QStringLiteral("PITO_Z1"), pit, false);
  EXPECT_EQ(attached, pito);
}

TEST(ProjectBlockHeaders, KindVersionAndFieldsAreRead) {
  const TProjectBlockHeader h =
      ReadProjectBlockHeader(QByteArray(".QRD_V_1.0.0#D=2019-01-02#S=PIT37_25#U=1##\r\nBODY"));
  EXPECT_EQ(h.Kind, TProjectFileType::fft_QRD);
  EXPECT_EQ(h.Version, QStringLiteral("V_1.0.0"));
  EXPECT_TRUE(h.HasEndMark);
  EXPECT_EQ(h.Fields.value(QStringLiteral("D")), QStringLiteral("2019-01-02"));
  EXPECT_EQ(h.Fields.value(QStringLiteral("U")), QStringLiteral("1"));
  EXPECT_EQ(h.ContentStart, 44);
  const TProjectBlockHeader bad = ReadProjectBlockHeader(QByteArray(".HTM_V_1.0.0#N=a.hta\nX"));
  EXPECT_EQ(bad.Kind, TProjectFileType::fft_HTM);
  EXPECT_FALSE(bad.HasEndMark);
  EXPECT_EQ(ReadProjectBlockHeader(QByteArray(".ABC_V_1##\n")).Kind, TProjectFileType::fft_Unknown);
  EXPECT_EQ(CompareProjectVersion(QStringLiteral("V_1.0.0")), 0);
  EXPECT_EQ(CompareProjectVersion(QStringLiteral("V_0.9.0")), 0);
  EXPECT_EQ(CompareProjectVersion(QStringLiteral("V_1.1.0")), 1);
  EXPECT_EQ(CompareProjectVersion(QStringLiteral("1.x")), -1);
}

// --- with the calculation library --------------------------------------------

TEST_F(FormulWindowCalcTest, AmountsTypedIntoAPIT37ReachItsComputedPositions) {
  int calculated = 0;
  frame->OnAfterCalc = [&](TFrame_FormulWindow&) { ++calculated; };
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pit, nullptr);
  EXPECT_FALSE(pit->Changed());
  // Employment revenue 60 000,00, costs 1 335,00 (12 × 111,25), advances
  // 4 800,00, social contributions 8 226,00 (13,71 %), health contribution
  // 4 012,48 (7,75 % of 51 774,00 = 4 012,485, cut to the grosz).
  //   income              60 000,00 − 1 335,00             = 58 665,00
  //   base (whole zł)     58 665,00 − 8 226,00             = 50 439
  //   tax                 50 439 × 18 % = 9 079,02 − 556,02 = 8 523,00
  //   after health        8 523,00 − 4 012,48              = 4 510,52
  //   tax due (whole zł)                                    = 4 511
  //   overpaid            4 800,00 − 4 511                 = 289,00
  Type(pit, "35", Zl(60000));
  Type(pit, "1036", Zl(1335));
  Type(pit, "39", Zl(4800));
  Type(pit, "1097", Zl(8226));
  Type(pit, "1107", Gr(401248));
  EXPECT_EQ(Value(pit, "37"), Zl(58665));
  EXPECT_EQ(Value(pit, "104"), Zl(50439));
  EXPECT_EQ(Value(pit, "105"), Zl(8523));
  EXPECT_EQ(Value(pit, "113"), Zl(4511));
  EXPECT_EQ(Value(pit, "114"), 0);
  EXPECT_EQ(Value(pit, "115"), Zl(289));
  EXPECT_GT(calculated, 0);
}

TEST_F(FormulWindowCalcTest, PITOAndPITDAddedThroughProjectsFollowTheirReturn) {
  TFormulData* pito =
      frame->LoadProject(QString(), QStringLiteral("PITO_23.PXDEF"), nullptr, false, false, true);
  TFormulData* pitd =
      frame->LoadProject(QString(), QStringLiteral("PITD_27.PXDEF"), nullptr, true, false, true);
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, true, false, true);
  ASSERT_TRUE(pit && pito && pitd);
  EXPECT_EQ(frame->Formuls().size(), 3u);
  // Each form has the context of its own module.
  for (TFormulData* d : {pit, pito, pitd}) {
    TPITFormulCalc* fc = frame->FormulCalcOf(d);
    ASSERT_NE(fc, nullptr);
    EXPECT_NE(fc->RPITUnitManager(), nullptr) << d->ProjectSymbol().toStdString();
  }
  TFormulCalcManager& m = frame->FormulCalcManager1();
  m.ConnectSubDataToMainData(pitd, QStringLiteral("PITD"), pit, true);
  m.ConnectSubDataToMainData(pito, QStringLiteral("PITO_Z1"), pit, true);
  frame->UpdateCaptions();
  Drive();
  // Keys "PIT37_25_000", "PIT37_25_000_PITD", "PIT37_25_000_PITO_Z1".
  ASSERT_EQ(frame->TabControl->count(), 3);
  EXPECT_EQ(FormOfTab(0), pit);
  EXPECT_EQ(FormOfTab(1), pitd);
  EXPECT_EQ(FormOfTab(2), pito);
  EXPECT_EQ(TabTexts()[0], QStringLiteral("PIT-37"));
  EXPECT_TRUE(TabTexts()[1].startsWith(QStringLiteral("PIT/D")));
  EXPECT_TRUE(TabTexts()[2].startsWith(QStringLiteral("PIT/O")));
  // The whole kit goes with its return.
  EXPECT_TRUE(frame->RemoveFormul(pito, true));
  EXPECT_TRUE(frame->Formuls().empty());
}

TEST_F(FormulWindowCalcTest, FieldHelpAsksTheFormsModuleFirst) {
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, false, true);
  ASSERT_NE(pit, nullptr);
  // The module of the form answers the help request for its field and
  // keeps the help object in the form's context while it is shown.
  auto* own = dynamic_cast<TScaleReturnCalc*>(frame->FormulCalcOf(pit));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->FieldHelp, nullptr);
  TFormulField* field = pit->GetField_(QStringLiteral("35"), QString());
  ASSERT_NE(field, nullptr);
  frame->FieldHelpExec(field, nullptr);
  EXPECT_NE(own->FieldHelp, nullptr);
  // The window lets a help menu go with the forms it shows help of.
  frame->RemoveFormuls();
  // A field whose form has no module and no help link gets no help.
  TFormulData* blank = frame->CreateNewFormul(false);
  TFormulField* loose = blank->GetField(QStringLiteral("1"), QString(), true, nullptr);
  ASSERT_NE(loose, nullptr);
  EXPECT_FALSE(frame->FieldHelpExec(loose, nullptr));
  EXPECT_FALSE(frame->FieldHelpExec(nullptr, nullptr));
}

// --- saved returns through the window ----------------------------------------

QByteArray ReadAll(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The user picks `path` in the next file dialog.
TScriptedDialogService::DialogAnswer Pick(const QString& path) {
  return [path](QDialog& d) {
    static_cast<QFileDialog&>(d).selectFile(path);
    return int(QDialog::Accepted);
  };
}

const QString kWriteProtected = QStringLiteral(
    u"Plik istniejący na dysku jest zabezpieczony przed zapisem lub używany przez inną "
    u"aplikację.\nUsuń zabezpieczenie i ponów zapis lub zapisz dane do pliku o innej nazwie.");

// PIT-37 with 20 000 zł from employment and no costs typed, then a PIT/D of
// 1 000 zł housing-loan interest, both made in the window and typed into its
// boxes (the PIT/D's into the sub-fields of its position 10):
//   relief (10 = 101)      interest, the loan under the limit =  1 000,00
//   base (102)             20 000,00 − 1 000,00              = 19 000,00
//   tax (105)              19 000 × 18 % = 3 420,00 − 556,02 =  2 863,98
//   due (113, whole zł)                                      =  2 864
TEST_F(FormulWindowFileTest, AnAmountTypedIntoAPITDReachesItsPIT37) {
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
  TFormulData* pitd =
      frame->LoadProject(QString(), QStringLiteral("PITD_27.PXDEF"), nullptr, true, true, true);
  ASSERT_TRUE(pit && pitd);
  frame->FormulCalcManager1().ConnectSubDataToMainData(pitd, QStringLiteral("PITD"), pit, true);
  TypeInWindow(pit, "35", QStringLiteral("20000"));
  EXPECT_EQ(Value(pit, "102"), Zl(20000));  // nothing deducted yet
  TypeInSubFields(pitd, "10", kHousingInterest);
  EXPECT_EQ(pitd->GetField_(QStringLiteral("1010"), QString())->ValueText(),
            QStringLiteral("2015"));           // the year the investment was completed
  EXPECT_EQ(Value(pitd, "2010"), Zl(100000));  // the loan as typed
  EXPECT_EQ(Value(pitd, "3010"), Zl(1000));    // the interest as typed
  EXPECT_EQ(Value(pitd, "10"), Zl(1000));      // the whole interest: loan under the limit
  EXPECT_EQ(Value(pit, "101"), Zl(1000));      // the PIT/D's relief
  EXPECT_EQ(Value(pit, "102"), Zl(19000));     // 20 000 − 1 000
  EXPECT_EQ(Value(pit, "105"), Gr(286398));    // 3 420,00 − 556,02
  EXPECT_EQ(Value(pit, "113"), Zl(2864));      // 2 863,98 → 2 864
}

TEST_F(FormulWindowFileTest, AReturnSavedClosedAndOpenedAgainHasItsValuesAndResults) {
  MakeReturn();
  ExpectReturnResults(BySymbol("PIT37_25"));
  EXPECT_TRUE(frame->Modified());
  int asked = 0, saved = 0;
  frame->OnSaveForm = [&](TFrame_FormulWindow&, bool& handled, bool& save) {
    ++asked;
    EXPECT_FALSE(handled);
    EXPECT_TRUE(save);
  };
  frame->OnAfterSave = [&](TFrame_FormulWindow&) { ++saved; };
  // A set never saved has no name yet: "Zapisz jako" waits for one, and
  // "&Zapisz" asks for it.
  Drive();
  EXPECT_FALSE(frame->MenuItem(QStringLiteral("Zapisz jako"))->isEnabled());
  EXPECT_TRUE(frame->MenuItem(QStringLiteral("Dołącz"))->isEnabled());
  const QString file = dir_.filePath(QStringLiteral("zeznanie.VAXO2018NG"));
  dialogs_->AnswerDialog(Pick(file));
  Click(QStringLiteral("&Zapisz"));
  EXPECT_EQ(dialogs_->ShownDialogs(), std::vector<QString>{QStringLiteral("Zapisz dane")});
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(saved, 1);
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(DataFileName(), file);
  EXPECT_FALSE(frame->Modified());
  for (TFormulData* f : frame->Formuls()) EXPECT_FALSE(f->Changed());
  Drive();
  EXPECT_TRUE(frame->MenuItem(QStringLiteral("Zapisz jako"))->isEnabled());
  // Everything is on the disk: the window closes without a question.
  EXPECT_TRUE(frame->CloseQuery());
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());

  NewWindow();
  ASSERT_TRUE(frame->Formuls().empty());
  int before = 0, after = 0;
  frame->OnBeforeLoadData = [&](TFrame_FormulWindow&, bool& add) {
    ++before;
    EXPECT_FALSE(add);
  };
  frame->OnAfterLoadData = [&](TFrame_FormulWindow&) { ++after; };
  dialogs_->AnswerDialog(Pick(file));
  Click(QStringLiteral("&Otwórz"));
  EXPECT_EQ(dialogs_->ShownDialogs(),
            std::vector<QString>{QStringLiteral("Wybierz dane do wczytania")});
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
  ASSERT_EQ(frame->Formuls().size(), 3u);
  TFormulData* pit = BySymbol("PIT37_25");
  TFormulData* pito = BySymbol("PITO_23");
  TFormulData* pitd = BySymbol("PITD_27");
  ASSERT_TRUE(pit && pito && pitd);
  EXPECT_EQ(pito->AliasSymbol(), QStringLiteral("PITO_Z1"));
  EXPECT_EQ(pitd->AliasSymbol(), QStringLiteral("PITD"));
  ASSERT_EQ(pitd->MainDataCount(), 1);
  EXPECT_EQ(pitd->MainData(0), pit);
  ASSERT_EQ(pito->MainDataCount(), 1);
  EXPECT_EQ(pito->MainData(0), pit);
  for (TFormulData* d : {pit, pito, pitd}) EXPECT_NE(frame->FormulCalcOf(d), nullptr);
  EXPECT_EQ(pito->GetField_(QStringLiteral("5"), QString())->ValueText(),
            QStringLiteral("KOWALSKI"));
  EXPECT_EQ(pito->GetField_(QStringLiteral("6"), QString())->ValueText(), QStringLiteral("JAN"));
  EXPECT_EQ(Value(pitd, "10"), Zl(1000));
  EXPECT_EQ(DataFileName(), file);
  EXPECT_EQ(frame->FormulData1().Caption(), file);
  EXPECT_FALSE(frame->Modified());
  Drive();
  ASSERT_EQ(frame->TabControl->count(), 3);
  EXPECT_EQ(FormOfTab(0), pit);
  EXPECT_EQ(frame->FormulData(), pit);
  ExpectReturnResults(pit);
  // The library's return, made anew from the file alone, gives the same.
  frame->FormulCalcManager1().CalcAll(nullptr, false, true, nullptr, false, false);
  ExpectReturnResults(pit);
}

// The list of fields waits while the forms are read and is filled when the
// reading is over, with the fields of the form current then.
TEST_F(FormulWindowFileTest, AReturnOpenedListsTheFieldsOfItsCurrentForm) {
  MakeReturn();
  const QString file = dir_.filePath(QStringLiteral("pola.VAXO2018NG"));
  SetDataFileName(file);
  Click(QStringLiteral("&Zapisz"));
  ASSERT_TRUE(QFile::exists(file));

  NewWindow();
  ASSERT_EQ(frame->l_Fields->count(), 0);
  QStringList names;
  frame->OnAfterLoadData = [&](TFrame_FormulWindow& w) {
    std::vector<TFormulField*> fields;
    if (w.FormulData() != nullptr) w.FormulData()->GetFieldList(names, fields);
  };
  dialogs_->AnswerDialog(Pick(file));
  Click(QStringLiteral("&Otwórz"));
  ASSERT_EQ(frame->Formuls().size(), 3u);
  ASSERT_FALSE(names.isEmpty());
  EXPECT_EQ(names.front(), QStringLiteral("1"));
  QStringList listed;
  for (int i = 0; i < frame->l_Fields->count(); ++i) listed << frame->l_Fields->itemText(i);
  EXPECT_EQ(listed, names);
  EXPECT_EQ(frame->l_Fields->currentIndex(), 0);
  EXPECT_TRUE(frame->l_Fields->isEnabled());
}

TEST_F(FormulWindowFileTest, SavingOverAWriteProtectedFileIsRefusedAndTheReturnStaysModified) {
  QString file;
  TFormulData* pit = SavedPit37(QStringLiteral("z.VAXO2018NG"), Zl(100), &file);
  ASSERT_NE(pit, nullptr);
  EXPECT_FALSE(frame->Modified());
  const QByteArray before = ReadAll(file);

  Type(pit, "35", Zl(200));
  EXPECT_TRUE(frame->Modified());
  ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser));
  int saved = 0;
  frame->OnAfterSave = [&](TFrame_FormulWindow&) { ++saved; };
  Click(QStringLiteral("&Zapisz"));
  QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, kWriteProtected);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].flags & MB_ICONMASK, MB_ICONERROR);
  EXPECT_EQ(ReadAll(file), before);
  EXPECT_EQ(saved, 0);
  EXPECT_TRUE(frame->Modified());
  EXPECT_TRUE(pit->Changed());
  EXPECT_EQ(Value(pit, "35"), Zl(200));
}

TEST_F(FormulWindowFileTest, TheQuestionBeforeClosingSavesOnYes) {
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pit, nullptr);
  Type(pit, "35", Zl(100));
  const QString file = dir_.filePath(QStringLiteral("tak.VAXO2018NG"));
  SetDataFileName(file);
  int before = 0;
  frame->OnBeforeSaveData = [&](TFrame_FormulWindow&, bool saveAs, int&) {
    ++before;
    EXPECT_FALSE(saveAs);
  };
  dialogs_->Answer(IDYES);
  EXPECT_EQ(frame->SaveQuery(), IDYES);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Czy zapisać zmienione dane w formularzach?"));
  EXPECT_EQ(before, 1);
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_FALSE(frame->Modified());
  EXPECT_FALSE(pit->Changed());
  // Saved: closing asks nothing more.
  EXPECT_TRUE(frame->CloseQuery());
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);

  // "Tak" on a set without a name whose save dialog the user cancels: the
  // window stays open with its changes.
  Type(pit, "35", Zl(300));
  SetDataFileName(QString());
  dialogs_->Clear();
  dialogs_->Answer(IDYES);
  EXPECT_FALSE(frame->CloseQuery());
  EXPECT_EQ(dialogs_->ShownDialogs(), std::vector<QString>{QStringLiteral("Zapisz dane")});
  EXPECT_TRUE(frame->Modified());
  // The owner that has dealt with the data lets the window close unasked.
  dialogs_->Clear();
  frame->OnBeforeSaveData = [](TFrame_FormulWindow&, bool, int& result) { result = 1; };
  EXPECT_TRUE(frame->CloseQuery());
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  // A read-only window closes without a question.
  frame->OnBeforeSaveData = nullptr;
  Type(pit, "35", Zl(400));
  frame->SetReadOnly(true);
  EXPECT_TRUE(frame->CloseQuery());
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
}

TEST_F(FormulWindowFileTest, ADamagedFileOpenedThroughTheWindowIsRefusedAndNothingChanges) {
  QString good;
  TFormulData* pit = SavedPit37(QStringLiteral("good.VAXO2018NG"), Zl(100), &good);
  ASSERT_NE(pit, nullptr);
  Type(pit, "35", Zl(200));
  const QByteArray whole = ReadAll(good);

  // Cut short: the container has no end.
  const QString cut = dir_.filePath(QStringLiteral("cut.VAXO2018NG"));
  {
    QFile f(cut);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(whole.left(whole.size() - 10));
  }
  const QByteArray cutBytes = ReadAll(cut);
  QString expected;
  try {
    vaxo::TK3VFile::Create(QFile::encodeName(cut).toStdString(), false);
  } catch (const vaxo::Exception& e) {
    expected = QString::fromStdString(e.what());
  }
  ASSERT_FALSE(expected.isEmpty());
  QString failed;
  frame->OnLoadFileError = [&](TFrame_FormulWindow&, const QString& name) { failed = name; };
  const QString caption = frame->FormulData1().Caption();
  dialogs_->Clear();
  // The user lets the changes go, then picks the damaged file.
  dialogs_->Answer(IDNO);
  dialogs_->AnswerDialog(Pick(cut));
  Click(QStringLiteral("&Otwórz"));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 2u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Czy zapisać zmienione dane w formularzach?"));
  EXPECT_EQ(dialogs_->ShownBoxes()[1].text, expected);
  EXPECT_EQ(dialogs_->ShownBoxes()[1].flags & MB_ICONMASK, MB_ICONERROR);
  EXPECT_EQ(failed, cut);
  // The return on the screen stays as it was, still unsaved; no file was
  // written.
  EXPECT_EQ(frame->Formuls(), std::vector<TFormulData*>{pit});
  EXPECT_EQ(Value(pit, "35"), Zl(200));
  EXPECT_TRUE(frame->Modified());
  EXPECT_EQ(DataFileName(), good);
  EXPECT_EQ(frame->FormulData1().Caption(), caption);
  EXPECT_EQ(ReadAll(cut), cutBytes);
  EXPECT_EQ(ReadAll(good), whole);
  EXPECT_FALSE(QFile::exists(DocumentBackupFileName(cut)));
}

TEST_F(FormulWindowFileTest, AReturnAddedToTheSetComesInChangedAndTheSetKeepsItsName) {
  QString added;
  ASSERT_NE(SavedPit37(QStringLiteral("pit37.VAXO2018NG"), Zl(20000), &added), nullptr);

  NewWindow();
  TFormulData* pitd =
      frame->LoadProject(QString(), QStringLiteral("PITD_27.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pitd, nullptr);
  const QString own = dir_.filePath(QStringLiteral("own.VAXO2018NG"));
  SetDataFileName(own);
  EXPECT_FALSE(frame->Modified());
  bool addAsked = false;
  frame->OnBeforeLoadData = [&](TFrame_FormulWindow&, bool& add) { addAsked = add; };
  dialogs_->AnswerDialog(Pick(added));
  Click(QStringLiteral("Dołącz"));
  EXPECT_EQ(dialogs_->ShownDialogs(), std::vector<QString>{QStringLiteral("Dołącz")});
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  EXPECT_TRUE(addAsked);
  ASSERT_EQ(frame->Formuls().size(), 2u);
  TFormulData* in = BySymbol("PIT37_25");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(Value(in, "35"), Zl(20000));
  // What came in belongs to this set now and is saved with it, under the
  // set's own name.
  EXPECT_TRUE(in->Changed());
  EXPECT_FALSE(pitd->Changed());
  EXPECT_TRUE(frame->Modified());
  EXPECT_EQ(DataFileName(), own);
  EXPECT_FALSE(frame->CalcAllErrors());
}

TEST_F(FormulWindowFileTest, AFileAddedASecondTimeIsRefusedAndTheSetStaysAsItWas) {
  QString added;
  ASSERT_NE(SavedPit37(QStringLiteral("pit37.VAXO2018NG"), Zl(20000), &added), nullptr);

  NewWindow();
  TFormulData* pitd =
      frame->LoadProject(QString(), QStringLiteral("PITD_27.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pitd, nullptr);
  dialogs_->AnswerDialog(Pick(added));
  Click(QStringLiteral("Dołącz"));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  ASSERT_EQ(frame->Formuls().size(), 2u);
  TFormulData* in = BySymbol("PIT37_25");
  ASSERT_NE(in, nullptr);
  const QString id = in->ID();
  Type(in, "35", Zl(30000));
  const int tabs = frame->TabControl->count();

  // The same file again: its form is open already.
  dialogs_->Clear();
  dialogs_->AnswerDialog(Pick(added));
  Click(QStringLiteral("Dołącz"));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral(
                u"Dokumenty nie mogą zostać wczytane ponieważ niektóre z nich są już otwarte!"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].flags & MB_ICONMASK, MB_ICONWARNING);
  EXPECT_EQ(frame->Formuls(), (std::vector<TFormulData*>{pitd, in}));
  EXPECT_EQ(in->ID(), id);
  EXPECT_EQ(Value(in, "35"), Zl(30000));  // the open form keeps what was typed
  Drive();
  EXPECT_EQ(frame->TabControl->count(), tabs);
}

}  // namespace formul_window_test
}  // namespace app

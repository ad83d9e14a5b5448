// The document window's zoom and layout: the scale list the settings give,
// zooming by the settings' step with each form kind keeping its zoom under
// "LDS_" and its symbol, the thumbnails and the tree following the forms
// added and removed, and the strip's and columns' commands kept in "Params".
#include <QLocale>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>

#include "app/controls/menus/menu_accelerators.h"
#include "app/document/view/formul_panel.h"
#include "formul_window_fixture.h"

namespace app {
namespace formul_window_test {

namespace {

// Takes the texts in list order, so that one comparison catches a missing, extra or misplaced
// item.
QStringList Items(const QComboBox* box) {
  QStringList t;
  for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
  return t;
}

// An item by its caption, whatever letter the menu marked in it.
QAction* ActionOf(const QMenu* menu, const QString& caption) {
  // The first match in menu order wins. The marked letter is stripped from the action's text and
  // not from the caption, so callers pass the plain caption.
  for (QAction* a : menu->actions())
    if (WithoutAccelerator(a->text()) == caption) return a;
  return nullptr;
}

}  // namespace

// Gives each test a frame built after the locale and the settings have been put in a known state.
// A test that needs other settings in force from the start stores them first and then calls
// NewFrame again, since the frame from SetUp was built before them.
class FormulWindowZoomTest : public FormulWindowTest {
 protected:
  void SetUp() override {
    FormulWindowTest::SetUp();
    // A default-constructed QLocale is the current default, so it has to be read before the next
    // line replaces it.
    saved_locale_ = QLocale();
    // The expected captions have a decimal comma, as in "75,5 %" and "125,0 %", and would fail
    // under a locale with a point.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    params = GetApliParams();
    ASSERT_NE(params, nullptr);
    // The settings store lives for the whole run: each test starts from
    // the keys it reads.
    for (const char* key :
         {"ScaleDefs", "UserScale", "ScaleStep", "LastScale", "BeginDocScaleId", "BeginScaleId",
          "LDS_PIT37_25", "LDS_PITO_23", "IconsPos", "IconsInForm", "IconsForm", "ColCount"})
      params->SetParam(QString::fromLatin1(key), QVariant());
    // These two are set to true, not cleared, because tests switch them off. The column and hints
    // test ends with "FieldsHints" false.
    params->SetParam(QStringLiteral("IconsVisible"), true);
    params->SetParam(QStringLiteral("FieldsHints"), true);
    // Comes last, so that the frame starts from the locale and settings above.
    NewFrame();
  }
  void TearDown() override {
    // The frame goes first, while the locale it was built under is still the default.
    frame.reset();
    QLocale::setDefault(saved_locale_);
    FormulWindowTest::TearDown();
  }
  // Tests of the strip's size and place need a window that is really on screen. A failed ASSERT
  // leaves just this helper, and the calling test runs on; the same holds for Select and Click.
  void ShowFrame() {
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QApplication::setActiveWindow(frame.get());
    frame->AfterShowForm();
    Drive();
  }
  // Picks a scale as a user would. setCurrentIndex does not emit the combo box's activated signal,
  // so the click handler is called directly after it.
  void Select(const QString& item) {
    const int i = frame->l_Scale->findText(item);
    ASSERT_GE(i, 0) << item.toStdString();
    frame->l_Scale->setCurrentIndex(i);
    frame->l_ScaleClick();
  }
  // Triggering a disabled action does nothing in Qt, so the enabled state is asserted first.
  // Otherwise a disabled command would show up later as a puzzling wrong value.
  void Click(const QString& caption) {
    QAction* a = frame->MenuItem(caption);
    ASSERT_NE(a, nullptr) << caption.toStdString();
    ASSERT_TRUE(a->isEnabled()) << caption.toStdString();
    a->trigger();
  }

  TApliParams* params = nullptr;
  // The application-wide default from before the test, put back in TearDown so that later tests
  // are not left with Polish number formats.
  QLocale saved_locale_;
};

TEST_F(FormulWindowZoomTest, TheScaleListComesFromTheSettingsInTheUsersDecimals) {
  // With "ScaleDefs" cleared the built-in scales appear, after the two fixed items at index 0 and
  // 1.
  EXPECT_EQ(Items(frame->l_Scale), (QStringList{"Dopasuj", "Dowolna", "30 %", "50 %", "100 %",
                                                "125 %", "150 %", "200 %", "300 %", "400 %"}));
  // In the setting the comma separates the scales and the point marks decimals, so this is two
  // scales, 50 and 75.5. The list shows the second with the locale's comma.
  params->SetParam(QStringLiteral("ScaleDefs"), QStringLiteral("50,75.5"));
  frame->RebuildScaleList();
  EXPECT_EQ(Items(frame->l_Scale), (QStringList{"Dopasuj", "Dowolna", "50 %", "75,5 %"}));
  // No user scale stored: 100.
  EXPECT_EQ(frame->UserScale(), 100);
  // The 75,5 % item sets that zoom.
  ASSERT_NE(Load(QStringLiteral("PIT37_25.PXDEF"), false), nullptr);
  Drive();
  Select(QStringLiteral("75,5 %"));
  EXPECT_DOUBLE_EQ(frame->FormulWindow()->Scale(), 75.5);
}

TEST_F(FormulWindowZoomTest, ZoomingStepsByTheSettingsAndKeepsTheZoomOfTheFormKind) {
  params->SetParam(QStringLiteral("ScaleStep"), 25);
  // Both tests that expect a form to open at its stored "LDS_" zoom set this to 3 beforehand.
  params->SetParam(QStringLiteral("BeginDocScaleId"), 3);
  TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  ASSERT_NE(pit, nullptr);
  Drive();
  // The settings key checked below is "LDS_" followed by this symbol, so a different symbol would
  // make those checks read the wrong key.
  ASSERT_EQ(pit->ProjectSymbol(), QStringLiteral("PIT37_25"));
  // Fixes the starting zoom, so that the steps below can be worked out exactly.
  Select(QStringLiteral("100 %"));
  Drive();
  Click(QStringLiteral("Powiększ"));
  // 100 + 25 = 125; the free item shows it with one decimal.
  EXPECT_DOUBLE_EQ(frame->FormulWindow()->Scale(), 125);
  // The default list also has a "125 %" item, yet a zoom reached by stepping selects the free item
  // at index 1.
  EXPECT_EQ(frame->l_Scale->currentIndex(), 1);
  EXPECT_EQ(frame->l_Scale->currentText(), QStringLiteral("125,0 %"));
  EXPECT_EQ(params->GetParam(QStringLiteral("LastScale")).toDouble(), 125);
  EXPECT_EQ(params->GetParam(QStringLiteral("LDS_PIT37_25")).toDouble(), 125);
  Click(QStringLiteral("Pomniejsz"));
  Click(QStringLiteral("Pomniejsz"));
  // 125 − 25 − 25 = 75.
  EXPECT_DOUBLE_EQ(frame->FormulWindow()->Scale(), 75);
  EXPECT_EQ(params->GetParam(QStringLiteral("LDS_PIT37_25")).toDouble(), 75);
  // Down to the page view's floor of 10 %: 75 − 3 × 25 = 0 → 10.
  for (int i = 0; i < 3; ++i) Click(QStringLiteral("Pomniejsz"));
  EXPECT_DOUBLE_EQ(frame->FormulWindow()->Scale(), 10);
  // And up to its ceiling of 1000 %: 10 + 40 × 25 = 1010 → 1000.
  for (int i = 0; i < 40; ++i) Click(QStringLiteral("Powiększ"));
  EXPECT_DOUBLE_EQ(frame->FormulWindow()->Scale(), 1000);
  // The step starts from the clamped value. Had the overshoot to 1010 been remembered, the result
  // would be 985.
  Click(QStringLiteral("Pomniejsz"));
  EXPECT_DOUBLE_EQ(frame->FormulWindow()->Scale(), 975);  // 1000 − 25

  // Another kind of form keeps its own zoom: a PIT/O starts at its own.
  TFormulData* pito = Load(QStringLiteral("PITO_23.PXDEF"), true);
  ASSERT_NE(pito, nullptr);
  ASSERT_TRUE(frame->GoFormulWindow(pito));
  Drive();
  // "LDS_PITO_23" was cleared in SetUp, so the 975 just stored for the PIT-37 must not leak into
  // this form.
  EXPECT_NE(frame->FormulWindow()->Scale(), 975);
  Click(QStringLiteral("Dopasuj szerokość"));
  // Fitting to the width is held as a negative scale, not as a percentage. It selects the first
  // item, "Dopasuj", and is stored as -1.
  EXPECT_LT(frame->FormulWindow()->Scale(), 0);
  EXPECT_EQ(frame->l_Scale->currentIndex(), 0);
  EXPECT_EQ(params->GetParam(QStringLiteral("LDS_PITO_23")).toDouble(), -1);
  EXPECT_EQ(params->GetParam(QStringLiteral("LDS_PIT37_25")).toDouble(), 975);

  // The next window opens a PIT-37 at the zoom it was left at.
  NewFrame();
  // The frame that set the zoom has been replaced, so 975 can reach this form only through the
  // settings.
  TFormulData* again = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  ASSERT_NE(again, nullptr);
  Drive();
  EXPECT_DOUBLE_EQ(frame->FormulWindow()->Scale(), 975);
}

TEST_F(FormulWindowZoomTest, ThumbnailsAndTheTreeFollowTheFormsAddedAndRemoved) {
  ShowFrame();
  ASSERT_TRUE(frame->IconsVisible());
  TFormulData* pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  ASSERT_NE(pit, nullptr);
  frame->RefreshControls();
  Drive();
  // Asserted, not just expected, because the checks further down dereference the first top-level
  // node.
  ASSERT_EQ(frame->tree_formul->topLevelItemCount(), 1);
  EXPECT_EQ(frame->IconWindow->FormulData(), pit);
  EXPECT_EQ(frame->IconWindow->PanelCount(), frame->FormulWindow()->PanelCount());

  TFormulData* pitd = Load(QStringLiteral("PITD_27.PXDEF"), true);
  ASSERT_NE(pitd, nullptr);
  frame->FormulCalcManager1().ConnectSubDataToMainData(pitd, QStringLiteral("PITD"), pit, false);
  frame->RefreshControls();
  Drive();
  // Still one node at the top: once connected, the PIT/D counts as a child of the PIT-37 and not
  // as a second main form.
  ASSERT_EQ(frame->tree_formul->topLevelItemCount(), 1);
  ASSERT_EQ(frame->tree_formul->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(frame->tree_formul->topLevelItem(0)->child(0)->text(0), pitd->GetShortCaption(true));
  ASSERT_TRUE(frame->GoFormulWindow(pitd));
  Drive();
  EXPECT_EQ(frame->IconWindow->FormulData(), pitd);
  EXPECT_EQ(frame->tree_formul->currentItem(), frame->tree_formul->topLevelItem(0)->child(0));

  // The attachment goes: its node and its thumbnails go with it.
  ASSERT_TRUE(frame->RemoveFormul(pitd, false));
  frame->RefreshControls();
  Drive();
  ASSERT_EQ(frame->tree_formul->topLevelItemCount(), 1);
  EXPECT_EQ(frame->tree_formul->topLevelItem(0)->childCount(), 0);
  // The removed attachment was the current form, so the frame has to fall back to the PIT-37, and
  // the thumbnails with it.
  EXPECT_EQ(frame->FormulData(), pit);
  EXPECT_EQ(frame->IconWindow->FormulData(), pit);

  frame->RemoveFormuls();
  frame->RefreshControls();
  Drive();
  EXPECT_EQ(frame->tree_formul->topLevelItemCount(), 0);
  // With no form left the strip must let go of the last one and not keep pointing at it.
  EXPECT_EQ(frame->IconWindow->FormulData(), nullptr);
}

TEST_F(FormulWindowZoomTest, TheStripsCommandsAreKeptInTheSettings) {
  ShowFrame();
  QMenu* icons = frame->IconsMenu();
  ASSERT_NE(icons, nullptr);
  ActionOf(icons, QStringLiteral("U dołu"))->trigger();
  // The position, the stored setting and the ticks must agree, and choosing one side has to untick
  // the other.
  EXPECT_EQ(frame->IconsPos(), 4);
  EXPECT_EQ(params->GetParam(QStringLiteral("IconsPos")).toInt(), 4);
  EXPECT_TRUE(ActionOf(icons, QStringLiteral("U dołu"))->isChecked());
  EXPECT_FALSE(ActionOf(icons, QStringLiteral("Z lewej"))->isChecked());

  // Hidden and shown again through "Widoczne": the same size.
  ActionOf(icons, QStringLiteral("Z lewej"))->trigger();
  // Measured after docking on the left, where the width is the strip's own dimension. Just the
  // width is compared below.
  const QSize before = frame->p_Icon->size();
  QAction* visible = ActionOf(icons, QStringLiteral("Widoczne"));
  // setChecked changes the tick without emitting triggered, while trigger flips the tick and then
  // emits it. Unticking first therefore makes the next trigger a "show" command and the one after
  // it a "hide".
  visible->setChecked(false);
  visible->trigger();  // checks it again: shown
  visible->trigger();  // hidden
  EXPECT_FALSE(frame->IconsVisible());
  EXPECT_FALSE(params->GetParam(QStringLiteral("IconsVisible")).toBool());
  visible->trigger();
  EXPECT_TRUE(frame->IconsVisible());
  EXPECT_TRUE(params->GetParam(QStringLiteral("IconsVisible")).toBool());
  EXPECT_EQ(frame->p_Icon->width(), before.width());

  // In a window of its own (captioned without a form's name: the frame has
  // no form around it here); closing it docks the strip and keeps where the
  // window was for the next time.
  ActionOf(icons, QStringLiteral("W osobnym oknie"))->trigger();
  ASSERT_NE(frame->IconForm(), nullptr);
  EXPECT_TRUE(frame->IconsToWindow());
  EXPECT_TRUE(params->GetParam(QStringLiteral("IconsInForm")).toBool());
  EXPECT_EQ(frame->p_Icon->window(), frame->IconForm());
  EXPECT_EQ(frame->IconForm()->windowTitle(), QStringLiteral("Miniaturki"));
  frame->IconForm()->setGeometry(40, 50, 150, 300);
  frame->IconForm()->close();
  // Objects passed to deleteLater go when the event loop handles their DeferredDelete event.
  // Delivering those events here lets the next line see the window gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frame->IconForm(), nullptr);
  EXPECT_FALSE(frame->IconsToWindow());
  EXPECT_FALSE(params->GetParam(QStringLiteral("IconsInForm")).toBool());
  // Index 0 is the left side, chosen before the strip was undocked, so docking returns it to its
  // former place.
  EXPECT_EQ(frame->sp_Icon->indexOf(frame->p_Icon), 0);
  const QString kept = params->GetParam(QStringLiteral("IconsForm")).toString();
  // The width and height are those given to setGeometry above. The window opened next must take
  // them from this text.
  EXPECT_TRUE(kept.contains(QStringLiteral("FW=150"))) << kept.toStdString();
  EXPECT_TRUE(kept.contains(QStringLiteral("FH=300"))) << kept.toStdString();
  frame->SetIconsToWindow(true);
  ASSERT_NE(frame->IconForm(), nullptr);
  EXPECT_EQ(frame->IconForm()->size(), QSize(150, 300));
  // Docks through the setter, where the earlier case docked by closing the window. Both must end
  // with no window.
  frame->SetIconsToWindow(false);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frame->IconForm(), nullptr);
}

TEST_F(FormulWindowZoomTest, TwoColumnsAndTheFieldHintsAreKeptInTheSettings) {
  ASSERT_NE(Load(QStringLiteral("PIT37_25.PXDEF"), false), nullptr);
  Drive();
  ShowFrame();
  auto* columns = frame->findChild<QToolButton*>(QStringLiteral("btn_Columns"));
  ASSERT_NE(columns, nullptr);
  // The tool button turns the columns on and the menu item turns them off below, so each control
  // is checked to follow the other.
  columns->click();
  Drive();
  EXPECT_EQ(frame->ColCount(), 2);
  EXPECT_EQ(frame->FormulWindow()->ColCount, 2);
  EXPECT_TRUE(frame->MenuItem(QStringLiteral("Dwie kolumny"))->isChecked());
  EXPECT_TRUE(columns->isChecked());
  EXPECT_EQ(params->GetParam(QStringLiteral("ColCount")).toInt(), 2);
  // Side by side: the second page stands right of the first.
  ASSERT_GE(frame->FormulWindow()->PanelCount(), 2);
  EXPECT_GT(frame->FormulWindow()->Panel(1)->x(), frame->FormulWindow()->Panel(0)->x());
  Click(QStringLiteral("Dwie kolumny"));
  Drive();
  EXPECT_EQ(frame->ColCount(), 1);
  EXPECT_FALSE(columns->isChecked());
  EXPECT_EQ(params->GetParam(QStringLiteral("ColCount")).toInt(), 1);

  EXPECT_TRUE(frame->FieldsHints());
  Click(QStringLiteral("Opisy pól"));
  EXPECT_FALSE(frame->FieldsHints());
  EXPECT_FALSE(params->GetParam(QStringLiteral("FieldsHints")).toBool());
  // A new frame has no memory of the clicks above, so what it shows comes from the stored
  // settings.
  NewFrame();
  ShowFrame();
  EXPECT_FALSE(frame->FieldsHints());
  EXPECT_FALSE(frame->MenuItem(QStringLiteral("Opisy pól"))->isChecked());
  EXPECT_EQ(frame->ColCount(), 1);
}

TEST_F(FormulWindowZoomTest, ThePageButtonsStepThroughThePagesWithinTheirBounds) {
  ASSERT_NE(Load(QStringLiteral("PIT37_25.PXDEF"), false), nullptr);
  Drive();
  ShowFrame();
  const int pages = frame->l_Pages->count();
  ASSERT_GE(pages, 2);
  // On the first page already, so the step back must leave the index at 0.
  frame->PrevPageClick();
  EXPECT_EQ(frame->l_Pages->currentIndex(), 0);
  frame->NextPageClick();
  EXPECT_EQ(frame->l_Pages->currentIndex(), 1);
  // Goes past the end on purpose. With 4 pages, 6 steps from index 1 would reach 7 if unbounded,
  // but the index must stop at 3.
  for (int i = 0; i < pages + 2; ++i) frame->NextPageClick();
  EXPECT_EQ(frame->l_Pages->currentIndex(), pages - 1);
}

TEST_F(FormulWindowZoomTest, TheViewMenuListsTheTabsAndTheOtherWindows) {
  ASSERT_NE(Load(QStringLiteral("PIT37_25.PXDEF"), false), nullptr);
  ASSERT_NE(Load(QStringLiteral("PITO_23.PXDEF"), true), nullptr);
  frame->RefreshControls();
  Drive();
  QMenu* view = nullptr;
  for (QAction* a : frame->MainMenu1->actions())
    if (a->text() == QStringLiteral("&Widok")) view = a->menu();
  ASSERT_NE(view, nullptr);
  // A second window that exists just for this test, so that the menu has another window to list.
  // Its title is what the menu should show.
  TFrame_FormulWindow other;
  other.setWindowTitle(QStringLiteral("Drugie okno"));
  frame->setWindowTitle(QStringLiteral("Pierwsze okno"));
  // A menu emits this when it is about to open. Emitting it by hand makes the frame fill in the
  // list without a popup on screen.
  emit view->aboutToShow();
  QStringList texts;
  for (QAction* a : view->actions())
    texts << (a->isSeparator() ? QStringLiteral("-") : WithoutAccelerator(a->text()));
  const QStringList tabs = {frame->TabControl->tabText(0), frame->TabControl->tabText(1)};
  const QStringList expected = {QStringLiteral("-"),
                                QStringLiteral("Pierwsze okno"),
                                QStringLiteral("Drugie okno"),
                                QStringLiteral("-"),
                                tabs[0],
                                tabs[1]};
  ASSERT_GE(texts.size(), expected.size());
  // Compares the tail alone, so the menu's fixed commands may change without touching this test.
  EXPECT_EQ(texts.mid(texts.size() - expected.size()), expected);
  // Opened again, the list is made anew, not added twice; the last tab.
  emit view->aboutToShow();
  ActionOf(view, tabs[1])->trigger();
  EXPECT_EQ(frame->TabControl->currentIndex(), 1);
  // The menu has been opened twice by now, so a list that was appended to would give 2 here.
  int count = 0;
  for (QAction* a : view->actions()) count += WithoutAccelerator(a->text()) == tabs[1] ? 1 : 0;
  EXPECT_EQ(count, 1);
}

TEST_F(FormulWindowZoomTest, AppliedOptionsGiveTheWindowItsFontAndScales) {
  // SetUp does not reset the font keys, and the store outlives the test, so their values are kept
  // here and put back at the end. "ScaleDefs" needs no such care, as SetUp clears it.
  std::vector<QVariant> saved;
  for (const char* key : {"FontName", "FontSize", "FontStyle"})
    saved.push_back(params->GetParam(QString::fromLatin1(key)));
  params->SetParam(QStringLiteral("FontName"), QStringLiteral("DejaVu Sans"));
  params->SetParam(QStringLiteral("FontSize"), 11);
  params->SetParam(QStringLiteral("FontStyle"), 1);  // bold only
  params->SetParam(QStringLiteral("ScaleDefs"), QStringLiteral("80"));
  // One call must apply both the font and the scale list; RebuildScaleList is not called
  // separately here.
  frame->ApliParamsUse();
  EXPECT_EQ(frame->font().family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(frame->font().pointSize(), 11);
  EXPECT_TRUE(frame->font().bold());
  EXPECT_FALSE(frame->font().italic());
  EXPECT_EQ(Items(frame->l_Scale), (QStringList{"Dopasuj", "Dowolna", "80 %"}));
  // Both loops go through the keys in the same order, which is what pairs each saved value with
  // its key. Change the two lists together.
  int i = 0;
  for (const char* key : {"FontName", "FontSize", "FontStyle"})
    params->SetParam(QString::fromLatin1(key), saved[static_cast<std::size_t>(i++)]);
}

}  // namespace formul_window_test
}  // namespace app

namespace app {
namespace formul_window_test {

TEST_F(FormulWindowZoomTest, ARestoredZoomOutsideTheListSelectsNoItemUnlessItIsTheFreeOne) {
  // The three settings are stored before NewFrame, so the frame starts with a stored zoom of 87
  // and a free zoom of 120.
  params->SetParam(QStringLiteral("BeginDocScaleId"), 3);
  params->SetParam(QStringLiteral("LDS_PIT37_25"), 87);
  params->SetParam(QStringLiteral("UserScale"), 120);
  NewFrame();
  ASSERT_NE(Load(QStringLiteral("PIT37_25.PXDEF"), false), nullptr);
  Drive();
  ASSERT_DOUBLE_EQ(frame->FormulWindow()->Scale(), 87);
  // 87 % is neither a listed zoom nor the free one (120 %): no item.
  EXPECT_EQ(frame->l_Scale->currentIndex(), -1);
  // Made the free zoom, the second item shows it.
  frame->SetUserScale(87);
  Drive();
  // No tab has changed; the handler is run by hand so that the list is matched against the current
  // zoom again. Now 87 equals the free zoom, and index 1 is selected.
  frame->TabControlChange();
  EXPECT_EQ(frame->l_Scale->currentIndex(), 1);
  EXPECT_EQ(frame->l_Scale->currentText(), QStringLiteral("87,0 %"));
}

}  // namespace formul_window_test
}  // namespace app

/*
 * Builds the widgets of the classic preview frame and ties their signals to the frame's methods.
 * BuildControls makes the tool bars, the sheet area and the simple panel, connects the handlers,
 * then builds the main menu, places the bars in rows and hands them to the bar manager. Start
 * values are set before the handlers exist, so building starts no recalculation. Later, a click or
 * edit goes straight to a method, or starts a timer that puts the work off until the input pauses.
 * Many settings have a control on a tool bar, in the menu and in the simple panel, and these end
 * in the same methods. Counters such as DisableE_ScaleEvent tell a change made by code from one
 * made by the user.
 */
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/controls/combos/checked_combo_box.h"
#include "app/controls/toolbars/control_bar.h"
#include "app/controls/toolbars/control_bar_manager.h"
#include "app/document/print/printer_sheet.h"
#include "app/framework/settings/apli_params.h"
#include "app/print/classic/app_printer.h"
#include "app/print/classic/formul_print_frame.h"
#include "app/print/classic/formul_print_frame_parts.h"
#include "app/print/classic/print_setting_man.h"
#include "app/print/classic/up_down.h"

// The classic preview's controls: its tool bars, main menu and simple
// panel, and what each of them runs.
namespace app {

namespace {

// The text doubles as the tooltip. The button gets a parent here but no place in the bar; the
// caller still has to pass it to addWidget, and the order of those calls is the order on screen.
QToolButton* NewToolButton(QWidget* parent, const QString& name, const QString& text,
                           bool checkable = false) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setToolTip(text);
  b->setCheckable(checkable);
  return b;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

TOrvexToolBar* NewToolBar(TControlBar* bar, const QString& name, const QString& title) {
  auto* tb = new TOrvexToolBar(bar);
  tb->setObjectName(name);
  tb->setWindowTitle(title);
  return tb;
}

// The designed layout: the bars in the given order, a new row where the
// next one would pass the width.
void PlaceToolBars(TControlBar* bar, const std::vector<QWidget*>& order, int width) {
  // The x position and row number of the next bar. Rows are RowSize() + 2 apart, so row 2 of a bar
  // with a row size of 26 starts at 2 * 28 = 56.
  int x = 0;
  int row = 0;
  for (QWidget* c : order) {
    // No layout has run yet when this is called, so each bar is brought to its natural size first;
    // the wrapping below depends on a real width.
    c->adjustSize();
    // The test of x > 0 lets a bar wider than the whole width stay at the start of its row;
    // without it such a bar would leave an empty row above itself. With a width of 780, a bar 100
    // wide due at x = 700 would end at 800, so it opens the next row at x = 0.
    if (x > 0 && x + c->width() > width) {
      x = 0;
      ++row;
    }
    c->move(x, row * (bar->RowSize() + 2));
    x += c->width() + 2;
  }
  ArrangeControlBarRows(bar);
  bar->SetAutoSize(true);
}

// Keeps the lists and edits of a tool bar filling it: they share what the
// bar's width leaves beside its other controls.
class TFillToolBar : public QObject {
 public:
  // The bar is the parent, so it frees this object, and the frame keeps no pointer to it. The
  // widgets in fill must have been added to the bar with addWidget, since Fill() finds them
  // through the bar's actions. tb_Adjust and tb_Menu hold nothing to stretch and get no such
  // object.
  TFillToolBar(TOrvexToolBar* bar, std::vector<QWidget*> fill)
      : QObject(bar), FBar(bar), FFill(std::move(fill)) {
    bar->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The resize is only observed: the result of the base class is returned, so the bar still
    // handles the event itself.
    if (watched == FBar && event->type() == QEvent::Resize) Fill();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Fill() {
    int used = 0;
    int items = 0;
    // Walks the visible items of the bar. Each one counts towards the gaps, but only those outside
    // FFill add their width to used. The width comes from sizeHint, not from the current width, so
    // the result does not depend on an earlier layout.
    for (QAction* a : FBar->actions()) {
      QWidget* w = FBar->widgetForAction(a);
      if (w == nullptr || !a->isVisible()) continue;
      ++items;
      if (std::find(FFill.begin(), FFill.end(), w) == FFill.end()) used += w->sizeHint().width();
    }
    const QMargins m = FBar->layout()->contentsMargins();
    const int spacing = std::max(0, FBar->layout()->spacing());
    // What is left for the filling controls, with 2 pixels kept in reserve. A bar 400 wide with
    // margins of 4 and 4, other controls taking 120 and four items spaced by 2 leaves 400 - 8 -
    // 120 - 6 - 2 = 264.
    const int room =
        FBar->width() - m.left() - m.right() - used - spacing * std::max(0, items - 1) - 2;
    // FFill must not be empty, as its size is the divisor. Two controls sharing 264 get 132 each,
    // and an odd remainder is dropped. In a very narrow bar room can fall below zero; the lower
    // limit applied below then decides the width.
    const int each = room / static_cast<int>(FFill.size());
    // Never narrower than the control can be drawn.
    for (QWidget* w : FFill) w->setFixedWidth(std::max({each, w->minimumSizeHint().width(), 24}));
  }

  TOrvexToolBar* FBar;
  std::vector<QWidget*> FFill;
};

}  // namespace

// Creates the bars and their controls and sets their start values, but connects nothing.
// BuildControls has to call it first: the handlers, the menu and the placing of the bars all use
// the pointers filled in here.
void TFrame_FormulPrint::BuildToolBars(QWidget* root) {
  ControlBar = Named(new TControlBar(root), QStringLiteral("ControlBar"));
  CBMenu = Named(new QMenu(ControlBar), QStringLiteral("CBMenu"));
  ControlBar->SetPopupMenu(CBMenu);

  tb_Print = NewToolBar(ControlBar, QStringLiteral("tb_Print"), QStringLiteral("Drukuj"));
  tb_Print->addWidget(new QLabel(QStringLiteral("Drukuj: "), tb_Print));
  c_PrinterList = Named(new QComboBox(tb_Print), QStringLiteral("c_PrinterList"));
  c_PrinterList->setMaxVisibleItems(20);
  // Reserves room for 16 characters. This also raises the list's minimum size hint, which
  // TFillToolBar takes as the lower limit when the bar gets narrow.
  c_PrinterList->setMinimumContentsLength(16);
  tb_Print->addWidget(c_PrinterList);
  b_PrinterParam = NewToolButton(tb_Print, QStringLiteral("b_PrinterParam"),
                                 QStringLiteral("Parametry drukarki"));
  b_IndividualPrinterParam =
      NewToolButton(tb_Print, QStringLiteral("b_IndividualPrinterParam"),
                    QStringLiteral("Zapamiętaj parametry dla dokumentu"), true);
  b_Print = NewButton(tb_Print, QStringLiteral("b_Print"), QStringLiteral("Drukowanie"));
  // The two orientation buttons are checkable but share no exclusive group, unlike the view-fit
  // buttons further down. A click therefore toggles just the clicked one before its handler calls
  // SetOrientation.
  b_Portrait =
      NewToolButton(tb_Print, QStringLiteral("b_Portrait"), QStringLiteral("Kartka pionowo"), true);
  b_Landscape = NewToolButton(tb_Print, QStringLiteral("b_Landscape"),
                              QStringLiteral("Kartka poziomo"), true);
  // The casts give the braced list a single element type; tool buttons and push buttons together
  // would not let the compiler deduce one.
  for (QWidget* w :
       {static_cast<QWidget*>(b_PrinterParam), static_cast<QWidget*>(b_IndividualPrinterParam),
        static_cast<QWidget*>(b_Print), static_cast<QWidget*>(b_Portrait),
        static_cast<QWidget*>(b_Landscape)})
    tb_Print->addWidget(w);

  tb_minmax =
      NewToolBar(ControlBar, QStringLiteral("tb_minmax"), QStringLiteral("Drukuj od .. do"));
  tb_minmax->addWidget(new QLabel(QStringLiteral("od: "), tb_minmax));
  l_Page = Named(new QComboBox(tb_minmax), QStringLiteral("l_Page"));
  tb_minmax->addWidget(l_Page);
  UpDown_Page = Named(new TUpDown(tb_minmax), QStringLiteral("UpDown_Page"));
  tb_minmax->addWidget(UpDown_Page);
  tb_minmax->addWidget(new QLabel(QStringLiteral(" do "), tb_minmax));
  l_ToPage = Named(new QComboBox(tb_minmax), QStringLiteral("l_ToPage"));
  tb_minmax->addWidget(l_ToPage);
  UpDown_ToPage = Named(new TUpDown(tb_minmax), QStringLiteral("UpDown_ToPage"));
  tb_minmax->addWidget(UpDown_ToPage);

  tb_Page = NewToolBar(ControlBar, QStringLiteral("tb_Page"), QStringLiteral("Strona widoczna"));
  tb_Page->addWidget(new QLabel(QStringLiteral("Pokaż stronę: "), tb_Page));
  c_PagesList = Named(new QComboBox(tb_Page), QStringLiteral("c_PagesList"));
  c_PagesList->setMinimumContentsLength(10);
  tb_Page->addWidget(c_PagesList);
  UpDown_VPage = Named(new TUpDown(tb_Page), QStringLiteral("UpDown_VPage"));
  tb_Page->addWidget(UpDown_VPage);
  b_WaitPrint = NewToolButton(tb_Page, QStringLiteral("b_WaitPrint"),
                              QStringLiteral("Czekaj przed drukowaniem strony"), true);
  tb_Page->addWidget(b_WaitPrint);

  tb_Adjust = NewToolBar(ControlBar, QStringLiteral("tb_Adjust"), QStringLiteral("Wyrównywanie"));
  b_ToWidth =
      NewToolButton(tb_Adjust, QStringLiteral("b_ToWidth"), QStringLiteral("do szerokości"), true);
  b_ToHeight =
      NewToolButton(tb_Adjust, QStringLiteral("b_ToHeight"), QStringLiteral("do wysokości"), true);
  b_SizeToWindow =
      NewToolButton(tb_Adjust, QStringLiteral("b_SizeToWindow"), QStringLiteral("do okna"), true);
  // The view fits one way at a time.
  auto* fit_group = new QButtonGroup(tb_Adjust);
  // In an exclusive group a click on the pressed button leaves it pressed. The user can thus
  // change from one fit to another but cannot switch fitting off with these buttons.
  fit_group->setExclusive(true);
  for (QToolButton* b : {b_ToWidth, b_ToHeight, b_SizeToWindow}) {
    fit_group->addButton(b);
    tb_Adjust->addWidget(b);
  }
  tb_Adjust->addSeparator();
  b_WidthToMarg = NewToolButton(tb_Adjust, QStringLiteral("b_WidthToMarg"),
                                QStringLiteral("Dopasuj szerokość do marginesów"));
  b_HeightToMarg = NewToolButton(tb_Adjust, QStringLiteral("b_HeightToMarg"),
                                 QStringLiteral("Dopasuj wysokość do marginesów"));
  b_WHToMarg = NewToolButton(tb_Adjust, QStringLiteral("b_WHToMarg"),
                             QStringLiteral("Dopasuj do marginesów"));
  // A switch, not a command like the three buttons before it: it is checkable, and its new state
  // goes to SetAdjustAllPages.
  b_AdjAllPages = NewToolButton(tb_Adjust, QStringLiteral("b_AdjAllPages"),
                                QStringLiteral("Dopasowuj wszystkie strony"), true);
  for (QToolButton* b : {b_WidthToMarg, b_HeightToMarg, b_WHToMarg, b_AdjAllPages})
    tb_Adjust->addWidget(b);

  tb_PagePos = NewToolBar(ControlBar, QStringLiteral("tb_PagePos"), QStringLiteral("Pozycja"));
  tb_PagePos->addWidget(new QLabel(QStringLiteral("X: "), tb_PagePos));
  e_PageLeft = Named(new QDoubleSpinBox(tb_PagePos), QStringLiteral("e_PageLeft"));
  tb_PagePos->addWidget(e_PageLeft);
  tb_PagePos->addWidget(new QLabel(QStringLiteral(" Y: "), tb_PagePos));
  e_PageTop = Named(new QDoubleSpinBox(tb_PagePos), QStringLiteral("e_PageTop"));
  tb_PagePos->addWidget(e_PageTop);

  tb_Scale = NewToolBar(ControlBar, QStringLiteral("tb_Scale"), QStringLiteral("Skalowanie"));
  e_Scale = Named(new QDoubleSpinBox(tb_Scale), QStringLiteral("e_Scale"));
  e_ScaleHeight = Named(new QDoubleSpinBox(tb_Scale), QStringLiteral("e_ScaleHeight"));
  for (QDoubleSpinBox* e : {e_Scale, e_ScaleHeight}) {
    // The range comes before the value because a spin box clamps what it is given: with the
    // default upper limit of 99.99, 100 would not be accepted. Both edits hold whole percents from
    // 10 to 1000, and e_Scale2 in the simple panel has the same limits.
    e->setRange(10, 1000);
    e->setDecimals(0);
    e->setValue(100);
    e->setSuffix(QStringLiteral(" %"));
    tb_Scale->addWidget(e);
  }
  b_100 = NewButton(tb_Scale, QStringLiteral("b_100"), QStringLiteral("Rozmiar oryginalny"));
  tb_Scale->addWidget(b_100);
  b_ScaleAllPages = NewToolButton(tb_Scale, QStringLiteral("b_ScaleAllPages"),
                                  QStringLiteral("Skaluj wszystkie strony"), true);
  tb_Scale->addWidget(b_ScaleAllPages);

  tb_Apply = NewToolBar(ControlBar, QStringLiteral("tb_Apply"), QStringLiteral("Profile wydruku"));
  tb_Apply->addWidget(new QLabel(QStringLiteral("Profil:"), tb_Apply));
  c_ProfileList = Named(new QComboBox(tb_Apply), QStringLiteral("c_ProfileList"));
  c_ProfileList->setMinimumContentsLength(12);
  tb_Apply->addWidget(c_ProfileList);
  b_Apply = NewToolButton(tb_Apply, QStringLiteral("b_Apply"), QStringLiteral("Zapisz"));
  menu_Profile = Named(new QMenu(b_Apply), QStringLiteral("menu_Profile"));
  m_ProfileNew = menu_Profile->addAction(QStringLiteral("Nowe"));
  m_ProfileSave = menu_Profile->addAction(QStringLiteral("Zapisz"));
  m_ProfileNameChange = menu_Profile->addAction(QStringLiteral("Zmień nazwę"));
  m_ProfileDelete = menu_Profile->addAction(QStringLiteral("Usuń"));
  m_ProfileCopy = menu_Profile->addAction(QStringLiteral("Kopiuj z..."));
  menu_ProfileReset = menu_Profile->addAction(QStringLiteral("Resetuj"));
  b_Apply->setMenu(menu_Profile);
  // Splits the button in two: its face emits clicked, which saves through ApplyParams, while the
  // arrow beside it opens the profile menu.
  b_Apply->setPopupMode(QToolButton::MenuButtonPopup);
  tb_Apply->addWidget(b_Apply);

  tb_Arrange = NewToolBar(ControlBar, QStringLiteral("tb_Arrange"), QStringLiteral("Układanie"));
  e_ColsRows = Named(new QSpinBox(tb_Arrange), QStringLiteral("e_ColsRows"));
  // The simple panel's one-page-a-sheet order sets a single column.
  e_ColsRows->setRange(1, 128);
  // Matches the SetCols(2) that BuildControls gives the sheet. The two have to be changed
  // together, because no handler is connected yet that would carry the number from this edit to
  // the sheet.
  e_ColsRows->setValue(2);
  tb_Arrange->addWidget(e_ColsRows);
  b_LeftToRight = NewToolButton(tb_Arrange, QStringLiteral("b_LeftToRight"),
                                QStringLiteral("Układaj od lewej do prawej"));
  b_UpToDown = NewToolButton(tb_Arrange, QStringLiteral("b_UpToDown"),
                             QStringLiteral("Układaj od góry do dołu"));
  b_ToLeftTop = NewToolButton(tb_Arrange, QStringLiteral("b_ToLeftTop"),
                              QStringLiteral("Do lewego górnego marginesu"));
  b_ToRightTop = NewToolButton(tb_Arrange, QStringLiteral("b_ToRightTop"),
                               QStringLiteral("Do prawego górnego marginesu"));
  b_AllCalcPos = NewToolButton(tb_Arrange, QStringLiteral("b_AllCalcPos"),
                               QStringLiteral("Układaj na wszystkich stronach"), true);
  for (QToolButton* b : {b_LeftToRight, b_UpToDown, b_ToLeftTop, b_ToRightTop, b_AllCalcPos})
    tb_Arrange->addWidget(b);

  tb_Layers = NewToolBar(ControlBar, QStringLiteral("tb_Layers"), QStringLiteral("Warstwy"));
  tb_Layers->addWidget(new QLabel(QStringLiteral("Warstwy: "), tb_Layers));
  c_Layers = Named(new TOrvexCheckedComboBox(tb_Layers), QStringLiteral("c_Layers"));
  tb_Layers->addWidget(c_Layers);

  tb_Corrects = NewToolBar(ControlBar, QStringLiteral("tb_Corrects"), QStringLiteral("Korekty"));
  l_Corrects =
      Named(new QLabel(QStringLiteral("Korekty: "), tb_Corrects), QStringLiteral("l_Corrects"));
  c_Corrects = Named(new QComboBox(tb_Corrects), QStringLiteral("c_Corrects"));
  c_Corrects->setMinimumContentsLength(12);
  tb_Corrects->addWidget(l_Corrects);
  tb_Corrects->addWidget(c_Corrects);

  tb_Pages = NewToolBar(ControlBar, QStringLiteral("tb_Pages"), QStringLiteral("Strony dokumentu"));
  tb_Pages->addWidget(new QLabel(QStringLiteral("Strony: "), tb_Pages));
  c_Pages = Named(new QLineEdit(tb_Pages), QStringLiteral("c_Pages"));
  // This minimum holds until tb_Pages is first resized. TFillToolBar then sets a fixed width,
  // which replaces it.
  c_Pages->setMinimumWidth(160);
  tb_Pages->addWidget(c_Pages);
  b_PagesApply = NewButton(tb_Pages, QStringLiteral("b_PagesApply"), QStringLiteral("Zastosuj"));
  tb_Pages->addWidget(b_PagesApply);
  b_MakePages = NewButton(tb_Pages, QStringLiteral("b_MakePages"), QStringLiteral("Generuj"));
  tb_Pages->addWidget(b_MakePages);

  tb_PageAngle =
      NewToolBar(ControlBar, QStringLiteral("tb_PageAngle"), QStringLiteral("Obracanie"));
  b_RotateLeft = NewToolButton(tb_PageAngle, QStringLiteral("b_RotateLeft"),
                               QStringLiteral("Obróć wszystkie strony w lewo"));
  tb_PageAngle->addWidget(b_RotateLeft);
  tb_PageAngle->addWidget(new QLabel(QStringLiteral("Kąt: "), tb_PageAngle));
  l_PageAngle = Named(new QComboBox(tb_PageAngle), QStringLiteral("l_PageAngle"));
  // The position in the list is the angle divided by 90, so index 3 is 270. The angle items of the
  // main menu select by that index, so the order here and the order of their array must stay the
  // same.
  l_PageAngle->addItems(
      {QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
  tb_PageAngle->addWidget(l_PageAngle);
  b_AllPagesAngle = NewToolButton(tb_PageAngle, QStringLiteral("b_AllPagesAngle"),
                                  QStringLiteral("Kąt dla wszystkich stron"), true);
  tb_PageAngle->addWidget(b_AllPagesAngle);

  tb_Copies = NewToolBar(ControlBar, QStringLiteral("tb_Copies"), QStringLiteral("Ilość kopii"));
  tb_Copies->addWidget(new QLabel(QStringLiteral("ile kopii:"), tb_Copies));
  e_Copies = Named(new QSpinBox(tb_Copies), QStringLiteral("e_Copies"));
  e_Copies->setRange(1, 1000);
  tb_Copies->addWidget(e_Copies);

  tb_EasyPanel =
      NewToolBar(ControlBar, QStringLiteral("tb_EasyPanel"), QStringLiteral("Widok uproszczony"));
  b_EasyPanel =
      NewButton(tb_EasyPanel, QStringLiteral("b_EasyPanel"), QStringLiteral("Uproszczone >>"));
  tb_EasyPanel->addWidget(b_EasyPanel);

  // The menu rides on a tool bar of its own, which never floats.
  tb_Menu = NewToolBar(ControlBar, QStringLiteral("tb_Menu"), QStringLiteral("Menu"));
  MainMenu = Named(new QMenuBar(tb_Menu), QStringLiteral("MainMenu"));
  // Keeps the menu inside its tool bar on desktops with a global menu bar, where Qt would
  // otherwise move it out of the window.
  MainMenu->setNativeMenuBar(false);
  tb_Menu->SetMenu(MainMenu);
  tb_Menu->addWidget(MainMenu);

  // A widened tool bar widens its lists and edits, two of them equally.
  for (auto [bar, fill] : std::initializer_list<std::pair<TOrvexToolBar*, std::vector<QWidget*>>>{
           {tb_Print, {c_PrinterList}},
           {tb_minmax, {l_Page, l_ToPage}},
           {tb_Page, {c_PagesList}},
           {tb_PagePos, {e_PageLeft, e_PageTop}},
           {tb_Scale, {e_Scale, e_ScaleHeight}},
           {tb_Apply, {c_ProfileList}},
           {tb_Arrange, {e_ColsRows}},
           {tb_Layers, {c_Layers}},
           {tb_Corrects, {c_Corrects}},
           {tb_Pages, {c_Pages}},
           {tb_PageAngle, {l_PageAngle}},
           {tb_Copies, {e_Copies}},
           {tb_EasyPanel, {b_EasyPanel}}})
    new TFillToolBar(bar, fill);
  // One decimal and steps of 0.5. The range has to be widened because the default one runs from 0
  // to 99.99 and would clamp negative and larger positions. e_PageLeft2 and e_PageTop2 must keep
  // the same limits, since their values are copied into these edits.
  for (QDoubleSpinBox* e : {e_PageLeft, e_PageTop}) {
    e->setDecimals(1);
    e->setSingleStep(0.5);
    e->setRange(-10000, 10000);
  }
}

// Needs the tool bars to exist already, because the connections below capture pointers to bars and
// buttons by value. ControlBarManager is created only after this method, which works because the
// handlers read it through the frame when an item is triggered, not when it is connected.
void TFrame_FormulPrint::BuildMainMenu() {
  // The menu owns the action it creates. A checkable item passes its new state to the triggered
  // handler, and the switches further down use it.
  auto action = [](QMenu* menu, const QString& name, const QString& text, bool check = false) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    a->setCheckable(check);
    return a;
  };
  auto submenu = [](QMenu* menu, const QString& name, const QString& text) {
    QMenu* m = menu->addMenu(text);
    m->setObjectName(name);
    // A submenu and the action that opens it are two objects. Both get the name, so a search by
    // name finds either type.
    m->menuAction()->setObjectName(name);
    return m;
  };
  m_Prints = Named(MainMenu->addMenu(QStringLiteral("Drukowanie")), QStringLiteral("m_Prints"));
  m_Print = action(m_Prints, QStringLiteral("m_Print"), QStringLiteral("Drukuj"));
  m_Print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  // Shown in the menu only: the window's own Ctrl+P prints, and a second
  // window-wide binding would make the key ambiguous.
  m_Print->setShortcutContext(Qt::WidgetShortcut);
  m_Copies = action(m_Prints, QStringLiteral("m_Copies"), QStringLiteral("Ilość kopii"));
  m_PrinterParam =
      action(m_Prints, QStringLiteral("m_PrinterParam"), QStringLiteral("Parametry drukarki"));
  m_PrinterSelect =
      action(m_Prints, QStringLiteral("m_PrinterSelect"), QStringLiteral("Wybór drukarki"));
  m_IndividualPrinterParam =
      action(m_Prints, QStringLiteral("m_IndividualPrinterParam"),
             QStringLiteral("Ustawienia drukarki tylko dla formularza"), true);
  m_Prints->addSeparator();
  m_Adjust = submenu(m_Prints, QStringLiteral("m_Adjust"), QStringLiteral("Dopasowywanie"));
  m_WidthToMarg = action(m_Adjust, QStringLiteral("m_WidthToMarg"),
                         QStringLiteral("Dopasuj szerokość do marginesów"));
  m_HeightToMarg = action(m_Adjust, QStringLiteral("m_HeightToMarg"),
                          QStringLiteral("Dopasuj wysokość do marginesów"));
  m_WHToMarg =
      action(m_Adjust, QStringLiteral("m_WHToMarg"), QStringLiteral("Dopasuj do marginesów"));
  m_AdjAllPages = action(m_Adjust, QStringLiteral("m_AdjAllPages"),
                         QStringLiteral("Dopasowuj wszystkie strony"), true);
  m_Adjust->addSeparator();
  m_OpenTb_Adjust = action(m_Adjust, QStringLiteral("m_OpenTb_Adjust"),
                           QStringLiteral("Otwórz pasek narzędziowy.."));
  m_Scale = action(m_Prints, QStringLiteral("m_Scale"), QStringLiteral("Skalowanie"));
  m_Arrange = submenu(m_Prints, QStringLiteral("m_Arrange"), QStringLiteral("Układanie"));
  m_LeftToRight = action(m_Arrange, QStringLiteral("m_LeftToRight"),
                         QStringLiteral("Układaj od lewej do prawej"));
  m_UpToDown =
      action(m_Arrange, QStringLiteral("m_UpToDown"), QStringLiteral("Układaj od góry do dołu"));
  m_ColsRows =
      action(m_Arrange, QStringLiteral("m_ColsRows"), QStringLiteral("Ilość rzędów / kolumn"));
  m_Arrange->addSeparator();
  m_ToLeftTop = action(m_Arrange, QStringLiteral("m_ToLeftTop"),
                       QStringLiteral("Do lewego górnego marginesu"));
  m_ToRightTop = action(m_Arrange, QStringLiteral("m_ToRightTop"),
                        QStringLiteral("Do prawego górnego marginesu"));
  m_AllCalcPos = action(m_Arrange, QStringLiteral("m_AllCalcPos"),
                        QStringLiteral("Układaj na wszystkich stronach"), true);
  m_PagePos = action(m_Prints, QStringLiteral("m_PagePos"), QStringLiteral("Pozycjonowanie"));
  m_Rotate = submenu(m_Prints, QStringLiteral("m_Rotate"), QStringLiteral("Obracanie"));
  m_RotateLeft = action(m_Rotate, QStringLiteral("m_RotateLeft"),
                        QStringLiteral("Obróć wszystkie strony w lewo"));
  m_Rotate->addSeparator();
  m_PageAngle0 = action(m_Rotate, QStringLiteral("m_PageAngle0"), QStringLiteral("Strona - 0'"));
  m_PageAngle90 = action(m_Rotate, QStringLiteral("m_PageAngle90"), QStringLiteral("Strona - 90'"));
  m_PageAngle180 =
      action(m_Rotate, QStringLiteral("m_PageAngle180"), QStringLiteral("Strona - 180'"));
  m_PageAngle270 =
      action(m_Rotate, QStringLiteral("m_PageAngle270"), QStringLiteral("Strona - 270'"));
  m_Rotate->addSeparator();
  m_AllPagesAngle = action(m_Rotate, QStringLiteral("m_AllPagesAngle"),
                           QStringLiteral("Kąt dla wszystkich stron"), true);

  m_View = Named(MainMenu->addMenu(QStringLiteral("Widok")), QStringLiteral("m_View"));
  m_Easy = action(m_View, QStringLiteral("m_Easy"), QStringLiteral("Uproszczony"));
  m_Toolbars = submenu(m_View, QStringLiteral("m_Toolbars"), QStringLiteral("Paski narzędziowe"));
  m_View->addSeparator();
  m_ToWidth = action(m_View, QStringLiteral("m_ToWidth"), QStringLiteral("Do szerokości"), true);
  m_ToHeight = action(m_View, QStringLiteral("m_ToHeight"), QStringLiteral("Do wysokości"), true);
  m_SizeToWindow =
      action(m_View, QStringLiteral("m_SizeToWindow"), QStringLiteral("Do okna"), true);
  // This group and the button group on tb_Adjust know nothing of each other. A choice made on one
  // side reaches the other only through code, and the point the two have in common is
  // AdjustViewClick.
  auto* fit_group = new QActionGroup(m_View);
  fit_group->setExclusive(true);
  for (QAction* a : {m_ToWidth, m_ToHeight, m_SizeToWindow}) fit_group->addAction(a);
  m_View->addSeparator();
  m_Page = action(m_View, QStringLiteral("m_Page"), QStringLiteral("Pokaż stronę"));

  // Items that open a tool bar in a window of its own.
  for (auto [item, bar] : {std::pair{m_Copies, tb_Copies}, std::pair{m_PrinterSelect, tb_Print},
                           std::pair{m_OpenTb_Adjust, tb_Adjust}, std::pair{m_Scale, tb_Scale},
                           std::pair{m_ColsRows, tb_Arrange}, std::pair{m_PagePos, tb_PagePos},
                           std::pair{m_Page, tb_Page}})
    connect(item, &QAction::triggered, this, [this, bar] { ControlBarManager->OpenForm(bar); });
  // Items that press a tool button, so that its own binding runs.
  for (auto [item, button] : {std::pair<QAction*, QAbstractButton*>{m_Print, b_Print},
                              {m_PrinterParam, b_PrinterParam},
                              {m_ToLeftTop, b_ToLeftTop},
                              {m_ToRightTop, b_ToRightTop},
                              {m_RotateLeft, b_RotateLeft}})
    connect(item, &QAction::triggered, button, [button] { button->click(); });
  // The fitting items call the same method with the same action as their tool buttons, so a change
  // to a button's handler in BuildControls has to be made here as well. The items connected just
  // above go through click() and follow their button's handler by themselves.
  connect(m_WidthToMarg, &QAction::triggered, this, [this] { FitToMargins(lpa_AdjWidth); });
  connect(m_HeightToMarg, &QAction::triggered, this, [this] { FitToMargins(lpa_AdjHeight); });
  connect(m_WHToMarg, &QAction::triggered, this, [this] { FitToMargins(lpa_AdjWH); });
  connect(m_ToWidth, &QAction::triggered, this, [this] { AdjustViewClick(awt_ToWidth); });
  connect(m_ToHeight, &QAction::triggered, this, [this] { AdjustViewClick(awt_ToHeight); });
  // Fitting the whole sheet into the window goes by awt_ToWH, here and at b_SizeToWindow. Neither
  // of them passes awt_ToWindow.
  connect(m_SizeToWindow, &QAction::triggered, this, [this] { AdjustViewClick(awt_ToWH); });
  // The argument of ArrangeOrMove is a plain code: 0 arranges from left to right, 1 from top to
  // bottom, 2 moves to the top left margin and 3 to the top right one. The menu reaches 2 and 3 by
  // clicking the tool buttons.
  connect(m_LeftToRight, &QAction::triggered, this, [this] { ArrangeOrMove(0); });
  connect(m_UpToDown, &QAction::triggered, this, [this] { ArrangeOrMove(1); });
  // The switches hand over the item's new state instead of clicking their twin button. A click
  // would flip whatever state the button has, which is wrong if item and button ever differ.
  connect(m_AdjAllPages, &QAction::triggered, this, [this](bool on) { SetAdjustAllPages(on); });
  connect(m_AllCalcPos, &QAction::triggered, this, [this](bool on) { SetCalcPosAllPages(on); });
  connect(m_AllPagesAngle, &QAction::triggered, this, [this](bool on) { SetAngleAllPages(on); });
  connect(m_IndividualPrinterParam, &QAction::triggered, this,
          [this](bool on) { IndividualPrinterParamClick(on); });
  // The index in this array is also the index in l_PageAngle, so the items must stay in the order
  // 0, 90, 180, 270.
  const QAction* angles[] = {m_PageAngle0, m_PageAngle90, m_PageAngle180, m_PageAngle270};
  for (int i = 0; i < 4; ++i)
    connect(angles[i], &QAction::triggered, this, [this, i] {
      // The raised count keeps the list's own handler quiet, and PageAngleChange is then called
      // directly. It thus runs exactly once, even if the list already shows the chosen angle and
      // would emit no signal. Choosing 180 gives i = 2: the list moves to index 2 unheard, the
      // count drops back, and the angle is applied.
      ++Disablel_PageAngle;
      l_PageAngle->setCurrentIndex(i);
      --Disablel_PageAngle;
      PageAngleChange();
    });
  connect(m_Easy, &QAction::triggered, this, [this] { SetEasyPanelMode(true); });
}

// The order of the steps matters. Bars and panels come first, because the connections use their
// pointers; the main menu follows, because it refers to the bars; the bars are placed once the
// menu has its entries; the bar manager comes last, because it takes the finished bar and the
// m_Toolbars submenu.
void TFrame_FormulPrint::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  BuildToolBars(this);
  root->addWidget(ControlBar);
  auto* body = new QHBoxLayout;
  root->addLayout(body, 1);

  // The sheet.
  ScrollSheet = Named(new QScrollArea(this), QStringLiteral("ScrollSheet"));
  ScrollSheet->setFrameShape(QFrame::NoFrame);
  // Created without a parent because setWidget hands it to the scroll area, which owns it from
  // then on.
  PanelSheet = Named(new QWidget, QStringLiteral("PanelSheet"));
  ScrollSheet->setWidget(PanelSheet);
  // The scroll area leaves PanelSheet at whatever size it is given, so a sheet larger than the
  // view can be scrolled. If the area resized it, the panel would be stretched to the view and a
  // chosen size would be lost.
  ScrollSheet->setWidgetResizable(false);
  FormulPrinterSheet1 =
      Named(new TFormulPrinterSheet(PanelSheet), QStringLiteral("FormulPrinterSheet1"));
  FormulPrinterSheet1->SetPrinter(&AppPrinter().Device());
  FormulPrinterSheet1->hide();
  FormulPrinterSheet1->SetCols(2);
  body->addWidget(ScrollSheet, 1);

  // The simple panel.
  EasyPanel = Named(new QWidget(this), QStringLiteral("EasyPanel"));
  auto* e = new QGridLayout(EasyPanel);
  // The current grid row. It is raised by the last widget of a row, so row without ++ means that
  // another widget follows beside it. The printer label takes row 0 across both columns, the list
  // and its button share row 1, and the orientation buttons start row 2.
  int row = 0;
  e->addWidget(new QLabel(QStringLiteral("Drukarka:"), EasyPanel), row++, 0, 1, 2);
  c_PrinterList2 = Named(new QComboBox(EasyPanel), QStringLiteral("c_PrinterList2"));
  e->addWidget(c_PrinterList2, row, 0);
  b_PrinterParam2 = NewToolButton(EasyPanel, QStringLiteral("b_PrinterParam2"),
                                  QStringLiteral("Parametry drukarki"));
  e->addWidget(b_PrinterParam2, row++, 1);
  b_Portrait2 =
      NewToolButton(EasyPanel, QStringLiteral("b_Portrait2"), QStringLiteral("Pionowo"), true);
  b_Landscape2 =
      NewToolButton(EasyPanel, QStringLiteral("b_Landscape2"), QStringLiteral("Poziomo"), true);
  e->addWidget(b_Portrait2, row, 0);
  e->addWidget(b_Landscape2, row++, 1);
  e->addWidget(new QLabel(QStringLiteral("ile kopii:"), EasyPanel), row, 0);
  e_Copies2 = Named(new QSpinBox(EasyPanel), QStringLiteral("e_Copies2"));
  e_Copies2->setRange(1, 1000);
  e->addWidget(e_Copies2, row++, 1);
  e->addWidget(new QLabel(QStringLiteral("od strony:"), EasyPanel), row, 0);
  e_Page2 = Named(new QSpinBox(EasyPanel), QStringLiteral("e_Page2"));
  e->addWidget(e_Page2, row++, 1);
  e->addWidget(new QLabel(QStringLiteral("do strony:"), EasyPanel), row, 0);
  e_ToPage2 = Named(new QSpinBox(EasyPanel), QStringLiteral("e_ToPage2"));
  e->addWidget(e_ToPage2, row++, 1);
  for (QSpinBox* s : {e_Page2, e_ToPage2}) s->setRange(1, 1000);
  r_Scale = Named(new QRadioButton(QStringLiteral("Rozmiar wg skali:"), EasyPanel),
                  QStringLiteral("r_Scale"));
  // Radio buttons with the same parent exclude each other, so this one and r_AdjustToPage need no
  // group. Starting with the scale choice goes with c_Ratio being disabled below, as keeping
  // proportions concerns only the fit to the margins.
  r_Scale->setChecked(true);
  e->addWidget(r_Scale, row, 0);
  e_Scale2 = Named(new QDoubleSpinBox(EasyPanel), QStringLiteral("e_Scale2"));
  e_Scale2->setRange(10, 1000);
  e_Scale2->setDecimals(0);
  e_Scale2->setValue(100);
  b_100b = NewButton(EasyPanel, QStringLiteral("b_100b"), QStringLiteral("100"));
  auto* scale_row = new QHBoxLayout;
  scale_row->addWidget(e_Scale2, 1);
  scale_row->addWidget(b_100b);
  e->addLayout(scale_row, row++, 1);
  r_AdjustToPage = Named(new QRadioButton(QStringLiteral("Dopasuj do marginesów"), EasyPanel),
                         QStringLiteral("r_AdjustToPage"));
  e->addWidget(r_AdjustToPage, row++, 0, 1, 2);
  c_Ratio = Named(new QCheckBox(QStringLiteral("Zachowaj proporcje"), EasyPanel),
                  QStringLiteral("c_Ratio"));
  c_Ratio->setEnabled(false);
  c_TwoPages = Named(new QCheckBox(QStringLiteral("Dwie strony obok siebie"), EasyPanel),
                     QStringLiteral("c_TwoPages"));
  c_Recto = Named(new QCheckBox(QStringLiteral("Najpierw nieparzyste"), EasyPanel),
                  QStringLiteral("c_Recto"));
  c_RectoRev = Named(new QCheckBox(QStringLiteral("Parzyste odwrotnie"), EasyPanel),
                     QStringLiteral("c_RectoRev"));
  // Disabled at the start, when c_Recto is still unchecked. Both boxes report to TwoPagesClick,
  // which is told which of them was clicked.
  c_RectoRev->setEnabled(false);
  for (QCheckBox* c : {c_Ratio, c_TwoPages, c_Recto, c_RectoRev}) e->addWidget(c, row++, 0, 1, 2);
  e->addWidget(new QLabel(QStringLiteral("Do druku:"), EasyPanel), row++, 0, 1, 2);
  c_Layers2 = Named(new TOrvexCheckedComboBox(EasyPanel), QStringLiteral("c_Layers2"));
  e->addWidget(c_Layers2, row++, 0, 1, 2);
  l_Corrects2 =
      Named(new QLabel(QStringLiteral("Korekty: "), EasyPanel), QStringLiteral("l_Corrects2"));
  c_Corrects2 = Named(new QComboBox(EasyPanel), QStringLiteral("c_Corrects2"));
  e->addWidget(l_Corrects2, row, 0);
  e->addWidget(c_Corrects2, row++, 1);
  e->addWidget(new QLabel(QStringLiteral("X: "), EasyPanel), row, 0);
  e_PageLeft2 = Named(new QDoubleSpinBox(EasyPanel), QStringLiteral("e_PageLeft2"));
  e->addWidget(e_PageLeft2, row++, 1);
  e->addWidget(new QLabel(QStringLiteral(" Y: "), EasyPanel), row, 0);
  e_PageTop2 = Named(new QDoubleSpinBox(EasyPanel), QStringLiteral("e_PageTop2"));
  e->addWidget(e_PageTop2, row++, 1);
  for (QDoubleSpinBox* p : {e_PageLeft2, e_PageTop2}) {
    p->setDecimals(1);
    p->setSingleStep(0.5);
    p->setRange(-10000, 10000);
  }
  b_ProofPanel =
      NewButton(EasyPanel, QStringLiteral("b_ProofPanel"), QStringLiteral("Zaawansowane >>"));
  e->addWidget(b_ProofPanel, row++, 0, 1, 2);
  SpeedButton1 =
      NewButton(EasyPanel, QStringLiteral("SpeedButton1"), QStringLiteral("Przywróć do&myślne."));
  e->addWidget(SpeedButton1, row++, 0, 1, 2);
  b_Print2 = NewButton(EasyPanel, QStringLiteral("b_Print2"), QStringLiteral("Drukuj"));
  e->addWidget(b_Print2, row++, 0, 1, 2);
  // By now row is one past the last used row. That empty row takes all the spare height, which
  // keeps the controls together at the top of the panel.
  e->setRowStretch(row, 1);
  EasyPanel->hide();
  body->addWidget(EasyPanel);

  // --- handlers ---
  connect(b_Print, &QPushButton::clicked, this, [this] { b_PrintClick(); });
  connect(b_Print2, &QPushButton::clicked, this, [this] { b_PrintClick(); });
  // The activated signal comes only from a choice by the user, not from code that fills the list
  // or sets its index, so refreshing the printers does not run PrinterChosen. Unlike
  // currentIndexChanged, it also comes when the same entry is chosen again.
  connect(c_PrinterList, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { PrinterChosen(i); });
  connect(c_PrinterList2, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    // The index is carried over as it is, so both printer lists must hold the same printers in the
    // same order. Setting it on c_PrinterList emits no activated signal, so PrinterChosen runs
    // once, from the call below. The simple panel's page fit is renewed last, when the printer has
    // already changed.
    c_PrinterList->setCurrentIndex(i);
    PrinterChosen(i);
    EasyAdjustRefresh();
  });
  // Shared by both printer-parameter buttons. A false result from the dialog leaves everything as
  // it was. If the dialog stayed with the printer shown in the list, only its settings can differ,
  // so orientation, sheet and scale are refreshed. With another printer, SyncSelectedPrinter takes
  // over.
  auto setup = [this] {
    if (!AppPrinter().SetupDialogExecute(Window() ? Window() : this)) return;
    if (AppPrinter().PrinterIndex() == c_PrinterList->currentIndex()) {
      SetOrientation(AppPrinter().Orientation());
      RefreshFormulPrinter();
      UpdatePanelsScale(true);
      RefreshView();
    } else {
      SyncSelectedPrinter();
    }
  };
  connect(b_PrinterParam, &QToolButton::clicked, this, setup);
  connect(b_PrinterParam2, &QToolButton::clicked, this, setup);
  connect(b_IndividualPrinterParam, &QToolButton::clicked, this,
          [this](bool down) { IndividualPrinterParamClick(down); });
  connect(b_Portrait, &QToolButton::clicked, this,
          [this] { SetOrientation(TPrinterOrientation::poPortrait); });
  connect(b_Landscape, &QToolButton::clicked, this,
          [this] { SetOrientation(TPrinterOrientation::poLandscape); });
  connect(b_Portrait2, &QToolButton::clicked, this, [this] {
    // While settings are being loaded a click is ignored, so it can neither change the orientation
    // being read nor start a fit halfway through. The fit comes after SetOrientation because it
    // has to work with the turned sheet.
    if (PrintSetLoadMode) return;
    SetOrientation(TPrinterOrientation::poPortrait);
    EasyAdjustRefresh();
  });
  connect(b_Landscape2, &QToolButton::clicked, this, [this] {
    if (PrintSetLoadMode) return;
    SetOrientation(TPrinterOrientation::poLandscape);
    EasyAdjustRefresh();
  });
  connect(l_Page, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
    // DisableRangeEvent is a count, not a flag, so nested code can raise and lower it
    // independently. currentIndexChanged also fires when code fills or selects in the list, so
    // such code must hold the count above zero if the range is not to change, and must lower it
    // again on every way out.
    if (DisableRangeEvent == 0) l_PageChange();
  });
  connect(l_ToPage, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
    if (DisableRangeEvent == 0) l_ToPageChange();
  });
  connect(e_Page2, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
    if (DisableRangeEvent != 0) return;
    SetForPage(v);
    // Keeps the range in order by pushing the other end along. If the range is 3 to 5 and the user
    // sets the start to 7, an end still showing 5 becomes 7. That runs the handler below, which
    // stores the new end, finds 7 > 7 false and stops, so the two handlers do not chase each
    // other.
    if (e_ToPage2->value() < e_Page2->value()) e_ToPage2->setValue(e_Page2->value());
  });
  connect(e_ToPage2, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
    if (DisableRangeEvent != 0) return;
    SetToPage(v);
    if (e_Page2->value() > e_ToPage2->value()) e_Page2->setValue(e_ToPage2->value());
  });
  // This follows changes by code as well as by the user. Qt sends the index -1 when a list loses
  // its current item, for instance when it is cleared, so ShowSheet has to cope with that value.
  connect(c_PagesList, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this](int i) { ShowSheet(i); });
  // An arrow selects the item at its new position, which runs the list's
  // own handler.
  UpDown_Page->OnClick = [this](TUpDown& u) { l_Page->setCurrentIndex(u.Position()); };
  UpDown_ToPage->OnClick = [this](TUpDown& u) { l_ToPage->setCurrentIndex(u.Position()); };
  // Unlike the two range arrows, this one calls ShowSheet directly and does not go through its
  // list.
  UpDown_VPage->OnClick = [this](TUpDown& u) { ShowSheet(u.Position()); };
  // The toggled signal also comes when code checks the button. Code that shows another page's flag
  // without blocking signals must therefore do so after the current page has changed, or the flag
  // is written to the page just left. If no logical page is found, nothing is stored.
  connect(b_WaitPrint, &QToolButton::toggled, this, [this](bool down) {
    if (TLogPagesRec* lp =
            FormulPrinterSheet1->LogPagesList.FindLogPageRec(FormulPrinterSheet1->CurrentLogPage()))
      lp->Wait = down;
  });
  // Starting a running QTimer begins its wait anew, so a quick series of steps or keystrokes leads
  // to one recalculation after the last of them. Width scale and column count share Timer3; the
  // height has Timer4.
  connect(e_Scale, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] {
    if (DisableE_ScaleEvent == 0) Timer3.start();
  });
  connect(e_ColsRows, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
    if (DisableE_ScaleEvent == 0) Timer3.start();
  });
  connect(e_ScaleHeight, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] {
    if (DisableE_ScaleEvent == 0) Timer4.start();
  });
  // Both edits are set with their handlers silenced, and the timers are then started by hand. The
  // recalculation thus follows even if an edit already shows 100 and emits nothing: at 80 and 100,
  // only the width would have reported a change.
  connect(b_100, &QPushButton::clicked, this, [this] {
    ++DisableE_ScaleEvent;
    e_Scale->setValue(100);
    e_ScaleHeight->setValue(100);
    --DisableE_ScaleEvent;
    Timer3.start();
    Timer4.start();
  });
  // The clicked signal carries the state after the click and is not sent by setChecked.
  // SetScaleAllPages can therefore be called from code, as the panel selection handler below does,
  // without coming back here. The same goes for the other switches connected this way.
  connect(b_ScaleAllPages, &QToolButton::clicked, this,
          [this](bool down) { SetScaleAllPages(down); });
  connect(b_WidthToMarg, &QToolButton::clicked, this, [this] { FitToMargins(lpa_AdjWidth); });
  connect(b_HeightToMarg, &QToolButton::clicked, this, [this] { FitToMargins(lpa_AdjHeight); });
  connect(b_WHToMarg, &QToolButton::clicked, this, [this] { FitToMargins(lpa_AdjWH); });
  connect(b_AdjAllPages, &QToolButton::clicked, this,
          [this](bool down) { SetAdjustAllPages(down); });
  connect(b_AllCalcPos, &QToolButton::clicked, this,
          [this](bool down) { SetCalcPosAllPages(down); });
  connect(b_ToWidth, &QToolButton::clicked, this, [this] { AdjustViewClick(awt_ToWidth); });
  connect(b_ToHeight, &QToolButton::clicked, this, [this] { AdjustViewClick(awt_ToHeight); });
  connect(b_SizeToWindow, &QToolButton::clicked, this, [this] { AdjustViewClick(awt_ToWH); });
  // Code that merely displays a position in these edits has to raise DisableE_PagePos first.
  // Otherwise showing the place of a page would count as an edit and move the page.
  connect(e_PageLeft, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] {
    if (DisableE_PagePos == 0) MovePageToEdits();
  });
  connect(e_PageTop, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] {
    if (DisableE_PagePos == 0) MovePageToEdits();
  });
  for (auto [twin, main] : {std::pair{e_PageLeft2, e_PageLeft}, std::pair{e_PageTop2, e_PageTop}})
    connect(twin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this, main](double v) {
      // The simple panel's edit copies its value into the main one, then moves the page once.
      // Entering 12.5 in e_PageLeft2 sets e_PageLeft to 12.5 while the count is 1, so that edit's
      // handler stays quiet. MovePageToEdits takes no value, so the main edit must hold the new
      // number before the call. The return comes before the count is raised, which keeps it
      // balanced.
      if (DisableE_PagePos != 0) return;
      ++DisableE_PagePos;
      main->setValue(v);
      --DisableE_PagePos;
      MovePageToEdits();
    });
  connect(b_MakePages, &QPushButton::clicked, this, [this] { MakePages(); });
  connect(b_LeftToRight, &QToolButton::clicked, this, [this] { ArrangeOrMove(0); });
  connect(b_UpToDown, &QToolButton::clicked, this, [this] { ArrangeOrMove(1); });
  connect(b_ToLeftTop, &QToolButton::clicked, this, [this] { ArrangeOrMove(2); });
  connect(b_ToRightTop, &QToolButton::clicked, this, [this] { ArrangeOrMove(3); });
  // The angle is shown last, so the list gives the state after the turn and not the one before it.
  connect(b_RotateLeft, &QToolButton::clicked, this, [this] {
    FormulPrinterSheet1->RotatePage(90, true, 0);
    RefreshFormulPrinter();
    ShowPageAngle();
  });
  connect(l_PageAngle, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
    if (Disablel_PageAngle == 0) PageAngleChange();
  });
  connect(b_AllPagesAngle, &QToolButton::clicked, this,
          [this](bool down) { SetAngleAllPages(down); });
  FormulPrinterSheet1->OnSelectedPanel = [this](TFormulPrinterSheet&, TFormulPanel& panel) {
    // Selecting a single page ends scaling and turning for all pages, so that the next such change
    // is meant for that page. The switches for fitting and arranging all pages keep their state.
    // The position and angle are shown after a deselection too.
    if (panel.Selected()) {
      SetScaleAllPages(false);
      SetAngleAllPages(false);
    }
    ShowPagePosition();
    ShowPageAngle();
  };
  // A dragged page is fitted again once the dragging has paused.
  FormulPrinterSheet1->OnMovePanel = [this](TFormulPrinterSheet&, TFormulPanel&) {
    // The position edits follow each movement at once, while Timer5 starts anew with each one and
    // so waits for the last.
    ShowPagePosition();
    Timer5.start();
  };
  connect(c_Corrects, qOverload<int>(&QComboBox::activated), this, [this] { CorrectsChanged(); });
  connect(c_Corrects2, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    {
      // The inner braces end the block before CorrectsChanged runs, so it covers only the copying
      // of the index. Since just the index is copied, both correction lists must have the same
      // entries in the same order.
      TBlock block(c_Corrects);
      c_Corrects->setCurrentIndex(i);
    }
    CorrectsChanged();
  });
  // The two layer lists share one handler, which receives the list that changed and can so tell
  // which one to read from.
  c_Layers->OnChange = [this](TCheckedComboBox* list) { LayersChanged(list); };
  c_Layers2->OnChange = [this](TCheckedComboBox* list) { LayersChanged(list); };
  // editingFinished comes with Enter and also when the edit loses the focus. A click on
  // b_PagesApply can take the focus away, so ApplyPagesText may run twice for the same text and
  // has to tolerate that.
  connect(c_Pages, &QLineEdit::editingFinished, this, [this] { ApplyPagesText(true); });
  connect(b_PagesApply, &QPushButton::clicked, this, [this] { ApplyPagesText(true); });
  // Both copy edits report here without a guard. A spin box given the value it already shows emits
  // nothing, so passing the number between the two edits comes to rest by itself.
  connect(e_Copies, qOverload<int>(&QSpinBox::valueChanged), this,
          [this](int v) { SetCopyCount(v); });
  connect(e_Copies2, qOverload<int>(&QSpinBox::valueChanged), this,
          [this](int v) { SetCopyCount(v); });
  // Only a choice by the user loads a profile. Code that fills the list or selects the current
  // profile sends no activated signal.
  connect(c_ProfileList, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { ProfileChosen(i); });
  connect(b_Apply, &QToolButton::clicked, this, [this] { ApplyParams(); });
  connect(m_ProfileSave, &QAction::triggered, this, [this] { ApplyParams(); });
  connect(m_ProfileNew, &QAction::triggered, this, [this] { NewProfile(); });
  connect(m_ProfileNameChange, &QAction::triggered, this, [this] { RenameProfile(); });
  connect(m_ProfileDelete, &QAction::triggered, this, [this] { DeleteProfile(); });
  connect(m_ProfileCopy, &QAction::triggered, this, [this] { CopyProfile(); });
  connect(menu_ProfileReset, &QAction::triggered, this, [this] { menu_ProfileResetClick(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { menu_ProfileResetClick(); });
  connect(b_EasyPanel, &QPushButton::clicked, this, [this] { SetEasyPanelMode(true); });
  connect(b_ProofPanel, &QPushButton::clicked, this, [this] { SetEasyPanelMode(false); });
  // Both radio buttons and c_Ratio pass themselves along, because AdjustToPageClick serves two
  // controls and needs to know which one was clicked.
  connect(r_AdjustToPage, &QRadioButton::clicked, this,
          [this] { AdjustToPageClick(r_AdjustToPage); });
  connect(r_Scale, &QRadioButton::clicked, this, [this] { ScaleRadioClick(r_Scale); });
  connect(c_Ratio, &QCheckBox::clicked, this, [this] { AdjustToPageClick(c_Ratio); });
  // No count is tested here, unlike for e_Scale, so a value set by code reaches Scale2Change as
  // well.
  connect(e_Scale2, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
          [this] { Scale2Change(); });
  connect(b_100b, &QPushButton::clicked, this, [this] { Scale100Click(); });
  for (QCheckBox* c : {c_TwoPages, c_Recto, c_RectoRev})
    connect(c, &QCheckBox::clicked, this, [this, c] { TwoPagesClick(c); });

  FormulPrinterSheet1->OnSetPages = [this](TFormulPrinterSheet&) {
    {
      // The sheet reports a new set of pages, and the controls are brought in line with it. The
      // block covers only the writing of the text and has ended before the sheet list and the
      // print range are filled.
      TBlock block(c_Pages);
      c_Pages->setText(FormulPrinterSheet1->Pages());
    }
    FillSheetList();
    FillPageRange();
  };
  // The wait flag belongs to a single page, so the button has to be shown anew whenever the
  // current page changes.
  FormulPrinterSheet1->OnPageChange = [this](TFormulPrinterSheet&) { ShowWaitPrint(); };

  BuildMainMenu();
  // Placed only now because the width of tb_Menu depends on the menus added just before. All
  // fifteen bars are listed, in order from the top left; a new bar has to be added here too, or it
  // gets no place in the rows.
  PlaceToolBars(
      ControlBar,
      {tb_Menu, tb_Print, tb_Apply, tb_minmax, tb_Page, tb_Copies, tb_Scale, tb_Adjust, tb_Arrange,
       tb_PageAngle, tb_PagePos, tb_Layers, tb_Corrects, tb_Pages, tb_EasyPanel},
      780);
  ControlBarManager = std::make_unique<TControlBarManager>();
  ControlBarManager->SetApliParams(GetApliParams());
  ControlBarManager->SetSectionName(QStringLiteral("PrintParam"));
  ControlBarManager->SetCaption(QStringLiteral("Narzędzia do wydruku"));
  ControlBarManager->SetControlBar(ControlBar);
  ControlBarManager->SetParentMenu(m_Toolbars);
  // The frame's own view settings are saved and loaded along with the bar layout through these two
  // calls. They are attached last, so the manager should not be asked to load or save before this
  // point.
  ControlBarManager->OnSaveParams = [this](TControlBarManager*) { SaveViewParams(); };
  ControlBarManager->OnLoadParams = [this](TControlBarManager*) { LoadViewParams(); };
}

}  // namespace app

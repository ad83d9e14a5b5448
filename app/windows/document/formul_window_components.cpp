// The components of the document window, its menus and their state, and
// the page, field and scale lists of the current form.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "app/controls/choosers/scale_chooser.h"
#include "app/controls/editing/edited_field.h"
#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/menus/menu_accelerators.h"
#include "app/controls/toolbars/control_bar.h"
#include "app/controls/toolbars/control_bar_manager.h"
#include "app/document/data/formul_data.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/document/fields/formul_field.h"
#include "app/document/lists/formul_data_list.h"
#include "app/document/utils/form_folders.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/windows/document/formul_window.h"

namespace app {

namespace {

// A tool bar of the control bar, placed after the bar's other tool bars
// on its first row once it has its contents (PlaceToolBars).
TOrvexToolBar* NewToolBar(TControlBar* parent, const QString& title) {
  // The bar belongs to the control bar through its Qt parent. The title doubles as the object
  // name, so two bars sharing a title could not be told apart by name.
  auto* bar = new TOrvexToolBar(parent);
  bar->setWindowTitle(title);
  bar->setObjectName(title);
  return bar;
}

// Packs the bars from left to right on the top row with a gap of 2 pixels. Bars 60 and 100 wide
// land at x = 0 and x = 62. It runs at the end of BuildComponents and again at the end of
// BuildMenus, because bars that gained buttons in between are wider than when they were first
// placed.
void PlaceToolBars(TControlBar* bar) {
  int x = 0;
  for (QWidget* c : bar->Controls()) {
    // isHidden() tells whether a bar was itself hidden. isVisible() would be false for each bar
    // while the window is not yet on the screen, and nothing would be placed.
    if (c->isHidden()) continue;
    // The size is brought up to date with the bar's contents first, since the next bar's position
    // is derived from this width.
    c->adjustSize();
    c->move(x, 0);
    x += c->width() + 2;
  }
  // The rows are arranged after the moves, so that the arrangement starts from the new positions.
  ArrangeControlBarRows(bar);
  bar->SetAutoSize(true);
}

}  // namespace

// --- components --------------------------------------------------------------

void TFrame_FormulWindow::BuildComponents() {
  // The vertical layout stacks the control bar, the tabs, the splitter with the pages and the
  // error panel, the info line, the progress panel and the status bar. BuildMenus uses MainMenu1
  // and ControlBar, so this has to run before it. The panels hidden here take no room in the
  // layout until they are shown.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  MainMenu1 = new QMenuBar(this);
  layout->setMenuBar(MainMenu1);

  ControlBar = new TControlBar(this);
  ControlBar->setObjectName(QStringLiteral("ControlBar"));
  // The menu lives in the frame's own menu bar; its tool bar carries it and
  // never floats.
  TOrvexToolBar* menuBar = NewToolBar(ControlBar, QStringLiteral("Menu"));
  menuBar->SetMenu(MainMenu1);
  // Hidden before PlaceToolBars runs, so the visible bars start at x = 0 with no gap left for this
  // one.
  menuBar->hide();
  TOrvexToolBar* buttons = NewToolBar(ControlBar, QStringLiteral("Przyciski"));
  auto* btn_Add = new QToolButton(buttons);
  btn_Add->setObjectName(QStringLiteral("btn_Add"));
  btn_Add->setText(QStringLiteral("+ / -"));
  btn_Add->setEnabled(false);
  buttons->addWidget(btn_Add);
  TOrvexToolBar* pages = NewToolBar(ControlBar, QStringLiteral("Strona"));
  l_Pages = new QComboBox(pages);
  l_Pages->setObjectName(QStringLiteral("l_Pages"));
  pages->addWidget(l_Pages);
  TOrvexToolBar* fields = NewToolBar(ControlBar, QStringLiteral("Pole"));
  l_Fields = new QComboBox(fields);
  l_Fields->setObjectName(QStringLiteral("l_Fields"));
  // A combo box has a line edit only while it is editable: before this call lineEdit() returns
  // null, and setting the placeholder below would go through a null pointer.
  l_Fields->setEditable(true);
  l_Fields->setToolTip(QStringLiteral("Wybór pola do edycji"));
  l_Fields->lineEdit()->setPlaceholderText(QStringLiteral("Wybór pola do edycji"));
  fields->addWidget(l_Fields);
  TOrvexToolBar* scale = NewToolBar(ControlBar, QStringLiteral("Skala"));
  l_Scale = new QComboBox(scale);
  l_Scale->setObjectName(QStringLiteral("l_Scale"));
  scale->addWidget(l_Scale);
  PlaceToolBars(ControlBar);
  layout->addWidget(ControlBar);
  FControlBarPopup = new QMenu(this);
  ControlBar->SetPopupMenu(FControlBarPopup);

  TabControl = new QTabBar(this);
  TabControl->setObjectName(QStringLiteral("TabControl"));
  TabControl->setExpanding(false);
  TabControl->hide();
  layout->addWidget(TabControl);

  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  // The thumbnail strip beside the page views (its side follows IconsPos):
  // the thumbnails, and below them the tree of the forms.
  sp_Icon = new QSplitter(Qt::Horizontal, Splitter1);
  sp_Icon->setObjectName(QStringLiteral("sp_Icon"));
  sp_Icon->setChildrenCollapsible(false);
  p_Icon = new QWidget(sp_Icon);
  p_Icon->setObjectName(QStringLiteral("p_Icon"));
  auto* iconLayout = new QVBoxLayout(p_Icon);
  iconLayout->setContentsMargins(0, 0, 0, 0);
  Splitter2 = new QSplitter(Qt::Vertical, p_Icon);
  Splitter2->setObjectName(QStringLiteral("Splitter2"));
  Splitter2->setChildrenCollapsible(false);
  iconLayout->addWidget(Splitter2);
  // The caption label is a child of the strip but is not put into its layout; it is handed to the
  // scroll box, which gets it before any page is shown.
  IconPageNumberLabel = new QLabel(QStringLiteral("Strona 1"), p_Icon);
  IconPageNumberLabel->hide();
  IconWindow = new TFormulScrollBox(Splitter2);
  IconWindow->setObjectName(QStringLiteral("IconWindow"));
  IconWindow->SetPageNumberCaption(IconPageNumberLabel);
  IconWindow->DistancePanels = 15;
  Splitter2->addWidget(IconWindow);
  p_tree = new QWidget(Splitter2);
  p_tree->setObjectName(QStringLiteral("p_tree"));
  auto* treeLayout = new QVBoxLayout(p_tree);
  treeLayout->setContentsMargins(0, 0, 0, 0);
  tree_formul = new QTreeWidget(p_tree);
  tree_formul->setObjectName(QStringLiteral("tree_formul"));
  tree_formul->setHeaderHidden(true);
  treeLayout->addWidget(tree_formul);
  Splitter2->addWidget(p_tree);
  p_tree->hide();
  p_Icon->resize(180, 400);
  p_tree->resize(180, 150);
  p_Icon->hide();
  sp_Icon->addWidget(p_Icon);
  p_Pages = new QWidget(sp_Icon);
  p_Pages->setObjectName(QStringLiteral("p_Pages"));
  auto* pagesLayout = new QGridLayout(p_Pages);
  pagesLayout->setContentsMargins(0, 0, 0, 0);
  PageNumberLabel = new QLabel(QStringLiteral("Strona 1"), p_Pages);
  PageNumberLabel->hide();
  FormulWindow1 = new TFormulScrollBox(p_Pages);
  FormulWindow1->setObjectName(QStringLiteral("FormulWindow1"));
  FormulWindow1->SetPageNumberCaption(PageNumberLabel);
  FormulWindow1->SetPageNumberTemplate(QStringLiteral("Strona %s"));
  FormulWindow1->hide();
  sp_Icon->addWidget(p_Pages);
  // Index 1 is p_Pages, added after p_Icon. The page views take the extra width when the window
  // grows, while the thumbnail strip keeps its own.
  sp_Icon->setStretchFactor(1, 1);
  ErrPanel = new TFormulErrPanel(Splitter1);
  ErrPanel->setObjectName(QStringLiteral("ErrPanel"));
  Splitter1->addWidget(sp_Icon);
  Splitter1->addWidget(ErrPanel);
  // Index 0 is sp_Icon: extra height goes to the pages and not to the error panel.
  Splitter1->setStretchFactor(0, 1);
  layout->addWidget(Splitter1, 1);

  InfoPanel = new QLabel(this);
  InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
  InfoPanel->hide();
  layout->addWidget(InfoPanel);
  ProgressPanel = new QWidget(this);
  ProgressPanel->setObjectName(QStringLiteral("ProgressPanel"));
  auto* progress = new QHBoxLayout(ProgressPanel);
  progress->setContentsMargins(0, 0, 0, 0);
  ProgressBar = new QProgressBar(ProgressPanel);
  btn_Break = new QPushButton(QStringLiteral("Przerwij"), ProgressPanel);
  progress->addWidget(ProgressBar, 1);
  progress->addWidget(btn_Break);
  ProgressPanel->hide();
  layout->addWidget(ProgressPanel);
  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  layout->addWidget(StatusBar);

  // currentChanged also comes when the code switches, adds or removes tabs, so TabControlChange
  // must be ready to run outside a user's click.
  connect(TabControl, &QTabBar::currentChanged, this, [this](int) { TabControlChange(); });
  connect(tree_formul, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* node, int) { TreeNodeClicked(node); });
  // The three combo boxes use activated, which Qt sends when the user picks an entry, even the one
  // already chosen, and not when the code calls setCurrentIndex. That allows the lists to be
  // refilled without running the commands, and lets the user pick the "any scale" entry twice in a
  // row.
  connect(l_Scale, qOverload<int>(&QComboBox::activated), this, [this](int) { l_ScaleClick(); });
  connect(l_Pages, qOverload<int>(&QComboBox::activated), this, [this](int) { l_PagesClick(); });
  connect(l_Fields, qOverload<int>(&QComboBox::activated), this, [this](int) { l_FieldsClick(); });
  // The error list changed: show or hide the panel once the burst is over.
  ErrPanel->SetOnErrChange([this](TErrPanel&) {
    // One posted message serves a whole burst of changes: the first sets FErrPanelPending, and
    // later ones return here until the flag is cleared again. Nothing is posted once the frame is
    // being destroyed.
    if (FDestroying || FErrPanelPending) return;
    FErrPanelPending = true;
    PostCode(fwm_ErrPanel);
  });
  // The page and field lists show the current form, so both are refilled before the menus are
  // updated. Deactivation updates the menus alone and leaves the lists as they are.
  FFormulData1->SetOnAfterActivate([this](TFormulData&) {
    FillPagesList();
    FillFieldsList();
    MenuUpdate(false);
  });
  FFormulData1->SetOnAfterDeactivate([this](TFormulData&) { MenuUpdate(false); });
}

// --- menus -------------------------------------------------------------------

QAction* TFrame_FormulWindow::AddItem(QMenu* menu, const QString& caption) {
  QAction* a = menu->addAction(caption);
  // The object name keeps the caption the item was made with, even when its text is changed later;
  // the last pass of MenuItem relies on it.
  a->setObjectName(caption);
  // The menu owns the action, and FMenuItems merely lists it for MenuItem. An item made without a
  // slot is listed too, so the rules of UpdateMenuStateNow reach it as well.
  FMenuItems.push_back(a);
  return a;
}

QAction* TFrame_FormulWindow::AddItem(QMenu* menu, const QString& caption,
                                      void (TFrame_FormulWindow::*slot)()) {
  QAction* a = AddItem(menu, caption);
  // With the frame as the receiver, Qt drops the connection when the frame is destroyed, so the
  // captured pointer is not used after that.
  connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
  return a;
}

void TFrame_FormulWindow::BuildMenus() {
  // Captions here serve as keys: UpdateMenuStateNow finds its items by them. A caption changed
  // here but not in its rules would leave the item without its enabled state, with no error
  // reported.
  QMenu* file = MainMenu1->addMenu(QStringLiteral("&Plik"));
  AddItem(file, QStringLiteral("&Nowy"), &TFrame_FormulWindow::menu_NewProjectsClick);
  AddItem(file, QStringLiteral("&Otwórz"), &TFrame_FormulWindow::menu_OpenClick);
  AddItem(file, QStringLiteral("Dołącz"), &TFrame_FormulWindow::menu_AddClick);
  AddItem(file, QStringLiteral("&Zapisz"), &TFrame_FormulWindow::menu_SaveClick);
  AddItem(file, QStringLiteral("Zapisz jako"), &TFrame_FormulWindow::menu_SaveAsClick);
  file->addSeparator();
  AddItem(file, QStringLiteral("Zamknij dokumenty"));
  file->addSeparator();
  AddItem(file, QStringLiteral("Drukuj"), &TFrame_FormulWindow::menu_PrintClick);
  QMenu* exportMenu = new QMenu(QStringLiteral("Eksportuj"), file);
  file->addMenu(exportMenu);
  // A submenu's own action does not pass through AddItem, so its name and its place in FMenuItems
  // are set by hand. "Eksportuj" has a rule of its own, and disabling its action closes the whole
  // submenu.
  exportMenu->menuAction()->setObjectName(QStringLiteral("Eksportuj"));
  FMenuItems.push_back(exportMenu->menuAction());
  AddItem(exportMenu, QStringLiteral("Do PDF"), &TFrame_FormulWindow::menu_ExportPDFClick);
  AddItem(exportMenu, QStringLiteral("Do metapliku (EMF)"),
          &TFrame_FormulWindow::menu_ExportEMFClick);
  AddItem(exportMenu, QStringLiteral("Do schowka"),
          &TFrame_FormulWindow::menu_ExportClipboardClick);
  QMenu* importMenu = new QMenu(QStringLiteral("Importuj"), file);
  file->addMenu(importMenu);
  importMenu->menuAction()->setObjectName(QStringLiteral("Importuj"));
  FMenuItems.push_back(importMenu->menuAction());
  AddItem(importMenu, QStringLiteral("Ze schowka"),
          &TFrame_FormulWindow::menu_ImportClipboardClick);
  BuildExchangeFileItems(exportMenu, importMenu);
  // "Wklej dane" follows whether the clipboard holds text.
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { MenuUpdate(false); });
  BuildSendMenu(file);
  file->addSeparator();
  AddItem(file, QStringLiteral("Koniec"), &TFrame_FormulWindow::menu_ExitClick);
  BuildRecentFiles(file);

  QMenu* edit = MainMenu1->addMenu(QStringLiteral("&Edycja"));
  AddItem(edit, QStringLiteral("Cofnij dane"), &TFrame_FormulWindow::menu_UndoDataClick);
  AddItem(edit, QStringLiteral("Przywróć dane"), &TFrame_FormulWindow::menu_RedoDataClick);
  edit->addSeparator();
  AddItem(edit, QStringLiteral("Kopiuj dane"), &TFrame_FormulWindow::menu_CopyDataClick);
  AddItem(edit, QStringLiteral("Wklej dane"), &TFrame_FormulWindow::menu_PasteDataClick);
  edit->addSeparator();
  AddItem(edit, QStringLiteral("Idź do pola"));
  AddItem(edit, QStringLiteral("Zakończ edycję pola"));
  AddItem(edit, QStringLiteral("Otwórz sumator"), &TFrame_FormulWindow::menu_AdderClick);
  AddItem(edit, QStringLiteral("Zablokuj obliczanie pola"));
  AddItem(edit, QStringLiteral("Notatka"), &TFrame_FormulWindow::menu_NoteClick);
  AddItem(edit, QStringLiteral("Wybór daty"));

  QMenu* doc = MainMenu1->addMenu(QStringLiteral("&Dokument"));
  AddItem(doc, QStringLiteral("Załącz do głównego"));
  AddItem(doc, QStringLiteral("Odłącz od głównego"));
  AddItem(doc, QStringLiteral("Usuń"));
  // Joining pages is not offered: the item and its separator stay hidden.
  doc->addSeparator()->setVisible(false);
  AddItem(doc, QStringLiteral("Dołącz stronę"))->setVisible(false);
  doc->addSeparator();
  // A click flips the mark of a checkable item at once, but UpdateMenuStateNow sets it again from
  // the real state, so the mark does not hold the setting itself.
  AddItem(doc, QStringLiteral("Teksty WIELKIMI literami"))->setCheckable(true);
  QAction* all = AddItem(doc, QStringLiteral("Przeliczaj i wykrywaj wszystkie błędy"));
  all->setCheckable(true);
  AddItem(doc, QStringLiteral("Właściwości"), &TFrame_FormulWindow::menu_DocPropertiesClick);
  AddItem(doc, QStringLiteral("Edycja skryptów"));

  QMenu* view = MainMenu1->addMenu(QStringLiteral("&Widok"));
  AddItem(view, QStringLiteral("Powiększ"), &TFrame_FormulWindow::menu_ZoomInClick);
  AddItem(view, QStringLiteral("Pomniejsz"), &TFrame_FormulWindow::menu_ZoomOutClick);
  AddItem(view, QStringLiteral("Dopasuj szerokość"), &TFrame_FormulWindow::menu_FitWidthClick);
  view->addSeparator();
  AddItem(view, QStringLiteral("Wyświetlanie błędów ukrytych"))->setCheckable(true);
  AddItem(view, QStringLiteral("Informacje w okienku błędów"))->setCheckable(true);
  AddItem(view, QStringLiteral("Ukryj stopkę"))->setCheckable(true);
  BuildViewCommands(view);
  // The tool bars' items follow the view menu's own; the same items make
  // the control bar's pop-up menu.
  view->addSeparator();
  FControlBarManager = std::make_unique<TControlBarManager>();
  FControlBarManager->SetApliParams(GetApliParams());
  FControlBarManager->SetSectionName(QStringLiteral("FormulWindowBars"));
  FControlBarManager->SetCaption(QStringLiteral("Narzędzia"));
  FControlBarManager->SetControlBar(ControlBar);
  FControlBarManager->SetParentMenu(view);

  QMenu* help = MainMenu1->addMenu(QStringLiteral("Pomo&c"));
  AddItem(help, QStringLiteral("Pomoc do programu"));
  AddItem(help, QStringLiteral("Pomoc do dokumentu"));
  BuildUpdateItems(help);
  help->addSeparator();
  AddItem(help, QStringLiteral("Właściwości programu"), &TFrame_FormulWindow::menu_ApliParamsClick);
  // The menus added buttons to the tool bars.
  PlaceToolBars(ControlBar);
}

// Searches in three passes, from the strictest match to the loosest, and returns null when none
// succeeds, so callers have to check. If the text has lost its mark, "&Nowy" is missed by the
// first pass and found as "Nowy" by the second. Whole captions are compared, so "Właściwości" does
// not match "Właściwości programu"; of equal captions the one added first wins.
QAction* TFrame_FormulWindow::MenuItem(const QString& Caption) const {
  // The letter marks of the menus come and go; the caption is the same.
  const QString plain = WithoutAccelerator(Caption);
  for (QAction* a : FMenuItems)
    if (a->text() == Caption) return a;
  for (QAction* a : FMenuItems)
    if (WithoutAccelerator(a->text()) == plain) return a;
  // A window that gives an item a caption of its own still finds it, and
  // keeps its rules, under the caption it was made with.
  for (QAction* a : FMenuItems)
    if (a->objectName() == Caption) return a;
  return nullptr;
}

void TFrame_FormulWindow::UpdateMenuState() { UpdateMenuStateNow(); }

void TFrame_FormulWindow::UpdateMenuStateNow() {
  // These flags are taken once and shared by the rules below, so all the items of one update are
  // judged by the same state.
  const bool tabs = TabControl->count() > 0;
  const bool forms = !FForms.empty();
  const bool editing = FormulEditManager0 != nullptr && FormulEditManager0->IsEdit();
  const bool manager = FormulEditManager0 != nullptr;
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  const bool clipText = clip != nullptr && clip->hasText();
  // Saving under another name needs an open tab, a window that is not read-only and a trace of an
  // earlier place: the BylZapisZewnetrzny flag, a data file name or a database form name. A new
  // form with none of them still has "&Zapisz" enabled, as that asks only for a form.
  const bool saveAs =
      tabs && !FReadOnly &&
      (BylZapisZewnetrzny ||
       !FFormulData1->GetClipboard(QStringLiteral("DataFileName")).toString().isEmpty() ||
       !FFormulData1->GetClipboard(QStringLiteral("DBFormulName")).toString().isEmpty());
  // Null when nothing is being edited, which makes amount false as well; the adding machine is
  // thus offered just for currency and floating-point fields.
  TEditedField* field = editing ? FormulEditManager0->EditField() : nullptr;
  const bool amount =
      field != nullptr && (field->DataType() == dt_Currency || field->DataType() == dt_Float);
  const bool hasHelp = FormulData0 != nullptr && !FormulData0->HelpIndexFileName().isEmpty();
  // Looked up beforehand because the rule for "Dołącz" depends on it: with "&Nowy" visible,
  // joining needs an open tab, while with that item hidden or absent joining is offered even with
  // no tab open.
  QAction* newItem = MenuItem(QStringLiteral("&Nowy"));

  struct TRule {
    const char* caption;
    bool enabled;
  };
  // Each enabled value is worked out while the table is built, so an expression that uses a
  // pointer must test it first. "Wybór daty" asks the edit manager only after editing has shown
  // that it is not null. "&Nowy" is disabled in one case: NewTylkoGdyBrakDokumentow is set and a
  // tab is open.
  const TRule rules[] = {
      {"Kopiuj dane", tabs},
      {"Wklej dane", tabs && clipText},
      {"&Zapisz", forms},
      {"Załącz do głównego", forms},
      {"Odłącz od głównego", forms},
      {"Usuń", forms},
      {"Zamknij dokumenty", tabs},
      {"Drukuj", tabs},
      {"Eksportuj", tabs},
      {"Do PDF", tabs},
      {"Wyślij >>", tabs},
      {"Zapisz jako", saveAs},
      {"&Nowy", !NewTylkoGdyBrakDokumentow || !tabs},
      {"Dołącz", !FReadOnly && (newItem == nullptr || !newItem->isVisible() || tabs)},
      {"Idź do pola", manager},
      {"Teksty WIELKIMI literami", manager},
      {"Właściwości", manager},
      {"Edycja skryptów", manager},
      {"Powiększ", tabs},
      {"Pomniejsz", tabs},
      {"Dopasuj szerokość", tabs},
      {"Przeliczaj i wykrywaj wszystkie błędy", manager && !FReadOnly},
      {"Zakończ edycję pola", editing},
      {"Otwórz sumator", editing && amount},
      {"Zablokuj obliczanie pola", editing && !FReadOnly},
      {"Notatka", FormulData0 != nullptr && !FReadOnly},
      {"Pomoc do dokumentu", hasHelp},
      {"Wybór daty", editing && !FReadOnly && FormulEditManager0->IsCalendarEdit()},
  };
  for (const TRule& r : rules) {
    const QString caption = QString::fromUtf8(r.caption);
    QAction* a = MenuItem(caption);
    // Not every window has each item; a rule without one is passed over.
    if (a == nullptr) continue;
    a->setEnabled(r.enabled);
  }
  // setChecked does not send triggered, the signal AddItem connects to, so setting the marks from
  // here does not start the commands.
  if (QAction* a = MenuItem(QStringLiteral("Teksty WIELKIMI literami")))
    a->setChecked(FormulData0 != nullptr && FormulData0->UpperCaseDoc());
  if (QAction* a = MenuItem(QStringLiteral("Przeliczaj i wykrywaj wszystkie błędy")))
    a->setChecked(FCalcAllErrors);
  if (QAction* a = MenuItem(QStringLiteral("Wyświetlanie błędów ukrytych")))
    a->setChecked(ErrPanel->ShowingHidden());
  if (QAction* a = MenuItem(QStringLiteral("Informacje w okienku błędów")))
    a->setChecked(ErrPanel->ShowInfo());
  // isVisibleTo(this) tells whether the status bar would show if the frame did. isVisible() would
  // be false for a frame not yet on the screen and would tick the item wrongly. The mark is the
  // inverse, as the item names the hiding.
  if (QAction* a = MenuItem(QStringLiteral("Ukryj stopkę")))
    a->setChecked(!StatusBar->isVisibleTo(this));
  UpdateUndoMenuState();
  UpdateCommandStates();
}

// --- lists of the current form -----------------------------------------------

void TFrame_FormulWindow::FillPagesList() {
  if (FPagesUpdateLock > 0) return;
  // While this is set, l_PagesClick ignores the list. It is a flag and not a counter, and
  // SelectActivePage clears it too, so that method is called only after this section has ended.
  NoClick_l_Pages = true;
  l_Pages->clear();
  if (FormulWindow0 != nullptr) {
    // Entry i stands for page i + 1: a form of three pages gives "1", "2", "3" at indexes 0 to 2.
    // SelectActivePage and l_PagesClick rely on this shift.
    for (int i = 0; i < FormulWindow0->PanelCount(); ++i) l_Pages->addItem(QString::number(i + 1));
  }
  l_Pages->setEnabled(FormulWindow0 != nullptr && l_Pages->count() > 0);
  NoClick_l_Pages = false;
  SelectActivePage();
}

void TFrame_FormulWindow::SelectActivePage() {
  if (FPagesUpdateLock > 0 || FormulWindow0 == nullptr) return;
  NoClick_l_Pages = true;
  const int page = FormulWindow0->ActivePage();
  // Page 3 selects index 2. A page number below 1 or beyond the list, as when the view has no
  // active page or the list is not yet refilled, leaves the selection unchanged.
  if (page >= 1 && page <= l_Pages->count()) l_Pages->setCurrentIndex(page - 1);
  NoClick_l_Pages = false;
}

void TFrame_FormulWindow::l_PagesClick() {
  // The index is -1 when the list is empty or nothing is chosen; without the test, page 0 would be
  // asked for.
  if (NoClick_l_Pages || FormulWindow0 == nullptr || l_Pages->currentIndex() < 0) return;
  FormulWindow0->SetActivePage(l_Pages->currentIndex() + 1);
}

namespace {

// Compares the order as well as the names, since l_FieldsClick turns the entry's index into a
// field. Equal counts are checked first, which keeps names.at(i) within range.
bool ListsTheseItems(const QComboBox& box, const QStringList& names) {
  if (box.count() != names.size()) return false;
  for (int i = 0; i < box.count(); ++i)
    if (box.itemText(i) != names.at(i)) return false;
  return true;
}

}  // namespace

void TFrame_FormulWindow::FillFieldsList() {
  // Reading a return makes each form current in turn and refreshes the
  // captions and tabs many times over; building the sorted names each
  // time cost more than anything else the list does. Only the last state
  // is ever seen: the list is filled once the reading is over.
  if (FPagesUpdateLock > 0) {
    FFieldsListPending = true;
    return;
  }
  FFieldsListPending = false;
  // GetFieldList fills the names and the fields side by side, so one index serves both. Without a
  // current form the names stay empty, and the list ends up cleared and disabled.
  QStringList names;
  if (FormulData0 != nullptr) {
    std::vector<TFormulField*> fields;
    FormulData0->GetFieldList(names, fields);
  }
  // Opening a return refreshes the captions and the tabs many times over
  // with the same form current: a list that already holds its fields is
  // not emptied and filled again, only brought to where a refill leaves it
  // (the first field chosen and shown).
  if (!names.isEmpty() && ListsTheseItems(*l_Fields, names)) {
    l_Fields->setCurrentIndex(0);
    // The box is editable, so its text may be something the user typed; it is put back to the
    // first field's name.
    l_Fields->setEditText(names.front());
  } else {
    l_Fields->clear();
    l_Fields->addItems(names);
  }
  l_Fields->setEnabled(l_Fields->count() > 0);
}

void TFrame_FormulWindow::EndListsHold() {
  // Holds can nest. With two of them, the first release takes the count from 2 to 1 and does
  // nothing; the second reaches 0 and fills the list once, if a fill was put off meanwhile. Each
  // call must match one earlier increase of the count, or it never meets 0 again.
  if (--FPagesUpdateLock == 0 && FFieldsListPending) FillFieldsList();
}

void TFrame_FormulWindow::l_FieldsClick() {
  if (FormulData0 == nullptr || FormulEditManager0 == nullptr) return;
  const int i = l_Fields->currentIndex();
  if (i < 0) return;
  // The fields are read afresh and used at once, so no field pointers are kept that could outlive
  // their form.
  QStringList names;
  std::vector<TFormulField*> fields;
  FormulData0->GetFieldList(names, fields);
  // An editable combo box by default appends typed text as a new entry. With 5 fields such an
  // entry has index 5, which stands for no field and is ignored here.
  if (i >= static_cast<int>(fields.size())) return;
  l_FieldsMemText = l_Fields->currentText();
  TFormulField* f = fields[static_cast<std::size_t>(i)];
  FormulEditManager0->EditToField(f->Symbol(), f->SubSymbol(), false);
}

void TFrame_FormulWindow::ShowScaleInList() {
  // Entry 0 stands for a negative scale, entry 1 for the user's own scale, and those from 2 on
  // carry their scale as item data. A scale of 137 that no entry carries selects entry 1 if
  // FUserScale is 137; otherwise the index stays -1 and the box shows no choice.
  NoClick_L_Scale = true;
  int index = -1;
  if (FormulWindow0 != nullptr) {
    const double s = FormulWindow0->Scale();
    if (s < 0) {
      index = 0;
    } else {
      for (int i = 2; i < l_Scale->count(); ++i)
        if (l_Scale->itemData(i).toDouble() == s) index = i;
      // Tried last, so a user scale equal to a fixed one is shown as the fixed entry.
      if (index < 0 && FUserScale > 0 && s == FUserScale) index = 1;
    }
  }
  l_Scale->setCurrentIndex(index);
  NoClick_L_Scale = false;
}

void TFrame_FormulWindow::l_ScaleClick() {
  // Turns the chosen entry into a scale, applies it, remembers it and gives the keyboard back. An
  // index of -1 leaves before the scale, still without a value, is read.
  if (NoClick_L_Scale || FormulWindow0 == nullptr) return;
  const int i = l_Scale->currentIndex();
  double scale;
  if (i == 0) {
    scale = -1;
  } else if (i == 1) {
    // Any scale: the dialog under the list starts from the current one.
    scale =
        FormulWindow0->Scale() > 0 ? FormulWindow0->Scale() : (FUserScale > 0 ? FUserScale : 100);
    // The box already shows entry 1 when the dialog opens. If the dialog is given up, the list
    // goes back to the entry of the scale still in force, and nothing is applied or stored.
    if (!ChooseScale(scale, l_Scale)) {
      ShowScaleInList();
      return;
    }
    SetUserScale(scale);
  } else if (i > 1) {
    scale = l_Scale->itemData(i).toDouble();
  } else {
    return;
  }
  ApplyScale(FormulWindow0, scale);
  if (TApliParams* params = GetApliParams()) {
    // With BeginDocScaleId 3 the scale is also kept per form, under "LDS_" and the project symbol.
    // LastScale is written in each case, and InitialScale reads it back when that setting is 2.
    if (params->GetParam(QStringLiteral("BeginDocScaleId")).toInt() == 3 && FormulData0 != nullptr)
      params->SetParam(QStringLiteral("LDS_") + FormulData0->ProjectSymbol(), scale);
    params->SetParam(QStringLiteral("LastScale"), scale);
  }
  // Focus leaves the list, so that the next keys go to the open editor or the page view instead of
  // changing the scale.
  if (FormulEditManager0 != nullptr && FormulEditManager0->IsEdit())
    FormulEditManager0->SetFocus();
  else if (FormulWindow0->isVisible())
    FormulWindow0->setFocus();
}

void TFrame_FormulWindow::ApplyScale(TFormulScrollBox* View, double Scale) {
  if (View == nullptr) return;
  View->SetScale(Scale);
  // The editor is adjusted after the view has its new scale, and only if that view is the current
  // one, where the edited position lies.
  if (FormulEditManager0 != nullptr && View == FormulWindow0) FormulEditManager0->UpdateScale();
}

double TFrame_FormulWindow::InitialScale() const {
  TApliParams* params = GetApliParams();
  if (params == nullptr) return -1;
  // 0 means "not decided yet". BeginDocScaleId is tried first; another id than 0, 1 or 2, or a
  // stored value that is missing, leaves 0, and the BeginScaleId settings decide. With id 2, no
  // LastScale, BeginScaleId 1 and BeginScale 150 the result is 150.
  double scale = 0;
  switch (params->GetParam(QStringLiteral("BeginDocScaleId")).toInt()) {
    case 0:
      scale = -1;
      break;
    case 1:
      scale = params->GetParam(QStringLiteral("BeginDocScale")).toDouble();
      break;
    case 2:
      scale = params->GetParam(QStringLiteral("LastScale")).toDouble();
      break;
    default:
      break;
  }
  if (scale == 0) {
    switch (params->GetParam(QStringLiteral("BeginScaleId")).toInt()) {
      case 0:
        scale = -1;
        break;
      case 1:
        scale = params->GetParam(QStringLiteral("BeginScale")).toDouble();
        break;
      default:
        break;
    }
  }
  // A negative scale is a mode and not a size, so it passes untouched. Others are kept between 10
  // and 1000: 5 becomes 10, 2500 becomes 1000, and a 0 that neither setting replaced becomes 10.
  if (scale >= 0) scale = std::clamp(scale, 10.0, 1000.0);
  return scale;
}

// --- the new-form command ----------------------------------------------------

void TFrame_FormulWindow::menu_NewClick() {
  // The window that holds the frame may give the item a New of its own.
  if (QAction* item = MenuItem(QStringLiteral("&Nowy"))) {
    // Going through the item runs whatever is connected to it now; the frame's own command below
    // is the fallback for a window without the item.
    item->trigger();
    return;
  }
  menu_NewProjectsClick();
}

void TFrame_FormulWindow::menu_NewProjectsClick() {
  FCalcAllErrors = false;
  // Editing ends before SaveQuery asks, so the question covers the forms as the finished edit left
  // them. Either step can end the command before anything is loaded.
  if (!StopEdit()) return;
  if (SaveQuery() == IDCANCEL) return;
  const QString folder = GetDefinitionsDir(true);
  QFileDialog dialog(this, QStringLiteral("Wybierz plik ze wzorem formularza"), folder,
                     QStringLiteral("Definicja formularza (*.PXDef *.pxdef *.PXDEF)"));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return;
  // Remembers which forms existed, so that the new ones can be told apart after loading. These
  // pointers are only compared, never followed, so it does not matter if loading frees some of
  // those forms.
  std::vector<TFormulData*> before = Formuls();
  // The user picked these files: they are not asked about again.
  FProjectChosenByUser = true;
  try {
    for (qsizetype i = 0; i < files.size(); ++i) {
      // The fourth argument is false for the first file and true for the later ones: three files
      // give false, true, true. A file enters the history only after its loading has returned, so
      // one that fails is not recorded.
      LoadProject(QString(), files[i], nullptr, i > 0, true, true);
      if (TApliParams* params = GetApliParams()) params->AddHistory(files[i]);
    }
  } catch (const std::exception& e) {
    // The flag covers this load alone and is cleared on both ways out, or a later load would also
    // count as picked by the user.
    FProjectChosenByUser = false;
    DialogService().MessageBox(this, QString::fromUtf8(e.what()), QStringLiteral("UWAGA!"),
                               MB_OK | MB_ICONERROR);
    // Files loaded before the failing one are not taken back here, so the controls are brought in
    // line with what is there now.
    RefreshControls();
    return;
  }
  FProjectChosenByUser = false;
  DoChangeFormuls();
  // Filling a new form may mark it as changed. Only forms that were not there before are reset, so
  // earlier forms keep their own changed state.
  for (TFormulData* f : Formuls())
    if (std::find(before.begin(), before.end(), f) == before.end()) f->SetChanged(false);
  ErrPanel->UpdateErrors();
  PostCode(fwm_ErrPanel);
  FFormulData1->SetCaption(QStringLiteral("Nowy dokument"));
  setWindowTitle(QStringLiteral("Nowy dokument"));
  // Done last, so that steps recorded while the forms were loaded are dropped too.
  ClearUndo();
}

}  // namespace app

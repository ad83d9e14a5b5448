/*
 * Builds the print window's frame and keeps its preview, document tabs and controls in step, then
 * starts the print and PDF runs. The documents and the printer live in the preview widget, while
 * page choice, copies and PDF switches live in the frame. User handlers change that state, then
 * call UpdateFrame to show it and RepaintViewer to redraw; the IsUpdateFrame flag keeps the
 * controls' own signals from writing back meanwhile. SetFormuls must hand over the documents
 * before tabs, pages and layers can be filled. A run commits the typed pages, stores the settings,
 * fills a print document from the same state and closes the window on success.
 */
#include "app/layout/print/printer_frame.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/system/folders.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/print/close_up_combo_box.h"
#include "app/layout/print/print_document_viewer.h"

namespace app {
namespace {

// The column of print controls needs more room at some system fonts than
// the designed window gives it. It scrolls both ways rather than squeezing
// its captions, so no label is cut and the window keeps its designed
// minimum; a window given the room it asks for shows the column whole.
class TControlsColumn : public QScrollArea {
 public:
  explicit TControlsColumn(QWidget* Parent) : QScrollArea(Parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  QSize minimumSizeHint() const override {
    // Room for the scroll bars and a little of the column, never more.
    const int bar = verticalScrollBar()->sizeHint().width();
    // With a scroll bar 15 pixels wide the column may shrink to 60 by 60, so it does not push up
    // the window's minimum size.
    return {4 * bar, 4 * bar};
  }
  // The vertical bar's width is reserved even while the bar is hidden, so its appearance does not
  // cover the captions. A content of 200 with a bar of 15 and no frame asks for 215.
  QSize sizeHint() const override {
    const QSize content = widget() != nullptr ? widget()->sizeHint() : QSize();
    return {content.width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
            content.height() + 2 * frameWidth()};
  }
};

// Runs a print; a failure (a file that cannot be written, a printer that
// cannot start) is told to the user, and the print window stays open with
// everything in it.
bool PrintReported(QWidget* owner, const std::function<void()>& print) {
  QString failure;
  try {
    print();
    return true;
  } catch (const std::exception& e) {
    // The text is copied out so that the message box opens after the handler has ended and the
    // exception is gone. Exceptions not derived from std::exception pass through to the caller.
    failure = QString::fromUtf8(e.what());
  }
  DialogService().MessageBox(owner, failure, QStringLiteral("Uwaga!"), MB_OK | MB_ICONERROR);
  return false;
}

// The third state lets code show a box as partly set. Qt counts a partly checked box as checked,
// so clicked(bool) gives true for that state too.
QCheckBox* Box(const QString& caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setTristate(true);
  return box;
}

// Alt+Down on "Wykonaj" opens its menu, as on a drop-down button.
class TAltDownOpensMenu : public QObject {
 public:
  TAltDownOpensMenu(QPushButton& MenuButton, QObject* Parent)
      : QObject(Parent), FMenuButton(MenuButton) {}

 protected:
  // The key is swallowed once it has opened the menu. While the menu button is disabled, the key
  // goes on to the watched button as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier) != 0 &&
          FMenuButton.isEnabled()) {
        // A simulated click takes the same path as the mouse, through the button's clicked signal
        // to PopupRunMenu.
        FMenuButton.click();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPushButton& FMenuButton;  // a sibling of the watched button
};

// A box, a radio button or a list let go with the mouse, or a combo whose
// list has closed, gives the keys back to the preview, so that paging with
// the keyboard goes on where the user left it. After the click's own
// handlers.
class TReleaseFocusesPreview : public QObject {
 public:
  TReleaseFocusesPreview(QWidget& Preview, QObject* Parent) : QObject(Parent), FPreview(Preview) {}

 protected:
  // The release is not consumed, so the control still handles its click. The zero timer queues the
  // focus change for the next turn of the event loop, and naming the preview as context drops it
  // if the preview is destroyed first.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease)
      QTimer::singleShot(0, &FPreview, [preview = &FPreview] {
        // Tested when the timer fires, not at the click: the click's handler may have run
        // UpdateFrame, which hides the preview when its page is not among those to print.
        if (preview->isEnabled() && preview->isVisible()) preview->setFocus();
      });
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& FPreview;  // a child of the frame that owns this filter
};

// A click on a label runs its command, as on a link.
class TClickRuns : public QObject {
 public:
  TClickRuns(std::function<void()> Run, QObject* Parent) : QObject(Parent), FRun(std::move(Run)) {}

 protected:
  // The command runs before the label sees the release, and the event is then passed on. Other
  // mouse buttons do nothing here.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      FRun();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> FRun;
};

}  // namespace

TPlexo2VCLCustomPrinterFrame::TPlexo2VCLCustomPrinterFrame(QWidget* AOwner)
    : QWidget(AOwner), FUserFieldsCorrects(std::make_unique<TUserFieldsCorrects>(&FDataStore)) {
  BuildControls();
  TimerEPages.setSingleShot(true);
  // A keystroke restarts this single-shot timer, so the page text is applied half a second after
  // the last one and not in the middle of a number.
  TimerEPages.setInterval(500);
  TimerRefresh.setSingleShot(true);
  // Requests closer together than 50 ms restart the timer and end in one redraw.
  TimerRefresh.setInterval(50);
  // The flag is raised again after applying because UpdateFrame leaves the text alone only while
  // it is set; without it the next update would rewrite the range under the user's cursor.
  QObject::connect(&TimerEPages, &QTimer::timeout, this, [this] {
    ApplyPagesText();
    // What is being typed stays as typed.
    FPagesModified = true;
  });
  // The full-redraw request is cleared once it has been served, so the next plain request stays
  // plain.
  QObject::connect(&TimerRefresh, &QTimer::timeout, this, [this] {
    PrintDocumentViewer->UpdateAndRepaint(FRepaintFull);
    FRepaintFull = false;
  });
}

TPlexo2VCLCustomPrinterFrame::~TPlexo2VCLCustomPrinterFrame() { ClearLoadedUserFieldsCorrect(); }

// Widgets are made first, then the signals are connected, and the focus filters come last because
// they search for the finished children. The menu actions must exist before
// UpdateDefaultPrintAction picks one of them.
void TPlexo2VCLCustomPrinterFrame::BuildControls() {
  auto* main = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  tc_Document = new QTabBar(this);
  tc_Document->setVisible(false);
  PrintDocumentViewer = new TPlexo2VCLPrintDocumentViewer(this);
  PrintDocumentViewer->setMinimumSize(300, 400);
  Info1 = new QWidget(this);
  l_Info1 = new QLabel(Info1);
  (new QVBoxLayout(Info1))->addWidget(l_Info1);
  // This note shares the place of the preview; UpdateFrame shows one of the two and hides the
  // other.
  Info1->setVisible(false);
  b_maximize = new QToolButton(this);
  b_maximize->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
  b_maximize->setToolTip(QStringLiteral("Na cały ekran"));
  auto* top = new QHBoxLayout;
  top->addWidget(tc_Document, 1);
  top->addStretch();
  top->addWidget(b_maximize);
  left->addLayout(top);
  left->addWidget(PrintDocumentViewer, 1);
  left->addWidget(Info1, 1);
  main->addLayout(left, 1);

  auto* column = new TControlsColumn(this);
  auto* columnContent = new QWidget(column);
  auto* right = new QGridLayout(columnContent);
  // Holds the last row in use, so a new row is taken with ++row and a second cell of the same row
  // with plain row.
  int row = 0;
  BuildProfileControls(*right, row);
  right->addWidget(new QLabel(QStringLiteral("Orientacja\nwydruku:"), this), ++row, 0);
  // The layout moves both radio buttons under the column's content widget. Sharing that parent is
  // what makes them exclude each other, as no button group is set up.
  r_Portrait = new QRadioButton(QStringLiteral("Pionowa"), this);
  r_Landscape = new QRadioButton(QStringLiteral("Pozioma"), this);
  right->addWidget(r_Portrait, row, 1);
  right->addWidget(r_Landscape, ++row, 1);
  right->addWidget(new QLabel(QStringLiteral("Strony\ndo\ndruku:"), this), ++row, 0);
  e_Pages = new QLineEdit(this);
  right->addWidget(e_Pages, row, 1);
  right->addWidget(new QLabel(QStringLiteral("np. 1..3,4,5"), this), ++row, 1);
  c_DualModePage = new QCheckBox(QStringLiteral("Dwie strony razem"), this);
  c_OddFirst = Box(QStringLiteral("Najpierw nieparzyste"), this);
  c_EvenInReverseOrder = Box(QStringLiteral("Parzyste w odwrotnej kolejności"), this);
  c_DocsSeparate = new QCheckBox(QStringLiteral("Separuj formularze"), this);
  c_StopPages = Box(QStringLiteral("Stop po stronie"), this);
  for (QCheckBox* b :
       {c_DualModePage, c_OddFirst, c_EvenInReverseOrder, c_DocsSeparate, c_StopPages})
    right->addWidget(b, ++row, 1);
  auto* visibleLabel = l_VisiblePage = new QLabel(QStringLiteral("Widoczna stron&a:"), this);
  e_VisiblePage = new TCloseUpComboBox(this);
  e_VisiblePage->setEditable(true);
  visibleLabel->setBuddy(e_VisiblePage);
  spin_VisiblePage = new QWidget(this);
  auto* spin = new QVBoxLayout(spin_VisiblePage);
  spin->setContentsMargins(0, 0, 0, 0);
  spin->setSpacing(0);
  spin_VisiblePageUp = new QToolButton(spin_VisiblePage);
  spin_VisiblePageUp->setArrowType(Qt::UpArrow);
  spin_VisiblePageDown = new QToolButton(spin_VisiblePage);
  spin_VisiblePageDown->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {spin_VisiblePageUp, spin_VisiblePageDown}) {
    // Two buttons of 11 pixels without spacing make a 22 pixel pair beside the combo box.
    b->setFixedHeight(11);
    spin->addWidget(b);
  }
  auto* visible = new QHBoxLayout;
  visible->addWidget(e_VisiblePage, 1);
  visible->addWidget(spin_VisiblePage);
  right->addWidget(visibleLabel, ++row, 0);
  right->addLayout(visible, row, 1);
  right->addWidget(new QLabel(QStringLiteral("Drukowane warstwy:"), this), ++row, 0);
  cb_Layers = new QListWidget(this);
  right->addWidget(cb_Layers, row, 1);
  BuildSheetControls(*right, row);
  BuildCorrectionControls(*right, row);
  right->addWidget(new QLabel(QStringLiteral("Ile egz."), this), ++row, 0);
  e_CopiesCount = new QSpinBox(this);
  // Set before valueChanged is connected, so the range does not write a copy count into the frame.
  e_CopiesCount->setRange(1, 10);
  right->addWidget(e_CopiesCount, row, 1);
  c_Collate = new QCheckBox(QStringLiteral("Sortuj"), this);
  right->addWidget(c_Collate, ++row, 1);

  b_Print = new QPushButton(QStringLiteral("Wykonaj"), this);
  b_Print->setDefault(true);
  b_PrintMenu = new QPushButton(QStringLiteral("▼"), this);
  PrintMenu = new QMenu(this);
  m_Print = PrintMenu->addAction(QStringLiteral("Drukowanie"));
  m_SendPDF = PrintMenu->addAction(QStringLiteral("Wysłanie e-mail z plikiem PDF"));
  m_CreatePDF = PrintMenu->addAction(QStringLiteral("Tworzenie pliku PDF"));
  m_LaunchPDF = PrintMenu->addAction(QStringLiteral("- w domyślnej przeglądarce"));
  m_OpenFolderPDF = PrintMenu->addAction(QStringLiteral("- pokazuj w folderze "));
  m_LaunchPDF->setCheckable(true);
  m_OpenFolderPDF->setCheckable(true);
  b_Apply = new QPushButton(QStringLiteral("Akceptuj"), this);
  b_Apply->setToolTip(QStringLiteral("Zapisuje dokonane ustawienia"));
  b_Cancel = new QPushButton(QStringLiteral("Zamknij"), this);
  // An empty last row takes the spare height and keeps the controls together at the top.
  right->setRowStretch(++row, 1);
  // The content already has its layout here; QScrollArea needs that to size the widget it is
  // given.
  column->setWidget(columnContent);
  // The commands stand below the scrolled column, so that a screen too low
  // for the whole column still shows them without scrolling.
  auto* run = new QHBoxLayout;
  run->addWidget(b_Print);
  run->addWidget(b_PrintMenu);
  auto* commands = new QGridLayout;
  commands->addLayout(run, 0, 1);
  commands->addWidget(b_Apply, 1, 1);
  commands->addWidget(b_Cancel, 2, 1);
  commands->setColumnStretch(0, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(column, 1);
  side->addLayout(commands);
  main->addLayout(side);

  // The preview asks the frame for the page setup instead of keeping its own, so a changed setting
  // reaches it at its next request.
  PrintDocumentViewer->SetOnGetPagesSetup(
      [this](QObject*, TPagesSetup*& setup) { setup = NewPagesSetup(false); });
  // FPageVisible is read at the moment of asking, so to change the page shown it is enough to
  // change that field and request a redraw.
  PrintDocumentViewer->SetOnGetPageToPrint([this](QObject*, int& pageNum, int& pageIndex) {
    pageNum = FPageVisible.PageNo;
    pageIndex = FPageVisible.PageSetupIndex;
  });

  // The tab's data holds the document's pointer, null for the tab of all documents. An index below
  // zero means that no tab is current, which is not a choice of the user.
  QObject::connect(tc_Document, &QTabBar::currentChanged, this, [this](int index) {
    if (IsUpdateFrame || index < 0) return;
    SetFormulData(static_cast<TPlexo2FormulData*>(tc_Document->tabData(index).value<void*>()));
  });
  // textEdited comes from typing and not from setText, so the text UpdateFrame writes does not
  // mark the box as modified.
  QObject::connect(e_Pages, &QLineEdit::textEdited, this, [this] {
    FPagesModified = true;
    TimerEPages.start();
  });
  // Enter or leaving the box applies the text at once, without waiting for the timer.
  QObject::connect(e_Pages, &QLineEdit::editingFinished, this, [this] { ApplyPagesText(); });
  // These boxes use clicked, which setChecked and setCheckState do not emit, so showing state in
  // them does not run their handlers.
  QObject::connect(c_OddFirst, &QCheckBox::clicked, this, [this](bool c) { OddFirstClicked(c); });
  QObject::connect(c_EvenInReverseOrder, &QCheckBox::clicked, this,
                   [this](bool c) { EvenInReverseClicked(c); });
  QObject::connect(c_StopPages, &QCheckBox::clicked, this, [this](bool c) { StopPagesClicked(c); });
  QObject::connect(c_DualModePage, &QCheckBox::clicked, this,
                   [this](bool c) { DualModeClicked(c); });
  QObject::connect(c_DocsSeparate, &QCheckBox::clicked, this, [this](bool c) {
    CommitPagesEdit();
    if (!IsUpdateFrame) FFormulsSeparate = c;
  });
  QObject::connect(e_VisiblePage, &QComboBox::activated, this, [this] { VisiblePageChosen(); });
  QObject::connect(spin_VisiblePageUp, &QToolButton::clicked, this, [this] {
    MoveVisiblePage(-1);
    PrintDocumentViewer->setFocus();
  });
  QObject::connect(spin_VisiblePageDown, &QToolButton::clicked, this, [this] {
    MoveVisiblePage(1);
    PrintDocumentViewer->setFocus();
  });
  // Turning the wheel down over the preview goes on to the next page.
  PrintDocumentViewer->SetOnMouseScroll([this](QObject*, Qt::KeyboardModifiers, int, int delta) {
    // A wheel turned down gives a negative delta: -120 moves one page on and 120 one page back. A
    // delta of zero would otherwise count as a move back.
    if (delta == 0) return;
    MoveVisiblePage(delta < 0 ? 1 : -1);
    PrintDocumentViewer->setFocus();
  });
  PrintDocumentViewer->SetOnDblClick([this](QObject*) { ToggleMaximized(); });
  QObject::connect(b_maximize, &QToolButton::clicked, this, [this] { ToggleMaximized(); });
  // Qt emits itemChanged for ticks set by code as well; the flag keeps UpdateFrame's own ticks
  // from being applied as if the user had made them.
  QObject::connect(cb_Layers, &QListWidget::itemChanged, this, [this] {
    if (IsUpdateFrame) return;
    ApplyCheckedLayers();
    UpdateFieldCorrect();
    RepaintViewer(true);
    UpdateFrame();
  });
  // The flag protects the user's number: with FCopiesNum at 3 and a printer without copies,
  // UpdateFrame shows 1, and without this test that 1 would replace the 3.
  QObject::connect(e_CopiesCount, &QSpinBox::valueChanged, this, [this](int v) {
    if (IsUpdateFrame) return;
    FCopiesNum = v;
    UpdateFrame();
  });
  QObject::connect(c_Collate, &QCheckBox::clicked, this, [this](bool c) {
    if (IsUpdateFrame) return;
    FCopiesCollate = c;
    UpdateFrame();
  });
  // One switch toggles both radio buttons. The one going off is ignored, so the orientation is set
  // once, by the one going on.
  QObject::connect(r_Portrait, &QRadioButton::toggled, this, [this](bool on) {
    if (IsUpdateFrame || !on) return;
    Printer()->SetOrientation(TPrinterOrientation::poPortrait);
    RepaintViewer(true);
    UpdateFrame();
  });
  QObject::connect(r_Landscape, &QRadioButton::toggled, this, [this](bool on) {
    if (IsUpdateFrame || !on) return;
    Printer()->SetOrientation(TPrinterOrientation::poLandscape);
    RepaintViewer(true);
    UpdateFrame();
  });
  QObject::connect(b_Print, &QPushButton::clicked, this, [this] { b_PrintClick(); });
  QObject::connect(b_PrintMenu, &QPushButton::clicked, this, [this] { PopupRunMenu(); });
  // The filter belongs to the watched button and is deleted with it.
  b_Print->installEventFilter(new TAltDownOpensMenu(*b_PrintMenu, b_Print));
  QObject::connect(m_Print, &QAction::triggered, this, [this] { m_PrintClick(); });
  QObject::connect(m_SendPDF, &QAction::triggered, this, [this] { m_SaveToPDFClick(true); });
  QObject::connect(m_CreatePDF, &QAction::triggered, this, [this] { m_SaveToPDFClick(false); });
  // Chosen in the run menu, the two switches open it again, so that the
  // user sees the switch set and can go on to the run.
  QObject::connect(m_LaunchPDF, &QAction::triggered, this, [this] {
    // The fields hold the switches, not the action's own tick; UpdateFrame sets the tick again
    // from the field after the handler has flipped it.
    m_LaunchPDFClick();
    // Delayed to the event loop, so that the menu that sent this signal has finished with it
    // before it is shown again.
    QTimer::singleShot(0, this, [this] { PopupRunMenu(); });
  });
  QObject::connect(m_OpenFolderPDF, &QAction::triggered, this, [this] {
    m_OpenFolderPDFClick();
    QTimer::singleShot(0, this, [this] { PopupRunMenu(); });
  });
  QObject::connect(b_Apply, &QPushButton::clicked, this, [this] { ApplySettings(); });
  QObject::connect(b_Cancel, &QPushButton::clicked, this, [this] {
    FIsCancel = true;
    CloseParentForm();
  });
  BuildMainMenu(*main);
  BuildBalloons(*right);
  BuildImages(*right);
  UpdateDefaultPrintAction();
  l_VisiblePage->installEventFilter(new TClickRuns([this] { ApplySettings(); }, l_VisiblePage));
  auto* focusBack = new TReleaseFocusesPreview(*PrintDocumentViewer, this);
  // The search is recursive and also finds the boxes added by the other Build methods, so it has
  // to stay after them. For a list the viewport is watched, because that is the widget that
  // receives the mouse.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr)
      w->installEventFilter(focusBack);
    else if (auto* list = qobject_cast<QListWidget*>(w))
      list->viewport()->installEventFilter(focusBack);
    else if (auto* combo = dynamic_cast<TCloseUpComboBox*>(w))
      combo->OnCloseUp = [preview = PrintDocumentViewer] {
        if (preview->isEnabled() && preview->isVisible()) preview->setFocus();
      };
  }
}

// --- documents --------------------------------------------------------------------

TPlexo2VCLFormuls* TPlexo2VCLCustomPrinterFrame::Formuls() const {
  // The preview holds the documents and the frame keeps no pointer of its own, so the two cannot
  // show different sets.
  return PrintDocumentViewer->VCLFormuls();
}

TKELT2LIBCustomPrinter* TPlexo2VCLCustomPrinterFrame::Printer() {
  return PrintDocumentViewer->Printer();
}

// Page list and page setup are dropped together, so neither outlives a change of document or of
// dual mode. Callers then arrange the pages or request a new setup before redrawing.
void TPlexo2VCLCustomPrinterFrame::EmptySelection() {
  FPagesToPrint.clear();
  FNewPagesSetup.reset();
}

// The order matters. The preview gets the documents first because Formuls reads them from there,
// the printers are listed before the profile is loaded, and the tabs are filled before one of them
// is selected.
void TPlexo2VCLCustomPrinterFrame::SetFormuls(TPlexo2VCLFormuls* Value) {
  if (Value == nullptr) {
    PrintDocumentViewer->ClearBasicPagesSetup();
    EmptySelection();
    ArrangeOrderPages(true);
    ClearLoadedUserFieldsCorrect();
    return;
  }
  PrintDocumentViewer->SetVCLFormuls(Value);
  LoadUserFieldsCorrect();
  UpdatePrinters();
  LoadProfileData();
  PrintDocumentViewer->UpdatePrinter();
  TPlexo2FormulData* selected = nullptr;
  FillDocumentTabs(selected);
  {
    // Keeps the tab bar from reporting the tab that UpdateFrame selects as a user's choice.
    const QSignalBlocker block(tc_Document);
    // SetFormulDataIndex returns early on an unchanged index. Since -2 is neither a document nor
    // the -1 for all of them, both kinds of selection pass that test.
    PrintDocumentViewer->SetFormulDataIndex(-2);  // so that the selection below applies
    SetFormulData(selected);
  }
  EmptySelection();
  NewPagesSetup(false);
  FillLayers();
  Updatecb_CorrectFieldList();
}

// Null while all documents are shown, even if there is just one. FormulData differs there: with
// one document and index -1 it returns that document.
TPlexo2FormulData* TPlexo2VCLCustomPrinterFrame::SelectedDocument() const {
  TPlexo2VCLFormuls* f = Formuls();
  if (f == nullptr || FormulDataIndex() < 0) return nullptr;
  return f->GetFormulData(FormulDataIndex());
}

// Rebuilds the tabs and returns in Selected the document chosen before, if it is still in the set.
// Null means all documents, or none.
void TPlexo2VCLCustomPrinterFrame::FillDocumentTabs(TPlexo2FormulData*& Selected) {
  const QSignalBlocker block(tc_Document);
  TPlexo2FormulData* remembered = nullptr;
  // Tab 0 is either the tab of all documents or the single document, so there is no choice to
  // carry over from it.
  if (tc_Document->currentIndex() > 0)
    remembered = static_cast<TPlexo2FormulData*>(
        tc_Document->tabData(tc_Document->currentIndex()).value<void*>());
  while (tc_Document->count() > 0) tc_Document->removeTab(0);
  Selected = nullptr;
  TPlexo2VCLFormuls* f = Formuls();
  const int count = f != nullptr ? f->FormulDataCount() : 0;
  // From two documents on, a tab for all of them comes first: three documents give four tabs, with
  // document i on tab i + 1.
  if (count >= 2) {
    tc_Document->addTab(QStringLiteral("Wszystkie"));
    tc_Document->setTabData(0, QVariant::fromValue<void*>(nullptr));
    for (int i = 0; i < count; ++i) {
      TPlexo2FormulData* d = f->GetFormulData(i);
      const int t = tc_Document->addTab(d->TitleShort());
      tc_Document->setTabData(t, QVariant::fromValue<void*>(d));
      // The remembered pointer is compared and not followed, since its document may no longer
      // exist. If it matches nothing, Selected stays null and all documents are shown.
      if (d == remembered) Selected = d;
    }
  } else if (count == 1 && f->GetFormulData(0)->FormulDefinition() != nullptr) {
    TPlexo2FormulData* d = f->GetFormulData(0);
    tc_Document->addTab(d->TitleShort());
    tc_Document->setTabData(0, QVariant::fromValue<void*>(d));
    Selected = d;
  }
  // With a remembered document the tab is left for UpdateFrame to set from the selected index.
  if (remembered == nullptr && tc_Document->count() > 0) tc_Document->setCurrentIndex(0);
}

TPlexo2FormulData* TPlexo2VCLCustomPrinterFrame::FormulData() const {
  TPlexo2VCLFormuls* f = Formuls();
  if (f == nullptr) return nullptr;
  // A single document counts as the current one even without a selection. With several, index -1
  // gives null.
  if (FormulDataIndex() < 0) return f->FormulDataCount() == 1 ? f->GetFormulData(0) : nullptr;
  return f->GetFormulData(FormulDataIndex());
}

// Null selects all documents. A pointer that is not in the set leaves the selection as it was.
void TPlexo2VCLCustomPrinterFrame::SetFormulData(TPlexo2FormulData* Value) {
  TPlexo2VCLFormuls* f = Formuls();
  if (Value == nullptr) {
    SetFormulDataIndex(-1);
    return;
  }
  if (f == nullptr) return;
  for (int i = 0; i < f->FormulDataCount(); ++i)
    if (f->GetFormulData(i) == Value) {
      SetFormulDataIndex(i);
      return;
    }
}

int TPlexo2VCLCustomPrinterFrame::FormulDataIndex() const {
  // Turns the -2 that SetFormuls uses to force a selection into -1, so callers meet one value for
  // no single document.
  return std::max(-1, PrintDocumentViewer->FormulDataIndex());
}

void TPlexo2VCLCustomPrinterFrame::SetFormulDataIndex(int Value) {
  // Compares the preview's raw index, not the clamped one; with the clamped one, going from -2 to
  // -1 would look like no change.
  if (PrintDocumentViewer->FormulDataIndex() == Value) return;
  // The typed range belonged to the former document. With the flag still up, UpdateFrame could
  // keep it in a box that has the focus.
  FPagesModified = false;
  PrintDocumentViewer->SetFormulDataIndex(Value);
  EmptySelection();
  ArrangeOrderPages(false);
  const TPagesToPrint& pages = GetPagesToPrint();
  // The preview starts on the first page of the new selection. An empty selection gets a stand-by
  // page, so FPageVisible does not keep a page of the former document.
  FPageVisible = pages.empty() ? FEmptyPageToPrint : pages.front();
  FillVisiblePageCombo();
  Updatecb_CorrectFieldList();
  UpdateFrame();
  RepaintViewer(false);
}

bool TPlexo2VCLCustomPrinterFrame::DualPageMode() const {
  return PrintDocumentViewer->DualPagesMode();
}

void TPlexo2VCLCustomPrinterFrame::SetDualPageMode(bool Value) {
  PrintDocumentViewer->SetDualPagesMode(Value);
}

// Commits the typed pages before the mode changes, then rebuilds the selection, setup and order.
// The visible page is clamped before UpdateFrame, which tests it against the pages to print.
void TPlexo2VCLCustomPrinterFrame::DualModeClicked(bool Checked) {
  CommitPagesEdit();
  if (IsUpdateFrame) return;
  SetDualPageMode(Checked);
  if (Checked) {
    // Both orders are switched off with dual pages, and UpdateFrame disables their boxes while the
    // mode lasts.
    const QSignalBlocker b1(c_OddFirst), b2(c_EvenInReverseOrder);
    c_OddFirst->setCheckState(Qt::Unchecked);
    c_EvenInReverseOrder->setCheckState(Qt::Unchecked);
  }
  EmptySelection();
  NewPagesSetup(false);
  ArrangeOrderPages(false);
  ClampVisiblePage();
  RepaintViewer(true);
  UpdateFrame();
}

TPagesSetup& TPlexo2VCLCustomPrinterFrame::BasicPagesSetup() {
  return PrintDocumentViewer->BasicPagesSetup();
}

// --- layers -----------------------------------------------------------------------

void TPlexo2VCLCustomPrinterFrame::FillLayers() {
  FLayers.clear();
  PrintDocumentViewer->GetLayers(FLayers, false);
  // Without the block each added item would report a change, and a half-filled list would be
  // applied as the layer choice.
  const QSignalBlocker block(cb_Layers);
  cb_Layers->clear();
  for (int i = 0; i < FLayers.size(); ++i) {
    // An entry reads symbol=caption, and what follows the first equals sign is shown: T=Text
    // appears as Text.
    auto* item = new QListWidgetItem(FLayers[i].section(QLatin1Char('='), 1), cb_Layers);
    // The item keeps its index into FLayers, from which the symbol is read back, so the caption
    // need not be unique.
    item->setData(Qt::UserRole, i);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  // A profile chosen before the documents came found no layers to show:
  // the listed layers, all ticked, are then the ones printed, or the
  // preview and the print would show nothing while every box is ticked.
  if (!FLayers.isEmpty() && PrintDocumentViewer->VisibleLayersSymbols().isEmpty())
    ApplyCheckedLayers();
}

// Writes the ticked symbols in quotes with commas between, so ticked layers A and B give "A","B".
// The quotes keep A from being found inside AB when UpdateFrame searches this text.
void TPlexo2VCLCustomPrinterFrame::ApplyCheckedLayers() {
  QStringList symbols;
  for (int i = 0; i < cb_Layers->count(); ++i) {
    QListWidgetItem* item = cb_Layers->item(i);
    if (item->checkState() == Qt::PartiallyChecked) item->setCheckState(Qt::Checked);
    if (item->checkState() != Qt::Checked) continue;
    symbols << QLatin1Char('"') +
                   FLayers.value(item->data(Qt::UserRole).toInt()).section(QLatin1Char('='), 0, 0) +
                   QLatin1Char('"');
  }
  // No layer at all: a symbol no layer has.
  PrintDocumentViewer->SetVisibleLayersSymbols(symbols.isEmpty() ? QStringLiteral("x")
                                                                 : symbols.join(QLatin1Char(',')));
}

// --- frame ------------------------------------------------------------------------

void TPlexo2VCLCustomPrinterFrame::RepaintViewer(bool ARepaint) {
  // A full redraw once asked for is kept: a call with true followed by one with false within 50 ms
  // ends in one full redraw.
  if (ARepaint) FRepaintFull = true;
  TimerRefresh.start();
}

// Draws at once and cancels the waiting timer, which would repeat the work.
void TPlexo2VCLCustomPrinterFrame::UpdateAndRepaint(bool ARepaint) {
  TimerRefresh.stop();
  PrintDocumentViewer->UpdateAndRepaint(ARepaint);
}

void TPlexo2VCLCustomPrinterFrame::SetDefaultPrintAction(TDefaultPrintAction Value) {
  if (FDefaultPrintAction == Value) return;
  FDefaultPrintAction = Value;
  UpdateDefaultPrintAction();
}

void TPlexo2VCLCustomPrinterFrame::UpdateDefaultPrintAction() {
  // A value without a case of its own keeps this entry, so the menu still has a default.
  QAction* def = m_Print;
  switch (FDefaultPrintAction) {
    case dpa_Print:
      b_Print->setText(QStringLiteral("Wykonaj.."));
      break;
    case dpa_CreatePDF:
      b_Print->setText(QStringLiteral("Twórz PDF"));
      def = m_CreatePDF;
      break;
    case dpa_CreatePDFAndEmail:
      b_Print->setText(QStringLiteral("Wyślij PDF"));
      def = m_SendPDF;
      break;
  }
  PrintMenu->setDefaultAction(def);
}

// Copies state into the controls, in that direction. Setting a control may emit signals whose
// handlers call back here; the flag turns such calls into nothing and tells handlers that the
// change is not the user's.
void TPlexo2VCLCustomPrinterFrame::UpdateFrame() {
  if (IsUpdateFrame) return;
  IsUpdateFrame = true;
  // Lowers the flag on leaving the method, also when an exception leaves it; a flag left up would
  // silence the controls for good.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{IsUpdateFrame};
  TPlexo2VCLFormuls* f = Formuls();
  tc_Document->setVisible(f != nullptr && f->FormulDataCount() > 0);
  const bool editable = FProfileIndex >= 0 && FProfileIndex < FProfileList.Count() &&
                        !FProfileList.Info(FProfileIndex).Simple;
  m_ProfileEdit->setEnabled(editable);
  m_ProfileEditSelected->setEnabled(editable);
  TKELT2LIBCustomPrinter* printer = Printer();
  const bool canTurn = printer != nullptr && (printer->Capabilities() & pcOrientation) != 0;
  // A printer that cannot turn the sheet, or no printer, is shown as portrait.
  const bool landscape = canTurn && printer->Orientation() == TPrinterOrientation::poLandscape;
  r_Portrait->setChecked(!landscape);
  // Qt does not let the ticked button of an exclusive pair untick itself, so it is ticking
  // landscape that clears portrait.
  r_Landscape->setChecked(landscape);
  r_Landscape->setEnabled(canTurn);
  i_landscape->setEnabled(canTurn);
  // Looks for the null tab when all documents are shown and there are several tabs, otherwise for
  // the current document's tab.
  for (int t = 0; t < tc_Document->count(); ++t)
    if (tc_Document->tabData(t).value<void*>() == (FormulDataIndex() < 0 && tc_Document->count() > 1
                                                       ? nullptr
                                                       : static_cast<void*>(FormulData())))
      tc_Document->setCurrentIndex(t);
  // The text is left alone while the user is editing it: the box has the focus, was changed and is
  // not blank. A box cleared to blank is filled again with the current pages.
  if (!(e_Pages->hasFocus() && FPagesModified && !e_Pages->text().trimmed().isEmpty())) {
    e_Pages->setText(PagesToPrintToText(GetPagesToPrint()));
    FPagesModified = false;
  }
  m_LaunchPDF->setChecked(FPDFAutoLaunch);
  m_OpenFolderPDF->setChecked(FPDFOpenFolder);
  c_DualModePage->setChecked(DualPageMode());
  c_OddFirst->setEnabled(!DualPageMode());
  i_OddFirst->setEnabled(!DualPageMode());
  c_EvenInReverseOrder->setEnabled(!DualPageMode());
  c_DocsSeparate->setChecked(FFormulsSeparate);
  UpdateSheetControls();
  UpdateOrderBoxes();
  const bool shown = IsPageToPrint(FPageVisible);
  PrintDocumentViewer->setVisible(shown);
  Info1->setVisible(!shown);
  if (!shown)
    l_Info1->setText(QStringLiteral("Strona %1 nie jest wymieniona\nw stronach do druku.")
                         .arg(FPageVisible.PageNo));
  UpdateDefaultPrintAction();
  UpdateTabMarks();
  const QString visible = PrintDocumentViewer->VisibleLayersSymbols();
  for (int i = 0; i < cb_Layers->count(); ++i) {
    QListWidgetItem* item = cb_Layers->item(i);
    const QString symbol =
        FLayers.value(item->data(Qt::UserRole).toInt()).section(QLatin1Char('='), 0, 0);
    // An empty list means that no layers were chosen yet, so the ticks stay as they are. Otherwise
    // the quoted symbol is searched: with "AB" visible, layer A is unticked.
    if (!visible.isEmpty())
      item->setCheckState(visible.contains(QLatin1Char('"') + symbol + QLatin1Char('"'))
                              ? Qt::Checked
                              : Qt::Unchecked);
  }
  const bool copies = printer != nullptr && (printer->Capabilities() & pcCopies) != 0;
  // Shows 1 for a printer without copies while FCopiesNum keeps the user's number for a printer
  // that has them.
  e_CopiesCount->setValue(copies ? FCopiesNum : 1);
  e_CopiesCount->setEnabled(copies);
  c_Collate->setChecked(FCopiesCollate);
  // Sorting has a meaning from two copies on, so a single copy disables the box without clearing
  // the setting.
  c_Collate->setEnabled(printer != nullptr && (printer->Capabilities() & pcCollation) != 0 &&
                        FCopiesNum > 1);
  UpdateCorrectionMenus();
}

// Stores first and then tells the host, which therefore finds the settings already saved. The PDF
// runs call StoreProfileAndLayout directly and so do not notify the host.
void TPlexo2VCLCustomPrinterFrame::ApplySettings() {
  StoreProfileAndLayout();
  if (FOnApply) FOnApply(this);
  UpdateTabMarks();
}

void TPlexo2VCLCustomPrinterFrame::PopupRunMenu() {
  // The menu opens under the main button, not under the arrow. popup returns at once, so callers
  // go on while the menu is open.
  PrintMenu->popup(b_Print->mapToGlobal(QPoint(0, b_Print->height())));
}

// Opening the file and showing its folder exclude each other: switching one on switches the other
// off, as in m_OpenFolderPDFClick. Both may be off.
void TPlexo2VCLCustomPrinterFrame::m_LaunchPDFClick() {
  FPDFAutoLaunch = !FPDFAutoLaunch;
  if (FPDFAutoLaunch) FPDFOpenFolder = false;
  UpdateFrame();
}

void TPlexo2VCLCustomPrinterFrame::m_OpenFolderPDFClick() {
  FPDFOpenFolder = !FPDFOpenFolder;
  if (FPDFOpenFolder) FPDFAutoLaunch = false;
  UpdateFrame();
}

void TPlexo2VCLCustomPrinterFrame::CloseParentForm() {
  // The host's own window stays.
  if (QWidget* form = ParentForm()) form->close();
}

// --- runs -------------------------------------------------------------------------

void TPlexo2VCLCustomPrinterFrame::b_PrintClick() {
  // Runs the same handler as the matching menu entry, and does nothing if that entry is disabled.
  switch (FDefaultPrintAction) {
    case dpa_Print:
      if (m_Print->isEnabled()) m_PrintClick();
      break;
    case dpa_CreatePDF:
      if (m_CreatePDF->isEnabled()) m_SaveToPDFClick(false);
      break;
    case dpa_CreatePDFAndEmail:
      if (m_SendPDF->isEnabled()) m_SaveToPDFClick(true);
      break;
  }
}

// Called during a run before a page is printed; brings the preview to that page so the user sees
// where the run stands.
void TPlexo2VCLCustomPrinterFrame::StopBeforePrintPage(const TRPagesToPrint& PageToPrint, bool&) {
  FPageVisible.PageIndex = PageToPrint.PageIndex;
  SetPageIndex(PageToPrint.PageIndex);
  UpdateFrame();
  // Drawn directly, because the delayed redraw needs the event loop, which the running print call
  // has not yet returned to.
  UpdateAndRepaint(true);
}

void TPlexo2VCLCustomPrinterFrame::m_PrintClick() {
  CommitPagesEdit();
  FIsCancel = false;
  TKELT2LIBCustomPrinter* printer = Printer();
  // Tested before anything is stored or disabled, so a call during a running print leaves the
  // frame as it is.
  if (printer == nullptr || printer->Printing()) return;
  ApplySettings();
  // A file that no program takes is kept where the user keeps returns.
  if (auto* pdf = dynamic_cast<TKELT2LIBPDFPrinter*>(printer)) pdf->KeepFolder = FDefaultPDFFolder;
  TPlexo2VCLPrintDocument document;
  b_Print->setEnabled(false);
  b_PrintMenu->setEnabled(false);
  bool printed = false;
  bool done = false;
  {
    TWaitCursor busy;
    // The document is also filled inside the guarded call, so a failure while building the setup
    // is reported like one from the printer, and the buttons below are enabled again.
    done = PrintReported(this, [&] {
      document.SetPrinter(printer);
      document.SetFormuls(Formuls());
      document.SetDualPagesMode(DualPageMode());
      // The kept setup is dropped so that the run gets one made from the settings as they are now.
      FNewPagesSetup.reset();
      document.SetPagesSetup(*NewPagesSetup(false));
      document.SetPagesToPrint(GetPagesToPrint());
      document.SetCopies(e_CopiesCount->value());
      document.SetCollate(c_Collate->isChecked());
      document.SetVisibleLayersSymbols(PrintDocumentViewer->VisibleLayersSymbols());
      document.SetOnStopBeforePrintPage(
          [this](const TRPagesToPrint& p, bool& canStop) { StopBeforePrintPage(p, canStop); });
      document.SetFormulsSeparate(FFormulsSeparate);
      document.SetTitle(FPrintTitle);
      printed = document.PrintPagesToPrinter();
    });
  }
  b_Print->setEnabled(true);
  b_PrintMenu->setEnabled(true);
  // done means that no exception came, printed is the run's own answer. A run that ends without
  // printing keeps the window open and shows no message.
  if (done && printed) CloseParentForm();
}

// Returns an absolute path, or an empty string when the user cancels, which callers take as the
// end of the run.
QString TPlexo2VCLCustomPrinterFrame::AskPDFFileName(TKELT2LIBPDFPrinter& Pdf) {
  QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
  // A colon is not allowed in Windows file names, so a time of 14:30 ends the proposed name as
  // g14m30.
  stamp.replace(QLatin1Char(':'), QLatin1Char('m')).replace(QLatin1Char(' '), QLatin1Char('g'));
  // The printer's own folder is proposed unless it is unset or temporary; then the frame's default
  // folder takes its place.
  const QString folder = IncludeTrailingBackslashEx(
      Pdf.FolderPDF.isEmpty() || Pdf.TempFolderPDF ? FDefaultPDFFolder : Pdf.FolderPDF);
  QFileDialog dialog(this, QStringLiteral("Ustal nazwę tworzonego pliku PDF"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(
      {QStringLiteral("Plik PDF (*.pdf)"), QStringLiteral("Wszystkie pliki (*)")});
  dialog.setDefaultSuffix(QStringLiteral("PDF"));
  // An empty folder or a lone separator is no useful start, so the dialog keeps its own directory.
  if (folder.size() > 1) dialog.setDirectory(folder);
  dialog.selectFile(folder + QStringLiteral("PDF_") + stamp);
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.first().isEmpty()) return {};
  return QFileInfo(files.first()).absoluteFilePath();
}

// Works in two ways. If the current printer is already a PDF printer, it is used with its settings
// changed for this run and then put back. Otherwise a PDF printer is made for the run, with the
// current one as its source.
void TPlexo2VCLCustomPrinterFrame::m_SaveToPDFClick(bool Send) {
  CommitPagesEdit();
  FIsCancel = false;
  // A fixed folder that cannot be created is forgotten, so this run and later ones ask for a file
  // name instead of failing.
  if (!FPDFDir.isEmpty() && !QDir().mkpath(FPDFDir)) FPDFDir.clear();
  TKELT2LIBCustomPrinter* current = Printer();
  if (current == nullptr) return;
  // Sets where the file goes and what follows: mail asks for nothing, a fixed folder saves there
  // without a question, and otherwise the user names the file. False means that the user
  // cancelled.
  auto prepare = [&](TKELT2LIBPDFPrinter& pdf, bool tempFolderToo) {
    pdf.KeepFolder = FDefaultPDFFolder;
    if (Send) {
      pdf.SendEmail = true;
      // A file made for mail is neither opened nor shown in its folder, whatever the user's
      // switches say.
      pdf.AutoLaunch = false;
      pdf.OpenFolderAfterSave = false;
      return true;
    }
    if (!FPDFDir.isEmpty()) {
      pdf.AutoLaunch = false;
      pdf.OpenFolderAfterSave = false;
      pdf.TempFolderPDF = false;
      pdf.FolderPDF = FPDFDir;
      (void)tempFolderToo;
    } else {
      const QString name = AskPDFFileName(pdf);
      if (name.isEmpty()) return false;
      pdf.SetPDFFileName(name);
      pdf.AutoLaunch = FPDFAutoLaunch;
      pdf.OpenFolderAfterSave = FPDFOpenFolder;
    }
    pdf.SendEmail = false;
    return true;
  };
  auto fill = [&](TPlexo2VCLPrintDocument& document, TKELT2LIBCustomPrinter* printer) {
    document.SetPrinter(printer);
    document.SetFormuls(Formuls());
    document.SetDualPagesMode(DualPageMode());
    // Dropped for the same reason as in m_PrintClick: the setup must match the current settings.
    FNewPagesSetup.reset();
    document.SetPagesSetup(*NewPagesSetup(false));
    document.SetPagesToPrint(GetPagesToPrint());
    document.SetVisibleLayersSymbols(PrintDocumentViewer->VisibleLayersSymbols());
    // The PDF carries the print's title, as a printed job does: a viewer
    // shows it instead of an empty title.
    document.SetTitle(FPrintTitle);
  };

  if (auto* pdf = dynamic_cast<TKELT2LIBPDFPrinter*>(current)) {
    if (pdf->Printing()) return;
    StoreProfileAndLayout();
    // The reference is held to the end of this branch, so the settings can be put back on the same
    // printer after the run.
    const TPrinterRef<TKELT2LIBCustomPrinter> hold(pdf);
    TPlexo2VCLPrintDocument document;
    b_Print->setEnabled(false);
    b_PrintMenu->setEnabled(false);
    TWaitCursor busy;
    fill(document, pdf);
    document.SetCopies(e_CopiesCount->value());
    document.SetCollate(c_Collate->isChecked());
    document.SetFormulsSeparate(FFormulsSeparate);
    // The user's settings on this printer are noted before prepare changes them for one run, so a
    // single mail does not turn the printer into one that mails by default.
    const bool sendEmail = pdf->SendEmail, autoLaunch = pdf->AutoLaunch,
               openFolder = pdf->OpenFolderAfterSave, tempFolder = pdf->TempFolderPDF;
    // Without a set name an empty one is noted, and that is what the printer gets back.
    const QString fileName = pdf->HasPDFFileName() ? pdf->PDFFileName() : QString();
    const bool ready = prepare(*pdf, true);
    bool done = false;
    // A cancelled dialog skips the run but not the lines below, which restore the printer and the
    // buttons.
    if (ready) done = PrintReported(this, [&] { document.PrintPagesToPrinter(); });
    pdf->SendEmail = sendEmail;
    pdf->AutoLaunch = autoLaunch;
    pdf->OpenFolderAfterSave = openFolder;
    pdf->TempFolderPDF = tempFolder;
    pdf->SetPDFFileName(fileName);
    b_Print->setEnabled(true);
    b_PrintMenu->setEnabled(true);
    if (done) CloseParentForm();
    return;
  }

  // A system printer: the file takes the printer's sheet.
  TWaitCursor busy;
  StoreProfileAndLayout();
  TPlexo2VCLPrintDocument document;
  auto* pdf = new TKELT2LIBPDFPrinter;
  // Taken right after the printer is made and before the early return of a cancelled dialog; no
  // line here deletes the printer by hand.
  const TPrinterRef<TKELT2LIBCustomPrinter> hold(pdf);
  if (FOnDataTransfer) {
    QByteArray data;
    // The host may supply stored settings for the PDF printer, keyed by printer and driver
    // identifiers joined with an underscore. If it leaves the data empty, the new printer keeps
    // its defaults.
    FOnDataTransfer(this, pdf->ID() + QLatin1Char('_') + pdf->DriverID(), data, dtt_PrinterProfile,
                    dta_Load);
    if (!data.isEmpty()) pdf->SetPrinterData(data);
  }
  // Comes after the stored settings are loaded, so the choices for this run win over them.
  if (!prepare(*pdf, true)) return;
  // The source is set before the document is filled and its page setup made. A current printer of
  // another type gives null here.
  pdf->SetSourcePrinter(dynamic_cast<TKELT2LIBPrinter*>(current));
  fill(document, pdf);
  if (PrintReported(this, [&] { document.PrintPagesToPrinter(); })) CloseParentForm();
}

}  // namespace app

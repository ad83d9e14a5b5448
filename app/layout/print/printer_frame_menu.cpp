// The print frame's main menu and its help balloons. The menu repeats the
// frame's controls: its items act through the same handlers, and each
// menu shows the controls' states when it opens.
#include <QActionGroup>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <functional>

#include "app/layout/print/printer_frame.h"
#include "app/layout/print/printer_frame_hints.h"

namespace app {
namespace {

// Gives a marked control its own colours back when it loses the focus.
class TUnmarkOnFocusOut : public QObject {
 public:
  explicit TUnmarkOnFocusOut(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      // A default-constructed palette sets no colours of its own, so the control inherits from its
      // parent and the style again.
      if (auto* w = qobject_cast<QWidget*>(watched)) w->setPalette(QPalette());
      // The filter works once per marking. Qt allows a filter to be removed while it is running.
      watched->removeEventFilter(this);
    }
    // The base class returns false, so the control still receives the event and does its own focus
    // handling.
    return QObject::eventFilter(watched, event);
  }
};

// Runs its command when the watched widget is resized.
class TOnResize : public QObject {
 public:
  TOnResize(std::function<void()> Run, QObject* Parent) : QObject(Parent), FRun(std::move(Run)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt has already stored the new size when it sends this event, so FRun can read the watched
    // widget's current geometry.
    if (event->type() == QEvent::Resize) FRun();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> FRun;
};

// Choosing a checkable item flips its tick before triggered is emitted, so a handler that takes a
// bool gets the new state.
QAction* Checkable(QMenu* menu, const QString& caption) {
  QAction* a = menu->addAction(caption);
  a->setCheckable(true);
  return a;
}

}  // namespace

// Menu items that lead to a control, rather than change a value, end here: the control gets the
// keyboard focus and stays yellow until it loses it.
void TPlexo2VCLCustomPrinterFrame::FocusMarked(QWidget* Control) {
  Control->setFocus();
  QPalette palette = Control->palette();
  palette.setColor(QPalette::Base, Qt::yellow);
  Control->setPalette(palette);
  // The filter is a child of the control and is therefore deleted with it.
  Control->installEventFilter(new TUnmarkOnFocusOut(Control));
  // A combo box also drops its list down, so the user can pick at once.
  if (auto* combo = qobject_cast<QComboBox*>(Control)) combo->showPopup();
}

QWidget* TPlexo2VCLCustomPrinterFrame::ParentForm() const {
  // The form the frame sits on, also when that form is itself a child of a
  // host's window.
  QWidget* form = parentWidget();
  // The walk stops at the first window or the first QDialog, whichever is nearer. A dialog
  // embedded in a host's window is thus found before that window. A widget without a parent counts
  // as a window, so the result is null only when the frame itself has no parent.
  while (form != nullptr && !form->isWindow() && qobject_cast<QDialog*>(form) == nullptr)
    form = form->parentWidget();
  return form;
}

// Uses the same three cases as ToggleMaximized, in the same order, so that the menu's tick matches
// what the next toggle will undo.
bool TPlexo2VCLCustomPrinterFrame::ParentFormMaximized() const {
  QWidget* form = ParentForm();
  if (form == nullptr) return false;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return sub->isMaximized();
  // An embedded form has no window state to ask, so FChildFormMaximized stands in for it.
  return form->isWindow() ? form->isMaximized() : FChildFormMaximized;
}

void TPlexo2VCLCustomPrinterFrame::ToggleMaximized() {
  // The frame's own form is maximised, never the host's window around it.
  QWidget* form = ParentForm();
  // The host is what directly holds the form: an MDI subwindow, some other widget, or null for a
  // top-level form without a parent.
  QWidget* host = form != nullptr ? form->parentWidget() : nullptr;
  if (form == nullptr) {
    // A frame on its own has no form to maximise.
  } else if (auto* sub = qobject_cast<QMdiSubWindow*>(host)) {
    // In an MDI area the subwindow carries the maximised state, so it is switched instead of the
    // form inside it.
    if (sub->isMaximized())
      sub->showNormal();
    else
      sub->showMaximized();
  } else if (form->isWindow()) {
    if (form->isMaximized())
      form->showNormal();
    else
      form->showMaximized();
  } else if (FChildFormMaximized) {
    // A form inside a host's window (which keeps no window state of its
    // own) fills the host's client area while maximised and goes back to
    // its own place after.
    FChildFormMaximized = false;
    form->setGeometry(FNormalFormGeometry);
  } else if (host != nullptr) {
    FChildFormMaximized = true;
    // The old place has to be saved before the next line overwrites it. For example, a 400x300
    // form in an 800x600 host saves 400x300, becomes 800x600, and gets 400x300 back on the next
    // toggle.
    FNormalFormGeometry = form->geometry();
    form->setGeometry(host->contentsRect());
    // While maximised it keeps filling the host as the host is resized.
    static const QString follower = QStringLiteral("FollowHostWhileMaximized");
    // One follower per host is enough. It stays installed after the form is restored and does
    // nothing while FChildFormMaximized is false, so later toggles reuse it. TOnResize has no
    // meta-object of its own, so the search really depends on the object name, which must be
    // unique among the host's direct children.
    if (host->findChild<TOnResize*>(follower, Qt::FindDirectChildrenOnly) == nullptr) {
      auto* follow = new TOnResize(
          [this, form = QPointer<QWidget>(form), host] {
            // The comparison with ParentForm() leaves the old form alone if the frame has since
            // been moved to another one.
            if (FChildFormMaximized && form != nullptr && ParentForm() == form)
              form->setGeometry(host->contentsRect());
          },
          host);
      // Without this name the search above would not find the follower, and each maximising would
      // add another.
      follow->setObjectName(follower);
      host->installEventFilter(follow);
    }
  }
  UpdateFrame();
}

// Most handlers read the frame's control pointers only when an item is chosen, but the calls to
// order below copy theirs at once. c_OddFirst, c_EvenInReverseOrder and c_StopPages must therefore
// exist before this runs.
void TPlexo2VCLCustomPrinterFrame::BuildMainMenu(QBoxLayout& Layout) {
  MainMenu1 = new QMenuBar(this);
  // Keeps the bar inside the frame on platforms such as macOS, where it would otherwise move to
  // the system's menu bar.
  MainMenu1->setNativeMenuBar(false);
  Layout.setMenuBar(MainMenu1);

  m_Window = MainMenu1->addMenu(QStringLiteral("&Okno"));
  m_tabs = m_Window->addMenu(QStringLiteral("Zakładka formularza"));
  QAction* visiblePage = m_Window->addAction(QStringLiteral("Widoczna strona"));
  m_maximize = Checkable(m_Window, QStringLiteral("Na cały ekran"));
  m_Close = m_Window->addAction(QStringLiteral("Zamknij"));
  // The list is rebuilt at each opening because tabs may have come, gone or been renamed. That
  // also keeps the captured index t in step with the tab it names.
  QObject::connect(m_tabs, &QMenu::aboutToShow, this, [this] {
    m_tabs->clear();
    for (int t = 0; t < tc_Document->count(); ++t) {
      QAction* a = Checkable(m_tabs, tc_Document->tabText(t));
      a->setData(t);
      a->setChecked(t == tc_Document->currentIndex());
      QObject::connect(a, &QAction::triggered, this, [this, t] {
        tc_Document->setCurrentIndex(t);
        UpdateFrame();
      });
    }
  });
  QObject::connect(visiblePage, &QAction::triggered, this, [this] { FocusMarked(e_VisiblePage); });
  QObject::connect(m_maximize, &QAction::triggered, this, [this] { ToggleMaximized(); });
  QObject::connect(m_Close, &QAction::triggered, this, [this] { CloseParentForm(); });

  m_Profile = MainMenu1->addMenu(QStringLiteral("&Profil"));
  m_Printers = m_Profile->addAction(QStringLiteral("Wybierz profil drukowania"));
  m_Printers->setStatusTip(QStringLiteral("Wybór drukarki lub pliku PDF."));
  m_ProfileEditSelected = m_Profile->addAction(QStringLiteral("Edytuj wybrany profil"));
  m_PrinterSetup = m_Profile->addAction(QStringLiteral("Ustawienia drukarki wybranego profilu"));
  m_ProfileDelete2 = m_Profile->addMenu(QStringLiteral("Usuń profil"));
  m_Profile->addSeparator();
  QObject::connect(m_Printers, &QAction::triggered, this, [this] { FocusMarked(c_Printers); });
  QObject::connect(m_ProfileEditSelected, &QAction::triggered, this,
                   [this] { m_ProfileEditClick(); });
  QObject::connect(m_PrinterSetup, &QAction::triggered, this, [this] { b_printerSetupClick(); });
  // Filled on opening, like the list of tabs, so it follows the current profiles.
  QObject::connect(m_ProfileDelete2, &QMenu::aboutToShow, this,
                   [this] { FillDeleteProfileMenu(m_ProfileDelete2); });
  m_portrait = Checkable(m_Profile, QStringLiteral("Orientacja wydruku - pionowa"));
  m_landscape = Checkable(m_Profile, QStringLiteral("Orientacja wydruku - pozioma"));
  QAction* layers = m_Profile->addAction(QStringLiteral("Drukowane warstwy"));
  QMenu* arrange = m_Profile->addMenu(QStringLiteral("Układ stron do drukowania"));
  QAction* pages = arrange->addAction(QStringLiteral("Edycja stron do druku"));
  m_DualModePage = Checkable(arrange, QStringLiteral("Dwie strony razem"));
  m_OddFirst = Checkable(arrange, QStringLiteral("Najpierw nieparzyste"));
  m_EvenInReverseOrder = Checkable(arrange, QStringLiteral("Parzyste w odwrotnej kolejności"));
  m_DocsSeparate = Checkable(arrange, QStringLiteral("Oddzielanie formularzy"));
  m_StopPages = Checkable(arrange, QStringLiteral("Stop po każdej stronie"));
  m_Profile->addSeparator();
  QAction* apply = m_Profile->addAction(QStringLiteral("Zapamiętaj ustawienia"));
  // Setting a radio button that is already on emits nothing. The item's own tick is flipped by the
  // choice all the same, and UpdateMenus puts it right at the next opening.
  QObject::connect(m_portrait, &QAction::triggered, this, [this] { r_Portrait->setChecked(true); });
  QObject::connect(m_landscape, &QAction::triggered, this,
                   [this] { r_Landscape->setChecked(true); });
  QObject::connect(layers, &QAction::triggered, this, [this] { FocusMarked(cb_Layers); });
  QObject::connect(pages, &QAction::triggered, this, [this] { FocusMarked(e_Pages); });
  // setChecked does not emit clicked, so DualModeClicked is called here explicitly.
  QObject::connect(m_DualModePage, &QAction::triggered, this, [this](bool checked) {
    c_DualModePage->setChecked(checked);
    DualModeClicked(checked);
  });
  // Ties an item to a check box and the handler for it. The item, box and handler are copied into
  // the slot, because the parameters are gone by the time the menu is used.
  auto order = [this](QAction* item, QCheckBox* box,
                      void (TPlexo2VCLCustomPrinterFrame::*f)(bool)) {
    QObject::connect(item, &QAction::triggered, this, [this, box, f](bool checked) {
      {
        // The box is changed silently, so its signals cannot start the handler a second time. The
        // block ends with the inner scope, before the handler runs. A partly checked box shows as
        // ticked in the menu, so choosing its item gives checked = false and clears the box.
        const QSignalBlocker block(box);
        box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
      }
      (this->*f)(checked);
    });
  };
  order(m_OddFirst, c_OddFirst, &TPlexo2VCLCustomPrinterFrame::OddFirstClicked);
  order(m_EvenInReverseOrder, c_EvenInReverseOrder,
        &TPlexo2VCLCustomPrinterFrame::EvenInReverseClicked);
  order(m_StopPages, c_StopPages, &TPlexo2VCLCustomPrinterFrame::StopPagesClicked);
  QObject::connect(m_DocsSeparate, &QAction::triggered, this, [this](bool checked) {
    // A pending edit of the page list is committed even if the next line then drops the change.
    CommitPagesEdit();
    if (IsUpdateFrame) return;
    c_DocsSeparate->setChecked(checked);
    FFormulsSeparate = checked;
  });
  QObject::connect(apply, &QAction::triggered, this, [this] {
    ApplySettings();
    UpdateTabMarks();
  });

  m_Page = MainMenu1->addMenu(QStringLiteral("&Strona"));
  QAction* pageVisible = m_Page->addAction(QStringLiteral("Widoczna strona"));
  QObject::connect(pageVisible, &QAction::triggered, this, [this] { FocusMarked(e_VisiblePage); });
  QMenu* angle = m_Page->addMenu(QStringLiteral("Obrót rysunku strony"));
  // The group is exclusive by default, so ticking one angle unticks the others.
  auto* angles = new QActionGroup(angle);
  for (int i = 0; i < 4; ++i) {
    // The entries are 0, 90, 180 and 270 degrees. The index i doubles as the index in cb_PageAngle
    // and as the argument of SetSheetAngle, so all three must keep the same order.
    m_AnglePage[i] = Checkable(angle, QStringLiteral("%1 st.").arg(i * 90));
    angles->addAction(m_AnglePage[i]);
    QObject::connect(m_AnglePage[i], &QAction::triggered, this, [this, i] {
      cb_PageAngle->setCurrentIndex(i);
      SetSheetAngle(i);
    });
  }
  m_AnglePageForAll = Checkable(angle, QStringLiteral("Zastosuj do wszystkich stron"));
  // click() acts as the user's own click would: it flips the box and emits its signals. The box
  // holds the state, and the item only copies it.
  QObject::connect(m_AnglePageForAll, &QAction::triggered, this,
                   [this] { cb_AnglePageForAll->click(); });

  QMenu* size = m_Page->addMenu(QStringLiteral("Rozmiar rysunku"));
  m_AutoAdjust = Checkable(size, QStringLiteral("Automatyczny"));
  m_OryginalSize = Checkable(size, QStringLiteral("Oryginalny"));
  m_InScale = Checkable(size, QStringLiteral("Według skali"));
  m_fitToPages = Checkable(size, QStringLiteral("Dopasowany"));
  m_fitToPagesProportional = Checkable(size, QStringLiteral("Dopasowany z zachowaniem proporcji"));
  m_SizePageForAll = Checkable(size, QStringLiteral("Zastosuj do wszystkich stron"));
  QObject::connect(m_AutoAdjust, &QAction::triggered, this, [this] { rb_AutoAdjust->click(); });
  QObject::connect(m_OryginalSize, &QAction::triggered, this, [this] { rb_OrginalSize->click(); });
  QObject::connect(m_InScale, &QAction::triggered, this, [this] {
    rb_InScale->click();
    FocusMarked(e_Scale);
  });
  // Both "Dopasowany" items share one radio button and differ in c_proportional, which is set
  // first so that the new size is worked out with it. If the button is already on, clicking it
  // would not toggle it, so ApplySize is called directly, as when going from the plain to the
  // proportional item.
  auto fit = [this](bool proportional) {
    c_proportional->setChecked(proportional);
    if (rb_fitToPages->isChecked())
      ApplySize();
    else
      rb_fitToPages->click();
  };
  // fit is copied into the slot; a reference to this local would dangle once BuildMainMenu
  // returns.
  QObject::connect(m_fitToPages, &QAction::triggered, this, [fit] { fit(false); });
  QObject::connect(m_fitToPagesProportional, &QAction::triggered, this, [fit] { fit(true); });
  QObject::connect(m_SizePageForAll, &QAction::triggered, this,
                   [this] { cb_SizePageForAll->click(); });

  QMenu* position = m_Page->addMenu(QStringLiteral("Pozycja rysunku"));
  m_MoveHorz = position->addAction(QStringLiteral("W poziomie"));
  m_MoveVert = position->addAction(QStringLiteral("W pionie"));
  m_PositionPageForAll = Checkable(position, QStringLiteral("Zastosuj do wszystkich stron"));
  m_MoveHorzDuoPage = position->addAction(QStringLiteral("Drugiej strony w poziomie"));
  m_MoveVertDuoPage = position->addAction(QStringLiteral("Drugiej strony w pionie"));
  m_CloseDualPageParams = position->addAction(QStringLiteral("Zamknij ustawienia drugiej strony"));
  QObject::connect(m_MoveHorz, &QAction::triggered, this, [this] { FocusMarked(e_MoveHorz); });
  QObject::connect(m_MoveVert, &QAction::triggered, this, [this] { FocusMarked(e_MoveVert); });
  QObject::connect(m_PositionPageForAll, &QAction::triggered, this,
                   [this] { cb_PositionPageForAll->click(); });
  // The second page's settings are opened before the focus moves, as a hidden field cannot hold
  // the keyboard focus.
  auto duo = [this](QSpinBox* edit) {
    ShowDuoPageParams(true);
    FocusMarked(edit);
    UpdateFrame();
  };
  QObject::connect(m_MoveHorzDuoPage, &QAction::triggered, this,
                   [this, duo] { duo(e_MoveHorzDuoPage); });
  QObject::connect(m_MoveVertDuoPage, &QAction::triggered, this,
                   [this, duo] { duo(e_MoveVertDuoPage); });
  QObject::connect(m_CloseDualPageParams, &QAction::triggered, this, [this] {
    ShowDuoPageParams(false);
    UpdateFrame();
  });
  // Whatever this adds to the end of m_Page lands between the position submenu and the separator.
  BuildCorrectionsMenu(*m_Page);
  m_Page->addSeparator();
  QAction* applyPage = m_Page->addAction(QStringLiteral("Zapamiętaj ustawienia"));
  QObject::connect(applyPage, &QAction::triggered, this, [this] {
    ApplySettings();
    UpdateTabMarks();
  });

  m_Run = MainMenu1->addMenu(QStringLiteral("&Wykonaj"));
  m_RunPrint = m_Run->addAction(QStringLiteral("Drukowanie"));
  m_RunSendPDF = m_Run->addAction(QStringLiteral("Wysłanie e-mail z plikiem PDF"));
  m_RunCreatePDF = m_Run->addAction(QStringLiteral("Tworzenie pliku PDF"));
  m_RunLaunchPDF = Checkable(m_Run, QStringLiteral("- w domyślnej przeglądarce"));
  m_RunOpenFolderPDF = Checkable(m_Run, QStringLiteral("- pokazuj w folderze"));
  QObject::connect(m_RunPrint, &QAction::triggered, this, [this] { m_PrintClick(); });
  // The argument separates the two PDF commands: true for sending by e-mail, false for only
  // creating the file.
  QObject::connect(m_RunSendPDF, &QAction::triggered, this, [this] { m_SaveToPDFClick(true); });
  QObject::connect(m_RunCreatePDF, &QAction::triggered, this, [this] { m_SaveToPDFClick(false); });
  // This handler and the next get no state from the item; the ticks are read back from
  // FPDFAutoLaunch and FPDFOpenFolder in UpdateMenus.
  QObject::connect(m_RunLaunchPDF, &QAction::triggered, this, [this] { m_LaunchPDFClick(); });
  QObject::connect(m_RunOpenFolderPDF, &QAction::triggered, this,
                   [this] { m_OpenFolderPDFClick(); });

  // Hooking the four top-level menus is enough for the submenus too, since a submenu is reached
  // through its parent. Each opening refreshes the items of all four.
  for (QMenu* menu : {m_Window, m_Profile, m_Page, m_Run})
    QObject::connect(menu, &QMenu::aboutToShow, this, [this] { UpdateMenus(); });
}

// Copies state one way, from the controls to the menu. setChecked on an action emits toggled but
// not triggered, and the handlers in BuildMainMenu hang on triggered, so nothing is carried out
// here. A new handler must keep to triggered as well.
void TPlexo2VCLCustomPrinterFrame::UpdateMenus() {
  m_maximize->setChecked(ParentFormMaximized());
  m_portrait->setChecked(r_Portrait->isChecked());
  m_portrait->setEnabled(r_Portrait->isEnabled());
  m_landscape->setChecked(r_Landscape->isChecked());
  m_landscape->setEnabled(r_Landscape->isEnabled());
  m_DualModePage->setChecked(c_DualModePage->isChecked());
  // The order boxes can be partly checked, and that counts as ticked here, since an action has
  // only two states.
  m_OddFirst->setChecked(c_OddFirst->checkState() != Qt::Unchecked);
  m_OddFirst->setEnabled(c_OddFirst->isEnabled());
  m_EvenInReverseOrder->setChecked(c_EvenInReverseOrder->checkState() != Qt::Unchecked);
  m_EvenInReverseOrder->setEnabled(c_EvenInReverseOrder->isEnabled());
  m_DocsSeparate->setChecked(c_DocsSeparate->isChecked());
  m_DocsSeparate->setEnabled(c_DocsSeparate->isEnabled());
  m_StopPages->setChecked(c_StopPages->checkState() != Qt::Unchecked);
  const int angle = cb_PageAngle->currentIndex();
  // If no angle is selected the index is -1, and no entry is ticked.
  for (int i = 0; i < 4; ++i) m_AnglePage[i]->setChecked(i == angle);
  m_AnglePageForAll->setChecked(cb_AnglePageForAll->isChecked());
  m_AutoAdjust->setChecked(rb_AutoAdjust->isChecked());
  m_OryginalSize->setChecked(rb_OrginalSize->isChecked());
  m_InScale->setChecked(rb_InScale->isChecked());
  // At most one of this pair is ticked: the radio button turns the pair on, and c_proportional
  // decides which.
  m_fitToPages->setChecked(rb_fitToPages->isChecked() && !c_proportional->isChecked());
  m_fitToPagesProportional->setChecked(rb_fitToPages->isChecked() && c_proportional->isChecked());
  m_SizePageForAll->setChecked(cb_SizePageForAll->isChecked());
  m_MoveHorz->setEnabled(e_MoveHorz->isEnabled());
  m_MoveVert->setEnabled(e_MoveVert->isEnabled());
  m_PositionPageForAll->setChecked(cb_PositionPageForAll->isChecked());
  m_MoveHorzDuoPage->setEnabled(DualPageMode());
  m_MoveVertDuoPage->setEnabled(DualPageMode());
  m_CloseDualPageParams->setEnabled(DuoPageParamsOpen());
  // The two PDF options are read from the frame's fields rather than from a control.
  m_RunLaunchPDF->setChecked(FPDFAutoLaunch);
  m_RunOpenFolderPDF->setChecked(FPDFOpenFolder);
}

// Rows are looked up in Grid, so the controls must already be laid out there when this is called.
void TPlexo2VCLCustomPrinterFrame::BuildBalloons(QGridLayout& Grid) {
  namespace hints = printer_frame_hints;
  const QPixmap image = style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(QSize(16, 16));
  // An image beside the row of Subject, in the grid's third column.
  auto place = [&](QWidget* subject, const QString& text) {
    auto* label = new QLabel(this);
    label->setPixmap(image);
    int row = 0, column = 0, rows = 0, columns = 0;
    // indexOf finds only direct items of Grid and gives -1 for anything else, in which case the
    // row stays 0. A subject nested in a panel therefore has to be represented by that panel.
    const int at = Grid.indexOf(subject);
    if (at >= 0) Grid.getItemPosition(at, &row, &column, &rows, &columns);
    // Columns count from 0, so this is the third one. Column 3 is used by the pictures from
    // BuildImages.
    Grid.addWidget(label, row, 2);
    BalloonHint1.Attach(label, text);
    return label;
  };
  i_HelpOrientation = place(r_Portrait, hints::kOrientation);
  i_HelpPagesText = place(e_Pages, hints::kPagesText);
  i_HelpPages = place(c_DualModePage, hints::kPages);
  i_HelpStops = place(c_StopPages, hints::kStops);
  i_HelpLayers = place(cb_Layers, hints::kLayers);
  i_HelpSize = place(p_sizepanel, hints::kSize);
  i_HelpPosition = place(l_MoveHorz, hints::kPosition);
}

}  // namespace app

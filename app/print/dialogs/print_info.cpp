/*
 * Collects a job's messages as HTML, shows them in a small always-on-top window, and asks for a
 * printer in a separate dialog. TPrintInfo holds the texts and a count of open requests, and each
 * change of the texts renders the whole buffer again through Reload. AddText and Clear do nothing
 * while there is no window, so Open has to come first. The stop button just calls the job's
 * OnBreak; ending the work is up to that handler.
 */
#include "app/print/dialogs/print_info.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/framework/util/dialogs/dialog_service.h"

namespace app {

TPrintInfoForm::TPrintInfoForm(TPrintInfo& Info, QWidget* Owner)
    : QWidget(Owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("Status wyduku"));
  // A window closed by the user is destroyed too. FForm is a QPointer and turns null then, so
  // later texts are dropped instead of reaching a dead window.
  setAttribute(Qt::WA_DeleteOnClose);
  HTMLInfo = new QTextBrowser(this);
  HTMLInfo->setFrameShape(QFrame::Box);
  HTMLInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HTMLInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  HTMLInfo->setTextInteractionFlags(Qt::NoTextInteraction);
  HTMLInfo->setOpenLinks(false);
  QFont font(QStringLiteral("Arial CE"));
  font.setPointSize(8);
  HTMLInfo->document()->setDefaultFont(font);
  BtnStop = new QPushButton(QStringLiteral("Przerwij"), this);
  // OnBreak is looked up at the click, so the job may set it after Open.
  connect(BtnStop, &QPushButton::clicked, this, [&Info] {
    if (Info.OnBreak) Info.OnBreak(Info);
  });
  resize(300, 200);
}

// Places the children by hand, as there is no layout. In a 300 x 200 window an 80 x 24 button goes
// to (110, 174) and the text gets 292 x 168 at (4, 4).
void TPrintInfoForm::PlaceControls() {
  const QSize b = BtnStop->sizeHint();
  BtnStop->setGeometry((width() - b.width()) / 2, height() - 2 - b.height(), b.width(), b.height());
  const int left = 4;
  HTMLInfo->setGeometry(left, left, width() - 2 * left, BtnStop->y() - 2 - left);
}

void TPrintInfoForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceControls();
}

// The frame width is used so that the border stays on the screen too. QRect::right() is the last
// pixel inside, hence the + 1.
void TPrintInfoForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The top right corner of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().right() + 1 - frameGeometry().width(), 0);
  PlaceControls();
}

TPrintInfo::TPrintInfo(QObject* Owner) : QObject(Owner) {}

// The window's button refers to this object, so the window must not outlive it.
TPrintInfo::~TPrintInfo() { delete FForm.data(); }

void TPrintInfo::Open() {
  ++FOpenCount;
  // Nested requests only count; the first one builds the window and shows the texts kept from
  // before.
  if (FOpenCount > 1) return;
  if (FForm.isNull()) FForm = new TPrintInfoForm(*this, QApplication::activeWindow());
  Reload();
  if (FForm->isHidden()) FForm->show();
}

void TPrintInfo::Close() {
  // A surplus Close leaves the count at 0, so the next Open still builds a window.
  if (FOpenCount > 0) --FOpenCount;
  if (FOpenCount == 0 && !FForm.isNull()) {
    // The window frees itself when closed.
    FForm->close();
    // With WA_DeleteOnClose, close() leaves the deletion to the event loop. Deleting here makes
    // FForm null at once, so an Open that follows directly makes a fresh window.
    delete FForm.data();
  }
}

void TPrintInfo::AddText(QString S) {
  if (FForm.isNull()) return;
  if (FAutoBr) S += QStringLiteral("<br>");
  if (FCenter) S = QStringLiteral("<center>") + S + QStringLiteral("</center>");
  FBufor << S;
  Reload();
}

void TPrintInfo::Clear() {
  if (FForm.isNull()) return;
  FBufor.clear();
  Reload();
}

void TPrintInfo::Reload() {
  if (FForm.isNull()) return;
  FForm->HTMLInfo->setHtml(FBufor.join(QString()));
  QScrollBar* bar = FForm->HTMLInfo->verticalScrollBar();
  // setHtml goes back to the top; the newest text is at the end.
  bar->setValue(bar->maximum());
  FForm->HTMLInfo->viewport()->update();
}

TPrinterSelectDialog::TPrinterSelectDialog(const QString& Current, QWidget* Owner)
    : QDialog(Owner) {
  setWindowTitle(QStringLiteral("Wybór drukarki"));
  auto* label = new QLabel(QStringLiteral("Drukarka"), this);
  c_PrinterList = new QComboBox(this);
  c_PrinterList->setMaxVisibleItems(20);
  c_PrinterList->setToolTip(QStringLiteral("Lista do wyboru drukarki"));
  const QStringList names = QPrinterInfo::availablePrinterNames();
  c_PrinterList->addItems(names);
  const QString current = Current.isEmpty() ? QPrinterInfo::defaultPrinterName() : Current;
  // A name that is not installed gives index -1: nothing is selected, and SelectClick refuses
  // until the user picks a printer.
  c_PrinterList->setCurrentIndex(names.indexOf(current));
  b_Select = new QPushButton(QStringLiteral("Wybierz"), this);
  b_Select->setDefault(true);
  b_Cancel = new QPushButton(QStringLiteral("Anuluj"), this);
  connect(b_Select, &QPushButton::clicked, this, &TPrinterSelectDialog::SelectClick);
  connect(b_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(c_PrinterList);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(b_Select);
  buttons->addWidget(b_Cancel);
  layout->addLayout(buttons);
}

void TPrinterSelectDialog::SelectClick() {
  if (c_PrinterList->currentIndex() < 0) {
    DialogService().MessageBox(this, QStringLiteral("Proszę wybrać drukarkę."),
                               QStringLiteral("UWAGA !"), MB_OK | MB_ICONERROR);
    return;
  }
  accept();
}

bool ExecutePrinterSelectDialog(QString& PrinterName, QWidget* Owner) {
  TPrinterSelectDialog dialog(PrinterName, Owner);
  const bool ok = DialogService().ExecDialog(dialog) == QDialog::Accepted;
  // No selection stands for the system's default printer.
  if (ok) PrinterName = dialog.c_PrinterList->currentText();
  return ok;
}

}  // namespace app

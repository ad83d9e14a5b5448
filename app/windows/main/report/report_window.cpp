/*
 * Displays the report's lines as HTML and carries out the user's commands on them. New lines
 * collect in memo1, and a single-shot timer later puts them into the viewer in one go. Saving
 * works from memo1, while printing, copying and mailing work from the viewer. The window and its
 * report point at each other, so each way the window ends has to tell the report once.
 */
#include "app/windows/main/report/report_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/mail_service.h"
#include "app/framework/util/text/code_page.h"
#include "app/windows/main/report/import_report.h"

namespace app {

namespace {

// The delay after the last new line before the viewer shows them, so that
// a burst of lines is laid out once.
constexpr int kRaportRefreshDelayMs = 200;

QString RaportApplicationTitle() { return QGuiApplication::applicationDisplayName(); }

}  // namespace

Tform_Raport::Tform_Raport(TRaport* Report) : QWidget(nullptr), FReport(Report) {
  setObjectName(QStringLiteral("form_Raport"));
  setWindowTitle(QStringLiteral("Raport"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(520, 420);
  auto* layout = new QVBoxLayout(this);
  HTMLViewer1 = new QTextBrowser(this);
  HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
  // Otherwise a click on a link in the report would load its target into the viewer in place of
  // the report.
  HTMLViewer1->setOpenLinks(false);
  HTMLViewer1->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(HTMLViewer1);
  auto* buttons = new QHBoxLayout;
  const auto button = [this, buttons](QPushButton*& b, const char* name, const QString& text,
                                      void (Tform_Raport::*click)()) {
    b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, click);
    buttons->addWidget(b);
  };
  button(b_Zapisz, "b_Zapisz", QStringLiteral("&Zapisz"), &Tform_Raport::b_ZapiszClick);
  button(b_Drukuj, "b_Drukuj", QStringLiteral("&Drukuj raport"), &Tform_Raport::b_DrukujClick);
  button(b_Kopiuj, "b_Kopiuj", QStringLiteral("&Kopiuj"), &Tform_Raport::b_KopiujClick);
  button(b_WyslijRaport, "b_WyslijRaport", QStringLiteral(u"Wyślij raport"),
         &Tform_Raport::b_WyslijRaportClick);
  layout->addLayout(buttons);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->addAction(QStringLiteral("Zapisz do pliku"), this, &Tform_Raport::b_ZapiszClick);
  PopupMenu1->addAction(QStringLiteral("Drukuj"), this, &Tform_Raport::b_DrukujClick);
  PopupMenu1->addAction(QStringLiteral("Zapisz do schowka"), this, &Tform_Raport::b_KopiujClick);
  PopupMenu1->addAction(QStringLiteral("Wyslij raport pocztą"), this,
                        &Tform_Raport::b_WyslijRaportClick);
  PopupMenu1->addAction(QStringLiteral("Zamknij raport"), this, &QWidget::close);
  connect(HTMLViewer1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(HTMLViewer1->mapToGlobal(at)); });

  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(kRaportRefreshDelayMs);
  connect(Timer1, &QTimer::timeout, this, &Tform_Raport::Timer1Timer);
}

Tform_Raport::~Tform_Raport() {
  // FReport is null here when closeEvent has already told the report, so the report is not told
  // twice.
  if (FReport != nullptr) FReport->WindowGoes(this);
}

void Tform_Raport::ShowWithoutFocus() {
  setAttribute(Qt::WA_ShowWithoutActivating);
  show();
}

void Tform_Raport::ShowLines(const QStringList& Lines) {
  // Lines are only ever appended: those past the shown count are new.
  for (qsizetype i = memo1.size(); i < Lines.size(); ++i)
    memo1.append(Lines[i] + QStringLiteral("<br>"));
  // Starting a running timer begins its 200 ms again, so lines that keep coming faster put the
  // display off; TRaport::Refresh calls Timer1Timer directly to show them at once.
  Timer1->start();
}

void Tform_Raport::Timer1Timer() {
  // Matters when called directly: a timeout still pending would lay the same text out once more.
  Timer1->stop();
  HTMLViewer1->setHtml(memo1.join(QString()));
  QScrollBar* bar = HTMLViewer1->verticalScrollBar();
  bar->setValue(bar->maximum());
}

QString Tform_Raport::SelectedOrAllText() const {
  const QTextCursor cursor = HTMLViewer1->textCursor();
  QString text =
      cursor.hasSelection() ? cursor.selection().toPlainText() : HTMLViewer1->toPlainText();
  // The line break that ends the last line is no text of the report.
  while (text.endsWith(u'\n')) text.chop(1);
  return text;
}

// Writes memo1 and not the viewer's text, so lines still waiting for the timer are saved too. The
// window is hidden, not closed, which keeps the report, and it comes back whether the save was
// done, cancelled or failed.
void Tform_Raport::b_ZapiszClick() {
  // The save dialog is not to be covered by the report.
  hide();
  QFileDialog save(this, QStringLiteral("Zapisz raport do pliku"));
  save.setAcceptMode(QFileDialog::AcceptSave);
  save.setNameFilter(QStringLiteral("Pliki html (*.html);;Wszystkie pliki (*)"));
  if (DialogService().ExecDialog(save) == QDialog::Accepted && !save.selectedFiles().isEmpty()) {
    // The charset named here has to agree with the bytes StringToAnsi writes below. The title is
    // escaped because a program name may hold characters that have a meaning in HTML.
    QStringList text{QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" "
                                    "content=\"text/html; charset=windows-1250\"><title>%1</title>"
                                    "</head><body>")
                         .arg(RaportApplicationTitle().toHtmlEscaped())};
    text << memo1 << QStringLiteral("</body></html>");
    QFile file(save.selectedFiles().front());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(StringToAnsi(text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) < 0)
      DialogService().MessageBox(
          this, QStringLiteral(u"Nie można zapisać pliku %1.").arg(save.selectedFiles().front()),
          QStringLiteral("UWAGA !"), MB_OK | MB_ICONERROR);
  }
  ShowWithoutFocus();
}

void Tform_Raport::b_DrukujClick() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return;
  HTMLViewer1->document()->print(&printer);
}

void Tform_Raport::b_KopiujClick() { QApplication::clipboard()->setText(SelectedOrAllText()); }

void Tform_Raport::b_WyslijRaportClick() {
  // Taken before the question is asked: a timeout while it is open would set the HTML again and
  // lose the user's selection.
  const QString text = SelectedOrAllText();
  // Yes fills in the help desk's address, No leaves the recipient empty, and Cancel ends the
  // command; No is the default button.
  const int answer = DialogService().MessageBox(
      this, QStringLiteral(u"Czy wysłać raport do Pomocy technicznej Orvex?"),
      QStringLiteral("Wysyłanie raportu."), MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
  if (answer == IDCANCEL) return;
  const QString to = answer == IDYES ? QString::fromLatin1(kRaportSupportAddress) : QString();
  SendMailMAPI(to, QString(), QStringLiteral("Raport z programu: ") + RaportApplicationTitle(),
               this, true, QString(), text);
}

void Tform_Raport::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Closing clears the report, which frees the window.
  if (event->isAccepted() && FReport != nullptr) {
    // The report is told first, so it drops its lines and a later line opens a new window.
    // Clearing FReport keeps the destructor from telling it again, and deleteLater is needed
    // because the window is still inside its own event handler.
    TRaport* report = FReport;
    report->WindowGoes(this);
    FReport = nullptr;
    deleteLater();
  }
}

}  // namespace app

/*
 * Decides at start-up whether to look for a newer program version, fetches the version list, shows
 * it as an HTML page and downloads and starts the setup picked there. A timer or changed settings
 * post a message to the window instead of running the check directly. The check fills one version
 * list shared by the whole process, and a click on the page's link is looked up in that same list.
 * From then on the download's progress notices drive the work up to starting the setup and closing
 * the program's window. The window's own methods at the end only pass calls on to the updater
 * object.
 */
#include "app/windows/document/formul_window_update.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <exception>
#include <memory>
#include <stdexcept>

#include "app/document/help/field_help.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/windows/window_message.h"
#include "app/net/update_download.h"
#include "app/windows/document/formul_window.h"

namespace app {

namespace {

// Written in capitals because LinkClick compares it with the link in upper case. The page itself
// writes "cmd:LoadSetup&", which has the same length.
constexpr char kLoadSetup[] = "CMD:LOADSETUP&";

// The list is created on first use and lives until the program ends, so all document windows share
// it. Asking whether it exists does not create it.
std::unique_ptr<TListVersions>& VersionListHolder() {
  static std::unique_ptr<TListVersions> list;
  return list;
}

// Without program settings the answer is an empty text. Timer2Timer takes an empty "AutoUpdate" as
// permission to check.
QString Param(const char* key) {
  TApliParams* params = GetApliParams();
  return params != nullptr ? params->GetParam(QString::fromLatin1(key)).toString() : QString();
}

void SetParam(const char* key, const QString& value) {
  if (TApliParams* params = GetApliParams()) params->SetParam(QString::fromLatin1(key), value);
}

// A date that is missing or not in the form "2024-03-05" is shown as "0", so raw text from the
// list never reaches the page through this function.
QString ShortDate(const QString& text) {
  const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
  return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QStringLiteral("0");
}

// The question before the first automatic check.
class TPytanieOAktualizacje : public QDialog {
 public:
  explicit TPytanieOAktualizacje(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Pytanie o pobranie informacji"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Czy mogę sprawdzić dostępność aktualizacji programu?"), this));
    Remember = new QCheckBox(QStringLiteral("Zapamiętaj odpowiedź i nie pytaj więcej"), this);
    Remember->setObjectName(QStringLiteral("Remember"));
    layout->addWidget(Remember);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Tak"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Nie"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
  }
  // Read by Timer2Timer after the dialog has closed, whichever button closed it.
  QCheckBox* Remember = nullptr;
};

}  // namespace

TListVersions& SharedVersionList() {
  auto& list = VersionListHolder();
  if (!list) list = std::make_unique<TListVersions>();
  return *list;
}

bool SharedVersionListExists() { return static_cast<bool>(VersionListHolder()); }

// Relies on the order of the list: entry 0 supplies the setup link and is headed as the newest
// version. The address and version number are escaped here, while the description goes in just as
// EscapedDescription returns it.
QString UpdatePageHtml(const TListVersions& list) {
  QString html = QStringLiteral(
      "<html><head><title>Co nowego?</title><link rel=\"stylesheet\" "
      "href=\"UpgradeHistory.css\" type=\"text/css\"></head><body><small>"
      "<h3>Co nowego w programie?</h3>");
  if (list.Count() > 0) {
    html += QStringLiteral("<p></p><a href=\"cmd:LoadSetup&") +
            list.GetItems(0).url.toHtmlEscaped() +
            QStringLiteral("\">Instalator aktualizacji do pobrania &gt;&gt;</a><p></p>");
  }
  html += QStringLiteral("<ul>");
  for (int i = 0; i < list.Count(); ++i) {
    const TRecordVersion r = list.GetItems(i);
    html += QStringLiteral("<li>");
    html += i == 0 ? QStringLiteral("<b>Najnowsza wersja</b> ") : QStringLiteral("wersja ");
    html += r.wersja.toHtmlEscaped() + QStringLiteral(" z dnia ") + ShortDate(r.data) +
            QStringLiteral(": <ul>");
    const QString description = EscapedDescription(r);
    if (!description.isEmpty()) html += description;
    html += QStringLiteral("</ul></li>");
  }
  html += QStringLiteral("</ul></body></html>");
  return html;
}

// The timer is only prepared here, not started. It repeats by nature, but its handler stops it
// first and starts it again only when it has to wait.
TFormulWindowUpdate::TFormulWindowUpdate(TFrame_FormulWindow& window) : FWindow(window) {
  Timer2.setInterval(1000);
  Timer2.setSingleShot(false);
  connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
  QObject::connect(FWindow.btn_Break, &QPushButton::clicked, this, [this] { Break(); });
}

TFormulWindowUpdate::~TFormulWindowUpdate() {
  if (FKelt2LIBDownloadFiles) {
    // The workers' last notices must not reach a window that is gone.
    FKelt2LIBDownloadFiles->SetOnProgress({});
    FKelt2LIBDownloadFiles->BreakAll();
    FKelt2LIBDownloadFiles = {};
  }
}

// --- the start-up decision -------------------------------------------------

void TFormulWindowUpdate::Timer2Timer() {
  Timer2.stop();
  if (!FWindow.AutoUpdateActive()) return;
  QWidget* form = FWindow.window();
  // A frame that is its own top-level window has not been placed in the program's window yet, so
  // this case waits too.
  if (form == &FWindow || !form->isActiveWindow()) {
    // Asked again a second later, once the program's window is in front.
    Timer2.start();
    return;
  }
  const QString autoUpdate = Param("AutoUpdate");
  const bool checkAllowed = autoUpdate.isEmpty() || autoUpdate == QLatin1String("2");
  if (Param("AutoUpdateQuery") != QLatin1String("2")) {
    if (!checkAllowed) return;
    TPytanieOAktualizacje question(form);
    const bool yes = DialogService().ExecDialog(question) == QDialog::Accepted;
    const bool remember = question.Remember->isChecked();
    // A plain yes checks this once and asks again next time. A remembered yes leaves "AutoUpdate"
    // as it is, which already allows the check. A remembered no stores "1", so later starts stay
    // silent. A no that is not remembered changes nothing.
    if (yes) PostWindowMessage(&FWindow, WM_USER + kUpdateCheckMessageOffset, 1, 0);
    if (!yes && remember) SetParam("AutoUpdate", QStringLiteral("1"));
    if (remember) SetParam("AutoUpdateQuery", QStringLiteral("2"));
    return;
  }
  if (checkAllowed) PostWindowMessage(&FWindow, WM_USER + kUpdateCheckMessageOffset, 1, 0);
}

// Has to run before the settings dialog can change "AutoUpdate", because ParamsUse compares the
// new value with the one noted here.
void TFormulWindowUpdate::BeforeParamsDialog() {
  jestautoUpdate = Param("AutoUpdate") == QLatin1String("2");
}

void TFormulWindowUpdate::ParamsUse() {
  const bool now = Param("AutoUpdate") == QLatin1String("2");
  // Only the change to "2" starts a check: from empty to "2" posts the message, from "2" to "2"
  // does not. Noting the new state afterwards keeps a second call from posting again.
  if (now && !jestautoUpdate)
    PostWindowMessage(&FWindow, WM_USER + kUpdateCheckMessageOffset, 1, 0);
  jestautoUpdate = now;
}

// --- the check -------------------------------------------------------------------

void TFormulWindowUpdate::ShowInfo(bool show) {
  FWindow.InfoPanel->setText(
      QStringLiteral("Trwa sprawdzanie dostępności\n\naktualizacji programu"));
  FWindow.InfoPanel->setAlignment(Qt::AlignCenter);
  FWindow.InfoPanel->setVisible(show);
  if (show) {
    FWindow.InfoPanel->raise();
    // The fetch that follows holds up the event loop, so the panel must be painted now. User input
    // is left out, so no click can start something else in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

// Does nothing while a setup download is running or when the window supplies no product. The
// information panel is hidden on the failing path as well, before the exception goes on to the
// caller.
void TFormulWindowUpdate::Check(bool asked_by_user) {
  if (Running()) return;
  QString product;
  if (FWindow.OnGetDadevurURL) FWindow.OnGetDadevurURL(FWindow, product);
  if (product.isEmpty()) return;
  ShowInfo(true);
  try {
    CheckNow(product, asked_by_user);
  } catch (...) {
    ShowInfo(false);
    throw;
  }
  ShowInfo(false);
}

void TFormulWindowUpdate::CheckNow(const QString& product, bool asked_by_user) {
  TListVersions& list = SharedVersionList();
  bool fetched = false;
  {
    // The inner block ends the wait cursor before a message box can appear.
    TWaitCursor busy;
    fetched = GetVersionList(product, QString(), list, Param("Internet_Settings").toLatin1());
  }
  // A failed connection is reported for automatic checks too, whereas an empty result is mentioned
  // only to a user who asked.
  if (!fetched) {
    DialogService().MessageBox(
        &FWindow,
        QStringLiteral(
            "Wystąpił błąd połączenia z serwerem danych.\nProgram nie mógł pobrać informacji o "
            "dostępności aktualizacji. Należy sprawdzić ustawienia połaczenia internetowego i "
            "zapory internetowej (\"firewall\")."),
        QStringLiteral("Uwaga!"), MB_OK | MB_ICONERROR);
    return;
  }
  try {
    list.Filtruj();
    if (list.Count() > 0) {
      if (list.GetItems(list.Count() - 1).url.isEmpty())
        throw std::runtime_error("a version without its setup file");
      const QString html = UpdatePageHtml(list);
      // The page's setup link comes back to this window.
      const QPointer<TFrame_FormulWindow> window(&FWindow);
      if (HelpServices().ShowHTMLStringInHelp)
        HelpServices().ShowHTMLStringInHelp(&FWindow, html, [window](const QString& link) {
          return window && window->UpdateLinkClick(link);
        });
    } else if (asked_by_user) {
      DialogService().MessageBox(&FWindow, QStringLiteral("Brak nowszej wersji programu."),
                                 QApplication::applicationDisplayName(),
                                 MB_OK | MB_ICONINFORMATION);
    }
  } catch (const std::exception&) {
    DialogService().MessageBox(
        &FWindow,
        QStringLiteral("Wystąpił błąd w pobranych danych o dostępności aktualizcji programu.\n"
                       "Program nie potrafi określić przyczyny błędu. Prosimy o zawiadomienie "
                       "pomocy technicznej"),
        QStringLiteral("Uwaga!"), MB_OK | MB_ICONERROR);
  }
}

// --- the setup download ---------------------------------------------------------

void TFormulWindowUpdate::ShowProgress(bool show) {
  // The label is made on the first call and found by its object name afterwards. It goes to the
  // front of the panel's layout, which must be a QHBoxLayout for the cast to hold.
  auto* label = FWindow.ProgressPanel->findChild<QLabel*>(QStringLiteral("ProgressLabel"));
  if (label == nullptr) {
    label = new QLabel(FWindow.ProgressPanel);
    label->setObjectName(QStringLiteral("ProgressLabel"));
    static_cast<QHBoxLayout*>(FWindow.ProgressPanel->layout())->insertWidget(0, label);
  }
  label->setText(QStringLiteral("Pobieranie aktualizacji programu"));
  FWindow.ProgressPanel->setVisible(show);
  if (show) FWindow.ProgressPanel->raise();
}

// False means the link is not a setup link and somebody else may handle it. True means it was
// dealt with, even when the download could not start or one was already running.
bool TFormulWindowUpdate::LinkClick(const QString& link) {
  const QString prefix = QString::fromLatin1(kLoadSetup);
  if (!link.toUpper().startsWith(prefix)) return false;
  if (Running()) return true;
  // Cut from the link as given, not from its upper-case copy, since the comparison with the list's
  // addresses respects letter case.
  const QString url = link.mid(prefix.size());
  // Only a file the version list names, with its SHA-256, is fetched: the
  // page's link picks the entry, it never names a file of its own.
  TRecordVersion record;
  bool listed = false;
  if (SharedVersionListExists()) {
    const TListVersions& list = SharedVersionList();
    for (int i = 0; i < list.Count() && !listed; ++i) {
      if (list.GetItems(i).url != url) continue;
      record = list.GetItems(i);
      listed = true;
    }
  }
  QString error;
  QString destination;
  vaxo::IPtr<TKelt2LIBDownloadFiles> files;
  // An address that is not in the list leaves both the download and the error text empty, so the
  // message below falls back to naming the address.
  if (listed)
    files =
        PrepareUpdateDownload(record, Param("Internet_Settings").toLatin1(), destination, error);
  if (!files) {
    DialogService().MessageBox(
        &FWindow,
        error.isEmpty() ? QStringLiteral("Pliku %1 nie udało się pobrać").arg(url) : error,
        QStringLiteral("Uwaga!"), MB_OK | MB_ICONERROR);
    return true;
  }
  // All the state Progress reads is set before Download is called, because notices can arrive as
  // soon as it runs.
  FKelt2LIBDownloadFiles = files;
  FSetupFileName = destination;
  FSetupSha256 = record.sha256;
  ShowProgress(true);
  FProgressBreak = false;
  FFirstProgress = true;
  files->SetOnProgress([this](IKelt2LIBDownloadFiles*, int index, bool&, bool& break_all) {
    Progress(index, break_all);
  });
  if (QWidget* form = FWindow.window()) form->raise();
  if (!files->Download(false)) EndDownload(true);
  return true;
}

// Handles both kinds of notice: an index from 0 up reports one file's progress, a negative one the
// end of the whole download. Once EndDownload has let the list go, late notices are ignored.
void TFormulWindowUpdate::Progress(int file_index, bool& break_all) {
  if (!FKelt2LIBDownloadFiles) return;
  if (FFirstProgress) {
    // Cleared before the question is asked, so a notice that arrives while its dialog is open does
    // not ask again.
    FFirstProgress = false;
    // The setup program closes this one: changed data is asked about first.
    if (!FWindow.CloseQuery()) FProgressBreak = true;
  }
  if (file_index >= 0) {
    const auto file = FKelt2LIBDownloadFiles->GetFiles(file_index);
    // The bar counts in int, so larger sizes are capped. For a file of 3,000,000,000 bytes the
    // range ends at 2,147,483,647, and the bar is full from that position on. A size of 0 gives
    // the range 0 to 0, which QProgressBar shows as a busy indicator.
    FWindow.ProgressBar->setRange(0, static_cast<int>(std::min<qint64>(file->GetSize(), INT_MAX)));
    FWindow.ProgressBar->setValue(
        static_cast<int>(std::min<qint64>(file->GetProgressPosition(), INT_MAX)));
    // A break only raises the flag here. The file is removed later, when the closing notice
    // arrives with a negative index.
    if (FProgressBreak) break_all = true;
    return;
  }
  if (FProgressBreak) {
    EndDownload(true);
    return;
  }
  const auto file = FKelt2LIBDownloadFiles->GetFiles(0);
  const auto fileError = file ? file->GetLastError() : vaxo::IPtr<IKelt2LIBDownloadFilesError>();
  // The file must be finished, carry an error object with code 0 and match the listed SHA-256 on
  // disk. A missing error object counts as a failure.
  const bool saved = file && file->GetDownloadIsEnd() && fileError &&
                     fileError->GetErrorCode() == 0 && FileHasSha256(FSetupFileName, FSetupSha256);
  if (!saved) {
    // A file that did not arrive whole and as listed is never started.
    const QString message = fileError && !fileError->GetErrorMessage().isEmpty()
                                ? fileError->GetErrorMessage()
                                : QStringLiteral("Pliku %1 nie udało się pobrać")
                                      .arg(file ? file->GetURL() : QString());
    EndDownload(true);
    DialogService().MessageBox(&FWindow, message, QStringLiteral("Uwaga!"), MB_OK | MB_ICONERROR);
    return;
  }
  // Copied first because EndDownload clears both members. Passing false keeps the file on disk for
  // the start below.
  const QString path = FSetupFileName;
  const QString sha = FSetupSha256;
  EndDownload(false);
  // Asked a second time, since the user could go on editing during the download. A refusal leaves
  // the program open and the setup unstarted.
  if (!FWindow.CloseQuery()) return;
  // 0 means the setup did not start, and the program then stays open.
  if (StartDownloadedProgram(path, sha, {}) == 0) return;
  if (QWidget* form = FWindow.window(); form != &FWindow) form->close();
}

void TFormulWindowUpdate::EndDownload(bool remove_file) {
  if (remove_file && !FSetupFileName.isEmpty()) {
    QFile::remove(FSetupFileName);
    // The file has to go first: rmdir removes only an empty directory, so one that still holds
    // something else stays.
    QDir().rmdir(QFileInfo(FSetupFileName).absolutePath());
  }
  ShowProgress(false);
  if (FKelt2LIBDownloadFiles) {
    // The list may be reporting its end right now (through the handler,
    // which therefore stays): it is let go once its report has returned.
    QMetaObject::invokeMethod(
        this, [files = FKelt2LIBDownloadFiles] { (void)files; }, Qt::QueuedConnection);
  }
  // From here on Progress returns at once, and the cleared name keeps a later call from deleting a
  // file again.
  FKelt2LIBDownloadFiles = {};
  FSetupFileName.clear();
  FSetupSha256.clear();
}

// --- the window's side -----------------------------------------------------------

void TFrame_FormulWindow::Timer2Timer() { FUpdate->Timer2Timer(); }

void TFrame_FormulWindow::CheckForUpdate(bool asked_by_user) { FUpdate->Check(asked_by_user); }

void TFrame_FormulWindow::BeforeParamsDialog() { FUpdate->BeforeParamsDialog(); }

// CheckNow hands this to the help page as its link handler, so the result tells the page whether
// the link was taken care of.
bool TFrame_FormulWindow::UpdateLinkClick(const QString& Link) { return FUpdate->LinkClick(Link); }

QString TFrame_FormulWindow::SetupFileName() const { return FUpdate->SetupFileName(); }

bool TFrame_FormulWindow::SetupDownloadRunning() const { return FUpdate->Running(); }

void TFrame_FormulWindow::ProgressBreakClick() { FUpdate->Break(); }

}  // namespace app

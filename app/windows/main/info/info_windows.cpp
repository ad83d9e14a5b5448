/*
 * Shows the about box, the welcome window and the tips window, and reads the HTML pages the last
 * two display. Pages come through ReadHtmlPages, which asks a replaceable reader first and
 * otherwise looks for the archive in memory, in the program's folder and among the resources. The
 * welcome window decides in its constructor, from what the archives hold, which parts it shows and
 * whether it may appear at the start; ShowOdAutoraAtStart acts on those flags afterwards. One
 * shared pointer keeps track of the current welcome window, which deletes itself on closing.
 */
#include "app/windows/main/info/info_windows.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

#include "app/framework/help/help_service.h"
#include "app/framework/help/hta_file.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/resources/resource_lookup.h"
#include "app/framework/util/system/safe_links.h"
#include "app/framework/util/text/code_page.h"
#include "app/framework/version/version_info.h"
#include "app/modules/year/opp_settings.h"
#include "app/windows/main/info/about_extras.h"
#include "app/windows/main/start/start_files.h"
#include "app/windows/main/start/start_page_links.h"
#include "shared/exception.h"

namespace app {
namespace {

// An empty reader means the default, ReadHtaPages.
THtmlPagesReader& HtmlPagesReaderSlot() {
  static THtmlPagesReader reader;
  return reader;
}

// A QPointer turns null by itself when the window is deleted, so callers can test it without
// knowing how the window was closed.
QPointer<Tform_OdAutora>& WelcomeWindowSlot() {
  static QPointer<Tform_OdAutora> window;
  return window;
}

// An archive can hold other entries than pages; the tips are those ending in ".htm", whatever
// their case.
bool IsTipsHtmPage(const QString& name) {
  return name.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive);
}

// A link of the welcome window: it reads as text and turns blue under the
// mouse. The colour goes in the link's own text, as a label fixes a link's
// colour when it reads the text.
class TWelcomeLink : public QLabel {
 public:
  // Both texts go into the markup as they are, so the caption has to be valid HTML already:
  // callers write "&gt;" for ">".
  TWelcomeLink(const QString& href, const QString& caption, QWidget* parent)
      : QLabel(parent), FHref(href), FCaption(caption) {
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // This also gives the label its first text; until Colour has run, the label is empty.
    Colour(palette().color(QPalette::WindowText));
  }

 protected:
  void enterEvent(QEnterEvent* event) override {
    QLabel::enterEvent(event);
    Colour(Qt::blue);
  }
  void leaveEvent(QEvent* event) override {
    QLabel::leaveEvent(event);
    Colour(palette().color(QPalette::WindowText));
  }

 private:
  void Colour(const QColor& colour) {
    setText(QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>")
                .arg(FHref, colour.name(), FCaption));
  }

  QString FHref;
  QString FCaption;
};

// What the window says while the program carries no texts of its own: who
// it is and where the work starts.
QString WelcomeStartText() {
  vaxo::IPtr<IVersionInfo> info = GetVersionInfo();
  QString product = info->GetProductName();
  // The greeting needs a name even when the version information has none.
  if (product.isEmpty()) product = QStringLiteral("Vaxo2018NG");
  return QStringLiteral(
             "<h3>Witamy w programie %1</h3>"
             "<p>Program służy do wypełniania, obliczania, sprawdzania, drukowania i zapisywania "
             "zeznań podatkowych PIT za 2018 rok wraz z załącznikami.</p>"
             "<p>Aby rozpocząć, wybierz przycisk <b>Nowe zeznanie</b> i odpowiedz na pytania "
             "kreatora. Zapisane wcześniej zeznanie otworzysz przyciskiem <b>Otwórz zapisane "
             "zeznanie</b>.</p>"
             "<p>Wpisuj dane w pola formularza tak, jak na papierowym druku; program sam "
             "wylicza pola zależne i pokazuje na dole okna listę błędów i ostrzeżeń.</p>")
      .arg(product.toHtmlEscaped());
}

// Entry names are compared without regard to case, as elsewhere in this file.
bool HasPage(const std::vector<THtmlPage>& pages, const QString& name) {
  return std::any_of(pages.begin(), pages.end(), [&](const THtmlPage& p) {
    return p.first.compare(name, Qt::CaseInsensitive) == 0;
  });
}

}  // namespace

int ShowTextNotAvailable() {
  return AppMessageBox(TextNotAvailableMessage(), QStringLiteral("UWAGA !"),
                       MB_OK | MB_ICONINFORMATION);
}

// --- the about box ------------------------------------------------------------

QString AboutProgramLine(const QString& product, const QString& version, const QString& comments) {
  return QStringLiteral("%1 %2\r\n%3").arg(product, version, comments);
}

QString AboutVersionLine(const QString& file, const QString& version, const QDate& date) {
  // Day and month have two digits: 5 March 2019 is shown as "05-03-2019".
  return QStringLiteral("%1: %2 z dnia: %3")
      .arg(file, version, date.toString(QStringLiteral("dd-MM-yyyy")));
}

Tform_info::Tform_info(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("form_info"));
  setWindowTitle(QStringLiteral("O programie"));
  auto* layout = new QVBoxLayout(this);
  Tabs = new QTabWidget(this);
  Tabs->setObjectName(QStringLiteral("PageControl1"));
  auto* program = new QWidget(Tabs);
  auto* programLayout = new QVBoxLayout(program);
  l_Apl = new QLabel(program);
  l_Apl->setObjectName(QStringLiteral("l_Apl"));
  l_Version = new QLabel(program);
  l_Version->setObjectName(QStringLiteral("l_Version"));
  programLayout->addWidget(l_Apl);
  programLayout->addWidget(l_Version);
  // Added after the two labels, so the contacts stand below them; the labels get their texts
  // further down.
  AddAboutContacts(*program, *programLayout);
  Tabs->addTab(program, QStringLiteral("O programie"));
  Tabs->addTab(new TFrame_LibrariesInfo(Tabs), QStringLiteral("Biblioteki"));
  Tabs->setCurrentIndex(0);
  layout->addWidget(Tabs);
  vaxo::IPtr<IVersionInfo> info = GetVersionInfo();
  l_Apl->setText(
      AboutProgramLine(info->GetProductName(), info->GetProductVersion(), info->GetComments()));
  // The version information may give a full path; only the file's name is shown.
  l_Version->setText(AboutVersionLine(QFileInfo(info->GetFileName()).fileName(),
                                      info->GetFileVersion(), info->GetVerFileDate().date()));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignRight);
}

// --- pages --------------------------------------------------------------------

THtmlPagesReader SetHtmlPagesReader(THtmlPagesReader reader) {
  // The former reader is handed back so that a caller can restore it later. An empty reader brings
  // back the reading of archives.
  THtmlPagesReader previous = std::move(HtmlPagesReaderSlot());
  HtmlPagesReaderSlot() = std::move(reader);
  return previous;
}

std::vector<THtmlPage> ReadHtaPages(const QString& archive) {
  std::vector<THtmlPage> pages;
  try {
    tHTAFile hta;
    // The first source that has the archive wins: a file held in memory, then one in the program's
    // folder, then the built-in resource. An archive in memory thus replaces the built-in texts
    // without touching any file.
    if (QBuffer* memory = GetMemFile(archive)) {
      hta.LoadFromStream(*memory);
    } else if (const QString file = ProgramFolderFile(archive); QFileInfo(file).isFile()) {
      hta.LoadFromFile(file);
    } else {
      // The program carries its own texts among its resources.
      QBuffer resource;
      // Opened for both directions, as the resource is first written into the buffer and then read
      // from it as an archive.
      resource.open(QIODevice::ReadWrite);
      // An archive that is found nowhere is no error: the caller gets an empty list.
      if (!LoadResourceToStream(archive, resource)) return pages;
      hta.LoadFromStream(resource);
    }
    for (const QString& name : hta.EntryNames()) {
      // A new buffer for each entry, so that no bytes of the page before remain in it.
      QBuffer page;
      page.open(QIODevice::WriteOnly);
      hta.CopyToStream(page, name);
      pages.emplace_back(name, DecodeTextBytes(page.data()));
    }
  } catch (const vaxo::Exception&) {
    // A damaged archive has no pages to show.
    pages.clear();
  }
  return pages;
}

std::vector<THtmlPage> ReadHtmlPages(const QString& archive) {
  // The reader's answer is final: when it returns no pages, the archives are not tried after it.
  if (HtmlPagesReaderSlot()) return HtmlPagesReaderSlot()(archive);
  return ReadHtaPages(archive);
}

bool TipsPagesAvailable() {
  // Uses the same archive and the same name test as TForm_Tips, so true here means that window has
  // at least one page.
  for (const THtmlPage& p : ReadHtmlPages(QStringLiteral("czyWiesz.hta")))
    if (IsTipsHtmPage(p.first)) return true;
  return false;
}

// --- the welcome window -------------------------------------------------------

void Tform_OdAutora::PageLinkClicked(const QString& link) {
  // The order matters: first the page's own close command, then addresses that may be opened
  // outside, then further pages of the welcome text. Any other link does nothing.
  if (link.compare(QStringLiteral("cmd:close"), Qt::CaseInsensitive) == 0) {
    close();
    return;
  }
  if (IsSafeLink(link)) {
    OpenSafeLink(link);
    return;
  }
  // The welcome page's further pages open in the help window, from the
  // archive that brought the page when there is one.
  if (link.toUpper().startsWith(QLatin1String("ODAUTORA.HTM"))) {
    const QString archive = GetMemFile(QStringLiteral("odAutora.hta")) != nullptr
                                ? QStringLiteral("odAutora.hta")
                                : QStringLiteral("teksty.hta");
    HelpService().ShowHTMLHelp(this, archive, link);
  }
}

Tform_OdAutora::Tform_OdAutora(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("form_OdAutora"));
  setWindowTitle(QStringLiteral("Od autora"));
  // Closing frees the window, so it has to be created with new, and a pointer to it must not be
  // used after it was closed.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  // The OPP link's row is exactly what the frame gains without it.
  layout->setSpacing(0);
  Frame_HTML1 = new QTextBrowser(this);
  Frame_HTML1->setObjectName(QStringLiteral("Frame_HTML1"));
  // Links of the page go to the browser only when they are web addresses.
  Frame_HTML1->setOpenLinks(false);
  // The page is clicked through this handler instead of being followed by the browser widget,
  // which would try to load the link in place.
  connect(Frame_HTML1, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { PageLinkClicked(url.toString()); });
  layout->addWidget(Frame_HTML1, 1);
  Label1 = new TWelcomeLink(
      QStringLiteral("firmy"),
      QStringLiteral("Informacja dla firm i osób wypełniających deklaracje usługowo &gt;&gt;&gt;"),
      this);
  Label1->setObjectName(QStringLiteral("Label1"));
  connect(Label1, &QLabel::linkActivated, this, [this](const QString&) {
    HelpService().ShowHTMLHelp(this, QStringLiteral("teksty.hta"), QStringLiteral("firmy.htm"));
  });
  layout->addWidget(Label1);
  Label2 = new TWelcomeLink(QStringLiteral("programy"),
                            QStringLiteral("Inne programy autora &gt;&gt;&gt;"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  connect(Label2, &QLabel::linkActivated, this, [this](const QString&) {
    HelpService().ShowHTMLHelp(this, QStringLiteral("teksty.hta"), ProductsPage());
  });
  // Texts that do not describe the maker's other programs leave nothing
  // behind the link.
  Label2->setVisible(HasPage(ReadHtmlPages(QStringLiteral("teksty.hta")), ProductsPage()));
  layout->addWidget(Label2);
  Shape3 = new QFrame(this);
  Shape3->setObjectName(QStringLiteral("Shape3"));
  Shape3->setFrameShape(QFrame::Box);
  Shape3->setFixedHeight(kLabel3Height);
  auto* shapeLayout = new QHBoxLayout(Shape3);
  shapeLayout->setContentsMargins(4, 0, 4, 0);
  Label3 = new TWelcomeLink(QStringLiteral("opp"), QStringLiteral("Dane adresowe OPP &gt;&gt;&gt;"),
                            Shape3);
  Label3->setObjectName(QStringLiteral("Label3"));
  connect(Label3, &QLabel::linkActivated, this, [this](const QString&) {
    // The caption depends on the setting: a full title when it is on, otherwise one that speaks of
    // some of the organisations.
    OPPListWindow().ShowList(
        this, OPPNaWylacznosc ? QStringLiteral("Dane OPP") : QStringLiteral("Spis niektórych OPP"),
        QString());
  });
  shapeLayout->addWidget(Label3);
  layout->addWidget(Shape3);
  c_NoStart = new QCheckBox(QStringLiteral("Nie otwieraj tego okna przy starcie."), this);
  c_NoStart->setObjectName(QStringLiteral("c_NoStart"));
  auto* buttons = new QWidget(this);
  buttons->setObjectName(QStringLiteral("p_Buttons"));
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 6, 0, 0);
  b_dalej = new QPushButton(QStringLiteral("Dalej"), this);
  b_dalej->setObjectName(QStringLiteral("b_dalej"));
  OKBtn = new QPushButton(QStringLiteral("&Zamknij"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  row->addWidget(c_NoStart, 1);
  row->addWidget(b_dalej);
  row->addWidget(OKBtn);
  layout->addWidget(buttons);
  resize(560, 420);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Runs once: ShowOdAutoraAtStart starts it, and 100 ms later the window opens modally, when the
  // event loop gets to it.
  Timer1->setSingleShot(true);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &Tform_OdAutora::Timer1Timer);

  // Any scrolling of the page shows the reader knows how to go on.
  connect(Frame_HTML1->verticalScrollBar(), &QScrollBar::valueChanged, b_dalej, &QWidget::hide);
  connect(b_dalej, &QPushButton::clicked, this, [this] {
    QScrollBar* bar = Frame_HTML1->verticalScrollBar();
    // Moves on by the height of the visible part; the scroll bar stops at its end by itself. The
    // change of value also hides this button, through the connection above, so one step with it is
    // enough to make it go.
    bar->setValue(bar->value() + Frame_HTML1->viewport()->height());
  });
  connect(OKBtn, &QPushButton::clicked, this, &QWidget::close);

  // A welcome archive of 10 bytes or less shows nothing; without one the
  // program's own texts greet the user.
  QBuffer* welcome = GetMemFile(QStringLiteral("odAutora.hta"));
  QString page;
  if (welcome == nullptr || welcome->size() > 10) {
    bool found = false;
    // Without an archive in memory both names are tried until the page is found. With one, the
    // loop ends after the first, so the built-in texts are not mixed into the content it brought.
    for (const char* archive : {"odAutora.hta", "teksty.hta"}) {
      const std::vector<THtmlPage> pages = ReadHtmlPages(QString::fromLatin1(archive));
      // The marker entries count only in an archive held in memory. Their presence alone sets the
      // flag; what they contain is not looked at.
      if (welcome != nullptr)
        for (const THtmlPage& p : pages) {
          NoFrame =
              NoFrame || p.first.compare(QStringLiteral("NoFrame.txt"), Qt::CaseInsensitive) == 0;
          AllVisible = AllVisible ||
                       p.first.compare(QStringLiteral("AllVisible.txt"), Qt::CaseInsensitive) == 0;
        }
      for (const THtmlPage& p : pages)
        if (!found && p.first.compare(QStringLiteral("odAutora.htm"), Qt::CaseInsensitive) == 0) {
          page = p.second;
          found = true;
        }
      if (found || welcome != nullptr) break;
    }
    // Without any texts of the program the page would stay blank.
    if (!found && welcome == nullptr) page = WelcomeStartText();
    // The page may be empty here, when an archive in memory has no "odAutora.htm"; the frame is
    // then left blank on purpose of the two tests above, and the start text is not used.
    Frame_HTML1->setHtml(page);
    if (welcome != nullptr) {
      // Disabled as well as hidden, so that it cannot be triggered in any other way.
      b_dalej->hide();
      b_dalej->setEnabled(false);
    }
  }
  if (GetMemFile(QStringLiteral("cele.htm")) == nullptr) {
    // Without the organisations' texts there is nothing behind the link;
    // the page takes its room.
    Shape3->hide();
  }
  // Comes after the parts above were shown or hidden, since it hides what is left of them, and
  // after the page was chosen, since the page's extent gives the window its size.
  if (NoFrame) FitToPage(page);
  TApliParams* params = GetApliParams();
  // The box gets its stored state before the signal is connected, so that restoring it does not
  // write the setting back. Without parameters it stays unchecked.
  c_NoStart->setChecked(params != nullptr &&
                        params->GetParam(QStringLiteral("OdAutora_Check")).toBool());
  connect(c_NoStart, &QCheckBox::toggled, this, [](bool on) {
    if (TApliParams* p = GetApliParams()) p->SetParam(QStringLiteral("OdAutora_Check"), on);
  });
  QBuffer* archive = GetMemFile(QStringLiteral("odAutora.hta"));
  // A missing archive is passed as -1, which keeps it apart from an empty one of size 0: the first
  // does not hide the window, the second does.
  NoVisible = WelcomeArchiveHides(archive != nullptr ? archive->size() : -1);
  // The window just built becomes the one that Instance and the two Show functions find.
  WelcomeWindowSlot() = this;
}

void Tform_OdAutora::FitToPage(const QString& page) {
  // The page is the whole window: no border, no buttons, nothing around it.
  c_NoStart->hide();
  if (QWidget* buttons = findChild<QWidget*>(QStringLiteral("p_Buttons"))) buttons->hide();
  Shape3->hide();
  Label1->hide();
  Label2->hide();
  // Done while the window is still being built: changing the flags of a visible window would hide
  // it.
  setWindowFlag(Qt::FramelessWindowHint, true);
  layout()->setContentsMargins(0, 0, 0, 0);
  Frame_HTML1->setFrameShape(QFrame::NoFrame);
  Frame_HTML1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  Frame_HTML1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Frame_HTML1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Frame_HTML1->document()->setDocumentMargin(0);
  Frame_HTML1->setHtml(page);
  // The page's extent unwrapped, as the viewer lays it out at that width.
  QTextDocument* document = Frame_HTML1->document();
  // A width of -1 turns wrapping off, so the ideal width is that of the longest line. It is
  // rounded up, as a narrower document would wrap that line: 412.3 becomes 413. A height of 200.2
  // then gives 201 + 6 = 207.
  document->setTextWidth(-1);
  const int width = qCeil(document->idealWidth());
  document->setTextWidth(width);
  const int height = qCeil(document->size().height()) + 6;
  setFixedSize(width, height);
}

void Tform_OdAutora::Timer1Timer() {
  Timer1->stop();
  // The modal run can end with this object deleted, after which no member may be touched. The
  // local pointer is what still tells whether the window exists.
  QPointer<Tform_OdAutora> self(this);
  setWindowModality(Qt::ApplicationModal);
  DialogService().ExecDialog(*this);
  // The window frees itself however the modal run ended.
  if (self != nullptr) close();
}

Tform_OdAutora::~Tform_OdAutora() {
  // The pointer is cleared only when it still refers to this window, so that one registered later
  // is not lost.
  if (WelcomeWindowSlot() == this) WelcomeWindowSlot() = nullptr;
}

Tform_OdAutora* Tform_OdAutora::Instance() { return WelcomeWindowSlot(); }

void Tform_OdAutora::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  // The callback runs only for a close that went through; a refused one leaves the window open and
  // is not reported.
  if (event->isAccepted() && FOnCloseForm) FOnCloseForm();
}

// Sizes 0 to 9 hide the window; -1 stands for no archive and does not.
bool WelcomeArchiveHides(qint64 archiveSize) { return archiveSize >= 0 && archiveSize < 10; }

Tform_OdAutora* ShowOdAutora() {
  Tform_OdAutora* w = WelcomeWindowSlot();
  // An open window is brought forward again instead of building a second one, which would also
  // take over the shared pointer.
  if (w == nullptr) w = new Tform_OdAutora(QApplication::activeWindow());
  w->show();
  w->raise();
  return w;
}

Tform_OdAutora* ShowOdAutoraAtStart() {
  Tform_OdAutora* w = WelcomeWindowSlot();
  if (w == nullptr) w = new Tform_OdAutora(QApplication::activeWindow());
  // Tested first, so an archive with this marker shows the window even when the user has ticked
  // the box against it.
  if (w->AllVisible) {
    w->Timer1->start();
    return w;
  }
  if (w->c_NoStart->isChecked() || w->NoVisible) {
    // The flags are known only once the window is built, so it is built and then closed again
    // unseen. Closing frees it, hence the null result instead of the pointer.
    w->close();
    return nullptr;
  }
  w->show();
  return w;
}

// --- the tips window ----------------------------------------------------------

int TipsFirstPage(int count, int random) {
  if (count <= 0) return -1;
  // A single page has its own case because the remainder below would divide by zero. With 5 pages
  // and 13 the result is 13 % 4 = 1; the sign is dropped first, so that the index is not negative.
  if (count == 1) return 0;
  return (random < 0 ? -random : random) % (count - 1);
}

int TipsNextPage(int count, int current) {
  if (count <= 0) return -1;
  // After the last page comes the first: of 3 pages, 0 leads to 1 and 2 leads to 0. A current page
  // outside the range, such as -1 before anything was shown, also gives 0.
  return current + 1 < count && current >= 0 ? current + 1 : 0;
}

int TipsPreviousPage(int count, int current) {
  if (count <= 0) return -1;
  // The mirror of the step forward: of 3 pages, 2 leads to 1 and 0 leads to 2. A current page
  // outside the range gives the last one.
  return current > 0 && current < count ? current - 1 : count - 1;
}

TForm_Tips::TForm_Tips(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("Form_Tips"));
  setWindowTitle(QStringLiteral("Czy wiesz, że ... ?"));
  auto* layout = new QVBoxLayout(this);
  HTMLFrame = new QTextBrowser(this);
  HTMLFrame->setObjectName(QStringLiteral("HTMLFrame"));
  HTMLFrame->setOpenLinks(false);
  connect(HTMLFrame, &QTextBrowser::anchorClicked, this,
          [](const QUrl& url) { OpenSafeLink(url.toString()); });
  layout->addWidget(HTMLFrame, 1);
  auto* row = new QHBoxLayout;
  b_Prev = new QPushButton(QStringLiteral("< Poprzednia"), this);
  b_Prev->setObjectName(QStringLiteral("b_Prev"));
  b_Next = new QPushButton(QStringLiteral("Następna >"), this);
  b_Next->setObjectName(QStringLiteral("b_Next"));
  auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
  row->addWidget(b_Prev);
  row->addWidget(b_Next);
  row->addStretch(1);
  row->addWidget(close);
  layout->addLayout(row);
  connect(b_Prev, &QPushButton::clicked, this, &TForm_Tips::PreviousPage);
  connect(b_Next, &QPushButton::clicked, this, &TForm_Tips::NextPage);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  resize(480, 320);
  // The pages are read once, here, and moved out of the temporary list in the archive's order;
  // turning the pages later does not read the archive again.
  for (THtmlPage& p : ReadHtmlPages(QStringLiteral("czyWiesz.hta")))
    if (IsTipsHtmPage(p.first)) FPages.push_back(std::move(p));
}

QString TForm_Tips::CurrentPage() const {
  // Gives the entry's name, not its text; empty while no page has been shown.
  return FCurrent >= 0 && FCurrent < static_cast<int>(FPages.size()) ? FPages[FCurrent].first
                                                                     : QString();
}

void TForm_Tips::ShowPage(int index) {
  // The page functions return -1 when there are no pages. It ends here, so the buttons do nothing
  // in an empty window and FCurrent stays as it was.
  if (index < 0 || index >= static_cast<int>(FPages.size())) return;
  FCurrent = index;
  HTMLFrame->setHtml(FPages[index].second);
}

void TForm_Tips::NextPage() { ShowPage(TipsNextPage(static_cast<int>(FPages.size()), FCurrent)); }

void TForm_Tips::PreviousPage() {
  ShowPage(TipsPreviousPage(static_cast<int>(FPages.size()), FCurrent));
}

void TForm_Tips::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A page is drawn at random only for the first showing; when the window is hidden and shown
  // again, the reader finds the page he left. The bound of 2^30 keeps the number positive and
  // within an int.
  if (FCurrent < 0)
    ShowPage(TipsFirstPage(static_cast<int>(FPages.size()),
                           static_cast<int>(QRandomGenerator::global()->bounded(1 << 30))));
}

}  // namespace app

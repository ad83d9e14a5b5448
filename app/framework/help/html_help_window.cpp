// The single help window and the way a link click leaves it.
#include "app/framework/help/html_help_window.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/framework/help/hta_file.h"
#include "app/framework/help/html_link_handlers.h"
#include "app/framework/util/code_page.h"
#include "app/framework/util/folders.h"
#include "app/framework/util/lifetime.h"
#include "shared/exception.h"

namespace app {

namespace {

QPointer<TForm_HTML>& TheHelpWindow() {
  static QPointer<TForm_HTML> window;
  return window;
}

}  // namespace

TForm_HTML::TForm_HTML(QWidget* AParent) : QWidget(AParent, Qt::Window) {
  setObjectName(QStringLiteral("Form_HTML"));
  setWindowTitle(QStringLiteral("Pomoc"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FViewer = new QTextBrowser(this);
  FViewer->setObjectName(QStringLiteral("HTMLViewer1"));
  // Links are the program's to follow: nothing is fetched by the viewer.
  FViewer->setOpenLinks(false);
  FViewer->setOpenExternalLinks(false);
  layout->addWidget(FViewer);
  connect(FViewer, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { HotSpotClick(url.toString()); });
  resize(640, 520);
}

TForm_HTML::~TForm_HTML() = default;

void TForm_HTML::SetHtml(const QString& Html) { FViewer->setHtml(Html); }

bool TForm_HTML::HotSpotClick(const QString& Link) {
  bool handled = false;
  if (OnHotSpotClick) OnHotSpotClick(*this, Link, handled);
  if (!handled) handled = RunHTMLCmdLink(this, Link);
  if (!handled && Link.startsWith(u'#')) FViewer->scrollToAnchor(Link.mid(1));
  return handled;
}

TForm_HTML* ShowHTMLStringInHelp(QWidget* Parent, const QString& Html) {
  QPointer<TForm_HTML>& window = TheHelpWindow();
  if (!window) window = new TForm_HTML(Parent);
  window->OnHotSpotClick = nullptr;
  window->SetHtml(Html);
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  return window;
}

TForm_HTML* HelpWindow() { return TheHelpWindow(); }

namespace {

// The file of a help source: the name as given, else beside the program.
QString HelpSourceFile(const QString& Source) {
  if (QFileInfo(Source).isFile()) return Source;
  const QString beside = GetAppDir() + QFileInfo(Source).fileName();
  return QFileInfo(beside).isFile() ? beside : QString();
}

}  // namespace

bool ReadHelpPageText(const QString& Source, const QString& Page, QString& Text) {
  if (Source.isEmpty()) return false;
  try {
    if (Page.isEmpty()) {
      QFile file(HelpSourceFile(Source));
      if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
      Text = DecodeTextBytes(file.readAll());
      return true;
    }
    tHTAFile archive;
    if (QBuffer* memory = GetMemFile(Source)) {
      memory->seek(0);
      archive.LoadFromStream(*memory);
    } else {
      const QString file = HelpSourceFile(Source);
      if (file.isEmpty()) return false;
      archive.LoadFromFile(file);
    }
    if (!archive.HasEntry(Page)) return false;
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    archive.CopyToStream(page, Page);
    Text = DecodeTextBytes(page.data());
    return true;
  } catch (const vaxo::Exception&) {
    // A damaged archive has no page to give.
    return false;
  }
}

TForm_HTML* ShowHelpPageInHelp(QWidget* Parent, const QString& Source, const QString& Page,
                               const QString& Bookmark) {
  QString text;
  if (!ReadHelpPageText(Source, Page, text)) return nullptr;
  TForm_HTML* window = ShowHTMLStringInHelp(Parent, text);
  if (window != nullptr && !Bookmark.isEmpty()) window->HTMLViewer1()->scrollToAnchor(Bookmark);
  return window;
}

}  // namespace app

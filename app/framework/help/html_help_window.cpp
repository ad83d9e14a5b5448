// The single help window and the way a link click leaves it.
#include "app/framework/help/html_help_window.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/framework/help/html_link_handlers.h"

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

}  // namespace app

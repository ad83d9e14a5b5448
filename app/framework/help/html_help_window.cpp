// The help windows and the routines that open them.
#include "app/framework/help/html_help_window.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "app/framework/help/hta_file.h"
#include "app/framework/help/html_frame.h"
#include "app/framework/help/html_link_handlers.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/resources/resource_lookup.h"
#include "app/framework/util/system/folders.h"
#include "app/framework/util/system/shell.h"
#include "app/framework/util/text/code_page.h"
#include "app/framework/windows/form_placement.h"
#include "shared/exception.h"

namespace app {

namespace {

// Help windows in the order they were made: the constructor adds each one and the destructor takes
// it out. FindHelpWindow searches this list, so a window missing from it is not reused.
std::vector<QPointer<TForm_HTML>>& HelpWindowList() {
  static std::vector<QPointer<TForm_HTML>> windows;
  return windows;
}

// The pointer turns null by itself when the window is destroyed, so HelpWindow() then gives null.
QPointer<TForm_HTML>& LastShownHelpWindow() {
  static QPointer<TForm_HTML> window;
  return window;
}

struct THelpLinkTable {
  // Means that loading was tried, not that it worked.
  bool Loaded = false;
  std::map<QString, QString> Links;  // by lower-case name
};

THelpLinkTable& HelpLinkTable() {
  static THelpLinkTable table;
  return table;
}

// "TEKSTY.HTA" beside the program, else the program's resource; false when
// there is neither. Its link table steers the help's "cmd:" links, so a file
// of that name in the current folder is never taken.
bool LoadHelpTextsArchive(tHTAFile& archive) {
  const QString name = QStringLiteral("TEKSTY.HTA");
  if (const QString file = ProgramOwnFile(name); !file.isEmpty()) {
    archive.LoadFromFile(file);
    return true;
  }
  QBuffer resource;
  resource.open(QIODevice::ReadWrite);
  if (!LoadResourceToStreamFrom(name, resource, ProgramResourceFinder(), nullptr)) return false;
  archive.LoadFromStream(&resource);
  return true;
}

void LoadHelpLinkTable() {
  THelpLinkTable& table = HelpLinkTable();
  if (table.Loaded) return;
  // Set before the work, so a missing or damaged archive is tried once and later links simply find
  // an empty table. Only CloseAllHelpWindows lets it load again.
  table.Loaded = true;
  tHTAFile archive;
  if (!LoadHelpTextsArchive(archive)) return;
  QBuffer page;
  page.open(QIODevice::ReadWrite);
  archive.CopyToStream(page, QStringLiteral("LinkTable.htm"));
  for (const QString& line : DecodeTextLines(page.data())) {
    const qsizetype eq = line.indexOf(u'=');
    // "Start.htm = a=b" has its first "=" at 10 and is stored as "start.htm" with the value "a=b".
    // Lines with no "=" or with nothing before it are passed over, and of two lines with one name
    // the first stays.
    if (eq > 0) table.Links.emplace(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
  }
}

void RememberShownHelpWindow(TForm_HTML* window) {
  LastShownHelpWindow() = window;
  // Called only for a minimised window, as showNormal would also undo a maximised one.
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
}

}  // namespace

TForm_HTML::TForm_HTML(QWidget* AParent, bool NoHelpDoc, bool NoCopy, bool NoPrint)
    : QWidget(AParent, Qt::Window) {
  setObjectName(QStringLiteral("Form_HTML"));
  setWindowTitle(QStringLiteral("Pomoc"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FFrame = new TFrame_HTML(this);
  FFrame->setObjectName(QStringLiteral("HTML"));
  FFrame->SetNoHelpDoc(NoHelpDoc);
  FFrame->SetNoCopy(NoCopy);
  FFrame->SetNoPrint(NoPrint);
  layout->addWidget(FFrame);
  FFrame->Viewer1()->setObjectName(QStringLiteral("HTMLViewer1"));
  // Every click is marked as handled, so the frame's own handling after the hook does not run and
  // HotSpotTargetClick decides alone.
  FFrame->OnHotSpotTargetClick = [this](const QString& target, const QString& link, bool& handled) {
    handled = true;
    HotSpotTargetClick(target, link);
  };
  // The window's callback is looked up at each request, so ShowHTMLHelp can set or clear it long
  // after the window was made.
  FFrame->OnStreamRequest = [this](const QString& name, QByteArray& bytes) {
    if (!OnStreamRequest) return false;
    bool handled = false;
    OnStreamRequest(*this, name, bytes, handled);
    return handled;
  };
  connect(FFrame->CloseButton(), &QToolButton::clicked, this, &QWidget::close);
  connect(FFrame, &TFrame_HTML::DocumentLoaded, this, [this] {
    // A page without a title leaves the caption as it was.
    if (const QString title = FFrame->DocumentTitle(); !title.isEmpty()) setWindowTitle(title);
  });
  auto* placement = new TFormPlacement(this);
  placement->setObjectName(QStringLiteral("FormPlacement1"));
  placement->SetUseRegistry(true);
  if (TApliParams* params = GetApliParams()) placement->SetIniFileName(params->RootName());
  placement->SetIniSection(QStringLiteral("HTMLForm\\"));
  placement->SetOptions(fpPosition);
  placement->SetStoreOptions(keeper::fpLocation);
  resize(640, 520);
  HelpWindowList().emplace_back(this);
}

TForm_HTML::~TForm_HTML() {
  // The pointer to this window is still set while this body runs, so the comparison finds it.
  std::erase_if(HelpWindowList(),
                [this](const QPointer<TForm_HTML>& w) { return w == this || w.isNull(); });
}

QTextBrowser* TForm_HTML::HTMLViewer1() const { return FFrame->Viewer1(); }

void TForm_HTML::SetHtml(const QString& Html) { FFrame->OpenHTMLString(this, Html); }

void TForm_HTML::Print() { FFrame->Print(); }

// This entry follows no page links: it offers the link to the callback and the commands and then
// scrolls for "#name", a scroll that does not change the result.
bool TForm_HTML::HotSpotClick(const QString& Link) {
  bool handled = false;
  if (OnHotSpotClick) OnHotSpotClick(*this, Link, handled);
  // Commands reached this way have always been handed the window.
  if (!handled) handled = RunHTMLCmdLink(this, Link);
  if (!handled && Link.startsWith(u'#')) HTMLViewer1()->scrollToAnchor(Link.mid(1));
  return handled;
}

void TForm_HTML::HotSpotTargetClick(const QString& Target, const QString& Link) {
  // The window stays usable whatever a page links to: a failure becomes a
  // message.
  try {
    bool handled = false;
    if (OnHotSpotClick) OnHotSpotClick(*this, Link, handled);
    if (handled) return;
    // The callback has seen the link as written; from here on the table's value counts, which may
    // turn a page name into a "cmd:" command.
    const QString link = ResolveHelpLink(Link);
    if (FFrame->HotSpotClick(Target, link)) return;
    qsizetype split = link.indexOf(u'/');
    if (split < 0) split = link.indexOf(u'\\');
    // "INNE.HTA/start.htm#b" splits at 8 into the archive "INNE.HTA", the page "start.htm" and the
    // anchor "b", and opens through ShowHTMLHelp with this window's settings.
    if (split > 0 && link.left(split).endsWith(QStringLiteral(".HTA"), Qt::CaseInsensitive)) {
      const QString rest = link.mid(split + 1);
      ShowHTMLHelp(FParentControl, link.left(split), RemoveUrlAnchor(rest), GetUrlAnchor(rest),
                   FFrame->NoHelpDoc(), FFrame->NoCopy(), FFrame->NoPrint(), Target);
      return;
    }
    // A named target asks for a window of that name on the same archive; the link keeps its
    // anchor, which SetURL splits off.
    if (!Target.isEmpty()) {
      ShowHTMLHelp(FParentControl, FFrame->HTAFileName(), link, QString(), FFrame->NoHelpDoc(),
                   FFrame->NoCopy(), FFrame->NoPrint(), Target);
      return;
    }
    FFrame->FollowLink(link);
  } catch (const vaxo::Exception& e) {
    DialogService().MessageBox(this, QString::fromStdString(e.Message()), QStringLiteral("Błąd"),
                               MB_OK | MB_ICONERROR);
  }
}

void TForm_HTML::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // The caller's window comes forward; the help stays open beside it.
    if (FParentControl != nullptr) {
      QWidget* caller = FParentControl->window();
      caller->raise();
      caller->activateWindow();
    }
    event->accept();
    return;
  }
  // The frame's own shortcut needs the focus inside the frame; this one serves the window itself.
  if (event->key() == Qt::Key_F && event->modifiers() == Qt::ControlModifier) {
    FFrame->Find();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// An archive name finds the window that has that archive open, letter case aside. Any other name,
// an empty one included, finds the first window without an archive, so page files and texts share
// one.
TForm_HTML* FindHelpWindow(const QString& Name) {
  const bool archive = Name.endsWith(QStringLiteral(".HTA"), Qt::CaseInsensitive);
  for (const QPointer<TForm_HTML>& w : HelpWindowList()) {
    if (w.isNull()) continue;
    const QString open = w->HTML()->HTAFileName();
    if (archive ? open.compare(Name, Qt::CaseInsensitive) == 0 : open.isEmpty()) return w;
  }
  return nullptr;
}

// The three No... settings and the target go to a new window only; one that is reused keeps those
// it was made with.
TForm_HTML* ShowHTMLHelp(QWidget* Sender, const QString& FileName, const QString& IndexFileName,
                         const QString& Bookmark, bool NoHelpDoc, bool NoCopy, bool NoPrint,
                         const QString& Target, TForm_HTML::THotSpotClickEvent OnHotSpotTargetClick,
                         TForm_HTML::TStreamRequestEvent OnStreamRequest) {
  TWaitCursor wait;
  TForm_HTML* window = FindHelpWindow(FileName);
  if (window != nullptr && !Target.isEmpty() && Target != window->Target()) window = nullptr;
  // Holds a new window until its page has opened: if OpenHTML raises, the window is destroyed
  // unseen, while a reused one stays.
  std::unique_ptr<TForm_HTML> created;
  if (window == nullptr) {
    created = std::make_unique<TForm_HTML>(Sender != nullptr ? Sender->window() : nullptr,
                                           NoHelpDoc, NoCopy, NoPrint);
    created->SetParentControl(Sender);
    created->SetTarget(Target);
    window = created.get();
  }
  // Both callbacks must be in place before OpenHTML, which already asks OnStreamRequest for the
  // page. A call without them clears those of an earlier caller.
  window->OnHotSpotClick = std::move(OnHotSpotTargetClick);
  window->OnStreamRequest = std::move(OnStreamRequest);
  window->HTML()->OpenHTML(Sender, FileName, IndexFileName, Bookmark, Target);
  // From here the window belongs to Qt and deletes itself when closed.
  static_cast<void>(created.release());
  RememberShownHelpWindow(window);
  return window;
}

TForm_HTML* ShowHTMLStringInHelp(QWidget* Parent, const QString& Html, const QString& Bookmark,
                                 bool NoHelpDoc) {
  TForm_HTML* window = FindHelpWindow(QString());
  if (window != nullptr && window->ParentControl() != Parent) {
    // A changed parent hides the window and setParent would reset its flags, so they are passed
    // again; showing it follows at the end.
    window->setParent(Parent != nullptr ? Parent->window() : nullptr, window->windowFlags());
  } else if (window == nullptr) {
    window = new TForm_HTML(Parent != nullptr ? Parent->window() : nullptr);
  }
  window->OnHotSpotClick = nullptr;
  window->HTML()->SetNoHelpDoc(NoHelpDoc);
  window->SetParentControl(Parent);
  window->HTML()->OpenHTMLString(Parent, Html, Bookmark);
  RememberShownHelpWindow(window);
  return window;
}

TForm_HTML* ShowHTMLStringWindow(QWidget* Parent, const QString& Caption, const QString& Html,
                                 const QString& Bookmark, bool NoHelpDoc) {
  auto window = std::make_unique<TForm_HTML>(Parent != nullptr ? Parent->window() : nullptr);
  // Closing only hides this window, so the caller's pointer stays valid until the caller or the
  // parent deletes it. The window is returned without being shown.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  // The caller's own window: the shared text window is never this one.
  std::erase_if(HelpWindowList(),
                [&window](const QPointer<TForm_HTML>& w) { return w == window.get(); });
  window->HTML()->SetNoHelpDoc(NoHelpDoc);
  window->SetParentControl(Parent);
  window->HTML()->OpenHTMLString(Parent, Html, Bookmark);
  // Set after loading, because DocumentLoaded has by then put the page's own title there.
  window->setWindowTitle(Caption);
  return window.release();
}

QString ResolveHelpLink(const QString& Link) {
  LoadHelpLinkTable();
  const auto& links = HelpLinkTable().Links;
  // The whole link is the key, anchor included, so an entry for "a.htm" does not match "a.htm#x".
  // A link the table lacks comes back unchanged.
  const auto found = links.find(Link.toLower());
  return found == links.end() ? Link : found->second;
}

void CloseAllHelpWindows() {
  // Works on a copy, because each destructor erases from the shared list. The newest goes first,
  // and the null test covers windows that went with a parent deleted before them.
  std::vector<QPointer<TForm_HTML>> windows = HelpWindowList();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (!it->isNull()) delete it->data();
  HelpWindowList().clear();
  HelpLinkTable() = THelpLinkTable();
}

TForm_HTML* HelpWindow() { return LastShownHelpWindow(); }

TForm_HTML* ShowHelpPageInHelp(QWidget* Parent, const QString& Source, const QString& Page,
                               const QString& Bookmark) {
  if (Source.isEmpty()) return nullptr;
  // For callers that can do without help: an archive or page that cannot be opened gives null and
  // no message.
  try {
    return ShowHTMLHelp(Parent, Source, Page, Bookmark);
  } catch (const vaxo::Exception&) {
    return nullptr;
  }
}

}  // namespace app

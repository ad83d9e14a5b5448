/*
 * Shows HTML pages in a text browser that gets its content from the frame: setSource leads to
 * loadResource, which asks LoadContent for the bytes and decodes all but pictures. LoadContent
 * tries its sources in a fixed order, so the archive, string list and path set beforehand decide
 * what a name means. OpenHTML and OpenHTMLString prepare those sources and end in SetURL, which
 * loads the page and scrolls to the anchor. A click goes from AnchorClicked to the holder's hook,
 * then to HotSpotClick, and FollowLink takes what both leave.
 */
#include "app/framework/help/html_frame.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "app/framework/help/hta_file.h"
#include "app/framework/help/html_link_handlers.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/resources/resource_lookup.h"
#include "app/framework/util/system/folders.h"
#include "app/framework/util/system/shell.h"
#include "app/framework/util/text/code_page.h"
#include "shared/document_container.h"
#include "shared/exception.h"

namespace app {

namespace {

// A container is known by six bytes, three of 0xFF and then "K3V"; shorter data, an empty page
// included, is taken as it is.
bool HtmlFrameIsContainer(const QByteArray& bytes) {
  return bytes.size() >= 6 && bytes.startsWith("\xFF\xFF\xFF") && bytes.mid(3, 3) == "K3V";
}

// The first block of a document container, or the bytes as they are when
// the container cannot be read.
QByteArray HtmlFrameUnwrapContainer(const QByteArray& bytes) {
  auto container =
      vaxo::TK3VFile::CreateInMemory(std::string_view(bytes.constData(), bytes.size()), false);
  // Err() is tested here and again after LoadBlock, as a container may open and still hold a block
  // that cannot be read. Both cases give back the raw bytes, while a container with no blocks
  // gives an empty page.
  if (container->Err() != 0) return bytes;
  container->First();
  if (container->Eof()) return QByteArray();
  std::string data;
  container->LoadBlock(data);
  if (container->Err() != 0) return bytes;
  return QByteArray(data.data(), static_cast<qsizetype>(data.size()));
}

// Pages written for the old viewer mark some links "<ConvertGUID": they are
// ordinary links here.
void HtmlFrameConvertGuidLinks(QByteArray& bytes) {
  static const QByteArray open = "<ConvertGUID";
  static const QByteArray close = "</ConvertGUID";
  qsizetype from = 0;
  // For "<ConvertGUID href=x>T</ConvertGUID>" the opening mark at 0 becomes "<a", the search goes
  // on from 2, the closing mark is found at 11 and becomes "</a", and the next round starts at 14.
  // The result is "<a href=x>T</a>": only the tag names change, the attributes stay.
  while ((from = bytes.indexOf(open, from)) >= 0) {
    bytes.replace(from, open.size(), "<a");
    from += 2;
    const qsizetype end = bytes.indexOf(close, from);
    // With no closing mark ahead no later opening mark can have one either, so the search ends.
    if (end < 0) break;
    bytes.replace(end, close.size(), "</a");
    from = end + 3;
  }
}

bool HtmlFrameStartsWithNoCase(const QString& text, const char* prefix) {
  return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// A link with a scheme of its own ("file:", "javascript:", "ftp:" …); a
// single letter before the colon is a drive, not a scheme.
bool HtmlFrameHasScheme(const QString& link) {
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  return scheme.match(link).hasMatch();
}

}  // namespace

// The encoded form turns every letter outside ASCII into percent bytes, so undoing the escapes and
// reading the whole as UTF-8 restores the name: "Moja%20strona.htm#a" gives "Moja strona.htm".
QString HTMLFrameNameOfUrl(const QUrl& url) {
  return QString::fromUtf8(
      QByteArray::fromPercentEncoding(url.adjusted(QUrl::RemoveFragment).toEncoded()));
}

THTMLFrameViewer::THTMLFrameViewer(TFrame_HTML& frame, QWidget* parent)
    : QTextBrowser(parent), FFrame(frame) {
  setObjectName(QStringLiteral("Viewer1"));
  // Links are the frame's to follow: the viewer fetches nothing itself.
  setOpenLinks(false);
  setOpenExternalLinks(false);
}

// Failures must not leave as exceptions here, because Qt makes this call from inside its own
// loading code. An unreadable page turns into a page with the message; an unreadable picture or
// style sheet gives an empty value, so the rest of the page still shows.
QVariant THTMLFrameViewer::loadResource(int type, const QUrl& name) {
  QByteArray bytes;
  try {
    bytes = FFrame.LoadContent(HTMLFrameNameOfUrl(name));
  } catch (const vaxo::Exception& e) {
    if (type == QTextDocument::HtmlResource)
      return TFrame_HTML::ErrorPage(QString::fromStdString(e.Message()));
    return QVariant();
  }
  // Pictures are binary and go out as raw bytes; decoding them as text would spoil them.
  if (type == QTextDocument::ImageResource) return bytes;
  return DecodeTextBytes(bytes);
}

TFrame_HTML::TFrame_HTML(QWidget* AParent) : QWidget(AParent) {
  setObjectName(QStringLiteral("Frame_HTML"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  // Made with Panel1 as its parent, this layout is the one Panel1->layout() returns. AddToolButton
  // relies on that, so both must exist before the first button, and the buttons stand in the order
  // of the calls.
  auto* bar = new QHBoxLayout(Panel1);
  bar->setContentsMargins(2, 2, 2, 2);
  FPrintButton = AddToolButton(QStringLiteral("buttonPrint"), QStringLiteral("Drukuj"),
                               QStringLiteral("Drukowanie tekstu"));
  FCloseButton = AddToolButton(QStringLiteral("RxSpeedButton1"), QStringLiteral("Zamknij"),
                               QStringLiteral("Zamknięcie okienka"));
  FPrevButton = AddToolButton(QStringLiteral("buttonPrev"), QStringLiteral("<"),
                              QStringLiteral("Poprzednia"));
  FNextButton =
      AddToolButton(QStringLiteral("buttonNext"), QStringLiteral(">"), QStringLiteral("Następna"));
  FFindButton = AddToolButton(QStringLiteral("buttonFind"), QStringLiteral("Szukaj"),
                              QStringLiteral("Szukanie tekstu na widocznej stronie"));
  QToolButton* bigger = AddToolButton(QStringLiteral("buttonPowieksz"), QStringLiteral("A+"),
                                      QStringLiteral("Powiększenie czcionek"));
  QToolButton* smaller = AddToolButton(QStringLiteral("buttonPomniejsz"), QStringLiteral("A-"),
                                       QStringLiteral("Pomniejszenie czcionek"));
  bar->addStretch(1);
  layout->addWidget(Panel1);

  FViewer = new THTMLFrameViewer(*this, this);
  // This policy makes the viewer emit customContextMenuRequested in place of opening its standard
  // menu, so PopupMenu1 is the one shown.
  FViewer->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(FViewer, 1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  QAction* back = PopupMenu1->addAction(QStringLiteral("< Poprzednia strona"));
  QAction* forward = PopupMenu1->addAction(QStringLiteral("Następna strona >"));
  PopupMenu1->addSeparator();
  FCopyAction = PopupMenu1->addAction(QStringLiteral("Kopiuj tekst"));
  QAction* find = PopupMenu1->addAction(QStringLiteral("Szukaj tekst"));
  PopupMenu1->addSeparator();
  QAction* zoom_in = PopupMenu1->addAction(QStringLiteral("Powiększ"));
  QAction* zoom_out = PopupMenu1->addAction(QStringLiteral("Pomniejsz"));
  // The separator is kept as a field so that SetNoPrint can hide it together with the print entry
  // below it.
  FPrintSeparator = PopupMenu1->addSeparator();
  FPrintSeparator->setObjectName(QStringLiteral("N3"));
  FPrintAction = PopupMenu1->addAction(QStringLiteral("Drukuj"));

  connect(FPrintButton, &QToolButton::clicked, this, &TFrame_HTML::Print);
  connect(FPrevButton, &QToolButton::clicked, this, &TFrame_HTML::GoBack);
  connect(FNextButton, &QToolButton::clicked, this, &TFrame_HTML::GoForward);
  connect(FFindButton, &QToolButton::clicked, this, &TFrame_HTML::Find);
  connect(bigger, &QToolButton::clicked, this, &TFrame_HTML::ZoomIn);
  connect(smaller, &QToolButton::clicked, this, &TFrame_HTML::ZoomOut);
  connect(back, &QAction::triggered, this, &TFrame_HTML::GoBack);
  connect(forward, &QAction::triggered, this, &TFrame_HTML::GoForward);
  connect(FCopyAction, &QAction::triggered, this, &TFrame_HTML::CopyToClip);
  connect(find, &QAction::triggered, this, &TFrame_HTML::Find);
  connect(zoom_in, &QAction::triggered, this, &TFrame_HTML::ZoomIn);
  connect(zoom_out, &QAction::triggered, this, &TFrame_HTML::ZoomOut);
  connect(FPrintAction, &QAction::triggered, this, &TFrame_HTML::Print);
  // The history entries are set each time the menu opens, since UpdateButtons looks after the tool
  // bar only.
  connect(FViewer, &QWidget::customContextMenuRequested, this, [this, back, forward](QPoint at) {
    back->setEnabled(FViewer->isBackwardAvailable());
    forward->setEnabled(FViewer->isForwardAvailable());
    PopupMenu1->popup(FViewer->mapToGlobal(at));
  });
  connect(FViewer, &QTextBrowser::anchorClicked, this, &TFrame_HTML::AnchorClicked);
  connect(FViewer, &QTextBrowser::historyChanged, this, &TFrame_HTML::UpdateButtons);
  // The viewer reports a new source for steps through the history too, so DocumentLoaded also
  // follows GoBack and GoForward.
  connect(FViewer, &QTextBrowser::sourceChanged, this, [this] {
    UpdateButtons();
    emit DocumentLoaded();
  });
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}) {
    auto* shortcut = new QShortcut(keys, this);
    // The shortcut works only while the focus is in the frame or a widget within it, leaving the
    // same keys free for the rest of the window.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &TFrame_HTML::CopyToClip);
  }
  auto* find_keys = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
  find_keys->setContext(Qt::WidgetWithChildrenShortcut);
  connect(find_keys, &QShortcut::activated, this, &TFrame_HTML::Find);
  UpdateButtons();
}

// The page registered by OpenHTMLString lives in the in-memory files, outside the frame, and would
// stay there if it were not removed here.
TFrame_HTML::~TFrame_HTML() {
  if (!FileToRemove.isEmpty()) DeleteMemFile(FileToRemove);
}

QToolButton* TFrame_HTML::AddToolButton(const QString& name, const QString& text,
                                        const QString& hint) {
  auto* button = new QToolButton(Panel1);
  button->setObjectName(name);
  button->setText(text);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  Panel1->layout()->addWidget(button);
  return button;
}

void TFrame_HTML::UpdateButtons() {
  FPrevButton->setEnabled(FViewer->isBackwardAvailable());
  FNextButton->setEnabled(FViewer->isForwardAvailable());
  const bool loaded = !FViewer->document()->isEmpty();
  FPrintButton->setEnabled(loaded);
  FFindButton->setEnabled(loaded);
}

QString TFrame_HTML::ErrorPage(const QString& message) {
  // Escaping lets a message with "<" or "&" in it, such as a file name, show as text and not be
  // read as markup.
  return QStringLiteral("<html><body><p>") + message.toHtmlEscaped() +
         QStringLiteral("</p></body></html>");
}

void TFrame_HTML::SetNoToolbar(bool value) {
  FNoToolbar = value;
  // The whole panel is hidden, the close button with it; the context menu and the shortcuts go on
  // working.
  Panel1->setVisible(!value);
}

void TFrame_HTML::SetNoCopy(bool value) {
  FNoCopy = value;
  FCopyAction->setVisible(!value);
  // The call below replaces the viewer's whole set of flags, so the link flags are named in both
  // cases; without them, turning copying off would also stop clicks on links.
  Qt::TextInteractionFlags flags = Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;
  if (!value) flags |= Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
  FViewer->setTextInteractionFlags(flags);
}

void TFrame_HTML::SetNoPrint(bool value) {
  FNoPrint = value;
  FPrintAction->setVisible(!value);
  FPrintSeparator->setVisible(!value);
  FPrintButton->setVisible(!value);
}

void TFrame_HTML::SetPath(const QString& value) {
  FPath = value;
  // LoadContent joins FPath and the name directly, so a separator must stand between them:
  // "strony" becomes "strony/". An empty path stays empty, because a lone "/" would mean the root
  // folder.
  if (!FPath.isEmpty() && !FPath.endsWith(u'/') && !FPath.endsWith(u'\\')) FPath += u'/';
}

// The first source that applies wins: the holder's hook, the link handlers, the string list, the
// archive, an in-memory file, a file on disk, a resource. Bytes from the hook or the handlers are
// returned untouched; those of the other sources go through the container and link conversion at
// the end.
QByteArray TFrame_HTML::LoadContent(const QString& Name) {
  if (QByteArray own; OnStreamRequest && OnStreamRequest(Name, own)) return own;
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  if (LoadFromHTMLLinkHandlers(Name, buffer)) return buffer.data();
  // While the list has lines it answers for every name, so it must be emptied before an archive or
  // file page can show.
  if (!FStringList.isEmpty()) {
    buffer.write(StringToAnsi(FStringList.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  } else if (HTAFile != nullptr) {
    // An open archive is the last word: a page it lacks raises from CopyToStream and is not looked
    // for in memory or on disk.
    HTAFile->CopyToStream(buffer, Name);
  } else if (QBuffer* memory = GetMemFile(Name)) {
    buffer.write(memory->data());
  } else if (QFile file(FPath + Name); !Name.isEmpty() && QFileInfo(file).isFile()) {
    if (file.open(QIODevice::ReadOnly)) buffer.write(file.readAll());
  } else if (!Name.isEmpty()) {
    LoadResourceToStream(Name, buffer);
  }
  QByteArray bytes = buffer.data();
  // Unwrapping comes first, as the link marks can be found only in the page inside the container.
  if (HtmlFrameIsContainer(bytes)) bytes = HtmlFrameUnwrapContainer(bytes);
  HtmlFrameConvertGuidLinks(bytes);
  return bytes;
}

bool LoadHTAArchive(tHTAFile& archive, const QString& name) {
  archive.SetFileName(name);
  if (const QString file = ProgramOwnFile(name, {QStringLiteral("HTML")}); !file.isEmpty()) {
    archive.LoadFromFile(file);
    return true;
  }
  // In-memory files are looked up without their folder, so "pomoc/A.HTA" is sought as "A.HTA".
  if (QBuffer* memory = GetMemFile(QFileInfo(name).fileName())) {
    archive.LoadFromStream(memory);
    return true;
  }
  QBuffer resource;
  resource.open(QIODevice::ReadWrite);
  if (!LoadResourceToStream(name, resource)) return false;
  archive.LoadFromStream(&resource);
  return true;
}

void TFrame_HTML::LoadArchive(const QString& name) {
  // The object is there even when no archive was found, so a set HTAFile does not prove there are
  // pages; FArchiveFound tells.
  HTAFile = std::make_unique<tHTAFile>();
  FArchiveFound = LoadHTAArchive(*HTAFile, name);
}

void TFrame_HTML::SetHTAFileName(const QString& value) {
  // Archive names are file names of the program's own: letter case does not
  // tell them apart.
  if (value.compare(FHTAFileName, Qt::CaseInsensitive) == 0 &&
      (value.isEmpty() || HTAFile != nullptr))
    return;
  // Older history entries name pages of the previous source, and stepping back would look them up
  // in the new one.
  FViewer->clearHistory();
  FHTAFileName = value;
  if (value.isEmpty()) {
    HTAFile.reset();
    return;
  }
  LoadArchive(value);
}

// The first LoadContent is made only for its exceptions, because loadResource would turn them into
// an error page. The bytes are dropped and the viewer asks for the page itself, so a hook or
// handler must be ready to give the same page twice.
void TFrame_HTML::SetURL(const QString& value) {
  TWaitCursor wait;
  const QString page = RemoveUrlAnchor(value);
  const QString anchor = GetUrlAnchor(value);
  // A page that cannot be read is the caller's error, not a blank view.
  LoadContent(page);
  if (HTAFile != nullptr && !FNoHelpDoc) {
    // With "POMOC.HTA" open, a page "POMOC.HTM" in it and the anchor "a", the bookmark becomes
    // "POMOC.HTM#a", whichever page of the archive was asked for.
    const QString own = QFileInfo(FHTAFileName).completeBaseName();
    for (const QString& ext : {QStringLiteral(".HTM"), QStringLiteral(".HTML")})
      if (HTAFile->HasEntry(own + ext)) {
        FBookmark = own + QStringLiteral(".HTM#") + anchor;
        break;
      }
  }
  FViewer->setSource(QUrl(page));
  // The anchor can be found only once the page is in the viewer, so scrolling follows setSource.
  if (!anchor.isEmpty()) FViewer->scrollToAnchor(anchor);
  FURL = value;
  UpdateButtons();
}

bool TFrame_HTML::OpenHTML(QWidget*, const QString& FileName, const QString& IndexFileName,
                           const QString& Bookmark, const QString&) {
  if (FileName.endsWith(QStringLiteral(".HTA"), Qt::CaseInsensitive)) {
    SetHTAFileName(FileName);
    // An archive the program does not have opens no empty page.
    if (!FArchiveFound)
      throw vaxo::Exception("Nie odnaleziono danych " + FileName.toStdString() + ".");
  } else {
    // An archive left open would be asked for this page in place of the file on disk.
    SetHTAFileName(QString());
  }
  QString index = IndexFileName;
  if (!FileName.isEmpty() && index.isEmpty()) {
    const QFileInfo file(FileName);
    // QFileInfo gives "." for both "a.htm" and "./a.htm"; the test for a slash tells them apart,
    // so the first leaves the path empty and the second makes it "./".
    SetPath(file.path() == QStringLiteral(".") && !FileName.contains(u'/') ? QString()
                                                                           : file.path());
    index = file.fileName();
  }
  SetURL(Bookmark.isEmpty() ? index : index + u'#' + Bookmark);
  return true;
}

// The viewer loads by name, so the text is registered as an in-memory file under a unique one.
// LoadContent looks in the string list and the archive first, so the frame must have neither when
// this is called.
bool TFrame_HTML::OpenHTMLString(QWidget*, const QString& Html, const QString& Bookmark) {
  if (!FileToRemove.isEmpty()) DeleteMemFile(FileToRemove);
  const QString name = GetUniqueName() + QStringLiteral(".htm");
  QBuffer page;
  page.setData(StringToAnsi(Html));
  page.open(QIODevice::ReadOnly);
  AddMemFile(name, &page);
  // Noted before SetURL, so the file is still removed later if showing it raises.
  FileToRemove = name;
  SetURL(Bookmark.isEmpty() ? name : name + u'#' + Bookmark);
  return true;
}

void TFrame_HTML::CopyToClip() {
  if (!FViewer->textCursor().hasSelection()) {
    DialogService().MessageBox(this,
                               QStringLiteral("Zaznacz tekst do zapamiętania w schowku Windows."),
                               QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
    return;
  }
  FViewer->copy();
}

QString TFrame_HTML::DocumentTitle() const { return FViewer->documentTitle(); }

QString TFrame_HTML::ActualLink() const { return HTMLFrameNameOfUrl(FViewer->source()); }

bool TFrame_HTML::HotSpotClick(const QString& Target, const QString& Link) {
  if (HtmlFrameStartsWithNoCase(Link, "http:") || HtmlFrameStartsWithNoCase(Link, "https:") ||
      HtmlFrameStartsWithNoCase(Link, "mailto:")) {
    TWaitCursor wait;
    ShellOpen(Link, Target.isEmpty() ? QString()
                                     : QStringLiteral("Target=\"") + Target + QStringLiteral("\""));
    return true;
  }
  if (RunHTMLCmdLink(this, Link)) return true;
  // Any other address (a local file, a script, a transfer protocol) is not
  // the help's to open.
  return HtmlFrameHasScheme(Link);
}

void TFrame_HTML::FollowLink(const QString& Link) {
  if (Link.startsWith(u'#')) {
    FViewer->scrollToAnchor(Link.mid(1));
    return;
  }
  TWaitCursor wait;
  // Unlike SetURL, this makes no trial read, so a page that fails to load shows as an error page
  // and raises nothing.
  FViewer->setSource(QUrl(RemoveUrlAnchor(Link)));
  if (const QString anchor = GetUrlAnchor(Link); !anchor.isEmpty()) FViewer->scrollToAnchor(anchor);
  FURL = Link;
}

void TFrame_HTML::AnchorClicked(const QUrl& url) {
  // The anchor stays in the link here, unlike in HTMLFrameNameOfUrl, because FollowLink needs it
  // for scrolling.
  const QString link =
      QString::fromUtf8(QByteArray::fromPercentEncoding(url.toEncoded(QUrl::FullyEncoded)));
  if (OnHotSpotTargetClick) {
    bool handled = false;
    OnHotSpotTargetClick(QString(), link, handled);
    if (handled) return;
  }
  if (!HotSpotClick(QString(), link)) FollowLink(link);
}

// Steps through the history leave FURL alone: URL() keeps the last address opened, while
// ActualLink() tells the page on view.
void TFrame_HTML::GoBack() { FViewer->backward(); }

void TFrame_HTML::GoForward() { FViewer->forward(); }

void TFrame_HTML::Find() {
  QString text = FLastSearch;
  if (!InputQuery(this, QStringLiteral("Szukaj"), QStringLiteral("Szukany tekst:"), text) ||
      text.isEmpty())
    return;
  FLastSearch = text;
  // The search starts at the text cursor and selects what it finds, so the same text asked for
  // again leads to the next place. It does not wrap round: after the last match the message
  // appears.
  if (FViewer->find(text)) return;
  DialogService().MessageBox(this, QStringLiteral("Nie znaleziono tekstu %1!").arg(text),
                             QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
}

void TFrame_HTML::ZoomIn() { FViewer->zoomIn(3); }

void TFrame_HTML::ZoomOut() { FViewer->zoomOut(3); }

void TFrame_HTML::Print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  // The upper bound is kept at 1 or more, so that the page range cannot end before it starts.
  dialog.setMinMax(1, std::max(1, FViewer->document()->pageCount()));
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return;
  FViewer->print(&printer);
}

}  // namespace app

#pragma once
// The program's HTML viewing frame: a tool bar over a viewer that shows
// pages of a page archive, HTML text handed to it, page files, the
// program's resources and the pages of registered content providers, with
// history, search, copy, zoom and print. Links leave it only as the
// program's own "cmd:" commands or as http, https and mailto addresses
// handed to the desktop through the program's shell service.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QToolButton;

namespace app {

class tHTAFile;
class TFrame_HTML;

// The viewer: every document, style sheet and picture it asks for comes
// from the frame's content loading.
class THTMLFrameViewer : public QTextBrowser {
  Q_OBJECT
 public:
  explicit THTMLFrameViewer(TFrame_HTML& frame, QWidget* parent);
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  TFrame_HTML& FFrame;
};

class TFrame_HTML : public QWidget {
  Q_OBJECT
 public:
  // Target frame name (empty: none), the link; Handled set when taken.
  using THotSpotTargetClick =
      std::function<void(const QString& Target, const QString& Link, bool& Handled)>;

  explicit TFrame_HTML(QWidget* AParent = nullptr);
  ~TFrame_HTML() override;

  // Opens a page of an archive (a FileName ending ".HTA") or a page file;
  // errors of the archive reach the caller.
  bool OpenHTML(QWidget* Sender, const QString& FileName, const QString& IndexFileName,
                const QString& Bookmark, const QString& Target = QString());
  bool OpenHTMLString(QWidget* Sender, const QString& Html, const QString& Bookmark = QString());

  void CopyToClip();
  QString DocumentTitle() const;
  // The page shown, as it was asked for.
  QString ActualLink() const;

  QString URL() const { return FURL; }
  void SetURL(const QString& value);
  QString Path() const { return FPath; }
  void SetPath(const QString& value);
  QString HTAFileName() const { return FHTAFileName; }
  void SetHTAFileName(const QString& value);
  QString Bookmark() const { return FBookmark; }
  void SetBookmark(const QString& value) { FBookmark = value; }
  bool NoHelpDoc() const { return FNoHelpDoc; }
  void SetNoHelpDoc(bool value) { FNoHelpDoc = value; }
  bool NoToolbar() const { return FNoToolbar; }
  void SetNoToolbar(bool value);
  QStringList StringList() const { return FStringList; }
  void SetStringList(const QStringList& value) { FStringList = value; }
  bool NoCopy() const { return FNoCopy; }
  void SetNoCopy(bool value);
  bool NoPrint() const { return FNoPrint; }
  void SetNoPrint(bool value);

  // The bytes of a page or picture by name; raises the archive's errors.
  QByteArray LoadContent(const QString& Name);
  // The frame's own part of a link click: the desktop's addresses and the
  // "cmd:" commands. False when the link is left to the viewer.
  bool HotSpotClick(const QString& Target, const QString& Link);
  // Loads the link's page in the viewer.
  void FollowLink(const QString& Link);
  // Whoever holds the frame sees a click first (the help window); without
  // it the frame's own handling runs and the viewer follows what is left.
  THotSpotTargetClick OnHotSpotTargetClick;
  // Asked before every other source; true when it gave the bytes.
  std::function<bool(const QString& Name, QByteArray& Bytes)> OnStreamRequest;

  void GoBack();
  void GoForward();
  void Find();
  void ZoomIn();
  void ZoomOut();
  void Print();

  THTMLFrameViewer* Viewer1() const { return FViewer; }
  QToolButton* CloseButton() const { return FCloseButton; }
  // A text shown in place of a page that could not be read.
  static QString ErrorPage(const QString& message);

 signals:
  void DocumentLoaded();

 private:
  QToolButton* AddToolButton(const QString& name, const QString& text, const QString& hint);
  void UpdateButtons();
  void AnchorClicked(const QUrl& url);
  void LoadArchive(const QString& name);

  QString FURL;
  QString FPath;
  QString FHTAFileName;
  QString FBookmark;
  bool FNoHelpDoc = false;
  bool FNoToolbar = false;
  QStringList FStringList;
  QString FileToRemove;
  bool FNoCopy = false;
  bool FNoPrint = false;
  std::unique_ptr<tHTAFile> HTAFile;
  bool FArchiveFound = false;

  QWidget* Panel1 = nullptr;
  THTMLFrameViewer* FViewer = nullptr;
  QToolButton* FCloseButton = nullptr;
  QToolButton* FPrintButton = nullptr;
  QToolButton* FPrevButton = nullptr;
  QToolButton* FNextButton = nullptr;
  QToolButton* FFindButton = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* FCopyAction = nullptr;
  QAction* FPrintAction = nullptr;
  QAction* FPrintSeparator = nullptr;
  QString FLastSearch;
};

// Loads the archive of that name from the first of: the file, the file in
// the folder "HTML", the file beside the program, the in-memory file of its
// file name, the resource of the program or the calculation library. False
// when there is none; a damaged archive raises.
bool LoadHTAArchive(tHTAFile& archive, const QString& name);

// The name a viewer address stands for: percent escapes undone, without
// the anchor.
QString HTMLFrameNameOfUrl(const QUrl& url);

}  // namespace app

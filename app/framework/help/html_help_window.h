#pragma once
// The help window "Pomoc": one HTML frame in a window of its own, and the
// routines through which the whole program shows help pages and HTML
// texts. A page of an archive already shown opens in that archive's
// window; HTML texts share the one window that shows no archive. Links
// named in the link table of "TEKSTY.HTA" are followed under their
// replacement, and a link into another archive opens that archive's
// window.
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QTextBrowser;
class QUrl;

namespace app {

class TFrame_HTML;

class TForm_HTML : public QWidget {
  Q_OBJECT
 public:
  // Sender, the link's address; Handled set when the link was taken.
  using THotSpotClickEvent =
      std::function<void(TForm_HTML& Sender, const QString& Link, bool& Handled)>;
  // Sender, the name asked for; the bytes to show and Handled when taken.
  using TStreamRequestEvent = std::function<void(TForm_HTML& Sender, const QString& Src,
                                                 QByteArray& Stream, bool& Handled)>;

  explicit TForm_HTML(QWidget* AParent = nullptr, bool NoHelpDoc = false, bool NoCopy = false,
                      bool NoPrint = false);
  ~TForm_HTML() override;

  void SetHtml(const QString& Html);
  TFrame_HTML* HTML() const { return FFrame; }
  QTextBrowser* HTMLViewer1() const;
  // The program's part of a click on a link: the caller's handler, then
  // the registered link commands. True when one of them took the link.
  bool HotSpotClick(const QString& Link);
  // The whole handling of a click in the viewer: the above, the link
  // table, the desktop's addresses, pages of other archives, and last the
  // viewer following the link.
  void HotSpotTargetClick(const QString& Target, const QString& Link);
  void Print();

  QWidget* ParentControl() const { return FParentControl; }
  void SetParentControl(QWidget* control) { FParentControl = control; }
  QString Target() const { return FTarget; }
  void SetTarget(const QString& target) { FTarget = target; }

  THotSpotClickEvent OnHotSpotClick;
  TStreamRequestEvent OnStreamRequest;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPointer<QWidget> FParentControl;
  QString FTarget;
  TFrame_HTML* FFrame = nullptr;
};

// Opens page `IndexFileName` of `FileName` (an archive ".hta" or a page
// file) at `Bookmark` in a help window and shows it. Errors of the archive
// (a missing page, a damaged file) reach the caller.
TForm_HTML* ShowHTMLHelp(QWidget* Sender, const QString& FileName, const QString& IndexFileName,
                         const QString& Bookmark = QString(), bool NoHelpDoc = false,
                         bool NoCopy = false, bool NoPrint = false,
                         const QString& Target = QString(),
                         TForm_HTML::THotSpotClickEvent OnHotSpotTargetClick = nullptr,
                         TForm_HTML::TStreamRequestEvent OnStreamRequest = nullptr);
// Shows the text in the window that shows no archive, created on first use
// over `Parent` and brought back when minimised. Its link handler is
// cleared: a caller that wants the clicks sets it afterwards.
TForm_HTML* ShowHTMLStringInHelp(QWidget* Parent, const QString& Html,
                                 const QString& Bookmark = QString(), bool NoHelpDoc = true);
// A new window with the text and caption, not yet shown: the caller shows
// and frees it.
TForm_HTML* ShowHTMLStringWindow(QWidget* Parent, const QString& Caption, const QString& Html,
                                 const QString& Bookmark = QString(), bool NoHelpDoc = true);
// The first open window of an archive (a name ending ".hta"), or for any
// other name the first that shows no archive.
TForm_HTML* FindHelpWindow(const QString& Name);
// The link table's replacement of the link, or the link itself.
QString ResolveHelpLink(const QString& Link);
// Closes every help window, the last opened first (program end).
void CloseAllHelpWindows();
// The help window shown last, while it exists.
TForm_HTML* HelpWindow();

// ShowHTMLHelp for callers that only care whether the page came up: nil
// when it could not be read.
TForm_HTML* ShowHelpPageInHelp(QWidget* Parent, const QString& Source, const QString& Page,
                               const QString& Bookmark = QString());

}  // namespace app

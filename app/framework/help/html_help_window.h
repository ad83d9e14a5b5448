#pragma once
// The single help window "Pomoc": an HTML text or page shown to the user.
// A link clicked in it is offered first to the handler its caller set (the
// update page's setup link goes back to the document window that built the
// page); a "cmd:" link it leaves goes to the registered link commands, and
// any other link nobody takes is left alone.
#include <QString>
#include <QWidget>
#include <functional>

class QTextBrowser;
class QUrl;

namespace app {

class TForm_HTML : public QWidget {
  Q_OBJECT
 public:
  // Sender, the link's address; Handled set when the link was taken.
  using THotSpotClickEvent =
      std::function<void(TForm_HTML& Sender, const QString& Link, bool& Handled)>;

  explicit TForm_HTML(QWidget* AParent = nullptr);
  ~TForm_HTML() override;

  void SetHtml(const QString& Html);
  QTextBrowser* HTMLViewer1() const { return FViewer; }
  // A click on a link of the page; true when a handler took it.
  bool HotSpotClick(const QString& Link);
  THotSpotClickEvent OnHotSpotClick;

 private:
  QTextBrowser* FViewer = nullptr;
};

// Shows the text in the one help window, created on first use as a window
// of its own over `Parent` and brought back when minimised. Its link
// handler is cleared: a caller that wants the clicks sets it afterwards.
// Nil when it could not be shown.
TForm_HTML* ShowHTMLStringInHelp(QWidget* Parent, const QString& Html);
// The help window while it exists.
TForm_HTML* HelpWindow();

// The text of a help page: page `Page` of the help archive `Source` (among
// the in-memory files, else the file itself, else beside the program), or
// with an empty page the page file `Source`. False when it cannot be read.
bool ReadHelpPageText(const QString& Source, const QString& Page, QString& Text);
// Shows that page's text in the help window, at `Bookmark` when given;
// nil when the page cannot be read.
TForm_HTML* ShowHelpPageInHelp(QWidget* Parent, const QString& Source, const QString& Page,
                               const QString& Bookmark = QString());

}  // namespace app

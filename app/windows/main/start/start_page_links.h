#pragma once
// What the links of the start page and its help pages ask of the main
// window: the built-in help pages answered from the legal-basis texts of
// the calculation library, the commands of the start page's own page
// ("cmd:..."), the list of organisations it builds, and the name of a
// return sent by mail.
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <functional>
#include <map>
#include <memory>

namespace app {

class tHTAFile;

// The legal-basis keys of a built-in help page, one per line; empty for
// any other name (letter case counts).
QString LegalBasisKeysOfPage(const QString& page);
// The first non-empty answer of the library for the keys: legal basis by
// element, then by basis identifier, then the help files the same two ways;
// made displayable. Empty without a library or an answer.
QString FindHTMLFromPodstawaPrawna(const QString& keys);
// The help frames' provider of the built-in pages: a page of the table is
// answered (in code page 1250), also when the library has no text for it.
bool PITWindowPageRequest(const QString& Name, QIODevice& Stream, bool& Handled);

// The window of the organisation list; until it exists the program says
// that the text is not available yet.
struct TOPPListWindow {
  // The list, without choice, modal; `KRS` preselected when given, and then
  // without the random choice and the search.
  std::function<void(QWidget* owner, const QString& caption, const QString& KRS)> ShowList;
  // The description of one organisation.
  std::function<void(QWidget* owner, const QString& KRS)> ShowDescription;
};
TOPPListWindow& OPPListWindow();

// The lines "<li><a href=\"cmd:spisopp.krs%s\">%s</a></li>" of the
// organisations of the list that the page does not name yet (neither by
// number nor by name), at most `count` of them (0: all).
QString GeneratedOPPList(const QString& pageText, int count);

// The page frame of the start page, over the archive "infoTop.hta".
class TInfoTopFrame : public QTextBrowser {
  Q_OBJECT
 public:
  explicit TInfoTopFrame(QWidget* parent);
  ~TInfoTopFrame() override;
  // False when the image is no archive.
  bool LoadArchive(const QByteArray& image);
  bool HasPage(const QString& page) const;
  QString PageText(const QString& page) const;
  // Shows a page of the archive; false when it lacks it.
  bool ShowPage(const QString& page);
  QString CurrentPage() const { return FCurrent; }
  // A click on a link of the page; true when handled.
  bool LinkClicked(const QString& link);

  // Pages the frame cannot show itself go to the help window.
  std::function<void(const QString& archive, const QString& page)> OnOpenHTML;

 private:
  bool TworzSpis(const QString& params);
  std::unique_ptr<tHTAFile> FArchive;
  std::map<QString, QString> FAddedPages;  // by lower-case name
  QString FCurrent;
};

// The file name of a return sent by mail: the saved file's name, else the
// default name given to the program, else the proposed one, else
// "Zeznanie", each with the document extension; "," and ";" become blanks.
QString MailDataFileName(const QString& dataFileName, const QString& defaultName,
                         const QString& proposedName);
QString MailDataSubject(const QString& fileName);
QString MailDataBody();

}  // namespace app

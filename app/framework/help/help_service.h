#pragma once
// The one way into the program's help: a topic by context number, a page of
// the help viewer, and the help file itself. The screen's service shows a
// page's text in the single help window "Pomoc" and a topic in the
// program's help file; tests install one of their own.
#include <QString>
#include <QUrl>
#include <memory>

class QWidget;

namespace app {

class THelpService {
 public:
  virtual ~THelpService() = default;
  // The topic of a help context (1000 ... 1047).
  virtual void ShowContext(QWidget* owner, int context) = 0;
  // A page of a help archive (".hta"), or a page file (page empty).
  virtual void ShowHTMLHelp(QWidget* owner, const QString& source, const QString& page) = 0;
  // Opens a checked local help file with the desktop's viewer.
  virtual bool OpenHelpFile(const QUrl& file) = 0;
};

// The archive of the program's texts: the pages of the help contexts, the
// link table and the information pages.
inline constexpr char kHelpTextsArchive[] = "TEKSTY.HTA";
// The page of a help context in that archive.
QString HelpContextPage(int context);

// The message of a text this version does not have yet.
QString TextNotAvailableMessage();

class TScreenHelpService : public THelpService {
 public:
  void ShowContext(QWidget* owner, int context) override;
  void ShowHTMLHelp(QWidget* owner, const QString& source, const QString& page) override;
  bool OpenHelpFile(const QUrl& file) override;

 private:
  // Raises the archive's errors.
  static bool ShowPageOrRaise(QWidget* owner, const QString& source, const QString& page);
};

THelpService& HelpService();
// Installs a service (nullptr: the screen's); returns the one before.
std::unique_ptr<THelpService> SetHelpService(std::unique_ptr<THelpService> service);

}  // namespace app

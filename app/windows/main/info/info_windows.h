#pragma once
// The small windows beside the main window: the about box, the welcome
// window shown at start and the tips window.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "app/framework/help/help_service.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTimer;

namespace app {

// The common message of a text this version does not have yet
// (TextNotAvailableMessage), shown.
int ShowTextNotAvailable();

// --- the about box ------------------------------------------------------------

class Tform_info : public QDialog {
  Q_OBJECT
 public:
  explicit Tform_info(QWidget* owner);
  QTabWidget* Tabs = nullptr;
  QLabel* l_Apl = nullptr;
  QLabel* l_Version = nullptr;
};

// "%s %s\r\n%s": product name, product version, comments.
QString AboutProgramLine(const QString& product, const QString& version, const QString& comments);
// "%s: %s z dnia: %s": the program file's name, its version, its date.
QString AboutVersionLine(const QString& file, const QString& version, const QDate& date);

// --- pages of the welcome and tips windows ------------------------------------

// A page: its name in the archive and its HTML text.
using THtmlPage = std::pair<QString, QString>;
// Reads the pages of a help archive among the program's files ("odAutora.hta",
// "czyWiesz.hta"); none when it is not there.
using THtmlPagesReader = std::function<std::vector<THtmlPage>(const QString& archive)>;
THtmlPagesReader SetHtmlPagesReader(THtmlPagesReader reader);
// The pages through the reader set, else from the help archive among the
// in-memory files, beside the program or among the program's resources, in
// the archive's order.
std::vector<THtmlPage> ReadHtmlPages(const QString& archive);
std::vector<THtmlPage> ReadHtaPages(const QString& archive);
// Whether the tips archive ("czyWiesz.hta") holds a page to show: without
// one the tips window would open empty, so its entry is left out.
bool TipsPagesAvailable();

// --- the welcome window -------------------------------------------------------

class Tform_OdAutora : public QDialog {
  Q_OBJECT
 public:
  explicit Tform_OdAutora(QWidget* owner);
  ~Tform_OdAutora() override;

  // The one welcome window; nil when none is open.
  static Tform_OdAutora* Instance();

  QTextBrowser* Frame_HTML1 = nullptr;
  // "Informacja dla firm i osób wypełniających deklaracje usługowo >>>".
  QLabel* Label1 = nullptr;
  // "Inne programy autora >>>": the maker's other programs, shown only when
  // the program's texts describe them.
  QLabel* Label2 = nullptr;
  // The page of "teksty.hta" behind Label2.
  static QString ProductsPage() { return QStringLiteral("programy.htm"); }
  // "Dane adresowe OPP >>>" on its frame shape.
  QFrame* Shape3 = nullptr;
  QLabel* Label3 = nullptr;
  QCheckBox* c_NoStart = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* b_dalej = nullptr;
  // Shows the window modally once, when the welcome archive asks for it.
  QTimer* Timer1 = nullptr;
  // The window must not open by itself (its archive is nearly empty).
  bool NoVisible = false;
  // The welcome archive asks to be shown modally, whatever the user chose.
  bool AllVisible = false;
  // The welcome archive asks for a bare page sized to its content.
  bool NoFrame = false;
  std::function<void()> FOnCloseForm;

  // The height the frame gains when the OPP link is left out.
  static constexpr int kLabel3Height = 28;

  // Timer1's tick: stops the timer and runs the window modally; the window
  // is gone afterwards.
  void Timer1Timer();
  // A link of the page: "cmd:close" closes the window, web and mail
  // addresses leave for the browser, the welcome page's own further pages
  // open in the help window; anything else is ignored.
  void PageLinkClicked(const QString& link);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FitToPage(const QString& page);
};

// Whether a welcome archive of that size hides the window at start (fewer
// than 10 bytes; none at all: -1, it does not).
bool WelcomeArchiveHides(qint64 archiveSize);
// Makes the welcome window when there is none and shows it.
Tform_OdAutora* ShowOdAutora();
// At start: the window opens unless the user ticked "Nie otwieraj tego okna
// przy starcie." or its archive hides it; an archive asking to be seen
// starts Timer1 instead, which shows the window modally once. Answers the
// window, nil when it stays closed.
Tform_OdAutora* ShowOdAutoraAtStart();

// --- the tips window ----------------------------------------------------------

// The first page: drawn among all but the last (with one page, that one).
int TipsFirstPage(int count, int random);
// The next and the previous page, in a ring.
int TipsNextPage(int count, int current);
int TipsPreviousPage(int count, int current);

class TForm_Tips : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_Tips(QWidget* owner);

  QTextBrowser* HTMLFrame = nullptr;
  QPushButton* b_Prev = nullptr;
  QPushButton* b_Next = nullptr;

  int Current() const { return FCurrent; }
  QString CurrentPage() const;
  void ShowPage(int index);
  void NextPage();
  void PreviousPage();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<THtmlPage> FPages;
  int FCurrent = -1;
};

}  // namespace app

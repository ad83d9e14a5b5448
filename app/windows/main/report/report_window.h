#pragma once
// "Raport": the window of the running report. It opens beside the working
// window without taking the focus, follows the new lines, and lets the user
// save, print, copy or send the report. Closing it clears the report.
#include <QStringList>
#include <QWidget>

class QMenu;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace app {

class TRaport;

class Tform_Raport : public QWidget {
  Q_OBJECT
 public:
  explicit Tform_Raport(TRaport* Report);
  ~Tform_Raport() override;

  // Shows the window without activating it.
  void ShowWithoutFocus();
  // Takes the report's lines it does not show yet and restarts the timer.
  void ShowLines(const QStringList& Lines);
  // The timer: the shown lines go into the viewer, which scrolls to its end.
  void Timer1Timer();
  // The text the viewer shows: every line followed by "<br>".
  const QStringList& Memo1() const { return memo1; }

  // "Zapisz": the report as an HTML file of the user's choice.
  void b_ZapiszClick();
  // "Drukuj raport".
  void b_DrukujClick();
  // "Kopiuj": the selected text, or all of it, to the clipboard.
  void b_KopiujClick();
  // "Wyślij raport": by mail, to the maker's help desk or to anyone.
  void b_WyslijRaportClick();

  QTextBrowser* HTMLViewer1 = nullptr;
  QPushButton* b_Zapisz = nullptr;
  QPushButton* b_Drukuj = nullptr;
  QPushButton* b_Kopiuj = nullptr;
  QPushButton* b_WyslijRaport = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The selected text of the viewer, or all of it when nothing is selected.
  QString SelectedOrAllText() const;

  TRaport* FReport;
  QStringList memo1;
};

// The maker's help desk, the recipient of reports sent to it.
inline constexpr char kRaportSupportAddress[] = "pomoc@vaxo2018ng.pl";

}  // namespace app

#pragma once
// What the about box shows beside the program's lines: the maker's
// contacts, the libraries the program uses and the maker's small text
// window.
#include <QDialog>
#include <QFrame>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace app {

// The maker's support address.
QString SupportMailAddress();

// The contact labels of the about box's first tab: the support mail, the
// program's web page and the maker's name, which opens TPsalm.
void AddAboutContacts(QWidget& page, QVBoxLayout& layout);

// The libraries and outside programs the program is built on, each with
// the version it runs with where the library tells it, its licence and its
// web page, which opens in the browser.
class TFrame_LibrariesInfo : public QFrame {
  Q_OBJECT
 public:
  explicit TFrame_LibrariesInfo(QWidget* parent);
  QLabel* l_Libraries = nullptr;
};

// A memo with a fixed text and a close button.
class TPsalm : public QDialog {
  Q_OBJECT
 public:
  explicit TPsalm(QWidget* owner);
  QPlainTextEdit* Memo = nullptr;
  QPushButton* b_Close = nullptr;
  static QString Text();
};

}  // namespace app

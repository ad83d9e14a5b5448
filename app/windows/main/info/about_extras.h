#pragma once
// What the about box shows beside the program's lines: the maker's
// contacts, the credits of the drawing library and the maker's small text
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

// The credits of the Graphics32 library; its web link opens in the browser
// and its mail link as a new mail, each taken from the label's text.
class TFrame_G32Info : public QFrame {
  Q_OBJECT
 public:
  explicit TFrame_G32Info(QWidget* parent);
  QLabel* l_Credits = nullptr;
  QLabel* l_WebLink = nullptr;
  QLabel* l_MailLink = nullptr;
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

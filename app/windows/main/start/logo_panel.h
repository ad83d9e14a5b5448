#pragma once
// The logo panel of the main window: the picture of the logo file centred
// in the window while no return is open, with a notice line and two
// buttons that this edition keeps hidden.
#include <QColor>
#include <QFrame>
#include <QImage>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;

namespace app {

// The colour a logo gives the window: its top-left pixel unless that is
// white; none for white or an empty picture.
std::optional<QColor> LogoBackground(const QImage& picture);

class TLogoPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TLogoPanel(QWidget* parent);

  // Reads the picture from the first block of the logo file; a missing or
  // damaged file leaves the panel without one.
  void LoadLogo(const QString& file);
  bool HasPicture() const { return !FPicture.isNull(); }
  const QImage& Picture() const { return FPicture; }
  // The top-left position that centres the panel in a client area.
  static QPoint CentredPos(const QSize& client, const QSize& panel);
  void CentreIn(const QSize& client);

  QLabel* Image1 = nullptr;
  // The notice line: its links open web pages or a new mail.
  QLabel* l_Notice = nullptr;
  QPushButton* Button1 = nullptr;  // "OK": hides the panel
  QPushButton* Button2 = nullptr;  // "kontakt...": the about box

 private:
  QImage FPicture;
};

// A link of the notice line: a web address opens in the browser, otherwise
// a "mailto:" link opens a new mail to the text after its first seven
// characters. Every link counts as handled.
bool NoticeLinkClicked(const QString& link);

}  // namespace app

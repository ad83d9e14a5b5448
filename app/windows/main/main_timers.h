#pragma once
// The parts of the start page that move by themselves: the panel of the
// recommended public-benefit organisation filled shortly after start, the
// icon strip shown under the mouse and the promotional panel that shrinks
// once and then scrolls its line of text. The four timers of the main
// window drive them; their handlers are public so that a test drives them
// without waiting.
#include <QFrame>
#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QTimer;

namespace app {

// The organisation panel: name, frame, information link, picture and the
// link to the list; all hidden until a name is known.
class TOPPPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TOPPPanel(QWidget* parent);
  void ShowAll(bool show);

  QLabel* l_NazwaOPP = nullptr;
  QFrame* s_WybranaOPP = nullptr;
  QLabel* l_InformacjeOPP = nullptr;
  QLabel* im_WybranaOPP = nullptr;
  QLabel* l_SpisOpp = nullptr;
  QFrame* s_SpisOpp = nullptr;
  std::function<void(const QString& id)> OnLink;
};

// A strip of five icons shown while the mouse is over the strip.
class TIconStrip : public QFrame {
  Q_OBJECT
 public:
  explicit TIconStrip(QWidget* parent);
  QLabel* Icon(int index) const { return FIcons[index]; }
  static constexpr int kIcons = 5;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* FIcons[kIcons] = {};
};

// One line of text scrolling in from the right.
class TScrollingText : public QWidget {
  Q_OBJECT
 public:
  explicit TScrollingText(QWidget* parent);
  void SetText(const QString& text);
  QString Text() const { return FText; }
  void Start();
  void Stop();
  bool Running() const;
  // One step of 30 ms; at the end of a pass the text starts again from the
  // right and OnPassEnd is told.
  void Step();
  int Offset() const { return FOffset; }
  std::function<void()> OnPassEnd;
  static constexpr int kStepMs = 30;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString FText;
  int FOffset = 0;
  QTimer* FTimer = nullptr;
};

class TPromoPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TPromoPanel(QWidget* parent);
  QLabel* Picture = nullptr;
  TScrollingText* Text = nullptr;
};

// The main window's four timers.
class TMainTimers : public QObject {
  Q_OBJECT
 public:
  TMainTimers(QObject* parent, TOPPPanel* opp, TIconStrip* icons, TPromoPanel* promo);

  QTimer* Timer1 = nullptr;  // fills the organisation panel once
  QTimer* Timer2 = nullptr;  // hides the icons after the mouse left
  QTimer* Timer3 = nullptr;  // shrinks the promotional panel
  QTimer* Timer4 = nullptr;  // (re)starts the scrolling text

  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void Timer4Timer();
  // The text finished a pass: it pauses a second before the next.
  void TextPassEnded();

  // Whether the start page shows its own page instead of the panel.
  std::function<bool()> InfoTopShown;
  // Asks the window to stop the text (posted, so that the pass ends first).
  std::function<void()> PostStopText;

 private:
  TOPPPanel* FOPP;
  TIconStrip* FIcons;
  TPromoPanel* FPromo;
};

}  // namespace app

#pragma once
// Help balloons over small images: a balloon shows its text a short pause
// after the mouse came over its control and stays until the mouse leaves.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

class QLabel;
class QWidget;

namespace app {

class TBalloonHint : public QObject {
 public:
  // The pause before a balloon shows, in milliseconds.
  static constexpr int kHintPause = 50;

  TBalloonHint();
  ~TBalloonHint() override;

  // Control shows Text in the balloon.
  void Attach(QWidget* Control, const QString& Text);
  QTimer& Timer() { return FTimer; }
  // The pause elapsed: the balloon of the control under the mouse shows.
  void Tick();
  bool IsShown() const;
  QString ShownText() const;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void Hide();

  QTimer FTimer;
  QPointer<QWidget> FPending;
  std::unique_ptr<QLabel> FBalloon;  // a window of its own
};

}  // namespace app

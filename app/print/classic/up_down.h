#pragma once
// A pair of arrows beside a list that steps through its items: the up
// arrow goes to the next item, the down arrow to the previous one, and
// neither goes past the ends. Holding an arrow repeats it.
#include <QWidget>
#include <functional>

class QToolButton;

namespace app {

class TUpDown : public QWidget {
 public:
  explicit TUpDown(QWidget* parent = nullptr);

  int Min() const { return FMin; }
  int Max() const { return FMax; }
  // A maximum below the minimum (an empty list) leaves one position.
  void SetRange(int min, int max);
  int Position() const { return FPosition; }
  // Set by the program: kept within the range, OnClick is not run.
  void SetPosition(int value);

  QToolButton* UpButton() const { return FUp; }
  QToolButton* DownButton() const { return FDown; }

  // Run after an arrow moved the position.
  std::function<void(TUpDown&)> OnClick;

 private:
  void Step(int delta);
  void UpdateButtons();

  QToolButton* FUp;
  QToolButton* FDown;
  int FMin = 0;
  int FMax = 0;
  int FPosition = 0;
};

}  // namespace app

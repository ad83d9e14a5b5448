#pragma once
// A combo box that tells its owner when its drop-down list has closed, after
// Qt has put the keyboard focus back where the list found it.
#include <QComboBox>
#include <functional>

namespace app {

class TCloseUpComboBox : public QComboBox {
 public:
  // The wheel turned over a box the user did not enter scrolls what holds
  // it (the print window's column of controls), never picks an item.
  explicit TCloseUpComboBox(QWidget* parent = nullptr) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
  }

  // Called once the list is gone: at once, and again from the event loop
  // while the focus is still on the box, since closing a popup may hand the
  // focus back to the box only after this returns.
  std::function<void()> OnCloseUp;

  void hidePopup() override;

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace app

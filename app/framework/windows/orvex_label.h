#pragma once
// The program's label: unless it is transparent it paints its whole
// rectangle, so that what lies under it never shows through.
#include <QLabel>

namespace app {

class TOrvexLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
 public:
  explicit TOrvexLabel(QWidget* AOwner = nullptr, bool transparent = false);

  bool Transparent() const { return !autoFillBackground(); }
  void SetTransparent(bool value);
};

}  // namespace app

#include "app/framework/windows/orvex_label.h"

namespace app {

TOrvexLabel::TOrvexLabel(QWidget* AOwner, bool transparent) : QLabel(AOwner) {
  SetTransparent(transparent);
}

void TOrvexLabel::SetTransparent(bool value) {
  setAutoFillBackground(!value);
  setAttribute(Qt::WA_OpaquePaintEvent, !value);
}

}  // namespace app

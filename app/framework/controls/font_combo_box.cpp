#include "app/framework/controls/font_combo_box.h"

namespace app {

TFontComboBox::TFontComboBox(QWidget* parent) : QFontComboBox(parent) {
  setFontFilters(QFontComboBox::ScalableFonts);
}

QString TFontComboBox::Text() const {
  if (currentIndex() >= 0) return itemText(currentIndex());
  return currentText();
}

void TFontComboBox::SetText(const QString& value) {
  setCurrentIndex(findText(value, Qt::MatchFixedString));
}

}  // namespace app

/*
 * Combo box, check box and radio button that remember whether their value has changed since it was
 * last loaded. A change signal raises the mark; the load methods block the widget's signals while
 * they set the value and then clear the mark, so loading does not count as an edit.
 */
#include "app/controls/editing/formul_field_controls.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace app::editor_controls {

TFormulFieldComboBox::TFormulFieldComboBox(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index != FLastItem) FModified = true;
    FLastItem = index;
  });
}

void TFormulFieldComboBox::LoadItemIndex(int index) {
  const QSignalBlocker block(this);
  setCurrentIndex(index);
  // Read back rather than copied from index, because the combo turns an index outside its list
  // into -1.
  FLastItem = currentIndex();
  FModified = false;
}

void TFormulFieldComboBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (!(event->modifiers() & Qt::ShiftModifier)) {
        // An ignored key goes on to the parent widget.
        event->ignore();
        return;
      }
      break;
    default:
      break;
  }
  QComboBox::keyPressEvent(event);
}

TFormulFieldCheckBox::TFormulFieldCheckBox(QWidget* parent) : QCheckBox(parent) {
  connect(this, &QAbstractButton::toggled, this, [this] { FModified = true; });
}

void TFormulFieldCheckBox::LoadChecked(bool value) {
  const QSignalBlocker block(this);
  setChecked(value);
  FModified = false;
}

TFormulFieldRadioButton::TFormulFieldRadioButton(QWidget* parent) : QRadioButton(parent) {
  connect(this, &QAbstractButton::toggled, this, [this] { FModified = true; });
}

void TFormulFieldRadioButton::LoadChecked(bool value) {
  const QSignalBlocker block(this);
  setChecked(value);
  FModified = false;
}

}  // namespace app::editor_controls

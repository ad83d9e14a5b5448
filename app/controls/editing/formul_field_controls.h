#pragma once
// The editor controls of the floating field editor frames. Each keeps its
// own modified mark: set by the user's change, read by the frame to know
// what to write back, cleared when the frame loads the field's value again.
// They have a namespace of their own: a form element drawn for check-box
// fields already carries the name TFormulFieldCheckBox.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace app::editor_controls {

class TFormulFieldComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TFormulFieldComboBox(QWidget* parent = nullptr);
  bool FieldModified() const { return FModified; }
  void SetFieldModified(bool value) { FModified = value; }
  // Shows the item without marking a change.
  void LoadItemIndex(int index);

 protected:
  // While the list is closed and no shift key is held, the keys that would
  // step through the items are kept from changing the value.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int FLastItem = -1;
  bool FModified = false;
};

class TFormulFieldCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit TFormulFieldCheckBox(QWidget* parent = nullptr);
  bool FieldModified() const { return FModified; }
  void SetFieldModified(bool value) { FModified = value; }
  void LoadChecked(bool value);

 private:
  bool FModified = false;
};

class TFormulFieldRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit TFormulFieldRadioButton(QWidget* parent = nullptr);
  bool FieldModified() const { return FModified; }
  void SetFieldModified(bool value) { FModified = value; }
  void LoadChecked(bool value);

 private:
  bool FModified = false;
};

}  // namespace app::editor_controls

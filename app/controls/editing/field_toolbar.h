#pragma once
// The row of tiny buttons shown under an edited field (help, calendar,
// choice list, calculation lock, adding machine, note, special function),
// each only where the form gives the field that action; and the check box
// that is nothing but its box, drawn at any size so that it covers the
// square of a check-box position on a zoomed page.
#include <QAbstractButton>
#include <QFrame>
#include <QToolButton>
#include <functional>
#include <vector>

#include "app/controls/editing/edited_field.h"

namespace app {

class TFrame_FieldToolbar : public QFrame {
  Q_OBJECT
 public:
  using TButtonClick = std::function<void(QObject* Sender, int ButtonIndex)>;
  struct TRButton {
    int index;
    QToolButton* Button;
  };

  explicit TFrame_FieldToolbar(QWidget* AOwner = nullptr);

  TToolbarButtons Buttons() const { return FButtons; }
  void SetButtons(TToolbarButtons value);
  void UpdateFrame();
  void SetOnButtonClick(TButtonClick handler) { FOnButtonClick = std::move(handler); }
  QWidget* EditControl() const { return FEditControl; }
  void SetEditControl(QWidget* control) { FEditControl = control; }
  TEditedField* Field() const { return FField; }
  void SetField(TEditedField* field) { FField = field; }
  // The button of a number, none for an unknown number.
  QToolButton* ButtonByIndex(int index) const;
  // How many times the buttons were laid out.
  int LayoutCount() const { return layout_count_; }

  QToolButton* b_Help;
  QToolButton* b_Calendar;
  QToolButton* b_SelectList;
  QToolButton* b_FieldLock;
  QToolButton* b_AdderField;
  QToolButton* b_NoteField;
  QToolButton* b_Exclamation;

 private:
  void b_Click(int tag);

  TToolbarButtons FButtons = 0;
  std::vector<TRButton> ButtonList;
  TButtonClick FOnButtonClick;
  QWidget* FEditControl = nullptr;
  TEditedField* FField = nullptr;
  int layout_count_ = 0;
};

class TSizeCheckBox : public QAbstractButton {
  Q_OBJECT
 public:
  explicit TSizeCheckBox(QWidget* AOwner = nullptr);

  bool Checked() const { return isChecked(); }
  void SetChecked(bool value) { setChecked(value); }
  bool Enabled() const { return isEnabled(); }
  // A disabled box is no tab stop.
  void SetEnabled(bool value);
  QString Caption() const { return text(); }
  void SetCaption(const QString& value) { setText(value); }
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int value) { FGroupIndex = value; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  int FGroupIndex = 0;
};

}  // namespace app

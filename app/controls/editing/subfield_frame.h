#pragma once
// The floating frame that edits a position made of several sub-fields: one
// labelled editor per sub-field (an edit box or a check box), each with its
// own field tool bar, placed under the field. The user fills it and closes
// it with "X", or leaves it with "Dalej >". The edit manager's editor talks
// to it through its published properties (StopEdit, UpdateValues,
// UpdateToolbar, HelpExec, Modified, ReadOnly).
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QScrollArea>
#include <memory>
#include <vector>

#include "app/controls/editing/edited_field.h"

namespace app {

class TFormulEditManager;

// The controls the frame made, with the sub-field each belongs to.
class TAddList {
 public:
  struct TRAddList {
    QWidget* Control;
    TEditedField* Field;
    QString ControlClass;
  };
  int Add(QWidget* AControl, TEditedField* AField, int index, const QString& AControlClass);
  QWidget* ControlByField(const TEditedField* AField, const QString& AControlClass) const;
  int IndexOfField(const TEditedField* AField, const QString& AControlClass) const;
  int IndexOfControl(const QWidget* AControl) const;
  void RemoveControl(const QWidget* Control);
  void Clear() { entries_.clear(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  const TRAddList& Controls(int index) const { return entries_[index]; }

 private:
  std::vector<TRAddList> entries_;
};

// The floating field-editor frame, as far as the sub-field frame stands on
// it: the field, its rectangle, the manager, and writing the values back.
class TFrame_FormulField : public QFrame {
  Q_OBJECT
  Q_PROPERTY(bool StopEdit READ StopEdit)
  Q_PROPERTY(bool UpdateValues READ UpdateValues)
  Q_PROPERTY(bool Modified READ Modified WRITE SetModified)
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
 public:
  TFrame_FormulField(QWidget* AOwner, TEditedField* AField, const QRect& R,
                     TFormulEditManager* AEditManager);

  TEditedField* MainField() const { return FField; }
  QRect FieldRect() const { return FFieldRect; }
  // Also puts the frame just under the field.
  void SetFieldRect(const QRect& rect);
  TFormulEditManager* EditManager() const { return FEditManager; }
  // Writes every edited sub-field back; true on success.
  bool StopEdit();
  bool UpdateValues();
  bool Modified() const { return FModified; }
  void SetModified(bool value) { FModified = value; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  virtual void LoadFieldValues() = 0;
  // Tab inside the frame: the next (previous) sub-field editor takes the
  // focus; false past the last one, where the field itself is left.
  virtual bool FocusNextEditor(bool backwards) = 0;
  // Focuses the editor of the first sub-field that takes input.
  virtual void SetFocusField(TEditedField* AField) = 0;

 protected:
  // Writes one sub-field's value; false when the user chose to correct it.
  virtual bool UpdateData() = 0;

  TEditedField* FField;
  QRect FFieldRect;
  TFormulEditManager* FEditManager;
  bool FModified = false;
  bool FReadOnly = false;
};

class TFrame_AutoField : public TFrame_FormulField {
  Q_OBJECT
 public:
  TFrame_AutoField(QWidget* AOwner, TEditedField* AField, const QRect& R,
                   TFormulEditManager* AEditManager);

  // The sub-field whose editor has the focus, else none.
  TEditedField* GetSubField() const;
  void LoadFieldValues() override;
  bool FocusNextEditor(bool backwards) override;
  void SetFocusField(TEditedField* AField) override;
  void UpdateControls();
  QWidget* ControlOf(const TEditedField* sub) const;

  QLabel* l_Caption;
  QPushButton* b_Next;
  QPushButton* b_Close2;
  QScrollArea* Panel;
  QWidget* Panel2;
  TAddList AddList;

 protected:
  bool UpdateData() override;
  void customEvent(QEvent* event) override;

 private:
  void NextClick();
  // The sub-fields in tab order; those outside the tab chain last.
  std::vector<TEditedField*> SubFieldOrder(std::vector<bool>& tabStop) const;
};

}  // namespace app

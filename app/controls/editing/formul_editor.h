#pragma once
// The in-place editor of one field, opened by the edit manager over the
// field's rectangle on a page panel. It edits with its text memo or its
// check box, chosen by the field's data type, or with a control the
// document window supplies (a frame of sub-field editors). It turns typed
// text into the field's value: amounts, percentages and numbers may be
// arithmetic expressions, kept as the field's formula.
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QVariant>
#include <memory>

#include "app/controls/editing/edited_field.h"
#include "app/controls/editing/field_toolbar.h"

namespace app {

class TFormulEditManager;
class TAutoComplement;

class TEditorMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TEditorMemo(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}
};

class TEditorCheckBox : public TSizeCheckBox {
  Q_OBJECT
 public:
  explicit TEditorCheckBox(QWidget* parent = nullptr) : TSizeCheckBox(parent) {}
};

class TFormulEditor : public QObject {
  Q_OBJECT
 public:
  explicit TFormulEditor(TFormulEditManager* AOwner);
  ~TFormulEditor() override;

  TEditedField* Field() const { return FField; }
  void SetField(TEditedField* field);
  TEditedField* SubField() const { return FSubField; }
  QWidget* Control() const { return FControl; }
  void SetControl(QWidget* control);
  TFieldPagePanel* Panel() const { return FPanel; }
  void SetPanel(TFieldPagePanel* panel);
  QRect BoundsRect() const { return FRect; }
  void SetBoundsRect(const QRect& rect);
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  TFormulEditManager* EditManager() const { return FEditManager; }
  bool Modified() const;
  void SetModified(bool value);
  QString Text() const;
  void SetText(const QString& text);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);

  void SelectAll();
  void SetFocus(TEditedField* AField = nullptr);
  bool Focused() const;
  bool IsEdit() const;
  bool IsInternalControl() const;
  bool MultiLine() const;
  void MouseClick();
  bool StopEdit();
  bool UpdateData(QWidget* AControl = nullptr);
  // Writes `Value` (a typed text, a QDate from the calendar, a Boolean)
  // into the field; false only when the user chose to correct an amount.
  bool UpdateField(TEditedField* field, const QVariant& Value, QWidget* AControl);
  bool UpdateField(const QVariant& Value, const QString& Symbol, const QString& SubSymbol);
  bool UpdateField(TEditedField* field, bool Value, int Index, QWidget* AControl);
  void UpdateEditorValue();
  void UpdateToolbar();
  void PositionToolBar();
  void ScaleXY(double SX, double SY);
  bool FieldFunctionExec();
  bool HelpExec();
  void ToolBarClick(QObject* Sender, int ButtonIndex);
  // Esc or Enter offered to the control first (an open auto-complete list
  // uses them); true when used.
  bool ControlUsesKey(int key);

  TEditorMemo* memo() const { return memo_; }
  TEditorCheckBox* CheckBox() const { return CheckBox_; }
  TFrame_FieldToolbar* ToolBar() const { return ToolBar_; }
  TAutoComplement* AutoComplement() const { return AutoComplement_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CheckBoxClick();
  void UpdateAutoComplete();
  bool EditingRefused() const;
  void PlaceControls();

  TEditedField* FField = nullptr;
  QRect FRect;
  bool FVisible = false;
  TFieldPagePanel* FPanel = nullptr;
  TFormulEditManager* FEditManager;
  bool FModified = false;
  bool NoClickEvent = false;
  QPointer<QWidget> FControl;
  TEditedField* FSubField = nullptr;
  bool FReadOnly = false;
  // Owned; put on the panel, which may destroy them first.
  QPointer<TEditorMemo> memo_;
  QPointer<TEditorCheckBox> CheckBox_;
  bool UpdateDataTime = false;
  QPointer<TFrame_FieldToolbar> ToolBar_;
  std::unique_ptr<TAutoComplement> AutoComplement_;
};

}  // namespace app

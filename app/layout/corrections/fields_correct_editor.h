#pragma once
// The editor of a field-position correction set: the user picks a field on
// the form's pages (or from a list) and moves or resizes the box where its
// value is printed, so that printouts meet pre-printed paper. The position
// editor shows the pages with the chosen field blinking and every corrected
// field outlined; the frame adds the name, field, position and size
// controls; the window hosts the frame.
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/layout/views/documents_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace app {

class TPlexo2CustomFieldCorrect;
class TPlexo2CustomFieldsCorrect;

class TPlexo2VCLCustomFieldsCorrectPositionEditor : public TPlexo2VCLCustomDocumentsEditor {
 public:
  // The editor's colours as it blinks: lime and green for a field as laid
  // out, aqua and blue for a corrected one.
  static constexpr QRgb kLime = 0x00FF00;
  static constexpr QRgb kGreen = 0x008000;
  static constexpr QRgb kAqua = 0x00FFFF;
  static constexpr QRgb kBlue = 0x0000FF;

  explicit TPlexo2VCLCustomFieldsCorrectPositionEditor(QWidget* parent = nullptr);
  ~TPlexo2VCLCustomFieldsCorrectPositionEditor() override;

  TPlexo2FieldDefinition* EditField() const { return FEditField; }
  TPlexo2VCLCustomPagePanel* EditPanel() const { return FEditPanel.data(); }
  TPlexo2CustomFieldsCorrect* FieldsCorrect() const { return FFieldsCorrect; }
  // Drops the reference on the old set and takes one on the new one.
  void SetFieldsCorrect(TPlexo2CustomFieldsCorrect* value);

  // The set's correction of the edited field; with `aCreate` an empty one
  // is added when there is none. Null without a set or a field.
  TPlexo2CustomFieldCorrect* GetFieldCorrect(bool aCreate);
  // Puts the set's outlines on the pages.
  void UpdateFieldsCorrect();
  void UpdatePanels() override;

  bool OpenEdit(TPlexo2VCLCustomPagePanel* aPanel, TPlexo2FieldDefinition* aFieldDef,
                bool aByMouse) override;
  bool CloseEdit() override;
  void UpdateEditorPosition(TPlexo2VCLCustomPagePanel* aPanel) override;

  // Held back while the field is being opened; the base editor's own
  // events are not used.
  void SetOnEditOpen(TEditOpenEvent h) { FOnEditOpen = std::move(h); }
  void SetOnEditClose(TEditCloseEvent h) { FOnEditClose = std::move(h); }

  // The blink, run by its timer (every 1000 ms) or by a test.
  void OnBlinkTimer();
  QTimer* BlinkTimer() const { return FBlinkTimer.get(); }
  // The colour the editor box shows now.
  QColor EditorColor() const;
  void RepaintPages();
  // Scrolls the view so that the editor box is seen.
  void ScrollEditorIntoView();

 private:
  void SetEditorColor(QRgb color);

  std::unique_ptr<QTimer> FBlinkTimer;
  TPlexo2FieldDefinition* FEditField = nullptr;  // observed: the base editor holds it
  QPointer<TPlexo2VCLCustomPagePanel> FEditPanel;
  TPlexo2CustomFieldsCorrect* FFieldsCorrect = nullptr;  // one reference held
  TEditOpenEvent FOnEditOpen;
  TEditCloseEvent FOnEditClose;
};

class TPlexo2VCLFieldsCorrectPositionEditor : public TPlexo2VCLCustomFieldsCorrectPositionEditor {
 public:
  using TPlexo2VCLCustomFieldsCorrectPositionEditor::TPlexo2VCLCustomFieldsCorrectPositionEditor;
};

using TCorrectNotifyEvent = std::function<void(QObject* sender)>;

class TPlexo2VCLCustomFieldsCorrectFrame : public QWidget {
 public:
  explicit TPlexo2VCLCustomFieldsCorrectFrame(QWidget* parent = nullptr);
  ~TPlexo2VCLCustomFieldsCorrectFrame() override;

  TPlexo2VCLFormuls* Formuls() const { return FFormuls.get(); }
  TPlexo2VCLFieldsCorrectPositionEditor* FieldsCorrectPositionEditor() const {
    return FieldsCorrectPositionEditor_;
  }
  TPlexo2CustomFieldsCorrect* FieldsCorrect() const;
  void SetFieldsCorrect(TPlexo2CustomFieldsCorrect* value);
  void SetOnSaveCorrect(TCorrectNotifyEvent h) { FOnSaveCorrect = std::move(h); }
  bool Modified() const { return FModified; }

  // Called by the host once the documents and the set are given.
  void Init();
  // The parent window's question before closing; false keeps it open.
  bool CloseQuery();
  // The 500 ms after the last change of a position, run by the timer or a
  // test.
  void OnTimer1();
  QTimer& Timer1() { return FTimer1; }

  QLabel* FormulNameLabel() const { return l_FormulName; }
  QLineEdit* CorrectNameEdit() const { return e_CorrectName; }
  QComboBox* FieldCaptionBox() const { return cb_FieldCaption; }
  QSpinBox* LeftPositionEdit() const { return e_LeftPosition; }
  QSpinBox* TopPositionEdit() const { return e_TopPosition; }
  QSpinBox* WidthEdit() const { return e_Width; }
  QSpinBox* HeightEdit() const { return e_Height; }
  QPushButton* FieldOKButton() const { return b_FieldOK; }
  QPushButton* RestoreButton() const { return b_Restore; }
  QPushButton* CancelButton() const { return b_Cancel; }
  QPushButton* OkButton() const { return b_ok; }

 private:
  void FillFieldList();
  void UpdateControls();
  void FieldChosen(int index);
  void PositionChanged();
  void RestoreClick();
  void OkClick();

  std::unique_ptr<TPlexo2VCLFormuls> FFormuls;
  TPlexo2VCLFieldsCorrectPositionEditor* FieldsCorrectPositionEditor_ = nullptr;  // child
  QTimer FTimer1;
  TCorrectNotifyEvent FOnSaveCorrect;
  bool IsUpdateFrame = false;
  bool FModified = false;

  QWidget* p_Right = nullptr;
  QLabel* l_FormulName = nullptr;
  QLineEdit* e_CorrectName = nullptr;
  QComboBox* cb_FieldCaption = nullptr;
  QLabel* l_X = nullptr;
  QLabel* l_Y = nullptr;
  QLabel* l_Width = nullptr;
  QLabel* l_Height = nullptr;
  QSpinBox* e_LeftPosition = nullptr;
  QSpinBox* e_TopPosition = nullptr;
  QSpinBox* e_Width = nullptr;
  QSpinBox* e_Height = nullptr;
  QPushButton* b_FieldOK = nullptr;
  QPushButton* b_Restore = nullptr;
  QPushButton* b_Cancel = nullptr;
  QPushButton* b_ok = nullptr;
};

class TPlexo2VCLFieldsCorrectFrame : public TPlexo2VCLCustomFieldsCorrectFrame {
 public:
  using TPlexo2VCLCustomFieldsCorrectFrame::TPlexo2VCLCustomFieldsCorrectFrame;
};

// The window "Korekcja pozycji pól formularza" holding the frame; the
// frame's buttons close it, and a close with unsaved changes asks first.
class TFieldsCorrectPositionForm : public QDialog {
 public:
  explicit TFieldsCorrectPositionForm(QWidget* owner = nullptr);
  TPlexo2VCLFieldsCorrectFrame* FieldsCorrectFrame() const { return FieldsCorrectFrame_; }
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TPlexo2VCLFieldsCorrectFrame* FieldsCorrectFrame_ = nullptr;  // child
};

}  // namespace app

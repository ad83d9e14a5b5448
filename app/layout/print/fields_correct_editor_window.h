#pragma once
// The window a print frame's host gives for editing a correction set, made
// where the editor's own headers are at home, so that hosts need not see
// them.
class QDialog;
class QWidget;

namespace app {

class TPlexo2VCLCustomFieldsCorrectFrame;

// A new "Korekcja pozycji pól formularza" window owned by `Owner`, and the
// editor frame it holds.
void NewFieldsCorrectEditorWindow(QWidget* Owner, TPlexo2VCLCustomFieldsCorrectFrame*& AFrame,
                                  QDialog*& AForm);

}  // namespace app

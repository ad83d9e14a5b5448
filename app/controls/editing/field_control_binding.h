#pragma once
// A control of a floating field editor frame is bound to a field of the
// form document by its object name: "S_", the field's symbol with every
// "." written "_XXX_" (an object name of the design tool could not hold a
// dot), and for one bit of a bits field "_" and the bit number. These
// helpers encode and decode such names, find the bound field, and copy a
// value between a control and its field by the control's kind.
#include <QString>

#include "app/controls/editing/edited_field.h"

class QWidget;

namespace app {

class TFormulEditor;

// "12.a" -> "S_12_XXX_a"; a text that already begins "S_" stays.
QString EncodeFieldControlName(const QString& symbol);

// The key of a bound name ("S_" taken off, "_XXX_" back to "."); false for
// a name that does not begin "S_".
bool DecodeFieldControlName(const QString& name, QString& key);

// A key "45a_2": the symbol "45a" and bit 2. Without "_" and a whole
// number after it, the whole key and bit -1.
void SplitFieldKey(const QString& key, QString& symbol, int& bit);

// The field a control's name binds it to, none when it binds to none. A
// bit of a field "45a" stands for the field 1045 ("b" 2045 …): letters
// after a number count thousands.
TEditedField* FieldOfControlName(const TEditedDocument* doc, const QString& name, int& bit);

// Shows the field's value in the control and marks the control unmodified.
// True when the control was modified before.
bool LoadControlValue(QWidget* control, TEditedField* field, int bit);

// Writes a control's value through the editor when the control is marked
// modified (a plain combo box or radio button always); true when it wrote.
// `written` is the field the value went to.
bool WriteControlValue(QWidget* control, TEditedField* field, int bit, TFormulEditor* editor,
                       TEditedField*& written);

// The control's own modified mark (edit boxes and the editor controls).
bool ControlModified(const QWidget* control);
void SetControlModified(QWidget* control, bool value);

}  // namespace app

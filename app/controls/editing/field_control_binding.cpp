#include "app/controls/editing/field_control_binding.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>

#include "app/controls/editing/formul_editor.h"
#include "app/controls/editing/formul_field_controls.h"

namespace app {
namespace {

const QString kPrefix = QStringLiteral("S_");
const QString kDot = QStringLiteral("_XXX_");

// The item a bits text shows: k where character k + 1 (of the second on)
// is the first "1"; 0 when there is none.
int ItemOfBits(const QString& bits) {
  if (bits.size() < 2) return 0;
  const int at = bits.indexOf(u'1', 1);
  return at < 0 ? 0 : at;
}

// Item k as a bits text: k + 1 characters, "1" last when k > 0.
QString BitsOfItem(int k) {
  if (k < 0) return QString();
  if (k == 0) return QStringLiteral("0");
  return QString(k, u'0') + u'1';
}

}  // namespace

QString EncodeFieldControlName(const QString& symbol) {
  QString name = symbol;
  name.replace(u'.', kDot);
  return name.startsWith(kPrefix) ? name : kPrefix + name;
}

bool DecodeFieldControlName(const QString& name, QString& key) {
  if (!name.startsWith(kPrefix)) return false;
  key = name.mid(kPrefix.size());
  key.replace(kDot, QStringLiteral("."));
  return true;
}

void SplitFieldKey(const QString& key, QString& symbol, int& bit) {
  const int at = key.indexOf(u'_');
  bool ok = false;
  const int n = at < 0 ? 0 : key.mid(at + 1).toInt(&ok);
  if (at >= 0 && ok) {
    symbol = key.left(at);
    bit = n;
  } else {
    symbol = key;
    bit = -1;
  }
}

TEditedField* FieldOfControlName(const TEditedDocument* doc, const QString& name, int& bit) {
  bit = -1;
  QString key;
  if (doc == nullptr || !DecodeFieldControlName(name, key)) return nullptr;
  QString symbol;
  SplitFieldKey(key, symbol, bit);
  if (bit >= 0 && symbol.size() >= 2) {
    const QChar letter = symbol.back().toUpper();
    const QChar before = symbol.at(symbol.size() - 2);
    bool numeric = false;
    const int number = symbol.left(symbol.size() - 1).toInt(&numeric);
    if (numeric && number > 0 && letter >= u'A' && letter <= u'Z' && !before.isLetter())
      symbol = QString::number((letter.unicode() - u'A' + 1) * 1000 + number);
  }
  return doc->FieldBySymbol(symbol, QString());
}

bool ControlModified(const QWidget* control) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->isModified();
  if (const auto* combo = qobject_cast<const editor_controls::TFormulFieldComboBox*>(control))
    return combo->FieldModified();
  if (const auto* box = qobject_cast<const editor_controls::TFormulFieldCheckBox*>(control))
    return box->FieldModified();
  if (const auto* radio = qobject_cast<const editor_controls::TFormulFieldRadioButton*>(control))
    return radio->FieldModified();
  return false;
}

void SetControlModified(QWidget* control, bool value) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setModified(value);
  if (auto* combo = qobject_cast<editor_controls::TFormulFieldComboBox*>(control))
    combo->SetFieldModified(value);
  if (auto* box = qobject_cast<editor_controls::TFormulFieldCheckBox*>(control))
    box->SetFieldModified(value);
  if (auto* radio = qobject_cast<editor_controls::TFormulFieldRadioButton*>(control))
    radio->SetFieldModified(value);
}

bool LoadControlValue(QWidget* control, TEditedField* field, int bit) {
  const bool wasModified = ControlModified(control);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(!field->Formula().isEmpty() ? field->Formula() : field->ValueText());
    // A text longer than its box shows from its beginning, not its end;
    // in the box the user is typing into the caret stays where it was.
    if (!edit->hasFocus()) edit->setCursorPosition(0);
    edit->setModified(false);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    const int item = ItemOfBits(field->ValueText());
    if (auto* own = qobject_cast<editor_controls::TFormulFieldComboBox*>(combo))
      own->LoadItemIndex(item);
    else
      combo->setCurrentIndex(item);
  } else if (auto* box = qobject_cast<editor_controls::TFormulFieldCheckBox*>(control)) {
    bool checked = field->AsBoolean();
    if (field->DataType() == dt_Bits && bit >= 0) {
      const QString bits = field->ValueText();
      checked = bit <= 255 && bit < bits.size() && bits.at(bit) == u'1';
    }
    box->LoadChecked(checked);
  } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
    if (auto* own = qobject_cast<editor_controls::TFormulFieldRadioButton*>(radio))
      own->LoadChecked(field->AsBoolean());
    else
      radio->setChecked(field->AsBoolean());
  }
  return wasModified;
}

bool WriteControlValue(QWidget* control, TEditedField* field, int bit, TFormulEditor* editor,
                       TEditedField*& written) {
  written = nullptr;
  if (editor == nullptr || field == nullptr) return false;
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    if (!edit->isModified()) return false;
    editor->UpdateField(field, QVariant(edit->text()), control);
    written = field;
    return true;
  }
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    auto* own = qobject_cast<editor_controls::TFormulFieldComboBox*>(combo);
    if (own != nullptr && !own->FieldModified()) return false;
    TEditedField* bits = field;
    if (field->DataType() == dt_Boolean && field->MainField() != nullptr &&
        field->MainField()->DataType() == dt_Bits)
      bits = field->MainField();
    editor->UpdateField(bits, QVariant(BitsOfItem(combo->currentIndex())), control);
    if (own == nullptr) return false;
    written = bits;
    return true;
  }
  if (auto* box = qobject_cast<editor_controls::TFormulFieldCheckBox*>(control)) {
    if (!box->FieldModified()) return false;
    editor->UpdateField(field, box->isChecked(), bit, control);
    written = field;
    return true;
  }
  if (auto* radio = qobject_cast<QRadioButton*>(control)) {
    auto* own = qobject_cast<editor_controls::TFormulFieldRadioButton*>(radio);
    if (own != nullptr && !own->FieldModified()) return false;
    editor->UpdateField(field, radio->isChecked(), bit, control);
    if (own == nullptr) return false;
    written = field;
    return true;
  }
  return false;
}

}  // namespace app

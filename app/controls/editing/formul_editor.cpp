/*
 * Shows one field at a time in a yellow memo, a check box or a control supplied from outside, and
 * writes the typed value back. SetField loads the value, picks the built-in control and asks the
 * manager for toolbar buttons; SetPanel and SetBoundsRect put the control on the page. On the way
 * out, StopEdit calls UpdateData, which passes the content to UpdateField for conversion by data
 * type, error marking and notice to the manager. UpdateDataTime blocks reloading during a store,
 * and NoClickEvent mutes the check box while code changes it. Outside controls are driven through
 * properties read and set by name.
 */
#include "app/controls/editing/formul_editor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <cmath>
#include <limits>

#include "app/controls/autocomplete/auto_complement.h"
#include "app/controls/autocomplete/dict_store.h"
#include "app/controls/editing/field_dates.h"
#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/math_expression.h"
#include "app/controls/editing/subfield_frame.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/window_routines.h"

namespace app {
namespace {

// Sets three palette roles, since text edits paint their background from Base while other widgets
// use Button or Window.
void SetColour(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Button, c);
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
}

// An amount or number beyond what the field can hold.
struct OutOfRange {};

}  // namespace

// Both built-in widgets start hidden and without a parent; PlaceControls later attaches them to
// the page panel. They live as long as the editor and are reused from field to field.
TFormulEditor::TFormulEditor(TFormulEditManager* AOwner)
    : QObject(AOwner),
      FEditManager(AOwner),
      memo_(new TEditorMemo),
      CheckBox_(new TEditorCheckBox) {
  memo_->hide();
  memo_->setFrameShape(QFrame::NoFrame);
  QFont font(QStringLiteral("Arial"));
  memo_->setFont(font);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetColour(memo_, QColor(255, 255, 0));
  memo_->installEventFilter(this);
  CheckBox_->hide();
  CheckBox_->resize(13, 13);
  SetColour(CheckBox_, QColor(255, 255, 0));
  connect(CheckBox_, &QAbstractButton::clicked, this, [this] { CheckBoxClick(); });
  LoadAutoCompleteDict();
  AutoComplement_ = std::make_unique<TAutoComplement>();
  AutoComplement_->SetControl(memo_);
}

TFormulEditor::~TFormulEditor() {
  // The completion helper works on the memo, so it goes first. The widgets are deleted by hand
  // because their parent is the page panel, not this object.
  AutoComplement_.reset();
  if (memo_) memo_->removeEventFilter(this);
  if (FControl && FControl != memo_ && FControl != CheckBox_) delete FControl.data();
  delete memo_.data();
  delete CheckBox_.data();
  delete ToolBar_.data();
}

void TFormulEditor::SetField(TEditedField* field) {
  // Setting the same field again while a control exists keeps the text being typed instead of
  // reloading it.
  if (field == FField && FControl) return;
  FField = field;
  FSubField = field;
  UpdateEditorValue();
  UpdateToolbar();
  if (FField != nullptr) {
    QColor colour(255, 255, 255);
    TEditedDocument* doc = FField->Document();
    // Computed fields are grey, fields in the tab queue of a writable document are yellow, and the
    // rest are white.
    if (FField->IsResultField())
      colour = QColor(192, 192, 192);
    else if (doc != nullptr && doc->InTabsQueue(FField) && !doc->ReadOnlyData())
      colour = QColor(255, 255, 0);
    SetColour(memo_, colour);
    SetColour(CheckBox_, colour);
  }
  UpdateAutoComplete();
}

void TFormulEditor::UpdateAutoComplete() {
  if (!AutoComplement_) return;
  QString key;
  // With several link symbols only the first one is the key: "A1, B2" gives "A1".
  if (FField != nullptr) key = FField->LinkSymbols().split(u',').value(0).trimmed();
  AutoComplement_->SetOneText(true);
  AutoComplement_->SetKey(key);
  // Completion runs only while the memo is the current control and the field has link symbols.
  AutoComplement_->SetEnable(FField != nullptr && !FField->LinkSymbols().isEmpty() &&
                             AutoComplement_->Control() == FControl);
  AutoComplement_->SetPositionRel(
      QPoint(0, ToolBar_ && ToolBar_->isVisible() ? ToolBar_->height() : 0));
}

// The toolbar belongs to the built-in controls, so it is dropped when an outside control, or none,
// takes over. UpdateToolbar builds it again when needed.
void TFormulEditor::SetControl(QWidget* control) {
  FControl = control;
  if (control == nullptr || (control != memo_ && control != CheckBox_)) {
    delete ToolBar_.data();
  }
  UpdateAutoComplete();
}

void TFormulEditor::SetPanel(TFieldPagePanel* panel) {
  FPanel = panel;
  if (FControl) PlaceControls();
  UpdateToolbar();
}

void TFormulEditor::PlaceControls() {
  QWidget* parent = FPanel != nullptr ? FPanel->Widget() : nullptr;
  for (QWidget* w :
       {static_cast<QWidget*>(memo_), static_cast<QWidget*>(CheckBox_), FControl.data()}) {
    if (w != nullptr && w->parentWidget() != parent) {
      // Qt hides a widget when its parent changes, so its visibility is read beforehand and
      // restored for the current control alone. When that control is the memo or check box the
      // loop meets it twice, but by then the parent already matches.
      const bool shown = w->isVisibleTo(w->parentWidget());
      w->setParent(parent);
      if (shown && w == FControl) w->show();
    }
  }
}

void TFormulEditor::SetBoundsRect(const QRect& rect) {
  FRect = rect;
  if (FControl == CheckBox_) {
    const int side = rect.height();
    // The box is a square as high as the field, centred across it. For a field 40 wide and 12 high
    // at left 10, the side is 12 and the left edge 10 + 29 / 2 = 24.
    CheckBox_->setGeometry(rect.left() + (rect.width() - side + 1) / 2,
                           rect.top() + (rect.height() - side + 1) / 2, side, side);
  } else if (FControl == memo_) {
    memo_->setGeometry(rect.adjusted(0, 0, 0, 1));
    const TEditedFieldLayout layout =
        FField != nullptr && FField->HasLayout() ? FField->Layout() : TEditedFieldLayout();
    QFont f = memo_->font();
    // The font follows the height of one line: 30 pixels for 3 lines gives 10. Both lower limits
    // of 1 prevent a division by zero and a zero font size.
    f.setPixelSize(std::max(1, rect.height() / std::max(1, layout.LineCount)));
    memo_->setFont(f);
    AutoComplement_->UpdateControl();
  } else if (FControl) {
    // An outside control keeps its own size and hangs directly under the field; QRect::bottom is
    // the last row inside, hence the 1 added.
    const QRect bounds(rect.left(), rect.bottom() + 1, FControl->width(), FControl->height());
    if (FControl->geometry() != bounds) FControl->setGeometry(bounds);
  }
  if (ToolBar_ && ToolBar_->Buttons() != 0) PositionToolBar();
}

void TFormulEditor::SetVisible(bool value) {
  FVisible = value;
  if (FControl) FControl->setVisible(value);
  if (ToolBar_) ToolBar_->setVisible(value && ToolBar_->Buttons() != 0);
}

// FModified covers changes made by code and is the only source for the check box. The memo adds
// its document's own flag, and an outside control is asked for its property; an unset answer
// counts as unmodified.
bool TFormulEditor::Modified() const {
  if (FModified) return true;
  if (FControl == memo_) return memo_->document()->isModified();
  if (FControl && FControl != CheckBox_) {
    QVariant v;
    GetPropValueIfPublished(FControl, "Modified", v);
    return v.toBool();
  }
  return false;
}

void TFormulEditor::SetModified(bool value) {
  FModified = value;
  if (FControl == memo_)
    memo_->document()->setModified(value);
  else if (FControl && FControl != CheckBox_)
    SetPropValueIfPublished(FControl, "Modified", value);
}

QString TFormulEditor::Text() const { return FControl == memo_ ? memo_->toPlainText() : QString(); }

void TFormulEditor::SetText(const QString& text) {
  if (FControl == memo_) {
    // Equal text leaves the modified state alone. Otherwise the flag is set after the text,
    // because replacing the content resets the document's state.
    if (memo_->toPlainText() != text) {
      memo_->setPlainText(text);
      SetModified(true);
    }
  }
}

void TFormulEditor::SetReadOnly(bool value) {
  FReadOnly = value;
  memo_->setReadOnly(value);
  if (FControl && FControl != memo_ && FControl != CheckBox_)
    SetPropValueIfPublished(FControl, "ReadOnly", value);
}

void TFormulEditor::SelectAll() {
  if (FControl == memo_) memo_->selectAll();
}

// Does nothing while the control is hidden or disabled. A subfield frame is told which of its
// fields should take the focus.
void TFormulEditor::SetFocus(TEditedField* AField) {
  if (!FControl || !FControl->isVisible() || !FControl->isEnabled()) return;
  if (FControl != memo_ && FControl != CheckBox_) {
    if (auto* frame = qobject_cast<TFrame_FormulField*>(FControl.data()))
      frame->SetFocusField(AField);
    else
      FControl->setFocus();
    return;
  }
  FControl->setFocus();
  if (FControl == memo_) {
    QTextCursor cursor = memo_->textCursor();
    cursor.movePosition(QTextCursor::Start);
    memo_->setTextCursor(cursor);
    // A single paragraph is selected whole, so typing replaces it. Longer text only gets the
    // cursor at its start, so one key press cannot wipe it.
    if (memo_->document()->blockCount() == 1) memo_->selectAll();
  }
}

bool TFormulEditor::Focused() const {
  // Focus in a child of the control counts too, which matters for frames made of several inputs.
  return FControl && FControl->parentWidget() != nullptr && FControl->isVisible() &&
         (FControl->hasFocus() || FControl->isAncestorOf(QApplication::focusWidget()));
}

bool TFormulEditor::IsEdit() const { return FControl && FControl->isVisible(); }

bool TFormulEditor::IsInternalControl() const { return FControl == memo_ || FControl == CheckBox_; }

bool TFormulEditor::MultiLine() const {
  // The wrap mode stands for the line count here: UpdateEditorValue turns wrapping on only when
  // the layout has more than one line.
  return FControl == memo_ && memo_->lineWrapMode() != QPlainTextEdit::NoWrap;
}

void TFormulEditor::UpdateEditorValue() {
  // While UpdateData is storing, a refresh triggered by the field must not overwrite the control
  // being read.
  if (UpdateDataTime || FField == nullptr) return;
  if (FEditManager != nullptr && FEditManager->NoChangeValue) return;
  if (!FControl || IsInternalControl()) {
    if (FField->DataType() == dt_Boolean) {
      if (FControl != CheckBox_) SetControl(CheckBox_);
      // Loading the state must not be taken for a user's click, which would store the value
      // straight back.
      NoClickEvent = true;
      CheckBox_->SetChecked(FField->AsBoolean());
      NoClickEvent = false;
      return;
    }
    if (FControl != memo_) SetControl(memo_);
    const TEditedFieldLayout layout = FField->HasLayout() ? FField->Layout() : TEditedFieldLayout();
    memo_->setLineWrapMode(layout.LineCount > 1 ? QPlainTextEdit::WidgetWidth
                                                : QPlainTextEdit::NoWrap);
    const TDataType type = FField->DataType();
    const bool formula_kind =
        type == dt_Currency || type == dt_Percent || type == dt_Date || type == dt_Float;
    // These types show the formula as typed rather than its result, so a field entered as 2+3
    // opens as 2+3. Whole numbers are not among them and show their value.
    memo_->setPlainText(formula_kind && !FField->Formula().isEmpty() ? FField->Formula()
                                                                     : FField->ValueText());
    // Loading is not an edit; without this reset, leaving the field would store it again.
    memo_->document()->setModified(false);
    FModified = false;
    if (memo_->hasFocus()) memo_->moveCursor(QTextCursor::End);
    return;
  }
  QVariant dummy;
  // Reading this property serves as a call that tells the outside control to reload; the value
  // returned is ignored.
  GetPropValueIfPublished(FControl, "UpdateValues", dummy);
}

bool TFormulEditor::EditingRefused() const {
  if (FEditManager == nullptr || FField == nullptr) return false;
  // The manager's general state is asked first, so the field itself is queried only when the form
  // is writable.
  return FEditManager->ReadOnly() || FEditManager->FieldReadOnly(FSubField, false);
}

bool TFormulEditor::eventFilter(QObject* watched, QEvent* event) {
  // Compared as objects: the memo may be on its way out (its focus leaving).
  if (event->type() != QEvent::KeyPress || watched != static_cast<QObject*>(memo_.data()))
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Delete is checked before the text tests below, which let character 127 through to the memo.
  if (key->key() == Qt::Key_Delete && EditingRefused()) return true;
  const QString text = key->text();
  if (text.isEmpty() || text[0] < u' ' || text[0] == QChar(127)) return false;
  if (EditingRefused()) return true;
  if (FField != nullptr &&
      (FField->DataType() == dt_Currency || FField->DataType() == dt_Percent) &&
      (text == QLatin1String(",") || text == QLatin1String("."))) {
    // Either the comma or the dot key enters the field's own decimal separator, a comma when there
    // is no layout. The replacement is inserted here and the key swallowed; a key that already
    // matches takes the normal path.
    const QChar sep = FField->HasLayout() ? FField->Layout().DecSeparator : QChar(u',');
    if (text[0] != sep) {
      memo_->insertPlainText(QString(sep));
      return true;
    }
  }
  return false;
}

// Returns false only when the value was not accepted and editing should go on. No field, no
// control or an unmodified memo counts as success.
bool TFormulEditor::UpdateData(QWidget* AControl) {
  if (FField == nullptr) return true;
  UpdateDataTime = true;
  // Clears the flag on every way out, early returns and exceptions included; left set, it would
  // block all later reloads.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{UpdateDataTime};
  QWidget* control = AControl != nullptr ? AControl : FControl.data();
  if (control == nullptr) return true;
  bool result = true;
  if (control == memo_) {
    if (!Modified()) return true;
    QString text = memo_->toPlainText();
    // The memo separates lines with a bare line feed, while the field receives carriage return and
    // line feed pairs.
    text.replace(u'\n', QStringLiteral("\r\n"));
    result = UpdateField(FField, text, memo_);
    if (AutoComplement_ && AutoComplement_->Control() == FControl &&
        !FField->LinkSymbols().isEmpty())
      AutoComplement_->RememberText(memo_->toPlainText());
  } else if (control == CheckBox_) {
    result = UpdateField(FField, CheckBox_->Checked(), -1, CheckBox_);
  } else {
    QVariant answer = true;
    GetPropValueIfPublished(control, "StopEdit", answer);
    result = answer.toBool();
  }
  return result;
}

bool TFormulEditor::UpdateField(TEditedField* field, const QVariant& Value, QWidget* AControl) {
  if (field == nullptr) return true;
  QWidget* owner = AControl != nullptr ? AControl->window() : nullptr;
  field->SetErrorSender(field);
  const TDataType type = field->DataType();
  bool result = true;
  const bool value_is_text = Value.typeId() == QMetaType::QString;
  const QString text = Value.toString();
  // A field without a layout of its own borrows its main field's, so the line count and decimal
  // separator still apply.
  const TEditedFieldLayout layout =
      field->HasLayout() ? field->Layout()
      : field->MainField() != nullptr && field->MainField()->HasLayout()
          ? field->MainField()->Layout()
          : TEditedFieldLayout();
  switch (type) {
    case dt_Text:
      // Cleared before storing so that the test at the end reflects this store and not an earlier
      // one.
      field->SetChanged(false);
      if (text.trimmed().isEmpty())
        field->SetValue(QString());
      else if (layout.LineCount <= 1)
        field->SetValue(FirstLineOf(text));
      else
        field->SetValue(text);
      break;
    case dt_Date:
      field->SetChanged(false);
      if (Value.typeId() == QMetaType::QDate) {
        const QString shown = FormatFieldDate(Value.toDate(), field->DateFormat(), u'-');
        field->SetValue(shown);
        // The date's text is also kept as the formula, which is what the editor shows when the
        // field is opened again.
        field->SetFormula(shown);
      } else {
        field->SetValue(text);
        field->SetFormula(text);
      }
      break;
    case dt_Bits:
    case dt_Boolean:
      field->SetError(efe_none);
      field->SetValue(Value);
      break;
    case dt_Currency:
    case dt_Percent:
    case dt_Float:
    case dt_Number: {
      if (text.trimmed().isEmpty()) {
        field->SetError(efe_none);
        field->SetChanged(false);
        field->SetValue(QString());
        // Forces the changed mark even when the stored value is the same as before.
        if (!field->IsValueChanged()) field->ForceValueChanged();
        break;
      }
      field->SetChanged(false);
      const QString line = FirstLineOf(text);
      try {
        // The line is evaluated as an expression, so simple arithmetic can be typed in place of a
        // finished number.
        const long double value = EvaluateExpression(RemoveThousandDots(line), layout.DecSeparator);
        if (type == dt_Currency) {
          // Amounts are held as whole ten-thousandths: 12.5 becomes 125000. Halves round away from
          // zero.
          const long double units = std::round(value * 10000.0L);
          // Must come before the cast, which is undefined for values outside the range. The
          // negated form also catches NaN, since every comparison with it is false.
          if (!(units > static_cast<long double>(std::numeric_limits<std::int64_t>::min()) &&
                units < static_cast<long double>(std::numeric_limits<std::int64_t>::max())))
            throw OutOfRange{};
          field->SetAsCurrency(static_cast<std::int64_t>(units));
        } else if (type == dt_Number) {
          // Rounds by the current floating-point mode, by default halves to even, so 2.5 gives 2
          // and 3.5 gives 4.
          const long double rounded = std::nearbyint(value);
          if (!(rounded >= std::numeric_limits<int>::min() &&
                rounded <= std::numeric_limits<int>::max()))
            throw OutOfRange{};
          field->SetAsNumber(static_cast<int>(rounded));
        } else {
          // A result too large for a double counts as out of range, as does NaN.
          if (!std::isfinite(static_cast<double>(value))) throw OutOfRange{};
          field->SetAsFloat(value);
        }
        if (!field->IsValueChanged()) field->ForceValueChanged();
      } catch (const TMathParserError& e) {
        // Text that cannot be evaluated is still kept in the field, marked with the parser's
        // message. The result stays true, so the user can leave the field and correct it later.
        try {
          field->SetValue(line);
        } catch (...) {
        }
        if (field->Error() == efe_none) field->SetError(efe_UserTextError3);
        field->SetErrorText(QString::fromStdString(e.Message()));
      } catch (const OutOfRange&) {
        const QString message = type == dt_Percent || type == dt_Float
                                    ? QStringLiteral("Liczba jest nieprawidłowa (zbyt duża ?).")
                                    : QStringLiteral("Kwota jest nieprawidłowa (zbyt duża ?).");
        const int answer =
            DialogService().MessageBox(owner, message + QStringLiteral(". Czy poprawisz zapis ?"),
                                       QStringLiteral("UWAGA !"), MB_YESNO | MB_ICONQUESTION);
        // Yes keeps the editor open with the text as typed and stores nothing; No stores the raw
        // text and lets editing end.
        if (answer == IDYES) {
          result = false;
        } else {
          field->SetError(efe_none);
          field->SetValue(text);
        }
      }
      // Only text has a formula worth keeping; a value passed in as a number clears it.
      if (result) field->SetFormula(value_is_text ? text : QString());
      break;
    }
  }
  if (field->Changed() && FEditManager != nullptr) {
    // The field is recorded first so that handlers run by DoChangeValue can read it from the
    // manager.
    FEditManager->SetChangeField(field);
    FEditManager->DoChangeValue();
  }
  return result;
}

// Lets a control store into another field of the same document, found by its symbols; false when
// there is no such field.
bool TFormulEditor::UpdateField(const QVariant& Value, const QString& Symbol,
                                const QString& SubSymbol) {
  if (FField == nullptr || FField->Document() == nullptr) return false;
  TEditedField* field = FField->Document()->FieldBySymbol(Symbol, SubSymbol);
  if (field == nullptr) return false;
  return UpdateField(field, Value, FControl);
}

bool TFormulEditor::UpdateField(TEditedField* field, bool Value, int Index, QWidget* AControl) {
  if (field->DataType() != dt_Bits) return UpdateField(field, QVariant(Value), AControl);
  if (Index < 0)
    return UpdateField(field, QVariant(QString::fromLatin1(Value ? "01" : "0")), AControl);
  Q_ASSERT(Index <= 255);
  QString bits = field->ValueText();
  // Missing positions are filled with zeros before one is set: "1" with index 3 becomes "1000" and
  // then "1001".
  if (bits.size() <= Index) bits = bits.leftJustified(Index + 1, u'0');
  bits[Index] = Value ? u'1' : u'0';
  return UpdateField(field, QVariant(bits), AControl);
}

void TFormulEditor::CheckBoxClick() {
  if (NoClickEvent || FField == nullptr) return;
  if (EditingRefused() || FReadOnly) {
    NoClickEvent = true;
    // The click has already flipped the box, so a refused edit puts the stored state back; an
    // empty value shows as unchecked.
    CheckBox_->SetChecked(!FField->ValueText().isEmpty() && FField->AsBoolean());
    NoClickEvent = false;
    return;
  }
  FModified = FField->AsBoolean() != CheckBox_->Checked();
  UpdateData();
  FModified = false;
}

// Flips the box from code, with the click handler muted so that the value is stored just once, by
// the call below.
void TFormulEditor::MouseClick() {
  if (FReadOnly || FControl != CheckBox_) return;
  NoClickEvent = true;
  CheckBox_->SetChecked(!CheckBox_->Checked());
  NoClickEvent = false;
  FModified = true;
  UpdateData();
  FModified = false;
}

bool TFormulEditor::StopEdit() {
  if (!FControl) return true;
  if (!IsInternalControl()) {
    QVariant answer = true;
    GetPropValueIfPublished(FControl, "StopEdit", answer);
    // Freed once the event that closed it (its own "X") has been handled.
    QWidget* control = FControl;
    // Detached before hiding, so anything that runs during the hide already finds the editor
    // without a control.
    FControl = nullptr;
    control->hide();
    control->deleteLater();
    return answer.toBool();
  }
  // A refused value leaves the control open. Otherwise the built-in control is only hidden, ready
  // for the next field.
  if (Modified() && !UpdateData()) return false;
  FControl->hide();
  if (ToolBar_) ToolBar_->hide();
  AutoComplement_->Close();
  return true;
}

void TFormulEditor::UpdateToolbar() {
  if (FControl && !IsInternalControl()) {
    QVariant dummy;
    // An outside control manages its own buttons and is only told to refresh them.
    GetPropValueIfPublished(FControl, "UpdateToolbar", dummy);
    return;
  }
  const TToolbarButtons buttons =
      FEditManager != nullptr ? FEditManager->GetToolbarButtons(FSubField) : 0;
  if (buttons != 0) {
    if (!ToolBar_) {
      ToolBar_ = new TFrame_FieldToolbar;
      ToolBar_->SetOnButtonClick([this](QObject* s, int i) { ToolBarClick(s, i); });
    }
    QWidget* parent = FPanel != nullptr ? FPanel->Widget() : nullptr;
    // Changing the parent hides the toolbar, so visibility is set last, to match the edited
    // control.
    if (ToolBar_->parentWidget() != parent) ToolBar_->setParent(parent);
    ToolBar_->SetButtons(buttons);
    PositionToolBar();
    ToolBar_->setVisible(FControl && FControl->isVisible());
  } else {
    delete ToolBar_.data();
  }
  if (AutoComplement_)
    AutoComplement_->SetPositionRel(QPoint(0, ToolBar_ ? ToolBar_->height() : 0));
}

void TFormulEditor::PositionToolBar() {
  // Leaves a one-pixel gap: a control at y 100 with height 20 puts the toolbar at 121.
  if (ToolBar_ && FControl) ToolBar_->move(FControl->x(), FControl->y() + FControl->height() + 1);
}

// Built-in controls are skipped because SetBoundsRect already gives them their size and font.
void TFormulEditor::ScaleXY(double SX, double SY) {
  if (!FControl || IsInternalControl()) return;
  SetPropValueIfPublished(FControl, "ScaleX", SX);
  SetPropValueIfPublished(FControl, "ScaleY", SY);
}

bool TFormulEditor::FieldFunctionExec() {
  return FEditManager != nullptr && FEditManager->FieldFunctionExec(FSubField);
}

bool TFormulEditor::HelpExec() {
  if (FControl && !IsInternalControl()) {
    QVariant shown = false;
    GetPropValueIfPublished(FControl, "HelpExec", shown);
    return shown.toBool();
  }
  // Help goes through the same path as a click on toolbar button 2, and only when the field offers
  // that button. False tells the caller that no help was available.
  if (FEditManager != nullptr &&
      (FEditManager->GetToolbarButtons(FSubField) & ToolbarButton(2)) != 0) {
    ToolBarClick(this, 2);
    return true;
  }
  return false;
}

void TFormulEditor::ToolBarClick(QObject* Sender, int ButtonIndex) {
  if (FEditManager != nullptr) FEditManager->ToolBarClick(Sender, ButtonIndex, FSubField);
}

// True means the completion list took the key, which can happen only while the memo is being
// edited.
bool TFormulEditor::ControlUsesKey(int key) {
  return FControl == memo_ && AutoComplement_ && AutoComplement_->HandleListKey(key);
}

}  // namespace app

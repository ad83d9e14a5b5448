#pragma once
// What the in-place editor and its manager read and write of a form
// document, its fields and the page view that shows it. The form document
// model stands above the controls and implements these, so that the editor
// knows nothing of tax forms.
#include <QDate>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

#include "app/framework/ini/form_data_view.h"

class QWidget;

namespace app {

class TEditedDocument;

// Error codes of a field, in their stored order.
enum TEditedFieldError : std::uint8_t {
  efe_none,
  efe_TextNotValid,
  efe_DateNotValid,
  efe_FloatNotValid,
  efe_CurrNotValid,
  efe_ValueNoComp,
  efe_UserTextError0,
  efe_UserTextError1,
  efe_UserTextError2,
  efe_UserTextError3,
};

// The layout element of a field, as far as the editor places and parses by
// it.
struct TEditedFieldLayout {
  int LineCount = 1;            // text lines; 0 counts as 1
  bool EqualSpansChar = false;  // characters drawn in equal spans (a comb)
  int LeftMargin = 0;           // logical units (0.01 mm)
  int RightMargin = 0;
  QChar DecSeparator = u',';  // decimal separator of the position
};

class TEditedField {
 public:
  virtual ~TEditedField() = default;

  virtual QString Symbol() const = 0;
  virtual QString SubSymbol() const = 0;
  virtual QString ExtSymbol() const = 0;
  virtual QString Caption() const = 0;
  virtual TDataType DataType() const = 0;
  virtual TEditedDocument* Document() const = 0;
  // The field whose sub-field this is, else none.
  virtual TEditedField* MainField() const = 0;
  virtual int SubFieldCount() const = 0;
  virtual TEditedField* GetSubField(int index) const = 0;
  // The first check box of a bit-set field, none when it has none.
  virtual TEditedField* FirstBoolField() const = 0;
  // The field's own layout element; false for a sub-field without one.
  virtual bool HasLayout() const = 0;
  virtual TEditedFieldLayout Layout() const = 0;
  virtual int PageNum() const = 0;

  // Computed by the calculation.
  virtual bool IsResultField() const = 0;
  virtual bool Hidden() const = 0;
  virtual bool NoTab() const = 0;
  virtual bool NoCalc() const = 0;
  // Its own flag, or the document's read-only or no-edit state.
  virtual bool NoEdit() const = 0;
  // Comma text of link symbols; the first keys the auto-complete.
  virtual QString LinkSymbols() const = 0;
  virtual QString DateFormat() const = 0;

  // The value as text, empty for an empty field.
  virtual QString ValueText() const = 0;
  // Parses the text by the data type; bad text sets the error.
  virtual void SetValue(const QVariant& value) = 0;
  virtual QString Formula() const = 0;
  virtual void SetFormula(const QString& formula) = 0;
  virtual bool AsBoolean() const = 0;
  virtual QDate AsDate() const = 0;                     // null when there is no date
  virtual void SetAsCurrency(std::int64_t amount) = 0;  // units of 1/10000
  virtual void SetAsFloat(long double value) = 0;
  virtual void SetAsNumber(int value) = 0;

  virtual bool Changed() const = 0;
  virtual void SetChanged(bool value) = 0;
  virtual bool IsValueChanged() const = 0;
  // Clears the cached formula and visible text, marks the value changed
  // and raises the field's change notification.
  virtual void ForceValueChanged() = 0;
  virtual TEditedFieldError Error() const = 0;
  virtual void SetError(TEditedFieldError error) = 0;
  virtual void SetErrorText(const QString& text) = 0;
  virtual void SetErrorSender(const void* sender) = 0;
  // An error of its own, or an external one other than a hint.
  virtual bool SevereError() const = 0;
  // Errors attached by the calculation check.
  virtual bool HasExtErrors() const = 0;
};

class TEditedDocument {
 public:
  virtual ~TEditedDocument() = default;
  virtual bool NoSubfields() const = 0;
  virtual bool NoEdit() const = 0;
  virtual bool ReadOnlyData() const = 0;
  virtual QString DefDateFormat() const = 0;
  virtual QChar DefDateSeparator() const = 0;
  virtual TEditedField* FieldBySymbol(const QString& symbol, const QString& subSymbol) const = 0;
  virtual TEditedField* FieldByExtSymbol(const QString& extSymbol) const = 0;
  // The next (previous) field in tab order after the given one; fields in
  // `exclude` never come; only editable ones and only tab stops on request.
  virtual TEditedField* GetNextField(const TEditedField* from, bool wrap,
                                     const QList<const TEditedField*>& exclude, bool onlyEditable,
                                     bool onlyTabStops) const = 0;
  virtual TEditedField* GetPrevField(const TEditedField* from, bool wrap,
                                     const QList<const TEditedField*>& exclude, bool onlyEditable,
                                     bool onlyTabStops) const = 0;
  // The field lies in the document's tab queue.
  virtual bool InTabsQueue(const TEditedField* field) const = 0;
};

// The kinds of frame the page view draws around a field.
enum TControlFrame { cf_none, cf_dash, cf_select, cf_NoSelect };

// One page of the page view.
class TFieldPagePanel {
 public:
  virtual ~TFieldPagePanel() = default;
  virtual QWidget* Widget() = 0;
  // The pixel rectangle of the field's element on the page; false without.
  virtual bool GetElementRect(const TEditedField* field, QRect& rect) const = 0;
  virtual int LogToPix(int logical) const = 0;
  virtual double ScaleX() const = 0;
  virtual double ScaleY() const = 0;
};

// The page view: a scroll box with one panel per page.
class TFieldPageView {
 public:
  virtual ~TFieldPageView() = default;
  virtual QWidget* Widget() = 0;
  virtual TEditedField* FieldByPoint(const QPoint& clientPoint, int dx, int dy) const = 0;
  virtual TFieldPagePanel* PanelByPoint(const QPoint& clientPoint) const = 0;
  virtual TFieldPagePanel* PanelByPage(int page) const = 0;
  virtual void FormulPanelToFront(TFieldPagePanel* panel) = 0;
  virtual void AddControlFrame(const TEditedField* field, TControlFrame kind) = 0;
  virtual void DeleteAllControlFrame(unsigned kinds) = 0;  // bit per TControlFrame
  virtual bool ControlFrameExists(const TEditedField* field) const = 0;
  virtual int VPosition() const = 0;
  virtual void SetVPosition(int value) = 0;
  virtual int HPosition() const = 0;
  virtual void SetHPosition(int value) = 0;
  virtual int VRange() const = 0;
};

// The choice list the manager offers for a field: name=value items, the
// name shown, the value stored. The document fills it from its own list.
struct TFieldChoiceList {
  QString Caption;
  QStringList Items;
  void Clear() {
    Caption.clear();
    Items.clear();
  }
};

// The buttons of the field tool bar, bit n for button n: 1 special
// function, 2 help, 3 calendar, 4 choice list, 5 calculation lock, 6 adding
// machine, 7 note.
using TToolbarButtons = std::uint16_t;
inline constexpr TToolbarButtons ToolbarButton(int number) {
  return static_cast<TToolbarButtons>(1u << number);
}

}  // namespace app

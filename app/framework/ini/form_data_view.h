#pragma once
// What the framework reads of an open form document and its fields. The
// form document model stands above the framework and implements this view,
// so that the framework's routines (the INI-text exchange of form sets) can
// walk documents without depending on it.
#include <QString>

#include "app/framework/util/text/data_type.h"

namespace app {

class TFormulFieldView {
 public:
  virtual ~TFormulFieldView() = default;
  virtual QString Symbol() const = 0;
  // The stored external symbol, else the symbol (with "\" and the sub-symbol
  // for a sub-field).
  virtual QString ExtSymbol() const = 0;
  virtual TDataType DataType() const = 0;
  // The field is not saved with the document.
  virtual bool NoSave() const = 0;
  // The value as text, empty for an empty field.
  virtual QString ValueText() const = 0;
  // The value in system form (fixed notation with a point, a date as its
  // day number).
  virtual QString ValueSys() const = 0;
};

class TFormulDataView {
 public:
  virtual ~TFormulDataView() = default;
  // The symbol of the form definition (form kind and version).
  virtual QString ProjectSymbol() const = 0;
  // This form's alias among forms of its kind, empty when none.
  virtual QString AliasSymbol() const = 0;
  // The main documents this one is attached to (none for a main form).
  virtual int MainDataCount() const = 0;
  virtual const TFormulDataView* GetMainData(int index) const = 0;
  // The attached documents, in attachment order.
  virtual int SubDataCount() const = 0;
  virtual const TFormulDataView* GetSubData(int index) const = 0;
  // The field list, in definition order.
  virtual int FieldCount() const = 0;
  virtual const TFormulFieldView* GetFormulField(int index) const = 0;
};

}  // namespace app

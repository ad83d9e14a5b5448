#pragma once
// The data type of a form field, shared by the framework's exchange of form
// sets and by the form documents above it. The order is stored: the
// form-data text writes a field's type as its ordinal.

namespace app {

// dt_Boolean is a check box whose state is held by its bit-set field.
enum TDataType {
  dt_Text,
  dt_Currency,
  dt_Percent,
  dt_Number,
  dt_Date,
  dt_Float,
  dt_Bits,
  dt_Boolean
};

}  // namespace app

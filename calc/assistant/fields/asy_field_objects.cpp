// The answers as the host sees them: one facade per interface family.
#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/fields/asy_field_binding.h"

namespace calc::assistant {

// The constructors of the answer classes are protected, so an answer comes into being as a base of
// TNodeObject, which joins it with the facade the host calls.
TAsyText* NewAsyText(TSysNode* pParent, std::string pTextId) {
  return NewNode<TNodeObject<TAsyText, TAsyFieldFacade<vaxo::IAsyText>>>(pParent,
                                                                         std::move(pTextId));
}

TAsyFloat* NewAsyFloat(TSysNode* pParent, std::string pTextId) {
  return NewNode<TNodeObject<TAsyFloat, TAsyFloatFacade<vaxo::IAsyFloat>>>(pParent,
                                                                           std::move(pTextId));
}

// Shares the facade of TAsyFloat, since OutputFormat and Digit come from TAsyReal, the base of
// both; only the interface differs.
TAsyCurrency* NewAsyCurrency(TSysNode* pParent, std::string pTextId) {
  return NewNode<TNodeObject<TAsyCurrency, TAsyFloatFacade<vaxo::IAsyCurrency>>>(
      pParent, std::move(pTextId));
}

TAsyInteger* NewAsyInteger(TSysNode* pParent, std::string pTextId) {
  return NewNode<TNodeObject<TAsyInteger, TAsyFieldFacade<vaxo::IAsyInteger>>>(pParent,
                                                                               std::move(pTextId));
}

TAsyDate* NewAsyDate(TSysNode* pParent, std::string pTextId) {
  return NewNode<TNodeObject<TAsyDate, TAsyFieldFacade<vaxo::IAsyDate>>>(pParent,
                                                                         std::move(pTextId));
}

// Needs TAsyBooleanFacade for GetValue and SetValue, which the general facade lacks.
TAsyBoolean* NewAsyBoolean(TSysNode* pParent, std::string pTextId) {
  return NewNode<TNodeObject<TAsyBoolean, TAsyBooleanFacade<vaxo::IAsyBoolean>>>(
      pParent, std::move(pTextId));
}

// The general facade is enough here: the chosen item travels as the variant of GetAsVariant and
// SetAsVariant.
TAsyEnumeration* NewAsyEnumeration(TSysNode* pParent, std::string pTextId) {
  return NewNode<TNodeObject<TAsyEnumeration, TAsyFieldFacade<vaxo::IAsyField>>>(
      pParent, std::move(pTextId));
}

}  // namespace calc::assistant

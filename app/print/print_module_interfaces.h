#pragma once
// The interfaces of the print module that the document window uses: the
// module's main object, a print set of forms, a form and a field of a print
// set, the print window, and the feedback object the program hands to the
// module. Only the members the program calls are declared; their order is the
// module's own. Members that report a status return S_OK or a failure and
// never throw; the others return their value.
#include <cstdint>
#include <string>
#include <variant>

#include "shared/interface.h"

namespace app {

// A value handed across the module's interfaces: none, a whole number, a
// flag or a text (UTF-8).
using TOleVariant = std::variant<std::monostate, std::int64_t, bool, std::string>;
using TOleEnum = std::int32_t;
// A window across the interfaces: an opaque value that carries a QWidget*.
using TPrintWindowHandle = std::intptr_t;

// What the print window does when the user confirms it.
enum TDefaultPrintAction : TOleEnum {
  dpa_Print = 0,
  dpa_CreatePDF = 1,
  dpa_CreatePDFAndEmail = 2,
};

inline constexpr vaxo::HResult E_FAIL = static_cast<vaxo::HResult>(0x80004005u);

class IField_ver1_0 : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{BDB842B5-8286-4E47-AF63-66DE5B87E64D}");
  virtual vaxo::HResult Get_VisibleText(std::string& Value) = 0;
  virtual vaxo::HResult Set_VisibleText(const std::string& Value) = 0;
  virtual vaxo::HResult Get_Color(std::int32_t& Value) = 0;
  virtual vaxo::HResult Set_Color(std::int32_t Value) = 0;
  virtual vaxo::HResult Get_FontName(std::string& Value) = 0;
  virtual vaxo::HResult Set_FontName(const std::string& Value) = 0;
  virtual vaxo::HResult Get_FontItalic(bool& Value) = 0;
  virtual vaxo::HResult Set_FontItalic(bool Value) = 0;
  virtual vaxo::HResult Get_FontBold(bool& Value) = 0;
  virtual vaxo::HResult Set_FontBold(bool Value) = 0;

 protected:
  ~IField_ver1_0() = default;
};

class IForm_ver1_0 : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{2536C604-A170-4F89-ADF7-6D1D75849782}");
  virtual vaxo::HResult Get_FormSymbol(std::string& Value) = 0;
  virtual vaxo::HResult Get_Title(std::string& Value) = 0;
  virtual vaxo::HResult Set_Title(const std::string& Value) = 0;
  virtual vaxo::HResult Get_TitleShort(std::string& Value) = 0;
  virtual vaxo::HResult Set_TitleShort(const std::string& Value) = 0;
  // Field is empty when the form's definition has no such field.
  virtual vaxo::HResult Get_Field(const std::string& Symbol, vaxo::IPtr<IField_ver1_0>& Field) = 0;

 protected:
  ~IForm_ver1_0() = default;
};

class IPrintWindow_ver1_0 : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{5C92807F-EDD0-41C4-ABFE-FFB478202637}");
  virtual vaxo::HResult Show(bool Modal) = 0;
  virtual TPrintWindowHandle WindowHandle() = 0;
  virtual vaxo::HResult Get_DefaultAction(TOleEnum& Value) = 0;
  virtual vaxo::HResult Set_DefaultAction(TOleEnum Value) = 0;
  virtual vaxo::HResult Get_PrintTitle(std::string& Value) = 0;
  virtual vaxo::HResult Set_PrintTitle(const std::string& Value) = 0;

 protected:
  ~IPrintWindow_ver1_0() = default;
};

class ISetForms_ver1_0 : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{36B9F094-8795-447C-89D0-61D5A5C2EE42}");
  // Empty when the module has no definition of the form.
  virtual vaxo::IPtr<IForm_ver1_0> NewForm(const std::string& FormSymbol) = 0;
  virtual vaxo::IPtr<IPrintWindow_ver1_0> NewPrintWindow() = 0;

 protected:
  ~ISetForms_ver1_0() = default;
};

class IMain_ver1_0 : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{A16D37ED-6EE4-482D-8804-CC5FAE9878AC}");
  virtual vaxo::IPtr<ISetForms_ver1_0> NewSetForms() = 0;
  // The number of form definitions newly taken from a layout text.
  virtual std::int32_t RegisterFormsDefinitionsFromData(const std::string& Data) = 0;

 protected:
  ~IMain_ver1_0() = default;
};

// Implemented by the program: the module keeps its printer settings through
// it and asks it for the print definition of a form it does not know.
class IFeedBack : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{A598E4A2-5A28-44D2-BFF7-5F0BFA85135C}");
  virtual bool LoadData(TOleVariant& DataID, TOleEnum DataType, TOleVariant& Data) = 0;
  virtual bool SaveData(TOleVariant& DataID, TOleEnum DataType, TOleVariant& Data) = 0;
  virtual vaxo::HResult DeleteData(const TOleVariant& DataID, TOleEnum DataType) = 0;
  virtual vaxo::HResult RegisterFormDefinition(const TOleVariant& FormSymbol) = 0;

 protected:
  ~IFeedBack() = default;
};

// The module's entry point: keeps Events and hands out its main object.
using TFormOrvexMainInterface = void (*)(IFeedBack* Events, IMain_ver1_0** Main);

}  // namespace app

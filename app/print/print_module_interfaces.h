#pragma once
// The interfaces of the print module, version 1.0, and the feedback object
// the program hands to it. Every interface of the module is dispatch-shaped:
// after the three members of IInterface come the four dispatch members
// (which do nothing and report success), then its own members in the
// module's fixed order. A status member returns S_OK or a failure status and
// never throws; a direct member returns its value and lets exceptions pass.
#include <cstdint>
#include <string>
#include <variant>

#include "app/layout/print/printer_frame_types.h"
#include "shared/interface.h"

namespace app {

// A value handed across the module's interfaces: none, a whole number, a
// flag, a text (UTF-8) or a floating number (dates as days since
// 30 December 1899, as OLE keeps them).
using TOleVariant = std::variant<std::monostate, std::int64_t, bool, std::string, double>;
using TOleEnum = std::int32_t;
// A window across the interfaces: an opaque value that carries a QWidget*.
using TPrintWindowHandle = std::intptr_t;

inline constexpr vaxo::HResult E_FAIL = static_cast<vaxo::HResult>(0x80004005u);

// Late binding is not offered: the four members only answer success.
class IDispatch : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{00020400-0000-0000-C000-000000000046}");
  virtual vaxo::HResult GetTypeInfoCount(std::int32_t* Count) = 0;
  virtual vaxo::HResult GetTypeInfo(std::int32_t Index, std::int32_t LocaleID, void** TypeInfo) = 0;
  virtual vaxo::HResult GetIDsOfNames(const vaxo::GUID& IID, void* Names, std::int32_t NameCount,
                                      std::int32_t LocaleID, void* DispIDs) = 0;
  virtual vaxo::HResult Invoke(std::int32_t DispID, const vaxo::GUID& IID, std::int32_t LocaleID,
                               std::uint16_t Flags, void* Params, void* VarResult, void* ExcepInfo,
                               void* ArgErr) = 0;

 protected:
  ~IDispatch() = default;
};

// Implements the dispatch members of interface I as no-ops.
template <typename I>
class TDispatchObject : public vaxo::TInterfacedObject<I> {
 public:
  vaxo::HResult GetTypeInfoCount(std::int32_t* Count) override {
    if (Count != nullptr) *Count = 0;
    return vaxo::S_OK;
  }
  vaxo::HResult GetTypeInfo(std::int32_t, std::int32_t, void** TypeInfo) override {
    if (TypeInfo != nullptr) *TypeInfo = nullptr;
    return vaxo::S_OK;
  }
  vaxo::HResult GetIDsOfNames(const vaxo::GUID&, void*, std::int32_t, std::int32_t,
                              void*) override {
    return vaxo::S_OK;
  }
  vaxo::HResult Invoke(std::int32_t, const vaxo::GUID&, std::int32_t, std::uint16_t, void*, void*,
                       void*, void*) override {
    return vaxo::S_OK;
  }
};

class IField_ver1_0 : public IDispatch {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{BDB842B5-8286-4E47-AF63-66DE5B87E64D}");
  using BaseInterface = IDispatch;
  virtual vaxo::HResult Get_FieldValue(TOleVariant& Value) = 0;
  virtual vaxo::HResult Set_FieldValue(const TOleVariant& Value) = 0;
  virtual vaxo::HResult Get_AsDateTime(TOleVariant& Value) = 0;
  virtual vaxo::HResult Set_AsDateTime(const TOleVariant& Value) = 0;
  virtual vaxo::HResult Get_VisibleText(std::string& Value) = 0;
  virtual vaxo::HResult Set_VisibleText(const std::string& Value) = 0;
  virtual vaxo::HResult Get_Color(std::int32_t& Value) = 0;
  virtual vaxo::HResult Set_Color(std::int32_t Value) = 0;
  virtual vaxo::HResult Get_FontName(std::string& Value) = 0;
  virtual vaxo::HResult Set_FontName(const std::string& Value) = 0;
  virtual std::string Symbol() = 0;
  virtual vaxo::HResult Get_FontItalic(bool& Value) = 0;
  virtual vaxo::HResult Set_FontItalic(bool Value) = 0;
  virtual vaxo::HResult Get_FontBold(bool& Value) = 0;
  virtual vaxo::HResult Set_FontBold(bool Value) = 0;

 protected:
  ~IField_ver1_0() = default;
};

class IForm_ver1_0 : public IDispatch {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{2536C604-A170-4F89-ADF7-6D1D75849782}");
  using BaseInterface = IDispatch;
  virtual vaxo::HResult Get_FormSymbol(std::string& Value) = 0;
  virtual vaxo::HResult Get_Title(std::string& Value) = 0;
  virtual vaxo::HResult Set_Title(const std::string& Value) = 0;
  virtual vaxo::HResult Get_TitleShort(std::string& Value) = 0;
  virtual vaxo::HResult Set_TitleShort(const std::string& Value) = 0;
  // A field object for the symbol; one of a symbol the document lacks
  // reads as empty and ignores writes.
  virtual vaxo::HResult Get_Field(const std::string& Symbol, vaxo::IPtr<IField_ver1_0>& Field) = 0;

 protected:
  ~IForm_ver1_0() = default;
};

class IPrintWindow_ver1_0 : public IDispatch {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{5C92807F-EDD0-41C4-ABFE-FFB478202637}");
  using BaseInterface = IDispatch;
  virtual vaxo::HResult Show(bool Modal) = 0;
  virtual TPrintWindowHandle WindowHandle() = 0;
  virtual vaxo::HResult Get_DefaultAction(TOleEnum& Value) = 0;
  virtual vaxo::HResult Set_DefaultAction(TOleEnum Value) = 0;
  virtual vaxo::HResult Get_PrintTitle(std::string& Value) = 0;
  virtual vaxo::HResult Set_PrintTitle(const std::string& Value) = 0;

 protected:
  ~IPrintWindow_ver1_0() = default;
};

class ISetForms_ver1_0 : public IDispatch {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{36B9F094-8795-447C-89D0-61D5A5C2EE42}");
  using BaseInterface = IDispatch;
  // Empty when the module has no definition of the form.
  virtual vaxo::IPtr<IForm_ver1_0> NewForm(const std::string& FormSymbol) = 0;
  virtual vaxo::IPtr<IPrintWindow_ver1_0> NewPrintWindow() = 0;

 protected:
  ~ISetForms_ver1_0() = default;
};

class IFormsFooter : public IDispatch {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{91E850F7-AA43-407D-BB37-1A8E22F63A94}");
  using BaseInterface = IDispatch;
  virtual vaxo::HResult Get_Text(TOleVariant& Value) = 0;
  virtual vaxo::HResult Set_Text(const TOleVariant& Value) = 0;

 protected:
  ~IFormsFooter() = default;
};

class IMain_ver1_0 : public IDispatch {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{A16D37ED-6EE4-482D-8804-CC5FAE9878AC}");
  using BaseInterface = IDispatch;
  virtual vaxo::IPtr<ISetForms_ver1_0> NewSetForms() = 0;
  virtual std::int32_t RegisterFormsDefinitionsFromFile(const std::string& FileName) = 0;
  // The number of form definitions newly taken from a layout text.
  virtual std::int32_t RegisterFormsDefinitionsFromData(const std::string& Data) = 0;
  virtual std::int32_t FormDefinitionCount() = 0;
  // A zero-terminated text the main object keeps until the next call.
  virtual vaxo::HResult Get_FormDefinitionSymbols(std::int32_t Index, const char16_t*& Value) = 0;
  virtual vaxo::HResult Get_ApplicationHandle(TPrintWindowHandle& Value) = 0;
  virtual vaxo::HResult Set_ApplicationHandle(TPrintWindowHandle Value) = 0;
  virtual vaxo::HResult Get_FormsFooter(vaxo::IPtr<IFormsFooter>& Value) = 0;

 protected:
  ~IMain_ver1_0() = default;
};

class IMain_ver1_1;

// Implemented by the program: the module keeps its printer settings through
// it and asks it for the print definition of a form it does not know.
class IFeedBack : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{A598E4A2-5A28-44D2-BFF7-5F0BFA85135C}");
  virtual bool LoadData(TOleVariant& DataID, TOleEnum DataType, TOleVariant& Data) = 0;
  virtual bool SaveData(TOleVariant& DataID, TOleEnum DataType, TOleVariant& Data) = 0;
  virtual vaxo::HResult DeleteData(const TOleVariant& DataID, TOleEnum DataType) = 0;
  // Main: the module's main object of version 1.1 or 1.2 that asks, or none;
  // a client registers the definition on the main object it holds itself.
  virtual vaxo::HResult RegisterFormDefinition(IMain_ver1_1* Main,
                                               const TOleVariant& FormSymbol) = 0;

 protected:
  ~IFeedBack() = default;
};

// The module's entry point: keeps Events and hands out its main object.
using TFormOrvexMainInterface = void (*)(IFeedBack* Events, IMain_ver1_0** Main);

}  // namespace app

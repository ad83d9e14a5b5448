#pragma once
// The print module's interfaces of versions 1.1 and 1.2, for clients other
// than the program. A version-1.1 main object is reached through the entry
// point "FormOrvexMainInterface_ver1_1", a version-1.2 one through
// "FormOrvexMainInterface_ver1_2" only (its interface has no identifier to
// ask for). Main objects and sets of version 1.1 do not extend those of
// 1.0: they repeat their members with the newer objects as results. Forms,
// fields and the later print windows extend their predecessors.
#include "app/print/print_module_interfaces.h"

namespace app {

class IForm_ver1_1;
class ISetForms_ver1_1;

class IField_ver1_1 : public IField_ver1_0 {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{4EA0D7EB-9A5E-48BF-BF3F-FB19B30C6147}");
  using BaseInterface = IField_ver1_0;
  virtual vaxo::HResult Get_MainForm(vaxo::IPtr<IForm_ver1_1>& Value) = 0;

 protected:
  ~IField_ver1_1() = default;
};

class IForm_ver1_1 : public IForm_ver1_0 {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{C491FF3A-C1E9-4777-BB93-11C0697CF3EA}");
  using BaseInterface = IForm_ver1_0;
  using IForm_ver1_0::Get_Field;
  virtual vaxo::HResult Get_MainSetForms(vaxo::IPtr<ISetForms_ver1_1>& Value) = 0;
  // A field object of version 1.1; the 1.0 member keeps giving 1.0 ones.
  virtual vaxo::HResult Get_Field(const std::string& Symbol, vaxo::IPtr<IField_ver1_1>& Field) = 0;

 protected:
  ~IForm_ver1_1() = default;
};

class IPrintWindow_ver1_1 : public IDispatch {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{81FE074C-3173-4E8A-A452-B4E6368D2AB4}");
  using BaseInterface = IDispatch;
  // Shows the window as ShowMode says.
  virtual vaxo::HResult Show() = 0;
  virtual TPrintWindowHandle WindowHandle() = 0;
  virtual vaxo::HResult Get_DefaultAction(TOleEnum& Value) = 0;
  virtual vaxo::HResult Set_DefaultAction(TOleEnum Value) = 0;
  virtual vaxo::HResult Get_PrintTitle(std::string& Value) = 0;
  virtual vaxo::HResult Set_PrintTitle(const std::string& Value) = 0;
  virtual vaxo::HResult Get_ShowMode(TOleEnum& Value) = 0;
  virtual vaxo::HResult Set_ShowMode(TOleEnum Value) = 0;
  virtual vaxo::HResult Get_ParentWindowHandle(TPrintWindowHandle& Value) = 0;
  virtual vaxo::HResult Set_ParentWindowHandle(TPrintWindowHandle Value) = 0;
  virtual vaxo::HResult Get_IsCancel(bool& Value) = 0;

 protected:
  ~IPrintWindow_ver1_1() = default;
};

class IPrintWindow_ver1_2 : public IPrintWindow_ver1_1 {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{E538189C-B918-4EFF-B202-19D9642B9C76}");
  using BaseInterface = IPrintWindow_ver1_1;
  virtual vaxo::HResult Get_Selectedform(vaxo::IPtr<IForm_ver1_1>& Value) = 0;
  virtual vaxo::HResult Set_Selectedform(IForm_ver1_1* Value) = 0;

 protected:
  ~IPrintWindow_ver1_2() = default;
};

class IPrintWindow_ver1_3 : public IPrintWindow_ver1_2 {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{33AC3898-3A66-4D24-AEEA-1DB2AF6304DA}");
  using BaseInterface = IPrintWindow_ver1_2;
  virtual std::u16string PDFDir() = 0;
  virtual void SetPDFDir(const std::u16string& Value) = 0;

 protected:
  ~IPrintWindow_ver1_3() = default;
};

class ISetForms_ver1_1 : public IDispatch {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{DB5E4F1E-F80D-4447-9CA6-07740C7D1AE7}");
  using BaseInterface = IDispatch;
  virtual vaxo::IPtr<IForm_ver1_1> NewForm(const std::string& FormSymbol) = 0;
  virtual vaxo::IPtr<IPrintWindow_ver1_1> NewPrintWindow() = 0;
  virtual vaxo::IPtr<IPrintWindow_ver1_2> NewPrintWindow_ver1_2() = 0;

 protected:
  ~ISetForms_ver1_1() = default;
};

class ISetForms_ver1_2 : public ISetForms_ver1_1 {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{981F51C4-0C09-403F-A691-C5A9257A201D}");
  using BaseInterface = ISetForms_ver1_1;
  virtual vaxo::IPtr<IPrintWindow_ver1_3> NewPrintWindow_ver1_3() = 0;

 protected:
  ~ISetForms_ver1_2() = default;
};

class IMain_ver1_1 : public IDispatch {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{B7D7DF24-B149-42D2-961F-B106BF9D35BA}");
  using BaseInterface = IDispatch;
  virtual vaxo::IPtr<ISetForms_ver1_1> NewSetForms() = 0;
  virtual std::int32_t RegisterFormsDefinitionsFromFile(const std::string& FileName) = 0;
  virtual std::int32_t RegisterFormsDefinitionsFromData(const std::string& Data) = 0;
  virtual std::int32_t FormDefinitionCount() = 0;
  virtual vaxo::HResult Get_FormDefinitionSymbols(std::int32_t Index, const char16_t*& Value) = 0;
  virtual vaxo::HResult Get_ApplicationHandle(TPrintWindowHandle& Value) = 0;
  virtual vaxo::HResult Set_ApplicationHandle(TPrintWindowHandle Value) = 0;
  virtual vaxo::HResult Get_FormsFooter(vaxo::IPtr<IFormsFooter>& Value) = 0;
  virtual vaxo::HResult Get_Events(vaxo::IPtr<IFeedBack>& Value) = 0;
  virtual vaxo::HResult Set_Events(IFeedBack* Value) = 0;

 protected:
  ~IMain_ver1_1() = default;
};

// Has no identifier: only its entry point hands it out.
class IMain_ver1_2 : public IMain_ver1_1 {
 public:
  virtual vaxo::IPtr<ISetForms_ver1_2> NewSetForms_ver1_2() = 0;

 protected:
  ~IMain_ver1_2() = default;
};

// The events of a version-1.1 client: also asked whether a print window may
// close, and told when it is gone.
class IMainEvents_v1_1 : public IFeedBack {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{E4114261-5484-4C16-BC12-645FE059221D}");
  using BaseInterface = IFeedBack;
  virtual vaxo::HResult PrintWindowCloseQuery(IPrintWindow_ver1_0* Window, bool& CanClose) = 0;
  virtual vaxo::HResult PrintWindowDestroyed(IPrintWindow_ver1_0* Window) = 0;

 protected:
  ~IMainEvents_v1_1() = default;
};

using TFormOrvexMainInterface_ver1_1 = void (*)(IFeedBack* Events, IMain_ver1_1** Main);
using TFormOrvexMainInterface_ver1_2 = void (*)(IFeedBack* Events, IMain_ver1_2** Main);

}  // namespace app

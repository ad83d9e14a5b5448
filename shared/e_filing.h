#pragma once
// E-filing: the library's sender, through which the program hands the forms
// of a return to the outside e-filing component (eFormOrvexLib), and the
// interfaces of that component as far as the sender uses them. The rules of
// data_transfer_types.h apply: texts are UTF-8, interface arguments are plain
// pointers the callee references when it keeps them, and an operation that
// can be refused answers an HResult with the library's message.
//
// The component runs its own dialogue and calls back on the caller's thread
// while SendToEDeklaracje runs: each form's result, the printing of a
// receipt (UPO) and the question for last year's income.
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/data_transfer_form.h"
#include "shared/interface.h"
#include "shared/resource_table.h"

namespace vaxo {

// A window of the caller that the component's dialogue is owned by (0 for
// none).
using TWindowHandle = std::uintptr_t;

class ICustomSendToEDeklaracje;

// No identifier. Implemented by the sender: the component tells it that a
// form's result is ready (Data is not read; the sender asks for it).
class IEFormOrvexLibOnSaveData : public IInterface {
 public:
  static constexpr GUID IID = GUID{};
  virtual void OnSaveData(std::string_view ID, std::string_view Data) noexcept = 0;

 protected:
  ~IEFormOrvexLibOnSaveData() = default;
};

// No identifier. Implemented by the caller: the whole result text the
// component gave for a form of the sender.
class ISendToEdeklaracje_OnSaveData : public IInterface {
 public:
  static constexpr GUID IID = GUID{};
  virtual void OnSaveData(ICustomSendToEDeklaracje* Sender, IDataTransferForm* Form,
                          std::string_view Data) noexcept = 0;

 protected:
  ~ISendToEdeklaracje_OnSaveData() = default;
};

// No identifier. Implemented by the caller, used by the component: print the
// receipt of a form (its status, the declaration sent and the receipt XML).
class IEFormOrvexLibUPOPrint : public IInterface {
 public:
  static constexpr GUID IID = GUID{};
  virtual void UPOPrint(TWindowHandle ParentWindowHandle, std::string_view status,
                        std::string_view XML, std::string_view UPO) noexcept = 0;

 protected:
  ~IEFormOrvexLibUPOPrint() = default;
};

// No identifier. Implemented by the caller, used by the component: the
// taxpayer's income of the year before, which authorises a sending.
class IEFormOrvexLibGetKwotaPop : public IInterface {
 public:
  static constexpr GUID IID = GUID{};
  virtual bool GetKwota(TWindowHandle ParentWindowHandle, Currency* Kwota) noexcept = 0;

 protected:
  ~IEFormOrvexLibGetKwotaPop() = default;
};

// The outside component. Its operations that the sender does not call keep
// their places in the table and are not named.
class IEFormOrvexLibMainIntf : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{44DCC2B7-C423-488A-A92B-A99947B513AF}");
  virtual void Reserved3() noexcept = 0;
  // The values of every form to send: the exchange text.
  virtual void AddData(std::string_view Data) noexcept = 0;
  // A template of a form kind, by the template's name.
  virtual void AddDefinition(std::string_view QRDXName, std::string_view QRDXText) noexcept = 0;
  virtual void Reserved6() noexcept = 0;
  virtual void Reserved7() noexcept = 0;
  // Runs the dialogue; non-zero when it ended with the forms sent.
  virtual std::int16_t ShowWizard(TWindowHandle ParentWindow, std::int32_t Mode,
                                  std::int32_t Reserved1, std::int32_t Reserved2) noexcept = 0;
  virtual void Reserved9() noexcept = 0;
  // The result text of the form with that ID; 0 when there is none.
  virtual std::int16_t GetFormData(std::string_view ID, std::string* Data,
                                   std::int32_t Kind) noexcept = 0;
  virtual void Reserved11() noexcept = 0;

 protected:
  ~IEFormOrvexLibMainIntf() = default;
};

class IEFormOrvexLibMainExIntf : public IEFormOrvexLibMainIntf {
 public:
  static constexpr GUID IID = MakeGUID("{582F614E-BF08-429B-BA1E-E573E1E80D57}");
  using BaseInterface = IEFormOrvexLibMainIntf;
  // Nil forgets the callback.
  virtual void SetUPOPrint(IEFormOrvexLibUPOPrint* Value) noexcept = 0;
  virtual void SetGetKwotaPop(IEFormOrvexLibGetKwotaPop* Value) noexcept = 0;
  virtual void SetOnSaveData(IEFormOrvexLibOnSaveData* Value) noexcept = 0;

 protected:
  ~IEFormOrvexLibMainExIntf() = default;
};

// The sender of the forms of one sending.
class ICustomSendToEDeklaracje : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{5469CCDC-5E7B-4B19-AC8C-C7EB80358983}");
  // A main form with its symbol, alias, caption shown by the component and
  // its stored e-filing data of earlier sendings. *Result false (error 11)
  // when the library has no template for the symbol; a nil MainForm fails.
  virtual HResult AddForm(IDataTransferForm* MainForm, std::string_view FormSymbol,
                          std::string_view FormAlias, std::string_view Caption,
                          std::string_view UPOData, bool* Result) noexcept = 0;
  // An attachment of a main form added before (else false, error 12).
  virtual bool AddChildForm(IDataTransferForm* MainForm, IDataTransferForm* Childform,
                            std::string_view ChildFormSymbol, std::string_view ChildFormAlias,
                            std::string_view Caption) noexcept = 0;
  // Hands everything to the component and runs its dialogue; false without
  // a component (the reason is on the error list) or when the dialogue did
  // not send.
  virtual bool SendToEDeklaracje(TWindowHandle ParentWindow) noexcept = 0;
  // The result of a main form: last status, last reference number, whole
  // text; empty for a form that is not a main form of the sender.
  virtual std::string eDekStatus(IDataTransferForm* Form) noexcept = 0;
  virtual std::string eDekNrRef(IDataTransferForm* Form) noexcept = 0;
  virtual std::string eDekUPOData(IDataTransferForm* Form) noexcept = 0;
  // Takes the newest error off the list; false when the list is empty.
  virtual bool GetLastError(std::int32_t* errID, std::string* errText) noexcept = 0;
  // Forgets the forms and errors (the templates and the component stay).
  virtual void Clear() noexcept = 0;
  virtual void SetUPOPrint(IEFormOrvexLibUPOPrint* Value) noexcept = 0;
  virtual void SetGetKwotaPop(IEFormOrvexLibGetKwotaPop* Value) noexcept = 0;
  virtual void SetOnSaveData(ISendToEdeklaracje_OnSaveData* Value) noexcept = 0;
  // The component, bound on first use; nil when it cannot be bound.
  virtual IPtr<IEFormOrvexLibMainIntf> Intf() noexcept = 0;
  // The template of a form symbol from the resources of a module (nil: the
  // library's own); empty with error 11 when there is none.
  virtual HResult GetQRDX(VaxoFindResourceFunc Instance, std::string_view FormSymbol,
                          std::string* Result) noexcept = 0;
  // The component's "ReadStatus" entry (TReadStatus); nullptr when the
  // component was not loaded from a file.
  virtual void* GetReadStatusProc() noexcept = 0;

 protected:
  ~ICustomSendToEDeklaracje() = default;
};

class ICustomSendToEDeklaracjeEx : public ICustomSendToEDeklaracje {
 public:
  static constexpr GUID IID = MakeGUID("{C52E93B6-203C-48AF-B133-569DEE3DEB14}");
  using BaseInterface = ICustomSendToEDeklaracje;
  using ICustomSendToEDeklaracje::AddForm;
  using ICustomSendToEDeklaracje::GetQRDX;
  // With the template's name; a name the library does not carry, or a
  // template whose data are damaged, fails.
  virtual HResult GetQRDX(VaxoFindResourceFunc Instance, std::string_view FormSymbol,
                          std::string_view QRDXName, std::string* Result) noexcept = 0;
  virtual HResult AddForm(IDataTransferForm* MainForm, std::string_view FormSymbol,
                          std::string_view FormAlias, std::string_view Caption,
                          std::string_view UPOData, std::string_view QRDXName,
                          bool* Result) noexcept = 0;

 protected:
  ~ICustomSendToEDeklaracjeEx() = default;
};

class ISendToEDeklaracje : public ICustomSendToEDeklaracje {
 public:
  static constexpr GUID IID = MakeGUID("{28D83616-1904-4E71-95BC-03B3E7D92260}");
  using BaseInterface = ICustomSendToEDeklaracje;

 protected:
  ~ISendToEDeklaracje() = default;
};

class ISendToEDeklaracjeEx : public ICustomSendToEDeklaracjeEx {
 public:
  static constexpr GUID IID = MakeGUID("{A98089C6-EAA0-44B7-A664-0D9F0597063C}");
  using BaseInterface = ICustomSendToEDeklaracjeEx;

 protected:
  ~ISendToEDeklaracjeEx() = default;
};

}  // namespace vaxo

extern "C" {
// The component's entry point "GetEFormOrvexLibMainExIntf": its interface
// with one reference for the caller, or nil.
typedef void (*GetEFormOrvexLibMainExIntfFunc)(vaxo::IEFormOrvexLibMainExIntf** Result);
// The component's "ReadStatus": the state of a sending by its reference
// number.
typedef std::int16_t (*TReadStatus)(vaxo::TWindowHandle ParentWND, const char* NrRef,
                                    std::string* Raport, std::int32_t* StatusNo,
                                    std::string* statusTx, std::int16_t TestMode,
                                    std::int16_t Silent);
}

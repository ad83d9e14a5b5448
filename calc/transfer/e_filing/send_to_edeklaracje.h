#pragma once
// The e-filing sender: collects the main forms of a return and their
// attachments, binds the outside e-filing component, hands it one template
// per form kind (the library's QRDX resources) and one exchange text with
// the values of every form, runs its dialogue and passes each form's result
// (status, reference number, receipt data) back to the caller.
//
// The library does not sign or send anything itself. Nothing of a sending
// is kept here beyond the sender's life: the caller stores what it wants of
// the results.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/data_transfer_set.h"
#include "shared/e_filing.h"
#include "shared/module_loader.h"
#include "shared/string_list.h"

namespace calc {

// One form of the sender.
struct TRForms {
  // Main forms "1", "2"... in the order added; attachments the parent's
  // ID, "_" and their number under it from 1.
  std::string ID;
  vaxo::IPtr<vaxo::IDataTransferForm> Form;
  std::string Formsymbol;
  std::string FormAlias;
  std::string FormCaption;
  // Stored e-filing data of earlier sendings (empty for attachments).
  std::string UPOData;
  std::string QRDXName;
  std::vector<std::unique_ptr<TRForms>> ChildForms;
  std::string OutNrRef;
  std::string OutStatus;
  std::string OutData;

  bool IsChildrens() const { return !ChildForms.empty(); }
  bool IsKorekta() const;
};

using TFormsList = std::vector<std::unique_ptr<TRForms>>;

// The entry of the list whose form shows the same calculation form as AForm;
// -1 when AForm is nil or not there.
int FindEFormByForm(const TFormsList& AList, vaxo::IDataTransferForm* AForm);

struct TRError {
  std::int32_t errId = 0;
  std::string errText;
};

// The templates loaded so far, in the order loaded, by form symbol (without
// regard to case).
class TQRDXList {
 public:
  struct TEntry {
    std::string FormSymbol;
    std::string QRDXName;
    std::string Text;
  };
  // Replaces the entry of a symbol already present, else appends.
  void Add(std::string_view FormSymbol, std::string_view QRDXName, std::string Text);
  // -1 when absent.
  int FindByFormSymbol(std::string_view AFormSymbol) const;
  const std::vector<TEntry>& Entries() const { return FEntries; }

 private:
  std::vector<TEntry> FEntries;
};

// A caller may supply a template itself; an answer it does not mark as
// handled is dropped.
using TGetQRDXEvent =
    std::function<void(std::string_view FormSymbol, vaxo::TStringList& QRDX, bool& Handled)>;

// Builds the exchange text of the main forms (their attachments after each)
// and answers how many form sections it wrote.
int BuildEFilingExchangeText(const TFormsList& AForms, const TQRDXList& AQRDX,
                             vaxo::TStringList& AOut);
// The values of one form's items as exchange lines ("p" symbol "=" list).
void AppendEFilingItemLines(vaxo::IDataTransferForm* AForm, vaxo::TStringList& AOut);

class TEFormOrvex
    : public vaxo::TInterfacedObject<vaxo::ISendToEDeklaracjeEx, vaxo::ISendToEDeklaracje,
                                     vaxo::IEFormOrvexLibOnSaveData> {
 public:
  // Over a return's set, or (without a set) over an exchange text given
  // whole.
  explicit TEFormOrvex(vaxo::ICustomDataTransferSet* ASet);
  explicit TEFormOrvex(std::string AData);
  ~TEFormOrvex() override;

  void SetOnGetQRDX(TGetQRDXEvent Value) { FOnGetQRDX = std::move(Value); }
  const TFormsList& Forms() const { return FForms; }

  // ---- Throwing implementation (library code and tests) ----
  bool DoAddForm(vaxo::IDataTransferForm* MainForm, std::string_view FormSymbol,
                 std::string_view FormAlias, std::string_view Caption, std::string_view UPOData,
                 std::string_view QRDXName);
  std::string DoGetQRDX(VaxoFindResourceFunc Instance, std::string_view FormSymbol,
                        std::string_view QRDXName);
  // The exchange text as it would be handed over now.
  std::string ExchangeText();

  // ---- ICustomSendToEDeklaracje(Ex) ----
  vaxo::HResult AddForm(vaxo::IDataTransferForm* MainForm, std::string_view FormSymbol,
                        std::string_view FormAlias, std::string_view Caption,
                        std::string_view UPOData, bool* Result) noexcept override;
  vaxo::HResult AddForm(vaxo::IDataTransferForm* MainForm, std::string_view FormSymbol,
                        std::string_view FormAlias, std::string_view Caption,
                        std::string_view UPOData, std::string_view QRDXName,
                        bool* Result) noexcept override;
  bool AddChildForm(vaxo::IDataTransferForm* MainForm, vaxo::IDataTransferForm* Childform,
                    std::string_view ChildFormSymbol, std::string_view ChildFormAlias,
                    std::string_view Caption) noexcept override;
  bool SendToEDeklaracje(vaxo::TWindowHandle ParentWindow) noexcept override;
  std::string eDekStatus(vaxo::IDataTransferForm* Form) noexcept override;
  std::string eDekNrRef(vaxo::IDataTransferForm* Form) noexcept override;
  std::string eDekUPOData(vaxo::IDataTransferForm* Form) noexcept override;
  bool GetLastError(std::int32_t* errID, std::string* errText) noexcept override;
  void Clear() noexcept override;
  void SetUPOPrint(vaxo::IEFormOrvexLibUPOPrint* Value) noexcept override;
  void SetGetKwotaPop(vaxo::IEFormOrvexLibGetKwotaPop* Value) noexcept override;
  void SetOnSaveData(vaxo::ISendToEdeklaracje_OnSaveData* Value) noexcept override;
  vaxo::IPtr<vaxo::IEFormOrvexLibMainIntf> Intf() noexcept override;
  vaxo::HResult GetQRDX(VaxoFindResourceFunc Instance, std::string_view FormSymbol,
                        std::string* Result) noexcept override;
  vaxo::HResult GetQRDX(VaxoFindResourceFunc Instance, std::string_view FormSymbol,
                        std::string_view QRDXName, std::string* Result) noexcept override;
  void* GetReadStatusProc() noexcept override;

  // ---- IEFormOrvexLibOnSaveData ----
  void OnSaveData(std::string_view ID, std::string_view Data) noexcept override;

 protected:
  // The template's file and resource names of a form symbol.
  virtual std::string QRDXFileName(std::string_view Symbol) const;
  virtual std::string QRDXResourceName(std::string_view FileName) const;
  // A main form is sent only when the library has its template.
  virtual bool AcceptForm(const TRForms& AForm);

 private:
  void AddError(std::int32_t AErrID, std::string AErrText);
  void ReadFormResult(TRForms& AForm);
  const TRForms* MainEntry(vaxo::IDataTransferForm* Form) const;
  vaxo::IPtr<vaxo::IEFormOrvexLibMainExIntf> BindComponent();

  vaxo::Module Flib;
  vaxo::IPtr<vaxo::IEFormOrvexLibMainExIntf> FIntf;
  TGetQRDXEvent FOnGetQRDX;
  TQRDXList FQRDXList;
  TFormsList FForms;
  vaxo::IPtr<vaxo::ICustomDataTransferSet> FSet;
  std::string FData;
  std::vector<TRError> FErrors;
  vaxo::IPtr<vaxo::IEFormOrvexLibUPOPrint> FUPOPrint;
  vaxo::IPtr<vaxo::IEFormOrvexLibGetKwotaPop> FGetKwotaPop;
  vaxo::IPtr<vaxo::ISendToEdeklaracje_OnSaveData> FOnSaveData;
};

}  // namespace calc

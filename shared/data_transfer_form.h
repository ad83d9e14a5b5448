#pragma once
// The data-transfer interface of one form of a return (a main return or an
// attachment): its items, captions, errors, child forms and the positions the
// last calculation changed; the named parts of a form; and the form's kind.
// The rules of data_transfer_types.h apply.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/data_transfer_interfaces.h"
#include "shared/data_transfer_kinds.h"

namespace vaxo {

class IDataTransferForm : public IDataTransfer {
 public:
  static constexpr GUID IID = MakeGUID("{6F204C56-A67C-42C6-9558-D763977C4A45}");
  using BaseInterface = IDataTransfer;

  // Some item reports GetModified.
  virtual HResult Modified(bool* Result) noexcept = 0;
  virtual HResult ClearModified() noexcept = 0;
  virtual bool GetToInitValues() noexcept = 0;
  virtual void SetToInitValues(bool Value) noexcept = 0;
  // Nil for an index out of range.
  virtual IPtr<IDataTransferItem> GetItem(std::int32_t Index) noexcept = 0;
  // Every registered item, sub-fields and group members included.
  virtual std::int32_t ItemCount() noexcept = 0;
  // Lookups answer nil when nothing is found.
  virtual IPtr<IDataTransferItem> FindItem(std::uint16_t nrPola) noexcept = 0;
  virtual IPtr<IDataTransferItem> FindItem(std::string_view Symbol) noexcept = 0;
  virtual IPtr<IDataTransferItem> FindItemByAnalytic(std::string_view Analytic) noexcept = 0;
  virtual HResult GetCalcEnabled(bool* Result) noexcept = 0;
  virtual HResult SetCalcEnabled(bool Value) noexcept = 0;
  // Recalculates, then answers the positions changed since the last call and
  // forgets them.
  virtual HResult GetCalcNrPolList(std::vector<std::uint16_t>* Result) noexcept = 0;
  // The program's name for this form instance.
  virtual void SetAlias(std::string_view Value) noexcept = 0;
  virtual std::string GetAlias() noexcept = 0;
  virtual HResult KogoForm(TKogoDane_transfer* Result) noexcept = 0;
  virtual void SetUserCaption(std::string_view Value) noexcept = 0;
  virtual std::string GetUserCaption() noexcept = 0;
  virtual HResult GetShortCaption(std::string* Result) noexcept = 0;
  virtual std::string GetFormSymbol() noexcept = 0;
  virtual void SetFormSymbol(std::string_view Value) noexcept = 0;
  virtual std::int32_t ChildFormCount() noexcept = 0;
  // An index out of range fails.
  virtual HResult GetChildForm(std::int32_t Index, IPtr<IDataTransferForm>* Result) noexcept = 0;
  virtual std::int32_t GetFormIndex() noexcept = 0;
  // The stored e-filing receipt (UPO) text of the form.
  virtual HResult GetUPOData(std::string* Result) noexcept = 0;
  virtual HResult SetUPOData(std::string_view Value) noexcept = 0;
  virtual HResult IsKorekta(bool* Result) noexcept = 0;

 protected:
  ~IDataTransferForm() = default;
};

// A named part of a form and the analytic paths of the check boxes that the
// transfer map registered inside it.
class IFormPart : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{7A18421F-DAD0-4682-89E5-86900A003CEA}");
  virtual std::string GetCaptionShort() noexcept = 0;
  virtual std::string GetCaptionLong() noexcept = 0;
  virtual std::int32_t AnalyticsIDCount() noexcept = 0;
  // Empty for an index out of range.
  virtual std::string GetAnalyticsID(std::int32_t Index) noexcept = 0;

 protected:
  ~IFormPart() = default;
};

// A form with named parts.
class IDataTransferFormV2 : public IDataTransferForm {
 public:
  static constexpr GUID IID = MakeGUID("{7CA7DE4D-66BD-41DC-A00E-FF4B130E4B54}");
  using BaseInterface = IDataTransferForm;

  // 0 when the form has none.
  virtual std::int32_t FormPartCount() noexcept = 0;
  // Nil when the form has no parts; an index outside the parts fails.
  virtual HResult GetFormParts(std::int32_t Index, IPtr<IFormPart>* Result) noexcept = 0;

 protected:
  ~IDataTransferFormV2() = default;
};

// A form that knows its kind.
class IDataTransferForm_ : public IDataTransferFormV2 {
 public:
  static constexpr GUID IID = MakeGUID("{0CD5E74E-74CE-4C69-A3D8-F76E27B3F53E}");
  using BaseInterface = IDataTransferFormV2;

  // *Result false (and *PIT unchanged) when the form is none of the kinds.
  virtual HResult IPIT(TVaxo* PIT, bool* Result) noexcept = 0;

 protected:
  ~IDataTransferForm_() = default;
};

}  // namespace vaxo

#pragma once
// The data-transfer interfaces of the calculation library: the events hook,
// the common base of items and forms, the error object, the item of one
// position with its typed variants, the item's adding machine and the named
// parameters. The rules on failures, texts and references that every
// operation follows are in data_transfer_types.h. The library makes every
// object; the program only calls and releases.
//
// Interfaces marked "no identifier" carry the all-zero GUID and cannot be
// asked for by identifier; they are reached only as results of other
// operations.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/data_transfer_types.h"
#include "shared/interface.h"

namespace vaxo {

class IDataTransferError;
class IDataTransferForm;  // data_transfer_form.h
class IDataTransferItem;
class IDataTransferSumator;

using TDataTransferItems = std::vector<IPtr<IDataTransferItem>>;

// Implemented by whoever wants to hear of an object's end.
class IKelt2LibInterfaceEvents : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{DE523CF6-BAD8-4894-875C-6669A91042DD}");
  // Called once while the object holding this interface is destroyed; Sender
  // is that object. Sender must not be kept.
  virtual void ObjectDestroyed(IInterface* Sender) noexcept = 0;

 protected:
  ~IKelt2LibInterfaceEvents() = default;
};

class IKelt2LibInterface : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{B61377B6-1AA3-4AAE-8FB6-F57E2718D28C}");
  // Keeps a reference to Events (null forgets the previous one).
  virtual void SetEvents(IKelt2LibInterfaceEvents* Events) noexcept = 0;
  virtual IPtr<IKelt2LibInterfaceEvents> GetEvents() noexcept = 0;

 protected:
  ~IKelt2LibInterface() = default;
};

// No identifier. The common base of items and forms.
class IDataTransfer : public IInterface {
 public:
  static constexpr GUID IID = GUID{};
  // A value kept for the caller's own use (0 at creation).
  virtual void SetTag(std::uint16_t Value) noexcept = 0;
  virtual std::uint16_t GetTag() noexcept = 0;
  // QueryInterface by the registry form of an identifier,
  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}". A text of another form fails
  // (E_FAIL with a message); an unsupported identifier gives E_NOINTERFACE.
  virtual HResult QueryInterfaceStr(std::string_view IID, void** Obj) noexcept = 0;
  virtual std::int32_t ErrorCount() noexcept = 0;
  // Nil for an index out of range.
  virtual HResult GetError(std::int32_t Index, IPtr<IDataTransferError>* Result) noexcept = 0;

 protected:
  ~IDataTransfer() = default;
};

// No identifier. A message about a position, with the position numbers as
// printed on the forms.
class IDataTransferError : public IInterface {
 public:
  static constexpr GUID IID = GUID{};
  virtual std::string GetText() noexcept = 0;
  virtual TErrorWeight GetWeight() noexcept = 0;

 protected:
  ~IDataTransferError() = default;
};

// One position of a form: a field of the calculation model or a value the form
// keeps itself. Value accessors that the item's type lacks fail.
class IDataTransferItem : public IDataTransfer {
 public:
  static constexpr GUID IID = MakeGUID("{A869DFA3-EAB2-4122-9DEB-A2D590565E96}");
  using BaseInterface = IDataTransfer;

  virtual HResult GetAsText(std::string* Result) noexcept = 0;
  virtual HResult SetAsText(std::string_view Value) noexcept = 0;
  virtual HResult GetAsString(std::string* Result) noexcept = 0;
  virtual HResult SetAsString(std::string_view Value) noexcept = 0;
  virtual HResult GetAsInt(std::int32_t* Result) noexcept = 0;
  virtual HResult SetAsInt(std::int32_t Value) noexcept = 0;
  virtual HResult GetAsFloat(long double* Result) noexcept = 0;
  virtual HResult SetAsFloat(long double Value) noexcept = 0;
  virtual HResult GetAsCurr(Currency* Result) noexcept = 0;
  virtual HResult SetAsCurr(Currency Value) noexcept = 0;
  virtual HResult GetAsDate(TDateTime* Result) noexcept = 0;
  virtual HResult SetAsDate(TDateTime Value) noexcept = 0;
  virtual HResult GetAsBits(TSetOfByte* Result) noexcept = 0;
  virtual HResult SetAsBits(const TSetOfByte& Value) noexcept = 0;
  virtual HResult GetAsBool(bool* Result) noexcept = 0;
  virtual HResult SetAsBool(bool Value) noexcept = 0;
  // The calculation changed the value since the program last exchanged it.
  virtual HResult GetModified(bool* Result) noexcept = 0;
  // Nil for an index out of range; may be the item itself.
  virtual IPtr<IDataTransferItem> GetSubField(std::int32_t Index) noexcept = 0;
  virtual std::string GetSymbol() noexcept = 0;
  // The user symbol, else the position number as text (empty for 0).
  virtual std::string GetUserSymbol() noexcept = 0;
  virtual std::uint16_t GetnrPola() noexcept = 0;
  virtual HResult SetCalcLock(bool Value) noexcept = 0;
  // Locked by the program or by the user.
  virtual HResult GetCalcLock(bool* Result) noexcept = 0;
  virtual HResult SetCalcLockByUser(bool Value) noexcept = 0;
  virtual HResult GetCalcLockByUser(bool* Result) noexcept = 0;
  // The text the user typed.
  virtual HResult SetImputValue(std::string_view Value) noexcept = 0;
  virtual HResult GetImputValue(std::string* Result) noexcept = 0;
  virtual HResult SetNote(std::string_view Value) noexcept = 0;
  virtual HResult GetNote(std::string* Result) noexcept = 0;
  virtual TDataTransferType DataType() noexcept = 0;
  virtual HResult KogoDane(TKogoDane_transfer* Result) noexcept = 0;
  virtual HResult Caption(std::string* Result) noexcept = 0;
  virtual HResult ClearModified() noexcept = 0;
  virtual std::int32_t SubfieldCount() noexcept = 0;
  // Nil for a top-level item.
  virtual IPtr<IDataTransferItem> GetParentItem() noexcept = 0;
  virtual HResult IsResultField(bool* Result) noexcept = 0;
  virtual std::string GetAnalytic() noexcept = 0;
  virtual HResult GetEnabled(bool* Result) noexcept = 0;
  virtual HResult GetDataTransferSumator(IPtr<IDataTransferSumator>* Result) noexcept = 0;
  // The adding machine's rows as text.
  virtual HResult GetSumatorObliczeniowki(std::string* Result) noexcept = 0;
  // An empty text changes nothing; a single space empties the adding machine.
  virtual HResult SetSumatorObliczeniowki(std::string_view Value) noexcept = 0;
  virtual HResult GetIsEmpty(bool* Result) noexcept = 0;
  virtual HResult SetIsEmpty(bool Value) noexcept = 0;
  // A display text kept for the program; it does not touch the value.
  virtual void SetFormattedValue(std::string_view Value) noexcept = 0;
  virtual std::string GetFormattedValue() noexcept = 0;
  // Nil when the item belongs to no form.
  virtual IPtr<IDataTransferForm> GetMainForm() noexcept = 0;
  virtual HResult SetValueState(TDataTransferValueState Value) noexcept = 0;
  virtual HResult GetValueState(TDataTransferValueState* Result) noexcept = 0;
  virtual std::int32_t AliasCount() noexcept = 0;
  // Empty for an index out of range.
  virtual std::string GetAlias(std::int32_t Index) noexcept = 0;
  // A second view of another item's field.
  virtual bool GetIsDuplikat() noexcept = 0;
  // The item a duplicate mirrors; nil otherwise.
  virtual IPtr<IDataTransferItem> GetSourceItem() noexcept = 0;

 protected:
  ~IDataTransferItem() = default;
};

// One row of an adding machine.
class IDataTransferSumatorItem : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{253F7D0A-7FBC-4B76-BB3C-54FF5847AFD0}");
  virtual void SetDescription(std::string_view Value) noexcept = 0;
  virtual std::string GetDescription() noexcept = 0;
  // The addend as entered.
  virtual void SetValue(std::string_view Value) noexcept = 0;
  virtual std::string GetValue() noexcept = 0;
  // The row was made by the calculation.
  virtual void SetCalculated(bool Value) noexcept = 0;
  virtual bool GetCalculated() noexcept = 0;

 protected:
  ~IDataTransferSumatorItem() = default;
};

// The adding machine of an item: rows whose sum is the position's value.
// Rows are kept here until StoreToItem writes them to the item.
class IDataTransferSumator : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{F580064D-19B3-4382-8BBC-5C23E78C09FF}");
  // Removes every row, then stores.
  virtual HResult Clear() noexcept = 0;
  virtual void Add(std::string_view Description, std::string_view Value,
                   bool Calculated) noexcept = 0;
  virtual std::int32_t Count() noexcept = 0;
  // An index out of range fails.
  virtual HResult GetItem(std::int32_t Index, IPtr<IDataTransferSumatorItem>* Result) noexcept = 0;
  virtual HResult StoreToItem() noexcept = 0;

 protected:
  ~IDataTransferSumator() = default;
};

// No identifier. Named values by symbol and tax year that the library hands
// to the program.
class IDataTransferParams : public IInterface {
 public:
  static constexpr GUID IID = GUID{};
  // 0 when absent; a text parameter fails.
  virtual HResult GetDouble(std::string_view Symbol, std::uint16_t Rok,
                            double* Result) noexcept = 0;
  // Empty when absent; a numeric parameter fails.
  virtual HResult GetString(std::string_view Symbol, std::uint16_t Rok,
                            std::string* Result) noexcept = 0;

 protected:
  ~IDataTransferParams() = default;
};

// ---- Typed items ----

class IDataTransferString : public IDataTransferItem {
 public:
  static constexpr GUID IID = MakeGUID("{4C03DFEC-778E-48F5-B6B2-6645A85DD3FC}");
  using BaseInterface = IDataTransferItem;

 protected:
  ~IDataTransferString() = default;
};

class IDataTransferInt : public IDataTransferItem {
 public:
  static constexpr GUID IID = MakeGUID("{DC2C941B-4C1C-4E4A-806D-25CAE5D4C085}");
  using BaseInterface = IDataTransferItem;

 protected:
  ~IDataTransferInt() = default;
};

class IDataTransferFloat : public IDataTransferItem {
 public:
  static constexpr GUID IID = MakeGUID("{FB01C807-2686-4B6A-9261-3DE40AC5AB38}");
  using BaseInterface = IDataTransferItem;
  // The precision, e.g. 0.01.
  virtual HResult GetDigit(double* Result) noexcept = 0;
  virtual HResult GetOutputFormat(std::string* Result) noexcept = 0;
  virtual HResult GetRoundType(TRoundType* Result) noexcept = 0;

 protected:
  ~IDataTransferFloat() = default;
};

class IDataTransferCurr : public IDataTransferItem {
 public:
  static constexpr GUID IID = MakeGUID("{9F0A3E83-3186-4DC7-A950-60CAB8D10532}");
  using BaseInterface = IDataTransferItem;
  // 0.01 for amounts in grosze, 1 for whole złoty.
  virtual HResult GetDigit(double* Result) noexcept = 0;
  // "0.00" or "0".
  virtual HResult GetOutputFormat(std::string* Result) noexcept = 0;
  virtual HResult GetRoundType(TRoundType* Result) noexcept = 0;

 protected:
  ~IDataTransferCurr() = default;
};

class IDataTransferDate : public IDataTransferItem {
 public:
  static constexpr GUID IID = MakeGUID("{A3BE2FF5-8471-4FF9-9530-169DCFF43EB1}");
  using BaseInterface = IDataTransferItem;

 protected:
  ~IDataTransferDate() = default;
};

// A row of check boxes or option buttons, member i being bit i.
class IDataTransferBits : public IDataTransferItem {
 public:
  static constexpr GUID IID = MakeGUID("{38FEEE45-871C-42BA-8477-D6494BDE0348}");
  using BaseInterface = IDataTransferItem;
  // Empty for an index outside the option field's own members.
  virtual HResult GetBitsCaption(std::int32_t Index, std::string* Result) noexcept = 0;
  // Empty for an index outside the registered members.
  virtual std::string GetBitAnalytic(std::int32_t Index) noexcept = 0;
  virtual HResult BitsCount(std::int32_t* Result) noexcept = 0;
  virtual std::string GetBitUserSymbol(std::int32_t Index) noexcept = 0;

 protected:
  ~IDataTransferBits() = default;
};

class IDataTransferBool : public IDataTransferItem {
 public:
  static constexpr GUID IID = MakeGUID("{35ADF6BA-A0C9-41FD-82B0-AD23C69124D2}");
  using BaseInterface = IDataTransferItem;
  // The group the item is a member of; nil when it is none's.
  virtual IPtr<IDataTransferBits> Bits() noexcept = 0;
  // The item's place in its group; -1 outside a group.
  virtual std::int32_t Index() noexcept = 0;

 protected:
  ~IDataTransferBool() = default;
};

}  // namespace vaxo

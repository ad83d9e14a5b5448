#pragma once
// Types of the data-transfer interfaces through which the program reads and
// writes every position of the calculation library, and the rules every
// operation of those interfaces follows. The interfaces themselves are in
// data_transfer_interfaces.h and data_transfer_form.h.
//
// Layout. Each interface extends IInterface (QueryInterface, AddRef, Release)
// or another interface; its own operations follow the parent's in the order
// given. Both sides are compiled from these headers, so the C++ virtual table
// is the contract: never reorder, insert or remove an operation.
//
// Failures. No exception crosses the boundary: every operation is noexcept.
// An operation that reaches the calculation model, converts a value or can be
// refused answers an HResult, and its result comes through its last
// parameter (a pointer, left as it was on failure). S_OK is success; E_FAIL
// is a failure whose Polish message is the calling thread's last error of the
// library that made the object (its export VaxoGetLastError,
// calc/transfer/errors/library_errors.h), kept until that thread's next failable
// call into the same library. Since S_OK equals kVaxoOk, the program raises
// such a failure again with calc::RaiseIfFailed (library_errors_client.h).
// E_POINTER and E_NOINTERFACE keep their COM meaning. An operation that only
// reads or stores the object's own data answers its result directly and
// cannot fail.
//
// Texts are UTF-8 std::string. An input text is a std::string_view, valid for
// the call only; a text result is a std::string that the receiver owns. This
// is safe because the library and the program are built by one compiler
// against one libstdc++ (the same std::string layout, and both allocate and
// free through its global operator new and delete); a module built otherwise
// cannot take part. The distinction the interfaces once made between wide
// strings and the library's own strings does not exist here.
//
// Interfaces. An interface argument is a plain pointer (null allowed where the
// operation says so); the callee takes its own reference when it keeps it. An
// interface result is an IPtr holding one reference for the caller; nil is an
// empty IPtr. Reference counts are atomic; everything else is used from one
// thread.
#include <bitset>
#include <cstdint>
#include <string>

#include "shared/interface.h"

namespace vaxo {

inline constexpr HResult E_FAIL = static_cast<HResult>(0x80004005u);

// An amount in units of 1/10000 (the calculation's Currency).
using Currency = std::int64_t;
// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

enum TDataTransferType : std::uint8_t {
  dtt_Text = 0,
  dtt_Integer = 1,
  dtt_Float = 2,
  dtt_Currency = 3,
  dtt_DateTime = 4,
  dtt_Bits = 5,
  dtt_Bool = 6,
};

enum TErrorWeight : std::uint8_t {
  err_Info = 0,
  err_Low = 1,
  err_Mid = 2,
  err_High = 3,
};

// How a field rounds to its precision.
enum TRoundType : std::uint8_t {
  rtNone = 0,
  rtNearest = 1,  // half away from zero
  rtUp = 2,       // away from zero
  rtDown = 3,     // toward zero
};

enum TKogoDane_transfer : std::uint8_t {
  kdtUndef = 0,
  kdtPod = 1,  // the taxpayer
  kdtMal = 2,  // the spouse
};

// Who set a value: nobody yet, the user (or the program for the user), or the
// calculation (a default).
enum TDataTransferValueState : std::uint8_t {
  vs_undefined = 0,
  vs_user = 1,
  vs_default = 2,
};

// A set of the byte values 0..255; member n is bit n.
using TSetOfByte = std::bitset<256>;

// One row of a form's position table: the printed number, the symbol, the
// number as the user sees it, and the analytic path it binds.
struct TNrPola_Analytic_Record {
  std::uint16_t nrPola = 0;
  std::string Symbol;
  std::string UserSymbol;
  std::string AnalyticID;
};

}  // namespace vaxo

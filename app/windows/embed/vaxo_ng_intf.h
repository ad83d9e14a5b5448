#pragma once
// The interfaces through which a host program in the same process uses the
// program's return window as a component: the export "GetVaxoNgIntf" gives
// an IVaxoNG; the host may hand in an IVaxoNGEventsIntf of its own. Window
// handles are the platform's native window ids (QWidget::winId of a Qt
// host, or any window id QWindow::fromWinId accepts); the program has no
// application window of its own, so the application handle is kept only to
// be given back.
//
// Texts cross the boundary as UTF-16: a reading call writes at most
// `capacity` units into `buffer` and returns the text's whole length, so a
// caller asks once for the length and once for the text.
#include <cstddef>
#include <cstdint>

#include "shared/interface.h"
#include "shared/module_export.h"

namespace vaxo {
class IDataTransferSet;
}

namespace app {

using TVaxoWindowId = std::uintptr_t;

struct TVaxoRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
};

// A message of the host's loop, as the host received it.
struct TVaxoMsg {
  TVaxoWindowId Window = 0;
  std::uint32_t Message = 0;
  std::uintptr_t WParam = 0;
  std::intptr_t LParam = 0;
};

// The host's side; the program keeps one reference while it uses it.
class IVaxoNGEventsIntf : public vaxo::IInterface {
 public:
  // The host's own interface: it is never asked for by identity.
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{00000000-0000-0000-0000-000000000000}");
  // After every calculation of the window's forms, when it holds a set.
  virtual void AfterCalc(vaxo::IDataTransferSet* set) = 0;
  // True when the window is shown, false when it is hidden.
  virtual void WindowShown(bool shown) = 0;
  // Before the window saves through "Zapisz" or "Zapisz jako"; true: the
  // host took care of the data and the window does not save.
  virtual bool BeforeSaveData(bool save_as) = 0;
  // The window asks for the taxpayer's fixed data (a new return was made).
  virtual void GetDaneStale(vaxo::IDataTransferSet* set) = 0;

 protected:
  ~IVaxoNGEventsIntf() = default;
};

class IVaxoNG : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{6A970856-9820-4200-8610-7FA446508DD9}");
  // Always 1.
  virtual std::int32_t VersionIntf() = 0;
  // For a host without a loop of its own: runs the program's loop until
  // the program ends.
  virtual void Run() = 0;
  virtual void Init(TVaxoWindowId app_handle, IVaxoNGEventsIntf* events) = 0;
  // Makes the window when there is none and shows it in or over the host's
  // window; the window's id, 0 when there is none.
  virtual TVaxoWindowId Show(TVaxoWindowId app_handle, TVaxoWindowId parent_window, bool open_new,
                             bool as_child, const TVaxoRect* rect, IVaxoNGEventsIntf* events) = 0;
  virtual TVaxoWindowId CreateWindow(TVaxoWindowId app_handle, TVaxoWindowId parent_window,
                                     const TVaxoRect* rect, IVaxoNGEventsIntf* events) = 0;
  virtual void ShowModal(bool open_new) = 0;
  virtual void Hide() = 0;
  // The window's set of forms with a reference added for the caller; nil
  // without a window or a set.
  virtual vaxo::IDataTransferSet* GetZestaw() = 0;
  // Routes a message of the host's loop; true when the program handled it.
  virtual bool SetMsg(const TVaxoMsg& msg) = 0;
  virtual void SetDataAsString(const char16_t* text) = 0;
  virtual std::size_t GetDataAsString(char16_t* buffer, std::size_t capacity) = 0;
  virtual std::size_t GetDataAsBase64(char16_t* buffer, std::size_t capacity) = 0;
  // Raises the decoder's error for a packed text that cannot be read.
  virtual void SetDataAsBase64(const char16_t* text) = 0;
  virtual void Calc() = 0;

 protected:
  ~IVaxoNG() = default;
};

}  // namespace app

// A new object on every call, with one reference for the caller.
VAXO_EXPORT void GetVaxoNgIntf(app::IVaxoNG** result) noexcept;

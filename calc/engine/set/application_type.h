#pragma once
// The kind of host that drives the library: the tax program itself or the
// assistant. The host sets it once through the library's interface; sets of
// forms read it (TCustomZestawFormularzy::ApplicationType).
#include <cstdint>

namespace calc {

enum TApplicationType : std::uint8_t { atPIT = 0, atAsystent = 1 };

// Library-wide; atPIT until the host says otherwise. Safe to call from any
// thread.
TApplicationType ApplicationType();
void SetApplicationType(TApplicationType pValue);

}  // namespace calc

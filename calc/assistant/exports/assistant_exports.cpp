// The assistant's export.
#include "calc/assistant/exports/assistant_exports.h"

#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"

// Builds a new assistant root and hands the caller its interface, with RunExport supplying the
// result code.
VAXO_EXPORT VaxoResult CreateAsystent(vaxo::IAsystent** Result) noexcept {
  return calc::RunExport([&] {
    vaxo::IAsystent*& result = calc::ResultArgument(Result);
    calc::assistant::TAsystent* root = calc::assistant::NewAsystent();
    vaxo::IPtr<vaxo::IAsystent> intf = calc::assistant::IntfOf<vaxo::IAsystent>(root);
    // Detach keeps intf from releasing the reference the caller receives.
    result = intf.Detach();
  });
}

#pragma once
// The assistant's export of both library files. Failures and texts follow
// calc/transfer/errors/library_errors.h.
#include "calc/transfer/errors/library_errors.h"
#include "shared/assistant_interfaces.h"
#include "shared/module_export.h"

// A new assistant without a return, with one reference for the caller:
// releasing it lets the whole tree go.
VAXO_EXPORT VaxoResult CreateAsystent(vaxo::IAsystent** Result) noexcept;
using CreateAsystentFunc = VaxoResult (*)(vaxo::IAsystent** Result);

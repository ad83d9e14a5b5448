#pragma once
// Marks an extern "C" entry point of a module. Everything else stays hidden,
// so the two calculation libraries can share one process.
#define VAXO_EXPORT extern "C" __attribute__((visibility("default")))

/*
 * Keeps one library-wide value in an atomic; relaxed ordering is enough because no other data is
 * published along with it.
 */
#include "calc/engine/set/application_type.h"

#include <atomic>

namespace calc {
namespace {
std::atomic<TApplicationType> g_application_type{atPIT};
}  // namespace

TApplicationType ApplicationType() { return g_application_type.load(std::memory_order_relaxed); }

void SetApplicationType(TApplicationType pValue) {
  g_application_type.store(pValue, std::memory_order_relaxed);
}

}  // namespace calc

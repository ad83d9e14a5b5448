#include "calc/transfer/library_resources.h"

#include "shared/resource_table.h"

namespace vaxo {
// The library file's own table; absent where the core is linked without it.
__attribute__((weak)) const ResourceTable& ModuleResources();
}  // namespace vaxo

namespace calc {

std::optional<std::string_view> ZasobBiblioteki(std::string_view ANazwa) {
  if (&vaxo::ModuleResources == nullptr) return std::nullopt;
  const vaxo::ResourceEntry* entry = vaxo::FindResource(vaxo::ModuleResources(), ANazwa);
  if (entry == nullptr) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(entry->data), entry->size);
}

}  // namespace calc

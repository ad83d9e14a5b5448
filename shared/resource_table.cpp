/*
 * Looks up embedded data by name and kind with a linear scan in which the first match wins.
 * FindResourceExport wraps FindResource for plain C types: a null kind matches any kind, a null
 * name or a miss gives 0 and leaves the outputs untouched.
 */
#include "shared/resource_table.h"

#include "shared/text_case.h"

namespace vaxo {
const ResourceEntry* FindResource(const ResourceTable& table, std::string_view name,
                                  std::string_view kind) {
  for (std::size_t i = 0; i < table.count; ++i) {
    const ResourceEntry& e = table.entries[i];
    if (AsciiEqualIgnoringCase(e.name, name) &&
        (kind.empty() || AsciiEqualIgnoringCase(e.kind, kind)))
      return &e;
  }
  return nullptr;
}

int FindResourceExport(const ResourceTable& table, const char* name, const char* kind,
                       const void** data, std::size_t* size) {
  if (name == nullptr) return 0;
  const ResourceEntry* e =
      FindResource(table, name, kind ? std::string_view(kind) : std::string_view());
  if (e == nullptr) return 0;
  if (data) *data = e->data;
  if (size) *size = e->size;
  return 1;
}

}  // namespace vaxo

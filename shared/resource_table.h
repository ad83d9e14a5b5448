#pragma once
// Resources embedded into a module at build time (named raw data, as the
// resources of a Windows module). Every module exports "VaxoFindResource"
// so that another module can read its resources by name.
#include <cstddef>
#include <string_view>

#include "shared/module_export.h"

namespace vaxo {

struct ResourceEntry {
  const char* name;  // file name upper-cased, "." replaced by "_"
  const char* kind;  // "RCDATA"
  const unsigned char* data;
  std::size_t size;
};

struct ResourceTable {
  const ResourceEntry* entries;
  std::size_t count;
};

// The table of the module this code is linked into (generated per module).
const ResourceTable& ModuleResources();

// Names and kinds are compared without regard to case; an empty kind matches
// any kind. Returns nullptr when the table has no such resource.
const ResourceEntry* FindResource(const ResourceTable& table, std::string_view name,
                                  std::string_view kind = {});

// Body of the exported entry point: 1 and the data when found, else 0.
int FindResourceExport(const ResourceTable& table, const char* name, const char* kind,
                       const void** data, std::size_t* size);

}  // namespace vaxo

// Signature of the entry point "VaxoFindResource" every module exports.
extern "C" typedef int (*VaxoFindResourceFunc)(const char* name, const char* kind,
                                               const void** data, std::size_t* size);

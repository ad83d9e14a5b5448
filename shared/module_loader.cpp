#include "shared/module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "shared/elf_check.h"
#include "shared/text_case.h"

namespace fs = std::filesystem;

namespace vaxo {
namespace {

// The entry of `dir` whose name equals `name` ignoring case; the exact
// spelling first, so two files that differ only in case resolve predictably.
std::string FindEntryIgnoringCase(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  if (fs::exists(dir / name, ec)) return name;
  const fs::path where = dir.empty() ? fs::path(".") : dir;
  for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (AsciiEqualIgnoringCase(entry, name)) return entry;
  }
  return {};
}

}  // namespace

std::string ResolvePathIgnoringCase(const std::string& path) {
  if (path.empty()) return {};
  std::error_code ec;
  if (fs::exists(path, ec)) return path;
  const fs::path p(path);
  fs::path result = p.root_path();
  for (const fs::path& part : p.relative_path()) {
    const std::string name = part.string();
    if (name == "." || name == "..") {
      result /= part;
      continue;
    }
    const std::string found = FindEntryIgnoringCase(result, name);
    if (found.empty()) return {};
    result /= found;
  }
  return result.string();
}

Module::Module(Module&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      path_(std::move(other.path_)),
      error_(std::move(other.error_)) {}

Module& Module::operator=(Module&& other) noexcept {
  if (this != &other) {
    Unload();
    handle_ = std::exchange(other.handle_, nullptr);
    path_ = std::move(other.path_);
    error_ = std::move(other.error_);
  }
  return *this;
}

bool Module::Load(const std::string& path) {
  Unload();
  error_.clear();
  path_ = ResolvePathIgnoringCase(path);
  if (path_.empty()) {
    path_ = path;
    error_ = "Nie znaleziono pliku \"" + path + "\"";
    return false;
  }
  // dlopen maps a truncated file as it is and dies on its missing pages.
  if (!ElfFileIsWhole(path_, error_)) return false;
  // A name without a folder would make dlopen search the system folders.
  std::string open_path = path_;
  if (open_path.find('/') == std::string::npos) open_path = "./" + open_path;
  handle_ = dlopen(open_path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    error_ = why ? why : "dlopen failed";
    return false;
  }
  return true;
}

void Module::Unload() {
  if (handle_ != nullptr) {
    dlclose(handle_);
    handle_ = nullptr;
  }
}

void* Module::Symbol(const char* name) const {
  if (handle_ == nullptr || name == nullptr) return nullptr;
  return dlsym(handle_, name);
}

}  // namespace vaxo

#pragma once
// Loading of modules (the calculation libraries, the program's library and the
// stand-ins of outside components) by file name, as LoadLibrary and
// GetProcAddress did. File names are spelled with varying case, so the name is
// resolved against the folder without regard to case.
#include <string>

namespace vaxo {

// The path of an existing file whose name (and folder names) match `path`
// without regard to case; the exact spelling wins when it exists. Empty text
// when there is no such file.
std::string ResolvePathIgnoringCase(const std::string& path);

class Module {
 public:
  Module() = default;
  explicit Module(const std::string& path) { Load(path); }
  ~Module() { Unload(); }
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  Module(Module&& other) noexcept;
  Module& operator=(Module&& other) noexcept;

  // Loads the module; false (and LastError) when the file is missing or
  // cannot be loaded. A loaded module is unloaded first.
  bool Load(const std::string& path);
  void Unload();
  bool Loaded() const { return handle_ != nullptr; }
  const std::string& Path() const { return path_; }
  const std::string& LastError() const { return error_; }

  // The export of that name, nullptr when the module lacks it.
  void* Symbol(const char* name) const;

  // Binds an export to a function pointer; a missing export stays nullptr.
  template <typename Fn>
  bool Bind(const char* name, Fn& fn) const {
    fn = reinterpret_cast<Fn>(Symbol(name));
    return fn != nullptr;
  }

 private:
  void* handle_ = nullptr;
  std::string path_;
  std::string error_;
};

}  // namespace vaxo

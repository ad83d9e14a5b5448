#pragma once
// The e-filing component's stand-in lives in a folder of the tests' own, not
// beside the library: a test points the library at it as an installed
// component is found, through the registry value "Dir" of
// "SOFTWARE\OrvexPI\EDEK".
//
// The library is a module of its own with its own copy of the registry,
// which reads the hives under $XDG_CONFIG_HOME: the test gives it a fresh
// folder there, with or without that value, and takes it away afterwards.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "shared/registry.h"
#include "support/test_paths.h"

namespace vaxo::testpaths {

inline std::string EFilingStandInFile() { return StandInDir() + "/eFormOrvexLib.so"; }

class TEFilingLibraryRegistry {
 public:
  explicit TEFilingLibraryRegistry(bool standInInstalled) {
    char pattern[] = "/tmp/vaxo-edek-XXXXXX";
    if (const char* made = ::mkdtemp(pattern)) folder_ = made;
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
      had_ = true;
      old_ = old;
    }
    const std::string own = vaxo::RegistryFolder();
    ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    if (standInInstalled) {
      // Written through this process's registry, pointed there meanwhile.
      vaxo::SetRegistryFolder(folder_ + "/vaxo-registry");
      {
        vaxo::Registry registry(vaxo::RegistryHive::CurrentUser);
        registry.WriteString("SOFTWARE\\OrvexPI\\EDEK", "Dir", StandInDir());
        registry.Flush();
      }
      vaxo::SetRegistryFolder(own);
    }
  }
  ~TEFilingLibraryRegistry() {
    if (had_)
      ::setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  TEFilingLibraryRegistry(const TEFilingLibraryRegistry&) = delete;
  TEFilingLibraryRegistry& operator=(const TEFilingLibraryRegistry&) = delete;

 private:
  std::string folder_;
  bool had_ = false;
  std::string old_;
};

}  // namespace vaxo::testpaths

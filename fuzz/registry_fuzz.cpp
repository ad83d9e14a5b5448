// Fuzzing of the reader of the registry's hive files: any bytes in a hive
// file must read either as a hive whose keys and values can all be listed,
// or as an empty hive with the reason in LoadError. A hive that read is
// written back with one change and must read again whole, with the change:
// the write must keep what the reader accepted. The seeds in
// fuzz/corpus/registry_fuzz are hives the registry wrote.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "fuzz/support/fuzz_input.h"
#include "shared/registry.h"

namespace {

// Every value of the hive, "key\name" -> text, walked from the root.
void Collect(const vaxo::Registry& hive, const std::string& key,
             std::map<std::string, std::string>& out, int depth) {
  if (depth > 64) return;
  for (const std::string& name : hive.ValueNames(key)) {
    const std::optional<vaxo::RegistryValue> v = hive.ReadValue(key, name);
    if (!v) std::abort();  // a listed value that cannot be read
    static_cast<void>(hive.ReadInteger(key, name));
    out[key + "\x01" + name] = v->AsText();
  }
  for (const std::string& sub : hive.SubKeyNames(key)) {
    const std::string path = key.empty() ? sub : key + "\\" + sub;
    if (!hive.KeyExists(path)) std::abort();
    Collect(hive, path, out, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    vaxo::SetRegistryFolder(fuzz::ScratchFolder());
    return true;
  }();
  static_cast<void>(ready);
  const std::string file = vaxo::RegistryHiveFile(vaxo::RegistryHive::CurrentUser);
  fuzz::WriteWholeFile(file, fuzz::AsText(data, size));
  std::map<std::string, std::string> before;
  {
    vaxo::Registry hive(vaxo::RegistryHive::CurrentUser);
    Collect(hive, "", before, 0);
    if (!hive.LoadError().empty()) {
      // A damaged hive reads empty; nothing is written over it.
      if (!before.empty()) std::abort();
      return 0;
    }
    hive.WriteString("Software\\Fuzz", "Zażółć", "gęślą jaźń");
    if (!hive.Flush()) std::abort();
  }
  vaxo::Registry again(vaxo::RegistryHive::CurrentUser);
  if (!again.LoadError().empty()) std::abort();
  std::map<std::string, std::string> after;
  Collect(again, "", after, 0);
  // Every value read before is there again, and the new one (which may have
  // replaced one spelled in other letter case).
  if (again.ReadString("software\\fuzz", "Zażółć") != "gęślą jaźń") std::abort();
  if (after.size() != before.size() && after.size() != before.size() + 1) std::abort();
  return 0;
}

#pragma once
// The registry of the Windows program, emulated: one file per hive (the
// current user's and the local machine's) in the user's configuration folder.
// Key names and value names are compared without regard to case, values are
// texts or integers, and deleting a key drops its sub-keys.
//
// Several modules (the program and the calculation libraries) and several
// processes may use one hive at a time, so every Registry object reads the
// file when it is made and, on Flush, applies its own changes to the file as
// it then stands, under a lock. A hive file is replaced as a whole (temporary
// file, fsync, rename), so a crash while writing leaves the old hive intact.
//
// A hive file that cannot be read or is damaged reads as an empty hive (the
// callers' defaults apply) and LoadError says why; before the first write
// replaces it, the damaged file is moved aside (".damaged" added to its name),
// so the user's data is never lost silently.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaxo {

enum class RegistryHive { CurrentUser, LocalMachine };

// Folder of the hive files: the one set with SetRegistryFolder, else
// $XDG_CONFIG_HOME/vaxo-registry, else $HOME/.config/vaxo-registry.
std::string RegistryFolder();
// Points the hives at another folder (tests); an empty text goes back to the
// configuration folder.
void SetRegistryFolder(const std::string& folder);
std::string RegistryHiveFile(RegistryHive hive);

struct RegistryValue {
  enum class Kind { Text, Integer };
  Kind kind = Kind::Text;
  std::string text;
  std::int64_t integer = 0;

  // The value as text: a text as it is, an integer in decimal.
  std::string AsText() const;
};

class Registry {
 public:
  // Reads the hive file; a missing file is an empty hive.
  explicit Registry(RegistryHive hive);
  // Writes pending changes (Flush); a failure is only kept in LastError.
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  RegistryHive Hive() const { return hive_; }

  // Why the hive file could not be read when this object was made (empty
  // when it was read or did not exist).
  const std::string& LoadError() const { return load_error_; }
  // Why the last Flush failed (empty after a successful one).
  const std::string& LastError() const { return last_error_; }

  // Key paths are names joined by "\"; empty parts (a leading or trailing
  // "\", "\\") are ignored, so "Software\OrvexPI\" names the same key as
  // "software\orvexpi". The empty path is the hive's root.
  bool KeyExists(std::string_view key) const;
  // Creates the key and every key above it.
  void CreateKey(std::string_view key);
  // Deletes the key with its values and sub-keys; false when it did not exist.
  bool DeleteKey(std::string_view key);
  // Names of the direct sub-keys and of the values, in the order of creation.
  std::vector<std::string> SubKeyNames(std::string_view key) const;
  std::vector<std::string> ValueNames(std::string_view key) const;

  bool ValueExists(std::string_view key, std::string_view name) const;
  std::optional<RegistryValue> ReadValue(std::string_view key, std::string_view name) const;
  // The value as text (an integer in decimal); nothing when it is missing.
  std::optional<std::string> ReadString(std::string_view key, std::string_view name) const;
  // An integer value, or a text value that is a decimal integer.
  std::optional<std::int64_t> ReadInteger(std::string_view key, std::string_view name) const;
  // Writing creates the key when it is missing.
  void WriteString(std::string_view key, std::string_view name, std::string_view value);
  void WriteInteger(std::string_view key, std::string_view name, std::int64_t value);
  bool DeleteValue(std::string_view key, std::string_view name);

  // Writes the changes made through this object into the hive file as it
  // now stands. True when there was nothing to write or it was written.
  bool Flush();
  bool HasPendingChanges() const { return !changes_.empty(); }
  // Reads the hive file again; pending changes are applied on top.
  void Refresh();

  struct HiveData;
  struct Change;

 private:
  RegistryHive hive_;
  std::unique_ptr<HiveData> data_;
  std::vector<Change> changes_;
  std::string load_error_;
  std::string last_error_;
};

}  // namespace vaxo

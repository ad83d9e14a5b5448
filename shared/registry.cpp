/*
 * Keeps named text and integer values under nested keys, with one text file per hive. A Registry
 * works on a copy in memory: an edit is applied to that copy at once and queued as a Change. Flush
 * takes the hive's lock, reads the file afresh, replays the queue on it and replaces the file, so
 * edits saved by others in the meantime are kept. Refresh reads the file and replays the same
 * queue over it without saving. Names are compared in case-folded form, and key paths must be
 * normalised before they are folded.
 */
#include "shared/registry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "shared/file_replace.h"
#include "shared/polish_text.h"

namespace fs = std::filesystem;

namespace vaxo {

// Keys form a flat list, and nesting is read from the paths alone. A key's ancestors have entries
// of their own, because SubKeyNames lists only what stands here.
struct Registry::HiveData {
  struct Value {
    std::string name;
    // Fold(name), kept so that a search folds only the name it looks for. It must be set together
    // with the name.
    std::string folded;
    RegistryValue value;
  };
  struct Key {
    std::string path;    // parts joined by "\", as first written
    std::string folded;  // the same, case-folded
    std::vector<Value> values;
  };
  // Adding or erasing keys can move the entries, so a pointer from FindKey or EnsureKey holds only
  // until the next such change.
  std::vector<Key> keys;  // in the order of creation; the root is not listed
};

// One edit, kept because it is applied more than once: to the copy in memory and later to whatever
// the file then holds. Apply therefore has to cope with keys that have come or gone in between.
struct Registry::Change {
  enum class Op { CreateKey, DeleteKey, SetValue, DeleteValue };
  Op op;
  std::string key;
  // Empty for the two key operations; the value below matters to SetValue alone.
  std::string name;
  RegistryValue value;
};

namespace {

constexpr std::string_view kHeader = "VAXO-REGISTRY-HIVE 1";
// The last line of a complete file. Without it ParseHive takes the file as cut short.
constexpr std::string_view kEnd = "END";

// Guards FolderOverride, which one thread may set while another asks for the folder.
std::mutex& FolderMutex() {
  static std::mutex m;
  return m;
}
std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

// Key and value names ignore letter case, Polish letters included, as the
// Windows registry does.
std::string Fold(std::string_view text) { return AnsiLowerCase(text); }

// "A\\B\" -> "A\B": the parts of a key path without empty ones.
std::string NormalizeKey(std::string_view key) {
  std::string out;
  std::size_t start = 0;
  // The last part sets start to key.size() + 1, which ends the loop. For "\A" the first round
  // finds an empty part and drops it, the second takes "A", and start becomes 3, past the size of
  // 2.
  while (start <= key.size()) {
    std::size_t end = key.find('\\', start);
    if (end == std::string_view::npos) end = key.size();
    if (end > start) {
      if (!out.empty()) out += '\\';
      out.append(key.substr(start, end - start));
    }
    start = end + 1;
  }
  return out;
}

// Empty for a top-level key, which is what ends the recursion in EnsureKey.
std::string ParentOf(const std::string& normalized) {
  const std::size_t pos = normalized.rfind('\\');
  return pos == std::string::npos ? std::string() : normalized.substr(0, pos);
}

// Both paths must be folded already. The test for the separator keeps "ab" from counting as under
// "a", while "a\b" does. A key is not under itself, except that the empty key matches every path,
// the empty one included.
bool IsUnder(const std::string& folded_path, const std::string& folded_key) {
  if (folded_key.empty()) return true;
  return folded_path.size() > folded_key.size() &&
         folded_path.compare(0, folded_key.size(), folded_key) == 0 &&
         folded_path[folded_key.size()] == '\\';
}

using HiveData = Registry::HiveData;
using Change = Registry::Change;

HiveData::Key* FindKey(HiveData& data, const std::string& folded) {
  for (HiveData::Key& k : data.keys)
    if (k.folded == folded) return &k;
  return nullptr;
}

// The key (created with the keys above it when missing). The root has no
// entry of its own: it is made on the fly, so callers get nullptr for it.
HiveData::Key* EnsureKey(HiveData& data, const std::string& normalized) {
  if (normalized.empty()) return nullptr;
  const std::string folded = Fold(normalized);
  if (HiveData::Key* k = FindKey(data, folded)) return k;
  // Parents go in first, so no pointer into the list is held while it grows, and they stand before
  // their children: "A\B\C" in an empty hive gives "A", "A\B", "A\B\C".
  EnsureKey(data, ParentOf(normalized));
  data.keys.push_back(HiveData::Key{normalized, folded, {}});
  return &data.keys.back();
}

// Values directly in the root are kept under the key with the empty path.
HiveData::Key* EnsureKeyOrRoot(HiveData& data, const std::string& normalized) {
  if (!normalized.empty()) return EnsureKey(data, normalized);
  if (HiveData::Key* root = FindKey(data, std::string())) return root;
  // Its folded path is empty as well, so FindKey meets it next time. WriteHive writes it as "[]",
  // which ParseHive accepts.
  data.keys.insert(data.keys.begin(), HiveData::Key{});
  return &data.keys.front();
}

// The order of changes matters: deleting "A" and then setting a value in "A" leaves the key with
// that one value.
void Apply(HiveData& data, const Change& change) {
  const std::string key = NormalizeKey(change.key);
  switch (change.op) {
    case Change::Op::CreateKey:
      EnsureKey(data, key);
      break;
    case Change::Op::DeleteKey: {
      const std::string folded = Fold(key);
      // For the root the folded path is empty and IsUnder holds for every entry, so the whole list
      // goes, the root's values included.
      std::erase_if(data.keys, [&](const HiveData::Key& k) {
        return k.folded == folded || IsUnder(k.folded, folded);
      });
      break;
    }
    case Change::Op::SetValue: {
      HiveData::Key* k = EnsureKeyOrRoot(data, key);
      const std::string folded = Fold(change.name);
      for (HiveData::Value& v : k->values) {
        if (v.folded == folded) {
          // The first spelling of the name stays: writing "FONT" over "Font" replaces the value
          // and keeps "Font".
          v.value = change.value;
          return;
        }
      }
      k->values.push_back(HiveData::Value{change.name, folded, change.value});
      break;
    }
    case Change::Op::DeleteValue: {
      HiveData::Key* k = FindKey(data, Fold(key));
      // The key may have gone from the file since the edit was queued, so its absence is no error.
      if (k == nullptr) return;
      const std::string folded = Fold(change.name);
      std::erase_if(k->values, [&](const HiveData::Value& v) { return v.folded == folded; });
      break;
    }
  }
}

// Names, values and key parts are written percent-encoded where a byte
// would break the line structure.
std::string Encode(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // A line feed would end the line, "=" would end the name, brackets mark a key and "%" starts
    // an escape. "a=b" becomes "a%3Db", as "=" is 0x3D. Bytes from 0x80 up pass unchanged, so
    // Polish letters stay readable in the file.
    if (c < 0x20 || c == 0x7F || c == '%' || c == '=' || c == '[' || c == ']') {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    } else {
      out += ch;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes Encode. When it returns false, out holds only the part decoded so far.
bool Decode(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text. In "a%4" i is 1 and 3 >= 3 refuses it; in "a%41" 3 >=
    // 4 does not hold, and the result is "aA".
    if (i + 2 >= text.size()) return false;
    const int hi = HexDigit(text[i + 1]);
    const int lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

std::string WriteHive(const HiveData& data) {
  std::string out;
  out += kHeader;
  out += '\n';
  for (const HiveData::Key& k : data.keys) {
    out += '[';
    // Parts never hold "\", so the separator survives encoding.
    out += Encode(k.path);
    out += "]\n";
    for (const HiveData::Value& v : k.values) {
      if (v.value.kind == RegistryValue::Kind::Integer) {
        out += "I " + Encode(v.name) + "=" + std::to_string(v.value.integer) + "\n";
      } else {
        out += "S " + Encode(v.name) + "=" + Encode(v.value.text) + "\n";
      }
    }
  }
  out += kEnd;
  out += '\n';
  return out;
}

// A key whose parent the file lacks (a file edited by hand) gets the parent
// just before it, as creating the key would have made it; otherwise its
// values could be read by their path but the key never listed, and the
// first key created beside it would bring the whole branch back.
void AddMissingParents(HiveData& data) {
  std::unordered_set<std::string> known;
  // All paths are gathered before any parent is added, so a parent that stands later in the file
  // is not entered twice.
  for (const HiveData::Key& k : data.keys) known.insert(k.folded);
  std::vector<HiveData::Key> keys;
  keys.reserve(data.keys.size());
  for (HiveData::Key& k : data.keys) {
    for (std::size_t pos = k.path.find('\\'); pos != std::string::npos;
         pos = k.path.find('\\', pos + 1)) {
      std::string parent = k.path.substr(0, pos);
      std::string folded = Fold(parent);
      // insert reports whether the path is new, so "A\B" and "A\C" without a parent bring in "A"
      // once.
      if (known.insert(folded).second)
        keys.push_back(HiveData::Key{std::move(parent), std::move(folded), {}});
    }
    keys.push_back(std::move(k));
  }
  data.keys = std::move(keys);
}

// The first line that does not fit fails the whole hive. The caller then gets an empty hive and
// the number of that line, not a half-read one that a later save would make permanent.
bool ParseHive(const std::string& text, HiveData& data, std::string& error) {
  data.keys.clear();
  std::size_t line_no = 0;
  std::size_t pos = 0;
  bool ended = false;
  // Points into data.keys, so it must be set again after each push_back there.
  HiveData::Key* current = nullptr;
  auto fail = [&](const std::string& why) {
    error = "wiersz " + std::to_string(line_no) + ": " + why;
    data.keys.clear();
    return false;
  };
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + pos, end - pos);
    pos = end + 1;
    ++line_no;
    // Even an empty line after the end mark is refused.
    if (ended) return fail("dane po znaczniku końca");
    if (line_no == 1) {
      if (line != kHeader) return fail("brak nagłówka pliku rejestru");
      continue;
    }
    if (line == kEnd) {
      ended = true;
      continue;
    }
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      std::string path;
      if (!Decode(line.substr(1, line.size() - 2), path)) return fail("błędna nazwa klucza");
      // Lookups use normalised paths, so an entry written as "A\\B" or "A\" could not be found by
      // its path.
      if (path != NormalizeKey(path)) return fail("błędna nazwa klucza");
      // FindKey returns the first match, so a second entry differing only in case would be out of
      // reach.
      if (FindKey(data, Fold(path)) != nullptr) return fail("klucz powtórzony");
      data.keys.push_back(HiveData::Key{path, Fold(path), {}});
      current = &data.keys.back();
      continue;
    }
    if (line.size() >= 2 && (line[0] == 'S' || line[0] == 'I') && line[1] == ' ') {
      if (current == nullptr) return fail("wartość poza kluczem");
      // Encode turns "=" inside a name into "%3D", so the first one is the separator. It stands at
      // index 2 or later, so eq - 2 cannot wrap.
      const std::size_t eq = line.find('=');
      if (eq == std::string_view::npos) return fail("brak znaku \"=\"");
      HiveData::Value v;
      if (!Decode(line.substr(2, eq - 2), v.name)) return fail("błędna nazwa wartości");
      v.folded = Fold(v.name);
      const std::string_view raw = line.substr(eq + 1);
      if (line[0] == 'I') {
        v.value.kind = RegistryValue::Kind::Integer;
        const auto [p, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v.value.integer);
        // from_chars stops at the first character it cannot use, so p must have reached the end:
        // "12x" is refused. A number beyond 64 bits is refused through ec.
        if (ec != std::errc() || p != raw.data() + raw.size()) return fail("błędna liczba");
      } else if (!Decode(raw, v.value.text)) {
        return fail("błędny tekst wartości");
      }
      for (const HiveData::Value& other : current->values)
        if (other.folded == v.folded) return fail("wartość powtórzona");
      current->values.push_back(std::move(v));
      continue;
    }
    return fail("nieznany wiersz");
  }
  if (line_no == 0) return true;  // an empty file holds an empty hive
  if (!ended) return fail("plik jest niepełny (brak znacznika końca)");
  AddMissingParents(data);
  return true;
}

std::string ErrnoText(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
      return "brak uprawnień";
    // On Linux a folder can be opened for reading; it is the read that fails with this code.
    case EISDIR:
      return "w tym miejscu jest folder";
    case ENOSPC:
      return "brak miejsca na dysku";
    case EROFS:
      return "system plików tylko do odczytu";
    default:
      return "błąd systemu nr " + std::to_string(err);
  }
}

// Missing is the normal start with an empty hive. Unreadable and Damaged set the error text and
// make Flush move the file aside before it writes.
enum class ReadResult { Missing, Read, Unreadable, Damaged };

ReadResult ReadHiveFile(const std::string& path, HiveData& data, std::string& error) {
  data.keys.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
    error = "Nie można odczytać pliku ustawień \"" + path + "\" (" + ErrnoText(errno) + ").";
    return ReadResult::Unreadable;
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first, since close may overwrite errno.
      const int err = errno;
      ::close(fd);
      error = "Nie można odczytać pliku ustawień \"" + path + "\" (" + ErrnoText(err) + ").";
      return ReadResult::Unreadable;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  std::string why;
  if (!ParseHive(text, data, why)) {
    error = "Plik ustawień \"" + path + "\" jest uszkodzony (" + why + ").";
    return ReadResult::Damaged;
  }
  return ReadResult::Read;
}

// Moves a damaged hive aside, to a name not yet taken.
bool MoveAside(const std::string& path, std::string& moved_to) {
  // Tries ".damaged", then ".damaged.1" up to ".damaged.999", so copies set aside earlier are
  // kept.
  for (int n = 0; n < 1000; ++n) {
    const std::string candidate = path + ".damaged" + (n == 0 ? "" : "." + std::to_string(n));
    std::error_code ec;
    if (fs::exists(candidate, ec)) continue;
    if (::rename(path.c_str(), candidate.c_str()) != 0) return false;
    moved_to = candidate;
    return true;
  }
  return false;
}

// Replaces the file as a whole: a reader or a crash sees the old or the new
// content, never a part. A new hive is the user's alone.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
  const TReplaceFileOutcome outcome = ReplaceFileContents(path, {text}, 0600);
  if (outcome.Ok()) return true;
  error = "Nie można zapisać pliku ustawień \"" + path + "\" (" + ErrnoText(outcome.error) + ").";
  return false;
}

// Serialises writers of one hive, in this process and in others.
class HiveLock {
 public:
  explicit HiveLock(const std::string& hive_path) {
    // The lock has a file of its own because the hive file is renamed or replaced: a lock on the
    // old file would not hold back a writer that opens the new one.
    const std::string lock_path = hive_path + ".lock";
    fd_ = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
      // A signal can break off the wait for another holder; the wait then starts again.
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~HiveLock() {
    if (fd_ >= 0) {
      ::flock(fd_, LOCK_UN);
      ::close(fd_);
    }
  }
  HiveLock(const HiveLock&) = delete;
  HiveLock& operator=(const HiveLock&) = delete;

 private:
  int fd_ = -1;
};

std::string HomeFolder() {
  // An empty HOME counts as unset.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
    return pw->pw_dir;
  return fs::temp_directory_path().string();
}

}  // namespace

std::string RegistryValue::AsText() const {
  return kind == Kind::Integer ? std::to_string(integer) : text;
}

std::string RegistryFolder() {
  {
    std::lock_guard<std::mutex> lock(FolderMutex());
    if (!FolderOverride().empty()) return FolderOverride();
  }
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // The XDG rules ignore a relative XDG_CONFIG_HOME.
  if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / "vaxo-registry").string();
  return (fs::path(HomeFolder()) / ".config" / "vaxo-registry").string();
}

// An empty folder takes the override away. The path is worked out anew at each Refresh and Flush,
// so the change also reaches Registry objects that already exist.
void SetRegistryFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(FolderMutex());
  FolderOverride() = folder;
}

std::string RegistryHiveFile(RegistryHive hive) {
  const char* name = hive == RegistryHive::CurrentUser ? "current-user.hive" : "local-machine.hive";
  return (fs::path(RegistryFolder()) / name).string();
}

Registry::Registry(RegistryHive hive) : hive_(hive), data_(std::make_unique<HiveData>()) {
  Refresh();
}

Registry::~Registry() {
  // The result is lost here; a caller that must know whether the save worked has to call Flush
  // itself.
  if (!changes_.empty()) Flush();
}

void Registry::Refresh() {
  load_error_.clear();
  // When the read fails, the copy is left empty and the reason is in load_error_.
  ReadHiveFile(RegistryHiveFile(hive_), *data_, load_error_);
  // Without the replay, unsaved edits would vanish from lookups while still waiting to be written.
  for (const Change& c : changes_) Apply(*data_, c);
}

bool Registry::KeyExists(std::string_view key) const {
  const std::string normalized = NormalizeKey(key);
  // The root exists even when it has no entry.
  if (normalized.empty()) return true;
  return FindKey(*data_, Fold(normalized)) != nullptr;
}

void Registry::CreateKey(std::string_view key) {
  Change c{Change::Op::CreateKey, std::string(key), {}, {}};
  // Must come before the queueing, since the move empties c.
  Apply(*data_, c);
  changes_.push_back(std::move(c));
}

bool Registry::DeleteKey(std::string_view key) {
  const std::string normalized = NormalizeKey(key);
  if (normalized.empty()) {
    // Deleting the root empties the hive.
    const bool had = !data_->keys.empty();
    // Queued even when the copy is empty, because the file may hold keys by the time of Flush.
    Change c{Change::Op::DeleteKey, std::string(), {}, {}};
    Apply(*data_, c);
    changes_.push_back(std::move(c));
    return had;
  }
  // Judged by the copy in memory, so a key that others have added to the file since the last read
  // is not deleted.
  if (!KeyExists(normalized)) return false;
  Change c{Change::Op::DeleteKey, normalized, {}, {}};
  Apply(*data_, c);
  changes_.push_back(std::move(c));
  return true;
}

std::vector<std::string> Registry::SubKeyNames(std::string_view key) const {
  const std::string normalized = NormalizeKey(key);
  const std::string folded = Fold(normalized);
  // The number of "\" in the path of a direct child: 0 for "A" under the root, 2 for "A\B\C" under
  // "A\B".
  const std::size_t depth =
      normalized.empty() ? 0 : std::count(normalized.begin(), normalized.end(), '\\') + 1;
  std::vector<std::string> names;
  for (const HiveData::Key& k : data_->keys) {
    // The root's own entry would otherwise pass as a nameless child of the root.
    if (k.path.empty() || !IsUnder(k.folded, folded)) continue;
    if (static_cast<std::size_t>(std::count(k.path.begin(), k.path.end(), '\\')) != depth) continue;
    // For a top-level key rfind gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    names.push_back(k.path.substr(k.path.rfind('\\') + 1));
  }
  return names;
}

std::vector<std::string> Registry::ValueNames(std::string_view key) const {
  std::vector<std::string> names;
  if (const HiveData::Key* k = FindKey(*data_, Fold(NormalizeKey(key))))
    for (const HiveData::Value& v : k->values) names.push_back(v.name);
  return names;
}

std::optional<RegistryValue> Registry::ReadValue(std::string_view key,
                                                 std::string_view name) const {
  const HiveData::Key* k = FindKey(*data_, Fold(NormalizeKey(key)));
  if (k == nullptr) return std::nullopt;
  const std::string folded = Fold(name);
  for (const HiveData::Value& v : k->values)
    if (v.folded == folded) return v.value;
  return std::nullopt;
}

bool Registry::ValueExists(std::string_view key, std::string_view name) const {
  return ReadValue(key, name).has_value();
}

std::optional<std::string> Registry::ReadString(std::string_view key, std::string_view name) const {
  const std::optional<RegistryValue> v = ReadValue(key, name);
  if (!v) return std::nullopt;
  return v->AsText();
}

std::optional<std::int64_t> Registry::ReadInteger(std::string_view key,
                                                  std::string_view name) const {
  const std::optional<RegistryValue> v = ReadValue(key, name);
  if (!v) return std::nullopt;
  if (v->kind == RegistryValue::Kind::Integer) return v->integer;
  std::int64_t n = 0;
  const char* first = v->text.data();
  const char* last = first + v->text.size();
  const auto [p, ec] = std::from_chars(first, last, n);
  // Text counts as a number only as a whole: "42" gives 42, while "42 ", "+42" and empty text give
  // nothing.
  if (ec != std::errc() || p != last || first == last) return std::nullopt;
  return n;
}

void Registry::WriteString(std::string_view key, std::string_view name, std::string_view value) {
  RegistryValue v;
  v.kind = RegistryValue::Kind::Text;
  v.text = std::string(value);
  // SetValue replaces the kind along with the content, so text written over an integer leaves a
  // text value.
  Change c{Change::Op::SetValue, std::string(key), std::string(name), std::move(v)};
  Apply(*data_, c);
  changes_.push_back(std::move(c));
}

void Registry::WriteInteger(std::string_view key, std::string_view name, std::int64_t value) {
  RegistryValue v;
  v.kind = RegistryValue::Kind::Integer;
  v.integer = value;
  Change c{Change::Op::SetValue, std::string(key), std::string(name), std::move(v)};
  Apply(*data_, c);
  changes_.push_back(std::move(c));
}

bool Registry::DeleteValue(std::string_view key, std::string_view name) {
  if (!ValueExists(key, name)) return false;
  Change c{Change::Op::DeleteValue, std::string(key), std::string(name), {}};
  Apply(*data_, c);
  changes_.push_back(std::move(c));
  return true;
}

bool Registry::Flush() {
  last_error_.clear();
  if (changes_.empty()) return true;
  const std::string path = RegistryHiveFile(hive_);
  std::error_code ec;
  // The lock file lives in the same folder, so the folder has to exist before the lock is taken.
  fs::create_directories(fs::path(path).parent_path(), ec);
  // Held until the return, across reading, replaying and writing. If it were released in between,
  // another writer's save could be overwritten.
  HiveLock lock(path);
  HiveData current;
  std::string error;
  const ReadResult read = ReadHiveFile(path, current, error);
  if (read == ReadResult::Unreadable || read == ReadResult::Damaged) {
    std::string moved_to;
    // The old file is renamed, not overwritten. If that fails, nothing is written and the changes
    // stay queued.
    if (!MoveAside(path, moved_to)) {
      last_error_ = error + " Zmian nie zapisano, aby nie utracić tego pliku.";
      return false;
    }
    current.keys.clear();
  }
  // If another process has saved Y and the queue sets X, the file ends up with both; where both
  // set the same value, the queue wins.
  for (const Change& c : changes_) Apply(current, c);
  // On failure the queue and the copy stay as they were, so a later Flush can try again.
  if (!WriteFileAtomically(path, WriteHive(current), last_error_)) return false;
  *data_ = std::move(current);
  changes_.clear();
  return true;
}

}  // namespace vaxo

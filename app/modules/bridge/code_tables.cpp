#include "app/modules/bridge/code_tables.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/framework/util/resources/resource_lookup.h"
#include "shared/codepage1250.h"

namespace app {

// The text of app/resource_sources/code_tables.txt, compiled in.
extern const std::string_view kCodeTablesText;

namespace {

constexpr std::uint16_t kUnitsTable = 125;

// One row of a table read from its text.
struct TCodeRow {
  std::string w;
  std::string o;
  int flag = 0;
};

using TCodeTables = std::map<std::uint16_t, std::vector<TCodeRow>>;

// The tables' text is the program's own: a line it cannot read is a fault of
// the build, not of anything a user gave.
[[noreturn]] void BrokenLine(std::string_view line, int source_line) {
  std::fprintf(stderr, "%s:%d: code tables: unreadable line \"%.*s\"\n", __FILE__, source_line,
               static_cast<int>(line.size()), line.data());
  std::abort();
}

// The text of the tables ("[id]" sections of "flag|code|description" rows),
// read once.
const TCodeTables& Tables() {
  static const TCodeTables tables = [] {
    TCodeTables read;
    std::vector<TCodeRow>* table = nullptr;
    std::string_view text = kCodeTablesText;
    while (!text.empty()) {
      std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.empty() || line.front() == '#') continue;
      if (line.front() == '[') {
        int id = 0;
        const auto [ptr, ec] = std::from_chars(line.data() + 1, line.data() + line.size(), id);
        if (ec != std::errc() || ptr == line.data() + line.size() || *ptr != ']' || id <= 0 ||
            id > 0xFFFF)
          BrokenLine(line, __LINE__);
        table = &read[static_cast<std::uint16_t>(id)];
        continue;
      }
      const std::size_t bar1 = line.find('|');
      const std::size_t bar2 =
          bar1 == std::string_view::npos ? std::string_view::npos : line.find('|', bar1 + 1);
      if (table == nullptr || bar2 == std::string_view::npos) BrokenLine(line, __LINE__);
      table->push_back(TCodeRow{std::string(line.substr(bar1 + 1, bar2 - bar1 - 1)),
                                std::string(line.substr(bar2 + 1)),
                                line.substr(0, bar1) == "2"   ? 2
                                : line.substr(0, bar1) == "1" ? 1
                                                              : 0});
    }
    return read;
  }();
  return tables;
}

const std::vector<TCodeRow>& CompiledTable(std::uint16_t id) {
  static const std::vector<TCodeRow> none;
  const auto it = Tables().find(id);
  return it == Tables().end() ? none : it->second;
}

// The lines of table 125 from the program's resources (first A, then B).
std::vector<std::string> UnitsTableLines() {
  std::vector<std::string> lines;
  const TResourceFinder find = ProgramResourceFinder();
  if (find == nullptr) return lines;
  for (const char* name : {"TABWYB125_A", "TABWYB125_B"}) {
    const void* data = nullptr;
    std::size_t size = 0;
    if (find(name, "RCDATA", &data, &size) == 0) continue;
    const std::string text =
        vaxo::Cp1250ToUtf8(std::string_view(static_cast<const char*>(data), size));
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find_first_of("\r\n", start);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(start, end - start));
      start = end;
      if (start < text.size() && text[start] == '\r') ++start;
      if (start < text.size() && text[start] == '\n') ++start;
    }
  }
  return lines;
}

std::string_view CodeOfLine(std::string_view line) {
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}

std::string_view WithoutLeadingSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace

std::vector<std::string> CodeTableLines(std::uint16_t id) {
  if (id == kUnitsTable) return UnitsTableLines();
  std::vector<std::string> lines;
  for (const TCodeRow& row : CompiledTable(id)) {
    std::string line = row.o + "=";
    if (row.flag == 1) line += '\x01';
    if (row.flag == 2) line += '\x02';
    line += row.w;
    lines.push_back(std::move(line));
  }
  return lines;
}

bool CzyJestKod(std::uint16_t id, std::string_view code) {
  if (!code.empty() && code.front() == '-') return false;
  if (id == kUnitsTable) {
    for (const std::string& line : UnitsTableLines())
      if (CodeOfLine(line) == code) return true;
    return false;
  }
  for (const TCodeRow& row : CompiledTable(id))
    if (WithoutLeadingSpaces(row.w) == code) return true;
  return false;
}

std::string DajOpisKodu(std::uint16_t id, std::string_view code) {
  if (id == kUnitsTable) {
    for (const std::string& line : UnitsTableLines())
      if (line.find('=') != std::string::npos && CodeOfLine(line) == code)
        return line.substr(0, line.find('='));
    return {};
  }
  for (const TCodeRow& row : CompiledTable(id))
    if (code == row.w) return row.o;
  return {};
}

}  // namespace app

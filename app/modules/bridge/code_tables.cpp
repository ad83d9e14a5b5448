#include "app/modules/bridge/code_tables.h"

#include <span>

#include "app/framework/util/resource_lookup.h"
#include "shared/codepage1250.h"

namespace app {
namespace {

constexpr std::uint16_t kUnitsTable = 125;

// Rodzaj dokumentu.
constexpr TRTabWyboru kTab1[] = {
    {"", "Rodzaj dokumentu", {2, 0, 0}},
    {"", "", {0, 0, 0}},
    {"1", "1 - dowód osobisty", {0, 0, 0}},
    {"2", "2 - paszport", {0, 0, 0}},
};
// Wybór płci.
constexpr TRTabWyboru kTab18[] = {
    {"", "Wybór płci", {2, 0, 0}},
    {"", "", {0, 0, 0}},
    {"K", "K - kobieta", {0, 0, 0}},
    {"M", "M - mężczyzna", {0, 0, 0}},
};
// Typ identyfikatora osoby.
constexpr TRTabWyboru kTab33[] = {
    {"", "Typ identyfikatora osoby", {2, 0, 0}},
    {"", "", {0, 0, 0}},
    {"P", "P - PESEL", {0, 0, 0}},
    {"N", "N - NIP", {0, 0, 0}},
    {"1", "1 - dowód osobisty", {0, 0, 0}},
    {"2", "2 - paszport", {0, 0, 0}},
};
constexpr TRTabWyboru kTab124[] = {
    {"10", "10", {0, 0, 0}},
};

std::span<const TRTabWyboru> CompiledTable(std::uint16_t id) {
  switch (id) {
    case 1:
      return kTab1;
    case 18:
      return kTab18;
    case 33:
      return kTab33;
    case 124:
      return kTab124;
    default:
      return {};
  }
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
  for (const TRTabWyboru& row : CompiledTable(id)) {
    std::string line = std::string(row.o) + "=";
    if (row.flags[0] == 1) line += '\x01';
    if (row.flags[0] == 2) line += '\x02';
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
  for (const TRTabWyboru& row : CompiledTable(id))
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
  for (const TRTabWyboru& row : CompiledTable(id))
    if (code == row.w) return row.o;
  return {};
}

}  // namespace app

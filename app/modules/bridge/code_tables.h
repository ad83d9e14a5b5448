#pragma once
// Code tables of the social-insurance (ZUS) forms, offered to in-process
// callers as choice lists (see exported_helpers.h). Their rows are data, in
// app/resource_sources/code_tables.txt, compiled in. Table 125, the
// territorial units of ZUS, is read from the program's resources
// "TABWYB125_A" and "TABWYB125_B" (code page 1250, "description=code" lines).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One row of a choice table: the value written into the field (`w`), the
// text shown (`o`) and three flag words, the first 2 on a title row.
struct TRTabWyboru {
  const char* w;
  const char* o;
  std::int32_t flags[3];
};

// The table as "description=" + marker + code lines (marker character 2 on
// a title row, 1 for a first flag word of 1); table 125 as its resource lines.
// Empty for an unknown or empty table.
std::vector<std::string> CodeTableLines(std::uint16_t id);
bool CzyJestKod(std::uint16_t id, std::string_view code);
std::string DajOpisKodu(std::uint16_t id, std::string_view code);

}  // namespace app

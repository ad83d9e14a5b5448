// Writes the position tables a calculation library file carries: the
// library's own builder makes every kind of form over a throw-away return,
// exactly as a lookup without registered tables does, and the rows it
// gathers, the section counts the maps published and the paths the forms
// registered meanwhile are written out as constant arrays.
//   vaxo_positiongen OUTPUT.cpp
// The output is rewritten only when its text changes.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/transfer/positions/position_numbers.h"
#include "calc/transfer/transfer_global_lists.h"

namespace {

// A string view of the bytes, as a C++ string literal with its length, so that
// the tables' constant initialisation does not count the literals' bytes
// (counting eleven thousand paths passed clang's limit of constant
// evaluation steps). Octal escapes, which end after three digits, keep a
// following digit out of the escape.
std::string Literal(std::string_view AText) {
  std::string out = "{\"";
  for (const char c : AText) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u >= 0x7F || c == '?') {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\%03o", u);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out + "\", " + std::to_string(AText.size()) + "}";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vaxo_positiongen OUTPUT.cpp\n");
    return 2;
  }
  const std::vector<calc::TPozycjaZbudowana> pozycje = calc::ZbudujTabelePozycji();
  if (pozycje.empty()) {
    std::fprintf(stderr, "vaxo_positiongen: the library made no form\n");
    return 1;
  }
  const auto liczby = calc::GlobalIntegerValuesList().Entries();
  const auto& sciezki = calc::GlobalAnalyticAndSymbolList().Records();

  std::ostringstream out;
  out << "// Written by vaxo_positiongen from the library's maps; do not edit.\n"
         "#include \"calc/transfer/positions/position_numbers.h\"\n\n"
         "namespace calc {\nnamespace {\n\n"
         "constexpr TWierszTabeliPozycji kPozycje[] = {\n";
  for (const calc::TPozycjaZbudowana& w : pozycje)
    out << "    {" << Literal(w.Sciezka) << ", " << Literal(w.Numer) << ", " << w.Liczba << ", "
        << (w.MaLiczbe ? "true" : "false") << "},\n";
  out << "};\n\nconstexpr TLiczbaSekcjiTabeli kLiczbySekcji[] = {\n";
  for (const auto& [wzor, liczba] : liczby)
    out << "    {" << Literal(wzor) << ", " << liczba << "},\n";
  if (liczby.empty()) out << "    {\"\", 0},\n";
  out << "};\n\nconstexpr TSciezkaSymboluTabeli kSciezki[] = {\n";
  for (const calc::TRAnalyticAndSymbol& r : sciezki)
    out << "    {" << Literal(r.Analytic) << ", " << Literal(r.Symbol) << ", "
        << Literal(r.FormClassName) << "},\n";
  if (sciezki.empty()) out << "    {\"\", \"\", \"\"},\n";
  out << "};\n\n"
         "constinit const TTabelePozycjiWbudowane kTabele{\n"
         "    kPozycje,\n"
      << "    std::span<const TLiczbaSekcjiTabeli>(kLiczbySekcji, " << liczby.size() << "),\n"
      << "    std::span<const TSciezkaSymboluTabeli>(kSciezki, " << sciezki.size() << "),\n"
      << "};\n\n}  // namespace\n\n"
         "const TTabelePozycjiWbudowane& WbudowaneTabelePozycji() { return kTabele; }\n\n"
         "}  // namespace calc\n";

  const std::string text = out.str();
  {
    std::ifstream old(argv[1], std::ios::binary);
    const std::string present((std::istreambuf_iterator<char>(old)),
                              std::istreambuf_iterator<char>());
    if (old && present == text) return 0;
  }
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (!file) {
    std::fprintf(stderr, "vaxo_positiongen: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

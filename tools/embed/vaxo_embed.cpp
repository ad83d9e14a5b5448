// Build-time tool: turns a list of data files into a C++ source holding them as
// a resource table. The bytes are pulled in with the assembler's .incbin, so a
// large layout or template costs no compile time.
//
// usage: vaxo_embed <list-file> <output.cpp>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Only the last component of the path counts and each dot becomes an underscore, so
// forms/page.v2.xml gives PAGE_V2_XML. Different files can therefore arrive at one name, which
// main refuses.
static std::string ResourceName(const fs::path& file) {
  std::string name = file.filename().string();
  for (char& c : name) {
    if (c == '.') c = '_';
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return name;
}

// The path is read twice, first as part of a C++ string literal in the generated __asm__ and then
// as a quoted string of the assembler, so a quote or backslash gets three backslashes in front. A
// quote is written as \\\", the compiler reduces that to \", and the assembler takes it as a plain
// quote.
static std::string AsmString(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += "\\\\\\";
    out += c;
  }
  return out;
}

static std::string CString(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vaxo_embed <list-file> <output.cpp>\n";
    return 2;
  }
  std::ifstream list(argv[1]);
  if (!list) {
    std::cerr << "vaxo_embed: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::vector<fs::path> files;
  for (std::string line; std::getline(list, line);)
    if (!line.empty()) files.emplace_back(line);

  std::set<std::string> names;
  std::string body = "#include \"shared/resource_table.h\"\n\n";
  std::string table;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path& file = files[i];
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) {
      std::cerr << "vaxo_embed: cannot read " << file << "\n";
      return 1;
    }
    const std::string name = ResourceName(file);
    if (!names.insert(name).second) {
      std::cerr << "vaxo_embed: two files give the resource name " << name << "\n";
      return 1;
    }
    // The position in the list keeps the symbols distinct and valid as identifiers, whatever
    // characters the file names contain.
    const std::string sym = "vaxo_resource_data_" + std::to_string(i);
    // The absolute path lets .incbin find the file whatever directory the compiler runs in. The
    // zero byte placed after the data is not counted in the size that goes into the table.
    body += "__asm__(\".section .rodata\\n.balign 16\\n.hidden " + sym + "\\n.globl " + sym +
            "\\n" + sym + ":\\n.incbin \\\"" + AsmString(fs::absolute(file).string()) +
            "\\\"\\n.byte 0\\n.previous\\n\");\n";
    body += "extern \"C\" const unsigned char " + sym + "[];\n";
    table +=
        "  {\"" + CString(name) + "\", \"RCDATA\", " + sym + ", " + std::to_string(size) + "u},\n";
  }
  // A C++ array cannot have zero elements, so an empty list gets one null entry. The count written
  // below is still 0, so the entry is not counted.
  if (table.empty()) table = "  {nullptr, nullptr, nullptr, 0u},\n";
  body += "\nnamespace {\nconst vaxo::ResourceEntry kEntries[] = {\n" + table + "};\n}\n\n";
  body +=
      "const vaxo::ResourceTable& vaxo::ModuleResources() {\n"
      "  static const ResourceTable table{kEntries, " +
      std::to_string(files.size()) + "u};\n  return table;\n}\n\n";
  body +=
      "VAXO_EXPORT int VaxoFindResource(const char* name, const char* kind,\n"
      "                                 const void** data, std::size_t* size) {\n"
      "  return vaxo::FindResourceExport(vaxo::ModuleResources(), name, kind, data, size);\n"
      "}\n";

  const std::string out = argv[2];
  const std::string tmp = out + ".tmp";
  {
    // The inner block closes the stream before the rename puts the text under the output name.
    std::ofstream o(tmp, std::ios::binary);
    o << body;
    if (!o) {
      std::cerr << "vaxo_embed: cannot write " << tmp << "\n";
      return 1;
    }
  }
  fs::rename(tmp, out);
  return 0;
}

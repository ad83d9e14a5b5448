/*
 * Turns a saved container file of returns into an XML text and a settlement kind. Reader walks the
 * container's blocks twice, first for forms that name no parent and then for those that do, and
 * adds a FORM element for each. A block's text is parsed into sections of key and value lines;
 * PARAM and Files supply the form's attributes, while FormulData lines become FIELD elements,
 * except for one reserved key that sets the kind. Faults in the content travel back as returned
 * texts and container errors as exceptions; the XML built up to either is still handed out.
 */
#include "calc/transfer/saved_return_reader.h"

#include <sys/stat.h>

#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <vector>

#include "calc/engine/format/char_classes.h"
#include "shared/document_container.h"
#include "shared/exception.h"
#include "shared/polish_text.h"
#include "shared/string_list.h"
#include "shared/text_case.h"

namespace calc {

namespace {

// Key of the line that carries the settlement kind of the saved set.
constexpr std::string_view kKindKey = "65535";
// Written for a line break inside a note.
constexpr std::string_view kLineBreakMark = "\xCB\x99";  // U+02D9

struct IniLine {
  std::string key;
  std::string value;
};

// Lines keep their order and repeated keys are not merged, so each user of a section decides which
// of them counts.
struct IniSection {
  std::string name;
  std::vector<IniLine> lines;
};

bool StartsWithDigit(std::string_view s) { return !s.empty() && s[0] >= '0' && s[0] <= '9'; }

// Sections of one form-data text; a section named twice gathers both parts.
std::vector<IniSection> ParseIni(const vaxo::TStringList& lines) {
  std::vector<IniSection> sections;
  IniSection* current = nullptr;
  for (int n = 0; n < lines.Count(); ++n) {
    const std::string_view line = TrimBlanks(lines[n]);
    if (line.empty() || line[0] == ';') continue;
    // A single character cannot be both brackets, so size() - 2 does not wrap; "[]" gives a
    // section with an empty name.
    if (line.front() == '[' && line.back() == ']') {
      const std::string_view name = TrimBlanks(line.substr(1, line.size() - 2));
      // The pointer is looked up afresh at each header because adding a section can move the whole
      // vector and leave an older pointer dangling.
      current = nullptr;
      for (IniSection& s : sections)
        if (vaxo::AsciiEqualIgnoringCase(s.name, name)) current = &s;
      if (current == nullptr) current = &sections.emplace_back(IniSection{std::string(name), {}});
      continue;
    }
    // Lines ahead of the first header belong to no section and are dropped.
    if (current == nullptr) continue;
    // Only the first "=" divides the line: "12=5,f=2+3" has the key "12" and the value "5,f=2+3",
    // whose own "=" signs are left for AddLine.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;  // a line without a key
    current->lines.push_back(IniLine{std::string(TrimBlanks(line.substr(0, eq))),
                                     std::string(TrimBlanks(line.substr(eq + 1)))});
  }
  return sections;
}

// The result points into the vector, so it is valid only while no section is added.
const IniSection* FindSection(const std::vector<IniSection>& sections, std::string_view name) {
  for (const IniSection& s : sections)
    if (vaxo::AsciiEqualIgnoringCase(s.name, name)) return &s;
  return nullptr;
}

// The first line with the key wins. A missing section, a missing key and an empty value all give
// an empty text, so callers cannot tell them apart.
std::string ReadValue(const std::vector<IniSection>& sections, std::string_view section,
                      std::string_view key) {
  if (const IniSection* s = FindSection(sections, section))
    for (const IniLine& l : s->lines)
      if (vaxo::AsciiEqualIgnoringCase(l.key, key)) return l.value;
  return {};
}

// The items of a position line: only commas separate.
std::vector<std::string> SplitPositionItems(std::string_view text) {
  vaxo::TStringList items;
  items.SetStrictDelimiter(true);
  items.SetDelimitedText(text);
  std::vector<std::string> out;
  for (int n = 0; n < items.Count(); ++n) out.push_back(items[n]);
  // AddLine reads items[0] without a check, so an empty text must still yield one (empty) item.
  if (out.empty()) out.emplace_back();
  return out;
}

// "A=B" entries of a summing position become "B,A,0" each; blanks also
// separate the entries of the addends text.
std::string SumAttribute(std::string_view addends) {
  vaxo::TStringList entries, rewritten;
  entries.SetCommaText(addends);
  for (int n = 0; n < entries.Count(); ++n) {
    const std::string& entry = entries[n];
    // An entry without "=" gets an empty first part and stands whole as the second, so "A" is
    // treated like "A=".
    const std::size_t eq = entry.find('=');
    vaxo::TStringList triple;
    triple.Add(eq == std::string::npos ? std::string() : entry.substr(eq + 1));
    triple.Add(eq == std::string::npos ? entry : entry.substr(0, eq));
    triple.Add("0");
    rewritten.Add(triple.CommaText());
  }
  return rewritten.CommaText();
}

// The search resumes behind the inserted text, so a replacement containing the searched text is
// not replaced again. The searched text must not be empty, since that is found at every position.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t pos = text.find(from); pos != std::string::npos;
       pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
  return text;
}

// An existing attribute is overwritten, so each name occurs once in the element and the last value
// stays.
void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) a = node.append_attribute(name);
  a.set_value(value.c_str());
}

// Blocks that the document window adds ahead of the forms: "#", three
// digits, "_" and a name. They hold no form.
bool IsExtraBlock(std::string_view id) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // The length test comes first because it covers the five indexed characters; "#012_AB" matches,
  // "#12_AB" does not.
  return id.size() >= 5 && id[0] == '#' && digit(id[1]) && digit(id[2]) && digit(id[3]) &&
         id[4] == '_';
}

// Builds the document for one file. The file name and the kind are held by reference, so both must
// outlive the object.
class Reader {
 public:
  Reader(const std::string& fileName, std::uint8_t& kind) : fileName_(fileName), kind_(kind) {
    doc_.append_child(pugi::node_declaration).append_attribute("version").set_value("1.0");
    root_ = doc_.append_child("ROOT");
  }

  // Empty text when the whole file was read, else the reason.
  std::string Read(vaxo::TK3VFile& file) {
    // Pass 1 takes blocks with an empty MDID1, pass 2 the others, so main forms are all in forms_
    // before an attachment looks for its parent. An attachment of another attachment needs its
    // parent's block earlier in the file, as both belong to pass 2.
    for (int pass = 1; pass <= 2; ++pass) {
      file.First();
      // The loop has no step of its own: LoadBlock moves the file on, so it must run before any
      // continue.
      while (!file.Eof()) {
        vaxo::TStringList lines;
        // A block whose check sum does not match (or a text block the
        // container repaired) is used as read; a block that cannot be
        // decoded at all raises the container's error.
        file.LoadBlock(lines);
        if (file.InfoBlock().IsBin && IsExtraBlock(file.InfoBlock().idBlock)) continue;
        const std::vector<IniSection> ini = ParseIni(lines);
        // Form identifiers are upper-cased here and in AddForm, which makes the match between
        // parent and attachment independent of case.
        const std::string parentId = vaxo::AnsiUpperCase(ReadValue(ini, "PARAM", "MDID1"));
        if (parentId.empty() != (pass == 1)) continue;
        if (std::string error = AddForm(ini, parentId); !error.empty()) return error;
      }
    }
    return {};
  }

  // Writes whatever the tree holds, so it can also be called after Read stopped early or threw.
  std::string Text() const {
    std::ostringstream out;
    doc_.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
  }

 private:
  std::string AddForm(const std::vector<IniSection>& ini, const std::string& parentId) {
    const std::string id = vaxo::AnsiUpperCase(ReadValue(ini, "PARAM", "ID"));
    const std::string symbol = vaxo::AnsiUpperCase(ReadValue(ini, "Files", "ProjectSymbol"));
    std::string alias = vaxo::AnsiUpperCase(ReadValue(ini, "PARAM", "alias"));
    if (alias.empty()) alias = symbol;
    // Tested before any node is created, so a rejected block leaves no half-filled FORM element
    // behind.
    if (symbol.empty()) return "Nieprawidłowy plik PIT-ów: " + fileName_ + "!";

    pugi::xml_node form;
    if (parentId.empty()) {
      form = root_.append_child("FORM");
    } else {
      pugi::xml_node parent;
      // When several forms share an identifier, the attachment goes to the one read first.
      for (const pugi::xml_node& f : forms_)
        if (parentId == f.attribute("ID").value()) {
          parent = f;
          break;
        }
      if (!parent) return "Nie znaleziono formularza nadrzędnego ID = " + parentId + "!";
      pugi::xml_node children = parent.child("CHILD_FORMS");
      if (!children) children = parent.append_child("CHILD_FORMS");
      form = children.append_child("FORM");
    }
    // A node is only a handle to the element, so the attributes set below are visible through this
    // copy as well.
    forms_.push_back(form);
    SetAttribute(form, "ID", id);
    SetAttribute(form, "SYMBOL", symbol);
    SetAttribute(form, "ALIAS", alias);
    SetAttribute(form, "DESCRIPTION", ReadValue(ini, "PARAM", "USC"));

    if (const IniSection* data = FindSection(ini, "FormulData"))
      for (const IniLine& line : data->lines) AddLine(form, line);
    return {};
  }

  // Stores one line of FormulData. For example "12=100,f=50+50,no=x" gives field 12 the VALUE
  // "100", the INPUTTEXT "50+50" and the NOTE "x".
  void AddLine(pugi::xml_node form, const IniLine& line) {
    if (line.key.empty()) return;
    // A key that does not begin with a digit keeps its value whole, commas included, and gets a
    // field even when the value is empty.
    if (!StartsWithDigit(line.key)) {
      SetAttribute(Field(form, line.key), "VALUE", line.value);
      return;
    }
    const std::vector<std::string> items = SplitPositionItems(line.value);
    if (line.key == kKindKey) {
      SetKind(items[0]);
      return;
    }
    // Only the exact item "v=" stands for an empty value; any other first item is stored as it is.
    const std::string value = items[0] == "v=" ? std::string() : items[0];
    // A null pointer means the item was absent and its attribute is not written; an item present
    // but empty still writes an empty attribute.
    const std::string* input = nullptr;
    const std::string* output = nullptr;
    const std::string* note = nullptr;
    const std::string* sum = nullptr;
    const std::string* lock = nullptr;
    // Sized in full beforehand because the pointers above aim at its elements; growing it inside
    // the loop would invalidate them.
    std::vector<std::string> values(items.size());
    for (std::size_t n = 1; n < items.size(); ++n) {
      const std::size_t eq = items[n].find('=');
      if (eq == std::string::npos) continue;
      const std::string_view name = std::string_view(items[n]).substr(0, eq);
      values[n] = items[n].substr(eq + 1);
      if (vaxo::AsciiEqualIgnoringCase(name, "f")) input = &values[n];
      if (vaxo::AsciiEqualIgnoringCase(name, "vv")) output = &values[n];
      if (vaxo::AsciiEqualIgnoringCase(name, "no")) note = &values[n];
      if (vaxo::AsciiEqualIgnoringCase(name, "as")) sum = &values[n];
      if (vaxo::AsciiEqualIgnoringCase(name, "nc")) lock = &values[n];
    }
    const std::string noteText = note ? ReplaceAll(*note, kLineBreakMark, "\r\n") : std::string();
    // Without a value or a note the position is skipped even if other items are present:
    // "12=,f=1+1" adds no field.
    if (value.empty() && noteText.empty()) return;
    pugi::xml_node field = Field(form, line.key);
    SetAttribute(field, "VALUE", value);
    if (input) SetAttribute(field, "INPUTTEXT", *input);
    if (output) SetAttribute(field, "OUTPUTTEXT", *output);
    if (note) SetAttribute(field, "NOTE", noteText);
    if (sum) SetAttribute(field, "SUM", SumAttribute(*sum));
    if (lock) SetAttribute(field, "LOCK", *lock);
  }

  // The field of that symbol in the form, appended when it is new.
  pugi::xml_node Field(pugi::xml_node form, const std::string& symbol) {
    // A symbol met again returns its first field, so later values overwrite and attributes the
    // later line lacks stay. The symbol keeps its first spelling.
    pugi::xml_node fields = form.child("DATA_FIELDS");
    if (!fields) fields = form.append_child("DATA_FIELDS");
    for (pugi::xml_node f : fields.children("FIELD"))
      if (vaxo::AsciiEqualIgnoringCase(f.attribute("SYMBOL").value(), symbol)) return f;
    pugi::xml_node f = fields.append_child("FIELD");
    SetAttribute(f, "SYMBOL", symbol);
    return f;
  }

  void SetKind(const std::string& text) {
    // An empty text leaves the kind as it was, which is 1 until a block sets it.
    if (text.empty()) return;
    // Anything but a whole number (a sign included) reads as 0.
    std::int64_t n = 0;
    for (char c : text) {
      // The limit is tested before multiplying, so n stays at or below 10000000009 and cannot
      // overflow; one digit more makes the whole number read as 0.
      if (c < '0' || c > '9' || n > 1000000000) {
        n = 0;
        break;
      }
      n = n * 10 + (c - '0');
    }
    // Values 0 to 4 are the kind itself. Anything above gives kind 3, and 5 and 6 also leave a
    // SETTING element: "5" yields 3 with "Separacja", "7" yields 3 alone.
    if (n <= 4) {
      kind_ = static_cast<std::uint8_t>(n);
      return;
    }
    kind_ = 3;
    const char* setting = n == 5 ? "Separacja" : n == 6 ? "MalzonekZmarl" : nullptr;
    if (setting == nullptr) return;
    // Several blocks may carry the same kind line; the setting is still written once.
    for (pugi::xml_node s : root_.children("SETTING"))
      if (std::string_view(s.attribute("ATTRIBUTE").value()) == setting) return;
    root_.append_child("SETTING").append_attribute("ATTRIBUTE").set_value(setting);
  }

  const std::string& fileName_;
  std::uint8_t& kind_;
  pugi::xml_document doc_;
  pugi::xml_node root_;
  std::vector<pugi::xml_node> forms_;
};

}  // namespace

bool ReadSavedReturnToXml(const std::string& fileName, std::uint8_t& kind, std::string& xml,
                          std::string& errorText) noexcept {
  xml.clear();
  errorText.clear();
  kind = 1;
  // Becomes true only after Read gave no reason, so a plain return from the lambda also counts as
  // failure.
  bool whole = false;
  const bool ended = vaxo::CatchAtBoundary(
      [&] {
        struct stat st {};
        if (::stat(fileName.c_str(), &st) != 0) {
          errorText = "Nie znaleziono pliku: " + fileName + "!";
          return;
        }
        // A file whose header or end marker is damaged gives no document.
        std::unique_ptr<vaxo::TK3VFile> file = vaxo::TK3VFile::Create(fileName, false);
        Reader reader(fileName, kind);
        try {
          errorText = reader.Read(*file);
        } catch (...) {
          // The text must be taken here, because the Reader is destroyed as the exception leaves
          // the lambda; rethrowing leaves the reason to CatchAtBoundary.
          xml = reader.Text();
          throw;
        }
        xml = reader.Text();
        whole = errorText.empty();
      },
      errorText);
  return ended && whole;
}

}  // namespace calc

/*
 * Writes small return files to a temporary folder, reads them back as XML and compares the XML,
 * the settlement kind and the error message with what is expected. The tests assemble forms as
 * lines of text, store them as blocks of a container file and then read that file through the
 * fixture, which keeps the results for the checks. Writing has to come before reading, and the
 * parsed document is valid only for the latest read. Some tests damage the stored bytes between
 * the two steps. The last one goes through the function exported by the built library and takes
 * the fixture's direct result as its reference.
 */
#include "calc/transfer/saved_return_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "calc/transfer/errors/library_errors_client.h"
#include "shared/document_container.h"
#include "shared/module_loader.h"
#include "shared/string_list.h"
#include "support/test_paths.h"

namespace {

using K3VLines = std::vector<std::string>;

// Holds either text lines or a binary block, and Write looks at the flag to decide which. The
// lines of a binary block are ignored, and the id of a text block stays empty unless it is set by
// hand.
struct FormBlock {
  // Left implicit so that a test can write {Form(...)} in a braced list and get a block.
  FormBlock(K3VLines l) : lines(std::move(l)) {}  // NOLINT: a form block is its lines
  static FormBlock Extra(const std::string& id) {
    FormBlock b(K3VLines{});
    b.binary = true;
    b.id = id;
    return b;
  }
  K3VLines lines;
  bool binary = false;
  std::string id;
};

class SavedReturnReader : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and the process id keep tests that run at the same time in separate processes
    // out of each other's files.
    folder_ = std::filesystem::temp_directory_path() /
              ("vaxo_ngreader_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / "Zeznanie Kowalski.VAXO2018NG").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Written as the program writes a set: one compressed UTF-8 block per form.
  void Write(const std::vector<FormBlock>& blocks) {
    // The table tests call this repeatedly on one path and count on the file then holding just the
    // blocks passed in the latest call.
    auto out = vaxo::TK3VFile::Create(path_, true);
    for (const FormBlock& b : blocks) {
      if (b.binary) {
        out->AddBlock(std::string_view("\x01\x02\x03"), true, "", true, b.id);
      } else {
        vaxo::TStringList lines;
        lines.AddStrings(b.lines);
        out->AddBlock(lines, true, "", false, b.id);
      }
    }
    out->Flush();
  }

  bool Read() {
    // The three outputs start with values no test expects, so a reader that left one untouched
    // would be noticed. After a missing file, for example, the kind must be 1 and the XML empty,
    // not 77 and "stale".
    kind_ = 77;
    xml_ = "stale";
    error_ = "stale";
    const bool ok = calc::ReadSavedReturnToXml(path_, kind_, xml_, error_);
    doc_.reset();
    // The XML is parsed whether or not the reading succeeded, because a failed reading can leave
    // the forms taken before the failure. EXPECT is used since the ASSERT macros cannot return
    // from a function that yields a bool.
    if (!xml_.empty()) {
      EXPECT_TRUE(doc_.load_string(xml_.c_str())) << xml_;
    }
    return ok;
  }

  // When the XML was empty this is a null node. pugixml lets calls on null nodes go on and yields
  // further null nodes or empty strings, so a chain of child() calls needs no checks.
  pugi::xml_node Root() { return doc_.child("ROOT"); }

  std::filesystem::path folder_;
  std::string path_;
  std::uint8_t kind_ = 0;
  std::string xml_, error_;
  pugi::xml_document doc_;
};

std::vector<std::string> ChildNames(pugi::xml_node node) {
  std::vector<std::string> names;
  for (pugi::xml_node c : node.children()) names.emplace_back(c.name());
  return names;
}

// A missing attribute also gives an empty string, so this cannot tell an absent attribute from an
// empty one.
std::string Attr(pugi::xml_node node, const char* name) { return node.attribute(name).value(); }

K3VLines Form(const std::string& id, const std::string& parent, const std::string& symbol,
              const std::string& alias, K3VLines data) {
  // The data lines must come last, after their section heading. An empty parent leaves out MDID1,
  // which makes the block a main form, and an empty alias leaves out its line, so that the
  // fallback to the symbol can be tested.
  K3VLines lines = {"[Files]", "ProjectSymbol=" + symbol, "[PARAM]", "ID=" + id};
  if (!parent.empty()) lines.push_back("MDID1=" + parent);
  if (!alias.empty()) lines.push_back("alias=" + alias);
  lines.push_back("[FormulData]");
  lines.insert(lines.end(), data.begin(), data.end());
  return lines;
}

// Main forms are taken first, so an attachment stored before its main form
// still lands under it; an attachment can carry attachments of its own.
TEST_F(SavedReturnReader, AttachmentsLandUnderTheirMainFormsWhateverTheOrder) {
  K3VLines main = Form("abc1", "", "pit37_25", "", {"1=Kowalski"});
  // Index 3 is the place right after [PARAM], ahead of the ID line, so the description falls into
  // the same section as the ID.
  main.insert(main.begin() + 3, "USC=Zeznanie roczne – podatnik");
  // The attachment zg1 names its parent as ORD1 while that block is stored as ord1: parents are
  // matched without regard to case, and identifiers and symbols come out in capitals.
  Write({{Form("ord1", "abc1", "pito_19", "pito_1", {"12=5"})},
         {main},
         {Form("zg1", "ORD1", "PITZG_5", "", {})}});
  ASSERT_TRUE(Read()) << error_;
  EXPECT_EQ(error_, "");
  EXPECT_EQ(kind_, 1);
  EXPECT_TRUE(xml_.starts_with("<?xml version=\"1.0\"?>")) << xml_;

  EXPECT_EQ(ChildNames(Root()), std::vector<std::string>{"FORM"});
  const pugi::xml_node form = Root().child("FORM");
  EXPECT_EQ(Attr(form, "ID"), "ABC1");
  EXPECT_EQ(Attr(form, "SYMBOL"), "PIT37_25");
  EXPECT_EQ(Attr(form, "ALIAS"), "PIT37_25");  // no alias: the symbol
  EXPECT_EQ(Attr(form, "DESCRIPTION"), "Zeznanie roczne – podatnik");
  EXPECT_EQ(ChildNames(form), (std::vector<std::string>{"DATA_FIELDS", "CHILD_FORMS"}));

  const pugi::xml_node child = form.child("CHILD_FORMS").child("FORM");
  EXPECT_EQ(Attr(child, "ID"), "ORD1");
  EXPECT_EQ(Attr(child, "SYMBOL"), "PITO_19");
  EXPECT_EQ(Attr(child, "ALIAS"), "PITO_1");
  EXPECT_EQ(Attr(child.child("DATA_FIELDS").child("FIELD"), "VALUE"), "5");
  const pugi::xml_node grandchild = child.child("CHILD_FORMS").child("FORM");
  EXPECT_EQ(Attr(grandchild, "SYMBOL"), "PITZG_5");
  // A form without data lines gets no DATA_FIELDS element at all, not an empty one.
  EXPECT_FALSE(grandchild.child("DATA_FIELDS"));
}

// Covers the splitting of a line into a value and its named parts. Positions 11 and 16 yield no
// field, as their value is empty and 11 has just an input text besides; 12 has an empty value too
// but stays because of its note. Lines without a key or without an equals sign are dropped. The
// second line for 14 replaces the value but keeps the place of the first, ahead of
// eDeklaracje_Status, whose value is taken whole and not split at the comma.
TEST_F(SavedReturnReader, PositionLinesBecomeFields) {
  Write({{Form("A", "", "PIT37_25", "",
               {
                   "10=1234,f=12+22,\"vv=1 234,00\",nc=1",
                   "11=v=,f=abc",
                   "12=v=,no=Uwaga˙druga linia",
                   "13=7,\"as=\"\"Dane z PIT-11=100\"\",x=2\"",
                   "14=pierwsza",
                   "eDeklaracje_Status=Type=1,zip=0",
                   "=bez klucza",
                   "bez znaku rownosci",
                   "14=druga",
                   "15=\"x\"\"y, z\",F=wielkie",
                   "16=",
               })}});
  ASSERT_TRUE(Read()) << error_;
  struct Want {
    const char* symbol;
    std::vector<std::pair<const char*, const char*>> attributes;
  };
  // The sum of position 13 unquotes to two pairs, "Dane z PIT-11=100" and x=2. Each pair is turned
  // round into amount, name and 0, giving 100,"Dane z PIT-11",0 and 2,x,0, and each result is then
  // quoted as one item, which doubles its inner quotes.
  const std::vector<Want> want = {
      {"10",
       {{"SYMBOL", "10"},
        {"VALUE", "1234"},
        {"INPUTTEXT", "12+22"},
        {"OUTPUTTEXT", "1 234,00"},
        {"LOCK", "1"}}},
      {"12", {{"SYMBOL", "12"}, {"VALUE", ""}, {"NOTE", "Uwaga\r\ndruga linia"}}},
      {"13",
       {{"SYMBOL", "13"}, {"VALUE", "7"}, {"SUM", "\"100,\"\"Dane z PIT-11\"\",0\",\"2,x,0\""}}},
      {"14", {{"SYMBOL", "14"}, {"VALUE", "druga"}}},
      {"eDeklaracje_Status", {{"SYMBOL", "eDeklaracje_Status"}, {"VALUE", "Type=1,zip=0"}}},
      {"15", {{"SYMBOL", "15"}, {"VALUE", "x\"y, z"}, {"INPUTTEXT", "wielkie"}}},
  };
  const pugi::xml_node fields = Root().child("FORM").child("DATA_FIELDS");
  std::size_t n = 0;
  for (pugi::xml_node field : fields.children()) {
    // Stops the test before a surplus field would index past the end of the list; the count after
    // the loop catches the opposite case, fields missing at the end.
    ASSERT_LT(n, want.size()) << Attr(field, "SYMBOL");
    SCOPED_TRACE(want[n].symbol);
    std::vector<std::pair<std::string, std::string>> got;
    for (pugi::xml_attribute a : field.attributes()) got.emplace_back(a.name(), a.value());
    // Copied into strings so that the comparison goes by content; pairs of const char* would
    // compare addresses. The order of the attributes counts too.
    std::vector<std::pair<std::string, std::string>> expected(want[n].attributes.begin(),
                                                              want[n].attributes.end());
    EXPECT_EQ(got, expected);
    ++n;
  }
  EXPECT_EQ(n, want.size());
}

TEST_F(SavedReturnReader, SettlementKindAndSettingsComeFromTheKindLine) {
  struct Case {
    const char* what;
    std::vector<const char*> values;  // one block per value; nullptr: no line
    std::uint8_t kind;
    std::vector<const char*> settings;
  };
  // Values above 4 are stored as kind 3, and 5 and 6 each add a setting as well. The kind follows
  // the last block with a non-empty value, while settings pile up without repeats: 5 and then 4
  // gives kind 4 but keeps Separacja.
  const std::vector<Case> cases = {
      {"no line", {nullptr}, 1, {}},
      {"joint filing", {"3"}, 3, {}},
      {"separation in two blocks", {"5", "5"}, 3, {"Separacja"}},
      {"deceased spouse", {"6,x=1"}, 3, {"MalzonekZmarl"}},
      {"other value above 4", {"7"}, 3, {}},
      {"both settings", {"5", "6"}, 3, {"Separacja", "MalzonekZmarl"}},
      {"not a number", {"abc"}, 0, {}},
      {"negative", {"-1"}, 0, {}},
      {"empty value leaves the kind", {"2", ""}, 2, {}},
      {"later block wins", {"5", "4"}, 4, {"Separacja"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<FormBlock> blocks;
    int n = 0;
    for (const char* value : c.values) {
      K3VLines data = {"1=x"};
      if (value) data.push_back(std::string("65535=") + value);
      // Numbered identifiers F1, F2 and no parent make every block a main form of its own. A null
      // value adds no kind line, whereas an empty one adds "65535=".
      blocks.push_back({Form("F" + std::to_string(++n), "", "PIT37_25", "", data)});
    }
    Write(blocks);
    ASSERT_TRUE(Read()) << error_;
    // Widened to int because a uint8_t would be printed as a character when the check fails.
    EXPECT_EQ(int{kind_}, int{c.kind});
    std::vector<std::string> settings;
    for (pugi::xml_node s : Root().children("SETTING")) settings.push_back(Attr(s, "ATTRIBUTE"));
    EXPECT_EQ(settings, std::vector<std::string>(c.settings.begin(), c.settings.end()));
    for (pugi::xml_node f : Root().children("FORM"))
      for (pugi::xml_node field : f.child("DATA_FIELDS").children())
        EXPECT_NE(Attr(field, "SYMBOL"), "65535");
  }
}

TEST_F(SavedReturnReader, ExtraBlocksAheadOfTheFormsAreSkipped) {
  Write({FormBlock::Extra("#000_Notes"), {Form("A", "", "PIT37_25", "", {"1=x"})}});
  ASSERT_TRUE(Read()) << error_;
  EXPECT_EQ(Attr(Root().child("FORM"), "SYMBOL"), "PIT37_25");
}

TEST_F(SavedReturnReader, FailuresEndTheReadingWithTheirMessage) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::string message;
    std::vector<std::string> formsRead;  // symbols in the XML left behind; empty XML when "-"
  };
  const std::string path = path_;
  // Forms are added to the XML as they are read, so a failure in the second block leaves PIT37_25
  // behind, while a missing file or a damaged end leaves nothing. The kind is 1 in every case.
  const std::vector<Case> cases = {
      {"missing file",
       [&] { std::filesystem::remove(path); },
       "Nie znaleziono pliku: " + path + "!",
       {"-"}},
      {"form without a symbol",
       [&] {
         // The second block has no [Files] section and therefore no ProjectSymbol line.
         Write({{Form("A", "", "PIT37_25", "", {})}, {{"[PARAM]", "ID=B"}}});
       },
       "Nieprawidłowy plik PIT-ów: " + path + "!",
       {"PIT37_25"}},
      {"attachment without its main form",
       [&] {
         Write({{Form("A", "", "PIT37_25", "", {})}, {Form("B", "zz9", "PITO_19", "", {})}});
       },
       "Nie znaleziono formularza nadrzędnego ID = ZZ9!",
       {"PIT37_25"}},
      {"damaged end of the file",
       [&] {
         Write({{Form("A", "", "PIT37_25", "", {})}});
         // Cutting four bytes spoils the closing part of the file, which is found out before a
         // form is read.
         std::filesystem::resize_file(path, std::filesystem::file_size(path) - 4);
       },
       "Uszkodzony plik " + path + " - brak poprawnego zakończenia pliku !",
       {"-"}},
      {"compressed block that cannot be decoded",
       [&] {
         Write({{Form("A", "", "PIT37_25", "", {})}, {Form("B", "", "PIT28_21", "", {"1=100"})}});
         // The last stored byte of the second block: its zlib check.
         std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
         // The stream buffer iterators set no end-of-file state on the stream, so the seek and the
         // write below work without clearing it first.
         std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
         // Searching from the back finds the last marker, and the byte just ahead of it closes the
         // second block. The XOR with a non-zero constant is sure to change that byte, whatever it
         // was.
         const std::size_t end = bytes.rfind("\xFD\xFD\xFDK3V_");
         f.seekp(static_cast<std::streamoff>(end - 1));
         f.put(static_cast<char>(bytes[end - 1] ^ 0x5A));
       },
       "Dane w pliku \"" + path + "\" są uszkodzone !",
       {"PIT37_25"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    EXPECT_FALSE(Read());
    EXPECT_EQ(error_, c.message);
    EXPECT_EQ(kind_, 1);
    if (c.formsRead == std::vector<std::string>{"-"}) {
      EXPECT_EQ(xml_, "");
      continue;
    }
    std::vector<std::string> symbols;
    for (pugi::xml_node f : Root().children("FORM")) symbols.push_back(Attr(f, "SYMBOL"));
    EXPECT_EQ(symbols, c.formsRead);
  }
}

// A block whose check sum does not match its data is used as read (a block
// that cannot be decoded at all fails, above).
TEST_F(SavedReturnReader, ABlockFailingItsCheckSumIsUsedAsRead) {
  auto out = vaxo::TK3VFile::Create(path_, true);
  vaxo::TStringList a, b;
  a.AddStrings(Form("A", "", "PIT37_25", "", {}));
  b.AddStrings(Form("B", "", "PIT28_21", "", {"1=100"}));
  // Stored uncompressed so that the text 1=100 can be found and changed directly in the file.
  out->AddBlock(a, false, "", false, "A");
  out->AddBlock(b, false, "", false, "B");
  out->Flush();
  // The writer is released before the file is opened again for patching.
  out.reset();
  {
    std::fstream f(path_, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Two characters on from the start of 1=100 is the first digit of the amount, so 100 turns
    // into 900 and the length of the block stays the same.
    f.seekp(static_cast<std::streamoff>(bytes.find("1=100") + 2));
    f.put('9');
  }
  ASSERT_TRUE(Read()) << error_;
  EXPECT_EQ(error_, "");
  std::vector<std::string> symbols;
  for (pugi::xml_node f : Root().children("FORM")) symbols.push_back(Attr(f, "SYMBOL"));
  EXPECT_EQ(symbols, (std::vector<std::string>{"PIT37_25", "PIT28_21"}));
  const pugi::xml_node field = Root()
                                   .find_child_by_attribute("FORM", "SYMBOL", "PIT28_21")
                                   .child("DATA_FIELDS")
                                   .child("FIELD");
  EXPECT_EQ(Attr(field, "SYMBOL"), "1");
  EXPECT_EQ(Attr(field, "VALUE"), "900");
}

// The export belongs to the 2018 library only and answers by the library's
// rules: a status, the message kept as the last error, text in a buffer.
TEST_F(SavedReturnReader, Only2018LibraryExportsReadNGFile) {
  vaxo::Module lib2018(vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so");
  vaxo::Module lib2017(vaxo::testpaths::BinDir() + "/VaxoCalc2017Orvex_dla2018.so");
  ASSERT_TRUE(lib2018.Loaded()) << lib2018.LastError();
  ASSERT_TRUE(lib2017.Loaded()) << lib2017.LastError();
  EXPECT_EQ(lib2017.Symbol("ReadNGFile"), nullptr);
  ReadNGFileFunc read = nullptr;
  ASSERT_TRUE(lib2018.Bind("ReadNGFile", read));

  Write({{Form("A", "", "PIT37_25", "", {"1=x", "65535=4"})}});
  // The direct call gives the text and the length that the exported function must return as well.
  ASSERT_TRUE(Read());
  std::uint8_t kind = 0;
  std::size_t length = 0;
  // Filled with z so that the zero found at the front afterwards must have been written by the
  // call.
  std::vector<char> buffer(16, 'z');
  EXPECT_EQ(read(path_.c_str(), &kind, buffer.data(), buffer.size(), &length), kVaxoOk);
  EXPECT_EQ(length, xml_.size());
  EXPECT_EQ(buffer[0], '\0');  // too small: asked again with room for the text
  // The reported length leaves out the terminating zero, hence one more.
  buffer.resize(length + 1);
  EXPECT_EQ(read(path_.c_str(), &kind, buffer.data(), buffer.size(), &length), kVaxoOk);
  EXPECT_EQ(std::string(buffer.data()), xml_);
  EXPECT_EQ(kind, 4);

  std::filesystem::remove(path_);
  EXPECT_EQ(read(path_.c_str(), &kind, buffer.data(), buffer.size(), &length), kVaxoFailed);
  EXPECT_EQ(calc::LastLibraryError(lib2018), "Nie znaleziono pliku: " + path_ + "!");
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(read(path_.c_str(), nullptr, buffer.data(), buffer.size(), &length), kVaxoFailed);
}

}  // namespace

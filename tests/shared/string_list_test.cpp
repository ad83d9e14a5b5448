/*
 * Checks the behaviour of TStringList: sorting and searching in Polish order, edits by position,
 * name=value lines, delimited and plain text, files, owned objects, events and copying. Tests
 * build a list, act on it and compare a plain vector copy of its lines, while expected errors are
 * turned into strings so that messages compare like other values. Many tests run a table of cases
 * in a loop and stream the input or index into the check to show which case failed. Tests of one
 * list are sequences: each step starts from the state the previous one left, so inserting or
 * reordering a step changes the later expectations. File tests share a fixture that gives each of
 * them its own temporary directory.
 */
#include "shared/string_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shared/exception.h"

namespace vaxo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Copies through Count and operator[], so that comparisons and matchers work on an ordinary
// vector, and a failed check prints the lines.
std::vector<std::string> Lines(const TStringList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
  return out;
}

// Clears only the lines: a separator or sort setting made earlier stays in force and affects what
// Add does here.
void Fill(TStringList& list, const std::vector<std::string>& lines) {
  list.Clear();
  for (const std::string& s : lines) list.Add(s);
}

// Turns an expected exception into its message. A call that doesn't throw gives the fixed text in
// brackets, so comparing with a real message fails visibly. Exceptions of other types pass through
// and fail the test.
template <typename F>
std::string FailureOf(F&& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(no exception)";
}

// ------------------------------------------------------------- sorting ---

TEST(StringListSorted, InsertsEveryLineAtItsPlaceInPolishOrder) {
  TStringList list;
  list.SetSorted(true);
  // The input separates Polish order from byte order: "ą" is a letter of its own after "a", so
  // "azyl" precedes "ąb", and case is ignored, so "Ósmy" follows "oaza". Digits compare as text,
  // which puts "10" before "2".
  for (const char* s : {"żaba", "Zebra", "łan", "lody", "ąb", "azyl", "Ósmy", "oaza", "10", "2"})
    list.Add(s);
  EXPECT_THAT(Lines(list),
              ElementsAre("10", "2", "azyl", "ąb", "lody", "łan", "oaza", "Ósmy", "Zebra", "żaba"));
}

TEST(StringListSorted, FindAnswersFoundFlagAndPlace) {
  TStringList list;
  list.SetSorted(true);
  for (const char* s : {"b", "d", "f", "ł"}) list.Add(s);
  struct Case {
    const char* key;
    bool found;
    int index;
  };
  // On a miss the index is the place where the key would be inserted: "c" belongs between "b" and
  // "d", so 1, while "l" sorts before "ł" and gives 3 but "m" gives 4.
  const std::vector<Case> cases = {
      {"a", false, 0}, {"b", true, 0},  {"B", true, 0}, {"c", false, 1},
      {"d", true, 1},  {"e", false, 2}, {"F", true, 2}, {"l", false, 3},
      {"Ł", true, 3},  {"m", false, 4}, {"", false, 0},
  };
  for (const Case& c : cases) {
    // Starts at a value no case expects, which proves that Find writes the index on a miss as
    // well.
    int index = -7;
    EXPECT_EQ(list.Find(c.key, index), c.found) << c.key;
    EXPECT_EQ(index, c.index) << c.key;
    EXPECT_EQ(list.IndexOf(c.key), c.found ? c.index : -1) << c.key;
  }
  int index = -7;
  TStringList empty;
  empty.SetSorted(true);
  EXPECT_FALSE(empty.Find("x", index));
  EXPECT_EQ(index, 0);
}

TEST(StringListSorted, DuplicatePoliciesOnAnEqualLine) {
  int a = 1, b = 2, c = 3;
  struct Case {
    TDuplicates policy;
    std::vector<std::string> lines;
    std::vector<void*> objects;
  };
  const std::vector<Case> cases = {
      {dupIgnore, {"a", "b"}, {&a, &b}},
      {dupAccept, {"a", "B", "b"}, {&a, &c, &b}},  // the newer equal line goes first
  };
  for (const Case& k : cases) {
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(k.policy);
    list.AddObject("b", &b);
    list.AddObject("a", &a);
    // Both policies return 1 for different reasons. Ignoring duplicates drops "B" together with
    // its object and answers the place of the existing "b"; accepting them inserts "B" at 1 and
    // pushes "b" to 2.
    const int at = list.AddObject("B", &c);
    EXPECT_EQ(at, 1);
    EXPECT_EQ(Lines(list), k.lines);
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Objects(i), k.objects[i]);
  }

  TStringList list;
  list.SetSorted(true);
  list.SetDuplicates(dupError);
  list.Add("b");
  list.Add("a");
  EXPECT_EQ(FailureOf([&] { list.Add("B"); }), "Lista nie zezwala na duplikaty");
  EXPECT_THAT(Lines(list), ElementsAre("a", "b"));
}

TEST(StringListSorted, AcceptedDuplicatesAreFoundNewestFirst) {
  TStringList list;
  list.SetSorted(true);
  list.SetDuplicates(dupAccept);
  int first = 1, second = 2, third = 3;
  list.AddObject("klucz", &first);
  list.AddObject("inny", nullptr);
  list.AddObject("KLUCZ", &second);
  list.AddObject("Klucz", &third);
  list.AddObject("zet", nullptr);
  int index = -1;
  // Find has to answer the first line of an equal run, not just some match. Each equal line was
  // inserted in front of the earlier ones, so the run at 1 to 3 reads third, second, first.
  ASSERT_TRUE(list.Find("klucz", index));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(list.Objects(index), &third);
  EXPECT_EQ(list.IndexOf("kLUCZ"), 1);
  EXPECT_THAT(Lines(list), ElementsAre("inny", "Klucz", "KLUCZ", "klucz", "zet"));
}

TEST(StringListSorted, CaseSensitiveListsKeepBothCasesLowerFirst) {
  TStringList list;
  list.SetSorted(true);
  list.SetCaseSensitive(true);
  for (const char* s : {"B", "a", "A", "b", "ą", "Ą"}) list.Add(s);
  // The letter outranks the case: "A" stays before "ą", and case only decides between forms of the
  // same letter.
  EXPECT_THAT(Lines(list), ElementsAre("a", "A", "ą", "Ą", "b", "B"));
  EXPECT_EQ(list.IndexOf("A"), 1);
  EXPECT_EQ(list.IndexOf("Ą"), 3);

  // Switching back re-sorts, and equal lines then count as duplicates.
  list.SetCaseSensitive(false);
  // Re-sorting does not merge lines that have become equal, so all six stay. Only a later Add
  // meets the duplicate rule, and under the default policy it adds nothing and answers the first
  // equal line.
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(list.Add("a"), 0);
  EXPECT_EQ(list.Count(), 6);
}

TEST(StringListSorted, SettingSortedSortsKeepingEqualLinesInOrder) {
  TStringList list;
  // The objects record the original positions, which shows that the sort is stable: "B" (0) stays
  // before "b" (2), and "a" (1) before "A" (3).
  int o[4] = {0, 1, 2, 3};
  list.AddObject("B", &o[0]);
  list.AddObject("a", &o[1]);
  list.AddObject("b", &o[2]);
  list.AddObject("A", &o[3]);
  list.SetSorted(true);
  EXPECT_THAT(Lines(list), ElementsAre("a", "A", "B", "b"));
  EXPECT_EQ(list.Objects(0), &o[1]);
  EXPECT_EQ(list.Objects(1), &o[3]);
  EXPECT_EQ(list.Objects(2), &o[0]);
  EXPECT_EQ(list.Objects(3), &o[2]);
  // A letter from outside the Polish alphabet is also placed after the plain "a" lines and matched
  // without regard to case.
  list.Add("ä");
  EXPECT_EQ(list.IndexOf("Ä"), 2);
}

TEST(StringListSorted, PositionalEditsAreRefusedAndLoseNothing) {
  TStringList list;
  list.SetSorted(true);
  list.AddStrings(std::vector<std::string>{"c", "a", "b"});
  const std::string refused = "Operacja niedozwolona na posortowanej liście";
  EXPECT_EQ(FailureOf([&] { list.Insert(0, "z"); }), refused);
  EXPECT_EQ(FailureOf([&] { list.SetStrings(0, "z"); }), refused);
  EXPECT_EQ(FailureOf([&] { list.Move(0, 2); }), refused);
  EXPECT_THAT(Lines(list), ElementsAre("a", "b", "c"));
  list.Sort();  // in order already: nothing to do
  // This comparison would reverse the lines, yet the order holds: on a sorted list CustomSort does
  // nothing, whereas Insert, SetStrings and Move raise an error.
  list.CustomSort([](const TStringList&, int a, int b) { return b - a; });
  EXPECT_THAT(Lines(list), ElementsAre("a", "b", "c"));
}

// ------------------------------------------------------ unsorted lists ---

TEST(StringListUnsorted, KeepsOrderAndSearchesIgnoringPolishCase) {
  TStringList list;
  list.SetDuplicates(dupError);  // applies to sorted lists only
  for (const char* s : {"Łódź", "kraków", "łódź", "Gdańsk"}) list.Add(s);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.IndexOf("ŁÓDŹ"), 0);
  EXPECT_EQ(list.IndexOf("KRAKÓW"), 1);
  EXPECT_EQ(list.IndexOf("krakow"), -1);
  EXPECT_EQ(list.IndexOf("GDAŃSK"), 3);
  int index = -1;
  // An unsorted list has no insertion place to offer, so a miss answers the line count, here 4.
  EXPECT_TRUE(list.Find("gdańsk", index));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(list.Find("Poznań", index));
  EXPECT_EQ(index, 4);
  list.SetCaseSensitive(true);
  // With case significant the first entry "Łódź" no longer matches, so the search goes on to the
  // exact line at 2.
  EXPECT_EQ(list.IndexOf("łódź"), 2);
  EXPECT_EQ(list.IndexOf("ŁÓDŹ"), -1);
}

TEST(StringListUnsorted, InsertDeleteExchangeMoveCarryTheObjects) {
  TStringList list;
  int o[5] = {};
  for (int i = 0; i < 4; ++i) list.AddObject(std::string(1, static_cast<char>('a' + i)), &o[i]);
  list.InsertObject(1, "x", &o[4]);  // a x b c d
  // Inserting at the index equal to Count is allowed and appends.
  list.Insert(5, "e");               // at the end
  list.Delete(0);                    // x b c d e
  list.Exchange(0, 3);               // d b c x e
  // The target of Move is the line's final index, counted after its removal: "d" leaves 0 and ends
  // at 4, and the lines between shift down by one.
  list.Move(0, 4);                   // b c x e d
  list.Move(3, 1);                   // b e c x d
  EXPECT_THAT(Lines(list), ElementsAre("b", "e", "c", "x", "d"));
  EXPECT_EQ(list.Objects(0), &o[1]);
  EXPECT_EQ(list.Objects(1), nullptr);
  EXPECT_EQ(list.Objects(3), &o[4]);
  EXPECT_EQ(list.Objects(4), &o[3]);
  EXPECT_EQ(list.IndexOfObject(&o[2]), 2);
  EXPECT_EQ(list.IndexOfObject(&o[0]), -1);
  list.SetStrings(2, "C");
  list.SetObjects(2, &o[0]);
  EXPECT_EQ(list.Strings(2), "C");
  EXPECT_EQ(list.ObjectAs<int>(2), &o[0]);
}

TEST(StringListUnsorted, BadPositionsAreReported) {
  TStringList list;
  list.Add("a");
  list.Add("b");
  // With two lines, 2 is the first bad index for access, but Insert accepts 2 as an append and
  // first fails at 3. Exchange checks both of its indexes and reports the bad one.
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"(-1)", [&] { (void)list.Strings(-1); }},
      {"(2)", [&] { (void)list[2]; }},
      {"(2)", [&] { list.Delete(2); }},
      {"(5)", [&] { (void)list.Objects(5); }},
      {"(2)", [&] { list.SetObjects(2, nullptr); }},
      {"(3)", [&] { list.Insert(3, "x"); }},
      {"(-1)", [&] { list.Exchange(0, -1); }},
      {"(2)", [&] { list.Move(2, 0); }},
      {"(7)", [&] { (void)list.Names(7); }},
      {"(2)", [&] { list.SetStrings(2, "x"); }},
  };
  for (const auto& [suffix, call] : cases)
    EXPECT_EQ(FailureOf(call), "Indeks listy poza zakresem " + suffix);
  // The cases share one list, so a refused call must leave it untouched, or the later cases would
  // run on different positions.
  EXPECT_THAT(Lines(list), ElementsAre("a", "b"));
}

TEST(StringListUnsorted, CustomSortSeesTheListAsItWas) {
  TStringList list;
  int o[4] = {};
  const std::vector<std::string> lines = {"ccc", "a", "dddd", "bb"};
  for (int i = 0; i < 4; ++i) list.AddObject(lines[i], &o[i]);
  // The comparison receives positions and reads the lines through the list, which works only while
  // the lines stay where they were until sorting ends. A positive result puts the second first:
  // for "ccc" and "dddd" it is 4 - 3 = 1, so "dddd" leads.
  list.CustomSort([](const TStringList& l, int i1, int i2) {
    return static_cast<int>(l[i2].size()) - static_cast<int>(l[i1].size());  // longest first
  });
  EXPECT_THAT(Lines(list), ElementsAre("dddd", "ccc", "bb", "a"));
  EXPECT_EQ(list.Objects(0), &o[2]);
  EXPECT_EQ(list.Objects(3), &o[1]);
  list.Sort();
  EXPECT_THAT(Lines(list), ElementsAre("a", "bb", "ccc", "dddd"));
}

// --------------------------------------------------------- name=value ---

TEST(StringListNames, SplitsAtTheFirstSeparator) {
  TStringList list;
  Fill(list, {"a=1", "bez znaku", "=pusta nazwa", "c=", "d=e=f", "A=2", "Kod = 5"});
  struct Case {
    int index;
    const char* name;
    const char* value;
  };
  const std::vector<Case> cases = {
      {0, "a", "1"},   {1, "", ""},   {2, "", "pusta nazwa"}, {3, "c", ""},
      {4, "d", "e=f"}, {5, "A", "2"}, {6, "Kod ", " 5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list.Names(c.index), c.name) << c.index;
    EXPECT_EQ(list.ValueFromIndex(c.index), c.value) << c.index;
  }
  // Reading a value at a bad index gives an empty string, unlike Names, which raises an error.
  EXPECT_EQ(list.ValueFromIndex(-1), "");
  EXPECT_EQ(list.IndexOfName("A"), 0);  // the first, ignoring case
  EXPECT_EQ(list.Values("A"), "1");
  EXPECT_EQ(list.IndexOfName("bez znaku"), -1);  // a line without "=" has no name
  EXPECT_EQ(list.Values("bez znaku"), "");
  // Names returns an empty string both for the line without a separator and for "=pusta nazwa",
  // but the search by an empty name matches only the latter, at 2.
  EXPECT_EQ(list.IndexOfName(""), 2);
  EXPECT_EQ(list.Values(""), "pusta nazwa");
  EXPECT_EQ(list.IndexOfName("c"), 3);
  EXPECT_EQ(list.Values("D"), "e=f");
  EXPECT_EQ(list.IndexOfName("Kod"), -1);  // names are not trimmed
  EXPECT_EQ(list.Values("Kod "), " 5");
}

TEST(StringListNames, SettingValuesReplacesAddsOrDeletes) {
  TStringList list;
  Fill(list, {"a=1", "b=2", "c=3"});
  list.SetValues("B", "20");    // replaced in place under the given spelling
  list.SetValues("nowy", "x");  // appended
  list.SetValues("a", "");      // an empty value deletes the line
  list.SetValues("brak", "");   // nothing to delete
  EXPECT_THAT(Lines(list), ElementsAre("B=20", "c=3", "nowy=x"));
  list.SetValueFromIndex(1, "30");
  // Index -1 means a new line, which gets an empty name and so starts with the separator.
  list.SetValueFromIndex(-1, "bez nazwy");
  EXPECT_THAT(Lines(list), ElementsAre("B=20", "c=30", "nowy=x", "=bez nazwy"));
  list.SetValueFromIndex(0, "");
  EXPECT_THAT(Lines(list), ElementsAre("c=30", "nowy=x", "=bez nazwy"));

  list.SetNameValueSeparator(':');
  list.Add("klucz:wartość=z");
  EXPECT_EQ(list.Values("KLUCZ"), "wartość=z");
  // The separator is applied when a line is read, not when it is stored: "c=30" contains no ":"
  // and so has no name any more.
  EXPECT_EQ(list.Names(0), "");
}

TEST(StringListNames, SortedListMovesAReplacedLineKeepingItsObject) {
  TStringList list;
  list.SetSorted(true);
  list.SetDuplicates(dupAccept);
  int o1 = 1, o5 = 5;
  list.AddObject("k=1", &o1);
  list.AddObject("k=5", &o5);
  list.Add("m=0");
  list.SetValues("K", "9");  // the first "k" line, now "K=9", goes after "k=5"
  EXPECT_THAT(Lines(list), ElementsAre("k=5", "K=9", "m=0"));
  EXPECT_EQ(list.Objects(1), &o1);
  // The value change turns "K=9" into "K=0", which sorts before "k=5"; the line moves from 1 to 0
  // and takes its object along.
  list.SetValueFromIndex(1, "0");
  EXPECT_THAT(Lines(list), ElementsAre("K=0", "k=5", "m=0"));
  EXPECT_EQ(list.Objects(0), &o1);
  EXPECT_EQ(list.Objects(1), &o5);
  list.SetValues("a", "1");  // a new name goes to its place
  list.SetValues("m", "");   // an empty value deletes
  list.SetValues("A", "1");  // equal but for case: replaced where it is
  EXPECT_THAT(Lines(list), ElementsAre("A=1", "K=0", "k=5"));
}

TEST(StringListNames, SortedReplacementHonoursRefusedDuplicates) {
  TStringList list;
  list.SetSorted(true);
  list.SetDuplicates(dupError);
  list.Add("k=1");
  list.Add("k=2");
  list.Add("x=9");
  // The first "k" set to 2 would repeat the line "k=2".
  EXPECT_EQ(FailureOf([&] { list.SetValues("K", "2"); }), "Lista nie zezwala na duplikaty");
  // The refused replacement must not cost the old line: "k=1" is still there after the error.
  EXPECT_THAT(Lines(list), ElementsAre("k=1", "k=2", "x=9"));
  list.SetValues("k", "5");
  EXPECT_THAT(Lines(list), ElementsAre("k=2", "k=5", "x=9"));
}

// ------------------------------------------------- comma and delimited ---

TEST(StringListDelimited, CommaTextQuotesWhatWouldSplitAndRoundTrips) {
  struct Case {
    std::vector<std::string> lines;
    std::string text;
  };
  // A single empty line is written as a pair of quotes, because empty text already stands for an
  // empty list. Two empty lines need no quotes, since the comma between them shows both. Quotes
  // inside a line are doubled and the line is wrapped.
  const std::vector<Case> cases = {
      {{}, ""},
      {{""}, "\"\""},
      {{"", ""}, ","},
      {{"a", ""}, "a,"},
      {{"", "a"}, ",a"},
      {{"a", "", "b"}, "a,,b"},
      {{"a b"}, "\"a b\""},
      {{"a,b", "c"}, "\"a,b\",c"},
      {{"cytat \"x\""}, "\"cytat \"\"x\"\"\""},
      {{"\""}, "\"\"\"\""},
      {{" lead", "trail "}, "\" lead\",\"trail \""},
      {{"tab\there", "new\r\nline"}, "\"tab\there\",\"new\r\nline\""},
      {{"Zażółć", "gęślą jaźń", "1250"}, "Zażółć,\"gęślą jaźń\",1250"},
      {{"a;b"}, "a;b"},
  };
  for (const Case& c : cases) {
    TStringList list;
    for (const std::string& s : c.lines) list.Add(s);
    EXPECT_EQ(list.CommaText(), c.text);
    TStringList back;
    // A line left from before shows that setting the text replaces the content instead of adding
    // to it.
    back.Add("stale");
    back.SetCommaText(c.text);
    EXPECT_EQ(Lines(back), c.lines) << c.text;
  }
}

TEST(StringListDelimited, ParsingSplitsAtBlanksAndDelimitersHonouringQuotes) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // Without the strict setting blanks split items too, and blanks around a comma count as part of
  // that one separator. A closing quote ends the item even when text follows directly, so "ab" and
  // "cd" come apart; an unclosed quote takes the rest, commas included.
  const std::vector<Case> cases = {
      {"a b,c", {"a", "b", "c"}},
      {"  a ,  b  ", {"a", "b"}},
      {"a, ", {"a"}},  // a blank after the last comma adds no empty item
      {",", {"", ""}},
      {"\"a b\" ,c", {"a b", "c"}},
      {"\"a\"\"b\"", {"a\"b"}},
      {"\"ab\"cd,e", {"ab", "cd", "e"}},
      {"\"bez końca, dalej", {"bez końca, dalej"}},
      {"x\ty\nz", {"x", "y", "z"}},
      {"   ", {}},
      {"\"\",\"\"", {"", ""}},
  };
  for (const Case& c : cases) {
    TStringList list;
    list.SetCommaText(c.text);
    EXPECT_EQ(Lines(list), c.lines) << c.text;
  }
}

TEST(StringListDelimited, StrictDelimiterKeepsBlanks) {
  TStringList list;
  list.SetStrictDelimiter(true);
  list.SetCommaText(" a b , c,");
  // Only the comma splits here, so the text after the last one is an item of its own, though
  // empty.
  EXPECT_THAT(Lines(list), ElementsAre(" a b ", " c", ""));
  EXPECT_EQ(list.CommaText(), " a b , c,");
  list.Clear();
  list.Add("x,y");
  list.Add("q\"");
  list.Add("sp ace");
  // Strict mode leaves "sp ace" unquoted, since a blank no longer splits; only the delimiter and
  // the quote character force quoting.
  EXPECT_EQ(list.CommaText(), "\"x,y\",\"q\"\"\",sp ace");
  TStringList back;
  back.SetStrictDelimiter(true);
  back.SetCommaText(list.CommaText());
  EXPECT_TRUE(back.Equals(list));
}

TEST(StringListDelimited, OwnDelimiterAndQuoteCharacter) {
  TStringList list;
  list.SetDelimiter(';');
  list.SetQuoteChar('\'');
  for (const char* s : {"a,b", "c;d", "it's", "e f", ""}) list.Add(s);
  EXPECT_EQ(list.DelimitedText(), "a,b;'c;d';'it''s';'e f';");
  // CommaText uses comma and double quote whatever the settings are.
  EXPECT_EQ(list.CommaText(), "\"a,b\",c;d,it's,\"e f\",");
  EXPECT_EQ(list.Delimiter(), ';');
  EXPECT_EQ(list.QuoteChar(), '\'');
  TStringList back;
  back.SetDelimiter(';');
  back.SetQuoteChar('\'');
  back.SetDelimitedText(list.DelimitedText());
  EXPECT_TRUE(back.Equals(list));
}

TEST(StringListDelimited, SortedListSortsParsedItems) {
  TStringList list;
  list.SetSorted(true);
  list.SetCommaText("ż,a,ł,b,a");
  // Parsed items go through the rules of a sorted list, so the second "a" is dropped as a
  // duplicate.
  EXPECT_THAT(Lines(list), ElementsAre("a", "b", "ł", "ż"));
  EXPECT_EQ(list.CommaText(), "a,b,ł,ż");
}

// ---------------------------------------------------------------- text ---

TEST(StringListText, SplitsAtAnyLineEndAndJoinsWithCrLf) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // Only CR followed by LF counts as one line end; LF then CR is two and yields an empty line
  // between. A line end closes a line rather than opening another, so "a" and "a\r\n" both give
  // one line.
  const std::vector<Case> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"\r\n", {""}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\n\nx", {"", "", "x"}},
      {"pierwszy\ndrugi\ntrzeci\rczwarty\r\npiąty\rszósty",
       {"pierwszy", "drugi", "trzeci", "czwarty", "piąty", "szósty"}},
      {"ą=1\r\nż=2", {"ą=1", "ż=2"}},
      {std::string("nul\0byte", 8), {std::string("nul\0byte", 8)}},
  };
  for (const Case& c : cases) {
    TStringList list;
    list.Add("stale");
    list.SetText(c.text);
    EXPECT_EQ(Lines(list), c.lines) << testing::PrintToString(c.text);
    // Text closes the last line as well, so "a" comes back as "a\r\n", and an empty list gives
    // empty text.
    std::string joined;
    for (const std::string& s : c.lines) joined += s + "\r\n";
    EXPECT_EQ(list.Text(), joined);
  }
}

// --------------------------------------------------------------- files ---

class StringListFile : public ::testing::Test {
 protected:
  // The process id and the test name keep parallel runs apart. Leftovers under the same path are
  // removed before the directory is made anew.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vaxo_string_list_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Write(const std::filesystem::path& p, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before a test loads it.
    std::ofstream(p, std::ios::binary) << bytes;
  }

  std::filesystem::path dir_;
};

TEST_F(StringListFile, SavesAndLoadsBytesAsTheyAre) {
  TStringList list;
  Fill(list, {"Zażółć", "", "ñ😀"});
  const auto path = dir_ / "utf8.txt";
  list.SaveToFile(path);
  EXPECT_EQ(Read(path), "Zażółć\r\n\r\nñ😀\r\n");
  TStringList back;
  back.LoadFromFile(path);
  EXPECT_TRUE(back.Equals(list));

  Write(path, "\xEF\xBB\xBFpierwsza\ndruga");
  back.LoadFromFile(path);
  EXPECT_THAT(Lines(back), ElementsAre("pierwsza", "druga"));
}

TEST_F(StringListFile, Cp1250VariantsConvertAtTheFileBoundary) {
  TStringList list;
  Fill(list, {"Łódź", "mañana €"});
  const auto path = dir_ / "ansi.txt";
  list.SaveToFileCp1250(path);
  // Octal escapes end after three digits; a hexadecimal escape would swallow the "d" that follows.
  // "ñ" has no place in the code page and becomes "?", while "€" is byte \200.
  EXPECT_EQ(Read(path), "\243\363d\237\r\nma?ana \200\r\n");
  TStringList back;
  back.LoadFromFileCp1250(path);
  EXPECT_THAT(Lines(back), ElementsAre("Łódź", "ma?ana €"));

  // A byte-order mark overrides the code page.
  Write(path, "\xEF\xBB\xBFŁódź");
  back.LoadFromFileCp1250(path);
  EXPECT_THAT(Lines(back), ElementsAre("Łódź"));
  // UTF-16 with the low byte first: 41 01 is U+0141 "Ł", 7C 01 is U+017C "ż". The length is given
  // because the zero bytes would otherwise cut the string short.
  Write(path, std::string("\xFF\xFE\x41\x01\x0D\x00\x0A\x00\x7C\x01", 10));
  back.LoadFromFileCp1250(path);
  EXPECT_THAT(Lines(back), ElementsAre("Ł", "ż"));
}

TEST_F(StringListFile, FileErrorsAreReportedAndKeepTheList) {
  TStringList list;
  list.Add("zostaje");
  const auto missing = dir_ / "brak.txt";
  EXPECT_EQ(FailureOf([&] { list.LoadFromFile(missing); }),
            "Nie można otworzyć pliku \"" + missing.string() + "\"");
  // A directory can fail at opening or at reading, so only the part of the message that names the
  // path is checked.
  EXPECT_THAT(FailureOf([&] { list.LoadFromFileCp1250(dir_); }),
              HasSubstr("pliku \"" + dir_.string() + "\""));
  const auto nowhere = dir_ / "brak" / "plik.txt";
  EXPECT_EQ(FailureOf([&] { list.SaveToFile(nowhere); }),
            "Nie można utworzyć pliku \"" + nowhere.string() + "\"");
  EXPECT_THAT(Lines(list), ElementsAre("zostaje"));
}

// ------------------------------------------------- objects and events ---

struct Tracked {
  // Counts live instances in the caller's variable, which must outlive every instance.
  explicit Tracked(int& alive) : alive_(alive) { ++alive_; }
  ~Tracked() { --alive_; }
  int& alive_;
};

TEST(StringListObjects, AnOwningListFreesWhatItDropsAndOnlyThat) {
  int alive = 0;
  {
    TStringList list;
    // The type has to be named because the list holds plain void pointers, and deleting through
    // those would not run the destructor.
    list.SetOwnsObjectsOf<Tracked>();
    EXPECT_TRUE(list.OwnsObjects());
    for (const char* s : {"a", "b", "c", "d"}) list.AddObject(s, new Tracked(alive));
    EXPECT_EQ(alive, 4);
    list.Delete(0);
    EXPECT_EQ(alive, 3);
    Tracked* kept = list.ObjectAs<Tracked>(0);
    // Replacing an object does not free the old one, even in an owning list; the caller takes it
    // over and deletes it below.
    list.SetObjects(0, nullptr);  // taken out of the list
    list.Delete(0);
    EXPECT_EQ(alive, 3);
    delete kept;
    list.SetValues("c", "");  // "c" has no "=", so it is no name and stays
    EXPECT_EQ(alive, 2);
    list.Clear();
    EXPECT_EQ(alive, 0);
    list.AddObject("x", new Tracked(alive));
    list.AddObject("y", new Tracked(alive));
    // The move hands over the lines, the objects and the ownership. The source stays empty and not
    // owning, so at the end of the block only one of the two lists frees the objects.
    TStringList moved(std::move(list));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.OwnsObjects());
    EXPECT_EQ(alive, 2);
  }
  EXPECT_EQ(alive, 0);  // the moved-to list freed them once

  int counted = 0;
  TStringList shared;
  shared.AddObject("x", &counted);
  shared.Delete(0);  // not owning: nothing freed
  EXPECT_EQ(counted, 0);
}

TEST(StringListObjects, MergingSortedLinesFreesTheDroppedObject) {
  // Declared before the list, so that it still exists when the list's destructor frees the
  // remaining object.
  int alive = 0;
  TStringList list;
  list.SetOwnsObjectsOf<Tracked>();
  list.SetSorted(true);
  list.AddObject("k=1", new Tracked(alive));
  list.AddObject("k=2", new Tracked(alive));
  list.SetValues("k", "2");  // the first "k" becomes "k=2", which is there already
  // Under the default policy the replacement is merged into the equal line instead of being
  // refused, which leaves one line and frees one of the two objects.
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(alive, 1);
}

TEST(StringListEvents, BulkChangesRaiseOneEvent) {
  TStringList list;
  int changing = 0, changed = 0;
  list.SetOnChanging([&](TStringList& sender) {
    EXPECT_EQ(&sender, &list);
    ++changing;
  });
  list.SetOnChange([&](TStringList&) { ++changed; });
  list.Add("a");
  EXPECT_EQ(changed, 1);
  list.SetText("x\r\ny\r\nz");
  EXPECT_EQ(changed, 2);
  list.SetCommaText("1,2,3");
  EXPECT_EQ(changed, 3);
  list.BeginUpdate();
  list.BeginUpdate();
  list.Add("b");
  list.Delete(0);
  list.EndUpdate();
  // The inner EndUpdate raises nothing; only the one that closes the outermost BeginUpdate reports
  // the two edits, as a single event.
  EXPECT_EQ(changed, 3);
  list.EndUpdate();
  EXPECT_EQ(changed, 4);
  list.EndUpdate();  // unbalanced: ignored
  EXPECT_EQ(changed, 4);
  EXPECT_EQ(changing, changed);
  EXPECT_EQ(list.UpdateCount(), 0);
}

TEST(StringListCopy, AssignCopiesLinesAndSettings) {
  TStringList source;
  source.SetSorted(true);
  source.SetDuplicates(dupAccept);
  source.SetCaseSensitive(true);
  source.SetDelimiter(';');
  source.SetNameValueSeparator(':');
  int o = 0;
  source.AddObject("b", &o);
  source.Add("B");
  source.Add("a");

  TStringList copy;
  copy.Add("stary");
  copy.Assign(source);
  EXPECT_TRUE(copy.Equals(source));
  EXPECT_TRUE(copy.Sorted());
  EXPECT_EQ(copy.Duplicates(), dupAccept);
  EXPECT_TRUE(copy.CaseSensitive());
  EXPECT_EQ(copy.Delimiter(), ';');
  EXPECT_EQ(copy.NameValueSeparator(), ':');
  // Assign copies the pointer, not the object behind it, so both lists refer to the same variable.
  EXPECT_EQ(copy.Objects(copy.IndexOf("b")), &o);
  // Assigning a list to itself must not clear the lines before they are read.
  copy.Assign(copy);
  EXPECT_EQ(copy.Count(), 3);

  TStringList other;
  other.Add("z");
  other.AddStrings(source);
  // Adding a list to itself has to stop at its original four lines although it grows meanwhile,
  // which gives eight.
  other.AddStrings(other);
  EXPECT_THAT(Lines(other), ElementsAreArray({"z", "a", "b", "B", "z", "a", "b", "B"}));
  EXPECT_FALSE(other.Equals(source));
}

}  // namespace
}  // namespace vaxo

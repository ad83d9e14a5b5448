/*
 * Parses the line-based text description of a form into a TFormDescription. ReadDescription loads
 * the whole file and hands it to ParseDescription, which splits each line into words with a
 * TReader and runs in two phases: header statements until the first page, body statements after
 * it. Options, sub-fields and order lists attach to what was read before them, so the order of
 * lines matters. The first error throws a TDescriptionError with file and line, and no partial
 * result is returned. The remaining functions translate type names, printed position numbers and
 * item paths for users of the parsed form.
 */
#include "form_description.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

namespace formgen {

namespace {

// The part prefix of a map's analytic paths, for descriptions that name a
// map and give no prefix of their own.
const std::map<std::string, std::string>& DefaultPrefixes() {
  static const std::map<std::string, std::string> prefixes{
      {"pitd", "PITD."},
      {"pit2k", "PIT2K."},
      {"uspw", "USPW."},
      {"pit37", "PIT37.PIT36PIT37."},
      {"pit36", "PIT36.PIT36PIT37."},
  };
  return prefixes;
}

// The two vectors run in parallel: Quoted[i] tells whether Words[i] stood in double quotes, so a
// caption that reads like a keyword or an option is not taken for one.
struct TTokens {
  std::vector<std::string> Words;
  std::vector<bool> Quoted;
};

// One reader serves one source line, so that every failure carries its file and line. The file
// name is held by reference and must outlive the reader.
class TReader {
 public:
  TReader(const std::string& file, int line) : FFile(file), FLine(line) {}

  [[noreturn]] void Fail(const std::string& reason) const {
    throw TDescriptionError(FFile + ":" + std::to_string(FLine) + ": " + reason);
  }

  // Splits a line at blanks. A # where a word would begin ends the line, while inside quotes it is
  // ordinary text. A carriage return counts as a blank, so files with CRLF line ends read the
  // same. An empty or comment line gives no words, and an empty caption "" still gives one.
  TTokens Split(const std::string& text) const {
    TTokens t;
    std::size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == ' ' || c == '\t' || c == '\r') {
        ++i;
      } else if (c == '#') {
        break;
      } else if (c == '"') {
        std::string word;
        ++i;
        bool closed = false;
        while (i < text.size()) {
          if (text[i] == '"') {
            // A doubled quote inside a caption stands for one quote and does not close it: "a
            // ""b"" c" gives a "b" c.
            if (i + 1 < text.size() && text[i + 1] == '"') {
              word += '"';
              i += 2;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          word += text[i++];
        }
        if (!closed) Fail("caption without its closing quote");
        t.Words.push_back(word);
        t.Quoted.push_back(true);
      } else {
        std::string word;
        // A word stops at a quote but not at a #, so a#b stays whole, while item="x" falls into
        // two words, the second of which Options refuses.
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' &&
               text[i] != '"')
          word += text[i++];
        t.Words.push_back(word);
        t.Quoted.push_back(false);
      }
    }
    return t;
  }

  int Number(const std::string& value, const std::string& key) const {
    // The digits are checked first because std::stoi would read 3x as 3 and accept a sign; both
    // are errors here, as is an empty value.
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
      Fail(key + " is not a whole number: " + value);
    return std::stoi(value);
  }

  // The key=value options from word `from` on.
  std::map<std::string, std::string> Options(const TTokens& t, std::size_t from,
                                             std::initializer_list<const char*> allowed) const {
    // Each word is cut at its first equals sign, so a value may itself contain one or be empty.
    // Quoted words, unknown keys and repeated keys are errors, so a misspelt option is reported
    // instead of being silently dropped.
    std::map<std::string, std::string> result;
    for (std::size_t i = from; i < t.Words.size(); ++i) {
      const std::string& w = t.Words[i];
      const auto eq = w.find('=');
      if (t.Quoted[i] || eq == std::string::npos) Fail("unexpected word: " + w);
      const std::string key = w.substr(0, eq);
      bool known = false;
      for (const char* a : allowed) known = known || key == a;
      if (!known) Fail("unknown option: " + key);
      if (!result.emplace(key, w.substr(eq + 1)).second) Fail("repeated option: " + key);
    }
    return result;
  }

 private:
  const std::string& FFile;
  int FLine;
};

// Accepts digits with at most one lower-case letter behind them: 12 and 12a pass, while a12, 12A
// and 12ab do not.
bool IsPositionNumber(const std::string& s) {
  if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  std::size_t i = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  return i == s.size() ||
         (i + 1 == s.size() && std::islower(static_cast<unsigned char>(s[i])) != 0);
}

bool IsHex(const std::string& s) {
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return !s.empty();
}

// A GUID as the modules write it, 8-4-4-4-12 hexadecimal digits, and the
// form symbol some modules put behind it.
bool IsGuid(const std::string& s) {
  static const std::size_t lengths[] = {8, 4, 4, 4, 12};
  std::size_t at = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    // The length is tested before substr, which would otherwise return a shorter piece, and that
    // could still be all hexadecimal digits.
    if (at + lengths[i] > s.size() || !IsHex(s.substr(at, lengths[i]))) return false;
    at += lengths[i];
    if (i < 4) {
      if (at >= s.size() || s[at] != '-') return false;
      ++at;
    }
  }
  // A form symbol may follow the GUID.
  for (; at < s.size(); ++at)
    if (!std::isalnum(static_cast<unsigned char>(s[at])) && s[at] != '_') return false;
  return true;
}

}  // namespace

// These are the spellings used in descriptions, and BoxTypeByName compares against them, so
// changing one changes the accepted input. The final return covers a value outside the
// enumeration.
const char* BoxTypeName(TBoxType type) {
  switch (type) {
    case TBoxType::Text:
      return "text";
    case TBoxType::Id:
      return "id";
    case TBoxType::Number:
      return "number";
    case TBoxType::Date:
      return "date";
    case TBoxType::Amount:
      return "amount";
    case TBoxType::AmountZl:
      return "amount-zl";
    case TBoxType::Percent:
      return "percent";
    case TBoxType::Decimal:
      return "decimal";
  }
  return "text";
}

std::optional<TBoxType> BoxTypeByName(const std::string& name) {
  // A new type must be added to this list as well as to BoxTypeName, or descriptions cannot name
  // it. The comparison is exact, including case.
  for (TBoxType t : {TBoxType::Text, TBoxType::Id, TBoxType::Number, TBoxType::Date,
                     TBoxType::Amount, TBoxType::AmountZl, TBoxType::Percent, TBoxType::Decimal})
    if (name == BoxTypeName(t)) return t;
  return std::nullopt;
}

// Turns a printed number into a numeric field number, with the letter counted in thousands: 12
// gives 12, 12a gives 1012 and 12b gives 2012. Anything that is not a position number gives 0.
int FieldNumberOf(const std::string& printed) {
  if (!IsPositionNumber(printed)) return 0;
  int number = 0;
  std::size_t i = 0;
  for (; i < printed.size() && std::isdigit(static_cast<unsigned char>(printed[i])); ++i)
    number = number * 10 + (printed[i] - '0');
  if (i < printed.size()) number += (printed[i] - 'a' + 1) * 1000;
  return number;
}

// Applies only to check groups and ticks. A field number of 1000 or more is enough, which takes in
// the lettered positions: 12a counts as 1012. Otherwise the items decide: a tick by its own item,
// a check group only when every one of its options is a strike-out, so a group without options
// does not qualify.
bool IsProgramOnly(const TStatement& s) {
  if (s.Kind != TStatementKind::Check && s.Kind != TStatementKind::Tick) return false;
  // A Field of 0 means that none was given, and the printed number is used instead.
  if ((s.Field != 0 ? s.Field : FieldNumberOf(s.Number)) >= 1000) return true;
  // The library names a strike-out "Skreslenie…" or, in the NIP-7 and the
  // OSDP, by the struck word with "Skr" behind it ("NIP7_ZgloszenIdentSkr").
  const auto strikesOut = [](const std::string& item) {
    return item.find("Skreslenie") != std::string::npos || item.find("Skr.") != std::string::npos;
  };
  if (s.Kind == TStatementKind::Tick) return strikesOut(s.Item);
  if (s.Options.empty()) return false;
  for (const TOption& o : s.Options)
    if (!strikesOut(o.Item)) return false;
  return true;
}

// An empty item stays empty instead of becoming the bare prefix, so callers can still tell that a
// position has no data.
std::string FullPath(const TFormDescription& form, const std::string& item) {
  return item.empty() ? std::string() : form.PathPrefix + item;
}

// Blank and comment lines are skipped but counted, so reported line numbers match the file. A
// statement that makes its own body entry fills s and reaches the common checks and the push at
// the end of the loop; option, sub and order extend something already stored and continue before
// that point.
TFormDescription ParseDescription(const std::string& text, const std::string& fileName) {
  TFormDescription form;
  form.File = fileName;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  bool inBody = false;
  bool prefixGiven = false;
  while (std::getline(in, raw)) {
    ++lineNo;
    TReader r(fileName, lineNo);
    // A UTF-8 byte order mark would otherwise stick to the first keyword and make it unknown.
    if (lineNo == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
    const TTokens t = r.Split(raw);
    if (t.Words.empty()) continue;
    const std::string& key = t.Words[0];
    if (t.Quoted[0]) r.Fail("a statement begins with a keyword");
    auto word = [&](std::size_t i, const char* what) -> const std::string& {
      if (i >= t.Words.size()) r.Fail(std::string("missing ") + what);
      return t.Words[i];
    };
    auto caption = [&](std::size_t i) -> const std::string& {
      if (i >= t.Words.size() || !t.Quoted[i]) r.Fail("missing caption in double quotes");
      return t.Words[i];
    };
    auto position = [&](std::size_t i) -> const std::string& {
      const std::string& nr = word(i, "position number");
      if (!IsPositionNumber(nr)) r.Fail("not a position number: " + nr);
      return nr;
    };
    auto boxType = [&](std::size_t i) {
      const auto type = BoxTypeByName(word(i, "type"));
      if (!type) r.Fail("unknown type: " + t.Words[i]);
      return *type;
    };
    // Since option and sub add nothing to the body, several of them in a row all reach the same
    // check or box. Any other body statement in between, except order, cuts them off from it.
    auto lastBox = [&]() -> TStatement& {
      if (form.Body.empty()) r.Fail("no statement before it to belong to");
      return form.Body.back();
    };
    if (!inBody) {
      if (key == "form") {
        form.Symbol = word(1, "symbol");
        form.Version = word(2, "version");
        if (t.Words.size() > 3) r.Fail("unexpected word: " + t.Words[3]);
        continue;
      }
      if (key == "caption") {
        form.Caption = caption(1);
        continue;
      }
      if (key == "title") {
        form.Title = caption(1);
        continue;
      }
      if (key == "subtitle") {
        form.Subtitle = caption(1);
        continue;
      }
      if (key == "family") {
        form.Family = word(1, "family symbol");
        continue;
      }
      if (key == "spouse-variant") {
        form.SpouseVariant = true;
        continue;
      }
      if (key == "map") {
        form.Map = word(1, "map name");
        continue;
      }
      if (key == "editors") {
        form.EditorSymbol = word(1, "editor symbol");
        continue;
      }
      if (key == "prefix") {
        form.PathPrefix = word(1, "path prefix");
        prefixGiven = true;
        continue;
      }
      // The first page ends the header for good and then falls through to be stored as the first
      // body statement. The form statement must come before it; the other header statements are
      // optional.
      if (key != "page") r.Fail("unknown keyword: " + key);
      if (form.Symbol.empty()) r.Fail("the body begins before the form statement");
      inBody = true;
    }
    TStatement s;
    s.Line = lineNo;
    if (key == "page") {
      s.Kind = TStatementKind::Page;
      if (t.Words.size() > 1) {
        if (t.Words[1] != "paper-continues" || t.Quoted[1] || t.Words.size() > 2)
          r.Fail("unexpected word: " + t.Words[1]);
        const bool earlierPage =
            std::any_of(form.Body.begin(), form.Body.end(),
                        [](const TStatement& b) { return b.Kind == TStatementKind::Page; });
        if (!earlierPage) r.Fail("the first page has no page before it to continue");
        s.PaperContinues = true;
      }
    } else if (key == "part" || key == "section") {
      s.Kind = key == "part" ? TStatementKind::Part : TStatementKind::Section;
      s.Number = word(1, "letter");
      s.Caption = caption(2);
    } else if (key == "text") {
      s.Kind = TStatementKind::Text;
      s.Caption = caption(1);
    } else if (key == "row") {
      s.Kind = TStatementKind::Row;
    } else if (key == "box") {
      s.Kind = TStatementKind::Box;
      s.Number = position(1);
      s.Caption = caption(2);
      s.Type = boxType(3);
      const auto o =
          r.Options(t, 4, {"chars", "cells", "span", "item", "field", "mirror", "links"});
      // The copied box must already have been read, and it is matched by its printed number as
      // text, so 12 does not match 012. A copy may have neither an item nor links, since its data
      // comes from the original.
      if (o.count("mirror")) {
        s.Mirror = o.at("mirror");
        bool found = false;
        for (const TStatement& b : form.Body)
          found = found || (b.Kind == TStatementKind::Box && b.Number == s.Mirror);
        if (!found) r.Fail("no box " + s.Mirror + " before it to copy");
        if (o.count("item")) r.Fail("a copy of a position has no item of its own");
      }
      if (o.count("chars")) s.Chars = r.Number(o.at("chars"), "chars");
      if (o.count("cells")) s.Cells = r.Number(o.at("cells"), "cells");
      if (o.count("span")) s.Span = r.Number(o.at("span"), "span");
      if (o.count("field")) s.Field = r.Number(o.at("field"), "field");
      if (o.count("item")) s.Item = o.at("item");
      if (o.count("links")) {
        if (!s.Mirror.empty()) r.Fail("a copy of a position takes no data of its own");
        s.LinkSymbols = o.at("links");
        if (s.LinkSymbols.empty()) r.Fail("an empty list of link symbols");
      }
    } else if (key == "office") {
      s.Kind = TStatementKind::Office;
      s.Number = position(1);
      s.Caption = caption(2);
      const auto o = r.Options(t, 3, {"span"});
      if (o.count("span")) s.Span = r.Number(o.at("span"), "span");
    } else if (key == "check" || key == "tick") {
      s.Kind = key == "check" ? TStatementKind::Check : TStatementKind::Tick;
      s.Number = position(1);
      s.Caption = caption(2);
      // A check group takes no item because each of its options carries its own; a tick has no
      // options and takes the item itself.
      const auto o = key == "check" ? r.Options(t, 3, {"span", "field"})
                                    : r.Options(t, 3, {"span", "item", "field"});
      if (o.count("span")) s.Span = r.Number(o.at("span"), "span");
      if (o.count("field")) s.Field = r.Number(o.at("field"), "field");
      if (o.count("item")) s.Item = o.at("item");
    } else if (key == "hidden") {
      s.Kind = TStatementKind::Hidden;
      s.Number = position(1);
      s.Type = boxType(2);
      const auto o = r.Options(t, 3, {"item", "field", "section", "links"});
      if (o.count("field")) s.Field = r.Number(o.at("field"), "field");
      if (o.count("item")) s.Item = o.at("item");
      if (o.count("section")) s.LinkSection = o.at("section");
      if (o.count("links")) s.LinkSymbols = o.at("links");
      // True when exactly one of the two is empty, so a hidden position has either a complete link
      // or none.
      if (s.LinkSection.empty() != s.LinkSymbols.empty())
        r.Fail("a link needs both its section and its symbols");
    } else if (key == "option") {
      TStatement& group = lastBox();
      if (group.Kind != TStatementKind::Check) r.Fail("an option outside a check group");
      TOption option;
      option.Number = word(1, "option number");
      // Called only for its check: the number must consist of digits, but it is stored as text.
      r.Number(option.Number, "option number");
      option.Caption = caption(2);
      const auto o = r.Options(t, 3, {"item"});
      if (o.count("item")) option.Item = o.at("item");
      group.Options.push_back(option);
      continue;
    } else if (key == "sub") {
      TStatement& box = lastBox();
      if (box.Kind != TStatementKind::Box) r.Fail("a sub-field outside a box");
      TSubField sub;
      sub.Name = position(1);
      sub.Caption = caption(2);
      sub.Type = boxType(3);
      const auto o = r.Options(t, 4, {"chars", "cells", "item"});
      if (o.count("chars")) sub.Chars = r.Number(o.at("chars"), "chars");
      if (o.count("cells")) sub.Cells = r.Number(o.at("cells"), "cells");
      if (o.count("item")) sub.Item = o.at("item");
      box.Subs.push_back(sub);
      continue;
    } else if (key == "order") {
      const std::string& guid = word(1, "list key");
      if (!IsGuid(guid)) r.Fail("not a list key (a GUID): " + guid);
      // Lines with the same key add to one list, which keeps the line number of its first
      // appearance. Keys are compared as text, so the same GUID in another letter case starts a
      // second list. The pointer stays valid because nothing is added to form.Orders while it is
      // in use.
      TOrderList* list = nullptr;
      for (TOrderList& l : form.Orders)
        if (l.Key == guid) list = &l;  // a long list goes on over several lines
      if (!list) {
        form.Orders.push_back({guid, lineNo, {}, {}});
        list = &form.Orders.back();
      }
      for (std::size_t i = 2; i < t.Words.size(); ++i) {
        const std::string& w = t.Words[i];
        if (t.Quoted[i]) r.Fail("unexpected caption: " + w);
        if (w.rfind("except=", 0) == 0) {
          if (w.size() == 7) r.Fail("an empty prefix to leave out");
          list->Except.push_back(w.substr(7));
          continue;
        }
        TOrderSelector sel;
        // A selector has three forms: 12..20 is a range, 12_3 is option 3 of position 12, and 12
        // or 12a is a single position with From equal to To. The check after the branches also
        // catches a half-open range, because 12.. leaves To empty.
        if (const auto dots = w.find(".."); dots != std::string::npos) {
          sel.From = w.substr(0, dots);
          sel.To = w.substr(dots + 2);
        } else if (const auto u = w.find('_'); u != std::string::npos) {
          sel.From = sel.To = w.substr(0, u);
          sel.Option = r.Number(w.substr(u + 1), "option number");
          if (sel.Option < 1) r.Fail("options are numbered from 1: " + w);
        } else {
          sel.From = sel.To = w;
        }
        if (!IsPositionNumber(sel.From) || !IsPositionNumber(sel.To))
          r.Fail("not a position, range or option: " + w);
        list->Selectors.push_back(sel);
      }
      continue;
    } else if (key == "form" || key == "caption" || key == "title" || key == "subtitle" ||
               key == "family" || key == "spouse-variant" || key == "map" || key == "prefix" ||
               key == "editors") {
      r.Fail("a header statement after the first page: " + key);
    } else {
      r.Fail("unknown keyword: " + key);
    }
    // This runs for every body statement, also those without a span option, so the default in
    // TStatement must be at least 1.
    if (s.Span < 1) r.Fail("span must be at least 1");
    // Only the statement just before is looked at. A page, part, section or text ends the current
    // row and a new row statement is needed before the next position, while a hidden position in
    // between does not end it.
    if ((s.Kind == TStatementKind::Box || s.Kind == TStatementKind::Check ||
         s.Kind == TStatementKind::Tick || s.Kind == TStatementKind::Office) &&
        (form.Body.empty() || (form.Body.back().Kind == TStatementKind::Page ||
                               form.Body.back().Kind == TStatementKind::Part ||
                               form.Body.back().Kind == TStatementKind::Section ||
                               form.Body.back().Kind == TStatementKind::Text)))
      r.Fail("a position outside a row");
    if ((s.Kind == TStatementKind::Part || s.Kind == TStatementKind::Section ||
         s.Kind == TStatementKind::Text || s.Kind == TStatementKind::Row) &&
        form.Body.empty())
      r.Fail("the body must begin with page");
    form.Body.push_back(std::move(s));
  }
  if (form.Symbol.empty()) TReader(fileName, lineNo).Fail("no form statement");
  if (!inBody) TReader(fileName, lineNo).Fail("no page");
  // Done after the loop so that map and prefix may come in either order. The flag, not an empty
  // PathPrefix, decides, so prefix "" switches the default off. A map missing from the table
  // leaves the prefix as it was.
  if (!prefixGiven) {
    const auto it = DefaultPrefixes().find(form.Map);
    if (it != DefaultPrefixes().end()) form.PathPrefix = it->second;
  }
  return form;
}

TFormDescription ReadDescription(const std::string& fileName) {
  // Binary mode passes the bytes on unchanged; Split deals with carriage returns and
  // ParseDescription with a byte order mark.
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw TDescriptionError(fileName + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseDescription(text.str(), fileName);
}

}  // namespace formgen

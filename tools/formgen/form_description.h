#pragma once
// One form version as its description file gives it (app/resources/forms/
// README.md tells the format): the header, and the statements of the body
// in the order of the form. Standard library only, so that the generator
// and the tests that hold the descriptions against the library's maps read
// the files with the same code.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace formgen {

enum class TBoxType { Text, Id, Number, Date, Amount, AmountZl, Percent, Decimal };

// A failure to read a description, with the file and line it concerns.
class TDescriptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Office: a box the tax office fills (the document's number, its status):
// printed with its number and caption over a shaded input, bound to nothing.
enum class TStatementKind { Page, Part, Section, Text, Row, Box, Check, Tick, Hidden, Office };

struct TOption {
  std::string Number;  // the option's number within its group
  std::string Caption;
  std::string Item;
};

struct TSubField {
  std::string Name;  // the sub-position's printed number ("10a")
  std::string Caption;
  TBoxType Type = TBoxType::Text;
  int Chars = 0;
  int Cells = 0;
  std::string Item;
};

struct TStatement {
  TStatementKind Kind = TStatementKind::Page;
  int Line = 0;
  // A page of the form document only: the program's own rows need the room
  // on the screen, while on paper, where they are left off, what follows
  // goes on on the page before.
  bool PaperContinues = false;
  std::string Number;  // printed number of a position; letter of a part or section
  std::string Caption;
  TBoxType Type = TBoxType::Text;
  int Chars = 0;
  int Cells = 0;
  int Span = 1;
  int Field = 0;  // the field number when it differs from the printed number
  std::string Item;
  std::string Mirror;  // a printed copy of this position (no item, no input of its own)
  // The link of a position: its comma list of link symbols, under which
  // the form's module joins it to the same data of other forms and takes
  // imported data into it, and for a kept position also its section (the
  // document number carries the e-filing reference number).
  std::string LinkSection;
  std::string LinkSymbols;
  std::vector<TOption> Options;
  std::vector<TSubField> Subs;
};

// A field-order list: the positions the movement goes through, in the
// form's order, for one section of the form under the key the form's module
// asks for. A selector names a position with its options and sub-fields
// ("11a"), a sub-field alone ("06a"), the positions from one to another in
// the order of the description ("12..22", both included) or one option of a
// group ("135_2"); items whose path begins with an excluded prefix
// ("Malzonek.") are left out.
struct TOrderSelector {
  std::string From, To;  // the same for one position
  int Option = 0;        // one option of a group; 0 for the whole position
};
struct TOrderList {
  // The GUID the module names ("06FBC973-6BC1-4222-85E3-D0E2F31454E6"),
  // with the form symbol the module puts behind it where it does ("USP1_3S1").
  std::string Key;
  int Line = 0;
  std::vector<TOrderSelector> Selectors;
  std::vector<std::string> Except;
};

struct TFormDescription {
  std::string File;
  std::string Symbol;   // "PITD"
  std::string Version;  // "27"
  std::string Caption;
  std::string Title;
  std::string Subtitle;
  std::string Family;
  std::string Map;
  std::string PathPrefix;  // the part prefix of the library's analytic paths
  // The symbol the form's module names its sub-field editors by, where it
  // is not the project's ("USP1_3S1").
  std::string EditorSymbol;
  bool SpouseVariant = false;
  std::vector<TStatement> Body;
  std::vector<TOrderList> Orders;

  // "PITD_27": the name of the resources.
  std::string ResourceStem() const { return Symbol + "_" + Version; }
};

// Reads a description; raises TDescriptionError with "file:line: reason".
TFormDescription ReadDescription(const std::string& fileName);
TFormDescription ParseDescription(const std::string& text, const std::string& fileName);

const char* BoxTypeName(TBoxType type);
std::optional<TBoxType> BoxTypeByName(const std::string& name);

// The field number of a printed position: its digits, plus 1000 times the
// letter's place in the alphabet ("10f" -> 6010, "05a" -> 1005), as the
// library numbers its sub-positions. 0 when the text is no such number.
int FieldNumberOf(const std::string& printed);

// Whether a position is the program's own and not part of the printed
// form: a check group or box the library numbers as a sub-position (field
// numbers from 1000 on, "36b" being 2036), or the strike-outs of a printed
// caption ("NIP / numer PESEL (niepotrzebne skreślić)"). The form document
// shows them for the user to fill; the paper form does not have them.
bool IsProgramOnly(const TStatement& s);

// The full analytic path of an item: the form's prefix and the item.
std::string FullPath(const TFormDescription& form, const std::string& item);

}  // namespace formgen

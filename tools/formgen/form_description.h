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

enum class TStatementKind { Page, Part, Section, Text, Row, Box, Check, Tick, Hidden };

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
  std::string Number;  // printed number of a position; letter of a part or section
  std::string Caption;
  TBoxType Type = TBoxType::Text;
  int Chars = 0;
  int Cells = 0;
  int Span = 1;
  int Field = 0;  // the field number when it differs from the printed number
  std::string Item;
  std::vector<TOption> Options;
  std::vector<TSubField> Subs;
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
  bool SpouseVariant = false;
  std::vector<TStatement> Body;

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

#pragma once
// The description laid out on A4 pages: every frame, bar, caption line,
// input field and check box with its place in 0.1 mm from the page's top
// left corner. Both the form project and the print definition are written
// from this one layout, so that they cannot disagree.
#include <string>
#include <vector>

#include "form_description.h"

namespace formgen {

inline constexpr int kPageWidth = 2100;
inline constexpr int kPageHeight = 2970;
inline constexpr int kMargin = 100;
// The smallest caption line: its font's em is above 6 pt (6 pt is 21.2
// units, Arial's cell is about 1.15 em).
inline constexpr int kCaptionLine = 25;

struct TRect {
  int X = 0, Y = 0, W = 0, H = 0;
  int Right() const { return X + W; }
  int Bottom() const { return Y + H; }
};

enum class TShade { None, Part, Section };
enum class TAlign { Left, Center, Right };

struct TFrame {
  int Page = 1;
  TRect R;
  TShade Shade = TShade::None;  // a filled bar without a frame line
  int Pen = 2;
  bool Printed = true;  // false: only the form document shows it
};

struct TLine {
  int Page = 1;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Printed = true;
};

struct TCaption {
  int Page = 1;
  TRect R;  // its height is the font's cell height
  std::string Text;
  bool Bold = false;
  TAlign Align = TAlign::Left;
  bool Printed = true;
};

struct TField {
  int Page = 1;
  TRect R;
  int Field = 0;       // the field number (the project's symbol)
  std::string Number;  // as printed
  TBoxType Type = TBoxType::Text;
  int Cells = 0;  // character cells of a comb field
  // An amount with grosze: its width in digit cells, the last two of them
  // the grosze cell behind the divider (0 for any other field).
  int DigitCells = 0;
  int Lines = 1;
  int MaxChars = 0;
  bool Hidden = false;
  std::string Item;  // full analytic path
  std::string Caption;
  std::string LinkSection;
  std::string LinkSymbols;
};

struct TCheck {
  int Page = 1;
  TRect R;  // a square
  int Field = 0;
  std::string Number;  // of the position ("6", "4a")
  int Option = 1;
  bool Group = false;  // one of a group (dependent) or a yes/no position
  std::string Item;
  std::string Caption;
  bool Printed = true;
};

// The strike-out of a word of a printed caption ("NIP" of "NIP / numer
// PESEL (niepotrzebne skreślić)"): a line through the word, drawn on paper
// when the program's own strike-out box of that word is ticked.
struct TStrike {
  int Page = 1;
  TRect R;  // the word's place on its caption line
  int Field = 0;
  int Option = 1;
  std::string Number;
};

// A row that holds only the program's own positions: on paper the rows
// below it on its page move up by its height.
struct TStrip {
  int Page = 1;
  int Y = 0, H = 0;
};

struct TFormLayout {
  int Pages = 0;
  // Where the flow stood when each page of the form document ended (index
  // 0 for page 1), and the pages that on paper go on on the page before.
  std::vector<int> PageEnds;
  std::vector<int> PaperContinued;
  std::vector<TStrike> Strikes;
  std::vector<TStrip> Strips;
  std::vector<TFrame> Frames;
  std::vector<TLine> Lines;
  std::vector<TCaption> Captions;
  std::vector<TField> Fields;
  std::vector<TCheck> Checks;
};

TFormLayout LayOut(const TFormDescription& form);
// The layout as the paper has it: what follows a strip of the program's own
// positions moved up over the strip, so that no blank strip is left, and a
// page marked to go on on paper placed below the page before it, where the
// flow would have put it. The form document keeps the strips for the user
// to fill them. A page that does not fit where it goes on is an error of
// the description.
TFormLayout PaperLayout(const TFormLayout& layout);

// The width a caption takes in Arial with a cell height of `height`, a
// little more than the font itself needs.
int TextWidth(const std::string& utf8, int height, bool bold);
// Where a word stands in a caption line: its offset from the line's left
// and its width, or nothing when the line does not hold the word whole
// (words end at blanks and slashes, "PIT-36" is not a word of "PIT-36S").
bool WordPlace(const std::string& line, const std::string& word, int height, int* x, int* w);
// Greedy word wrap to `width`; a word longer than the width stays whole.
std::vector<std::string> Wrap(const std::string& utf8, int width, int height, bool bold);

}  // namespace formgen

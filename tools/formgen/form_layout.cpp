#include "form_layout.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "shared/utf8.h"

namespace formgen {

namespace {

// Advance widths of Arial's printable ASCII characters, per 1000 of the em.
constexpr int kArialWidths[95] = {
    278, 278, 355, 556, 556, 889, 667,  191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '../
    556, 556, 556, 556, 556, 556, 556,  556, 556, 556,                                // 0..9
    278, 278, 584, 584, 584, 556, 1015,                                               // :..@
    667, 667, 722, 722, 667, 611, 778,  722, 278, 500, 667, 556, 833,                 // A..M
    722, 778, 667, 778, 722, 667, 611,  722, 667, 944, 667, 667, 611,                 // N..Z
    278, 278, 278, 469, 556, 333,                                                     // [..`
    556, 556, 500, 556, 556, 278, 556,  556, 222, 222, 500, 222, 833,                 // a..m
    556, 556, 556, 556, 333, 500, 278,  556, 500, 722, 500, 500, 500,                 // n..z
    334, 260, 334, 584};

int CharWidth(char32_t c) {
  switch (c) {
    case U'ą':
      return 556;
    case U'ć':
      return 500;
    case U'ę':
      return 556;
    case U'ł':
      return 222;
    case U'ń':
      return 556;
    case U'ó':
      return 556;
    case U'ś':
      return 500;
    case U'ź':
    case U'ż':
      return 500;
    case U'Ą':
      return 667;
    case U'Ć':
      return 722;
    case U'Ę':
      return 667;
    case U'Ł':
      return 556;
    case U'Ń':
      return 722;
    case U'Ó':
      return 778;
    case U'Ś':
      return 667;
    case U'Ź':
    case U'Ż':
      return 611;
    default:
      break;
  }
  if (c >= 32 && c < 127) return kArialWidths[c - 32];
  return 1000;  // anything else: an em, more than any letter
}

// Arial's em in its cell (ascent + descent of the OS/2 table, 1854 + 434
// units of 2048): the layout engine sizes a caption's font by its cell.
constexpr double kArialEmPerCell = 2048.0 / 2288.0;

constexpr int kPad = 5;
constexpr int kFieldHeight = 40;
constexpr int kCheckSize = 30;
constexpr int kCellWidth = 46;
constexpr int kPartBar = 40;
constexpr int kPartText = 30;
constexpr int kSectionBar = 34;
constexpr int kSectionText = 27;
constexpr int kGap = 3;         // between the last caption line and the field
constexpr int kOptionGap = 28;  // between the options of a check group
// A box at least this much wider than its input keeps its caption beside
// the input, as the official forms print a row of one amount.
constexpr int kBesideRoom = 560;
constexpr int kAmountWidth = 560;
// Two digit cells: the amounts' digits stand in cells of half this width.
constexpr int kGroszeWidth = 70;
constexpr int kZlotyLabel = 52;
// Seven digits of złoty (up to 9 999 999 zł) and two of grosze.
constexpr int kLeastDigitCells = 9;

bool RightAlignedInput(TBoxType t) {
  return t == TBoxType::Amount || t == TBoxType::AmountZl || t == TBoxType::Number ||
         t == TBoxType::Percent || t == TBoxType::Decimal;
}

struct TPlacer {
  const TFormDescription& Form;
  TFormLayout L;
  int Page = 0;
  int Y = kMargin;
  // The input field of each box statement, for the unprinted fields that
  // belong to it.
  std::map<const TStatement*, std::size_t> FieldOf;
  // The caption lines of each position ([first, last) in L.Captions).
  std::map<const TStatement*, std::pair<std::size_t, std::size_t>> CaptionsOf;

  int Width() const { return kPageWidth - 2 * kMargin; }
  void NewPage() {
    if (Page > 0) L.PageEnds.push_back(Y);
    ++Page;
    L.Pages = Page;
    Y = kMargin;
  }
  void Ensure(int height) {
    if (Y + height > kPageHeight - kMargin) NewPage();
  }

  void Title() {
    const int lineH = 32;
    int captionBottom = Y;
    if (!Form.Caption.empty()) {
      // The short caption large in the corner, on more lines when long.
      const bool oneLine = TextWidth(Form.Caption, 56, true) <= 400;
      const int h = oneLine ? 56 : 34;
      for (const std::string& line : Wrap(Form.Caption, 400, h, true)) {
        L.Captions.push_back({Page, {kMargin, captionBottom, 400, h}, line, true, TAlign::Left});
        captionBottom += h;
      }
    }
    std::vector<std::string> lines = Wrap(Form.Title, Width() - 420, lineH, true);
    int y = Y;
    for (const std::string& line : lines) {
      L.Captions.push_back(
          {Page, {kMargin + 420, y, Width() - 420, lineH}, line, true, TAlign::Center});
      y += lineH;
    }
    if (!Form.Subtitle.empty()) {
      L.Captions.push_back(
          {Page, {kMargin + 420, y, Width() - 420, 30}, Form.Subtitle, true, TAlign::Center});
      y += 30;
    }
    Y = std::max(y, captionBottom) + 8;
  }

  void Bar(const TStatement& s, bool part) {
    const int barH = part ? kPartBar : kSectionBar;
    const int textH = part ? kPartText : kSectionText;
    const std::string text = s.Number + ". " + s.Caption;
    std::vector<std::string> lines = Wrap(text, Width() - 2 * kPad, textH, true);
    const int h = std::max(barH, static_cast<int>(lines.size()) * textH + 2 * kPad);
    Ensure(h + 80);  // keep a heading with what follows it
    L.Frames.push_back({Page, {kMargin, Y, Width(), h}, part ? TShade::Part : TShade::Section, 0});
    int y = Y + (h - static_cast<int>(lines.size()) * textH) / 2;
    for (const std::string& line : lines) {
      L.Captions.push_back(
          {Page, {kMargin + kPad, y, Width() - 2 * kPad, textH}, line, true, TAlign::Left});
      y += textH;
    }
    Y += h;
  }

  void SmallPrint(const TStatement& s) {
    std::vector<std::string> lines = Wrap(s.Caption, Width() - 2 * kPad, kCaptionLine, false);
    const int h = static_cast<int>(lines.size()) * kCaptionLine + 2 * kGap;
    Ensure(h);
    int y = Y + kGap;
    for (const std::string& line : lines) {
      L.Captions.push_back(
          {Page, {kMargin + kPad, y, Width() - 2 * kPad, kCaptionLine}, line, false, TAlign::Left});
      y += kCaptionLine;
    }
    Y += h;
  }

  // What one position of a row holds, placed relative to its box's corner.
  struct TCell {
    int Height = 0;
    std::vector<TCaption> Captions;
    std::vector<TField> Fields;
    std::vector<TCheck> Checks;
    std::vector<TLine> Lines;
    std::vector<TFrame> Frames;
  };

  // The caption lines of a position from (x, y) in `w`; answers the width
  // of the last line.
  int CaptionLines(TCell& c, const std::string& text, int x, int y, int w, int* height) {
    int n = 0;
    int last = 0;
    for (const std::string& line : Wrap(text, w, kCaptionLine, false)) {
      c.Captions.push_back(
          {0, {x, y + n * kCaptionLine, w, kCaptionLine}, line, false, TAlign::Left});
      last = TextWidth(line, kCaptionLine, false);
      ++n;
    }
    *height = n * kCaptionLine;
    return last;
  }

  TCell BoxCell(const TStatement& s, int w) {
    TCell c;
    const int inner = w - 2 * kPad;
    TField f;
    f.Field = s.Field != 0 ? s.Field : FieldNumberOf(s.Number);
    f.Number = s.Number;
    f.Type = s.Type;
    f.Item = FullPath(Form, s.Item);
    f.Caption = s.Caption;
    f.LinkSymbols = s.LinkSymbols;
    const std::string caption = s.Number + ". " + s.Caption;
    const bool amount = s.Type == TBoxType::Amount || s.Type == TBoxType::AmountZl;
    // The digit cells of an amount with grosze: as wide as the official
    // form's where the box has room, narrower where many amounts share a
    // row, so that seven digits of złoty and the grosze always fit.
    const int digitW = std::min(kGroszeWidth / 2, std::min(inner, kAmountWidth) / kLeastDigitCells);
    const int grW = s.Type == TBoxType::Amount ? 2 * digitW : 0;
    // The złoty and grosze cells are named above the field's right end.
    auto currencyLabels = [&](int fx, int fw, int y) {
      c.Captions.push_back({0,
                            {fx + fw - grW - kZlotyLabel - 8, y, kZlotyLabel, kCaptionLine},
                            "zł",
                            false,
                            TAlign::Right});
      if (grW > 0) {
        c.Captions.push_back(
            {0, {fx + fw - grW + 8, y, grW - 16, kCaptionLine}, "gr", false, TAlign::Center});
      }
    };
    const int labelsW = amount ? grW + kZlotyLabel + 16 : 0;
    int fieldW = 0;
    if (amount) fieldW = std::min(inner, kAmountWidth);
    if (!amount && RightAlignedInput(s.Type) && s.Cells == 0) fieldW = std::min(inner, 420);
    if (fieldW > 0 && inner - fieldW >= kBesideRoom) {
      // The caption on the left, the input on the right, both ending on the
      // box's last line.
      const int fx = w - kPad - fieldW;
      int captionH = 0;
      CaptionLines(c, caption, kPad, kPad, fx - kPad - 16, &captionH);
      const int inputH = kFieldHeight + (amount ? kCaptionLine : 0);
      const int bottom = kPad + std::max(captionH, inputH);
      f.R = {fx, bottom - kFieldHeight, fieldW, kFieldHeight};
      if (amount) currencyLabels(fx, fieldW, f.R.Y - kCaptionLine);
    } else {
      int captionH = 0;
      const int last = CaptionLines(c, caption, kPad, kPad, inner, &captionH);
      int y = kPad + captionH;
      if (amount) {
        const int fx = w - kPad - fieldW;
        // The labels share the caption's last line when it leaves room.
        const bool shared = kPad + last + 12 <= fx + fieldW - labelsW;
        if (!shared) y += kCaptionLine;
        currencyLabels(fx, fieldW, y - kCaptionLine);
        y += kGap;
        f.R = {fx, y, fieldW, kFieldHeight};
      } else {
        y += kGap;
        int cells = s.Cells;
        if (s.Type == TBoxType::Date && cells == 0) cells = 10;
        if (s.Type == TBoxType::Id && cells == 0) cells = std::max(1, s.Chars);
        if (cells > 0 && s.Type != TBoxType::Text) {
          const int cw = std::min(kCellWidth, inner / cells);
          f.Cells = cells;
          f.MaxChars = cells;
          f.R = {kPad, y, cw * cells, kFieldHeight};
        } else if (s.Type == TBoxType::Text) {
          const int perLine = std::max(1, inner / 24);
          f.MaxChars = s.Chars;
          f.Lines = s.Chars > perLine ? std::min(3, (s.Chars + perLine - 1) / perLine) : 1;
          f.R = {kPad, y, inner, kFieldHeight * f.Lines};
        } else {
          f.R = {w - kPad - fieldW, y, fieldW, kFieldHeight};
        }
      }
    }
    if (grW > 0) {
      // The amount is written a digit to a cell, the grosze cell being two
      // of them: the grosze land behind the divider and the złoty before
      // it, whatever the font, rather than a right-aligned text running
      // across the divider.
      const int cw = digitW;
      f.DigitCells = f.R.W / cw;
      f.R.X += f.R.W - f.DigitCells * cw;
      f.R.W = f.DigitCells * cw;
      // The divider stops a pen's width above the frame's bottom line: a
      // vertical line is drawn that much lower than it ends.
      c.Lines.push_back({0, f.R.Right() - grW, f.R.Y, f.R.Right() - grW, f.R.Bottom() - 2});
    }
    c.Frames.push_back({0, f.R, TShade::None, 2});
    c.Fields.push_back(f);
    c.Height = f.R.Bottom() + kPad;
    return c;
  }

  // A box of the tax office: its number and caption over a shaded input
  // as tall as a field, which the program neither fills nor prints into.
  TCell OfficeCell(const TStatement& s, int w) {
    TCell c;
    int captionH = 0;
    CaptionLines(c, s.Number + ". " + s.Caption, kPad, kPad, w - 2 * kPad, &captionH);
    const TRect input{kPad, kPad + captionH + kGap, w - 2 * kPad, kFieldHeight};
    c.Frames.push_back({0, input, TShade::Section, 0});
    c.Height = input.Bottom() + kPad;
    return c;
  }

  TCell CheckCell(const TStatement& s, int w) {
    TCell c;
    const int inner = w - 2 * kPad;
    const int field = s.Field != 0 ? s.Field : FieldNumberOf(s.Number);
    if (s.Kind == TStatementKind::Tick) {
      const int textW = inner - kCheckSize - 12;
      int h = 0;
      CaptionLines(c, s.Number + ". " + s.Caption, kPad, kPad, textW, &h);
      TCheck k{0,
               {kPad + textW + 12, kPad, kCheckSize, kCheckSize},
               field,
               s.Number,
               1,
               false,
               FullPath(Form, s.Item),
               s.Caption};
      c.Checks.push_back(k);
      c.Height = kPad + std::max(h, kCheckSize) + kPad;
      return c;
    }
    // Options flow left to right, each as wide as its caption needs; all of
    // them follow the group's caption on its last line when they fit there.
    auto optionWidth = [&](const TOption& o) {
      const int natural = TextWidth(o.Number + ". " + o.Caption, kCaptionLine, false) + 4;
      return kCheckSize + 8 + std::min(natural, inner - kCheckSize - 8);
    };
    int y = kPad;
    int x = kPad;
    int lineH = 0;
    if (!s.Caption.empty()) {
      int h = 0;
      const int last = CaptionLines(c, s.Number + ". " + s.Caption, kPad, kPad, inner, &h);
      int all = 0;
      for (const TOption& o : s.Options) all += optionWidth(o) + kOptionGap;
      if (kPad + last + kOptionGap + all - kOptionGap <= kPad + inner) {
        y = kPad + h - kCaptionLine;
        x = kPad + last + kOptionGap;
        lineH = kCaptionLine;
      } else {
        y = kPad + h + kGap;
      }
    }
    for (const TOption& o : s.Options) {
      const std::string text = o.Number + ". " + o.Caption;
      const int itemW = optionWidth(o);
      const int textW = itemW - kCheckSize - 8;
      if (x > kPad && x + itemW > kPad + inner) {
        y += lineH + kGap;
        x = kPad;
        lineH = 0;
      }
      TCheck k{0,    {x, y, kCheckSize, kCheckSize}, field,    s.Number, std::stoi(o.Number),
               true, FullPath(Form, o.Item),         o.Caption};
      c.Checks.push_back(k);
      int h = 0;
      CaptionLines(c, text, x + kCheckSize + 8, y + 2, textW, &h);
      lineH = std::max(lineH, std::max(kCheckSize, h + 2));
      x += itemW + kOptionGap;
    }
    c.Height = y + lineH + kPad;
    return c;
  }

  void Row(std::vector<const TStatement*>& row) {
    if (row.empty()) return;
    int spans = 0;
    for (const TStatement* s : row) spans += s->Span;
    std::vector<TCell> cells;
    std::vector<int> xs, ws;
    int x = kMargin;
    int used = 0;
    int height = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
      used += row[i]->Span;
      const int right = kMargin + Width() * used / spans;
      const int w = right - x;
      cells.push_back(row[i]->Kind == TStatementKind::Box      ? BoxCell(*row[i], w)
                      : row[i]->Kind == TStatementKind::Office ? OfficeCell(*row[i], w)
                                                               : CheckCell(*row[i], w));
      height = std::max(height, cells.back().Height);
      xs.push_back(x);
      ws.push_back(w);
      x = right;
    }
    Ensure(height);
    if (std::all_of(row.begin(), row.end(), [](const TStatement* s) { return IsProgramOnly(*s); }))
      L.Strips.push_back({Page, Y, height});
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const int dx = xs[i], dy = Y;
      TCell& c = cells[i];
      // The program's own positions stand in the form document only.
      const bool printed = !IsProgramOnly(*row[i]);
      L.Frames.push_back({Page, {dx, dy, ws[i], height}, TShade::None, 2, printed});
      for (TFrame f : c.Frames) {
        f.Page = Page;
        f.R.X += dx;
        f.R.Y += dy;
        f.Printed = printed;
        L.Frames.push_back(f);
      }
      const std::size_t firstCaption = L.Captions.size();
      for (TCaption t : c.Captions) {
        t.Page = Page;
        t.R.X += dx;
        t.R.Y += dy;
        t.Printed = printed;
        L.Captions.push_back(t);
      }
      CaptionsOf[row[i]] = {firstCaption, L.Captions.size()};
      for (TField f : c.Fields) {
        f.Page = Page;
        f.R.X += dx;
        f.R.Y += dy;
        FieldOf[row[i]] = L.Fields.size();
        L.Fields.push_back(f);
      }
      for (TCheck k : c.Checks) {
        k.Page = Page;
        k.R.X += dx;
        k.R.Y += dy;
        k.Printed = printed;
        L.Checks.push_back(k);
      }
      for (TLine l : c.Lines) {
        l.Page = Page;
        l.X1 += dx;
        l.X2 += dx;
        l.Y1 += dy;
        l.Y2 += dy;
        l.Printed = printed;
        L.Lines.push_back(l);
      }
    }
    Y += height;
    row.clear();
  }

  // Positions kept in the data without a place on the paper, and the
  // sub-fields a box's editor shows: fields that are not printed. Each
  // stands where its value belongs, so that a message about it leads to
  // that place: a sub-field on its box, a kept position on the printed
  // position before it (the top of the first page when there is none).
  void Unprinted(const TStatement& s, const TStatement* printedBefore) {
    TRect place{kMargin, kMargin, 10, 10};
    int page = 1;
    const TStatement* owner = s.Kind == TStatementKind::Hidden ? printedBefore : &s;
    if (const auto at = owner ? FieldOf.find(owner) : FieldOf.end(); at != FieldOf.end()) {
      place = L.Fields[at->second].R;
      page = L.Fields[at->second].Page;
    }
    auto add = [&](int field, const std::string& number, TBoxType type, const std::string& item,
                   const std::string& caption) {
      TField f;
      f.Page = page;
      f.R = place;
      f.Field = field;
      f.Number = number;
      f.Type = type;
      f.Hidden = true;
      f.Item = FullPath(Form, item);
      f.Caption = caption;
      L.Fields.push_back(f);
    };
    if (s.Kind == TStatementKind::Hidden) {
      add(s.Field != 0 ? s.Field : FieldNumberOf(s.Number), s.Number, s.Type, s.Item, {});
      L.Fields.back().LinkSection = s.LinkSection;
      L.Fields.back().LinkSymbols = s.LinkSymbols;
    }
    for (const TSubField& sub : s.Subs)
      add(FieldNumberOf(sub.Name), sub.Name, sub.Type, sub.Item, sub.Caption);
  }

  // The words a strike-out group crosses out: each option names its word
  // ("NIP", "skreślić PIT-36"), which stands in the caption of the box the
  // group follows, else in another caption of the same page (the form's
  // symbol in the corner).
  void Strikes(const TStatement& s, const TStatement* boxBefore) {
    if (s.Kind != TStatementKind::Check || !IsProgramOnly(s)) return;
    if ((s.Field != 0 ? s.Field : FieldNumberOf(s.Number)) >= 1000) return;
    int page = 0;
    for (const TCheck& k : L.Checks)
      if (k.Number == s.Number) page = k.Page;
    for (const TOption& o : s.Options) {
      std::string word = o.Caption;
      static const std::string kVerb = "skreślić ";
      if (word.rfind(kVerb, 0) == 0) word.erase(0, kVerb.size());
      const auto find = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
          const TCaption& c = L.Captions[i];
          int x = 0, w = 0;
          if (c.Page != page || !c.Printed || !WordPlace(c.Text, word, c.R.H, &x, &w)) continue;
          L.Strikes.push_back({page,
                               {c.R.X + x, c.R.Y, w, c.R.H},
                               s.Field != 0 ? s.Field : FieldNumberOf(s.Number),
                               std::stoi(o.Number),
                               s.Number});
          return true;
        }
        return false;
      };
      bool found = false;
      if (const auto at = boxBefore ? CaptionsOf.find(boxBefore) : CaptionsOf.end();
          at != CaptionsOf.end())
        found = find(at->second.first, at->second.second);
      if (!found) find(0, L.Captions.size());
    }
  }
};

}  // namespace

int TextWidth(const std::string& utf8, int height, bool bold) {
  // Qt gives Arial's cell (ascent + descent) about 1.15 em; dividing by
  // less overstates the em, so that the real text is never wider.
  long long units = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const vaxo::Utf8Char c = vaxo::DecodeUtf8(utf8, i);
    units += CharWidth(c.code_point);
    i += c.length;
  }
  const double em = height / 1.10;
  return static_cast<int>(units * em / 1000.0 * (bold ? 1.12 : 1.04)) + 2;
}

bool WordPlace(const std::string& line, const std::string& word, int height, int* x, int* w) {
  if (word.empty()) return false;
  const auto separator = [](char c) { return c == ' ' || c == '/'; };
  for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at > 0 && !separator(line[at - 1])) || (end < line.size() && !separator(line[end])))
      continue;
    // Where the glyphs stand, not the room a caption is given: the plain
    // advance widths at the em the printed cell gives (TextWidth overstates
    // on purpose; Arial's bold advances are the regular ones for these
    // letters), and the strike a little longer than the word each side.
    const auto advance = [&](const std::string& text) {
      long long units = 0;
      for (std::size_t i = 0; i < text.size();) {
        const vaxo::Utf8Char c = vaxo::DecodeUtf8(text, i);
        units += CharWidth(c.code_point);
        i += c.length;
      }
      return static_cast<int>(units * (height * kArialEmPerCell) / 1000.0);
    };
    const int over = height / 5;
    *x = advance(line.substr(0, at)) - over;
    *w = advance(word) + 2 * over;
    return true;
  }
  return false;
}

TFormLayout PaperLayout(const TFormLayout& layout) {
  TFormLayout paper = layout;
  paper.Strips.clear();
  paper.PaperContinued.clear();
  const auto up = [&](int page, int y) {
    int by = 0;
    for (const TStrip& s : layout.Strips)
      if (s.Page == page && s.Y + s.H <= y) by += s.H;
    return y - by;
  };
  // Each page of the document goes onto a sheet, at a shift down from where
  // it stands on its own page.
  std::vector<int> sheet(layout.Pages + 1, 0), shift(layout.Pages + 1, 0);
  std::vector<int> lowest(layout.Pages + 1, kMargin);
  const auto reach = [&](int page, int bottom) { lowest[page] = std::max(lowest[page], bottom); };
  for (const TFrame& f : layout.Frames) reach(f.Page, up(f.Page, f.R.Y) + f.R.H);
  for (const TCaption& c : layout.Captions) reach(c.Page, up(c.Page, c.R.Y) + c.R.H);
  for (const TField& f : layout.Fields) reach(f.Page, up(f.Page, f.R.Y) + f.R.H);
  for (const TCheck& k : layout.Checks) reach(k.Page, up(k.Page, k.R.Y) + k.R.H);
  int sheets = 0;
  int flow = kMargin;  // where the flow stands on the current sheet
  for (int page = 1; page <= layout.Pages; ++page) {
    const bool continues = std::find(layout.PaperContinued.begin(), layout.PaperContinued.end(),
                                     page) != layout.PaperContinued.end();
    if (continues && sheets > 0) {
      sheet[page] = sheets;
      shift[page] = flow - kMargin;
      if (lowest[page] + shift[page] > kPageHeight - kMargin)
        throw std::runtime_error("page " + std::to_string(page) +
                                 " does not fit on paper below the page before it");
    } else {
      sheet[page] = ++sheets;
    }
    const int end = page - 1 < static_cast<int>(layout.PageEnds.size()) ? layout.PageEnds[page - 1]
                                                                        : kPageHeight - kMargin;
    flow = up(page, end) + shift[page];
  }
  paper.Pages = sheets;
  const auto place = [&](int& page, int& y) {
    y = up(page, y) + shift[page];
    page = sheet[page];
  };
  for (TFrame& f : paper.Frames) place(f.Page, f.R.Y);
  for (TCaption& c : paper.Captions) place(c.Page, c.R.Y);
  for (TField& f : paper.Fields) place(f.Page, f.R.Y);
  for (TCheck& k : paper.Checks) place(k.Page, k.R.Y);
  for (TStrike& k : paper.Strikes) place(k.Page, k.R.Y);
  for (TLine& l : paper.Lines) {
    int page = l.Page;
    place(page, l.Y2);
    place(l.Page, l.Y1);
  }
  return paper;
}

std::vector<std::string> Wrap(const std::string& utf8, int width, int height, bool bold) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t sp = utf8.find(' ', i);
    const std::string word = utf8.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
    i = sp == std::string::npos ? utf8.size() : sp + 1;
    if (word.empty()) continue;
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (line.empty() || TextWidth(candidate, height, bold) <= width) {
      line = candidate;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

TFormLayout LayOut(const TFormDescription& form) {
  TPlacer p{form, {}, 0, kMargin, {}, {}};
  std::vector<const TStatement*> row;
  bool titled = false;
  for (const TStatement& s : form.Body) {
    switch (s.Kind) {
      case TStatementKind::Page:
        p.Row(row);
        p.NewPage();
        if (s.PaperContinues) p.L.PaperContinued.push_back(p.Page);
        if (!titled) {
          p.Title();
          titled = true;
        }
        break;
      case TStatementKind::Part:
      case TStatementKind::Section:
        p.Row(row);
        p.Bar(s, s.Kind == TStatementKind::Part);
        break;
      case TStatementKind::Text:
        p.Row(row);
        p.SmallPrint(s);
        break;
      case TStatementKind::Row:
        p.Row(row);
        break;
      case TStatementKind::Box:
      case TStatementKind::Check:
      case TStatementKind::Tick:
      case TStatementKind::Office:
        row.push_back(&s);
        break;
      case TStatementKind::Hidden:
        break;
    }
  }
  p.Row(row);
  p.L.PageEnds.push_back(p.Y);
  const TStatement* printedBefore = nullptr;
  for (const TStatement& s : form.Body) {
    p.Unprinted(s, printedBefore);
    if (s.Kind == TStatementKind::Box) printedBefore = &s;
  }
  // A caption's box is as wide as its text: the page panel spreads a text
  // over the whole width of its box.
  for (TCaption& c : p.L.Captions) {
    const int w = std::min(c.R.W, TextWidth(c.Text, c.R.H, c.Bold));
    if (c.Align == TAlign::Center) c.R.X += (c.R.W - w) / 2;
    if (c.Align == TAlign::Right) c.R.X += c.R.W - w;
    c.R.W = w;
  }
  // Words are found where the captions finally stand.
  printedBefore = nullptr;
  for (const TStatement& s : form.Body) {
    p.Strikes(s, printedBefore);
    if (s.Kind == TStatementKind::Box) printedBefore = &s;
  }
  return p.L;
}

}  // namespace formgen

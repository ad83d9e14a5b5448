#include "form_writers.h"

#include <QCryptographicHash>
#include <QUuid>
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <stdexcept>

#include "shared/codepage1250.h"
#include "shared/crc32.h"
#include "shared/document_container.h"

namespace formgen {

namespace {

// The colour table of the definitions: 1 black, 2 the shade of a section,
// 3 the shade of a part, 4 white.
constexpr const char* kColours[] = {"1=0", "2=15132390", "3=13421772", "4=16777215"};

std::string Num(int v) { return std::to_string(v); }

// How far inside its frame a field's value stands, in 0.1 mm: the form
// document reads a field that is not a row of character cells 1 mm inside
// its place on each side.
constexpr int kValueInset = 10;

int TypPola(TBoxType t) {
  switch (t) {
    case TBoxType::Amount:
    case TBoxType::AmountZl:
      return 1;
    case TBoxType::Percent:
    case TBoxType::Decimal:
      return 2;
    case TBoxType::Number:
      return 3;
    case TBoxType::Date:
      return 4;
    case TBoxType::Text:
    case TBoxType::Id:
      return 0;
  }
  return 0;
}

bool RightAligned(TBoxType t) {
  return t == TBoxType::Amount || t == TBoxType::AmountZl || t == TBoxType::Percent ||
         t == TBoxType::Decimal || t == TBoxType::Number;
}

void Rect(std::vector<std::string>& out, const TRect& r) {
  out.push_back("P1.X=" + Num(r.X));
  out.push_back("P1.Y=" + Num(r.Y));
  out.push_back("SZER=" + Num(r.W));
  out.push_back("WYS=" + Num(r.H));
}

std::string Xml(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A quoted item of a comma list ("" stands for a quote).
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return Xml(out + "\"");
}

std::string R100(const TRect& r) {
  return Num(r.X * 10) + "," + Num(r.Y * 10) + "," + Num(r.Right() * 10) + "," +
         Num(r.Bottom() * 10);
}

std::string Md5Hex(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Md5)
      .toHex()
      .toUpper()
      .toStdString();
}

// A text in the platform's text form syntax: printable ASCII in quotes,
// everything else as "#" and its code.
std::string FmxString(const std::string& utf8) {
  const QString text = QString::fromStdString(utf8);
  std::string out;
  bool open = false;
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    if (c >= 32 && c < 127) {
      if (!open) out += '\'';
      open = true;
      out += c == '\'' ? std::string("''") : std::string(1, static_cast<char>(c));
    } else {
      if (open) out += '\'';
      open = false;
      out += "#" + Num(c);
    }
  }
  if (open) out += '\'';
  return out.empty() ? "''" : out;
}

// A box of character cells as the official form prints it: a frame per
// cell, and the value one character a cell, a little smaller than the cell.
template <typename TNextId, typename TLayer>
std::string CellField(const TField& f, TNextId& next, TLayer& layer, std::string& graphic) {
  const int cw = f.R.W / f.Cells;
  std::string x = layer(false);
  for (int i = 0; i < f.Cells; ++i)
    x += "<RC ID=\"" + next() + "\"><R>" + R100({f.R.X + i * cw, f.R.Y, cw, f.R.H}) + "</R></RC>";
  const int glyph = f.R.H * 7 / 10;
  const int top = f.R.Y + (f.R.H - glyph) / 2;
  std::string xy = Num(cw * 10) + "," + Num(glyph * 10);
  for (int i = 0; i < f.Cells; ++i) xy += "," + Num((f.R.X + i * cw) * 10) + "," + Num(top * 10);
  x += layer(true);
  graphic = next();
  return x + "<CL ID=\"" + graphic + "\"><XY>" + xy + "</XY></CL>";
}

}  // namespace

std::vector<TVariant> Variants(const TFormDescription& form) {
  std::vector<TVariant> v{{form.ResourceStem(), false}};
  if (form.SpouseVariant) v.push_back({form.ResourceStem() + "_M", true});
  return v;
}

std::vector<std::string> QrdLines(const TFormDescription& form, const TFormLayout& layout,
                                  const TVariant& variant) {
  std::vector<std::string> o;
  o.push_back("[KOLORY]");
  // Every line of the colour sections is a number: no end mark there.
  for (const char* c : kColours) o.push_back(c);
  o.push_back("[KOLORYDEF]");
  for (const char* c : {"1=1", "2=1", "3=1", "4=1"}) o.push_back(c);
  o.push_back("[OPIS]");
  o.push_back("SYMBOL=" + variant.Symbol);
  o.push_back("OPIS=" + form.Title + (form.Subtitle.empty() ? "" : " " + form.Subtitle));
  o.push_back("OPISK=" + form.Caption);
  if (variant.Spouse) o.push_back("OPISK2=" + form.Caption + " (małżonek)");
  o.push_back("WEWNRWZORU=" + form.Version);
  o.push_back("*");
  o.push_back("[PARAM]");
  o.push_back("FORMATDATY=dd-MM-yyyy");
  o.push_back("*");
  o.push_back("[FORMULARZ]");
  for (int page = 1; page <= layout.Pages; ++page) {
    o.push_back("[KARTKA]");
    o.push_back("NRSTR=" + Num(page));
    Rect(o, {0, 0, kPageWidth, kPageHeight});
    o.push_back("*");
    for (const TFrame& f : layout.Frames) {
      if (f.Page != page) continue;
      if (f.Shade != TShade::None) {
        o.push_back("[OBSZAR]");
        o.push_back("NRSTR=" + Num(page));
        Rect(o, f.R);
        o.push_back(std::string("NRKOLORU=") + (f.Shade == TShade::Part ? "3" : "2"));
      } else {
        o.push_back("[PROSTOKAT]");
        o.push_back("NRSTR=" + Num(page));
        Rect(o, f.R);
        o.push_back("GR=" + Num(f.Pen));
        o.push_back("NRKOLORU=1");
        o.push_back("TYPWYPEL=1");
      }
      o.push_back("*");
    }
    for (const TLine& l : layout.Lines) {
      if (l.Page != page) continue;
      o.push_back("[KRESKA]");
      o.push_back("NRSTR=" + Num(page));
      o.push_back("P1.X=" + Num(l.X1));
      o.push_back("P1.Y=" + Num(l.Y1));
      o.push_back("P2.X=" + Num(l.X2));
      o.push_back("P2.Y=" + Num(l.Y2));
      o.push_back("GR=2");
      o.push_back("NRKOLORU=1");
      o.push_back("*");
    }
    for (const TCaption& t : layout.Captions) {
      if (t.Page != page) continue;
      o.push_back("[NAPIS]");
      o.push_back("NRSTR=" + Num(page));
      Rect(o, t.R);
      o.push_back("NAPIS=" + t.Text);
      o.push_back("CZCIONKA=Arial");
      o.push_back(std::string("WYR=") + (t.Align == TAlign::Left     ? "0"
                                         : t.Align == TAlign::Center ? "1"
                                                                     : "2"));
      if (t.Bold) o.push_back("GR=700");
      o.push_back("*");
    }
    for (const TField& f : layout.Fields) {
      if (f.Page != page) continue;
      o.push_back("[POLE]");
      o.push_back("NRSTR=" + Num(page));
      o.push_back("NRP=" + Num(f.Field));
      o.push_back("NRTX=" + f.Number);
      o.push_back("TYPPOLA=" + Num(TypPola(f.Type)));
      Rect(o, f.R);
      if (!f.Caption.empty()) o.push_back("NAPIS=" + f.Caption);
      o.push_back(std::string("WYR=") + (RightAligned(f.Type) ? "2" : "0"));
      if (f.Type == TBoxType::Amount || f.Type == TBoxType::Percent || f.Type == TBoxType::Decimal)
        o.push_back("DOKL=2");
      if (f.Type == TBoxType::AmountZl || f.Type == TBoxType::Number) o.push_back("DOKL=0");
      // The form document moves whole złoty 1.4 mm to the right, onto the
      // ",00" a paper form prints after them; this form prints none, so
      // the margin gives the move back, and the last digit ends a little
      // inside the value's place, as the amounts with grosze do.
      if (f.Type == TBoxType::AmountZl) o.push_back("WSPMARG=20");
      if (f.DigitCells > 0) {
        // One character a cell, the decimal comma dropped by the amount's
        // mask: the grosze fill the last two cells.
        o.push_back("MAXZNAKOW=" + Num(f.DigitCells));
        o.push_back("CZYROWNO=1");
        o.push_back("TYPDAN=1");
      } else if (f.Cells > 0) {
        o.push_back("MAXZNAKOW=" + Num(f.Cells));
        o.push_back("GRKRATKI=2");
        o.push_back("CZYROWNO=1");
      } else if (f.MaxChars > 0) {
        o.push_back("MAXZNAKOW=" + Num(f.MaxChars));
      }
      if (f.Lines > 1) o.push_back("MAXLINII=" + Num(f.Lines));
      if (f.Hidden) o.push_back("UKRYTE=1");
      if (!f.LinkSection.empty()) o.push_back("NSEKCJI=" + f.LinkSection);
      if (!f.LinkSymbols.empty()) o.push_back("SYMBOL1=" + f.LinkSymbols);
      o.push_back("*");
    }
    for (const TCheck& k : layout.Checks) {
      if (k.Page != page) continue;
      o.push_back("[PRZELACZNIK]");
      o.push_back("NRSTR=" + Num(page));
      o.push_back("NRP=" + Num(k.Field));
      o.push_back("NRPRZEL=" + Num(k.Option));
      o.push_back("NRTX=" + k.Number);
      o.push_back(std::string("TYP=") + (k.Group ? "0" : "1"));
      Rect(o, k.R);
      if (!k.Caption.empty()) o.push_back("NAPIS=" + k.Caption);
      o.push_back("*");
    }
  }
  return o;
}

std::string QrdHeader(const TVariant& variant, const std::string& date) {
  return ".QRD_V_1.0.0#D=" + date + "#S=" + variant.Symbol + "#U=1##";
}

std::string ProjectFileId(const TVariant& variant, const std::string& date) {
  std::string digits;
  for (char c : date)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  return digits + std::to_string(vaxo::TCRC32::Of(variant.Symbol));
}

std::string ProjectImage(const TFormDescription& form, const TFormLayout& layout,
                         const TVariant& variant, const std::string& date) {
  auto container = vaxo::TK3VFile::CreateInMemory();
  // A container names itself by the writing module and the moment unless
  // told otherwise; a generated project is named by what it holds, so that
  // the same description gives the same bytes at every build.
  container->SetIdFile(ProjectFileId(variant, date));
  container->Clear();
  // The project's information block: read and passed over by the loader.
  container->AddBlock(".INF_V_1.0.0#S=" + variant.Symbol + "##\n", true, {}, true, "INF");
  // The definition is code page 1250 text with CR LF line ends.
  std::string text = QrdHeader(variant, date) + "\r\n";
  for (const std::string& line : QrdLines(form, layout, variant)) text += line + "\r\n";
  container->AddBlock(vaxo::Utf8ToCp1250(text), true, {}, true, "QRD");
  return container->Image();
}

std::string PrintDefinition(const TFormDescription& form, const TFormLayout& screen,
                            const TVariant& variant) {
  // A layout the paper cannot hold is the description's fault: name it.
  const TFormLayout layout = [&] {
    try {
      return PaperLayout(screen);
    } catch (const std::exception& e) {
      throw std::runtime_error(form.File + ": " + e.what());
    }
  }();
  int id = 0;
  auto next = [&] { return Num(++id); };
  std::string x = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>";
  x += "<FDEF SYMBOL=\"" + Xml(variant.Symbol) + "\" VERSION=\"FORMUL3\">";
  x += "<DC>\",\"</DC><TC>\" \"</TC>";
  x += "<C>" + Quoted(form.Title) + "</C>";
  x += "<SC>" + Quoted(form.Caption) + "</SC>";
  x += "<FFSC>" + Quoted(form.Caption) + "</FFSC>";
  x += "<FFS>" + Quoted(form.Family.empty() ? form.Symbol : form.Family) + "</FFS>";
  // The print definition numbers its form version as a whole number: a
  // version with a letter ("8D", the PIT-2K's) gives its number.
  const std::string number = form.Version.substr(0, form.Version.find_first_not_of("0123456789"));
  x += "<FV>" + Quoted(number.empty() ? std::string("0") : number) + "</FV>";
  x += "\n<GRAPH>";
  // The mark of a ticked box: its two diagonals.
  const std::string cross = next();
  const std::string down = next();
  const std::string up = next();
  x += "<FD ID=\"" + cross + "\"><PL ID=\"" + down + "\"><XY>0,0,340,340</XY></PL><PL ID=\"" + up +
       "\"><XY>0,340,340,0</XY></PL></FD>";

  std::map<const TField*, std::string> fieldGraphic;
  std::map<const TCheck*, std::string> checkGraphic;
  std::map<const TStrike*, std::string> strikeGraphic;
  // A draw places its figure at its corner as drawn, not stretched: each
  // strike is a figure of its word's length, through the middle of the
  // letters (a little below the middle of the cell).
  std::map<const TStrike*, std::string> strikeFigure;
  for (const TStrike& k : layout.Strikes) {
    const std::string figure = next();
    strikeFigure[&k] = figure;
    const int y = k.R.H * 10 * 55 / 100;
    x += "<FD ID=\"" + figure + "\"><PL ID=\"" + next() + "\"><XY>0," + Num(y) + "," +
         Num(k.R.W * 10) + "," + Num(y) + "</XY></PL></FD>";
  }
  std::vector<std::string> pageIds;
  for (int page = 1; page <= layout.Pages; ++page) {
    const std::string pd = next();
    pageIds.push_back(pd);
    x += "\n<PD ID=\"" + pd + "\"><R>0,0,21000,29700</R>";
    x += "<FN ID=\"" + next() + "\"><N>Arial</N></FN>";
    // Two layers the print window lists under "Drukowane warstwy": the
    // form's own drawing ("Tło"), which a user printing onto a blank
    // official form leaves out, and the values ("Dane"). A layer stays
    // chosen for the elements after it.
    bool dataLayer = false;
    auto layer = [&](bool data) -> std::string {
      if (data == dataLayer) return {};
      dataLayer = data;
      return data ? "<LY ID=\"" + next() + "\"><S>dt</S><CP>Dane</CP></LY>"
                  : "<LY ID=\"" + next() + "\"><S>tl</S><CP>Tło</CP></LY>";
    };
    x += "<LY ID=\"" + next() + "\"><S>tl</S><CP>Tło</CP></LY>";
    // The layout engine measures a page by what stands on it: an empty label
    // over the whole sheet keeps the margins where the form has them.
    x += "<ML ID=\"" + next() + "\"><R>0,0," + Num(kPageWidth * 10) + "," + Num(kPageHeight * 10) +
         "</R></ML>";
    // A brush stays chosen for the elements after it: frames are not filled.
    auto clearBrush = [&] { return "<BR ID=\"" + next() + "\"><C>16777215</C><S>Clear</S></BR>"; };
    x += clearBrush();
    for (const TFrame& f : layout.Frames) {
      if (f.Page != page || !f.Printed) continue;
      if (f.Shade != TShade::None) {
        const std::string br = next();
        x += "<BR ID=\"" + br + "\"><C>" + (f.Shade == TShade::Part ? "13421772" : "15132390") +
             "</C><S>Solid</S></BR>";
        x += "<RC ID=\"" + next() + "\"><R>" + R100(f.R) + "</R><A>" + br + "</A></RC>";
        x += clearBrush();
      } else {
        x += "<RC ID=\"" + next() + "\"><R>" + R100(f.R) + "</R></RC>";
      }
    }
    for (const TLine& l : layout.Lines) {
      if (l.Page != page || !l.Printed) continue;
      x += "<PL ID=\"" + next() + "\"><XY>" + Num(l.X1 * 10) + "," + Num(l.Y1 * 10) + "," +
           Num(l.X2 * 10) + "," + Num(l.Y2 * 10) + "</XY></PL>";
    }
    for (const TCaption& t : layout.Captions) {
      if (t.Page != page || !t.Printed) continue;
      x += "<ML ID=\"" + next() + "\"><R>" + R100(t.R) + "</R><TX>" + Quoted(t.Text) +
           "</TX><MXL>1</MXL><AL>" +
           (t.Align == TAlign::Left     ? "Left"
            : t.Align == TAlign::Center ? "Center"
                                        : "Right") +
           "</AL></ML>";
    }
    for (const TField& f : layout.Fields) {
      if (f.Page != page || f.Hidden) continue;
      if (f.Cells > 0) {
        x += CellField(f, next, layer, fieldGraphic[&f]);
        continue;
      }
      x += layer(true);
      const std::string g = next();
      fieldGraphic[&f] = g;
      // The form document sets a value 1 mm inside its frame (the project's
      // field lies that much inside the frame drawn for it); the paper does
      // the same rather than start the text on the frame's line.
      if (f.DigitCells > 0) {
        // Aligned on the decimal comma: the złoty end at the divider, the
        // grosze stand in their cell behind it.
        const int grosze = f.R.W / f.DigitCells * 2;
        x += "<ML ID=\"" + g + "\"><R>" + R100(f.R) + "</R><MXL>1</MXL><AL>Decimal</AL>" +
             "<DC>\",\"</DC><MGL>" + Num(kValueInset * 10) + "</MGL><MGR>" + Num(grosze * 10) +
             "</MGR><MGRT>MarginFixed</MGRT></ML>";
        continue;
      }
      x += "<ML ID=\"" + g + "\"><R>" + R100(f.R) + "</R><MXL>" + Num(f.Lines) + "</MXL>" +
           (RightAligned(f.Type) ? "<AL>Right</AL>" : "") + "<MGL>" + Num(kValueInset * 10) +
           "</MGL><MGR>" + Num(kValueInset * 10) + "</MGR></ML>";
    }
    for (const TCheck& k : layout.Checks) {
      if (k.Page != page || !k.Printed) continue;
      x += layer(false);
      x += "<RC ID=\"" + next() + "\"><R>" + R100(k.R) + "</R></RC>";
      x += layer(true);
      const std::string g = next();
      checkGraphic[&k] = g;
      x += "<DW ID=\"" + g + "\"><E>" + cross + "</E><RC>" + R100(k.R) + "</RC><VF>1</VF></DW>";
    }
    for (const TStrike& k : layout.Strikes) {
      if (k.Page != page) continue;
      const std::string& figure = strikeFigure[&k];
      x += layer(true);
      const std::string g = next();
      strikeGraphic[&k] = g;
      x += "<DW ID=\"" + g + "\"><E>" + figure + "</E><RC>" + R100(k.R) + "</RC><VF>1</VF></DW>";
    }
    x += "</PD>";
  }
  x += "\n<FIELDSDEF>";
  for (const TField& f : layout.Fields) {
    if (f.Hidden) continue;
    const std::string s = "<S>" + Num(f.Field) + "</S><SV>" + Quoted(f.Number) + "</SV><GID>" +
                          fieldGraphic[&f] + "</GID>";
    switch (f.Type) {
      case TBoxType::Amount:
      case TBoxType::AmountZl:
        x += "<CF ID=\"" + next() + "\">" + s + "<D>" + (f.Type == TBoxType::Amount ? "2" : "0") +
             "</D><DC>\",\"</DC><TC>\" \"</TC></CF>";
        break;
      case TBoxType::Percent:
      case TBoxType::Decimal:
        x += "<FF ID=\"" + next() + "\">" + s + "<D>2</D><DC>\",\"</DC><TC>\" \"</TC></FF>";
        break;
      case TBoxType::Date:
        x += "<DF ID=\"" + next() + "\">" + s + "<F>dd-mm-yyyy</F></DF>";
        break;
      default:
        x += "<SF ID=\"" + next() + "\">" + s + "</SF>";
    }
  }
  // A group's options and a yes/no position are boxes of one bits field;
  // so are the strike-outs of a caption's words, drawn as their strikes.
  struct TBox {
    int Option = 1;
    bool Group = false;
    std::string Graphic;
    std::string Number;
  };
  std::map<int, std::vector<TBox>> groups;
  std::vector<int> order;
  const auto box = [&](int field, const TBox& b) {
    if (!groups.count(field)) order.push_back(field);
    groups[field].push_back(b);
  };
  for (const TCheck& k : layout.Checks)
    if (k.Printed) box(k.Field, {k.Option, k.Group, checkGraphic[&k], k.Number});
  for (const TStrike& k : layout.Strikes)
    box(k.Field, {k.Option, true, strikeGraphic[&k], k.Number});
  for (int field : order) {
    const std::vector<TBox>& boxes = groups[field];
    const std::string bits = next();
    // The value of the group is one digit a box, the box of option k at
    // place k: the bits field lists every box at its option's place (0 where
    // the form has no such option), as the document's bits text counts them.
    int places = 0;
    for (const TBox& k : boxes) places = std::max(places, k.Option);
    std::vector<std::string> byOption(static_cast<std::size_t>(places), "0");
    for (std::size_t i = 0; i < boxes.size(); ++i)
      if (boxes[i].Option >= 1)
        byOption[static_cast<std::size_t>(boxes[i].Option - 1)] = Num(id + 1 + int(i));
    std::string list;
    for (const std::string& b : byOption) list += (list.empty() ? "" : ",") + b;
    x += "<BIF ID=\"" + bits + "\"><S>" + Num(field) + "</S><SV>" + Quoted(boxes.front().Number) +
         "</SV><BI>" + list + "</BI></BIF>";
    for (const TBox& k : boxes) {
      // The options of a group exclude each other; a yes/no box stands alone.
      x += "<BF ID=\"" + next() + "\"><S>" + Num(field) + "/" + Num(k.Option) + "</S><GID>" +
           k.Graphic + "</GID>" + (k.Group ? "<G>1</G>" : "") + "<BI>" + bits + "</BI></BF>";
    }
  }
  x += "</FIELDSDEF></GRAPH>\n<DP>";
  for (std::size_t i = 0; i < pageIds.size(); ++i)
    x += (i ? "," : "") + std::string("\"") + pageIds[i] + "," + Num(int(i) + 1) + "\"";
  x += "</DP></FDEF></root>\n";
  return x;
}

std::string FieldOrderGuid(const TVariant& variant) {
  // A name-based GUID: the same list keeps its name from build to build.
  const QUuid uuid = QUuid::createUuidV5(QUuid(), QString::fromStdString("FO/" + variant.Symbol));
  return uuid.toString(QUuid::WithoutBraces).toStdString();
}

TNamedResource FieldOrder(const TFormDescription& form, const TVariant& variant) {
  std::string name = "FO";
  for (char c : FieldOrderGuid(variant))
    if (c != '-') name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string text;
  auto add = [&](const std::string& item) {
    if (!item.empty()) text += "{" + FullPath(form, item) + "}\r\n";
  };
  for (const TStatement& s : form.Body) {
    add(s.Item);
    for (const TOption& o : s.Options) add(o.Item);
    for (const TSubField& sub : s.Subs) add(sub.Item);
  }
  return {name, text};
}

namespace {

// The items of one position in the form's order: a box's own item before
// its sub-fields', a group's options in their order.
std::vector<std::string> ItemsOf(const TStatement& s, int option) {
  std::vector<std::string> items;
  if (option != 0) {
    for (const TOption& o : s.Options)
      if (std::stoi(o.Number) == option && !o.Item.empty()) items.push_back(o.Item);
    return items;
  }
  if (!s.Item.empty()) items.push_back(s.Item);
  for (const TOption& o : s.Options)
    if (!o.Item.empty()) items.push_back(o.Item);
  for (const TSubField& sub : s.Subs)
    if (!sub.Item.empty()) items.push_back(sub.Item);
  return items;
}

bool IsPosition(const TStatement& s) {
  return s.Kind == TStatementKind::Box || s.Kind == TStatementKind::Check ||
         s.Kind == TStatementKind::Tick || s.Kind == TStatementKind::Hidden;
}

}  // namespace

std::vector<TNamedResource> SectionFieldOrders(const TFormDescription& form) {
  std::vector<TNamedResource> result;
  if (form.Orders.empty()) return result;
  // Printed numbers repeat on some forms (numbered anew for each child): a
  // list may only name one that stands once.
  std::map<std::string, std::size_t> at;
  std::set<std::string> repeated;
  for (std::size_t i = 0; i < form.Body.size(); ++i)
    if (IsPosition(form.Body[i]) && !at.emplace(form.Body[i].Number, i).second)
      repeated.insert(form.Body[i].Number);
  std::set<std::string> listed;
  for (const TOrderList& list : form.Orders) {
    const auto fail = [&](const std::string& reason) -> std::size_t {
      throw TDescriptionError(form.File + ":" + std::to_string(list.Line) + ": " + reason);
    };
    const auto index = [&](const std::string& number) {
      if (repeated.count(number)) return fail("position " + number + " stands more than once");
      const auto it = at.find(number);
      return it == at.end() ? fail("no position " + number) : it->second;
    };
    // A sub-field named alone: the item of that one sub-field.
    const auto sub = [&](const std::string& name) -> const TSubField* {
      if (at.count(name) || repeated.count(name)) return nullptr;
      for (const TStatement& s : form.Body)
        for (const TSubField& f : s.Subs)
          if (f.Name == name) return &f;
      return nullptr;
    };
    if (list.Selectors.empty()) fail("an empty field-order list");
    std::vector<std::string> items;
    const auto add = [&](const std::vector<std::string>& own) {
      for (const std::string& item : own) {
        bool left = false;
        for (const std::string& prefix : list.Except) left = left || item.rfind(prefix, 0) == 0;
        if (left || std::find(items.begin(), items.end(), item) != items.end()) continue;
        items.push_back(item);
      }
    };
    const auto take = [&](const TStatement& s, int option) {
      if (option != 0 && s.Kind != TStatementKind::Check)
        fail("position " + s.Number + " is no group of options");
      const std::vector<std::string> own = ItemsOf(s, option);
      if (option != 0 && own.empty())
        fail("position " + s.Number + " has no option " + std::to_string(option));
      add(own);
    };
    for (const TOrderSelector& sel : list.Selectors) {
      if (sel.From == sel.To && sel.Option == 0)
        if (const TSubField* f = sub(sel.From)) {
          if (!f->Item.empty()) add({f->Item});
          continue;
        }
      const std::size_t from = index(sel.From);
      const std::size_t to = index(sel.To);
      if (to < from) fail("the range " + sel.From + ".." + sel.To + " runs backwards");
      if (from == to) {
        take(form.Body[from], sel.Option);
        continue;
      }
      // A range goes through what the user fills: hidden positions stay out.
      for (std::size_t i = from; i <= to; ++i)
        if (IsPosition(form.Body[i]) && form.Body[i].Kind != TStatementKind::Hidden)
          take(form.Body[i], 0);
    }
    std::string name = "FO";
    for (char c : list.Key)
      if (c != '-') name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string text;
    for (const std::string& item : items) {
      text += "{" + FullPath(form, item) + "}\r\n";
      listed.insert(item);
    }
    result.push_back({name, text});
  }
  for (const TStatement& s : form.Body) {
    if (!IsPosition(s) || s.Kind == TStatementKind::Hidden) continue;
    for (const std::string& item : ItemsOf(s, 0))
      if (!listed.count(item))
        throw TDescriptionError(form.File + ":" + std::to_string(s.Line) + ": position " +
                                s.Number + " (" + item + ") is in no field-order list");
  }
  return result;
}

std::string FmxName(const std::string& symbol, const std::string& analyticPath) {
  return "FMX" + Md5Hex(symbol + analyticPath);
}

namespace {
// The lines a sub-field's caption takes in the editor's label column, at
// fewer characters a line than the label holds, so that a long caption
// gets its whole height rather than being cut at its second line.
int CaptionLines(const std::string& caption) {
  constexpr int kCharsPerLine = 52;
  const int chars = static_cast<int>(QString::fromStdString(caption).size());
  return std::max(1, (chars + kCharsPerLine - 1) / kCharsPerLine);
}
}  // namespace

std::vector<TNamedResource> SubFieldEditors(const TFormDescription& form, const TVariant& variant) {
  std::vector<TNamedResource> result;
  for (const TStatement& s : form.Body) {
    if (s.Subs.empty() || s.Item.empty()) continue;
    const std::string path = FullPath(form, s.Item);
    constexpr int kRowH = 28, kLineH = 12;
    std::vector<int> rows;
    int height = 16;
    for (const TSubField& sub : s.Subs) {
      rows.push_back(std::max(kRowH, kLineH * CaptionLines(sub.Name + ". " + sub.Caption) + 6));
      height += rows.back();
    }
    std::string t = "object TFMXEditorScheme\r\n";
    t += "  Position.X = 0.000000000000000000\r\n  Position.Y = 0.000000000000000000\r\n";
    t += "  Size.Width = 520.000000000000000000\r\n";
    t += "  Size.Height = " + Num(height) + ".000000000000000000\r\n";
    t += "  Size.PlatformDefault = False\r\n";
    t += "  TabOrder = 0\r\n";
    t += "  Title = " + FmxString("Podpola do poz. " + s.Number) + "\r\n";
    t += "  AnalysisClassName = " + FmxString("{" + path + "}") + "\r\n";
    int tab = 0;
    int y = 8;
    for (std::size_t i = 0; i < s.Subs.size(); ++i) {
      const TSubField& sub = s.Subs[i];
      t += "  object TFMXEditorLabel\r\n";
      t += "    Position.X = 8.000000000000000000\r\n";
      t += "    Position.Y = " + Num(y) + ".000000000000000000\r\n";
      t += "    Size.Width = 320.000000000000000000\r\n";
      t += "    Size.Height = " + Num(rows[i] - 6) + ".000000000000000000\r\n";
      t += "    Size.PlatformDefault = False\r\n";
      t += "    TextSettings.WordWrap = True\r\n";
      t += "    Text = " + FmxString(sub.Name + ". " + sub.Caption) + "\r\n";
      t += "  end\r\n";
      t += "  object TFMXEditorEdit\r\n";
      t += "    Position.X = 336.000000000000000000\r\n";
      t += "    Position.Y = " + Num(y) + ".000000000000000000\r\n";
      t += "    Size.Width = 176.000000000000000000\r\n    Size.Height = 22.000000000000000000\r\n";
      t += "    Size.PlatformDefault = False\r\n";
      t += "    TabOrder = " + Num(++tab) + "\r\n";
      if (!sub.Item.empty())
        t += "    AnalysisClassName = " + FmxString("{" + FullPath(form, sub.Item) + "}") + "\r\n";
      t += "  end\r\n";
      y += rows[i];
    }
    t += "end\r\n";
    const std::string symbol = form.EditorSymbol.empty() ? variant.Symbol : form.EditorSymbol;
    result.push_back({FmxName(symbol, path), t});
  }
  return result;
}

std::optional<TNamedResource> SubFieldList(const TFormDescription& form, const TVariant& variant) {
  std::string lines;
  for (const TStatement& s : form.Body)
    for (const TSubField& sub : s.Subs) lines += Num(FieldNumberOf(sub.Name)) + "\r\n";
  if (lines.empty()) return std::nullopt;
  return TNamedResource{variant.Symbol + "_PODPOLA", lines};
}

}  // namespace formgen

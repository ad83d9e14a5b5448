/*
 * Turns the lines of a form definition into source elements. A bracketed line closes the element
 * under construction and opens the next; the other lines are name and value pairs that set
 * properties of the current element or the reader's colours, picture data and date picture. Closed
 * elements wait in one list per state. After the last line, passes in a fixed order correct
 * geometry, add grid lines and check box marks, build masks and link paragraphs. Output comes
 * last, since it drops the temporary records those passes need and gives the elements to the
 * caller's list.
 */
#include "app/document/source/qrd_reader.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "app/document/utils/formul_utils.h"
#include "app/framework/util/text/text_routines.h"
#include "shared/exception.h"

namespace app {
namespace {

// The values must equal the ids of the bracketed names in kKeyTable, because FindID's result is
// compared with them directly.
enum : int {
  kKolory = 1,
  kKoloryDef,
  kFormularz,
  kKartka,
  kObszar,
  kKreska,
  kProstokat,
  kNapis,
  kPole,
  kPrzelacznik,
  kRysunek,
  kRysunekBin,
  kOpis,
  kParam,
  kZestaw,
  kHelpIndex,
  kScripts,
  kUserScripts,
  kKorekty,
};

// Sections and keys share one id space, sections up to 19 and keys from 30. The brackets are part
// of the name, so "[NAPIS]" (8) and "NAPIS" (46) can stand side by side.
constexpr TRKeys kKeyTable[] = {
    {"[KOLORY]", 1},    {"[KOLORYDEF]", 2},
    {"[FORMULARZ]", 3}, {"[KARTKA]", 4},
    {"[OBSZAR]", 5},    {"[KRESKA]", 6},
    {"[PROSTOKAT]", 7}, {"[NAPIS]", 8},
    {"[POLE]", 9},      {"[PRZELACZNIK]", 10},
    {"[RYSUNEK]", 11},  {"[RYSUNEK_BIN]", 12},
    {"[OPIS]", 13},     {"[PARAM]", 14},
    {"[ZESTAW]", 15},   {"[HELPINDEX]", 16},
    {"[SCRIPTS]", 17},  {"[USERSCRIPTS]", 18},
    {"[KOREKTY]", 19},  {"P1.X", 30},
    {"P1.Y", 31},       {"P2.X", 32},
    {"P2.Y", 33},       {"SZER", 34},
    {"WLK", 35},        {"WYS", 36},
    {"GR", 37},         {"TYP", 38},
    {"NRPRZEL", 39},    {"NRKOLORU", 40},
    {"NRKOLWYPEL", 41}, {"TYPWYPEL", 42},
    {"RODZAJ", 43},     {"ID", 44},
    {"NRSTR", 45},      {"NAPIS", 46},
    {"CZCIONKA", 47},   {"CZYPOCHYLY", 48},
    {"CZYOPIS", 49},    {"WYR", 50},
    {"TYPMARG", 51},    {"KAT", 52},
    {"STRKOD", 53},     {"NRODPOLA", 54},
    {"NRDOPOLA", 55},   {"POLA", 56},
    {"NRP", 57},        {"NRTX", 58},
    {"WSPMARG", 59},    {"TYPPOLA", 60},
    {"NSEKCJI", 61},    {"SYMBOL1", 62},
    {"SYMBOL2", 63},    {"NRWAR", 64},
    {"TYPWAR", 65},     {"DOKL", 66},
    {"OBCGR", 67},      {"ZAOKR", 68},
    {"UKRYTE", 69},     {"MAXLINII", 70},
    {"MAXZNAKOW", 71},  {"GRKRATKI", 72},
    {"CZYROWNO", 73},   {"TYPDAN", 74},
    {"SKLADDATY", 75},  {"DLROKU", 76},
    {"NRKOLKR", 77},    {"PODZ", 78},
    {"NAZWA", 79},      {"DANE", 80},
    {"SYMBOL", 81},     {"OPIS", 82},
    {"OPISK", 83},      {"TEST", 84},
    {"AKTUALNY", 85},   {"WEWNRWZORU", 86},
    {"BUILD", 87},      {"KATALOG", 90},
    {"PODKATALOG", 91}, {"FORMATDATY", 92},
    {"TLOBIALE", 93},   {"AUTOR", 94},
    {"OPISK2", 95},     {"NRAKAPIT", 96},
    {"NRGR", 97},       {"PUSTEPOLAPRZEKR", 98},
};

constexpr TColor kWhite = 16777215;
// Colour numbers and cell counts beyond these are not meant by any form and
// would only let a damaged definition exhaust memory.
constexpr int kMaxColorNumber = 4096;
constexpr int kMaxCells = 256;
constexpr int kMaxFieldNumber = 65535;
// A form has a handful of pages, each shown by a panel of its own: a page
// number in the billions would have the document build that many.
constexpr int kMaxPageNum = 999;
// Positions and sizes in tenths of a millimetre: ten metres is far beyond
// any sheet, and sums and products of such values stay inside an int.
constexpr int kMaxCoordinate = 100000;

// States of the reader: the list each element goes to, and its layer.
constexpr int kStateCount = 18;
// No section opens this state; CheckBoxes fills its list with the marks it draws.
constexpr int kCheckMarks = 17;
// Lies outside 1 to kStateCount, so it can never serve as an index into Lists.
constexpr int kBinPicture = 200;

struct TLayer {
  int Id;
  const char16_t* Name;
};
// The list an element waits in decides its layer. A picture closed in state 10 goes to layer 3,
// while one moved to state 7 by TYP=1 goes to layer 1 with the areas. The header and sheet states
// get layer 0.
TLayer LayerOfState(int state) {
  switch (state) {
    case 6:
    case 7:
      return {1, u"Tło"};
    case 12:
    case 13:
    case kCheckMarks:
      return {2, u"Dane"};
    case 8:
    case 9:
    case 10:
    case 11:
      return {3, u"Rysunek"};
    default:
      return {0, u""};
  }
}

// The states whose sections all fill the single header element.
bool IsDataState(int state) {
  return state == 1 || state == 2 || state == 14 || state == 15 || state == 16 || state == 18;
}

// Reads decimal, or hexadecimal after a dollar sign: "$FF" gives 255. The hexadecimal form is read
// unsigned, so "$FFFFFFFF" gives -1, while a decimal number must fit an int. Empty text throws.
int StrToIntOrFail(const QString& text) {
  int value = 0;
  bool ok = false;
  if (text.startsWith(u'$')) {
    value = static_cast<int>(text.mid(1).toUInt(&ok, 16));
  } else {
    value = text.toInt(&ok, 10);
  }
  if (!ok)
    throw vaxo::Exception("\"" + text.toStdString() + "\" nie jest poprawną liczbą całkowitą");
  return value;
}

// A number of a key that must lie within [low, high].
int BoundedOrFail(const QString& name, const QString& text, int low, int high) {
  const int value = StrToIntOrFail(text);
  if (value < low || value > high)
    throw vaxo::Exception(QStringLiteral(u"Wartość \"%1\" klucza %2 jest poza zakresem od %3 do %4")
                              .arg(text, name)
                              .arg(low)
                              .arg(high)
                              .toStdString());
  return value;
}

double StrToFloatOrFail(const QString& text) {
  bool ok = false;
  // The conversion takes a decimal point whatever the system locale, so "0.5" is read and "0,5"
  // throws. The finite test is needed because "inf" and "nan" convert without error.
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value))
    throw vaxo::Exception("\"" + text.toStdString() + "\" nie jest poprawną liczbą");
  return value;
}

// Case-insensitive first-match edits of a date picture.
void RemoveFirst(QString& s, const QString& what) {
  const int i = s.indexOf(what, 0, Qt::CaseInsensitive);
  if (i >= 0) s.remove(i, what.size());
}

// Shortens a date picture to the parts in member: 1 keeps the year, 2 the month, 4 the day. From
// "dd-MM-yyyy", member 1 with yearLen 2 gives "dd-MM-yy", then "dd-yy", then "yy"; member 6 gives
// "dd-MM".
void CutDatePicture(QString& pic, std::uint8_t member, std::uint8_t yearLen) {
  if (member & 1) {
    // Cutting three letters from "yyyy" leaves one, cutting two leaves two; other lengths leave
    // the year as it stands.
    if (yearLen == 1)
      RemoveFirst(pic, QStringLiteral("yyy"));
    else if (yearLen == 2)
      RemoveFirst(pic, QStringLiteral("yy"));
  } else if (pic.contains(QStringLiteral("yyyy"), Qt::CaseSensitive)) {
    // The forms with a dash are tried first, so that the separator goes together with its part and
    // none is left at an end.
    RemoveFirst(pic, QStringLiteral("yyyy-"));
    RemoveFirst(pic, QStringLiteral("-yyyy"));
    RemoveFirst(pic, QStringLiteral("yyyy"));
  } else {
    RemoveFirst(pic, QStringLiteral("yy-"));
    RemoveFirst(pic, QStringLiteral("-yy"));
    RemoveFirst(pic, QStringLiteral("yy"));
  }
  if (member & 2) {
    const int i = pic.indexOf(QStringLiteral("mm"), 0, Qt::CaseInsensitive);
    // In Qt date pictures a lower-case mm means minutes, so the month is forced to capitals.
    if (i >= 0) pic.replace(i, 2, QStringLiteral("MM"));
  } else {
    RemoveFirst(pic, QStringLiteral("MM-"));
    RemoveFirst(pic, QStringLiteral("-MM"));
    RemoveFirst(pic, QStringLiteral("MM"));
  }
  if (!(member & 4)) {
    RemoveFirst(pic, QStringLiteral("dd-"));
    RemoveFirst(pic, QStringLiteral("-dd"));
    RemoveFirst(pic, QStringLiteral("dd"));
  }
}

// The cast is unchecked: e must have been through InitElement, and Output must not have dropped
// its record yet.
TQRDTempRec& Temp(const TSourceElement& e) { return *static_cast<TQRDTempRec*>(e.TempRec.get()); }

// Rounds halves to the even neighbour, as the processor does.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

class TQRDReader {
 public:
  TQRDReader(TSourceElementList& out, int defPage) : Out(out), DefPageNum(defPage) {}

  void Read(const QStringList& S) {
    for (const QString& line : S) ReadLine(line);
    // No section header follows the last element, so it has to be closed by hand.
    CloseElement();
    Normalise();
    // Rotate needs the corners as RectCorrect and Margins leave them, and CharGrids then divides
    // the final rectangle of each field.
    Rotate();
    CharGrids();
    // Has to follow Normalise, which would give the invisible frame of look 4 a solid pen because
    // its width is 3.
    CheckBoxes();
    // Needs DateFormatVisible, which Normalise sets and cuts.
    Masks();
    ParagraphLinks();
    Output();
  }

 private:
  // --- colours ---
  TColor Color(int n) const {
    // The form's own table goes first and the built-in colours stand in for numbers beyond it.
    // With three entries, 2 gives the second entry and 4 gives 15724287; 0 stays 0, and a number
    // above 10 gives 65535.
    if (n >= 1 && n <= static_cast<int>(ColorTable.size())) return ColorTable[n - 1];
    switch (n) {
      case 0:
        return 0;
      case 1:
      case 8:
        return 7237230;
      case 2:
      case 7:
        return 14474460;
      case 3:
      case 4:
        return 15724287;
      case 5:
      case 6:
      case 10:
        return 8421631;
      case 9:
        return kWhite;
      default:
        return 65535;
    }
  }

  // --- sections ---
  void ReadLine(const QString& line) {
    // A line beginning with "[KOREKTA_" is content in spite of its bracket: it must not close the
    // corrections section it stands in.
    if (line.startsWith(u'[') && !line.left(9).toUpper().startsWith(QLatin1String("[KOREKTA_"))) {
      OpenSection(line.toUpper());
      return;
    }
    const QString name = GetNamePart(line).toUpper();
    const QString value = GetValuePart(line);
    if (name.isEmpty()) return;
    switch (Section) {
      case kKolory: {
        bool isNumber = false;
        const int n = name.toInt(&isNumber);
        const int colour = StrToIntOrFail(value);
        if (!isNumber) StrToIntOrFail(name);
        if (n >= 1 && n <= kMaxColorNumber) {
          // Numbers passed over are filled with 0. If a form gives just colour 5, numbers 1 to 4
          // become 0 and no longer reach the built-in colours.
          if (static_cast<int>(ColorTable.size()) < n) ColorTable.resize(n, 0);
          ColorTable[n - 1] = static_cast<TColor>(colour);
        }
        return;
      }
      case kKoloryDef: {
        const int k = StrToIntOrFail(name);
        if (k < 1 || k > 4) return;
        const int number = StrToIntOrFail(value);
        DefColors[k - 1] = number;
        // Entries 1 and 4 both set the area colour, so the later of the two in the text wins.
        if (k == 1 || k == 4) DefAreaColor = number;
        return;
      }
      // This section makes no element. Its values are gathered and CloseElement registers the
      // picture, so the order of the three keys does not matter here.
      case kRysunekBin:
        if (name == QLatin1String("NAZWA"))
          BinName = value;
        else if (name == QLatin1String("RODZAJ"))
          BinType = StrToIntOrFail(value) == 0 ? pt_Metafile : pt_Unknown;
        else if (name == QLatin1String("DANE"))
          BinData = value;
        return;
      case kZestaw:
        // The line is kept whole and then still goes through ApplyKey, where a name from the key
        // table sets a header property too.
        if (Current) Current->Aliases.Add(line);
        break;
      case kHelpIndex:
        if (Current) HelpLine(name, value);
        break;
      case kKorekty:
        if (Current) Current->CorrectList.Add(line.toStdString());
        break;
      default:
        break;
    }
    // Current is null before the first section and in sections that make no element; their lines
    // are passed over.
    if (Current) ApplyKey(name, value);
  }

  void HelpLine(const QString& name, const QString& value) {
    TSourceElement& d = *Current;
    if (name == QLatin1String("NPL")) {
      d.HelpFileName = value;
      // Derives the index file from the help file unless one is named already. The dot counts only
      // behind the last separator: "pomoc.hlp" gives "pomoc.htm", but "v1.2/pomoc" gives
      // "v1.2/pomoc.htm".
      if (d.HelpIndexFileName.isEmpty()) {
        const int dot = value.lastIndexOf(u'.');
        const int sep = std::max(value.lastIndexOf(u'\\'), value.lastIndexOf(u'/'));
        d.HelpIndexFileName = (dot > sep ? value.left(dot) : value) + QStringLiteral(".htm");
      }
    } else if (name == QLatin1String("INDEX")) {
      d.HelpIndexFileName = value;
    } else if (name == QLatin1String("ZAKDOM")) {
      d.HelpHomeLink = value;
    } else {
      // One line can list several names for the same target: "A_1,A_2=x" adds "A/1=x" and "A/2=x".
      for (QString item : FromCommaText(name)) {
        item.replace(u'_', u'/');
        d.HelpIndex.Lines().append(item + u'=' + value);
      }
    }
  }

  void OpenSection(const QString& upper) {
    // Must come first: it stores the element under construction by the old State, which the switch
    // below replaces.
    CloseElement();
    Section = QRDKeys().FindID(upper);
    if (Section > 19) Section = 0;  // a key name in brackets is no section
    switch (Section) {
      case kKolory:
        NewElement<TSourceColors>(3);
        break;
      case kKoloryDef:
        State = 4;
        break;
      case kKartka:
        NewElement<TSourceSheet>(5).BrushColor = kWhite;
        break;
      case kObszar:
        NewElement<TSourceBackground>(6).isBackround = true;
        break;
      case kKreska:
        NewElement<TSourceLine>(9);
        break;
      case kProstokat:
        NewElement<TSourceRectangle>(8);
        break;
      case kNapis: {
        TSourceElement& e = NewElement<TSourceText>(11);
        e.FontName = QStringLiteral("Arial");
        // Colours are looked up when the section opens, so colour sections count for this default
        // only if they stand earlier in the text.
        e.FontColor = Color(DefColors[2]);
        break;
      }
      case kPole:
        NewElement<TSourceField>(12).FontColor = Color(DefColors[1]);
        break;
      case kPrzelacznik: {
        TSourceElement& e = NewElement<TSourceCheckBox>(13);
        e.SetFieldType(dt_Boolean);
        e.PenColor = Color(DefColors[1]);
        break;
      }
      case kRysunek:
        NewElement<TSourcePicture>(10);
        break;
      case kRysunekBin:
        // CloseElement has left Current null, so this state alone tells it later that a picture is
        // waiting.
        State = kBinPicture;
        BinName.clear();
        BinData.clear();
        BinType = pt_Unknown;
        break;
      case kOpis:
      case kParam:
        DataElement(2);
        break;
      case kZestaw:
        DataElement(1);
        break;
      case kHelpIndex:
        DataElement(14);
        break;
      case kScripts:
        DataElement(15);
        break;
      case kUserScripts:
        DataElement(16);
        break;
      case kKorekty:
        DataElement(18);
        break;
      // [FORMULARZ] and unknown sections end here without an element, so their lines have no
      // effect.
      default:
        break;
    }
  }

  // Gives every element the same starting values, including those the reader draws itself.
  // DatePicture is the one in force at this point; Normalise sets it again for fields.
  void InitElement(TSourceElement& e) {
    e.TempRec = std::make_unique<TQRDTempRec>();
    e.CharSet = 238;
    e.DateFormat = e.DateFormatVisible = DatePicture;
    e.DateSeparator = u'-';
    e.TimeFormat = e.TimeFormatVisible = QStringLiteral("hh:mm:ss");
    e.TimeSeparator = u':';
    e.ThSeparator = u' ';
    e.DecSeparator = u',';
    e.CurrFormat = 3;
    e.NegCurrFormat = 8;
    e.Decimal = 2;
    // clNone marks a colour not given yet, which NRKOLORU=0 tests for in an area.
    e.PenColor = clNone;
    e.BrushColor = clNone;
  }

  template <typename T>
  TSourceElement& NewElement(int state) {
    auto e = std::make_unique<T>();
    InitElement(*e);
    Pending = std::move(e);
    Current = Pending.get();
    // Also picks the list the element is stored in, at index state - 1, unless a key changes it
    // before the close.
    State = state;
    return *Current;
  }

  void DataElement(int state) {
    State = state;
    // The first data section makes the header and the later ones go on filling the same object,
    // even when it already sits in its list. Its list is thus set by the first of these sections.
    if (!Data) {
      auto e = std::make_unique<TSourceData>();
      InitElement(*e);
      Data = e.get();
      Pending = std::move(e);
    }
    Current = Data;
  }

  // Ends the section: registers a gathered picture or moves the pending element to the list of its
  // state. It is harmless when nothing is open, as at the first section.
  void CloseElement() {
    if (State == kBinPicture) {
      if (BinType == pt_Metafile && !BinName.isEmpty() && !BinData.isEmpty())
        RegisterPicture(BinData, BinType, BinName);
    } else if (Current && Pending && !(IsDataState(State) && DataStored)) {
      std::unique_ptr<TSourceElement> e = std::move(Pending);
      // Taken at the close, when the section's colour lines have all been read.
      if (State == 3) e->ColorTable = QList<TColor>(ColorTable.begin(), ColorTable.end());
      // Page 0 means that no page was given, so the caller's default page applies before any pass
      // compares page numbers.
      if (e->PageNum == 0) e->PageNum = DefPageNum;
      // That a rectangle is an ellipse shows only in its RODZAJ key, after the object was made, so
      // the type is exchanged here. Current still points at the replaced rectangle until it is
      // cleared below.
      if (dynamic_cast<TSourceRectangle*>(e.get()) && Temp(*e).Ellipse) {
        auto ellipse = std::make_unique<TSourceEllipse>();
        e->AssignTo(*ellipse);
        e = std::move(ellipse);
      }
      if (e.get() == Data) DataStored = true;
      if (State >= 1 && State <= kStateCount) Lists[State - 1].push_back(std::move(e));
    }
    Pending.reset();
    Current = nullptr;
    State = 0;
  }

  // --- keys ---
  void ApplyKey(const QString& name, const QString& value) {
    // Needs a current element. What a key means can depend on the section, and many keys use
    // values set by earlier lines, so the order of lines in the text matters.
    TSourceElement& e = *Current;
    TQRDTempRec& t = Temp(e);
    const int sec = Section;
    // Converted on call, so keys that take text do not throw for a value that is no number.
    auto n = [&] { return StrToIntOrFail(value); };
    auto coordinate = [&] { return BoundedOrFail(name, value, -kMaxCoordinate, kMaxCoordinate); };
    switch (QRDKeys().FindID(name)) {
      case 30:
        e.Setp1(QPoint(coordinate(), e.p1().y()));
        break;
      case 31:
        e.Setp1(QPoint(e.p1().x(), coordinate()));
        break;
      case 32:
        e.Setp2(QPoint(coordinate(), e.p2().y()));
        break;
      case 33:
        e.Setp2(QPoint(e.p2().x(), coordinate()));
        break;
      case 34:
      case 35:
        e.SetWidth(coordinate());
        break;
      case 36:
        e.SetHeight(coordinate());
        break;
      case 37: {
        const int v = n();
        if (sec == kProstokat || sec == kKreska) {
          // From 128 on the pen is dotted and the rest is its width: 131 is a dotted pen 3 wide.
          // Normalise later replaces the style of rectangles and ellipses, so dots last on lines.
          e.PenStyle = v >= 128 ? eps_Dot : eps_Solid;
          e.PenWidth = v >= 128 ? v - 128 : v;
        } else if (sec == kNapis || sec == kPole) {
          e.FontWeight = v;
        }
        break;
      }
      case 38:
        if (sec == kRysunek) {
          if (value == QLatin1String("1")) {
            // Sends the picture to the background list, and so to the layer of the areas.
            State = 7;
            e.isBackround = true;
          }
          break;
        } else {
          const int v = n();
          if (sec == kObszar) {
            // Values 0 to 5 pick colours 1 to 6, and 255 picks white; others leave the area's
            // colour alone.
            if (v >= 0 && v <= 5)
              e.BrushColor = e.PenColor = Color(v + 1);
            else if (v == 255)
              e.BrushColor = e.PenColor = kWhite;
          } else if (sec == kPrzelacznik) {
            // The lowest bit gives the sub-type and the rest the look: TYP=5 is dst_BoolInd with
            // look 4.
            e.FieldSubType = v % 2 == 0 ? dst_BoolDepend : dst_BoolInd;
            t.typ = v & 254;
          } else {
            t.typ = v;
          }
        }
        break;
      case 39:
        e.SubSymbol = value;
        e.SubTabIndex = n();
        break;
      case 40: {
        const int v = n();
        if (v != 0) {
          if (sec == kObszar) {
            e.BrushColor = e.PenColor = Color(v);
          } else if (sec == kProstokat || sec == kKreska) {
            e.PenColor = Color(v);
          } else if (sec == kNapis || sec == kPole) {
            e.FontColor = Color(v);
          }
        } else if (sec == kObszar) {
          // An area that TYP has already coloured keeps that colour.
          if (e.BrushColor == clNone) e.BrushColor = e.PenColor = Color(DefAreaColor);
        } else if (sec == kProstokat || sec == kKreska) {
          e.PenColor = Color(DefColors[0]);
        } else if (sec == kNapis) {
          e.FontColor = Color(DefColors[2]);
        } else if (sec == kPole) {
          e.FontColor = Color(DefColors[1]);
        }
        break;
      }
      case 41:
        e.BrushColor = Color(n());
        // The test is on the resolved colour and not its number, so a table entry of 0 leads to
        // the default line colour too.
        if (sec == kProstokat && e.BrushColor == 0) e.BrushColor = Color(DefColors[0]);
        break;
      case 42: {
        const int v = n();
        if (v == 0) e.BrushStyle = ebs_Solid;
        if (v == 1) e.BrushStyle = ebs_Clear;
        break;
      }
      case 43: {
        const int v = n();
        if (sec == kRysunek) t.PictureType = v == 0 ? pt_Metafile : pt_Unknown;
        if (sec == kProstokat && v == 1) t.Ellipse = true;
        break;
      }
      case 44:
        e.Id = value;
        break;
      case 45:
        e.PageNum = BoundedOrFail(name, value, 0, kMaxPageNum);
        break;
      case 46:
        e.Caption = value;
        break;
      case 47:
        // An empty value keeps the font set when the section opened.
        if (!value.isEmpty()) e.FontName = value;
        break;
      case 48:
        e.Italic = n();
        break;
      case 49:
        e.IsLabelField = n() != 0;
        break;
      case 50:
      case 51:
        if (value == QLatin1String("0")) e.Align = ea_Left;
        if (value == QLatin1String("1")) e.Align = ea_Center;
        if (value == QLatin1String("2")) e.Align = ea_Right;
        break;
      case 52:
        e.angle = n();
        break;
      case 53:
        e.CharSet = n();
        break;
      case 54:
        e.NrOdPola = n();
        break;
      case 55:
        e.NrDoPola = n();
        // The range needs NRODPOLA read before: 3 and then 6 appends "3", "4", "5" and "6". The
        // upper end and the list size are both capped, so a huge range cannot fill memory.
        if (e.NrOdPola >= 1 && e.NrOdPola <= e.NrDoPola) {
          const int to = std::min(e.NrDoPola, kMaxFieldNumber);
          for (int i = e.NrOdPola; i <= to && e.Fields.size() < kMaxNumberListSize; ++i)
            e.Fields.append(QString::number(i));
        }
        break;
      case 56:
        ExpandNumberList(value, e.Fields);
        break;
      case 57:
        e.SetSymbol(value);
        break;
      case 58:
        // A leading minus is a flag, not part of the symbol: "-K5" stores "K5" and bars editing.
        if (value.startsWith(u'-')) {
          e.ExtSymbol = value.mid(1);
          e.NoEdit = true;
        } else {
          e.ExtSymbol = value;
        }
        break;
      case 59:
        t.MargValue = coordinate();
        break;
      case 60:
        switch (n()) {
          case 0:
            e.SetFieldType(dt_Text);
            break;
          case 1:
          case 2:
            e.SetFieldType(value.toInt() == 1 ? dt_Currency : dt_Percent);
            e.ThSeparator = u' ';
            e.DecSeparator = u',';
            e.CurrFormat = 3;
            e.NegCurrFormat = 8;
            e.NullVisible = true;
            break;
          case 3:
            e.SetFieldType(dt_Number);
            e.NullVisible = true;
            break;
          case 4:
            e.SetFieldType(dt_Date);
            break;
          default:
            break;
        }
        break;
      case 61:
        e.LinkSection = value;
        break;
      case 62:
        e.LinkSymbol = value;
        break;
      case 63:
        // Two symbols become one quoted list: A and then B give "A","B". SYMBOL1 has to come
        // first, since it overwrites whatever is here.
        if (e.LinkSymbol.isEmpty())
          e.LinkSymbol = value;
        else
          e.LinkSymbol = u'"' + e.LinkSymbol + QStringLiteral("\",\"") + value + u'"';
        break;
      case 64:
        e.LinkVariantId = value == QLatin1String("0") ? QString() : value;
        break;
      case 65:
        e.LinkVariantType = n();
        break;
      case 66:
        e.Decimal = static_cast<std::uint8_t>(n());
        break;
      case 67:
        e.DecTrunc = n() != 0;
        // A later ZAOKR still replaces this step.
        if (e.DecTrunc) e.Round = 1;
        break;
      case 68:
        e.Round = StrToFloatOrFail(value);
        break;
      case 69:
        e.Hidden = n() != 0;
        // Hiding also bars editing, and a later UKRYTE=0 does not lift that.
        if (e.Hidden) e.NoEdit = true;
        break;
      case 70:
        e.LineCount = n();
        break;
      case 71:
        e.MaxChars = n();
        break;
      case 72:
        e.FrameWidth = coordinate();
        break;
      case 73:
        e.EqualSpansChar = n() != 0;
        e.NoStretchEqualSpansChar = e.EqualSpansChar;
        break;
      case 74:
        t.MaskType = n();
        break;
      case 75:
        t.DateMember = static_cast<std::uint8_t>(n());
        break;
      case 76:
        t.YearLen = static_cast<std::uint8_t>(n());
        break;
      case 77: {
        const int v = n();
        // 0 asks for the form's default grid colour, the fourth entry of [KOLORYDEF].
        t.FrameColor = Color(v != 0 ? v : DefColors[3]);
        break;
      }
      case 78:
        t.CharMask = value;
        break;
      case 79:
        // A correction's caption line must not make the header a picture
        // user: freeing it would take the picture from its real users.
        if (sec != kKorekty) e.PictureName = value;
        break;
      case 80:
        // Registers at once with the type and name read so far, so in a picture section RODZAJ and
        // NAZWA must stand before DANE.
        if (!value.isEmpty() && sec != kKorekty)
          RegisterPicture(value, t.PictureType, e.PictureName);
        break;
      case 81:
        e.FormulSymbol = value;
        break;
      case 82:
        e.FormulCaption = value;
        break;
      case 83:
        e.FormulShortCaption = value;
        break;
      case 95:
        e.FormulShortCaption2 = value;
        break;
      case 84:
        e.TestVersion = value;
        break;
      case 86:
        e.IntVersion = value;
        break;
      case 87:
        e.ProjectBuild = n();
        break;
      case 90:
        // The catalogue goes in front and the subcatalogue behind, so A and B give A\B in either
        // order of the two keys.
        e.Cataloque = QString(value).replace(u';', u',') + e.Cataloque;
        break;
      case 91:
        e.Cataloque = e.Cataloque + u'\\' + QString(value).replace(u';', u',');
        break;
      case 92:
        // Applies to elements opened from here on, and through Normalise to every field, earlier
        // ones included.
        DatePicture = value;
        e.DateFormat = value;
        // A header already stored was set up with the old picture, so it is brought up to date
        // here.
        if (Data && DataStored) {
          Data->DateFormat = DatePicture;
          Data->DateSeparator = u'-';
          Data->TimeFormat = QStringLiteral("hh:mm:ss");
          Data->TimeSeparator = u':';
        }
        break;
      case 93:
        // The white ground needs a frame width above 0 at this point, so GRKRATKI has to come
        // earlier.
        if (value == QLatin1String("1") && e.FrameWidth > 0) e.BrushColor = kWhite;
        break;
      case 94:
        e.Author = value;
        break;
      case 96:
        e.IdAkapitu = value;
        break;
      case 97:
        e.IdGR = value;
        break;
      case 98:
        // The key's presence is enough; its value is not read.
        e.PustePolaPrzekreslone = true;
        break;
      default:
        break;
    }
  }

  // --- after the last line ---
  template <typename F>
  void ForAll(F f) {
    // f must not add to Lists: a growing vector would invalidate the running iteration. CharGrids
    // and CheckBoxes therefore gather new elements aside and append them afterwards.
    for (auto& list : Lists)
      for (auto& e : list) f(*e);
  }
  template <typename T, typename F>
  void ForKind(F f) {
    for (auto& list : Lists)
      for (auto& e : list)
        if (auto* k = dynamic_cast<T*>(e.get())) f(*k);
  }

  void Normalise() {
    ForAll([&](TSourceElement& e) {
      e.RectCorrect();
      // For closed shapes the width alone decides the pen: 0 hides the outline and anything else
      // draws it solid.
      if (dynamic_cast<TSourceRectangle*>(&e) || dynamic_cast<TSourceEllipse*>(&e))
        e.PenStyle = e.PenWidth != 0 ? eps_Solid : eps_Clear;
    });
    ForKind<TSourceField>([&](TSourceField& f) {
      TQRDTempRec& t = Temp(f);
      // Set again because FORMATDATY may stand after the field in the text. The stored picture
      // stays whole and only the visible one is cut.
      f.DateFormat = f.DateFormatVisible = DatePicture;
      f.DateSeparator = u'-';
      f.TimeFormat = f.TimeFormatVisible = QStringLiteral("hh:mm:ss");
      f.TimeSeparator = u':';
      if (t.DateMember != 0) CutDatePicture(f.DateFormatVisible, t.DateMember, t.YearLen);
      Margins(f);
    });
  }

  static void Margins(TSourceField& f) {
    TQRDTempRec& t = Temp(f);
    const bool grid = (f.FrameWidth > 0 || f.EqualSpansChar) && f.MaxChars > 0;
    // Without a character grid, 10 is taken off each side: a field from 100 to 300 becomes 110 to
    // 290. In a grid the corners stay, except that mask type 2 widens by 5, to 95 and 305.
    const int inset = grid ? (t.MaskType == 2 ? -5 : 0) : 10;
    f.Fp1.rx() += inset;
    f.Fp2.rx() -= inset;
    if (!(f.EqualSpansChar && f.FrameWidth != 0)) f.Fp1.ry() += 2;
    // The width is read after the inset above. For a centred field the half width stays in
    // MargValue alone, as both margins below become 0.
    int m = f.Align == ea_Center ? f.Width() / 2 : t.MargValue;
    if (t.MaskType == 2) {
      if (f.Align == ea_Left) m -= 5;
      if (f.Align == ea_Right) m += 5;
    } else if (f.Align == ea_Right &&
               (f.FieldType() == dt_Currency || f.FieldType() == dt_Percent) && f.Decimal == 0) {
      // A right-aligned amount without decimals gets 14 less: a margin of 20 becomes 6.
      m -= 14;
    }
    t.MargValue = m;
    f.LeftMargin = f.Align == ea_Left ? m : 0;
    f.RightMargin = f.Align == ea_Right ? m : 0;
  }

  void Rotate() {
    ForAll([](TSourceElement& e) {
      // Taken before the corners change, as both branches need the old size. Angles other than 90
      // and 180 leave the corners as they are.
      const int w = e.Width(), h = e.Height();
      if (e.angle == 90) {
        e.Fp1.ry() += h;
        e.Fp2.ry() += h;
      } else if (e.angle == 180) {
        const QPoint p1 = e.Fp1;
        // The old first corner becomes the last one. With width 50, height 20 and a corner at
        // (200, 100), the rectangle runs from (151, 81) to (200, 100).
        e.Fp1 = QPoint(p1.x() - w + 1, p1.y() - h + 1);
        e.Fp2 = p1;
      }
    });
  }

  void CharGrids() {
    // Collected here first, since ForKind is still walking the lists the lines will join.
    std::vector<std::unique_ptr<TSourceElement>> lines;
    ForKind<TSourceField>([&](TSourceField& f) {
      if (f.Hidden || Temp(f).MaskType != 0 || !f.EqualSpansChar || f.FrameWidth == 0) return;
      // The cap limits how many lines are drawn; the spacing below still uses the full MaxChars.
      const int cells = std::min(f.MaxChars, kMaxCells);
      const double w = f.Width();
      // A field of n cells gets n - 1 dividers, the outer edges having none, so MaxChars of 1 or
      // less draws nothing.
      for (int a = 1; a < cells; ++a) {
        // Each divider is centred on its cell border. Width 100, 4 cells, left edge 10 and line
        // width 3 give 25 + 10 - 1 = 34, then 59 and 84.
        const int x = RoundEven(a * w / f.MaxChars) + f.p1().x() - f.FrameWidth / 2;
        auto line = std::make_unique<TSourceLine>();
        InitElement(*line);
        line->Fp1 = QPoint(x, f.p1().y() + 1);
        line->Fp2 = QPoint(x, f.p2().y());
        line->PenWidth = f.FrameWidth;
        line->PenColor = Temp(f).FrameColor;
        line->PenStyle = eps_Solid;
        // These lines never pass through CloseElement, so the page must be set here.
        line->PageNum = f.PageNum;
        lines.push_back(std::move(line));
      }
    });
    for (auto& l : lines) Lists[9 - 1].push_back(std::move(l));
  }

  // A mark shown only while the check box is set.
  static void ShownWhenChecked(TSourceElement& e, const TSourceElement& box) {
    e.VisibleCondition = true;
    e.FieldConditionSymbol = box.Symbol();
    e.FieldConditionSubSymbol = box.SubSymbol;
    e.FieldConditionPosition = true;
    e.IsFieldValue = true;
  }

  template <typename T>
  std::unique_ptr<T> Drawn(const TSourceElement& box, int penWidth, TElementPenStyle pen) {
    auto e = std::make_unique<T>();
    InitElement(*e);
    e->PageNum = box.PageNum;
    e->PenWidth = penWidth;
    // The passes run after the last line, so this is the default line colour as the whole text
    // left it.
    e->PenColor = Color(DefColors[0]);
    e->PenStyle = pen;
    e->BrushStyle = ebs_Clear;
    return e;
  }

  void Diagonal(const TSourceElement& box, QPoint a, QPoint b,
                std::vector<std::unique_ptr<TSourceElement>>& marks) {
    auto line = Drawn<TSourceLine>(box, 3, eps_Solid);
    line->Fp1 = a;
    line->Fp2 = b;
    // Both strokes of a cross depend on the box, while the frame around them stays visible.
    ShownWhenChecked(*line, box);
    marks.push_back(std::move(line));
  }

  // Draws what a check box shows: looks 0, 3 and 4 get a frame and a cross, 2 and 5 an ellipse,
  // and the others nothing.
  void CheckBoxes() {
    std::vector<std::unique_ptr<TSourceElement>> frames, marks;
    ForKind<TSourceCheckBox>([&](TSourceCheckBox& box) {
      const int look = Temp(box).typ;
      // Looks below 3 are square, with the width deciding; this must come before the corners are
      // read.
      if (look < 3) box.SetHeight(box.Width());
      // One unit up and left; with 2 added to width and height, the frame lies one unit outside
      // the box on every side.
      const QPoint p1 = box.p1() - QPoint(1, 1);
      if (look == 0 || look == 3 || look == 4) {
        auto frame = Drawn<TSourceRectangle>(box, 3, look == 4 ? eps_Clear : eps_Solid);
        frame->SetSymbol(box.Symbol());
        frame->SubSymbol = box.SubSymbol;
        frame->Fp1 = p1;
        frame->SetWidth(box.Width() + 2);
        frame->SetHeight(box.Height() + 2);
        const QPoint f1 = frame->p1(), f2 = frame->p2();
        // The frame of look 4 is invisible, so its cross runs between the corners of the box
        // itself instead of those of the frame.
        if (look == 4) {
          Diagonal(box, box.p1(), box.p2(), marks);
          Diagonal(box, QPoint(box.p2().x(), box.p1().y()), QPoint(box.p1().x(), box.p2().y()),
                   marks);
        } else {
          Diagonal(box, f1, f2, marks);
          Diagonal(box, QPoint(f2.x(), f1.y()), QPoint(f1.x(), f2.y()), marks);
        }
        frames.push_back(std::move(frame));
      } else if (look == 2 || look == 5) {
        auto ellipse = Drawn<TSourceEllipse>(box, 3, eps_Solid);
        ellipse->SetSymbol(box.Symbol());
        ellipse->SubSymbol = box.SubSymbol;
        ellipse->Fp1 = p1;
        ellipse->SetWidth(box.Width() + 1);
        ellipse->SetHeight(box.Height() + 1);
        // The ellipse is itself the mark, so unlike a frame it depends on the box being set.
        ShownWhenChecked(*ellipse, box);
        marks.push_back(std::move(ellipse));
      }
    });
    for (auto& f : frames) Lists[9 - 1].push_back(std::move(f));
    // Output goes through the states in order, so the marks in list 17 follow the frames in list
    // 9. They also land on the data layer, not the drawing layer.
    for (auto& m : marks) Lists[kCheckMarks - 1].push_back(std::move(m));
  }

  static void Masks(TSourceField& f) {
    TQRDTempRec& t = Temp(f);
    // Digits in the mask count character cells and a dash or slash skips one. "2-2-4" marks cells
    // 0-1, 3-4 and 6-9, so with MaxChars 10 the mask has spaces at 2 and 5 and character 1
    // elsewhere.
    if (!t.CharMask.isEmpty()) {
      std::array<bool, kMaxCells> cells{};
      long long pos = 0;
      bool grouped = false;
      const QString& m = t.CharMask;
      for (int i = 0; i < m.size();) {
        // isDigit also accepts digits of other scripts, which the loop below would not consume;
        // without the second test i would stand still for ever.
        if (m[i].isDigit() && m[i].unicode() < 128) {
          long long c = 0;
          while (i < m.size() && m[i].unicode() >= '0' && m[i].unicode() <= '9') {
            // Capped at each digit so that a long run of digits cannot overflow the count.
            c = std::min<long long>(c * 10 + (m[i].unicode() - '0'), 1000000);
            ++i;
          }
          for (long long k = 0; k < c && pos + k < kMaxCells; ++k) cells[pos + k] = true;
          pos += c;
          continue;
        }
        if (m[i] == u'-' || m[i] == u'/') {
          ++pos;
          grouped = true;
        }
        ++i;
      }
      f.Mask.clear();
      // A mask without separators leaves the field with an empty mask, as it divides nothing.
      if (grouped) {
        // Keeps a negative MaxChars from counting and a large one inside the cells array.
        const int n = std::clamp(f.MaxChars, 0, kMaxCells);
        for (int i = 0; i < n; ++i) f.Mask += cells[i] ? QChar(1) : QChar(u' ');
      }
    }
    // Runs after the character mask and replaces its result where one of the cases below applies.
    if (t.MaskType == 1 || t.MaskType == 2) {
      if (f.FieldType() == dt_Date || t.CharMask.contains(u'~')) {
        f.Mask.clear();
        for (QChar c : f.DateFormatVisible) {
          const QChar u = c.toUpper();
          // Day, month and year letters become character 1 and the separators character 0:
          // "dd-MM-yyyy" gives two, a gap, two, a gap and four.
          f.Mask += (u == u'D' || u == u'M' || u == u'Y') ? QChar(1) : QChar(0);
        }
      }
      if ((f.FieldType() == dt_Currency || f.FieldType() == dt_Percent) && f.Align == ea_Right) {
        f.Mask = QString(30, QChar(1));
        // Puts the gap where the decimal separator falls, counted from the right: 2 decimals put
        // it at index 27, with 28 and 29 behind it. The test keeps the index from going below 0.
        if (30 > f.Decimal) f.Mask[30 - f.Decimal - 1] = QChar(0);
      }
    }
  }

  void Masks() {
    ForKind<TSourceField>([](TSourceField& f) { Masks(f); });
  }

  void ParagraphLinks() {
    ForKind<TSourceCheckBox>([&](TSourceCheckBox& box) {
      // Empty and "0" both mean that the box belongs to no paragraph.
      if (box.IdAkapitu.isEmpty() || box.IdAkapitu == QLatin1String("0")) return;
      // List 11 holds the [NAPIS] texts. Each one on the same page with the same paragraph id gets
      // the box's symbol among its fields.
      for (auto& e : Lists[11 - 1]) {
        if (e->PageNum == box.PageNum && e->IdAkapitu == box.IdAkapitu)
          e->Fields.append(MakeLongSymbol(box.Symbol(), box.SubSymbol));
      }
    });
  }

  // Elements leave grouped by state, in reading order within a group, and not in the order of the
  // whole text.
  void Output() {
    for (int state = 1; state <= kStateCount; ++state) {
      const TLayer layer = LayerOfState(state);
      for (auto& e : Lists[state - 1]) {
        e->LayerId = layer.Id;
        e->LayerName = QString::fromUtf16(layer.Name);
        // From here on Temp must not be used on the element.
        e->TempRec.reset();
        // Ownership passes to the caller's list; the emptied pointers left behind are cleared
        // below.
        Out.Add(e.release());
      }
      Lists[state - 1].clear();
    }
  }

  TSourceElementList& Out;
  const int DefPageNum;
  int Section = 0;
  int State = 0;
  // Points at the element in Pending, or at the header in its list when a data section is opened
  // again; it owns nothing.
  TSourceElement* Current = nullptr;
  std::unique_ptr<TSourceElement> Pending;  // the element under construction
  TSourceElement* Data = nullptr;           // the header, once made
  bool DataStored = false;
  std::array<std::vector<std::unique_ptr<TSourceElement>>, kStateCount> Lists;
  std::vector<TColor> ColorTable;
  std::array<int, 4> DefColors{0, 0, 0, 0};  // line, field, text, grid
  // A colour number like those in DefColors, so it goes through Color() on use.
  int DefAreaColor = 1;
  QString DatePicture = QStringLiteral("dd-MM-yyyy");
  QString BinName, BinData;
  TPictureType BinType = pt_Unknown;
};

}  // namespace

TKeysMan::TKeysMan(std::span<const TRKeys> Keys) {
  // Names are kept in capitals and FindID raises its argument likewise, so case does not matter. A
  // name listed twice keeps the later id.
  for (const TRKeys& k : Keys) FKeys[QString::fromLatin1(k.Name).toUpper()] = k.ID;
}

int TKeysMan::FindID(const QString& Key) const {
  const auto it = FKeys.find(Key.toUpper());
  // 0 means unknown, so no key in a table may use it as its id.
  return it == FKeys.end() ? 0 : it->second;
}

const TKeysMan& QRDKeys() {
  // Built on the first call and shared by all readers afterwards; it is constant, so nothing needs
  // resetting between readings.
  static const TKeysMan keys(kKeyTable);
  return keys;
}

void ReadQRDSource(const QStringList* S, TSourceElementList* List, int DefPageNum) {
  if (!S || !List) return;
  // The elements reach List in the last pass, so a bad number that throws while lines are read
  // leaves List as it was.
  TQRDReader(*List, DefPageNum).Read(*S);
}

}  // namespace app

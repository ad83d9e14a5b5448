#include "app/layout/xml/layout_vocabulary.h"

#include <map>

#include "app/layout/design/layout_classes.h"
#include "app/layout/layout_check.h"

namespace app {

const std::vector<TVocabularyClass>& Plexo2Vocabulary() {
  // clang-format off
  static const std::vector<TVocabularyClass> vocabulary{
    {TPlexo2KeyRegister::Documents, {"FORMDEFINITION", "FDEF"}, "TPlexo2FormulDefinition", true,
     {{1, {"CAPTION", "C"}, vt_String},
      {2, {"SHORTCAPTION", "SC"}, vt_String},
      {3, {"FORMFAMILYSHORTCAPTION", "FFSC"}, vt_String},
      {4, {"FORMFAMILYSYMBOL", "FFS"}, vt_String},
      {5, {"FORMVERSION", "FV"}, vt_Integer},
      {6, {"DEFAULTPAGES", "DP"}, vt_String},
      {7, {"DUALPAGESLIST", "DPL"}, vt_String},
      {8, {"VERSION", "V"}, vt_String},
      {9, {"DECIMALCHAR", "DC"}, vt_String},
      {10, {"THOUSANDCHAR", "TC"}, vt_String},
      {11, {"DATECHAR", "DTC"}, vt_String},
      {12, {"DATEFORMAT", "DTF"}, vt_String}}},
    {TPlexo2KeyRegister::Documents, {"DOCUMENTSDATA", "DOCDATA"}, "TPlexo2FormulData", true,
     {{1, {"FORMDEFSYMBOL", "FDS"}, vt_String},
      {2, {"FORMDEFVERSION", "FDV"}, vt_String},
      {3, {"ALIAS", "A"}, vt_String},
      {4, {"MAINDATAID", "MDID"}, vt_String},
      {5, {"DECIMALCHAR", "DC"}, vt_String},
      {6, {"THOUSANDCHAR", "TC"}, vt_String},
      {7, {"DATECHAR", "DTC"}, vt_String},
      {8, {"DATEFORMAT", "DTF"}, vt_String}}},
    {TPlexo2KeyRegister::Documents, {"GRAPHICS", "GRAPH"}, "TPlexo2FormulDesign", false,
     {}},
    {TPlexo2KeyRegister::Graphics, {"FIELDSDEF"}, "TPlexo2DataFieldsDefinitions", false,
     {}},
    {TPlexo2KeyRegister::Graphics, {"StringField", "SF"}, "TPlexo2StringFieldDefinition", false,
     {{1, {"Symbol", "S"}, vt_String},
      {2, {"SymbolVisible", "SV"}, vt_String},
      {3, {"TextVisible", "TV"}, vt_String},
      {4, {"GraphicID", "GID"}, vt_Integer},
      {5, {"Caption", "CP"}, vt_String},
      {6, {"NoEdit", "NE"}, vt_Boolean},
      {14, {"Value", "V"}, vt_String},
      {15, {"Mask", "M"}, vt_String},
      {16, {"MaxLength", "ML"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"CurrencyField", "CF"}, "TPlexo2CurrencyFieldDefinition", false,
     {{1, {"Symbol", "S"}, vt_String},
      {2, {"SymbolVisible", "SV"}, vt_String},
      {3, {"TextVisible", "TV"}, vt_String},
      {4, {"GraphicID", "GID"}, vt_Integer},
      {5, {"Caption", "CP"}, vt_String},
      {6, {"NoEdit", "NE"}, vt_Boolean},
      {10, {"THOUSANDCHAR", "TC"}, vt_String},
      {11, {"DECCHAR", "DC"}, vt_String},
      {14, {"Value", "V"}, vt_Currency},
      {15, {"Min", "N"}, vt_Currency},
      {16, {"Max", "X"}, vt_Currency},
      {17, {"Dec", "D"}, vt_Integer},
      {18, {"Round", "R"}, vt_Double},
      {20, {"RoundType", "RT"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"FloatField", "FF"}, "TPlexo2FloatFieldDefinition", false,
     {{1, {"Symbol", "S"}, vt_String},
      {2, {"SymbolVisible", "SV"}, vt_String},
      {3, {"TextVisible", "TV"}, vt_String},
      {4, {"GraphicID", "GID"}, vt_Integer},
      {5, {"Caption", "CP"}, vt_String},
      {6, {"NoEdit", "NE"}, vt_Boolean},
      {10, {"THOUSANDCHAR", "TC"}, vt_String},
      {11, {"DECCHAR", "DC"}, vt_String},
      {14, {"Value", "V"}, vt_Double},
      {15, {"Min", "N"}, vt_Double},
      {16, {"Max", "X"}, vt_Double},
      {17, {"Dec", "D"}, vt_Integer},
      {18, {"Round", "R"}, vt_Double},
      {20, {"RoundType", "RT"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"OrdinalField", "OF"}, "TPlexo2OrdinalFieldDefinition", false,
     {{1, {"Symbol", "S"}, vt_String},
      {2, {"SymbolVisible", "SV"}, vt_String},
      {3, {"TextVisible", "TV"}, vt_String},
      {4, {"GraphicID", "GID"}, vt_Integer},
      {5, {"Caption", "CP"}, vt_String},
      {6, {"NoEdit", "NE"}, vt_Boolean},
      {14, {"Value", "V"}, vt_Integer},
      {15, {"Min", "N"}, vt_Integer},
      {16, {"Max", "X"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"DateField", "DF"}, "TPlexo2DateFieldDefinition", false,
     {{1, {"Symbol", "S"}, vt_String},
      {2, {"SymbolVisible", "SV"}, vt_String},
      {3, {"TextVisible", "TV"}, vt_String},
      {4, {"GraphicID", "GID"}, vt_Integer},
      {5, {"Caption", "CP"}, vt_String},
      {6, {"NoEdit", "NE"}, vt_Boolean},
      {14, {"Value", "V"}, vt_Date},
      {15, {"Min", "N"}, vt_Date},
      {16, {"Max", "X"}, vt_Date},
      {17, {"DateFormat", "F"}, vt_String},
      {18, {"DateChar", "DC"}, vt_String}}},
    {TPlexo2KeyRegister::Graphics, {"BooleanField", "BF"}, "TPlexo2BooleanFieldDefinition", false,
     {{1, {"Symbol", "S"}, vt_String},
      {2, {"SymbolVisible", "SV"}, vt_String},
      {3, {"TextVisible", "TV"}, vt_String},
      {4, {"GraphicID", "GID"}, vt_Integer},
      {5, {"Caption", "CP"}, vt_String},
      {6, {"NoEdit", "NE"}, vt_Boolean},
      {15, {"Group", "G"}, vt_Integer},
      {16, {"BitsID", "BI"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"BitsField", "BIF"}, "TPlexo2BitsFieldDefinition", false,
     {{1, {"Symbol", "S"}, vt_String},
      {2, {"SymbolVisible", "SV"}, vt_String},
      {3, {"TextVisible", "TV"}, vt_String},
      {4, {"GraphicID", "GID"}, vt_Integer},
      {5, {"Caption", "CP"}, vt_String},
      {6, {"NoEdit", "NE"}, vt_Boolean},
      {15, {"BoolID", "BI"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"LAYER", "LY"}, "TPlexo2Layer", false,
     {{1, {"SYMBOL", "S"}, vt_String},
      {2, {"CAPTION", "CP"}, vt_String}}},
    {TPlexo2KeyRegister::Graphics, {"PEN", "PN"}, "TPlexo2Pen", false,
     {{1, {"COLOR", "C"}, vt_Integer},
      {2, {"WIDTH", "W"}, vt_Integer},
      {3, {"STYLE", "S"}, vt_Integer},
      {10, {"Solid"}, vt_String},
      {11, {"Clear"}, vt_String},
      {12, {"Dot"}, vt_String},
      {13, {"Dash"}, vt_String},
      {14, {"DashDot"}, vt_String},
      {15, {"DashDotDot"}, vt_String},
      {16, {"JoinRound"}, vt_String},
      {17, {"JoinMitter"}, vt_String},
      {18, {"JoinBevel"}, vt_String},
      {19, {"EndcapRound"}, vt_String},
      {20, {"EndcapSquare"}, vt_String},
      {21, {"EndcapFlat"}, vt_String}}},
    {TPlexo2KeyRegister::Graphics, {"BRUSH", "BR"}, "TPlexo2Brush", false,
     {{1, {"COLOR", "C"}, vt_Integer},
      {2, {"STYLE", "S"}, vt_Integer},
      {10, {"Solid"}, vt_String},
      {11, {"Clear"}, vt_String},
      {12, {"Horizontal"}, vt_String},
      {13, {"Vartical"}, vt_String},
      {14, {"FDiagonal"}, vt_String},
      {15, {"BDiagonal"}, vt_String},
      {16, {"Cross"}, vt_String},
      {17, {"DiagCross"}, vt_String}}},
    {TPlexo2KeyRegister::Graphics, {"FONT", "FN"}, "TPlexo2Font", false,
     {{1, {"COLOR", "C"}, vt_Integer},
      {2, {"NAME", "N"}, vt_String},
      {3, {"STYLE", "S"}, vt_Integer},
      {4, {"WEIGHT", "W"}, vt_Integer},
      {5, {"CHARSET", "CS"}, vt_Integer},
      {10, {"Bold", "B"}, vt_String},
      {11, {"Italic", "I"}, vt_String},
      {12, {"Undeline", "U"}, vt_String},
      {13, {"StrikeOut", "SO"}, vt_String}}},
    {TPlexo2KeyRegister::Graphics, {"FIGUREDEF", "FD"}, "TPlexo2FigureDef", false,
     {}},
    {TPlexo2KeyRegister::Graphics, {"PAGEDEF", "PD"}, "TPlexo2PageDef", false,
     {{1, {"MARGINS", "M"}, vt_Integer},
      {2, {"MARGINSDUALMODE", "MDM"}, vt_Integer},
      {3, {"CloneMax", "CLX"}, vt_Integer},
      {4, {"RECT", "R"}, vt_Integer},
      {5, {"ROTATEANGLE", "RA"}, vt_Integer},
      {6, {"ROTATEANGLEDUALMODE", "RADM"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"REPEAT", "RT"}, "TPlexo2Repeat", false,
     {{1, {"ELEMENTS", "E"}, vt_Integer},
      {2, {"XY"}, vt_Integer},
      {3, {"VISIBLEFILTER", "VF"}, vt_String},
      {4, {"FILTERNAME", "FN"}, vt_String}}},
    {TPlexo2KeyRegister::Graphics, {"DRAW", "DW"}, "TPlexo2Draw", false,
     {{1, {"ELEMENT", "E"}, vt_Integer},
      {2, {"RECT", "RC"}, vt_Integer},
      {3, {"ANGLE", "AE"}, vt_Integer},
      {4, {"VISIBLEFILTER", "VF"}, vt_String},
      {5, {"FILTERNAME", "FN"}, vt_String}}},
    {TPlexo2KeyRegister::Graphics, {"PolyLine", "PL"}, "TPlexo2PolyLine", false,
     {{1, {"XY"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"Polygon", "PG"}, "TPlexo2Polygon", false,
     {{1, {"XY"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"PolyPolygon", "PPG"}, "TPlexo2PolyPolygon", false,
     {{1, {"XY"}, vt_Integer},
      {2, {"PC"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"Ellipse", "EL"}, "TPlexo2Ellipse", false,
     {{1, {"XY"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"Rectangle", "RC"}, "TPlexo2Rectangle", false,
     {{1, {"RECT", "R"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"FieldRectangle", "FRC"}, "TPlexo2FieldRectangle", false,
     {{1, {"XY"}, vt_Integer},
      {2, {"RECT", "R"}, vt_Integer},
      {3, {"FIELDSYMBOL", "FS"}, vt_String}}},
    {TPlexo2KeyRegister::Graphics, {"RoundRect", "RR"}, "TPlexo2RoundRect", false,
     {{1, {"RECT", "R"}, vt_Integer},
      {2, {"RADIUS", "RA"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"PolyBezier", "PB"}, "TPlexo2PolyBezier", false,
     {{1, {"XY"}, vt_Integer},
      {2, {"STYLE", "S"}, vt_Integer},
      {10, {"FILL"}, vt_String}}},
    {TPlexo2KeyRegister::Graphics, {"BitMap", "BM"}, "TPlexo2Bitmap", false,
     {{1, {"XY"}, vt_Integer},
      {2, {"BMP", "B"}, vt_String},
      {3, {"IDBMP", "IB"}, vt_Integer}}},
    {TPlexo2KeyRegister::Graphics, {"Label", "LL"}, "TPlexo2LabelElement", false,
     {{1, {"RECT", "R"}, vt_Integer},
      {2, {"TEXT", "TX"}, vt_String},
      {3, {"ANGLE", "AE"}, vt_Integer},
      {4, {"HIDEFILTER", "HF"}, vt_String}}},
    {TPlexo2KeyRegister::Graphics, {"CellLabel", "CL"}, "TPlexo2CellLabelElement", false,
     {{1, {"XY"}, vt_Integer},
      {2, {"TEXT", "TX"}, vt_String},
      {3, {"ANGLE", "AE"}, vt_Integer},
      {6, {"ALIGN", "AL"}, vt_Integer},
      {21, {"Left"}, vt_String},
      {22, {"Right"}, vt_String},
      {23, {"Center"}, vt_String},
      {7, {"HIDEFILTER", "HF"}, vt_String}}},
    {TPlexo2KeyRegister::Graphics, {"MemoLabel", "ML"}, "TPlexo2MemoElement", false,
     {{1, {"RECT", "R"}, vt_Integer},
      {2, {"TEXT", "TX"}, vt_String},
      {3, {"ANGLE", "AE"}, vt_Integer},
      {4, {"FONTHEIGHT", "FH"}, vt_Integer},
      {5, {"LINESCOUNT", "LC"}, vt_Integer},
      {6, {"MAXLINES", "MXL"}, vt_Integer},
      {7, {"MAXCHARS", "MXC"}, vt_Integer},
      {8, {"ALIGN", "AL"}, vt_Integer},
      {9, {"MARGINLEFT", "MGL"}, vt_Integer},
      {10, {"MARGINRIGHT", "MGR"}, vt_Integer},
      {11, {"MARGINLEFTTYPE", "MGLT"}, vt_Integer},
      {12, {"MARGINRIGTHTYPE", "MGRT"}, vt_Integer},
      {13, {"DECCHAR", "DC"}, vt_String},
      {14, {"HIDEFILTER", "HF"}, vt_String},
      {21, {"Left"}, vt_String},
      {22, {"Right"}, vt_String},
      {23, {"Center"}, vt_String},
      {24, {"Justify"}, vt_String},
      {25, {"Decimal"}, vt_String},
      {31, {"MarginFloat", "MFL"}, vt_String},
      {32, {"MarginFixed", "MFX"}, vt_String}}},
    {TPlexo2KeyRegister::Graphics, {"FIELDSCORRECT", "FSC"}, "TPlexo2FieldsCorrect", false,
     {}},
    {TPlexo2KeyRegister::Graphics, {"FieldCorrect", "FC"}, "TPlexo2FieldCorrect", false,
     {{1, {"XY"}, vt_Integer}}},
    {TPlexo2KeyRegister::Data, {"P_STRING", "S"}, "TPlexo2StringData", false,
     {{1, {"VALUE", "V"}, vt_String},
      {2, {"VALUEVISIBLE", "VV"}, vt_String},
      {3, {"FORMULA", "F"}, vt_String}}},
    {TPlexo2KeyRegister::Data, {"P_BITS", "B"}, "TPlexo2BitsData", false,
     {{1, {"VALUE", "V"}, vt_String},
      {2, {"VALUEVISIBLE", "VV"}, vt_String},
      {3, {"FORMULA", "F"}, vt_String}}},
    {TPlexo2KeyRegister::Data, {"P_ORDINAL", "O"}, "TPlexo2OrdinalData", false,
     {{1, {"VALUE", "V"}, vt_String},
      {2, {"VALUEVISIBLE", "VV"}, vt_String},
      {3, {"FORMULA", "F"}, vt_String},
      {10, {"THOUSANDCHAR", "TC"}, vt_String}}},
    {TPlexo2KeyRegister::Data, {"P_FLOAT", "F"}, "TPlexo2FloatData", false,
     {{1, {"VALUE", "V"}, vt_String},
      {2, {"VALUEVISIBLE", "VV"}, vt_String},
      {3, {"FORMULA", "F"}, vt_String},
      {10, {"THOUSANDCHAR", "TC"}, vt_String},
      {11, {"DECIMALCHAR", "DC"}, vt_String}}},
    {TPlexo2KeyRegister::Data, {"P_CURRENCY", "C"}, "TPlexo2CurrencyData", false,
     {{1, {"VALUE", "V"}, vt_String},
      {2, {"VALUEVISIBLE", "VV"}, vt_String},
      {3, {"FORMULA", "F"}, vt_String},
      {10, {"THOUSANDCHAR", "TC"}, vt_String},
      {11, {"DECIMALCHAR", "DC"}, vt_String}}},
    {TPlexo2KeyRegister::Data, {"P_Date", "D"}, "TPlexo2DateData", false,
     {{1, {"VALUE", "V"}, vt_String},
      {2, {"VALUEVISIBLE", "VV"}, vt_String},
      {3, {"FORMULA", "F"}, vt_String},
      {12, {"DATECHAR", "DC"}, vt_String},
      {13, {"DATEFORMAT", "DF"}, vt_String}}},
  };
  // clang-format on
  return vocabulary;
}

namespace {

struct TClassCatalogue {
  std::map<QString, const TPlexo2ClassInfo*> ByName;
};

// Every class of the vocabulary is one the program builds.
const TClassCatalogue& Catalogue() {
  static const TClassCatalogue catalogue = [] {
    TClassCatalogue c;
    for (TPlexo2BasicClass built : Plexo2BuiltClasses()) c.ByName[built->ClassName] = built;
    for (const TVocabularyClass& v : Plexo2Vocabulary())
      LAYOUT_CHECK(c.ByName.contains(v.ClassName));
    return c;
  }();
  return catalogue;
}

TPlexo2ClassesRegister BuildRegister(TPlexo2KeyRegister which) {
  TPlexo2ClassesRegister reg;
  for (const TVocabularyClass& v : Plexo2Vocabulary()) {
    if (v.Register != which) continue;
    const TPlexo2BasicClass cls = Plexo2ClassByName(v.ClassName);
    reg.RegisterClass(cls, v.Names, v.Duplicate);
    for (const TVocabularyKey& k : v.Keys) reg.RegisterValuesKey(cls, k.Code, k.Type, k.Names);
  }
  return reg;
}

}  // namespace

TPlexo2BasicClass Plexo2ClassByName(const QString& className) {
  const auto& byName = Catalogue().ByName;
  const auto at = byName.find(className);
  return at == byName.end() ? nullptr : at->second;
}

const TPlexo2ClassesRegister& DocumentsKeyRegister() {
  static const TPlexo2ClassesRegister reg = BuildRegister(TPlexo2KeyRegister::Documents);
  return reg;
}

const TPlexo2ClassesRegister& GraphicsKeyRegister() {
  static const TPlexo2ClassesRegister reg = BuildRegister(TPlexo2KeyRegister::Graphics);
  return reg;
}

const TPlexo2ClassesRegister& DataKeyRegister() {
  static const TPlexo2ClassesRegister reg = BuildRegister(TPlexo2KeyRegister::Data);
  return reg;
}

const TPlexo2ClassesRegister& KeyRegister(TPlexo2KeyRegister which) {
  switch (which) {
    case TPlexo2KeyRegister::Documents:
      return DocumentsKeyRegister();
    case TPlexo2KeyRegister::Data:
      return DataKeyRegister();
    case TPlexo2KeyRegister::Graphics:
      break;
  }
  return GraphicsKeyRegister();
}

}  // namespace app

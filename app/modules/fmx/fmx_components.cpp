/*
 * Builds and fills the description objects of an editor from class names, property paths and typed
 * values. CreateFMXControl makes an object, and SetProperty tries the paths of the object's own
 * class before handing the rest to its base class, until TFMXComponent refuses what nobody knew.
 * The converters check a value's kind and range and write the target only on success, so a refused
 * value leaves the old one in place. AdoptChild links the objects into a tree that owns its
 * children, and RepareTabOrder sorts that tree level by level once the tab orders are set. Class,
 * property and identifier names are compared without case.
 */
#include "app/modules/fmx/fmx_components.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace app::fmx {
namespace {

// The casts to unsigned char are needed because tolower is undefined for negative values, which
// bytes above 127 can be where char is signed.
bool Same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// These overloads match the whole path, length included, so "Size" alone does not pass for
// "Size.Width".
bool Path(const std::vector<std::string_view>& path, std::string_view a) {
  return path.size() == 1 && Same(path[0], a);
}

bool Path(const std::vector<std::string_view>& path, std::string_view a, std::string_view b) {
  return path.size() == 2 && Same(path[0], a) && Same(path[1], b);
}

bool Path(const std::vector<std::string_view>& path, std::string_view a, std::string_view b,
          std::string_view c) {
  return path.size() == 3 && Same(path[0], a) && Same(path[1], b) && Same(path[2], c);
}

bool AsString(const TFMXValue& v, std::string& out) {
  if (v.Kind != TFMXValue::String) return false;
  out = v.Text;
  return true;
}

bool AsInt(const TFMXValue& v, int& out) {
  // The range is tested on the 64-bit value, before the cast could cut it.
  if (v.Kind != TFMXValue::Integer || v.Int < std::numeric_limits<int>::min() ||
      v.Int > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(v.Int);
  return true;
}

// Takes integers as well, so a coordinate may be written as 12 or 12.5.
bool AsSingle(const TFMXValue& v, float& out) {
  double d = 0;
  if (v.Kind == TFMXValue::Integer)
    d = static_cast<double>(v.Int);
  else if (v.Kind == TFMXValue::Float)
    d = v.Real;
  else
    return false;
  // Tested before the cast, since converting a double beyond the range of float is undefined.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

// True and False must come as identifiers; the same words as a quoted string are refused.
bool AsBool(const TFMXValue& v, bool& out) {
  if (v.Kind != TFMXValue::Ident) return false;
  if (Same(v.Text, "True")) {
    out = true;
    return true;
  }
  if (Same(v.Text, "False")) {
    out = false;
    return true;
  }
  return false;
}

bool AsColor(const TFMXValue& v, TAlphaColor& out) {
  if (v.Kind == TFMXValue::Ident) return AlphaColorFromIdent(v.Text, out);
  // The range covers both signed and unsigned 32-bit notation: -1 and 4294967295 both give
  // 0xFFFFFFFF.
  if (v.Kind == TFMXValue::Integer && v.Int >= std::numeric_limits<std::int32_t>::min() &&
      v.Int <= std::numeric_limits<std::uint32_t>::max()) {
    out = static_cast<TAlphaColor>(v.Int);
    return true;
  }
  return false;
}

bool SetFontStyle(TFont& font, const TFMXValue& v) {
  if (v.Kind != TFMXValue::Set) return false;
  // Works on a copy so that an unknown member leaves the font unchanged. The set replaces all four
  // styles, and an empty one clears them.
  TFont styled = font;
  styled.Bold = styled.Italic = styled.Underline = styled.StrikeOut = false;
  for (const std::string& m : v.Members) {
    if (Same(m, "fsBold"))
      styled.Bold = true;
    else if (Same(m, "fsItalic"))
      styled.Italic = true;
    else if (Same(m, "fsUnderline"))
      styled.Underline = true;
    else if (Same(m, "fsStrikeOut"))
      styled.StrikeOut = true;
    else
      return false;
  }
  font = styled;
  return true;
}

// The design tool's standard alpha colours.
struct TNamedColor {
  const char* name;
  TAlphaColor color;
};
// Names stand here without their "cla" prefix. Several names may share a value, as Aqua and Cyan
// do, so a colour cannot be turned back into one certain name.
constexpr TNamedColor kColors[] = {
    {"Null", 0x00000000},
    {"Alpha", 0xFF000000},
    {"Black", 0xFF000000},
    {"White", 0xFFFFFFFF},
    {"Red", 0xFFFF0000},
    {"Green", 0xFF008000},
    {"Lime", 0xFF00FF00},
    {"Blue", 0xFF0000FF},
    {"Yellow", 0xFFFFFF00},
    {"Aqua", 0xFF00FFFF},
    {"Cyan", 0xFF00FFFF},
    {"Fuchsia", 0xFFFF00FF},
    {"Magenta", 0xFFFF00FF},
    {"Maroon", 0xFF800000},
    {"Navy", 0xFF000080},
    {"Olive", 0xFF808000},
    {"Purple", 0xFF800080},
    {"Teal", 0xFF008080},
    {"Gray", 0xFF808080},
    {"Grey", 0xFF808080},
    {"Silver", 0xFFC0C0C0},
    {"Orange", 0xFFFFA500},
    {"Darkgray", 0xFFA9A9A9},
    {"Darkgrey", 0xFFA9A9A9},
    {"Lightgray", 0xFFD3D3D3},
    {"Lightgrey", 0xFFD3D3D3},
    {"Dimgray", 0xFF696969},
    {"Darkblue", 0xFF00008B},
    {"Darkred", 0xFF8B0000},
    {"Darkgreen", 0xFF006400},
    {"Lightblue", 0xFFADD8E6},
    {"Lightgreen", 0xFF90EE90},
    {"Royalblue", 0xFF4169E1},
    {"Steelblue", 0xFF4682B4},
    {"Cornflowerblue", 0xFF6495ED},
    {"Dodgerblue", 0xFF1E90FF},
    {"Skyblue", 0xFF87CEEB},
    {"Brown", 0xFFA52A2A},
    {"Crimson", 0xFFDC143C},
    {"Gold", 0xFFFFD700},
    {"Indigo", 0xFF4B0082},
    {"Pink", 0xFFFFC0CB},
    {"Whitesmoke", 0xFFF5F5F5},
    {"Gainsboro", 0xFFDCDCDC},
    {"Beige", 0xFFF5F5DC},
    {"Ivory", 0xFFFFFFF0},
    {"Linen", 0xFFFAF0E6},
    {"Snow", 0xFFFFFAFA},
    {"Darkorange", 0xFFFF8C00},
    {"Firebrick", 0xFFB22222},
    {"Tomato", 0xFFFF6347},
    {"Midnightblue", 0xFF191970},
    {"Slategray", 0xFF708090},
    {"Darkslategray", 0xFF2F4F4F},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The reference stays valid as long as the settings object keeps its font, which is not replaced
// once made.
TFont& TTextSettings::Font() {
  if (!FFont) FFont = std::make_unique<TFont>();
  return *FFont;
}

// Writes `color` only on success. "xFF0000FF" is read as hexadecimal and gives the same opaque
// blue as "claBlue".
bool AlphaColorFromIdent(std::string_view ident, TAlphaColor& color) {
  if (ident.size() == 9 && (ident[0] == 'x' || ident[0] == 'X')) {
    TAlphaColor c = 0;
    for (std::size_t i = 1; i < ident.size(); ++i) {
      const int d = HexDigit(ident[i]);
      if (d < 0) return false;
      // Eight digits of four bits fill the value exactly, and the first two end up as alpha.
      c = (c << 4) | static_cast<TAlphaColor>(d);
    }
    color = c;
    return true;
  }
  // At least one character must follow the prefix, so "cla" alone is refused.
  if (ident.size() < 4 || !Same(ident.substr(0, 3), "cla")) return false;
  const std::string_view name = ident.substr(3);
  for (const TNamedColor& c : kColors)
    if (Same(name, c.name)) {
      color = c.color;
      return true;
    }
  return false;
}

// The end of the chain: a path not matched here is unknown to the object's class and all its
// bases.
bool TFMXComponent::SetProperty(const std::vector<std::string_view>& path, const TFMXValue& v) {
  if (Path(path, "Name")) return AsString(v, Name);
  if (Path(path, "Tag")) return AsInt(v, Tag);
  if (Path(path, "Title")) return AsString(v, Title);
  if (Path(path, "AnalysisClassName")) return AsString(v, AnalysisClassName);
  if (Path(path, "StyleLookup")) return AsString(v, StyleLookup);
  return false;
}

bool TFMXControl::SetProperty(const std::vector<std::string_view>& path, const TFMXValue& v) {
  if (Path(path, "Position", "X")) return AsSingle(v, Position.X);
  if (Path(path, "Position", "Y")) return AsSingle(v, Position.Y);
  if (Path(path, "Size", "Width")) return AsSingle(v, Size.Width);
  if (Path(path, "Size", "Height")) return AsSingle(v, Size.Height);
  if (Path(path, "Size", "PlatformDefault")) return AsBool(v, Size.PlatformDefault);
  if (Path(path, "TabOrder")) return AsInt(v, TabOrder);
  if (Path(path, "Text")) return AsString(v, Text);
  if (Path(path, "Description")) return AsString(v, Description);
  if (Path(path, "GUID")) return AsString(v, GUID);
  if (Path(path, "TextSettings", "FontColor")) return AsColor(v, TextSettings.FontColor);
  if (Path(path, "TextSettings", "WordWrap")) return AsBool(v, TextSettings.WordWrap);
  // Naming a font property creates the font even when the value is then refused, so FontOrNull is
  // no longer null afterwards.
  if (Path(path, "TextSettings", "Font", "Style")) return SetFontStyle(TextSettings.Font(), v);
  if (Path(path, "TextSettings", "Font", "Family")) return AsString(v, TextSettings.Font().Family);
  if (Path(path, "TextSettings", "Font", "Size")) return AsSingle(v, TextSettings.Font().Size);
  // Touch has no properties the descriptions could set.
  return TFMXComponent::SetProperty(path, v);
}

bool TFMXEditorLabel::SetProperty(const std::vector<std::string_view>& path, const TFMXValue& v) {
  if (Path(path, "IsLink")) return AsBool(v, IsLink);
  return TFMXControl::SetProperty(path, v);
}

bool TFMXEditorComboBox::SetProperty(const std::vector<std::string_view>& path,
                                     const TFMXValue& v) {
  // The strings are accepted under either path and replace the whole list rather than adding to
  // it.
  if (Path(path, "Items", "Strings") || Path(path, "Items")) {
    if (v.Kind != TFMXValue::List) return false;
    Items = v.Members;
    return true;
  }
  // Stored without looking at Items, so the two properties may arrive in either order.
  if (Path(path, "ItemIndex")) return AsInt(v, ItemIndex);
  return TFMXControl::SetProperty(path, v);
}

bool TFMXEditorLine::SetProperty(const std::vector<std::string_view>& path, const TFMXValue& v) {
  if (Path(path, "Stroke", "Color")) return AsColor(v, Stroke.Color);
  if (Path(path, "LineType")) {
    if (v.Kind != TFMXValue::Ident) return false;
    static constexpr std::pair<const char*, TLineType> kTypes[] = {
        {"Top", Top}, {"Bottom", Bottom}, {"Left", Left}, {"Right", Right}};
    for (const auto& [name, type] : kTypes)
      if (Same(v.Text, name)) {
        LineType = type;
        return true;
      }
    return false;
  }
  // Independent of LineType: setting the direction here does not change the side chosen there, or
  // the reverse.
  if (Path(path, "FMXEditorLineType")) {
    if (v.Kind != TFMXValue::Ident) return false;
    if (Same(v.Text, "ltHorizontal")) {
      FMXEditorLineType = ltHorizontal;
      return true;
    }
    if (Same(v.Text, "ltVertical")) {
      FMXEditorLineType = ltVertical;
      return true;
    }
    return false;
  }
  return TFMXControl::SetProperty(path, v);
}

// The child must not be null. The returned pointer does not own the child, and it stays valid when
// the vector grows or is sorted, because only the owning pointers move.
TFMXControl* TFMXControl::AdoptChild(TFMXControl& parent, std::unique_ptr<TFMXControl> child) {
  child->FParent = &parent;
  parent.FChildControls.push_back(std::move(child));
  return parent.FChildControls.back().get();
}

// Children A, B, C and D with tab orders 3, 0, 1 and 0 end as C, A, D, B; C and A become 1 and 2,
// while B and D keep 0.
void TFMXControl::RepareTabOrder() {
  // Children with a tab order go first, by their order written with four
  // digits and compared as text, then renumbered from 1; those without
  // one follow, each new one in front of the others, as a sorted list
  // that keeps duplicates puts them.
  struct TEntry {
    // Each entry owns its child while the sort runs, as the pointers in FChildControls have been
    // moved out by then.
    std::string key;
    std::unique_ptr<TFMXControl> child;
  };
  std::vector<TEntry> list;
  const auto insert = [&list](std::string key, std::unique_ptr<TFMXControl> child) {
    // lower_bound gives the place before any equal key, so of two children with the same tab order
    // the later one comes first.
    const auto at =
        std::lower_bound(list.begin(), list.end(), key, [](const TEntry& e, const std::string& k) {
          return std::lexicographical_compare(e.key.begin(), e.key.end(), k.begin(), k.end(),
                                              [](char a, char b) {
                                                return std::tolower(static_cast<unsigned char>(a)) <
                                                       std::tolower(static_cast<unsigned char>(b));
                                              });
        });
    list.insert(at, TEntry{std::move(key), std::move(child)});
  };
  std::vector<std::unique_ptr<TFMXControl>> unordered;
  for (std::unique_ptr<TFMXControl>& child : FChildControls) {
    if (child->TabOrder > 0) {
      char key[16];
      // The leading zeros make text order agree with number order up to 9999: "0002" sorts before
      // "0010", where "2" would sort after "10".
      std::snprintf(key, sizeof key, "%04d", child->TabOrder);
      insert(key, std::move(child));
    } else {
      unordered.push_back(std::move(child));
    }
  }
  int number = 0;
  // Must run before the unordered children join the list, or they would be given numbers too.
  for (TEntry& e : list) e.child->TabOrder = ++number;
  // The letter "x" sorts after every digit, which puts these children behind all the numbered
  // ones.
  for (std::unique_ptr<TFMXControl>& child : unordered) insert("x", std::move(child));
  // The vector holds only emptied pointers at this point, so they must go before the sorted
  // children are put back.
  FChildControls.clear();
  for (TEntry& e : list) FChildControls.push_back(std::move(e.child));
  // Each child then numbers its own children from 1 again; numbers do not run on across levels.
  for (std::unique_ptr<TFMXControl>& child : FChildControls) child->RepareTabOrder();
}

// An unknown name gives null, which the caller has to test before use. A new control class needs
// its line here to be created by name.
std::unique_ptr<TFMXControl> CreateFMXControl(std::string_view className) {
  if (Same(className, "TFMXEditorScheme")) return std::make_unique<TFMXEditorScheme>();
  if (Same(className, "TFMXEditorLabel")) return std::make_unique<TFMXEditorLabel>();
  if (Same(className, "TFMXEditorEdit")) return std::make_unique<TFMXEditorEdit>();
  if (Same(className, "TFMXEditorCheckBox")) return std::make_unique<TFMXEditorCheckBox>();
  if (Same(className, "TFMXEditorRadioButton")) return std::make_unique<TFMXEditorRadioButton>();
  if (Same(className, "TFMXEditorComboBox")) return std::make_unique<TFMXEditorComboBox>();
  if (Same(className, "TFMXEditorLine")) return std::make_unique<TFMXEditorLine>();
  return nullptr;
}

}  // namespace app::fmx

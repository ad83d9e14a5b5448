#pragma once
// The description objects of a sub-field editor drawn in the design tool
// and stored as a text form: a scheme (the editor's area) holding labels,
// edit boxes, check boxes, radio buttons, combo boxes and lines, each with
// its place, size, text and the analytic path of the library item it edits.
// They only mirror the design tool's properties; the editor frame turns
// them into widgets. Free of Qt, so that the reader can be fuzzed alone.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app::fmx {

// Alpha, red, green, blue from the high byte down.
using TAlphaColor = std::uint32_t;

enum TLineType { Top, Bottom, Left, Right };
enum TFMXEditorLineType { ltHorizontal, ltVertical };

struct TPosition {
  float X = 0;
  float Y = 0;
};

struct TSize {
  float Width = 0;
  float Height = 0;
  bool PlatformDefault = true;
};

struct TFont {
  std::string Family;
  float Size = 12;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
};

struct TTextSettings {
  // Made on first use (a description that never names it has none).
  TFont& Font();
  const TFont* FontOrNull() const { return FFont.get(); }
  TAlphaColor FontColor = 0xFF000000;
  bool WordWrap = false;

 private:
  std::unique_ptr<TFont> FFont;
};

struct TStroke {
  TAlphaColor Color = 0xFF000000;
};

// One value of a property assignment as the text form writes it.
struct TFMXValue {
  enum TKind { Integer, Float, String, Ident, Set, List, Binary, Collection };
  TKind Kind = Integer;
  std::int64_t Int = 0;
  double Real = 0;
  std::string Text;                  // a string (UTF-8) or an identifier
  std::vector<std::string> Members;  // a set's identifiers, a list's strings
};

class TFMXComponent {
 public:
  virtual ~TFMXComponent() = default;
  virtual const char* ClassName() const = 0;
  // Reorders the children by tab order, recursively.
  virtual void RepareTabOrder() {}
  // Assigns a property named by its path ("Position.X"); false when the
  // class has no such property or the value does not fit it.
  virtual bool SetProperty(const std::vector<std::string_view>& path, const TFMXValue& value);

  std::string Name;
  int Tag = 0;
  std::string Title;
  std::string AnalysisClassName;
  std::string StyleLookup;
};

class TFMXControl : public TFMXComponent {
 public:
  void RepareTabOrder() override;
  bool SetProperty(const std::vector<std::string_view>& path, const TFMXValue& value) override;

  // Makes the control a child of `parent`, which takes ownership.
  static TFMXControl* AdoptChild(TFMXControl& parent, std::unique_ptr<TFMXControl> child);
  TFMXControl* Parent() const { return FParent; }
  const std::vector<std::unique_ptr<TFMXControl>>& ChildControls() const { return FChildControls; }

  TTextSettings TextSettings;
  TPosition Position;
  TSize Size;
  int TabOrder = 0;
  std::string Text;
  std::string Description;
  std::string GUID;

 private:
  TFMXControl* FParent = nullptr;
  std::vector<std::unique_ptr<TFMXControl>> FChildControls;
};

class TFMXEditorScheme : public TFMXControl {
 public:
  const char* ClassName() const override { return "TFMXEditorScheme"; }
};

class TFMXEditorLabel : public TFMXControl {
 public:
  const char* ClassName() const override { return "TFMXEditorLabel"; }
  bool SetProperty(const std::vector<std::string_view>& path, const TFMXValue& value) override;
  bool IsLink = false;
};

class TFMXEditorEdit : public TFMXControl {
 public:
  const char* ClassName() const override { return "TFMXEditorEdit"; }
};

class TFMXEditorCheckBox : public TFMXControl {
 public:
  const char* ClassName() const override { return "TFMXEditorCheckBox"; }
};

class TFMXEditorRadioButton : public TFMXControl {
 public:
  const char* ClassName() const override { return "TFMXEditorRadioButton"; }
};

class TFMXEditorComboBox : public TFMXControl {
 public:
  const char* ClassName() const override { return "TFMXEditorComboBox"; }
  bool SetProperty(const std::vector<std::string_view>& path, const TFMXValue& value) override;
  std::vector<std::string> Items;
  int ItemIndex = -1;
};

class TFMXEditorLine : public TFMXControl {
 public:
  const char* ClassName() const override { return "TFMXEditorLine"; }
  bool SetProperty(const std::vector<std::string_view>& path, const TFMXValue& value) override;
  TStroke Stroke;
  TLineType LineType = Top;
  TFMXEditorLineType FMXEditorLineType = ltHorizontal;
};

// A control of the named class, none for a class the descriptions do not
// know (compared without case).
std::unique_ptr<TFMXControl> CreateFMXControl(std::string_view className);

// A colour name ("claBlue") or "x" and eight hexadecimal digits.
bool AlphaColorFromIdent(std::string_view ident, TAlphaColor& color);

}  // namespace app::fmx

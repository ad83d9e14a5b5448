// The reader of the sub-field editors' text form descriptions: every kind
// of control read into its description object, what the objects do not
// know skipped, tab orders repaired, and damaged text ending in an error
// rather than a crash.
#include "app/modules/fmx/fmx_text_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app::fmx {
namespace {

// One object of every kind the descriptions hold, with what each sets, and
// the things the design tool writes that have no counterpart.
const char kEveryKind[] =
    "object Scheme1: TFMXEditorScheme\r\n"
    "  Position.X = 2.500000000000000000\r\n"
    "  Size.Width = 400.000000000000000000\r\n"
    "  Size.Height = 200.000000000000000000\r\n"
    "  Size.PlatformDefault = False\r\n"
    "  StyleLookup = 'scheme'\r\n"
    "  TabOrder = 0\r\n"
    "  Title = 'Podpola do poz. $'\r\n"
    "  AnalysisClassName = '{PITO.Podatnik.Kwota}'\r\n"
    "  object TFMXEditorLabel\r\n"
    "    Position.X = 8.000000000000000000\r\n"
    "    Position.Y = 10.000000000000000000\r\n"
    "    Size.Width = 120.000000000000000000\r\n"
    "    Size.Height = 20.000000000000000000\r\n"
    "    TextSettings.Font.Style = [fsBold, fsItalic]\r\n"
    "    TextSettings.FontColor = claBlue\r\n"
    "    TextSettings.WordWrap = True\r\n"
    "    StyledSettings = [Family, Size]\r\n"
    "    Text = 'Kwota z poz. $ '#8211' ' +\r\n"
    "      'ci'#261'g ''x'''\r\n"
    "    IsLink = True\r\n"
    "    GUID = '{A1B2}'\r\n"
    "    Description = 'title=Tytu'#322#13#10'Tre'#347#263\r\n"
    "  end\r\n"
    "  object TFMXEditorEdit\r\n"
    "    Touch.InteractiveGestures = [LongTap, DoubleTap]\r\n"
    "    TabOrder = 7\r\n"
    "    Position.X = 250.000000000000000000\r\n"
    "    AnalysisClassName = '{PITO.Podatnik.Kwota}'\r\n"
    "    TextAlign = Trailing\r\n"
    "  end\r\n"
    "  object TFMXEditorCheckBox\r\n"
    "    TabOrder = 3\r\n"
    "    Text = 'tak'\r\n"
    "    TextSettings.FontColor = xFF1072C5\r\n"
    "  end\r\n"
    "  object TFMXEditorRadioButton\r\n"
    "    Text = 'nie'\r\n"
    "    HitTest = False\r\n"
    "  end\r\n"
    "  object TFMXEditorComboBox\r\n"
    "    Items.Strings = (\r\n"
    "      'pierwszy'\r\n"
    "      'drugi')\r\n"
    "    ItemIndex = 1\r\n"
    "  end\r\n"
    "  object TRectangle\r\n"
    "    Fill.Color = claWhite\r\n"
    "    object TFMXEditorEdit\r\n"
    "      TabOrder = 2\r\n"
    "    end\r\n"
    "  end\r\n"
    "  object TFMXEditorLine\r\n"
    "    Stroke.Color = claMaroon\r\n"
    "    LineType = Bottom\r\n"
    "    FMXEditorLineType = ltVertical\r\n"
    "    Bitmap = {0A0B0C}\r\n"
    "    Items = <\r\n"
    "      item\r\n"
    "        Value = 1\r\n"
    "      end>\r\n"
    "  end\r\n"
    "end\r\n";

TEST(FMXTextReader, EveryKindOfControlIsReadIntoItsObject) {
  const TFMXReadResult r = ReadFMXText(kEveryKind);
  ASSERT_TRUE(r.Error.empty()) << r.Error;
  ASSERT_NE(r.Root, nullptr);
  const auto* scheme = dynamic_cast<const TFMXEditorScheme*>(r.Root.get());
  ASSERT_NE(scheme, nullptr);
  EXPECT_EQ(scheme->Name, "Scheme1");
  EXPECT_FLOAT_EQ(scheme->Position.X, 2.5f);
  EXPECT_FLOAT_EQ(scheme->Size.Width, 400);
  EXPECT_FLOAT_EQ(scheme->Size.Height, 200);
  EXPECT_FALSE(scheme->Size.PlatformDefault);
  EXPECT_EQ(scheme->StyleLookup, "scheme");
  EXPECT_EQ(scheme->Title, "Podpola do poz. $");
  EXPECT_EQ(scheme->AnalysisClassName, "{PITO.Podatnik.Kwota}");
  // The object of the unknown class TRectangle went with the edit inside it.
  // Children come in tab order: the check box (3, now 1) and the edit (7,
  // now 2), then those without one, the last written first.
  const auto& c = scheme->ChildControls();
  ASSERT_EQ(c.size(), 6u);
  const struct {
    const char* className;
    int tabOrder;
  } expected[] = {
      {"TFMXEditorCheckBox", 1}, {"TFMXEditorEdit", 2},        {"TFMXEditorLine", 0},
      {"TFMXEditorComboBox", 0}, {"TFMXEditorRadioButton", 0}, {"TFMXEditorLabel", 0},
  };
  for (std::size_t i = 0; i < c.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(c[i]->ClassName(), expected[i].className);
    EXPECT_EQ(c[i]->TabOrder, expected[i].tabOrder);
    EXPECT_EQ(c[i]->Parent(), scheme);
  }
  EXPECT_EQ(r.SkippedObjects, 1);
  // StyledSettings, Touch.InteractiveGestures, TextAlign, HitTest, Bitmap,
  // Items of the line.
  EXPECT_EQ(r.SkippedProperties, 6);

  const auto* check = dynamic_cast<const TFMXEditorCheckBox*>(c[0].get());
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->Text, "tak");
  EXPECT_EQ(check->TextSettings.FontColor, 0xFF1072C5u);

  const auto* edit = dynamic_cast<const TFMXEditorEdit*>(c[1].get());
  ASSERT_NE(edit, nullptr);
  EXPECT_FLOAT_EQ(edit->Position.X, 250);
  EXPECT_EQ(edit->AnalysisClassName, "{PITO.Podatnik.Kwota}");

  const auto* line = dynamic_cast<const TFMXEditorLine*>(c[2].get());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Stroke.Color, 0xFF800000u);
  EXPECT_EQ(line->LineType, Bottom);
  EXPECT_EQ(line->FMXEditorLineType, ltVertical);

  const auto* combo = dynamic_cast<const TFMXEditorComboBox*>(c[3].get());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->Items, (std::vector<std::string>{"pierwszy", "drugi"}));
  EXPECT_EQ(combo->ItemIndex, 1);

  const auto* radio = dynamic_cast<const TFMXEditorRadioButton*>(c[4].get());
  ASSERT_NE(radio, nullptr);
  EXPECT_EQ(radio->Text, "nie");

  const auto* label = dynamic_cast<const TFMXEditorLabel*>(c[5].get());
  ASSERT_NE(label, nullptr);
  EXPECT_FLOAT_EQ(label->Position.Y, 10);
  EXPECT_FLOAT_EQ(label->Size.Height, 20);
  ASSERT_NE(label->TextSettings.FontOrNull(), nullptr);
  EXPECT_TRUE(label->TextSettings.FontOrNull()->Bold);
  EXPECT_TRUE(label->TextSettings.FontOrNull()->Italic);
  EXPECT_FALSE(label->TextSettings.FontOrNull()->Underline);
  EXPECT_EQ(label->TextSettings.FontColor, 0xFF0000FFu);  // claBlue: full alpha, blue 255
  EXPECT_TRUE(label->TextSettings.WordWrap);
  EXPECT_EQ(label->Text, "Kwota z poz. $ \u2013 ci\u0105g 'x'");
  EXPECT_TRUE(label->IsLink);
  EXPECT_EQ(label->GUID, "{A1B2}");
  EXPECT_EQ(label->Description, "title=Tytu\u0142\r\nTre\u015b\u0107");
}

TEST(FMXTextReader, TabOrdersSevenZeroThreeZeroComeOutRenumbered) {
  const TFMXReadResult r = ReadFMXText(
      "object TFMXEditorScheme\n"
      "  object TFMXEditorEdit\n Text = 'a'\n TabOrder = 7\n end\n"
      "  object TFMXEditorEdit\n Text = 'b'\n TabOrder = 0\n end\n"
      "  object TFMXEditorEdit\n Text = 'c'\n TabOrder = 3\n end\n"
      "  object TFMXEditorEdit\n Text = 'd'\n end\n"
      "end\n");
  ASSERT_NE(r.Root, nullptr) << r.Error;
  std::vector<std::pair<std::string, int>> order;
  for (const auto& c : r.Root->ChildControls()) order.emplace_back(c->Text, c->TabOrder);
  EXPECT_EQ(order,
            (std::vector<std::pair<std::string, int>>{{"c", 1}, {"a", 2}, {"d", 0}, {"b", 0}}));
}

TEST(FMXTextReader, ValuesThatDoNotFitAreSkipped) {
  const TFMXReadResult r = ReadFMXText(
      "object TFMXEditorScheme\n"
      "  object TFMXEditorLabel\n"
      "    TabOrder = 'x'\n"  // a string for a number
      "    IsLink = Maybe\n"  // not a Boolean
      "    TextSettings.FontColor = claNoSuchColour\n"
      "    Text = 12\n"  // a number for a string
      "    Position.X = 1.5E+001\n"
      "    Tag = $10\n"
      "  end\n"
      "end\n");
  ASSERT_NE(r.Root, nullptr) << r.Error;
  ASSERT_EQ(r.Root->ChildControls().size(), 1u);
  const auto& label = dynamic_cast<const TFMXEditorLabel&>(*r.Root->ChildControls()[0]);
  EXPECT_EQ(label.TabOrder, 0);
  EXPECT_FALSE(label.IsLink);
  EXPECT_EQ(label.TextSettings.FontColor, 0xFF000000u);
  EXPECT_EQ(label.Text, "");
  EXPECT_FLOAT_EQ(label.Position.X, 15);
  EXPECT_EQ(label.Tag, 16);
  EXPECT_EQ(r.SkippedProperties, 4);
}

TEST(FMXTextReader, DamagedTextEndsInAnErrorAndNoTree) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no end", "object TFMXEditorScheme\n  Text = 'a'\n"},
      {"unclosed string", "object TFMXEditorScheme\n  Text = 'a\nend\n"},
      {"no value", "object TFMXEditorScheme\n  Text =\nend\n"},
      {"no equals", "object TFMXEditorScheme\n  Text 'a'\nend\n"},
      {"character code too big", "object TFMXEditorScheme\n  Text = #70000\nend\n"},
      {"unknown root class", "object TRectangle\nend\n"},
      {"text after the root", "object TFMXEditorScheme\nend\nobject TFMXEditorScheme\nend\n"},
      {"binary not closed", "object TFMXEditorScheme\n  Data = {0A0B\n"},
      {"bad binary digit", "object TFMXEditorScheme\n  Data = {0AZZ}\nend\n"},
      {"set not closed", "object TFMXEditorScheme\n  S = [a, b\nend\n"},
      {"plus without a string", "object TFMXEditorScheme\n  Text = 'a' + 5\nend\n"},
      {"hex number too large", "object TFMXEditorScheme\n  Tag = $FFFFFFFFFFFFFFFFFFFF\nend\n"},
      {"values nested too deeply", "object TFMXEditorScheme\n  Items = " + std::string(2000, '(')},
      {"objects nested too deeply",
       [] {
         std::string t;
         for (int i = 0; i < 100; ++i) t += "object TFMXEditorScheme\n";
         return t;
       }()},
      {"a NUL byte", std::string("object TFMXEditorScheme\n  Text = '\0'\0\nend\n", 40)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TFMXReadResult r = ReadFMXText(c.text);
    EXPECT_EQ(r.Root, nullptr);
    EXPECT_FALSE(r.Error.empty());
  }
}

TEST(FMXTextReader, AlphaColoursByNameAndByHexDigits) {
  const struct {
    const char* ident;
    bool ok;
    TAlphaColor color;
  } cases[] = {
      {"claBlue", true, 0xFF0000FF},
      {"CLABLUE", true, 0xFF0000FF},
      {"claMaroon", true, 0xFF800000},
      {"claNull", true, 0x00000000},
      {"xFF1072C5", true, 0xFF1072C5},
      {"x00000000", true, 0},
      {"xFF1072C", false, 0},
      {"xFF1072CG", false, 0},
      {"Blue", false, 0},
      {"cla", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ident);
    TAlphaColor color = 0x12345678;
    EXPECT_EQ(AlphaColorFromIdent(c.ident, color), c.ok);
    if (c.ok) {
      EXPECT_EQ(color, c.color);
    }
  }
}

}  // namespace
}  // namespace app::fmx

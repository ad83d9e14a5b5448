/*
 * Checks how placeholders of the form <poz_ID> in a message text are replaced by position numbers.
 * A table of input and expected texts drives one parameterized test, which resolves identifiers
 * through a small map instead of a real return. One mode puts in the bare number, the other the
 * user symbol followed by the form and, where the target asks for it, the person. A separate test
 * covers the call without a resolver.
 */
#include "calc/transfer/positions/poz_placeholders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace calc {
namespace {

// A set that knows a few items by identifier.
class TFakeSet : public TPozResolver {
 public:
  // The mode is ignored because an entry carries both texts and the expander picks one:
  // TKwota2_id13 comes out as 48 with pemNumber and as 48a with pemNumberWithForm. The key is
  // copied because this map's default ordering offers no lookup by string_view.
  std::optional<TPozTarget> FindPoz(std::string_view ItemID, TPozExpandMode) const override {
    const auto it = items.find(std::string(ItemID));
    if (it == items.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, TPozTarget> items;
};

// The first flag of an entry decides whether a person is named at all; the second then picks
// podatnika (true) or małżonka (false). The PIT-37 entries have the first flag off, so their texts
// end with the form.
TFakeSet MakeSet() {
  TFakeSet set;
  // A plain position of the taxpayer's PIT-36, spouses filing separately.
  set.items["TKwota2_id12"] = {"47", "47", "PIT-36", true, true};
  // The next one, on the spouse's form.
  set.items["TKwota2_id13"] = {"48", "48a", "PIT-36", true, false};
  // A check-box member: its number is its group's, its user symbol its own.
  set.items["TPFLogiczne_id40"] = {"6", "6_2", "PIT-37", false, true};
  // A number that reads like a placeholder must not make the work endless.
  set.items["TLoop_id1"] = {"<poz_TLoop_id1>", "<poz_TLoop_id1>", "PIT-37", false, true};
  return set;
}

struct Case {
  const char* name;
  TPozExpandMode mode;
  const char* text;
  const char* expected;
};

class PozPlaceholdersTest : public ::testing::TestWithParam<Case> {};

TEST_P(PozPlaceholdersTest, Expands) {
  const TFakeSet set = MakeSet();
  const Case& c = GetParam();
  EXPECT_EQ(ExpandPozPlaceholders(&set, c.text, c.mode), c.expected);
}

// In IdentifierRunsToTheFirstClose the identifier is "A <poz_TKwota2_id12", which the set does not
// know. It is written back as "<poz: A <poz_TKwota2_id12>", and the placeholder still inside it
// then becomes 47, which uses up the only closing bracket.
const Case kCases[] = {
    {"PlainText", pemNumber, "Brak błędów.", "Brak błędów."},
    {"OneNumber", pemNumber, "W poz. <poz_TKwota2_id12> brak kwoty.", "W poz. 47 brak kwoty."},
    {"CheckBoxMemberShowsItsGroup", pemNumber, "Zaznacz poz. <poz_TPFLogiczne_id40>.",
     "Zaznacz poz. 6."},
    {"SeveralInOrder", pemNumber, "<poz_TKwota2_id12>, <poz_TKwota2_id13> i <poz_TKwota2_id12>",
     "47, 48 i 47"},
    {"UnknownIdentifier", pemNumber, "Poz. <poz_TNic_id99> i <poz_TKwota2_id12>.",
     "Poz. <poz: TNic_id99> i 47."},
    {"UnclosedStopsTheWork", pemNumber, "<poz_TKwota2_id12> oraz <poz_TKwota2_id13 i dalej",
     "47 oraz <poz_TKwota2_id13 i dalej"},
    // The identifier runs to the first ">" after the opening, whatever it holds.
    {"IdentifierRunsToTheFirstClose", pemNumber, "<poz_A <poz_TKwota2_id12> ...", "<poz: A 47 ..."},
    {"UnclosedAlone", pemNumber, "Poz. <poz_TKwota2_id12", "Poz. <poz_TKwota2_id12"},
    {"NumberLikeAPlaceholder", pemNumber, "<poz_TLoop_id1>!", "<poz_TLoop_id1>!"},
    {"WithFormAndPerson", pemNumberWithForm, "Popraw poz. <poz_TKwota2_id12>.",
     "Popraw poz. 47 w PIT-36 podatnika."},
    {"SpousesForm", pemNumberWithForm, "Popraw poz. <poz_TKwota2_id13>.",
     "Popraw poz. 48a w PIT-36 małżonka."},
    {"NoPersonOnACommonForm", pemNumberWithForm, "Zaznacz <poz_TPFLogiczne_id40>.",
     "Zaznacz 6_2 w PIT-37."},
    {"RangeTakesTheFormOnce", pemNumberWithForm,
     "Poz. <poz_TKwota2_id12>-<poz_TKwota2_id12> są puste.",
     "Poz. 47-47 w PIT-36 podatnika są puste."},
    {"DashAtTheEndIsNoRange", pemNumberWithForm, "Poz. <poz_TKwota2_id12>-",
     "Poz. 47 w PIT-36 podatnika-"},
    {"WrongScaleReturnIsReplaced", pemNumberWithForm,
     "Poz. <poz_TKwota2_id12> w PIT-37 jest pusta.", "Poz. 47 w PIT-36 podatnika jest pusta."},
    {"SameFormIsNotDoubled", pemNumberWithForm, "Poz. <poz_TKwota2_id12> w PIT-36 jest pusta.",
     "Poz. 47 w PIT-36 podatnika jest pusta."},
    {"UnknownTakesNoForm", pemNumberWithForm, "Poz. <poz_TNic_id1> w PIT-37.",
     "Poz. <poz: TNic_id1> w PIT-37."},
    {"AtTheVeryEnd", pemNumberWithForm, "<poz_TPFLogiczne_id40>", "6_2 w PIT-37"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PozPlaceholdersTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // GoogleTest needs unique names made of ASCII letters, digits and
                           // underscores, so a new case needs a name in that alphabet that no
                           // other case of its mode has.
                           return std::string(info.param.name) +
                                  (info.param.mode == pemNumber ? "_Number" : "_WithForm");
                         });

TEST(PozPlaceholders, WithoutASetTheTextStays) {
  const std::string text = "W poz. <poz_TKwota2_id12> brak kwoty.";
  EXPECT_EQ(ExpandPozPlaceholders(nullptr, text, pemNumber), text);
  EXPECT_EQ(ExpandPozPlaceholders(nullptr, text, pemNumberWithForm), text);
}

}  // namespace
}  // namespace calc

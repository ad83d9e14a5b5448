// Short captions of the forms of a set: which form, whose, attached to what.
#include "app/modules/year/form_descriptions.h"

#include <gtest/gtest.h>

namespace app {
namespace form_descriptions_test {

TEST(Ordinals, CopyNumbersBecomeWords) {
  EXPECT_EQ(OrdinalPrefix(1), QString());
  EXPECT_EQ(OrdinalPrefix(2), QStringLiteral("drugi "));
  EXPECT_EQ(OrdinalPrefixFeminine(5), QStringLiteral("piąta "));
  EXPECT_EQ(OrdinalPrefix(20), QStringLiteral("dwudziesty "));
  EXPECT_EQ(OrdinalPrefixFeminine(19), QStringLiteral("dziewiętnasta "));
  EXPECT_EQ(OrdinalPrefix(21), QStringLiteral("21 "));
  EXPECT_EQ(FormatCopyCaption(QStringLiteral("PITB_Z%n"), 3), QStringLiteral("PITB_Z3"));
}

TEST(AttachedToDescription, CaptionsOfTheFormsOfASet) {
  struct Case {
    const char* symbol;
    const char* alias;
    const char* mains;
    bool separately, joint;
    const char* want;
  } cases[] = {
      {"PIT37_25", "PIT37_25_M", "", false, true, "PIT-37 małżonka"},
      {"PIT37_25", "PIT37_25_M", "", true, false, "PIT-37 żony"},
      {"PIT37_25", "PIT37_25", "", true, false, "PIT-37 męża"},
      {"PIT37_25", "PIT37_25", "", false, false, "PIT-37"},
      {"PITB_6", "PITB_Z3", "PIT-36", false, true, "trzeci PIT/B podatnika do: PIT-36"},
      {"PCFC_2", "PCFC_2_Z1", "", false, false, "PIT-CFC"},
      {"BPW_1", "BPW_2", "", false, false, "druga Wpłata dla O.P.P."},
      {"PITO_23", "PITO_Z2", "", false, true, "drugi PIT/O"},
      {"PITO_23", "PITO_M_Z2", "PIT-37", false, true, "drugi PIT/O do: PIT-37"},  // no suffix
      {"USPW_1", "USPW_CFC_M2", "", false, true, "Zapłata podatku"},
      {"ORZU_2B", "ORZU", "PIT-37", false, true, "ORD-ZU do: PIT-37"},
      {"SPROF_1", "SPROFPIT36_M_Z1", "", false, true, "SPR/MT małżonka"},
      {"SPROF_1", "SPROFPIT36_Z1", "", false, true, "SPR/MT"},
      {"PITB_6", "PITB_Z51", "", false, true, ""},  // past the last copy
      {"XYZ", "XYZ", "PIT-36", false, true, ""},
      {"PITZG_5", "PITZG38_Z21", "", false, false, "21 PIT/ZG"},
  };
  for (const Case& c : cases) {
    QString r = QStringLiteral("stale");
    BuildAttachedToDescription(QString::fromUtf8(c.symbol), QString::fromUtf8(c.alias),
                               QString::fromUtf8(c.mains), c.separately, c.joint, r);
    EXPECT_EQ(r, QString::fromUtf8(c.want)) << c.alias;
  }
}

}  // namespace form_descriptions_test
}  // namespace app

/*
 * Exercises the settings containers and the conversions between variants and their stored text. A
 * list keeps names sorted and matches them without regard to case, and sections group named values
 * under keys that end in a backslash. Two pieces of state carry over between calls: the status a
 * list leaves after a lookup, and Qt's process-wide default locale, which the number conversions
 * follow.
 */
#include "app/framework/settings/variant_lists.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "app/framework/settings/section_names.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

TEST(VariantListTest, SortedByPolishOrderIgnoringCase) {
  TVariantList list;
  for (const char* name : {"żaba", "Zebra", "ala", "Łódź", "lato", "Ćma", "cel"})
    list.Add(Q(name), 1);
  QStringList names;
  for (int i = 0; i < list.Count(); ++i) names << list.Names(i);
  EXPECT_EQ(names, (QStringList{Q("ala"), Q("cel"), Q("Ćma"), Q("lato"), Q("Łódź"), Q("Zebra"),
                                Q("żaba")}));
  // Zebra sits at index 5, after ala, cel, Ćma, lato and Łódź, so a name differing only in case
  // returns the existing position and the count stays 7.
  EXPECT_EQ(list.Add(Q("ZEBRA"), 2), 5);  // replaces
  EXPECT_EQ(list.Count(), 7);
  EXPECT_EQ(list.GetVariantByName(Q("zebra")).toInt(), 2);
  EXPECT_EQ(list.Status(), svl_OK);
  EXPECT_FALSE(list.GetVariantByName(Q("brak")).isValid());
  // Status describes the latest lookup, so each check must directly follow its call.
  EXPECT_EQ(list.Status(), svl_NoKey);
  EXPECT_TRUE(list.IsKey(Q("ŁÓDŹ")));
  EXPECT_EQ(list.Status(), svl_OK);
  // Case is folded but Polish letters are not reduced to plain ones.
  EXPECT_FALSE(list.IsKey(Q("lodz")));
  EXPECT_EQ(list.Status(), svl_NoKey);
  list.SetVariants(0, Q("x"));
  EXPECT_EQ(list.GetVariants(0).toString(), Q("x"));
  EXPECT_TRUE(TVariantList::IsNull(QVariant()));
  EXPECT_FALSE(TVariantList::IsNull(QVariant(0)));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(VariantListTest, ValuesAsStoredTextAndBack) {
  EXPECT_EQ(VariantToStoreText(true), Q("True"));
  EXPECT_EQ(VariantToStoreText(false), Q("False"));
  EXPECT_EQ(VariantToStoreText(-42), Q("-42"));
  EXPECT_EQ(VariantToStoreText(Q("tekst")), Q("tekst"));
  EXPECT_EQ(VariantToStoreText(QVariant()), Q(""));
  // Copies the current default locale so it can be put back for later tests; a failed EXPECT does
  // not skip that step.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  EXPECT_EQ(VariantToStoreText(1234567.5), Q("1234567,5"));
  EXPECT_DOUBLE_EQ(VariantToDouble(Q("1234567,5")), 1234567.5);
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(VariantToStoreText(0.25), Q("0.25"));
  // A value written under another locale still reads.
  EXPECT_DOUBLE_EQ(VariantToDouble(Q("1,5")), 1.5);
  QLocale::setDefault(saved);

  EXPECT_TRUE(VariantToBool(Q("True")));
  EXPECT_TRUE(VariantToBool(Q("true")));
  // The fallback is the opposite of the expected answer, which proves the text itself was read.
  EXPECT_FALSE(VariantToBool(Q("False"), true));
  EXPECT_TRUE(VariantToBool(Q("1")));
  EXPECT_FALSE(VariantToBool(Q("0"), true));
  EXPECT_TRUE(VariantToBool(Q(""), true));
  EXPECT_TRUE(VariantToBool(Q("tak?"), true));
  EXPECT_EQ(VariantToInt(Q("12")), 12);
  EXPECT_EQ(VariantToInt(Q("x"), 7), 7);
  EXPECT_EQ(VariantToInt(QVariant(), 3), 3);
}

TEST(SectionListTest, NamesEndInBackslashAndIgnoreCase) {
  EXPECT_EQ(NormalizeSectionKey(Q("Dict")), Q("Dict\\"));
  EXPECT_EQ(NormalizeSectionKey(Q("Dict\\")), Q("Dict\\"));
  EXPECT_EQ(RemoveTrailingBackslash(Q("Dict\\")), Q("Dict"));
  EXPECT_EQ(RemoveTrailingBackslash(Q("Dict")), Q("Dict"));

  TSectionList sections;
  sections.SetValue(Q("Dict"), Q("a"), 1);
  sections.SetValue(Q("DICT\\"), Q("b"), 2);
  EXPECT_EQ(sections.Count(), 1);
  EXPECT_EQ(sections.GetItems(0)->SectionName, Q("Dict\\"));
  EXPECT_EQ(sections.GetValue(Q("dict"), Q("B")).toInt(), 2);
  EXPECT_TRUE(sections.IsValue(Q("dict\\"), Q("a")));
  EXPECT_FALSE(sections.IsValue(Q("Other"), Q("a")));
  // An unknown section reads as an empty string, not an invalid variant, and reading does not
  // create it.
  EXPECT_EQ(sections.GetValue(Q("Other"), Q("a")), QVariant(QString()));
  EXPECT_EQ(sections.GetSectionType(Q("Other")), st_CurrentUser);
  sections.SetSectionType(Q("Machine"), st_LocalMachine);
  EXPECT_EQ(sections.GetSectionType(Q("machine\\")), st_LocalMachine);
  // DeleteSection takes the name as stored.
  sections.DeleteSection(Q("Dict"));
  EXPECT_EQ(sections.Count(), 2);
  sections.DeleteSection(Q("dict\\"));
  EXPECT_EQ(sections.Count(), 1);

  TRSectionList section(Q("S\\"), st_CurrentUser);
  section.SetValue(Q("b"), 1);
  section.SetValue(Q("a"), 2);
  EXPECT_EQ(section.GetKeys(0), Q("a"));
  section.SetKeys(0, Q("c"));
  // Renaming a to c sorts the entry again: it moves behind b, from index 0 to 1, and takes its
  // value 2 along.
  EXPECT_EQ(section.GetKeys(1), Q("c"));
  EXPECT_EQ(section.GetValue(Q("c")).toInt(), 2);
  EXPECT_EQ(section.IndexOfName(Q("B")), 0);
}

}  // namespace
}  // namespace app

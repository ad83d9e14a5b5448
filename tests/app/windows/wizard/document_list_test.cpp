/*
 * Checks a list of document entries, each made of an alias, a file name, the indices of its main
 * forms and an optional pointer to form data. Add returns the index of the new entry, and a later
 * entry names its main form by that index, which is why the main form goes in first. Lookups work
 * by index, by alias or by form pointer, and each test builds its own list.
 */
#include "app/windows/wizard/document_list.h"

#include <gtest/gtest.h>

#include "app/document/data/formul_data.h"
#include "shared/exception.h"

namespace app {
namespace {

TEST(DocumentList, AddReturnsTheIndexAndKeepsTheMainIds) {
  TDocumentList list;
  EXPECT_EQ(list.Add(QStringLiteral("PIT37_25"), QStringLiteral("PIT37_25"), {}), 0);
  EXPECT_EQ(list.Add(QStringLiteral("PITO_Z1"), QStringLiteral("PITO_23"), {0}), 1);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetAliases(1), QStringLiteral("PITO_Z1"));
  EXPECT_EQ(list.GetFileNames(1), QStringLiteral("PITO_23"));
  EXPECT_EQ(list.AliasMainCount(0), 0);
  EXPECT_EQ(list.AliasMainCount(1), 1);
  EXPECT_EQ(list.GetIdMains(1, 0), 0);
  // Entry 1 has one main id, so position 1 lies past its end and gives -1 instead of an exception.
  EXPECT_EQ(list.GetIdMains(1, 1), -1);
}

TEST(DocumentList, AMainFormHasNoFirstMainId) {
  TDocumentList list;
  list.Add(QStringLiteral("PIT37_25"), QStringLiteral("PIT37_25"), {});
  EXPECT_EQ(list.GetIdMains(0, 0), -1);
}

TEST(DocumentList, IndexOfAliasCountsLetterCaseAndStartsAtFrom) {
  TDocumentList list;
  list.Add(QStringLiteral("pito_z1"), QStringLiteral("PITO_23"), {});
  list.Add(QStringLiteral("PITO_Z1"), QStringLiteral("PITO_23"), {});
  EXPECT_EQ(list.IndexOfAlias(QStringLiteral("PITO_Z1"), 0), 1);
  EXPECT_EQ(list.IndexOfAlias(QStringLiteral("pito_z1"), 1), -1);
  // Starting at the count leaves nothing to search, which is no error.
  EXPECT_EQ(list.IndexOfAlias(QStringLiteral("PITO_Z1"), 2), -1);
}

TEST(DocumentList, AssignCopiesEntriesWithoutTheirForms) {
  TFormulData form;
  TDocumentList source;
  source.Add(QStringLiteral("PIT37_25"), QStringLiteral("PIT37_25"), {});
  source.Add(QStringLiteral("PITO_Z1"), QStringLiteral("PITO_23"), {0});
  // The form is declared before both lists and so outlives the pointer stored here.
  source.SetMainDatas(0, &form);
  EXPECT_EQ(source.IndexOfMainData(&form), 0);
  TDocumentList copy;
  // Assign has to drop this entry, or the count below would be 3.
  copy.Add(QStringLiteral("X"), QStringLiteral("X"), {});
  copy.Assign(&source);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.GetMainDatas(0), nullptr);
  EXPECT_EQ(copy.GetIdMains(1, 0), 0);
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Count(), 0);
}

TEST(DocumentList, CopyingNoEntryAddsNothing) {
  TDocumentList list;
  EXPECT_EQ(list.Add(nullptr), -1);
  EXPECT_EQ(list.Count(), 0);
}

TEST(DocumentList, MainDataOfANegativeIdIsNoneAndABadIndexFails) {
  TDocumentList list;
  list.Add(QStringLiteral("PIT37_25"), QStringLiteral("PIT37_25"), {});
  EXPECT_EQ(list.MainDataById(-1), nullptr);
  // With one entry, 1 is the first bad index; unlike -1 it does not stand for "no main form".
  EXPECT_THROW(list.MainDataById(1), vaxo::Exception);
  EXPECT_THROW(list.GetItems(-1), vaxo::Exception);
  EXPECT_THROW(list.GetAliases(1), vaxo::Exception);
  EXPECT_THROW(list.SetMainDatas(3, nullptr), vaxo::Exception);
}

}  // namespace
}  // namespace app

/*
 * Checks how form documents refer to one another: main documents and annexes, links between peers,
 * and the list that finds documents by ID. The documents are built by a small helper that sets a
 * symbol, a short caption and alias lines, so no definition is loaded. A relation is usually made
 * from one side and read from the other, which shows that both ends are kept in step. Relations
 * hold plain pointers while the tests own the documents, so removal and destruction are covered
 * too.
 */
#include <gtest/gtest.h>

#include "app/document/data/formul_data.h"
#include "tests/app/document/data/test_definition.h"

namespace app {
namespace {

using testing_form::U;

// A form document with a symbol, a short caption and optional slots.
std::unique_ptr<TFormulData> Doc(const QString& symbol, const QString& shortCaption,
                                 const QStringList& aliases = {}) {
  auto d = std::make_unique<TFormulData>();
  d->SetProjectSymbol(symbol);
  d->ShortCaption = shortCaption;
  for (const QString& line : aliases) d->Aliases().Add(line);
  return d;
}

TEST(FormulDataRelations, AttachingAnAnnexFilesItUnderItsAlias) {
  auto main = Doc("PIT37", "PIT-37", {"A_PITO=PITO", U("opis_PITO=Załącznik PIT/O")});
  auto annex = Doc("PITO", "PIT/O");
  annex->AddMainData(main.get());
  ASSERT_EQ(main->SubDataCount(), 1);
  EXPECT_EQ(main->SubData(0), annex.get());
  // The lookup ignores case: "pito" finds the annex whose symbol is "PITO".
  EXPECT_EQ(main->SubDataByAlias("pito", false), annex.get());
  EXPECT_EQ(annex->MainData(0), main.get());
  // The caption comes from the main document's "opis_PITO" line, so it falls back to the annex's
  // own "PIT/O" once the two are parted.
  EXPECT_EQ(annex->GetShortCaption(true), U("Załącznik PIT/O"));
  // Detaching from the main side removes both entries.
  main->RemoveSubData(annex.get());
  EXPECT_EQ(main->SubDataCount(), 0);
  EXPECT_EQ(annex->MainDataCount(), 0);
  EXPECT_EQ(annex->GetShortCaption(true), "PIT/O");
  // And from the annex side.
  main->AddSubData(annex.get());
  // The same relation is now made from both ends. One removal must still leave both counts at 0,
  // so a duplicate entry would show here.
  annex->AddMainData(main.get());
  annex->RemoveMainData(main.get());
  EXPECT_EQ(main->SubDataCount(), 0);
  EXPECT_EQ(annex->MainDataCount(), 0);
}

TEST(FormulDataRelations, NewAliasDetachesAndReattachesUnderIt) {
  auto main = Doc("PIT37", "PIT-37");
  auto annex = Doc("PITO", "PIT/O");
  annex->AddMainData(main.get());
  annex->SetAliasSymbol("PITO_2");
  // The main document files the annex by alias, so a new alias ends the relation and the caller
  // has to attach the annex again.
  EXPECT_EQ(main->SubDataCount(), 0);
  annex->AddMainData(main.get());
  EXPECT_EQ(main->SubDataByAlias("PITO_2", false), annex.get());
  EXPECT_EQ(main->SubDataByAlias("PITO", false), nullptr);
}

TEST(FormulDataRelations, SearchThroughOtherMainDocuments) {
  auto a = Doc("PIT37", "A");
  auto b = Doc("PIT36", "B");
  auto shared = Doc("PITO", "O");
  auto onlyB = Doc("PITD", "D");
  shared->AddMainData(a.get());
  shared->AddMainData(b.get());
  onlyB->AddMainData(b.get());
  EXPECT_EQ(a->SubDataByAlias("PITD", false), nullptr);
  // The path runs from a to shared, on to its other main document b, and from there to onlyB.
  EXPECT_EQ(a->SubDataByAlias("PITD", true), onlyB.get());
  EXPECT_EQ(a->SubDataByAlias("PIT36", true), b.get());
  EXPECT_EQ(a->SubDataByAlias("NONE", true), nullptr);  // the cycle a-shared-b ends
}

TEST(FormulDataRelations, LinksAreSymmetric) {
  auto a = Doc("A", "a");
  auto b = Doc("B", "b");
  a->AddLinkedData(b.get());
  EXPECT_EQ(b->LinkedDataCount(), 1);
  EXPECT_EQ(b->LinkedData(0), a.get());
  EXPECT_EQ(a->LinkedDataByAlias("b"), b.get());
  // The link was made from a and is removed from b; either side may do either.
  b->RemoveLinkedData(a.get());
  EXPECT_EQ(a->LinkedDataCount(), 0);
  EXPECT_EQ(b->LinkedDataCount(), 0);
}

TEST(FormulDataRelations, LinkedSearchFollowsPeersOnce) {
  auto a = Doc("A", "a");
  auto b = Doc("B", "b");
  auto c = Doc("C", "c");
  a->AddLinkedData(b.get());
  b->AddLinkedData(c.get());
  EXPECT_EQ(a->LinkedDataByAlias("C"), c.get());
  // The lookup above ran without a context and left no mark, so the first one made under this
  // context still succeeds.
  TFormulSearchContext context;
  EXPECT_EQ(a->LinkedDataByAlias("C"), c.get());
  EXPECT_EQ(a->LinkedDataByAlias("C"), nullptr);  // a was searched in this context
}

TEST(FormulDataRelations, ReduceMakesATriangleAChain) {
  auto a = Doc("A", "a");
  auto b = Doc("B", "b");
  auto c = Doc("C", "c");
  a->AddLinkedData(b.get());
  b->AddLinkedData(c.get());
  c->AddLinkedData(a.get());
  // Of the links a-b, b-c and c-a the last is dropped, so two links still join all three
  // documents.
  a->ReduceLinkedData();
  // Collected depth first from a: a, then its links by alias (b, then c).
  EXPECT_EQ(a->LinkedDataCount(), 1);
  EXPECT_EQ(a->LinkedData(0), b.get());
  EXPECT_EQ(b->LinkedDataCount(), 2);
  EXPECT_EQ(c->LinkedDataCount(), 1);
  EXPECT_EQ(c->LinkedData(0), b.get());
}

TEST(FormulDataRelations, DestroyedDocumentLeavesEveryRelation) {
  auto main = Doc("M", "m");
  auto peer = Doc("P", "p");
  {
    auto annex = Doc("Z", "z");
    annex->AddMainData(main.get());
    annex->AddLinkedData(peer.get());
    auto sub = Doc("S", "s");
    sub->AddMainData(annex.get());
    // sub goes first, then annex.
  }
  // main and peer outlive annex, so an entry left in either would point to a destroyed document.
  EXPECT_EQ(main->SubDataCount(), 0);
  EXPECT_EQ(peer->LinkedDataCount(), 0);
}

TEST(FormulDataRelations, PrintStampsAndReadOnlyState) {
  auto main = Doc("M", "m");
  auto annex = Doc("Z", "z");
  annex->AddMainData(main.get());
  TFormulData::SetNowSource([] { return QDateTime(QDate(2019, 4, 1), QTime(10, 0)); });
  main->SetPrinted(true);
  TFormulData::SetNowSource([] { return QDateTime(QDate(2019, 4, 2), QTime(11, 0)); });
  main->SetPrinted(true);
  // The time source is static and shared by all documents, so it is cleared before other tests
  // run.
  TFormulData::SetNowSource(nullptr);
  EXPECT_EQ(main->PrintedDateTime(), QDateTime(QDate(2019, 4, 1), QTime(10, 0)));
  EXPECT_EQ(main->PrintedDateTimeLast(), QDateTime(QDate(2019, 4, 2), QTime(11, 0)));
  EXPECT_FALSE(annex->Printed());
  EXPECT_TRUE(annex->IsReadOnly());  // its main document was printed
  EXPECT_TRUE(annex->GetPrintedAll(true));
  // The first argument says whether the document itself is included, the second is the new printed
  // state.
  main->SetPrintedAll(true, false);
  EXPECT_FALSE(main->Printed());
  EXPECT_FALSE(annex->IsReadOnly());
  annex->SetPrintedAll(false, true);  // the annex's relations, not itself
  EXPECT_TRUE(main->Printed());
  EXPECT_FALSE(annex->Printed());
  annex->SetReadOnlyData(true);
  main->SetPrinted(false);
  // The annex's own read-only flag holds even though its main document no longer counts as
  // printed.
  EXPECT_TRUE(annex->IsReadOnly());
}

TEST(FormulDataRelations, ShortCaptionOfAnAnnexOfTwoForms) {
  // Declared ahead of the documents, so it is destroyed after them.
  TFormulDataList list;
  auto a = Doc("PIT37", "PIT-37", {"A_PITO=PITO", "opis_PITO=PIT/O do 37"});
  auto b = Doc("PIT36", "PIT-36", {"A_PITO=PITO", "opis_PITO=PIT/O do 36"});
  auto annex = Doc("PITO", "PIT/O");
  annex->AddMainData(a.get());
  annex->AddMainData(b.get());
  // One caption per main document, joined in the order of attachment.
  EXPECT_EQ(annex->GetShortCaption(false), "PIT/O do 37, PIT/O do 36");
  a->SetFormulDataList(&list);
  b->SetFormulDataList(&list);
  annex->SetFormulDataList(&list);
  EXPECT_EQ(list.Count(), 3);
  // Two top-level forms in the set: the main forms are named.
  EXPECT_EQ(annex->GetShortCaption(false), "PIT/O do 37, PIT/O do 36 do: PIT-37, PIT-36");
  annex->SetUserShortCaption("moja");
  EXPECT_EQ(annex->GetShortCaption(true), "moja");
  EXPECT_EQ(annex->GetCaption(true), QString());
  annex->SetUserCaption("opis");
  EXPECT_EQ(annex->GetCaption(true), "opis");
  // A new ID re-files the document in its list.
  annex->SetID("NOWY");
  // The ID is found regardless of case, and the count of 3 shows that the old entry did not stay
  // behind.
  EXPECT_EQ(list.DataByID("nowy"), annex.get());
  EXPECT_EQ(list.Count(), 3);
}

}  // namespace
}  // namespace app

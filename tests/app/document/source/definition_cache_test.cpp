// Form definitions kept after one reading: a copy equals a fresh reading
// element by element (a small definition with pictures and every program
// project of a PIT-36 set), each copy is its own, pictures are used as a
// fresh reading uses them, and the cache reads a text once and reads again
// a text that changed under the same name.
#include "app/document/source/definition_cache.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <typeinfo>
#include <utility>

#include "app/document/source/parsed_definition.h"
#include "app/document/source/qrd_reader.h"
#include "app/document/utils/picture_store.h"
#include "shared/exception.h"
#include "support/generated_form_files.h"

namespace app {
namespace {

// A page with a field, a text naming it, a picture element with its data
// and a stored picture of the definition.
const char* const kSmall =
    "[OPIS]\n"
    "SYMBOL=TEST_1\n"
    "OPISK=Test\n"
    "[ZESTAW]\n"
    "A_Z=ZAL_1\n"
    "[FORMULARZ]\n"
    "[KARTKA]\n"
    "NRSTR=1\n"
    "SZER=1900\n"
    "WYS=2700\n"
    "[NAPIS]\n"
    "NAPIS=Kwota\n"
    "POLA=25\n"
    "[POLE]\n"
    "NRP=25\n"
    "P1.X=100\n"
    "P1.Y=200\n"
    "SZER=300\n"
    "WYS=40\n"
    "[RYSUNEK]\n"
    "NAZWA=cache_test_logo\n"
    "RODZAJ=0\n"
    "DANE=0A0B0C\n"
    "P1.X=10\n"
    "P1.Y=10\n"
    "SZER=50\n"
    "WYS=50\n"
    "[RYSUNEK_BIN]\n"
    "NAZWA=cache_test_bin\n"
    "RODZAJ=0\n"
    "DANE=0102\n"
    "[KOREKTY]\n"
    "[KOREKTA_A4]\n"
    "25=1~2~3~4~1~\n";

QStringList DefinitionLines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }

int IndexOfElement(const TSourceElementList& list, const TSourceElement* e) {
  for (int i = 0; i < list.Count(); ++i)
    if (list.GetSource(i) == e) return i;
  return -1;
}

// Two lists hold equal elements in the same order, and none is shared.
void ExpectSameElements(const TSourceElementList& a, const TSourceElementList& b) {
  ASSERT_EQ(a.Count(), b.Count());
  EXPECT_EQ(a.PageCount(), b.PageCount());
  for (int i = 0; i < a.Count(); ++i) {
    SCOPED_TRACE(i);
    const TSourceElement& x = *a.GetSource(i);
    const TSourceElement& y = *b.GetSource(i);
    EXPECT_NE(&x, &y);
    EXPECT_TRUE(typeid(x) == typeid(y));
    EXPECT_TRUE(static_cast<const TSourceElementInstance&>(x) ==
                static_cast<const TSourceElementInstance&>(y));
    EXPECT_EQ(x.PictureName, y.PictureName);
    EXPECT_EQ(x.Aliases.Lines(), y.Aliases.Lines());
    EXPECT_TRUE(x.CorrectList.Equals(y.CorrectList));
    EXPECT_EQ(x.Fields, y.Fields);
    EXPECT_EQ(x.IdAkapitu, y.IdAkapitu);
    EXPECT_EQ(x.IdGR, y.IdGR);
    EXPECT_EQ(x.PustePolaPrzekreslone, y.PustePolaPrzekreslone);
    EXPECT_EQ(y.R(), nullptr);
    if (!x.Symbol().isEmpty()) {
      EXPECT_EQ(IndexOfElement(a, a.ElementBySymbol(x.Symbol())),
                IndexOfElement(b, b.ElementBySymbol(x.Symbol())));
    }
  }
}

TEST(ParsedDefinition, ACopyEqualsAFreshReadingOfASmallDefinition) {
  const QStringList lines = DefinitionLines(kSmall);
  TSourceElementList fresh;
  ReadQRDSource(&lines, &fresh, 1);
  const std::shared_ptr<const TParsedDefinition> parsed = TParsedDefinition::Read(lines, 1);
  ASSERT_NE(parsed, nullptr);
  TSourceElementList copy;
  parsed->CopyTo(copy);
  ExpectSameElements(fresh, copy);
  // The test is only as strong as the definition: it has a picture, a
  // text naming a field, an alias and a correction.
  bool picture = false, named = false, alias = false, correction = false;
  for (int i = 0; i < copy.Count(); ++i) {
    const TSourceElement& e = *copy.GetSource(i);
    picture |= e.PictureName == QLatin1String("cache_test_logo");
    named |= e.Fields.contains(QStringLiteral("25"));
    alias |= !e.Aliases.Lines().isEmpty();
    correction |= e.CorrectList.Count() > 0;
  }
  EXPECT_TRUE(picture && named && alias && correction);
  copy.DestroySources();
  fresh.DestroySources();
}

TEST(ParsedDefinition, CopiesEqualFreshReadingsOfTheProgramsProjects) {
  for (const char* stem : {"PIT36_26", "PITO_23", "PITD_27", "PIT37_25"}) {
    SCOPED_TRACE(stem);
    const QStringList lines = generated_forms::ProjectDefinition(QString::fromLatin1(stem));
    ASSERT_FALSE(lines.isEmpty());
    TSourceElementList fresh;
    ReadQRDSource(&lines, &fresh, 1);
    const std::shared_ptr<const TParsedDefinition> parsed = TParsedDefinition::Read(lines, 1);
    ASSERT_NE(parsed, nullptr);
    TSourceElementList copy;
    parsed->CopyTo(copy);
    EXPECT_GT(copy.Count(), 100);
    ExpectSameElements(fresh, copy);
    copy.DestroySources();
    fresh.DestroySources();
  }
}

TEST(ParsedDefinition, EachCopyIsItsOwnAndPicturesLiveWhileACopyUsesThem) {
  const std::shared_ptr<const TParsedDefinition> parsed =
      TParsedDefinition::Read(DefinitionLines(kSmall), 1);
  ASSERT_NE(parsed, nullptr);
  // The pattern is no user of the element's picture.
  EXPECT_EQ(SharedPictureByName(QStringLiteral("cache_test_logo")), nullptr);
  TSourceElementList first, second;
  parsed->CopyTo(first);
  parsed->CopyTo(second);
  ASSERT_NE(SharedPictureByName(QStringLiteral("cache_test_logo")), nullptr);
  EXPECT_EQ(SharedPictureByName(QStringLiteral("cache_test_logo"))->Data,
            QByteArray::fromHex("0A0B0C"));
  EXPECT_NE(SharedPictureByName(QStringLiteral("cache_test_bin")), nullptr);

  TSourceElement* field = first.ElementBySymbol(QStringLiteral("25"));
  const TSourceElement* other = second.ElementBySymbol(QStringLiteral("25"));
  ASSERT_NE(field, nullptr);
  ASSERT_NE(other, nullptr);
  const QPoint corner = other->p1();
  EXPECT_EQ(field->p1(), corner);
  field->Caption = QStringLiteral("zmieniony");
  field->Setp1(corner + QPoint(1, 1));
  EXPECT_TRUE(other->Caption.isEmpty());
  EXPECT_EQ(other->p1(), corner);

  // Each copy holds one use, as each fresh reading would.
  first.DestroySources();
  EXPECT_NE(SharedPictureByName(QStringLiteral("cache_test_logo")), nullptr);
  second.DestroySources();
  EXPECT_EQ(SharedPictureByName(QStringLiteral("cache_test_logo")), nullptr);
}

// Lists that show the pattern's elements themselves hold the pictures as
// copies do: one use each, the one that changes the picture element taking
// that use with its own copy, the pictures gone when the last list is freed.
TEST(ParsedDefinition, ListsShowingThePatternHoldItsPicturesAsCopiesDo) {
  const std::shared_ptr<const TParsedDefinition> parsed =
      TParsedDefinition::Read(DefinitionLines(kSmall), 1);
  ASSERT_NE(parsed, nullptr);
  const QString logo = QStringLiteral("cache_test_logo");
  ASSERT_EQ(SharedPictureByName(logo), nullptr);
  TSourceElementList first, second, third;
  parsed->ShareTo(first);
  parsed->ShareTo(second);
  parsed->ShareTo(third);
  ASSERT_NE(SharedPictureByName(logo), nullptr);
  int picture = -1;
  for (int i = 0; i < first.Count(); ++i) {
    EXPECT_TRUE(first.IsShared(i));
    EXPECT_EQ(std::as_const(first).GetSource(i), std::as_const(second).GetSource(i));
    if (std::as_const(first).GetSource(i)->PictureName == logo) picture = i;
  }
  ASSERT_GE(picture, 0);
  // The second list moves its picture element: its own copy, the others
  // keep the pattern's place.
  const QPoint corner = std::as_const(first).GetSource(picture)->p1();
  TSourceElement* moved = second.GetSource(picture);
  ASSERT_NE(moved, std::as_const(first).GetSource(picture));
  EXPECT_FALSE(second.IsShared(picture));
  EXPECT_EQ(moved->PictureName, logo);
  moved->Setp1(corner + QPoint(5, 5));
  EXPECT_EQ(std::as_const(first).GetSource(picture)->p1(), corner);
  EXPECT_EQ(std::as_const(third).GetSource(picture)->p1(), corner);

  second.DestroySources();
  EXPECT_NE(SharedPictureByName(logo), nullptr);
  first.DestroySources();
  EXPECT_NE(SharedPictureByName(logo), nullptr);
  third.DestroySources();
  EXPECT_EQ(SharedPictureByName(logo), nullptr);
}

TEST(ParsedDefinition, ABadNumberThrowsAsTheReaderDoes) {
  const QStringList lines = DefinitionLines("[FORMULARZ]\n[KARTKA]\nNRSTR=jeden\n");
  TSourceElementList list;
  EXPECT_THROW(ReadQRDSource(&lines, &list, 1), vaxo::Exception);
  EXPECT_THROW(TParsedDefinition::Read(lines, 1), vaxo::Exception);
}

TEST(DefinitionCache, ATextIsReadOnceAndAChangedTextUnderItsNameIsReadAgain) {
  TDefinitionCache cache;
  const QByteArray text = QByteArray(kSmall).replace('\n', "\r\n");
  const auto first = cache.Get(QStringLiteral("TEST_1.PXDEF|1"), text, 1);
  ASSERT_NE(first, nullptr);
  const auto again = cache.Get(QStringLiteral("TEST_1.PXDEF|1"), text, 1);
  EXPECT_EQ(again, first);
  EXPECT_EQ(cache.Reads(), 1);
  // The same length and name, one character else: a stale pattern would
  // give the old caption.
  QByteArray edited = text;
  edited.replace("NAPIS=Kwota", "NAPIS=Kwotb");
  ASSERT_EQ(edited.size(), text.size());
  const auto changed = cache.Get(QStringLiteral("TEST_1.PXDEF|1"), edited, 1);
  ASSERT_NE(changed, nullptr);
  EXPECT_NE(changed, first);
  EXPECT_EQ(cache.Reads(), 2);
  EXPECT_EQ(cache.Count(), 1);
  TSourceElementList list;
  changed->CopyTo(list);
  bool found = false;
  for (int i = 0; i < list.Count(); ++i)
    found |= list.GetSource(i)->Caption == QLatin1String("Kwotb");
  EXPECT_TRUE(found);
  list.DestroySources();
  // Another first page is another reading.
  EXPECT_NE(cache.Get(QStringLiteral("TEST_1.PXDEF|1"), edited, 2), changed);
  EXPECT_EQ(cache.Reads(), 3);
}

TEST(DefinitionCache, ATextThatFailsIsNotKept) {
  TDefinitionCache cache;
  const QByteArray bad("[FORMULARZ]\r\n[KARTKA]\r\nNRSTR=jeden\r\n");
  EXPECT_THROW(cache.Get(QStringLiteral("ZLY"), bad, 1), vaxo::Exception);
  EXPECT_THROW(cache.Get(QStringLiteral("ZLY"), bad, 1), vaxo::Exception);
  EXPECT_EQ(cache.Count(), 0);
  EXPECT_EQ(cache.Reads(), 2);
}

}  // namespace
}  // namespace app

/*
 * Checks how a form document is built from its definition text and how it behaves once loaded:
 * fields and defaults, values, change notices, sub-field rows, tab order and the field list for
 * the user. Many tests load the same small definition and compare exact counts and positions, so a
 * change to that definition shows up in many places here. The last group reads a definition once
 * into a pattern and loads several documents from it; these share their elements until one
 * document changes an element or newly registered defaults call for another set. The defaults sit
 * in a registry that outlives each test, so tests that add to it use form symbols of their own.
 */
#include "app/document/data/formul_data.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <utility>

#include "app/document/data/field_builder.h"
#include "app/document/data/kind_elements.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/source/parsed_definition.h"
#include "shared/codepage1250.h"
#include "shared/exception.h"
#include "tests/app/document/data/test_definition.h"

namespace app {
namespace {

using testing_form::Definition;
using testing_form::Lines;

TEST(FieldBuilder, FieldsOfEveryElementWithTheirSettings) {
  TFormulData doc;
  doc.LoadProject(Definition(), fft_QRD, 1);
  EXPECT_EQ(doc.ProjectSymbol(), "TEST_1");
  EXPECT_EQ(doc.Caption(), "Zeznanie testowe");
  EXPECT_EQ(doc.ShortCaption, "ZT-1");
  EXPECT_EQ(doc.AliasCaption(), QString());  // its own alias names no slot
  EXPECT_EQ(doc.Aliases().GetCaption("ZAL"), QString::fromUtf8("Załącznik testowy"));
  EXPECT_EQ(doc.DefDateFormat(), "dd-MM-yyyy");
  EXPECT_EQ(doc.DefDecSeparator(), u',');
  EXPECT_EQ(doc.PageCount(), 1);
  EXPECT_EQ(doc.Pages(), "1");
  // Six fields, two check boxes and their shared bits field.
  ASSERT_EQ(doc.FieldList().Count(), 9);
  // The order of the rows is part of the check: the bits field of number 30 stands between its two
  // boxes, after the first and before the second. The extended symbol keeps a letter prefix where
  // the definition has one, as in "B.25", and joins a box's number and sub-symbol with a
  // backslash.
  struct Row {
    const char* symbol;
    const char* sub;
    TDataType type;
    const char* ext;
  };
  const Row rows[] = {
      {"10", "", dt_Text, "A.10"},      {"25", "", dt_Currency, "B.25"},
      {"26", "", dt_Percent, "26"},     {"27", "", dt_Number, "27"},
      {"28", "", dt_Date, "28"},        {"29", "", dt_Text, "29"},
      {"30", "1", dt_Boolean, "30\\1"}, {"30", "", dt_Bits, "30"},
      {"30", "2", dt_Boolean, "30\\2"},
  };
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const TFormulField* f = doc.FieldList().GetFormulField(i);
    EXPECT_EQ(f->Symbol(), rows[i].symbol);
    EXPECT_EQ(f->SubSymbol(), rows[i].sub);
    EXPECT_EQ(f->DataType(), rows[i].type);
    EXPECT_EQ(f->ExtSymbol(), rows[i].ext);
    EXPECT_EQ(f->FormulData(), &doc);
  }
  const TFormulField* amount = doc.GetField_("25", "");
  EXPECT_TRUE(amount->NoEdit());  // "-B.25"
  EXPECT_TRUE(amount->NoNegativeCurrency());
  EXPECT_EQ(amount->Decimal(), 2);
  EXPECT_EQ(amount->StrikeOutChar(), u'X');
  EXPECT_EQ(amount->StrikeOut(), sof_ByChar);
  EXPECT_EQ(amount->HelpLink(), "kwota");
  EXPECT_TRUE(amount->Hint().contains(QString::fromUtf8("Przychód")));
  EXPECT_TRUE(doc.GetField_("26", "")->Hint().contains(QString::fromUtf8("Przychód")));
  TFormulField* bits = doc.GetField("30", "", false, nullptr);
  TFormulField* box1 = doc.GetField_("30", "1");
  EXPECT_TRUE(bits->Hidden());
  EXPECT_TRUE(bits->NoEdit());
  EXPECT_TRUE(bits->NoTab());
  EXPECT_EQ(box1->BitsField(), bits);
  EXPECT_EQ(doc.GetField_("30", "2")->BitsField(), bits);
  // A box tied to a bits field is not saved by itself. Its state travels in the text of the bits
  // field, so saving both would store one choice twice.
  EXPECT_TRUE(box1->NoSave());
  EXPECT_EQ(box1->HelpLink(), "kwota");
  EXPECT_EQ(doc.FieldList().FieldByExtSymbol("B.25"), amount);
}

TEST(FieldBuilder, SameNumberTwiceKeepsTheFirst) {
  TFormulData doc;
  doc.LoadProject(Lines("[POLE]\nNRP=5\nTYPPOLA=1\n[POLE]\nNRP=5\nTYPPOLA=3"), fft_QRD, 1);
  ASSERT_EQ(doc.FieldList().Count(), 1);
  // dt_Currency comes from TYPPOLA=1 of the first element, so the second element has neither added
  // a field nor changed the type of the first.
  EXPECT_EQ(doc.GetField_("5", "")->DataType(), dt_Currency);
}

TEST(FieldBuilder, CheckBoxesThatCannotShareABit) {
  TFormulData doc;
  // "1" and "01" are two sub-symbols of one bit; a box without a sub-symbol
  // has no bits field to share.
  doc.LoadProject(Lines("[PRZELACZNIK]\nNRP=5\nNRPRZEL=1\n[PRZELACZNIK]\nNRP=5\nNRPRZEL=01\n"
                        "[PRZELACZNIK]\nNRP=6"),
                  fft_QRD, 1);
  // Three boxes and one bits field for number 5; box 6 brings no bits field with it.
  ASSERT_EQ(doc.FieldList().Count(), 4);
  TFormulField* bits = doc.GetField("5", "", false, nullptr);
  EXPECT_EQ(doc.GetField_("5", "1")->BitsField(), bits);
  EXPECT_TRUE(doc.GetField_("5", "1")->NoSave());
  EXPECT_EQ(doc.GetField_("5", "01")->BitsField(), nullptr);
  // With no bits field to carry its state, this box has to stay savable by itself, or its choice
  // would be lost on saving.
  EXPECT_FALSE(doc.GetField_("5", "01")->NoSave());
  EXPECT_EQ(doc.GetField_("6", "")->BitsField(), nullptr);
  EXPECT_EQ(doc.GetField_("6", "")->DataType(), dt_Boolean);
  // The fields go in any order without touching one another's remains.
  doc.Clear();
  EXPECT_EQ(doc.FieldList().Count(), 0);
}

TEST(FieldBuilder, DefaultParametersOfTheForm) {
  // Registered before the load, because the defaults are applied while the fields are being made.
  // The unknown key stands among valid ones to show that it does not keep them from taking effect.
  DefFields().Add("TEST_DEF", "29", "",
                  {{"HIDE", true},
                   {"DATATYPE", int(dt_Number)},
                   {"DECIMAL", 4},
                   {"ROUND", 0.5},
                   {"DATEFORMATVISIBLE", "yyyy"},
                   {"UNKNOWN", 1}});
  // Registration does not check the symbol against a form: 999 counts as an entry below, although
  // loading makes no such field.
  DefFields().Add("TEST_DEF", "999", "", {{"HIDE", true}});
  EXPECT_EQ(DefFields().Count("TEST_DEF"), 2);
  EXPECT_EQ(DefFields().Count("NEVER_REGISTERED"), 0);
  TFormulData doc;
  doc.LoadProject(Definition("TEST_DEF"), fft_QRD, 1);
  const TFormulField* f = doc.GetField_("29", "");
  EXPECT_TRUE(f->Hidden());
  // Field 29 is a dt_Text field in the plain definition, so the registered type wins over the one
  // that was read.
  EXPECT_EQ(f->DataType(), dt_Number);
  EXPECT_EQ(f->Decimal(), 4);
  EXPECT_DOUBLE_EQ(f->FloatRound(), 0.5);
  EXPECT_EQ(f->DateFormatVisible(), "yyyy");
  // The element follows the field.
  EXPECT_TRUE(f->Source()->Hidden);
  EXPECT_EQ(f->Source()->FieldType(), dt_Number);
  EXPECT_EQ(doc.FieldList().Count(), 9);  // 999 is not made
  EXPECT_FALSE(doc.GetField_("10", "")->Hidden());
  // A field the reading of data makes gets them too.
  DefFields().Add("TEST_DEF", "40", "", {{"DECIMAL", 3}});
  // The true argument lets GetField make the missing field. The default for 40 was added after the
  // load and still applies, since it is looked up when the field is made.
  EXPECT_EQ(doc.GetField("40", "", true, nullptr)->Decimal(), 3);
}

TEST(FormulData, ValuesByNameAndByNumber) {
  TFormulData doc;
  doc.LoadProject(Definition(), fft_QRD, 1);
  int writes = 0;
  doc.SetOnJestZapisDoPola([&](TFormulField& f, bool) {
    ++writes;
    EXPECT_EQ(f.FormulData(), &doc);
  });
  doc.SetFieldValue("25", "", "1234,56");
  EXPECT_EQ(doc.GetFieldValue("25", ""), "1234,56");
  EXPECT_EQ(doc.GetField_("25", "")->AsCurrency(), 12345600);  // 1234.56 × 10000
  // Setting a value and reading it back, as text and as currency, gives one write notice in all.
  EXPECT_EQ(writes, 1);
  doc.FieldList().FieldByExtSymbol("A.10")->SetValue("tekst");
  EXPECT_EQ(doc.GetFieldValue("10", ""), "tekst");
  // Index 3 is a position in the list, not a field number: 10, 25, 26 and then 27.
  doc.FieldList().GetFormulField(3)->SetValue("17");
  EXPECT_EQ(doc.GetField_("27", "")->AsNumber(), 17);
  // Reading a symbol the form lacks gives an empty text and no error, while writing to one,
  // further down, makes the field.
  EXPECT_EQ(doc.GetFieldValue("nope", ""), QString());
  doc.GetField_("10", "")->SetFormula("=A+B");
  EXPECT_EQ(doc.GetFieldFormulaValue("10", ""), "=A+B");
  // A field without a formula gives its value here; field 10 above gives its formula instead.
  EXPECT_EQ(doc.GetFieldFormulaValue("27", ""), "17");
  // A symbol the form lacks gets a hidden field outside the tab order.
  doc.SetFieldValue("77", "", "x");
  const TFormulField* made = doc.GetField_("77", "");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->Hidden());
  EXPECT_TRUE(made->NoEdit());
  EXPECT_TRUE(made->NoTab());
  EXPECT_EQ(made->ValueText(), "x");
  // A check box writes its bit into the bits field.
  doc.GetField_("30", "2")->SetAsBoolean(true);
  // The text counts from 0, so box 2 is its third character, and the two before it stay "0".
  EXPECT_EQ(doc.GetField("30", "", false, nullptr)->ValueText(), "001");
  EXPECT_NE(doc.LastChangedField(), nullptr);
  EXPECT_TRUE(doc.Changed());
}

TEST(FormulData, ChangeNoticesAndDataLinks) {
  TFormulData doc;
  // Link n adds n when it is activated and -n when it is deactivated, so one vector shows both
  // what happened and in which order.
  std::vector<int> order;
  TDataLink links[3];
  int changes = 0;
  for (int i = 0; i < 3; ++i) {
    links[i].SetOnDataActivate([&order, i](TDataLink&) { order.push_back(i + 1); });
    links[i].SetOnDataDeactivate([&order, i](TDataLink&) { order.push_back(-(i + 1)); });
    links[i].SetOnDataChange([&changes](TDataLink&) { ++changes; });
    doc.AddDataLink(&links[i]);
  }
  EXPECT_EQ(order, std::vector<int>({-1, -2, -3}));  // told the state when registered
  order.clear();
  doc.SetActive(true);
  doc.SetActive(false);
  // Links are activated in the order of registration and deactivated in reverse.
  EXPECT_EQ(order, std::vector<int>({1, 2, 3, -3, -2, -1}));

  doc.DisableChange();
  doc.SetChanged(true);
  doc.EnableChange();
  // The release tells each of the three links once, which makes 3 notices. The changed mark that
  // was set during the blackout does not survive it.
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(doc.Changed());
  doc.DisableChange();
  doc.DisableChange();
  doc.SetChanged(true);
  // Blackouts nest: two calls of DisableChange need two of EnableChange. Unlike the single pair
  // above, this nested stretch sends the links no notice, so the count stays at 3.
  doc.EnableChange();
  EXPECT_FALSE(doc.Changed());
  doc.EnableChange();
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(doc.IsDisableChange());
  doc.SetNote("uwaga");
  EXPECT_TRUE(doc.Changed());
  // The links are declared after the document and are destroyed before it, so they are taken off
  // first and the document is not left holding their addresses.
  for (TDataLink& l : links) doc.RemoveDataLink(&l);
}

TEST(FormulData, DamagedDefinitionLeavesTheLoadedOneWhole) {
  TFormulData doc;
  doc.LoadProject(Definition(), fft_QRD, 1);
  doc.SetFieldValue("10", "", "zostaje");
  try {
    // This adds a second page to a form that is already loaded. DOKL must be a whole number, so
    // the reading throws, and nothing of the page may stay: field 50 is named ahead of the bad key
    // and still must not appear.
    doc.AddStrings(Lines("[POLE]\nNRP=50\nDOKL=dwa"), fft_QRD, 2);
    FAIL() << "no error";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "\"dwa\" nie jest poprawną liczbą całkowitą");
  }
  EXPECT_EQ(doc.FieldList().Count(), 9);
  EXPECT_EQ(doc.GetFieldValue("10", ""), "zostaje");
  EXPECT_EQ(doc.GetField_("50", ""), nullptr);
  // A failing full load still ends its change blackout.
  EXPECT_THROW(doc.LoadProject(Lines("[POLE]\nP1.X=x"), fft_QRD, 1), vaxo::Exception);
  // If the exception skipped the release, the document would go on holding back its change notices
  // after the failed load.
  EXPECT_FALSE(doc.IsDisableChange());
}

TEST(FormulData, SubFieldRowOfCheckBoxes) {
  TFormulData doc;
  doc.LoadProject(Definition(), fft_QRD, 1);
  TFormulField* main = doc.GetField_("25", "");
  TRTabPodpol row;
  row.typ = 5;
  // Three captions make three boxes, whose symbols extend the row's own: 25_1_1, 25_1_2 and
  // 25_1_3. The quotes around the last caption are not part of it.
  row.bitsTx = QString::fromUtf8("tak,nie,\"nie wiem\"");
  TFormulField* f =
      doc.CreateSubField("25_1", "", main, "B.25.1", QString::fromUtf8("Wiersz˙1"), &row);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->DataType(), dt_Bits);
  EXPECT_EQ(f->MainField(), main);
  // The mark ˙ in a caption is read as a line break.
  EXPECT_EQ(f->Caption(), "Wiersz\n1");
  ASSERT_EQ(f->BoolFieldCount(), 3);
  TFormulField* b2 = doc.GetField_("25_1_2", "");
  EXPECT_EQ(b2->SubTabIndex(), 2);
  EXPECT_EQ(doc.GetField_("25_1_3", "")->Caption(), "nie wiem");
  doc.GetField_("25_1_1", "")->SetAsBoolean(true);
  b2->SetAsBoolean(true);  // one of a group: the first goes off
  EXPECT_FALSE(doc.GetField_("25_1_1", "")->GetAsBoolean());
  // An existing field of type 2 becomes a percent field, a new one a float.
  row.typ = 2;
  EXPECT_EQ(doc.CreateSubField("27", "", main, "", "", &row)->DataType(), dt_Percent);
  EXPECT_EQ(doc.CreateSubField("26_9", "", main, "", "", &row)->DataType(), dt_Float);
  // With sub-fields switched off the call makes nothing and returns null, so a caller has to test
  // the result.
  doc.SetNoSubfields(true);
  EXPECT_EQ(doc.CreateSubField("26_8", "", main, "", "", &row), nullptr);
}

TEST(FormulData, DefinitionFileInCodePage1250) {
  QTemporaryDir dir;
  const QString name = dir.filePath("form.qrd");
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Letters outside ASCII stand in both the symbol and the caption, so reading the bytes as UTF-8
  // would spoil both. The lines end in \r\n, and neither character may stay in a value.
  const std::string text = vaxo::Utf8ToCp1250("[OPIS]\r\nSYMBOL=ŻÓŁW_1\r\nOPIS=Żółw ąęść\r\n");
  file.write(text.data(), static_cast<qint64>(text.size()));
  // Closing writes out what QFile still buffers, before the document opens the file by name.
  file.close();
  TFormulData doc;
  doc.AddFromFile(name, 1);
  EXPECT_EQ(doc.ProjectSymbol(), QString::fromUtf8("ŻÓŁW_1"));
  EXPECT_EQ(doc.Caption(), QString::fromUtf8("Żółw ąęść"));
  EXPECT_THROW(doc.AddFromFile(dir.filePath("none.qrd"), 1), vaxo::Exception);
}

TEST(FormulData, TabQueueOrder) {
  TFormulData doc;
  doc.LoadProject(Definition(), fft_QRD, 1);
  // In the calls below the fourth argument restricts the search to editable fields, the fifth
  // lists fields to pass over, and the last lets the search go round from one end of the queue to
  // the other.
  doc.SetTabsQueue({{"10", ""}, {"25", ""}, {"26", ""}, {"29", ""}});
  const std::vector<TFormulField*> none;
  // 25 is not editable.
  EXPECT_EQ(doc.GetNextField("10", "", false, true, none, false), doc.GetField_("26", ""));
  EXPECT_EQ(doc.GetNextField("10", "", false, false, none, false), doc.GetField_("25", ""));
  EXPECT_EQ(doc.GetNextField("29", "", false, true, none, false), nullptr);
  EXPECT_EQ(doc.GetNextField("29", "", false, true, none, true), doc.GetField_("10", ""));
  EXPECT_EQ(doc.GetPrevField("10", "", false, true, none, true), doc.GetField_("29", ""));
  EXPECT_EQ(doc.GetPrevField("10", "", false, true, none, false), nullptr);
  const std::vector<TFormulField*> skip{doc.GetField_("26", "")};
  // 25 is out because it is not editable and 26 because it is on the skip list, which leaves 29.
  EXPECT_EQ(doc.GetNextField("10", "", false, true, skip, false), doc.GetField_("29", ""));
  // A number missing from the queue stands at the nearest entry above it
  // (25), and the search goes on after that.
  EXPECT_EQ(doc.GetNextField("11", "", false, false, none, true), doc.GetField_("26", ""));
  // Positions count from 0, so 26 stands at 2. A search starting at 3 misses it and gives -1.
  EXPECT_EQ(doc.FindIndexTabsQueue("26", "", 0, -1), 2);
  EXPECT_EQ(doc.FindIndexTabsQueue("26", "", 3, -1), -1);
}

TEST(FormulData, FieldListForTheUser) {
  TFormulData doc;
  doc.LoadProject(Definition(), fft_QRD, 1);
  QStringList names;
  std::vector<TFormulField*> fields;
  doc.GetFieldList(names, fields);
  // 25 is read-only and the bits field hidden; numbers sort as numbers.
  EXPECT_EQ(names, QStringList({"26", "27", "28", "29", "30\\1", "30\\2", "A.10"}));
  // Nine fields less the two left out. Names and fields run in parallel, so the last name, "A.10",
  // belongs to field 10 although that field comes first in the form.
  ASSERT_EQ(fields.size(), 7u);
  EXPECT_EQ(fields.back(), doc.GetField_("10", ""));
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST(FormulData, FieldChangeReachesLinksThatFollowFields) {
  TFormulData doc;
  doc.LoadProject(testing_form::Definition(), fft_QRD, 1);
  TDataLink whole, single;
  int wholeChanges = 0;
  std::vector<TFormulField*> fields;
  whole.SetOnDataChange([&](TDataLink&) { ++wholeChanges; });
  // A link with a field handler hears of a single field through that handler alone. A link without
  // one, such as whole, gets a data change instead.
  single.SetOnDataChange([&](TDataLink&) { ADD_FAILURE() << "a field change is no data change"; });
  single.SetOnFieldChange([&](TDataLink&, TFormulField& f) { fields.push_back(&f); });
  doc.AddDataLink(&whole);
  doc.AddDataLink(&single);
  doc.GetField_("10", "")->SetValue(QStringLiteral("abc"));
  EXPECT_EQ(wholeChanges, 1);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0], doc.GetField_("10", ""));
  EXPECT_EQ(doc.LastChangedField(), doc.GetField_("10", ""));
  // While changes are held back nobody hears a field; the release tells
  // the whole document.
  doc.DisableChange();
  doc.GetField_("10", "")->SetValue(QStringLiteral("xyz"));
  EXPECT_EQ(fields.size(), 1u);
  // The failing handler has to go before the release, because a release sends a data change to
  // links that follow fields as well.
  single.SetOnDataChange([&](TDataLink&) { ++wholeChanges; });
  doc.EnableChange();
  // One notice from the first edit, then one for each of the two links at the release: 1 + 2 = 3.
  EXPECT_EQ(wholeChanges, 3);
  doc.RemoveDataLink(&whole);
  doc.RemoveDataLink(&single);
}

// Form documents made from one definition read once show one set of
// elements, the field defaults of their form written into it once: a change
// one document makes to its fields or its elements stays in that document,
// and defaults registered later make the next document a set of its own.

using testing_form::U;

// Takes the document by const reference so that the read-only access to its elements is chosen.
// The other access hands out elements that can be written to, and a document that changes a shared
// element must part with it.
const TSourceElementList& Shown(const TFormulData& d) { return d.Elements(); }

// How many entries two documents show the very same element at.
int SameElements(const TFormulData& a, const TFormulData& b) {
  // Addresses are compared, not contents, so two equal copies count as different. The loop ends
  // with the shorter set; to prove full sharing a caller must also compare the result with
  // Count().
  int same = 0;
  for (int i = 0; i < Shown(a).Count() && i < Shown(b).Count(); ++i)
    same += Shown(a).GetSource(i) == Shown(b).GetSource(i);
  return same;
}

const TSourceElement* PatternElement(const TParsedDefinition& pattern, const char* symbol,
                                     TSourceElementList& copy) {
  // The result points to an element held by copy, which is why the caller supplies copy and must
  // keep its elements as long as the pointer is in use. The result has to be tested for null.
  pattern.CopyTo(copy);
  return std::as_const(copy).ElementBySymbol(QString::fromLatin1(symbol));
}

TEST(KindElements, DocumentsOfOneDefinitionShowOneSetWithTheDefaultsWrittenIntoIt) {
  DefFields().Add("TEST_KIND_1", "29", "", {{"HIDE", true}, {"DECIMAL", 4}});
  const auto pattern = TParsedDefinition::Read(Definition("TEST_KIND_1"), 1);
  ASSERT_NE(pattern, nullptr);
  TFormulData first, second;
  first.LoadProject(*pattern);
  second.LoadProject(*pattern);
  // Guards the comparisons that follow: two empty sets would agree on everything and prove
  // nothing.
  ASSERT_GT(Shown(first).Count(), 10);
  ASSERT_EQ(Shown(second).Count(), Shown(first).Count());
  EXPECT_EQ(SameElements(first, second), Shown(first).Count());
  for (int i = 0; i < Shown(first).Count(); ++i) EXPECT_TRUE(Shown(second).IsShared(i));

  // The default is in the shown element, not in the pattern.
  for (TFormulData* d : {&first, &second}) {
    const TFormulField* f = d->GetField_("29", "");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Hidden());
    EXPECT_EQ(f->Decimal(), 4);
    ASSERT_NE(f->Source(), nullptr);
    EXPECT_TRUE(f->Source()->Hidden);
    EXPECT_EQ(f->Source()->Decimal, 4);
    // The field and the document must point to the same element, not to two equal ones, or a later
    // change to one would not be seen through the other.
    EXPECT_EQ(f->Source(), Shown(*d).ElementBySymbol("29"));
  }
  TSourceElementList copy;
  const TSourceElement* read = PatternElement(*pattern, "29", copy);
  ASSERT_NE(read, nullptr);
  // The pattern has to stay as it was read, since documents loaded under later defaults start from
  // it too.
  EXPECT_FALSE(read->Hidden);
  EXPECT_NE(read->Decimal, 4);
  // The list's elements are released by hand here, and read points to one of them, so it must not
  // be used after this line.
  copy.DestroySources();
}

// Each row changes the first document one way; the second document, made
// before the change, and a third, made after it, show none of it.
TEST(KindElements, AChangeOfOneDocumentStaysInThatDocument) {
  const auto pattern = TParsedDefinition::Read(Definition("TEST_KIND_2"), 1);
  ASSERT_NE(pattern, nullptr);
  // Each row pairs an edit with a test for whether a document shows that edit. The lambdas capture
  // nothing, which is what lets them be stored as plain function pointers.
  struct TRow {
    const char* what;
    void (*change)(TFormulData&);
    bool (*shows)(const TFormulData&);
  };
  const TRow rows[] = {
      {"a value", [](TFormulData& d) { d.SetFieldValue("25", "", U("12,34")); },
       [](const TFormulData& d) { return d.GetFieldValue("25", "") == U("12,34"); }},
      {"a field's caption",
       [](TFormulData& d) { d.GetField_("10", "")->SetCaption(U("Nazwisko łączone")); },
       [](const TFormulData& d) {
         return d.GetField_("10", "")->Caption() == U("Nazwisko łączone");
       }},
      {"a field hidden", [](TFormulData& d) { d.GetField_("26", "")->SetHidden(true); },
       [](const TFormulData& d) { return d.GetField_("26", "")->Hidden(); }},
      {"a field's state", [](TFormulData& d) { d.GetField_("27", "")->SetNoEdit(true); },
       [](const TFormulData& d) { return d.GetField_("27", "")->NoEdit(); }},
      {"an element's caption",
       [](TFormulData& d) {
         // The search reads through const access and asks for the writable element only on a
         // match. Asking for each element that way could part more than one of them from the
         // shared set and break the count checked below.
         for (int i = 0; i < d.Elements().Count(); ++i)
           if (std::as_const(d).Elements().GetSource(i)->Caption == U("Przychód"))
             d.Elements().GetSource(i)->Caption = U("Przychód zmieniony");
       },
       [](const TFormulData& d) {
         for (int i = 0; i < d.Elements().Count(); ++i)
           if (d.Elements().GetSource(i)->Caption == U("Przychód zmieniony")) return true;
         return false;
       }},
      {"an element hidden",
       [](TFormulData& d) { d.Elements().ElementBySymbol("28")->Hidden = true; },
       [](const TFormulData& d) { return d.Elements().ElementBySymbol("28")->Hidden; }},
      {"an element moved",
       [](TFormulData& d) { d.Elements().ElementBySymbol("29")->Setp1(QPoint(7, 7)); },
       [](const TFormulData& d) {
         return d.Elements().ElementBySymbol("29")->p1() == QPoint(7, 7);
       }},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.what);
    TFormulData first, second;
    first.LoadProject(*pattern);
    second.LoadProject(*pattern);
    // If the form showed the change from the start, the checks after the edit could not tell whose
    // change they see.
    ASSERT_FALSE(row.shows(first));
    row.change(first);
    EXPECT_TRUE(row.shows(first));
    EXPECT_FALSE(row.shows(second));
    // Loaded after the edit, so it would show the change if that had reached the common set and
    // not just the first document.
    TFormulData third;
    third.LoadProject(*pattern);
    EXPECT_FALSE(row.shows(third));
    // The changed document gave up at most the one element it changed.
    EXPECT_GE(SameElements(first, second), Shown(first).Count() - 1);
    // Two documents that were not edited must still share every element, one loaded before the
    // edit and the other after it.
    EXPECT_EQ(SameElements(second, third), Shown(second).Count());
    // A field still shows the element its document shows.
    for (int i = 0; i < first.FieldList().Count(); ++i) {
      const TFormulField* f = first.FieldList().GetFormulField(i);
      // Not every field has an element: the bits field shared by the check boxes has none.
      if (!f->Source()) continue;
      // When a document swaps a shared element for its own copy, the field has to be moved to the
      // copy. A field still pointing to the old element would be found nowhere in the document's
      // set.
      bool held = false;
      for (int e = 0; e < Shown(first).Count(); ++e)
        held |= Shown(first).GetSource(e) == f->Source();
      EXPECT_TRUE(held) << f->LongSymbol().toStdString();
    }
  }
}

TEST(KindElements, DefaultsRegisteredLaterMakeTheNextDocumentASetOfItsOwn) {
  const auto pattern = TParsedDefinition::Read(Definition("TEST_KIND_3"), 1);
  ASSERT_NE(pattern, nullptr);
  // Held by pointer so that it can be destroyed in the middle of the test, while the other
  // documents live on.
  auto before = std::make_unique<TFormulData>();
  before->LoadProject(*pattern);
  ASSERT_NE(before->GetField_("27", ""), nullptr);
  const std::uint8_t decimal = before->GetField_("27", "")->Source()->Decimal;
  // The default added next sets 3, so the value that was read must differ from it, or the old and
  // the new set could not be told apart.
  ASSERT_NE(decimal, 3);
  DefFields().Add("TEST_KIND_3", "27", "", {{"DECIMAL", 3}});
  TFormulData after, later;
  after.LoadProject(*pattern);
  later.LoadProject(*pattern);
  EXPECT_EQ(after.GetField_("27", "")->Decimal(), 3);
  EXPECT_EQ(after.GetField_("27", "")->Source()->Decimal, 3);
  EXPECT_EQ(before->GetField_("27", "")->Decimal(), decimal);
  EXPECT_EQ(before->GetField_("27", "")->Source()->Decimal, decimal);
  EXPECT_EQ(SameElements(after, later), Shown(after).Count());
  // Only the element of field 27 differs between the two sets; the others are the very same
  // objects in both.
  EXPECT_EQ(SameElements(*before, after), Shown(after).Count() - 1);
  // The older set goes with the last document of it; the newer one stays
  // for the documents to come.
  before.reset();
  EXPECT_EQ(after.GetField_("27", "")->Source()->Decimal, 3);
  // A set is found by its pattern together with the version of the defaults. No default was added
  // after the last two loads, so the current version leads to the set those documents show.
  const auto kept = KindElements().Find(*pattern, DefFields().Version());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->Elements().size(), static_cast<std::size_t>(Shown(after).Count()));
  // The kept set must hold the same objects in the same order as the document, not equal copies of
  // them.
  for (std::size_t i = 0; i < kept->Elements().size(); ++i)
    EXPECT_EQ(kept->Elements()[i], Shown(after).GetSource(static_cast<int>(i)));
}

}  // namespace
}  // namespace app

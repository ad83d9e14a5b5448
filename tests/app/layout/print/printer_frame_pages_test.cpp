// The pages to print of the print frame: the list built from the documents,
// read from the text the user types (numbers, ranges, stop marks, the
// two-page prefix) and written back, and the three order options.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "app/layout/documents/formul_documents.h"
#include "app/layout/print/printer_frame.h"
#include "print_test_support.h"

namespace app {
namespace printer_frame_pages_test {

using namespace print_test;

// A form of `pages` A4 pages, each with one field.
QString Form(const QString& symbol, int pages) {
  QString body =
      QStringLiteral("<FDEF SYMBOL=\"%1\" VERSION=\"1\"><C>\"%1\"</C><GRAPH>").arg(symbol);
  QString fields;
  for (int p = 1; p <= pages; ++p) {
    body += QStringLiteral(
                "<PD ID=\"%1\"><R>0,0,21000,29700</R><FN ID=\"%2\"><N>Arial CE</N></FN>"
                "<ML ID=\"%3\"><R>2000,3000,12000,3800</R><MXL>1</MXL></ML></PD>")
                .arg(p * 10)
                .arg(p * 10 + 1)
                .arg(p * 10 + 2);
    fields += QStringLiteral("<SF ID=\"%1\"><S>P_%2</S><GID>%3</GID></SF>")
                  .arg(100 + p)
                  .arg(p)
                  .arg(p * 10 + 2);
  }
  return body + QStringLiteral("<FIELDSDEF>") + fields +
         QStringLiteral("</FIELDSDEF></GRAPH></FDEF>");
}

class PrinterFramePagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    formuls = Load(Form(QStringLiteral("TRZY"), 3) + Form(QStringLiteral("CZTERY"), 4) +
                   Document(QStringLiteral("A"), QStringLiteral("TRZY"), QString()) +
                   Document(QStringLiteral("B"), QStringLiteral("CZTERY"), QString()));
    ASSERT_EQ(formuls->FormulDataCount(), 2);
    frame.SetFormuls(formuls.get());
  }

  // A user clicks a check box on its square: a box laid out wider than its
  // caption does not take a click beside the caption.
  static void ClickBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }

  // The user types the text and leaves the box.
  void Type(const QString& text) {
    frame.e_Pages->clear();
    // An emptied box is one the user typed in and cleared.
    QTest::keyClicks(frame.e_Pages, text.isEmpty() ? QStringLiteral("1") : text);
    if (text.isEmpty()) QTest::keyClick(frame.e_Pages, Qt::Key_Backspace);
    frame.CommitPagesEdit();
  }

  std::vector<int> Pages() {
    std::vector<int> r;
    for (const TRPagesToPrint& e : frame.GetPagesToPrint()) r.push_back(e.PageNo);
    return r;
  }
  std::vector<int> Stops() {
    std::vector<int> r;
    for (const TRPagesToPrint& e : frame.GetPagesToPrint())
      if (e.StopBeforePrint) r.push_back(e.PageNo);
    return r;
  }

  std::unique_ptr<TPlexo2VCLFormuls> formuls;
  TPlexo2VCLCustomPrinterFrame frame;
};

TEST_F(PrinterFramePagesTest, AllDocumentsGiveEveryPageInOrder) {
  EXPECT_EQ(frame.FormulDataIndex(), -1);
  EXPECT_EQ(frame.MaxPageNum(), 7);  // 3 + 4
  EXPECT_EQ(Pages(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(frame.e_Pages->text(), QStringLiteral("1..7"));
  // Each entry picks the sheet of its page.
  int i = 0;
  for (const TRPagesToPrint& e : frame.GetPagesToPrint()) {
    EXPECT_EQ(e.PageIndex, i);
    EXPECT_EQ(e.PageSetupIndex, i);
    EXPECT_FALSE(e.EmptyPage);
    ++i;
  }
  EXPECT_EQ(frame.NewPagesSetup(false)->Count(), 7);
  EXPECT_EQ(frame.tc_Document->count(), 3);  // "Wszystkie" and one tab per form
  EXPECT_EQ(frame.tc_Document->tabText(0), QStringLiteral("Wszystkie"));
}

TEST_F(PrinterFramePagesTest, TypedNumberRangesChooseThePagesAndTheirOrder) {
  struct Case {
    const char* typed;
    std::vector<int> pages;
    std::vector<int> stops;
    const char* written;
  };
  const Case cases[] = {
      {"1..3,s,4,5", {1, 2, 3, 4, 5}, {4}, "1..3,s,4,5"},
      {"3,1,2", {3, 1, 2}, {}, "3,1,2"},
      {"7..5", {7, 6, 5}, {}, "7..5"},
      {"2, 4 ,6", {2, 4, 6}, {}, "2,4,6"},
      {"1,2,s,3", {1, 2, 3}, {3}, "1,2,s,3"},
      {"1,s,2,s,3", {1, 2, 3}, {2, 3}, "1,s,2,s,3"},
      // A stop before the first page has nothing to wait for.
      {"s1,2", {1, 2}, {}, "1,2"},
      {"6,6", {6, 6}, {}, "6,6"},
      // Pages beyond the documents are dropped.
      {"0,3,99", {3}, {}, "3"},
      {"5..9", {5, 6, 7}, {}, "5..7"},
      // Nothing usable: every page again.
      {"abc", {1, 2, 3, 4, 5, 6, 7}, {}, "1..7"},
      {"99", {1, 2, 3, 4, 5, 6, 7}, {}, "1..7"},
      {"", {1, 2, 3, 4, 5, 6, 7}, {}, "1..7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(QString::fromUtf8(c.typed));
    EXPECT_EQ(Pages(), c.pages);
    EXPECT_EQ(Stops(), c.stops);
    EXPECT_EQ(frame.e_Pages->text(), QString::fromUtf8(c.written));
    // The sheets of the chosen pages, one per page that is printed.
    EXPECT_EQ(frame.NewPagesSetup(false)->Count(), static_cast<int>(c.pages.size()));
  }
}

TEST_F(PrinterFramePagesTest, EachSheetOfTheSetupIsThePageTheEntryNames) {
  Type(QStringLiteral("6,2"));
  TPagesSetup* setup = frame.NewPagesSetup(false);
  ASSERT_EQ(setup->Count(), 2);
  const TPagesToPrint& pages = frame.GetPagesToPrint();
  ASSERT_EQ(pages.size(), 2u);
  // Page 6 is the third page of CZTERY (page definition 30), page 2 the
  // second of TRZY (20).
  EXPECT_EQ(setup->FormulDataID(pages[0].PageSetupIndex), QStringLiteral("B"));
  EXPECT_EQ(setup->PageDefID(pages[0].PageSetupIndex, 0), 30);
  EXPECT_EQ(setup->FormulDataID(pages[1].PageSetupIndex), QStringLiteral("A"));
  EXPECT_EQ(setup->PageDefID(pages[1].PageSetupIndex, 0), 20);
}

TEST_F(PrinterFramePagesTest, OrderOptionsOfOneFormAndWhatTheBoxesShow) {
  struct Case {
    int document;
    bool reverse;
    const char* oddFirst;
  };
  for (const Case& c : {Case{0, false, "1,3,s,2"}, Case{0, true, "1,3,s,2"},
                        Case{1, false, "1,3,s,2,4"}, Case{1, true, "1,3,s,4,2"}}) {
    SCOPED_TRACE(testing::Message() << c.document << c.reverse);
    frame.SetFormulDataIndex(c.document);
    ClickBox(frame.c_OddFirst);
    if (c.reverse) ClickBox(frame.c_EvenInReverseOrder);
    EXPECT_EQ(frame.e_Pages->text(), QString::fromUtf8(c.oddFirst));
    EXPECT_EQ(frame.c_OddFirst->checkState(), Qt::Checked);
    // Kept with the form definition for this page mode.
    EXPECT_EQ(formuls->GetFormulData(c.document)->FormulDefinition()->GetPagesToPrint(false),
              QString::fromUtf8(c.oddFirst));
    // Back to the natural order.
    if (c.reverse) ClickBox(frame.c_EvenInReverseOrder);
    ClickBox(frame.c_OddFirst);
    EXPECT_EQ(frame.e_Pages->text(),
              c.document == 0 ? QStringLiteral("1..3") : QStringLiteral("1..4"));
    EXPECT_EQ(frame.c_OddFirst->checkState(), Qt::Unchecked);
  }
}

TEST_F(PrinterFramePagesTest, ACustomOrderGraysTheOptionsUntilOneIsChosen) {
  frame.SetFormulDataIndex(1);
  Type(QStringLiteral("3,1,2"));
  EXPECT_EQ(Pages(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(frame.c_OddFirst->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(frame.c_EvenInReverseOrder->checkState(), Qt::PartiallyChecked);
  EXPECT_TRUE(frame.AnyPagesArrange());
  // An option replaces the typed order by a sorted one.
  frame.c_OddFirst->setCheckState(Qt::Unchecked);
  ClickBox(frame.c_OddFirst);
  EXPECT_EQ(frame.e_Pages->text(), QStringLiteral("1,3,s,2,4"));
  EXPECT_FALSE(frame.AnyPagesArrange());
}

TEST_F(PrinterFramePagesTest, StopAfterEveryPageMarksEachPage) {
  frame.SetFormulDataIndex(0);
  ClickBox(frame.c_StopPages);
  EXPECT_EQ(frame.e_Pages->text(), QStringLiteral("1,s,2,s,3"));
  EXPECT_EQ(frame.c_StopPages->checkState(), Qt::Checked);
  ClickBox(frame.c_StopPages);
  EXPECT_EQ(frame.e_Pages->text(), QStringLiteral("1..3"));
  EXPECT_EQ(frame.c_StopPages->checkState(), Qt::Unchecked);
}

TEST_F(PrinterFramePagesTest, ArrangingSortsAndPutsTheOddPagesFirst) {
  TPagesToPrint pages;
  for (int p : {4, 2, 3, 1}) pages.push_back({p, p - 1, p - 1, false, false});
  TPagesToPrint r;
  TPlexo2VCLCustomPrinterFrame::ArrangePages(pages, false, false, false, r);
  ASSERT_EQ(r.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(r[i].PageNo, i + 1);
    EXPECT_EQ(r[i].PageIndex, i);
    EXPECT_FALSE(r[i].StopBeforePrint);
  }
  TPlexo2VCLCustomPrinterFrame::ArrangePages(pages, true, true, false, r);
  std::vector<int> order;
  for (const auto& e : r) order.push_back(e.PageNo);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 2}));
  EXPECT_EQ(frame.PagesToPrintToText(r), QStringLiteral("1,3,s,4,2"));
  // The sheet each entry shows does not move with the order.
  EXPECT_EQ(r[2].PageSetupIndex, 3);
  EXPECT_EQ(r[2].PageIndex, 2);
}

TEST_F(PrinterFramePagesTest, TheTwoPagePrefixIsKeptOnlyInTwoPageMode) {
  struct Case {
    bool dual;
    const char* text;
    std::size_t groups;
    const char* written;
  };
  const Case cases[] = {
      {true, "[(1,2)(3,4)],1..4", 2, "[(1,2)(3,4)],1..4"},
      // A comma between the groups ends the prefix after the first.
      {true, "[(1,2),(3,4)],1", 1, "[(1,2)],1"},
      {true, "[(1,x)],2", 1, "[(1,0)],2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    frame.SetDualPageMode(c.dual);
    TPagesToPrint parsed;
    frame.ParsePagesToPrint(QString::fromUtf8(c.text), parsed);
    EXPECT_EQ(frame.ParyStron().size(), c.groups);
    EXPECT_EQ(frame.PagesToPrintToText(parsed), QString::fromUtf8(c.written));
  }
  frame.SetDualPageMode(false);
}

}  // namespace printer_frame_pages_test
}  // namespace app

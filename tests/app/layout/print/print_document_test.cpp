/*
 * Prints small forms to real PDF files and reads these back to check page counts, texts and word
 * positions. A test loads forms, hands them to the print document, describes sheets in a page
 * setup and prints a list of entries that refer to those sheets by index. Forms, setup and entries
 * must all be in place before the print starts. Pauses between sheets are tested with a scripted
 * dialog service, which replaces the installed one and has to be put back afterwards. Lengths are
 * in 0.01 mm and are converted to points for comparison with the PDF.
 */
#include "app/layout/print/print_document.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/framework/util/dialogs/dialog_service.h"
#include "print_test_support.h"

namespace app {
namespace print_document_test {

using namespace print_test;

class PrintDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The printer is created with a bare new and passed to the document below; the tests keep
    // using the pointer but do not delete it.
    pdf = new TKELT2LIBPDFPrinter;
    pdf->SetPDFFileName(dir.filePath(QStringLiteral("wydruk.pdf")));
    document.SetPrinter(pdf);
  }

  // One sheet per form page, each page at the sheet's corner.
  void AddSheet(const QString& documentID, const QString& symbol, int pageID) {
    // New returns the index of the added sheet, and the setters below address the sheet by it.
    // Entries name the same index in their third number, so the order of the AddSheet calls
    // matters. The page goes into slot 0.
    const int s = setup.New();
    setup.SetFormulDataID(s, documentID);
    setup.SetFormulDefSymbol(s, symbol);
    setup.SetFormulDefVersion(s, QStringLiteral("1"));
    setup.SetPageScaleMethod(s, psm_orginal);
    setup.SetPageDefID(s, 0, pageID);
  }

  // Hands over the setup and the entries at every call, so a change made to the setup after one
  // print takes effect in the next. The result is checked with EXPECT because a fatal ASSERT
  // cannot be used in a function that returns a value.
  QString Print(const TPagesToPrint& pages) {
    document.SetPagesSetup(setup);
    document.SetPagesToPrint(pages);
    EXPECT_TRUE(document.PrintPagesToPrinter());
    return pdf->LastFileName();
  }

  // Declared first and so destroyed last: the folder still exists while the document and its
  // printer are torn down.
  QTemporaryDir dir;
  TKELT2LIBPDFPrinter* pdf = nullptr;  // the print document holds it
  TPagesSetup setup;
  TPlexo2VCLPrintDocument document;
};

TEST_F(PrintDocumentTest, TwoPageLayoutWithFilledFieldsPrintsToPdf) {
  auto formuls =
      Load(kTwoPages + Document(QStringLiteral("D1"), QStringLiteral("DWA"),
                                Value(QStringLiteral("P_1"), QStringLiteral("Kowalski")) +
                                    Amount(QStringLiteral("P_2"), QStringLiteral("1234.5")) +
                                    Value(QStringLiteral("P_3"), QStringLiteral("Warszawa"))));
  document.SetFormuls(formuls.get());
  // The sheets refer to data and definition only by ID, symbol and version. Checking both here
  // makes a failed load show up before the print does.
  ASSERT_NE(formuls->FormulDataByID(QStringLiteral("D1")), nullptr);
  ASSERT_NE(formuls->FormulDefinitionBySymbol(QStringLiteral("DWA"), QStringLiteral("1")), nullptr);
  AddSheet(QStringLiteral("D1"), QStringLiteral("DWA"), 1);
  AddSheet(QStringLiteral("D1"), QStringLiteral("DWA"), 20);
  // The first number of an entry is its page number, the third the index of its sheet in the
  // setup. Entry 2 thus prints sheet 1, which holds page definition 20.
  const QString file = Print({{1, 0, 0, false, false}, {2, 1, 1, false, false}});
  ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
  EXPECT_EQ(PdfPageCount(file), 2);
  const QString page1 = PdfPageText(file, 1);
  const QString page2 = PdfPageText(file, 2);
  // The name stands above the amount on page 1; the town is on page 2 only.
  ASSERT_TRUE(page1.contains(QStringLiteral("Kowalski"))) << page1.toStdString();
  // The raw amount 1234.5 is printed with grouped thousands, a decimal comma and two decimals.
  ASSERT_TRUE(page1.contains(QStringLiteral("1 234,50"))) << page1.toStdString();
  // Compares places in the extracted text, not coordinates, so it relies on the upper field being
  // extracted first.
  EXPECT_LT(page1.indexOf(QStringLiteral("Kowalski")), page1.indexOf(QStringLiteral("1 234,50")));
  EXPECT_FALSE(page1.contains(QStringLiteral("Warszawa")));
  EXPECT_TRUE(page2.contains(QStringLiteral("Warszawa"))) << page2.toStdString();
  EXPECT_FALSE(page2.contains(QStringLiteral("Kowalski")));
  // Each value at its box: 20 mm from the left, 30 mm resp. 50 mm down.
  const std::vector<Word> words = PdfWords(file);
  // FindWord gives a pointer, null when the word is absent, so the list of words is kept in a
  // local variable for as long as the pointers are used.
  const Word* name = FindWord(words, QStringLiteral("Kowalski"));
  const Word* town = FindWord(words, QStringLiteral("Warszawa"));
  ASSERT_TRUE(name && town);
  EXPECT_EQ(name->page, 1);
  EXPECT_EQ(town->page, 2);
  // 2000 units are 20 mm, about 56.7 points; the tolerance of 3 points is roughly 1 mm.
  EXPECT_NEAR(name->xMin, Points(2000), 3);
  EXPECT_NEAR(name->yMin, Points(3000), 6);
  EXPECT_NEAR(town->yMin, Points(5000), 6);
}

TEST_F(PrintDocumentTest, TwoA5PagesGoOnOneA4SheetSideBySide) {
  auto formuls = Load(kA5 +
                      Document(QStringLiteral("L"), QStringLiteral("PIETKA"),
                               Value(QStringLiteral("P_1"), QStringLiteral("Lewa"))) +
                      Document(QStringLiteral("R"), QStringLiteral("PIETKA"),
                               Value(QStringLiteral("P_1"), QStringLiteral("Prawa"))));
  document.SetFormuls(formuls.get());
  // An A4 sheet turned landscape (297 x 210 mm) holds two A5 pages.
  pdf->SetOrientation(TPrinterOrientation::poLandscape);
  // One sheet with two page slots, filled by hand because AddSheet sets slot 0 only.
  const int s = setup.New();
  setup.SetFormulDataID(s, QStringLiteral("L"));
  setup.SetFormulDefSymbol(s, QStringLiteral("PIETKA"));
  setup.SetFormulDefVersion(s, QStringLiteral("1"));
  setup.SetPageScaleMethod(s, psm_orginal);
  setup.SetPageDefID(s, 0, 1);
  setup.SetPageDefID(s, 1, 1);
  // Half of the sheet's width: 29700 / 2 = 14850. Slot 0 gets no position and is expected at the
  // left edge.
  setup.SetPagePos(s, 1, {14850, 0});
  const QString file = Print({{1, 0, 0, false, false}});
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(PdfPageCount(file), 1);
  // Both small pages show the sheet's document; the second one starts
  // 148.5 mm to the right.
  const std::vector<Word> words = PdfWords(file);
  // The data ID belongs to the sheet, not to a slot, so \"Lewa\" must appear twice although
  // document R is loaded too.
  std::vector<const Word*> left;
  for (const Word& w : words)
    if (w.text == QStringLiteral("Lewa")) left.push_back(&w);
  // Fatal, because the lines below index both elements.
  ASSERT_EQ(left.size(), 2u);
  EXPECT_NEAR(left[0]->xMin, Points(1000), 3);
  EXPECT_NEAR(left[1]->xMin, Points(14850 + 1000), 3);
  EXPECT_NEAR(left[0]->yMin, left[1]->yMin, 0.5);
}

TEST_F(PrintDocumentTest, PositionCorrectionMovesThePageInTheNextPrint) {
  auto formuls = Load(kA5 + Document(QStringLiteral("L"), QStringLiteral("PIETKA"),
                                     Value(QStringLiteral("P_1"), QStringLiteral("Lewa"))));
  document.SetFormuls(formuls.get());
  AddSheet(QStringLiteral("L"), QStringLiteral("PIETKA"), 1);
  const QString first = Print({{1, 0, 0, false, false}});
  // The user moves the page 10 mm down and 5 mm right.
  setup.SetPagePosCorrect(0, 0, {500, 1000});
  const QString second = Print({{1, 0, 0, false, false}});
  ASSERT_NE(first, second);  // the second job numbers its own file
  const std::vector<Word> w1 = PdfWords(first);
  const std::vector<Word> w2 = PdfWords(second);
  const Word* before = FindWord(w1, QStringLiteral("Lewa"));
  const Word* after = FindWord(w2, QStringLiteral("Lewa"));
  ASSERT_TRUE(before && after);
  // Comparing the two prints cancels the page's own place and the offset of the text in its field,
  // which allows a tolerance of 1 point.
  EXPECT_NEAR(after->xMin - before->xMin, Points(500), 1);
  EXPECT_NEAR(after->yMin - before->yMin, Points(1000), 1);
}

TEST_F(PrintDocumentTest, EmptyEntryGivesOnlyAPageBreak) {
  auto formuls = Load(kA5 + Document(QStringLiteral("L"), QStringLiteral("PIETKA"),
                                     Value(QStringLiteral("P_1"), QStringLiteral("Lewa"))));
  document.SetFormuls(formuls.get());
  AddSheet(QStringLiteral("L"), QStringLiteral("PIETKA"), 1);
  // All three entries name sheet 0. The last flag makes the second one empty, so its page stays
  // blank even though the sheet it names has content.
  const QString file =
      Print({{1, 0, 0, false, false}, {2, 0, 0, false, true}, {3, 0, 0, false, false}});
  EXPECT_EQ(PdfPageCount(file), 3);
  EXPECT_FALSE(PdfPageText(file, 2).contains(QStringLiteral("Lewa")));
  EXPECT_TRUE(PdfPageText(file, 3).contains(QStringLiteral("Lewa")));
}

TEST_F(PrintDocumentTest, SeparateDocumentsStartOnOddPagesOfThePdf) {
  auto formuls = Load(kA5 +
                      Document(QStringLiteral("L"), QStringLiteral("PIETKA"),
                               Value(QStringLiteral("P_1"), QStringLiteral("Lewa"))) +
                      Document(QStringLiteral("R"), QStringLiteral("PIETKA"),
                               Value(QStringLiteral("P_1"), QStringLiteral("Prawa"))));
  document.SetFormuls(formuls.get());
  document.SetFormulsSeparate(true);
  AddSheet(QStringLiteral("L"), QStringLiteral("PIETKA"), 1);
  AddSheet(QStringLiteral("R"), QStringLiteral("PIETKA"), 1);
  // One sheet of L (odd), then R after an empty page.
  const QString file = Print({{1, 0, 0, false, false}, {2, 1, 1, false, false}});
  // Two entries give three pages: L on 1, a blank one on 2, R on 3.
  EXPECT_EQ(PdfPageCount(file), 3);
  EXPECT_TRUE(PdfPageText(file, 3).contains(QStringLiteral("Prawa")));
}

TEST_F(PrintDocumentTest, PdfPrinterNeverPausesForTurningSheets) {
  auto formuls = Load(kA5 + Document(QStringLiteral("L"), QStringLiteral("PIETKA"),
                                     Value(QStringLiteral("P_1"), QStringLiteral("Lewa"))));
  document.SetFormuls(formuls.get());
  AddSheet(QStringLiteral("L"), QStringLiteral("PIETKA"), 1);
  auto scripted = std::make_unique<TScriptedDialogService>();
  TScriptedDialogService* boxes = scripted.get();
  auto previous = SetDialogService(std::move(scripted));
  // The fourth value of an entry asks for a pause before it. Both entries set it, yet no box may
  // appear and both pages must be printed.
  const QString file = Print({{1, 0, 0, true, false}, {2, 0, 0, true, false}});
  EXPECT_TRUE(boxes->ShownBoxes().empty());
  EXPECT_EQ(PdfPageCount(file), 2);
  // The boxes pointer belongs to the scripted service and must not be used once that service has
  // been replaced.
  SetDialogService(std::move(previous));
}

// A printer that lets the user turn the sheets over between jobs.
class PausingPdfPrinter : public TKELT2LIBPDFPrinter {
 public:
  // Opts in to pauses while still writing PDF files, so the dialog and the job started after it
  // can be checked without a paper printer.
  bool PauseInclude() const override { return true; }
};

TEST(PrintDocumentPauseTest, AnswerNoEndsTheRunAndYesPrintsTheSheetInANewJob) {
  QTemporaryDir dir;
  auto formuls = Load(kA5 + Document(QStringLiteral("L"), QStringLiteral("PIETKA"),
                                     Value(QStringLiteral("P_1"), QStringLiteral("Lewa"))));
  TPagesSetup setup;
  const int s = setup.New();
  setup.SetFormulDataID(s, QStringLiteral("L"));
  setup.SetFormulDefSymbol(s, QStringLiteral("PIETKA"));
  setup.SetFormulDefVersion(s, QStringLiteral("1"));
  setup.SetPageDefID(s, 0, 1);
  auto scripted = std::make_unique<TScriptedDialogService>();
  TScriptedDialogService* boxes = scripted.get();
  auto previous = SetDialogService(std::move(scripted));
  // Each answer gets a fresh printer and document, so the job state and last file name of the No
  // round cannot leak into the Yes round. Forms and setup are shared.
  for (const int answer : {IDNO, IDYES}) {
    auto* printer = new PausingPdfPrinter;
    printer->SetPDFFileName(dir.filePath(QStringLiteral("pauza.pdf")));
    TPlexo2VCLPrintDocument document;
    document.SetPrinter(printer);
    document.SetFormuls(formuls.get());
    document.SetPagesSetup(setup);
    // The first entry never pauses.
    document.SetPagesToPrint({{1, 0, 0, true, false}, {7, 0, 0, true, false}});
    // Drops the box recorded in the previous round; otherwise the second round would count two.
    boxes->Clear();
    boxes->Answer(answer);
    // No makes the whole print return false, although the first entry was already printed by then.
    EXPECT_EQ(document.PrintPagesToPrinter(), answer == IDYES);
    ASSERT_EQ(boxes->ShownBoxes().size(), 1u);
    // The box shows the entry's own page number, 7, not its position in the list, which is 2.
    EXPECT_EQ(boxes->ShownBoxes()[0].text,
              QStringLiteral("Oczekiwanie na drukowanie strony nr.7...\nPrzełóż kartki i naciśnik "
                             "\"Tak\""));
    // The job before the pause was ended; Yes wrote the sheet in a new one.
    EXPECT_FALSE(printer->Printing());
    if (answer == IDYES) {
      // The sheet is looked for on page 1, not 2, because the new job writes a file of its own and
      // LastFileName names that one.
      EXPECT_TRUE(PdfPageText(printer->LastFileName(), 1).contains(QStringLiteral("Lewa")));
    }
  }
  SetDialogService(std::move(previous));
}

}  // namespace print_document_test
}  // namespace app

#include "app/layout/print/print_document_viewer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/print/print_document.h"
#include "app/layout/views/page_panel.h"
#include "print_test_support.h"

namespace app {
namespace print_document_viewer_test {

using namespace print_test;

// A form of three pages of 130 x 180 mm, each with one field 10 mm from its
// left and 20 mm from its top. Alone, a page stands 10 mm from the sheet's
// corner (page 3: 20 mm, 15 mm). In pairs the first page stands at
// (10 mm, 10 mm) and its partner 140 mm to the right of it; the second pair
// has no left page and its page 3 stands at (150 mm, 10 mm).
const QString kThree = QStringLiteral(
    "<FDEF SYMBOL=\"TRZY\" VERSION=\"1\"><C>\"Trzy\"</C>"
    "<DP>\"1,1\",\"2,2\",\"3,3\"</DP><DPL>\"1=1,2\",\"2=,3\"</DPL>"
    "<GRAPH>"
    "<PD ID=\"1\"><R>0,0,13000,18000</R><M>1000,1000,0,0</M><MDM>1000,1000,0,0</MDM>"
    "<FN ID=\"5\"><N>Arial CE</N></FN>"
    "<RC ID=\"9\"><R>0,0,13000,18000</R></RC>"
    "<ML ID=\"10\"><R>1000,2000,9000,2800</R><MXL>1</MXL></ML></PD>"
    "<PD ID=\"2\"><R>0,0,13000,18000</R><M>1000,1000,0,0</M><MDM>14000,0,0,0</MDM>"
    "<FN ID=\"25\"><N>Arial CE</N></FN>"
    "<RC ID=\"29\"><R>0,0,13000,18000</R></RC>"
    "<ML ID=\"30\"><R>1000,2000,9000,2800</R><MXL>1</MXL></ML></PD>"
    "<PD ID=\"3\"><R>0,0,13000,18000</R><M>2000,1500,0,0</M><MDM>15000,1000,0,0</MDM>"
    "<FN ID=\"45\"><N>Arial CE</N></FN>"
    "<RC ID=\"49\"><R>0,0,13000,18000</R></RC>"
    "<ML ID=\"50\"><R>1000,2000,9000,2800</R><MXL>1</MXL></ML></PD>"
    "<FIELDSDEF>"
    "<SF ID=\"100\"><S>P_1</S><GID>10</GID></SF>"
    "<SF ID=\"101\"><S>P_2</S><GID>30</GID></SF>"
    "<SF ID=\"102\"><S>P_3</S><GID>50</GID></SF>"
    "</FIELDSDEF></GRAPH></FDEF>");

QString Filled(const QString& id, const QString& prefix) {
  return Document(id, QStringLiteral("TRZY"),
                  Value(QStringLiteral("P_1"), prefix + QStringLiteral("1")) +
                      Value(QStringLiteral("P_2"), prefix + QStringLiteral("2")) +
                      Value(QStringLiteral("P_3"), prefix + QStringLiteral("3")));
}

std::unique_ptr<TPlexo2VCLFormuls> TwoDocuments() {
  return Load(kThree + Filled(QStringLiteral("X"), QStringLiteral("Ix")) +
              Filled(QStringLiteral("Y"), QStringLiteral("Ygrek")));
}

QStringList Texts(const TFormulList& list) {
  QStringList texts;
  for (const TFormulListLine& line : list) texts << line.Text;
  return texts;
}

class PrintDocumentViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    formuls = TwoDocuments();
    ASSERT_EQ(formuls->FormulDataCount(), 2);
    pdf = new TKELT2LIBPDFPrinter;
    pdf->SetOrientation(TPrinterOrientation::poLandscape);
    viewer.SetPrinter(pdf);
    viewer.resize(891, 630);
    viewer.SetVCLFormuls(formuls.get());
    viewer.SetOnGetPageToPrint([this](QObject*, int& pageNum, int& pageIndex) {
      pageNum = shownSheet;
      pageIndex = shownSheet - 1;
    });
  }

  std::unique_ptr<TPlexo2VCLFormuls> formuls;
  TKELT2LIBPDFPrinter* pdf = nullptr;  // the viewer holds it
  TPlexo2VCLPrintDocumentViewer viewer;
  int shownSheet = 1;
};

struct SheetCase {
  bool dual;
  int formulDataIndex;
  int maxPageNum;
  int pageNum;
  QStringList brief;     // the short description
  QStringList detailed;  // the detailed one, without the page definitions
};

TEST_F(PrintDocumentViewerTest, SheetCountAndDescriptionInBothModes) {
  const SheetCase cases[] = {
      // Single pages: 3 of X then 3 of Y; sheet 5 is Y's second page.
      {false, -1, 6, 5, {"Y=2=5"}, {"2", "Y", "TRZY=1", "Y=1"}},
      {false, -1, 6, 1, {"X=1=1"}, {"1", "X", "TRZY=1", "X=1"}},
      // Only Y: its sheets count from 1.
      {false, 1, 3, 3, {"Y=3=3"}, {"3", "Y", "TRZY=1", "Y=1"}},
      // Pairs: 2 of X then 2 of Y; the second pair lacks its left page.
      {true, -1, 4, 3, {"Y=1=1,2=2"}, {"1", "Y", "TRZY=1", "Y=1", "Y=2"}},
      {true, -1, 4, 2, {"X=0=1,3=2"}, {"2", "X", "TRZY=1", "X=1", "X=2"}},
      {true, 0, 2, 2, {"X=0=1,3=2"}, {"2", "X", "TRZY=1", "X=1", "X=2"}},
      // Past the last sheet nothing is described.
      {true, -1, 4, 5, {}, {}},
  };
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.pageNum);
    SCOPED_TRACE(c.dual);
    viewer.SetDualPagesMode(c.dual);
    viewer.SetFormulDataIndex(c.formulDataIndex);
    shownSheet = c.pageNum;
    EXPECT_EQ(viewer.GetMaxPageNum(), c.maxPageNum);
    TFormulList list;
    viewer.GetFormulList(c.pageNum, c.dual, list, c.formulDataIndex, 0);
    EXPECT_EQ(Texts(list), c.brief);
    viewer.GetFormulList(c.pageNum, c.dual, list, c.formulDataIndex, 1);
    EXPECT_EQ(Texts(list), c.detailed);
  }
}

TEST_F(PrintDocumentViewerTest, DetailedDescriptionCarriesThePageDefinitions) {
  viewer.SetDualPagesMode(true);
  TFormulList list;
  viewer.GetFormulList(2, true, list, -1, 1);
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[3].Page, nullptr);  // the missing left page
  ASSERT_NE(list[4].Page, nullptr);
  EXPECT_EQ(list[4].Page->ID(), 3);
}

TEST(PrintDocumentViewerEmptyTest, WithoutDocumentsThereIsNothingToShow) {
  TPlexo2VCLPrintDocumentViewer viewer;
  EXPECT_EQ(viewer.GetMaxPageNum(), 0);
  EXPECT_EQ(viewer.CreateOrgPagesSetup({1}), nullptr);
  TPlexo2VCLFormuls empty;
  viewer.SetVCLFormuls(&empty);
  const std::unique_ptr<TPagesSetup> setup = viewer.CreateOrgPagesSetup({});
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(setup->Count(), 0);
}

TEST_F(PrintDocumentViewerTest, InitialSetupPlacesPairsAndSharesSheetsOfTheSameForm) {
  viewer.SetDualPagesMode(true);
  const std::unique_ptr<TPagesSetup> setup = viewer.CreateOrgPagesSetup({1, 2, 3, 4});
  ASSERT_NE(setup, nullptr);
  ASSERT_EQ(setup->Count(), 4);
  EXPECT_EQ(setup->FormulDataID(0), QStringLiteral("X"));
  EXPECT_EQ(setup->FormulDataID(2), QStringLiteral("Y"));
  // The first pair: pages 1 and 2 at their dual-mode places.
  EXPECT_EQ(setup->PageDefID(0, 0), 1);
  EXPECT_EQ(setup->PageDefID(0, 1), 2);
  EXPECT_EQ(setup->PagePos(0, 0), QPoint(1000, 1000));
  EXPECT_EQ(setup->PagePos(0, 1), QPoint(14000, 0));
  // The second pair: the empty slot takes page 3's single place (20, 15)
  // and page 3 the way on to its dual place: (150 - 20, 10 - 15) mm.
  EXPECT_EQ(setup->PageDefID(1, 0), 0);
  EXPECT_EQ(setup->PageDefID(1, 1), 3);
  EXPECT_EQ(setup->PagePos(1, 0), QPoint(2000, 1500));
  EXPECT_EQ(setup->PagePos(1, 1), QPoint(13000, -500));
  EXPECT_FALSE(setup->LargePage(1)->OrgModified());
  // Y's sheets are X's: a change of one shows in the other.
  EXPECT_EQ(setup->LargePage(2), setup->LargePage(0));
  setup->SetLargePageScale(0, {80, 80});
  EXPECT_EQ(setup->LargePageScale(2), (TScaleXY{80, 80}));
  // Asked again, the basic setup keeps its sheets.
  EXPECT_EQ(viewer.CreateOrgPagesSetup({4})->LargePage(0), setup->LargePage(1));
  EXPECT_EQ(viewer.BasicPagesSetup().Count(), 4);
}

TEST_F(PrintDocumentViewerTest, SinglePagesStandAtTheirPrintPlaces) {
  const std::unique_ptr<TPagesSetup> setup = viewer.CreateOrgPagesSetup({3, 6});
  ASSERT_NE(setup, nullptr);
  ASSERT_EQ(setup->Count(), 2);
  EXPECT_EQ(setup->FormulDataID(1), QStringLiteral("Y"));
  EXPECT_EQ(setup->PageDefID(0, 0), 3);
  EXPECT_EQ(setup->PagePos(0, 0), QPoint(2000, 1500));
  EXPECT_EQ(viewer.BasicPagesSetup().Count(), 6);
}

TEST_F(PrintDocumentViewerTest, MissingLeftHalfIsAHiddenPanelOfItsPartnersSize) {
  viewer.SetDualPagesMode(true);
  ASSERT_NE(viewer.CreateOrgPagesSetup({1}), nullptr);
  shownSheet = 2;
  viewer.UpdateAndRepaint(false);
  ASSERT_EQ(viewer.PagePanelsCount(), 2);
  TPlexo2VCLCustomPagePanel* empty = viewer.GetPagePanels(0);
  TPlexo2VCLCustomPagePanel* page = viewer.GetPagePanels(1);
  EXPECT_NE(dynamic_cast<TPlexo2VCLSimulatingPagePanel*>(empty), nullptr);
  EXPECT_FALSE(empty->isVisibleTo(&viewer));
  EXPECT_TRUE(page->isVisibleTo(&viewer));
  EXPECT_EQ(empty->size(), page->size());
  // At the preview's zoom page 3 stands 150 mm and 10 mm from the sheet's
  // corner; the empty half 20 mm and 15 mm.
  const double pxPerUnit = viewer.ScaleX() / 100 * viewer.logicalDpiX() / 2540.0;
  const QPoint o = viewer.SheetOrigin();
  EXPECT_NEAR(page->x() - o.x(), 15000 * pxPerUnit, 2);
  EXPECT_NEAR(page->y() - o.y(), 1000 * pxPerUnit, 2);
  EXPECT_NEAR(empty->x() - o.x(), 2000 * pxPerUnit, 2);
  // The sheet just fits the viewer: 297 mm across 891 pixels.
  EXPECT_NEAR(viewer.ScaleX() / 100 * viewer.logicalDpiX() / 2540.0 * 29700, 891, 1);
}

TEST_F(PrintDocumentViewerTest, HostEventsOverrideTheStoredPlacement) {
  ASSERT_NE(viewer.CreateOrgPagesSetup({1}), nullptr);
  std::vector<int> asked;
  viewer.SetOnGetLargePageScale([](QObject*, TScaleXY& scale) { scale = {50, 50}; });
  viewer.SetOnGetPageAngle([](QObject*, int, int& angle) { angle = 1800; });
  viewer.SetOnGetPageMargins([&asked](QObject*, int smallPageIndex, int& left, int& top) {
    asked.push_back(smallPageIndex);
    // Seeded with the page's own print place, 10 mm from the corner.
    EXPECT_EQ(QPoint(left, top), QPoint(1000, 1000));
    left = 3000;
    top = 4000;
  });
  viewer.UpdateAndRepaint(false);
  ASSERT_EQ(viewer.PagePanelsCount(), 1);
  TPlexo2VCLCustomPagePanel* panel = viewer.GetPagePanels(0);
  EXPECT_EQ(asked, std::vector<int>{0});
  EXPECT_EQ(panel->RotateAngle(), 1800);
  EXPECT_NEAR(panel->ScaleX(), viewer.ScaleX() / 2, 1e-9);
  // Half of 130 x 180 mm at (30, 40) mm lies well inside the sheet.
  const double pxPerUnit = viewer.ScaleX() / 100 * viewer.logicalDpiX() / 2540.0;
  EXPECT_NEAR(panel->x() - viewer.SheetOrigin().x(), 3000 * pxPerUnit, 2);
  EXPECT_NEAR(panel->y() - viewer.SheetOrigin().y(), 4000 * pxPerUnit, 2);
  EXPECT_NEAR(panel->width(), 6500 * pxPerUnit, 2);
}

TEST_F(PrintDocumentViewerTest, AClickMayMoveThreePixelsButNotFour) {
  int clicks = 0;
  QPoint where;
  viewer.SetOnMouseClick([&](QObject*, QPoint p, bool&) {
    ++clicks;
    where = p;
  });
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  QTest::mousePress(&viewer, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(&viewer, Qt::LeftButton, {}, QPoint(13, 7));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(where, QPoint(10, 10));
  QTest::mousePress(&viewer, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(&viewer, Qt::LeftButton, {}, QPoint(14, 10));
  EXPECT_EQ(clicks, 1);
}

// ------------------------------------------------------------- printing

class DualPrintTest : public PrintDocumentViewerTest {
 protected:
  QString PrintPairs(const std::vector<int>& sheets) {
    viewer.SetDualPagesMode(true);
    const std::unique_ptr<TPagesSetup> setup = viewer.CreateOrgPagesSetup(sheets);
    EXPECT_NE(setup, nullptr);
    if (!setup) return {};
    auto* printer = new TKELT2LIBPDFPrinter;
    printer->SetOrientation(TPrinterOrientation::poLandscape);
    printer->SetPDFFileName(dir.filePath(QStringLiteral("pary.pdf")));
    TPlexo2VCLPrintDocument document;
    document.SetPrinter(printer);
    document.SetFormuls(formuls.get());
    document.SetDualPagesMode(true);
    document.SetPagesSetup(*setup);
    TPagesToPrint pages;
    for (int i = 0; i < setup->Count(); ++i) pages.push_back({sheets[i], 0, i, false, false});
    document.SetPagesToPrint(pages);
    EXPECT_TRUE(document.PrintPagesToPrinter());
    return printer->LastFileName();
  }

  QTemporaryDir dir;
};

TEST_F(DualPrintTest, BothPagesOfAPairStandAtTheirPlacesOnOneSheet) {
  const QString file = PrintPairs({1, 3});
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(PdfPageCount(file), 2);
  const std::vector<Word> words = PdfWords(file);
  // Page 1 at (10, 10) mm, its field 10 mm and 20 mm further: (20, 30) mm.
  // Page 2 at (10 + 140, 10 + 0) mm: its field at (160, 30) mm.
  struct Expected {
    const char* text;
    int page;
    int x;
    int y;
  };
  const Expected expected[] = {
      {"Ix1", 1, 2000, 3000},
      {"Ix2", 1, 16000, 3000},
      {"Ygrek1", 2, 2000, 3000},
      {"Ygrek2", 2, 16000, 3000},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.text);
    const Word* w = FindWord(words, QString::fromLatin1(e.text));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->page, e.page);
    EXPECT_NEAR(w->xMin, Points(e.x), 3);
    EXPECT_NEAR(w->yMin, Points(e.y), 6);
  }
  EXPECT_EQ(FindWord(words, QStringLiteral("Ix3")), nullptr);
}

TEST_F(DualPrintTest, MissingHalfOfAPairPrintsNothingAndKeepsItsPartnersPlace) {
  const QString file = PrintPairs({2});
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(PdfPageCount(file), 1);
  const std::vector<Word> words = PdfWords(file);
  ASSERT_EQ(words.size(), 1u);
  // Page 3 at (150, 10) mm: its field at (160, 30) mm.
  EXPECT_EQ(words[0].text, QStringLiteral("Ix3"));
  EXPECT_NEAR(words[0].xMin, Points(16000), 3);
  EXPECT_NEAR(words[0].yMin, Points(3000), 6);
}

TEST_F(DualPrintTest, AFittedPairFillsThePrintableArea) {
  viewer.SetDualPagesMode(true);
  const std::unique_ptr<TPagesSetup> setup = viewer.CreateOrgPagesSetup({1});
  ASSERT_NE(setup, nullptr);
  setup->SetPageScaleMethod(0, psm_ProportionalJustify);
  auto* printer = new TKELT2LIBPDFPrinter;
  // A sheet without borders: the printable area is the whole sheet.
  TPrinterMargins borderless;
  borderless.sheetWidth = 21000;
  borderless.sheetHeight = 29700;
  printer->SetPageSetting(borderless);
  printer->SetOrientation(TPrinterOrientation::poLandscape);
  printer->SetPDFFileName(dir.filePath(QStringLiteral("dopasowane.pdf")));
  TPlexo2VCLPrintDocument document;
  document.SetPrinter(printer);
  document.SetFormuls(formuls.get());
  document.SetDualPagesMode(true);
  document.SetPagesSetup(*setup);
  document.SetPagesToPrint({{1, 0, 0, false, false}});
  ASSERT_TRUE(document.PrintPagesToPrinter());
  const std::vector<Word> words = PdfWords(printer->LastFileName());
  const Word* left = FindWord(words, QStringLiteral("Ix1"));
  const Word* right = FindWord(words, QStringLiteral("Ix2"));
  ASSERT_TRUE(left && right);
  // The pair is 140 + 130 = 270 mm wide and 180 mm high on a sheet of
  // 297 x 210 mm: the width limits, f = 99 % x 297 / 270 = 1.089. The pair
  // starts 0.5 % of 297 mm = 1.485 mm in; the left field at 1.485 + 10 f =
  // 12.37 mm, the right one at 1.485 + (140 + 10) f = 164.84 mm; both 20 f
  // = 21.78 mm + 0.5 % of 210 mm = 22.83 mm down.
  EXPECT_NEAR(left->xMin, Points(1237), 4);
  EXPECT_NEAR(right->xMin, Points(16484), 4);
  EXPECT_NEAR(left->yMin, Points(2283), 6);
  EXPECT_NEAR(right->yMin, left->yMin, 0.5);
}

// ------------------------------------------------- printer resolution

class ResolutionTest : public ::testing::TestWithParam<int> {};

TEST_P(ResolutionTest, PagesKeepTheirPhysicalSizeAtThePrintersResolution) {
  QTemporaryDir dir;
  auto formuls = Load(kThree + Filled(QStringLiteral("X"), QStringLiteral("Ix")));
  auto* printer = new TKELT2LIBPrinter;
  QPrinter* device = printer->Device();
  const QString file = dir.filePath(QStringLiteral("rozdzielczosc.pdf"));
  device->setOutputFormat(QPrinter::PdfFormat);
  device->setOutputFileName(file);
  device->setResolution(GetParam());
  device->setPageSize(QPageSize(QPageSize::A4));
  device->setPageOrientation(QPageLayout::Portrait);
  device->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  TPagesSetup setup;
  const int s = setup.New();
  setup.SetFormulDataID(s, QStringLiteral("X"));
  setup.SetFormulDefSymbol(s, QStringLiteral("TRZY"));
  setup.SetFormulDefVersion(s, QStringLiteral("1"));
  setup.SetPageScaleMethod(s, psm_ProportionalJustify);
  setup.SetPageDefID(s, 0, 1);
  TPlexo2VCLPrintDocument document;
  document.SetPrinter(printer);
  document.SetFormuls(formuls.get());
  document.SetPagesSetup(setup);
  document.SetPagesToPrint({{1, 0, 0, false, false}});
  ASSERT_TRUE(document.PrintPagesToPrinter());
  ASSERT_TRUE(QFile::exists(file));
  // A4 is 210 x 297 mm = 595.28 x 841.89 points.
  const QString info = print_test::Run(QStringLiteral("pdfinfo"), {file});
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
  ASSERT_TRUE(size.hasMatch()) << info.toStdString();
  EXPECT_NEAR(size.captured(1).toDouble(), 595.28, 1);
  EXPECT_NEAR(size.captured(2).toDouble(), 841.89, 1);
  // The printable area is 190 x 277 mm. The page of 130 x 180 mm is fitted
  // to 99 % of it, the width limiting: f = 188.1 / 130 = 1.4469. It starts
  // 0.5 % of the area inside: 10 + 0.95 mm across, 10 + 1.385 mm down; its
  // field 10 f = 14.47 mm and 20 f = 28.94 mm further: (25.42, 40.32) mm.
  const std::vector<Word> words = PdfWords(file);
  const Word* w = FindWord(words, QStringLiteral("Ix1"));
  ASSERT_NE(w, nullptr);
  EXPECT_NEAR(w->xMin, Points(2542), 3);
  EXPECT_NEAR(w->yMin, Points(4032), 6);
}

INSTANTIATE_TEST_SUITE_P(TwoResolutions, ResolutionTest, ::testing::Values(150, 600));

// ------------------------------------------------------------ PDF names

class PdfNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    formuls = TwoDocuments();
    printer = new TKELT2LIBPDFPrinter;
    printer->TempFolderPDF = false;
    printer->FolderPDF = dir.path();
    setup.New();
    setup.SetFormulDataID(0, QStringLiteral("X"));
    setup.SetFormulDefSymbol(0, QStringLiteral("TRZY"));
    setup.SetFormulDefVersion(0, QStringLiteral("1"));
    setup.SetPageScaleMethod(0, psm_orginal);
    setup.SetPageDefID(0, 0, 1);
    document.SetPrinter(printer);
    document.SetFormuls(formuls.get());
    document.SetPagesSetup(setup);
    document.SetPagesToPrint({{1, 0, 0, false, false}});
  }

  QTemporaryDir dir;
  std::unique_ptr<TPlexo2VCLFormuls> formuls;
  TKELT2LIBPDFPrinter* printer = nullptr;  // the print document holds it
  TPagesSetup setup;
  TPlexo2VCLPrintDocument document;
  TScopedScriptedDialogs dialogs;
};

TEST_F(PdfNameTest, OneTitledDocumentNamesTheFile) {
  formuls->FormulDataByID(QStringLiteral("Y"))->SetTitle(QStringLiteral("PIT-37/2018 Kowalski"));
  ASSERT_TRUE(document.PrintPagesToPrinter());
  EXPECT_TRUE(dialogs->ShownDialogs().empty());
  // The slash cannot stand in a file name: it is replaced.
  EXPECT_EQ(QFileInfo(printer->LastFileName()).fileName(),
            QStringLiteral("PIT-37_2018 Kowalski.PDF"));
  EXPECT_TRUE(QFile::exists(printer->LastFileName()));
}

TEST_F(PdfNameTest, TwoTitledDocumentsAskForTheFileWithTheFirstTitle) {
  formuls->FormulDataByID(QStringLiteral("X"))->SetTitle(QStringLiteral("Pierwszy"));
  formuls->FormulDataByID(QStringLiteral("Y"))->SetTitle(QStringLiteral("Drugi"));
  const QString chosen = dir.filePath(QStringLiteral("wybrany.PDF"));
  QStringList proposed;
  dialogs->AnswerDialog([&](QDialog& d) {
    auto& dialog = static_cast<QFileDialog&>(d);
    proposed = dialog.selectedFiles();
    dialog.selectFile(chosen);
    return int(QDialog::Accepted);
  });
  ASSERT_TRUE(document.PrintPagesToPrinter());
  ASSERT_EQ(proposed.size(), 1);
  EXPECT_EQ(QFileInfo(proposed[0]).fileName(), QStringLiteral("Pierwszy w pliku - Pierwszy.PDF"));
  EXPECT_EQ(QFileInfo(proposed[0]).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
  EXPECT_EQ(printer->LastFileName(), chosen);
  EXPECT_EQ(PdfPageCount(chosen), 1);
}

TEST_F(PdfNameTest, CancellingTheFileChoicePrintsNothing) {
  formuls->FormulDataByID(QStringLiteral("X"))->SetTitle(QStringLiteral("Pierwszy"));
  formuls->FormulDataByID(QStringLiteral("Y"))->SetTitle(QStringLiteral("Drugi"));
  dialogs->AnswerDialog([](QDialog&) { return int(QDialog::Rejected); });
  EXPECT_TRUE(document.PrintPagesToPrinter());
  EXPECT_EQ(dialogs->ShownDialogs().size(), 1u);
  EXPECT_TRUE(printer->LastFileName().isEmpty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace print_document_viewer_test
}  // namespace app

// ------------------------------------------------- a page too large

namespace app::print_document_viewer_test {

// A page of 220 x 310 mm: larger than an A4 sheet.
const QString kLarge = QStringLiteral(
    "<FDEF SYMBOL=\"DUZA\" VERSION=\"1\"><C>\"Duża\"</C><DP>\"1,1\"</DP>"
    "<GRAPH>"
    "<PD ID=\"1\"><R>0,0,22000,31000</R>"
    "<FN ID=\"5\"><N>Arial CE</N></FN>"
    "<RC ID=\"9\"><R>0,0,22000,31000</R></RC>"
    "<ML ID=\"10\"><R>1000,2000,9000,2800</R><MXL>1</MXL></ML></PD>"
    "<FIELDSDEF><SF ID=\"100\"><S>P_1</S><GID>10</GID></SF></FIELDSDEF>"
    "</GRAPH></FDEF>");

struct LargeCase {
  const char* layers;
  double scale;  // of the panel, relative to the preview's zoom
  int left;      // of the panel on the sheet, 0.01 mm
  int top;
};

TEST(PrintDocumentViewerLargePageTest, AutoShrinksTheSheetUnlessOnlyDataIsShown) {
  auto formuls = Load(kLarge + Document(QStringLiteral("Z"), QStringLiteral("DUZA"),
                                        Value(QStringLiteral("P_1"), QStringLiteral("Zet"))));
  // An A4 sheet with 5 mm borders: the printable area is 200 x 287 mm.
  auto* pdf = new TKELT2LIBPDFPrinter;
  TPrinterMargins setting;
  setting.sheetWidth = 21000;
  setting.sheetHeight = 29700;
  setting.LeftMarg = setting.TopMarg = setting.RightMarg = setting.BottomMarg = 500;
  pdf->SetPageSetting(setting);
  const TPrinterRef<TKELT2LIBCustomPrinter> hold(pdf);  // outlives each viewer
  const LargeCase cases[] = {
      // 99 % of the area: 198 / 220 = 0.9 across, 284.13 / 310 = 0.9165
      // down; the smaller wins. The page starts 0.5 % of the area inside
      // the printable area: 5 + 1 mm, 5 + 1.435 mm.
      {"", 0.9, 600, 643},
      // Only the data layer: natural size, where the setup puts it.
      {"dt", 1.0, 0, 0},
  };
  for (const LargeCase& c : cases) {
    SCOPED_TRACE(c.layers);
    TPlexo2VCLPrintDocumentViewer viewer;
    viewer.SetPrinter(pdf);
    viewer.resize(630, 891);
    viewer.SetVCLFormuls(formuls.get());
    viewer.SetVisibleLayersSymbols(QString::fromLatin1(c.layers));
    viewer.SetOnGetPageToPrint([](QObject*, int& pageNum, int& pageIndex) {
      pageNum = 1;
      pageIndex = 0;
    });
    ASSERT_NE(viewer.CreateOrgPagesSetup({1}), nullptr);
    EXPECT_EQ(viewer.BasicPagesSetup().PageScaleMethod(0), psm_auto);
    viewer.UpdateAndRepaint(false);
    ASSERT_EQ(viewer.PagePanelsCount(), 1);
    TPlexo2VCLCustomPagePanel* panel = viewer.GetPagePanels(0);
    EXPECT_NEAR(panel->ScaleX() / viewer.ScaleX(), c.scale, 0.01);
    EXPECT_NEAR(panel->ScaleY() / viewer.ScaleY(), c.scale, 0.01);
    const double pxPerUnit = viewer.ScaleX() / 100 * viewer.logicalDpiX() / 2540.0;
    EXPECT_NEAR(panel->x() - viewer.SheetOrigin().x(), c.left * pxPerUnit, 2);
    EXPECT_NEAR(panel->y() - viewer.SheetOrigin().y(), c.top * pxPerUnit, 2);
    EXPECT_TRUE(panel->isVisibleTo(&viewer));
  }
}

}  // namespace app::print_document_viewer_test

// ------------------------------------------------- copies of a page

namespace app::print_document_viewer_test {

// Page 1 may be copied without limit, page 2 once.
const QString kCopies = QStringLiteral(
    "<FDEF SYMBOL=\"KOPIE\" VERSION=\"1\"><C>\"Kopie\"</C><DP>\"1,1\",\"2,2\"</DP>"
    "<GRAPH>"
    "<PD ID=\"1\"><R>0,0,13000,18000</R><M>1000,1000,0,0</M><CLX>-1</CLX>"
    "<FN ID=\"5\"><N>Arial CE</N></FN>"
    "<ML ID=\"10\"><R>1000,2000,9000,2800</R><MXL>1</MXL></ML></PD>"
    "<PD ID=\"2\"><R>0,0,13000,18000</R><M>1000,1000,0,0</M><CLX>1</CLX>"
    "<FN ID=\"25\"><N>Arial CE</N></FN>"
    "<ML ID=\"30\"><R>1000,2000,9000,2800</R><MXL>1</MXL></ML></PD>"
    "<FIELDSDEF>"
    "<SF ID=\"100\"><S>P_1</S><GID>10</GID></SF>"
    "<SF ID=\"101\"><S>P_2</S><GID>30</GID></SF>"
    "</FIELDSDEF></GRAPH></FDEF>");

// A host that describes the shown sheet itself, so that a page item can
// name several numbers.
class DescribingViewer : public TPlexo2VCLPrintDocumentViewer {
 public:
  void GetFormulList(int, bool, TFormulList& formulList, int, int outFormat) override {
    formulList.clear();
    if (outFormat == 0)
      for (const QString& text : Described) formulList.push_back({text, nullptr});
  }
  QStringList Described;
};

class PageCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    formuls = Load(kCopies + Document(QStringLiteral("K"), QStringLiteral("KOPIE"),
                                      Value(QStringLiteral("P_1"), QStringLiteral("Kopia"))));
    def = formuls->FormulDefinitionBySymbol(QStringLiteral("KOPIE"), QStringLiteral("1"));
    ASSERT_NE(def, nullptr);
    viewer.SetPrinter(new TKELT2LIBPDFPrinter);
    viewer.resize(630, 891);
    viewer.SetVCLFormuls(formuls.get());
  }
  // The clones of a page that the form holds.
  int Clones(int sourceID) const {
    int count = 0;
    for (int i = 0; i < def->PageDefCount(); ++i)
      if (auto* clone = dynamic_cast<TPlexo2ClonePageDefinition*>(def->PageDef(i));
          clone && clone->SourcePageDefinition() && clone->SourcePageDefinition()->ID() == sourceID)
        ++count;
    return count;
  }
  std::vector<TPlexo2VCLCustomPagePanel*> Panels() const {
    std::vector<TPlexo2VCLCustomPagePanel*> panels;
    for (int i = 0; i < viewer.PagePanelsCount(); ++i) panels.push_back(viewer.GetPagePanels(i));
    return panels;
  }

  std::unique_ptr<TPlexo2VCLFormuls> formuls;
  TPlexo2FormulDefinition* def = nullptr;
  DescribingViewer viewer;
};

TEST_F(PageCopiesTest, EveryFurtherNumberShowsACloneOfThePage) {
  viewer.Described = {QStringLiteral("K=1=1;0;3")};
  viewer.UpdatePanels();
  // A number 0 shows nothing: the page and one copy.
  std::vector<TPlexo2VCLCustomPagePanel*> first = Panels();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]->PageDefID(), 1);
  EXPECT_EQ(first[0]->PageNum(), 1);
  const int cloneID = first[1]->PageDefID();
  EXPECT_NE(cloneID, 1);
  auto* clone = dynamic_cast<TPlexo2ClonePageDefinition*>(def->PageDefByID(cloneID));
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->SourcePageDefinition()->ID(), 1);
  EXPECT_EQ(first[1]->PageNum(), 3);
  EXPECT_EQ(Clones(1), 1);

  // Three numbers: the copy made before serves again, one more is made.
  viewer.Described = {QStringLiteral("K=1=1;2;3")};
  viewer.UpdatePanels();
  const std::vector<TPlexo2VCLCustomPagePanel*> second = Panels();
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0], first[0]);
  EXPECT_EQ(second[1], first[1]);
  EXPECT_EQ(second[1]->PageNum(), 2);
  EXPECT_EQ(second[2]->PageNum(), 3);
  EXPECT_NE(second[2]->PageDefID(), cloneID);
  EXPECT_EQ(Clones(1), 2);

  // Laid out again (every change and resize does it): the same panels,
  // and the form gathers no further clones.
  viewer.UpdateAndRepaint(false);
  viewer.UpdateAndRepaint(false);
  EXPECT_EQ(Panels(), second);
  EXPECT_EQ(Clones(1), 2);
  for (TPlexo2VCLCustomPagePanel* panel : second) EXPECT_TRUE(panel->isVisibleTo(&viewer));
}

TEST_F(PageCopiesTest, APageCopiedOnlyOnceShowsNoThirdTime) {
  viewer.Described = {QStringLiteral("K=2=1;2;3")};
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    viewer.UpdatePanels();
    const std::vector<TPlexo2VCLCustomPagePanel*> panels = Panels();
    // The page and its one allowed copy, pass after pass.
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->PageDefID(), 2);
    EXPECT_EQ(panels[1]->PageNum(), 2);
    EXPECT_EQ(Clones(2), 1);
  }
}

// ------------------------------------------------------- page labels

std::vector<QLabel*> Labels(QWidget& viewer) {
  const QList<QLabel*> found = viewer.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  return {found.begin(), found.end()};
}

TEST_F(PrintDocumentViewerTest, PageLabelsNameEveryPageShownAboveIt) {
  ASSERT_NE(viewer.CreateOrgPagesSetup({5}), nullptr);
  shownSheet = 5;  // Y's second page
  viewer.UpdateAndRepaint(false);
  EXPECT_TRUE(Labels(viewer).empty());

  viewer.SetPageLabelsVisible(true);
  viewer.UpdateAndRepaint(false);
  ASSERT_EQ(viewer.PagePanelsCount(), 1);
  const TPlexo2VCLCustomPagePanel* page = viewer.GetPagePanels(0);
  std::vector<QLabel*> labels = Labels(viewer);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->text(), QStringLiteral("Strona 2"));
  EXPECT_TRUE(labels[0]->isVisibleTo(&viewer));
  EXPECT_TRUE(labels[0]->autoFillBackground());
  // Just above the page's left corner.
  EXPECT_EQ(labels[0]->x(), page->x());
  EXPECT_EQ(labels[0]->y() + labels[0]->height() + 1, page->y());

  // Pairs: the missing left half has no label; page 3 has its own.
  viewer.SetDualPagesMode(true);
  ASSERT_NE(viewer.CreateOrgPagesSetup({2}), nullptr);
  shownSheet = 2;
  viewer.UpdateAndRepaint(false);
  viewer.UpdateAndRepaint(false);
  ASSERT_EQ(viewer.PagePanelsCount(), 2);
  labels = Labels(viewer);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->text(), QStringLiteral("Strona 3"));
  EXPECT_EQ(labels[0]->x(), viewer.GetPagePanels(1)->x());

  viewer.SetPageLabelsVisible(false);
  EXPECT_TRUE(Labels(viewer).empty());
}

TEST_F(PrintDocumentViewerTest, APairLaidOutAgainKeepsItsTwoPanels) {
  viewer.SetDualPagesMode(true);
  ASSERT_NE(viewer.CreateOrgPagesSetup({2}), nullptr);
  shownSheet = 2;
  viewer.UpdateAndRepaint(false);
  ASSERT_EQ(viewer.PagePanelsCount(), 2);
  TPlexo2VCLCustomPagePanel* empty = viewer.GetPagePanels(0);
  TPlexo2VCLCustomPagePanel* page = viewer.GetPagePanels(1);
  // Laid out again, the sheet keeps both panels, each in its place.
  viewer.UpdateAndRepaint(false);
  viewer.UpdateAndRepaint(false);
  ASSERT_EQ(viewer.PagePanelsCount(), 2);
  EXPECT_EQ(viewer.GetPagePanels(0), empty);
  EXPECT_EQ(viewer.GetPagePanels(1), page);
  EXPECT_NE(dynamic_cast<TPlexo2VCLSimulatingPagePanel*>(empty), nullptr);
  EXPECT_EQ(dynamic_cast<TPlexo2VCLSimulatingPagePanel*>(page), nullptr);
  EXPECT_FALSE(empty->isVisibleTo(&viewer));
  EXPECT_TRUE(page->isVisibleTo(&viewer));
}

// ------------------------------------------------- only the data layer

struct LayersCase {
  const char* layers;
  bool onlyData;
};

TEST(OnlyDataLayerTest, TheLayersReadAsACommaListNameTheDataLayerAlone) {
  const LayersCase cases[] = {
      {"dt", true},     {"DT", true},  // layer symbols are matched ignoring case
      {" dt ", true},                  // blanks around an item are no part of it
      {"\"dt\"", true},                // quoted
      {"", false},                     // no layer named
      {"dt,ob", false},                // the data and another layer
      {"dt dt", false},                // an unquoted blank separates two items
      {"ob", false},    {"dtx", false},
  };
  for (const LayersCase& c : cases) {
    SCOPED_TRACE(c.layers);
    const QString layers = QString::fromLatin1(c.layers);
    EXPECT_EQ(IsOnlyDataLayer(layers), c.onlyData);
    TPlexo2VCLPrintDocumentViewer viewer;
    viewer.SetVisibleLayersSymbols(layers);
    EXPECT_EQ(viewer.OnlyDataLayer(), c.onlyData);
  }
}

// The preview and the print decide alike: a page too large for the sheet
// is shrunk unless the data layer alone is printed.
TEST(OnlyDataLayerTest, APrintOfTheDataLayerAloneKeepsTheLargePageAtNaturalSize) {
  QTemporaryDir dir;
  auto formuls = Load(kLarge + Document(QStringLiteral("Z"), QStringLiteral("DUZA"),
                                        Value(QStringLiteral("P_1"), QStringLiteral("Zet"))));
  struct Case {
    const char* layers;
    int x;  // of the field on the sheet, 0.01 mm
    int y;
  };
  const Case cases[] = {
      // Shrunk by 0.9 and placed at (6, 6.43) mm in the fresh printer's
      // printable area (5 mm borders): the field at 6 + 10 x 0.9 = 15 mm
      // and 6.43 + 20 x 0.9 = 24.43 mm.
      {"", 1500, 2443},
      // Natural size at the sheet's corner: the field at (10, 20) mm.
      {" DT ", 1000, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layers);
    TPagesSetup setup;
    const int s = setup.New();
    setup.SetFormulDataID(s, QStringLiteral("Z"));
    setup.SetFormulDefSymbol(s, QStringLiteral("DUZA"));
    setup.SetFormulDefVersion(s, QStringLiteral("1"));
    setup.SetPageScaleMethod(s, psm_auto);
    setup.SetPageDefID(s, 0, 1);
    auto* pdf = new TKELT2LIBPDFPrinter;
    pdf->SetPDFFileName(dir.filePath(QStringLiteral("duza")));
    TPlexo2VCLPrintDocument document;
    document.SetPrinter(pdf);
    document.SetFormuls(formuls.get());
    document.SetVisibleLayersSymbols(QString::fromLatin1(c.layers));
    document.SetPagesSetup(setup);
    document.SetPagesToPrint({{1, 0, 0, false, false}});
    ASSERT_TRUE(document.PrintPagesToPrinter());
    const std::vector<Word> words = PdfWords(pdf->LastFileName());
    const Word* w = FindWord(words, QStringLiteral("Zet"));
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->xMin, Points(c.x), 3);
    EXPECT_NEAR(w->yMin, Points(c.y), 6);
  }
}

}  // namespace app::print_document_viewer_test

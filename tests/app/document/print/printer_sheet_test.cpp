// The printer sheet: pages placed on the paper by the logical pages,
// blank pages, fitting, rotation, and printing to a PDF file whose text is
// read back with pdftotext.
#include "app/document/print/printer_sheet.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/document/data/formul_data.h"
#include "support/controls_test_fixture.h"

namespace app::controls_test {
namespace {

QStringList TwoPageDefinition() {
  return QStringLiteral(
             "[OPIS]\nSYMBOL=DRUK_1\n"
             "[KARTKA]\nNRSTR=1\nSZER=2100\nWYS=2970\n"
             "[POLE]\nNRP=10\nTYPPOLA=0\nP1.X=100\nP1.Y=300\nSZER=900\nWYS=60\n"
             "[POLE]\nNRP=11\nTYPPOLA=3\nP1.X=100\nP1.Y=500\nSZER=600\nWYS=60\n"
             "[KARTKA]\nNRSTR=2\nSZER=2100\nWYS=2970\n"
             "[POLE]\nNRP=20\nNRSTR=2\nTYPPOLA=0\nP1.X=100\nP1.Y=300\nSZER=900\nWYS=60\n")
      .split(u'\n');
}

// Records what the sheet asks of a print job; it paints on an image.
class TRecordingJob : public TSheetPrintJob {
 public:
  TRecordingJob() : image(800, 1100, QImage::Format_RGB32), painter(&image) {}
  QPainter& Canvas() override { return painter; }
  bool Aborted() const override { return false; }
  bool Printing() const override { return true; }
  void NewPage() override { calls << "page"; }
  void NewJob() override { calls << "job"; }
  QImage image;
  QPainter painter;
  QStringList calls;
};

class PrinterSheetTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    ASSERT_TRUE(tmp_.isValid());
    doc_.LoadProject(TwoPageDefinition(), fft_QRD, 1);
    doc_.SetFieldValue("10", "", QStringLiteral("KOWALSKI JAN"));
    doc_.SetFieldValue("11", "", QStringLiteral("42"));
    doc_.SetFieldValue("20", "", QStringLiteral("WARSZAWA"));
    doc_.SetActive(true);
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setOutputFileName(tmp_.filePath("druk.pdf"));
    sheet_ = std::make_unique<TFormulPrinterSheet>();
    sheet_->SetPrinter(&printer_);
    sheet_->resize(sheet_->FitSize(QSize(420, 600), true));
    sheet_->SetFormulData(&doc_);
  }
  void TearDown() override {
    sheet_.reset();
    ControlsTest::TearDown();
  }
  QTemporaryDir tmp_;
  TFormulData doc_;
  QPrinter printer_{QPrinter::HighResolution};
  std::unique_ptr<TFormulPrinterSheet> sheet_;
};

QString RunTool(const QString& program, const QStringList& args, int* exitCode = nullptr) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(30000);
  if (exitCode) *exitCode = p.exitCode();
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(PrinterSheetTest, TwoPagesPrintToAPdfHoldingEveryValue) {
  sheet_->SetPages("");  // every page on a sheet of its own
  EXPECT_EQ(sheet_->Pages(), "1,2");
  ASSERT_EQ(sheet_->LogPageCount(), 2);
  {
    QPainter painter(&printer_);
    TPrinterPrintJob job(printer_, painter);
    QStringList events;
    sheet_->DrawToPrinter(
        job, nullptr, {1, 2}, 0, [&](TLogPagesRec* lp, TPagesRec* page, const QString&) {
          events << QString::number(lp->LogNum) + ":" + (page ? QString::number(page->Num) : "-");
        });
    EXPECT_EQ(events, (QStringList{"1:-", "1:1", "2:-", "2:2"}));
    EXPECT_FALSE(sheet_->BreakPrint);
  }
  const QString pdf = tmp_.filePath("druk.pdf");
  int rc = -1;
  const QString text = RunTool("pdftotext", {"-layout", pdf, "-"}, &rc);
  ASSERT_EQ(rc, 0) << "pdftotext failed";
  const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2) << text.toStdString();
  EXPECT_TRUE(pages[0].contains("KOWALSKI JAN")) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains("42")) << pages[0].toStdString();
  EXPECT_FALSE(pages[0].contains("WARSZAWA"));
  EXPECT_TRUE(pages[1].contains("WARSZAWA")) << pages[1].toStdString();
  if (!QStandardPaths::findExecutable("qpdf").isEmpty()) {
    RunTool("qpdf", {"--check", pdf}, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(RunTool("qpdf", {"--show-npages", pdf}).trimmed(), "2");
  }
}

TEST_F(PrinterSheetTest, WaitingPagePrintsAsAJobOfItsOwnAndAsksAfterIt) {
  sheet_->SetPages("1,S 2,1");
  ASSERT_EQ(sheet_->LogPageCount(), 3);
  dialogs_->Answer(IDOK);
  TRecordingJob job;
  sheet_->DrawToPrinter(job, nullptr, {1, 2, 3}, 0, {});
  EXPECT_EQ(job.calls, (QStringList{"job", "job"}));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QString::fromUtf8("Oczekiwanie przed drukowaniem stron(y) 2  (lp.2) - naciśnij OK"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, "UWAGA !");
  EXPECT_EQ(dialogs_->ShownBoxes()[0].flags, MB_OKCANCEL | MB_ICONINFORMATION);
  // Refusing stops before the third sheet.
  dialogs_->Clear();
  dialogs_->Answer(IDCANCEL);
  TRecordingJob refused;
  QStringList printed;
  sheet_->DrawToPrinter(refused, nullptr, {1, 2, 3}, 0,
                        [&](TLogPagesRec* lp, TPagesRec* page, const QString& message) {
                          if (!page && message.isEmpty()) printed << QString::number(lp->LogNum);
                        });
  EXPECT_TRUE(sheet_->BreakPrint);
  EXPECT_EQ(printed, (QStringList{"1", "2"}));
  EXPECT_EQ(refused.calls, (QStringList{"job"}));
}

TEST_F(PrinterSheetTest, BlankPagesTakeTheSizeOfTheirNeighbour) {
  sheet_->SetPages("[1,0],7");  // page 7 does not exist: blank too
  ASSERT_EQ(sheet_->PanelList.size(), 3u);
  const TPagesList& pages = sheet_->LogPagesList.PagesList();
  TFormulPanel* first = pages.GetItemsById(1)->Panel();
  TFormulPanel* blank = pages.GetItemsById(2)->Panel();
  ASSERT_TRUE(first && blank);
  EXPECT_EQ(pages.GetItemsById(2)->Num, 0);
  EXPECT_EQ(blank->size(), first->size());
  EXPECT_EQ(pages.GetItemsById(3)->Num, 0);
  EXPECT_EQ(sheet_->MakePagesString(sheet_->LogPagesList.FindLogPageRec(1)), "1,0");
  sheet_->SetCurrentLogPage(1);
  EXPECT_TRUE(first->isVisibleTo(sheet_.get()));
  EXPECT_FALSE(pages.GetItemsById(3)->Panel()->isVisibleTo(sheet_.get()));
  // Side by side: the blank page starts where the first one ends.
  sheet_->SetCols(2);
  sheet_->UpdatePanelsPosition(1, true);
  EXPECT_EQ(pages.GetItemsById(2)->PositionLog.x(),
            pages.GetItemsById(1)->PositionLog.x() + first->WidthLog() + sheet_->DistancePageX());
}

TEST_F(PrinterSheetTest, GridOfOneAtLeastAndFittingKeepsTheGroupOnThePaper) {
  sheet_->SetCols(0);
  sheet_->SetRows(0);
  EXPECT_EQ(sheet_->Cols(), 1);
  EXPECT_EQ(sheet_->Rows(), 1);
  sheet_->SetCols(2);
  sheet_->SetPages("[1,2]");
  sheet_->SetCurrentLogPage(1);
  sheet_->AdjustWidthOrHeight(1);
  const TLogPagesRec& lp = *sheet_->LogPagesList.FindLogPageRec(1);
  const QRect bounds = sheet_->LogPageBounds(lp);
  const QRect& margin = sheet_->SheetMarginLog();
  // Two A4 pages side by side fit only by shrinking below half.
  EXPECT_LT(lp.Scale, 50);
  EXPECT_GT(lp.Scale, 40);
  EXPECT_GE(bounds.left(), margin.left());
  EXPECT_LE(bounds.right(), margin.right() + 1);
  EXPECT_GE(bounds.top(), margin.top() - 1);
  EXPECT_LE(bounds.bottom(), margin.bottom() + 1);
  EXPECT_FALSE(lp.HasAction(lpa_AdjWOrH));
}

TEST_F(PrinterSheetTest, RotatingTheOnlyPageNeedsNoSelection) {
  sheet_->SetPages("1,2");
  sheet_->SetCurrentLogPage(2);
  EXPECT_EQ(sheet_->GetActivePageId(), 2);
  sheet_->RotatePage(90, false, 0);
  EXPECT_EQ(sheet_->LogPagesList.PagesList().GetItemsById(2)->Angle(), 90);
  EXPECT_EQ(sheet_->LogPagesList.PagesList().GetItemsById(1)->Angle(), 0);
  sheet_->RotatePage(-180, true, 0);
  EXPECT_EQ(sheet_->LogPagesList.PagesList().GetItemsById(2)->Angle(), 270);
  EXPECT_EQ(sheet_->LogPagesList.PagesList().GetItemsById(1)->Angle(), 180);
  EXPECT_EQ(sheet_->GetScaleLogPage(9), 0);
}

TEST_F(PrinterSheetTest, PageExactlyAsWideAsThePaperShrinksJustBelowFull) {
  const QRect& m = sheet_->SheetMarginLog();
  const int width = m.right() - m.left();
  TFormulData wide;
  wide.LoadProject(QStringLiteral("[OPIS]\nSYMBOL=SZEROKI\n[KARTKA]\nNRSTR=1\nSZER=%1\nWYS=1000\n")
                       .arg(width)
                       .split(u'\n'),
                   fft_QRD, 1);
  wide.SetActive(true);
  sheet_->SetFormulData(&wide);
  sheet_->SetPages("1");
  sheet_->SetCurrentLogPage(1);
  sheet_->AdjustWidth(1);
  const TLogPagesRec& lp = *sheet_->LogPagesList.FindLogPageRec(1);
  // (R - L) / (R - L + 1) x 100: the "+ 1" of the bounds keeps it under 100.
  EXPECT_NEAR(static_cast<double>(lp.Scale), 100.0 * width / (width + 1), 1e-9);
  EXPECT_LT(lp.Scale, 100);
  EXPECT_EQ(sheet_->LogPageBounds(lp).left(), m.left());
  sheet_->SetFormulData(nullptr);
}

TEST_F(PrinterSheetTest, SavedSettingsFollowTheSamePagesIntoTheNewText) {
  sheet_->SavedOldSettings = true;
  sheet_->SetPages("1,2");
  TPagesRec* two = sheet_->LogPagesList.PagesList().GetItemsById(2);
  two->SetAngle(90);
  two->PositionLog = two->OrgPositionLog = QPoint(300, 400);
  sheet_->SetPages("2,1");  // page 2 now first, with its own id
  const TLogPagesRec& first = *sheet_->LogPagesList.FindLogPageRec(1);
  ASSERT_EQ(first.IdPages.size(), 1u);
  const TPagesRec* moved = sheet_->LogPagesList.PagesList().GetItemsById(first.IdPages[0]);
  EXPECT_EQ(moved->Num, 2);
  EXPECT_EQ(moved->Angle(), 90);
  EXPECT_EQ(moved->OrgPositionLog, QPoint(300, 400));
  EXPECT_TRUE(moved->NoCalcPanelPos);
  const TPagesRec* other = sheet_->LogPagesList.PagesList().GetItemsById(2);
  EXPECT_EQ(other->Num, 1);
  EXPECT_EQ(other->Angle(), 0);
}

}  // namespace
}  // namespace app::controls_test

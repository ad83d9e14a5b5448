// Print jobs of the classic preview: printed to a PDF file that pdftotext
// reads back, the progress window's texts, and a stop asked for during a
// job, which leaves no file behind and the previous one as it was; the
// measuring device of a job.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "app/document/print/printer_sheet.h"
#include "app/print/dialogs/print_info.h"
#include "classic_print_fixture.h"

namespace app::classic_print_test {
namespace {

class ClassicPrintJobTest : public ClassicPrintTest {
 protected:
  void SetUp() override {
    ClassicPrintTest::SetUp();
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
      GTEST_SKIP() << "pdftotext is needed";
    pit_->SetFieldValue("11", "", QStringLiteral("KOWALSKI"));
    pit_->SetFieldValue("12", "", QStringLiteral("JAN"));
  }
  QStringList PartFiles() const {
    return QDir(out_.path()).entryList({QStringLiteral("*.part")}, QDir::Files);
  }
  // The progress texts the job added, without their line breaks.
  static QStringList Progress(const TFrame_FormulPrint& f) {
    QStringList texts;
    for (QString t : f.PrintInfo->Bufor()) texts << t.remove(QStringLiteral("<br>"));
    return texts;
  }
};

TEST_F(ClassicPrintJobTest, APrintJobWritesTheChosenSheetsToThePdfFile) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  form->show();
  TFrame_FormulPrint& f = *form->FormulPrint();
  f.SetForPage(1);
  f.SetToPage(2);
  QStringList started;
  f.OnSheetStarted = [&](int n) {
    started << QString::number(n);
    // The progress window is open while the job runs.
    EXPECT_NE(f.PrintInfo->PrintInfoForm(), nullptr);
  };
  // No profile yet: the simple panel is shown, with its print button.
  ASSERT_TRUE(f.EasyPanelMode());
  f.b_Print2->click();
  // The window closed before printing and the job ended.
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(f.QueuedJobs(), 0);
  EXPECT_FALSE(f.StayPrint());
  EXPECT_EQ(f.PrintInfo->OpenCount(), 0);
  EXPECT_EQ(started, (QStringList{"1", "2"}));
  EXPECT_TRUE(pit_->Printed());
  EXPECT_TRUE(PartFiles().isEmpty());
  const QStringList progress = Progress(f);
  ASSERT_GE(progress.size(), 4);
  EXPECT_EQ(progress.first(),
            QString::fromUtf8("<b>Rozpoczęcie tworzenia wydruku:</b> \"%1\" Strony od: 1 do 2")
                .arg(pit_->GetCaption(true)));
  EXPECT_TRUE(progress.contains(QStringLiteral("Tworzenie stron(y) 1")));
  EXPECT_TRUE(progress.contains(QStringLiteral("Tworzenie stron(y) 2")));
  EXPECT_EQ(progress.last(), "<b>Koniec tworzenia wydruku.</b>");

  int rc = -1;
  const QString text = RunTool("pdftotext", {"-layout", PdfName(), "-"}, &rc);
  ASSERT_EQ(rc, 0);
  const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2) << text.toStdString();
  EXPECT_TRUE(pages[0].contains("KOWALSKI")) << pages[0].toStdString();
  EXPECT_TRUE(pages[0].contains("JAN"));
  EXPECT_FALSE(pages[1].contains("KOWALSKI"));
  // The settings of the print were stored in the profile first.
  EXPECT_FALSE(f.PrintSet->IdProfile().isEmpty());
  EXPECT_EQ(f.PrintSet->PrinterName(), kOffice);
}

TEST_F(ClassicPrintTest, TheMeasuringDeviceHasThePrintersPageAndNeverPrints) {
  TAppPrinter& printer = AppPrinter();
  printer.SetOrientation(TPrinterOrientation::poLandscape);
  const std::unique_ptr<QPrinter> job = printer.NewJobDevice(QString());
  const std::unique_ptr<TPrinterInfoContext> info = printer.NewInfoContext();
  EXPECT_TRUE(info->Writer().pageLayout().isEquivalentTo(job->pageLayout()));
  EXPECT_EQ(info->Writer().pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(info->Writer().resolution(), job->resolution());
  EXPECT_EQ(info->Device().width(), job->width());
  // Its own copy: later changes of the printer do not reach it.
  printer.SetOrientation(TPrinterOrientation::poPortrait);
  EXPECT_EQ(info->Writer().pageLayout().orientation(), QPageLayout::Landscape);
  {
    QPainter painter(&info->Device());
    ASSERT_TRUE(painter.isActive());
    painter.drawText(QPoint(100, 100), "KOWALSKI");
  }
  EXPECT_GT(info->Dropped(), 0);
  EXPECT_FALSE(QFile::exists(PdfName())) << "nothing is written for the printer";
}

TEST_F(ClassicPrintJobTest, TheMenusPrintItemPrintsAndTheSheetsAreMeasuredOnASecondDevice) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  form->show();
  TFrame_FormulPrint& f = *form->FormulPrint();
  f.SetForPage(2);
  f.SetToPage(3);
  qint64 measured = 0;
  int jobs = 0;
  f.OnInfoContextDone = [&](const TPrinterInfoContext& info) {
    ++jobs;
    measured = info.Dropped();
    EXPECT_EQ(info.Writer().resolution(), QPrinter(QPrinter::HighResolution).resolution());
  };
  f.m_Print->trigger();
  EXPECT_FALSE(form->isVisible()) << "printed through the window, which closes first";
  EXPECT_EQ(jobs, 1);
  EXPECT_GT(measured, 0) << "the pages were drawn on the measuring device too";
  int rc = -1;
  const QString text = RunTool("pdftotext", {"-layout", PdfName(), "-"}, &rc);
  ASSERT_EQ(rc, 0);
  // Only the printer's file holds the sheets, and only the two chosen.
  EXPECT_EQ(text.split(u'\f', Qt::SkipEmptyParts).size(), 2) << text.toStdString();
  EXPECT_EQ(QDir(out_.path()).entryList(QDir::Files), QStringList{"wydruk.pdf"});
}

TEST_F(ClassicPrintJobTest, AStopDuringAJobEndsItAfterTheSheetAndKeepsThePreviousFile) {
  {
    QFile old(PdfName());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("poprzedni wydruk");
  }
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  QStringList started;
  f.OnSheetStarted = [&](int n) {
    started << QString::number(n);
    // The user presses "Przerwij" once the second sheet begins.
    if (n == 2) {
      ASSERT_NE(f.PrintInfo->PrintInfoForm(), nullptr);
      f.PrintInfo->PrintInfoForm()->BtnStop->click();
    }
  };
  f.b_PrintClick();
  EXPECT_EQ(started, (QStringList{"1", "2"}));
  EXPECT_EQ(f.QueuedJobs(), 0);
  EXPECT_FALSE(f.StayPrint());
  EXPECT_TRUE(
      Progress(f).contains(QString::fromUtf8("<b>Tworzenie wydruku zostało przerwane!</b>")));
  EXPECT_FALSE(Progress(f).contains("<b>Koniec tworzenia wydruku.</b>"));
  // Nothing half-written: the old file untouched, no scratch file left.
  QFile kept(PdfName());
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("poprzedni wydruk"));
  EXPECT_TRUE(PartFiles().isEmpty());
  // The document counts as printed all the same.
  EXPECT_TRUE(pit_->Printed());
  // The next job prints everything again.
  f.OnSheetStarted = nullptr;
  f.b_PrintClick();
  int rc = -1;
  const QString text = RunTool("pdftotext", {"-layout", PdfName(), "-"}, &rc);
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(text.split(u'\f', Qt::SkipEmptyParts).size(), 4);
}

TEST_F(ClassicPrintJobTest, ARequestDuringAJobWaitsForItAndClosingAsksToStop) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  f.SetToPage(1);
  int runs = 0;
  f.OnSheetStarted = [&](int) {
    ++runs;
    if (runs != 1) return;
    // A second request while the first runs: queued, not refused.
    f.Print();
    EXPECT_EQ(f.QueuedJobs(), 2);
    EXPECT_EQ(f.PrintInfo->OpenCount(), 1);
    // Closing asks; No keeps printing.
    dialogs_->Answer(IDNO);
    EXPECT_FALSE(f.PrintThreadCloseQuery());
    ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
    EXPECT_EQ(dialogs_->ShownBoxes()[0].text, QString::fromUtf8("Czy przerwać wydruk?"));
  };
  f.b_PrintClick();
  EXPECT_EQ(runs, 2);  // both jobs printed their one sheet
  EXPECT_EQ(f.QueuedJobs(), 0);
  EXPECT_EQ(f.PrintInfo->OpenCount(), 0);
  EXPECT_EQ(Progress(f).count("<b>Koniec tworzenia wydruku.</b>"), 2);
}

TEST_F(ClassicPrintJobTest, AStopWithJobsWaitingAsksAndDropsThem) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  int sheets = 0;
  f.OnSheetStarted = [&](int) {
    if (++sheets != 1) return;
    f.Print();
    f.Print();
    ASSERT_EQ(f.QueuedJobs(), 3);
    dialogs_->Answer(IDYES);
    f.PrintInfo->PrintInfoForm()->BtnStop->click();
  };
  f.b_PrintClick();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QString::fromUtf8("Czy anulować także wszystkie oczekujące wydruki?"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(sheets, 1);  // the running job stopped, the waiting ones dropped
  EXPECT_EQ(f.QueuedJobs(), 0);
  EXPECT_FALSE(QFile::exists(PdfName()));
  EXPECT_TRUE(PartFiles().isEmpty());
}

TEST_F(ClassicPrintJobTest, AFormOfNoSetIsLetGoAfterItsPrint) {
  // The preview owns a form that belongs to no set of forms.
  auto* loose = new TFormulData;
  loose->LoadProject(generated_forms::ProjectDefinition(QStringLiteral("PITO_23")), fft_QRD, 1);
  loose->SetActive(true);
  TForm_FormulPrint* form = NewWindow(loose);
  form->show();
  TFrame_FormulPrint& f = *form->FormulPrint();
  f.SetToPage(1);
  f.b_PrintClick();
  EXPECT_EQ(form->GetFormulData(), nullptr);
  EXPECT_FALSE(form->isVisible());
  int rc = -1;
  RunTool("pdftotext", {PdfName(), "-"}, &rc);
  EXPECT_EQ(rc, 0);
}

}  // namespace
}  // namespace app::classic_print_test

#include "app/layout/printers/printer_classes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTemporaryDir>

#include "app/framework/util/system/shell.h"
#include "app/framework/util/text/encodings.h"
#include "print_test_support.h"

namespace app {
namespace printer_classes_test {

TEST(PrinterRefCountTest, LastReleaseFreesAndALoneReleaseOnlyCounts) {
  auto* pdf = new TKELT2LIBPDFPrinter;
  pdf->ReleaseRef();
  EXPECT_EQ(pdf->RefCountValue(), -1);  // still alive
  pdf->AddRef();
  pdf->AddRef();
  EXPECT_EQ(pdf->RefCountValue(), 1);
  pdf->ReleaseRef();  // freed: the sanitizer reports a leak otherwise
}

TEST(PdfPrinterTest, LandscapeTransposesThePageSetting) {
  TKELT2LIBPDFPrinter pdf;
  TPrinterMargins setting;
  setting.sheetWidth = 21000;
  setting.sheetHeight = 29700;
  setting.LeftMarg = 500;
  setting.TopMarg = 600;
  setting.RightMarg = 700;
  setting.BottomMarg = 800;
  pdf.SetPageSetting(setting);
  pdf.SetOrientation(TPrinterOrientation::poLandscape);
  const TPrinterMargins m = pdf.PrinterMargins();
  EXPECT_EQ(m.sheetWidth, 29700);
  EXPECT_EQ(m.sheetHeight, 21000);
  EXPECT_EQ(m.LeftMarg, 600);
  EXPECT_EQ(m.TopMarg, 500);
  EXPECT_EQ(m.RightMarg, 800);
  EXPECT_EQ(m.BottomMarg, 700);
  EXPECT_EQ(m.sheetAreaW, 28300);  // 29700 - 600 - 800
  EXPECT_EQ(m.sheetAreaH, 19800);  // 21000 - 500 - 700
  EXPECT_GT(m.lpx, 0);
}

TEST(PdfPrinterTest, AFreshPrinterIsTheWPPDFPrinterOnA4WithFiveMillimetreBorders) {
  TKELT2LIBPDFPrinter pdf;
  EXPECT_EQ(pdf.ID(), QStringLiteral("WPPDFPrinter"));
  EXPECT_TRUE(pdf.TempFolderPDF);
  EXPECT_TRUE(pdf.OpenFolderAfterSave);
  EXPECT_FALSE(pdf.AutoLaunch);
  EXPECT_FALSE(pdf.SendEmail);
  const TPrinterMargins m = pdf.PrinterMargins();
  EXPECT_EQ(m.sheetWidth, 21000);
  EXPECT_EQ(m.sheetHeight, 29700);
  EXPECT_EQ(m.LeftMarg, 500);
  EXPECT_EQ(m.TopMarg, 500);
  EXPECT_EQ(m.RightMarg, 500);
  EXPECT_EQ(m.BottomMarg, 500);
  EXPECT_EQ(m.sheetAreaW, 20000);  // 21000 - 500 - 500
  EXPECT_EQ(m.sheetAreaH, 28700);  // 29700 - 500 - 500
  EXPECT_GT(m.lpx, 0);
  EXPECT_EQ(pdf.PageSetting().lpx, m.lpx);  // the screen's resolution
  // The ID is stored as given, so that a profile can name the printer.
  pdf.SetID(QStringLiteral("Inny"));
  EXPECT_EQ(pdf.ID(), QStringLiteral("Inny"));
  // A file is written once: neither copies nor collation are offered.
  pdf.SetCopies(3);
  pdf.SetCollate(true);
  EXPECT_EQ(pdf.Copies(), 1);
  EXPECT_FALSE(pdf.Collate());
  EXPECT_EQ(pdf.Capabilities(), unsigned{pcOrientation});
}

// Records what the desktop would be asked to open while it lives.
struct ScriptedShell {
  ScriptedShell() {
    auto service = std::make_unique<TScriptedShellService>();
    shell = service.get();
    previous = SetShellService(std::move(service));
  }
  ~ScriptedShell() { SetShellService(std::move(previous)); }
  TScriptedShellService* shell = nullptr;
  std::unique_ptr<TShellService> previous;
};

TEST(PdfPrinterTest, AFreshPrinterDrawsInsideTheBordersAndShowsTheFolder) {
  QTemporaryDir dir;
  const ScriptedShell desktop;
  TKELT2LIBPDFPrinter pdf;
  pdf.SetPDFFileName(dir.filePath(QStringLiteral("brzegi")));
  pdf.BeginDoc();
  // The canvas starts at the printable area's corner.
  pdf.Canvas()->setFont(QFont(QStringLiteral("Liberation Sans"), 12));
  pdf.Canvas()->drawText(QPoint(0, 30), QStringLiteral("Naroznik"));
  pdf.EndDoc();
  const QString file = pdf.LastFileName();
  ASSERT_TRUE(QFile::exists(file));
  // A4: 210 x 297 mm = 595.28 x 841.89 points.
  const QString info = print_test::Run(QStringLiteral("pdfinfo"), {file});
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
  ASSERT_TRUE(size.hasMatch()) << info.toStdString();
  EXPECT_NEAR(size.captured(1).toDouble(), 595.28, 1);
  EXPECT_NEAR(size.captured(2).toDouble(), 841.89, 1);
  const std::vector<print_test::Word> words = print_test::PdfWords(file);
  const print_test::Word* w = print_test::FindWord(words, QStringLiteral("Naroznik"));
  ASSERT_NE(w, nullptr);
  // 5 mm = 14.17 points from the left edge.
  EXPECT_NEAR(w->xMin, print_test::Points(500), 1.5);
  // The folder is shown with the file, through the desktop's launcher.
  ASSERT_EQ(desktop.shell->calls.size(), 1u);
  EXPECT_TRUE(desktop.shell->calls[0].show_in_file_manager);
  EXPECT_EQ(desktop.shell->calls[0].item, QFileInfo(file).absoluteFilePath());
}

TEST(PrinterAssignTest, SettingsGoOverToAnotherPrinter) {
  TKELT2LIBPDFPrinter a;
  TPrinterMargins setting;
  setting.sheetWidth = 14800;
  setting.sheetHeight = 21000;
  setting.LeftMarg = 700;
  a.SetPageSetting(setting);
  a.SetOrientation(TPrinterOrientation::poLandscape);
  a.OpenFolderAfterSave = false;
  a.FolderPDF = QStringLiteral("/tmp/wydruki");
  TKELT2LIBPDFPrinter b;
  b.Assign(&a);
  EXPECT_EQ(b.PageSetting(), a.PageSetting());
  EXPECT_EQ(b.Orientation(), TPrinterOrientation::poLandscape);
  EXPECT_FALSE(b.OpenFolderAfterSave);
  EXPECT_EQ(b.FolderPDF, QStringLiteral("/tmp/wydruki"));
  // Nothing to copy from: the target stays as it was.
  TKELT2LIBPDFPrinter c;
  c.Assign(nullptr);
  EXPECT_EQ(c.PrinterMargins().sheetWidth, 21000);
  EXPECT_EQ(c.Orientation(), TPrinterOrientation::poPortrait);
}

TEST(SystemPrinterTest, CollationOnlyWhereThePrinterCanCollate) {
  TKELT2LIBPrinter printer;
  const bool can = (printer.Capabilities() & pcCollation) != 0;
  printer.SetCollate(true);
  EXPECT_EQ(printer.Collate(), can);
  printer.SetCollate(false);
  EXPECT_FALSE(printer.Collate());
}

TEST(PrinterClassTest, PrintersAreMadeByTheNameOfTheirClass) {
  for (const QString& name :
       {QStringLiteral("TKELT2LIBPrinter"), QStringLiteral("TKELT2LIBPDFPrinter")}) {
    SCOPED_TRACE(name.toStdString());
    const TKELT2LIBPrinterClass make = FindPrinterClass(name.toLower());
    ASSERT_NE(make, nullptr);
    const TPrinterRef<TKELT2LIBCustomPrinter> printer(make());
    EXPECT_EQ(PrinterClassName(*printer.get()), name);
  }
  const TPrinterRef<TKELT2LIBCustomPrinter> pdf(
      FindPrinterClass(QStringLiteral("TKELT2LIBPDFPrinter"))());
  EXPECT_EQ(pdf->ID(), QStringLiteral("WPPDFPrinter"));
  EXPECT_EQ(FindPrinterClass(QStringLiteral("TKELT2LIBCustomPrinter")), nullptr);
  EXPECT_EQ(FindPrinterClass(QString()), nullptr);
}

class PdfFileNameTest : public ::testing::Test {
 protected:
  QString Write(const QString& name) {
    pdf.SetPDFFileName(name);
    pdf.BeginDoc();
    pdf.EndDoc();
    return QFileInfo(pdf.LastFileName()).fileName();
  }
  QTemporaryDir dir;
  TKELT2LIBPDFPrinter pdf;
};

TEST_F(PdfFileNameTest, ExistingFilesAreNumbered) {
  for (const char* name : {"Zeznanie.PDF", "Zeznanie(1).PDF"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(Write(dir.filePath(QStringLiteral("Zeznanie"))), QStringLiteral("Zeznanie(2).PDF"));
}

TEST_F(PdfFileNameTest, ExtensionIsAddedUnlessItIsPdf) {
  EXPECT_EQ(Write(dir.filePath(QStringLiteral("a.txt"))), QStringLiteral("a.txt.PDF"));
  EXPECT_EQ(Write(dir.filePath(QStringLiteral("a.pdf"))), QStringLiteral("a.pdf"));
  EXPECT_EQ(Write(dir.filePath(QStringLiteral("a.pdf"))), QStringLiteral("a(1).PDF"));
}

TEST_F(PdfFileNameTest, WithoutANameTheStampOfTheClockIsUsed) {
  pdf.TempFolderPDF = false;
  pdf.FolderPDF = dir.path();
  pdf.Now = [] { return QDateTime(QDate(2019, 3, 5), QTime(14, 7)); };
  EXPECT_EQ(Write(QString()), QStringLiteral("PDFFormul_05-03-2019g14m07.PDF"));
  EXPECT_EQ(Write(QString()), QStringLiteral("PDFFormul_05-03-2019g14m07(2).PDF"));
  EXPECT_EQ(Write(QString()), QStringLiteral("PDFFormul_05-03-2019g14m07(3).PDF"));
}

TEST(PdfPrinterSettingsTest, FreshTextHasNoOrientationAndEmptyTextReadsDefaults) {
  TKELT2LIBPDFPrinter pdf;
  const QString text = Utf8HexToStr(pdf.PrinterData());
  EXPECT_TRUE(text.contains(QStringLiteral("Width=21000\r\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("Orientation")));
  EXPECT_FALSE(text.contains(QStringLiteral("UsePrinter")));

  TPrinterMargins setting;
  setting.sheetWidth = 14800;
  setting.sheetHeight = 21000;
  pdf.SetPageSetting(setting);
  pdf.SetOrientation(TPrinterOrientation::poLandscape);
  pdf.TempFolderPDF = false;
  pdf.AutoLaunch = true;
  pdf.FolderPDF = QStringLiteral("/x");
  pdf.SetPrinterData(QByteArray());
  EXPECT_EQ(pdf.Orientation(), TPrinterOrientation::poPortrait);
  EXPECT_EQ(pdf.PageSetting().sheetWidth, 14800);  // kept
  EXPECT_TRUE(pdf.TempFolderPDF);
  EXPECT_TRUE(pdf.OpenFolderAfterSave);
  EXPECT_FALSE(pdf.AutoLaunch);
  EXPECT_FALSE(pdf.SendEmail);
  EXPECT_EQ(pdf.FolderPDF, QString());
}

TEST(PdfPrinterSettingsTest, TextRoundTrips) {
  TKELT2LIBPDFPrinter a;
  TPrinterMargins setting;
  setting.sheetWidth = 14800;
  setting.sheetHeight = 21000;
  setting.LeftMarg = 500;
  a.SetPageSetting(setting);
  a.SetOrientation(TPrinterOrientation::poLandscape);
  a.TempFolderPDF = false;
  a.FolderPDF = QStringLiteral("/tmp/wydruki");
  TKELT2LIBPDFPrinter b;
  b.SetPrinterData(a.PrinterData());
  EXPECT_EQ(b.PageSetting(), a.PageSetting());
  EXPECT_EQ(b.Orientation(), TPrinterOrientation::poLandscape);
  EXPECT_FALSE(b.TempFolderPDF);
  EXPECT_EQ(b.FolderPDF, QStringLiteral("/tmp/wydruki"));
}

// A machine without printers is normal; where there are some, the system
// printer reads their paper and gives its device block back unchanged.
TEST(SystemPrinterTest, ListsPrintersAndRestoresItsDeviceBlock) {
  const QStringList names = TKELT2LIBPrinter::PrinterNames();
  TKELT2LIBPrinter printer;
  if (names.isEmpty()) {
    EXPECT_EQ(printer.PrinterIndex(), -1);
    EXPECT_TRUE(TKELT2LIBPrinter::PaperSizeNames(QStringLiteral("brak")).isEmpty());
  } else {
    printer.SetID(names.front());
    EXPECT_EQ(printer.ID(), names.front());
  }
  printer.SetOrientation(TPrinterOrientation::poLandscape);
  printer.SetCopies(2);
  const QByteArray block = printer.PrinterData();
  TKELT2LIBPrinter other;
  other.SetID(printer.ID());
  other.SetPrinterData(block);
  EXPECT_EQ(other.Orientation(), TPrinterOrientation::poLandscape);
  EXPECT_EQ(other.PrinterData(), block);
}

}  // namespace printer_classes_test
}  // namespace app

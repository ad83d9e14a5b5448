// The program's own export of form documents: a PDF with one outline entry
// per document and one per page, read back with qpdf and pdftotext; pages
// written as enhanced metafiles, named by page or document, and converted
// by emf2svg to check that the form's boxes stand where the page panel
// itself draws them; the export dialogs through the scripted dialogs.
#include <sys/resource.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>
#include <csignal>

#include "app/document/data/formul_data.h"
#include "app/document/utils/form_folders.h"
#include "app/document/view/formul_panel.h"
#include "app/framework/settings/apli_params.h"
#include "app/print/export/emf_paint_device.h"
#include "app/print/pdf_export.h"
#include "support/controls_test_fixture.h"

namespace app::controls_test {
namespace {

QStringList TwoPageForm() {
  // Lengths are in tenths of a millimetre, so 2100 by 2970 is an A4 sheet. Field 20 names its page
  // with NRSTR=2; fields 10 and 11 name none, and the tests look for their values on the first
  // page.
  return QStringLiteral(
             "[OPIS]\nSYMBOL=DRUK_1\n"
             "[KARTKA]\nNRSTR=1\nSZER=2100\nWYS=2970\n"
             "[POLE]\nNRP=10\nTYPPOLA=0\nP1.X=100\nP1.Y=300\nSZER=900\nWYS=60\n"
             "[POLE]\nNRP=11\nTYPPOLA=3\nP1.X=100\nP1.Y=500\nSZER=600\nWYS=60\n"
             "[KARTKA]\nNRSTR=2\nSZER=2100\nWYS=2970\n"
             "[POLE]\nNRP=20\nNRSTR=2\nTYPPOLA=0\nP1.X=100\nP1.Y=300\nSZER=900\nWYS=60\n")
      .split(u'\n');
}

// One page with one box: 100 mm by 40 mm, 20 mm from the left and 100 mm
// from the top.
QStringList BoxForm() {
  // P1 and P2 are opposite corners in tenths of a millimetre: 1200 - 200 = 1000 across and 1400 -
  // 1000 = 400 down, which gives the 100 mm by 40 mm.
  return QStringLiteral(
             "[OPIS]\nSYMBOL=RAMKA_1\n"
             "[KARTKA]\nNRSTR=1\nSZER=2100\nWYS=2970\n"
             "[PROSTOKAT]\nP1.X=200\nP1.Y=1000\nP2.X=1200\nP2.Y=1400\nGR=3\nNRKOLORU=1\n"
             "TYPWYPEL=1\n")
      .split(u'\n');
}

// Runs the program to its end, for up to a minute, and returns its standard output read as UTF-8.
// The exit code means nothing after a crash, so a crash is reported as -1 and fails the callers'
// checks for 0.
QString RunTool(const QString& program, const QStringList& args, int* exitCode = nullptr) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(60000);
  if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromUtf8(p.readAllStandardOutput());
}

bool HasTool(const char* name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

// One page with a printed label: the form's caption of a box.
QStringList LabelForm() {
  // Several letters of the label, such as Ż, Ł and Ś, lie outside Latin-1, so the text comes back
  // whole from the metafile only if it is kept in a Unicode form.
  return QStringLiteral(
             "[OPIS]\nSYMBOL=NAPIS_1\n"
             "[KARTKA]\nNRSTR=1\nSZER=2100\nWYS=2970\n"
             "[NAPIS]\nNRSTR=1\nP1.X=200\nP1.Y=300\nSZER=1200\nWYS=40\n"
             "NAPIS=Rok podatkowy ŻÓŁKIEWSKI-ŚLĘCZAŃ\nCZCIONKA=Arial\nWYR=0\n*\n"
             "[POLE]\nNRSTR=1\nNRP=5\nTYPPOLA=0\nP1.X=200\nP1.Y=500\nSZER=900\nWYS=60\n*\n")
      .split(u'\n');
}

// The characters of every text of an SVG drawing, in order, blanks left out.
QString SvgText(const QString& svg) {
  // The depth keeps collecting inside elements nested in a text, so a label split over several
  // inner elements still comes out as one string. Blanks are dropped because spacing may be
  // expressed by position instead: "Rok podatkowy" is compared as "Rokpodatkowy". A parse error
  // also ends the loop, and what was read up to there is returned.
  QString text;
  QXmlStreamReader xml(svg);
  int depth = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QStringLiteral("text")) ++depth;
    if (xml.isEndElement() && xml.name() == QStringLiteral("text")) --depth;
    if (depth > 0 && xml.isCharacters()) text += xml.text().toString();
  }
  return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// A limit on the size of the files the process writes: the writing runs
// into it midway, as into a full disk (it holds for the superuser too).
class TFileSizeLimit {
 public:
  // SIGXFSZ would end the process at the first write past the limit, so it is ignored before the
  // limit goes down. The write then fails with an error that the export can report.
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &FOld);
    FOldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = FOld;
    // Only the soft limit is lowered. The hard one stays as it was, so the destructor can raise
    // the soft limit again without special rights.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes back first and the signal handler second, so there is no moment when the low
  // limit is in force and the signal could end the process.
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldSignal);
  }
  // A copy would restore the old limit when it is destroyed, while the first object still counts
  // on the low one.
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit FOld{};
  void (*FOldSignal)(int) = nullptr;
};

// A file that cannot be opened reads as empty, so comparing it with non-empty expected bytes fails
// instead of passing unnoticed.
QByteArray Contents(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteContents(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Both documents use the same two-page form but hold different values, so a value found on a page
// tells which document the page came from.
class DocumentExportTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    ASSERT_TRUE(tmp_.isValid());
    first_.LoadProject(TwoPageForm(), fft_QRD, 1);
    first_.SetFieldValue("10", "", QStringLiteral("KOWALSKI JAN"));
    first_.SetFieldValue("11", "", QStringLiteral("4213"));
    first_.SetFieldValue("20", "", QStringLiteral("WARSZAWA"));
    first_.SetUserShortCaption(QStringLiteral("PIT-36"));
    first_.SetActive(true);
    second_.LoadProject(TwoPageForm(), fft_QRD, 1);
    second_.SetFieldValue("10", "", QStringLiteral("NOWAK ANNA"));
    second_.SetFieldValue("11", "", QStringLiteral("977"));
    second_.SetFieldValue("20", "", QStringLiteral("KRAKÓW"));
    second_.SetUserShortCaption(QStringLiteral("PIT/O"));
    second_.SetActive(true);
  }
  void TearDown() override {
    // The export dialogs keep their last choices from one call to the next, as the cancelled
    // export below checks. Freeing them here keeps one test's choices out of the next.
    FreeExportDialogs();
    ControlsTest::TearDown();
  }
  QString Path(const QString& name) const { return tmp_.filePath(name); }

  QTemporaryDir tmp_;
  TFormulData first_, second_;
  // The order here is the order of export: pages 1 and 2 come from first_, pages 3 and 4 from
  // second_. The pointers are bare and stay valid because the documents are members of the same
  // fixture.
  std::vector<TFormulData*> all_{&first_, &second_};
};

// --- PDF ---------------------------------------------------------------------

TEST_F(DocumentExportTest, PdfOfAllDocumentsHasAnOutlineEntryPerFormWithItsPagesAndEveryValue) {
  if (!HasTool("qpdf") || !HasTool("pdftotext")) GTEST_SKIP() << "qpdf and pdftotext are needed";
  const QString pdf = Path("zeznanie.pdf");
  ASSERT_TRUE(WritePDFPages(&first_, nullptr, all_, wte_AllDoc, false, false, pdf));
  int rc = -1;
  RunTool("qpdf", {"--check", pdf}, &rc);
  EXPECT_EQ(rc, 0);
  const QJsonObject json =
      QJsonDocument::fromJson(
          RunTool("qpdf", {"--json=2", "--json-key=outlines", "--json-key=pages", pdf}).toUtf8())
          .object();
  const QJsonArray outlines = json.value("outlines").toArray();
  ASSERT_EQ(outlines.size(), 2) << "one entry per form";
  const QStringList titles{"PIT-36", "PIT/O"};
  for (int d = 0; d < 2; ++d) {
    const QJsonObject entry = outlines[d].toObject();
    EXPECT_EQ(entry.value("title").toString(), titles[d]);
    // Every document has two pages, so document d starts at page 2 * d + 1: page 1 for the first
    // and page 3 for the second. Its page n, counted from 0, is one of the entries below it and
    // points n pages further, so the last entry points to 2 * 1 + 1 + 1 = 4.
    EXPECT_EQ(entry.value("destpageposfrom1").toInt(), 2 * d + 1);
    const QJsonArray kids = entry.value("kids").toArray();
    ASSERT_EQ(kids.size(), 2);
    for (int n = 0; n < 2; ++n) {
      // The blank before "Strona" belongs to the title. Page numbers start again at 1 in each
      // document, unlike the destinations, which count through the whole file.
      EXPECT_EQ(kids[n].toObject().value("title").toString(),
                QStringLiteral(" Strona:%1").arg(n + 1));
      EXPECT_EQ(kids[n].toObject().value("destpageposfrom1").toInt(), 2 * d + n + 1);
    }
  }
  // Four A4 pages: 595 by 842 points.
  const QJsonArray pages = json.value("pages").toArray();
  ASSERT_EQ(pages.size(), 4);
  const QString info = RunTool("pdfinfo", {pdf});
  // The width of A4 is 210 / 25.4 * 72 = 595.3 points, so the pattern lets it have decimals.
  EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842")))
      << info.toStdString();

  // pdftotext ends a page with a form feed, so the split gives one string per page. SkipEmptyParts
  // drops the empty rest after the last feed; it would also drop a page without text, but each
  // page here holds a value.
  const QStringList text =
      RunTool("pdftotext", {"-layout", pdf, "-"}, &rc).split(u'\f', Qt::SkipEmptyParts);
  ASSERT_EQ(rc, 0);
  ASSERT_GE(text.size(), 4);
  EXPECT_TRUE(text[0].contains("KOWALSKI JAN")) << text[0].toStdString();
  EXPECT_TRUE(text[0].contains("4213")) << text[0].toStdString();
  EXPECT_TRUE(text[1].contains("WARSZAWA")) << text[1].toStdString();
  EXPECT_TRUE(text[2].contains("NOWAK ANNA")) << text[2].toStdString();
  EXPECT_TRUE(text[2].contains("977")) << text[2].toStdString();
  EXPECT_TRUE(text[3].contains(QStringLiteral("KRAKÓW"))) << text[3].toStdString();
}

TEST_F(DocumentExportTest, PdfNamesItsAuthorAndProducerAndOpensWithoutAPanel) {
  if (!HasTool("qpdf") || !HasTool("pdfinfo")) GTEST_SKIP() << "qpdf and pdfinfo are needed";
  const QString pdf = Path("metryka.pdf");
  ASSERT_TRUE(WritePDFPages(&first_, nullptr, all_, wte_OneDoc, false, false, pdf));
  const QString info = RunTool("pdfinfo", {pdf});
  // The company and the product with its version, of the program's own
  // version information.
  EXPECT_TRUE(info.contains(QRegularExpression("\\nAuthor:\\s+Orvex\\n"))) << info.toStdString();
  EXPECT_TRUE(
      info.contains(QRegularExpression("\\nProducer:\\s+VAXO2018NG \\d+\\.\\d+\\.\\d+\\.\\d+\\n")))
      << info.toStdString();
  // The viewer's title: the return shown.
  EXPECT_TRUE(info.contains(QRegularExpression("(^|\\n)Title:\\s+PIT-36\\n")))
      << info.toStdString();
  // The reader shows the pages alone, the outlines a click away.
  const QString trailer = RunTool("qpdf", {"--show-object=trailer", pdf});
  // The trailer refers to the catalog as an indirect object, for example "/Root 5 0 R". The number
  // captured from it, 5 in that case, is handed to a second qpdf run that prints the catalog
  // itself.
  const QRegularExpressionMatch root = QRegularExpression("/Root (\\d+) 0 R").match(trailer);
  ASSERT_TRUE(root.hasMatch()) << trailer.toStdString();
  const QString catalog = RunTool("qpdf", {"--show-object=" + root.captured(1), pdf});
  EXPECT_TRUE(catalog.contains("/PageMode /UseNone")) << catalog.toStdString();
  EXPECT_TRUE(catalog.contains("/Outlines")) << catalog.toStdString();
  int rc = -1;
  RunTool("qpdf", {"--check", pdf}, &rc);
  EXPECT_EQ(rc, 0);
}

TEST_F(DocumentExportTest, AnExportThatFailsMidwayLeavesTheOldFileAsItWas) {
  if (!HasTool("qpdf")) GTEST_SKIP() << "qpdf is needed";
  // Both exports are larger than the limit.
  ASSERT_TRUE(WritePDFPages(&first_, nullptr, all_, wte_AllDoc, false, false, Path("wzor.pdf")));
  // The two sample exports show that a full file is longer than 1024 bytes, so the limit of 1024
  // set below is reached during the writing and not after it.
  ASSERT_GT(QFileInfo(Path("wzor.pdf")).size(), 1024);
  TEmfExportOptions o;
  o.Scale = 100;
  o.What = wte_AllDoc;
  o.Target = et_PagesToFile;
  o.FileName = Path("wzor.emf");
  // With et_PagesToFile all pages share one file, which carries the given name without a number.
  // That is what lets the second export aim exactly at stary.emf.
  ASSERT_EQ(WriteEMFPages(&first_, nullptr, all_, o).size(), 1);
  ASSERT_GT(QFileInfo(Path("wzor.emf")).size(), 1024);

  const QByteArray old = "stary plik, wysłany wczoraj";
  ASSERT_TRUE(WriteContents(Path("stary.pdf"), old));
  ASSERT_TRUE(WriteContents(Path("stary.emf"), old));
  o.FileName = Path("stary.emf");
  bool pdfFailed = false, emfFailed = false;
  {
    // The limit holds for every file the process writes, the test's own output included if it goes
    // to a file. So the outcomes are only noted in flags here, and the checks wait until the block
    // has ended and the limit is lifted.
    const TFileSizeLimit full(1024);
    try {
      WriteEMFPages(&first_, nullptr, all_, o);
    } catch (const std::exception&) {
      emfFailed = true;
    }
    // Each export has a try of its own, so the exception of the first does not keep the second
    // from running.
    try {
      WritePDFPages(&first_, nullptr, all_, wte_AllDoc, false, false, Path("stary.pdf"));
    } catch (const std::exception&) {
      pdfFailed = true;
    }
  }
  EXPECT_TRUE(pdfFailed);
  EXPECT_TRUE(emfFailed);
  // The old bytes must survive, and the folder must hold just four files: the two samples and the
  // two old ones. Hidden files are counted too, so a scratch file with a leading dot would show
  // up.
  EXPECT_EQ(Contents(Path("stary.pdf")), old);
  EXPECT_EQ(Contents(Path("stary.emf")), old);
  // Nothing half-written is left beside them.
  EXPECT_EQ(QDir(tmp_.path()).entryList(QDir::Files | QDir::Hidden).size(), 4)
      << QDir(tmp_.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();
}

TEST_F(DocumentExportTest, PdfOfTheVisibleDocumentHoldsOnlyItsPages) {
  if (!HasTool("qpdf")) GTEST_SKIP() << "qpdf is needed";
  const QString pdf = Path("jeden.pdf");
  // The document shown is second_, although first_ comes first in the list. The title PIT/O
  // therefore proves that wte_OneDoc goes by the first argument and not by the list's order.
  ASSERT_TRUE(WritePDFPages(&second_, nullptr, all_, wte_OneDoc, false, false, pdf));
  EXPECT_EQ(RunTool("qpdf", {"--show-npages", pdf}).trimmed(), "2");
  const QJsonArray outlines =
      QJsonDocument::fromJson(RunTool("qpdf", {"--json=2", "--json-key=outlines", pdf}).toUtf8())
          .object()
          .value("outlines")
          .toArray();
  ASSERT_EQ(outlines.size(), 1);
  EXPECT_EQ(outlines[0].toObject().value("title").toString(), "PIT/O");
}

TEST_F(DocumentExportTest, ExportDialogRefusesEmptyAndBadNamesThenWritesTheChosenFile) {
  if (!HasTool("qpdf")) GTEST_SKIP() << "qpdf is needed";
  const QString pdf = Path("eksport.pdf");
  int saveDialogs = 0;
  // The program's folder of returns, as the settings give it.
  TApliParams* params = GetApliParams();
  const QVariant before = params->GetValues("Folders", "DocumentsDir_def");
  params->SetValues("Folders", "DocumentsDir_def", Path("Zeznania 2018"));
  ClearFormFolders();
  // Puts the setting back in its destructor, so this happens even when an ASSERT leaves the test
  // early. The folders are cleared after the setting is changed, here as above, so that no folder
  // taken from the earlier value stays in use.
  struct TRestore {
    TApliParams* params;
    QVariant before;
    ~TRestore() {
      params->SetValues("Folders", "DocumentsDir_def", before);
      ClearFormFolders();
    }
  } restore{params, before};
  // The answers are queued before the export is called, because that call opens the dialogs and
  // returns only when they are done. The lambdas may therefore refer to the test's local
  // variables.
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& dialog = dynamic_cast<TForm_ExportPDF&>(d);
    EXPECT_EQ(dialog.windowTitle(), "Eksport do *.PDF");
    EXPECT_TRUE(dialog.rb_OneDoc->isChecked());
    // An empty name: refused, and the save dialog opens.
    dialog.SetFileName("");
    EXPECT_FALSE(dialog.ConfirmExport());
    // A name with a question mark: refused.
    dialog.SetFileName(Path("a?b.pdf"));
    EXPECT_FALSE(dialog.ConfirmExport());
    dialog.SetFileName(pdf);
    dialog.rb_AllDoc->setChecked(true);
    EXPECT_TRUE(dialog.ConfirmExport());
    // A successful ConfirmExport has set the dialog's result by now, and returning it ends the
    // dialog as if the user had confirmed. The two refusals before left it open for another name.
    return dialog.result();
  });
  // The save dialog opened for the empty name is cancelled. It opens in
  // the folder of returns, not in the home folder.
  dialogs_->AnswerDialog([&](QDialog& d) {
    const QString returns = GetDocumentsDir(true);
    // Both sides go through absolutePath(), so a trailing slash in one of them makes no
    // difference.
    EXPECT_EQ(QDir(returns).absolutePath(), QDir(Path("Zeznania 2018")).absolutePath());
    EXPECT_EQ(QDir(dynamic_cast<QFileDialog&>(d).directory()).absolutePath(),
              QDir(returns).absolutePath());
    EXPECT_NE(QDir(returns).absolutePath(), QDir::homePath());
    ++saveDialogs;
    return int(QDialog::Rejected);
  });
  // The answers run in the order the dialogs open: the export dialog
  // first, then its save dialog inside it.
  EXPECT_TRUE(ExportDocumentToPDF(&first_, nullptr, all_));
  // The counter shows that the save dialog opened exactly once. Without it the checks inside its
  // lambda could be left out without any failure.
  EXPECT_EQ(saveDialogs, 1);
  ASSERT_GE(dialogs_->ShownBoxes().size(), 2u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, "Wprowadź nazwę pliku!");
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, "UWAGA!");
  EXPECT_EQ(dialogs_->ShownBoxes()[1].text, "Nazwa pliku jest nieprawidłowa. Proszę poprawić!");
  // All documents were chosen in the dialog: two documents of two pages make 4.
  EXPECT_EQ(RunTool("qpdf", {"--show-npages", pdf}).trimmed(), "4");
  // Cancelled: nothing is written, and the dialog keeps the last choice.
  dialogs_->AnswerDialog([&](QDialog& d) {
    EXPECT_TRUE(dynamic_cast<TForm_ExportPDF&>(d).rb_AllDoc->isChecked());
    EXPECT_EQ(dynamic_cast<TForm_ExportPDF&>(d).FileName(), pdf);
    return int(QDialog::Rejected);
  });
  EXPECT_FALSE(ExportDocumentToPDF(&first_, nullptr, all_));
}

TEST_F(DocumentExportTest, SendModeHidesAGivenNameAndWritesUnderIt) {
  if (!HasTool("qpdf")) GTEST_SKIP() << "qpdf is needed";
  QString name = Path("wyslij.PDF");
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& dialog = dynamic_cast<TForm_ExportPDF&>(d);
    EXPECT_EQ(dialog.windowTitle(), "Wyślij jako *.PDF");
    EXPECT_EQ(dialog.b_Export->text(), "Wyślij");
    EXPECT_EQ(dialog.g_What->title(), "Co wysłać ?");
    EXPECT_TRUE(dialog.e_FileName->isHidden());
    EXPECT_FALSE(dialog.b_Show->isHidden());
    EXPECT_TRUE(dialog.c_AutoLaunch->isHidden());
    // No name is typed here: the name field is hidden and the given name is accepted as it stands,
    // with its upper-case extension. The file found under it has two pages, those of the visible
    // document alone.
    EXPECT_TRUE(dialog.ConfirmExport());
    return dialog.result();
  });
  EXPECT_TRUE(SendDocumentAsPDF(&first_, nullptr, all_, name));
  EXPECT_EQ(RunTool("qpdf", {"--show-npages", name}).trimmed(), "2");
}

// --- EMF ---------------------------------------------------------------------

TEST(EmfFileNames, NumbersHaveThreeDigitsAtLeastBeforeTheExtension) {
  struct Row {
    const char* name;
    const char* mark;
    int number;
    const char* expected;
  };
  // The number is filled up to three digits but not cut, so 7 becomes 007 and 1234 stays whole. A
  // name without an extension gets the number at its end. In the last row the dot of the folder
  // x.d is not taken for an extension, and the real one keeps its case.
  const Row rows[] = {
      {"/x/zeznanie.emf", "_s", 1, "/x/zeznanie_s001.emf"},
      {"/x/zeznanie.emf", "_s", 7, "/x/zeznanie_s007.emf"},
      {"/x/zeznanie.emf", "_d", 1234, "/x/zeznanie_d1234.emf"},
      {"/x/bez", "_d", 12, "/x/bez_d012"},
      {"/x.d/plik.EMF", "_s", 3, "/x.d/plik_s003.EMF"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(NumberedFileName(r.name, r.mark, r.number), r.expected) << r.name;
}

TEST_F(DocumentExportTest, EmfTargetsNameTheirFilesByPageOrByDocument) {
  TEmfExportOptions o;
  o.Scale = 100;
  o.FileName = Path("zeznanie.emf");
  o.Target = et_PageToFile;
  EXPECT_EQ(WriteEMFPages(&first_, nullptr, all_, o),
            (QStringList{Path("zeznanie_s001.emf"), Path("zeznanie_s002.emf")}));
  o.What = wte_AllDoc;
  o.FileName = Path("wszystkie.emf");
  // The page numbers run on through the documents: two documents of two pages give _s001 to _s004,
  // so the first page of the second document is _s003.
  EXPECT_EQ(WriteEMFPages(&first_, nullptr, all_, o).size(), 4);
  EXPECT_TRUE(QFile::exists(Path("wszystkie_s004.emf")));
  o.Target = et_OneDocToFile;
  EXPECT_EQ(WriteEMFPages(&first_, nullptr, all_, o),
            (QStringList{Path("wszystkie_d001.emf"), Path("wszystkie_d002.emf")}));
  o.What = wte_OneDoc;
  o.FileName = Path("jeden.emf");
  // A single document written to a single file needs no number, so the plain name is used,
  // although the target is the same as for the numbered files above.
  EXPECT_EQ(WriteEMFPages(&first_, nullptr, all_, o), QStringList{Path("jeden.emf")});
  for (const QString& f : QDir(tmp_.path()).entryList({"*.emf"})) {
    QFile file(Path(f));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reading 48 bytes leaves the file position at offset 48, where the header keeps the file's
    // size. The read of four bytes at the end of the loop relies on that.
    const QByteArray head = file.read(48);
    EXPECT_EQ(qFromLittleEndian<quint32>(head.constData()), 1u) << "EMR_HEADER";
    EXPECT_EQ(head.mid(40, 4), QByteArray(" EMF")) << f.toStdString();
    // The size the header gives is the file's.
    EXPECT_EQ(qFromLittleEndian<quint32>(head.constData() + 44), 0x10000u);
    EXPECT_EQ(qint64(qFromLittleEndian<quint32>(file.read(4).constData())), file.size());
  }
}

// Reads the bounds of the header: left, top, right, bottom.
QRect EmfBounds(const QString& name) {
  QFile f(name);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray h = f.read(24);
  const auto at = [&](int o) { return qFromLittleEndian<qint32>(h.constData() + o); };
  // The corners in the header are inclusive, and so is a QRect made of two points: left 0 and
  // right 99 give a width of 100. A file that cannot be opened gives an empty rectangle.
  return QRect(QPoint(at(8), at(12)), QPoint(at(16), at(20)));
}

TEST_F(DocumentExportTest, AllPagesInOneFileStackThePagesWithTheirGaps) {
  // The page panel at 200 %, as the export measures it.
  QWidget host;
  TFormulPanel panel(&host);
  panel.SetFormulData(&first_);
  panel.SetScale(200);
  panel.SetActivePage(1);
  panel.CreatePage();
  // The size is read after the page has been created at the export's scale. Both documents use the
  // same form with equal pages, so one height serves for all four.
  const int w = panel.width(), h = panel.height();
  TEmfExportOptions o;
  o.Scale = 200;
  o.FileName = Path("razem.emf");
  o.Target = et_PagesToFile;
  o.What = wte_AllDoc;
  ASSERT_EQ(WriteEMFPages(&first_, nullptr, all_, o).size(), 1);
  // Four pages, each its height and 50 × 200 % = 100 below it, and 50
  // below each of the two documents.
  const QRect b = EmfBounds(o.FileName);
  EXPECT_EQ(b.width(), w);
  // That is 4 * h + 500 in all: 400 for the gaps below the pages and 100 for those below the
  // documents.
  EXPECT_EQ(b.height(), 4 * (h + 100) + 2 * 50);
}

// The corner points of the rectangles and paths an SVG holds.
std::vector<QRectF> SvgBoxes(const QString& svg) {
  std::vector<QRectF> boxes;
  QXmlStreamReader xml(svg);
  const QRegularExpression number("-?\\d+(\\.\\d+)?");
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto a = xml.attributes();
    if (xml.name() == u"rect") {
      boxes.emplace_back(a.value("x").toDouble(), a.value("y").toDouble(),
                         a.value("width").toDouble(), a.value("height").toDouble());
    } else if (xml.name() == u"path" || xml.name() == u"polygon" || xml.name() == u"polyline") {
      const QString d = (xml.name() == u"path" ? a.value("d") : a.value("points")).toString();
      std::vector<double> v;
      // Takes all numbers of the outline in order and reads them as pairs of x and y, leaving the
      // command letters aside. This suits outlines made of absolute points: "M 10,20 L 60,40"
      // gives 10, 20, 60, 40 and so a box from (10, 20) to (60, 40).
      for (auto it = number.globalMatch(d); it.hasNext();)
        v.push_back(it.next().captured().toDouble());
      // Fewer than four numbers are less than two points and span no box.
      if (v.size() < 4) continue;
      double l = v[0], t = v[1], r = v[0], btm = v[1];
      // The condition i + 1 < v.size() leaves out a last number that has no partner.
      for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
        l = std::min(l, v[i]);
        r = std::max(r, v[i]);
        t = std::min(t, v[i + 1]);
        btm = std::max(btm, v[i + 1]);
      }
      boxes.emplace_back(QPointF(l, t), QPointF(r, btm));
    }
  }
  return boxes;
}

TEST_F(DocumentExportTest, AnEmfPageConvertedByEmf2svgHasTheBoxWhereThePanelDrawsIt) {
  if (!HasTool("emf2svg-conv")) GTEST_SKIP() << "emf2svg-conv is needed";
  TFormulData box;
  box.LoadProject(BoxForm(), fft_QRD, 1);
  box.SetActive(true);
  TEmfExportOptions o;
  o.Scale = 100;
  o.FileName = Path("ramka.emf");
  ASSERT_EQ(WriteEMFPages(&box, nullptr, {&box}, o), QStringList{Path("ramka_s001.emf")});

  // The panel's own image of the page: the box is the only dark drawing.
  QWidget host;
  TFormulPanel panel(&host);
  panel.CreateFull = true;
  panel.SetFormulData(&box);
  panel.SetScale(100);
  panel.CreatePage();
  QImage image(panel.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    panel.PaintWhole(p);
  }
  QRect dark;
  // Grows to the smallest rectangle around the dark pixels. It starts empty, and uniting it with
  // the first pixel gives just that pixel.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) dark |= QRect(x, y, 1, 1);
  ASSERT_FALSE(dark.isEmpty()) << "the panel drew no box";
  // 100 mm by 40 mm, 20 mm from the left and 100 mm from the top, in the
  // panel's pixels: the 210 mm wide sheet fills the panel.
  const double k = (panel.width() - 1) / 2100.0;
  EXPECT_NEAR(dark.width(), 1000 * k, 4);
  EXPECT_NEAR(dark.height(), 400 * k, 4);
  EXPECT_NEAR(dark.left(), 200 * k, 3);
  EXPECT_NEAR(dark.top(), 1000 * k, 3);

  const QString svgFile = Path("ramka.svg");
  int rc = -1;
  RunTool("emf2svg-conv", {"-i", Path("ramka_s001.emf"), "-o", svgFile}, &rc);
  ASSERT_EQ(rc, 0) << "emf2svg-conv could not read the file";
  QFile f(svgFile);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(f.readAll());
  // emf2svg maps the metafile onto its frame; the box is found at the same
  // place relative to the page's size.
  const QRegularExpressionMatch size =
      QRegularExpression("<svg[^>]*width=\"([\\d.]+)\"[^>]*height=\"([\\d.]+)\"").match(svg);
  ASSERT_TRUE(size.hasMatch()) << svg.left(400).toStdString();
  // SVG units per panel pixel, taken separately for each direction. Dividing a box of the drawing
  // by them brings it back to the panel's pixels, where it can be compared with the dark area.
  const double kx = size.captured(1).toDouble() / panel.width();
  const double ky = size.captured(2).toDouble() / panel.height();
  bool found = false;
  for (const QRectF& b : SvgBoxes(svg)) {
    const QRectF px(b.left() / kx, b.top() / ky, b.width() / kx, b.height() / ky);
    // The right and bottom edges get one pixel more, since QRect::right() is left + width - 1
    // while QRectF::right() is left + width.
    if (std::abs(px.left() - dark.left()) <= 3 && std::abs(px.top() - dark.top()) <= 3 &&
        std::abs(px.right() - dark.right()) <= 4 && std::abs(px.bottom() - dark.bottom()) <= 4)
      found = true;
  }
  EXPECT_TRUE(found) << "no box at " << dark.x() << "," << dark.y() << " " << dark.width() << "x"
                     << dark.height() << " in\n"
                     << svg.left(3000).toStdString();
}

TEST_F(DocumentExportTest, AnEmfPageKeepsItsPrintedLabelsAsText) {
  if (!HasTool("emf2svg-conv")) GTEST_SKIP() << "emf2svg-conv is needed";
  TFormulData doc;
  doc.LoadProject(LabelForm(), fft_QRD, 1);
  doc.SetFieldValue("5", "", QStringLiteral("WARTOŚĆ"));
  doc.SetActive(true);
  TEmfExportOptions o;
  o.Scale = 100;
  o.FileName = Path("napis.emf");
  // Target and What are left at their defaults, and the number in the name shows that these write
  // one file per page.
  ASSERT_EQ(WriteEMFPages(&doc, nullptr, {&doc}, o), QStringList{Path("napis_s001.emf")});
  int rc = -1;
  RunTool("emf2svg-conv", {"-i", Path("napis_s001.emf"), "-o", Path("napis.svg")}, &rc);
  ASSERT_EQ(rc, 0) << "emf2svg-conv could not read the file";
  const QString text = SvgText(QString::fromUtf8(Contents(Path("napis.svg"))));
  // The label and the value, each as the characters it is made of.
  EXPECT_TRUE(text.contains(QStringLiteral("RokpodatkowyŻÓŁKIEWSKI-ŚLĘCZAŃ")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("WARTOŚĆ"))) << text.toStdString();
}

TEST(EmfPaintDevice, RecordsCountAndSizeMatchTheHeader) {
  TEmfPaintDevice device(QSize(200, 100), 96);
  {
    // The painter lives in a block of its own, so it has finished with the device before Data() is
    // read.
    QPainter p(&device);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(10, 10, 50, 20);
    p.drawLine(0, 0, 100, 50);
    // The word has six letters, which take 12 bytes in UTF-16. The last check looks for those 12
    // bytes or for the UTF-8 form.
    p.drawText(QPointF(20, 80), QStringLiteral("Zażółć"));
  }
  const QByteArray data = device.Data();
  const auto u32 = [&](int o) { return qFromLittleEndian<quint32>(data.constData() + o); };
  EXPECT_EQ(u32(48), quint32(data.size()));
  // Walk the records: every size a multiple of four, the count as stated,
  // the last one the end record.
  quint32 records = 0, offset = 0, last = 0;
  while (offset < quint32(data.size())) {
    // A record starts with its type and its size, four bytes each, and the size covers the whole
    // record, so adding it leads to the next one.
    const quint32 size = u32(int(offset) + 4);
    ASSERT_EQ(size % 4, 0u);
    // A size of zero would keep the walk at the same record for ever, so the test stops there.
    ASSERT_GT(size, 0u);
    last = u32(int(offset));
    offset += size;
    ++records;
  }
  // The walk must end exactly at the end of the data. A last record with too large a size would
  // step past it.
  EXPECT_EQ(offset, quint32(data.size()));
  EXPECT_EQ(records, u32(52));
  EXPECT_EQ(last, 14u) << "EMR_EOF";
  // The text is kept as text.
  EXPECT_TRUE(data.contains(QStringLiteral("Zażółć").toUtf8()) ||
              data.contains(
                  QByteArray(reinterpret_cast<const char*>(QStringLiteral("Zażółć").utf16()), 12)));
}

TEST_F(DocumentExportTest, EmfDialogScalesMapToTheirEntries) {
  TForm_ExportEMF& dialog = ExportEMFDialog();
  EXPECT_EQ(dialog.windowTitle(), "Eksport do metapliku (EMF)");
  EXPECT_EQ(dialog.Scale(), 200) << "set when the dialog is made";
  struct Row {
    double set;
    double read;
  };
  // A scale that is in the list is read back as it was set. 99.6 finds the entry 100, while 120
  // has no entry near it and gives 200, the same value the dialog starts with.
  for (const Row r : {Row{30, 30}, Row{50, 50}, Row{400, 400}, Row{120, 200}, Row{99.6, 100}}) {
    dialog.SetScale(r.set);
    EXPECT_EQ(dialog.Scale(), r.read) << r.set;
    // The spin box holds the index of the list's entry and not the scale, so setting it to 0 below
    // chooses the first entry, 30.
    EXPECT_EQ(dialog.ud_Scale->value(), dialog.c_Scale->currentIndex());
  }
  dialog.ud_Scale->setValue(0);
  EXPECT_EQ(dialog.Scale(), 30);
  EXPECT_EQ(dialog.ExportTo(), et_PageToFile);
  dialog.rb_OneDocToFile->setChecked(true);
  EXPECT_EQ(dialog.ExportTo(), et_OneDocToFile);
}

}  // namespace
}  // namespace app::controls_test

// The generated form resources, over every form version the build
// generated: each project loads into a form document and each print
// definition into the layout engine without an error; every box lies
// inside the page margins, no two boxes overlap and every caption fits its
// box in a font of at least 6 pt; a filled form prints each value on the
// page of its position; on paper, as the layout engine draws it, the boxes
// and the texts keep the margins and clear of each other, the texts at 6 pt
// at least. With VAXO_FORM_PNG_DIR set, the render test also
// writes every page, as the page panel and as the layout engine draw it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

#include "app/document/data/formul_data.h"
#include "app/document/elements/form_labels.h"
#include "app/document/elements/formul_elements.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/source/source_element.h"
#include "app/document/view/formul_panel.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/fields/field_definitions.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/print/print_document.h"
#include "app/layout/print/print_document_viewer.h"
#include "app/layout/print/print_profiles.h"
#include "app/layout/print/print_test_support.h"
#include "app/layout/print/printer_frame.h"
#include "app/print/pdf_export.h"
#include "shared/codepage1250.h"
#include "shared/document_container.h"
#include "support/controls_test_fixture.h"
#include "support/generated_form_files.h"
#include "support/paper_boxes.h"
#include "support/test_paths.h"

namespace app::generated_forms_test {
namespace {

using namespace print_test;

using generated_forms::FormsDir;
using generated_forms::PaperBoxes;
using generated_forms::PrintDefinitionText;
using generated_forms::ProjectDefinition;
using generated_forms::TPaperBox;

QStringList Stems() {
  QStringList stems;
  for (const QString& f : FormsDir().entryList({QStringLiteral("*.PXDEF")}, QDir::Files))
    stems << f.chopped(6);
  return stems;
}

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr int kPageWidth = 2100, kPageHeight = 2970, kMargin = 100;

class GeneratedForms : public controls_test::ControlsTest {};

TEST_F(GeneratedForms, EveryProjectLoadsIntoAFormDocument) {
  const QStringList stems = Stems();
  ASSERT_FALSE(stems.isEmpty()) << vaxo::testpaths::FormsDir();
  for (const QString& stem : stems) {
    SCOPED_TRACE(stem.toStdString());
    QString header;
    const QStringList lines = ProjectDefinition(stem, &header);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(header.startsWith(QStringLiteral(".QRD_V_1.0.0#D=2019-01-02#S=") + stem + "#"));
    EXPECT_TRUE(header.endsWith(QStringLiteral("##")));
    TFormulData doc;
    ASSERT_NO_THROW(doc.LoadProject(lines, fft_QRD, 1));
    EXPECT_GE(doc.PageCount(), 1);
    EXPECT_EQ(doc.ProjectSymbol(), stem);
    EXPECT_GT(doc.FieldList().Count(), 5);
  }
}

TEST_F(GeneratedForms, TheReturnsHaveThePagesOfTheOfficialForms) {
  // The official 2018 paper forms: PIT-37(25) on 4 A4 pages, PIT-36(26) on
  // 10; the spouse's variants as many. The form document and the paper
  // have the same pages.
  const std::map<QString, int> official{{QStringLiteral("PIT37_25"), 4},
                                        {QStringLiteral("PIT37_25_M"), 4},
                                        {QStringLiteral("PIT36_26"), 10},
                                        {QStringLiteral("PIT36_26_M"), 10}};
  for (const auto& [stem, pages] : official) {
    SCOPED_TRACE(stem.toStdString());
    TFormulData doc;
    doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
    EXPECT_EQ(doc.PageCount(), pages);
    TPlexo2VCLFormuls formuls;
    ASSERT_TRUE(formuls.LoadFromStrings(PrintDefinitionText(stem)));
    ASSERT_EQ(formuls.FormulDefCount(), 1);
    EXPECT_EQ(formuls.GetFormulDef(0)->PageDefCount(), pages);
  }
}

TEST_F(GeneratedForms, EveryPrintDefinitionLoadsIntoTheLayoutEngine) {
  for (const QString& stem : Stems()) {
    SCOPED_TRACE(stem.toStdString());
    TPlexo2VCLFormuls formuls;
    EXPECT_TRUE(formuls.LoadFromStrings(PrintDefinitionText(stem)));
    EXPECT_TRUE(formuls.Formuls()->ErrorsList().isEmpty())
        << formuls.Formuls()->ErrorsList().join(QStringLiteral("\n")).toStdString();
    ASSERT_EQ(formuls.FormulDefCount(), 1);
    EXPECT_EQ(formuls.GetFormulDef(0)->Symbol(), stem);
  }
}

// The em of Arial when its cell (ascent + descent) is `cell` units high,
// and the width of a text at that em, as the page panel draws a caption.
struct TArial {
  QFont font{QStringLiteral("Arial")};
  double cellPerEm = 0;
  TArial() {
    font.setPixelSize(1000);
    cellPerEm = QFontMetricsF(font).height() / 1000.0;
  }
  double Em(int cell) const { return cell / cellPerEm; }
  double Width(const QString& text, int cell, bool bold) {
    QFont f = font;
    f.setBold(bold);
    return QFontMetricsF(f).horizontalAdvance(text) * Em(cell) / 1000.0;
  }
};

TEST_F(GeneratedForms, BoxesLieInsideTheMarginsApartAndCaptionsFitAtSixPoints) {
  TArial arial;
  const double sixPoints = 6.0 / 72.0 * 254.0;  // in 0.1 mm
  for (const QString& stem : Stems()) {
    TFormulData doc;
    doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
    std::map<int, std::vector<std::pair<QRect, QString>>> boxes;
    for (int i = 0; i < doc.Elements().Count(); ++i) {
      TSourceElement* e = doc.Elements().GetSource(i);
      const QString where = stem + QStringLiteral(" page %1 ").arg(e->PageNum);
      const QRect r(e->p1(), e->p2());
      const bool box =
          (dynamic_cast<TSourceField*>(e) && !e->Hidden) || dynamic_cast<TSourceCheckBox*>(e);
      if (box) {
        const QString name = where + MakeLongSymbol(e->Symbol(), e->SubSymbol);
        EXPECT_TRUE(r.left() >= kMargin && r.top() >= kMargin &&
                    r.right() <= kPageWidth - kMargin && r.bottom() <= kPageHeight - kMargin)
            << name.toStdString();
        for (const auto& [other, otherName] : boxes[e->PageNum])
          EXPECT_FALSE(other.intersects(r))
              << name.toStdString() << " overlaps " << otherName.toStdString();
        boxes[e->PageNum].push_back({r, name});
      }
      if (dynamic_cast<TSourceText*>(e)) {
        const QString name = where + e->Caption;
        EXPECT_GE(arial.Em(e->Height()), sixPoints) << name.toStdString();
        EXPECT_LE(arial.Width(e->Caption, e->Height(), e->FontWeight >= 700), e->Width())
            << name.toStdString();
        EXPECT_TRUE(r.left() >= kMargin && r.right() <= kPageWidth - kMargin &&
                    r.top() >= kMargin && r.bottom() <= kPageHeight - kMargin)
            << name.toStdString();
      }
    }
    EXPECT_FALSE(boxes.empty()) << stem.toStdString();
  }
}

// Each printed text as the page panel draws it on screen, painted alone:
// its ink stays inside its own box (a pixel of a glyph's overhang allowed),
// at the window's usual scale and at 150 %, so that no caption runs over
// the frame of its position or into the next one.
TEST_F(GeneratedForms, CaptionsStayInsideTheirBoxesAsThePagePanelDrawsThem) {
  for (const double scale : {100.0, 150.0}) {
    for (const QString& stem : Stems()) {
      TFormulData doc;
      doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
      TFormulPanel panel;
      panel.CreateFull = true;
      panel.SetFormulData(&doc);
      panel.SetScale(scale);
      doc.SetActive(true);
      int labels = 0;
      for (int page = 1; page <= doc.PageCount(); ++page) {
        panel.SetActivePage(page);
        panel.CreatePage();
        for (int i = 0; i < panel.Elements().Count(); ++i) {
          auto* element = dynamic_cast<TFormulLabel*>(panel.Elements().GetElement(i));
          if (element == nullptr || element->Text() == nullptr ||
              element->Text()->Caption().trimmed().isEmpty())
            continue;
          TLabelForFormulLabel& label = *element->Text();
          const int pad = 40;
          QImage image(label.Width() + 2 * pad, label.Height() + 2 * pad, QImage::Format_RGB32);
          image.fill(Qt::white);
          {
            QPainter painter(&image);
            painter.translate(pad, pad);
            label.Paint(painter);
          }
          int left = image.width(), right = -1;
          for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
              if (qGray(image.pixel(x, y)) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
              }
          ++labels;
          if (right < 0) continue;
          // The label's box runs from 0 to its width, both included.
          EXPECT_TRUE(left >= pad - 1 && right <= pad + label.Width() + 1)
              << stem.toStdString() << " page " << page << " at " << scale << ": ink " << left - pad
              << ".." << right - pad << " in a box of " << label.Width() << ": "
              << label.Caption().toStdString();
        }
      }
      EXPECT_GT(labels, 0) << stem.toStdString();
    }
  }
}

// The pages of a generated form as the layout engine prints them.
QString PrintToPdf(const QString& stem, const QString& fields, const QString& file, int pages) {
  auto formuls = Load(PrintDefinitionText(stem)
                          .first()
                          .section(QStringLiteral("<root>"), 1)
                          .section(QStringLiteral("</root>"), 0, 0) +
                      QStringLiteral("<DOCDATA ID=\"D1\"><FDS>%1</FDS><FDV>FORMUL3</FDV>"
                                     "<DC>\",\"</DC><TC>\" \"</TC><DTC>-</DTC>%2</DOCDATA>")
                          .arg(stem, fields));
  TPlexo2FormulDefinition* def = formuls->FormulDefinitionBySymbol(stem, QStringLiteral("FORMUL3"));
  TPlexo2VCLPrintDocument document;
  auto* pdf = new TKELT2LIBPDFPrinter;
  pdf->SetPDFFileName(file);
  document.SetPrinter(pdf);
  document.SetFormuls(formuls.get());
  TPagesSetup setup;
  TPagesToPrint toPrint;
  for (int p = 0; p < pages; ++p) {
    const int s = setup.New();
    setup.SetFormulDataID(s, QStringLiteral("D1"));
    setup.SetFormulDefSymbol(s, stem);
    setup.SetFormulDefVersion(s, QStringLiteral("FORMUL3"));
    setup.SetPageScaleMethod(s, psm_orginal);
    setup.SetPageDefID(s, 0, def && p < def->PageDefCount() ? def->PageDef(p)->ID() : 0);
    toPrint.push_back({p + 1, s, s, false, false});
  }
  document.SetPagesSetup(setup);
  document.SetPagesToPrint(toPrint);
  // Both layers of the form, as the print window prints them unless told.
  document.SetVisibleLayersSymbols(QStringLiteral("\"tl\",\"dt\""));
  EXPECT_TRUE(document.PrintPagesToPrinter());
  return pdf->LastFileName();
}

// --- on paper ------------------------------------------------------------------------------

// A word's box in 0.01 mm, a little inside the glyphs' own box (pdftotext
// gives each glyph its whole cell, ascent to descent).
QRectF WordRect(const Word& w) {
  const double u = 2540.0 / 72.0;
  return QRectF(QPointF(w.xMin * u, w.yMin * u), QPointF(w.xMax * u, w.yMax * u))
      .adjusted(5, 5, -5, -5);
}

TEST_F(GeneratedForms, OnPaperBoxesAndTheDrawnTextsLieInsideTheMarginsApartAtSixPoints) {
  // The texts as the layout engine draws them, read back from its PDF:
  // inside the margins, at least 6 pt, clear of every box and of every
  // other text; the boxes inside the margins and apart.
  for (const QString& stem : Stems()) {
    SCOPED_TRACE(stem.toStdString());
    TFormulData doc;
    doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
    const std::vector<TPaperBox> boxes = PaperBoxes(stem);
    ASSERT_FALSE(boxes.empty());
    std::map<int, std::vector<const TPaperBox*>> byPage;
    for (const TPaperBox& b : boxes) {
      EXPECT_TRUE(b.r.left() >= kMargin * 10 && b.r.top() >= kMargin * 10 &&
                  b.r.right() <= (kPageWidth - kMargin) * 10 &&
                  b.r.bottom() <= (kPageHeight - kMargin) * 10)
          << b.name.toStdString();
      for (const TPaperBox* other : byPage[b.page])
        EXPECT_FALSE(other->r.intersects(b.r))
            << b.name.toStdString() << " overlaps " << other->name.toStdString();
      byPage[b.page].push_back(&b);
    }
    QTemporaryDir dir;
    const QString file =
        PrintToPdf(stem, {}, dir.filePath(stem + QStringLiteral(".pdf")), doc.PageCount());
    const std::vector<Word> words = PdfWords(file);
    ASSERT_GT(words.size(), 20u);
    // Arial's cell, ascent to descent, is 1.117 em; 6 pt less a rounding.
    constexpr double kSixPointCell = 6.0 * 1.117 - 0.1;
    for (std::size_t i = 0; i < words.size(); ++i) {
      const Word& w = words[i];
      const QString name = QStringLiteral("page %1 \"%2\"").arg(w.page).arg(w.text);
      const QRectF r = WordRect(w);
      EXPECT_GE(w.yMax - w.yMin, kSixPointCell) << name.toStdString();
      EXPECT_TRUE(r.left() >= kMargin * 10 && r.top() >= kMargin * 10 &&
                  r.right() <= (kPageWidth - kMargin) * 10 &&
                  r.bottom() <= (kPageHeight - kMargin) * 10)
          << name.toStdString();
      for (const TPaperBox* b : byPage[w.page])
        EXPECT_FALSE(r.intersects(QRectF(b->r)))
            << name.toStdString() << " on " << b->name.toStdString();
      for (std::size_t k = i + 1; k < words.size(); ++k)
        if (words[k].page == w.page && r.intersects(WordRect(words[k])))
          ADD_FAILURE() << name.toStdString() << " overlaps \"" << words[k].text.toStdString()
                        << "\"";
    }
  }
}

// Fills every printed amount of a generated form with a number of złoty of
// its own, 100 + its field number, and 37 grosze ("110,37" for field 10),
// prints the form and finds each on the page of its position.
void ExpectAmountsOnTheirPages(const QString& stem) {
  SCOPED_TRACE(stem.toStdString());
  TFormulData doc;
  doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
  QString fields;
  std::map<QString, int> expected;
  for (int i = 0; i < doc.Elements().Count(); ++i) {
    auto* f = dynamic_cast<TSourceField*>(doc.Elements().GetSource(i));
    if (!f || f->Hidden || f->FieldType() != dt_Currency || f->Decimal != 2) continue;
    const int n = f->Symbol().toInt();
    fields += Amount(f->Symbol(), QStringLiteral("%1.37").arg(100 + n));
    expected[QStringLiteral("%1,37").arg(100 + n)] = f->PageNum;
  }
  ASSERT_GT(expected.size(), 5u);
  QTemporaryDir dir;
  const QString file =
      PrintToPdf(stem, fields, dir.filePath(stem + QStringLiteral(".pdf")), doc.PageCount());
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(PdfPageCount(file), doc.PageCount());
  const std::vector<Word> words = PdfWords(file);
  for (const auto& [text, page] : expected) {
    const Word* w = FindWord(words, text);
    ASSERT_NE(w, nullptr) << text.toStdString();
    EXPECT_EQ(w->page, page) << text.toStdString();
  }
}

TEST_F(GeneratedForms, FilledAmountsPrintOnThePagesOfTheirPositions) {
  // PIT/D and PIT-37, the lump-sum and flat-rate returns, whose positions
  // run over four pages each, PIT/CFC and the health declarations.
  for (const char* stem :
       {"PITD_27", "PIT37_25", "P28_21", "P36L_15", "PCFC_2", "PIT16A_9B", "PIT19A_8B"}) {
    ASSERT_TRUE(Stems().contains(QString::fromLatin1(stem))) << stem;
    ExpectAmountsOnTheirPages(QString::fromLatin1(stem));
  }
}

TEST_F(GeneratedForms, FilledAmountsOfTheBusinessAnnexesPrintOnThePagesOfTheirPositions) {
  // The annexes whose amounts a PIT-36 takes, each over more than one page
  // or with amounts in repeated blocks.
  for (const char* stem : {"PITB_16", "PITZ_7", "PITZG_6", "PITBR_3", "PITM_7C", "PITDS_3",
                           "PITMIT_1", "SSER_5A", "SERA_3A"})
    ExpectAmountsOnTheirPages(QString::fromLatin1(stem));
}

// The place of a printed position of a project, in 0.1 mm on its page.
const TSourceElement* Place(const TFormulData& doc, const QString& symbol,
                            const QString& sub = {}) {
  for (int i = 0; i < doc.Elements().Count(); ++i) {
    const TSourceElement* e = doc.Elements().GetSource(i);
    const bool box =
        dynamic_cast<const TSourceField*>(e) || dynamic_cast<const TSourceCheckBox*>(e);
    if (box && e->Symbol() == symbol && e->SubSymbol == sub) return e;
  }
  return nullptr;
}

TEST_F(GeneratedForms, ThePITOPrintsItsSixChildrenTogetherOnItsFourthPage) {
  // The official PIT/O(23) has four A4 pages: parts A and B, part C, part D
  // and part E with its six children. The form document gives each child
  // the month boxes of both spouses, for which the screen takes two pages
  // more; on paper the months are left off and the children stand one
  // below another on the fourth page, so that no page of empty children is
  // printed.
  const QString stem = QStringLiteral("PITO_23");
  TFormulData doc;
  doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
  EXPECT_EQ(doc.PageCount(), 6);
  TPlexo2VCLFormuls formuls;
  ASSERT_TRUE(formuls.LoadFromStrings(PrintDefinitionText(stem)));
  ASSERT_EQ(formuls.FormulDefCount(), 1);
  EXPECT_EQ(formuls.GetFormulDef(0)->PageDefCount(), 4);
  std::map<QString, TPaperBox> paper;
  for (const TPaperBox& b : PaperBoxes(stem)) paper.emplace(b.symbol, b);
  int below = 0;
  for (int child = 1; child <= 6; ++child) {
    SCOPED_TRACE(child);
    // PESEL, name, surname, date of birth, the months of each spouse and
    // the relief of each: fields 151 ... 158 of the first child, 161 ...
    // of the second.
    for (int position = 1; position <= 8; ++position) {
      const QString symbol = QString::number(141 + 10 * child + position - 1);
      const auto it = paper.find(symbol);
      ASSERT_NE(it, paper.end()) << symbol.toStdString();
      EXPECT_EQ(it->second.page, 4) << symbol.toStdString();
      EXPECT_GE(it->second.r.top(), below) << symbol.toStdString();
    }
    below = paper.at(QString::number(148 + 10 * child)).r.bottom();
    // The month boxes stay in the document, on the screen page of their
    // child (two children a page from the fourth on).
    const TSourceElement* months =
        Place(doc, QString::number(2145 + 10 * child), QStringLiteral("1"));
    ASSERT_NE(months, nullptr);
    EXPECT_EQ(months->PageNum, 4 + (child - 1) / 2);
    EXPECT_FALSE(paper.count(QString::number(2145 + 10 * child)));
  }
  // Parts A to D keep their pages.
  EXPECT_EQ(paper.at(QStringLiteral("1")).page, 1);
}

TEST_F(GeneratedForms, AFilledPIT37PrintsItsTextsAndIdInTheirBoxes) {
  const QString stem = QStringLiteral("PIT37_25");
  TFormulData doc;
  doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
  ASSERT_EQ(doc.ProjectSymbol(), stem);
  // 1 the PESEL in character cells, 9 the tax office, 11 and 12 the
  // taxpayer's names (page 1), 124 an amount of the last page.
  const QString fields = Value(QStringLiteral("1"), QStringLiteral("85010112345")) +
                         Value(QStringLiteral("9"), QStringLiteral("Pierwszy Urząd Skarbowy")) +
                         Value(QStringLiteral("11"), QStringLiteral("KOWALSKA")) +
                         Value(QStringLiteral("12"), QStringLiteral("ANNA")) +
                         Amount(QStringLiteral("124"), QStringLiteral("1234.56"));
  QTemporaryDir dir;
  const QString file =
      PrintToPdf(stem, fields, dir.filePath(stem + QStringLiteral(".pdf")), doc.PageCount());
  ASSERT_TRUE(QFile::exists(file));
  const std::vector<Word> words = PdfWords(file);
  const struct {
    const char* symbol;
    const char* text;
  } printed[] = {{"1", "85010112345"},
                 {"9", "Pierwszy Urząd Skarbowy"},
                 {"11", "KOWALSKA"},
                 {"12", "ANNA"},
                 {"124", "1 234,56"}};
  for (const auto& c : printed) {
    SCOPED_TRACE(c.symbol);
    const TSourceElement* box = Place(doc, QString::fromLatin1(c.symbol));
    ASSERT_NE(box, nullptr);
    // The words that start inside the box, where the form document sets
    // the value too (a point of leeway for the glyphs' own edges), left to
    // right: an identifier comes out a character a cell.
    std::vector<const Word*> inside;
    for (const Word& w : words)
      if (w.page == box->PageNum && w.xMin >= Points(box->p1().x() * 10) - 1 &&
          w.xMin <= Points(box->p2().x() * 10) && w.yMin >= Points(box->p1().y() * 10) - 4 &&
          w.yMin <= Points(box->p2().y() * 10))
        inside.push_back(&w);
    std::sort(inside.begin(), inside.end(),
              [](const Word* a, const Word* b) { return a->xMin < b->xMin; });
    QString text;
    for (const Word* w : inside) text += w->text;
    EXPECT_EQ(text, QString::fromUtf8(c.text).remove(u' '));
  }
}

// The words of a page that start inside a box, left to right.
std::vector<Word> WordsInBox(const std::vector<Word>& words, const TSourceElement& box) {
  std::vector<Word> inside;
  for (const Word& w : words)
    if (w.page == box.PageNum && w.xMin >= Points(box.p1().x() * 10) - 1 &&
        w.xMin <= Points(box.p2().x() * 10) && w.yMin >= Points(box.p1().y() * 10) - 4 &&
        w.yMin <= Points(box.p2().y() * 10))
      inside.push_back(w);
  std::sort(inside.begin(), inside.end(),
            [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
  return inside;
}

TEST_F(GeneratedForms, AnAmountHasItsGroszeBehindTheDividerAndItsZlotyBeforeIt) {
  const QString stem = QStringLiteral("PIT37_25");
  TFormulData doc;
  doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
  const auto* box = dynamic_cast<const TSourceField*>(Place(doc, QStringLiteral("124")));
  ASSERT_NE(box, nullptr);
  // The box is a row of digit cells; the grosze cell is its last two.
  ASSERT_GT(box->MaxChars, 4);
  const double cell = Points((box->p2().x() - box->p1().x()) * 10) / box->MaxChars;
  const double right = Points(box->p2().x() * 10);
  const double divider = right - 2 * cell;
  QTemporaryDir dir;

  // On screen: the page panel, here painting the program's own PDF.
  doc.SetFieldValue(QStringLiteral("124"), QString(), QStringLiteral("1234,56"));
  doc.SetActive(true);
  const QString screen = dir.filePath(QStringLiteral("ekran.pdf"));
  ASSERT_TRUE(WritePDFPages(&doc, nullptr, {&doc}, wte_OneDoc, false, false, screen));
  std::vector<Word> cells = WordsInBox(PdfWords(screen), *box);
  QStringList digits;
  for (const Word& w : cells) digits << w.text;
  ASSERT_EQ(digits.join(QString()), QStringLiteral("123456")) << digits.join(u'|').toStdString();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const double middle = (cells[i].xMin + cells[i].xMax) / 2;
    if (i + 2 >= cells.size()) {
      EXPECT_GT(middle, divider) << cells[i].text.toStdString();  // 5 and 6: grosze
    } else {
      EXPECT_LT(cells[i].xMax, divider) << cells[i].text.toStdString();
    }
  }
  // The last digit in the last cell: right-aligned by cells, not by text.
  EXPECT_NEAR((cells.back().xMin + cells.back().xMax) / 2, right - cell / 2, cell / 4);

  // On paper: the layout engine aligns the amount on its decimal comma,
  // the comma at the divider and the grosze in their cell behind it.
  const QString paper = PrintToPdf(stem, Amount(QStringLiteral("124"), QStringLiteral("1234.56")),
                                   dir.filePath(QStringLiteral("papier.pdf")), doc.PageCount());
  const std::vector<Word> printed = WordsInBox(PdfWords(paper), *box);
  QString joined;
  for (const Word& w : printed) joined += w.text;
  EXPECT_EQ(joined, QStringLiteral("1234,56"));
  ASSERT_FALSE(printed.empty());
  const Word& last = printed.back();
  ASSERT_TRUE(last.text.endsWith(QStringLiteral(",56"))) << last.text.toStdString();
  EXPECT_LT(last.xMin, divider);
  EXPECT_GT(last.xMax, divider);
  // The grosze start at the divider and end well inside their cell, not at
  // the box's edge as a right-aligned text would (1 mm inside it).
  EXPECT_GT(right - last.xMax, Points(180));
}

// A page of a printed PDF in grey, as poppler draws it at `dpi`.
QImage PdfPageImage(const QString& pdf, int page, int dpi, const QString& base) {
  const QString n = QString::number(page);
  Run(QStringLiteral("pdftoppm"),
      {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), n,
       QStringLiteral("-l"), n, QStringLiteral("-singlefile"), pdf, base});
  return QImage(base + QStringLiteral(".pgm"));
}

// The darkest pixel of the middle of a box (in 0.1 mm), away from its frame.
int DarkestInTheMiddle(const QImage& page, const QRect& box, int dpi) {
  const double scale = dpi / 254.0;
  const QPoint middle(static_cast<int>((box.left() + box.right()) / 2.0 * scale),
                      static_cast<int>((box.top() + box.bottom()) / 2.0 * scale));
  int darkest = 255;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      darkest = std::min(darkest, qGray(page.pixel(middle + QPoint(dx, dy))));
  return darkest;
}

TEST_F(GeneratedForms, ATickedBoxPrintsItsMarkAndAnUntickedOneStaysBlank) {
  const QString stem = QStringLiteral("PIT37_25");
  TFormulData doc;
  doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
  ASSERT_EQ(doc.ProjectSymbol(), stem);
  // A group's value is one digit a box, the box of option k at place k,
  // under the group's number: 6 option 1 ("indywidualnie"), 10 option 2
  // ("korekta zeznania"), 7 its one box; 8 left empty.
  const QString bits = QStringLiteral(
      "<B S=\"6\"><V>1</V></B><B S=\"10\"><V>01</V></B>"
      "<B S=\"7\"><V>1</V></B>");
  QTemporaryDir dir;
  const QString file =
      PrintToPdf(stem, bits, dir.filePath(stem + QStringLiteral(".pdf")), doc.PageCount());
  ASSERT_TRUE(QFile::exists(file));
  constexpr int kDpi = 150;
  const struct {
    const char* symbol;
    const char* option;
    bool ticked;
  } boxes[] = {{"6", "1", true},   {"6", "2", false}, {"6", "3", false}, {"6", "4", false},
               {"10", "1", false}, {"10", "2", true}, {"7", "1", true},  {"8", "1", false}};
  std::map<int, QImage> pages;
  for (const auto& b : boxes) {
    const QString name =
        QStringLiteral("%1/%2").arg(QString::fromLatin1(b.symbol), QString::fromLatin1(b.option));
    SCOPED_TRACE(name.toStdString());
    const TSourceElement* box =
        Place(doc, QString::fromLatin1(b.symbol), QString::fromLatin1(b.option));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(dynamic_cast<const TSourceCheckBox*>(box), nullptr);
    QImage& page = pages[box->PageNum];
    if (page.isNull())
      page = PdfPageImage(file, box->PageNum, kDpi,
                          dir.filePath(QStringLiteral("page%1").arg(box->PageNum)));
    ASSERT_FALSE(page.isNull());
    const int darkest = DarkestInTheMiddle(page, QRect(box->p1(), box->p2()), kDpi);
    if (b.ticked)
      EXPECT_LT(darkest, 128);
    else
      EXPECT_GT(darkest, 230);
  }
}

// The longest unbroken line of ink across a word, as a share of the word's
// width: a strike runs through the whole word somewhere in its middle half,
// the letters alone (a bar of an E, a hyphen) only through a part of it.
double LongestInkAcross(const QImage& page, const Word& w, int dpi) {
  const double scale = dpi / 72.0;
  const double h = w.yMax - w.yMin;
  const int top = static_cast<int>((w.yMin + h / 4) * scale);
  const int bottom = static_cast<int>((w.yMax - h / 4) * scale);
  const int left = static_cast<int>(w.xMin * scale);
  const int right = static_cast<int>(w.xMax * scale);
  int longest = 0;
  for (int y = top; y <= bottom; ++y) {
    int run = 0;
    for (int x = left; x <= right; ++x) {
      run = qGray(page.pixel(x, y)) < 160 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return right > left ? double(longest) / (right - left + 1) : 0;
}

TEST_F(GeneratedForms, ATickedStrikeOutCrossesOutItsWordOnPaper) {
  // Position 1 is a PESEL (its "NIP" struck out, 201), position 2 a NIP
  // (its "PESEL" struck out, 204); 202 and 203 stay unticked.
  for (const QString& stem : {QStringLiteral("PIT37_25"), QStringLiteral("PIT36_26")}) {
    SCOPED_TRACE(stem.toStdString());
    const bool pit36 = stem.startsWith(QStringLiteral("PIT36"));
    const QString bits = pit36
                             ? QStringLiteral(
                                   "<B S=\"511\"><V>1</V></B><B S=\"514\"><V>1</V></B>"
                                   "<B S=\"519\"><V>1</V></B>")
                             : QStringLiteral("<B S=\"201\"><V>1</V></B><B S=\"204\"><V>1</V></B>");
    TFormulData doc;
    doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
    QTemporaryDir dir;
    const QString file =
        PrintToPdf(stem, bits, dir.filePath(stem + QStringLiteral(".pdf")), doc.PageCount());
    ASSERT_TRUE(QFile::exists(file));
    constexpr int kDpi = 150;
    const QImage page = PdfPageImage(file, 1, kDpi, dir.filePath(QStringLiteral("page1")));
    ASSERT_FALSE(page.isNull());
    std::map<QString, std::vector<const Word*>> found;
    const std::vector<Word> words = PdfWords(file);
    for (const Word& w : words)
      if (w.page == 1) found[w.text].push_back(&w);
    // The first of each word is position 1's, the second position 2's.
    ASSERT_GE(found[QStringLiteral("NIP")].size(), 2u);
    ASSERT_GE(found[QStringLiteral("PESEL")].size(), 2u);
    const struct {
      const Word* word;
      bool struck;
      const char* what;
    } cases[] = {
        {found[QStringLiteral("NIP")][0], true, "NIP of position 1"},
        {found[QStringLiteral("PESEL")][0], false, "PESEL of position 1"},
        {found[QStringLiteral("NIP")][1], false, "NIP of position 2"},
        {found[QStringLiteral("PESEL")][1], true, "PESEL of position 2"},
    };
    for (const auto& c : cases) {
      const double ink = LongestInkAcross(page, *c.word, kDpi);
      if (c.struck)
        EXPECT_GT(ink, 0.85) << c.what;
      else
        EXPECT_LT(ink, 0.5) << c.what;
    }
    if (pit36) {
      // "PIT-36" crossed out in the form's symbol: the return of an
      // enterprise in succession; "PIT-36S" stays.
      const Word* symbol = FindWord(words, QStringLiteral("PIT-36/PIT-36S"));
      ASSERT_NE(symbol, nullptr);
      Word first = *symbol, second = *symbol;
      const double half = (symbol->xMax - symbol->xMin) * 6.0 / 14.0;
      first.xMax = symbol->xMin + half;
      second.xMin = symbol->xMin + half + (symbol->xMax - symbol->xMin) / 14.0;
      EXPECT_GT(LongestInkAcross(page, first, kDpi), 0.85);
      EXPECT_LT(LongestInkAcross(page, second, kDpi), 0.5);
    }
  }
}

// The field symbols of a print definition, as the layout engine reads them.
QStringList PrintedSymbols(const QString& stem) {
  TPlexo2VCLFormuls formuls;
  formuls.LoadFromStrings(PrintDefinitionText(stem));
  QStringList symbols;
  if (formuls.FormulDefCount() != 1) return symbols;
  TPlexo2FormulDesign* design = formuls.GetFormulDef(0)->FormulDesign();
  if (!design || !design->FieldsDefinitions()) return symbols;
  for (int i = 0; i < design->FieldsDefinitions()->Count(); ++i)
    symbols << design->FieldsDefinitions()->GetFieldDefinition(i)->Symbol();
  return symbols;
}

// The program's own positions (the strike-outs of a caption, the library's
// sub-positions numbered from 1000 on) and the values kept without a place
// on paper stay in the form document and out of the print definition.
TEST_F(GeneratedForms, TheProgramsOwnPositionsStayInTheDocumentAndOffThePaper) {
  // Some forms have none (ORD-ZU, SPR/MT, the receipts): the forms together
  // must have some, and the returns have theirs (below).
  int keptInAll = 0;
  for (const QString& stem : Stems()) {
    SCOPED_TRACE(stem.toStdString());
    TFormulData doc;
    doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
    const QStringList printed = PrintedSymbols(stem);
    ASSERT_FALSE(printed.isEmpty());
    int kept = 0;
    for (int i = 0; i < doc.Elements().Count(); ++i) {
      const TSourceElement* e = doc.Elements().GetSource(i);
      const bool hidden = dynamic_cast<const TSourceField*>(e) && e->Hidden;
      const bool subPosition =
          dynamic_cast<const TSourceCheckBox*>(e) && e->Symbol().toInt() >= 1000;
      if (!hidden && !subPosition) continue;
      ++kept;
      EXPECT_FALSE(printed.contains(e->Symbol())) << e->Symbol().toStdString();
      EXPECT_FALSE(printed.contains(e->Symbol() + u'/' + e->SubSymbol))
          << e->Symbol().toStdString();
    }
    keptInAll += kept;
    // A return always has its document number and sub-positions.
    if (stem.startsWith(QStringLiteral("PIT3"))) {
      EXPECT_GT(kept, 0);
    }
  }
  EXPECT_GT(keptInAll, 0);
  // PIT-37: the NIP/PESEL strike-outs 201 to 204, the employment groups of
  // 36 (36b: field 2036) and the taxpayer's marital box (11a: 1011) are
  // check boxes of the document; the document number 600 and the
  // sub-position 36a (1036) hidden fields, 36a on the box of 36. On paper
  // stand the boxes and groups of the form: 1, 6, 10, 36.
  const QString stem = QStringLiteral("PIT37_25");
  TFormulData doc;
  doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
  const QStringList printed = PrintedSymbols(stem);
  for (const char* symbol : {"201", "202", "203", "204", "2036", "1011"}) {
    const QString s = QString::fromLatin1(symbol);
    const TSourceElement* box = Place(doc, s, QStringLiteral("1"));
    ASSERT_NE(box, nullptr) << symbol;
    EXPECT_NE(dynamic_cast<const TSourceCheckBox*>(box), nullptr) << symbol;
    // A strike-out reaches the paper only as the strike through its word
    // (ATickedStrikeOutCrossesOutItsWordOnPaper); no box, no caption.
    const bool strikeOut = s.toInt() < 1000;
    EXPECT_EQ(printed.contains(s + QStringLiteral("/1")), strikeOut) << symbol;
  }
  for (const char* symbol : {"600", "1036"}) {
    const TSourceElement* field = Place(doc, QString::fromLatin1(symbol));
    ASSERT_NE(field, nullptr) << symbol;
    EXPECT_TRUE(field->Hidden) << symbol;
    EXPECT_FALSE(printed.contains(QString::fromLatin1(symbol))) << symbol;
  }
  const TSourceElement* box36 = Place(doc, QStringLiteral("36"));
  const TSourceElement* sub36a = Place(doc, QStringLiteral("1036"));
  ASSERT_TRUE(box36 && sub36a);
  EXPECT_EQ(sub36a->PageNum, box36->PageNum);
  EXPECT_TRUE(QRect(box36->p1(), box36->p2())
                  .adjusted(-10, -10, 10, 10)
                  .contains(QRect(sub36a->p1(), sub36a->p2())));
  for (const char* symbol : {"1", "6", "10", "36"})
    EXPECT_TRUE(printed.contains(QString::fromLatin1(symbol))) << symbol;
  const QString text = PrintDefinitionText(stem).first();
  for (const char* caption : {"Skreślenie w poz. 1", "Liczba stosunków pracy"})
    EXPECT_FALSE(text.contains(QString::fromUtf8(caption))) << caption;
}

// The tax office's own boxes at the head of a return: the document's
// number and its status, each numbered and captioned over a shaded input
// (the paper form's dark field), not a bare line of text.
TEST_F(GeneratedForms, TheNumberAndStatusOfTheDocumentHaveTheirShadedBoxes) {
  const struct {
    const char* stem;
    int number;  // the printed number of "Nr dokumentu"; "Status" follows
  } forms[] = {{"PIT37_25", 3},  {"PIT36_26", 3}, {"ORZU_2B", 3},  {"PIT38_13", 2},
               {"PIT39_9", 2},   {"P28_21", 2},   {"P36L_15", 2},  {"PIT16A_9B", 2},
               {"PIT19A_8B", 2}, {"PITOP_1B", 2}, {"PITMIT_1", 2}, {"PITBR_3", 2},
               {"PITTP_2", 2},   {"PCFC_2", 2},   {"SSER_5A", 2},  {"SSEA_2", 2},
               {"Zap3_5", 2},    {"SPROF_1", 2}};
  for (const auto& f : forms) {
    const QString stem = QString::fromLatin1(f.stem);
    SCOPED_TRACE(f.stem);
    TFormulData doc;
    doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
    std::vector<const TSourceElement*> shaded;
    for (int i = 0; i < doc.Elements().Count(); ++i)
      if (const auto* b = dynamic_cast<const TSourceBackground*>(doc.Elements().GetSource(i)))
        shaded.push_back(b);
    const QString captions[] = {QStringLiteral("%1. Nr dokumentu").arg(f.number),
                                QStringLiteral("%1. Status").arg(f.number + 1)};
    for (const QString& caption : captions) {
      const TSourceElement* text = nullptr;
      for (int i = 0; i < doc.Elements().Count(); ++i) {
        const TSourceElement* e = doc.Elements().GetSource(i);
        if (dynamic_cast<const TSourceText*>(e) && e->Caption == caption) text = e;
        // No line of small print stands in for the boxes.
        if (dynamic_cast<const TSourceText*>(e)) {
          EXPECT_FALSE(e->Caption.contains(QStringLiteral("Nr dokumentu ")))
              << e->Caption.toStdString();
        }
      }
      ASSERT_NE(text, nullptr) << caption.toStdString();
      EXPECT_EQ(text->PageNum, 1);
      // Its input: a shaded area just below the caption, under its first
      // letters.
      const bool boxed = std::any_of(shaded.begin(), shaded.end(), [&](const TSourceElement* b) {
        return b->PageNum == 1 && b->p1().y() >= text->p2().y() &&
               b->p1().y() - text->p2().y() <= 10 && b->p1().x() <= text->p1().x() &&
               b->p2().x() > text->p1().x() + 100;
      });
      EXPECT_TRUE(boxed) << caption.toStdString();
    }
  }
}

TEST_F(GeneratedForms, HeadingsKeepTheLettersOfArticleNumbersInLowerCase) {
  // "ART. 30b UST. 1", "ART. 29, 30 I 30a", "UST. 3c", as the official forms
  // print them in their upper-case headings.
  const QRegularExpression upper(QStringLiteral(R"((?:ART\.|UST\.|,|I) \d+[A-Z]\b)"));
  for (const QString& stem : Stems()) {
    TFormulData doc;
    doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
    for (int i = 0; i < doc.Elements().Count(); ++i) {
      const TSourceElement* e = doc.Elements().GetSource(i);
      if (dynamic_cast<const TSourceText*>(e)) {
        EXPECT_FALSE(upper.match(e->Caption).hasMatch())
            << stem.toStdString() << ": " << e->Caption.toStdString();
      }
    }
  }
  TFormulData pit38;
  pit38.LoadProject(ProjectDefinition(QStringLiteral("PIT38_13")), fft_QRD, 1);
  QString headings;
  for (int i = 0; i < pit38.Elements().Count(); ++i)
    if (const auto* t = dynamic_cast<const TSourceText*>(pit38.Elements().GetSource(i)))
      headings += t->Caption + u' ';
  EXPECT_TRUE(headings.contains(QStringLiteral("MOWA W ART. 30b UST. 1 USTAWY")));
}

TEST_F(GeneratedForms, EveryAmountBoxHoldsSevenDigitsOfZlotyAndTheGrosze) {
  // 1 234 567,89 zł: seven digit cells before the divider, two behind it.
  for (const QString& stem : Stems()) {
    TFormulData doc;
    doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
    for (int i = 0; i < doc.Elements().Count(); ++i) {
      auto* f = dynamic_cast<TSourceField*>(doc.Elements().GetSource(i));
      if (!f || f->Hidden || f->FieldType() != dt_Currency || f->Decimal != 2) continue;
      EXPECT_GE(f->MaxChars, 9) << stem.toStdString() << " " << f->Symbol().toStdString();
    }
  }
}

// The glyphs of an amount (digits, blanks, the comma) printed on a page
// within a row's height of a box (in 0.01 mm) and across it or up to
// 7 mm right of it, left to right.
std::vector<Word> AmountWordsNear(const std::vector<Word>& words, int page, const QRect& box) {
  static const QRegularExpression amount(QStringLiteral("^[0-9 ,\\x{00A0}]+$"));
  std::vector<Word> near;
  for (const Word& w : words)
    if (w.page == page && amount.match(w.text).hasMatch() && w.xMax > Points(box.left()) &&
        w.xMin < Points(box.right()) + 20 && w.yMax > Points(box.top()) &&
        w.yMin < Points(box.bottom()))
      near.push_back(w);
  std::sort(near.begin(), near.end(), [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
  return near;
}

TEST_F(GeneratedForms, AmountsStandInsideTheirBoxesOnScreenAndOnPaper) {
  // Whole złoty (PIT-38 28 and 32, PIT-36 201) and a seven-digit amount
  // with grosze (PIT-36 53, one of six amounts of a row): every glyph
  // inside the frame, the last one clear of its right border, as the page
  // panel draws it (its PDF) and as the layout engine prints it.
  const struct {
    const char* stem;
    const char* symbol;
    const char* value;   // as the field holds it
    const char* digits;  // the glyphs, blanks and commas left out
  } cases[] = {{"PIT38_13", "28", "1234567", "1234567"},
               {"PIT38_13", "32", "234567", "234567"},
               {"PIT36_26", "201", "1234567", "1234567"},
               {"PIT36_26", "53", "1234567.89", "123456789"}};
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString stem = QString::fromLatin1(c.stem);
    const QString symbol = QString::fromLatin1(c.symbol);
    SCOPED_TRACE(std::string(c.stem) + " " + c.symbol);
    TFormulData doc;
    doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
    const TSourceElement* box = Place(doc, symbol);
    ASSERT_NE(box, nullptr);
    const auto expectInside = [&](const std::vector<Word>& words, const QRect& r,
                                  const char* where) {
      QString text;
      for (const Word& w : words) {
        text += w.text;
        EXPECT_GE(w.xMin, Points(r.left())) << where << " " << w.text.toStdString();
        // Half a point of air before the frame's line.
        EXPECT_LE(w.xMax, Points(r.right()) - 0.5) << where << " " << w.text.toStdString();
      }
      text.remove(u',').remove(u' ').remove(QChar(0xA0));
      EXPECT_EQ(text, QString::fromLatin1(c.digits)) << where;
    };
    doc.SetFieldValue(symbol, QString(), QString::fromLatin1(c.value).replace(u'.', u','));
    doc.SetActive(true);
    const QString screen = dir.filePath(stem + symbol + QStringLiteral("_ekran.pdf"));
    ASSERT_TRUE(WritePDFPages(&doc, nullptr, {&doc}, wte_OneDoc, false, false, screen));
    const QRect onScreen(box->p1() * 10, box->p2() * 10);
    expectInside(AmountWordsNear(PdfWords(screen), box->PageNum, onScreen), onScreen, "on screen");
    // On paper the box may stand higher: the program's own rows are left out.
    const QString paper =
        PrintToPdf(stem, Amount(symbol, QString::fromLatin1(c.value)),
                   dir.filePath(stem + symbol + QStringLiteral("_papier.pdf")), doc.PageCount());
    const std::vector<TPaperBox> boxes = PaperBoxes(stem);
    const auto printed = std::find_if(boxes.begin(), boxes.end(), [&](const TPaperBox& b) {
      return b.name.endsWith(u' ' + symbol);
    });
    ASSERT_NE(printed, boxes.end());
    expectInside(AmountWordsNear(PdfWords(paper), printed->page, printed->r), printed->r,
                 "on paper");
  }
}

TEST_F(GeneratedForms, TheDividerOfZlotyAndGroszeEndsInsideItsBox) {
  // The page panel draws a vertical line from half its pen below its top
  // to half a pen below its end: the divider ends a pen's width above the
  // bottom of its amount's frame, so that it does not run out of it.
  for (const QString& stem : Stems()) {
    TFormulData doc;
    doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
    std::vector<const TSourceField*> amounts;
    for (int i = 0; i < doc.Elements().Count(); ++i)
      if (auto* f = dynamic_cast<const TSourceField*>(doc.Elements().GetSource(i));
          f && !f->Hidden && f->FieldType() == dt_Currency && f->Decimal == 2)
        amounts.push_back(f);
    for (int i = 0; i < doc.Elements().Count(); ++i) {
      const auto* l = dynamic_cast<const TSourceLine*>(doc.Elements().GetSource(i));
      if (!l || l->p1().x() != l->p2().x()) continue;
      for (const TSourceField* f : amounts) {
        if (f->PageNum != l->PageNum || l->p1().x() <= f->p1().x() || l->p1().x() >= f->p2().x() ||
            l->p1().y() < f->p1().y() - 5 || l->p1().y() > f->p2().y())
          continue;
        EXPECT_LE(std::max(l->p1().y(), l->p2().y()) + l->PenWidth, f->p2().y() + 1)
            << stem.toStdString() << " " << f->Symbol().toStdString();
      }
    }
  }
}

TEST_F(GeneratedForms, APIT36LPageIsFilledBeforeTheNextBegins) {
  // The parts follow each other as on the official form: no page ends
  // with a blank quarter before a part that would have fitted.
  TFormulData doc;
  doc.LoadProject(ProjectDefinition(QStringLiteral("P36L_15")), fft_QRD, 1);
  ASSERT_GE(doc.PageCount(), 2);
  std::map<int, int> lowest;
  for (int i = 0; i < doc.Elements().Count(); ++i) {
    const TSourceElement* e = doc.Elements().GetSource(i);
    if (dynamic_cast<const TSourceSheet*>(e) || e->Hidden) continue;
    lowest[e->PageNum] = std::max(lowest[e->PageNum], e->p2().y());
  }
  for (int page = 1; page < doc.PageCount(); ++page)
    EXPECT_GE(lowest[page], kPageHeight - kMargin - 250) << "page " << page;
}

TEST_F(GeneratedForms, ThePrintWindowListsTheBackgroundAndTheDataLayers) {
  // "Drukowane warstwy": the form's drawing and its values, both printed
  // at first; with the background off only the values are printed.
  auto formuls = Load(PrintDefinitionText(QStringLiteral("PIT37_25"))
                          .first()
                          .section(QStringLiteral("<root>"), 1)
                          .section(QStringLiteral("</root>"), 0, 0) +
                      QStringLiteral("<DOCDATA ID=\"D1\"><FDS>PIT37_25</FDS><FDV>FORMUL3</FDV>"
                                     "<DC>\",\"</DC><TC>\" \"</TC><DTC>-</DTC>%1</DOCDATA>")
                          .arg(Value(QStringLiteral("11"), QStringLiteral("ŻÓŁTOWSKA"))));
  QWidget window;
  auto* frame = new TPlexo2VCLCustomPrinterFrame(&window);
  frame->SetFormuls(formuls.get());
  frame->SetProfileID(TPrintProfileList::PdfProfileID());
  frame->UpdateFrame();
  QStringList listed;
  for (int i = 0; i < frame->cb_Layers->count(); ++i) {
    listed << frame->cb_Layers->item(i)->text();
    EXPECT_EQ(frame->cb_Layers->item(i)->checkState(), Qt::Checked);
  }
  EXPECT_EQ(listed, (QStringList{QStringLiteral("Tło"), QStringLiteral("Dane")}));
  EXPECT_EQ(frame->PrintDocumentViewer->VisibleLayersSymbols(), QStringLiteral("\"tl\",\"dt\""));
}

TEST_F(GeneratedForms, GeneratingAgainGivesTheSameBytes) {
  // The build generated the resources once; the generator run again now, in
  // another process at another time, must write every file byte for byte.
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QDir sources(QString::fromStdString(vaxo::testpaths::SourceDir() + "/app/resources/forms"));
  QStringList args{out.filePath(QStringLiteral("again")), out.filePath(QStringLiteral("list"))};
  for (const QString& f : sources.entryList({QStringLiteral("*.form")}, QDir::Files, QDir::Name))
    args << sources.filePath(f);
  QProcess gen;
  gen.start(QString::fromStdString(vaxo::testpaths::FormGen()), args);
  ASSERT_TRUE(gen.waitForFinished(120000));
  ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
  const QDir again(out.filePath(QStringLiteral("again")));
  const QStringList built = FormsDir().entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(again.entryList(QDir::Files, QDir::Name), built);
  ASSERT_FALSE(built.isEmpty());
  for (const QString& name : built)
    EXPECT_TRUE(ReadFile(again.filePath(name)) == ReadFile(FormsDir().filePath(name)))
        << name.toStdString();
}

// A page that goes on on paper is placed below the page before it; one
// that does not fit there stops the build with the page named, rather than
// printing over the page's edge.
TEST_F(GeneratedForms, APageGoesOnOnPaperOnlyWhereItFits) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const auto generate = [&](const QString& name, int rowsBefore, int rowsAfter, QString* error) {
    QString text = QStringLiteral("form X%1 1\ncaption \"X\"\ntitle \"Próba\"\npage\n").arg(name);
    int nr = 0;
    const auto rows = [&](int count) {
      for (int i = 0; i < count; ++i)
        text += QStringLiteral("row\nbox %1 \"Kwota źródła %1\" amount\n").arg(++nr);
    };
    rows(rowsBefore);
    text += QStringLiteral("page paper-continues\n");
    rows(rowsAfter);
    QFile form(out.filePath(name + QStringLiteral(".form")));
    if (!form.open(QIODevice::WriteOnly)) return -1;
    form.write(text.toUtf8());
    form.close();
    QProcess gen;
    gen.start(QString::fromStdString(vaxo::testpaths::FormGen()),
              {out.filePath(name), out.filePath(name + QStringLiteral(".list")), form.fileName()});
    if (!gen.waitForFinished(60000)) return -1;
    *error = QString::fromUtf8(gen.readAllStandardError());
    if (gen.exitCode() != 0) return 0;
    TPlexo2VCLFormuls formuls;
    QFile plexo(out.filePath(name + QStringLiteral("/X") + name + QStringLiteral("_1.PLEXO2")));
    if (!plexo.open(QIODevice::ReadOnly)) return -1;
    QString definition = QString::fromUtf8(plexo.readAll());
    if (definition.startsWith(QChar(0xFEFF))) definition.remove(0, 1);
    if (!formuls.LoadFromStrings({definition}) || formuls.FormulDefCount() != 1) return -1;
    return formuls.GetFormulDef(0)->PageDefCount();
  };
  QString error;
  // Three rows and two more fit on one sheet; the project keeps two pages.
  EXPECT_EQ(generate(QStringLiteral("A"), 3, 2, &error), 1) << error.toStdString();
  // Forty rows after a full page do not.
  EXPECT_EQ(generate(QStringLiteral("B"), 3, 40, &error), 0);
  EXPECT_TRUE(error.contains(QStringLiteral("does not fit on paper"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("B.form"))) << error.toStdString();
}

TEST_F(GeneratedForms, RenderEveryPageThroughThePagePanelAndTheLayoutEngine) {
  const QString out = qEnvironmentVariable("VAXO_FORM_PNG_DIR");
  QTemporaryDir scratch;
  const QDir dir(out.isEmpty() ? scratch.path() : out);
  QDir().mkpath(dir.path());
  for (const QString& stem : Stems()) {
    SCOPED_TRACE(stem.toStdString());
    TFormulData doc;
    doc.LoadProject(ProjectDefinition(stem), fft_QRD, 1);
    TFormulPanel panel;
    panel.CreateFull = true;
    panel.SetFormulData(&doc);
    doc.SetActive(true);
    for (int page = 1; page <= doc.PageCount(); ++page) {
      panel.SetActivePage(page);
      panel.CreatePage();
      const QPixmap shot = panel.grab();
      EXPECT_GT(shot.width(), 500);
      // Uncompressed: squeezing every page took half of the test's time.
      EXPECT_TRUE(shot.save(dir.filePath(QStringLiteral("%1_panel_%2.png").arg(stem).arg(page)),
                            "PNG", 100));
    }
    // The paper may have fewer pages than the screen (the PIT/O's).
    TPlexo2VCLFormuls formuls;
    ASSERT_TRUE(formuls.LoadFromStrings(PrintDefinitionText(stem)));
    const int paperPages = formuls.GetFormulDef(0)->PageDefCount();
    EXPECT_LE(paperPages, doc.PageCount());
    const QString pdf =
        PrintToPdf(stem, {}, dir.filePath(stem + QStringLiteral("_layout.pdf")), paperPages);
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), pdf,
                                           dir.filePath(stem + QStringLiteral("_layout"))});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    EXPECT_EQ(ppm.exitCode(), 0);
    EXPECT_EQ(dir.entryList({stem + QStringLiteral("_layout*.ppm")}).size(), paperPages);
  }
}

}  // namespace
}  // namespace app::generated_forms_test

// A new user's first return, from the program's start to the printed PDF:
// the program comes up as its own start-up brings it up, the wizard makes
// an individual PIT-37, the user types into the boxes of the window, the
// real library works the tax out, a wrong PESEL shows in the error panel,
// opened with a height so that the user reads it, and takes the user to
// its box, the return is saved and the program quits;
// the next start opens it from the recent files and prints it to a PDF:
// four A4 pages with their fonts embedded, the name with its Polish
// letters, the year of position 5 a digit to a cell, and each amount
// inside its own box on its page.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLineF>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "app/controls/menus/menu_accelerators.h"
#include "app/controls/menus/menu_history.h"
#include "app/framework/help/html_link_handlers.h"
#include "app/framework/ini/ini_register.h"
#include "app/framework/util/system/shell.h"
#include "app/layout/print/print_test_support.h"
#include "app/print/form_print_window.h"
#include "app/print/print_module_binding.h"
#include "app/windows/main/new_return.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/main/save/save_forms_dialog.h"
#include "app/windows/main/start/start_page.h"
#include "app/windows/program_main.h"
#include "app/windows/startup/main_form_formul.h"
#include "app/windows/wizard/new_return_wizard.h"
#include "app/windows/wizard/question_pages.h"
#include "program_run_fixture.h"
#include "support/paper_boxes.h"

namespace app::main_window_test {
namespace {

using formul_window_test::FindGenerated;
using formul_window_test::FindProject;
using formul_window_test::Gr;
using formul_window_test::Zl;

// The figures of the return, worked out by hand from the 2018 act
// (art. 22 ust. 2 pkt 1 costs, art. 26 ust. 1 pkt 2 social contributions,
// art. 27 ust. 1 scale with its tax-reducing amount, art. 27b ust. 1 and 3
// health contribution, art. 63 § 1 of the tax ordinance for rounding):
//   revenue (35)          typed                                  = 119 876,54
//   costs (36)            12 × 111,25, one job, living on site   =   1 335,00
//   income (37)           119 876,54 − 1 335,00                  = 118 541,54
//   advances (39)         typed, whole złoty as withheld         =  11 873,00
//   social contr. (97)    13,71 % × 119 876,54 = 16 435,0736     =  16 435,07
//   after deductions (102) 118 541,54 − 16 435,07                = 102 106,47
//   base (104)            102 106,47 → whole złoty               = 102 106
//   tax (105)             15 395,04 + 32 % × (102 106 − 85 528)
//                         = 15 395,04 + 32 % × 16 578 = 15 395,04 + 5 304,96
//                                                                =  20 700,00
//                         reducing amount: 556,02 − 556,02 × 16 578 / 41 472
//                         = 556,02 − 222,2632 = 333,7568         =     333,76
//                         20 700,00 − 333,76                     =  20 366,24
//   health contr. (107)   7,75 % × (119 876,54 − 16 435,07)
//                         = 7,75 % × 103 441,47 = 8 016,7139     =   8 016,71
//                         (under the tax, so deducted whole)
//   after deductions (111) 20 366,24 − 8 016,71                  =  12 349,53
//   tax due (113)         12 349,53 → whole złoty                =  12 350
//   to pay (114)          12 350,00 − 11 873,00                  =     477,00
//   overpaid (115)        none                                   =       0
constexpr const char* kRevenueTyped = "119876,54";
constexpr const char* kCostsTyped = "1335";
constexpr const char* kAdvancesTyped = "11873";
constexpr const char* kSocialTyped = "16435,07";
constexpr const char* kHealthTyped = "8016,71";

// 85010112345 is a valid PESEL (a man born on 1 January 1985): its weighted
// sum 1·8 + 3·5 + 7·0 + 9·1 + 1·0 + 3·1 + 7·1 + 9·2 + 1·3 + 3·4 = 75 makes
// the check digit 10 − 5 = 5. The same number ending in 6 is wrong.
const QString kWrongPesel = QStringLiteral("85010112346");
const QString kPesel = QStringLiteral("85010112345");
const QString kSurname = QStringLiteral("ŻÓŁKIEWSKI-ŚLĘCZAŃ");
const QString kFirstName = QStringLiteral("JANUSZ");

class TFirstReturnTest : public TProgramRunTest {
 protected:
  // Every value the user typed and every result, by hand (see above).
  void ExpectTheReturn(TFormulData* pit, const QString& pesel) {
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(Text(pit, "1"), pesel);
    EXPECT_EQ(Text(pit, "11"), kSurname);
    EXPECT_EQ(Text(pit, "12"), kFirstName);
    EXPECT_EQ(Value(pit, "35"), Gr(11987654));   // typed
    EXPECT_EQ(Value(pit, "36"), Zl(1335));       // typed
    EXPECT_EQ(Value(pit, "37"), Gr(11854154));   // 119 876,54 − 1 335,00
    EXPECT_EQ(Value(pit, "39"), Zl(11873));      // typed
    EXPECT_EQ(Value(pit, "97"), Gr(1643507));    // typed
    EXPECT_EQ(Value(pit, "102"), Gr(10210647));  // 118 541,54 − 16 435,07
    EXPECT_EQ(Value(pit, "104"), Zl(102106));    // 102 106,47 → whole złoty
    EXPECT_EQ(Value(pit, "105"), Gr(2036624));   // 20 700,00 − 333,76
    EXPECT_EQ(Value(pit, "107"), Gr(801671));    // typed, under the tax
    EXPECT_EQ(Value(pit, "111"), Gr(1234953));   // 20 366,24 − 8 016,71
    EXPECT_EQ(Value(pit, "113"), Zl(12350));     // 12 349,53 → whole złoty
    EXPECT_EQ(Value(pit, "114"), Zl(477));       // 12 350,00 − 11 873,00
    EXPECT_EQ(Value(pit, "115"), 0);             // nothing overpaid
  }
};

// A value printed a character to a cell on a page: its characters as
// words of one character each, left to right on one line; none where the
// page has no such run.
std::vector<const print_test::Word*> CellWords(const std::vector<print_test::Word>& words, int page,
                                               const QString& value) {
  for (std::size_t i = 0; i + value.size() <= words.size(); ++i) {
    std::vector<const print_test::Word*> run;
    for (qsizetype k = 0; k < value.size(); ++k) {
      const print_test::Word& w = words[i + static_cast<std::size_t>(k)];
      if (w.page != page || w.text != QString(value[k]) || std::abs(w.yMin - words[i].yMin) >= 1 ||
          (k > 0 && w.xMin <= run.back()->xMax))
        break;
      run.push_back(&w);
    }
    if (run.size() == static_cast<std::size_t>(value.size())) return run;
  }
  return {};
}

bool PrintedInCells(const std::vector<print_test::Word>& words, int page, const QString& value) {
  return !CellWords(words, page, value).empty();
}

// Where the print window put the form's page on the sheet, in millimetres:
// it fits the page to the printable area alike on every page. Two values
// printed a character to a cell, far apart on the first page, give the
// scale and the offset: the middle of a row of cells is the middle of its
// characters.
class TSheetFit {
 public:
  static constexpr double kMmPerPoint = 25.4 / 72;

  TSheetFit(const std::vector<print_test::Word>& words, const generated_forms::TPaperBox& a,
            const QString& aValue, const generated_forms::TPaperBox& b, const QString& bValue) {
    const QPointF onPageA = QRectF(a.r).center() / 100, onPageB = QRectF(b.r).center() / 100;
    const QPointF onSheetA = Middle(CellWords(words, a.page, aValue));
    const QPointF onSheetB = Middle(CellWords(words, b.page, bValue));
    scale_ = QLineF(onSheetA, onSheetB).length() / QLineF(onPageA, onPageB).length();
    offset_ = onSheetA - onPageA * scale_;
  }

  // A printed word on its sheet, back on the form's page.
  QRectF OnPage(const print_test::Word& w) const {
    const QRectF sheet(QPointF(w.xMin, w.yMin) * kMmPerPoint,
                       QPointF(w.xMax, w.yMax) * kMmPerPoint);
    return QRectF((sheet.topLeft() - offset_) / scale_, (sheet.bottomRight() - offset_) / scale_);
  }
  double Scale() const { return scale_; }

 private:
  static QPointF Middle(const std::vector<const print_test::Word*>& run) {
    EXPECT_FALSE(run.empty());
    if (run.empty()) return {};
    const auto centre = [](const print_test::Word* w) {
      return QPointF(w->xMin + w->xMax, w->yMin + w->yMax) / 2 * kMmPerPoint;
    };
    return (centre(run.front()) + centre(run.back())) / 2;
  }

  double scale_ = 1;
  QPointF offset_;
};

// The words whose middle lies in a box of a page, left to right, joined.
// Every one of them has to lie inside the box from left to right: a digit
// over the border is what the reader cannot tell from the next box's.
QString TextInBox(const std::vector<print_test::Word>& words, const TSheetFit& fit,
                  const generated_forms::TPaperBox& box) {
  // A tenth of a millimetre for the rounding of the glyphs' cells.
  constexpr double kTolerance = 0.1;
  const QRectF inBox(QPointF(box.r.topLeft()) / 100, QSizeF(box.r.size()) / 100);
  std::vector<std::pair<double, QString>> inside;
  for (const print_test::Word& w : words) {
    if (w.page != box.page) continue;
    const QRectF r = fit.OnPage(w);
    if (!inBox.contains(r.center())) continue;
    EXPECT_TRUE(r.left() >= inBox.left() - kTolerance && r.right() <= inBox.right() + kTolerance)
        << box.name.toStdString() << ": \"" << w.text.toStdString() << "\" at " << r.left() << "–"
        << r.right() << " mm, the box " << inBox.left() << "–" << inBox.right() << " mm";
    inside.emplace_back(r.left(), w.text);
  }
  std::sort(inside.begin(), inside.end());
  QString text;
  for (const auto& [left, word] : inside) text += word;
  return text;
}

// The embedded-font column of every font pdffonts lists ("yes" / "no").
QStringList EmbeddedColumn(const QString& pdf) {
  QStringList column;
  bool body = false;
  for (const QString& line : print_test::Run(QStringLiteral("pdffonts"), {pdf}).split(u'\n')) {
    if (line.startsWith(QStringLiteral("----"))) {
      body = true;
      continue;
    }
    const QStringList cells = line.split(u' ', Qt::SkipEmptyParts);
    // name, type, encoding, emb, sub, uni, object, ID: emb is the fifth
    // from the end, whatever blanks the type holds.
    if (body && cells.size() >= 8) column << cells[cells.size() - 5];
  }
  return column;
}

// A value printed one character to a cell: its characters in order with
// only blanks between them.
bool HasInCells(const QString& text, const QString& value) {
  QStringList chars;
  for (const QChar c : value) chars << QRegularExpression::escape(QString(c));
  return QRegularExpression(QStringLiteral("(?<!\\d)") + chars.join(QStringLiteral("[ ]*")) +
                            QStringLiteral("(?!\\d)"))
      .match(text)
      .hasMatch();
}

TEST_F(TFirstReturnTest, FromTheFirstStartToThePrintedReturn) {
  // --- the program starts on its start page
  TForm_PITWindow* main = Start();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Vaxo2018 Orvex - Rozliczenia PIT za 2018 rok"));
  Drive(main);
  EXPECT_TRUE(main->StartPage()->isVisible());
  // The transfer-form links of the help pages are the program's from the start.
  EXPECT_NE(FindHTMLCmdProc(QStringLiteral("PITHTMLProc")), nullptr);

  // --- a new return: the wizard, the taxpayer alone, a PIT-37, "Twórz"
  dialogs_->AnswerDialog([](QDialog& dialog) {
    auto& w = dynamic_cast<Tform_New2018&>(dialog);
    w.SetPodatnika(true);
    QToolButton* pit37 = w.Form_Podatnik->Button(QStringLiteral("b_PIT37"));
    EXPECT_TRUE(pit37->isEnabled());
    pit37->click();
    w.b_OK->click();
    return dialog.result();
  });
  main->StartPage()->Click(QStringLiteral("new"));
  ASSERT_EQ(Frame(main).Formuls().size(), 1u);
  TFormulData* pit = BySymbol(main, "PIT37_25");
  ASSERT_NE(pit, nullptr);
  EXPECT_EQ(main->SettlementKind(), 1);
  Drive(main);
  EXPECT_FALSE(main->StartPage()->isVisible());
  ASSERT_NE(main->ZestawVaxoCalc(false), nullptr);
  main->activateWindow();
  QApplication::setActiveWindow(main);

  // --- the user types the return into its boxes; the year is the form's
  EXPECT_EQ(Text(pit, "5"), QStringLiteral("2018"));
  TypeIn(main, pit, "1", kWrongPesel);
  TypeIn(main, pit, "11", kSurname);
  TypeIn(main, pit, "12", kFirstName);
  TypeIn(main, pit, "35", QString::fromLatin1(kRevenueTyped));
  TypeInPart(main, pit, "36", "1036", QString::fromLatin1(kCostsTyped));
  TypeIn(main, pit, "39", QString::fromLatin1(kAdvancesTyped));
  TypeInPart(main, pit, "97", "1097", QString::fromLatin1(kSocialTyped));
  TypeInPart(main, pit, "107", "1107", QString::fromLatin1(kHealthTyped));
  ExpectTheReturn(pit, kWrongPesel);
  EXPECT_TRUE(Frame(main).Modified());

  // --- the wrong PESEL is in the error panel; a double click goes to it
  const QString wrong = QStringLiteral("Wpisano błędny numer PESEL.");
  QStringList rows = PanelRows(main);
  EXPECT_TRUE(Frame(main).ErrPanel->isVisibleTo(main));
  ExpectRowOnScreen(main, wrong);
  int row = -1;
  for (int i = 0; i < rows.size(); ++i)
    if (rows[i].contains(wrong)) row = i;
  ASSERT_GE(row, 0) << rows.join(u'|').toStdString();
  TFormulEditManager* m = Frame(main).FormulEditManager();
  ASSERT_NE(m, nullptr);
  m->EditToField(QStringLiteral("35"), QString(), true);  // the user is elsewhere
  Drive(main);
  QListWidget* list = Frame(main).ErrPanel->ErrListBox();
  list->setCurrentRow(row);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                     list->visualItemRect(list->item(row)).center());
  Drive(main);
  m = Frame(main).FormulEditManager();
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->EditField(), nullptr);
  EXPECT_EQ(m->EditField()->Symbol(), QStringLiteral("1"));
  // Put right, the message goes.
  TypeIn(main, pit, "1", kPesel);
  rows = PanelRows(main);
  EXPECT_FALSE(rows.join(u'|').contains(wrong)) << rows.join(u'|').toStdString();
  ExpectTheReturn(pit, kPesel);

  // --- "Zapisz": the main window asks for the name
  dialogs_->AnswerDialog([](QDialog& dialog) {
    auto& d = dynamic_cast<TForm_ZapisFormularza&>(dialog);
    d.e_Nazwa->clear();
    QTest::keyClicks(d.e_Nazwa, QStringLiteral("Moje zeznanie"));
    d.b_OK2->click();
    return dialog.result();
  });
  QAction* save = Frame(main).MenuItem(QStringLiteral("&Zapisz"));
  ASSERT_NE(save, nullptr);
  Drive(main);
  ASSERT_TRUE(save->isEnabled());
  save->trigger();
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  const QString file = QDir(docs).filePath(QStringLiteral("Moje zeznanie.VAXO2018NG"));
  ASSERT_TRUE(QFileInfo(file).isFile());
  EXPECT_FALSE(Frame(main).Modified());

  // --- the program quits and starts again
  Quit();
  main = Start();
  ASSERT_NE(main, nullptr);
  Drive(main);
  EXPECT_TRUE(main->StartPage()->isVisible());

  // --- the file from the recent files of "&Plik"
  QMenu* fileMenu = nullptr;
  for (QAction* a : Frame(main).MainMenu1->actions())
    if (a->menu() != nullptr && a->text() == QStringLiteral("&Plik")) fileMenu = a->menu();
  ASSERT_NE(fileMenu, nullptr);
  emit fileMenu->aboutToShow();
  const TMiList& recent = Frame(main).MenuHistory().Items();
  ASSERT_GE(recent.Count(), 1);
  // The first numbered entry below the separator.
  QAction* first = nullptr;
  for (int i = 0; i < recent.Count() && first == nullptr; ++i) {
    QAction* item = recent.Item(i)->MenuItem.get();
    if (item->isVisible() && !item->isSeparator()) first = item;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(WithoutAccelerator(first->text()).startsWith(QStringLiteral("1.")))
      << first->text().toStdString();
  EXPECT_TRUE(first->text().contains(QStringLiteral("Moje zeznanie")))
      << first->text().toStdString();
  first->trigger();
  Drive(main);
  pit = BySymbol(main, "PIT37_25");
  ASSERT_NE(pit, nullptr);
  EXPECT_EQ(Frame(main).Formuls().size(), 1u);
  ExpectTheReturn(pit, kPesel);
  EXPECT_FALSE(Frame(main).Modified());

  // --- "Do PDF": the print window makes the file where the user names it
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QString pdf = out.filePath(QStringLiteral("zeznanie.pdf"));
  bool printed = false;
  dialogs_->AnswerDialog([&](QDialog& dialog) {
    auto& w = dynamic_cast<TFormPrintWindow&>(dialog);
    EXPECT_EQ(w.Frame().b_Print->text(), QStringLiteral("Twórz PDF"));
    dialogs_->AnswerDialog([&](QDialog& d) {
      auto& files = dynamic_cast<QFileDialog&>(d);
      files.selectFile(pdf);
      return int(QDialog::Accepted);
    });
    QTest::mouseClick(w.Frame().b_Print, Qt::LeftButton);
    printed = !w.Frame().IsCancel();
    return int(QDialog::Accepted);
  });
  // What the user left out (the address, the tax office) is still reported:
  // asked whether to go back to the errors, the user prints all the same.
  dialogs_->Answer(IDNO);
  QAction* toPdf = Frame(main).MenuItem(QStringLiteral("Do PDF"));
  ASSERT_NE(toPdf, nullptr);
  Drive(main);
  ASSERT_TRUE(toPdf->isEnabled());
  toPdf->trigger();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_TRUE(dialogs_->ShownBoxes()[0].text.contains(
      QStringLiteral("W formularzu \"PIT-37\" wykryto błędy")));
  EXPECT_TRUE(printed);
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  ASSERT_TRUE(QFileInfo(pdf).isFile()) << dialogs_->ShownDialogs().size();
  const QString text = PdfText(pdf);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_TRUE(HasInCells(text, kPesel));
  for (const QString& word : {kSurname, kFirstName})
    EXPECT_TRUE(text.contains(word)) << word.toStdString();
  for (const char* amount :
       {"119876,54", "1335,00", "118541,54", "11873,00", "16435,07", "102106,47", "102106",
        "20366,24", "8016,71", "12349,53", "12350", "477,00"})
    EXPECT_TRUE(HasAmount(text, QString::fromLatin1(amount))) << amount;

  // --- the file itself: four A4 pages, every font in it, a sound structure
  EXPECT_EQ(print_test::PdfPageCount(pdf), pit->PageCount());
  EXPECT_EQ(pit->PageCount(), 4);
  const QString sizes = print_test::Run(
      QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                  QString::number(pit->PageCount()), pdf});
  const QRegularExpression pageSize(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"));
  int a4 = 0;
  for (auto it = pageSize.globalMatch(sizes); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // 210 x 297 mm = 595.28 x 841.89 points.
    EXPECT_NEAR(m.captured(1).toDouble(), 595.28, 1);
    EXPECT_NEAR(m.captured(2).toDouble(), 841.89, 1);
    ++a4;
  }
  EXPECT_EQ(a4, pit->PageCount()) << sizes.toStdString();
  const QStringList embedded = EmbeddedColumn(pdf);
  EXPECT_FALSE(embedded.isEmpty());
  EXPECT_EQ(embedded.count(QStringLiteral("yes")), embedded.size())
      << print_test::Run(QStringLiteral("pdffonts"), {pdf}).toStdString();
  QProcess check;
  check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
  ASSERT_TRUE(check.waitForFinished(60000));
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();

  // --- on the page: the name with its Polish letters as one word, the
  // year of position 5 a digit to each of its four cells
  const std::vector<print_test::Word> words = print_test::PdfWords(pdf);
  EXPECT_NE(print_test::FindWord(words, kSurname), nullptr);
  EXPECT_TRUE(PrintedInCells(words, 1, QStringLiteral("2018")));

  // --- each amount inside its own box on its page, as the print window
  // fitted the form to the sheet
  std::map<QString, generated_forms::TPaperBox> boxes;
  for (const generated_forms::TPaperBox& b :
       generated_forms::PaperBoxes(QStringLiteral("PIT37_25")))
    boxes[b.symbol] = b;
  ASSERT_TRUE(boxes.contains(QStringLiteral("1")) && boxes.contains(QStringLiteral("5")));
  const TSheetFit fit(words, boxes[QStringLiteral("1")], kPesel, boxes[QStringLiteral("5")],
                      QStringLiteral("2018"));
  // An A4 page fitted to the printable area of an A4 sheet is a little
  // smaller, never larger.
  EXPECT_GT(fit.Scale(), 0.85);
  EXPECT_LE(fit.Scale(), 1.0);
  const std::pair<const char*, const char*> amounts[] = {
      {"35", "119876,54"}, {"36", "1335,00"},    {"37", "118541,54"}, {"39", "11873,00"},
      {"97", "16435,07"},  {"102", "102106,47"}, {"104", "102106"},   {"105", "20366,24"},
      {"107", "8016,71"},  {"111", "12349,53"},  {"113", "12350"},    {"114", "477,00"}};
  for (const auto& [symbol, amount] : amounts) {
    const auto box = boxes.find(QString::fromLatin1(symbol));
    ASSERT_NE(box, boxes.end()) << symbol;
    EXPECT_EQ(TextInBox(words, fit, box->second), QString::fromLatin1(amount)) << symbol;
  }
}

}  // namespace
}  // namespace app::main_window_test

// Spouses filing jointly with business income: the wizard makes a PIT-36
// with a PIT/B for each spouse and, for the taxpayer, a PIT/Z, a PIT/ZG and a
// PIT/BR; the user types the annexes in the boxes of the window, the real
// library works them out and carries their amounts into the return, and the
// set printed to PDF shows each value on the page of its position.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>
#include <map>
#include <vector>

#include "app/document/source/source_element.h"
#include "app/layout/print/print_test_support.h"
#include "app/print/form_print_window.h"
#include "app/windows/main/start/start_page.h"
#include "app/windows/wizard/new_return_wizard.h"
#include "app/windows/wizard/question_pages.h"
#include "program_run_fixture.h"

namespace app::main_window_test {
namespace {

using formul_window_test::Gr;
using formul_window_test::Zl;

// The figures, worked out by hand from the 2018 act. The taxpayer begins
// the activity this year and takes the exemption of art. 44 ust. 7a:
//   PIT/B 10 revenue (at home)          typed                   = 120 000,00
//   PIT/B 11 costs (at home)            typed                   =  70 000,00
//   PIT/B 12, 54 income                 120 000,00 − 70 000,00  =  50 000,00
//   PIT/Z 12 income not exempt          84 000,00 − 50 000,00   =  34 000,00
//   PIT/Z 16 income exempt              36 000,00 − 20 000,00   =  16 000,00
//   PIT-36 53, 54 revenue and costs     those of PIT/B          = 120 000,00, 70 000,00
//   PIT-36 55 income (art. 44 ust. 7a)  the PIT/Z income not exempt =  34 000,00
//   PIT-36 58 of it exempt              the PIT/Z exempt income =  16 000,00
// Rental abroad, by the proportional method (art. 27 ust. 9):
//   PIT/ZG 19 income                    24 000,00 − 4 000,00    =  20 000,00
//   PIT-36 69, 70, 71                   24 000,00, 4 000,00 and =  20 000,00
// Research and development (art. 26e ust. 2 pkt 2 and ust. 3, 100 % of the
// qualified costs, up to the income of the activity, 50 000,00):
//   PIT/BR 31 qualified costs           7 000,00 + 500,25       =   7 500,25
//   PIT/BR 43 deducted                  7 500,25 < 50 000,00    =   7 500,25
//   PIT-36 173 costs of PIT/BR          the same                =   7 500,25
// The spouse's activity:
//   PIT/B 10, 11 (at home)              typed                   =  80 000,00, 30 000,50
//   PIT/B 12, 54 income                 80 000,00 − 30 000,50   =  49 999,50
//   PIT-36 108, 109, 110                80 000,00, 30 000,50 and =  49 999,50
struct TExpected {
  const char* form;  // alias of the form in the set
  const char* nr;
  Currency value;
  const char* printed;
};
const TExpected kExpected[] = {
    {"PITB_Z1", "10", Zl(120000), "120000,00"},    // typed
    {"PITB_Z1", "11", Zl(70000), "70000,00"},      // typed
    {"PITB_Z1", "12", Zl(50000), "50000,00"},      // 120 000,00 − 70 000,00
    {"PITB_Z1", "54", Zl(50000), "50000,00"},      // the copy's only activity
    {"PITB_M_Z1", "10", Zl(80000), "80000,00"},    // typed
    {"PITB_M_Z1", "11", Gr(3000050), "30000,50"},  // typed
    {"PITB_M_Z1", "12", Gr(4999950), "49999,50"},  // 80 000,00 − 30 000,50
    {"PITB_M_Z1", "54", Gr(4999950), "49999,50"},  // the copy's only activity
    {"PITZ", "12", Zl(34000), "34000,00"},         // 84 000,00 − 50 000,00
    {"PITZ", "16", Zl(16000), "16000,00"},         // 36 000,00 − 20 000,00
    {"PITZG_Z1", "19", Zl(20000), "20000,00"},     // 24 000,00 − 4 000,00
    {"PITBR_Z1", "31", Gr(750025), "7500,25"},     // 7 000,00 + 500,25
    {"PITBR_Z1", "43", Gr(750025), "7500,25"},     // below the income of 50 000,00
    {"PIT36_26", "53", Zl(120000), "120000,00"},   // the taxpayer's PIT/B
    {"PIT36_26", "54", Zl(70000), "70000,00"},     // its costs
    {"PIT36_26", "55", Zl(34000), "34000,00"},     // the PIT/Z income not exempt
    {"PIT36_26", "58", Zl(16000), "16000,00"},     // the PIT/Z exempt income
    {"PIT36_26", "69", Zl(24000), "24000,00"},     // the PIT/ZG rental revenue
    {"PIT36_26", "70", Zl(4000), "4000,00"},       // its costs
    {"PIT36_26", "71", Zl(20000), "20000,00"},     // 24 000,00 − 4 000,00
    {"PIT36_26", "108", Zl(80000), "80000,00"},    // the spouse's PIT/B
    {"PIT36_26", "109", Gr(3000050), "30000,50"},  // its costs
    {"PIT36_26", "110", Gr(4999950), "49999,50"},  // 80 000,00 − 30 000,50
    {"PIT36_26", "173", Gr(750025), "7500,25"},    // the PIT/BR costs
};

class TJointBusinessReturnTest : public TProgramRunTest {
 protected:
  TFormulData* ByAlias(TForm_PITWindow* w, const char* alias) {
    for (TFormulData* d : Frame(w).Formuls())
      if (d->AliasSymbol() == QLatin1String(alias)) return d;
    ADD_FAILURE() << "no form " << alias;
    return nullptr;
  }
  // The user ticks a box of a group in the window.
  void TickIn(TForm_PITWindow* w, TFormulData* d, const char* s, const char* option) {
    TFrame_FormulWindow& frame = Frame(w);
    ASSERT_TRUE(frame.GoFormulWindow(d));
    Drive(w);
    TFormulEditManager* m = frame.FormulEditManager();
    ASSERT_NE(m, nullptr);
    m->EditToField(QString::fromLatin1(s), QString::fromLatin1(option), true);
    ASSERT_NE(m->Editor(), nullptr) << s;
    ASSERT_NE(m->Editor()->CheckBox(), nullptr) << s;
    if (!m->Editor()->CheckBox()->Checked()) m->Editor()->CheckBox()->click();
    QTest::keyClick(m->Editor()->CheckBox(), Qt::Key_Tab);
    Drive(w);
  }
};

// The words pdftotext finds on a page, blanks between groups of thousands
// closed up: the value of an amount box is one word.
bool OnPage(const std::vector<print_test::Word>& words, int page, const QString& text) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].page != page) continue;
    QString joined = words[i].text;
    for (std::size_t k = i + 1; k < words.size() && k < i + 3 && joined.size() < text.size(); ++k)
      if (words[k].page == page) joined += words[k].text;
    if (words[i].text == text || joined == text) return true;
  }
  return false;
}

TEST_F(TJointBusinessReturnTest, TheAnnexesAmountsReachTheReturnAndPrintOnTheirPages) {
  TForm_PITWindow* main = Start();
  ASSERT_NE(main, nullptr);
  Drive(main);

  // --- the wizard: spouses jointly, PIT-36 with its business annexes
  dialogs_->AnswerDialog([](QDialog& dialog) {
    auto& w = dynamic_cast<Tform_New2018&>(dialog);
    w.SetWspolne(true);
    for (const char* name :
         {"b_PIT36_w", "b_PITB_p", "b_PITB_m", "b_PITZ_p", "b_PITZG_p", "b_PITBR_p"}) {
      QToolButton* b = w.Form_MalzonkowieR->Button(QLatin1String(name));
      EXPECT_TRUE(b->isEnabled()) << name;
      b->click();
    }
    w.b_OK->click();
    return dialog.result();
  });
  main->StartPage()->Click(QStringLiteral("new"));
  ASSERT_EQ(Frame(main).Formuls().size(), 6u);
  Drive(main);
  main->activateWindow();
  QApplication::setActiveWindow(main);
  TFormulData* pit = ByAlias(main, "PIT36_26");
  TFormulData* pitb = ByAlias(main, "PITB_Z1");
  TFormulData* pitbSpouse = ByAlias(main, "PITB_M_Z1");
  TFormulData* pitz = ByAlias(main, "PITZ");
  TFormulData* pitzg = ByAlias(main, "PITZG_Z1");
  TFormulData* pitbr = ByAlias(main, "PITBR_Z1");
  ASSERT_TRUE(pit && pitb && pitbSpouse && pitz && pitzg && pitbr);

  // --- the user types the return and its annexes
  TickIn(main, pit, "6", "2");   // jointly with the living spouse
  TickIn(main, pit, "39", "1");  // the taxpayer's first year of the exemption
  TypeInPart(main, pitb, "10", "1010", QStringLiteral("120000"));
  TypeInPart(main, pitb, "11", "1011", QStringLiteral("70000"));
  TypeIn(main, pitb, "7", QStringLiteral("Usługi informatyczne – Łódź"));
  TypeInPart(main, pitbSpouse, "10", "1010", QStringLiteral("80000"));
  TypeInPart(main, pitbSpouse, "11", "1011", QStringLiteral("30000,50"));
  TypeIn(main, pitz, "10", QStringLiteral("84000"));
  TypeIn(main, pitz, "11", QStringLiteral("50000"));
  TypeIn(main, pitz, "14", QStringLiteral("36000"));
  TypeIn(main, pitz, "15", QStringLiteral("20000"));
  TypeIn(main, pitzg, "6", QStringLiteral("Niemcy"));
  TypeInPart(main, pitzg, "19", "1019", QStringLiteral("24000"));
  TypeInPart(main, pitzg, "19", "2019", QStringLiteral("4000"));
  TypeIn(main, pitbr, "15", QStringLiteral("7000"));
  TypeIn(main, pitbr, "29", QStringLiteral("500,25"));

  for (const TExpected& e : kExpected) {
    SCOPED_TRACE(std::string(e.form) + " " + e.nr);
    EXPECT_EQ(Value(ByAlias(main, e.form), e.nr), e.value);
  }

  // --- "Do PDF" from the return: the return, then its annexes
  ASSERT_TRUE(Frame(main).GoFormulWindow(pit));
  Drive(main);
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QString pdf = out.filePath(QStringLiteral("zeznanie wspólne.pdf"));
  dialogs_->AnswerDialog([&](QDialog& dialog) {
    auto& w = dynamic_cast<TFormPrintWindow&>(dialog);
    dialogs_->AnswerDialog([&](QDialog& d) {
      dynamic_cast<QFileDialog&>(d).selectFile(pdf);
      return int(QDialog::Accepted);
    });
    QTest::mouseClick(w.Frame().b_Print, Qt::LeftButton);
    return int(QDialog::Accepted);
  });
  // The identification the user left out is reported; the user prints.
  dialogs_->Answer(IDNO);
  QAction* toPdf = Frame(main).MenuItem(QStringLiteral("Do PDF"));
  ASSERT_NE(toPdf, nullptr);
  Drive(main);
  toPdf->trigger();
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  ASSERT_TRUE(QFileInfo(pdf).isFile());

  // The pages of each form: the return's, then those of its annexes in the
  // order they hang on it, each form on the page after the last one's (no
  // blank page between forms unless "Separuj formularze" is ticked).
  std::map<QString, int> firstPage;
  int pages = 0;
  std::vector<TFormulData*> order{pit};
  for (int i = 0; i < pit->SubDataCount(); ++i) order.push_back(pit->SubData(i));
  for (TFormulData* d : order) {
    firstPage[d->AliasSymbol()] = pages + 1;
    pages += d->PageCount();
  }
  EXPECT_EQ(print_test::PdfPageCount(pdf), pages);
  const std::vector<print_test::Word> words = print_test::PdfWords(pdf);
  for (const TExpected& e : kExpected) {
    SCOPED_TRACE(std::string(e.form) + " " + e.nr + " " + e.printed);
    TFormulData* d = ByAlias(main, e.form);
    ASSERT_NE(d, nullptr);
    int page = 0;
    for (int i = 0; i < d->Elements().Count(); ++i) {
      const TSourceElement* s = d->Elements().GetSource(i);
      if (dynamic_cast<const TSourceField*>(s) && s->Symbol() == QLatin1String(e.nr) &&
          s->SubSymbol.isEmpty())
        page = s->PageNum;
    }
    ASSERT_GT(page, 0);
    EXPECT_TRUE(
        OnPage(words, firstPage[d->AliasSymbol()] + page - 1, QString::fromLatin1(e.printed)));
  }

  // "Koniec": the return was never saved; the user does not save it.
  dialogs_->Answer(IDNO);
  Quit();
}

}  // namespace
}  // namespace app::main_window_test

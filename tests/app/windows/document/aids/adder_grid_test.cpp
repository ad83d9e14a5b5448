// The adding machine's window: the addends text read into rows and written
// back, the total, an OK that changes nothing, amounts it refuses, the
// question on closing and the printed page.
#include "app/windows/document/aids/adder_grid.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include "app/document/fields/formul_field.h"
#include "app/framework/help/help_service.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/code_page.h"
#include "app/framework/util/text/text_routines.h"
#include "support/controls_test_fixture.h"

namespace app {
namespace {

// Drives the adding machine's window by filling cells and calling its button handlers directly,
// with one field shared by the window and the checks. A test puts the addends text into the field,
// hands the field over with SetField, edits through Type and reads back through Cell, suma() and
// Addends(). OKBtnClick and reject are the ways out, and the tests compare the result code with
// what then stands in the field. Message boxes are answered and recorded by dialogs_. The printing
// test swaps the global help service for a recorder and puts the former one back as its last step.
class AdderGridTest : public controls_test::ControlsTest {
 protected:
  // The base set-up runs first; the field is then made a currency field with two decimals, the
  // state from which the windows here start.
  void SetUp() override {
    ControlsTest::SetUp();
    field.SetLongSymbol(QStringLiteral("35"));
    field.SetDataType(dt_Currency);
    field.SetDecimal(2);
  }
  // The user types into a cell (row from 1).
  void Type(TForm_AdderGrid& d, int row, int col, const QString& text) {
    // Rows count from 1 here, while the table counts from 0, so row 2 is item(1, col).
    // QTableWidget gives null for a cell that has no item, so the window must have made its items
    // before anything is typed.
    d.tabela->item(row - 1, col)->setText(text);
  }
  QString Cell(TForm_AdderGrid& d, int row, int col) {
    return d.tabela->item(row - 1, col)->text();
  }

  // The windows are given this field's address and are locals of the tests, so as a fixture member
  // it outlives them.
  TFormulField field;
};

const QString kAdderTwoLines = QStringLiteral("100=Wynagrodzenie,\"20,5=Odsetki bankowe\"");

TEST_F(AdderGridTest, TheAddendsTextLoadsRowsAndTheirTotal) {
  // The second line holds a comma and a blank, so it is quoted.
  EXPECT_EQ(
      ToCommaText({QStringLiteral("100=Wynagrodzenie"), QStringLiteral("20,5=Odsetki bankowe")}),
      kAdderTwoLines);
  field.SetAddendsString(kAdderTwoLines);
  TForm_AdderGrid d;
  d.SetField(&field);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Sumator kwot dla pola ") + field.ExtSymbol());
  EXPECT_EQ(Cell(d, 1, TForm_AdderGrid::col_Amount), QStringLiteral("100"));
  EXPECT_EQ(Cell(d, 1, TForm_AdderGrid::col_Description), QStringLiteral("Wynagrodzenie"));
  EXPECT_EQ(Cell(d, 2, TForm_AdderGrid::col_Amount), QStringLiteral("20,5"));
  EXPECT_EQ(Cell(d, 2, TForm_AdderGrid::col_Description), QStringLiteral("Odsetki bankowe"));
  EXPECT_DOUBLE_EQ(d.suma(), 120.5);  // 100 + 20,50
  EXPECT_EQ(d.l_suma->text(), d.FormatAmount(120.5));
  // The formatted total may carry separators or a currency sign, so the digits alone are compared:
  // 120.5 with two decimals leaves 12050.
  QString digits = d.l_suma->text();
  digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
  EXPECT_EQ(digits, QStringLiteral("12050"));
  EXPECT_EQ(d.Addends(), kAdderTwoLines);
}

TEST_F(AdderGridTest, TypedExpressionsCountAndADescriptionAloneIsKept) {
  TForm_AdderGrid d;
  d.SetField(&field);
  Type(d, 1, TForm_AdderGrid::col_Amount, QStringLiteral("10 + 5 * 2"));
  EXPECT_DOUBLE_EQ(d.suma(), 20);  // 10 + 10
  Type(d, 2, TForm_AdderGrid::col_Amount, QStringLiteral("-35,5"));
  EXPECT_DOUBLE_EQ(d.suma(), -15.5);  // 20 − 35,50: the total may be negative
  Type(d, 3, TForm_AdderGrid::col_Description, QStringLiteral("Do ustalenia"));
  // A row is written as amount=description and keeps the "=" when one side is blank. The
  // expression stays as typed: the first row is "10 + 5 * 2=", not "20=".
  EXPECT_EQ(FromCommaText(d.Addends()),
            (QStringList{QStringLiteral("10 + 5 * 2="), QStringLiteral("-35,5="),
                         QStringLiteral("=Do ustalenia")}));
  // A negative amount is shown red.
  EXPECT_TRUE(d.tabela->item(1, TForm_AdderGrid::col_Amount)->data(Qt::UserRole + 2).toBool());
  EXPECT_FALSE(d.tabela->item(0, TForm_AdderGrid::col_Amount)->data(Qt::UserRole + 2).toBool());

  d.OKBtnClick();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(field.AddendsString(), d.Addends());
}

TEST_F(AdderGridTest, OkWithoutAChangeClosesAsCancelledAndLeavesTheField) {
  field.SetAddendsString(kAdderTwoLines);
  TForm_AdderGrid d;
  d.SetField(&field);
  // With nothing edited, OK ends as Rejected, asks no question and does not write to the field.
  d.OKBtnClick();
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(field.AddendsString(), kAdderTwoLines);
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
}

TEST_F(AdderGridTest, AnAmountThatCannotBeWorkedOutIsRefused) {
  TForm_AdderGrid d;
  d.SetField(&field);
  Type(d, 1, TForm_AdderGrid::col_Amount, QStringLiteral("50"));
  Type(d, 2, TForm_AdderGrid::col_Amount, QStringLiteral("12+"));
  // AmountValid counts rows from 1, so this is the "12+" typed above; setCurrentCell counts from 0
  // and reaches the same cell as row 1.
  EXPECT_FALSE(d.AmountValid(2));
  EXPECT_DOUBLE_EQ(d.suma(), 50);  // the refused amount counts as 0
  d.tabela->setCurrentCell(1, TForm_AdderGrid::col_Amount);
  d.OKBtnClick();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Kwota: 12+ jest nieprawidłowa. Należy poprawić lub usunąć !"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].flags & MB_ICONMASK, MB_ICONERROR);
  EXPECT_NE(d.result(), QDialog::Accepted);
  EXPECT_TRUE(field.AddendsString().isEmpty());
  // Leaving the cell is refused the same way; the cell stays current.
  d.tabela->setCurrentCell(2, TForm_AdderGrid::col_Description);
  // The first box came from OK, the second from the attempt to move to another cell.
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 2u);
  EXPECT_EQ(d.tabela->currentRow(), 1);
  EXPECT_EQ(d.tabela->currentColumn(), TForm_AdderGrid::col_Amount);
  // Corrected, it is taken.
  Type(d, 2, TForm_AdderGrid::col_Amount, QStringLiteral("12+3"));
  d.OKBtnClick();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(d.suma(), 65);  // 50 + 15
}

TEST_F(AdderGridTest, ClosingWithChangesAsksWhetherToKeepThem) {
  TForm_AdderGrid d;
  d.SetField(&field);
  Type(d, 1, TForm_AdderGrid::col_Amount, QStringLiteral("7"));
  dialogs_->Answer(IDCANCEL);
  d.reject();  // Esc
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, QStringLiteral("Czy zapamiętać wprowadzone zmiany ?"));
  EXPECT_EQ(d.result(), 0);  // still open
  dialogs_->Answer(IDNO);
  d.reject();
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_TRUE(field.AddendsString().isEmpty());

  // A new window is needed because the first has closed. The field is still empty here, since the
  // answer No wrote nothing.
  TForm_AdderGrid again;
  again.SetField(&field);
  Type(again, 1, TForm_AdderGrid::col_Amount, QStringLiteral("7"));
  dialogs_->Answer(IDYES);
  again.reject();
  EXPECT_EQ(again.result(), QDialog::Accepted);
  EXPECT_EQ(field.AddendsString(), QStringLiteral("7="));
}

TEST_F(AdderGridTest, ReadOnlyKeepsTheRowsAndClearingOff) {
  field.SetAddendsString(kAdderTwoLines);
  TForm_AdderGrid d;
  d.SetField(&field);
  d.SetReadOnly(true);
  EXPECT_FALSE(d.b_zeruj->isEnabled());
  EXPECT_EQ(d.tabela->editTriggers(), QAbstractItemView::NoEditTriggers);
  // Calling the handler directly goes past the disabled button, so the handler itself has to
  // refuse while the window is read-only.
  d.b_zerujClick();
  EXPECT_DOUBLE_EQ(d.suma(), 120.5);
  d.SetReadOnly(false);
  d.b_zerujClick();
  EXPECT_DOUBLE_EQ(d.suma(), 0);
  EXPECT_TRUE(d.Addends().isEmpty());
}

TEST_F(AdderGridTest, ThePrintedPageListsTheRowsAndTheTotal) {
  field.SetAddendsString(kAdderTwoLines);
  TForm_AdderGrid d;
  d.SetField(&field);
  // The name has a folder, an extension and angle brackets, so that the cutting and the escaping
  // both show in the page.
  d.SetFormulName(QStringLiteral("/home/jan/Zeznanie <2018>.VAXO2018NG"));
  const QString html = d.PrintHtml();
  EXPECT_TRUE(html.contains(QStringLiteral("<title>Wydruk sumatora</title>")));
  EXPECT_TRUE(html.contains(QStringLiteral("charset=windows-1250")));
  EXPECT_TRUE(html.contains(
      QStringLiteral("<link rel=\"stylesheet\" href=\"Orvex.CSS\" type=\"text/css\">")));
  // The document name without folder and extension, escaped.
  EXPECT_TRUE(
      html.contains(QStringLiteral("<p>\"Zeznanie &lt;2018&gt;\"<br>poz. ") + field.ExtSymbol()))
      << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("<td>Odsetki bankowe</td>")));
  EXPECT_TRUE(html.contains(QStringLiteral("Suma: ") + d.l_suma->text()));
  EXPECT_EQ(html.count(QStringLiteral("<tr>")), 3);  // two rows and the total
}

// The help window the printed page is handed to.
class TAdderPrintHelp : public THelpService {
 public:
  void ShowContext(QWidget*, int) override {}
  void ShowHTMLHelp(QWidget*, const QString& source, const QString& page) override {
    shown.push_back(source);
    EXPECT_TRUE(page.isEmpty());
    QFile f(source);
    // The page is read during the call and decoded from the ANSI code page, so the text can be
    // compared with PrintHtml() afterwards.
    if (f.open(QIODevice::ReadOnly)) text = AnsiToString(f.readAll());
    // These are the permissions of the folder that holds the page, not of the page itself.
    permissions = QFileInfo(QFileInfo(source).absolutePath()).permissions();
  }
  bool OpenHelpFile(const QUrl&) override { return false; }
  std::vector<QString> shown;
  QString text;
  QFileDevice::Permissions permissions;
};

TEST_F(AdderGridTest, PrintingHandsThePageToTheHelpWindowFromAPrivateFolder) {
  auto owned = std::make_unique<TAdderPrintHelp>();
  // Ownership moves to the service slot in the next step, so a plain pointer is kept for reading
  // what was recorded.
  TAdderPrintHelp* help = owned.get();
  std::unique_ptr<THelpService> previous = SetHelpService(std::move(owned));
  field.SetAddendsString(kAdderTwoLines);
  TForm_AdderGrid d;
  d.SetField(&field);
  d.b_PrintClick();
  ASSERT_EQ(help->shown.size(), 1u);
  EXPECT_EQ(help->text, d.PrintHtml());  // written in windows-1250, as the page says
  EXPECT_TRUE(help->text.contains(QStringLiteral("Odsetki bankowe")));
  // Only this user may read or change the folder.
  EXPECT_FALSE(help->permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                    QFileDevice::ReadOther | QFileDevice::WriteOther));
  // An amount that cannot be worked out stops printing.
  d.tabela->item(0, TForm_AdderGrid::col_Amount)->setText(QStringLiteral("1++"));
  d.tabela->setCurrentCell(0, TForm_AdderGrid::col_Amount);
  d.b_PrintClick();
  // Still the one page from before: the refused amount gave a message box and no second page.
  EXPECT_EQ(help->shown.size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);
  // This must stay last. The recorder is returned by the call and destroyed at once, so help
  // points to nothing afterwards.
  SetHelpService(std::move(previous));
}

}  // namespace
}  // namespace app

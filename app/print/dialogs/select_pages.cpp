/*
 * Turns the chosen sheet layout, sort direction and print sequence into a page-order text. A click
 * on an option, or a change in one of the number edits, ends in UpdatePages, which reads all the
 * controls afresh, has MakePrintPageOrder build the text and puts it in e_Pages over whatever was
 * typed there. Changes of the numbers first pass a handler that rounds the value, with FChanging
 * as the shared guard against the handlers answering their own corrections.
 * ExecuteSelectPagesDialog runs the dialog for one page range and returns the text.
 */
#include "app/print/dialogs/select_pages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/controls/spin/spin_float_edit.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/drawing/print_page_order.h"
#include "app/print/dialogs/order_pictures.h"
#include "shared/exception.h"

namespace app {
namespace {

// Bounds both the edit and the check in SetPagePerSheet, so the two agree.
constexpr int kMaxPagesPerSheet = 10;

// Makes a whole-number field out of a floating-point edit by allowing no decimals. It starts at 1,
// so the range given should contain 1. The parent owns the edit.
TSpinFloatEdit* WholeNumber(QWidget* parent, int min, int max) {
  auto* edit = new TSpinFloatEdit(parent);
  edit->SetDecimal(0);
  edit->SetIncrement(1);
  edit->SetMin(min);
  edit->SetMax(max);
  edit->SetValue(1);
  return edit;
}

// Rounds rather than cuts off, so a value stored as 2.9999999 is read as 3 and not 2.
int Whole(const TSpinFloatEdit* edit) { return static_cast<int>(std::lround(edit->Value())); }

// The option's picture, then the option, on one line of Lines.
TOptionPicture* Beside(QBoxLayout& Lines, QRadioButton& Button, TOrderPicture Kind) {
  // The picture gets the button's parent as its own, so both are destroyed with the same group box
  // and the picture's reference to its button needs no further care. Lines takes over the inner
  // layout.
  auto* line = new QHBoxLayout;
  auto* picture = new TOptionPicture(Kind, Button, Button.parentWidget());
  line->addWidget(picture);
  line->addWidget(&Button, 1);
  Lines.addLayout(line);
  return picture;
}

}  // namespace

TForm_SelectPages::TForm_SelectPages(QWidget* Owner) : QDialog(Owner) {
  setWindowTitle(QStringLiteral("Wybór metody sortowania stron"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* main = new QVBoxLayout(this);

  auto* layoutBox = new QGroupBox(QStringLiteral("Układ stron"), this);
  auto* layoutGrid = new QGridLayout(layoutBox);
  auto* booklet = new QGroupBox(QStringLiteral(" BROSZURA"), layoutBox);
  auto* bookletLines = new QVBoxLayout(booklet);
  rb_BookletSingle = new QRadioButton(QStringLiteral("Po jednej stonie kartki"), booklet);
  rb_bookletDouble = new QRadioButton(QStringLiteral("Po obu stonach kartki"), booklet);
  i_BookletSingle = Beside(*bookletLines, *rb_BookletSingle, TOrderPicture::kBookletSingle);
  i_bookletDouble = Beside(*bookletLines, *rb_bookletDouble, TOrderPicture::kBookletDouble);
  auto* plain = new QGroupBox(QStringLiteral(" ZWYKŁE UŁOŻENIE"), layoutBox);
  auto* plainLines = new QVBoxLayout(plain);
  rb_SeqPage = new QRadioButton(QStringLiteral("Po kolei"), plain);
  rb_SeqPage->setChecked(true);
  i_SeqPage = Beside(*plainLines, *rb_SeqPage, TOrderPicture::kSeqPage);
  // Radio buttons exclude each other by themselves only among children of one parent. The booklet
  // options and the plain one sit in different boxes, so without this group a booklet and the
  // plain order could be checked together. The options for sorting and printing share one box each
  // and need no group.
  auto* layouts = new QButtonGroup(this);
  for (QRadioButton* b : {rb_BookletSingle, rb_bookletDouble, rb_SeqPage}) layouts->addButton(b);
  layoutGrid->addWidget(booklet, 0, 0, 1, 4);
  layoutGrid->addWidget(plain, 1, 0, 1, 4);
  layoutGrid->addWidget(
      new QLabel(QStringLiteral("Ilość stron dokumentu\nna stronie kartki:"), this), 2, 0, 1, 2);
  e_PagesPerSheet = WholeNumber(layoutBox, 1, kMaxPagesPerSheet);
  layoutGrid->addWidget(e_PagesPerSheet, 2, 2, 1, 2);
  layoutGrid->addWidget(new QLabel(QStringLiteral("Strony dokumentu od"), this), 3, 0);
  // Both page edits allow only page 1 until SetPageMin and SetPageMax give them the real range.
  e_PageStart = WholeNumber(layoutBox, 1, 1);
  layoutGrid->addWidget(e_PageStart, 3, 1);
  layoutGrid->addWidget(new QLabel(QStringLiteral("do"), this), 3, 2);
  e_PageStop = WholeNumber(layoutBox, 1, 1);
  layoutGrid->addWidget(e_PageStop, 3, 3);
  main->addWidget(layoutBox);

  auto* sortBox = new QGroupBox(QStringLiteral("Sortowanie"), this);
  auto* sortLines = new QVBoxLayout(sortBox);
  rb_Sequential = new QRadioButton(QStringLiteral("Rosnąco"), sortBox);
  rb_Sequential->setChecked(true);
  rb_reSequential = new QRadioButton(QStringLiteral("Malejąco"), sortBox);
  i_Sequential = Beside(*sortLines, *rb_Sequential, TOrderPicture::kSequential);
  i_reSequential = Beside(*sortLines, *rb_reSequential, TOrderPicture::kReSequential);
  main->addWidget(sortBox);

  auto* printBox = new QGroupBox(QStringLiteral("Sposób drukowania"), this);
  auto* printLines = new QVBoxLayout(printBox);
  rb_SeqPrint = new QRadioButton(QStringLiteral("Po kolei"), printBox);
  rb_SeqPrint->setToolTip(QStringLiteral("Drukowanie od początku do końca"));
  rb_SeqPrint->setChecked(true);
  rb_SeqRectoFirst = new QRadioButton(QStringLiteral("Najpierw nieparzyste"), printBox);
  rb_SeqRectoFirst->setToolTip(
      QStringLiteral("Drukowanie najpierw stron nieparzystych,\npo przerwie parzystych"));
  rb_SeqRectoFirstRev =
      new QRadioButton(QStringLiteral("Najpierw nieparzyste a parzyste odwrotnie"), printBox);
  rb_SeqRectoFirstRev->setToolTip(QStringLiteral(
      "Drukowanie najpierw stron nieparzystych,\npo przerwie parzystych w odwrotnej kolejności"));
  i_SeqPrint = Beside(*printLines, *rb_SeqPrint, TOrderPicture::kSeqPrint);
  i_SeqRectoFirst = Beside(*printLines, *rb_SeqRectoFirst, TOrderPicture::kSeqRectoFirst);
  i_SeqRectoFirstRev = Beside(*printLines, *rb_SeqRectoFirstRev, TOrderPicture::kSeqRectoFirstRev);
  auto* result = new QHBoxLayout;
  result->addWidget(new QLabel(QStringLiteral("Wynik:"), printBox));
  e_Pages = new QLineEdit(printBox);
  // The end of a long order is what the user checks first.
  e_Pages->setAlignment(Qt::AlignRight);
  result->addWidget(e_Pages, 1);
  printLines->addLayout(result);
  main->addWidget(printBox);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  b_Apply = new QPushButton(QStringLiteral("Zastosuj"), this);
  b_Apply->setDefault(true);
  b_Cancel = new QPushButton(QStringLiteral("Anuluj"), this);
  buttons->addWidget(b_Apply);
  buttons->addWidget(b_Cancel);
  main->addLayout(buttons);

  connect(b_Apply, &QPushButton::clicked, this, &QDialog::accept);
  connect(b_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // clicked is sent for the user's press and for a click passed on by a picture, but not for
  // setChecked. toggled would also fire for the button that loses its mark and so rebuild the text
  // twice for one choice.
  for (QRadioButton* b : {rb_BookletSingle, rb_bookletDouble, rb_SeqPage, rb_Sequential,
                          rb_reSequential, rb_SeqPrint, rb_SeqRectoFirst, rb_SeqRectoFirstRev})
    connect(b, &QRadioButton::clicked, this, [this] { UpdatePages(); });
  // Connected after the starting values are set, so building the dialog does not produce a result
  // text.
  connect(e_PagesPerSheet, &TSpinFloatEdit::OnChange, this, [this] { PagesPerSheetChanged(); });
  connect(e_PageStart, &TSpinFloatEdit::OnChange, this, [this] { PageNumberChanged(e_PageStart); });
  connect(e_PageStop, &TSpinFloatEdit::OnChange, this, [this] { PageNumberChanged(e_PageStop); });
}

// Read from the first edit alone; SetPageMin gives both edits the same lower bound.
int TForm_SelectPages::PageMin() const { return static_cast<int>(e_PageStart->Min()); }

// This also overwrites the start page, so a start other than the lower bound has to be set
// afterwards with SetPageStart.
void TForm_SelectPages::SetPageMin(int Value) {
  e_PageStart->SetMin(Value);
  e_PageStop->SetMin(Value);
  SetPageStart(Value);
}

int TForm_SelectPages::PageMax() const { return static_cast<int>(e_PageStart->Max()); }

// Overwrites the last page as well; a smaller last page has to be set after this call.
void TForm_SelectPages::SetPageMax(int Value) {
  e_PageStart->SetMax(Value);
  e_PageStop->SetMax(Value);
  SetPageStop(Value);
}

int TForm_SelectPages::PageStart() const { return Whole(e_PageStart); }
void TForm_SelectPages::SetPageStart(int Value) { e_PageStart->SetValue(Value); }
int TForm_SelectPages::PageStop() const { return Whole(e_PageStop); }
void TForm_SelectPages::SetPageStop(int Value) { e_PageStop->SetValue(Value); }
int TForm_SelectPages::PagePerSheet() const { return Whole(e_PagesPerSheet); }

// Checks the range before touching the edit, so a refused value leaves the shown number as it was.
// PagesPerSheetChanged relies on the exception to tell the user.
void TForm_SelectPages::SetPagePerSheet(int Value) {
  if (Value < 1 || Value > kMaxPagesPerSheet)
    throw vaxo::Exception(
        "Na stronie kartki może być jedna strona dokumentu lub 2, 4, 6, 8 lub 10.");
  e_PagesPerSheet->SetValue(Value);
}

QString TForm_SelectPages::Pages() const { return e_Pages->text(); }

void TForm_SelectPages::SetPages(const QString& Value) {
  // The two codes would otherwise stand in the field as if they were pages and be handed to the
  // caller with "Zastosuj".
  e_Pages->setText(Value == u"-1" || Value == u"-2" ? QString() : Value);
}

// The layout sets the base flag and the other two choices are added to it. A two-sided booklet,
// descending, odd pages first gives ppoBooklet | ppoReverse | ppoEvenOdd. Ascending order and
// printing from first to last add no flag.
void TForm_SelectPages::UpdatePages() {
  std::uint8_t flags = 0;
  if (rb_bookletDouble->isChecked())
    flags = ppoBooklet;
  else if (rb_BookletSingle->isChecked())
    flags = ppoCover;
  else if (rb_SeqPage->isChecked())
    flags = ppoGroups;
  if (rb_reSequential->isChecked()) flags |= ppoReverse;
  if (rb_SeqRectoFirst->isChecked()) flags |= ppoEvenOdd;
  if (rb_SeqRectoFirstRev->isChecked()) flags |= ppoEvenOddBack;
  SetPages(MakePrintPageOrder(static_cast<std::uint16_t>(PagePerSheet()), flags, PageStart(),
                              PageStop()));
}

void TForm_SelectPages::PagesPerSheetChanged() {
  if (FChanging) return;
  const double value = e_PagesPerSheet->Value();
  // Zero is passed over without a message, and the result text stays as it was.
  if (value == 0) return;
  // The guard covers the write-back, the message box and the reset to 1, so a change signal sent
  // during any of them returns at once.
  FChanging = true;
  try {
    SetPagePerSheet(static_cast<int>(std::lround(value)));
  } catch (const vaxo::Exception& e) {
    DialogService().MessageBox(this, QString::fromUtf8(e.what()), QStringLiteral("Uwaga !"),
                               MB_OK | MB_ICONINFORMATION);
    // After a refusal the edit goes back to 1, and UpdatePages below builds the text for that
    // number.
    e_PagesPerSheet->SetValue(1);
  }
  FChanging = false;
  UpdatePages();
}

// Serves both page edits. A typed 4.6 is written back as 5 under the guard, and the text is then
// built once from the rounded number.
void TForm_SelectPages::PageNumberChanged(TSpinFloatEdit* Edit) {
  if (FChanging) return;
  const double value = Edit->Value();
  if (value == 0) return;
  FChanging = true;
  Edit->SetValue(static_cast<double>(std::lround(value)));
  FChanging = false;
  UpdatePages();
}

bool ExecuteSelectPagesDialog(int First, int Last, QString& Pages) {
  TForm_SelectPages dialog(QApplication::activeWindow());
  dialog.SetPageMin(First);
  dialog.SetPageMax(Last);
  // Comes after the bounds: setting those changes the page edits, whose handler would put a
  // computed text over the caller's.
  dialog.SetPages(Pages);
  const bool applied = DialogService().ExecDialog(dialog) == QDialog::Accepted;
  // Taken whatever the answer was, so a caller that must keep its old text on a cancel has to look
  // at the return value.
  Pages = dialog.Pages();
  return applied;
}

}  // namespace app

/*
 * Adds up a column of described amounts for one form field and stores them in the field as comma
 * text. SetField loads the field's text into the grid through SetAddends; each changed amount goes
 * through ParseRow into FRows, and UpdateSum totals those values. Addends turns the cells back
 * into text, and comparing it with oryginalValue tells whether anything was changed. FNoCellCheck
 * silences the cell handlers while code fills or moves through the grid, and noQuery marks that
 * the question about saving is already settled. Row numbers in the methods start at 1, those of
 * the table widget at 0.
 */
#include "app/windows/document/aids/adder_grid.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <memory>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/number_text.h"
#include "app/framework/help/help_service.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/code_page.h"
#include "app/framework/util/text/text_routines.h"
#include "app/windows/document/aids/aid_placement.h"
#include "app/windows/document/aids/amount_expression.h"

namespace app {

namespace {

// The amount shown outside the cell editor and whether it is negative.
constexpr int kShownRole = Qt::UserRole + 1;
// Kept beside the formatted text so that painting can choose the colour without reading the number
// back from it.
constexpr int kNegativeRole = Qt::UserRole + 2;

const QString kCaution = QStringLiteral("UWAGA !");

// Amount cells that are not being edited show the worked-out amount,
// right-aligned and red when negative; a cell with nothing typed stays
// blank.
class TAmountDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // ParseRow leaves this role unset for a blank amount, so such a cell, like one in another
    // column, takes the ordinary painting.
    const QVariant shown = index.data(kShownRole);
    if (index.column() != TForm_AdderGrid::col_Amount || !shown.isValid()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    o.text.clear();
    QStyledItemDelegate::paint(painter, o, QModelIndex());
    // The pen colour is changed below; save and restore keep it from reaching the cells painted
    // next.
    painter->save();
    if (index.data(kNegativeRole).toBool()) painter->setPen(Qt::red);
    painter->drawText(option.rect.adjusted(0, 2, -2, 0), Qt::AlignRight | Qt::AlignTop,
                      shown.toString());
    painter->restore();
  }
};

QString HtmlText(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace

TForm_AdderGrid::TForm_AdderGrid(QWidget* AOwner)
    : TOrvexDialog(AOwner, Qt::Tool), FRows(kDataRows) {
  setWindowTitle(QStringLiteral("Sumator kwot dla pola"));
  // Kept without a symbol, so that SetField can build the title anew for each field instead of
  // adding to the last one.
  memCaption = windowTitle();
  resize(421, 307);
  setMinimumSize(399, 167);
  KeepAidPlacement(this, QStringLiteral("AdderGrid"), true);
  tabela = new QTableWidget(kDataRows, 3, this);
  tabela->setObjectName(QStringLiteral("tabela"));
  tabela->setHorizontalHeaderLabels(
      {QStringLiteral("Lp."), QStringLiteral("Opis"), QStringLiteral("Kwota")});
  tabela->verticalHeader()->hide();
  tabela->verticalHeader()->setDefaultSectionSize(20);
  tabela->setColumnWidth(col_No, 34);
  tabela->setColumnWidth(col_Description, 204);
  tabela->setColumnWidth(col_Amount, 100);
  tabela->setTabKeyNavigation(true);
  tabela->setSelectionMode(QAbstractItemView::SingleSelection);
  // A table does not take ownership of a column delegate; the parent given here deletes it.
  tabela->setItemDelegateForColumn(col_Amount, new TAmountDelegate(tabela));
  // Each cell gets its item now, because SetCellText and ParseRow use the item without testing for
  // null.
  for (int r = 1; r <= kDataRows; ++r) {
    auto* no = new QTableWidgetItem(QString::number(r));
    // Enabled but neither selectable nor editable, so the row number cannot be typed over.
    no->setFlags(Qt::ItemIsEnabled);
    tabela->setItem(r - 1, col_No, no);
    tabela->setItem(r - 1, col_Description, new QTableWidgetItem);
    auto* amount = new QTableWidgetItem;
    amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tabela->setItem(r - 1, col_Amount, amount);
  }
  // Sends the table's key presses through eventFilter, which holds back typing in read-only mode.
  tabela->installEventFilter(this);

  auto* Panel1 = new QWidget(this);
  Panel1->setFixedHeight(52);
  auto* l = new QLabel(QStringLiteral("Suma:"), Panel1);
  l_suma = new QLabel(QStringLiteral("0"), Panel1);
  l_suma->setObjectName(QStringLiteral("l_suma"));
  QFont bold = l_suma->font();
  bold.setBold(true);
  l_suma->setFont(bold);
  l_suma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  OKBtn = new QPushButton(QStringLiteral("&Zapamiętaj"), Panel1);
  CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), Panel1);
  b_zeruj = new QPushButton(QStringLiteral("&Wyczyść"), Panel1);
  b_Print = new QPushButton(QStringLiteral("&Drukuj"), Panel1);
  HelpBtn = new QPushButton(QStringLiteral("&Pomoc"), Panel1);
  HelpBtn->hide();
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(4, 2, 4, 2);
  auto* sumRow = new QHBoxLayout;
  sumRow->addStretch(1);
  sumRow->addWidget(l);
  sumRow->addWidget(l_suma);
  panelLayout->addLayout(sumRow);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(b_zeruj);
  buttons->addWidget(b_Print);
  buttons->addWidget(HelpBtn);
  buttons->addStretch(1);
  panelLayout->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tabela, 1);
  layout->addWidget(Panel1);

  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(b_zeruj, &QPushButton::clicked, this, [this] { b_zerujClick(); });
  connect(b_Print, &QPushButton::clicked, this, [this] { b_PrintClick(); });
  // Connected after the items are in place, so filling the grid above parses nothing. Changes to a
  // description need no new sum.
  connect(tabela, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (FNoCellCheck || item->column() != col_Amount) return;
    ParseRow(item->row() + 1);
    UpdateSum();
  });
  // Leaving an amount the parser refused is not allowed: the user is told
  // and the cell stays current.
  connect(tabela, &QTableWidget::currentCellChanged, this,
          [this](int, int, int previousRow, int previousColumn) {
            if (FNoCellCheck || previousRow < 0 || previousColumn != col_Amount) return;
            const int row = previousRow + 1;
            // An empty amount may be left, since it stands for no entry.
            if (CellText(row, col_Amount).isEmpty() || AmountValid(row)) return;
            // Moving back raises currentCellChanged again. The flag stops that second signal from
            // checking the cell being left, which could be another bad amount and bring up a
            // second message.
            FNoCellCheck = true;
            DialogService().MessageBox(
                this,
                QStringLiteral("Kwota: %1 jest nieprawidłowa. Należy poprawić lub usunąć !")
                    .arg(CellText(row, col_Amount)),
                kCaution, MB_OK | MB_ICONERROR);
            tabela->setCurrentCell(previousRow, previousColumn);
            FNoCellCheck = false;
          });
  tabela->setCurrentCell(0, col_Description);
}

TForm_AdderGrid::~TForm_AdderGrid() {
  // Turns the cell handlers off before the row data is reset.
  FNoCellCheck = true;
  for (TRKwota& r : FRows) r = TRKwota();
}

// A cell without an item reads as empty text.
QString TForm_AdderGrid::CellText(int row, int col) const {
  const QTableWidgetItem* item = tabela->item(row - 1, col);
  return item != nullptr ? item->text() : QString();
}

void TForm_AdderGrid::SetCellText(int row, int col, const QString& text) {
  tabela->item(row - 1, col)->setText(text);
}

void TForm_AdderGrid::SetField(TFormulField* Value) {
  FField = Value;
  setWindowTitle(FField != nullptr ? memCaption + u' ' + FField->ExtSymbol() : memCaption);
  SetAddends(FField != nullptr ? FField->AddendsString() : QString());
}

// Sets up the button and the edit triggers for the state at the time of the call. Clearing and key
// presses ask EffectiveReadOnly again when they happen.
void TForm_AdderGrid::SetReadOnly(bool Value) {
  FReadOnly = Value;
  const bool ro = EffectiveReadOnly();
  b_zeruj->setEnabled(!ro);
  tabela->setEditTriggers(ro ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::AllEditTriggers);
}

// Either source is enough to lock the grid: the window's own flag or the edit manager of the
// attached editor. A missing editor or manager does not lock it.
bool TForm_AdderGrid::EffectiveReadOnly() const {
  return FReadOnly || (FEditor != nullptr && FEditor->EditManager() != nullptr &&
                       FEditor->EditManager()->ReadOnly());
}

void TForm_AdderGrid::SetAddends(const QString& Value) {
  oryginalValue.clear();
  if (Value.isEmpty()) return;
  const QStringList lines = FromCommaText(Value);
  // Passing the lines through ToCommaText gives the text the same quoting that Addends produces,
  // so the later comparison sees changes in content and not in notation.
  oryginalValue = ToCommaText(lines);
  // Each row is parsed explicitly in the loop and the sum worked out once at the end, so the
  // change handler must keep quiet meanwhile.
  FNoCellCheck = true;
  for (qsizetype i = 0; i < lines.size() && i < kDataRows; ++i) {
    const int row = static_cast<int>(i) + 1;
    const QString& line = lines[i];
    if (line.isEmpty()) continue;
    // The first '=' separates the parts: "12=a=b" gives the amount "12" and the description "a=b".
    // A line without one is an amount with no description.
    const qsizetype eq = line.indexOf(u'=');
    SetCellText(row, col_Description, eq < 0 ? QString() : line.mid(eq + 1));
    SetCellText(row, col_Amount, eq < 0 ? line : line.left(eq));
    ParseRow(row);
  }
  FNoCellCheck = false;
  UpdateSum();
}

// Rows with both cells empty are skipped, so gaps close up: entries in rows 1 and 3 are stored as
// two lines and come back in rows 1 and 2. The amount is stored as typed, not as the worked-out
// number.
QString TForm_AdderGrid::Addends() const {
  QStringList lines;
  for (int r = 1; r <= kDataRows; ++r) {
    const QString amount = CellText(r, col_Amount);
    const QString description = CellText(r, col_Description);
    if (amount.isEmpty() && description.isEmpty()) continue;
    lines.append(amount + u'=' + description);
  }
  return ToCommaText(lines);
}

// Works out the typed text and keeps the number and its validity in FRows, which the sum, the
// printout and the validity checks read. It has to run after a change of text and before
// UpdateSum.
void TForm_AdderGrid::ParseRow(int row) {
  TRKwota& k = FRows.at(static_cast<std::size_t>(row - 1));
  k.kwota = ParseAmount(CellText(row, col_Amount), k.valid);
  QTableWidgetItem* item = tabela->item(row - 1, col_Amount);
  // A typed "0" is not blank and is shown formatted; an empty cell shows nothing, although both
  // count as zero.
  const bool blank = k.kwota == 0 && item->text().isEmpty();
  // Setting item data raises itemChanged, which would call ParseRow again without end. The block
  // covers the table's own signals; the model still tells the view to repaint. The earlier state
  // is put back, not simply switched off.
  const bool block = tabela->blockSignals(true);
  item->setData(kShownRole, blank ? QVariant() : QVariant(FormatAmount(k.kwota)));
  item->setData(kNegativeRole, k.kwota < 0);
  tabela->blockSignals(block);
}

QString TForm_AdderGrid::FormatAmount(double value) const {
  // The program's number format, grouped in thousands, with the field's
  // decimals.
  const TFormatSettings sys = GetDefaultFormatSettings();
  TFieldFormat format;
  // A separator missing from the system settings falls back to a comma for decimals and a space
  // for thousands.
  format.DecSeparator = sys.DecimalSeparator.isNull() ? QChar(u',') : sys.DecimalSeparator;
  format.ThSeparator = sys.ThousandSeparator.isNull() ? QChar(u' ') : sys.ThousandSeparator;
  format.CurrFormat = sys.CurrencyFormat;
  format.NegCurrFormat = sys.NegCurrFormat;
  // Without a field, amounts are shown with two decimals.
  const int decimals = FField != nullptr ? FField->Decimal() : 2;
  return FormatCurrencyStyle(value, decimals, format);
}

// Adds all rows from zero rather than adjusting the old total, so replaced or cleared amounts
// leave no rest behind.
void TForm_AdderGrid::UpdateSum() {
  FSuma = 0;
  for (const TRKwota& k : FRows) FSuma += k.kwota;
  l_suma->setText(FormatAmount(FSuma));
}

// True means the user has already been told and the caller must stop. The buttons need this check
// because pressing one does not change the current cell, so the handler for leaving a cell does
// not run.
bool TForm_AdderGrid::CurrentAmountInvalid() {
  const int row = tabela->currentRow() + 1;
  if (row < 1 || tabela->currentColumn() != col_Amount) return false;
  // What the cell editor holds counts as typed.
  if (QWidget* editor = tabela->focusWidget(); editor != nullptr && editor != tabela)
    tabela->setFocus();
  if (CellText(row, col_Amount).isEmpty() || AmountValid(row)) return false;
  DialogService().MessageBox(
      this,
      QStringLiteral("Kwota: %1 jest nieprawidłowa. Należy poprawić lub usunąć !")
          .arg(CellText(row, col_Amount)),
      kCaution, MB_OK | MB_ICONERROR);
  tabela->setFocus();
  return true;
}

// An invalid amount returns before noQuery is set, so closing later still asks about changes.
// Unchanged text ends the dialog as rejected and leaves the field unwritten; the caller sees
// Accepted only after a change.
void TForm_AdderGrid::OKBtnClick() {
  if (CurrentAmountInvalid()) return;
  const QString addends = Addends();
  noQuery = true;
  if (addends == oryginalValue) {
    QDialog::reject();
    return;
  }
  if (FField != nullptr) FField->SetAddendsString(addends);
  accept();
}

void TForm_AdderGrid::CancelBtnClick() {
  noQuery = true;
  // The base method is called directly, since the override here would ask whether to save.
  QDialog::reject();
}

// One sum at the end replaces one for each cell. oryginalValue is kept, so clearing loaded amounts
// counts as a change when the window closes.
void TForm_AdderGrid::b_zerujClick() {
  if (EffectiveReadOnly()) return;
  FNoCellCheck = true;
  for (int r = 1; r <= kDataRows; ++r) {
    SetCellText(r, col_Description, QString());
    SetCellText(r, col_Amount, QString());
    ParseRow(r);
  }
  FNoCellCheck = false;
  UpdateSum();
}

// True lets the window close. "No" drops the changes, "Cancel" keeps the window open, and "Yes"
// goes through the same steps as the save button, including its check of the current amount.
bool TForm_AdderGrid::FormCloseQuery() {
  if (noQuery || Addends() == oryginalValue) return true;
  const int answer =
      DialogService().MessageBox(this, QStringLiteral("Czy zapamiętać wprowadzone zmiany ?"),
                                 kCaution, MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) return false;
  if (answer == IDYES) {
    OKBtnClick();
    return false;  // OKBtnClick has closed the window, or kept it open
  }
  return true;
}

// Escape arrives here, so it asks about changes just as closing the window does.
void TForm_AdderGrid::reject() {
  if (FormCloseQuery()) QDialog::reject();
}

void TForm_AdderGrid::closeEvent(QCloseEvent* event) {
  // After saving or cancelling, the matter is settled and no question is asked.
  if (result() == QDialog::Accepted || noQuery || FormCloseQuery()) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
}

// The description column takes what the other two leave. With a viewport of 419, 34 for the
// numbers and 100 for the amounts, it gets 419 - 34 - 100 - 2 = 283. In a window too narrow for
// that, the old width stays.
void TForm_AdderGrid::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int width = tabela->viewport()->width() - tabela->columnWidth(col_No) -
                    tabela->columnWidth(col_Amount) - 2;
  if (width > 0) tabela->setColumnWidth(col_Description, width);
}

bool TForm_AdderGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabela && event->type() == QEvent::KeyPress && EffectiveReadOnly()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Keys that carry text would start an edit and are swallowed. Arrow keys carry none and pass,
    // so the user can still move around a read-only grid.
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape &&
        !static_cast<QKeyEvent*>(event)->text().isEmpty())
      return true;
    // Tested by key, so Delete is stopped even when its event carries no text.
    if (key == Qt::Key_Delete) return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Builds the page from the grid as it stands: descriptions as typed, amounts from the parsed
// values, and the total from the label. The page declares windows-1250, which the bytes written to
// disk have to match.
QString TForm_AdderGrid::PrintHtml() const {
  const QString symbol = FField != nullptr ? FField->ExtSymbol() : QString();
  // The file name without its folder and last extension, so "a/b.2018.x" gives "b.2018"; if
  // nothing is left, the name is used whole.
  QString name = QFileInfo(FFormulName).completeBaseName();
  if (name.isEmpty() || name == QLatin1String(" ")) name = FFormulName;
  QString html;
  html += QStringLiteral(
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
      "charset=windows-1250\">"
      "<link rel=\"stylesheet\" href=\"Orvex.CSS\" type=\"text/css\">"
      "<title>Wydruk sumatora</title></head>\n<body bgcolor=\"#FFFFFF\"><font size=\"+1\">\n");
  // Both texts go into one arg call, so a "%2" inside the name is printed and not taken for a
  // placeholder.
  html += QStringLiteral("<p>\"%1\"<br>poz. %2</p>\n").arg(HtmlText(name), HtmlText(symbol));
  html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\">\n");
  html += QStringLiteral("<tr bgcolor=\"#F0F0F0\"><th>Lp.</th><th>Opis</th><th>Kwota</th></tr>\n");
  for (int r = 1; r <= kDataRows; ++r) {
    const QString amount = CellText(r, col_Amount);
    const QString description = CellText(r, col_Description);
    // Empty rows are left out, but the others keep their grid numbers: entries in rows 1 and 3
    // print as 1 and 3.
    if (amount.isEmpty() && description.isEmpty()) continue;
    // The number is filled in first; the two texts then replace %2 and %3 in one pass, so a
    // percent sign typed in a description cannot pull in the amount.
    html += QStringLiteral(
                "<tr><td bgcolor=\"#F0F0F0\">%1</td><td>%2</td><td align=\"right\">%3</td></tr>\n")
                .arg(r)
                .arg(HtmlText(description),
                     HtmlText(FormatAmount(FRows.at(static_cast<std::size_t>(r - 1)).kwota)));
  }
  html += QStringLiteral(
              "<tr><td colspan=\"3\" align=\"right\" bgcolor=\"#F0F0F0\">Suma: %1</td></tr>\n")
              .arg(HtmlText(l_suma->text()));
  html += QStringLiteral("</table></font></body></html>\n");
  return html;
}

// The current amount is checked first, which also commits an open cell editor, so the page
// includes what was just typed.
void TForm_AdderGrid::b_PrintClick() {
  if (CurrentAmountInvalid()) return;
  // The page goes to a folder of this program's own, readable by this user
  // alone, and the help window shows and prints it from there.
  static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/vaxo-adder-XXXXXX"));
  if (!folder.isValid()) return;
  const QString path = folder.filePath(QStringLiteral("sumator.html"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(StringToAnsi(PrintHtml()));
  // Closing flushes the page to disk before the help window opens it.
  file.close();
  HelpService().ShowHTMLHelp(this, path, QString());
  tabela->setFocus();
}

}  // namespace app

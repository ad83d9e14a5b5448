#pragma once
// The adding machine of an amount field, "Sumator kwot dla pola": a list
// of items, each an amount (typed as an expression) with a description,
// kept in the field's addends text; their sum is offered to the caller as
// the field's value, and the list can be printed.
#include <QDialog>
#include <QString>
#include <vector>

#include "app/framework/windows/orvex_form.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace app {

class TFormulEditor;
class TFormulField;

class TForm_AdderGrid : public TOrvexDialog {
  Q_OBJECT
 public:
  // Data rows below the header row.
  static constexpr int kDataRows = 99;
  enum TColumn { col_No = 0, col_Description = 1, col_Amount = 2 };

  explicit TForm_AdderGrid(QWidget* AOwner = nullptr);
  ~TForm_AdderGrid() override;

  TFormulField* Field() const { return FField; }
  // Takes the field's addends and names the window after its position.
  void SetField(TFormulField* Value);
  TFormulEditor* Editor() const { return FEditor; }
  void SetEditor(TFormulEditor* Value) { FEditor = Value; }
  // The comma text of "amount=description" lines of the rows in use.
  QString Addends() const;
  void SetAddends(const QString& Value);
  const QString& FormulName() const { return FFormulName; }
  void SetFormulName(const QString& Value) { FFormulName = Value; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  // The total after the last change.
  double suma() const { return FSuma; }
  // Whether the amount of a data row (1 ... kDataRows) was understood.
  bool AmountValid(int row) const { return FRows.at(static_cast<std::size_t>(row - 1)).valid; }
  // The amount as shown outside the cell editor and in the total.
  QString FormatAmount(double value) const;
  // The page "&Drukuj" prints.
  QString PrintHtml() const;

  void OKBtnClick();
  void CancelBtnClick();
  void b_zerujClick();
  void b_PrintClick();

  QTableWidget* tabela = nullptr;
  QLabel* l_suma = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* b_zeruj = nullptr;
  QPushButton* b_Print = nullptr;
  QPushButton* HelpBtn = nullptr;

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TRKwota {
    double kwota = 0;
    bool valid = true;
  };
  // Row r of the grid (1 ...) is row r - 1 of the table.
  QString CellText(int row, int col) const;
  void SetCellText(int row, int col, const QString& text);
  void ParseRow(int row);
  void UpdateSum();
  // The current cell is an amount the parser refused: the user is told and
  // true is answered.
  bool CurrentAmountInvalid();
  // Asks about unsaved changes; false keeps the window open.
  bool FormCloseQuery();
  bool EffectiveReadOnly() const;

  QString memCaption;
  TFormulField* FField = nullptr;
  TFormulEditor* FEditor = nullptr;
  QString FFormulName;
  bool FReadOnly = false;
  bool noQuery = false;
  QString oryginalValue;
  double FSuma = 0;
  std::vector<TRKwota> FRows;
  bool FNoCellCheck = false;
};

}  // namespace app

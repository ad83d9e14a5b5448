#pragma once
// A drop-down box whose list has a check box per entry: the read-only edit
// shows the checked entries, in the order they were checked, as one
// comma-separated text.
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QToolButton>
#include <functional>

namespace app {

enum TCHBQuoteStyle { qsNone, qsSingle, qsDouble };

// The longest text of checked entries (characters).
inline constexpr int kCheckedTextLimit = 1256;

class TCheckedComboBox : public QFrame {
  Q_OBJECT
 public:
  explicit TCheckedComboBox(QWidget* parent = nullptr);
  ~TCheckedComboBox() override;

  const QStringList& Items() const { return FItems; }
  void SetItems(const QStringList& items);
  QString CapSelectAll() const { return FCapSelAll; }
  void SetCapSelectAll(const QString& value) { FCapSelAll = value; }
  QString CapDeSelectAll() const { return FCapDeselAll; }
  void SetCapDeSelectAll(const QString& value) { FCapDeselAll = value; }
  QColor NotFocusColor() const { return FNotFocusColor; }
  void SetNotFocusColor(const QColor& value);
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);
  TCHBQuoteStyle QuoteStyle() const { return FQuoteStyle; }
  void SetQuoteStyle(TCHBQuoteStyle value) { FQuoteStyle = value; }
  int Columns() const { return FColumns; }
  void SetColumns(int value);
  int DropDownLines() const { return FDropDownLines; }
  void SetDropDownLines(int value);
  int CheckedCount() const { return FCheckedCount; }
  std::function<void(TCheckedComboBox*)> OnChange;
  std::function<void(TCheckedComboBox*)> OnEnter;
  std::function<void(TCheckedComboBox*)> OnExit;
  std::function<void(TCheckedComboBox*)> OnClick;

  void SetChecked(int index, bool checked);
  bool GetChecked(int index) const;
  bool IsChecked(int index) const;
  void SetCheckedAll();
  void SetUnCheckedAll();
  // The text, its entries quoted as QuoteStyle says.
  QString GetText() const;
  QString Text() const { return FEdit->text(); }
  void Clear();

  // Opens the list (what a click on the button does) and closes it.
  void DropDown();
  void CloseUp();
  bool IsDroppedDown() const;

  QLineEdit* Edit() const { return FEdit; }
  QToolButton* Button() const { return FButton; }
  QListWidget* ListBox() const { return FListBox; }
  QMenu* Popup() const { return FPopup; }
  QWidget* DropDownForm() const { return FPrivForm; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void ItemsChanged();
  void ListItemChanged(QListWidgetItem* item);
  // The text with the entry added or removed; false when it stays.
  bool AddToList(const QString& entry, QString& text);
  bool RemoveFromList(const QString& entry, QString& text);
  void ShowText(const QString& text);
  void SetItemCheck(int index, bool checked);
  void LayoutParts();

  QString FCapSelAll = QStringLiteral("Zaznacz wszystkie");
  QString FCapDeselAll = QStringLiteral("Odznacz wszystkie");
  QLineEdit* FEdit;
  QToolButton* FButton;
  QStringList FItems;
  QWidget* FPrivForm;
  QListWidget* FListBox;
  QMenu* FPopup;
  QAction* FSelectAll;
  QAction* FDeSelectAll;
  QColor FNotFocusColor = Qt::white;
  bool FSorted = false;
  TCHBQuoteStyle FQuoteStyle = qsNone;
  int FCheckedCount = 0;
  int FColumns = 0;
  int FDropDownLines = 6;
  bool FUpdating = false;
  bool FClosedByButton = false;
};

// The variant placed on the program's windows, with its own pop-up captions.
class TOrvexCheckedComboBox : public TCheckedComboBox {
  Q_OBJECT
 public:
  explicit TOrvexCheckedComboBox(QWidget* parent = nullptr);
};

}  // namespace app

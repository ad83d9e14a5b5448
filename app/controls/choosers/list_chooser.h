#pragma once
// The list chooser: pick one string from a list, with incremental search,
// shown as a plain list or, for an indented list (lines beginning with
// spaces), as a tree. Each function creates the dialog, shows it modally,
// reads the result and frees the dialog, also when an error passes.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>

#include "app/framework/windows/orvex_form.h"

namespace app {

class TForm_UniversalListBox : public TOrvexDialog {
  Q_OBJECT
 public:
  explicit TForm_UniversalListBox(QWidget* AOwner = nullptr);

  const QStringList& Strings() const { return FStrings; }
  void SetStrings(const QStringList* strings);
  bool UseTreeView() const { return FUseTreeView; }
  void SetUseTreeView(bool value);
  int SelectIndex() const;
  void SetSelectIndex(int index);
  QString SelectString() const;
  void SetSelectString(const QString& text);
  // Rebuilds the shown list from the search text (what the timer does).
  void RebuildList();

  QListWidget* ListBox;
  QTreeWidget* TreeView;
  QLineEdit* e_Szukaj;
  QPushButton* BitBtn1;  // "Wybierz"
  QPushButton* BitBtn2;  // "Zamknij"
  QTimer* Timer1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Choose();

  QStringList FStrings;
  bool FUseTreeView = false;
};

// The search key of a text: upper case without spaces, double quotes,
// commas, full stops, slashes and grave accents.
QString SearchKey(const QString& text);

// Index in `strings` of the chosen entry; -1 when nothing was chosen, the
// dialog was cancelled or there are no strings.
int SelectFromList(const QString& caption, const QStringList* strings);
int SelectStringFromList(const QString& caption, const QStringList* strings, QString& text);
int SelectFromListAt(QWidget* control, const QString& caption, const QStringList& strings,
                     int index, QString& text);

}  // namespace app

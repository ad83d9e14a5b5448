#pragma once
// A list box of text lines (the taxpayer lists, the catalogue of saved
// returns).
#include <QListWidget>
#include <QStringList>

namespace app {

class TTextListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit TTextListBox(QWidget* parent = nullptr) : QListWidget(parent) {}

  QStringList Items() const;
  void SetItems(const QStringList& items);
  int ItemIndex() const { return currentRow(); }
  void SetItemIndex(int index) { setCurrentRow(index); }
};

}  // namespace app

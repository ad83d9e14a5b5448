#pragma once
// The main-data chooser: when attachment documents are to be connected to a
// main document of the same return, the user picks the main document and
// the alias (the attachment slot) under which they are attached.
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include "app/framework/windows/orvex_form.h"

namespace app {

// What the chooser reads of a form document and its alias table. The form
// document model implements it.
class TAttachableDocument {
 public:
  virtual ~TAttachableDocument() = default;
  virtual QString ProjectSymbol() const = 0;
  // The user caption when set, else the definition's caption.
  virtual QString Caption() const = 0;
  // The alias table holds at least one entry.
  virtual bool IsAliases() const = 0;
  // Some alias of the table takes documents of this project symbol.
  virtual bool IsProjectSymbol(const QString& symbol) const = 0;
  // The aliases that take documents of this project symbol, in order.
  virtual QStringList GetAliases(const QString& symbol) const = 0;
  virtual QString AliasCaption(const QString& alias) const = 0;
  // A document is attached under this alias already (this main only).
  virtual bool HasSubDataByAlias(const QString& alias) const = 0;
};

class TForm_SelectMainData : public TOrvexDialog {
  Q_OBJECT
 public:
  explicit TForm_SelectMainData(QWidget* AOwner = nullptr);

  TAttachableDocument* SubData() const { return FSubData; }
  void SetSubData(TAttachableDocument* value);
  void SetMainDataList(const QList<TAttachableDocument*>& list);
  TAttachableDocument* MainData() const;
  QString Alias() const;
  // A click on the selected main document fills the alias list.
  void MainDataClick();

  QListWidget* MainDataListBox;
  QWidget* AliasPanel;
  QListWidget* AliasListBox;
  QPushButton* BitBtn1;  // "Dołącz"
  QPushButton* BitBtn2;  // "Nie dołączaj"
  QLabel* PanelInfo1;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Refill();
  void AliasChanged(QListWidgetItem* item);

  TAttachableDocument* FSubData = nullptr;
  QList<TAttachableDocument*> FMainDataList;
  QStringList AliasList;
  bool checking_ = false;
};

// The main document picked for the first of `subDataList`, with `alias` the
// slot; none (and an empty alias) when cancelled or without candidates.
TAttachableDocument* SelectMainDataForSubData(QWidget* window,
                                              const QList<TAttachableDocument*>& candidates,
                                              const QList<TAttachableDocument*>& subDataList,
                                              QString& alias);

}  // namespace app

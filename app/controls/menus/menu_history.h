#pragma once
// The recently used documents at the end of a menu: a separator, a fixed
// number of numbered entries from the settings store's History list, and
// "Więcej ..." that offers the whole list. Entries are shown shortened by
// the default folders they lie in.
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/framework/settings/apli_params.h"

namespace app {

// A menu item of the list with the History entry behind it.
struct TRMiList {
  std::unique_ptr<QAction> MenuItem;
  QString FileName;
};

class TMiList {
 public:
  void Add(std::unique_ptr<TRMiList> rec) { items_.push_back(std::move(rec)); }
  int Count() const { return static_cast<int>(items_.size()); }
  TRMiList* Item(int i) const { return items_[i].get(); }
  // Frees every record (and its menu item) from the front.
  void Clear();
  int IndexOfMenuItem(const QAction* item) const;
  // The item named so, letter case ignored; the last such record wins.
  QAction* GetMenuItemByName(const QString& name) const;

 private:
  std::vector<std::unique_ptr<TRMiList>> items_;
};

class TMenuHistory : public QObject {
  Q_OBJECT
 public:
  explicit TMenuHistory(QObject* owner = nullptr);
  ~TMenuHistory() override;

  // The clicked item and the whole History entry behind it.
  using TMenuHistEvent = std::function<void(QAction* item, const QString& Caption)>;

  bool Active() const { return FActive; }
  void SetActive(bool value) { FActive = value; }
  QMenu* Menu() const { return FMenu; }
  // Makes the entries anew in that menu (none: no entries).
  void SetMenu(QMenu* value);
  TApliParams* ApliParams() const { return FApliParams; }
  void SetApliParams(TApliParams* value) { FApliParams = value; }
  int HistoryMaxMenu() const { return FHistoryMaxMenu; }
  void SetHistoryMaxMenu(int value) { FHistoryMaxMenu = value; }
  // The numbering's first character; the null character numbers in decimal.
  QChar FirstLpChar() const { return FFirstLpChar; }
  void SetFirstLpChar(QChar value) { FFirstLpChar = value; }
  TMenuHistEvent OnHistClick;
  std::function<void(QAction* sender)> OnAllHistClick;

  void CreateHistoryMenuItems();
  void DeleteHistoryMenuItems();
  // Refreshes the captions and visibility from the History list.
  void Update();
  // Offers the whole list; true with the chosen whole entry.
  bool OpenAllHistory(QString& Caption);
  void AddDefaultPath(const QString& path);
  int DefaultPathCount() const { return static_cast<int>(DPList.size()); }
  QString GetDefaultPath(int index) const { return DPList.value(index); }
  void SetDefaultPath(int index, const QString& path) { DPList[index] = path; }
  // An entry as shown: its path part, without the default folder that
  // shortens it most.
  QString ShortName(const QString& entry) const;

  QAction* SeparatorItem() const { return SeparateMi; }
  QAction* AllItem() const { return AllMi; }
  const TMiList& Items() const { return MiList; }
  QString DefName();

 private:
  void HistClick(QAction* item);

  bool FActive = true;
  QPointer<QMenu> FMenu;
  QPointer<TApliParams> FApliParams;
  int FHistoryMaxMenu = 5;
  QChar FFirstLpChar = u'1';
  QString FDefName;
  QAction* SeparateMi = nullptr;
  QAction* AllMi = nullptr;
  TMiList MiList;
  QStringList DPList;
};

}  // namespace app

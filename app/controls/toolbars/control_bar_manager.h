#pragma once
// Gives every tool bar of a control bar a floating window, offers a menu to
// show, hide and float the tool bars (and the whole bar), and keeps the
// layout in a section of the settings store: for each control its place,
// size and visibility ("<name>_L", "_T", "_W", "_H", "_V"), for each
// floating window its state ("uf_<name>_A", "_CVO", "_FL" ...), and
// "RestoreSTD" to start once with the designed layout.
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "app/controls/floating/universal_form.h"
#include "app/controls/toolbars/control_bar.h"
#include "app/framework/settings/apli_params.h"

namespace app {

// The floating-window components, one per tool bar and the bar's own last.
class TUFList {
 public:
  void Add(std::unique_ptr<TUniversalForm> uf) { items_.push_back(std::move(uf)); }
  int Count() const { return static_cast<int>(items_.size()); }
  TUniversalForm* Item(int i) const { return items_[i].get(); }
  TUniversalForm* ItemByChildControl(QWidget* control) const;
  // Frees the items from the last to the first.
  void Clear();

 private:
  std::vector<std::unique_ptr<TUniversalForm>> items_;
};

// A menu item of the manager with its twin in the bar's pop-up menu.
struct TRMenuItemList {
  std::unique_ptr<QAction> MenuItem;
  std::unique_ptr<QAction> PopupMenuItem;
  TUniversalForm* UF = nullptr;
  void CreatePopupMenu();
};

class TControlBarManager : public QObject {
  Q_OBJECT
 public:
  explicit TControlBarManager(QObject* owner = nullptr);
  ~TControlBarManager() override;

  TControlBar* ControlBar() const { return FControlBar; }
  void SetControlBar(TControlBar* value);
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& value) { FCaption = value; }
  QWidget* ParentForm() const { return FParentForm; }
  void SetParentForm(QWidget* value) { FParentForm = value; }
  QWidget* ParentControl() const { return FParentControl; }
  void SetParentControl(QWidget* value);
  TApliParams* ApliParams() const { return FApliParams; }
  void SetApliParams(TApliParams* value) { FApliParams = value; }
  QString SectionName() const { return FSectionName; }
  void SetSectionName(const QString& value) { FSectionName = value; }
  QMenu* ParentMenu() const { return FParentMenu; }
  void SetParentMenu(QMenu* value);
  bool Active() const { return FActive; }
  void SetActive(bool value);
  std::function<void(TControlBarManager*)> OnSaveParams;
  std::function<void(TControlBarManager*)> OnLoadParams;

  void OpenForm(QWidget* control);
  void ConnectForForm(QWidget* control);
  void DisconnectFromForm(QWidget* control);
  TForm_UniversalForm* GetForm(QWidget* control) const;
  void SaveParams();
  void LoadParams();
  bool ParamLoaded() const { return FParamLoaded; }

  const TUFList& UFList() const { return FUFList; }
  // The manager's menu items, in menu order (separators included).
  std::vector<QAction*> MenuItems() const;
  QAction* MenuItemByUF(TUniversalForm* uf) const;
  QAction* PopupMenuItemByUF(TUniversalForm* uf) const;
  QAction* RestoreMenuItem() const;
  void UpdateChecks();

 private:
  void Build();
  void BuildMenu();
  void InsertMenuItems();
  void RemoveMenuItems();
  void ClearMenu();
  TRMenuItemList& AddItem(const QString& caption, TUniversalForm* uf,
                          std::function<void(QAction*)> handler);
  void ToolBarItemClick(QAction* item);
  void FloatItemClick(QAction* item);
  void RestoreItemClick(QAction* item);
  void FormCreated(TUniversalForm* uf);
  void FormDestroyed(TUniversalForm* uf);
  QString Key(const QString& name, const char* suffix) const;
  QVariant Read(const QString& key, const QVariant& def) const;
  void Write(const QString& key, const QVariant& value);

  QPointer<TControlBar> FControlBar;
  QString FCaption;
  QPointer<QWidget> FParentForm;
  QPointer<QWidget> FParentControl;
  QPointer<TApliParams> FApliParams;
  QString FSectionName;
  QPointer<QMenu> FParentMenu;
  bool FActive = false;
  bool FParamLoaded = false;
  TUFList FUFList;
  std::vector<std::unique_ptr<TRMenuItemList>> FMenuItemList;
};

}  // namespace app

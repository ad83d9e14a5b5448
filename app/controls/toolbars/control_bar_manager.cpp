#include "app/controls/toolbars/control_bar_manager.h"

#include <map>

#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/text_routines.h"

namespace app {

namespace {

const QString kRestoreSTD = QStringLiteral("RestoreSTD");
constexpr int kRestoreTag = 1;

}  // namespace

TUniversalForm* TUFList::ItemByChildControl(QWidget* control) const {
  for (const auto& uf : items_)
    if (uf->ChildControl() == control) return uf.get();
  return nullptr;
}

void TUFList::Clear() {
  while (!items_.empty()) items_.pop_back();
}

void TRMenuItemList::CreatePopupMenu() {
  if (PopupMenuItem != nullptr) return;
  PopupMenuItem = std::make_unique<QAction>(MenuItem->text());
  PopupMenuItem->setSeparator(MenuItem->isSeparator());
  PopupMenuItem->setCheckable(MenuItem->isCheckable());
  PopupMenuItem->setData(MenuItem->data());
}

TControlBarManager::TControlBarManager(QObject* owner) : QObject(owner) {}

TControlBarManager::~TControlBarManager() {
  RemoveMenuItems();
  FMenuItemList.clear();
  FUFList.Clear();
}

QString TControlBarManager::Key(const QString& name, const char* suffix) const {
  return name + u'_' + QString::fromLatin1(suffix);
}

QVariant TControlBarManager::Read(const QString& key, const QVariant& def) const {
  return FApliParams->IsValue(FSectionName, key) ? FApliParams->GetValues(FSectionName, key) : def;
}

void TControlBarManager::Write(const QString& key, const QVariant& value) {
  FApliParams->SetValues(FSectionName, key, value);
}

void TControlBarManager::SetControlBar(TControlBar* value) {
  if (value == FControlBar) return;
  FUFList.Clear();
  RemoveMenuItems();
  FMenuItemList.clear();
  FControlBar = value;
  if (value != nullptr) Build();
}

void TControlBarManager::SetParentControl(QWidget* value) {
  FParentControl = value;
  for (int i = 0; i < FUFList.Count(); ++i) FUFList.Item(i)->SetParent(value);
}

void TControlBarManager::SetParentMenu(QMenu* value) {
  if (value == FParentMenu) return;
  RemoveMenuItems();
  FParentMenu = value;
  InsertMenuItems();
}

void TControlBarManager::SetActive(bool value) {
  if (value == FActive) return;
  FActive = value;
  if (value) LoadParams();
}

void TControlBarManager::Build() {
  for (QWidget* c : FControlBar->Controls()) {
    auto* toolBar = qobject_cast<QToolBar*>(c);
    if (toolBar == nullptr) continue;
    if (auto* orvex = qobject_cast<TOrvexToolBar*>(toolBar); orvex != nullptr && orvex->Menu())
      continue;
    auto uf = std::make_unique<TUniversalForm>();
    uf->SetChildControl(toolBar);
    uf->setObjectName(QStringLiteral("uf_") + toolBar->objectName());
    for (QWidget* w : toolBar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (w->focusPolicy() != Qt::NoFocus) {
        uf->SetFocusedControl(w);
        break;
      }
    uf->SetCaption(toolBar->windowTitle());
    uf->SetParent(FParentForm);
    uf->OnCreateForm = [this](TUniversalForm* u) { FormCreated(u); };
    uf->OnDestroyForm = [this](TUniversalForm* u) { FormDestroyed(u); };
    FUFList.Add(std::move(uf));
  }
  auto own = std::make_unique<TUniversalForm>();
  own->SetChildControl(FControlBar);
  own->SetUsePosition(true);
  own->setObjectName(QStringLiteral("uf_") + FControlBar->objectName());
  own->SetCaption(FCaption);
  own->SetParent(FParentForm);
  own->OnCreateForm = [this](TUniversalForm* u) { FormCreated(u); };
  own->OnDestroyForm = [this](TUniversalForm* u) { FormDestroyed(u); };
  FUFList.Add(std::move(own));
  BuildMenu();
}

TRMenuItemList& TControlBarManager::AddItem(const QString& caption, TUniversalForm* uf,
                                            std::function<void(QAction*)> handler) {
  auto rec = std::make_unique<TRMenuItemList>();
  rec->UF = uf;
  if (caption == QLatin1String("-")) {
    // A separator with a text is drawn as a heading that reads "-".
    rec->MenuItem = std::make_unique<QAction>();
    rec->MenuItem->setSeparator(true);
  } else {
    rec->MenuItem = std::make_unique<QAction>(caption);
    rec->MenuItem->setCheckable(true);
  }
  rec->CreatePopupMenu();
  if (handler) {
    for (QAction* a : {rec->MenuItem.get(), rec->PopupMenuItem.get()})
      connect(a, &QAction::triggered, this, [a, handler] { handler(a); });
  }
  FMenuItemList.push_back(std::move(rec));
  return *FMenuItemList.back();
}

void TControlBarManager::BuildMenu() {
  RemoveMenuItems();
  FMenuItemList.clear();
  const int last = FUFList.Count() - 1;
  for (int i = 0; i <= last; ++i) {
    TUniversalForm* uf = FUFList.Item(i);
    if (i == last) {
      AddItem(QStringLiteral("-"), nullptr, nullptr);
      AddItem(QStringLiteral("W osobnym oknie"), uf, [this](QAction* a) { FloatItemClick(a); });
    } else {
      AddItem(uf->Caption(), uf, [this](QAction* a) { ToolBarItemClick(a); });
    }
  }
  AddItem(QStringLiteral("-"), nullptr, nullptr);
  TRMenuItemList& restore = AddItem(QStringLiteral("Przywróć ustawienia standardowe"), nullptr,
                                    [this](QAction* a) { RestoreItemClick(a); });
  restore.MenuItem->setData(kRestoreTag);
  restore.PopupMenuItem->setData(kRestoreTag);
  InsertMenuItems();
}

void TControlBarManager::InsertMenuItems() {
  if (FParentMenu == nullptr) return;
  QMenu* popup = FControlBar != nullptr ? FControlBar->PopupMenu() : nullptr;
  for (const auto& rec : FMenuItemList) {
    FParentMenu->addAction(rec->MenuItem.get());
    if (popup != nullptr) popup->addAction(rec->PopupMenuItem.get());
  }
  UpdateChecks();
}

void TControlBarManager::RemoveMenuItems() {
  if (FParentMenu == nullptr) return;
  QMenu* popup = FControlBar != nullptr ? FControlBar->PopupMenu() : nullptr;
  for (const auto& rec : FMenuItemList) {
    FParentMenu->removeAction(rec->MenuItem.get());
    if (popup != nullptr) popup->removeAction(rec->PopupMenuItem.get());
  }
}

std::vector<QAction*> TControlBarManager::MenuItems() const {
  std::vector<QAction*> items;
  for (const auto& rec : FMenuItemList) items.push_back(rec->MenuItem.get());
  return items;
}

QAction* TControlBarManager::MenuItemByUF(TUniversalForm* uf) const {
  for (const auto& rec : FMenuItemList)
    if (rec->UF == uf && uf != nullptr) return rec->MenuItem.get();
  return nullptr;
}

QAction* TControlBarManager::PopupMenuItemByUF(TUniversalForm* uf) const {
  for (const auto& rec : FMenuItemList)
    if (rec->UF == uf && uf != nullptr) return rec->PopupMenuItem.get();
  return nullptr;
}

QAction* TControlBarManager::RestoreMenuItem() const {
  for (const auto& rec : FMenuItemList)
    if (rec->MenuItem->data().toInt() == kRestoreTag) return rec->MenuItem.get();
  return nullptr;
}

void TControlBarManager::UpdateChecks() {
  const int last = FUFList.Count() - 1;
  for (const auto& rec : FMenuItemList) {
    TUniversalForm* uf = rec->UF;
    if (uf != nullptr) {
      if (last >= 0 && uf == FUFList.Item(last)) {
        rec->MenuItem->setChecked(uf->Active());
      } else {
        QWidget* child = uf->ChildControl();
        rec->MenuItem->setChecked((uf->ChildVisibleOrg() && uf->Active()) ||
                                  (child != nullptr && !child->isHidden() && !uf->Active()));
      }
    } else if (rec->MenuItem->data().toInt() == kRestoreTag && FApliParams != nullptr) {
      rec->MenuItem->setChecked(VariantToBool(FApliParams->GetValues(FSectionName, kRestoreSTD)));
    }
    rec->PopupMenuItem->setChecked(rec->MenuItem->isChecked());
  }
}

namespace {

TUniversalForm* UFOfItem(const std::vector<std::unique_ptr<TRMenuItemList>>& list, QAction* item) {
  for (const auto& rec : list)
    if (rec->MenuItem.get() == item || rec->PopupMenuItem.get() == item) return rec->UF;
  return nullptr;
}

}  // namespace

void TControlBarManager::ToolBarItemClick(QAction* item) {
  TUniversalForm* uf = UFOfItem(FMenuItemList, item);
  if (uf == nullptr || uf->ChildControl() == nullptr) return;
  if (item->isChecked()) {
    uf->SetChildVisibleOrg(true);
    uf->ChildControl()->show();
  } else {
    uf->SetChildVisibleOrg(false);
    // A floating tool bar stays in its window.
    if (!uf->Active()) uf->ChildControl()->hide();
  }
  UpdateChecks();
}

void TControlBarManager::FloatItemClick(QAction* item) {
  TUniversalForm* uf = UFOfItem(FMenuItemList, item);
  if (uf != nullptr) uf->SetActive(item->isChecked());
  UpdateChecks();
}

void TControlBarManager::RestoreItemClick(QAction* item) {
  if (item->isChecked()) {
    QWidget* owner = FParentForm != nullptr      ? FParentForm->window()
                     : FParentControl != nullptr ? FParentControl->window()
                                                 : nullptr;
    DialogService().MessageBox(owner,
                               QStringLiteral("Standardowe ustawienia paska narzędzi zostaną "
                                              "przywrócone po ponownym uruchomieniu programu."),
                               QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
    if (FApliParams != nullptr) FApliParams->SetValues(FSectionName, kRestoreSTD, true);
  } else if (FApliParams != nullptr) {
    FApliParams->SetValues(FSectionName, kRestoreSTD, false);
  }
  UpdateChecks();
}

void TControlBarManager::FormCreated(TUniversalForm* uf) {
  const TUniversalForm::TRect r = uf->BoundRectOrg();
  if (r.right + r.bottom != 0) uf->SetUsePosition(true);
}

void TControlBarManager::FormDestroyed(TUniversalForm* uf) {
  if (FUFList.Count() == 0 || uf != FUFList.Item(FUFList.Count() - 1)) return;
  if (QAction* a = MenuItemByUF(uf)) a->setChecked(false);
  if (QAction* a = PopupMenuItemByUF(uf)) a->setChecked(false);
}

void TControlBarManager::OpenForm(QWidget* control) {
  if (TUniversalForm* uf = FUFList.ItemByChildControl(control)) {
    uf->SetActive(true);
    uf->ActiveForm();
  }
}

void TControlBarManager::ConnectForForm(QWidget* control) {
  if (TUniversalForm* uf = FUFList.ItemByChildControl(control)) {
    uf->SetActive(false);
    control->show();
  }
}

void TControlBarManager::DisconnectFromForm(QWidget* control) {
  if (TUniversalForm* uf = FUFList.ItemByChildControl(control)) {
    control->hide();
    uf->SetActive(true);
  }
}

TForm_UniversalForm* TControlBarManager::GetForm(QWidget* control) const {
  if (control == nullptr) return nullptr;
  TUniversalForm* uf = FUFList.ItemByChildControl(control);
  return uf != nullptr && uf->Active() ? uf->Form() : nullptr;
}

void TControlBarManager::SaveParams() {
  if (FApliParams == nullptr || FSectionName.isEmpty() || FControlBar == nullptr) return;
  const QString bar = FControlBar->objectName();
  Write(Key(bar, "W"), FControlBar->width());
  Write(Key(bar, "H"), FControlBar->height());
  for (QWidget* c : FControlBar->Controls()) {
    const QString n = c->objectName();
    Write(Key(n, "L"), c->x());
    Write(Key(n, "T"), c->y());
    Write(Key(n, "W"), c->width());
    Write(Key(n, "H"), c->height());
    Write(Key(n, "V"), !c->isHidden());
  }
  for (int i = 0; i < FUFList.Count(); ++i) {
    TUniversalForm* uf = FUFList.Item(i);
    const QString n = uf->objectName();
    if (uf->Form() != nullptr) Write(Key(n, "M"), uf->CurrentMonitorNum());
    Write(Key(n, "A"), uf->Active());
    Write(Key(n, "CVO"), uf->ChildVisibleOrg());
    Write(Key(n, "FL"), uf->FormLeft());
    Write(Key(n, "FT"), uf->FormTop());
    Write(Key(n, "FW"), uf->FormWidth());
    Write(Key(n, "FH"), uf->FormHeight());
    Write(Key(n, "OL"), uf->LeftOrg());
    Write(Key(n, "OT"), uf->TopOrg());
    Write(Key(n, "OW"), uf->WidthOrg());
    Write(Key(n, "OH"), uf->HeightOrg());
  }
  if (OnSaveParams) OnSaveParams(this);
}

void TControlBarManager::LoadParams() {
  if (FParamLoaded || FApliParams == nullptr || FSectionName.isEmpty() || FControlBar == nullptr)
    return;
  if (VariantToBool(FApliParams->GetValues(FSectionName, kRestoreSTD))) {
    FApliParams->SetValues(FSectionName, kRestoreSTD, false);
    return;
  }
  TControlBar* bar = FControlBar;
  const bool visible = !bar->isHidden();
  bar->hide();
  bar->SetAutoSize(false);
  try {
    const QString barName = bar->objectName();
    if (VariantToInt(Read(Key(barName, "W"), 0)) != 0)
      bar->resize(VariantToInt(Read(Key(barName, "W"), bar->width())), bar->height());
    if (VariantToInt(Read(Key(barName, "H"), 0)) != 0)
      bar->resize(bar->width(), VariantToInt(Read(Key(barName, "H"), bar->height())));
    std::multimap<QString, QWidget*> order;
    for (QWidget* c : bar->Controls()) {
      const QString n = c->objectName();
      const int t = VariantToInt(Read(Key(n, "T"), c->y()));
      const int l = VariantToInt(Read(Key(n, "L"), c->x()));
      order.emplace(ZeroPad(QString::number(t), 4) + ZeroPad(QString::number(l), 4), c);
    }
    for (const auto& [key, c] : order) {
      const QString n = c->objectName();
      const int w = VariantToInt(Read(Key(n, "W"), c->width()));
      const int h = VariantToInt(Read(Key(n, "H"), c->height()));
      const int l = VariantToInt(Read(Key(n, "L"), c->x()));
      const int t = VariantToInt(Read(Key(n, "T"), c->y()));
      auto* toolBar = qobject_cast<TOrvexToolBar*>(c);
      if (toolBar != nullptr && toolBar->AutoSize())
        c->move(qMax(l, 0), qMax(t, 0));
      else
        c->setGeometry(l, t, w, h);
      c->setVisible(VariantToBool(Read(Key(n, "V"), !c->isHidden())));
    }
    for (int i = FUFList.Count() - 1; i >= 0; --i) {
      TUniversalForm* uf = FUFList.Item(i);
      const QString n = uf->objectName();
      auto get = [&](const char* suffix) {
        return VariantToInt(FApliParams->GetValues(FSectionName, Key(n, suffix)));
      };
      const bool showByCursor = uf->ShowByCursor();
      uf->SetUsePosition(true);
      uf->SetMonitorNum(get("M"));
      uf->SetFormLeft(get("FL"));
      uf->SetFormTop(get("FT"));
      uf->SetFormWidth(get("FW"));
      uf->SetFormHeight(get("FH"));
      uf->SetLeftOrg(get("OL"));
      uf->SetTopOrg(get("OT"));
      uf->SetWidthOrg(get("OW"));
      uf->SetHeightOrg(get("OH"));
      QWidget* focused = uf->FocusedControl();
      uf->SetFocusedControl(nullptr);
      uf->SetActive(VariantToBool(FApliParams->GetValues(FSectionName, Key(n, "A"))));
      uf->SetChildVisibleOrg(VariantToBool(FApliParams->GetValues(FSectionName, Key(n, "CVO"))));
      uf->SetFocusedControl(focused);
      if (showByCursor) uf->SetShowByCursor(true);
    }
    UpdateChecks();
    if (OnLoadParams) OnLoadParams(this);
    FParamLoaded = true;
  } catch (...) {
    // A stored layout that cannot be applied leaves what was applied so far.
  }
  ArrangeControlBarRows(bar);
  bar->setVisible(visible);
  bar->SetAutoSize(true);
}

}  // namespace app

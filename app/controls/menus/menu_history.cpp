#include "app/controls/menus/menu_history.h"

#include "app/controls/choosers/list_chooser.h"
#include "app/framework/util/text/text_routines.h"

namespace app {

void TMiList::Clear() {
  while (!items_.empty()) items_.erase(items_.begin());
}

int TMiList::IndexOfMenuItem(const QAction* item) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[i]->MenuItem.get() == item) return i;
  return -1;
}

QAction* TMiList::GetMenuItemByName(const QString& name) const {
  QAction* found = nullptr;
  for (const auto& rec : items_)
    if (rec->MenuItem->objectName().compare(name, Qt::CaseInsensitive) == 0)
      found = rec->MenuItem.get();
  return found;
}

TMenuHistory::TMenuHistory(QObject* owner) : QObject(owner) {}

TMenuHistory::~TMenuHistory() { DeleteHistoryMenuItems(); }

QString TMenuHistory::DefName() {
  if (!objectName().isEmpty()) return objectName();
  if (FDefName.isEmpty()) {
    static int counter = 0;
    FDefName = QStringLiteral("mh") + QString::number(++counter) + u'_';
  }
  return FDefName;
}

void TMenuHistory::SetMenu(QMenu* value) {
  FMenu = value;
  CreateHistoryMenuItems();
}

void TMenuHistory::CreateHistoryMenuItems() {
  if (FMenu == nullptr) {
    DeleteHistoryMenuItems();
    return;
  }
  DeleteHistoryMenuItems();
  auto add = [this](const QString& caption, const QString& name) {
    auto rec = std::make_unique<TRMiList>();
    rec->MenuItem = std::make_unique<QAction>(caption);
    rec->MenuItem->setObjectName(name);
    rec->MenuItem->setVisible(false);
    QAction* item = rec->MenuItem.get();
    FMenu->addAction(item);
    MiList.Add(std::move(rec));
    return item;
  };
  SeparateMi = add(QString(), objectName() + u'N');
  SeparateMi->setSeparator(true);
  for (int i = 1; i <= FHistoryMaxMenu; ++i) {
    QAction* item = add(QString(), DefName() + QString::number(i));
    connect(item, &QAction::triggered, this, [this, item] { HistClick(item); });
  }
  AllMi = add(QStringLiteral("Więcej ..."), objectName() + u'W');
  AllMi->setToolTip(QStringLiteral("Otwiera spis wszystkich zapamiętanych danych."));
  AllMi->setStatusTip(AllMi->toolTip());
  connect(AllMi, &QAction::triggered, this, [this] {
    if (OnAllHistClick) OnAllHistClick(AllMi);
  });
}

void TMenuHistory::DeleteHistoryMenuItems() {
  MiList.Clear();  // a freed action leaves every menu it was in
  SeparateMi = nullptr;
  AllMi = nullptr;
}

void TMenuHistory::HistClick(QAction* item) {
  const int i = MiList.IndexOfMenuItem(item);
  if (i >= 0 && OnHistClick) OnHistClick(item, MiList.Item(i)->FileName);
}

QString TMenuHistory::ShortName(const QString& entry) const {
  QString display = entry.contains(u'=') ? GetValuePart(entry) : entry;
  for (const QString& path : DPList) {
    if (path.isEmpty() || entry.left(path.size()).compare(path, Qt::CaseInsensitive) != 0) continue;
    const QString candidate = entry.mid(path.size());
    if (candidate.size() < display.size()) display = candidate;
  }
  return display;
}

void TMenuHistory::Update() {
  if (FMenu == nullptr || FApliParams == nullptr || !FActive) return;
  const QStringList& history = FApliParams->HistoryList();
  for (int i = 1; i <= FHistoryMaxMenu; ++i) {
    QAction* item = MiList.GetMenuItemByName(DefName() + QString::number(i));
    const int index = MiList.IndexOfMenuItem(item);
    if (item == nullptr || index < 0) continue;
    TRMiList* rec = MiList.Item(index);
    if (history.size() < i) {
      item->setVisible(false);
      item->setText(QString());
      rec->FileName.clear();
      continue;
    }
    const QString& entry = history[i - 1];
    rec->FileName = entry;
    const QString prefix =
        FFirstLpChar.isNull() ? QString::number(i) : QString(QChar(FFirstLpChar.unicode() + i - 1));
    // "&&" keeps an ampersand of a path from becoming a shortcut.
    item->setText(prefix + QStringLiteral(". ") +
                  QString(ShortName(entry)).replace(u'&', QStringLiteral("&&")));
    item->setVisible(true);
  }
  if (SeparateMi != nullptr) SeparateMi->setVisible(!history.isEmpty());
  if (AllMi != nullptr) AllMi->setVisible(history.size() > FHistoryMaxMenu);
}

bool TMenuHistory::OpenAllHistory(QString& Caption) {
  Caption.clear();
  if (FApliParams == nullptr) return false;
  const QStringList& history = FApliParams->HistoryList();
  QStringList shown;
  for (const QString& entry : history) shown.append(ShortName(entry));
  const int index = SelectFromList(QStringLiteral("Więcej plików..."), &shown);
  if (index < 0 || index >= history.size()) return false;
  Caption = history[index];
  return true;
}

void TMenuHistory::AddDefaultPath(const QString& path) {
  if (!DPList.contains(path)) DPList.append(path);
}

}  // namespace app

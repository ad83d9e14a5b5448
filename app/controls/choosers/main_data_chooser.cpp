#include "app/controls/choosers/main_data_chooser.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <memory>

#include "app/framework/util/dialogs/dialog_service.h"

namespace app {

TForm_SelectMainData::TForm_SelectMainData(QWidget* AOwner) : TOrvexDialog(AOwner) {
  setWindowTitle(QStringLiteral("Form_SelectMainData"));
  resize(524, 336);
  setMinimumWidth(230);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Wybierz formularz główny:"), this));
  MainDataListBox = new QListWidget(this);
  layout->addWidget(MainDataListBox);
  PanelInfo1 =
      new QLabel(QStringLiteral("Brak formularzy, do których można dodać załącznik."), this);
  PanelInfo1->hide();
  layout->addWidget(PanelInfo1);
  AliasPanel = new QWidget(this);
  auto* aliasLayout = new QVBoxLayout(AliasPanel);
  aliasLayout->addWidget(new QLabel(QStringLiteral("Załącz jako:"), AliasPanel));
  AliasListBox = new QListWidget(AliasPanel);
  aliasLayout->addWidget(AliasListBox);
  layout->addWidget(AliasPanel);
  BitBtn1 = new QPushButton(QStringLiteral("Dołącz"), this);
  BitBtn2 = new QPushButton(QStringLiteral("Nie dołączaj"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  layout->addLayout(buttons);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  connect(MainDataListBox, &QListWidget::itemClicked, this, [this] { MainDataClick(); });
  connect(AliasListBox, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* item) { AliasChanged(item); });
}

void TForm_SelectMainData::SetSubData(TAttachableDocument* value) {
  if (value == FSubData) return;
  FSubData = value;
  Refill();
}

void TForm_SelectMainData::SetMainDataList(const QList<TAttachableDocument*>& list) {
  FMainDataList = list;
  Refill();
}

void TForm_SelectMainData::Refill() {
  MainDataListBox->clear();
  AliasListBox->clear();
  if (FSubData != nullptr) {
    for (TAttachableDocument* candidate : FMainDataList) {
      if (!candidate->IsProjectSymbol(FSubData->ProjectSymbol())) continue;
      auto* item = new QListWidgetItem(candidate->Caption(), MainDataListBox);
      item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(candidate)));
    }
  }
  PanelInfo1->setVisible(MainDataListBox->count() == 0);
  if (MainDataListBox->count() == 1) {
    MainDataListBox->setCurrentRow(0);
    MainDataClick();
  }
}

TAttachableDocument* TForm_SelectMainData::MainData() const {
  QListWidgetItem* item = MainDataListBox->currentItem();
  if (item == nullptr || !item->isSelected()) return nullptr;
  return static_cast<TAttachableDocument*>(item->data(Qt::UserRole).value<void*>());
}

void TForm_SelectMainData::MainDataClick() {
  TAttachableDocument* main = MainData();
  if (FSubData == nullptr || main == nullptr) return;
  checking_ = true;
  AliasListBox->clear();
  AliasList.clear();
  QListWidgetItem* onlyEnabled = nullptr;
  int enabled = 0;
  if (main->IsProjectSymbol(FSubData->ProjectSymbol())) {
    AliasList = main->GetAliases(FSubData->ProjectSymbol());
    for (int i = 0; i < AliasList.size(); ++i) {
      auto* item = new QListWidgetItem(AliasListBox);
      if (main->HasSubDataByAlias(AliasList[i])) {
        item->setText(QStringLiteral("JUŻ ZAŁĄCZONY -> ") + main->AliasCaption(AliasList[i]));
        item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
        item->setData(Qt::UserRole, 0);
      } else {
        item->setText(main->AliasCaption(AliasList[i]));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, i + 1);
        onlyEnabled = item;
        ++enabled;
      }
    }
  }
  if (enabled == 1) onlyEnabled->setCheckState(Qt::Checked);
  checking_ = false;
}

void TForm_SelectMainData::AliasChanged(QListWidgetItem* item) {
  if (checking_ || item->checkState() != Qt::Checked) return;
  checking_ = true;
  // One alias at most.
  for (int r = 0; r < AliasListBox->count(); ++r) {
    QListWidgetItem* other = AliasListBox->item(r);
    if (other != item && (other->flags() & Qt::ItemIsUserCheckable))
      other->setCheckState(Qt::Unchecked);
  }
  checking_ = false;
}

QString TForm_SelectMainData::Alias() const {
  for (int r = 0; r < AliasListBox->count(); ++r) {
    QListWidgetItem* item = AliasListBox->item(r);
    const int carried = item->data(Qt::UserRole).toInt();
    if (carried > 0 && item->checkState() == Qt::Checked) return AliasList.value(carried - 1);
  }
  return QString();
}

void TForm_SelectMainData::showEvent(QShowEvent* e) {
  TOrvexDialog::showEvent(e);
  setMinimumHeight(height());
}

TAttachableDocument* SelectMainDataForSubData(QWidget* window,
                                              const QList<TAttachableDocument*>& candidates,
                                              const QList<TAttachableDocument*>& subDataList,
                                              QString& alias) {
  alias.clear();
  if (window == nullptr || subDataList.isEmpty()) return nullptr;
  QList<TAttachableDocument*> mains;
  for (TAttachableDocument* c : candidates)
    if (c != nullptr && c->IsAliases()) mains.append(c);
  auto dialog = std::make_unique<TForm_SelectMainData>(window);
  dialog->SetMainDataList(mains);
  dialog->SetSubData(subDataList.first());
  if (DialogService().ExecDialog(*dialog) != QDialog::Accepted) return nullptr;
  alias = dialog->Alias();
  return dialog->MainData();
}

}  // namespace app

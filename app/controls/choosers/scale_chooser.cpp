#include "app/controls/choosers/scale_chooser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "app/framework/util/dialogs/dialog_service.h"

namespace app {

TForm_Scale::TForm_Scale(QWidget* AOwner) : TOrvexDialog(AOwner, Qt::Tool) {
  setWindowTitle(QStringLiteral("Zmień skalę..."));
  auto* label = new QLabel(QStringLiteral("Skala:"), this);
  e_Scale = new TSpinFloatEdit(this);
  e_Scale->SetIncrement(10);
  e_Scale->SetMaxIncrement(5);
  e_Scale->SetDecimal(1);
  e_Scale->SetThousandSep(false);
  e_Scale->SetSuffix(QStringLiteral(" %"));
  e_Scale->SetAutoSelect(true);
  e_Scale->SetValue(10);
  e_Scale->SetMin(10);
  e_Scale->SetMax(1000);
  b_OK = new QPushButton(QStringLiteral("OK"), this);
  b_OK->setDefault(true);
  b_Cancel = new QPushButton(QStringLiteral("Anuluj"), this);
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(e_Scale);
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(b_OK);
  buttons->addWidget(b_Cancel);
  layout->addLayout(buttons);
  connect(b_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(b_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

namespace {

bool RunScaleDialog(double& scale, QWidget* under, const QString& caption, double start) {
  auto dialog = std::make_unique<TForm_Scale>(under != nullptr ? under->window() : nullptr);
  if (!caption.isEmpty()) dialog->setWindowTitle(caption);
  dialog->SetScale(start);
  if (under != nullptr && under->parentWidget() != nullptr) {
    dialog->NoExpose = true;
    dialog->move(under->mapToGlobal(QPoint(0, under->height())));
  }
  if (DialogService().ExecDialog(*dialog) != QDialog::Accepted) return false;
  scale = dialog->Scale();
  return true;
}

}  // namespace

bool ChooseScale(double& scale, QComboBox* combo) {
  return RunScaleDialog(scale, combo, QString(), scale);
}

bool ChooseNewScale(double& scale, QWidget* button) {
  return RunScaleDialog(scale, button, QStringLiteral("Dodaj skalę"), 0);
}

}  // namespace app

#include "app/controls/options/scale_params_frame.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "app/controls/choosers/scale_chooser.h"
#include "app/controls/options/option_keys.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/text/text_routines.h"
#include "shared/string_list.h"

namespace app {

namespace {

constexpr double kMinScale = 10;
constexpr double kMaxScale = 1000;

TSpinFloatEdit* PercentEdit(QWidget* parent, const QString& name) {
  auto* e = new TSpinFloatEdit(parent);
  e->setObjectName(name);
  e->SetDecimal(1);
  e->SetSuffix(QStringLiteral(" %"));
  e->SetIncrement(10);
  e->SetMin(kMinScale);
  e->SetMax(kMaxScale);
  return e;
}

QRadioButton* Radio(QWidget* parent, const QString& name, const QString& text) {
  auto* r = new QRadioButton(text, parent);
  r->setObjectName(name);
  return r;
}

// A zoom value as the picture "#.#" shows it: at most one decimal, none
// when it is whole, the locale's decimal separator.
QString FormatScale(double value) {
  QString text = QString::number(value, 'f', 1);
  if (text.endsWith(QLatin1String(".0"))) text.chop(2);
  if (text == QLatin1String("0") || text == QLatin1String("-0")) text.clear();
  return text.replace(u'.', GetDefaultFormatSettings().DecimalSeparator);
}

}  // namespace

TFrame_ScaleParams::TFrame_ScaleParams(QWidget* owner, TApliParams* params)
    : TParamsFrame(owner, QStringLiteral("Skalowanie"), params) {
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Rozciągnięcie w pionie:"), this), 0, 0);
  e_AspectRatio = PercentEdit(this, QStringLiteral("e_AspectRatio"));
  grid->addWidget(e_AspectRatio, 0, 1);
  l_AspectRatioPrint = new QLabel(QStringLiteral("na wydruku:"), this);
  e_AspectRatioPrint = PercentEdit(this, QStringLiteral("e_AspectRatioPrint"));
  grid->addWidget(l_AspectRatioPrint, 0, 2);
  grid->addWidget(e_AspectRatioPrint, 0, 3);

  grid->addWidget(new QLabel(QStringLiteral("Lista skal:"), this), 1, 0);
  l_Scale = new QListWidget(this);
  l_Scale->setObjectName(QStringLiteral("l_Scale"));
  grid->addWidget(l_Scale, 2, 0, 4, 1);
  b_Add = new QPushButton(QStringLiteral("Dodaj"), this);
  b_Delete = new QPushButton(QStringLiteral("Usuń"), this);
  b_Up = new QPushButton(QStringLiteral("W górę"), this);
  b_Down = new QPushButton(QStringLiteral("W dół"), this);
  grid->addWidget(b_Add, 2, 1);
  grid->addWidget(b_Delete, 3, 1);
  grid->addWidget(b_Up, 4, 1);
  grid->addWidget(b_Down, 5, 1);

  auto* docBox = new QGroupBox(QStringLiteral("Skala otwieranego dokumentu"), this);
  auto* docGrid = new QGridLayout(docBox);
  sd_Adjust = Radio(docBox, QStringLiteral("sd_Adjust"), QStringLiteral("Dopasuj do okna"));
  sd_other = Radio(docBox, QStringLiteral("sd_other"), QStringLiteral("Inna:"));
  sd_eOther = PercentEdit(docBox, QStringLiteral("sd_eOther"));
  sd_LastUse = Radio(docBox, QStringLiteral("sd_LastUse"), QStringLiteral("Ostatnio użyta"));
  sd_LastUseDoc = Radio(docBox, QStringLiteral("sd_LastUseDoc"),
                        QStringLiteral("Ostatnio użyta dla tego samego wzoru"));
  docGrid->addWidget(sd_Adjust, 0, 0);
  docGrid->addWidget(sd_other, 1, 0);
  docGrid->addWidget(sd_eOther, 1, 1);
  docGrid->addWidget(sd_LastUse, 2, 0);
  docGrid->addWidget(sd_LastUseDoc, 3, 0, 1, 2);
  grid->addWidget(docBox, 2, 2, 4, 2);

  p_BeginScale = new QGroupBox(QStringLiteral("Skala domyślna"), this);
  p_BeginScale->setObjectName(QStringLiteral("p_BeginScale"));
  auto* defGrid = new QGridLayout(p_BeginScale);
  bs_adjust = Radio(p_BeginScale, QStringLiteral("bs_adjust"), QStringLiteral("Dopasuj do okna"));
  bs_other = Radio(p_BeginScale, QStringLiteral("bs_other"), QStringLiteral("Inna:"));
  bs_eOther = PercentEdit(p_BeginScale, QStringLiteral("bs_eOther"));
  defGrid->addWidget(bs_adjust, 0, 0);
  defGrid->addWidget(bs_other, 1, 0);
  defGrid->addWidget(bs_eOther, 1, 1);
  grid->addWidget(p_BeginScale, 6, 2, 1, 2);
  grid->setRowStretch(7, 1);

  e_AspectRatio->SetValue(VariantToDouble(Params().GetParam(kAspectRatio)));
  e_AspectRatioPrint->SetValue(VariantToDouble(Params().GetParam(kAspectRatioPrinter)));
  l_AspectRatioPrint->hide();
  e_AspectRatioPrint->hide();

  QString defs = Params().GetParam(kScaleDefs).toString();
  if (defs.isEmpty()) defs = QString::fromLatin1(kDefaultScaleDefs);
  vaxo::TStringList list;
  list.SetCommaText(defs.toStdString());
  const QChar sep = GetDefaultFormatSettings().DecimalSeparator;
  for (int i = 0; i < list.Count(); ++i) {
    QString entry = QString::fromStdString(list[i]);
    for (QChar& c : entry)
      if (!c.isDigit()) c = sep;
    l_Scale->addItem(entry);
  }

  switch (VariantToInt(Params().GetParam(kBeginScaleId), -1)) {
    case 0:
      bs_adjust->setChecked(true);
      break;
    case 1:
      bs_other->setChecked(true);
      break;
    default:
      break;
  }
  double begin = VariantToDouble(Params().GetParam(kBeginScale));
  bs_eOther->SetValue(begin == 0 ? 100 : begin);
  switch (VariantToInt(Params().GetParam(kBeginDocScaleId), -1)) {
    case 0:
      sd_Adjust->setChecked(true);
      break;
    case 1:
      sd_other->setChecked(true);
      break;
    case 2:
      sd_LastUse->setChecked(true);
      break;
    case 3:
      sd_LastUseDoc->setChecked(true);
      break;
    default:
      break;
  }
  begin = VariantToDouble(Params().GetParam(kBeginDocScale));
  sd_eOther->SetValue(begin == 0 ? 100 : begin);

  for (QRadioButton* r : {sd_LastUse, sd_LastUseDoc, sd_Adjust, sd_other, bs_other, bs_adjust})
    connect(r, &QRadioButton::clicked, this, &TFrame_ScaleParams::UpdateEnabled);
  connect(b_Add, &QPushButton::clicked, this, &TFrame_ScaleParams::AddClick);
  connect(b_Delete, &QPushButton::clicked, this, &TFrame_ScaleParams::DeleteClick);
  connect(b_Up, &QPushButton::clicked, this, &TFrame_ScaleParams::UpClick);
  connect(b_Down, &QPushButton::clicked, this, &TFrame_ScaleParams::DownClick);
  UpdateEnabled();
  Modify = false;
}

void TFrame_ScaleParams::UpdateEnabled() {
  p_BeginScale->setEnabled(sd_LastUse->isChecked() || sd_LastUseDoc->isChecked());
  bs_eOther->setEnabled(bs_other->isChecked());
  sd_eOther->setEnabled(sd_other->isChecked());
}

void TFrame_ScaleParams::AddClick() {
  double scale = 0;
  if (!ChooseNewScale(scale, b_Add) || scale == 0) return;
  const QString text = FormatScale(scale);
  QList<QListWidgetItem*> found = l_Scale->findItems(text, Qt::MatchExactly);
  QListWidgetItem* item = found.isEmpty() ? nullptr : found.first();
  if (item == nullptr) {
    l_Scale->addItem(text);
    item = l_Scale->item(l_Scale->count() - 1);
  }
  l_Scale->setCurrentItem(item);
  FScaleModify = true;
}

void TFrame_ScaleParams::DeleteClick() {
  QListWidgetItem* item = l_Scale->currentItem();
  if (item == nullptr || !item->isSelected()) {
    MsgBox(QStringLiteral("Wskaż w spisie skalę do usunięcia !"), MB_OK | MB_ICONINFORMATION);
    l_Scale->setFocus();
    return;
  }
  delete l_Scale->takeItem(l_Scale->row(item));
  FScaleModify = true;
}

void TFrame_ScaleParams::MoveSelected(int delta) {
  const int row = l_Scale->currentRow();
  if (row < 0 || row + delta < 0 || row + delta >= l_Scale->count()) return;
  QListWidgetItem* item = l_Scale->takeItem(row);
  l_Scale->insertItem(row + delta, item);
  l_Scale->setCurrentItem(item);
  FScaleModify = true;
}

void TFrame_ScaleParams::UpClick() { MoveSelected(-1); }
void TFrame_ScaleParams::DownClick() { MoveSelected(1); }

bool TFrame_ScaleParams::OnUse() {
  Params().SetParam(kAspectRatio, e_AspectRatio->Value());
  Params().SetParam(kAspectRatioPrinter, e_AspectRatioPrint->Value());
  for (TSpinFloatEdit* e : {bs_eOther, sd_eOther})
    e->SetValue(qBound(kMinScale, e->Value(), kMaxScale));
  if (bs_other->isChecked())
    Params().SetParam(kBeginScaleId, 1);
  else if (bs_adjust->isChecked())
    Params().SetParam(kBeginScaleId, 0);
  Params().SetParam(kBeginScale, bs_eOther->Value());
  if (sd_other->isChecked())
    Params().SetParam(kBeginDocScaleId, 1);
  else if (sd_Adjust->isChecked())
    Params().SetParam(kBeginDocScaleId, 0);
  else if (sd_LastUse->isChecked())
    Params().SetParam(kBeginDocScaleId, 2);
  else if (sd_LastUseDoc->isChecked())
    Params().SetParam(kBeginDocScaleId, 3);
  Params().SetParam(kBeginDocScale, sd_eOther->Value());
  if (FScaleModify) {
    vaxo::TStringList list;
    for (int i = 0; i < l_Scale->count(); ++i) list.Add(l_Scale->item(i)->text().toStdString());
    Params().SetParam(kScaleDefs, QString::fromStdString(list.CommaText()));
  }
  return FScaleModify;
}

}  // namespace app

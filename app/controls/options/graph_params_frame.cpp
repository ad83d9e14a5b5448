#include "app/controls/options/graph_params_frame.h"

#include <QGridLayout>

#include "app/controls/options/option_keys.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"

namespace app {

TFrame_GraphParams::TFrame_GraphParams(QWidget* owner, TApliParams* params)
    : TParamsFrame(owner, QStringLiteral("Jakość grafiki"), params) {
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Wygładzanie tekstu na ekranie:"), this), 0, 0, 1, 2);
  tb_AliasLevel = new QSlider(Qt::Horizontal, this);
  tb_AliasLevel->setObjectName(QStringLiteral("tb_AliasLevel"));
  tb_AliasLevel->setRange(0, 4);
  tb_AliasLevel->setSingleStep(1);
  tb_AliasLevel->setPageStep(1);
  tb_AliasLevel->setTickPosition(QSlider::TicksBelow);
  grid->addWidget(tb_AliasLevel, 1, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Bez wygładzania"), this), 2, 0, Qt::AlignLeft);
  grid->addWidget(new QLabel(QStringLiteral("Najlepsza jakość"), this), 2, 1, Qt::AlignRight);
  c_AliasPrint = new QCheckBox(QStringLiteral("Wygładzanie tekstu na wydruku"), this);
  c_AliasPrint->setObjectName(QStringLiteral("c_AliasPrint"));
  l_AliasPrint = new QLabel(this);
  l_AliasPrint->setObjectName(QStringLiteral("l_AliasPrint"));
  grid->addWidget(c_AliasPrint, 3, 0, 1, 2);
  grid->addWidget(l_AliasPrint, 4, 0, 1, 2);
  grid->setRowStretch(5, 1);

  // A stored level outside the track bar's range leaves it where it is.
  bool ok = false;
  const int level = Params().GetParam(kAALevel).toString().toInt(&ok);
  if (ok && level >= tb_AliasLevel->minimum() && level <= tb_AliasLevel->maximum())
    tb_AliasLevel->setValue(level);
  c_AliasPrint->setChecked(VariantToInt(Params().GetParam(kAALevelPrint)) > 0);
  c_AliasPrint->hide();
  l_AliasPrint->hide();
  Modify = false;
}

bool TFrame_GraphParams::OnUse() {
  Params().SetParam(kAALevel, tb_AliasLevel->value());
  Params().SetParam(kAALevelPrint, c_AliasPrint->isChecked() ? 1 : 0);
  return true;
}

}  // namespace app

#pragma once
// The options page "Jakość grafiki": how smoothly text is drawn on screen
// (and, hidden, on print).
#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include "app/controls/options/params_frame.h"

namespace app {

class TFrame_GraphParams : public TParamsFrame {
  Q_OBJECT
 public:
  explicit TFrame_GraphParams(QWidget* owner = nullptr, TApliParams* params = nullptr);
  bool OnUse() override;

  QSlider* tb_AliasLevel;
  QCheckBox* c_AliasPrint;
  QLabel* l_AliasPrint;
};

}  // namespace app

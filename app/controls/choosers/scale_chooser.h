#pragma once
// The scale dialog and the two choosers around it: change a page view's
// scale, or add a new scale to the list of scales.
#include <QComboBox>
#include <QPushButton>

#include "app/controls/spin/spin_float_edit.h"
#include "app/framework/windows/orvex_form.h"

namespace app {

class TForm_Scale : public TOrvexDialog {
  Q_OBJECT
 public:
  explicit TForm_Scale(QWidget* AOwner = nullptr);
  double Scale() const { return e_Scale->Value(); }
  void SetScale(double value) { e_Scale->SetValue(value); }

  TSpinFloatEdit* e_Scale;
  QPushButton* b_OK;
  QPushButton* b_Cancel;
};

// True with the chosen scale after OK; the dialog opens under `combo` when
// it is given and has a parent.
bool ChooseScale(double& scale, QComboBox* combo);
// The same dialog captioned "Dodaj skalę", starting at 0, under `button`.
bool ChooseNewScale(double& scale, QWidget* button);

}  // namespace app

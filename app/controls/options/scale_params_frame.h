#pragma once
// The options page "Skalowanie": vertical stretch, the zoom values offered
// to the user, and the zoom a new window and an opened document start with.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "app/controls/options/params_frame.h"
#include "app/controls/spin/spin_float_edit.h"

namespace app {

// The zoom values offered when none were saved.
inline constexpr char kDefaultScaleDefs[] = "30,50,100,125,150,200,300,400";

class TFrame_ScaleParams : public TParamsFrame {
  Q_OBJECT
 public:
  explicit TFrame_ScaleParams(QWidget* owner = nullptr, TApliParams* params = nullptr);
  bool OnUse() override;

  // Which controls may be used, after the radio buttons.
  void UpdateEnabled();
  // The buttons beside the list.
  void AddClick();
  void DeleteClick();
  void UpClick();
  void DownClick();

  TSpinFloatEdit* e_AspectRatio;
  TSpinFloatEdit* e_AspectRatioPrint;
  QLabel* l_AspectRatioPrint;
  QListWidget* l_Scale;
  QPushButton* b_Add;
  QPushButton* b_Delete;
  QPushButton* b_Up;
  QPushButton* b_Down;
  QGroupBox* p_BeginScale;  // "Skala domyślna"
  QRadioButton* bs_adjust;
  QRadioButton* bs_other;
  TSpinFloatEdit* bs_eOther;
  QRadioButton* sd_Adjust;
  QRadioButton* sd_other;
  QRadioButton* sd_LastUse;
  QRadioButton* sd_LastUseDoc;
  TSpinFloatEdit* sd_eOther;

 private:
  void MoveSelected(int delta);
  bool FScaleModify = false;
};

}  // namespace app

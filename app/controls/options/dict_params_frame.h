#pragma once
// The options page "Słownik": the texts remembered for the fields that have
// a dictionary, and whether texts are remembered, suggested and completed.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/controls/options/params_frame.h"
#include "app/controls/spin/spin_float_edit.h"

namespace app {

struct TDictChoice {
  const char* caption;
  const char* dictionary;
};
// The dictionaries the page offers, in the order of its choice.
extern const TDictChoice kDictChoices[25];

class TFrame_DictParams : public TParamsFrame {
  Q_OBJECT
 public:
  explicit TFrame_DictParams(QWidget* owner = nullptr, TApliParams* params = nullptr);
  bool OnUse() override;

  // The dictionary chosen ("" for none).
  QString DictName() const;
  void ChooseDict(int index);
  void UpdateEnabled();
  void KeyLockClick();
  void AddClick();
  void EditClick();
  void DeleteClick();

  QComboBox* cbSymbole;
  QListWidget* lbSlowa;
  QCheckBox* c_KeyLock;
  QPushButton* b_Add;
  QPushButton* b_Edit;
  QPushButton* b_Delete;
  QCheckBox* c_AutoDict;
  QCheckBox* c_AutoFill;
  QCheckBox* c_AutoSave;
  TSpinFloatEdit* e_CharCount;
  QLabel* l_CharCount1;
  QLabel* l_CharCount2;

 private:
  // Asks for a text; false when cancelled.
};

}  // namespace app

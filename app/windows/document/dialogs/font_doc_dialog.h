#pragma once
// "Właściwości dokumentu": the data font, its colour, capitals and the
// crossing-out of empty fields of one form.
#include <QDialog>

#include "app/framework/windows/orvex_form.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace app {

class TFontComboBox;
class TFormulData;

class TForm_FontDoc : public TOrvexDialog {
  Q_OBJECT
 public:
  // The colours the dialog names, in the platform's BGR order.
  static constexpr unsigned kBlack = 0x000000;
  static constexpr unsigned kBlue = 0xFF0000;
  enum TColorItem { ci_Default = 0, ci_Black = 1, ci_Blue = 2 };

  explicit TForm_FontDoc(QWidget* AOwner = nullptr);

  TFormulData* FormulData() const { return FFormulData; }
  // Fills the controls from the form; nothing for nil.
  void SetFormulData(TFormulData* Value);
  // "Akceptuj": the controls go into the form, then the dialog closes.
  void BitBtn1Click();
  // The selected item of "Kolor czcionki".
  int ColorItem() const;
  void SetColorItem(int item);

  TFontComboBox* e_FontsDoc = nullptr;
  QToolButton* b_FontsIDoc = nullptr;
  QToolButton* b_FontsBDoc = nullptr;
  QCheckBox* c_FontDefault = nullptr;
  QGroupBox* rg_color = nullptr;
  QCheckBox* c_UpperCase = nullptr;
  QGroupBox* g_StrikeOut = nullptr;
  QCheckBox* c_StrikeOutDoc = nullptr;
  QRadioButton* c_Line = nullptr;
  QRadioButton* c_Cross = nullptr;
  QCheckBox* c_StrikeOutNoScreen = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;

 private:
  void EnableFontControls();
  void c_FontDefaultClick();

  TFormulData* FFormulData = nullptr;
  QButtonGroup* FColors = nullptr;
};

}  // namespace app

#pragma once
// "Wklej dane": the user chooses which lines of the clipboard text go into
// the fields of the open form, and whether they are pasted without field
// numbers (from a chosen field on) and with the e-filing data.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "app/framework/windows/orvex_form.h"

namespace app {

class TForm_PasteData : public TOrvexDialog {
  Q_OBJECT
 public:
  explicit TForm_PasteData(QWidget* AOwner = nullptr);

  // Writing: the lines become the list; reading: the selected lines in list
  // order, each followed by a line break.
  QString Text() const;
  void SetText(const QString& value);
  // The field symbols offered as the first field.
  void SetFieldList(const QString& value);
  QString SelField() const;
  void SetSelField(const QString& value);
  bool NoNum() const { return c_NoNumFields->isChecked(); }
  void SetNoNum(bool value);

  QLabel* Label1;
  QListWidget* lb_Text;
  QCheckBox* c_NoNumFields;
  QCheckBox* cEDeklaracje;
  QLabel* l_Field;
  QComboBox* lb_Field;
  QToolButton* b_SelAll;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  void UpdateFieldChoice();
  void OKBtnClick();
};

}  // namespace app

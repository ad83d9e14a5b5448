#pragma once
// " Dane z programu Ledgora": the new-return wizard's picker of the
// taxpayer's and the spouse's identification data in the accounting
// program Ledgora. The choices and their link lines are the run's, so a
// choice made earlier shows again.
#include <QFrame>

class QLabel;
class QPushButton;
class QToolButton;

namespace app {

class TFrame_LDQDataSelect : public QFrame {
  Q_OBJECT
 public:
  explicit TFrame_LDQDataSelect(QWidget* parent = nullptr);

  int Rok() const { return FRok; }
  void SetRok(int Rok) { FRok = Rok; }

  // "podatnik >" and "małżonek >": the taxpayer picker for that person.
  void b_dane1Click();
  void b_dane2Click();
  // The clear buttons: the person's lines and choice go.
  void b_clear1Click();
  void b_clear2Click();
  // Shows the person's choice and puts its data into the run's lines.
  void ApplyResult(int Person);

  QLabel* l_Header = nullptr;
  QPushButton* b_dane1 = nullptr;
  QPushButton* b_dane2 = nullptr;
  QToolButton* b_clear1 = nullptr;
  QToolButton* b_clear2 = nullptr;
  QLabel* l_dane1 = nullptr;
  QLabel* l_dane2 = nullptr;

 private:
  void Choose(int Person);
  void ClearPerson(int Person);

  int FRok = 2018;
};

}  // namespace app

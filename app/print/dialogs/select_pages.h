#pragma once
// "Wybór metody sortowania stron": the page order of a sheet layout for
// the classic preview. The user chooses how many document pages go on a
// sheet, a booklet or plain order, ascending or descending, and whether
// odd pages print first; the result is the page-order text, which the user
// may still edit by hand.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace app {

class TSpinFloatEdit;

class TForm_SelectPages : public QDialog {
 public:
  explicit TForm_SelectPages(QWidget* Owner = nullptr);

  int PageMin() const;
  // Bounds both page edits from below and starts them there.
  void SetPageMin(int Value);
  int PageMax() const;
  // Bounds both page edits from above and ends them there.
  void SetPageMax(int Value);
  int PageStart() const;
  void SetPageStart(int Value);
  int PageStop() const;
  void SetPageStop(int Value);
  int PagePerSheet() const;
  // Refused (throws) outside 1 … 10.
  void SetPagePerSheet(int Value);
  QString Pages() const;
  // "-1" (an impossible layout) and "-2" (a booklet of one page a sheet)
  // show an empty result.
  void SetPages(const QString& Value);

  // The result text for the options and numbers shown now.
  void UpdatePages();

  QRadioButton* rb_BookletSingle;
  QRadioButton* rb_bookletDouble;
  QRadioButton* rb_SeqPage;
  TSpinFloatEdit* e_PagesPerSheet;
  TSpinFloatEdit* e_PageStart;
  TSpinFloatEdit* e_PageStop;
  QRadioButton* rb_Sequential;
  QRadioButton* rb_reSequential;
  QRadioButton* rb_SeqPrint;
  QRadioButton* rb_SeqRectoFirst;
  QRadioButton* rb_SeqRectoFirstRev;
  QLineEdit* e_Pages;
  // The pictures beside the options; pressing one chooses its option.
  QLabel* i_BookletSingle;
  QLabel* i_bookletDouble;
  QLabel* i_SeqPage;
  QLabel* i_Sequential;
  QLabel* i_reSequential;
  QLabel* i_SeqPrint;
  QLabel* i_SeqRectoFirst;
  QLabel* i_SeqRectoFirstRev;
  QPushButton* b_Apply;
  QPushButton* b_Cancel;

 private:
  void PagesPerSheetChanged();
  void PageNumberChanged(TSpinFloatEdit* Edit);
  bool FChanging = false;
};

// Shows the dialog for the pages First … Last with the caller's page text;
// hands back the result text (also when cancelled) and is true when closed
// with "Zastosuj".
bool ExecuteSelectPagesDialog(int First, int Last, QString& Pages);

}  // namespace app

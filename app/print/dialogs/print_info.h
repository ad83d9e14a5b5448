#pragma once
// The progress window of a print job ("Status wyduku"): the texts the job
// adds, as HTML, and the button "Przerwij" that asks the job to stop. The
// window lives from the first open request to the last close; the texts are
// kept across closes until cleared.
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QComboBox;
class QPushButton;
class QTextBrowser;

namespace app {

class TPrintInfo;

class TPrintInfoForm : public QWidget {
 public:
  explicit TPrintInfoForm(TPrintInfo& Info, QWidget* Owner);
  QTextBrowser* HTMLInfo;
  QPushButton* BtnStop;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void PlaceControls();
};

class TPrintInfo : public QObject {
 public:
  explicit TPrintInfo(QObject* Owner = nullptr);
  ~TPrintInfo() override;

  std::function<void(TPrintInfo&)> OnBreak;
  bool AutoBR() const { return FAutoBr; }
  void SetAutoBR(bool Value) { FAutoBr = Value; }
  bool Center() const { return FCenter; }
  void SetCenter(bool Value) { FCenter = Value; }

  void Open();
  void Close();
  void AddText(QString S);
  void Clear();

  TPrintInfoForm* PrintInfoForm() const { return FForm.data(); }
  const QStringList& Bufor() const { return FBufor; }
  int OpenCount() const { return FOpenCount; }

 private:
  void Reload();
  bool FAutoBr = false;
  bool FCenter = false;
  QStringList FBufor;
  QPointer<TPrintInfoForm> FForm;
  int FOpenCount = 0;
};

// "Wybór drukarki": the installed printers with the current one selected;
// true when closed with "Wybierz", and the chosen name (empty for the
// system's default printer) in PrinterName.
bool ExecutePrinterSelectDialog(QString& PrinterName, QWidget* Owner = nullptr);

class TPrinterSelectDialog : public QDialog {
 public:
  TPrinterSelectDialog(const QString& Current, QWidget* Owner);
  QComboBox* c_PrinterList;
  QPushButton* b_Select;
  QPushButton* b_Cancel;
  // "Wybierz": refused without a selection.
  void SelectClick();
};

}  // namespace app

#pragma once
// The classic print window of one form: "Wydruk", holding the classic
// preview frame, reached when the document window does not print through
// the print module. Printing from it closes the window first and runs the
// print jobs on the main thread.
#include <QWidget>
#include <functional>

namespace app {

class TFormulData;
class TFormulPrinterSheet;
class TFrame_FormulPrint;
class TFormStorage;

class TForm_FormulPrint : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_FormulPrint(QWidget* parent = nullptr);
  ~TForm_FormulPrint() override;

  // The program's current preview window (none when there is none).
  static TForm_FormulPrint* Current();

  // The form whose pages the window shows (observed, or owned by the frame
  // when it belongs to no set of forms).
  void SetFormulData(TFormulData* Data);
  TFormulData* GetFormulData() const;
  // The window is printing or is to stay as it is: the next print request
  // opens a new window.
  bool StayPrint() const;
  void SetStayPrint(bool Value) { FStayPrint = Value; }
  // Whether the window may close (asked before a set is loaded, and by the
  // window's own close).
  bool CloseQuery() { return FormCloseQuery(); }
  bool FormCloseQuery();

  void UpdateCaption();
  void UpdateFont();
  // The print command: the settings stored, the window closed, then the
  // print.
  void FormulPrintb_PrintClick();

  // The caption of the document window that shows the document, asked of
  // the program's document windows (empty: none shows it).
  using TCaptionLocator = std::function<QString(TFormulData* data)>;
  static void SetCaptionLocator(TCaptionLocator locator);

  TFrame_FormulPrint* FormulPrint() const { return FFrame; }
  TFormulPrinterSheet* Sheet() const;
  int ModalResult() const { return FModalResult; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TFrame_FormulPrint* FFrame;
  TFormStorage* FormStorage2;
  bool FStayPrint = false;
  int FModalResult = 0;
};

}  // namespace app

#pragma once
// The classic print window of one form: the form's pages on a sheet of the
// printer's paper, reached when the document window does not print through
// the print module. Its print frame (printer choice, profiles, printing and
// export) is not part of the program yet: the window shows the preview and
// says that printing from it is not available.
#include <QWidget>

class QLabel;

namespace app {

class TFormulData;
class TFormulPrinterSheet;

class TForm_FormulPrint : public QWidget {
 public:
  explicit TForm_FormulPrint(QWidget* parent = nullptr);
  ~TForm_FormulPrint() override;

  // The form whose pages the window shows (observed).
  void SetFormulData(TFormulData* Data);
  TFormulData* GetFormulData() const;
  // Set by the print frame when this window is to stay as it is: the next
  // print request opens a new window.
  bool StayPrint() const { return FStayPrint; }
  void SetStayPrint(bool Value) { FStayPrint = Value; }
  // Whether the window may close (asked before a set is loaded).
  bool CloseQuery() const { return true; }

  TFormulPrinterSheet* Sheet() const { return FSheet; }
  QLabel* Note() const { return FNote; }

 private:
  TFormulPrinterSheet* FSheet;
  QLabel* FNote;
  bool FStayPrint = false;
};

}  // namespace app

#pragma once
// The window that the print module opens on a set of forms: it hosts the
// layout engine's print frame on the set's documents and keeps the frame's
// stored settings through the client's feedback object.
#include <QDialog>
#include <QString>

#include "app/layout/print/printer_frame.h"
#include "app/print/print_module_interfaces.h"

namespace app {

class TPlexo2VCLFormuls;

class TFormPrintWindow : public QDialog {
 public:
  explicit TFormPrintWindow(TPlexo2VCLFormuls& Formuls, QWidget* Parent = nullptr);
  ~TFormPrintWindow() override;

  TPlexo2VCLCustomPrinterFrame& Frame() const { return *FFrame; }
  void SetDefaultPrintAction(TDefaultPrintAction Value) { FFrame->SetDefaultPrintAction(Value); }
  void SetPrintTitle(const QString& Value);
  // Observed: the client's object outlives the main object that holds it.
  void SetEvents(IFeedBack* Events) { FEvents = Events; }
  // Modal: returns when the window is closed.
  void ShowWindow(bool Modal);

 private:
  void DataTransfer(const QString& DataID, QByteArray& Data, TDataTransferType DataType,
                    TDataTransferAction Action);

  TPlexo2VCLCustomPrinterFrame* FFrame;  // a child
  IFeedBack* FEvents = nullptr;
};

}  // namespace app

#pragma once
// The print window of the print module ("Drukowanie, tworzenie PDF,
// wysyłanie e-mail"): it hosts the layout engine's print frame on every
// document of the set, carries the client's title, default action and PDF
// folder to the frame, and keeps the frame's stored settings through the
// client's feedback object.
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
  // 0 print, 1 PDF, 2 PDF and e-mail; any other value leaves the frame's
  // action as it is.
  void SetDefaultAction(int Value);
  void SetDefaultPrintAction(TDefaultPrintAction Value) { SetDefaultAction(Value); }
  void SetPDFDir(const QString& Value) { FFrame->SetPDFDir(Value); }
  QString PrintTitle() const { return FFrame->PrintTitle(); }
  // The caption becomes the designed caption, ": " and the title.
  void SetPrintTitle(const QString& Value);
  // True until a print or PDF run has started.
  bool IsCancel() const { return FFrame->IsCancel(); }
  // Observed: the client's object outlives the main object that holds it.
  void SetEvents(IFeedBack* Events) { FEvents = Events; }
  // Modal: returns when the window is closed.
  void ShowWindow(bool Modal);
  static QString DesignedCaption();

  // What the frame asks of its host, passed on to the client's events;
  // a refused delete is an error.
  void DataTransfer(const QString& DataID, QByteArray& Data, TDataTransferType DataType,
                    TDataTransferAction Action);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  TPlexo2VCLCustomPrinterFrame* FFrame;  // a child
  IFeedBack* FEvents = nullptr;
  QString FCaptionOrg;
};

}  // namespace app

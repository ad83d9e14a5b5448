#include "app/print/form_print_window.h"

#include <QVBoxLayout>

#include "app/framework/util/dialog_service.h"

namespace app {

TFormPrintWindow::TFormPrintWindow(TPlexo2VCLFormuls& Formuls, QWidget* Parent)
    : QDialog(Parent), FFrame(new TPlexo2VCLCustomPrinterFrame(this)) {
  setWindowTitle(QStringLiteral("Drukowanie"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FFrame);
  FFrame->SetOnDataTransfer(
      [this](QObject*, const QString& id, QByteArray& data, TDataTransferType type,
             TDataTransferAction action) { DataTransfer(id, data, type, action); });
  // The frame takes the set's documents when the window is made, so the
  // client fills every form before asking for the window.
  FFrame->SetFormuls(&Formuls);
  FFrame->UpdateFrame();
}

TFormPrintWindow::~TFormPrintWindow() = default;

void TFormPrintWindow::SetPrintTitle(const QString& Value) {
  FFrame->SetPrintTitle(Value);
  if (!Value.isEmpty()) setWindowTitle(Value);
}

void TFormPrintWindow::DataTransfer(const QString& DataID, QByteArray& Data,
                                    TDataTransferType DataType, TDataTransferAction Action) {
  if (FEvents == nullptr) return;
  TOleVariant id = DataID.toStdString();
  switch (Action) {
    case dta_Load: {
      TOleVariant value;
      FEvents->LoadData(id, DataType, value);
      const auto* text = std::get_if<std::string>(&value);
      Data = text != nullptr ? QByteArray::fromStdString(*text) : QByteArray();
      break;
    }
    case dta_Save: {
      TOleVariant value = Data.toStdString();
      FEvents->SaveData(id, DataType, value);
      break;
    }
    case dta_Delete:
      FEvents->DeleteData(id, DataType);
      break;
  }
}

void TFormPrintWindow::ShowWindow(bool Modal) {
  FFrame->UpdateFrame();
  FFrame->UpdateAndRepaint(false);
  if (Modal) {
    setModal(true);
    DialogService().ExecDialog(*this);
  } else {
    show();
  }
}

}  // namespace app

#include "app/print/form_print_window.h"

#include <QEvent>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/framework/util/dialog_service.h"
#include "app/layout/print/fields_correct_editor_window.h"
#include "app/layout/print/print_document_viewer.h"

namespace app {
namespace {

constexpr int kDesignedWidth = 695, kDesignedHeight = 538;

// The kinds the client knows; any other is passed as the first.
TOleEnum KindNumber(TDataTransferType type) {
  switch (type) {
    case dtt_PrinterProfile:
    case dtt_FormulPrintSetup:
    case dtt_FormulFieldsCorrect:
    case dtt_WindowParam:
      return type;
  }
  return dtt_PrinterProfile;
}

}  // namespace

QString TFormPrintWindow::DesignedCaption() {
  return QStringLiteral("Drukowanie, tworzenie PDF, wysyłanie e-mail");
}

TFormPrintWindow::TFormPrintWindow(TPlexo2VCLFormuls& Formuls, QWidget* Parent)
    : QDialog(Parent), FFrame(new TPlexo2VCLCustomPrinterFrame(this)) {
  FCaptionOrg = DesignedCaption();
  setWindowTitle(FCaptionOrg);
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FFrame);
  FFrame->setMinimumSize(kDesignedWidth, kDesignedHeight);
  resize(kDesignedWidth, kDesignedHeight);
  FFrame->SetOnDataTransfer(
      [this](QObject*, const QString& id, QByteArray& data, TDataTransferType type,
             TDataTransferAction action) { DataTransfer(id, data, type, action); });
  // A new editor window for every correction; the frame frees it.
  FFrame->SetOnGetFieldsCorrectEditorFrame(
      [this](QObject*, TPlexo2VCLCustomFieldsCorrectFrame*& frame, QDialog*& form) {
        NewFieldsCorrectEditorWindow(this, frame, form);
      });
  // The frame takes the set's documents when the window is made, so the
  // client fills every form before asking for the window.
  FFrame->SetFormuls(&Formuls);
  FFrame->UpdateFrame();
}

TFormPrintWindow::~TFormPrintWindow() = default;

void TFormPrintWindow::SetDefaultAction(int Value) {
  switch (Value) {
    case dpa_Print:
    case dpa_CreatePDF:
    case dpa_CreatePDFAndEmail:
      FFrame->SetDefaultPrintAction(static_cast<TDefaultPrintAction>(Value));
      break;
    default:
      break;
  }
}

void TFormPrintWindow::SetPrintTitle(const QString& Value) {
  FFrame->SetPrintTitle(Value);
  setWindowTitle(FCaptionOrg + QStringLiteral(": ") + Value);
}

void TFormPrintWindow::DataTransfer(const QString& DataID, QByteArray& Data,
                                    TDataTransferType DataType, TDataTransferAction Action) {
  if (FEvents == nullptr) return;
  TOleVariant id = DataID.toStdString();
  const TOleEnum kind = KindNumber(DataType);
  switch (Action) {
    case dta_Load: {
      TOleVariant value;
      FEvents->LoadData(id, kind, value);
      const auto* text = std::get_if<std::string>(&value);
      Data = text != nullptr ? QByteArray::fromStdString(*text) : QByteArray();
      break;
    }
    case dta_Save: {
      TOleVariant value = Data.toStdString();
      FEvents->SaveData(id, kind, value);
      break;
    }
    case dta_Delete:
      if (FEvents->DeleteData(id, kind) != vaxo::S_OK)
        throw std::runtime_error("DeleteData " + DataID.toStdString());
      break;
  }
}

void TFormPrintWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Back in front: the frame and its preview show the documents as they are.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    FFrame->UpdateFrame();
    if (FFrame->PrintDocumentViewer != nullptr)
      FFrame->PrintDocumentViewer->UpdateAndRepaint(false);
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

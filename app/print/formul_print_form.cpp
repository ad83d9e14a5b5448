#include "app/print/formul_print_form.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/document/print/printer_sheet.h"

namespace app {

TForm_FormulPrint::TForm_FormulPrint(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form_FormulPrint"));
  setWindowTitle(QStringLiteral("Wydruk"));
  auto* layout = new QVBoxLayout(this);
  FNote = new QLabel(
      QStringLiteral("Drukowanie z tego okna nie jest jeszcze dostępne w tej wersji programu."),
      this);
  FNote->setObjectName(QStringLiteral("Note"));
  FNote->setWordWrap(true);
  layout->addWidget(FNote);
  FSheet = new TFormulPrinterSheet(this);
  FSheet->setObjectName(QStringLiteral("Sheet"));
  FSheet->resize(FSheet->FitSize(QSize(420, 600), true));
  layout->addWidget(FSheet, 1);
}

TForm_FormulPrint::~TForm_FormulPrint() = default;

void TForm_FormulPrint::SetFormulData(TFormulData* Data) { FSheet->SetFormulData(Data); }

TFormulData* TForm_FormulPrint::GetFormulData() const { return FSheet->FormulData(); }

}  // namespace app

#include "app/print/pdf_export.h"

#include "app/framework/util/dialog_service.h"

namespace app {

QString PdfExportMissingText() {
  return QStringLiteral("Zapis do pliku PDF nie jest jeszcze dostępny w tej wersji programu.");
}

void ExportDocumentToPDF(TFormulData*, QWidget* Parent, const std::vector<TFormulData*>&) {
  DialogService().MessageBox(Parent, PdfExportMissingText(), QStringLiteral("UWAGA!"),
                             MB_OK | MB_ICONWARNING);
}

bool SendDocumentAsPDF(TFormulData*, QWidget* Parent, const std::vector<TFormulData*>&, QString&) {
  DialogService().MessageBox(Parent, PdfExportMissingText(), QStringLiteral("UWAGA!"),
                             MB_OK | MB_ICONWARNING);
  return false;
}

}  // namespace app

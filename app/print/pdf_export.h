#pragma once
// The program's own export of forms to PDF, used when the document window
// does not print through the print module: the export dialog and the
// writing of the file. Neither is part of the program yet; both tell the
// user so, and nothing is written.
#include <QString>
#include <vector>

class QWidget;

namespace app {

class TFormulData;

// The text the user is shown while the export is missing.
QString PdfExportMissingText();

// The PDF export of Forms (Data is the active one) with its dialog.
void ExportDocumentToPDF(TFormulData* Data, QWidget* Parent,
                         const std::vector<TFormulData*>& Forms);
// The export in send mode: writes the PDF under FileName; false when
// nothing was written.
bool SendDocumentAsPDF(TFormulData* Data, QWidget* Parent, const std::vector<TFormulData*>& Forms,
                       QString& FileName);

}  // namespace app

#pragma once
// The program's own export of form documents, used by the document window
// when it does not print through the print module: to a PDF file, as a PDF
// to be mailed, and to enhanced metafiles. Each page is painted by the same
// page panel that shows it on screen. Errors while writing reach the caller
// as exceptions, after everything begun is closed.
#include <QString>
#include <vector>

#include "app/print/export/export_dialogs.h"

class QWidget;

namespace app {

class TFormulData;

// The PDF export of Forms (Data is the active one) with its dialog; false
// when the dialog was cancelled.
bool ExportDocumentToPDF(TFormulData* Data, QWidget* Parent,
                         const std::vector<TFormulData*>& Forms);
// The export in send mode: writes the PDF under FileName; false when
// nothing was written.
bool SendDocumentAsPDF(TFormulData* Data, QWidget* Parent, const std::vector<TFormulData*>& Forms,
                       QString& FileName);
// The EMF export with its dialog; false when the dialog was cancelled.
bool ExportDocumentToEMF(TFormulData* Data, QWidget* Parent,
                         const std::vector<TFormulData*>& Forms);

// Writes the pages of the active document or of every document as one PDF
// file with one outline entry per document and one per page under it.
bool WritePDFPages(TFormulData* Data, QWidget* Parent, const std::vector<TFormulData*>& Forms,
                   TWhatToExport What, bool ToPrinter, bool AutoLaunch, const QString& FileName);

struct TEmfExportOptions {
  QString FileName;
  double Scale = 200;  // percent
  TWhatToExport What = wte_OneDoc;
  bool ToPrinter = false;
  TExportTo Target = et_PageToFile;
  bool FontSmoothing = false;
};
// Writes the metafiles; returns the names of the files written.
QStringList WriteEMFPages(TFormulData* Data, QWidget* Parent,
                          const std::vector<TFormulData*>& Forms, const TEmfExportOptions& Options);
// The chosen name with "_s" or "_d" and the number (three digits at least)
// before its extension.
QString NumberedFileName(const QString& FileName, const QString& Mark, int Number);

}  // namespace app

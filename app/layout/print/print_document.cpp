/*
 * Prints the entries of FPagesToPrint in order. PrintPagesToPrinter prepares the printer, opens
 * and closes the print document and decides where pages and documents break; for each entry that
 * is not empty it has PrintSheet build hidden page panels, let ComposeSheet place them and paint
 * them on the printer's canvas. Sheet settings come from FPagesSetup, and a PDF printer gets its
 * file name before the document begins.
 */
#include "app/layout/print/print_document.h"

#include <QFileDialog>
#include <QPainter>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/folders.h"
#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/views/page_panel.h"

namespace app {

// ------------------------------------------------------- print document

TPlexo2VCLCustomPrintDocument::TPlexo2VCLCustomPrintDocument()
    : FParentWindow(std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint)) {}

TPlexo2VCLCustomPrintDocument::~TPlexo2VCLCustomPrintDocument() = default;

// Made on first use. A failed creation leaves null, which callers must check, and the next call
// tries again.
TKELT2LIBCustomPrinter* TPlexo2VCLCustomPrintDocument::Printer() {
  if (!FPrinter) {
    try {
      FPrinter.Reset(new TKELT2LIBPrinter);
    } catch (...) {
      FPrinter.Reset(nullptr);
    }
  }
  return FPrinter.get();
}

TPrinterMargins TPlexo2VCLCustomPrintDocument::PrinterMargins() {
  TKELT2LIBCustomPrinter* printer = Printer();
  return printer ? printer->PrinterMargins() : TPrinterMargins{};
}

bool TPlexo2VCLCustomPrintDocument::OnlyDataLayer() const {
  return IsOnlyDataLayer(FVisibleLayersSymbols);
}

void TPlexo2VCLCustomPrintDocument::PrintSheet(int sheetIndex) {
  // Taken directly, without the creation and null test of Printer(): the caller must have a
  // printer with its document already begun.
  TKELT2LIBCustomPrinter* printer = FPrinter.get();
  QPainter* canvas = printer->Canvas();
  const QString documentID = FPagesSetup.FormulDataID(sheetIndex);
  const bool onlyData = OnlyDataLayer();
  // Panels are measured and recorded at the printer's resolution, so that
  // their pixels are the printer's.
  const QSize resolution(canvas->device()->logicalDpiX(), canvas->device()->logicalDpiY());
  // The first list keeps the panels alive until the sheet is painted; the second hands the same
  // panels, in small-page order, to ComposeSheet.
  std::vector<std::unique_ptr<TPlexo2VCLCustomPagePanel>> owned;
  std::vector<TPlexo2VCLCustomPagePanel*> panels;
  const int count = FPagesSetup.PageCount(sheetIndex);
  for (int k = 0; k < count; ++k) {
    FParentWindow->hide();
    const int pageID = FPagesSetup.PageDefID(sheetIndex, k);
    std::unique_ptr<TPlexo2VCLCustomPagePanel> panel;
    if (pageID != 0) {
      panel = std::make_unique<TPlexo2VCLCustomPagePanel>(FParentWindow.get());
      panel->SetPageDefID(pageID);
    } else {
      // The empty half keeps its partner's size.
      panel = std::make_unique<TPlexo2VCLSimulatingPagePanel>(FParentWindow.get());
      // In a pair, page 0 looks to page 1 and page 1 to page 0. A page alone on its sheet has no
      // partner and falls back on its own ID, 0.
      const int partner = k == 0 && count > 1 ? 1 : std::max(0, k - 1);
      panel->SetPageDefID(FPagesSetup.PageDefID(sheetIndex, partner));
    }
    panel->SetDeviceResolution(resolution);
    panel->SetFormulDataID(documentID);
    panel->SetVCLFormuls(FFormuls);
    panel->SetPageNum(k + 1);
    // Without margins and frame the panel is just the page, so its position is the page's
    // position.
    panel->SetMarginX(0);
    panel->SetMarginY(0);
    panel->setFrameStyle(QFrame::NoFrame);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    panel->SetFormulDefSymbol(FPagesSetup.FormulDefSymbol(sheetIndex));
    panel->SetFormulDefVersion(FPagesSetup.FormulDefVersion(sheetIndex));
    // Corrections fit the data to pre-printed forms: they apply to
    // data-only prints alone.
    if (onlyData) panel->SetFieldsCorrectID(FPagesSetup.GetFieldCorrectID(documentID));
    panel->SetToPrinter(true);
    panel->SetVisibleLayersSymbols(FVisibleLayersSymbols);
    panels.push_back(panel.get());
    owned.push_back(std::move(panel));
  }
  const TPrinterMargins margins = printer->PrinterMargins();
  TPlexo2CustomCanvas layoutCanvas(canvas);
  // Uses the same 100 percent as sheet.Zoom below. The lambdas refer to this object, so it must
  // outlive the ComposeSheet call.
  const TPlexo2Scaler scaler(&layoutCanvas, 100, 100);
  TSheetComposition sheet;
  sheet.Setup = &FPagesSetup;
  sheet.SheetIndex = sheetIndex;
  sheet.Margins = margins;
  sheet.OnlyDataLayer = onlyData;
  sheet.DualMode = FDualPagesMode;
  sheet.ToPrinter = true;
  sheet.Zoom = {100, 100};
  sheet.LogToPix = [&scaler](QPoint p) { return scaler.LogToPix(p); };
  sheet.PixToLog = [&scaler](QPoint p) { return scaler.PixToLog(p); };
  ComposeSheet(sheet, panels);
  // The canvas starts at the printable area.
  const QPoint o = scaler.LogToPix(QPoint(margins.LeftMarg, margins.TopMarg));
  for (TPlexo2VCLCustomPagePanel* panel : panels) {
    // Simulating panels have done their work by taking up room in the composition.
    if (dynamic_cast<TPlexo2VCLSimulatingPagePanel*>(panel) || !panel->PageDefinition()) continue;
    canvas->save();
    // With the printable area starting at pixel 100, a panel placed at 118 is painted at 18. The
    // surrounding save and restore keep one panel's shift from adding to the next.
    canvas->translate(panel->x() - o.x(), panel->y() - o.y());
    panel->PaintTo(*canvas);
    canvas->restore();
  }
}

// One title names the file without asking, and several, even equal ones, open the dialog. With no
// title the name stays unset and the result is still true; false means that the dialog gave no
// file.
bool TPlexo2VCLCustomPrintDocument::ChoosePDFFileName(TKELT2LIBPDFPrinter& pdf) {
  QStringList titles;
  if (FFormuls)
    for (int i = 0; i < FFormuls->FormulDataCount(); ++i)
      if (const TPlexo2FormulData* data = FFormuls->GetFormulData(i);
          data && !data->Title().isEmpty())
        titles << data->Title();
  if (titles.size() == 1) {
    pdf.SetPDFFileName(ReplaceInvalidFileNameChars(titles.first()));
  } else if (titles.size() > 1) {
    QFileDialog dialog(FParentWindow.get());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Not the shared temporary folder: what the user names there could be
    // read by anyone, or be a link planted under that name.
    dialog.setDirectory(pdf.TempFolderPDF || pdf.FolderPDF.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                            : pdf.FolderPDF);
    dialog.setDefaultSuffix(QStringLiteral("PDF"));
    dialog.selectFile(QStringLiteral("Pierwszy w pliku - ") +
                      ReplaceInvalidFileNameChars(titles.first()) + QStringLiteral(".PDF"));
    if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return false;
    pdf.SetPDFFileName(files.first());
  }
  return true;
}

// Returns false when the user declines to go on at a pause. A missing printer or a cancelled
// choice of file prints nothing but returns true.
bool TPlexo2VCLCustomPrintDocument::PrintPagesToPrinter() {
  TKELT2LIBCustomPrinter* printer = Printer();
  if (!printer) return true;
  // Holds the printer for the whole run, while dialogs and the stop handler may run other code.
  const TPrinterRef<TKELT2LIBCustomPrinter> hold(printer);
  printer->SetCopies(FCopies);
  printer->SetCollate(FCollate);
  printer->SetTitle(FTitle);
  auto* pdf = dynamic_cast<TKELT2LIBPDFPrinter*>(printer);
  if (pdf && !pdf->HasPDFFileName() && !ChoosePDFFileName(*pdf)) return true;
  bool result = true;
  try {
    printer->BeginDoc();
    UpdatePrinter();
    // Counts the sheets printed since the last reset. Zero means that the current page is still
    // unused, so no NewPage is needed; its parity tells whether the last sheet fell on an odd
    // page.
    int j = 0;
    FLastFormulDataID.clear();
    for (std::size_t i = 0; i < FPagesToPrint.size(); ++i) {
      const TRPagesToPrint& entry = FPagesToPrint[i];
      bool canStop = true;
      // There is no pause before the first entry. The handler can refuse one by clearing canStop;
      // without a handler the pause takes place.
      if (i > 0 && entry.StopBeforePrint && printer->PauseInclude() &&
          (FOnStopBeforePrintPage ? (FOnStopBeforePrintPage(entry, canStop), canStop) : true)) {
        // Ending the document first lets the pages so far come out, so that the user has them to
        // turn over.
        printer->EndDoc();
        const QString text = QStringLiteral(
                                 "Oczekiwanie na drukowanie strony nr.%1...\nPrzełóż kartki i "
                                 "naciśnik \"Tak\"")
                                 .arg(entry.PageNo);
        if (DialogService().MessageBox(nullptr, text, QStringLiteral("Uwaga !"),
                                       MB_YESNO | MB_ICONWARNING) != IDYES) {
          // The document was ended before the question, so leaving the loop here abandons no open
          // page.
          result = false;
          break;
        }
        printer->BeginDoc();
      } else if (j > 0) {
        const QString document = FPagesSetup.FormulDataID(entry.PageSetupIndex);
        if (FFormulsSeparate) {
          if (pdf) {
            printer->NewPage();
            // A document of one sheet leaves j at 1: the NewPage above opens page 2, the extra one
            // page 3, and the next document starts there. After two sheets page 3 is already the
            // next one.
            if (document != FLastFormulDataID && j % 2 == 1) {
              // Every document starts on an odd page.
              printer->NewPage();
              j = 0;
            }
          } else if (document != FLastFormulDataID) {
            // On a real printer every change of document starts a separate print job, whose first
            // page is opened by BeginDoc.
            printer->EndDoc();
            printer->BeginDoc();
            j = 0;
          } else {
            printer->NewPage();
          }
        } else {
          printer->NewPage();
        }
      }
      if (!entry.EmptyPage) {
        FLastFormulDataID = FPagesSetup.FormulDataID(entry.PageSetupIndex);
        ++j;
        PrintSheet(entry.PageSetupIndex);
      }
    }
  } catch (...) {
    // An error can also strike between EndDoc and BeginDoc, when there is nothing to end.
    if (printer->Printing()) printer->EndDoc();
    throw;
  }
  if (printer->Printing()) printer->EndDoc();
  return result;
}

}  // namespace app

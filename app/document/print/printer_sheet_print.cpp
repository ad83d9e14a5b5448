// Printing the logical pages of a printer sheet: each page is painted once
// more by a panel of its own at printer resolution.
#include <QPainter>
#include <cmath>

#include "app/document/data/formul_data.h"
#include "app/document/print/printer_sheet.h"
#include "app/document/utils/formul_utils.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/layout/units/scaler.h"

namespace app {

namespace {

// Asks whether printing goes on after a logical page that waits.
bool AskToGoOn(TFormulPrinterSheet& sheet, TLogPagesRec* lp,
               const TFormulPrinterSheet::TDrawToPrinterEventProc& EventProc) {
  QString pages = sheet.MakePagesString(lp);
  if (pages.isEmpty()) pages = QStringLiteral("Pusta strona");
  const QString text =
      QStringLiteral("Oczekiwanie przed drukowaniem stron(y) %1  (lp.%2) - naciśnij OK")
          .arg(pages)
          .arg(lp->LogNum);
  if (EventProc) EventProc(lp, nullptr, text);
  return DialogService().MessageBox(&sheet, text, QStringLiteral("UWAGA !"),
                                    MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

}  // namespace

void TFormulPrinterSheet::DrawToPrinter(TSheetPrintJob& Job, QPaintDevice* PrinterIC,
                                        const std::vector<int>& LogPages, int AliasLevel,
                                        const TDrawToPrinterEventProc& EventProc) {
  // Cleared before the job is checked, so a stop left over from an earlier run cannot end this
  // one.
  BreakPrint = false;
  if (Job.Aborted() || !Job.Printing()) return;
  QPainter& canvas = Job.Canvas();
  const TPrinterGeometry g = Geometry();
  QWidget form;  // never shown: it only parents the printing panel
  form.resize(g.PageW, g.PageH);
  TFormulPanel printing(&form);
  printing.CreateFull = true;
  printing.IgnorePropUsed = true;
  printing.CorrectPosition = 0;
  printing.SetAliasLevel(AliasLevel);
  // Two scalers are in play: this one serves the panel's own painting, while ps further down turns
  // the logical page positions into printer pixels.
  const std::unique_ptr<TScaler> device =
      CreateDeviceScaler(DeviceCapsOf(*canvas.device()), false, PrinterAspectPercent());
  printing.SetScaler(device.get());
  printing.SetFormulData(Data);
  const std::unique_ptr<TScaler> ps = PrinterScaler(false);
  ++DisableResizeProc;

  TLogPagesRec* last = nullptr;
  // Numbers without a page record are skipped and leave last as it was, so they cause neither an
  // empty sheet nor a question.
  for (int num : LogPages) {
    TLogPagesRec* lp = LogPagesList.FindLogPageRec(num);
    if (!lp) continue;
    // The break before a page is chosen when that page is reached, so nothing is started after the
    // last one. With pages 1, 2 and 3 where 2 waits, 2 opens a new job because it waits itself,
    // and 3 opens another once the user has agreed to go on.
    if (last) {
      if (last->Wait && !BreakPrint) {
        if (!AskToGoOn(*this, last, EventProc)) {
          BreakPrint = true;
          break;
        }
        Job.NewJob();
      } else if (lp->Wait) {
        Job.NewJob();
      } else {
        Job.NewPage();
      }
    }
    last = lp;
    if (EventProc) EventProc(lp, nullptr, QString());
    ApplyActions(*lp);
    UpdatePanelsPosition(lp->LogNum, false);
    for (TPagesRec* r : PagesOf(*lp)) {
      TFormulPanel* shown = r->Panel();
      if (!shown) continue;
      if (EventProc) EventProc(lp, r, QString());
      // Page number 0 stands for a blank sheet, which takes its size from the shown panel's sheet,
      // or 0 by 0 when there is none.
      if (r->Num == 0) {
        const TSourceSheet* sheet = shown->SourceSheet();
        printing.SetBlankSheet(sheet ? sheet->Width() : 0, sheet ? sheet->Height() : 0);
      } else {
        printing.ClearBlankSheet();
        printing.SetActivePage(r->Num);
      }
      printing.SetAngle(r->Angle());
      printing.SetScaleXY(shown->ScaleXValue(), shown->ScaleYValue());
      printing.UpdateLayerVisible(ShownLayers());
      printing.SetCorrectElementList(&CorrectElementList);
      printing.CreatePage();
      const int X = ps->LogToPix(r->PositionLog.x(), true, false);
      const int Y = ps->LogToPix(r->PositionLog.y(), false, false);
      // Tested after the events and the page setup, either of which may take long enough for the
      // job to be aborted; the page then stays unpainted.
      if (BreakPrint || Job.Aborted()) continue;
      if (PrinterIC) {
        QPainter ic(PrinterIC);
        // The offsets lead from sheet positions to the painter's origin: X of 300 with OffX of 50
        // paints at 250. The printer's canvas below gets the same shift.
        ic.translate(X - g.OffX, Y - g.OffY);
        printing.PaintWhole(ic);
      }
      canvas.save();
      canvas.translate(X - g.OffX, Y - g.OffY);
      printing.PaintWhole(canvas);
      canvas.restore();
    }
    if (BreakPrint) break;
  }
  // A waiting last page has no successor whose turn would bring up the question, so it is asked
  // here.
  if (!BreakPrint && last && last->Wait && !AskToGoOn(*this, last, EventProc)) BreakPrint = true;
  --DisableResizeProc;
}

}  // namespace app

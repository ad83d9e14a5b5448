#include "app/layout/print/print_document.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "app/framework/util/dialog_service.h"
#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/views/page_panel.h"

namespace app {

namespace {

TScaleXY SheetScale(const TPagesSetup& setup, int index) {
  switch (setup.PageScaleMethod(index)) {
    case psm_scale:
      return setup.LargePageScale(index);
    case psm_Justify:
      return {-1, -1};
    case psm_ProportionalJustify:
      return {-2, -2};
    case psm_auto:
    case psm_orginal:
      break;
  }
  return {100, 100};
}

void Proportional(const TScaleXY& s, double& nx, double& ny) {
  if (s.scaleX == -2 && s.scaleY == -2)
    nx = ny = std::min(nx, ny);
  else if (s.scaleX == -2)
    ny = nx;
  else if (s.scaleY == -2)
    nx = ny;
}

}  // namespace

QPoint ComposeSheet(const TSheetComposition& sheet,
                    const std::vector<TPlexo2VCLCustomPagePanel*>& panels) {
  const TPagesSetup& setup = *sheet.Setup;
  const int L = sheet.SheetIndex;
  const TPrinterMargins& m = sheet.Margins;
  const int aw = m.sheetAreaW;
  const int ah = m.sheetAreaH;
  TScaleXY s = SheetScale(setup, L);
  TPageScaleMethod method = setup.PageScaleMethod(L);
  const int sheetAngle = setup.LargePageAngle(L);
  const QPoint c0 = setup.PagePosCorrect(L, 0);
  std::vector<TRect> rects(panels.size());
  QPoint shift;
  for (;;) {
    bool fit = false;
    for (std::size_t i = 0; i < panels.size(); ++i) {
      TPlexo2VCLCustomPagePanel* panel = panels[i];
      if (!panel->PageDefinition()) continue;
      const int k = static_cast<int>(i);
      panel->SetRotateAngle(setup.PageAngle(L, k) + sheetAngle);
      if (s.scaleX > 0 && s.scaleY > 0) {
        panel->SetScaleX(s.scaleX);
        panel->SetScaleY(s.scaleY);
      } else {
        fit = true;
        const TRect natural = panel->GetWindowRect({100, 100});
        double nx = s.scaleX;
        double ny = s.scaleY;
        // The page fills 99 % of the printable area.
        if (s.scaleX < 0 && natural.Width() != 0)
          nx = static_cast<double>(sheet.LogToPix({aw - aw / 100, 0}).x()) / natural.Width() * 100;
        if (s.scaleY < 0 && natural.Height() != 0)
          ny = static_cast<double>(sheet.LogToPix({0, ah - ah / 100}).y()) / natural.Height() * 100;
        Proportional(s, nx, ny);
        panel->SetScaleX(nx);
        panel->SetScaleY(ny);
      }
      TRect r = panel->GetWindowRect({panel->ScaleX(), panel->ScaleY()});
      QPoint p = setup.PagePos(L, k) + setup.PagePosCorrect(L, k);
      if (s.scaleX < 0) p.setX(m.LeftMarg + aw / 200);
      if (s.scaleY < 0) p.setY(m.TopMarg + ah / 200);
      if (fit) p += c0;
      const QPoint move = sheet.Origin + sheet.LogToPix(p);
      rects[i] = {r.Left + move.x(), r.Top + move.y(), r.Right + move.x(), r.Bottom + move.y()};
    }
    if (fit || method != psm_auto || sheet.OnlyDataLayer) break;
    TRect u;
    bool first = true;
    for (std::size_t i = 0; i < panels.size(); ++i) {
      if (!panels[i]->PageDefinition()) continue;
      const TRect& r = rects[i];
      u = first ? r
                : TRect{std::min(u.Left, r.Left), std::min(u.Top, r.Top),
                        std::max(u.Right, r.Right), std::max(u.Bottom, r.Bottom)};
      first = false;
    }
    if (first) break;
    const QPoint size = sheet.PixToLog({u.Right - u.Left + 1, u.Bottom - u.Top + 1});
    if (aw < size.x() || ah < size.y()) {
      // The pages do not fit: they are fitted proportionally.
      s = {-2, -2};
      method = psm_ProportionalJustify;
      continue;
    }
    // Pages that fit keep 1 mm inside the printable area; left and top win.
    const QPoint o = sheet.PixToLog({u.Left - sheet.Origin.x(), u.Top - sheet.Origin.y()});
    int ox = o.x();
    int oy = o.y();
    int dx = 0;
    int dy = 0;
    if (m.sheetWidth - m.RightMarg < ox + size.x() + 100)
      dx = m.sheetWidth - m.RightMarg - (ox + size.x()) - 100;
    if (m.sheetHeight - m.BottomMarg < oy + size.y() + 100)
      dy = m.sheetHeight - m.BottomMarg - (oy + size.y()) - 100;
    ox += dx;
    oy += dy;
    if (m.LeftMarg > ox - 100) dx = m.LeftMarg + dx - ox + 100;
    if (m.TopMarg > oy - 100) dy = m.TopMarg + dy - oy + 100;
    if (dx != 0 || dy != 0) {
      shift = sheet.LogToPix({dx, dy});
      // The printer's pixels round the shift short by one.
      shift.rx() += shift.x() > 0 ? 1 : -1;
      shift.ry() += shift.y() > 0 ? 1 : -1;
    }
    break;
  }
  for (std::size_t i = 0; i < panels.size(); ++i) {
    TPlexo2VCLCustomPagePanel* panel = panels[i];
    if (!panel->PageDefinition()) continue;
    const TRect& r = rects[i];
    panel->setGeometry(r.Left + shift.x(), r.Top + shift.y(), r.Width(), r.Height());
    if (!dynamic_cast<TPlexo2VCLSimulatingPagePanel*>(panel)) panel->setVisible(true);
  }
  return shift;
}

// ------------------------------------------------------- print document

TPlexo2VCLCustomPrintDocument::TPlexo2VCLCustomPrintDocument()
    : FParentWindow(std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint)) {}

TPlexo2VCLCustomPrintDocument::~TPlexo2VCLCustomPrintDocument() = default;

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
  const QStringList layers = FVisibleLayersSymbols.split(u',', Qt::SkipEmptyParts);
  return layers.size() == 1 &&
         layers[0].trimmed().compare(QStringLiteral("dt"), Qt::CaseInsensitive) == 0;
}

void TPlexo2VCLCustomPrintDocument::PrintSheet(int sheetIndex) {
  TKELT2LIBCustomPrinter* printer = FPrinter.get();
  QPainter* canvas = printer->Canvas();
  const QString documentID = FPagesSetup.FormulDataID(sheetIndex);
  const bool onlyData = OnlyDataLayer();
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
      const int partner = k == 0 && count > 1 ? 1 : std::max(0, k - 1);
      panel->SetPageDefID(FPagesSetup.PageDefID(sheetIndex, partner));
    }
    panel->SetFormulDataID(documentID);
    panel->SetVCLFormuls(FFormuls);
    panel->SetPageNum(k + 1);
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
  const TPlexo2Scaler scaler(&layoutCanvas, 100, 100);
  TSheetComposition sheet;
  sheet.Setup = &FPagesSetup;
  sheet.SheetIndex = sheetIndex;
  sheet.Margins = margins;
  sheet.OnlyDataLayer = onlyData;
  sheet.LogToPix = [&scaler](QPoint p) { return scaler.LogToPix(p); };
  sheet.PixToLog = [&scaler](QPoint p) { return scaler.PixToLog(p); };
  ComposeSheet(sheet, panels);
  // The canvas starts at the printable area.
  const QPoint o = scaler.LogToPix(QPoint(margins.LeftMarg, margins.TopMarg));
  for (TPlexo2VCLCustomPagePanel* panel : panels) {
    if (dynamic_cast<TPlexo2VCLSimulatingPagePanel*>(panel) || !panel->PageDefinition()) continue;
    canvas->save();
    canvas->translate(panel->x() - o.x(), panel->y() - o.y());
    panel->PaintTo(*canvas);
    canvas->restore();
  }
}

bool TPlexo2VCLCustomPrintDocument::PrintPagesToPrinter() {
  TKELT2LIBCustomPrinter* printer = Printer();
  if (!printer) return true;
  const TPrinterRef<TKELT2LIBCustomPrinter> hold(printer);
  printer->SetCopies(FCopies);
  printer->SetCollate(FCollate);
  printer->SetTitle(FTitle);
  auto* pdf = dynamic_cast<TKELT2LIBPDFPrinter*>(printer);
  bool result = true;
  try {
    printer->BeginDoc();
    UpdatePrinter();
    int j = 0;
    FLastFormulDataID.clear();
    for (std::size_t i = 0; i < FPagesToPrint.size(); ++i) {
      const TRPagesToPrint& entry = FPagesToPrint[i];
      bool canStop = true;
      if (i > 0 && entry.StopBeforePrint && printer->PauseInclude() &&
          (FOnStopBeforePrintPage ? (FOnStopBeforePrintPage(entry, canStop), canStop) : true)) {
        printer->EndDoc();
        const QString text = QStringLiteral(
                                 "Oczekiwanie na drukowanie strony nr.%1...\nPrzełóż kartki i "
                                 "naciśnik \"Tak\"")
                                 .arg(entry.PageNo);
        if (DialogService().MessageBox(nullptr, text, QStringLiteral("Uwaga !"),
                                       MB_YESNO | MB_ICONWARNING) != IDYES) {
          result = false;
          break;
        }
        printer->BeginDoc();
      } else if (j > 0) {
        const QString document = FPagesSetup.FormulDataID(entry.PageSetupIndex);
        if (FFormulsSeparate) {
          if (pdf) {
            printer->NewPage();
            if (document != FLastFormulDataID && j % 2 == 1) {
              // Every document starts on an odd page.
              printer->NewPage();
              j = 0;
            }
          } else if (document != FLastFormulDataID) {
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
    if (printer->Printing()) printer->EndDoc();
    throw;
  }
  if (printer->Printing()) printer->EndDoc();
  return result;
}

}  // namespace app

#pragma once
// The placement of the page panels of one printer sheet: rotation, scale
// and position of every form page as the page setup and the host say. The
// preview and the printer share these rules, so that a sheet prints as it
// was shown.
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "app/layout/print/pages_setup.h"
#include "app/layout/printers/printer_classes.h"
#include "app/layout/units/layout_types.h"

namespace app {

class TPlexo2VCLCustomPagePanel;

// The host's overrides of the sheet's stored values; an empty function
// leaves the stored value.
struct TSheetOverrides {
  std::function<void(TScaleXY& scale)> GetLargePageScale;
  std::function<void(int& angle)> GetLargePageAngle;
  std::function<void(int smallPageIndex, int& angle)> GetPageAngle;
  std::function<void(int smallPageIndex, int& left, int& top)> GetPageMargins;
  std::function<void(int smallPageIndex, int& left, int& top)> GetPageMarginsCorrect;
};

// One sheet on a target whose pixels `LogToPix` converts from 0.01 mm at
// the zoom `Zoom`, with the sheet's corner at `Origin` and the printer's
// margins `Margins`.
struct TSheetComposition {
  const TPagesSetup* Setup = nullptr;
  int SheetIndex = -1;
  TPrinterMargins Margins;
  bool DualMode = false;
  bool OnlyDataLayer = false;
  // The printer's pixels round a shift short by one: it is widened.
  bool ToPrinter = false;
  TScaleXY Zoom;
  QPoint Origin;
  std::function<QPoint(QPoint)> LogToPix;
  std::function<QPoint(QPoint)> PixToLog;
  TSheetOverrides Overrides;
};

// The symbol of the data layer: the fields' values.
inline const QString kDataLayerSymbol = QStringLiteral("dt");

// Whether the layers to show, a comma text, name the data layer alone.
// Layer symbols are matched without regard to letter case wherever pages
// are drawn, so "DT" draws the data alone as well and counts the same.
bool IsOnlyDataLayer(const QString& visibleLayersSymbols);

// Places the panels (in small-page order) and returns the final shift that
// was applied. Simulating panels keep their place but stay hidden.
QPoint ComposeSheet(const TSheetComposition& sheet,
                    const std::vector<TPlexo2VCLCustomPagePanel*>& panels);

}  // namespace app

#pragma once
// One print run of the layout engine: every sheet of the list is composed
// from page panels of its documents as the page setup says and painted on
// the printer object's canvas. The run is synchronous; it is stopped only
// by the user's answer when the sheets have to be turned over.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/layout/print/pages_setup.h"
#include "app/layout/print/sheet_composition.h"
#include "app/layout/printers/printer_classes.h"

class QWidget;

namespace app {

class TPlexo2VCLCustomPagePanel;
class TPlexo2VCLFormuls;

struct TRPagesToPrint {
  std::int32_t PageNo = 0;  // the sheet's number as the user sees it
  std::int32_t PageIndex = 0;
  std::int32_t PageSetupIndex = 0;  // index of the sheet in the page setup
  bool StopBeforePrint = false;
  bool EmptyPage = false;  // only its page break is printed
};
using TPagesToPrint = std::vector<TRPagesToPrint>;

using TStopBeforePrintPageEvent =
    std::function<void(const TRPagesToPrint& pageToPrint, bool& canStop)>;

class TPlexo2VCLCustomPrintDocument {
 public:
  TPlexo2VCLCustomPrintDocument();
  TPlexo2VCLCustomPrintDocument(const TPlexo2VCLCustomPrintDocument&) = delete;
  TPlexo2VCLCustomPrintDocument& operator=(const TPlexo2VCLCustomPrintDocument&) = delete;
  ~TPlexo2VCLCustomPrintDocument();

  bool Collate() const { return FCollate; }
  void SetCollate(bool value) { FCollate = value; }
  int Copies() const { return FCopies; }
  void SetCopies(int value) { FCopies = value; }
  bool DualPagesMode() const { return FDualPagesMode; }
  void SetDualPagesMode(bool value) { FDualPagesMode = value; }
  // Must stay alive for the whole run.
  TPlexo2VCLFormuls* Formuls() const { return FFormuls; }
  void SetFormuls(TPlexo2VCLFormuls* value) { FFormuls = value; }
  bool FormulsSeparate() const { return FFormulsSeparate; }
  void SetFormulsSeparate(bool value) { FFormulsSeparate = value; }
  const TPagesSetup& PagesSetup() const { return FPagesSetup; }
  // Shares the given setup's sheets.
  void SetPagesSetup(const TPagesSetup& value) { FPagesSetup.Assign(value); }
  const TPagesToPrint& PagesToPrint() const { return FPagesToPrint; }
  void SetPagesToPrint(const TPagesToPrint& value) { FPagesToPrint = value; }
  // Made on first use as a system printer when none was given.
  TKELT2LIBCustomPrinter* Printer();
  void SetPrinter(TKELT2LIBCustomPrinter* value) { FPrinter.Reset(value); }
  TPrinterMargins PrinterMargins();
  double PrintScaleX() const { return FPrintScaleX; }
  void SetPrintScaleX(double value) { FPrintScaleX = value; }
  double PrintScaleY() const { return FPrintScaleY; }
  void SetPrintScaleY(double value) { FPrintScaleY = value; }
  QString Title() const { return FTitle; }
  void SetTitle(const QString& value) { FTitle = value; }
  QString VisibleLayersSymbols() const { return FVisibleLayersSymbols; }
  void SetVisibleLayersSymbols(const QString& value) { FVisibleLayersSymbols = value; }
  void SetOnStopBeforePrintPage(TStopBeforePrintPageEvent handler) {
    FOnStopBeforePrintPage = std::move(handler);
  }

  // False only when the user stopped at a prompt to turn the sheets over.
  bool PrintPagesToPrinter();

 protected:
  virtual void UpdatePrinter() {}

 private:
  bool OnlyDataLayer() const;
  // Names the PDF after the documents' titles; false when the user
  // cancelled the choice of the file.
  bool ChoosePDFFileName(TKELT2LIBPDFPrinter& pdf);
  void PrintSheet(int sheetIndex);

  bool FCollate = false;
  int FCopies = 1;
  bool FDualPagesMode = false;
  TPlexo2VCLFormuls* FFormuls = nullptr;  // observed
  bool FFormulsSeparate = false;
  QString FLastFormulDataID;
  TStopBeforePrintPageEvent FOnStopBeforePrintPage;
  TPagesSetup FPagesSetup;
  TPagesToPrint FPagesToPrint;
  std::unique_ptr<QWidget> FParentWindow;
  TPrinterRef<TKELT2LIBCustomPrinter> FPrinter;
  double FPrintScaleX = 100;
  double FPrintScaleY = 100;
  QString FTitle;
  QString FVisibleLayersSymbols;
};

class TPlexo2VCLPrintDocument : public TPlexo2VCLCustomPrintDocument {};

}  // namespace app

#pragma once
// The print preview of one form document and the component that prints
// it: one sheet of printer paper at a reduced scale, white, with the
// printable area drawn as a red dashed rectangle, on which the form's pages
// lie as the logical pages place them (several on one sheet, turned,
// scaled, moved by the user or blank). Every page on the sheet is a page
// panel; printing paints the same pages once more at printer resolution.
#include <QPointer>
#include <QPrinter>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/document/layers/layer_list.h"
#include "app/document/print/log_pages.h"
#include "app/document/view/formul_panel.h"

namespace app {

class TDataLink;
class TFormulData;
class TScaler;

enum TArrangePages { ap_LeftToRight, ap_TopToBottom };

// What the sheet needs of a print job under way. The job over a QPrinter
// is the usual one; tests put their own in its place.
class TSheetPrintJob {
 public:
  virtual ~TSheetPrintJob() = default;
  virtual QPainter& Canvas() = 0;
  virtual bool Aborted() const = 0;
  virtual bool Printing() const = 0;
  virtual void NewPage() = 0;
  // Ends the print job and begins another.
  virtual void NewJob() = 0;
};

// A job painting on a QPrinter that the caller has begun a painter on. A
// file output cannot be split into jobs: a new job is a new sheet there.
class TPrinterPrintJob : public TSheetPrintJob {
 public:
  TPrinterPrintJob(QPrinter& Printer, QPainter& Painter) : Printer(Printer), Painter(Painter) {}
  QPainter& Canvas() override { return Painter; }
  bool Aborted() const override { return Printer.printerState() == QPrinter::Aborted; }
  bool Printing() const override { return Painter.isActive(); }
  void NewPage() override { Printer.newPage(); }
  void NewJob() override;

 private:
  QPrinter& Printer;
  QPainter& Painter;
};

class TFormulPrinterSheet : public QWidget {
 public:
  using TPanelEvent = std::function<void(TFormulPrinterSheet& Sender, TFormulPanel& Panel)>;
  using TNotifyEvent = std::function<void(TFormulPrinterSheet& Sender)>;
  using TDrawToPrinterEventProc =
      std::function<void(TLogPagesRec* LogPage, TPagesRec* Page, const QString& MessageText)>;

  explicit TFormulPrinterSheet(QWidget* parent = nullptr);
  ~TFormulPrinterSheet() override;

  // The printer whose paper the sheet shows (observed); none: a PDF file
  // printer of the sheet's own.
  QPrinter& Printer() const;
  void SetPrinter(QPrinter* p);

  TFormulData* FormulData() const { return Data; }
  void SetFormulData(TFormulData* AData);
  long double Scale() const { return FScale; }
  void SetScale(long double v);
  long double ScaleHeight() const { return FScaleHeight; }
  void SetScaleHeight(long double v);
  int DistancePageX() const { return FDistancePageX; }
  void SetDistancePageX(int v);
  int DistancePageY() const { return FDistancePageY; }
  void SetDistancePageY(int v);
  int Rows() const { return FRows; }
  void SetRows(int v);
  int Cols() const { return FCols; }
  void SetCols(int v);
  TArrangePages ArrangePages() const { return FArrangePages; }
  void SetArrangePages(TArrangePages v);
  bool NoControledHeight = false, NoControledWidth = false;
  int CurrentLogPage() const { return FCurrentLogPage; }
  void SetCurrentLogPage(int n);
  bool SavedOldSettings = false;
  bool BreakPrint = false;
  TLayersCorrects& LayersCorrects();
  const QString& UseCorrectName() const { return FUseCorrectName; }
  void SetUseCorrectName(const QString& v);
  QString Pages() const { return LogPagesList.Text(); }
  void SetPages(const QString& APages);
  int PageCount() const { return LogPagesList.PagesList().Count(); }
  void SetPageCount(int n);
  void SetPagesList(const std::vector<int>& APages);

  TPanelEvent OnMovePanel, OnSelectedPanel;
  TNotifyEvent OnSetPages, OnPageChange;

  // --- the paper ---
  // The printable width and height in millimetres.
  int WidthLog() const;
  int HeightLog() const;
  // The size that keeps the paper's proportions for a proposed size.
  QSize FitSize(QSize Proposed, bool ByWidth);
  void UpdateSheet();
  void CalcSheetMargRect();
  const QRect& SheetMargin() const { return SheetMargRect; }
  const QRect& SheetMarginLog() const { return SheetMargRectLog; }

  // --- placing ---
  void CreatePanels();
  void ClearPanels();
  void UpdatePanelsPosition(int LogNum, bool Force);
  QRect LogPageBounds(const TLogPagesRec& lp) const;
  void UpdatePanelsScale(bool UseLogRec);
  void UpdatePanelsScale(const std::vector<int>& IdPages, long double AScale,
                         long double AScaleHeight, bool WithPos);
  void AdjustWidth(int LogNum);
  void AdjustHeight(int LogNum);
  void AdjustWidthHeight(int LogNum);
  void AdjustWidthOrHeight(int LogNum);
  void ArrangeLeftToRight(int LogNum);
  void ArrangeTopToDown(int LogNum);
  void MovetoLeftMarg(int LogNum);
  void MoveToRightMarg(int LogNum);
  void MoveToTopMarg(int LogNum);
  void ApplyActions(TLogPagesRec& lp);
  long double GetScaleLogPage(int num) const;
  void SetScaleLogPage(int num, long double Value);
  long double GetScaleHeightLogPage(int num) const;
  void SetScaleHightLogPage(int num, long double Value);
  int LogPageCount() const { return LogPagesList.Count(); }
  void LogPagesSetAction(TLogPagesAction Action);
  int GetActivePageId() const;
  void MovePanelTo(TPagesRec& Page, QPoint PLog);
  void AnglePage(double AAngle, bool AllPages, int LogNum);
  void RotatePage(double DAngle, bool AllPages, int LogNum);
  void UnselectedPages();
  QString MakePagesString(const TLogPagesRec* LogPagesRec) const;
  virtual void PanelMoved(TFormulPanel& Panel);

  // --- layers ---
  void AddActLayer(int Layerid) { ActLayers.Add(Layerid); }
  void DeleteActLayer(int Layerid) { ActLayers.DeleteLayer(Layerid); }
  void UpdateLayers();
  // None (every layer) while no layer is chosen.
  const TActiveLayers* ShownLayers() const { return ActLayers.Count() > 0 ? &ActLayers : nullptr; }
  QString ActiveLayers() const;

  // --- printing ---
  // Prints the listed logical pages in order on a job the caller has begun.
  void DrawToPrinter(TSheetPrintJob& Job, QPaintDevice* PrinterIC, const std::vector<int>& LogPages,
                     int AliasLevel, const TDrawToPrinterEventProc& EventProc);

  TActiveLayers ActLayers;
  TLogPagesList LogPagesList;
  std::vector<std::unique_ptr<TFormulPanel>> PanelList;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  virtual bool NextPosition(int W, int H);

  long double SheetScaleX = 1, SheetScaleY = 1;
  QRect SheetMargRect, SheetMargRectLog;
  int PageLeftMarg = 100, PageTopMarg = 100;
  TCorrectElementList CorrectElementList;
  int DisableResizeProc = 0;

 private:
  void Arrange(int LogNum, TArrangePages how);
  struct TPrinterGeometry {
    int PW = 0, PH = 0;      // the physical paper in printer pixels
    int OffX = 0, OffY = 0;  // the printable area's corner
    int PageW = 0, PageH = 0;
  };
  TPrinterGeometry Geometry() const;
  std::unique_ptr<TScaler> PrinterScaler(bool WithAspect) const;
  std::unique_ptr<TScaler> SheetScaler() const;
  TLogPagesRec* LogPageOf(int LogNum) const;
  void ResetScales(TLogPagesRec& lp);
  void RescalePositions(TLogPagesRec& lp);
  void ShiftPages(TLogPagesRec& lp, int dx, int dy);
  void PanelSelected(TFormulPanel& Panel);
  std::vector<TPagesRec*> PagesOf(const TLogPagesRec& lp) const;

  long double FScale = 100, FScaleHeight = 100;
  TFormulData* Data = nullptr;
  std::unique_ptr<TDataLink> DataLink;
  int FDistancePageY = 100, FDistancePageX = 100;
  int FRows = 1, FCols = 1;
  bool ChangePositions = false;
  TArrangePages FArrangePages = ap_LeftToRight;
  bool IsCreatePanels = false;
  int DisabledUpdatePosition = 0;
  int FCurrentLogPage = 0;
  std::unique_ptr<TLayersCorrects> FLayersCorrects;
  QString FUseCorrectName;
  QPrinter* FPrinter = nullptr;  // observed; the caller keeps it
  std::unique_ptr<QPrinter> OwnPrinter;
  // The automatic layout's running state.
  int LayX = 0, LayY = 0, LayDX = 0, LayDY = 0, LayCol = 1, LayRow = 1;
  bool Dragging = false;
};

}  // namespace app

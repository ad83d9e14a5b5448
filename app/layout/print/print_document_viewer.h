#pragma once
// The print preview of the layout engine: one printer sheet at a time, its
// outline, the printable area of the chosen printer and the form pages
// that go on it, placed, turned and scaled as they will be printed. It
// keeps the page setups of the open documents (one for single pages, one
// for pairs of pages side by side) and builds from them the setup that is
// handed to the print document.
#include <QCursor>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "app/layout/print/pages_setup.h"
#include "app/layout/print/sheet_composition.h"
#include "app/layout/printers/printer_classes.h"
#include "app/layout/tree/basic_graph.h"
#include "app/layout/views/document_viewer.h"

namespace app {

class TPlexo2CustomCanvas;
class TPlexo2FormulData;
class TPlexo2FormulDefinition;
class TPlexo2PageDefinition;
class TPlexo2VCLCustomPagePanel;
class TPlexo2VCLFormuls;

// One line of a sheet description; in the detailed form a page line
// carries the page definition it names (none for an empty half).
struct TFormulListLine {
  QString Text;
  TPlexo2PageDefinition* Page = nullptr;  // observed
};
using TFormulList = std::vector<TFormulListLine>;

// The sheet number shown (from 1) and the index of that sheet in the setup.
using TGetPageToPrintEvent = std::function<void(QObject* sender, int& pageNum, int& pageIndex)>;
using TGetPagesSetupEvent = std::function<void(QObject* sender, TPagesSetup*& pagesSetup)>;
using TGetLargePageAngleEvent = std::function<void(QObject* sender, int& angle)>;
using TGetLargePageScaleEvent = std::function<void(QObject* sender, TScaleXY& scale)>;
using TGetPageAngleEvent = std::function<void(QObject* sender, int smallPageIndex, int& angle)>;
using TGetPageMarginsEvent =
    std::function<void(QObject* sender, int smallPageIndex, int& left, int& top)>;
// Key state and signed wheel delta.
using TMouseScrollEvent =
    std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int keys, int delta)>;
using TNotifyEvent = std::function<void(QObject* sender)>;

class TPlexo2VCLCustomPrintDocumentViewer : public QWidget {
 public:
  static constexpr int kClickTolerance = 3;

  explicit TPlexo2VCLCustomPrintDocumentViewer(QWidget* parent = nullptr);
  ~TPlexo2VCLCustomPrintDocumentViewer() override;

  // The setup of the current mode.
  TPagesSetup& BasicPagesSetup() { return *FBasicPagesSetup[FDualPagesMode]; }
  int ColumnPageCount() const { return FColumnPageCount; }
  void SetColumnPageCount(int value) { FColumnPageCount = value; }
  bool DoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool value);
  // Stored only: the host lays the sheet out again.
  bool DualPagesMode() const { return FDualPagesMode; }
  void SetDualPagesMode(bool value) { FDualPagesMode = value; }
  QString FieldCorrectID() const { return FFieldCorrectID; }
  void SetFieldCorrectID(const QString& value);
  // -1: all documents, otherwise the one document previewed.
  int FormulDataIndex() const { return FFormulDataIndex; }
  void SetFormulDataIndex(int value) { FFormulDataIndex = value; }
  QCursor MovePageCursor() const { return FMovePageCursor; }
  void SetMovePageCursor(const QCursor& value) { FMovePageCursor = value; }
  bool PageLabelsVisible() const { return FPageLabelsVisible; }
  void SetPageLabelsVisible(bool value);
  int PanelsMarginX() const { return FPanelsMarginX; }
  void SetPanelsMarginX(int value) { FPanelsMarginX = value; }
  int PanelsMarginY() const { return FPanelsMarginY; }
  void SetPanelsMarginY(int value) { FPanelsMarginY = value; }
  // Made on first use as a system printer when none was given.
  TKELT2LIBCustomPrinter* Printer();
  void SetPrinter(TKELT2LIBCustomPrinter* value);
  // All zero when the printer cannot tell.
  TPrinterMargins PrinterMargins();
  TPrinterOrientation PrinterOrientation();
  void SetPrinterOrientation(TPrinterOrientation value);
  double PrintScaleX() const { return FPrintScaleX; }
  void SetPrintScaleX(double value) { FPrintScaleX = value; }
  double PrintScaleY() const { return FPrintScaleY; }
  void SetPrintScaleY(double value) { FPrintScaleY = value; }
  double ScaleX() const { return FScaleX; }
  void SetScaleX(double value) { FScaleX = value; }
  double ScaleY() const { return FScaleY; }
  void SetScaleY(double value) { FScaleY = value; }
  TPlexo2VCLFormuls* VCLFormuls() const { return FVCLFormuls.data(); }
  void SetVCLFormuls(TPlexo2VCLFormuls* value);
  QString VisibleLayersSymbols() const { return FVisibleLayersSymbols; }
  void SetVisibleLayersSymbols(const QString& value);
  // The sheet's corner on the viewer, in pixels.
  QPoint SheetOrigin() const { return FSheetOrigin; }

  void SetOnGetLargePageAngle(TGetLargePageAngleEvent h) { FOnGetLargePageAngle = std::move(h); }
  void SetOnGetLargePageScale(TGetLargePageScaleEvent h) { FOnGetLargePageScale = std::move(h); }
  void SetOnGetPageAngle(TGetPageAngleEvent h) { FOnGetPageAngle = std::move(h); }
  void SetOnGetPageMargins(TGetPageMarginsEvent h) { FOnGetPageMargins = std::move(h); }
  void SetOnGetPageMarginsCorrect(TGetPageMarginsEvent h) {
    FOnGetPageMarginsCorrect = std::move(h);
  }
  void SetOnGetPagesSetup(TGetPagesSetupEvent h) { FOnGetPagesSetup = std::move(h); }
  void SetOnGetPageToPrint(TGetPageToPrintEvent h) { FOnGetPageToPrint = std::move(h); }
  void SetOnMouseClick(TMouseClickEvent h) { FOnMouseClick = std::move(h); }
  void SetOnMouseScroll(TMouseScrollEvent h) { FOnMouseScroll = std::move(h); }
  void SetOnPaint(TNotifyEvent h) { FOnPaint = std::move(h); }
  void SetOnDblClick(TNotifyEvent h) { FOnDblClick = std::move(h); }

  void UpdateAndRepaint(bool aRepaint);
  // Errors of the printer leave the previous zoom.
  void UpdatePrinter();
  void UpdateSize();
  void UpdatePanels();
  void UpdatePanelsPosition();
  void RepaintAll();
  void RepaintElements(const TPlexo2BasicGraphList& aElements);
  // The host's setup when it gives one, otherwise the current basic setup.
  TPagesSetup* PagesSetup();
  void ClearBasicPagesSetup();
  bool IsModifiedBasicPagesSetup() { return BasicPagesSetup().Modified(); }
  bool OnlyDataLayer() const;
  int GetMaxPageNum();
  void GetLayers(QStringList& layerList, bool visiblePanelsOnly);
  // Describes sheet `aPageNum`; the mode is the viewer's. A page item may
  // name several numbers ("n;m"): the page is shown once for each.
  virtual void GetFormulList(int aPageNum, bool aDualModePage, TFormulList& formulList,
                             int aFormulDataIndex, int outFormat);
  // Brings the current basic setup up to date with the open documents and
  // gives a new setup of the listed sheets (from 1); none without documents
  // or when a sheet cannot be described.
  std::unique_ptr<TPagesSetup> CreateOrgPagesSetup(const std::vector<int>& pageNums);
  bool GetUserPrintPageAngle(const QString& formulSymbol, int pageNum, bool aDualPageMode,
                             int& angle) const;
  bool GetUserPrintPageMargins(const QString& formulSymbol, int pageNum, bool aDualPagesMode,
                               QPoint& userMargin) const;
  int PagePanelsCount() const { return FPagePanels.Count(); }
  TPlexo2VCLCustomPagePanel* GetPagePanels(int index) const { return FPagePanels.Items(index); }
  // The old panel of the slot is removed (and freed when the viewer made it).
  void SetPagePanels(int index, TPlexo2VCLCustomPagePanel* panel);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TUserMargin {
    bool HasAngle = false;
    int Angle = 0;
    bool HasMargins = false;
    QPoint Margins;
  };

  TPlexo2CustomCanvas* Canvas();
  TPlexo2FormulDefinition* DefinitionOf(const TPlexo2FormulData* data) const;
  int SheetCount(TPlexo2FormulData* data, bool dual) const;
  void PageToPrint(int& pageNum, int& pageIndex) const;
  void RemovePanel(int index);
  void WatchPanel(TPlexo2VCLCustomPagePanel* panel);
  void MouseDown(QPoint point);
  void MouseMove(QPoint point);
  void MouseUp(QPoint point);
  void CursorTimerAction();
  void RecreatePanels();
  // The number of the panel's page within its form.
  int FormPageNumber(const TPlexo2VCLCustomPagePanel* panel) const;
  // A label above every page shown, while page labels are visible.
  void UpdatePageLabels();

  std::array<std::unique_ptr<TPagesSetup>, 2> FBasicPagesSetup;
  int FColumnPageCount = 1;
  bool FDoubleBuffered = true;
  bool FDualPagesMode = false;
  QString FFieldCorrectID;
  int FFormulDataIndex = -1;
  bool FIsMouseDown = false;
  QPoint FMousePoint;
  QPoint FMousePointStart;
  bool OrgDoubleBuffered = true;
  QCursor FMovePageCursor{Qt::SizeAllCursor};
  QTimer FCursorTimer;
  QTimer FMoveTimer;
  QTimer FUpdateTimer;
  TGetLargePageAngleEvent FOnGetLargePageAngle;
  TGetLargePageScaleEvent FOnGetLargePageScale;
  TGetPageAngleEvent FOnGetPageAngle;
  TGetPageMarginsEvent FOnGetPageMargins;
  TGetPageMarginsEvent FOnGetPageMarginsCorrect;
  TGetPagesSetupEvent FOnGetPagesSetup;
  TGetPageToPrintEvent FOnGetPageToPrint;
  TMouseClickEvent FOnMouseClick;
  TMouseScrollEvent FOnMouseScroll;
  TNotifyEvent FOnPaint;
  TNotifyEvent FOnDblClick;
  bool FPageLabelsVisible = false;
  std::vector<std::unique_ptr<QLabel>> FPageLabels;
  TPagePanelList FPagePanels;
  std::set<const TPlexo2VCLCustomPagePanel*> FOwnedPanels;
  int FPanelsMarginX = 0;
  int FPanelsMarginY = 0;
  TPrinterRef<TKELT2LIBCustomPrinter> FPrinter;
  double FPrintScaleX = 100;
  double FPrintScaleY = 100;
  double FScaleX = 100;
  double FScaleY = 100;
  QPoint FSheetOrigin;
  // Per-page overrides by "symbol=page;mode"; nothing fills it yet.
  std::vector<std::pair<QString, TUserMargin>> FUserMargins;
  QPointer<TPlexo2VCLFormuls> FVCLFormuls;
  QString FVisibleLayersSymbols;
  std::unique_ptr<QImage> FMeasureImage;
  std::unique_ptr<QPainter> FMeasurePainter;
  std::unique_ptr<TPlexo2CustomCanvas> FCanvas;
};

class TPlexo2VCLPrintDocumentViewer : public TPlexo2VCLCustomPrintDocumentViewer {
 public:
  using TPlexo2VCLCustomPrintDocumentViewer::TPlexo2VCLCustomPrintDocumentViewer;
};

}  // namespace app

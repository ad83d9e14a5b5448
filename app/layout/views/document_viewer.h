#pragma once
// A scrolling view of the pages of the open documents, one page panel per
// page, laid out in rows either fitted to the view's width or at a fixed
// scale. Dragging anywhere pans the view; a click is reported to the host
// and to the editors built on this view.
#include <QAbstractScrollArea>
#include <QCursor>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <set>
#include <vector>

#include "app/layout/tree/basic_graph.h"

namespace app {

class TPlexo2VCLCustomPagePanel;
class TPlexo2VCLFormuls;

// The ordered page panels of a viewer; it never owns them.
class TPagePanelList {
 public:
  int Add(TPlexo2VCLCustomPagePanel* aPanel);
  void Insert(int aIndex, TPlexo2VCLCustomPagePanel* aPanel);
  void Move(int aCurIndex, int aNewIndex);
  void Delete(int aIndex);
  // The panel's former index, or -1.
  int Remove(TPlexo2VCLCustomPagePanel* aPanel);
  int IndexOf(const TPlexo2VCLCustomPagePanel* aPanel) const;
  int Count() const { return static_cast<int>(FList.size()); }
  void Clear() { FList.clear(); }
  TPlexo2VCLCustomPagePanel* Items(int aIndex) const;

 private:
  std::vector<TPlexo2VCLCustomPagePanel*> FList;  // observed
};

// Sender, the click point in the viewer, and whether the click was used.
using TMouseClickEvent = std::function<void(QObject* sender, QPoint clickPoint, bool& used)>;

class TPlexo2VCLCustomDocumentViewer : public QAbstractScrollArea {
 public:
  // Margins and gaps of the layout, in pixels.
  static constexpr int kMarginLeft = 5;
  static constexpr int kMarginRight = 5;
  static constexpr int kMarginTop = 20;
  static constexpr int kMarginBottom = 10;
  static constexpr int kGapX = 5;
  static constexpr int kGapY = 30;
  static constexpr int kClickTolerance = 3;

  explicit TPlexo2VCLCustomDocumentViewer(QWidget* parent = nullptr);
  ~TPlexo2VCLCustomDocumentViewer() override;

  int AnglePages() const { return FAnglePage; }
  void SetAnglePages(int value) { FAnglePage = value; }
  int ColumnPageCount() const { return FColumnPageCount; }
  void SetColumnPageCount(int value) { FColumnPageCount = value < 1 ? 1 : value; }
  bool DoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool value);
  TPlexo2VCLFormuls* Formuls() const { return FFormuls.data(); }
  void SetFormuls(TPlexo2VCLFormuls* value);
  QCursor MovePageCursor() const { return FMovePageCursor; }
  void SetMovePageCursor(const QCursor& value) { FMovePageCursor = value; }
  bool PageLabelsVisible() const { return FPageLabelsVisible; }
  void SetPageLabelsVisible(bool value);
  QStringList& PageLabels() { return FPageLabels; }
  QString PagesSpecification() const { return FPagesSpecification; }
  void SetPagesSpecification(const QString& value) { FPagesSpecification = value; }
  int PanelsMarginX() const { return FPanelsMarginX; }
  void SetPanelsMarginX(int value) { FPanelsMarginX = value; }
  int PanelsMarginY() const { return FPanelsMarginY; }
  void SetPanelsMarginY(int value) { FPanelsMarginY = value; }
  // Per cent; -1 fits the rows to the view's width.
  double Scale() const { return FScale; }
  // A fixed scale goes to every panel at once; the fit is worked out by
  // the next layout.
  void SetScale(double value);
  // The layers of every loaded definition when none were set.
  QString VisibleLayersSymbols();
  void SetVisibleLayersSymbols(const QString& value);
  // The view sizes its panels itself instead of keeping their scales.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value) { FAutoSize = value; }
  void SetOnMouseClick(TMouseClickEvent handler) { FOnMouseClick = std::move(handler); }

  int PagePanelsCount() const { return FPagePanels.Count(); }
  TPlexo2VCLCustomPagePanel* GetPagePanels(int aIndex) const { return FPagePanels.Items(aIndex); }
  void SetPagePanels(int aIndex, TPlexo2VCLCustomPagePanel* aPanel);
  const TPagePanelList& PagePanels() const { return FPagePanels; }
  // The first panel whose client area holds the viewer point.
  TPlexo2VCLCustomPagePanel* PanelAt(QPoint aViewerPoint) const;

  void GetLayers(QStringList& aLayerList, bool aVisiblePanelsOnly);
  void RepaintView();
  void RepaintAll();
  virtual void RepaintElements(const TPlexo2BasicGraphList& aElements);
  virtual void RepaintModifiedElements() {}
  virtual void UpdatePanels();
  virtual void UpdatePanelsPosition();

  // The timers' work, called by the timers and by tests that drive them.
  void OnCursorTimer();
  void OnMoveTimer();
  void OnUpdateTimer();
  QTimer& CursorTimer() { return FCursorTimer; }
  QTimer& MoveTimer() { return FMoveTimer; }
  QTimer& UpdateTimer() { return FUpdateTimer; }

  // Pre-dispatch keys that editors pass on; true when the view used it.
  virtual bool ViewerKeyDown(QKeyEvent* event);

 protected:
  // A click on the pages (viewer point); descendants act on it when the
  // host did not use it.
  virtual void MouseClick(QPoint aClickPoint, bool& aUsed);
  // The pointer moved over a panel (panel coordinates), with no drag.
  virtual void PanelMouseMove(TPlexo2VCLCustomPagePanel*, QPoint) {}
  // The panel leaves the list (about to be freed or re-listed).
  virtual void PanelDetaching(TPlexo2VCLCustomPagePanel*) {}

  bool eventFilter(QObject* watched, QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

  void MouseDown(QPoint aPoint);
  void MouseMove(QPoint aPoint);
  void MouseUp(QPoint aPoint);

 private:
  struct Measure {
    int W = 0;
    int D = 0;
    int G = 0;
    int Height = 0;
    bool AnyWidth = false;
  };
  void AttachPanel(TPlexo2VCLCustomPagePanel* aPanel, int aIndex);
  void DetachPanel(TPlexo2VCLCustomPagePanel* aPanel, bool aFree);
  Measure MeasureAt(double aScale) const;
  double FitScale();
  void ScrollBy(int dx, int dy);

  int FAnglePage = 0;
  bool FAutoSize = false;
  int FColumnPageCount = 1;
  QTimer FCursorTimer;
  QTimer FMoveTimer;
  QTimer FUpdateTimer;
  bool FDoubleBuffered = false;
  QPointer<TPlexo2VCLFormuls> FFormuls;
  struct {
    bool FIsMouseDown = false;
    QPoint FMousePoint;
    QPoint FMousePointStart;
    bool OrgDoubleBuffered = false;
  } FMouseData;
  QCursor FMovePageCursor{Qt::ClosedHandCursor};
  TMouseClickEvent FOnMouseClick;
  QStringList FPageLabels;
  bool FPageLabelsVisible = false;
  TPagePanelList FPagePanels;
  std::set<TPlexo2VCLCustomPagePanel*> FOwnedPanels;
  QString FPagesSpecification;
  int FPanelsMarginX = 0;
  int FPanelsMarginY = 0;
  double FScale = 100;
  QString FVisibleLayersSymbols;
  bool FInLayout = false;
};

class TPlexo2VCLDocumentViewer : public TPlexo2VCLCustomDocumentViewer {
 public:
  using TPlexo2VCLCustomDocumentViewer::TPlexo2VCLCustomDocumentViewer;
};

}  // namespace app

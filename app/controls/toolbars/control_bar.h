#pragma once
// The tool bars of a window: a control bar that holds them in rows of one
// row size, a tool bar the user can widen (and heighten) with the mouse
// while it sits in such a bar, and the re-stacking of a bar into rows of
// equal height.
#include <QFrame>
#include <QMenuBar>
#include <QPoint>
#include <QPointer>
#include <QToolBar>

class QMenu;

namespace app {

// Holds controls at places of their own (no layout), in rows of RowSize
// pixels with 2 pixels between rows.
class TControlBar : public QFrame {
  Q_OBJECT
 public:
  explicit TControlBar(QWidget* parent = nullptr);

  int RowSize() const { return FRowSize; }
  void SetRowSize(int value) { FRowSize = value; }
  // Moves a control dropped between rows to the nearest row.
  bool RowSnap() const { return FRowSnap; }
  void SetRowSnap(bool value) { FRowSnap = value; }
  // The bar's height follows its lowest control.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  // The pop-up menu of the bar (none by default; not owned).
  QMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(QMenu* menu) { FPopupMenu = menu; }
  // The controls on the bar, in child order.
  QList<QWidget*> Controls() const;
  // Puts a control on the nearest row when snapping is on.
  void SnapToRow(QWidget* control);
  void AdjustSize();

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  int FRowSize = 26;
  bool FRowSnap = true;
  bool FAutoSize = false;
  QPointer<QMenu> FPopupMenu;
};

class TOrvexToolBar : public QToolBar {
  Q_OBJECT
 public:
  explicit TOrvexToolBar(QWidget* parent = nullptr);

  bool MouseSize() const { return FMouseSize; }
  void SetMouseSize(bool value);
  bool MouseHeightSize() const { return FMouseHeightSize; }
  void SetMouseHeightSize(bool value) { FMouseHeightSize = value; }
  // The buttons wrap into more lines when the bar is too narrow.
  bool Wrapable() const { return FWrapable; }
  void SetWrapable(bool value) { FWrapable = value; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value) { FAutoSize = value; }
  int ButtonHeight() const { return FButtonHeight; }
  void SetButtonHeight(int value);
  // A main menu shown as this tool bar (such a bar never floats).
  QMenuBar* Menu() const { return FMenu; }
  void SetMenu(QMenuBar* menu) { FMenu = menu; }

  bool ResizingRight() const { return IsMouseDownRight; }
  bool ResizingBottom() const { return IsMouseDownBottom; }

 protected:
  bool event(QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool CanMouseSize() const;
  bool NearRight(const QPoint& p) const;
  bool NearBottom(const QPoint& p) const;

  bool FMouseSize = true;
  bool FMouseHeightSize = false;
  bool FWrapable = false;
  bool FAutoSize = false;
  int FButtonHeight = 22;
  QPointer<QMenuBar> FMenu;
  bool IsMouseDownRight = false;
  bool IsMouseDownBottom = false;
  bool FCaptured = false;
  QPoint MouseDownPoint;
  int OrgWidth = 0;
  int OrgHeight = 0;
};

// Re-stacks the controls of the bar into rows of the height of the tallest
// content; nothing without a bar.
void ArrangeControlBarRows(TControlBar* bar);

}  // namespace app

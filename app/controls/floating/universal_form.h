#pragma once
// Lifts a control out of its window into a small floating tool window of its
// own and, switched off, puts it back exactly where it was. The floating
// window opens under the mouse cursor or at a stored position and size.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

#include "app/framework/windows/orvex_form.h"

namespace app {

// The message the floating window posts to itself to show itself once the
// child is inside.
inline constexpr unsigned WM_SHOWUNIVERSALFORM = 1029;

// The floating tool window: empty until a control is moved into it.
class TForm_UniversalForm : public TOrvexForm {
  Q_OBJECT
 public:
  explicit TForm_UniversalForm(QWidget* AOwner = nullptr);

  QWidget* FocusedControl() const { return FFocusedControl; }
  void SetFocusedControl(QWidget* value) { FFocusedControl = value; }
  bool FFirstNoActivate = false;
  // Set by the component while the window lives.
  std::function<void()> OnResized;
  std::function<void()> OnClosedByUser;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void customEvent(QEvent* e) override;

 private:
  QPointer<QWidget> FFocusedControl;
};

class TUniversalForm : public QObject {
  Q_OBJECT
 public:
  explicit TUniversalForm(QObject* AOwner = nullptr);
  // Puts a lifted child back first.
  ~TUniversalForm() override;

  using TNotifyEvent = std::function<void(TUniversalForm* sender)>;

  bool Active() const { return FActive; }
  void SetActive(bool value);
  QWidget* ChildControl() const { return FChildControl; }
  void SetChildControl(QWidget* value);
  QWidget* FocusedControl() const { return FFocusedControl; }
  void SetFocusedControl(QWidget* value) { FFocusedControl = value; }
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& value);
  bool ShowByCursor() const { return FShowByCursor; }
  void SetShowByCursor(bool value);
  QWidget* Parent() const { return FParent; }
  void SetParent(QWidget* value);
  bool Popup() const { return FPopup; }
  void SetPopup(bool value) { FPopup = value; }
  bool UsePosition() const { return FUsePosition; }
  void SetUsePosition(bool value);
  int FormLeft();
  void SetFormLeft(int value);
  int FormTop();
  void SetFormTop(int value);
  int FormWidth();
  void SetFormWidth(int value);
  int FormHeight();
  void SetFormHeight(int value);
  bool ChildVisibleOrg() const { return FChildVisibleOrg; }
  void SetChildVisibleOrg(bool value) { FChildVisibleOrg = value; }
  // The four edges of BoundRectOrg: WidthOrg is its right edge and
  // HeightOrg its bottom edge.
  int LeftOrg() const { return FBoundRectOrg.left; }
  void SetLeftOrg(int value) { FBoundRectOrg.left = value; }
  int TopOrg() const { return FBoundRectOrg.top; }
  void SetTopOrg(int value) { FBoundRectOrg.top = value; }
  int WidthOrg() const { return FBoundRectOrg.right; }
  void SetWidthOrg(int value) { FBoundRectOrg.right = value; }
  int HeightOrg() const { return FBoundRectOrg.bottom; }
  void SetHeightOrg(int value) { FBoundRectOrg.bottom = value; }
  struct TRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const TRect&) const = default;
  };
  TRect BoundRectOrg() const { return FBoundRectOrg; }
  void SetBoundRectOrg(const TRect& value) { FBoundRectOrg = value; }
  int MonitorNum() const { return FMonitorNum; }
  void SetMonitorNum(int value) { FMonitorNum = value; }
  bool DebugPosition() const { return FDebugPosition; }
  void SetDebugPosition(bool value) { FDebugPosition = value; }
  bool Visible() const;
  void SetVisible(bool value);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  TNotifyEvent OnCreateForm;
  TNotifyEvent OnDestroyForm;

  // The floating window while it exists.
  TForm_UniversalForm* Form() const { return FForm; }
  // The window number of the screen the floating window lies on (0 without
  // a window).
  int CurrentMonitorNum() const;

  void ActiveForm();
  void SetFocus();
  // Keeps the floating window on the screen.
  void ControlFormPosition();

 private:
  void Activate();
  void Deactivate();
  void FormClosedByUser();
  void ChildDestroyed();
  QRect ScreenRect() const;

  bool FActive = false;
  QString FCaption;
  QPointer<QWidget> FFocusedControl;
  QPointer<QWidget> FChildControl;
  bool FShowByCursor = true;
  QPointer<QWidget> FParent;
  bool FPopup = true;
  bool FUsePosition = false;
  int FFormLeft = 0;
  int FFormTop = 0;
  int FFormHeight = 0;
  int FFormWidth = 0;
  int FMonitorNum = 0;
  bool FDebugPosition = true;
  bool FVisible = true;
  bool FAutoSize = false;
  QPointer<QWidget> ParentOrg;
  int FLayoutIndexOrg = -1;  // the child's place in its parent's box layout
  TRect FBoundRectOrg;
  bool FChildVisibleOrg = false;
  QPointer<TForm_UniversalForm> FForm;
};

}  // namespace app

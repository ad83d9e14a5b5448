#pragma once
// The floating frame that edits a position made of several sub-fields: one
// labelled editor per sub-field (an edit box or a check box), each with its
// own field tool bar, placed under the field. The user fills it and closes
// it with "X", or leaves it with "Dalej >". The edit manager's editor talks
// to it through its published properties (StopEdit, UpdateValues,
// UpdateToolbar, HelpExec, Modified, ReadOnly).
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScrollArea>
#include <memory>
#include <vector>

#include "app/controls/editing/edited_field.h"
#include "app/controls/editing/field_toolbar.h"

namespace app {

class TFormulEditManager;

// The controls the frame made, with the sub-field each belongs to.
class TAddList {
 public:
  struct TRAddList {
    QWidget* Control;
    TEditedField* Field;
    QString ControlClass;
  };
  int Add(QWidget* AControl, TEditedField* AField, int index, const QString& AControlClass);
  QWidget* ControlByField(const TEditedField* AField, const QString& AControlClass) const;
  int IndexOfField(const TEditedField* AField, const QString& AControlClass) const;
  int IndexOfControl(const QWidget* AControl) const;
  void RemoveControl(const QWidget* Control);
  void Clear() { entries_.clear(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  const TRAddList& Controls(int index) const { return entries_[index]; }

 private:
  std::vector<TRAddList> entries_;
};

// The floating field-editor frame, as far as the sub-field frame stands on
// it: the field, its rectangle, the manager, and writing the values back.
class TFrame_FormulField : public QFrame {
  Q_OBJECT
  Q_PROPERTY(bool StopEdit READ StopEdit)
  Q_PROPERTY(bool UpdateValues READ UpdateValues)
  Q_PROPERTY(bool Modified READ Modified WRITE SetModified)
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
  Q_PROPERTY(bool UpdateToolbar READ UpdateToolbar)
  Q_PROPERTY(double ScaleX READ ScaleX WRITE SetScaleX)
 public:
  TFrame_FormulField(QWidget* AOwner, TEditedField* AField, const QRect& R,
                     TFormulEditManager* AEditManager);
  ~TFrame_FormulField() override;

  TEditedField* MainField() const { return FField; }
  QRect FieldRect() const { return FFieldRect; }
  // Also puts the frame just under the field.
  void SetFieldRect(const QRect& rect);
  TFormulEditManager* EditManager() const { return FEditManager; }
  // Writes every edited sub-field back; true on success.
  bool StopEdit();
  bool UpdateValues();
  // True when the frame or any of its editor controls holds a change not
  // yet reloaded; writing sets the frame's mark and every control's.
  bool Modified() const;
  void SetModified(bool value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  virtual void LoadFieldValues() = 0;
  // Focuses the editor of the first sub-field that takes input.
  virtual void SetFocusField(TEditedField* AField) = 0;
  // The sub-field whose control has the focus, else none.
  virtual TEditedField* EditedSubField() const { return nullptr; }
  // Rebuilds the field tool bar of the edited sub-field; true.
  bool UpdateToolbar();
  TFrame_FieldToolbar* ToolBar() const { return FToolBar; }
  // A key pressed anywhere in the program while the frame edits; true
  // when the frame took it.
  bool AppKey(QObject* watched, QKeyEvent* key);
  // The zoom the controls are scaled to (1.0: the page at 100 %), 0 until
  // the first zoom. A zoom that would make the frame larger than its
  // parent is reduced until the frame fits.
  double ScaleX() const { return FScaleX; }
  virtual void SetScaleX(double x);
  // The frame's context menu, which its plain edit boxes show; none: their
  // own. Not owned.
  QMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(QMenu* menu) { FPopupMenu = menu; }

 protected:
  // Message 1025: 1 stops the editing, 2 ends the handling of a Tab
  // pressed inside, 3 focuses the window whose handle is in lParam.
  void customEvent(QEvent* event) override;
  // Focusing the frame itself: Tab then moves among its controls.
  void TakeTabs();
  // Every plain edit box inside shows the frame's context menu.
  void GivePopupMenuToEdits();
  // Writes one sub-field's value; false when the user chose to correct it.
  virtual bool UpdateData() = 0;
  // Enter inside the frame: the control being edited is written, and the
  // frame stays open.
  virtual void CommitCurrentControl() { UpdateData(); }
  // The tool bar stands in the frame's parent, over the frame's bottom
  // edge, with the buttons the manager gives the edited sub-field.
  virtual void DoUpdateToolbar();
  // Dragging by the border or the caption, which take no click of their
  // own, and staying inside the parent wherever the frame is put.
  // Records the place and font of a control and of everything inside it,
  // as zooming starts from them; controls recorded before are kept.
  void AddOrgParams(QWidget* control);
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  TEditedField* FField;
  QRect FFieldRect;
  TFormulEditManager* FEditManager;
  bool FModified = false;
  bool FReadOnly = false;

 private:
  // A control's place and font as they were before any zoom.
  struct TROrgParam {
    QPointer<QWidget> Control;
    QRect BR;
    QFont LF;
    int PixelHeight;
  };
  // A key press kept to be posted again.
  struct TKeptKey {
    QPointer<QWidget> Window;
    int Key = 0;
    Qt::KeyboardModifiers Modifiers;
    QString Text;
  };
  void KeepInsideParent();
  void AttachKeyFilter();
  void ApplyScale(double x);
  void FocusChanged(QWidget* old, QWidget* now);
  // A Tab pressed inside moved the focus out of the frame: the manager
  // gets its Tab back and the key again, and moves to the next field.
  void FrameExit();
  // What the frame took from the manager is given back once the editor
  // lets go of it, which is before the frame is freed.
  void ReleaseManager();

  // Deleted with the frame, though it stands in the frame's parent.
  QPointer<TFrame_FieldToolbar> FToolBar;
  // Sees the program's keys before the focused control does.
  std::unique_ptr<QObject> FKeyFilter;
  QPointer<TFormulEditManager> FManagerRef;
  QMetaObject::Connection FFocusConnection;
  bool SaveTabs = true;
  bool FReleased = false;
  // From a Tab pressed inside until its handling has ended.
  bool DebugFocus = false;
  TKeptKey LastMsg;
  QPointer<QMenu> FPopupMenu;
  bool FMouseDown = false;
  QPoint FMousePoint;
  bool FKeepingInside = false;
  double FScaleX = 0;
  std::vector<TROrgParam> FOrgParams;
};

class TFrame_AutoField : public TFrame_FormulField {
  Q_OBJECT
 public:
  TFrame_AutoField(QWidget* AOwner, TEditedField* AField, const QRect& R,
                   TFormulEditManager* AEditManager);

  // The sub-field whose editor has the focus, else none.
  TEditedField* GetSubField() const;
  TEditedField* EditedSubField() const override { return GetSubField(); }
  void LoadFieldValues() override;
  void SetFocusField(TEditedField* AField) override;
  void UpdateControls();
  QWidget* ControlOf(const TEditedField* sub) const;
  // The rows are laid out anew for every field: they keep their own size
  // at any zoom.
  void SetScaleX(double) override {}

  QLabel* l_Caption;
  QPushButton* b_Next;
  QPushButton* b_Close2;
  QScrollArea* Panel;
  QWidget* Panel2;
  TAddList AddList;

 protected:
  bool UpdateData() override;
  // Each row carries its own tool bar.
  void DoUpdateToolbar() override {}

 private:
  void NextClick();
  // The sub-fields in tab order; those outside the tab chain last.
  std::vector<TEditedField*> SubFieldOrder(std::vector<bool>& tabStop) const;
};

}  // namespace app

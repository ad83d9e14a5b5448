#pragma once
// Typing a value into a position of a form: one manager per open document
// and its page view opens a single in-place editor over the field the user
// clicks or tabs to, moves it from field to field with Tab and Enter
// (skipping computed fields), closes it and stores the value, and scrolls
// the page view from the keyboard. What depends on the tax form is asked of
// the owner through events; the manager knows nothing of tax forms.
#include <QDateTime>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "app/controls/editing/edited_field.h"

class QKeyEvent;
class QTimer;
class QMouseEvent;

namespace app {

class TFormulEditor;
class TFormulEditManager;

using TNotifyEvent = std::function<void(TFormulEditManager* Sender)>;
using TOpenEditorEvent =
    std::function<void(TFormulEditManager* Sender, TFieldPagePanel* Panel, TEditedField* Field,
                       const QRect& R, QWidget*& Control)>;
using TStopEditEvent =
    std::function<void(TFormulEditManager* Sender, QWidget*& Control, bool& StopEdit)>;
using TReadOnlyQueryEvent = std::function<void(TFormulEditManager* Sender, bool& ReadOnly)>;
using TFieldReadOnlyQueryEvent = std::function<void(
    TFormulEditManager* Sender, const TEditedField* Field, bool& ReadOnly, bool Silent)>;
using TGetFieldFunctionEvent =
    std::function<void(TFormulEditManager* Sender, TEditedField* Field, void*& FieldFunction)>;
using TGetFieldSelectListEvent =
    std::function<void(TFormulEditManager* Sender, TEditedField* Field, TFieldChoiceList& List)>;
using TGetToolbarButtonsEvent =
    std::function<void(TFormulEditManager* Sender, TEditedField* Field, TToolbarButtons& Result)>;
using TFieldExecEvent =
    std::function<void(TFormulEditManager* Sender, TEditedField* Field, bool& Result)>;
// The field highlighted under the mouse changed; none when the highlight went.
using THighlightEvent = std::function<void(TFormulEditManager* Sender, TEditedField* Field)>;

class TFormulEditManager : public QObject {
  Q_OBJECT
 public:
  // The owner's cursor shows the hand over editable fields.
  explicit TFormulEditManager(QWidget* AOwner);
  ~TFormulEditManager() override;

  TEditedDocument* FormulData() const { return FData; }
  // A new document frees the open editor.
  void SetFormulData(TEditedDocument* data);
  TFieldPageView* FormulScrollBox() const { return FFormulScrollBox; }
  // The field framed with a dashed line under the mouse; none when none.
  TEditedField* HighlightedField() const { return FHighlighted; }
  void SetFormulScrollBox(TFieldPageView* view) { FFormulScrollBox = view; }

  bool EnterTab = false;
  bool Tabs = true;
  bool TabResult = false;
  bool NoChangeValue = false;

  TNotifyEvent OnChange;
  TNotifyEvent OnChangeValue;
  TStopEditEvent OnBeforeStopEdit;
  TOpenEditorEvent OnBeforeOpenEditor;
  TReadOnlyQueryEvent OnReadOnlyQuery;
  TFieldReadOnlyQueryEvent OnFieldReadOnlyQuery;
  TGetFieldFunctionEvent OnGetFieldFunction;
  TGetFieldSelectListEvent OnGetFieldSelectList;
  TFieldExecEvent OnFieldSelectListExec;
  TFieldExecEvent OnFieldFunctionExec;
  TFieldExecEvent OnFieldHelpExec;
  TFieldExecEvent OnFieldLockExec;
  TFieldExecEvent OnAdderFieldExec;
  TFieldExecEvent OnNoteFieldExec;
  TGetToolbarButtonsEvent OnGetToolbarbuttons;
  THighlightEvent OnHighlightChange;

  TFormulEditor* Editor() const { return FEditor; }
  TEditedField* ChangeField() const { return FChangeField; }
  void SetChangeField(TEditedField* field) { FChangeField = field; }

  virtual void DoChange();
  virtual void DoChangeValue();

  bool EditToField(const QString& Symbol, const QString& SubSymbol, bool FirstInFrame);
  bool EditToField(const QString& ExtSymbol, bool FirstInFrame);
  bool StopEdit();
  bool UpdateData();
  void EnterEdit();
  void UpdateEditorValue();
  bool IsEdit() const;
  bool Modified() const;
  TEditedField* EditField() const;
  TEditedField* EditSubField() const;
  QRect GetElementRect() const;
  void SetFocus();
  void UpdateEditorPosition();
  void UpdateEditorPosition(const QRect& R);
  void UpdateScale();
  bool MultiLine() const;
  bool ReadOnly() const;
  void SetReadOnly(bool value) { FReadOnly = value; }
  bool FieldReadOnly(const TEditedField* Field, bool Silent) const;
  void* GetFieldFunction(TEditedField* Field);
  // The manager's list filled for the field, none when it stays empty.
  const TFieldChoiceList* GetFieldSelectList(TEditedField* Field);
  bool IsSelectList() const;
  TToolbarButtons GetToolbarButtons(TEditedField* Field);
  bool FieldFunctionExec(TEditedField* Field);
  bool FieldHelpExec(TEditedField* Field);
  bool FieldLockExec(TEditedField* Field);
  bool AdderFieldExec(TEditedField* Field);
  bool NoteFieldExec(TEditedField* Field);
  bool HelpExec();
  void FieldSelectListExec(TFormulEditor* Editor);
  bool IsCalendarEdit(TEditedField* AField = nullptr) const;
  void CalendarExec(TFormulEditor* Editor, TEditedField* Field);
  void ToolBarClick(QObject* Sender, int ButtonIndex, TEditedField* Field);

  // The hover timer (made on the first mouse move) and its tick: 10 ms
  // after the mouse stops over the page view, an editable field under it is
  // framed with a dashed line and the owner shows the hand cursor.
  QTimer* HoverTimerObject() const { return Timer1; }
  void HoverTimer();

  // The managers alive, in creation order.
  static const std::vector<TFormulEditManager*>& Managers();
  static TFormulEditManager* EditManagerByData(const TEditedDocument* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenEditor(TFieldPagePanel* Panel, TEditedField* Field, bool FirstInFrame, bool ByMouse);
  bool ViewHasFocus() const;
  bool HandleKey(QObject* watched, QKeyEvent* key);
  bool TabMove(QObject* watched, QKeyEvent* key);
  TEditedField* NextTabField(TEditedField* start, bool backwards,
                             QList<const TEditedField*>& visited) const;
  void FreeEditor();
  void FocusView();
  bool HandleMouseRelease(QObject* watched, QMouseEvent* mouse);
  void TrackMouseMove(QObject* watched, QMouseEvent* mouse);
  void MouseLeave();
  void DefaultCursor();

  QPointer<QWidget> FOwner;
  TFieldPageView* FFormulScrollBox = nullptr;
  TEditedDocument* FData = nullptr;
  TFormulEditor* FEditor = nullptr;
  QPoint ButtonDownPos;
  QPoint ButtonUpPos;
  bool ButtonDownRecorded = false;
  TEditedField* FChangeField = nullptr;
  bool FReadOnly = false;
  std::unique_ptr<TFieldChoiceList> SelectList;
  QTimer* Timer1 = nullptr;
  QPointer<QWidget> MouseMoveHandle;
  QPoint MousePos;
  // The field framed under the mouse, as last reported.
  TEditedField* FHighlighted = nullptr;
  void SetHighlighted(TEditedField* field);
};

}  // namespace app

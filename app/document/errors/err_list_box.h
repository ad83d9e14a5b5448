#pragma once
// The list of messages on screen: a list box whose items wrap over several
// lines, each with its own font; the error list box that lists messages by
// weight, heavy ones blinking red, hides those the user hid and calls a
// message's procedure on a double click; and the panel around it with its
// buttons and menu.
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/document/errors/err_list.h"

namespace app {

class TWWListBox : public QListWidget {
 public:
  explicit TWWListBox(QWidget* parent = nullptr);

  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool v);
  std::function<void(TWWListBox& Control, int Index)> OnFontItem;
  void SetOnFontItem(std::function<void(TWWListBox&, int)> e);

  // Sets ItemFont and ItemColor for item Index.
  virtual void FontItem(int Index);
  QFont ItemFont;
  QColor ItemColor;
  bool TimeTextParam = false;
  // The height of an item laid out in the client width less 2 pixels.
  int MeasureItem(int Index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool FWordWrap = true;
};

class TErrListBox : public TWWListBox {
 public:
  explicit TErrListBox(QWidget* parent = nullptr);

  void AddErr(const QString& ID, const QString& Text, TErrorMsgType ErrMsgType,
              TErrorProc ErrorProc, const TArrayParams& params);
  void AddErr(const QString& ID, const QString& Text, TErrorMsgType ErrMsgType,
              const QString& ErrorProcId, const TArrayParams& params);
  void RemoveErr(const QString& ID);
  void HideErr(const QString& ID);
  void ShowErr(const QString& ID);
  bool IsIDHidden(const QString& ID) const { return HiddenErrList.IsId(ID); }
  QString ItemID() const;
  TErrRec* GetErrRec(int index) const;
  // Clears the messages; the hidden keys stay.
  void Clear();
  void Assign(const TErrList& Source);
  void BeginUpdate() { ++IsUpdate; }
  void EndUpdate();
  bool IsErrors(TErrorMsgTypes ErrTypes, bool onlyVisible, bool ShowingHiddenAccept) const;
  int ErrorCount(TErrorMsgTypes ErrTypes, bool onlyVisible, bool ShowingHiddenAccept) const;
  unsigned GetVerifyTime(const QString& ID) const;
  void SetVerifyTime(const QString& ID, unsigned Value);
  bool ShowingHidden() const { return FShowingHidden; }
  void SetShowingHidden(bool v);
  bool ShowingInfo() const { return FShowingInfo; }
  void SetShowingInfo(bool v);
  bool SortedErr() const { return FSortedAsErrMsgType; }
  void SetSortedErr(bool v) { FSortedAsErrMsgType = v; }
  QString CommaText() const { return ErrList.CommaText(); }
  void SetCommaText(const QString& v);
  const TErrList& Errors() const { return ErrList; }
  TErrList& OldErrors() { return OldErrList; }
  // The user's double click: the selected message's procedure.
  void DblClick();
  void UpdateBox();
  void FontItem(int Index) override;
  std::function<void(TErrListBox& Sender)> OnChange;

  QTimer* BlinkTimer() { return &Blink; }
  QTimer* VerifyTimerObject() { return &VerifyTimer; }
  int BlinkCounter = 0;
  // One tick of each timer.
  void BlinkTick();
  void VerifyTick();

 protected:
  virtual void DoChange();
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void UpdateVerifyTimer();

  QTimer Blink, VerifyTimer;
  bool FSortedAsErrMsgType = true;
  int IsUpdate = 0;
  bool FShowingHidden = false, FShowingInfo = false;
  TErrList OldErrList, ErrList;
  TErrorIdList HiddenErrList;
};

class TErrPanel : public QWidget {
 public:
  explicit TErrPanel(QWidget* parent = nullptr);
  ~TErrPanel() override;

  TErrListBox* ErrListBox() const { return FErrListBox; }
  bool ShowInfo() const { return FErrListBox->ShowingInfo(); }
  void SetShowInfo(bool v);
  bool ShowingHidden() const { return FErrListBox->ShowingHidden(); }
  void SetShowingHidden(bool v);
  bool SortedErr() const { return FErrListBox->SortedErr(); }
  void SetSortedErr(bool v) { FErrListBox->SetSortedErr(v); }
  void SetOnErrChange(std::function<void(TErrPanel&)> e);

  void Blink();
  void StopBlink();
  bool CheckChange();
  void SaveToOld();
  void UpdateButtons();
  // Commands of the buttons and menu.
  void GotoCmd();
  void DeleteCmd();
  void ToggleInfo(bool fromMenu);
  void ToggleHidden(bool fromMenu);

  QToolButton* btn_Goto;
  QToolButton* btn_Delete;
  QToolButton* c_InfoVisible;
  QToolButton* c_DeletedVisible;
  QMenu* Menu;
  QAction *miDelete, *miGoto, *miInfo, *miVisible;
  QTimer* Timer1Object() const { return Timer1.get(); }
  int Timer1Count = 0;
  void Timer1Tick();
  void ArrangeControls();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TErrListBox* FErrListBox;
  std::unique_ptr<QTimer> Timer1;
  std::function<void(TErrPanel&)> FOnErrChange;
};

}  // namespace app

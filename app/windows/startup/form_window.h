#pragma once
// The window of one document: a top-level window around one document frame.
// It keeps the window's caption (the document's name, the product, the
// window's number when several are open, the read-only mark), routes the
// window's keys and file commands to the frame, checks all forms when it is
// first shown, shows and hides the windows it owns (floating tool bars)
// with itself, reformats the forms when the system's formats change, and
// asks the frame before it closes. Inside a host it takes the host's
// window as its parent. Every such window is in
// one program-wide list; when the last of them goes while the hidden owner
// of the program is alive, the program ends.
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/framework/windows/orvex_form.h"
#include "app/windows/startup/host_embedding.h"

class QKeyEvent;

namespace app {

class TFormStorage;
class TFormulDataList;
class TFrame_FormulWindow;

// Messages of the window (WM_USER + 1): 0 makes the frame re-select its
// current tab.
inline constexpr unsigned kFormWindowTabMessage = 0;

class TForm_FormWindow : public TOrvexMainForm {
  Q_OBJECT
 public:
  explicit TForm_FormWindow(QWidget* AOwner = nullptr);
  ~TForm_FormWindow() override;

  TFrame_FormulWindow* FormulWindowFrame = nullptr;
  TFormStorage* FormStorage1 = nullptr;
  // The caption the window had when it was made.
  QString DefFormCaption;
  // The window has been shown once.
  bool NextShow = false;
  // The host's window that holds this one (library mode only), else 0.
  WId MemParentWindow = 0;

  bool ReadOnly() const { return FReadOnly; }
  // Also the frame's read-only state; the caption follows.
  void SetReadOnly(bool v);
  TFormulDataList& FormulDataList() const;

  virtual void ChangeFormuls();
  virtual void UpdateCaption();
  virtual void RecoverCaptions() {}
  // Opens the named file in this window; the base window opens nothing.
  virtual void LoadFormul(const QString& AFileName);

  // An empty window of this window's class, for "Nowe okno"; a derived
  // window makes one of its own class.
  virtual std::unique_ptr<TForm_FormWindow> NewOfSameClass() const;

  // Whether the window may close: the frame's close question.
  bool FormCloseQuery();

  // The windows of documents, in creation order.
  static const std::vector<TForm_FormWindow*>& WindowBases();
  // UpdateCaption of every window whose frame is an open document frame.
  static void UpdateAllCaptions();

 protected:
  void customEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The name after the document's in the caption: the product's.
  virtual QString CaptionProductName() const;

 private:
  bool FormKeyDown(const QKeyEvent& key);
  void ShowKeysInMenus();
  void FirstShow();
  void RouteMenus();
  void TakeHostParent();
  // Shows again the owned windows that hiding hid, or hides the shown ones.
  void ShowOwnedPopups(bool show);

  bool FReadOnly = false;
  bool FDestroying = false;
  std::vector<QPointer<QWidget>> FHiddenPopups;
};

// Makes a new document window. The program sets it to its main window's
// class at start; until then it makes the base window.
using TFormWindowClass = std::function<std::unique_ptr<TForm_FormWindow>()>;
TFormWindowClass& FormWindowClass();

// A document window of class FormWindowClass, not shown yet. It belongs to
// the program: closing it frees it, and whatever is left is freed by
// FreeFormWindows at the program's end.
TForm_FormWindow* CreateFormWindow();
// Frees every window made by CreateFormWindow that is still there.
void FreeFormWindows();

}  // namespace app

#pragma once
// The window of one document: a top-level window around one document frame.
// It keeps the window's caption (the document's name, the product, the
// window's number when several are open, the read-only mark), routes the
// window's keys and file commands to the frame, checks all forms when it is
// first shown, and asks the frame before it closes. Every such window is in
// one program-wide list; when the last of them goes while the hidden owner
// of the program is alive, the program ends.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/framework/windows/orvex_form.h"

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

  bool ReadOnly() const { return FReadOnly; }
  // Also the frame's read-only state; the caption follows.
  void SetReadOnly(bool v);
  TFormulDataList& FormulDataList() const;

  virtual void ChangeFormuls();
  virtual void UpdateCaption();
  virtual void RecoverCaptions() {}
  // Opens the named file in this window; the base window opens nothing.
  virtual void LoadFormul(const QString& AFileName);

  // Whether the window may close: the frame's close question.
  bool FormCloseQuery();

  // The windows of documents, in creation order.
  static const std::vector<TForm_FormWindow*>& WindowBases();
  // UpdateCaption of every window whose frame is an open document frame.
  static void UpdateAllCaptions();

 protected:
  void customEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The name after the document's in the caption: the product's.
  virtual QString CaptionProductName() const;

 private:
  bool FormKeyDown(const QKeyEvent& key);
  void FirstShow();
  void RouteMenus();

  bool FReadOnly = false;
  bool FDestroying = false;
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

// The program runs inside a host that made its windows: the command line is
// not read and the program does not end on its own.
bool EmbeddingMode();
void SetEmbeddingMode(bool on);

}  // namespace app

#pragma once
// The print window of the print module ("Drukowanie, tworzenie PDF,
// wysyłanie e-mail"): it hosts the layout engine's print frame on every
// document of the set, carries the client's title, default action and PDF
// folder to the frame, and keeps the frame's stored settings through the
// client's feedback object.
#include <QDialog>
#include <QString>
#include <functional>

#include "app/layout/print/printer_frame.h"
#include "app/print/print_module_interfaces.h"

namespace app {

class TPlexo2VCLFormuls;

// Window style bits a client may ask to add or remove: a child window sits
// inside its parent, a pop-up is a window of its own.
inline constexpr unsigned WS_CHILD = 0x40000000u;
inline constexpr unsigned WS_POPUP = 0x80000000u;

enum TPrintFormBorderStyle { pbs_None, pbs_Sizeable, pbs_Dialog };

// Window states as the client stores them.
enum TPrintFormWindowState { pws_Normal = 0, pws_Minimized = 1, pws_Maximized = 2 };

struct TPrintFormPlacement {
  int Left = 0;
  int Top = 0;
  int Width = 0;  // 0: nothing was ever loaded, the designed size stands
  int Height = 0;
  int State = pws_Normal;
};

// What the next window to be made is made with. The placement outlives the
// windows: a window opened later keeps the last loaded one unless a newer
// one replaces it.
struct TPrintFormParams {
  QWidget* Parent = nullptr;  // observed: a top-level window's owner, a child's parent
  unsigned StyleAdd = 0;
  unsigned StyleRemove = 0;
  TPrintFormBorderStyle BorderStyle = pbs_Sizeable;
  TPrintFormPlacement Placement;
};
TPrintFormParams& PrintFormParams();

// The placement as the client stores it: "left=..,top=..,width=..,height=..,
// state=..", UTF-8 in hexadecimal.
QByteArray PlacementToHex(const TPrintFormPlacement& Placement);
// Reads a stored placement into Placement: the state always (normal when it
// is missing or not a number), the rest only for a normal window (0 when
// missing), so a maximised window keeps the size it had before.
void PlacementFromHex(const QByteArray& Hex, TPrintFormPlacement& Placement);

class TFormPrintWindow : public QDialog {
 public:
  // Made with the creation parameters of PrintFormParams(). The documents
  // are bound later (BindDocuments), once the client's events are set.
  explicit TFormPrintWindow(TPlexo2VCLFormuls& Formuls);
  ~TFormPrintWindow() override;

  TPlexo2VCLCustomPrinterFrame& Frame() const { return *FFrame; }
  // Binds every document of the set to the frame, which then loads its
  // profiles, layouts and corrections: the events must be set before.
  // Showing a window that was never bound binds it.
  void BindDocuments();
  bool DocumentsBound() const { return FBound; }
  // 0 print, 1 PDF, 2 PDF and e-mail; any other value leaves the frame's
  // action as it is.
  void SetDefaultAction(int Value);
  void SetDefaultPrintAction(TDefaultPrintAction Value) { SetDefaultAction(Value); }
  void SetPDFDir(const QString& Value) { FFrame->SetPDFDir(Value); }
  QString PrintTitle() const { return FFrame->PrintTitle(); }
  // The caption becomes the designed caption, ": " and the title.
  void SetPrintTitle(const QString& Value);
  // True until a print or PDF run has started.
  bool IsCancel() const { return FFrame->IsCancel(); }
  // Observed: the client's object outlives the main object that holds it.
  void SetEvents(IFeedBack* Events) {
    FEvents = [Events] { return Events; };
  }
  // The events asked anew on every request, so a client that replaces its
  // events object is heard at once.
  void SetEventsSource(std::function<IFeedBack*()> Source) { FEvents = std::move(Source); }
  // Asked before the window closes; CanClose comes in with the window's own answer.
  void SetOnCloseQuery(std::function<void(bool& CanClose)> Handler) {
    FOnCloseQuery = std::move(Handler);
  }
  // Told at the start of the window's destruction.
  void SetOnDestroyed(std::function<void(TFormPrintWindow*)> Handler) {
    FOnDestroyed = std::move(Handler);
  }
  // True while the close query is being answered: the window must not be
  // freed under its own event then.
  bool InCloseQuery() const { return FInCloseQuery; }
  TPrintFormPlacement Placement() const;
  // Modal: returns when the window is closed.
  void ShowWindow(bool Modal);
  static QString DesignedCaption();

  // What the frame asks of its host, passed on to the client's events;
  // a refused delete is an error.
  void DataTransfer(const QString& DataID, QByteArray& Data, TDataTransferType DataType,
                    TDataTransferAction Action);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TPlexo2VCLCustomPrinterFrame* FFrame;  // a child
  TPlexo2VCLFormuls& FFormuls;           // the set's, which outlives the window
  bool FBound = false;
  std::function<IFeedBack*()> FEvents;
  std::function<void(bool&)> FOnCloseQuery;
  std::function<void(TFormPrintWindow*)> FOnDestroyed;
  bool FInCloseQuery = false;
  QString FCaptionOrg;
};

// The frame's request passed on to the client's events; nothing without
// them. A refused delete is an error.
void ForwardDataTransfer(IFeedBack* Events, const QString& DataID, QByteArray& Data,
                         TDataTransferType DataType, TDataTransferAction Action);

}  // namespace app

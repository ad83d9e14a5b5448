#pragma once
// "Właściwości programu": one tab per registered options page, in
// registration order; "Zastosuj" applies every page and saves the store.
// At most one such dialog is open at a time.
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "app/framework/options/params_frames.h"
#include "app/framework/windows/orvex_form.h"

class QPushButton;
class QTabWidget;

namespace app {

class TForm_ApliParams : public TOrvexDialog, public TParamsPageHost {
  Q_OBJECT
 public:
  using TNotifyEvent = std::function<void(QObject* Sender)>;

  explicit TForm_ApliParams(QWidget* AOwner = nullptr);
  ~TForm_ApliParams() override;

  void AddPage(QWidget* Frame, const QString& ACaption) override;
  void ApplyPages() override { b_UseClick(); }
  // The first page of that class becomes the current tab; with none the
  // stored tab stays.
  void SelectPage(const QString& FrameClass);
  const std::vector<QWidget*>& FrameList() const { return FFrameList; }
  void SetOnUse(TNotifyEvent e) { FOnUse = std::move(e); }

  void b_UseClick();
  void b_OKClick();

  QTabWidget* PageControl = nullptr;
  QPushButton* b_OK = nullptr;
  QPushButton* b_Use = nullptr;
  QPushButton* b_Cancel = nullptr;

  // The open dialog; nil when none.
  static TForm_ApliParams* Instance();

 protected:
  void done(int r) override;

 private:
  std::vector<QWidget*> FFrameList;
  TNotifyEvent FOnUse;
};

// Opens the dialog (made when none is open) on the page of `StartFrame`
// and waits for it; true when it ended with OK.
bool ShowApliParams(const QString& StartFrame, TForm_ApliParams::TNotifyEvent OnUse);
// The same dialog without waiting; it frees itself when closed.
TForm_ApliParams* OpenApliParams(QWidget* owner, TForm_ApliParams::TNotifyEvent OnUse);

// Which program this is; recorded for the hosts that say so.
enum TApplicationType : unsigned char { atPIT, atAsystent };
void SetApplicationType(TApplicationType value);
TApplicationType ApplicationType();

}  // namespace app

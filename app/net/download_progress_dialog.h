#pragma once
// A progress bar for a download list, with a Cancel that stops the
// transfers at once (no file is left half written).
#include <QDialog>

#include "app/net/download_files.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace app {

class TDownloadProgressDialog : public QDialog {
  Q_OBJECT

 public:
  TDownloadProgressDialog(vaxo::IPtr<TKelt2LIBDownloadFiles> list, QWidget* owner = nullptr);
  ~TDownloadProgressDialog() override;

  // Starts the download and shows the dialog without waiting; it closes
  // itself (accepted when every file arrived) after the last file.
  bool Start();
  // Start, then waits for the end; true when every file arrived.
  bool Exec();

  // Every file arrived without an error.
  bool Succeeded() const;
  bool Cancelled() const { return cancelled_; }
  bool Ended() const { return ended_; }
  QProgressBar* ProgressBar() const { return bar_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  void OnProgress(int fileIndex, bool& breakFile, bool& breakAll);
  void Cancel();

  vaxo::IPtr<TKelt2LIBDownloadFiles> list_;
  TDownloadProgressEvent previous_;
  QLabel* label_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool cancelled_ = false;
  bool ended_ = false;
};

}  // namespace app

/*
 * Shows the progress of a download list in a dialog and lets the user cancel it. The constructor
 * puts its own progress handler on the list and keeps the one it replaces, which OnProgress calls
 * first and the destructor puts back. Start and Exec begin the download; each progress step then
 * updates the label and the bar until a negative index ends the run and closes the dialog.
 */
#include "app/net/download_progress_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace app {

TDownloadProgressDialog::TDownloadProgressDialog(vaxo::IPtr<TKelt2LIBDownloadFiles> list,
                                                 QWidget* owner)
    : QDialog(owner), list_(std::move(list)) {
  setWindowTitle(QStringLiteral("Pobieranie"));
  auto* layout = new QVBoxLayout(this);
  label_ = new QLabel(this);
  label_->setTextFormat(Qt::PlainText);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 0);
  cancel_ = new QPushButton(QStringLiteral("Anuluj"), this);
  cancel_->setObjectName(QStringLiteral("Cancel"));
  layout->addWidget(label_);
  layout->addWidget(bar_);
  layout->addWidget(cancel_, 0, Qt::AlignRight);
  connect(cancel_, &QPushButton::clicked, this, &TDownloadProgressDialog::Cancel);
  previous_ = list_->GetOnProgress();
  QPointer<TDownloadProgressDialog> self(this);
  // The guarded pointer turns the handler into a no-op once the dialog is gone, since the list may
  // outlive it.
  list_->SetOnProgress([self](IKelt2LIBDownloadFiles*, int index, bool& file, bool& all) {
    if (self) self->OnProgress(index, file, all);
  });
}

TDownloadProgressDialog::~TDownloadProgressDialog() {
  // A dialog closed early stops what it was showing.
  if (!ended_) list_->BreakAll();
  list_->SetOnProgress(previous_);
}

bool TDownloadProgressDialog::Start() {
  if (!list_->Download(false)) return false;
  open();
  return true;
}

bool TDownloadProgressDialog::Exec() {
  if (!list_->Download(false)) return false;
  exec();
  return Succeeded();
}

bool TDownloadProgressDialog::Succeeded() const {
  // Until the closing step has come, or after a cancel, the answer is no, whatever the files say.
  if (!ended_ || cancelled_) return false;
  for (int i = 0; i < list_->GetFileCount(); ++i) {
    const auto file = list_->GetFiles(i);
    const auto error = file->GetLastError();
    if (!file->GetDownloadIsEnd() || !error || error->GetErrorCode() != 0) return false;
  }
  return true;
}

void TDownloadProgressDialog::OnProgress(int fileIndex, bool& breakFile, bool& breakAll) {
  if (previous_) previous_(list_.get(), fileIndex, breakFile, breakAll);
  if (fileIndex < 0) {
    // Succeeded reads ended_, so the flag must be set before the result is chosen.
    ended_ = true;
    cancel_->setEnabled(false);
    done(Succeeded() ? QDialog::Accepted : QDialog::Rejected);
    return;
  }
  if (cancelled_) breakAll = true;
  qint64 size = 0;
  for (int i = 0; i < list_->GetFileCount(); ++i) {
    // Stored sizes only: the progress step must not ask the server.
    if (auto* file = dynamic_cast<TKelt2LIBDownloadFile*>(list_->GetFiles(i).get())) {
      size += std::max<qint64>(file->StoredSize(), 0);
    }
  }
  const qint64 done = list_->GetProgressAll();
  const auto file = list_->GetFiles(fileIndex);
  label_->setText(QUrl(file->GetURL()).fileName());
  if (size > 0) {
    // Tenths of a percent, so that large files fit the bar's int range.
    bar_->setRange(0, 1000);
    // With 512 of 2048 bytes done the bar stands at 250; the cap at size keeps it within 1000.
    bar_->setValue(static_cast<int>(std::min(done, size) * 1000 / size));
  } else {
    bar_->setRange(0, 0);
  }
}

void TDownloadProgressDialog::Cancel() {
  cancelled_ = true;
  cancel_->setEnabled(false);
  list_->BreakAll();
}

}  // namespace app

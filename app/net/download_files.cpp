#include "app/net/download_files.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include "app/net/https_client.h"
#include "shared/exception.h"

namespace app {

namespace {

// What the socket may hold unread while a download is suspended.
constexpr qint64 kReadBufferSize = 1 << 20;
// Milliseconds without any data after which a transfer fails.
constexpr int kTransferTimeoutMs = 120000;

bool IsHttps(const QString& url) {
  return QUrl(url).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// One worker: fetches its range of the list's files one after another.
class TKelt2LIBDownloadThread : public QObject {
 public:
  TKelt2LIBDownloadThread(TKelt2LIBDownloadFiles* list, int low, int high, bool modal)
      : FKelt2LIBDownloadFiles(list), FLIndex(low), FHIndex(high), FModal(modal), FListRef(list) {}

  // The list this worker fetches for (it lives as long as its workers).
  TKelt2LIBDownloadFiles* FKelt2LIBDownloadFiles;

  void Start() {
    FSettingsText = FKelt2LIBDownloadFiles->FISettings.asString();
    FFileIndex = FLIndex - 1;
    NextFile();
  }

  // Stops the running request; the file is not saved.
  void Break() {
    FBreakAll = true;
    if (HTTP) HTTP->Disconnect();
  }

  void Suspend() { FSuspended = true; }
  void Resume() {
    FSuspended = false;
    if (FReply) Take();
  }

  bool Ended() const { return FEnded; }
  bool Modal() const { return FModal; }
  bool FileEnded() const { return FEndDownload || FEnded; }
  std::function<void()> OnEnded;

  qint64 FReaded = 0;
  int FFileIndex = 0;
  bool FBreakFile = false;
  bool FBreakAll = false;
  bool FEndDownload = false;
  int FErrorCode = 0;
  QString FErrorMessage;
  qint64 FWorkCountMax = 0;

 private:
  void NextFile() {
    ++FFileIndex;
    if (FBreakAll || FFileIndex > FHIndex) {
      Finish();
      return;
    }
    FEndDownload = false;
    FBreakFile = false;
    FErrorCode = 0;
    FErrorMessage.clear();
    FReaded = 0;
    FWorkCountMax = 0;
    FBuffer.clear();
    const QString url = FKelt2LIBDownloadFiles->FDownloadFileList[FFileIndex]->GetURL();
    HTTP = CreateHTTPSClientFromText(FSettingsText, IsHttps(url));
    // A server that stops sending fails the file instead of holding it.
    HTTP->SetReadTimeout(kTransferTimeoutMs);
    QNetworkReply* reply = HTTP->BeginGet(url);
    FReply = reply;
    reply->setReadBufferSize(kReadBufferSize);
    connect(reply, &QNetworkReply::readyRead, this, [this] {
      if (!FSuspended) Take();
    });
    // The progress counts what was taken from the reply, at every arrival:
    // Qt's own progress signal is throttled in time and stays silent for
    // the last bytes before a pause, so on a slow or stalling line the bar
    // would stand still with data already in.
    // Queued, so that an abort from inside a progress handler returns
    // before the file is judged.
    connect(
        reply, &QNetworkReply::finished, this, [this, reply] { OnGetEnd(reply); },
        Qt::QueuedConnection);
  }

  void Take() {
    if (!FReply || !FReply->isOpen()) return;
    const QByteArray data = FReply->readAll();
    if (data.isEmpty()) return;
    FBuffer.append(data);
    const QVariant length = FReply->header(QNetworkRequest::ContentLengthHeader);
    OnClientProgress(FBuffer.size(), length.isValid() ? length.toLongLong() : 0);
  }

  void OnClientProgress(qint64 received, qint64 total) {
    FWorkCountMax = total > 0 ? total : 0;
    FReaded = received;
    if (total > 0 && received == total) FEndDownload = true;
    ProgressStep();
    if ((FBreakFile && !FEndDownload) || FBreakAll) HTTP->Disconnect();
  }

  void OnGetEnd(QNetworkReply* reply) {
    // An aborted reply is closed: nothing more to read.
    if (reply->isOpen()) FBuffer.append(reply->readAll());
    FReply = nullptr;
    int status = 0;
    bool failed = false;
    try {
      status = HTTP->EndGet(reply);
    } catch (const vaxo::Exception& e) {
      failed = true;
      FErrorMessage = QString::fromStdString(e.Message());
    }
    FEndDownload = true;
    if (failed) {
      FErrorCode = 1;
      FBreakFile = true;
    } else if (!FBreakAll) {
      SaveOrRefuse(status);
    }
    if (!failed) FReaded = FWorkCountMax > 0 ? FWorkCountMax : FBuffer.size();
    ProgressStep();
    HTTP.reset();
    FBuffer.clear();
    NextFile();
  }

  void Refuse(const QString& message) {
    FErrorMessage = message;
    FErrorCode = 1;
    FBreakFile = true;
  }

  void SaveOrRefuse(int status) {
    auto* file = FKelt2LIBDownloadFiles->FileObject(FFileIndex);
    const QString url = FKelt2LIBDownloadFiles->FDownloadFileList[FFileIndex]->GetURL();
    const qint64 received = FBuffer.size();
    const qint64 expected = file != nullptr ? file->GivenSize() : 0;
    const QString notFetched = QStringLiteral("Pliku %1 nie udało się pobrać").arg(url);
    // The body of an error page is never the file.
    if (status != 200 || received == 0) {
      Refuse(notFetched);
      return;
    }
    if (expected > 0 && received != expected) {
      Refuse(QStringLiteral("Pliku %1 nie udało się pobrać w całości. Pobrano %2 B zamiast %3 B")
                 .arg(url)
                 .arg(received)
                 .arg(expected));
      return;
    }
    if (file != nullptr && !file->Sha256().isEmpty() &&
        QCryptographicHash::hash(FBuffer, QCryptographicHash::Sha256).toHex() !=
            file->Sha256().toLower().toLatin1()) {
      Refuse(notFetched);
      return;
    }
    // Written whole or not at all: a failed write leaves the old file.
    QSaveFile out(FKelt2LIBDownloadFiles->FDownloadFileList[FFileIndex]->GetDestFileName());
    if (!out.open(QIODevice::WriteOnly) || out.write(FBuffer) != received || !out.commit()) {
      Refuse(out.errorString());
    }
  }

  void ProgressStep() { FKelt2LIBDownloadFiles->ProgressStep(this); }

  void Finish() {
    FEnded = true;
    HTTP.reset();
    // The list removes the worker; not from inside its own handlers.
    QTimer::singleShot(0, this, [this] {
      if (OnEnded) OnEnded();
    });
  }

  int FLIndex;
  int FHIndex;
  bool FModal;
  vaxo::IPtr<IKelt2LIBDownloadFiles> FListRef;
  QByteArray FSettingsText;
  std::unique_ptr<TMainElHTTPSClient> HTTP;
  QPointer<QNetworkReply> FReply;
  QByteArray FBuffer;
  bool FSuspended = false;
  bool FEnded = false;
};

TKelt2LIBDownloadFile::TKelt2LIBDownloadFile(const QString& url, qint64 size,
                                             const QString& destination, const QString& sha256)
    : FDestFileName(destination),
      FURL(url),
      FSize(size),
      FGivenSize(size),
      FSha256(sha256.trimmed().toLower()) {}

qint64 TKelt2LIBDownloadFile::GetSize() {
  if (FSize > 0) return FSize;
  std::unique_ptr<TMainElHTTPSClient> client = CreateHTTPSClient(&FISettings, IsHttps(FURL));
  qint64 length = 0;
  const int status = client->Head(FURL, &length);
  if (status > 0 && status < 400) FSize = length;
  return status > 0 && status < 400 ? length : 0;
}

TKelt2LIBDownloadFiles::TKelt2LIBDownloadFiles() = default;

TKelt2LIBDownloadFiles::~TKelt2LIBDownloadFiles() {
  if (OnDestroy) OnDestroy();
}

int TKelt2LIBDownloadFiles::AddDownloadFile(const vaxo::IPtr<IKelt2LIBDownloadFile>& file) {
  FDownloadFileList.push_back(file);
  return static_cast<int>(FDownloadFileList.size()) - 1;
}

void TKelt2LIBDownloadFiles::DoProgress(int fileIndex, bool& breakFile, bool& breakAll) {
  if (FOnProgress) FOnProgress(this, fileIndex, breakFile, breakAll);
}

int TKelt2LIBDownloadFiles::AddFile(const QString& url, qint64 size, const QString& destination) {
  return AddFileWithHash(url, size, destination, QString());
}

int TKelt2LIBDownloadFiles::AddFileWithHash(const QString& url, qint64 size,
                                            const QString& destination, const QString& sha256) {
  auto file = vaxo::MakeInterfaced<TKelt2LIBDownloadFile>(url, size, destination, sha256);
  file->InternetSettings().Assign(FISettings);
  return AddDownloadFile(vaxo::IPtr<IKelt2LIBDownloadFile>(file.get()));
}

vaxo::IPtr<IKelt2LIBDownloadFile> TKelt2LIBDownloadFiles::GetFiles(int index) {
  if (index < 0 || index >= GetFileCount()) return {};
  return FDownloadFileList[static_cast<std::size_t>(index)];
}

TKelt2LIBDownloadFile* TKelt2LIBDownloadFiles::FileObject(int index) const {
  if (index < 0 || index >= static_cast<int>(FDownloadFileList.size())) return nullptr;
  return dynamic_cast<TKelt2LIBDownloadFile*>(
      FDownloadFileList[static_cast<std::size_t>(index)].get());
}

qint64 TKelt2LIBDownloadFiles::GetProgressAll() {
  qint64 sum = 0;
  for (const auto& file : FDownloadFileList) sum += file->GetProgressPosition();
  return sum;
}

qint64 TKelt2LIBDownloadFiles::GetSizeAll() {
  qint64 sum = 0;
  for (const auto& file : FDownloadFileList) {
    const qint64 size = file->GetSize();
    if (size > 0) sum += size;
  }
  return sum;
}

void TKelt2LIBDownloadFiles::SetInternetSettings(const QString& value) {
  FISettings.SetAsString(value.toLatin1());
}

void TKelt2LIBDownloadFiles::SuspendAll() {
  for (auto& worker : FDownloadThreadList) worker->Suspend();
}

void TKelt2LIBDownloadFiles::ResumeAll() {
  for (auto& worker : FDownloadThreadList) worker->Resume();
}

void TKelt2LIBDownloadFiles::BreakAll() {
  for (auto& worker : FDownloadThreadList) worker->Break();
}

std::pair<int, int> TKelt2LIBDownloadFiles::WorkRange(int worker, int workers, int files) {
  const int share = files / workers;
  const int low = worker * share;
  const int high = worker == workers - 1 ? files - 1 : (worker + 1) * share - 1;
  return {low, high};
}

bool TKelt2LIBDownloadFiles::Download(bool modal) {
  const int files = GetFileCount();
  if (files == 0 || !FDownloadThreadList.empty()) return false;
  if (modal) {
    auto worker = std::make_unique<TKelt2LIBDownloadThread>(this, 0, files - 1, true);
    TKelt2LIBDownloadThread* observed = worker.get();
    FDownloadThreadList.push_back(std::move(worker));
    QEventLoop loop;
    observed->OnEnded = [&loop] { loop.quit(); };
    observed->Start();
    // The worker always ends through its queued OnEnded.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    FDownloadThreadList.clear();
    return true;
  }
  int count = std::max(FMaxThreadCount, 1);
  count = std::min(count, files);
  if (FAutoFree) FSelf = this;
  for (int k = 0; k < count; ++k) {
    const auto [low, high] = WorkRange(k, count, files);
    FDownloadThreadList.push_back(
        std::make_unique<TKelt2LIBDownloadThread>(this, low, high, false));
  }
  // Started after all exist, so that an early end sees the whole list.
  const std::size_t started = FDownloadThreadList.size();
  for (std::size_t i = 0; i < started; ++i) {
    TKelt2LIBDownloadThread* worker = FDownloadThreadList[i].get();
    worker->OnEnded = [this, worker] { ThreadOnTerminate(worker); };
    worker->Start();
  }
  return true;
}

void TKelt2LIBDownloadFiles::ProgressStep(TKelt2LIBDownloadThread* worker) {
  TKelt2LIBDownloadFile* file = FileObject(worker->FFileIndex);
  if (file != nullptr) {
    if (file->FLastError) {
      file->FLastError->SetErrorCode(worker->FErrorCode);
      file->FLastError->SetErrorMessage(worker->FErrorMessage);
    } else {
      file->FLastError = vaxo::MakeInterfaced<TKelt2LIBDownloadFilesError>(worker->FErrorCode,
                                                                           worker->FErrorMessage);
    }
    FLastError = file->FLastError;
    if (worker->FWorkCountMax > 0) file->FSize = worker->FWorkCountMax;
    file->FProgressPosition = worker->FReaded;
    file->FEndDownload = worker->FEndDownload;
  }
  if (worker->FEndDownload) worker->FBreakFile = true;
  if (worker->FBreakAll) {
    for (const auto& other : FDownloadThreadList) {
      if (!other->FileEnded()) return;
    }
    DoProgress(worker->FFileIndex, worker->FBreakFile, worker->FBreakAll);
    return;
  }
  DoProgress(worker->FFileIndex, worker->FBreakFile, worker->FBreakAll);
  if (worker->FBreakAll) BreakAll();
}

void TKelt2LIBDownloadFiles::ThreadOnTerminate(TKelt2LIBDownloadThread* worker) {
  // Keeps the list alive through the final notification even when the
  // worker held the last reference.
  vaxo::IPtr<IKelt2LIBDownloadFiles> keep(this);
  for (auto it = FDownloadThreadList.begin(); it != FDownloadThreadList.end(); ++it) {
    if (it->get() == worker) {
      it->release()->deleteLater();
      FDownloadThreadList.erase(it);
      break;
    }
  }
  if (!FDownloadThreadList.empty()) return;
  bool breakFile = false;
  bool breakAll = true;
  DoProgress(-1, breakFile, breakAll);
  if (FAutoFree) FSelf = nullptr;
}

}  // namespace app

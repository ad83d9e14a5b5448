#pragma once
// Downloads a list of files, each reporting its progress and end to the
// caller's handler, with a per-file error. The transfers run on Qt's
// network machinery in the caller's (main) thread, so the handler may update
// the screen and stop everything: a stop aborts the running requests at
// once, and nothing is saved after it.
//
// A file counts as downloaded only with status 200, the expected size (when
// given) and the expected SHA-256 (when given); it is written whole or not
// at all, so a stopped or refused download leaves no partial file.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/net/internet_settings.h"
#include "shared/interface.h"

class QNetworkReply;

namespace app {

class IKelt2LIBDownloadFilesError : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{ACDAF214-E66A-4C57-8DF8-FB12A6F4B68C}");
  virtual int GetErrorCode() = 0;
  virtual QString GetErrorMessage() = 0;
  virtual void SetErrorCode(int value) = 0;
  virtual void SetErrorMessage(const QString& value) = 0;
};

class IKelt2LIBDownloadFile : public vaxo::IInterface {
 public:
  // The interface has no identifier of its own; this one is only the
  // program's, for queries.
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{6B0D54C4-1F53-4F4B-9C52-2E8C3D1A7E10}");
  virtual QString GetDestFileName() = 0;
  virtual bool GetDownloadIsEnd() = 0;
  virtual vaxo::IPtr<IKelt2LIBDownloadFilesError> GetLastError() = 0;
  virtual qint64 GetProgressPosition() = 0;
  virtual qint64 GetSize() = 0;
  virtual QString GetURL() = 0;
};

class IKelt2LIBDownloadFiles;
// (sender, file index or -1 for the end of everything, break file, break all)
using TDownloadProgressEvent = std::function<void(IKelt2LIBDownloadFiles* sender, int fileIndex,
                                                  bool& breakFile, bool& breakAll)>;

class IKelt2LIBDownloadFiles : public vaxo::IInterface {
 public:
  static constexpr vaxo::GUID IID = vaxo::MakeGUID("{0B48A4C5-B8B1-44F1-B57F-66B39AEF6215}");
  virtual int AddFile(const QString& url, qint64 size, const QString& destination) = 0;
  virtual bool Download(bool modal) = 0;
  virtual int GetFileCount() = 0;
  virtual vaxo::IPtr<IKelt2LIBDownloadFile> GetFiles(int index) = 0;
  virtual bool GetFinished() = 0;
  virtual QString GetInternetSettings() = 0;
  virtual vaxo::IPtr<IKelt2LIBDownloadFilesError> GetLastError() = 0;
  virtual int GetMaxThreadCount() = 0;
  virtual TDownloadProgressEvent GetOnProgress() = 0;
  virtual qint64 GetProgressAll() = 0;
  virtual qint64 GetSizeAll() = 0;
  virtual void ResumeAll() = 0;
  virtual void SetInternetSettings(const QString& value) = 0;
  virtual void SetMaxThreadCount(int value) = 0;
  virtual void SetOnProgress(const TDownloadProgressEvent& value) = 0;
  virtual void SuspendAll() = 0;
};

class TKelt2LIBDownloadFilesError : public vaxo::TInterfacedObject<IKelt2LIBDownloadFilesError> {
 public:
  TKelt2LIBDownloadFilesError(int code, const QString& message)
      : FErrorCode(code), FErrorMessage(message) {}
  int GetErrorCode() override { return FErrorCode; }
  QString GetErrorMessage() override { return FErrorMessage; }
  void SetErrorCode(int value) override { FErrorCode = value; }
  void SetErrorMessage(const QString& value) override { FErrorMessage = value; }

 private:
  int FErrorCode;
  QString FErrorMessage;
};

class TKelt2LIBDownloadFile : public vaxo::TInterfacedObject<IKelt2LIBDownloadFile> {
 public:
  // `sha256`: the expected hash in hexadecimal, empty when not known.
  TKelt2LIBDownloadFile(const QString& url, qint64 size, const QString& destination,
                        const QString& sha256 = QString());

  QString GetDestFileName() override { return FDestFileName; }
  bool GetDownloadIsEnd() override { return FEndDownload; }
  vaxo::IPtr<IKelt2LIBDownloadFilesError> GetLastError() override { return FLastError; }
  qint64 GetProgressPosition() override { return FProgressPosition; }
  // The stored size, else the server's Content-Length (asked once, with a
  // HEAD request); 0 when unknown.
  qint64 GetSize() override;
  QString GetURL() override { return FURL; }

  qint64 StoredSize() const { return FSize; }
  // The size given when the file was added, which the received data must
  // match; FSize follows what the server announces during the transfer.
  qint64 GivenSize() const { return FGivenSize; }
  void SetSize(qint64 value) { FSize = value; }
  const QString& Sha256() const { return FSha256; }
  TKelt2LIBInternetSettings& InternetSettings() { return FISettings; }

 private:
  friend class TKelt2LIBDownloadFiles;
  QString FDestFileName;
  QString FURL;
  qint64 FProgressPosition = 0;
  bool FEndDownload = false;
  vaxo::IPtr<IKelt2LIBDownloadFilesError> FLastError;
  qint64 FSize = 0;
  qint64 FGivenSize = 0;
  QString FSha256;
  TKelt2LIBInternetSettings FISettings;
};

class TKelt2LIBDownloadThread;

// Held through an IPtr: its workers hold references to it while they run.
class TKelt2LIBDownloadFiles : public vaxo::TInterfacedObject<IKelt2LIBDownloadFiles> {
 public:
  TKelt2LIBDownloadFiles();

  virtual int AddDownloadFile(const vaxo::IPtr<IKelt2LIBDownloadFile>& file);
  virtual void DoProgress(int fileIndex, bool& breakFile, bool& breakAll);
  int AddFile(const QString& url, qint64 size, const QString& destination) override;
  // A file that counts only with this SHA-256 (hexadecimal).
  int AddFileWithHash(const QString& url, qint64 size, const QString& destination,
                      const QString& sha256);

  // Modal: one worker for every file, and the call returns when all have
  // ended (without the final notification). Otherwise MaxThreadCount
  // workers (at least 1, at most one per file) start and the call returns.
  bool Download(bool modal) override;
  int GetFileCount() override { return static_cast<int>(FDownloadFileList.size()); }
  vaxo::IPtr<IKelt2LIBDownloadFile> GetFiles(int index) override;
  bool GetFinished() override { return FDownloadThreadList.empty(); }
  QString GetInternetSettings() override { return QString::fromLatin1(FISettings.asString()); }
  vaxo::IPtr<IKelt2LIBDownloadFilesError> GetLastError() override { return FLastError; }
  int GetMaxThreadCount() override { return FMaxThreadCount; }
  TDownloadProgressEvent GetOnProgress() override { return FOnProgress; }
  qint64 GetProgressAll() override;
  qint64 GetSizeAll() override;
  // Stops reading the answers (the server then waits) / reads on.
  void ResumeAll() override;
  void SuspendAll() override;
  void SetInternetSettings(const QString& value) override;
  void SetMaxThreadCount(int value) override { FMaxThreadCount = value; }
  void SetOnProgress(const TDownloadProgressEvent& value) override { FOnProgress = value; }

  // Stops every worker at once: the running requests are aborted and no
  // file is saved; the final notification follows as after any end.
  void BreakAll();

  bool AutoFree() const { return FAutoFree; }
  void SetAutoFree(bool value) { FAutoFree = value; }
  std::function<void()> OnDestroy;
  // Indexes of the files worker k handles, with T workers and F files.
  static std::pair<int, int> WorkRange(int worker, int workers, int files);
  int WorkerCount() const { return static_cast<int>(FDownloadThreadList.size()); }

 protected:
  ~TKelt2LIBDownloadFiles() override;

 private:
  friend class TKelt2LIBDownloadThread;
  // The main-thread half of a worker's step: the file's state, the list's
  // error, and the handler.
  void ProgressStep(TKelt2LIBDownloadThread* worker);
  void ThreadOnTerminate(TKelt2LIBDownloadThread* worker);
  TKelt2LIBDownloadFile* FileObject(int index) const;

  std::vector<vaxo::IPtr<IKelt2LIBDownloadFile>> FDownloadFileList;
  TDownloadProgressEvent FOnProgress;
  int FMaxThreadCount = 1;
  vaxo::IPtr<IKelt2LIBDownloadFilesError> FLastError;
  std::vector<std::unique_ptr<TKelt2LIBDownloadThread>> FDownloadThreadList;
  TKelt2LIBInternetSettings FISettings;
  bool FAutoFree = false;
  // Held while an AutoFree list downloads, so that it outlives its caller.
  vaxo::IPtr<IKelt2LIBDownloadFiles> FSelf;
};

}  // namespace app

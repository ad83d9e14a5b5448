#include "app/net/download_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <vector>

#include "app/net/download_progress_dialog.h"
#include "app/net/update_download.h"
#include "net_server_fixture.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::NetServerTest;
using testing::Q;
using testing::TestRoute;

QByteArray Pattern(int size) {
  QByteArray data(size, '\0');
  for (int i = 0; i < size; ++i) data[i] = static_cast<char>('a' + i % 26);
  return data;
}

QString Sha256(const QByteArray& data) {
  return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DownloadTest : public NetServerTest {
 protected:
  void SetUp() override {
    NetServerTest::SetUp();
    ASSERT_TRUE(out_.isValid());
  }

  void TearDown() override {
    // A test that stops early leaves its workers running; their last
    // notices must not reach handlers bound to this finished test.
    for (const auto& list : lists_) {
      list->SetOnProgress({});
      list->BreakAll();
    }
    lists_.clear();
    NetServerTest::TearDown();
  }

  vaxo::IPtr<TKelt2LIBDownloadFiles> NewList() {
    auto list = vaxo::MakeInterfaced<TKelt2LIBDownloadFiles>();
    lists_.push_back(list);
    list->SetInternetSettings(QString::fromLatin1(Direct()));
    list->SetOnProgress([this](IKelt2LIBDownloadFiles*, int index, bool&, bool&) {
      if (index < 0) ++final_notifications_;
    });
    return list;
  }

  QString Dest(const QString& name) const { return out_.filePath(name); }
  QStringList FilesLeft() const {
    return QDir(out_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir out_;
  int final_notifications_ = 0;
  std::vector<vaxo::IPtr<TKelt2LIBDownloadFiles>> lists_;
};

TEST_F(DownloadTest, FileWithTheListedHashIsSaved) {
  const QByteArray body = Pattern(100000);
  server_->routes[Q("/setup.bin")].body = body;
  auto list = NewList();
  list->AddFileWithHash(server_->Url(Q("/setup.bin")), 0, Dest(Q("setup.bin")), Sha256(body));
  ASSERT_TRUE(list->Download(true));
  EXPECT_EQ(ReadFile(Dest(Q("setup.bin"))), body);
  const auto file = list->GetFiles(0);
  ASSERT_TRUE(file->GetLastError());
  EXPECT_EQ(file->GetLastError()->GetErrorCode(), 0);
  EXPECT_TRUE(file->GetLastError()->GetErrorMessage().isEmpty());
  EXPECT_TRUE(file->GetDownloadIsEnd());
  EXPECT_EQ(file->GetProgressPosition(), 100000);
  EXPECT_EQ(file->GetSize(), 100000);  // announced by the server
  EXPECT_EQ(list->GetProgressAll(), 100000);
  // A modal download has no final notification.
  EXPECT_EQ(final_notifications_, 0);
  EXPECT_TRUE(list->GetFinished());
}

TEST_F(DownloadTest, RefusedFilesLeaveNothingBehind) {
  const QByteArray body = Pattern(10);
  struct Row {
    const char* name;
    int status;
    QByteArray body;
    qint64 size;
    QString sha;
    bool sendLength;
    const char* message;  // %1: the address
  };
  const Row rows[] = {
      {"wrong-hash", 200, body, 0, Sha256("something else"), true, "Pliku %1 nie udało się pobrać"},
      {"not-found", 404, "<html>404</html>", 0, QString(), true, "Pliku %1 nie udało się pobrać"},
      {"not-found-hash", 404, body, 0, Sha256(body), true, "Pliku %1 nie udało się pobrać"},
      {"empty", 200, QByteArray(), 0, QString(), true, "Pliku %1 nie udało się pobrać"},
      {"short", 200, body, 5, QString(), true,
       "Pliku %1 nie udało się pobrać w całości. Pobrano 10 B zamiast 5 B"},
      {"no-length", 200, body, 11, QString(), false,
       "Pliku %1 nie udało się pobrać w całości. Pobrano 10 B zamiast 11 B"},
  };
  for (const Row& row : rows) {
    TestRoute route;
    route.status = row.status;
    route.reason = row.status == 200 ? "OK" : "Not Found";
    route.body = row.body;
    route.sendLength = row.sendLength;
    const QString path = Q("/%1").arg(Q(row.name));
    server_->routes[path] = route;
    final_notifications_ = 0;
    auto list = NewList();
    list->AddFileWithHash(server_->Url(path), row.size, Dest(Q(row.name)), row.sha);
    ASSERT_TRUE(list->Download(false));
    ASSERT_TRUE(WaitFor([this] { return final_notifications_ > 0; })) << row.name;
    const auto error = list->GetFiles(0)->GetLastError();
    ASSERT_TRUE(error) << row.name;
    EXPECT_EQ(error->GetErrorCode(), 1) << row.name;
    EXPECT_EQ(error->GetErrorMessage(), Q(row.message).arg(server_->Url(path))) << row.name;
    EXPECT_EQ(list->GetLastError().get(), error.get());
    EXPECT_TRUE(list->GetFiles(0)->GetDownloadIsEnd());
    EXPECT_EQ(final_notifications_, 1);
  }
  EXPECT_TRUE(FilesLeft().isEmpty()) << FilesLeft().join(Q(", ")).toStdString();
}

TEST_F(DownloadTest, WithoutSizeOrLengthTheDataIsSavedWhateverItsSize) {
  TestRoute route;
  route.body = Pattern(777);
  route.sendLength = false;
  server_->routes[Q("/data")] = route;
  auto list = NewList();
  list->AddFile(server_->Url(Q("/data")), 0, Dest(Q("data")));
  ASSERT_TRUE(list->Download(true));
  EXPECT_EQ(ReadFile(Dest(Q("data"))), route.body);
  EXPECT_EQ(list->GetFiles(0)->GetLastError()->GetErrorCode(), 0);
}

TEST_F(DownloadTest, SizeIsAskedOfTheServerWhenNotGiven) {
  server_->routes[Q("/data")].body = Pattern(1234);
  auto list = NewList();
  list->AddFile(server_->Url(Q("/data")), 0, Dest(Q("data")));
  list->AddFile(server_->Url(Q("/data")), 99, Dest(Q("data2")));
  EXPECT_EQ(list->GetFiles(0)->GetSize(), 1234);
  EXPECT_EQ(list->GetSizeAll(), 1234 + 99);
  EXPECT_EQ(list->GetFiles(2), nullptr);
  EXPECT_EQ(list->GetFiles(-1), nullptr);
}

TEST_F(DownloadTest, WorkIsSplitAmongTheWorkers) {
  struct Row {
    int worker, workers, files, low, high;
  };
  const Row rows[] = {{0, 2, 5, 0, 1}, {1, 2, 5, 2, 4}, {0, 1, 3, 0, 2},
                      {0, 3, 3, 0, 0}, {1, 3, 3, 1, 1}, {2, 3, 3, 2, 2}};
  for (const Row& row : rows) {
    const auto [low, high] = TKelt2LIBDownloadFiles::WorkRange(row.worker, row.workers, row.files);
    EXPECT_EQ(low, row.low) << row.worker << "/" << row.workers << " of " << row.files;
    EXPECT_EQ(high, row.high) << row.worker << "/" << row.workers << " of " << row.files;
  }
  // Five workers asked for three files: three start, and all files arrive.
  QStringList names;
  auto list = NewList();
  list->SetMaxThreadCount(5);
  for (int i = 0; i < 3; ++i) {
    const QString path = Q("/f%1").arg(i);
    server_->routes[path].body = Pattern(1000 + i);
    list->AddFile(server_->Url(path), 0, Dest(Q("f%1").arg(i)));
  }
  ASSERT_TRUE(list->Download(false));
  EXPECT_EQ(list->WorkerCount(), 3);
  EXPECT_FALSE(list->GetFinished());
  ASSERT_TRUE(WaitFor([this] { return final_notifications_ > 0; }));
  EXPECT_TRUE(list->GetFinished());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFile(Dest(Q("f%1").arg(i))).size(), 1000 + i);
  EXPECT_EQ(final_notifications_, 1);
}

TEST_F(DownloadTest, CancelDuringTheDownloadStopsItAndLeavesNoFile) {
  TestRoute route;
  route.body = Pattern(400000);
  route.stallAfter = 20000;  // the server then goes quiet until told
  server_->routes[Q("/big")] = route;
  auto list = NewList();
  list->AddFileWithHash(server_->Url(Q("/big")), 0, Dest(Q("big")), Sha256(route.body));
  TDownloadProgressDialog dialog(list);
  ASSERT_TRUE(dialog.Start());
  // Every byte that arrives reaches the bar, however the bytes were split
  // on the way and however soon after the last notice they came: 20000 of
  // 400000 bytes are 50 tenths of a percent, and 30000 bytes sent the
  // moment the bar shows them make 125. Each wait is for an exact value,
  // so the test does not depend on how fast the machine delivers.
  ASSERT_TRUE(WaitFor([&] { return dialog.ProgressBar()->value() == 50; }))
      << dialog.ProgressBar()->value();
  EXPECT_EQ(dialog.ProgressBar()->maximum(), 1000);
  // Shown while the transfer runs, not only when it has given up.
  ASSERT_FALSE(list->GetFiles(0)->GetDownloadIsEnd());
  ASSERT_FALSE(list->GetFinished());
  ASSERT_EQ(server_->SendMore(30000), 1);
  ASSERT_TRUE(WaitFor([&] { return dialog.ProgressBar()->value() == 125; }))
      << dialog.ProgressBar()->value();
  EXPECT_EQ(list->GetFiles(0)->GetProgressPosition(), 50000);
  dialog.CancelButton()->click();
  ASSERT_TRUE(WaitFor([&] { return dialog.Ended(); }));
  EXPECT_TRUE(dialog.Cancelled());
  EXPECT_FALSE(dialog.Succeeded());
  EXPECT_EQ(final_notifications_, 1);
  EXPECT_TRUE(list->GetFinished());
  EXPECT_EQ(list->GetFiles(0)->GetLastError()->GetErrorCode(), 1);
  EXPECT_TRUE(FilesLeft().isEmpty()) << FilesLeft().join(Q(", ")).toStdString();
}

TEST_F(DownloadTest, BreakAllFromTheHandlerStopsEveryWorker) {
  TestRoute route;
  route.body = Pattern(300000);
  route.stallAfter = 20000;
  server_->routes[Q("/a")] = route;
  server_->routes[Q("/b")] = route;
  auto list = NewList();
  list->SetMaxThreadCount(2);
  list->AddFile(server_->Url(Q("/a")), 0, Dest(Q("a")));
  list->AddFile(server_->Url(Q("/b")), 0, Dest(Q("b")));
  QList<int> indexes;
  list->SetOnProgress([&](IKelt2LIBDownloadFiles*, int index, bool&, bool& breakAll) {
    indexes << index;
    if (index >= 0) breakAll = true;
    if (index < 0) ++final_notifications_;
  });
  ASSERT_TRUE(list->Download(false));
  ASSERT_TRUE(WaitFor([this] { return final_notifications_ > 0; }));
  // Nothing else arrives after the final notification.
  QTest::qWait(0);
  EXPECT_EQ(final_notifications_, 1);
  EXPECT_EQ(indexes.last(), -1);
  EXPECT_TRUE(list->GetFinished());
  EXPECT_TRUE(FilesLeft().isEmpty());
}

TEST_F(DownloadTest, SetupFileIsFetchedCheckedAndStartedWithArguments) {
  const QByteArray script = "#!/bin/sh\nprintf '%s' \"$2\" > \"$1\"\n";
  server_->routes[Q("/pliki/setup.sh")].body = script;
  TRecordVersion record;
  record.wersja = Q("1.0.0.7");
  record.url = server_->Url(Q("/pliki/setup.sh"));
  record.sha256 = Sha256(script).toUpper();
  QString destination;
  QString error;
  const auto list = PrepareUpdateDownload(record, Direct(), destination, error);
  ASSERT_TRUE(list) << error.toStdString();
  EXPECT_EQ(QFileInfo(destination).fileName(), Q("setup.sh"));
  struct stat folder {};
  ASSERT_EQ(stat(QFile::encodeName(QFileInfo(destination).absolutePath()).constData(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  ASSERT_TRUE(list->Download(true));
  ASSERT_EQ(ReadFile(destination), script);
  // The argument reaches the program as it is, never through a shell.
  const QString output = Dest(Q("argument.txt"));
  const QString argument = Q("a b; touch zly-plik $(id) `id`");
  EXPECT_GT(StartDownloadedProgram(destination, record.sha256, {output, argument}), 0);
  ASSERT_TRUE(WaitFor([&] { return ReadFile(output) == argument.toUtf8(); }))
      << ReadFile(output).toStdString();
  // A file changed after the download is not started. The change is a
  // harmless comment: the first run may still be reading its script, and a
  // shell reads a script as it runs.
  QFile changed(destination);
  ASSERT_TRUE(changed.open(QIODevice::Append));
  changed.write("# zmieniony po pobraniu\n");
  changed.close();
  EXPECT_EQ(StartDownloadedProgram(destination, record.sha256, {output, argument}), 0);
  QDir(QFileInfo(destination).absolutePath()).removeRecursively();
}

TEST_F(DownloadTest, SetupFilesOnlyFromTheUpdateServerAndWithAHash) {
  const QString good = Sha256("x");
  const QUrl server(server_->Url(QString()));
  struct Row {
    QString url;
    QString sha;
  };
  const Row rows[] = {
      {Q("http://127.0.0.1:%1/s.exe").arg(server.port()), good},
      {Q("https://localhost:%1/s.exe").arg(server.port()), good},
      {Q("https://127.0.0.1:%1/s.exe").arg(server.port() + 1), good},
      {Q("https://ktos@127.0.0.1:%1/s.exe").arg(server.port()), good},
      {Q("file:///etc/passwd"), good},
      {Q("https://127.0.0.1:%1/s.exe").arg(server.port()), QString()},
      {Q("https://127.0.0.1:%1/s.exe").arg(server.port()), Q("abcd")},
  };
  for (const Row& row : rows) {
    TRecordVersion record;
    record.url = row.url;
    record.sha256 = row.sha;
    QString destination;
    QString error;
    EXPECT_FALSE(PrepareUpdateDownload(record, Direct(), destination, error))
        << row.url.toStdString();
    EXPECT_EQ(error, Q("Pliku %1 nie udało się pobrać").arg(row.url));
    EXPECT_TRUE(destination.isEmpty());
  }
  EXPECT_TRUE(IsUpdateAddressAllowed(Q("https://127.0.0.1:%1/x/s.exe").arg(server.port())));
}

}  // namespace
}  // namespace app

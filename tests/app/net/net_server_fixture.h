#pragma once
// A network test with a local HTTPS server whose certificate the extra
// authority of the settings makes trusted; the update server is this one.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QTest>
#include <functional>

#include "net_test_fixture.h"
#include "net_test_servers.h"

namespace app::testing {

class NetServerTest : public NetTest {
 protected:
  static TestCertificates& Certificates(QString* error) {
    static TestCertificates certificates;
    static QString made_error;
    static bool made = certificates.Make(&made_error);
    if (!made) *error = made_error;
    return certificates;
  }

  void SetUp() override {
    NetTest::SetUp();
    QString error;
    TestCertificates& certs = Certificates(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    server_ = std::make_unique<TestHttpsServer>(certs.LocalCertFile(), certs.LocalKeyFile());
    ASSERT_TRUE(server_->Start());
    SetExtraCaFileOverride(certs.CaFile());
    SetUpdateServerUrlOverride(QUrl(server_->Url(QString())));
  }

  void TearDown() override {
    server_.reset();
    NetTest::TearDown();
  }

  // Settings of a direct connection.
  static QByteArray Direct() {
    TKelt2LIBInternetSettings settings;
    settings.SetIgnoreProxy(true);
    return settings.asString();
  }

  // One zlib stream, made by zlib itself.
  static QByteArray Compress(const QByteArray& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.constData()), static_cast<uLong>(data.size()),
                  9) != Z_OK) {
      return {};
    }
    out.resize(static_cast<qsizetype>(size));
    return out;
  }

  // Runs the event loop until the condition holds. The ceiling only ends a
  // test that has already failed: under the sanitizers on a machine busy
  // with other builds, the handshakes and the workers' transfers have taken
  // longer than 20 seconds.
  static bool WaitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 120000);
  }

  std::unique_ptr<TestHttpsServer> server_;
};

}  // namespace app::testing

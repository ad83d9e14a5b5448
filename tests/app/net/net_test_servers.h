#pragma once
// Servers the network tests talk to, on 127.0.0.1 only: an HTTPS server
// with a certificate made for the run by openssl, signed by a test
// authority that the tests trust through the extra-authority setting, and
// an HTTP proxy with a login that tunnels CONNECT requests.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>
#include <memory>

class QSslSocket;
class QTcpSocket;

namespace app::testing {

// A test authority and two server certificates it signed: one for
// 127.0.0.1 and localhost, one for another host only.
class TestCertificates {
 public:
  // Runs openssl; false with the reason when it fails.
  bool Make(QString* error);
  QString CaFile() const { return dir_.filePath(QStringLiteral("ca.crt")); }
  QString LocalCertFile() const { return dir_.filePath(QStringLiteral("local.crt")); }
  QString LocalKeyFile() const { return dir_.filePath(QStringLiteral("local.key")); }
  QString OtherCertFile() const { return dir_.filePath(QStringLiteral("other.crt")); }
  QString OtherKeyFile() const { return dir_.filePath(QStringLiteral("other.key")); }

 private:
  bool Run(const QStringList& arguments, QString* error);
  bool Leaf(const QString& name, const QString& altNames, QString* error);
  QTemporaryDir dir_;
};

struct TestRoute {
  int status = 200;
  QByteArray reason = "OK";
  QByteArray body;
  // When >= 0: the headers announce the whole body, but only this many
  // bytes are sent and the connection is then held open.
  qint64 stallAfter = -1;
  bool sendLength = true;
};

// HTTPS/1.1 server answering each request by its path (the query is
// ignored but recorded), one request per connection.
class TestHttpsServer : public QTcpServer {
 public:
  TestHttpsServer(const QString& certFile, const QString& keyFile);
  ~TestHttpsServer() override;
  bool Start();
  quint16 Port() const { return serverPort(); }
  QString Url(const QString& path) const;

  QMap<QString, TestRoute> routes;
  // Request targets (path and query) in order of arrival.
  QStringList requests;
  int handshakes = 0;
  // Sends the next `bytes` of the body held back on every stalled
  // connection; answers how many connections got data.
  int SendMore(qint64 bytes);

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  void Answer(QSslSocket* socket, const QByteArray& head);
  QSslCertificate certificate_;
  QSslKey key_;
  QList<QPointer<QSslSocket>> stalled_;
  // The part of the body each stalled connection has not been sent yet.
  QList<QPair<QPointer<QSslSocket>, QByteArray>> held_;
};

// An HTTP proxy that asks for Basic authentication and then tunnels
// CONNECT requests to the target.
class TestProxy : public QTcpServer {
 public:
  TestProxy(const QString& user, const QString& password);
  bool Start();
  quint16 Port() const { return serverPort(); }

  int refused = 0;  // answers 407
  int tunnels = 0;  // tunnels opened

 private:
  void OnConnection();
  QByteArray expected_;
};

}  // namespace app::testing

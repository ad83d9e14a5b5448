/*
 * Runs openssl to make a test authority and two server certificates, then serves HTTPS and a
 * CONNECT proxy on the loopback address with Qt sockets. The HTTPS server reads its PEM files
 * once, in its constructor, so the certificates must be made before it, and its port is known only
 * after Start. Requests are handled in lambdas called from the event loop, so answers, counters
 * and recorded targets change only while that loop runs. A request head may arrive in several
 * pieces; each connection therefore gathers it in a buffer shared with its lambda.
 */
#include "net_test_servers.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>

namespace app::testing {
namespace {

bool WriteText(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// An unreadable file gives empty bytes; the certificate or key built from them is null, and Start
// then answers false.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

bool TestCertificates::Run(const QStringList& arguments, QString* error) {
  QProcess openssl;
  // Relative names in the arguments, such as ca.crt or local.csr, resolve in the temporary folder
  // because of this.
  openssl.setWorkingDirectory(dir_.path());
  openssl.setProcessChannelMode(QProcess::MergedChannels);
  openssl.start(QStringLiteral("openssl"), arguments);
  // The wait also fails when openssl cannot be started or needs more than 60 seconds. A crash is
  // checked separately, since the exit code means nothing then.
  if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
      openssl.exitCode() != 0) {
    *error = QStringLiteral("openssl %1: %2")
                 .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(openssl.readAll()));
    return false;
  }
  return true;
}

bool TestCertificates::Leaf(const QString& name, const QString& altNames, QString* error) {
  const QString cnf = dir_.filePath(name + QStringLiteral(".cnf"));
  const QString ext = dir_.filePath(name + QStringLiteral(".ext"));
  if (!WriteText(cnf,
                 "[req]\ndistinguished_name=dn\nprompt=no\n[dn]\nCN=" + name.toLatin1() + "\n") ||
      !WriteText(ext, "subjectAltName=" + altNames.toLatin1() +
                          "\nbasicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                          "extendedKeyUsage=serverAuth\nauthorityKeyIdentifier=keyid\n")) {
    *error = QStringLiteral("cannot write the openssl files");
    return false;
  }
  // Static, so that two certificates of one authority never share a serial number: the first Make
  // gives 2 to "local" and 3 to "other".
  static int serial = 2;
  // With -nodes the key file is written unencrypted, so the server can load it without a
  // passphrase.
  return Run({"req", "-new", "-config", cnf, "-newkey", "ec", "-pkeyopt",
              "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", name + ".key", "-out",
              name + ".csr"},
             error) &&
         Run({"x509", "-req", "-in", name + ".csr", "-CA", "ca.crt", "-CAkey", "ca.key",
              "-set_serial", QString::number(serial++), "-days", "2", "-out", name + ".crt",
              "-extfile", ext},
             error);
}

bool TestCertificates::Make(QString* error) {
  if (!dir_.isValid()) {
    *error = QStringLiteral("no temporary folder");
    return false;
  }
  const QString cnf = dir_.filePath(QStringLiteral("ca.cnf"));
  // A verifier accepts an issuer only with CA:TRUE and the right to sign certificates. The key
  // identifier made here is the one the leaves refer to through authorityKeyIdentifier.
  if (!WriteText(cnf,
                 "[req]\ndistinguished_name=dn\nx509_extensions=v3\nprompt=no\n[dn]\n"
                 "CN=Vaxo Test CA\n[v3]\nbasicConstraints=critical,CA:TRUE\n"
                 "keyUsage=critical,keyCertSign,cRLSign\nsubjectKeyIdentifier=hash\n")) {
    *error = QStringLiteral("cannot write the openssl files");
    return false;
  }
  // The authority comes first because both leaves are signed with its key. The chain stops at the
  // first failure, so the error text is that of the failing step.
  return Run({"req", "-x509", "-config", cnf, "-newkey", "ec", "-pkeyopt",
              "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "ca.key", "-out", "ca.crt",
              "-days", "2"},
             error) &&
         Leaf(QStringLiteral("local"), QStringLiteral("IP:127.0.0.1,DNS:localhost"), error) &&
         Leaf(QStringLiteral("other"), QStringLiteral("DNS:other.example"), error);
}

// The key is read as an EC key, matching the prime256v1 keys openssl is asked for; a key of
// another kind would be null.
TestHttpsServer::TestHttpsServer(const QString& certFile, const QString& keyFile)
    : certificate_(ReadAll(certFile), QSsl::Pem), key_(ReadAll(keyFile), QSsl::Ec, QSsl::Pem) {}

// Stalled connections are still open at this point and are cut without waiting for the client. A
// pointer is null when its socket has already been deleted.
TestHttpsServer::~TestHttpsServer() {
  for (const QPointer<QSslSocket>& socket : stalled_) {
    if (socket) socket->abort();
  }
}

// Port 0 lets the system pick a free port, so test programs running side by side do not collide.
bool TestHttpsServer::Start() {
  return !certificate_.isNull() && !key_.isNull() && listen(QHostAddress::LocalHost, 0);
}

QString TestHttpsServer::Url(const QString& path) const {
  return QStringLiteral("https://127.0.0.1:%1%2").arg(Port()).arg(path);
}

void TestHttpsServer::incomingConnection(qintptr descriptor) {
  auto* socket = new QSslSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    delete socket;
    return;
  }
  socket->setLocalCertificate(certificate_);
  socket->setPrivateKey(key_);
  socket->setPeerVerifyMode(QSslSocket::VerifyNone);
  auto buffer = std::make_shared<QByteArray>();
  // Counts completed handshakes, whether or not a request follows.
  connect(socket, &QSslSocket::encrypted, this, [this] { ++handshakes; });
  connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
    buffer->append(socket->readAll());
    const qsizetype end = buffer->indexOf("\r\n\r\n");
    // The blank line that ends the head has not arrived yet; the next readyRead goes on with the
    // same buffer.
    if (end < 0) return;
    const QByteArray head = buffer->left(end);
    buffer->clear();
    Answer(socket, head);
  });
  connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
  // A refused handshake ends the connection.
  connect(socket, &QSslSocket::errorOccurred, socket, [socket] { socket->abort(); });
  socket->startServerEncryption();
}

void TestHttpsServer::Answer(QSslSocket* socket, const QByteArray& head) {
  // "GET /list?x=1 HTTP/1.1" splits into three parts: "/list?x=1" is recorded, while "/list" alone
  // selects the route.
  const QList<QByteArray> first = head.left(head.indexOf("\r\n")).split(' ');
  const QString target = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
  requests << target;
  const QString path = target.left(
      target.indexOf(QLatin1Char('?')) < 0 ? target.size() : target.indexOf(QLatin1Char('?')));
  TestRoute route;
  if (routes.contains(path)) {
    route = routes.value(path);
  } else {
    route.status = 404;
    route.reason = "Not Found";
    route.body = "<html>no such page</html>";
  }
  QByteArray out = "HTTP/1.1 " + QByteArray::number(route.status) + " " + route.reason + "\r\n";
  // The announced length is that of the whole body, even when the route stalls early. Without it,
  // only the closing of the connection marks the end of the body.
  if (route.sendLength) out += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
  out += "Connection: close\r\n\r\n";
  // HEAD gets the same headers as GET but no body. It is tested before the stall, so a stalling
  // route still answers HEAD at once.
  if (first.value(0) == "HEAD") {
    socket->write(out);
    socket->disconnectFromHost();
    return;
  }
  // With a body of 100 bytes and stallAfter 10, the client is promised 100, gets 10, and 90 stay
  // in held_. A value of 0 sends the headers alone.
  if (route.stallAfter >= 0) {
    socket->write(out + route.body.left(route.stallAfter));
    stalled_ << socket;
    held_.append({socket, route.body.mid(route.stallAfter)});
    return;
  }
  socket->write(out + route.body);
  // Closes only after the bytes already written have gone out.
  socket->disconnectFromHost();
}

// With 90 bytes held back, calls of 60 send 60, then 30, and then answer 0. The connection stays
// open even after the last byte.
int TestHttpsServer::SendMore(qint64 bytes) {
  int sent = 0;
  for (auto& [socket, rest] : held_) {
    if (!socket || rest.isEmpty()) continue;
    socket->write(rest.left(bytes));
    rest.remove(0, std::min<qint64>(bytes, rest.size()));
    ++sent;
  }
  return sent;
}

// The whole header value is prepared once for comparison: user "a" with password "b" gives "Basic
// YTpi".
TestProxy::TestProxy(const QString& user, const QString& password)
    : expected_("Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64()) {
  connect(this, &QTcpServer::newConnection, this, &TestProxy::OnConnection);
}

bool TestProxy::Start() { return listen(QHostAddress::LocalHost, 0); }

void TestProxy::OnConnection() {
  // One signal may stand for several waiting connections, so the queue is emptied.
  while (QTcpSocket* client = nextPendingConnection()) {
    auto buffer = std::make_shared<QByteArray>();
    // Null until a tunnel is requested; from then on the read handler passes bytes through instead
    // of looking for a head.
    auto target = std::make_shared<QPointer<QTcpSocket>>();
    connect(client, &QTcpSocket::disconnected, client, [client, target] {
      if (*target) (*target)->disconnectFromHost();
      client->deleteLater();
    });
    connect(client, &QTcpSocket::readyRead, this, [this, client, buffer, target] {
      if (*target) {
        (*target)->write(client->readAll());
        return;
      }
      buffer->append(client->readAll());
      const qsizetype end = buffer->indexOf("\r\n\r\n");
      if (end < 0) return;
      const QByteArray head = buffer->left(end);
      // Bytes the client sent right behind the CONNECT head belong to the tunnel and are passed on
      // once the target is connected.
      const QByteArray rest = buffer->mid(end + 4);
      buffer->clear();
      QByteArray authorization;
      for (const QByteArray& line : head.split('\n')) {
        // Only the header name is compared without regard to case; the value is cut from the
        // original line because Base64 depends on case. Trimming also removes the carriage return
        // left by the split.
        if (line.toLower().startsWith("proxy-authorization:")) {
          authorization = line.mid(line.indexOf(':') + 1).trimmed();
        }
      }
      const QList<QByteArray> first = head.left(head.indexOf("\r\n")).split(' ');
      // A missing login is refused like a wrong one. The login is checked before the method, so a
      // request other than CONNECT gets 405 only with the right login.
      if (authorization != expected_) {
        ++refused;
        client->write(
            "HTTP/1.1 407 Proxy Authentication Required\r\n"
            "Proxy-Authenticate: Basic realm=\"test\"\r\nContent-Length: 0\r\n"
            "Connection: close\r\n\r\n");
        client->disconnectFromHost();
        return;
      }
      if (first.value(0) != "CONNECT") {
        client->write("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n");
        client->disconnectFromHost();
        return;
      }
      const QList<QByteArray> hostPort = first.value(1).split(':');
      // A child of the client socket, so it is deleted together with it.
      auto* upstream = new QTcpSocket(client);
      *target = upstream;
      connect(upstream, &QTcpSocket::connected, client, [this, client, upstream, rest] {
        // Success is reported, and the tunnel counted, only when the target has really accepted
        // the connection.
        ++tunnels;
        client->write("HTTP/1.1 200 Connection established\r\n\r\n");
        if (!rest.isEmpty()) upstream->write(rest);
      });
      connect(upstream, &QTcpSocket::readyRead, client,
              [client, upstream] { client->write(upstream->readAll()); });
      connect(upstream, &QTcpSocket::disconnected, client,
              [client] { client->disconnectFromHost(); });
      upstream->connectToHost(QString::fromLatin1(hostPort.value(0)),
                              static_cast<quint16>(hostPort.value(1).toUInt()));
    });
  }
}

}  // namespace app::testing

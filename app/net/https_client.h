#pragma once
// The program's HTTP(S) client on Qt Network: GET into a stream or a text,
// the user's proxy with its login, and the server certificate checked
// against the system's trust store (plus the extra authority of the
// settings) with the host name matched, for every host.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <functional>
#include <memory>

#include "app/net/internet_settings.h"

class QIODevice;

namespace app {

enum class TIdStatus { ftpAborted };

struct TIdAuthentication {
  QString UserName;
  QString Password;
};

using TProxyAuthorizationEvent = std::function<void(TIdAuthentication& auth, bool& handled)>;
using TProxyStatusEvent = std::function<void(TIdStatus status, const QString& text)>;

class TMainElHTTPSClient : public QObject {
  Q_OBJECT

 public:
  explicit TMainElHTTPSClient(QObject* owner = nullptr);
  ~TMainElHTTPSClient() override;

  // Ends the running request silently.
  void Disconnect();
  bool Connected() const { return !active_.isNull() && active_->isRunning(); }

  // The body goes to `stream` whatever the status; returns the status.
  // Throws vaxo::Exception for a failed connection, a refused certificate
  // (after telling the user) or, through a proxy, an answer other than 200.
  int Get(const QString& url, QIODevice* stream);
  // The body only for status 200, else empty.
  QString Get(const QString& url);
  int ResponseCode() const { return FLastGetCode; }

  // The two halves of a GET for callers that keep the event loop running
  // (downloads): BeginGet starts it, EndGet (after the reply's finished)
  // gives the status or throws as Get does. The reply is the client's.
  QNetworkReply* BeginGet(const QString& url);
  int EndGet(QNetworkReply* reply);
  // A HEAD request, waited for; the status (0 on failure) and the length.
  int Head(const QString& url, qint64* contentLength);

  int ConnectTimeout() const { return FConnectTimeOut; }
  void SetConnectTimeout(int ms) { FConnectTimeOut = ms; }
  // Milliseconds without data after which a request fails (0: never).
  int ReadTimeout() const { return FReadTimeOut; }
  void SetReadTimeout(int ms) { FReadTimeOut = ms; }
  bool RedirectionOn() const { return FRedirectionOn; }
  void SetRedirectionOn(bool value) { FRedirectionOn = value; }

  TProxyAuthorizationEvent OnProxyAuthorization;
  TProxyStatusEvent OnProxyStatus;
  std::function<void()> OnGetEnd;

  void SetProxy(const QNetworkProxy& proxy);
  const QNetworkProxy& Proxy() const { return proxy_; }
  bool UsesProxy() const { return proxy_.type() == QNetworkProxy::HttpProxy; }

 private:
  QNetworkRequest MakeRequest(const QUrl& url) const;
  void Watch(QNetworkReply* reply);
  void OnProxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator);
  // Runs the event loop until the reply has finished.
  static void Wait(QNetworkReply* reply);

  QNetworkAccessManager manager_;
  QNetworkProxy proxy_{QNetworkProxy::NoProxy};
  QPointer<QNetworkReply> active_;
  int proxy_prompts_ = 0;
  int FLastGetCode = 0;
  int FConnectTimeOut = 0;
  int FReadTimeOut = 0;
  bool FRedirectionOn = false;
};

// "Wystąpił problem "%s" z certyfikatem strony %s." with the reasons of the
// errors in their fixed order.
QString CertificateProblemMessage(const QList<QSslError>& errors, const QString& host);

// A client for `settings` (none: direct), its proxy chosen for https
// (`tls`) or plain http addresses.
std::unique_ptr<TMainElHTTPSClient> CreateHTTPSClient(const TKelt2LIBInternetSettings* settings,
                                                      bool tls);
std::unique_ptr<TMainElHTTPSClient> CreateHTTPSClientFromText(const QByteArray& settingsText,
                                                              bool tls);

// The login dialog the proxy login is asked with.
class IKelt2LIBLoginPasswordForm {
 public:
  virtual ~IKelt2LIBLoginPasswordForm() = default;
  virtual void SetPrompt(const QString& text) = 0;
  // Shows the dialog with the given values; true when the user confirmed.
  virtual bool Execute(QString& login, QString& password) = 0;
};
using TLoginPasswordFormFactory = std::function<std::unique_ptr<IKelt2LIBLoginPasswordForm>()>;
// Installs the factory (none: no prompt) and returns the previous one. The
// program's own dialog is installed until another is set.
TLoginPasswordFormFactory SetLoginPasswordFormFactory(TLoginPasswordFormFactory factory);

// The proxy login remembered for the running program, shared by every
// client; created on first need.
class THTTPAuth {
 public:
  static THTTPAuth& Instance();

  QString Serwer() const { return FSerwer; }
  QString Port() const { return FPort; }
  // A different proxy forgets the login.
  void SetSerwer(const QString& value);
  void SetPort(const QString& value);

  void OnAuthorization(TIdAuthentication& auth, bool& handled);
  void OnStatus(TIdStatus status, const QString& text);

  QDateTime AuthTime;
  QString login;
  QString password;

 private:
  QString FPort;
  QString FSerwer;
};

}  // namespace app

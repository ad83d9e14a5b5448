/*
 * Runs HTTP requests over Qt Network, one tracked reply at a time, and builds clients with a proxy
 * taken from the settings. A request passes through MakeRequest (redirects, timeout, TLS), Watch
 * (certificate errors, prompt count), Wait or the caller's own event loop, and EndGet, which turns
 * the finished reply into a status or an exception. EndGet also schedules the reply's deletion, so
 * the Get methods read the body before calling it. The proxy login is asked for through
 * OnProxyAuthorization and remembered in the shared THTTPAuth object.
 */
#include "app/net/https_client.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QIODevice>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <array>

#include "app/framework/util/dialogs/message_boxes.h"
#include "app/net/login_password_dialog.h"
#include "app/net/net_config.h"
#include "shared/exception.h"

namespace app {
namespace {

// Property on the reply through which the handler set in Watch hands the message to EndGet.
constexpr char kCertificateProblem[] = "vaxoCertificateProblem";

// The reasons in the order the message lists them.
constexpr std::array<const char*, 12> kReasons = {
    "Bad Data",          "Revoked",           "Not yet valid",   "Expiried",
    "Invalid signature", "Unknown CA",        "CA unauthorized", "CRL not verified",
    "OCSP not verified", "Identity mismatch", "No key usage",    "Blocked"};

// The numbers are positions in kReasons, so the two must change together. Several errors may share
// a position: a self-signed certificate and a missing issuer both give 5, "Unknown CA". An error
// not listed gives 0.
int ReasonIndex(QSslError::SslError error) {
  switch (error) {
    case QSslError::CertificateRevoked:
      return 1;
    case QSslError::CertificateNotYetValid:
      return 2;
    case QSslError::CertificateExpired:
      return 3;
    case QSslError::CertificateSignatureFailed:
      return 4;
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
      return 5;
    case QSslError::InvalidCaCertificate:
    case QSslError::PathLengthExceeded:
    case QSslError::CertificateRejected:
    case QSslError::SubjectIssuerMismatch:
    case QSslError::AuthorityIssuerSerialNumberMismatch:
      return 6;
    case QSslError::OcspNoResponseFound:
    case QSslError::OcspMalformedRequest:
    case QSslError::OcspMalformedResponse:
    case QSslError::OcspInternalError:
    case QSslError::OcspTryLater:
    case QSslError::OcspSigRequred:
    case QSslError::OcspUnauthorized:
    case QSslError::OcspResponseCannotBeTrusted:
    case QSslError::OcspResponseCertIdUnknown:
    case QSslError::OcspResponseExpired:
    case QSslError::OcspStatusUnknown:
      return 8;
    case QSslError::HostNameMismatch:
      return 9;
    case QSslError::InvalidPurpose:
      return 10;
    case QSslError::CertificateBlacklisted:
      return 11;
    default:
      return 0;
  }
}

// Network-level and protocol failures, as against answers of the server
// (whose status the caller judges).
bool IsTransportFailure(QNetworkReply::NetworkError error) {
  // Qt numbers network errors below 100, proxy errors from 101 and protocol errors from 301, while
  // 201 to 299 and 401 up describe answers of the server. A 404, reported as 203, is therefore no
  // transport failure.
  const int code = static_cast<int>(error);
  return (code >= 1 && code < 200) || (code >= 301 && code < 400) ||
         error == QNetworkReply::UnknownNetworkError || error == QNetworkReply::UnknownProxyError;
}

QString StatusLine(QNetworkReply* reply, int status) {
  QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  // A refusal of the proxy's tunnel carries no reply of the server.
  if (reason.isEmpty() && status == 407) reason = QStringLiteral("Proxy Authentication Required");
  return QStringLiteral("HTTP/1.1 %1 %2").arg(status).arg(reason);
}

// The system's authorities with the extra ones: reading the system's
// store takes long, so it is read once per process.
QList<QSslCertificate> TrustedAuthorities(const QList<QSslCertificate>& extra) {
  static const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
  return system + extra;
}

TLoginPasswordFormFactory& LoginFactory() {
  static TLoginPasswordFormFactory factory = [] { return CreateLoginPasswordDialog(); };
  return factory;
}

}  // namespace

QString CertificateProblemMessage(const QList<QSslError>& errors, const QString& host) {
  // Marking positions first drops duplicates and fixes the order: an expired certificate with two
  // self-signed errors gives "Expiried, Unknown CA".
  std::array<bool, kReasons.size()> found{};
  for (const QSslError& error : errors) found[ReasonIndex(error.error())] = true;
  QStringList reasons;
  for (std::size_t i = 0; i < kReasons.size(); ++i) {
    if (found[i]) reasons << QString::fromLatin1(kReasons[i]);
  }
  return QStringLiteral("Wystąpił problem \"%1\" z certyfikatem strony %2.")
      .arg(reasons.join(QStringLiteral(", ")), host);
}

TMainElHTTPSClient::TMainElHTTPSClient(QObject* owner) : QObject(owner) {
  // Applied even for the NoProxy default, so that the manager does not fall back on an
  // application-wide proxy.
  manager_.setProxy(proxy_);
  connect(&manager_, &QNetworkAccessManager::proxyAuthenticationRequired, this,
          &TMainElHTTPSClient::OnProxyAuthenticationRequired);
}

TMainElHTTPSClient::~TMainElHTTPSClient() { Disconnect(); }

void TMainElHTTPSClient::Disconnect() {
  if (QNetworkReply* reply = active_.data()) {
    if (reply->isRunning()) reply->abort();
  }
}

void TMainElHTTPSClient::SetProxy(const QNetworkProxy& proxy) {
  proxy_ = proxy;
  manager_.setProxy(proxy_);
}

QNetworkRequest TMainElHTTPSClient::MakeRequest(const QUrl& url) const {
  QNetworkRequest request(url);
  // With redirection on, only redirects to the same scheme, host and port are followed; otherwise
  // the 3xx answer is left for EndGet to judge.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       FRedirectionOn ? QNetworkRequest::SameOriginRedirectPolicy
                                      : QNetworkRequest::ManualRedirectPolicy);
  if (FReadTimeOut > 0) request.setTransferTimeout(FReadTimeOut);
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  const QList<QSslCertificate> extra = ExtraCaCertificates();
  // Setting the list replaces the default one, which is why the system's authorities are joined
  // with the extra ones.
  if (!extra.isEmpty()) tls.setCaCertificates(TrustedAuthorities(extra));
  request.setSslConfiguration(tls);
  return request;
}

void TMainElHTTPSClient::Watch(QNetworkReply* reply) {
  // A later request takes over active_, and the prompt count starts again, so that each request
  // may ask for the proxy login once.
  active_ = reply;
  proxy_prompts_ = 0;
  // The errors are never ignored: the connection ends, and the user is told
  // why when the request is over.
  connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError>& errors) {
    reply->setProperty(kCertificateProblem,
                       CertificateProblemMessage(errors, reply->request().url().host()));
  });
}

QNetworkReply* TMainElHTTPSClient::BeginGet(const QString& url) {
  QNetworkReply* reply = manager_.get(MakeRequest(QUrl(url)));
  Watch(reply);
  return reply;
}

// The causes are tried from the most specific down: a certificate problem also ends as a network
// error, so its own message has to be found first. A status of 404 is returned on a direct
// connection, but through a proxy it throws "HTTP/1.1 404" with the reason phrase.
int TMainElHTTPSClient::EndGet(QNetworkReply* reply) {
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  FLastGetCode = status;
  const QString problem = reply->property(kCertificateProblem).toString();
  const QNetworkReply::NetworkError error = reply->error();
  QString failure;
  if (!problem.isEmpty()) {
    ShowErrorBox(problem);
    failure = problem;
  } else if (error == QNetworkReply::ProxyAuthenticationRequiredError || status == 407) {
    failure = StatusLine(reply, 407);
    if (UsesProxy() && OnProxyStatus) OnProxyStatus(TIdStatus::ftpAborted, failure);
  } else if (IsTransportFailure(error)) {
    failure = reply->errorString();
  } else if (UsesProxy() && status != 0 && status != 200) {
    // Through a proxy only a successful answer counts (judged by the
    // status: HTTP/2 answers carry no reason phrase).
    failure = StatusLine(reply, status);
  }
  // Another request may have become the active one meanwhile; its pointer must stay.
  if (active_ == reply) active_ = nullptr;
  // Deletion waits for the event loop, so Head can still read a header after this call returns.
  reply->deleteLater();
  if (OnGetEnd) OnGetEnd();
  if (!failure.isEmpty()) throw vaxo::Exception(failure.toStdString());
  return status;
}

void TMainElHTTPSClient::Wait(QNetworkReply* reply) {
  // A reply that has already finished does not signal again, and the loop would never quit.
  if (reply->isFinished()) return;
  QEventLoop loop;
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // User input is held back while waiting, so a click cannot start something else in the middle of
  // the request.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

int TMainElHTTPSClient::Get(const QString& url, QIODevice* stream) {
  FLastGetCode = 0;
  QNetworkReply* reply = BeginGet(url);
  if (stream != nullptr) {
    connect(reply, &QNetworkReply::readyRead, reply,
            [reply, stream] { stream->write(reply->readAll()); });
  }
  Wait(reply);
  // Takes what arrived after the last readyRead; the stream must stay open until here.
  if (stream != nullptr) stream->write(reply->readAll());
  return EndGet(reply);
}

QString TMainElHTTPSClient::Get(const QString& url) {
  QByteArray body;
  QNetworkReply* reply = BeginGet(url);
  Wait(reply);
  body = reply->readAll();
  const int status = EndGet(reply);
  return status == 200 ? QString::fromUtf8(body) : QString();
}

int TMainElHTTPSClient::Head(const QString& url, qint64* contentLength) {
  if (contentLength) *contentLength = 0;
  QNetworkReply* reply = manager_.head(MakeRequest(QUrl(url)));
  Watch(reply);
  Wait(reply);
  int status = 0;
  try {
    status = EndGet(reply);
  } catch (const vaxo::Exception&) {
    // A failure becomes 0 here, and contentLength keeps the 0 set at the start.
    return 0;
  }
  if (contentLength && status > 0 && status < 400) {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    *contentLength = length.isValid() ? length.toLongLong() : 0;
  }
  return status;
}

void TMainElHTTPSClient::OnProxyAuthenticationRequired(const QNetworkProxy&,
                                                       QAuthenticator* authenticator) {
  // One prompt per request: a login refused again fails the request rather
  // than asking in a loop.
  if (!OnProxyAuthorization || ++proxy_prompts_ > 1) return;
  TIdAuthentication auth;
  bool handled = false;
  OnProxyAuthorization(auth, handled);
  // Left without a login, the authenticator makes Qt fail the request with a proxy authentication
  // error, which EndGet reports.
  if (!handled) return;
  // A pair of single asterisks is passed on as an empty login.
  if (auth.UserName == QLatin1String("*") && auth.Password == QLatin1String("*")) {
    auth.UserName.clear();
    auth.Password.clear();
  }
  authenticator->setUser(auth.UserName);
  authenticator->setPassword(auth.Password);
}

std::unique_ptr<TMainElHTTPSClient> CreateHTTPSClient(const TKelt2LIBInternetSettings* settings,
                                                      bool tls) {
  auto client = std::make_unique<TMainElHTTPSClient>();
  // The untouched client connects directly, as proxy_ starts as NoProxy.
  if (settings == nullptr || settings->IgnoreProxy()) return client;
  QString host;
  QString port;
  QString user;
  QString password;
  const auto choose = [&](const THTTPAddress& address) {
    // The https pair is used only for a TLS client whose settings differ by scheme; with
    // FSameSettings the http pair serves both.
    const bool http = address.FSameSettings || !tls;
    host = http ? address.FAddressHTTP : address.FAddressHTTPS;
    port = http ? address.FPortHTTP : address.FPortHTTPS;
  };
  if (settings->UseUserProxy()) {
    choose(settings->GetProxy());
    user = settings->UserName;
    password = settings->Password;
  } else {
    const THTTPAddress system = TKelt2LIBInternetSettings::GetSysProxy();
    if (!system.Enable()) return client;
    choose(system);
  }
  if (host.isEmpty()) return client;
  THTTPAuth& auth = THTTPAuth::Instance();
  if (user.isEmpty()) {
    user = auth.login;
    password = auth.password;
  }
  auth.SetSerwer(host);
  auth.SetPort(port);
  // The handlers capture nothing and reach the shared object when called, so the client does not
  // depend on the settings living on.
  client->OnProxyAuthorization = [](TIdAuthentication& a, bool& handled) {
    THTTPAuth::Instance().OnAuthorization(a, handled);
  };
  client->OnProxyStatus = [](TIdStatus status, const QString& text) {
    THTTPAuth::Instance().OnStatus(status, text);
  };
  client->SetProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host,
                                 static_cast<quint16>(port.toUInt()), user, password));
  return client;
}

std::unique_ptr<TMainElHTTPSClient> CreateHTTPSClientFromText(const QByteArray& settingsText,
                                                              bool tls) {
  TKelt2LIBInternetSettings settings;
  settings.SetAsString(settingsText);
  return CreateHTTPSClient(&settings, tls);
}

TLoginPasswordFormFactory SetLoginPasswordFormFactory(TLoginPasswordFormFactory factory) {
  TLoginPasswordFormFactory previous = std::move(LoginFactory());
  LoginFactory() = std::move(factory);
  return previous;
}

THTTPAuth& THTTPAuth::Instance() {
  static THTTPAuth auth;
  return auth;
}

void THTTPAuth::SetSerwer(const QString& value) {
  // An unchanged host returns early and keeps the login, so clients made one after another for the
  // same proxy share it.
  if (value == FSerwer) return;
  FSerwer = value;
  login.clear();
  password.clear();
}

void THTTPAuth::SetPort(const QString& value) {
  if (value == FPort) return;
  FPort = value;
  login.clear();
  password.clear();
}

void THTTPAuth::OnAuthorization(TIdAuthentication& auth, bool& handled) {
  if (!LoginFactory()) return;
  std::unique_ptr<IKelt2LIBLoginPasswordForm> form = LoginFactory()();
  if (!form) return;
  form->SetPrompt(QStringLiteral("Wpisz dane dostępu do serwera proxy: %1:%2").arg(FSerwer, FPort));
  // The form edits copies; the remembered login is replaced only when the user confirms and is
  // cleared when the form is cancelled.
  QString enteredLogin = login;
  QString enteredPassword = password;
  if (form->Execute(enteredLogin, enteredPassword)) {
    AuthTime = QDateTime::currentDateTime();
    login = enteredLogin;
    password = enteredPassword;
    auth.UserName = login;
    auth.Password = password;
    handled = true;
  } else {
    login.clear();
    password.clear();
  }
}

// EndGet reports a refused proxy login this way; forgetting it lets the next prompt start empty.
void THTTPAuth::OnStatus(TIdStatus status, const QString&) {
  if (status == TIdStatus::ftpAborted) {
    login.clear();
    password.clear();
  }
}

}  // namespace app

/*
 * Turns connection settings into the encoded text they are stored as and back, and finds the proxy
 * to use from the settings, the registry or the environment. SetAsString reads "name=value" lines
 * and takes the password out of the text into the keyring, from where later loads fetch it;
 * asString writes the password line empty. LoadStoredInternetSettingsText uses both to clean old
 * texts in the registry and the parameter store, and StoreInternetSettingsText writes to both
 * places.
 */
#include "app/net/internet_settings.h"

#include <QStringList>
#include <QUrl>

#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/settings_stores.h"
#include "app/framework/util/text/encodings.h"
#include "app/net/keyring/secret_store.h"
#include "shared/exception.h"
#include "shared/registry.h"

namespace app {
namespace {

QString HostPort(const QString& host, const QString& port) {
  return port.isEmpty() ? host : host + QLatin1Char(':') + port;
}

// Reverses HostPort, splitting at the first colon: "proxy:8080" gives "proxy" and "8080", and
// "proxy" alone gives an empty port.
void SplitHostPort(const QString& text, QString& host, QString& port) {
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  if (colon < 0) {
    host = text;
    port.clear();
  } else {
    host = text.left(colon);
    port = text.mid(colon + 1);
  }
}

// The value of the first line "name=...", empty when there is none.
QString LineValue(const QStringList& lines, const QString& name) {
  // The equals sign belongs to the prefix, so a longer name that starts the same does not match.
  const QString prefix = name + QLatin1Char('=');
  for (const QString& line : lines) {
    if (line.startsWith(prefix, Qt::CaseInsensitive)) return line.mid(prefix.size());
  }
  return {};
}

}  // namespace

QString THTTPAddress::AsText() const {
  if (FSameSettings) return HostPort(FAddressHTTP, FPortHTTP);
  // Two addresses come out as "http=a:80;https=b:443", the form SetAsText takes apart again.
  return QStringLiteral("http=") + HostPort(FAddressHTTP, FPortHTTP) + QStringLiteral(";https=") +
         HostPort(FAddressHTTPS, FPortHTTPS);
}

void THTTPAddress::SetAsText(const QString& text) {
  if (!text.contains(QLatin1String("http="), Qt::CaseInsensitive)) {
    // A single address fills only the http pair; FSameSettings tells readers to use it for both
    // schemes.
    SplitHostPort(text, FAddressHTTP, FPortHTTP);
    FSameSettings = true;
    return;
  }
  for (const QString& item : text.split(QLatin1Char(';'))) {
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    // Items without an equals sign or with another name are passed over.
    if (eq < 0) continue;
    const QString name = item.left(eq);
    const QString value = item.mid(eq + 1);
    if (name.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0) {
      SplitHostPort(value, FAddressHTTP, FPortHTTP);
    } else if (name.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
      SplitHostPort(value, FAddressHTTPS, FPortHTTPS);
    }
  }
  FSameSettings = false;
}

THTTPAddress TKelt2LIBInternetSettings::GetProxy() const {
  THTTPAddress copy = FProxy;
  copy.SetEnable(UseUserProxy());
  return copy;
}

namespace {

// host and port of a proxy variable ("http://host:port" or "host:port").
bool EnvironmentProxy(const char* lower, const char* upper, QString& host, QString& port) {
  QString text = qEnvironmentVariable(lower);
  // The lower-case variable wins; the upper-case one is read only when it is empty or unset.
  if (text.isEmpty()) text = qEnvironmentVariable(upper);
  if (text.isEmpty()) return false;
  // Without a scheme QUrl would take the "proxy" of "proxy:8080" for one and find no host.
  if (!text.contains(QLatin1String("://"))) text.prepend(QLatin1String("http://"));
  const QUrl url(text);
  if (!url.isValid() || url.host().isEmpty()) return false;
  host = url.host();
  port = url.port() > 0 ? QString::number(url.port()) : QString();
  return true;
}

// The desktop's proxy where the registry names none: the proxy variables
// of the environment.
THTTPAddress EnvironmentSysProxy() {
  THTTPAddress address;
  const bool http =
      EnvironmentProxy("http_proxy", "HTTP_PROXY", address.FAddressHTTP, address.FPortHTTP);
  const bool https =
      EnvironmentProxy("https_proxy", "HTTPS_PROXY", address.FAddressHTTPS, address.FPortHTTPS);
  if (!http && !https) {
    address.SetAsText(QString());
    address.SetEnable(false);
    return address;
  }
  // With only the https variable set, its address is copied to the http pair, which readers use
  // when FSameSettings is true.
  if (!http) {
    address.FAddressHTTP = address.FAddressHTTPS;
    address.FPortHTTP = address.FPortHTTPS;
  }
  // True when only one variable is set or both name the same proxy: a:80 and a:80 give true, a:80
  // and b:80 false.
  address.FSameSettings = !https || (address.FAddressHTTPS == address.FAddressHTTP &&
                                     address.FPortHTTPS == address.FPortHTTP);
  address.SetEnable(true);
  return address;
}

}  // namespace

THTTPAddress TKelt2LIBInternetSettings::GetSysProxy() {
  THTTPAddress address;
  vaxo::Registry registry(vaxo::RegistryHive::CurrentUser);
  // The environment counts only when the value is missing; a ProxyEnable that is present but not 1
  // means no proxy.
  if (!registry.ValueExists(kSystemProxyKey, "ProxyEnable")) return EnvironmentSysProxy();
  const std::optional<std::int64_t> enabled = registry.ReadInteger(kSystemProxyKey, "ProxyEnable");
  if (enabled && *enabled == 1) {
    address.SetAsText(QString::fromStdString(
        registry.ReadString(kSystemProxyKey, "ProxyServer").value_or(std::string())));
    address.SetEnable(true);
  } else {
    address.SetAsText(QString());
    address.SetEnable(false);
  }
  return address;
}

bool TKelt2LIBInternetSettings::IsSysProxy() const {
  // The system lookup comes last, so the registry is not read when the settings already decide.
  return !FIgnoreProxy && !UseUserProxy() && GetSysProxy().Enable();
}

QString TKelt2LIBInternetSettings::PasswordAccount() const {
  // The entry's name depends on address and user, as in "proxy host1:8080 user1", so changing
  // either leads to another entry.
  return QStringLiteral("proxy %1 %2")
      .arg(HostPort(FProxy.FAddressHTTP, FProxy.FPortHTTP), UserName);
}

void TKelt2LIBInternetSettings::Assign(const TKelt2LIBInternetSettings& other) {
  WSDLLocation = other.WSDLLocation;
  WSDLService = other.WSDLService;
  WSDLPort = other.WSDLPort;
  UserName = other.UserName;
  Password = other.Password;
  FProxy = other.FProxy;
  FUseUserProxy = other.FUseUserProxy;
  FIgnoreProxy = other.FIgnoreProxy;
  // The flag tells about this object's own SetAsString, so it is not copied; OnChange is not
  // copied either.
  FPasswordMovedFromText = false;
  if (OnChange) OnChange();
}

void TKelt2LIBInternetSettings::SavePassword() const {
  if (Password.isEmpty())
    SecretStore().Remove(PasswordAccount());
  else
    SecretStore().Store(PasswordAccount(), Password);
}

QByteArray TKelt2LIBInternetSettings::asString() const {
  const QStringList lines = {
      QStringLiteral("WSDLLocation=") + WSDLLocation,
      QStringLiteral("WSDLService=") + WSDLService,
      QStringLiteral("WSDLPort=") + WSDLPort,
      QStringLiteral("Proxy=") + FProxy.AsText(),
      QStringLiteral("UserName=") + UserName,
      // The password lives in the keyring; the line stays for older readers.
      QStringLiteral("Password="),
  };
  QStringList all = lines;
  // Written only when set, since a missing line reads back as false.
  if (FUseUserProxy) all << QStringLiteral("UseUserProxy=1");
  if (FIgnoreProxy) all << QStringLiteral("IgnoreProxy=1");
  return StrToHexOrBase64(all.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), false);
}

void TKelt2LIBInternetSettings::SetAsString(const QByteArray& text) {
  QString plain;
  try {
    plain = HexOrBase64ToStr(text.trimmed(), false);
  } catch (const vaxo::Exception&) {
    // A text that cannot be decoded loads as empty settings instead of failing.
    plain.clear();
  }
  QStringList lines = plain.split(QLatin1Char('\n'));
  // Removing the trailing carriage return lets lines end in LF or CRLF.
  for (QString& line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  }
  WSDLLocation = LineValue(lines, QStringLiteral("WSDLLocation"));
  WSDLService = LineValue(lines, QStringLiteral("WSDLService"));
  WSDLPort = LineValue(lines, QStringLiteral("WSDLPort"));
  // A fresh address is needed because SetAsText leaves the https pair alone when the text holds a
  // single address.
  FProxy = THTTPAddress::Create(true);
  FProxy.SetAsText(LineValue(lines, QStringLiteral("Proxy")));
  UserName = LineValue(lines, QStringLiteral("UserName"));
  const QString inText = LineValue(lines, QStringLiteral("Password"));
  FUseUserProxy = LineValue(lines, QStringLiteral("UseUserProxy")) == QLatin1String("1");
  FIgnoreProxy = LineValue(lines, QStringLiteral("IgnoreProxy")) == QLatin1String("1");
  FPasswordMovedFromText = !inText.isEmpty();
  // PasswordAccount uses FProxy and UserName, so both must be read before this point. Without a
  // user name the keyring is not asked.
  if (FPasswordMovedFromText) {
    Password = inText;
    SecretStore().Store(PasswordAccount(), Password);
  } else if (!UserName.isEmpty()) {
    Password = SecretStore().Lookup(PasswordAccount()).value_or(QString());
  } else {
    Password.clear();
  }
  if (OnChange) OnChange();
}

namespace {

// Loads a stored text; when it still held a password, the clean text.
std::optional<QByteArray> Cleaned(const QByteArray& text) {
  // No value means that the text can stay as it is; otherwise SetAsString has already put the
  // password into the keyring.
  if (text.isEmpty()) return std::nullopt;
  TKelt2LIBInternetSettings settings;
  settings.SetAsString(text);
  if (!settings.PasswordMovedFromText()) return std::nullopt;
  return settings.asString();
}

}  // namespace

QByteArray LoadStoredInternetSettingsText(TApliParams* params) {
  TRegistrySettingsStore orvex(vaxo::RegistryHive::CurrentUser, QString::fromLatin1(kOrvexPIKey),
                               true);
  QByteArray fromRegistry = orvex
                                .ReadString(QString::fromLatin1(kInternetSection),
                                            QString::fromLatin1(kInternetSettingsValue), QString())
                                .toLatin1();
  if (const std::optional<QByteArray> clean = Cleaned(fromRegistry)) {
    fromRegistry = *clean;
    orvex.WriteString(QString::fromLatin1(kInternetSection),
                      QString::fromLatin1(kInternetSettingsValue), QString::fromLatin1(*clean));
    try {
      orvex.Commit();
    } catch (const vaxo::Exception&) {
      // The keyring holds the password now; the text is cleaned next time.
    }
  }
  QByteArray fromStore;
  if (params != nullptr) {
    fromStore = params->GetParam(QString::fromLatin1(kInternetSettingsParam)).toString().toLatin1();
    if (const std::optional<QByteArray> clean = Cleaned(fromStore)) {
      fromStore = *clean;
      params->SetParam(QString::fromLatin1(kInternetSettingsParam), QString::fromLatin1(*clean));
      try {
        params->Save();
      } catch (const vaxo::Exception&) {
        // As above: cleaned again at the next start.
      }
    }
  }
  // The registry text wins when it is not empty, though the stored copy has been cleaned as well.
  return fromRegistry.isEmpty() ? fromStore : fromRegistry;
}

void StoreInternetSettingsText(TApliParams* params, const QByteArray& text) {
  if (params != nullptr) {
    params->SetParam(QString::fromLatin1(kInternetSettingsParam), QString::fromLatin1(text));
  }
  TRegistrySettingsStore orvex(vaxo::RegistryHive::CurrentUser, QString::fromLatin1(kOrvexPIKey),
                               true);
  orvex.WriteString(QString::fromLatin1(kInternetSection),
                    QString::fromLatin1(kInternetSettingsValue), QString::fromLatin1(text));
  // A failure here goes up to the caller, after the parameter has been set in params.
  orvex.Commit();
}

}  // namespace app

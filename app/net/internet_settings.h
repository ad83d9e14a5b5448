#pragma once
// The user's choice of how the program reaches the internet (no proxy, the
// system's proxy, or a proxy of its own with a login), shared by the options
// page, the update query and the downloads as one packed text.
//
// The packed text keeps its "Password=" line but always leaves it empty: the
// password is kept in the keyring (app/net/keyring) under the proxy and user
// name, and found there again when a text is loaded. A text of an older
// version that still carries a password moves it to the keyring on loading
// (PasswordMovedFromText tells the owner of the text to write it again).
#include <QByteArray>
#include <QString>
#include <functional>

namespace app {

class TApliParams;

struct THTTPAddress {
  QString FPortHTTP;
  QString FAddressHTTP;
  bool FEnable = false;
  QString FAddressHTTPS;
  QString FPortHTTPS;
  bool FSameSettings = false;

  static THTTPAddress Create(bool sameSettings) {
    THTTPAddress address;
    address.FSameSettings = sameSettings;
    return address;
  }
  bool Enable() const { return FEnable; }
  void SetEnable(bool value) { FEnable = value; }

  // host[":" port] with the same settings, else
  // "http=" host[":" port] ";" "https=" host[":" port].
  QString AsText() const;
  // The format of the system's proxy-server setting: without "http=" the
  // text serves both protocols; otherwise ";"-separated "http=" and
  // "https=" items.
  void SetAsText(const QString& text);
};

// The registry key and values of the system's proxy setting.
inline constexpr char kSystemProxyKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

class TKelt2LIBInternetSettings {
 public:
  TKelt2LIBInternetSettings() : FProxy(THTTPAddress::Create(true)) {}

  QString WSDLLocation;
  QString WSDLService;
  QString WSDLPort;
  QString UserName;
  QString Password;

  // A copy of the own proxy, with Enable set to the effective UseUserProxy.
  THTTPAddress GetProxy() const;
  void SetProxy(const THTTPAddress& proxy) { FProxy = proxy; }
  // Read from the current user's registry on every call; where it has no
  // "ProxyEnable" value, from the environment's http_proxy and https_proxy.
  static THTTPAddress GetSysProxy();

  // True only when chosen and IgnoreProxy is not.
  bool UseUserProxy() const { return FUseUserProxy && !FIgnoreProxy; }
  bool StoredUseUserProxy() const { return FUseUserProxy; }
  void SetUseUserProxy(bool value) { FUseUserProxy = value; }
  bool IgnoreProxy() const { return FIgnoreProxy; }
  void SetIgnoreProxy(bool value) { FIgnoreProxy = value; }
  bool IsSysProxy() const;

  // The packed text. It never holds the password, which stays in the
  // keyring (SavePassword) or in this object (Assign carries it).
  QByteArray asString() const;
  // Loads a packed text; one that cannot be unpacked loads as empty
  // settings. Raises OnChange afterwards.
  void SetAsString(const QByteArray& text);
  // The text last loaded held a password (now moved to the keyring).
  bool PasswordMovedFromText() const { return FPasswordMovedFromText; }

  std::function<void()> OnChange;

  // Takes every setting of `other`, the password too, without the keyring;
  // raises OnChange afterwards.
  void Assign(const TKelt2LIBInternetSettings& other);
  // Keeps the password of the login in the keyring when the settings are
  // saved; an emptied password leaves the keyring too.
  void SavePassword() const;

  // The keyring account of the login of the own proxy.
  QString PasswordAccount() const;

 private:
  THTTPAddress FProxy;
  bool FUseUserProxy = false;
  bool FIgnoreProxy = false;
  bool FPasswordMovedFromText = false;
};

// The settings text of the program: the registry value "Settings" of
// "Software\OrvexPI\Internet" when set, else "Internet_Settings" of the
// settings store. A text that still carries a password is written back
// without it, in both places, once the password is in the keyring.
QByteArray LoadStoredInternetSettingsText(TApliParams* params);
// Writes the text in both places (the store is saved by its owner). Throws
// vaxo::Exception when the registry cannot be written.
void StoreInternetSettingsText(TApliParams* params, const QByteArray& text);

inline constexpr char kOrvexPIKey[] = "Software\\OrvexPI";
inline constexpr char kInternetSection[] = "Internet";
inline constexpr char kInternetSettingsValue[] = "Settings";
inline constexpr char kInternetSettingsParam[] = "Internet_Settings";

}  // namespace app

#include "app/net/internet_settings.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "app/framework/settings/settings_stores.h"
#include "app/framework/util/text/encodings.h"
#include "app/net/https_client.h"
#include "app/net/keyring/libsecret_keyring.h"
#include "app/net/keyring/secret_store.h"
#include "net_test_fixture.h"
#include "shared/registry.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::NetTest;
using testing::Q;

// The packed text read back with zlib itself: Base64, then one zlib stream
// of UTF-16LE.
QString Unpack(const QByteArray& packed) {
  const QByteArray z = QByteArray::fromBase64(packed);
  QByteArray out(1 << 16, '\0');
  uLongf size = static_cast<uLongf>(out.size());
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                 reinterpret_cast<const Bytef*>(z.constData()),
                 static_cast<uLong>(z.size())) != Z_OK) {
    return QStringLiteral("<not a zlib stream>");
  }
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(out.constData()),
                            static_cast<qsizetype>(size / 2));
}

QByteArray Pack(const QString& lines) { return StrToHexOrBase64(lines, false); }

void SetSystemProxy(std::optional<int> enable, const char* server) {
  vaxo::Registry registry(vaxo::RegistryHive::CurrentUser);
  if (enable) registry.WriteInteger(kSystemProxyKey, "ProxyEnable", *enable);
  if (server != nullptr) registry.WriteString(kSystemProxyKey, "ProxyServer", server);
  ASSERT_TRUE(registry.Flush());
}

TEST(HTTPAddressTest, TextFormsBothWays) {
  struct Row {
    const char* host;
    const char* port;
    const char* hostS;
    const char* portS;
    bool same;
    const char* text;
  };
  const Row rows[] = {
      {"proxy", "8080", "", "", true, "proxy:8080"},
      {"proxy", "", "", "", true, "proxy"},
      {"a", "1", "b", "2", false, "http=a:1;https=b:2"},
      {"a", "", "b", "2", false, "http=a;https=b:2"},
  };
  for (const Row& row : rows) {
    THTTPAddress address = THTTPAddress::Create(row.same);
    address.FAddressHTTP = Q(row.host);
    address.FPortHTTP = Q(row.port);
    address.FAddressHTTPS = Q(row.hostS);
    address.FPortHTTPS = Q(row.portS);
    EXPECT_EQ(address.AsText(), Q(row.text));
    THTTPAddress parsed;
    parsed.SetAsText(Q(row.text));
    EXPECT_EQ(parsed.FAddressHTTP, Q(row.host)) << row.text;
    EXPECT_EQ(parsed.FPortHTTP, Q(row.port)) << row.text;
    EXPECT_EQ(parsed.FSameSettings, row.same) << row.text;
    if (!row.same) {
      EXPECT_EQ(parsed.FAddressHTTPS, Q(row.hostS));
      EXPECT_EQ(parsed.FPortHTTPS, Q(row.portS));
    }
  }
}

TEST(HTTPAddressTest, PlainTextKeepsTheHttpsFields) {
  THTTPAddress address;
  address.FAddressHTTPS = Q("stary");
  address.SetAsText(Q("host:81"));
  EXPECT_EQ(address.FAddressHTTPS, Q("stary"));
  EXPECT_TRUE(address.FSameSettings);
}

class InternetSettingsTest : public NetTest {};

TEST_F(InternetSettingsTest, TextFormHasItsLinesAndNoPassword) {
  TKelt2LIBInternetSettings settings;
  settings.WSDLLocation = Q("loc");
  settings.WSDLService = Q("svc");
  settings.WSDLPort = Q("prt");
  THTTPAddress proxy = THTTPAddress::Create(true);
  proxy.FAddressHTTP = Q("proxy.firma.pl");
  proxy.FPortHTTP = Q("3128");
  settings.SetProxy(proxy);
  settings.UserName = Q("jan");
  settings.Password = Q("tajne hasło");
  settings.SetUseUserProxy(true);
  const QByteArray text = settings.asString();
  EXPECT_EQ(Unpack(text), Q("WSDLLocation=loc\r\nWSDLService=svc\r\nWSDLPort=prt\r\n"
                            "Proxy=proxy.firma.pl:3128\r\nUserName=jan\r\nPassword=\r\n"
                            "UseUserProxy=1\r\n"));
  EXPECT_FALSE(text.contains("tajne"));
  // Making the text leaves the keyring alone; saving hands the password
  // over, and it comes back with the text.
  EXPECT_EQ(secrets_->Lookup(settings.PasswordAccount()), std::nullopt);
  settings.SavePassword();
  EXPECT_EQ(secrets_->Lookup(settings.PasswordAccount()), Q("tajne hasło"));
  TKelt2LIBInternetSettings loaded;
  loaded.SetAsString(text);
  EXPECT_EQ(loaded.Password, Q("tajne hasło"));
  EXPECT_EQ(loaded.UserName, Q("jan"));
  EXPECT_EQ(loaded.GetProxy().FAddressHTTP, Q("proxy.firma.pl"));
  EXPECT_TRUE(loaded.GetProxy().Enable());
  EXPECT_FALSE(loaded.PasswordMovedFromText());
}

TEST_F(InternetSettingsTest, AnEmptiedPasswordStaysEmptyAfterTheNextLoad) {
  TKelt2LIBInternetSettings settings;
  THTTPAddress proxy = THTTPAddress::Create(true);
  proxy.FAddressHTTP = Q("proxy.firma.pl");
  proxy.FPortHTTP = Q("3128");
  settings.SetProxy(proxy);
  settings.SetUseUserProxy(true);
  settings.UserName = Q("jan");
  settings.Password = Q("stare hasło");
  settings.SavePassword();
  settings.Password.clear();
  const QByteArray text = settings.asString();
  settings.SavePassword();
  EXPECT_EQ(secrets_->Lookup(settings.PasswordAccount()), std::nullopt);
  TKelt2LIBInternetSettings loaded;
  loaded.SetAsString(text);
  EXPECT_EQ(loaded.UserName, Q("jan"));
  EXPECT_EQ(loaded.Password, QString());
}

TEST_F(InternetSettingsTest, AssignCarriesThePasswordWithoutTheKeyring) {
  TKelt2LIBInternetSettings settings;
  settings.UserName = Q("ola");
  settings.Password = Q("żółw");
  settings.SetUseUserProxy(true);
  int changes = 0;
  TKelt2LIBInternetSettings copy;
  copy.OnChange = [&changes] { ++changes; };
  copy.Assign(settings);
  EXPECT_EQ(copy.Password, Q("żółw"));
  EXPECT_EQ(copy.asString(), settings.asString());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(secrets_->Lookup(settings.PasswordAccount()), std::nullopt);
}

TEST_F(InternetSettingsTest, AnOldTextsPasswordMovesToTheKeyring) {
  const QByteArray old =
      Pack(Q("WSDLLocation=\r\nWSDLService=\r\nWSDLPort=\r\nProxy=p:8080\r\nUserName=ola\r\n"
             "Password=sekret\r\nUseUserProxy=1\r\n"));
  TKelt2LIBInternetSettings settings;
  settings.SetAsString(old);
  EXPECT_TRUE(settings.PasswordMovedFromText());
  EXPECT_EQ(settings.Password, Q("sekret"));
  EXPECT_EQ(secrets_->Lookup(settings.PasswordAccount()), Q("sekret"));
  EXPECT_FALSE(Unpack(settings.asString()).contains(Q("sekret")));
}

TEST_F(InternetSettingsTest, StoredTextsAreCleanedAndTheRegistryValueWins) {
  auto params = Params();
  params->SetParam(Q("Internet_Settings"),
                   QString::fromLatin1(Pack(Q("Proxy=z:1\r\nUserName=u\r\nPassword=p1\r\n"))));
  {
    TRegistrySettingsStore orvex(vaxo::RegistryHive::CurrentUser, Q("Software\\OrvexPI"), true);
    orvex.WriteString(Q("Internet"), Q("Settings"),
                      QString::fromLatin1(Pack(Q("Proxy=r:2\r\nUserName=w\r\nPassword=p2\r\n"))));
    orvex.Commit();
  }
  const QByteArray text = LoadStoredInternetSettingsText(params.get());
  TKelt2LIBInternetSettings loaded;
  loaded.SetAsString(text);
  EXPECT_EQ(loaded.GetProxy().FAddressHTTP, Q("r"));
  EXPECT_EQ(loaded.Password, Q("p2"));
  EXPECT_FALSE(loaded.PasswordMovedFromText());
  // Neither place holds a password any more, on disk too.
  TRegistrySettingsStore orvex(vaxo::RegistryHive::CurrentUser, Q("Software\\OrvexPI"), false);
  const QString inRegistry =
      Unpack(orvex.ReadString(Q("Internet"), Q("Settings"), QString()).toLatin1());
  EXPECT_TRUE(inRegistry.contains(Q("Password=\r\n"))) << inRegistry.toStdString();
  EXPECT_FALSE(inRegistry.contains(Q("p2")));
  auto reloaded = Params();
  const QString inStore = Unpack(reloaded->GetParam(Q("Internet_Settings")).toString().toLatin1());
  EXPECT_TRUE(inStore.contains(Q("UserName=u\r\nPassword=\r\n"))) << inStore.toStdString();
  EXPECT_EQ(secrets_->Lookup(Q("proxy z:1 u")), Q("p1"));
}

TEST_F(InternetSettingsTest, FlagsAreSetOnlyByTheValueOne) {
  struct Row {
    const char* lines;
    bool stored_use;
    bool use;
    bool ignore;
  };
  const Row rows[] = {
      {"Proxy=h:1\r\n", false, false, false},  // own proxy given, flag line missing
      {"Proxy=h:1\r\nUseUserProxy=yes\r\n", false, false, false},
      {"Proxy=h:1\r\nUseUserProxy=1\r\n", true, true, false},
      {"Proxy=h:1\r\nUseUserProxy=1\r\nIgnoreProxy=1\r\n", true, false, true},
  };
  for (const Row& row : rows) {
    TKelt2LIBInternetSettings settings;
    settings.SetAsString(Pack(Q(row.lines)));
    EXPECT_EQ(settings.StoredUseUserProxy(), row.stored_use) << row.lines;
    EXPECT_EQ(settings.UseUserProxy(), row.use) << row.lines;
    EXPECT_EQ(settings.IgnoreProxy(), row.ignore) << row.lines;
    // Without the own proxy in effect and no system proxy: a direct client.
    EXPECT_EQ(CreateHTTPSClient(&settings, true)->UsesProxy(), row.use) << row.lines;
  }
}

TEST_F(InternetSettingsTest, UndecodableTextLoadsEmptyAndRaisesOnChange) {
  TKelt2LIBInternetSettings settings;
  settings.UserName = Q("ktoś");
  settings.SetUseUserProxy(true);
  int changes = 0;
  settings.OnChange = [&changes] { ++changes; };
  settings.SetAsString("to nie jest*base64");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(settings.UserName.isEmpty());
  EXPECT_FALSE(settings.StoredUseUserProxy());
  EXPECT_FALSE(settings.IgnoreProxy());
}

TEST_F(InternetSettingsTest, SystemProxyChoosesItsHostByProtocol) {
  struct Row {
    std::optional<int> enable;
    const char* server;
    bool tls;
    const char* host;  // nullptr: no proxy
    int port;
  };
  const Row rows[] = {
      {1, "http=a:1;https=b:2", true, "b", 2},
      {1, "http=a:1;https=b:2", false, "a", 1},
      {1, "a:1", true, "a", 1},
      {1, "a:1", false, "a", 1},
      {0, "a:1", true, nullptr, 0},
      {std::nullopt, nullptr, true, nullptr, 0},
  };
  for (const Row& row : rows) {
    {
      vaxo::Registry registry(vaxo::RegistryHive::CurrentUser);
      registry.DeleteKey(kSystemProxyKey);
      ASSERT_TRUE(registry.Flush());
    }
    SetSystemProxy(row.enable, row.server);
    TKelt2LIBInternetSettings settings;  // neither own proxy nor IgnoreProxy
    EXPECT_EQ(settings.IsSysProxy(), row.host != nullptr);
    const auto client = CreateHTTPSClient(&settings, row.tls);
    if (row.host == nullptr) {
      EXPECT_FALSE(client->UsesProxy());
      continue;
    }
    ASSERT_TRUE(client->UsesProxy()) << row.server;
    EXPECT_EQ(client->Proxy().hostName(), Q(row.host)) << row.server << " tls " << row.tls;
    EXPECT_EQ(client->Proxy().port(), row.port) << row.server << " tls " << row.tls;
    EXPECT_TRUE(client->Proxy().user().isEmpty());
  }
  // IgnoreProxy wins over the system's proxy.
  SetSystemProxy(1, "a:1");
  TKelt2LIBInternetSettings ignoring;
  ignoring.SetIgnoreProxy(true);
  EXPECT_FALSE(CreateHTTPSClient(&ignoring, true)->UsesProxy());
}

TEST_F(InternetSettingsTest, WithoutTheRegistrySettingTheEnvironmentsProxyServes) {
  struct Row {
    const char* http;
    const char* https;
    bool tls;
    const char* host;  // nullptr: no proxy
    int port;
    bool same;
  };
  const Row rows[] = {
      {"http://a:1", "http://b:2/", true, "b", 2, false},
      {"http://a:1", "http://b:2/", false, "a", 1, false},
      {"a:1", nullptr, true, "a", 1, true},
      {nullptr, "b:2", false, "b", 2, true},
      {"a:1", "a:1", true, "a", 1, true},
      {nullptr, nullptr, true, nullptr, 0, false},
  };
  for (const Row& row : rows) {
    qunsetenv("http_proxy");
    qunsetenv("https_proxy");
    if (row.http != nullptr) qputenv("http_proxy", row.http);
    if (row.https != nullptr) qputenv("https_proxy", row.https);
    const std::string what = std::string(row.http ? row.http : "-") + " " +
                             (row.https ? row.https : "-") + (row.tls ? " tls" : "");
    const THTTPAddress system = TKelt2LIBInternetSettings::GetSysProxy();
    EXPECT_EQ(system.Enable(), row.host != nullptr) << what;
    TKelt2LIBInternetSettings settings;
    const auto client = CreateHTTPSClient(&settings, row.tls);
    if (row.host == nullptr) {
      EXPECT_FALSE(client->UsesProxy());
      continue;
    }
    EXPECT_EQ(system.FSameSettings, row.same) << what;
    ASSERT_TRUE(client->UsesProxy());
    EXPECT_EQ(client->Proxy().hostName(), Q(row.host)) << what;
    EXPECT_EQ(client->Proxy().port(), row.port) << what;
  }
  // A registry that says "no proxy" is obeyed.
  qputenv("http_proxy", "a:1");
  SetSystemProxy(0, nullptr);
  EXPECT_FALSE(TKelt2LIBInternetSettings::GetSysProxy().Enable());
  qunsetenv("http_proxy");
  qunsetenv("https_proxy");
}

TEST_F(InternetSettingsTest, OwnProxyClientCarriesTheLogin) {
  TKelt2LIBInternetSettings settings;
  THTTPAddress proxy = THTTPAddress::Create(false);
  proxy.FAddressHTTP = Q("h1");
  proxy.FPortHTTP = Q("81");
  proxy.FAddressHTTPS = Q("h2");
  proxy.FPortHTTPS = Q("82");
  settings.SetProxy(proxy);
  settings.SetUseUserProxy(true);
  settings.UserName = Q("jan");
  settings.Password = Q("pw");
  const auto tls = CreateHTTPSClient(&settings, true);
  EXPECT_EQ(tls->Proxy().hostName(), Q("h2"));
  EXPECT_EQ(tls->Proxy().port(), 82);
  EXPECT_EQ(tls->Proxy().user(), Q("jan"));
  EXPECT_EQ(tls->Proxy().password(), Q("pw"));
  const auto plain = CreateHTTPSClient(&settings, false);
  EXPECT_EQ(plain->Proxy().hostName(), Q("h1"));
  EXPECT_EQ(plain->Proxy().port(), 81);
}

// Where no keyring service answers, the password is kept for the running
// program only.
TEST(KeyringSecretStoreTest, WithoutAServiceKeepsTheSecretForTheSession) {
  const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vaxo-test-bus");
  {
    // The library itself is there (the setup installs it): what fails is
    // the service.
    EXPECT_TRUE(keyring::LibSecretLoaded());
    TKeyringSecretStore store;
    store.Store(Q("proxy h:1 jan"), Q("pw"));
    EXPECT_FALSE(store.Persistent());
    EXPECT_EQ(store.Lookup(Q("proxy h:1 jan")), Q("pw"));
    EXPECT_EQ(store.Lookup(Q("proxy h:1 ola")), std::nullopt);
    store.Remove(Q("proxy h:1 jan"));
    EXPECT_EQ(store.Lookup(Q("proxy h:1 jan")), std::nullopt);
  }
  if (saved.isNull()) {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  } else {
    qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
  }
}

}  // namespace
}  // namespace app

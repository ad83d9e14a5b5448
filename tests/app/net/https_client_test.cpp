#include "app/net/https_client.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "app/net/version_list.h"
#include "net_server_fixture.h"
#include "shared/exception.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::NetServerTest;
using testing::Q;
using testing::TestHttpsServer;
using testing::TestProxy;

class HttpsClientTest : public NetServerTest {
 protected:
  // The message a GET failed with; empty when it did not fail.
  static QString FailureOf(TMainElHTTPSClient& client, const QString& url) {
    QBuffer body;
    body.open(QIODevice::WriteOnly);
    try {
      client.Get(url, &body);
    } catch (const vaxo::Exception& e) {
      return QString::fromStdString(e.Message());
    }
    return {};
  }

  TKelt2LIBInternetSettings OwnProxy(quint16 port, const QString& user, const QString& password) {
    TKelt2LIBInternetSettings settings;
    THTTPAddress proxy = THTTPAddress::Create(true);
    proxy.FAddressHTTP = Q("127.0.0.1");
    proxy.FPortHTTP = QString::number(port);
    settings.SetProxy(proxy);
    settings.SetUseUserProxy(true);
    settings.UserName = user;
    settings.Password = password;
    return settings;
  }
};

// DOS date 2019-04-15: 39*512 + 4*32 + 15 = 20111, times 65536 = 1317994496;
// 2019-03-01: 20065 * 65536 = 1314979840.
TEST_F(HttpsClientTest, VersionListIsReadAndCompared) {
  // The list is compared with the version the program was built with: that
  // one is not offered, the two later ones are.
  const QString running = RunningProgramVersion();
  ASSERT_FALSE(running.isEmpty());
  const QByteArray text = Q("wersja,plik,opis,data,app,sha256\r\n"
                            "%1,https://s/5.exe,Stara,1314979840,Vaxo2018NG,\r\n"
                            "9999.0.0.7,https://s/7.exe,Poprawki ąę,1317994496,Vaxo2018NG,ab12\r\n"
                            "9999.0.0.6,https://s/6.exe,Nowe druki,1314979840,Vaxo2018NG,\r\n")
                              .arg(running)
                              .toUtf8();
  server_->routes[Q("/external/ask.php")].body = Compress(text);
  TListVersions list;
  const bool read = GetVersionList(Q("VAXO2018NG"), QString(), list, Direct());
  ASSERT_TRUE(read);
  EXPECT_EQ(server_->requests,
            QStringList{Q("/external/ask.php?ask=4&p1=VAXO2018NG&p2=0&arch=zip&ID=%22%22")});
  EXPECT_EQ(list.Filtr().FromVersion, running);
  list.Filtruj();
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetItems(0).wersja, Q("9999.0.0.7"));
  EXPECT_EQ(list.GetItems(0).opis, Q("Poprawki ąę"));
  EXPECT_EQ(list.GetItems(0).data, Q("2019-04-15"));
  EXPECT_EQ(list.GetItems(0).sha256, Q("ab12"));
  EXPECT_EQ(list.GetItems(1).wersja, Q("9999.0.0.6"));
}

TEST_F(HttpsClientTest, EmptyOrErrorAnswersLeaveTheListAlone) {
  struct Row {
    int status;
    QByteArray body;
  };
  const Row rows[] = {
      {200, Compress(QByteArray())},
      {404, Compress("1.0.0.9,u,o,1314979840,A")},  // a list sent with an error status
      {200, QByteArray("no zlib here")},
  };
  for (const Row& row : rows) {
    testing::TestRoute route;
    route.status = row.status;
    route.reason = row.status == 200 ? "OK" : "Not Found";
    route.body = row.body;
    server_->routes[Q("/external/ask.php")] = route;
    TListVersions list;
    list.SetAsString(Q("poprzednia"));
    EXPECT_FALSE(GetVersionList(Q("VAXO2018NG"), QString(), list, Direct())) << row.status;
    EXPECT_EQ(list.MainText(), Q("poprzednia"));
  }
}

TEST_F(HttpsClientTest, TextGetGivesTheBodyOnlyFor200) {
  server_->routes[Q("/a")].body = Q("treść").toUtf8();
  auto client = CreateHTTPSClientFromText(Direct(), true);
  EXPECT_EQ(client->Get(server_->Url(Q("/a"))), Q("treść"));
  EXPECT_EQ(client->ResponseCode(), 200);
  EXPECT_EQ(client->Get(server_->Url(Q("/brak"))), QString());
  EXPECT_EQ(client->ResponseCode(), 404);
  // The stream form hands over the body whatever the status.
  QBuffer body;
  body.open(QIODevice::WriteOnly);
  EXPECT_EQ(client->Get(server_->Url(Q("/brak")), &body), 404);
  EXPECT_EQ(body.data(), QByteArray("<html>no such page</html>"));
}

TEST_F(HttpsClientTest, CertificateOfAnotherHostIsRefused) {
  QString error;
  auto& certs = Certificates(&error);
  TestHttpsServer other(certs.OtherCertFile(), certs.OtherKeyFile());
  ASSERT_TRUE(other.Start());
  other.routes[Q("/a")].body = "tajne dane";
  auto client = CreateHTTPSClientFromText(Direct(), true);
  const QString message =
      Q("Wystąpił problem \"Identity mismatch\" z certyfikatem strony 127.0.0.1.");
  EXPECT_EQ(FailureOf(*client, other.Url(Q("/a"))), message);
  EXPECT_TRUE(other.requests.isEmpty());
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, message);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("Uwaga!"));
  // The update query refuses it silently (its caller reports).
  SetUpdateServerUrlOverride(QUrl(other.Url(QString())));
  TListVersions list;
  EXPECT_FALSE(GetVersionList(Q("VAXO2018NG"), QString(), list, Direct()));
}

TEST_F(HttpsClientTest, AuthorityOutsideTheTrustStoreIsRefused) {
  SetExtraCaFileOverride(QString());
  server_->routes[Q("/a")].body = "x";
  auto client = CreateHTTPSClientFromText(Direct(), true);
  EXPECT_EQ(FailureOf(*client, server_->Url(Q("/a"))),
            Q("Wystąpił problem \"Unknown CA\" z certyfikatem strony 127.0.0.1."));
  EXPECT_TRUE(server_->requests.isEmpty());
}

// Every host is checked, "test-" hosts too; the message lists the reasons
// in their fixed order.
TEST_F(HttpsClientTest, CertificateMessageNamesTheReasonsInOrder) {
  QList<QSslError> errors{QSslError(QSslError::HostNameMismatch)};
  EXPECT_EQ(CertificateProblemMessage(errors, Q("TEST-serwer")),
            Q("Wystąpił problem \"Identity mismatch\" z certyfikatem strony TEST-serwer."));
  errors = {QSslError(QSslError::HostNameMismatch), QSslError(QSslError::CertificateExpired),
            QSslError(QSslError::SelfSignedCertificate)};
  EXPECT_EQ(
      CertificateProblemMessage(errors, Q("h")),
      Q("Wystąpił problem \"Expiried, Unknown CA, Identity mismatch\" z certyfikatem strony h."));
}

TEST_F(HttpsClientTest, ProxyWithLoginTunnelsTheRequest) {
  TestProxy proxy(Q("jan"), Q("tajne"));
  ASSERT_TRUE(proxy.Start());
  server_->routes[Q("/a")].body = "przez proxy";
  const TKelt2LIBInternetSettings settings = OwnProxy(proxy.Port(), Q("jan"), Q("tajne"));
  auto client = CreateHTTPSClient(&settings, true);
  EXPECT_EQ(client->Get(server_->Url(Q("/a"))), Q("przez proxy"));
  EXPECT_EQ(proxy.tunnels, 1);
  EXPECT_TRUE(login_.prompts.isEmpty());
}

TEST_F(HttpsClientTest, ProxyWithoutLoginAsksForIt) {
  TestProxy proxy(Q("jan"), Q("tajne"));
  ASSERT_TRUE(proxy.Start());
  server_->routes[Q("/a")].body = "przez proxy";
  login_.confirm = true;
  login_.login = Q("jan");
  login_.password = Q("tajne");
  const TKelt2LIBInternetSettings settings = OwnProxy(proxy.Port(), QString(), QString());
  auto client = CreateHTTPSClient(&settings, true);
  EXPECT_EQ(client->Get(server_->Url(Q("/a"))), Q("przez proxy"));
  EXPECT_EQ(login_.prompts,
            QStringList{Q("Wpisz dane dostępu do serwera proxy: 127.0.0.1:%1").arg(proxy.Port())});
  EXPECT_EQ(THTTPAuth::Instance().login, Q("jan"));
  EXPECT_EQ(proxy.tunnels, 1);
}

TEST_F(HttpsClientTest, RefusedProxyLoginFailsAndIsForgotten) {
  TestProxy proxy(Q("jan"), Q("tajne"));
  ASSERT_TRUE(proxy.Start());
  server_->routes[Q("/a")].body = "x";
  THTTPAuth::Instance().SetSerwer(Q("127.0.0.1"));
  THTTPAuth::Instance().SetPort(QString::number(proxy.Port()));
  THTTPAuth::Instance().login = Q("stary");
  THTTPAuth::Instance().password = Q("zły");
  login_.confirm = false;
  const TKelt2LIBInternetSettings settings = OwnProxy(proxy.Port(), QString(), QString());
  auto client = CreateHTTPSClient(&settings, true);
  EXPECT_EQ(FailureOf(*client, server_->Url(Q("/a"))),
            Q("HTTP/1.1 407 Proxy Authentication Required"));
  EXPECT_EQ(proxy.tunnels, 0);
  EXPECT_GE(proxy.refused, 1);
  EXPECT_TRUE(THTTPAuth::Instance().login.isEmpty());
  EXPECT_TRUE(server_->requests.isEmpty());
}

}  // namespace
}  // namespace app

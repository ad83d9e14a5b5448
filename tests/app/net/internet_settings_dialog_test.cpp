#include "app/net/internet_settings_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <vector>

#include "app/framework/settings/settings_stores.h"
#include "app/framework/util/text/encodings.h"
#include "app/framework/windows/orvex_application.h"
#include "app/net/https_client.h"
#include "app/net/internet_params_frame.h"
#include "net_test_fixture.h"
#include "shared/registry.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::NetTest;
using testing::Q;

QString Plain(const QByteArray& packed) { return HexOrBase64ToStr(packed, false); }

std::optional<std::string> RegistrySettings() {
  return vaxo::Registry(vaxo::RegistryHive::CurrentUser)
      .ReadString("Software\\OrvexPI\\Internet", "Settings");
}

class InternetSettingsDialogTest : public NetTest {
 protected:
  // Runs `act` on the settings dialog when the frame opens it through the
  // dialog service; the dialog ends as `act` leaves it.
  void WhenDialogOpens(const std::function<void(TKelt2LIBInternetSettingsForm&)>& act) {
    dialogs_->AnswerDialog([act](QDialog& dialog) {
      auto* form = qobject_cast<TKelt2LIBInternetSettingsForm*>(&dialog);
      if (form == nullptr) {
        ADD_FAILURE() << "the settings dialog is not open";
        return int(QDialog::Rejected);
      }
      act(*form);
      return form->result();
    });
  }
};

// Like every window of the program, the dialog reports its creation to the
// application and, when shown, keeps at least half of itself on the screen.
TEST_F(InternetSettingsDialogTest, IsOneOfTheProgramsWindows) {
  std::vector<QObject*> created;
  OrvexApplication()->SetOnFormCreate([&created](QObject* sender) { created.push_back(sender); });
  {
    TKelt2LIBInternetSettingsForm form;
    form.SetInternetSettings(nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    form.move(area.right() + 200, area.bottom() + 300);
    form.show();
    EXPECT_EQ(created, std::vector<QObject*>{&form});
    const QRect inside = QRect(form.pos(), form.size()).intersected(area);
    EXPECT_GE(2 * inside.width(), form.width());
    EXPECT_GE(2 * inside.height(), form.height());
  }
  OrvexApplication()->SetOnFormCreate(nullptr);
}

TEST_F(InternetSettingsDialogTest, NoProxyIsRememberedAndGivesADirectClient) {
  TKelt2LIBInternetSettingsForm form;
  TKelt2LIBInternetSettings start;
  start.SetUseUserProxy(true);
  form.SetInternetSettings(&start);
  EXPECT_TRUE(form.RBSetProxyApp->isChecked());
  form.RBNoProxy->click();
  EXPECT_TRUE(form.RBNoProxy->isChecked());
  EXPECT_FALSE(form.LEAdresHTTP->isEnabled());
  EXPECT_TRUE(form.cb_SameSettings->isChecked());
  form.BZapamietaj->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  const QString text = Plain(form.InternetSettings().asString());
  EXPECT_TRUE(text.contains(Q("\r\nUseUserProxy=1\r\nIgnoreProxy=1\r\n"))) << text.toStdString();
  EXPECT_FALSE(CreateHTTPSClient(&form.InternetSettings(), true)->UsesProxy());
}

TEST_F(InternetSettingsDialogTest, OwnProxyControlsFollowTheChoices) {
  TKelt2LIBInternetSettingsForm form;
  form.SetInternetSettings(nullptr);
  EXPECT_TRUE(form.RBProxySystem->isChecked());
  EXPECT_FALSE(form.GBDodatkowe->isEnabled());
  form.RBSetProxyApp->click();
  EXPECT_TRUE(form.LEAdresHTTP->isEnabled());
  EXPECT_TRUE(form.GBDodatkowe->isEnabled());
  // Same settings as http (the default): the https edits are off.
  EXPECT_TRUE(form.cb_SameSettings->isChecked());
  EXPECT_FALSE(form.LEAdresHTTPS->isEnabled());
  form.LEAdresHTTP->setText(Q("proxy.firma.pl"));
  form.LEPortHTTP->setText(Q("3128"));
  form.cb_SameSettings->click();
  EXPECT_TRUE(form.LEAdresHTTPS->isEnabled());
  // What was typed survives the refill after the choice.
  EXPECT_EQ(form.LEAdresHTTP->text(), Q("proxy.firma.pl"));
  form.LEAdresHTTPS->setText(Q("tls.firma.pl"));
  form.LEPortHTTPS->setText(Q("3129"));
  form.LEUser->setText(Q("jan"));
  form.LEPass->setText(Q("tajne"));
  EXPECT_EQ(form.LEPass->echoMode(), QLineEdit::Password);
  form.BZapamietaj->click();
  const QString text = Plain(form.InternetSettings().asString());
  EXPECT_TRUE(
      text.contains(Q("Proxy=http=proxy.firma.pl:3128;https=tls.firma.pl:3129\r\n"
                      "UserName=jan\r\nPassword=\r\nUseUserProxy=1\r\n")))
      << text.toStdString();
  // The dialog keeps the password; the keyring gets it when the settings
  // are saved.
  EXPECT_EQ(form.InternetSettings().Password, Q("tajne"));
  EXPECT_EQ(secrets_->Lookup(form.InternetSettings().PasswordAccount()), std::nullopt);
  form.InternetSettings().SavePassword();
  EXPECT_EQ(secrets_->Lookup(form.InternetSettings().PasswordAccount()), Q("tajne"));
  // Loaded again from the text alone, the dialog shows the password from
  // the keyring.
  TKelt2LIBInternetSettings saved;
  saved.SetAsString(form.InternetSettings().asString());
  TKelt2LIBInternetSettingsForm again;
  again.SetInternetSettings(&saved);
  EXPECT_EQ(again.LEPass->text(), Q("tajne"));
  EXPECT_EQ(again.LEAdresHTTPS->text(), Q("tls.firma.pl"));
}

TEST_F(InternetSettingsDialogTest, SystemProxyIsShownButNotEditable) {
  {
    vaxo::Registry registry(vaxo::RegistryHive::CurrentUser);
    registry.WriteInteger(kSystemProxyKey, "ProxyEnable", 1);
    registry.WriteString(kSystemProxyKey, "ProxyServer", "http=a:1;https=b:2");
    ASSERT_TRUE(registry.Flush());
  }
  TKelt2LIBInternetSettingsForm form;
  form.SetInternetSettings(nullptr);
  EXPECT_TRUE(form.RBProxySystem->isChecked());
  EXPECT_EQ(form.LEAdresHTTP->text(), Q("a"));
  EXPECT_EQ(form.LEPortHTTPS->text(), Q("2"));
  EXPECT_FALSE(form.cb_SameSettings->isChecked());
  EXPECT_FALSE(form.LEAdresHTTP->isEnabled());
  EXPECT_TRUE(form.LEUser->text().isEmpty());
}

TEST_F(InternetSettingsDialogTest, FrameWithoutChangesWritesNothing) {
  auto params = Params();
  TFrame_InternetParams frame(nullptr, params.get());
  WhenDialogOpens([](TKelt2LIBInternetSettingsForm& form) { form.BZapamietaj->click(); });
  frame.Button1Click();
  EXPECT_FALSE(frame.InternetModify());
  EXPECT_FALSE(frame.OnUse());
  EXPECT_FALSE(RegistrySettings().has_value());
  EXPECT_FALSE(params->GetParam(Q("Internet_Settings")).isValid());
  // AutoUpdate was absent: undecided, and applying leaves it absent.
  EXPECT_EQ(frame.c_AutoUpdate->checkState(), Qt::PartiallyChecked);
  EXPECT_FALSE(params->GetParam(Q("AutoUpdate")).isValid());
}

TEST_F(InternetSettingsDialogTest, FrameStoresAChangedTextInBothPlaces) {
  auto params = Params();
  TFrame_InternetParams frame(nullptr, params.get());
  WhenDialogOpens([](TKelt2LIBInternetSettingsForm& form) {
    form.RBNoProxy->click();
    form.BZapamietaj->click();
  });
  frame.Button1Click();
  EXPECT_TRUE(frame.InternetModify());
  frame.OnUse();
  const QByteArray text = frame.InternetSettingsText();
  EXPECT_TRUE(Plain(text).contains(Q("IgnoreProxy=1")));
  EXPECT_EQ(RegistrySettings(), text.toStdString());
  EXPECT_EQ(params->GetParam(Q("Internet_Settings")).toString(), QString::fromLatin1(text));
}

TEST_F(InternetSettingsDialogTest, FrameCancelKeepsTheText) {
  auto params = Params();
  TFrame_InternetParams frame(nullptr, params.get());
  WhenDialogOpens([](TKelt2LIBInternetSettingsForm& form) {
    form.RBNoProxy->click();
    form.BAnuluj->click();
  });
  frame.Button1Click();
  EXPECT_FALSE(frame.InternetModify());
}

// The own proxy's login typed into the dialog; the password as given.
void TypeLogin(TKelt2LIBInternetSettingsForm& form, const QString& password) {
  form.RBSetProxyApp->click();
  form.LEAdresHTTP->setText(Q("proxy.firma.pl"));
  form.LEPortHTTP->setText(Q("3128"));
  form.LEUser->setText(Q("jan"));
  form.LEPass->setText(password);
}

QString AccountOf(const QByteArray& text) {
  TKelt2LIBInternetSettings settings;
  settings.SetAsString(text);
  return settings.PasswordAccount();
}

TEST_F(InternetSettingsDialogTest, ThePasswordReachesTheKeyringOnlyWhenThePageIsApplied) {
  auto params = Params();
  TFrame_InternetParams frame(nullptr, params.get());
  // A cancelled dialog writes nothing anywhere.
  WhenDialogOpens([](TKelt2LIBInternetSettingsForm& form) {
    TypeLogin(form, Q("pierwsze hasło"));
    form.BAnuluj->click();
  });
  frame.Button1Click();
  EXPECT_FALSE(frame.InternetModify());
  EXPECT_EQ(secrets_->Lookup(Q("proxy proxy.firma.pl:3128 jan")), std::nullopt);
  // Accepted, the password waits for the page to be applied.
  WhenDialogOpens([](TKelt2LIBInternetSettingsForm& form) {
    TypeLogin(form, Q("tajne hasło"));
    form.BZapamietaj->click();
  });
  frame.Button1Click();
  ASSERT_TRUE(frame.InternetModify());
  const QString account = AccountOf(frame.InternetSettingsText());
  EXPECT_EQ(account, Q("proxy proxy.firma.pl:3128 jan"));
  EXPECT_EQ(secrets_->Lookup(account), std::nullopt);
  // The dialog opened again shows the password not yet applied.
  WhenDialogOpens([](TKelt2LIBInternetSettingsForm& form) {
    EXPECT_EQ(form.LEPass->text(), Q("tajne hasło"));
    form.BAnuluj->click();
  });
  frame.Button1Click();
  frame.OnUse();
  EXPECT_EQ(secrets_->Lookup(account), Q("tajne hasło"));
}

TEST_F(InternetSettingsDialogTest, AnEmptiedPasswordIsGoneAfterTheNextLoad) {
  auto params = Params();
  {
    TFrame_InternetParams frame(nullptr, params.get());
    WhenDialogOpens([](TKelt2LIBInternetSettingsForm& form) {
      TypeLogin(form, Q("stare hasło"));
      form.BZapamietaj->click();
    });
    frame.Button1Click();
    frame.OnUse();
  }
  {
    TFrame_InternetParams frame(nullptr, params.get());
    WhenDialogOpens([](TKelt2LIBInternetSettingsForm& form) {
      EXPECT_EQ(form.LEPass->text(), Q("stare hasło"));
      form.LEPass->clear();
      form.BZapamietaj->click();
    });
    frame.Button1Click();
    ASSERT_TRUE(frame.InternetModify());
    frame.OnUse();
  }
  TFrame_InternetParams frame(nullptr, params.get());
  TKelt2LIBInternetSettings loaded;
  loaded.SetAsString(frame.InternetSettingsText());
  EXPECT_EQ(loaded.UserName, Q("jan"));
  EXPECT_EQ(loaded.Password, QString());
}

TEST_F(InternetSettingsDialogTest, FramePrefersTheRegistryValue) {
  auto params = Params();
  TKelt2LIBInternetSettings inStore;
  inStore.WSDLService = Q("ze-store");
  params->SetParam(Q("Internet_Settings"), QString::fromLatin1(inStore.asString()));
  TKelt2LIBInternetSettings inRegistry;
  inRegistry.WSDLService = Q("z-rejestru");
  StoreInternetSettingsText(nullptr, inRegistry.asString());
  TFrame_InternetParams frame(nullptr, params.get());
  EXPECT_EQ(frame.InternetSettingsText(), inRegistry.asString());
}

TEST_F(InternetSettingsDialogTest, UpdateChoicesLoadAndApply) {
  struct Row {
    QVariant auto_update;
    QVariant query;
    Qt::CheckState update_state;
    Qt::CheckState query_state;
    bool query_enabled;
  };
  const Row rows[] = {
      {1, 1, Qt::Unchecked, Qt::Unchecked, false},
      {2, 0, Qt::Checked, Qt::Checked, true},
      {2, 2, Qt::Checked, Qt::Checked, true},
      {0, 1, Qt::PartiallyChecked, Qt::Unchecked, false},
  };
  for (const Row& row : rows) {
    auto params = Params();
    params->SetParam(Q("AutoUpdate"), row.auto_update);
    params->SetParam(Q("AutoUpdateQuery"), row.query);
    TFrame_InternetParams frame(nullptr, params.get());
    EXPECT_EQ(frame.c_AutoUpdate->checkState(), row.update_state) << row.auto_update.toInt();
    EXPECT_EQ(frame.c_NoQuery->checkState(), row.query_state) << row.query.toInt();
    EXPECT_EQ(frame.c_NoQuery->isEnabled(), row.query_enabled);
    EXPECT_FALSE(frame.Modify());
  }
  // Unchecking the update check disables the question and is applied as 1.
  auto params = Params();
  params->SetParam(Q("AutoUpdate"), 2);
  params->SetParam(Q("AutoUpdateQuery"), 1);
  TFrame_InternetParams frame(nullptr, params.get());
  frame.c_AutoUpdate->click();  // checked -> unchecked
  EXPECT_EQ(frame.c_AutoUpdate->checkState(), Qt::Unchecked);
  EXPECT_FALSE(frame.c_NoQuery->isEnabled());
  EXPECT_TRUE(frame.OnUse());
  EXPECT_EQ(params->GetParam(Q("AutoUpdate")).toInt(), 1);
  EXPECT_EQ(params->GetParam(Q("AutoUpdateQuery")).toInt(), 1);
  frame.c_AutoUpdate->setCheckState(Qt::Checked);
  frame.c_NoQuery->setCheckState(Qt::Checked);
  frame.OnUse();
  EXPECT_EQ(params->GetParam(Q("AutoUpdate")).toInt(), 2);
  EXPECT_EQ(params->GetParam(Q("AutoUpdateQuery")).toInt(), 2);
}

}  // namespace
}  // namespace app

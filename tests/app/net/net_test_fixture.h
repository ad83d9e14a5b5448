#pragma once
// The surroundings every network test gets: a configuration folder of its
// own (registry hives, settings store), the proxy password kept in memory
// instead of the desktop keyring, a scripted proxy-login dialog, and the
// update server and extra authority pointed where the test says.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/folders.h"
#include "app/net/https_client.h"
#include "app/net/keyring/secret_store.h"
#include "app/net/net_config.h"
#include "shared/registry.h"

namespace app::testing {

// Answers the proxy-login dialog and records its prompts.
struct ScriptedLogin {
  QStringList prompts;
  bool confirm = false;
  QString login;
  QString password;
};

class ScriptedLoginForm : public IKelt2LIBLoginPasswordForm {
 public:
  explicit ScriptedLoginForm(ScriptedLogin* script) : script_(script) {}
  void SetPrompt(const QString& text) override { script_->prompts << text; }
  bool Execute(QString& login, QString& password) override {
    if (!script_->confirm) return false;
    login = script_->login;
    password = script_->password;
    return true;
  }

 private:
  ScriptedLogin* script_;
};

class NetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config_.isValid());
    // The machine's own proxy settings stay out of the tests.
    for (const char* name : kProxyVariables) {
      saved_env_.push_back(qgetenv(name));
      qunsetenv(name);
    }
    saved_xdg_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    vaxo::SetRegistryFolder("");
    ClearCachedFolders();
    auto secrets = std::make_unique<TSessionSecretStore>();
    secrets_ = secrets.get();
    previous_secrets_ = SetSecretStore(std::move(secrets));
    previous_login_ = SetLoginPasswordFormFactory(
        [this] { return std::make_unique<ScriptedLoginForm>(&login_); });
    SetExtraCaFileOverride(QString());
    SetUpdateServerUrlOverride(QUrl(QStringLiteral("https://127.0.0.1:1")));
    THTTPAuth::Instance().SetSerwer(QString());
    THTTPAuth::Instance().SetPort(QString());
  }

  void TearDown() override {
    SetUpdateServerUrlOverride(std::nullopt);
    SetExtraCaFileOverride(std::nullopt);
    SetLoginPasswordFormFactory(std::move(previous_login_));
    SetSecretStore(std::move(previous_secrets_));
    if (saved_xdg_.isNull()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", saved_xdg_);
    }
    ClearCachedFolders();
    for (std::size_t i = 0; i < saved_env_.size(); ++i) {
      if (!saved_env_[i].isNull()) qputenv(kProxyVariables[i], saved_env_[i]);
    }
  }

  static constexpr const char* kProxyVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy",
                                                    "HTTPS_PROXY"};

  // A settings store of the test's own configuration folder.
  static std::unique_ptr<TApliParams> Params() {
    auto params = std::make_unique<TApliParams>();
    params->SetKeyName(QStringLiteral("Software\\OrvexPI\\"));
    params->SetProductName(QString::fromLatin1(kProgramProductName));
    params->Load();
    return params;
  }

  QTemporaryDir config_;
  // Message boxes are answered by script and recorded.
  TScopedScriptedDialogs dialogs_;
  TSessionSecretStore* secrets_ = nullptr;
  ScriptedLogin login_;

 private:
  QByteArray saved_xdg_;
  std::vector<QByteArray> saved_env_;
  std::unique_ptr<TSecretStore> previous_secrets_;
  TLoginPasswordFormFactory previous_login_;
};

}  // namespace app::testing

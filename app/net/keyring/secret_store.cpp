#include "app/net/keyring/secret_store.h"

#include "app/net/keyring/libsecret_keyring.h"

namespace app {

void TSessionSecretStore::Store(const QString& account, const QString& secret) {
  secrets_[account] = secret;
}

std::optional<QString> TSessionSecretStore::Lookup(const QString& account) {
  const auto it = secrets_.find(account);
  if (it == secrets_.end()) return std::nullopt;
  return it->second;
}

void TSessionSecretStore::Remove(const QString& account) { secrets_.erase(account); }

void TKeyringSecretStore::Store(const QString& account, const QString& secret) {
  const std::optional<QString> known = session_.Lookup(account);
  if (known && *known == secret && persistent_) return;
  session_.Store(account, secret);
  if (unreachable_) return;
  std::string error;
  persistent_ = keyring::LibSecretStore(
      account.toStdString(), "Vaxo2018NG: " + account.toStdString(), secret.toStdString(), &error);
  unreachable_ = !persistent_;
}

std::optional<QString> TKeyringSecretStore::Lookup(const QString& account) {
  if (std::optional<QString> known = session_.Lookup(account)) return known;
  if (unreachable_) return std::nullopt;
  bool reached = false;
  const std::optional<std::string> found =
      keyring::LibSecretLookup(account.toStdString(), &reached);
  unreachable_ = !reached;
  if (!found) return std::nullopt;
  const QString secret = QString::fromStdString(*found);
  session_.Store(account, secret);
  return secret;
}

void TKeyringSecretStore::Remove(const QString& account) {
  session_.Remove(account);
  if (!unreachable_) keyring::LibSecretClear(account.toStdString());
}

namespace {

std::unique_ptr<TSecretStore>& Installed() {
  static std::unique_ptr<TSecretStore> store;
  return store;
}

}  // namespace

TSecretStore& SecretStore() {
  auto& store = Installed();
  if (!store) store = std::make_unique<TKeyringSecretStore>();
  return *store;
}

std::unique_ptr<TSecretStore> SetSecretStore(std::unique_ptr<TSecretStore> store) {
  std::unique_ptr<TSecretStore> previous = std::move(Installed());
  Installed() = std::move(store);
  return previous;
}

}  // namespace app

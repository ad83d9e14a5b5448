#pragma once
// Where the proxy password is kept, so that it never stands in the settings
// text: the desktop keyring where one runs, else the running program's
// memory only (the user is asked again in the next session). One store per
// process, which tests replace.
#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace app {

class TSecretStore {
 public:
  virtual ~TSecretStore() = default;
  // Keeps the secret of the account (replacing one it had).
  virtual void Store(const QString& account, const QString& secret) = 0;
  virtual std::optional<QString> Lookup(const QString& account) = 0;
  virtual void Remove(const QString& account) = 0;
  // True when the last secret stored outlives the program.
  virtual bool Persistent() const = 0;
};

// Secrets for the running program only.
class TSessionSecretStore : public TSecretStore {
 public:
  void Store(const QString& account, const QString& secret) override;
  std::optional<QString> Lookup(const QString& account) override;
  void Remove(const QString& account) override;
  bool Persistent() const override { return false; }

 private:
  std::map<QString, QString> secrets_;
};

// The desktop keyring (libsecret), with the running program's memory in
// front of it: what the keyring refuses stays in memory, and a secret once
// read is not asked of the keyring again.
class TKeyringSecretStore : public TSecretStore {
 public:
  void Store(const QString& account, const QString& secret) override;
  std::optional<QString> Lookup(const QString& account) override;
  void Remove(const QString& account) override;
  bool Persistent() const override { return persistent_; }

 private:
  TSessionSecretStore session_;
  bool persistent_ = false;
  // The keyring failed once: it is not asked again in this session.
  bool unreachable_ = false;
};

TSecretStore& SecretStore();
// Installs a store (nullptr: the keyring's again) and returns the previous.
std::unique_ptr<TSecretStore> SetSecretStore(std::unique_ptr<TSecretStore> store);

}  // namespace app

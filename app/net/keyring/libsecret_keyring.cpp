#include "app/net/keyring/libsecret_keyring.h"

#include <dlfcn.h>

#if VAXO_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace app::keyring {

#if VAXO_HAVE_LIBSECRET
namespace {

// The functions taken from the library; their types come from its headers,
// so a changed signature fails to build instead of failing at run time.
struct Api {
  decltype(&secret_password_store_sync) store = nullptr;
  decltype(&secret_password_lookup_sync) lookup = nullptr;
  decltype(&secret_password_clear_sync) clear = nullptr;
  decltype(&secret_password_free) free_password = nullptr;
  decltype(&g_error_free) error_free = nullptr;
};

template <typename F>
bool Resolve(void* handle, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(handle, name));
  return out != nullptr;
}

const Api* LoadApi() {
  static const Api* api = []() -> const Api* {
    // Only the library's versioned name, looked up on the system's paths:
    // nothing is ever loaded from the current folder.
    void* handle = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    static Api loaded;
    if (!Resolve(handle, "secret_password_store_sync", loaded.store) ||
        !Resolve(handle, "secret_password_lookup_sync", loaded.lookup) ||
        !Resolve(handle, "secret_password_clear_sync", loaded.clear) ||
        !Resolve(handle, "secret_password_free", loaded.free_password) ||
        !Resolve(handle, "g_error_free", loaded.error_free)) {
      dlclose(handle);
      return nullptr;
    }
    return &loaded;
  }();
  return api;
}

const SecretSchema* Schema() {
  static const SecretSchema schema = {
      "pl.orvex.Vaxo2018NG.ProxyPassword",
      SECRET_SCHEMA_NONE,
      {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr};
  return &schema;
}

std::string TakeError(const Api& api, GError* error) {
  if (error == nullptr) return {};
  std::string text = error->message != nullptr ? error->message : "";
  api.error_free(error);
  return text;
}

}  // namespace

bool LibSecretLoaded() { return LoadApi() != nullptr; }

bool LibSecretStore(const std::string& account, const std::string& label, const std::string& secret,
                    std::string* error) {
  const Api* api = LoadApi();
  if (api == nullptr) {
    if (error) *error = "libsecret-1.so.0 is not available";
    return false;
  }
  GError* failure = nullptr;
  const gboolean stored =
      api->store(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                 &failure, "account", account.c_str(), nullptr);
  const std::string reason = TakeError(*api, failure);
  if (error) *error = reason;
  return stored && reason.empty();
}

std::optional<std::string> LibSecretLookup(const std::string& account, bool* reached) {
  if (reached) *reached = false;
  const Api* api = LoadApi();
  if (api == nullptr) return std::nullopt;
  GError* failure = nullptr;
  gchar* found = api->lookup(Schema(), nullptr, &failure, "account", account.c_str(), nullptr);
  if (failure != nullptr) {
    TakeError(*api, failure);
    return std::nullopt;
  }
  if (reached) *reached = true;
  if (found == nullptr) return std::nullopt;
  std::string secret = found;
  api->free_password(found);
  return secret;
}

bool LibSecretClear(const std::string& account) {
  const Api* api = LoadApi();
  if (api == nullptr) return false;
  GError* failure = nullptr;
  api->clear(Schema(), nullptr, &failure, "account", account.c_str(), nullptr);
  return TakeError(*api, failure).empty();
}

#else

bool LibSecretLoaded() { return false; }
bool LibSecretStore(const std::string&, const std::string&, const std::string&,
                    std::string* error) {
  if (error) *error = "built without libsecret";
  return false;
}
std::optional<std::string> LibSecretLookup(const std::string&, bool* reached) {
  if (reached) *reached = false;
  return std::nullopt;
}
bool LibSecretClear(const std::string&) { return false; }

#endif

}  // namespace app::keyring

#pragma once
// The desktop keyring through libsecret, opened at run time: where the
// library or the keyring service is missing every call fails, and the
// caller keeps the secret for the running program instead. Kept free of Qt,
// since GLib's headers cannot share a translation unit with Qt's.
#include <optional>
#include <string>

namespace app::keyring {

// True when the library could be opened (the service may still be absent).
bool LibSecretLoaded();
// Stores the secret under the account; false with the reason in `error`
// when the keyring cannot take it.
bool LibSecretStore(const std::string& account, const std::string& label, const std::string& secret,
                    std::string* error);
// The secret of the account. `reached` tells whether the keyring answered
// (a missing secret then gives nothing with `reached` true).
std::optional<std::string> LibSecretLookup(const std::string& account, bool* reached);
// Removes the account's secret; false when the keyring could not be reached.
bool LibSecretClear(const std::string& account);

}  // namespace app::keyring

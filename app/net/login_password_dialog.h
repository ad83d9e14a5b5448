#pragma once
// The dialog that asks for the proxy login when none is known (the keyring
// had no password, or the proxy refused the one given).
#include <memory>

namespace app {

class IKelt2LIBLoginPasswordForm;

// The program's login dialog (a modal QDialog with a login and a masked
// password edit).
std::unique_ptr<IKelt2LIBLoginPasswordForm> CreateLoginPasswordDialog();

}  // namespace app

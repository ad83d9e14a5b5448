#pragma once
// The picker of public-benefit organisations the form modules open over a
// form's window. The window layer installs the dialog; without one nothing
// can be chosen.
#include <QString>
#include <functional>

class QWidget;

namespace app {

// Shows the modal picker "Wybór OPP dla 1% podatku" over Owner. True when
// the user chose an organisation, with its name and KRS number in the out
// texts; false, with both texts empty, when none was chosen.
using TOPPChooser = std::function<bool(QWidget* Owner, QString& Name, QString& KRS)>;
void SetOPPChooser(TOPPChooser Chooser);
bool ChooseOPP(QWidget* Owner, QString& Name, QString& KRS);

}  // namespace app

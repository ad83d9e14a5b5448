#pragma once
// The dialog in which the user chooses how the program reaches the
// internet: no proxy, the system's proxy, or a proxy of its own with a
// login.
#include "app/framework/windows/orvex_form.h"
#include "app/net/internet_settings.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace app {

class TKelt2LIBInternetSettingsForm : public TOrvexDialog {
  Q_OBJECT

 public:
  explicit TKelt2LIBInternetSettingsForm(QWidget* owner = nullptr);
  ~TKelt2LIBInternetSettingsForm() override;

  // Copies the settings in through their text; none loads empty settings.
  void SetInternetSettings(const TKelt2LIBInternetSettings* settings);
  TKelt2LIBInternetSettings& InternetSettings() { return FInternetSettings; }
  // Fills the controls from the settings.
  void UpdateControls();

  QRadioButton* RBNoProxy = nullptr;
  QRadioButton* RBProxySystem = nullptr;
  QRadioButton* RBSetProxyApp = nullptr;
  QLineEdit* LEAdresHTTP = nullptr;
  QLineEdit* LEPortHTTP = nullptr;
  QLineEdit* LEAdresHTTPS = nullptr;
  QLineEdit* LEPortHTTPS = nullptr;
  QCheckBox* cb_SameSettings = nullptr;
  QGroupBox* GBDodatkowe = nullptr;
  QLineEdit* LEUser = nullptr;
  QLineEdit* LEPass = nullptr;
  QPushButton* BZapamietaj = nullptr;
  QPushButton* BAnuluj = nullptr;

 private:
  void RadioClick();
  void SameSettingsClick();
  void ZapamietajClick();
  // What the user typed for the own proxy goes into the settings, so that
  // refilling the controls after a choice keeps it.
  void TakeProxyControls();

  TKelt2LIBInternetSettings FInternetSettings;
  bool FTrwaUpdateControls = false;
  QLabel* lAdresHTTP = nullptr;
  QLabel* lPortHTTP = nullptr;
  QLabel* lAdresHTTPs = nullptr;
  QLabel* lPortHTTPs = nullptr;
  QLabel* lUser = nullptr;
  QLabel* lPass = nullptr;
};

}  // namespace app

#pragma once
// The options page "Internet": whether the program looks for updates at
// start-up (and asks first), and the button to the connection settings.
#include <QByteArray>
#include <QFrame>
#include <QString>
#include <memory>
#include <optional>

class QCheckBox;
class QPushButton;

namespace app {

class TApliParams;
class TSettingsStore;

inline constexpr char kAutoUpdateParam[] = "AutoUpdate";
inline constexpr char kAutoUpdateQueryParam[] = "AutoUpdateQuery";

class TFrame_InternetParams : public QFrame {
  Q_OBJECT
  Q_PROPERTY(bool OnUse READ OnUse)

 public:
  // `params`: the settings store the page reads and writes (the program's
  // by default).
  explicit TFrame_InternetParams(QWidget* owner = nullptr, TApliParams* params = nullptr);
  ~TFrame_InternetParams() override;

  // Applies the page to the store and answers whether it was changed.
  bool OnUse();
  void UpdateControls();
  // Opens the connection settings dialog.
  void Button1Click();

  bool Modify() const { return FModify; }
  bool InternetModify() const { return FInternetModify; }
  const QByteArray& InternetSettingsText() const { return FInternetSettings; }

  QCheckBox* c_AutoUpdate = nullptr;
  QCheckBox* c_NoQuery = nullptr;
  QPushButton* Button1 = nullptr;

 private:
  void c_AutoUpdateClick();

  TApliParams* params_;
  QByteArray FInternetSettings;
  // The password the dialog was left with; it reaches the keyring only when
  // the page is applied.
  std::optional<QString> FPassword;
  bool FInternetModify = false;
  bool FModify = false;
};

}  // namespace app

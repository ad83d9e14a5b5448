#include "app/net/internet_settings_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace app {
namespace {

template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

TKelt2LIBInternetSettingsForm::TKelt2LIBInternetSettingsForm(QWidget* owner) : TOrvexDialog(owner) {
  setWindowTitle(QStringLiteral("Ustawienia połączenia internetowego"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  auto* page = new QWidget(tabs);
  tabs->addTab(page, QStringLiteral("Proxy"));
  auto* pageLayout = new QVBoxLayout(page);
  auto* group = new QGroupBox(QStringLiteral("Konfiguracja serwera proxy "), page);
  auto* grid = new QGridLayout(group);
  RBNoProxy = Named(new QRadioButton(QStringLiteral("Bez proxy"), group), "RBNoProxy");
  RBProxySystem =
      Named(new QRadioButton(QStringLiteral("Używaj systemowych ustawień proxy"), group),
            "RBProxySystem");
  RBSetProxyApp = Named(new QRadioButton(QStringLiteral("Ustaw serwer proxy dla aplikacji"), group),
                        "RBSetProxyApp");
  grid->addWidget(RBNoProxy, 0, 0, 1, 4);
  grid->addWidget(RBProxySystem, 1, 0, 1, 4);
  grid->addWidget(RBSetProxyApp, 2, 0, 1, 4);
  lAdresHTTP = Named(new QLabel(QStringLiteral("Adres http"), group), "lAdresHTTP");
  lPortHTTP = Named(new QLabel(QStringLiteral("Port http"), group), "lPortHTTP");
  lAdresHTTPs = Named(new QLabel(QStringLiteral("Adres https"), group), "lAdresHTTPs");
  lPortHTTPs = Named(new QLabel(QStringLiteral("Port https"), group), "lPortHTTPs");
  LEAdresHTTP = Named(new QLineEdit(group), "LEAdresHTTP");
  LEPortHTTP = Named(new QLineEdit(group), "LEPortHTTP");
  LEAdresHTTPS = Named(new QLineEdit(group), "LEAdresHTTPS");
  LEPortHTTPS = Named(new QLineEdit(group), "LEPortHTTPS");
  cb_SameSettings =
      Named(new QCheckBox(QStringLiteral("Tak samo jak dla http"), group), "cb_SameSettings");
  grid->addWidget(lAdresHTTP, 3, 0);
  grid->addWidget(LEAdresHTTP, 3, 1);
  grid->addWidget(lPortHTTP, 3, 2);
  grid->addWidget(LEPortHTTP, 3, 3);
  grid->addWidget(cb_SameSettings, 4, 1, 1, 3);
  grid->addWidget(lAdresHTTPs, 5, 0);
  grid->addWidget(LEAdresHTTPS, 5, 1);
  grid->addWidget(lPortHTTPs, 5, 2);
  grid->addWidget(LEPortHTTPS, 5, 3);
  GBDodatkowe = Named(new QGroupBox(QStringLiteral("Ustawienia dodatkowe"), group), "GBDodatkowe");
  auto* extra = new QGridLayout(GBDodatkowe);
  lUser = new QLabel(QStringLiteral("Nazwa użytkownika"), GBDodatkowe);
  lPass = new QLabel(QStringLiteral("Hasło"), GBDodatkowe);
  LEUser = Named(new QLineEdit(GBDodatkowe), "LEUser");
  LEPass = Named(new QLineEdit(GBDodatkowe), "LEPass");
  LEPass->setEchoMode(QLineEdit::Password);
  extra->addWidget(lUser, 0, 0);
  extra->addWidget(LEUser, 0, 1);
  extra->addWidget(lPass, 1, 0);
  extra->addWidget(LEPass, 1, 1);
  grid->addWidget(GBDodatkowe, 6, 0, 1, 4);
  pageLayout->addWidget(group);
  layout->addWidget(tabs);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BZapamietaj = Named(new QPushButton(QStringLiteral("Zapamiętaj"), this), "BZapamietaj");
  BAnuluj = Named(new QPushButton(QStringLiteral("Anuluj"), this), "BAnuluj");
  BZapamietaj->setDefault(true);
  buttons->addWidget(BZapamietaj);
  buttons->addWidget(BAnuluj);
  layout->addLayout(buttons);

  for (QRadioButton* radio : {RBNoProxy, RBProxySystem, RBSetProxyApp}) {
    connect(radio, &QRadioButton::clicked, this, &TKelt2LIBInternetSettingsForm::RadioClick);
  }
  connect(cb_SameSettings, &QCheckBox::clicked, this,
          &TKelt2LIBInternetSettingsForm::SameSettingsClick);
  connect(BZapamietaj, &QPushButton::clicked, this,
          &TKelt2LIBInternetSettingsForm::ZapamietajClick);
  connect(BAnuluj, &QPushButton::clicked, this, &QDialog::reject);
  FInternetSettings.OnChange = [this] { UpdateControls(); };
  UpdateControls();
}

TKelt2LIBInternetSettingsForm::~TKelt2LIBInternetSettingsForm() {
  FInternetSettings.OnChange = nullptr;
}

void TKelt2LIBInternetSettingsForm::SetInternetSettings(const TKelt2LIBInternetSettings* settings) {
  if (settings != nullptr)
    FInternetSettings.Assign(*settings);
  else
    FInternetSettings.SetAsString(QByteArray());
}

void TKelt2LIBInternetSettingsForm::UpdateControls() {
  if (FTrwaUpdateControls) return;
  FTrwaUpdateControls = true;
  TKelt2LIBInternetSettings& s = FInternetSettings;
  const bool own = s.UseUserProxy();
  RBNoProxy->setChecked(s.IgnoreProxy());
  RBProxySystem->setChecked(!own && !s.IgnoreProxy());
  RBSetProxyApp->setChecked(own);
  if (!own) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             LEAdresHTTP, LEPortHTTP, LEAdresHTTPS, LEPortHTTPS, cb_SameSettings, LEUser, LEPass,
             lUser, lPass, lAdresHTTP, lPortHTTP, lAdresHTTPs, lPortHTTPs, GBDodatkowe}) {
      w->setEnabled(false);
    }
    if (s.IgnoreProxy()) {
      for (QLineEdit* e : {LEAdresHTTP, LEPortHTTP, LEAdresHTTPS, LEPortHTTPS}) e->clear();
      cb_SameSettings->setChecked(true);
    } else {
      const THTTPAddress system = TKelt2LIBInternetSettings::GetSysProxy();
      LEAdresHTTP->setText(system.FAddressHTTP);
      LEPortHTTP->setText(system.FPortHTTP);
      LEAdresHTTPS->setText(system.FAddressHTTPS);
      LEPortHTTPS->setText(system.FPortHTTPS);
      cb_SameSettings->setChecked(system.FSameSettings);
    }
    LEUser->clear();
    LEPass->clear();
  } else {
    const THTTPAddress proxy = s.GetProxy();
    LEAdresHTTP->setText(proxy.FAddressHTTP);
    LEPortHTTP->setText(proxy.FPortHTTP);
    LEAdresHTTPS->setText(proxy.FAddressHTTPS);
    LEPortHTTPS->setText(proxy.FPortHTTPS);
    cb_SameSettings->setChecked(proxy.FSameSettings);
    for (QWidget* w :
         std::initializer_list<QWidget*>{cb_SameSettings, LEAdresHTTP, LEPortHTTP, lAdresHTTP,
                                         lPortHTTP, LEUser, LEPass, lUser, lPass, GBDodatkowe}) {
      w->setEnabled(true);
    }
    const bool https = !cb_SameSettings->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{LEAdresHTTPS, LEPortHTTPS, lAdresHTTPs, lPortHTTPs}) {
      w->setEnabled(https);
    }
    LEUser->setText(s.UserName);
    LEPass->setText(s.Password);
  }
  FTrwaUpdateControls = false;
}

void TKelt2LIBInternetSettingsForm::TakeProxyControls() {
  if (!FInternetSettings.UseUserProxy()) return;
  THTTPAddress proxy = FInternetSettings.GetProxy();
  proxy.FAddressHTTP = LEAdresHTTP->text();
  proxy.FPortHTTP = LEPortHTTP->text();
  proxy.FAddressHTTPS = LEAdresHTTPS->text();
  proxy.FPortHTTPS = LEPortHTTPS->text();
  FInternetSettings.SetProxy(proxy);
  FInternetSettings.UserName = LEUser->text();
  FInternetSettings.Password = LEPass->text();
}

void TKelt2LIBInternetSettingsForm::RadioClick() {
  if (FTrwaUpdateControls) return;
  TakeProxyControls();
  FInternetSettings.SetIgnoreProxy(RBNoProxy->isChecked());
  FInternetSettings.SetUseUserProxy(RBSetProxyApp->isChecked() && !RBNoProxy->isChecked());
  UpdateControls();
}

void TKelt2LIBInternetSettingsForm::SameSettingsClick() {
  if (FTrwaUpdateControls || !RBSetProxyApp->isChecked()) return;
  TakeProxyControls();
  THTTPAddress proxy = FInternetSettings.GetProxy();
  proxy.FSameSettings = cb_SameSettings->isChecked();
  FInternetSettings.SetProxy(proxy);
  UpdateControls();
}

void TKelt2LIBInternetSettingsForm::ZapamietajClick() {
  FInternetSettings.SetUseUserProxy(!RBProxySystem->isChecked());
  if (FInternetSettings.UseUserProxy()) {
    TakeProxyControls();
    THTTPAddress proxy = FInternetSettings.GetProxy();
    proxy.FSameSettings = cb_SameSettings->isChecked();
    FInternetSettings.SetProxy(proxy);
  }
  accept();
}

}  // namespace app

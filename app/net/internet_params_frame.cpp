/*
 * Builds an options page with two check boxes for updates and a button to the connection settings.
 * The constructor fills the page from the parameter store, clicks mark it as changed, and OnUse
 * writes the choices back. The connection settings take a separate path: Button1Click keeps the
 * text and password edited in the dialog in members, and only OnUse stores them.
 */
#include "app/net/internet_params_frame.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/net/internet_settings.h"
#include "app/net/internet_settings_dialog.h"
#include "shared/exception.h"

namespace app {

TFrame_InternetParams::TFrame_InternetParams(QWidget* owner, TApliParams* params)
    : QFrame(owner), params_(params != nullptr ? params : GetApliParams()) {
  auto* layout = new QVBoxLayout(this);
  c_AutoUpdate = new QCheckBox(
      QStringLiteral("Sprawdzaj dostępność aktualizacji po uruchomieniu programu"), this);
  c_AutoUpdate->setObjectName(QStringLiteral("c_AutoUpdate"));
  c_NoQuery = new QCheckBox(QStringLiteral("Nie pytaj o pozwolenie"), this);
  c_NoQuery->setObjectName(QStringLiteral("c_NoQuery"));
  for (QCheckBox* box : {c_AutoUpdate, c_NoQuery}) {
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
    // The clicked signal comes from the user alone, so setting the states below does not mark the
    // page as changed.
    connect(box, &QCheckBox::clicked, this, &TFrame_InternetParams::c_AutoUpdateClick);
  }
  Button1 = new QPushButton(QStringLiteral("Ustawienia połączenia internetowego"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  connect(Button1, &QPushButton::clicked, this, &TFrame_InternetParams::Button1Click);
  layout->addWidget(c_AutoUpdate);
  layout->addWidget(c_NoQuery);
  layout->addWidget(Button1, 0, Qt::AlignLeft);
  layout->addStretch();

  FInternetSettings = LoadStoredInternetSettingsText(params_);
  const QVariant autoUpdate = params_->GetParam(QString::fromLatin1(kAutoUpdateParam));
  // 1 stands for off and 2 for on; 0, also the result for a value that is no number, shows the
  // undecided middle state, which OnUse does not write back.
  switch (autoUpdate.toInt()) {
    case 0:
      c_AutoUpdate->setCheckState(Qt::PartiallyChecked);
      break;
    case 1:
      c_AutoUpdate->setCheckState(Qt::Unchecked);
      break;
    case 2:
      c_AutoUpdate->setCheckState(Qt::Checked);
      break;
    default:
      break;
  }
  switch (params_->GetParam(QString::fromLatin1(kAutoUpdateQueryParam)).toInt()) {
    // Unlike above, 0 is shown as checked here, so applying the page turns it into 2.
    case 0:
    case 2:
      c_NoQuery->setCheckState(Qt::Checked);
      break;
    case 1:
      c_NoQuery->setCheckState(Qt::Unchecked);
      break;
    default:
      break;
  }
  FModify = false;
  UpdateControls();
}

TFrame_InternetParams::~TFrame_InternetParams() = default;

void TFrame_InternetParams::UpdateControls() {
  c_NoQuery->setEnabled(c_AutoUpdate->checkState() == Qt::Checked);
}

void TFrame_InternetParams::c_AutoUpdateClick() {
  FModify = true;
  UpdateControls();
}

bool TFrame_InternetParams::OnUse() {
  switch (c_AutoUpdate->checkState()) {
    case Qt::Unchecked:
      params_->SetParam(QString::fromLatin1(kAutoUpdateParam), 1);
      break;
    case Qt::Checked:
      params_->SetParam(QString::fromLatin1(kAutoUpdateParam), 2);
      break;
    default:
      break;
  }
  switch (c_NoQuery->checkState()) {
    case Qt::Unchecked:
      params_->SetParam(QString::fromLatin1(kAutoUpdateQueryParam), 1);
      break;
    case Qt::Checked:
      params_->SetParam(QString::fromLatin1(kAutoUpdateQueryParam), 2);
      break;
    default:
      break;
  }
  if (FInternetModify) {
    try {
      // The text goes first; if storing it throws, the password is not saved and the user sees the
      // message.
      StoreInternetSettingsText(params_, FInternetSettings);
      if (FPassword) {
        // The text holds no password but does hold the proxy address and user name, from which
        // SavePassword forms the keyring entry's name.
        TKelt2LIBInternetSettings saved;
        saved.SetAsString(FInternetSettings);
        saved.Password = *FPassword;
        saved.SavePassword();
      }
    } catch (const vaxo::Exception& e) {
      ShowErrorBox(QString::fromStdString(e.Message()));
    }
  }
  return FModify;
}

void TFrame_InternetParams::Button1Click() {
  auto dialog = std::make_unique<TKelt2LIBInternetSettingsForm>(window());
  TKelt2LIBInternetSettings loaded;
  loaded.SetAsString(FInternetSettings);
  // A password from an earlier opening, not yet applied, replaces the one SetAsString found in the
  // keyring.
  if (FPassword) loaded.Password = *FPassword;
  dialog->SetInternetSettings(&loaded);
  // Taken from the dialog after loading, so that a difference in how it writes the settings does
  // not count as a change.
  const QByteArray before = dialog->InternetSettings().asString();
  const QString passwordBefore = dialog->InternetSettings().Password;
  if (DialogService().ExecDialog(*dialog) == QDialog::Accepted) {
    const QByteArray after = dialog->InternetSettings().asString();
    const QString password = dialog->InternetSettings().Password;
    if (after != before || password != passwordBefore) {
      FInternetSettings = after;
      FPassword = password;
      FInternetModify = true;
    }
  }
}

}  // namespace app

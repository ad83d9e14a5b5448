#include "app/net/login_password_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/net/https_client.h"

namespace app {
namespace {

class TLoginPasswordDialog : public IKelt2LIBLoginPasswordForm {
 public:
  void SetPrompt(const QString& text) override { prompt_ = text; }

  bool Execute(QString& login, QString& password) override {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Serwer proxy"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(prompt_.toHtmlEscaped(), &dialog);
    layout->addWidget(prompt);
    auto* form = new QFormLayout;
    auto* loginEdit = new QLineEdit(login, &dialog);
    auto* passwordEdit = new QLineEdit(password, &dialog);
    passwordEdit->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Nazwa użytkownika"), loginEdit);
    form->addRow(QStringLiteral("Hasło"), passwordEdit);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return false;
    login = loginEdit->text();
    password = passwordEdit->text();
    return true;
  }

 private:
  QString prompt_;
};

}  // namespace

std::unique_ptr<IKelt2LIBLoginPasswordForm> CreateLoginPasswordDialog() {
  // Without a screen's application there is nobody to ask.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
  return std::make_unique<TLoginPasswordDialog>();
}

}  // namespace app

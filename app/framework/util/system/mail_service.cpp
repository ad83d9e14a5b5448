/*
 * Hands a mail message to the installed mail service. SendMailMAPI packs its arguments into a
 * TMailMessage and passes it to MailService, whose default service builds an xdg-email command
 * line and starts it detached. MailService and SetMailService share one static slot, so a
 * replacement takes effect from the next call.
 */
#include "app/framework/util/system/mail_service.h"

#include <QProcess>

#include "shared/string_list.h"

namespace app {
namespace {

std::unique_ptr<TMailService>& InstalledMailService() {
  static std::unique_ptr<TMailService> service;
  return service;
}

}  // namespace

// Options and their values are separate list elements, so blanks or quotes in a subject need no
// escaping.
QStringList TXdgMailService::CommandLine(const TMailMessage& message) {
  QStringList args{QStringLiteral("xdg-email")};
  if (!message.subject.isEmpty()) args << QStringLiteral("--subject") << message.subject;
  if (!message.body.isEmpty()) args << QStringLiteral("--body") << message.body;
  for (const QString& file : message.attachments) {
    if (!file.isEmpty()) args << QStringLiteral("--attach") << file;
  }
  // An empty recipient leaves the address for the user to fill in.
  if (!message.recipient_address.isEmpty()) args << message.recipient_address;
  return args;
}

bool TXdgMailService::Send(const TMailMessage& message) {
  QStringList args = CommandLine(message);
  // The first element is the program; what stays in the list are its arguments.
  const QString program = args.takeFirst();
  return QProcess::startDetached(program, args);
}

TMailService& MailService() {
  std::unique_ptr<TMailService>& service = InstalledMailService();
  if (!service) service = std::make_unique<TXdgMailService>();
  return *service;
}

// After null was set, the next MailService call creates the default service again. References
// obtained earlier from MailService die with the returned pointer.
std::unique_ptr<TMailService> SetMailService(std::unique_ptr<TMailService> service) {
  std::unique_ptr<TMailService> previous = std::move(InstalledMailService());
  InstalledMailService() = std::move(service);
  return previous;
}

bool SendMailMAPI(const QString& address, const QString& name, const QString& subject,
                  QWidget* /*owner*/, bool showDialog, const QString& attachments,
                  const QString& body) {
  TMailMessage message;
  message.recipient_address = address;
  message.recipient_name = name;
  message.subject = subject;
  message.body = body;
  message.show_dialog = showDialog;
  vaxo::TStringList files;
  files.SetCommaText(attachments.toStdString());
  for (int i = 0; i < files.Count(); ++i) message.attachments << QString::fromStdString(files[i]);
  return MailService().Send(message);
}

}  // namespace app

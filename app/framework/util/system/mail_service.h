#pragma once
// Sending a mail message with attachments goes through one mail service:
// on the desktop it hands the message to the user's mail program through
// xdg-email; tests replace it and look at the messages.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

namespace app {

struct TMailMessage {
  QString recipient_address;
  QString recipient_name;
  QString subject;
  QString body;
  QStringList attachments;  // file paths
  bool show_dialog = true;
};

class TMailService {
 public:
  virtual ~TMailService() = default;
  // True when the message was handed over.
  virtual bool Send(const TMailMessage& message) = 0;
  // Whether the mail program reads the attachments after Send returned, so
  // that they must stay on disk for a while.
  virtual bool ReadsAttachmentsLater() const { return false; }
};

// Opens the user's mail program with the message filled in (xdg-email
// always shows the message before it is sent).
class TXdgMailService : public TMailService {
 public:
  bool Send(const TMailMessage& message) override;
  // xdg-email starts the mail program and returns at once.
  bool ReadsAttachmentsLater() const override { return true; }
  // The command line that Send runs: program and arguments.
  static QStringList CommandLine(const TMailMessage& message);
};

class TScriptedMailService : public TMailService {
 public:
  bool Send(const TMailMessage& message) override {
    sent.push_back(message);
    return result;
  }
  std::vector<TMailMessage> sent;
  bool result = true;
};

TMailService& MailService();
std::unique_ptr<TMailService> SetMailService(std::unique_ptr<TMailService> service);

// Sends one message: the attachments are a comma text of file paths. The
// recipient name and the owner window are accepted and not used. True when
// the mail program took the message.
bool SendMailMAPI(const QString& address, const QString& name, const QString& subject,
                  QWidget* owner, bool showDialog, const QString& attachments, const QString& body);

}  // namespace app

#include "app/windows/main/info/about_extras.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/framework/util/dialog_service.h"
#include "app/framework/util/safe_links.h"
#include "app/windows/main/pit_window.h"

namespace app {
namespace {

// A label whose text is its own link.
QLabel* LinkLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(text.toHtmlEscaped()));
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  return label;
}

}  // namespace

QString SupportMailAddress() { return QStringLiteral("pomoc@vaxo2018ng.pl"); }

void AddAboutContacts(QWidget& page, QVBoxLayout& layout) {
  QLabel* mail = LinkLabel(&page, "l_Mail", SupportMailAddress());
  QObject::connect(mail, &QLabel::linkActivated, &page, [](const QString&) {
    OpenSafeLink(QStringLiteral("mailto:") + SupportMailAddress());
  });
  QLabel* web = LinkLabel(&page, "l_WWW", ProductSite() + u'/');
  QObject::connect(web, &QLabel::linkActivated, &page,
                   [](const QString& link) { OpenSafeLink(link); });
  auto* maker = new QLabel(QStringLiteral("<a href=\"psalm\">Orvex</a>"), &page);
  maker->setObjectName(QStringLiteral("l_Maker"));
  maker->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  QObject::connect(maker, &QLabel::linkActivated, &page, [&page](const QString&) {
    TPsalm psalm(page.window());
    DialogService().ExecDialog(psalm);
  });
  layout.addWidget(mail);
  layout.addWidget(web);
  layout.addWidget(maker);
}

TFrame_G32Info::TFrame_G32Info(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Frame_G32Info"));
  auto* layout = new QVBoxLayout(this);
  l_Credits = new QLabel(
      QStringLiteral("Graphics32 Library\nThe Original Code is Graphics32.\nThe Initial Developer "
                     "of the Original Code is Alex A. Denisov.\nMozilla Public License 1.1"),
      this);
  l_Credits->setObjectName(QStringLiteral("l_Credits"));
  l_WebLink = LinkLabel(this, "l_WebLink", QStringLiteral("https://graphics32.github.io/"));
  l_MailLink = LinkLabel(this, "l_MailLink", QStringLiteral("graphics32@googlegroups.com"));
  connect(l_WebLink, &QLabel::linkActivated, this, [](const QString& link) { OpenSafeLink(link); });
  connect(l_MailLink, &QLabel::linkActivated, this,
          [](const QString& link) { OpenSafeLink(QStringLiteral("mailto:") + link); });
  layout->addWidget(l_Credits);
  layout->addWidget(l_WebLink);
  layout->addWidget(l_MailLink);
  layout->addStretch(1);
}

QString TPsalm::Text() {
  return QStringLiteral(
      "Pan jest pasterzem moim, niczego mi nie braknie.\n"
      "Pozwala mi leżeć na zielonych pastwiskach.\n"
      "Prowadzi mnie nad wody, gdzie mogę odpocząć,\n"
      "orzeźwia moją duszę.");
}

TPsalm::TPsalm(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("Psalm"));
  setWindowTitle(QStringLiteral(" ..."));
  auto* layout = new QVBoxLayout(this);
  Memo = new QPlainTextEdit(Text(), this);
  Memo->setObjectName(QStringLiteral("Memo1"));
  Memo->setReadOnly(true);
  b_Close = new QPushButton(QStringLiteral("Zamknij"), this);
  b_Close->setObjectName(QStringLiteral("b_Close"));
  connect(b_Close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(Memo, 1);
  layout->addWidget(b_Close, 0, Qt::AlignRight);
}

}  // namespace app

/*
 * Builds the parts of the about box that lead out of it: contact labels, a table of libraries and
 * a small text dialogue. The labels do not open their links themselves; they emit linkActivated,
 * and the handlers decide what happens, passing web and mail addresses through OpenSafeLink.
 * Widgets are given a Qt parent, which frees them.
 */
#include "app/windows/main/info/about_extras.h"

#include <mysql.h>
#include <sqlite3.h>
#include <zlib.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>
#include <pugixml.hpp>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/safe_links.h"
#include "app/windows/main/pit_window.h"

namespace app {
namespace {

// A label whose text is its own link.
QLabel* LinkLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // The text serves as both address and caption, so it is escaped once and fills both places.
  label->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(text.toHtmlEscaped()));
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  return label;
}

}  // namespace

QString SupportMailAddress() { return QStringLiteral("pomoc@vaxo2018ng.pl"); }

void AddAboutContacts(QWidget& page, QVBoxLayout& layout) {
  QLabel* mail = LinkLabel(&page, "l_Mail", SupportMailAddress());
  // The label's link is the bare address without a scheme, so the handler ignores it and builds
  // the "mailto:" link itself.
  QObject::connect(mail, &QLabel::linkActivated, &page, [](const QString&) {
    OpenSafeLink(QStringLiteral("mailto:") + SupportMailAddress());
  });
  QLabel* web = LinkLabel(&page, "l_WWW", ProductSite() + u'/');
  QObject::connect(web, &QLabel::linkActivated, &page,
                   [](const QString& link) { OpenSafeLink(link); });
  // The link target is just a marker that makes the name clickable; it is not opened as an
  // address.
  auto* maker = new QLabel(QStringLiteral("<a href=\"psalm\">Orvex</a>"), &page);
  maker->setObjectName(QStringLiteral("l_Maker"));
  maker->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  QObject::connect(maker, &QLabel::linkActivated, &page, [&page](const QString&) {
    // The dialogue lives on the stack for its modal run. The page is the connection's context, so
    // the captured reference is not used after the page is gone.
    TPsalm psalm(page.window());
    DialogService().ExecDialog(psalm);
  });
  layout.addWidget(mail);
  layout.addWidget(web);
  layout.addWidget(maker);
}

TFrame_LibrariesInfo::TFrame_LibrariesInfo(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Frame_LibrariesInfo"));
  auto* layout = new QVBoxLayout(this);
  struct TLibrary {
    QString name;  // with the version it runs with, where it tells it
    const char* licence;
    const char* site;
  };
  // Most versions are asked of the library at run time. The number of pugixml is a constant of its
  // header, split by arithmetic: 1140 gives 1140 / 1000 = 1 and 140 / 10 = 14, shown as "1.14".
  // Entries without a number show the name alone.
  const TLibrary libraries[] = {
      {QStringLiteral("Qt ") + QString::fromLatin1(qVersion()), "LGPL 3", "https://www.qt.io/"},
      {QStringLiteral("zlib ") + QString::fromLatin1(zlibVersion()), "licencja zlib",
       "https://zlib.net/"},
      {QStringLiteral("pugixml %1.%2").arg(PUGIXML_VERSION / 1000).arg(PUGIXML_VERSION % 1000 / 10),
       "MIT", "https://pugixml.org/"},
      {QStringLiteral("SQLite ") + QString::fromLatin1(sqlite3_libversion()), "domena publiczna",
       "https://www.sqlite.org/"},
      {QStringLiteral("MariaDB Connector/C ") + QString::fromLatin1(mysql_get_client_info()),
       "LGPL 2.1", "https://mariadb.com/docs/connectors/mariadb-connector-c/"},
      {QStringLiteral("libsecret"), "LGPL 2.1", "https://gnome.pages.gitlab.gnome.org/libsecret/"},
      {QStringLiteral("qpdf"), "Apache 2.0", "https://qpdf.sourceforge.io/"},
  };
  // The three values of a row are filled in by a single arg call, so a "%" inside a name would not
  // be taken for a placeholder.
  QString rows;
  for (const TLibrary& l : libraries)
    rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td><a href=\"%3\">%3</a></td></tr>")
                .arg(l.name.toHtmlEscaped(), QString::fromUtf8(l.licence).toHtmlEscaped(),
                     QString::fromLatin1(l.site));
  l_Libraries = new QLabel(
      QStringLiteral("Program korzysta z bibliotek:<table cellspacing=\"4\">%1</table>").arg(rows),
      this);
  l_Libraries->setObjectName(QStringLiteral("l_Libraries"));
  // Set outright, so that the table does not depend on the label guessing the format from its
  // text.
  l_Libraries->setTextFormat(Qt::RichText);
  l_Libraries->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  connect(l_Libraries, &QLabel::linkActivated, this,
          [](const QString& link) { OpenSafeLink(link); });
  layout->addWidget(l_Libraries);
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
  // Closing goes through accept, which ends the modal run started from the maker's label.
  connect(b_Close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(Memo, 1);
  layout->addWidget(b_Close, 0, Qt::AlignRight);
}

}  // namespace app

/*
 * Shows a column of link labels built from one table of ids and captions. An id is at once the
 * link target, the object name that Link searches for and the argument of OnLink. A click
 * therefore runs from the label through Click to the handler set by the window, and the page
 * itself takes no action.
 */
#include "app/windows/main/start/start_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/windows/main/info/info_windows.h"

namespace app {
namespace {

struct TStartPageLink {
  const char* id;
  const char* caption;
};

// The commands first, then reading and the program's pages.
constexpr TStartPageLink kStartPageLinks[] = {
    {"new", "Twórz nowe PIT-y"},
    {"open", "Otwórz zapisane ..."},
    {"import", "Importuj z poprzedniego roku"},
    {"tips", "Czy wiesz, że ... ?"},
    {"welcome", "Okno powitalne >>"},
    {"pdof", "PDOF"},
    {"zpd", "ZPD"},
    {"qaa", "Odpowiedzi na najczęstsze pytania\r\nopracowane na podstawie forum >>"},
    {"homepage", "Strona programu w internecie >>"},
    {"forum", "Internetowe FORUM programu >>"},
    {"update", "Aktualizowanie programu >>"},
};

}  // namespace

const QStringList& TStartPage::LinkIds() {
  static const QStringList ids = [] {
    QStringList l;
    for (const TStartPageLink& t : kStartPageLinks) l << QString::fromLatin1(t.id);
    return l;
  }();
  return ids;
}

QString TStartPage::Caption(const QString& id) {
  for (const TStartPageLink& t : kStartPageLinks)
    if (id == QLatin1String(t.id)) return QString::fromUtf8(t.caption);
  // An unknown id has an empty caption.
  return {};
}

TStartPage::TStartPage(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel2"));
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 24);
  for (const QString& id : LinkIds()) {
    // Without tips pages the label is not made, so Link("tips") gives nil although LinkIds still
    // lists the id.
    if (id == QLatin1String("tips") && !TipsPagesAvailable()) continue;
    auto* label = new QLabel(this);
    label->setObjectName(id);
    // A caption is plain text: escaped, with its line break kept.
    QString shown = Caption(id).toHtmlEscaped();
    // Done after the escaping, which would otherwise turn the line-break tag into visible text.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    // Both values are filled in one pass, so a percent sign in a caption is not taken for a
    // placeholder.
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(id, shown));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(label, &QLabel::linkActivated, this, [this](const QString& link) { Click(link); });
    layout->addWidget(label);
  }
  // Has to stay the last layout item: parts added later are inserted just before it.
  layout->addStretch(1);
}

QLabel* TStartPage::Link(const QString& id) const { return findChild<QLabel*>(id); }

// Ids outside the table are dropped, as are clicks that come before OnLink is set.
void TStartPage::Click(const QString& id) {
  if (OnLink && LinkIds().contains(id)) OnLink(id);
}

}  // namespace app

#include "app/controls/menus/menu_accelerators.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <set>
#include <vector>

namespace app {

namespace {

constexpr char kOnShowProperty[] = "vaxoAcceleratorsOnShow";

// The marked letter of a caption, lower-cased; none without a mark.
QChar MarkedLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return {};
}

// Where the mark goes: the first letters of the words first, then any
// letter or digit; -1 when every one is taken.
qsizetype FreeLetterAt(const QString& caption, const std::set<QChar>& used) {
  for (int pass = 0; pass < 2; ++pass)
    for (qsizetype i = 0; i < caption.size(); ++i) {
      const QChar c = caption[i];
      if (!c.isLetterOrNumber() || used.count(c.toLower()) != 0) continue;
      const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
      if (pass == 0 && !wordStart) continue;
      return i;
    }
  return -1;
}

}  // namespace

QString WithoutAccelerator(const QString& caption) {
  QString plain;
  plain.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      if (i + 1 < caption.size() && caption[i + 1] == u'&') {
        plain += u'&';
        ++i;
      }
      continue;
    }
    plain += caption[i];
  }
  return plain;
}

void AssignMenuAccelerators(QWidget* menu) {
  if (menu == nullptr) return;
  std::set<QChar> used;
  const QList<QAction*> actions = menu->actions();
  for (const QAction* a : actions)
    if (!a->isSeparator())
      if (const QChar c = MarkedLetter(a->text()); !c.isNull()) used.insert(c);
  // The shown items choose first, those with the fewest letters to choose
  // from before the others ("O.P.P." before "O podatkach"); a hidden item
  // gets a letter left over, ready for when the program shows it.
  std::vector<QAction*> waiting;
  for (QAction* a : actions)
    if (!a->isSeparator() && !a->text().isEmpty() && MarkedLetter(a->text()).isNull())
      waiting.push_back(a);
  const auto rank = [](const QAction* a) {
    std::set<QChar> distinct;
    for (const QChar c : a->text())
      if (c.isLetterOrNumber()) distinct.insert(c.toLower());
    return std::pair<int, std::size_t>(a->isVisible() ? 0 : 1, distinct.size());
  };
  std::stable_sort(waiting.begin(), waiting.end(),
                   [&](const QAction* x, const QAction* y) { return rank(x) < rank(y); });
  for (QAction* a : waiting) {
    // A literal "&" of the caption stays one.
    QString caption = a->text();
    caption.replace(QStringLiteral("&"), QStringLiteral("&&"));
    const qsizetype at = FreeLetterAt(caption, used);
    if (at < 0) continue;
    used.insert(caption[at].toLower());
    caption.insert(at, u'&');
    a->setText(caption);
  }
}

void AssignMenuAcceleratorsOnShow(QMenu* menu) {
  if (menu == nullptr || menu->property(kOnShowProperty).toBool()) return;
  menu->setProperty(kOnShowProperty, true);
  // Runs after the menu's own handlers of the signal that were connected
  // before it, so that the items they add get their letters too.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
    AssignMenuAccelerators(menu);
    for (QAction* a : menu->actions())
      if (QMenu* sub = a->menu()) AssignMenuAcceleratorsOnShow(sub);
  });
}

}  // namespace app

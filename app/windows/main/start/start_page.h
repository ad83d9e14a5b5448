#pragma once
// The start page of the main window: the links a user starts from while no
// return is open. Each link has a fixed id; the window decides what it
// does.
#include <QFrame>
#include <QString>
#include <functional>

class QLabel;

namespace app {

class TStartPage : public QFrame {
  Q_OBJECT
 public:
  explicit TStartPage(QWidget* parent);

  // The label of a link (its object name is the id); nil when unknown.
  QLabel* Link(const QString& id) const;
  // Activates a link as a click would.
  void Click(const QString& id);

  std::function<void(const QString& id)> OnLink;

  // Ids of the links, in the order shown.
  static const QStringList& LinkIds();
  // The caption of a link.
  static QString Caption(const QString& id);
};

}  // namespace app

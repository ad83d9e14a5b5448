/*
 * Keeps a position between FMin and FMax and lets two arrow buttons move it by one. Clicks,
 * including the repeats of a held arrow, go through Step, which runs OnClick; SetRange and
 * SetPosition change the position silently. Each change ends in UpdateButtons, so the arrows match
 * the limits.
 */
#include "app/print/classic/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace app {

namespace {

QToolButton* NewArrow(QWidget* parent, Qt::ArrowType arrow, const QString& name) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setArrowType(arrow);
  b->setAutoRepeat(true);
  b->setFocusPolicy(Qt::NoFocus);
  b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  b->setFixedWidth(16);
  return b;
}

}  // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent),
      FUp(NewArrow(this, Qt::UpArrow, QStringLiteral("Up"))),
      FDown(NewArrow(this, Qt::DownArrow, QStringLiteral("Down"))) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FUp);
  layout->addWidget(FDown);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  connect(FUp, &QToolButton::clicked, this, [this] { Step(1); });
  connect(FDown, &QToolButton::clicked, this, [this] { Step(-1); });
  // The range starts as 0 to 0, so both arrows are disabled until SetRange widens it.
  UpdateButtons();
}

void TUpDown::SetRange(int min, int max) {
  FMin = min;
  // std::clamp needs a lower bound not above the upper one; SetRange(0, -1) therefore becomes 0 to
  // 0.
  FMax = std::max(min, max);
  FPosition = std::clamp(FPosition, FMin, FMax);
  UpdateButtons();
}

void TUpDown::SetPosition(int value) {
  FPosition = std::clamp(value, FMin, FMax);
  UpdateButtons();
}

void TUpDown::Step(int delta) {
  const int next = std::clamp(FPosition + delta, FMin, FMax);
  if (next == FPosition) return;
  // Stored before OnClick runs, so the handler already reads the new position.
  FPosition = next;
  UpdateButtons();
  if (OnClick) OnClick(*this);
}

// An arrow that cannot move is greyed, as a spin box greys its own.
void TUpDown::UpdateButtons() {
  FUp->setEnabled(FPosition < FMax);
  FDown->setEnabled(FPosition > FMin);
}

}  // namespace app

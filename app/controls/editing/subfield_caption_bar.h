#pragma once
// The caption bar every sub-field editor frame wears: the frame in maroon,
// a white bold caption that wraps, and the "X" button that closes the
// editor, at the top right.
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace app {

struct TSubFieldCaptionBar {
  QVBoxLayout* Layout;  // the frame's own layout, the bar its first row
  QLabel* Caption;
  QPushButton* Close;
};

// Paints `frame` maroon and gives it a vertical layout (margins 3) whose
// first row is the caption and the close button. The button posts the
// frame's stop-editing message (code 1).
TSubFieldCaptionBar BuildSubFieldCaptionBar(QFrame* frame, const QString& caption);

}  // namespace app

/*
 * Dresses a frame as a sub-field editor window, with background, caption row and close button. It
 * installs the frame's layout, so the frame must not have one yet, and returns that layout for the
 * caller to add its own content below the row.
 */
#include "app/controls/editing/subfield_caption_bar.h"

#include <QColor>
#include <QFont>
#include <QPalette>

#include "app/framework/windows/window_message.h"

namespace app {

TSubFieldCaptionBar BuildSubFieldCaptionBar(QFrame* frame, const QString& caption) {
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, QColor(128, 0, 0));
  frame->setPalette(palette);
  // Without this Qt does not paint a child widget's background from its palette.
  frame->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(3, 3, 3, 3);
  auto* top = new QHBoxLayout;
  auto* label = new QLabel(caption, frame);
  label->setWordWrap(true);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  font.setBold(true);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: white"));
  auto* close = new QPushButton(QStringLiteral("X"), frame);
  close->setFixedSize(15, 14);
  // A click on the button leaves the keyboard focus in the editor.
  close->setFocusPolicy(Qt::NoFocus);
  top->addWidget(label, 1);
  top->addWidget(close);
  layout->addLayout(top);
  // Closing is posted, so that the click has ended before the frame goes.
  QObject::connect(close, &QPushButton::clicked, frame,
                   [frame] { PostWindowMessage(frame, WM_USER + 1, 1); });
  return {layout, label, close};
}

}  // namespace app

#include "app/print/dialogs/order_pictures.h"

#include <QAbstractButton>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <initializer_list>

namespace app {
namespace {

constexpr int kWidth = 76;
constexpr int kHeight = 34;
constexpr int kPageWidth = 13;
constexpr int kPageHeight = 18;
constexpr int kGap = 3;

const QColor kPaper(Qt::white);
const QColor kInk(Qt::black);
const QColor kPause(200, 40, 40);

void Number(QPainter& p, const QRect& r, int n) {
  if (n > 0) p.drawText(r, Qt::AlignCenter, QString::number(n));
}

// One page of a document standing up, with its number.
void Page(QPainter& p, QPoint at, int n) {
  const QRect r(at, QSize(kPageWidth, kPageHeight));
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawRect(r);
  Number(p, r, n);
}

// A sheet lying on its side with two pages and the fold between them.
void Sheet(QPainter& p, QPoint at, int left, int right) {
  const QRect r(at, QSize(2 * kPageWidth, kPageHeight));
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawRect(r);
  p.setPen(QPen(kInk, 1, Qt::DotLine));
  p.drawLine(r.center().x(), r.top(), r.center().x(), r.bottom());
  p.setPen(kInk);
  Number(p, QRect(r.topLeft(), QSize(kPageWidth, kPageHeight)), left);
  Number(p, QRect(r.topLeft() + QPoint(kPageWidth, 0), QSize(kPageWidth, kPageHeight)), right);
}

// The pause in which the user turns the printed sheets over.
void Pause(QPainter& p, int x, int top) {
  p.setPen(QPen(kPause, 2));
  p.drawLine(x, top, x, top + kPageHeight);
  p.drawLine(x + 3, top, x + 3, top + kPageHeight);
}

// The direction the pages are read in, under them.
void Arrow(QPainter& p, int from, int to, int y) {
  p.setPen(QPen(kInk, 1));
  p.drawLine(from, y, to, y);
  const int head = to > from ? -3 : 3;
  p.drawLine(to, y, to + head, y - 3);
  p.drawLine(to, y, to + head, y + 3);
}

// Pages in a row; 0 stands for the pause.
void Row(QPainter& p, std::initializer_list<int> pages, int top) {
  int x = 2;
  for (int n : pages) {
    if (n == 0) {
      Pause(p, x, top);
      x += 8;
      continue;
    }
    Page(p, QPoint(x, top), n);
    x += kPageWidth + kGap;
  }
}

}  // namespace

QPixmap OrderPicture(TOrderPicture Kind) {
  QPixmap pixmap(kWidth, kHeight);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  QFont font = p.font();
  font.setPixelSize(9);
  p.setFont(font);
  const int top = 2;
  switch (Kind) {
    case TOrderPicture::kBookletSingle:
      // Each sheet printed on one side: the outer and the inner pair apart.
      Sheet(p, QPoint(2, top + 6), 4, 1);
      Sheet(p, QPoint(2 * kPageWidth + 10, top + 6), 2, 3);
      break;
    case TOrderPicture::kBookletDouble:
      // One sheet, the inner pair on its back.
      Sheet(p, QPoint(14, top), 2, 3);
      Sheet(p, QPoint(6, top + 8), 4, 1);
      break;
    case TOrderPicture::kSeqPage:
      Sheet(p, QPoint(2, top + 6), 1, 2);
      Sheet(p, QPoint(2 * kPageWidth + 10, top + 6), 3, 4);
      break;
    case TOrderPicture::kSequential:
      Row(p, {1, 2, 3}, top);
      Arrow(p, 4, 3 * (kPageWidth + kGap) - 2, top + kPageHeight + 7);
      break;
    case TOrderPicture::kReSequential:
      Row(p, {3, 2, 1}, top);
      Arrow(p, 3 * (kPageWidth + kGap) - 2, 4, top + kPageHeight + 7);
      break;
    case TOrderPicture::kSeqPrint:
      Row(p, {1, 2, 3, 4}, top);
      break;
    case TOrderPicture::kSeqRectoFirst:
      Row(p, {1, 3, 0, 2, 4}, top);
      break;
    case TOrderPicture::kSeqRectoFirstRev:
      Row(p, {1, 3, 0, 4, 2}, top);
      break;
  }
  return pixmap;
}

TOptionPicture::TOptionPicture(TOrderPicture Kind, QAbstractButton& Button, QWidget* Parent)
    : QLabel(Parent), FButton(Button) {
  setPixmap(OrderPicture(Kind));
  setFixedSize(kWidth, kHeight);
  setCursor(Qt::PointingHandCursor);
  setToolTip(Button.toolTip());
}

void TOptionPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && FButton.isEnabled()) {
    FButton.click();
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

}  // namespace app

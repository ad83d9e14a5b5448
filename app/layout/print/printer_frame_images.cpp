// The small pictures beside the print frame's orientation and page-order
// controls. Drawn by the frame itself; pressing one works its control.
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <initializer_list>

#include "app/layout/print/printer_frame.h"

namespace app {
namespace {

constexpr int kSize = 28;

// A picture that runs its action when pressed while it is enabled.
class TFrameImage : public QLabel {
 public:
  TFrameImage(const QPixmap& Picture, std::function<void()> Action, QWidget* Parent)
      : QLabel(Parent), FAction(std::move(Action)) {
    setPixmap(Picture);
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && isEnabled()) {
      FAction();
      event->accept();
      return;
    }
    QLabel::mousePressEvent(event);
  }

 private:
  std::function<void()> FAction;
};

// A sheet with a few lines of print on it.
void Sheet(QPainter& p, const QRect& r) {
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.setPen(Qt::gray);
  for (int y = r.top() + 4; y < r.bottom() - 2; y += 4)
    p.drawLine(r.left() + 3, y, r.right() - 3, y);
}

QPixmap Picture(const std::function<void(QPainter&)>& Draw) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  Draw(p);
  return pixmap;
}

void Numbers(QPainter& p, std::initializer_list<int> pages) {
  QFont font = p.font();
  font.setPixelSize(9);
  p.setFont(font);
  int x = 1;
  for (int n : pages) {
    const QRect r(x, 8, 8, 12);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.drawText(r, Qt::AlignCenter, QString::number(n));
    x += 9;
  }
}

// On the control's row, in the column after the help images.
void Beside(QGridLayout& Grid, QWidget* Control, QLabel* Image) {
  int row = 0, column = 0, rows = 0, columns = 0;
  Grid.getItemPosition(Grid.indexOf(Control), &row, &column, &rows, &columns);
  Grid.addWidget(Image, row, 3);
}

}  // namespace

void TPlexo2VCLCustomPrinterFrame::BuildImages(QGridLayout& Grid) {
  i_Portrait = new TFrameImage(
      Picture([](QPainter& p) { Sheet(p, QRect(7, 2, 14, 23)); }),
      [this] {
        CommitPagesEdit();
        r_Portrait->click();
      },
      this);
  i_landscape = new TFrameImage(
      Picture([](QPainter& p) { Sheet(p, QRect(2, 7, 23, 14)); }),
      [this] {
        CommitPagesEdit();
        r_Landscape->click();
      },
      this);
  i_DuoPageMode = new TFrameImage(
      Picture([](QPainter& p) {
        Sheet(p, QRect(1, 6, 12, 16));
        Sheet(p, QRect(14, 6, 12, 16));
      }),
      [this] {
        CommitPagesEdit();
        c_DualModePage->click();
      },
      this);
  i_OddFirst = new TFrameImage(
      Picture([](QPainter& p) {
        Numbers(p, {1, 3, 2});
      }),
      [this] { c_OddFirst->click(); }, this);
  Beside(Grid, r_Portrait, i_Portrait);
  Beside(Grid, r_Landscape, i_landscape);
  Beside(Grid, c_DualModePage, i_DuoPageMode);
  Beside(Grid, c_OddFirst, i_OddFirst);
}

}  // namespace app

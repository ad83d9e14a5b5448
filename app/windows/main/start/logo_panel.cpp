/*
 * Fills a hidden panel with a picture taken from a container file and places it in the middle of a
 * window. The constructor hides the panel and its children. LoadLogo then shows the picture label
 * and resizes the panel, but does not show the panel itself, so the caller does that and centres
 * it after loading, since CentreIn uses the current size. LogoBackground also decides whether the
 * raised frame is dropped.
 */
#include "app/windows/main/start/logo_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/framework/util/system/safe_links.h"
#include "app/windows/main/start/start_files.h"

namespace app {

// The colour is rebuilt from red, green and blue, so the alpha of the corner pixel is ignored and
// the result is opaque.
std::optional<QColor> LogoBackground(const QImage& picture) {
  if (picture.isNull()) return std::nullopt;
  const QColor corner = picture.pixelColor(0, 0);
  if (corner.red() == 255 && corner.green() == 255 && corner.blue() == 255) return std::nullopt;
  return QColor(corner.red(), corner.green(), corner.blue());
}

TLogoPanel::TLogoPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel1"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  layout->addWidget(Image1);
  l_Notice = new QLabel(this);
  l_Notice->setObjectName(QStringLiteral("l_Notice"));
  l_Notice->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  connect(l_Notice, &QLabel::linkActivated, this,
          [](const QString& link) { NoticeLinkClicked(link); });
  layout->addWidget(l_Notice);
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(QStringLiteral("kontakt..."), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  layout->addWidget(Button1);
  layout->addWidget(Button2);
  connect(Button1, &QPushButton::clicked, this, &QWidget::hide);
  Image1->hide();
  l_Notice->hide();
  Button1->hide();
  Button2->hide();
  hide();
}

void TLogoPanel::LoadLogo(const QString& file) {
  // Dropped first, so that both early returns below leave HasPicture false.
  FPicture = QImage();
  QByteArray block;
  if (!ReadContainerBlock(file, 0, block)) return;
  QImage picture;
  if (!picture.loadFromData(block)) return;
  FPicture = picture;
  if (LogoBackground(FPicture)) setFrameShape(QFrame::NoFrame);
  Image1->setPixmap(QPixmap::fromImage(FPicture));
  Image1->setFixedSize(FPicture.size());
  Image1->show();
  // Read after the frame shape is settled, so the size fits the margins in force.
  const QMargins m = contentsMargins();
  resize(FPicture.width() + m.left() + m.right(), FPicture.height() + m.top() + m.bottom());
}

// A client 801 wide and a panel 400 wide give x = 200; a client 300 wide gives -50, so the
// overhang is shared by both sides.
QPoint TLogoPanel::CentredPos(const QSize& client, const QSize& panel) {
  // Halved toward zero, also when the panel is larger than the window.
  return {(client.width() - panel.width()) / 2, (client.height() - panel.height()) / 2};
}

void TLogoPanel::CentreIn(const QSize& client) { move(CentredPos(client, size())); }

// The web test comes first and looks anywhere in the link, so a mail link that contains "http" is
// passed on whole.
bool NoticeLinkClicked(const QString& link) {
  if (link.contains(QStringLiteral("http"))) {
    OpenSafeLink(link);
  } else if (link.contains(QStringLiteral("mailto:"))) {
    OpenSafeLink(QStringLiteral("mailto:") + link.mid(7));
  }
  return true;
}

}  // namespace app

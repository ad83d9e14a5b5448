/*
 * Builds the widgets of the start page and runs their timed behaviour. The widgets know nothing of
 * the timers: they report links, mouse moves and finished text passes through callbacks, and
 * TMainTimers sets those of the strip and the text. Each timer handler first stops its own timer,
 * so a repeating QTimer acts as a single shot until something starts it again. For the promotional
 * panel, Timer3 shrinks it step by step, then starts the text and Timer4; afterwards each finished
 * pass starts Timer4 again.
 */
#include "app/windows/main/main_timers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/year/opp_settings.h"

namespace app {
namespace {

// The label's name doubles as the link's id, which is what the callback receives. The callback is
// held by pointer and read at each click, so it may be set after the label is made, but it must
// live as long as the parent. Escaping keeps the ">>" of the captions from being read as markup.
QLabel* LinkLabel(QWidget* parent, const char* name, const QString& caption,
                  const std::function<void(const QString&)>* onLink) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                     .arg(QString::fromLatin1(name), caption.toHtmlEscaped()));
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  QObject::connect(label, &QLabel::linkActivated, parent, [onLink](const QString& id) {
    if (*onLink) (*onLink)(id);
  });
  return label;
}

}  // namespace

// --- the organisation panel ------------------------------------------------------

TOPPPanel::TOPPPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("p_OPP"));
  auto* layout = new QVBoxLayout(this);
  s_WybranaOPP = new QFrame(this);
  s_WybranaOPP->setObjectName(QStringLiteral("s_WybranaOPP"));
  s_WybranaOPP->setFrameShape(QFrame::Box);
  auto* chosen = new QHBoxLayout(s_WybranaOPP);
  im_WybranaOPP = new QLabel(s_WybranaOPP);
  im_WybranaOPP->setObjectName(QStringLiteral("im_WybranaOPP"));
  l_NazwaOPP = new QLabel(s_WybranaOPP);
  l_NazwaOPP->setObjectName(QStringLiteral("l_NazwaOPP"));
  l_NazwaOPP->setWordWrap(true);
  chosen->addWidget(im_WybranaOPP);
  chosen->addWidget(l_NazwaOPP, 1);
  layout->addWidget(s_WybranaOPP);
  l_InformacjeOPP =
      LinkLabel(this, "l_InformacjeOPP",
                QStringLiteral("Więcej informacji o Organizacji Pożytku Publicznego >>"), &OnLink);
  layout->addWidget(l_InformacjeOPP);
  s_SpisOpp = new QFrame(this);
  s_SpisOpp->setObjectName(QStringLiteral("s_SpisOpp"));
  s_SpisOpp->setFrameShape(QFrame::HLine);
  layout->addWidget(s_SpisOpp);
  l_SpisOpp =
      LinkLabel(this, "l_SpisOpp",
                QStringLiteral("Spis wybranych Organizacji Pożytku Publicznego >>"), &OnLink);
  layout->addWidget(l_SpisOpp);
  // Must come last: ShowAll uses all six child pointers.
  ShowAll(false);
}

void TOPPPanel::ShowAll(bool show) {
  for (QWidget* w : {static_cast<QWidget*>(l_NazwaOPP), static_cast<QWidget*>(s_WybranaOPP),
                     static_cast<QWidget*>(l_InformacjeOPP), static_cast<QWidget*>(im_WybranaOPP),
                     static_cast<QWidget*>(l_SpisOpp), static_cast<QWidget*>(s_SpisOpp)})
    w->setVisible(show);
}

// --- the icon strip ---------------------------------------------------------------

TIconStrip::TIconStrip(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel3"));
  // Hidden icons take no room in the layout; this height keeps the empty strip reachable by the
  // mouse.
  setMinimumHeight(40);
  auto* layout = new QHBoxLayout(this);
  static const char* const names[kIcons] = {"Image2", "Image3", "Image4", "Image5", "Image7"};
  for (int i = 0; i < kIcons; ++i) {
    FIcons[i] = new QLabel(this);
    FIcons[i]->setObjectName(QString::fromLatin1(names[i]));
    FIcons[i]->setMinimumSize(32, 32);
    FIcons[i]->installEventFilter(this);
    FIcons[i]->hide();
    layout->addWidget(FIcons[i]);
  }
  layout->addStretch(1);
  installEventFilter(this);
}

// Entering the strip or an icon counts as entering, but only leaving the strip itself counts as
// leaving, so moving from an icon to the gap beside it doesn't start the hiding. Events are only
// observed and passed on.
bool TIconStrip::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    if (OnMouseEnter) OnMouseEnter();
  } else if (event->type() == QEvent::Leave && watched == this) {
    if (OnMouseLeave) OnMouseLeave();
  }
  return QFrame::eventFilter(watched, event);
}

// --- the scrolling text -----------------------------------------------------------

TScrollingText::TScrollingText(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ScrollText"));
  FTimer = new QTimer(this);
  FTimer->setInterval(kStepMs);
  connect(FTimer, &QTimer::timeout, this, &TScrollingText::Step);
  setMinimumHeight(fontMetrics().height() + 4);
}

void TScrollingText::SetText(const QString& text) {
  FText = text;
  FOffset = 0;
  update();
}

// Continues from the current offset; only SetText and the end of a pass return it to 0.
void TScrollingText::Start() { FTimer->start(); }
void TScrollingText::Stop() { FTimer->stop(); }
bool TScrollingText::Running() const { return FTimer->isActive(); }

void TScrollingText::Step() {
  // With a panel 200 wide and a text 300 wide, step 501 ends the pass, about 15 seconds at 30 ms a
  // step. The offset is reset before the callback runs, so a later start begins at the right edge.
  ++FOffset;
  // A pass ends when the text has left the panel on the left.
  if (FOffset > width() + fontMetrics().horizontalAdvance(FText)) {
    FOffset = 0;
    if (OnPassEnd) OnPassEnd();
  }
  update();
}

void TScrollingText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // At offset 0 the text begins just past the right edge, out of sight.
  painter.drawText(width() - FOffset, fontMetrics().ascent() + 2, FText);
}

TPromoPanel::TPromoPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("p_Promo"));
  setFrameShape(QFrame::StyledPanel);
  auto* layout = new QVBoxLayout(this);
  Picture = new QLabel(this);
  Picture->setObjectName(QStringLiteral("im_Promo"));
  Text = new TScrollingText(this);
  layout->addWidget(Picture, 1);
  layout->addWidget(Text);
}

// --- the timers -------------------------------------------------------------------

TMainTimers::TMainTimers(QObject* parent, TOPPPanel* opp, TIconStrip* icons, TPromoPanel* promo)
    : QObject(parent), FOPP(opp), FIcons(icons), FPromo(promo) {
  const auto timer = [this](const char* name, int interval, bool enabled) {
    auto* t = new QTimer(this);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    if (enabled) t->start();
    return t;
  };
  Timer1 = timer("Timer1", 100, false);
  Timer2 = timer("Timer2", 50, false);
  Timer3 = timer("Timer3", 1000, true);
  Timer4 = timer("Timer4", 50, false);
  connect(Timer1, &QTimer::timeout, this, &TMainTimers::Timer1Timer);
  connect(Timer2, &QTimer::timeout, this, &TMainTimers::Timer2Timer);
  connect(Timer3, &QTimer::timeout, this, &TMainTimers::Timer3Timer);
  connect(Timer4, &QTimer::timeout, this, &TMainTimers::Timer4Timer);
  // Stopping Timer2 cancels a pending hide, so a mouse back within 50 ms keeps the icons.
  FIcons->OnMouseEnter = [this] {
    Timer2->stop();
    for (int i = 0; i < TIconStrip::kIcons; ++i) FIcons->Icon(i)->show();
  };
  FIcons->OnMouseLeave = [this] { Timer2->start(); };
  FPromo->Text->OnPassEnd = [this] { TextPassEnded(); };
}

void TMainTimers::Timer1Timer() {
  Timer1->stop();
  if (InfoTopShown && InfoTopShown()) return;
  InitDrawnOPPKRS();
  const QString name = OPPNameByKRS(OPPKRSDomyslny);
  FOPP->l_NazwaOPP->setText(name);
  // An empty name leaves the panel as it was, hidden since its construction.
  if (!name.isEmpty()) FOPP->ShowAll(true);
}

void TMainTimers::Timer2Timer() {
  Timer2->stop();
  for (int i = 0; i < TIconStrip::kIcons; ++i) FIcons->Icon(i)->hide();
}

void TMainTimers::Timer3Timer() {
  Timer3->stop();
  // A panel put away (a form opened) is never shown again: nothing of it
  // moves any more, so that an idle program is not woken for it.
  if (FPromo->isHidden()) return;
  Timer3->setInterval(30);
  const QRect r = FPromo->geometry();
  // The right and bottom edges stay put while the top left corner moves in. A width of 200 reaches
  // 80 on the 24th tick, which ends the shrinking and starts the text.
  FPromo->setGeometry(r.x() + 5, r.y() + 5, r.width() - 5, r.height() - 5);
  if (FPromo->width() > 80) {
    Timer3->start();
    return;
  }
  FPromo->Text->Start();
  Timer4->start();
}

void TMainTimers::Timer4Timer() {
  Timer4->stop();
  if (FPromo->isHidden()) return;
  if (!FPromo->Text->Running()) FPromo->Text->Start();
  FPromo->Text->show();
}

void TMainTimers::TextPassEnded() {
  // A pass ended by a direct Step on a stopped text must not set it going again. Otherwise the
  // text is still running here, and the posted stop has to take effect before Timer4 fires a
  // second later, because Timer4Timer starts only a stopped text.
  if (!FPromo->Text->Running()) return;
  if (PostStopText) PostStopText();
  Timer4->setInterval(1000);
  Timer4->start();
}

}  // namespace app

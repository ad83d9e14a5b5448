/*
 * Shows HTML in the wizard in two forms and keeps one help window. TOrvexHTLabel is a QLabel that
 * strips font effects, reports link clicks and paints itself embossed when disabled. THtmlLabel
 * shows one section of a THTMLBank: a clicked link goes to LinkClick first, which switches
 * section, opens the help window or steps back, and whatever it refuses goes to OpenSafeLink.
 * SetSectionName records the section being left, so that GoBack can return to it with its scroll
 * position. ShowHTMLBankWindow reuses a single TForm_HTMLWindow held in a static slot.
 */
#include "app/windows/wizard/html_label.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include "app/framework/util/system/safe_links.h"

namespace app {

// --- TOrvexHTLabel ------------------------------------------------------------

TOrvexHTLabel::TOrvexHTLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::RichText);
  setWordWrap(true);
  // Links are ours to open: only addresses of the browser or mail program.
  setOpenExternalLinks(false);
  setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  setText(caption);
  // A font handed down by the parent is plain here too.
  QEvent font_change(QEvent::FontChange);
  // A virtual call made inside the QLabel constructor cannot reach this class's override, so the
  // event is handed over here by hand.
  changeEvent(&font_change);
  connect(this, &QLabel::linkActivated, this, &TOrvexHTLabel::LinkActivated);
  connect(this, &QLabel::linkHovered, this, [this](const QString& link) {
    FIsHyperLink = !link.isEmpty();
    setCursor(FIsHyperLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
  });
}

void TOrvexHTLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  QFont plain = font();
  // setFont() below sends another FontChange, which comes back here; by then all four flags are
  // off and this return ends the loop.
  if (!plain.bold() && !plain.italic() && !plain.underline() && !plain.strikeOut()) return;
  plain.setBold(false);
  plain.setItalic(false);
  plain.setUnderline(false);
  plain.setStrikeOut(false);
  setFont(plain);
}

void TOrvexHTLabel::leaveEvent(QEvent* event) {
  FIsHyperLink = false;
  QLabel::leaveEvent(event);
}

namespace {

// The image's drawn pixels in one colour, their coverage kept.
QImage InColour(QImage image, const QColor& colour) {
  QPainter painter(&image);
  // SourceIn weighs the fill by the alpha already in the image: a half-covered edge pixel becomes
  // half-opaque colour, a clear pixel stays clear.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), colour);
  return image;
}

}  // namespace

QImage TOrvexHTLabel::TextImage() {
  if (!FTextTwin) {
    // The twin has no parent, so it stays enabled and draws the normal text while this label is
    // disabled. Its settings are copied anew on every call.
    FTextTwin = std::make_unique<QLabel>();
    FTextTwin->setAttribute(Qt::WA_DontShowOnScreen);
  }
  QLabel& twin = *FTextTwin;
  twin.setTextFormat(textFormat());
  twin.setWordWrap(wordWrap());
  twin.setAlignment(alignment());
  twin.setMargin(margin());
  twin.setIndent(indent());
  twin.setFrameStyle(frameStyle());
  twin.setLineWidth(lineWidth());
  twin.setMidLineWidth(midLineWidth());
  twin.setContentsMargins(contentsMargins());
  twin.setFont(font());
  twin.setText(text());
  twin.resize(size());
  const qreal ratio = devicePixelRatioF();
  QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  // Without the window's background: only the text and its frame.
  twin.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

void TOrvexHTLabel::paintEvent(QPaintEvent* event) {
  if (isEnabled()) {
    QLabel::paintEvent(event);
    return;
  }
  const QImage text = TextImage();
  QPainter painter(this);
  // The light copy goes down first, one unit to the right and below, so that the dark text covers
  // it and leaves only a lit edge.
  painter.drawImage(QPointF(1, 1), InColour(text, palette().color(QPalette::Light)));
  painter.drawImage(QPointF(0, 0), InColour(text, palette().color(QPalette::Dark)));
}

void TOrvexHTLabel::LinkActivated(const QString& link) {
  if (link.contains(QLatin1String("://")) || link.toUpper().contains(QLatin1String("MAILTO:")))
    OpenSafeLink(link);
  if (OnHyperLinkClick) OnHyperLinkClick(*this, link);
}

// --- THtmlLabel ----------------------------------------------------------------

QString THtmlLabel::NotAvailableText() {
  return QStringLiteral(
      "<p><H4>Text jest niedostępny ! <br><br>Skontaktuj się z obsługą techniczną "
      "programu.</H2></p>");
}

THtmlLabel::THtmlLabel(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  setFont(QFont(QStringLiteral("Arial"), 12));
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    const QString link = url.toString();
    if (!LinkClick(link)) OpenSafeLink(link);
  });
}

THtmlLabel::~THtmlLabel() {
  // The bank holds a callback that captures this, so it must go before the label does.
  if (FHTMLBank) FHTMLBank->RemoveChangeEvent(this);
}

void THtmlLabel::SetCaption(const QString& caption) {
  FCaption = caption;
  setHtml(caption);
}

void THtmlLabel::SetSectionName(const QString& name) {
  if (name == FSectionName) return;
  // Recorded before the text changes, because AddToHistory reads the scroll position of the
  // section still on view.
  AddToHistory(FSectionName);
  FSectionName = name;
  UpdateCaption();
}

void THtmlLabel::SetHTMLBank(THTMLBank* bank) {
  if (bank == FHTMLBank) return;
  if (FHTMLBank) {
    FHTMLBank->RemoveChangeEvent(this);
    disconnect(FHTMLBank, nullptr, this, nullptr);
  }
  FHTMLBank = bank;
  if (bank == nullptr) return;
  bank->AddChangeEvent([this](THTMLBank&) { UpdateCaption(); }, this);
  connect(bank, &QObject::destroyed, this, [this] { FHTMLBank = nullptr; });
  UpdateCaption();
}

void THtmlLabel::UpdateCaption() {
  if (!FHTMLBank || FSectionName.isEmpty()) return;
  const QString text = FHTMLBank->GetSection(FSectionName);
  SetCaption(text.isEmpty() ? NotAvailableText() : text);
}

void THtmlLabel::AddToHistory(const QString& section_name) {
  if (section_name.isEmpty()) return;
  // Cuts off entries that GoBack has already stepped over. From A to B to C the list is A, B with
  // index 1; GoBack shows B and sets index 0; moving on to D keeps A, adds B again and ends at
  // index 1.
  FHistoryList.resize(static_cast<std::size_t>(FHistoryListIndex + 1));
  FHistoryList.push_back(THistoryRec{section_name, verticalScrollBar()->value()});
  FHistoryListIndex = static_cast<int>(FHistoryList.size()) - 1;
}

void THtmlLabel::GoBack() {
  if (FHistoryListIndex < 0) return;
  const THistoryRec entry = FHistoryList[static_cast<std::size_t>(FHistoryListIndex)];
  // Set directly, since SetSectionName would record the section being left and undo the step back.
  FSectionName = entry.Section;
  // Here a missing section shows as nothing: the user came from it.
  SetCaption(FHTMLBank ? FHTMLBank->GetSection(entry.Section) : QString());
  // Only after the new text is in, as the scroll range depends on it.
  verticalScrollBar()->setValue(entry.VertPos);
  --FHistoryListIndex;
}

bool THtmlLabel::LinkClick(const QString& link) {
  // Section names taken from links are thus asked for in lower case: "#:Intro" leads to "intro".
  const QString address = link.toLower();
  if (address.startsWith(QLatin1String("#:"))) {
    SetSectionName(address.mid(2));
    return true;
  }
  if (address.startsWith(QLatin1String("help:"))) {
    ShowHTMLBankWindow(FHTMLBank, address.mid(5));
    return true;
  }
  if (address == QLatin1String("back")) {
    GoBack();
    return true;
  }
  return false;
}

// --- the help window --------------------------------------------------------------

namespace {
QPointer<TForm_HTMLWindow>& BankHelpWindowSlot() {
  static QPointer<TForm_HTMLWindow> window;
  return window;
}
}  // namespace

TForm_HTMLWindow::TForm_HTMLWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setWindowTitle(QStringLiteral("Pomoc ..."));
  // Closing only hides the window, so its history survives until the next use.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  TopPanel = new QWidget(this);
  TopPanel->setObjectName(QStringLiteral("TopPanel"));
  TopPanel->hide();
  layout->addWidget(TopPanel);
  HTMLView = new THtmlLabel(this);
  HTMLView->setObjectName(QStringLiteral("HTMLView"));
  HTMLView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  HTMLView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  layout->addWidget(HTMLView);
  resize(500, 400);
}

TForm_HTMLWindow* HTMLBankWindow() { return BankHelpWindowSlot().data(); }

TForm_HTMLWindow* ShowHTMLBankWindow(THTMLBank* bank, const QString& section_name) {
  QPointer<TForm_HTMLWindow>& window = BankHelpWindowSlot();
  if (window) {
    window->raise();
  } else {
    window = new TForm_HTMLWindow();
  }
  // Clearing the name first puts the old section in the history, keeps SetHTMLBank from showing it
  // out of the new bank, and makes the last call reload even when the name is unchanged.
  window->HTMLView->SetSectionName(QString());
  window->HTMLView->SetHTMLBank(bank);
  window->HTMLView->SetSectionName(section_name);
  window->show();
  return window.data();
}

}  // namespace app

/*
 * Builds the question pages from the rows of the link table and keeps their controls consistent
 * with one another. BuildPerson sorts the buttons the rows name into the return panel and the
 * folding sections, and MakeButton lays out one grid line per button. A click goes through
 * ButtonPressed to the wizard's b_Click; UpdatePageControls derives the state of counts, notes,
 * labels and section icons from the pressed buttons. Building fills the lists of sections,
 * exclusive pairs, counts and notes that the later methods read, so it must come first. Controls
 * are found by object name, so the name prefixes and person suffixes must agree wherever a name is
 * put together.
 */
#include "app/windows/wizard/question_pages.h"

#include <QGridLayout>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/windows/wizard/html_label.h"
#include "app/windows/wizard/link_control.h"
#include "app/windows/wizard/new_return_wizard.h"
#include "shared/exception.h"

namespace app {
namespace {

// The line comes from the lookup that failed, so the message points into that lookup and not at
// its caller. As this does not return, the lookups can use their pointer right after the check.
[[noreturn]] void MissingControl(const QString& name, int line) {
  throw vaxo::Exception("Brak kontrolki " + name.toStdString() + " (" __FILE__ ":" +
                        std::to_string(line) + ")");
}

// The control's name without "b_" and without the person's suffix.
QString BaseName(const QString& name, bool with_suffix) {
  QString base = name.startsWith(QLatin1String("b_")) ? name.mid(2) : name;
  if (with_suffix) {
    // Anchored at the end, so one suffix comes off and nothing inside the name is touched:
    // "b_PITZG_wp" gives "PITZG". Compiled once, as this runs for every button and every main
    // button named in a description.
    static const QRegularExpression suffix(QStringLiteral("_(p|m|w|wp|wm|op|om)$"));
    base.remove(suffix);
  }
  return base;
}

// Membership decides two things: SectionOf puts these bases in the return panel or in section 0,
// and MakeButton describes them as returns. A base added here needs a text in ReturnExplanation
// too, or its label shows a bare arrow.
const QSet<QString>& ReturnBases() {
  static const QSet<QString> bases{
      QStringLiteral("PIT37"),   QStringLiteral("PIT36"),  QStringLiteral("PIT36L"),
      QStringLiteral("PIT28DG"), QStringLiteral("PIT28N"), QStringLiteral("PIT38"),
      QStringLiteral("PIT39"),   QStringLiteral("PIT16A"), QStringLiteral("PIT19A"),
      QStringLiteral("PITCFC"),  QStringLiteral("PITTP")};
  return bases;
}

// What a return is for, beside its button.
QString ReturnExplanation(const QString& base) {
  static const std::map<QString, QString> explanations{
      {QStringLiteral("PIT37"),
       QStringLiteral("Dochody według skali bez działalności gospodarczej (np. praca, emerytura)")},
      {QStringLiteral("PIT36"),
       QStringLiteral("Dochody według skali, w tym z działalności gospodarczej i z zagranicy")},
      {QStringLiteral("PIT36L"), QStringLiteral("Podatek liniowy 19%")},
      {QStringLiteral("PIT28DG"),
       QStringLiteral("Ryczałt od przychodów ewidencjonowanych (działalność lub najem)")},
      {QStringLiteral("PIT28N"), QStringLiteral("Ryczałt od przychodów z najmu")},
      {QStringLiteral("PIT38"), QStringLiteral("Dochody kapitałowe (np. sprzedaż akcji) - 19%")},
      {QStringLiteral("PIT39"), QStringLiteral("Sprzedaż nieruchomości i praw majątkowych - 19%")},
      {QStringLiteral("PIT16A"), QStringLiteral("Składka zdrowotna odliczona od karty podatkowej")},
      {QStringLiteral("PIT19A"),
       QStringLiteral("Składka zdrowotna odliczona od ryczałtu osób duchownych")},
      {QStringLiteral("PITCFC"), QStringLiteral("Dochody zagranicznej spółki kontrolowanej")},
      {QStringLiteral("PITTP"), QStringLiteral("Sprawozdanie o ustaleniu ceny transakcyjnej")}};
  const auto it = explanations.find(base);
  return it != explanations.end() ? it->second : QString();
}

// The person a button of the spouses' joint page is for, by its name's
// suffix; none for the joint forms.
QString PersonOfButton(const QString& name) {
  // Both endings have to be tested, because "_wp" does not end in "_p". A name ending in plain
  // "_w" falls through to the empty string and its button gets no person in the caption.
  if (name.endsWith(QLatin1String("_p")) || name.endsWith(QLatin1String("_wp")))
    return QStringLiteral("podatnik");
  if (name.endsWith(QLatin1String("_m")) || name.endsWith(QLatin1String("_wm")))
    return QStringLiteral("małżonek");
  return {};
}

// -1 the return panel, else the section's number.
int SectionOf(const QString& base, bool jointly) {
  // Returns are settled before the prefixes and the table. On the joint page PIT38 goes to section
  // 0, while PIT36 and PIT37 stay in the panel with -1; on the other pages PIT38 gets -1 as well.
  if (ReturnBases().contains(base))
    return jointly && base != QLatin1String("PIT36") && base != QLatin1String("PIT37") ? 0 : -1;
  if (base.startsWith(QLatin1String("SPRMT")) || base.startsWith(QLatin1String("PITMIT"))) return 2;
  if (base.startsWith(QLatin1String("ORDZU"))) return 5;
  static const std::map<QString, int> sections{
      {QStringLiteral("PITD"), 1},    {QStringLiteral("PIT2K"), 1},
      {QStringLiteral("PITO"), 1},    {QStringLiteral("PITO28"), 1},
      {QStringLiteral("PITO36"), 1},  {QStringLiteral("PITUZ36"), 1},
      {QStringLiteral("PITB36"), 2},  {QStringLiteral("PITB"), 2},
      {QStringLiteral("PITZ"), 2},    {QStringLiteral("PITBR"), 2},
      {QStringLiteral("PITDS36"), 2}, {QStringLiteral("PITDS"), 2},
      {QStringLiteral("PIT28A"), 2},  {QStringLiteral("PIT28B"), 2},
      {QStringLiteral("SSER"), 3},    {QStringLiteral("SSERA"), 3},
      {QStringLiteral("SSEA"), 3},    {QStringLiteral("PITM"), 4},
      {QStringLiteral("PITZG"), 4},   {QStringLiteral("PITZG36L"), 4},
      {QStringLiteral("PITZG38"), 4}, {QStringLiteral("PITZG39"), 4},
      {QStringLiteral("Prz"), 5},     {QStringLiteral("ZAP3"), 5},
      {QStringLiteral("ZAP3old"), 5}, {QStringLiteral("PITOP"), 5},
      {QStringLiteral("UPOA"), 5},    {QStringLiteral("UPL1"), 6}};
  const auto it = sections.find(base);
  // A base the table does not know lands in section 5, so a newly linked form still gets a place
  // on the page instead of being dropped.
  return it != sections.end() ? it->second : 5;
}

// The ampersand makes the digit the keyboard shortcut of the section's header button. Section 6 is
// served by the default branch, so a new section number needs its own case or it would carry the
// UPL-1 caption.
QString SectionCaption(int index) {
  switch (index) {
    case 0:
      return QStringLiteral("&0. Dodatkowe zeznania - PIT-38, PIT-39, PIT-28 i PIT-CFC");
    case 1:
      return QStringLiteral("&1. Odliczenia - PIT/D, PIT-2K, PIT/O");
    case 2:
      return QStringLiteral(
          "&2. Działalność gospodarcza i działy spec. prod. rolnej - PIT/B, PIT/BR, PIT/DS, "
          "PIT/Z, PIT-28/A, PIT-28/B, SPR/MT, PIT/MIT");
    case 3:
      return QStringLiteral(
          "&3. Działalność gospodarcza na terenie specjalnej strefy ekonomicznej - SSE");
    case 4:
      return QStringLiteral("&4. Dochody zagraniczne, dochody dzieci - PIT/ZG, PIT/M");
    case 5:
      return QStringLiteral(
          "&5. Oświadczenie PIT-OP,  Zgłoszenie ZAP-3, Uzasadnienie korekty ORD-ZU, UPO, "
          "Przelew / wpłata podatku");
    default:
      return QStringLiteral(
          "&6. UPL-1 Pełnomocnictwo do podpisywania deklaracji składanej za pomocą środków "
          "komunikacji elektronicznej");
  }
}

// Several names may share one caption: PITO, PITO28 and PITO36 all read "PIT/O". PITOP has the
// same prefix but is another form, so it is let through to the table. A base found nowhere is
// shown as it stands.
QString ButtonCaption(const QString& base) {
  if (base.startsWith(QLatin1String("SPRMT"))) return QStringLiteral("SPR/MT");
  if (base.startsWith(QLatin1String("PITMIT"))) return QStringLiteral("PIT/MIT");
  if (base.startsWith(QLatin1String("ORDZU"))) return QStringLiteral("ORD-ZU");
  if (base.startsWith(QLatin1String("PITZG"))) return QStringLiteral("PIT/ZG");
  if (base.startsWith(QLatin1String("PITO")) && base != QLatin1String("PITOP"))
    return QStringLiteral("PIT/O");
  if (base.startsWith(QLatin1String("PITDS"))) return QStringLiteral("PIT/DS");
  static const std::map<QString, QString> captions{
      {QStringLiteral("PIT37"), QStringLiteral("PIT 37")},
      {QStringLiteral("PIT36"), QStringLiteral("PIT 36")},
      {QStringLiteral("PIT36L"), QStringLiteral("PIT 36L")},
      {QStringLiteral("PIT28DG"), QStringLiteral("PIT 28")},
      {QStringLiteral("PIT28N"), QStringLiteral("PIT 28")},
      {QStringLiteral("PIT38"), QStringLiteral("PIT 38")},
      {QStringLiteral("PIT39"), QStringLiteral("PIT 39")},
      {QStringLiteral("PIT16A"), QStringLiteral("PIT 16A")},
      {QStringLiteral("PIT19A"), QStringLiteral("PIT 19A")},
      {QStringLiteral("PITCFC"), QStringLiteral("PIT CFC")},
      {QStringLiteral("PITTP"), QStringLiteral("PIT-TP")},
      {QStringLiteral("PITD"), QStringLiteral("PIT/D")},
      {QStringLiteral("PIT2K"), QStringLiteral("PIT-2K")},
      {QStringLiteral("PITUZ36"), QStringLiteral("PIT/UZ")},
      {QStringLiteral("PITB36"), QStringLiteral("PIT/B")},
      {QStringLiteral("PITB"), QStringLiteral("PIT/B")},
      {QStringLiteral("PITZ"), QStringLiteral("PIT/Z")},
      {QStringLiteral("PITBR"), QStringLiteral("PIT/BR")},
      {QStringLiteral("PIT28A"), QStringLiteral("PIT-28/A")},
      {QStringLiteral("PIT28B"), QStringLiteral("PIT-28/B")},
      {QStringLiteral("SSER"), QStringLiteral("SSE-R")},
      {QStringLiteral("SSERA"), QStringLiteral("SSE-R/A")},
      {QStringLiteral("SSEA"), QStringLiteral("SSE/A")},
      {QStringLiteral("PITM"), QStringLiteral("PIT/M")},
      {QStringLiteral("Prz"), QStringLiteral("Przelew podatkowy")},
      {QStringLiteral("ZAP3"), QStringLiteral("ZAP-3")},
      {QStringLiteral("ZAP3old"), QStringLiteral("ZAP-3")},
      {QStringLiteral("PITOP"), QStringLiteral("PIT-OP")},
      {QStringLiteral("UPOA"), QStringLiteral("UPO")},
      {QStringLiteral("UPL1"), QStringLiteral("UPL-1")}};
  const auto it = captions.find(base);
  return it != captions.end() ? it->second : base;
}

// The form project whose help a return's help button opens.
QString HelpSymbol(const QString& base) {
  // An empty result means that MakeButton leaves out the help button, ZAP3 excepted. Both PIT-28
  // buttons open the same help.
  static const std::map<QString, QString> symbols{
      {QStringLiteral("PIT37"), QStringLiteral("PIT37_25")},
      {QStringLiteral("PIT36"), QStringLiteral("PIT36_26")},
      {QStringLiteral("PIT36L"), QStringLiteral("P36L_15")},
      {QStringLiteral("PIT38"), QStringLiteral("PIT38_13")},
      {QStringLiteral("PIT39"), QStringLiteral("PIT39_9")},
      {QStringLiteral("PIT28DG"), QStringLiteral("P28_21")},
      {QStringLiteral("PIT28N"), QStringLiteral("P28_21")},
      {QStringLiteral("PITD"), QStringLiteral("PITD_27")},
      {QStringLiteral("PITO36"), QStringLiteral("PITO_23")},
      {QStringLiteral("PITO"), QStringLiteral("PITO_23")},
      {QStringLiteral("PITZG"), QStringLiteral("PITZG_6")}};
  const auto it = symbols.find(base);
  return it != symbols.end() ? it->second : QString();
}

// The highest copy count of a count field, by the field's name.
int CountMaximum(const QString& count_name, bool with_suffix) {
  QString base = count_name.mid(2).toLower();  // without "e_"
  // The suffix must go before the exact comparisons below: "ilepitb_op" would match none of them
  // and get 1 instead of 50. The name is already in lower case here, as the pattern expects.
  if (with_suffix) base.remove(QRegularExpression(QStringLiteral("_(p|m|w|wp|wm|op|om)$")));
  // The longer prefix has to be tested first. With the two lines swapped, "ilepitzg39" would match
  // "ilepitzg" and be allowed 50 copies instead of 20.
  if (base.startsWith(QLatin1String("ilepitzg39"))) return 20;
  if (base.startsWith(QLatin1String("ilepitzg"))) return 50;
  if (base.startsWith(QLatin1String("ilepito"))) return 20;
  if (base == QLatin1String("ilepitbr") || base == QLatin1String("ilepitds")) return 15;
  if (base == QLatin1String("ilepitb")) return 50;
  if (base == QLatin1String("ilepitcfc")) return 10;
  if (base == QLatin1String("ilepit28a")) return 4;
  if (base == QLatin1String("ilepit28b")) return 3;
  if (base == QLatin1String("ilessera") || base == QLatin1String("ilessea")) return 5;
  if (base == QLatin1String("ilepitm")) return 2;
  // An unknown field gets 1, which is also the minimum MakeButton sets, so its value cannot be
  // changed from 1.
  return 1;
}

// The tabs of the spouses filing separately: the chosen tab is filled
// (white for the husband, light green for the others) and its caption
// bold, so that it is plain whose forms are being chosen.
class TPersonTabBar : public QTabBar {
 public:
  explicit TPersonTabBar(QWidget* parent) : QTabBar(parent) {}

 protected:
  // Widths are measured in bold whether or not the tab is chosen, since paintEvent draws the
  // chosen caption bold. A caption 200 pixels wide in bold thus asks for at least 230, with 15 on
  // either side, and the tabs keep their width when the choice moves.
  QSize tabSizeHint(int index) const override {
    const QSize size = QTabBar::tabSizeHint(index);
    QFont bold = font();
    bold.setBold(true);
    const int wanted = QFontMetrics(bold).horizontalAdvance(tabText(index)) + 2 * 15;
    return {std::max(size.width(), wanted), size.height()};
  }

  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
      QStyleOptionTab option;
      initStyleOption(&option, i);
      // Draws the shape of the tab without its caption; the text is painted below in the font and
      // place wanted here.
      painter.drawControl(QStyle::CE_TabBarTabShape, option);
      const QRect r = tabRect(i);
      // A fresh copy for each tab, so the bold set for the chosen one does not carry over to the
      // next.
      QFont f = font();
      painter.setPen(palette().color(QPalette::WindowText));
      if (i == currentIndex()) {
        // The fill leaves a 2-pixel frame at the left, top and right but runs down to the lower
        // edge. White goes by index 0, so the husband's tab must stay the first one added.
        painter.fillRect(r.adjusted(2, 2, -2, 0), i == 0 ? QColor(Qt::white) : ChosenTabColour());
        f.setBold(true);
        painter.setFont(f);
        // The left offset of 15 is the padding that tabSizeHint reckons with; change the two
        // together or the bold caption may be cut off.
        painter.drawText(r.adjusted(15, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, tabText(i));
      } else {
        painter.setFont(f);
        painter.drawText(r.adjusted(0, 3, 0, 0), Qt::AlignHCenter | Qt::AlignTop, tabText(i));
      }
    }
  }

 private:
  static QColor ChosenTabColour() { return {0xF2, 0xFF, 0xBF}; }
};

class TPersonTabs : public QTabWidget {
 public:
  // A tab bar has to be replaced before the first tab is added, which is why this happens in the
  // constructor.
  explicit TPersonTabs(QWidget* parent) : QTabWidget(parent) { setTabBar(new TPersonTabBar(this)); }
};

// The section icons: 1 a section with nothing chosen, 3 a section in
// which something is chosen, so a closed section still tells.
QIcon SectionIcon(int image) {
  QPixmap p(12, 12);
  // A new pixmap has undefined contents, so it is cleared first; the corners around the circle
  // then let the header show through.
  p.fill(Qt::transparent);
  QPainter painter(&p);
  painter.setRenderHint(QPainter::Antialiasing);
  if (image == 3) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0xA0, 0x20));
    painter.drawEllipse(QRectF(1, 1, 10, 10));
  } else {
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.5));
    painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
  }
  // The painter must let go of the pixmap before the icon is made from it; the painter's own
  // destructor would run too late for that.
  painter.end();
  return QIcon(p);
}

// The number is also stored as a property, because an icon cannot be asked which picture it holds.
// Going through this function keeps the two in step.
void SetSectionImage(QToolButton* header, int image) {
  header->setProperty("ImageIndex", image);
  header->setIcon(SectionIcon(image));
}

const char* kPITBCountHint =
    "Na jednym PIT/B mieści się informacja o dwóch\r\ndziałalnościach gospodarczych i udziałach "
    "w trzech spółkach.";

const char* kCountHint =
    "Ilość PIT/O zależy od ilości darowizn i ilości dzieci. \r\nNa jednym PIT/O mieści się "
    "informacja o 2 darowiznach i 5 dzieci.";

}  // namespace

// --- TGrowingLabel ----------------------------------------------------------------

TGrowingLabel::TGrowingLabel(const QString& caption, qreal grow_points, bool only_enabled,
                             QWidget* parent)
    : QLabel(caption, parent), FGrowPoints(grow_points), FOnlyEnabled(only_enabled) {}

// FNormalPoints holds the size to go back to and also tells that the label is enlarged now.
// Without that test a second enter event would enlarge it again: 8 points would become 9, then 10.
void TGrowingLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  if (FNormalPoints > 0 || (FOnlyEnabled && !isEnabled())) return;
  QFont f = font();
  FNormalPoints = f.pointSizeF();
  f.setPointSizeF(FNormalPoints + FGrowPoints);
  setFont(f);
}

// Does not ask whether the label is enabled, so one that was disabled under the mouse still
// shrinks back. Setting FNormalPoints to 0 lets the next enter event enlarge it again.
void TGrowingLabel::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  if (FNormalPoints <= 0) return;
  QFont f = font();
  f.setPointSizeF(FNormalPoints);
  FNormalPoints = 0;
  setFont(f);
}

// --- TQuestionPage --------------------------------------------------------------

TQuestionPage::TQuestionPage(Tform_New2018* wizard, TWizardPageKind kind, QWidget* parent)
    : QWidget(parent), New_Form(wizard), FKind(kind) {}

// Searches the whole tree below the page and returns null when there is no such button. Names must
// therefore be unique on a page, which is why the controls of the two spouses carry suffixes.
QToolButton* TQuestionPage::FindButton(const QString& name) const {
  return findChild<QToolButton*>(name);
}

// For buttons the page cannot do without: a missing one throws here instead of giving a null
// pointer to the caller. Use FindButton where a page may lack the button.
QToolButton* TQuestionPage::Button(const QString& name) const {
  QToolButton* b = FindButton(name);
  if (b == nullptr) MissingControl(name, __LINE__);
  return b;
}

QSpinBox* TQuestionPage::CountField(const QString& name) const {
  auto* e = findChild<QSpinBox*>(name);
  if (e == nullptr) MissingControl(name, __LINE__);
  return e;
}

// Dropping five characters removes "b_Prz", so plain "b_Prz" gives "c_prz". MakeButton names the
// choice by the same rule, and makes it only for a row whose Symbol contains "%s"; a b_Prz button
// without such a row would make this throw.
QComboBox* TQuestionPage::SymbolChoice(const QString& button_name) const {
  // "b_Prz_w" -> "c_prz_w"
  const QString name = QStringLiteral("c_prz") + button_name.mid(5);
  auto* c = findChild<QComboBox*>(name);
  if (c == nullptr) MissingControl(name, __LINE__);
  return c;
}

// Columns of the line: 0 the button, 1 the count, 2 the count's label, 3 the description, 4 the
// help button. `row` is null for a button that other rows merely refer to; it then gets no count
// field or format choice of its own.
QToolButton* TQuestionPage::MakeButton(QWidget* panel, QGridLayout* grid, const QString& name,
                                       const TLinkRow* row, const std::vector<TLinkRow>& rows) {
  const bool with_suffix =
      FKind == TWizardPageKind::kMalzonkowieR || FKind == TWizardPageKind::kMalzonkowieO;
  const QString base = BaseName(name, with_suffix);
  const int line = grid->rowCount();
  auto* b = new QToolButton(panel);
  b->setObjectName(name);
  // The joint page holds the same form for each spouse: the button names
  // whose it is.
  const QString person = FKind == TWizardPageKind::kMalzonkowieR ? PersonOfButton(name) : QString();
  b->setText(person.isEmpty() ? ButtonCaption(base)
                              : ButtonCaption(base) + QStringLiteral(" - ") + person);
  b->setCheckable(true);
  b->setMinimumWidth(90);
  grid->addWidget(b, line, 0);
  // Qt emits `pressed` before `clicked`, so the wizard's NoClick is already true when b_Click is
  // called. Unchecking a button with setChecked emits neither signal, so releasing an excluded
  // button does not start another round.
  connect(b, &QAbstractButton::pressed, this, [this] { New_Form->b_MouseDown(); });
  connect(b, &QAbstractButton::clicked, this, [this, b] { ButtonPressed(b); });

  QString description;
  // A return is described as one also where it needs another (on the joint
  // page PIT-28, PIT-38, PIT-39 and PIT-CFC wait for the joint PIT-36 or
  // PIT-37), never as its annex.
  if (ReturnBases().contains(base)) {
    // The arrow written out, or the markup would take it for a tag.
    description = QStringLiteral("&lt;- ") + ReturnExplanation(base).toHtmlEscaped();
  } else if (row != nullptr && !row->MainButtons.isEmpty()) {
    QStringList mains;
    for (const QString& m : row->MainButtons) {
      // Turns "PIT 28" into "PIT-28". Different buttons can share a caption, as b_PIT28DG and
      // b_PIT28N do, so the check below keeps the same return from being listed twice.
      const QString caption = ButtonCaption(BaseName(m, with_suffix)).replace(u' ', u'-');
      if (!mains.contains(caption)) mains << caption;
    }
    description = QStringLiteral("- Załącznik do <b>") + mains.join(QStringLiteral(", ")) +
                  QStringLiteral("</b>");
  }
  auto* label = new TOrvexHTLabel(description, panel);
  // "l_" and the name without "b_" is how UpdatePageControls finds the description again to hide
  // or grey it with its button.
  label->setObjectName(QStringLiteral("l_") + name.mid(2));
  grid->addWidget(label, line, 3);

  if (row != nullptr && !row->CountField.isEmpty() &&
      findChild<QSpinBox*>(row->CountField) == nullptr) {
    // Made for the first button whose row names this count; a later button with the same count
    // finds the field and shares it. A second field of the same name would break the lookup by
    // name.
    auto* count = new QSpinBox(panel);
    count->setObjectName(row->CountField);
    count->setMinimum(1);
    count->setMaximum(CountMaximum(row->CountField, with_suffix));
    count->setValue(1);
    if (base.startsWith(QLatin1String("PITO")))
      count->setToolTip(QString::fromUtf8(kCountHint));
    else if (base.startsWith(QLatin1String("PITB")) && base != QLatin1String("PITBR"))
      count->setToolTip(QString::fromUtf8(kPITBCountHint));
    grid->addWidget(count, line, 1);
    auto* count_label = new QLabel(QStringLiteral("<- Ile ") + ButtonCaption(base), panel);
    // Named after the count and not after the button, because a shared count has one label that
    // moves along with it.
    count_label->setObjectName(QStringLiteral("lc_") + row->CountField.mid(2));
    grid->addWidget(count_label, line, 2);
    if (base == QLatin1String("PITM")) {
      // The PIT/M field stays in place though out of sight: it is still linked to its button and
      // can be found by name, with a value that starts at 1.
      count->hide();
      count_label->hide();
    }
  }
  if (row != nullptr && row->Symbol.contains(QLatin1String("%s"))) {
    // The "%s" in the symbol leaves part of it open, and this choice belongs to such rows. It
    // spans columns 1 and 2, where a count and its label would stand, so a row should not ask for
    // both.
    auto* choice = new QComboBox(panel);
    choice->setObjectName(QStringLiteral("c_prz") + name.mid(5));
    choice->addItems({QStringLiteral("1 odcinek (na \"przebitce\")"),
                      QStringLiteral("1x2 (1 strona 2 odcinki)")});
    choice->setCurrentIndex(1);
    choice->setToolTip(QStringLiteral("Format wydruku"));
    grid->addWidget(choice, line, 1, 1, 2);
  }
  const QString help = HelpSymbol(base);
  // ZAP3 has no help symbol but has a page in a text archive, hence the extra test. The comparison
  // is exact, so ZAP3old gets no help button.
  if (!help.isEmpty() || base == QLatin1String("ZAP3")) {
    auto* h = new QToolButton(panel);
    h->setObjectName(QStringLiteral("h_") + name.mid(2));
    h->setText(QStringLiteral("?"));
    if (base == QLatin1String("ZAP3")) {
      connect(h, &QAbstractButton::clicked, this, [this] {
        Tform_New2018::OpenHTML(this, QStringLiteral("teksty.hta"), QStringLiteral("ZAP-3.htm"));
      });
    } else {
      connect(h, &QAbstractButton::clicked, this, [this, help] { New_Form->OpenHelpToDoc(help); });
    }
    grid->addWidget(h, line, 4);
  }
  // Rows of other buttons that read the same count (the shared PIT/B and
  // PIT/DS counts) are recorded when those buttons are made.
  for (const TLinkRow& r : rows)
    if (r.Button == name && !r.CountField.isEmpty()) {
      QSpinBox* count = findChild<QSpinBox*>(r.CountField);
      if (count != nullptr) {
        // The two maps serve opposite questions in UpdatePageControls: which buttons keep a count
        // enabled, and which count should take the focus when a button is pressed.
        FCountUsers[count].push_back(b);
        FCountOf[b] = count;
      }
    }
  return b;
}

// Fills `parent` with the controls of one person, or of both spouses when `jointly` is set. The
// suffix goes into the names made here, while the names in `rows` must already carry it. `parent`
// must not have a layout yet, and it must already sit below the page, since the lookups start from
// the page.
void TQuestionPage::BuildPerson(QWidget* parent, const std::vector<TLinkRow>& rows,
                                const QString& suffix, const QString& heading, bool jointly) {
  const bool with_suffix =
      FKind == TWizardPageKind::kMalzonkowieR || FKind == TWizardPageKind::kMalzonkowieO;
  auto* outer = new QVBoxLayout(parent);
  outer->setContentsMargins(2, 2, 2, 2);
  auto* panel = new QWidget(parent);
  panel->setObjectName(QStringLiteral("p_Zeznania") + suffix);
  auto* panel_grid = new QGridLayout(panel);
  panel_grid->addWidget(new QLabel(heading, panel), 0, 0, 1, 5);
  outer->addWidget(panel);

  // Controls in the order of first mention: a row's button, then the
  // buttons it refers to.
  QStringList names;
  std::map<QString, const TLinkRow*> row_of;
  for (const TLinkRow& r : rows) {
    if (!names.contains(r.Button)) names << r.Button;
    // emplace keeps the first row of a button that has several; MakeButton looks through all of
    // them for counts. The pointers lead into `rows` and are used during this call only.
    row_of.emplace(r.Button, &r);
    for (const QStringList* list : {&r.MainButtons, &r.ExcludeButtons, &r.ExcludeButtons2})
      for (const QString& n : *list)
        if (!names.contains(n)) names << n;
  }
  // PITUZ36 and the ZAP3old buttons are added whether or not a row asks for them and are hidden
  // again further down, so they can be found by name without being seen.
  if (!jointly) names << QStringLiteral("b_PITUZ36") + suffix;
  if (jointly) {
    names << QStringLiteral("b_ZAP3old_p") << QStringLiteral("b_ZAP3old_m");
  } else {
    names << QStringLiteral("b_ZAP3old") + suffix;
  }

  // Local to the call, so each spouse gets separate bodies although the section numbers repeat. A
  // section is made when its first button is placed, so one without buttons does not appear.
  std::map<int, std::pair<QWidget*, QGridLayout*>> bodies;
  auto body_of = [&](int index) -> std::pair<QWidget*, QGridLayout*> {
    // The return panel is not a section: it has no header to fold it and no icon to update.
    if (index < 0) return {panel, panel_grid};
    auto it = bodies.find(index);
    if (it != bodies.end()) return it->second;
    auto* section = new QWidget(parent);
    auto* section_layout = new QVBoxLayout(section);
    section_layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QToolButton(section);
    header->setObjectName(QStringLiteral("rp_%1").arg(index) + suffix);
    header->setText(SectionCaption(index));
    header->setCheckable(true);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setToolTip(QStringLiteral("Kliknij, aby otworzyć lub zamknąć"));
    SetSectionImage(header, 1);
    section_layout->addWidget(header);
    auto* body = new QWidget(section);
    body->setObjectName(QStringLiteral("rb_%1").arg(index) + suffix);
    auto* grid = new QGridLayout(body);
    section_layout->addWidget(body);
    outer->addWidget(section);
    TSection s;
    s.Header = header;
    s.Body = body;
    FSections.push_back(s);
    // This is the position in FSections, not the section's number, and the two differ as soon as a
    // number is skipped or a second person is built. It is captured by value because a reference
    // into the vector would not survive later push_backs.
    const int section_index = static_cast<int>(FSections.size()) - 1;
    // For a checkable button the signal carries the new state. Clicking the open section's header
    // passes false, and OpenSection(-1) closes everything.
    connect(header, &QAbstractButton::clicked, this,
            [this, section_index](bool open) { OpenSection(open ? section_index : -1); });
    return bodies[index] = {body, grid};
  };
  // Sections in their numbered order, whatever the order of mention.
  std::vector<std::pair<int, QString>> placed;
  for (const QString& n : names)
    placed.emplace_back(SectionOf(BaseName(n, with_suffix), jointly), n);
  // body_of appends a section to the page at its first use, so this order is also the order on the
  // screen. The sort must be stable to keep the buttons of one section in the order of the table;
  // the returns, at -1, come first.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Marks where this person's sections begin. If the husband's tab made six, the wife's start at
  // 6, and the last loop over sections leaves his alone.
  const std::size_t first_section = FSections.size();
  for (const auto& [index, name] : placed) {
    auto [body, grid] = body_of(index);
    const auto it = row_of.find(name);
    QToolButton* b = MakeButton(body, grid, name, it != row_of.end() ? it->second : nullptr, rows);
    if (index >= 0)
      for (TSection& s : FSections)
        if (s.Body == body) s.Buttons.push_back(b);
  }
  // The two names with "_p" and "_m" are complete; the others still need the suffix. A name this
  // page lacks is skipped. Description labels are not touched here: UpdatePageControls hides them
  // when it sees that the button is hidden.
  for (const QString& hidden : {QStringLiteral("b_PITUZ36"), QStringLiteral("b_ZAP3old"),
                                QStringLiteral("b_ZAP3old_p"), QStringLiteral("b_ZAP3old_m")})
    if (QToolButton* b = FindButton(
            hidden + (hidden.endsWith(QLatin1String("_p")) || hidden.endsWith(QLatin1String("_m"))
                          ? QString()
                          : suffix)))
      b->hide();

  // The notes of the PIT/O and PIT/ZG counts. On the taxpayer's pages the
  // PIT/O note speaks of the PIT/O to PIT-36 or PIT-37 only; elsewhere of
  // every PIT/O of the person or of the joint return. Each person has a
  // PIT/ZG note of his own.
  const bool taxpayer_page =
      FKind == TWizardPageKind::kPodatnik || FKind == TWizardPageKind::kSamotna;
  // Reads the fields already placed in a section, so it has to run after the buttons are made. The
  // result is empty both when the section does not exist and when no field fits.
  const auto counts_in = [&](int index, const std::function<bool(const QString&)>& wanted) {
    std::vector<QSpinBox*> found;
    const auto it = bodies.find(index);
    if (it == bodies.end()) return found;
    for (QSpinBox* count : it->second.first->findChildren<QSpinBox*>())
      if (wanted(count->objectName().toLower())) found.push_back(count);
    return found;
  };
  const auto add_note = [&](int index, const QString& name, const QString& caption,
                            std::vector<QSpinBox*> counts) {
    // Without a field to follow, a note would have nothing to enable it, and `bodies[index]` might
    // create an empty entry for a section that was not made.
    if (counts.empty()) return;
    auto [body, grid] = bodies[index];
    auto* note = new TGrowingLabel(caption, 1, true, body);
    note->setObjectName(name);
    note->setWordWrap(true);
    QFont f = note->font();
    f.setPointSize(8);
    f.setItalic(true);
    note->setFont(f);
    QPalette blue = note->palette();
    // Blue is set for the active and inactive groups only. The disabled group keeps its usual
    // colour, so a note whose counts are all off looks greyed.
    blue.setColor(QPalette::Active, QPalette::WindowText, Qt::blue);
    blue.setColor(QPalette::Inactive, QPalette::WindowText, Qt::blue);
    note->setPalette(blue);
    grid->addWidget(note, grid->rowCount(), 0, 1, 5);
    FNotes.push_back(TNote{note, std::move(counts)});
  };
  add_note(1, QStringLiteral("ln_PITO") + suffix,
           QStringLiteral("Ilość PIT/O zależy od ilości darowizn i ilości dzieci. Na jednym PIT/O "
                          "mieści się informacja o 2 darowiznach i 5 dzieci."),
           counts_in(1, [&](const QString& name) {
             // The exact name leaves out other PIT/O counts such as that of PITO28, which the
             // prefix on the other pages takes in. PITOP cannot slip in through the prefix,
             // because it lies in section 5 and only section 1 is searched.
             return taxpayer_page ? name == QLatin1String("e_ilepito36")
                                  : name.startsWith(QLatin1String("e_ilepito"));
           }));
  const QString zg_caption =
      QStringLiteral("PIT/ZG wypełnia się osobno dla każdego państwa, w którym uzyskano dochody.");
  if (jointly) {
    // The joint page is built with one empty suffix for both spouses, so the person is read off
    // the end of the field's name and also makes the note's own name unique.
    for (const char* person : {"_p", "_m"})
      add_note(4, QStringLiteral("ln_PITZG") + QLatin1String(person), zg_caption,
               counts_in(4, [person](const QString& name) {
                 return name.startsWith(QLatin1String("e_ilepitzg")) &&
                        name.endsWith(QLatin1String(person));
               }));
  } else {
    add_note(4, QStringLiteral("ln_PITZG") + suffix, zg_caption,
             counts_in(4, [](const QString& name) {
               return name.startsWith(QLatin1String("e_ilepitzg"));
             }));
  }

  auto* steps = new QWidget(parent);
  steps->setObjectName(QStringLiteral("p_Info") + suffix);
  auto* steps_layout = new QVBoxLayout(steps);
  // The steps and the note stand out under the mouse, so the eye can
  // follow them while reading.
  const auto step = [&](const QString& name, const QString& caption) {
    auto* label = new TGrowingLabel(caption, 2, false, steps);
    label->setObjectName(name + suffix);
    steps_layout->addWidget(label);
  };
  step(QStringLiteral("l_Krok1"),
       QStringLiteral(
           "krok 1. Wybierz zeznania, wciskając odpowiednie przyciski u góry tego okna."));
  step(QStringLiteral("l_Krok2"),
       QStringLiteral("krok 2. Otwórz sekcje poniżej i wybierz potrzebne załączniki."));
  step(QStringLiteral("l_Krok3"), QStringLiteral("krok 3. Wciśnij przycisk Twórz znajdujący "
                                                 "się w prawym górnym narożniku tego okna."));
  step(QStringLiteral("l_Uwaga"),
       QStringLiteral("Zeznania i załączniki można później zmienić z menu okna głównego."));
  outer->addWidget(steps);
  // Takes up the spare height, so that closed sections stay together at the top instead of
  // spreading over the page.
  outer->addStretch(1);
  for (std::size_t i = first_section; i < FSections.size(); ++i) {
    FSections[i].StepPanel = steps;
    // Sections start closed: the height limit of 0 matches the unchecked header, the same state
    // that OpenSection gives a closed section.
    FSections[i].Body->setMaximumHeight(0);
  }

  // Adds the pair only if both buttons exist. AddExclusive alone would throw on a page whose table
  // lacks one of them.
  const auto pair = [&](const char* a, const char* b) {
    if (FindButton(QLatin1String(a) + suffix) && FindButton(QLatin1String(b) + suffix))
      AddExclusive(QLatin1String(a) + suffix, QLatin1String(b) + suffix);
  };
  // A person files either a PIT-OP or a PIT-36/PIT-37 (the library refuses
  // both); the joint return is both spouses'.
  if (jointly) {
    // These two pairs are added without a check, so the table of the joint page must provide all
    // four buttons or building the page throws. The loop below tests first and adds up to four
    // pairs.
    AddExclusive(QStringLiteral("b_PIT36_w"), QStringLiteral("b_PIT37_w"));
    AddExclusive(QStringLiteral("b_Prz_w"), QStringLiteral("b_PITOP_m"));
    for (const char* ret : {"b_PIT36_w", "b_PIT37_w"})
      for (const char* op : {"b_PITOP_p", "b_PITOP_m"})
        if (FindButton(QLatin1String(ret)) && FindButton(QLatin1String(op)))
          AddExclusive(QLatin1String(ret), QLatin1String(op));
  } else {
    pair("b_PIT36", "b_PIT37");
    pair("b_PIT28DG", "b_PIT28N");
    // Exclusion works pair by pair. Pressing PIT-OP releases the transfer, PIT-36 and PIT-37, as
    // it is paired with each of them, while the transfer and PIT-36 may stay pressed together.
    pair("b_Prz", "b_PITOP");
    pair("b_PIT36", "b_PITOP");
    pair("b_PIT37", "b_PITOP");
  }
}

void TQuestionPage::AddExclusive(const QString& a, const QString& b) {
  FExclusive.emplace_back(Button(a), Button(b));
}

// Acts only after a button went down; letting one up leaves its partners alone. Only direct
// partners are released, so a group of three needs all three pairs.
void TQuestionPage::ReleaseExclusive(QAbstractButton* pressed) {
  if (pressed == nullptr || !pressed->isChecked()) return;
  for (const auto& [a, b] : FExclusive) {
    if (a == pressed) b->setChecked(false);
    if (b == pressed) a->setChecked(false);
  }
}

void TQuestionPage::ButtonPressed(QToolButton* button) { New_Form->b_Click(button); }

// Takes a position in FSections, or -1 to close everything. At most one section of the whole page
// is open, so opening one of the wife's also closes the husband's.
void TQuestionPage::OpenSection(int index) {
  for (int i = 0; i < static_cast<int>(FSections.size()); ++i) {
    TSection& s = FSections[static_cast<std::size_t>(i)];
    const bool open = i == index;
    // setChecked does not emit `clicked`, so changing the headers here does not call this method
    // again.
    s.Header->setChecked(open);
    s.Body->setMaximumHeight(open ? QWIDGETSIZE_MAX : 0);
    // Once opened the hint has told its story; the wife's tab keeps it.
    if (open && !s.Header->objectName().endsWith(QLatin1String("_om")))
      s.Header->setToolTip(QString());
  }
  // The step panels show while their person's sections are all closed.
  for (const TSection& s : FSections) {
    if (s.StepPanel == nullptr) continue;
    bool any_open = false;
    // Sections of one person share a StepPanel, and the pointer tells whose they are. With one of
    // the husband's sections open his steps are hidden, while the wife's show because hers are
    // closed.
    for (const TSection& t : FSections)
      if (t.StepPanel == s.StepPanel && t.Header->isChecked()) any_open = true;
    s.StepPanel->setHidden(any_open);
  }
}

void TQuestionPage::MoveBesideRow(QSpinBox& count, QLabel* label, QToolButton& button) {
  auto* grid = qobject_cast<QGridLayout*>(
      button.parentWidget() != nullptr ? button.parentWidget()->layout() : nullptr);
  // Moves happen within one grid only. If the button that uses the count stands in another section
  // or panel, the count stays where it is.
  if (grid == nullptr || count.parentWidget() != button.parentWidget()) return;
  int row = -1, column = 0, rows = 0, columns = 0;
  // `row` stays -1 if the button is not in this grid. The second call reuses the other variables
  // as scratch space; only `row` and `at` matter afterwards.
  grid->getItemPosition(grid->indexOf(&button), &row, &column, &rows, &columns);
  int at = -1;
  grid->getItemPosition(grid->indexOf(&count), &at, &column, &rows, &columns);
  if (row < 0 || row == at) return;
  // Adding a widget that is already laid out takes it from its old cell first, so the count is
  // moved and not shown twice.
  grid->addWidget(&count, row, 1);
  if (label != nullptr && label->parentWidget() == button.parentWidget())
    grid->addWidget(label, row, 2);
}

// Derives everything from the present state of the buttons, so it may be called with null just to
// refresh. The order matters: releasing excluded buttons comes first, then the counts, because the
// notes and the focus depend on which counts are enabled.
void TQuestionPage::UpdatePageControls(QAbstractButton* pressed) {
  ReleaseExclusive(pressed);
  for (const auto& [count, users] : FCountUsers) {
    // One active user is enough to enable the count. If several are active, the one made first
    // wins and the field is placed beside it.
    const auto active = std::find_if(users.begin(), users.end(), IsActiveButton);
    const bool on = active != users.end();
    count->setEnabled(on);
    auto* label = findChild<QLabel*>(QStringLiteral("lc_") + count->objectName().mid(2));
    if (label != nullptr) label->setEnabled(on);
    // A count two rows share (the PIT/B of PIT-36 and of PIT-36L) stands
    // beside the row that uses it, not beside the other return's row.
    if (on) MoveBesideRow(*count, label, **active);
  }
  for (const TNote& note : FNotes)
    note.Label->setEnabled(std::any_of(note.Counts.begin(), note.Counts.end(), [](QSpinBox* c) {
      // Asks for the field's own state, whatever the state of the widgets around it. Plain
      // isEnabled would grey the notes whenever a parent is disabled.
      return c->isEnabledTo(c->parentWidget());
    }));
  for (QToolButton* b : findChildren<QToolButton*>()) {
    // The search also brings up section headers and help buttons, which the prefix filters out.
    // The OK button of the separation tab does pass, but has no label or help, so the null checks
    // below skip it.
    if (!b->objectName().startsWith(QLatin1String("b_"))) continue;
    // A button the page leaves out takes its description and help along.
    const QString rest = b->objectName().mid(2);
    // isHidden tells whether the button itself was hidden. isVisible would also be false on a tab
    // that is not in front, and the descriptions there would be hidden by mistake.
    for (const QString& name : {QStringLiteral("l_") + rest, QStringLiteral("h_") + rest})
      if (QWidget* w = findChild<QWidget*>(name)) w->setHidden(b->isHidden());
    if (auto* label = findChild<QLabel*>(QStringLiteral("l_") + b->objectName().mid(2)))
      label->setEnabled(b->isEnabled());
    // The print format matters only while its transfer is chosen. SymbolChoice throws if a b_Prz
    // button has no format choice.
    if (b->objectName().startsWith(QLatin1String("b_Prz")))
      SymbolChoice(b->objectName())->setEnabled(IsActiveButton(b));
  }
  if (pressed != nullptr && IsActiveButton(pressed)) {
    // The cast is unchecked and only supplies the key of the map, so `pressed` must be one of the
    // page's tool buttons. A button without a count is simply not found and the focus stays put.
    const auto it = FCountOf.find(static_cast<QToolButton*>(pressed));
    if (it != FCountOf.end() && it->second->isEnabled()) it->second->setFocus();
  }
  for (TSection& s : FSections) {
    // Computed from the buttons and not from what is open, so a closed section also changes its
    // icon when a button in it is released by an exclusion.
    const bool any = std::any_of(s.Buttons.begin(), s.Buttons.end(), IsActiveButton);
    SetSectionImage(s.Header, any ? 3 : 1);
  }
}

// --- the pages -------------------------------------------------------------------

TForm_Podatnik::TForm_Podatnik(Tform_New2018* wizard, bool single_parent, QWidget* parent)
    : TQuestionPage(wizard, single_parent ? TWizardPageKind::kSamotna : TWizardPageKind::kPodatnik,
                    parent),
      FSingleParent(single_parent) {
  setObjectName(single_parent ? QStringLiteral("Form_Samotna") : QStringLiteral("Form_Podatnik"));
  // The single parent's page uses the taxpayer's rows too; what sets it apart is the rule in
  // UpdatePageControls. The suffix is empty, so the names are plain, like "b_PIT36".
  BuildPerson(this, PageControlRows(TWizardPageKind::kPodatnik), QString(),
              QStringLiteral(" Wybierz zeznanie(a) podatkowe:"), false);
}

void TForm_Podatnik::UpdatePageControls(QAbstractButton* pressed) {
  // Goes first, so that exclusions are settled before the scale returns are read. Pressing PIT-OP
  // releases PIT-37; if that leaves no scale return active, PIT-38, PIT-39 and PIT-CFC are
  // released and disabled in the same pass.
  TQuestionPage::UpdatePageControls(pressed);
  if (!FSingleParent) return;
  // A single parent files PIT-38, PIT-39 and PIT-CFC only beside a return
  // on the tax scale.
  const bool scale = IsActiveButton(Button(QStringLiteral("b_PIT36"))) ||
                     IsActiveButton(Button(QStringLiteral("b_PIT37")));
  for (const char* name : {"b_PIT38", "b_PIT39", "b_PITCFC"}) {
    QToolButton* b = Button(QLatin1String(name));
    // Released before it is disabled, or it would stay pressed where the user can no longer let it
    // up.
    if (!scale) b->setChecked(false);
    b->setEnabled(scale);
    // The base class has already matched the labels to the buttons, before this loop changed them,
    // so each label is set again here. `name + 2` skips "b_".
    if (auto* label = findChild<QLabel*>(QStringLiteral("l_") + QLatin1String(name + 2)))
      label->setEnabled(scale);
  }
  Button(QStringLiteral("b_PIT28N"))->setEnabled(true);
}

TForm_MalzonkowieR::TForm_MalzonkowieR(Tform_New2018* wizard, QWidget* parent)
    : TQuestionPage(wizard, TWizardPageKind::kMalzonkowieR, parent) {
  setObjectName(QStringLiteral("Form_MalzonkowieR"));
  BuildPerson(this, PageControlRows(TWizardPageKind::kMalzonkowieR), QString(),
              QStringLiteral(" Wybierz WSPÓLNE zeznanie podatkowe i załączniki:"), true);
  // The panel is looked up by the name BuildPerson gave it with the empty suffix, so this has to
  // come after that call.
  cb_6a = new QCheckBox(QStringLiteral("Rozliczenie, o którym mowa w art. 6a ust. 1 ustawy "
                                       "(małżonek zmarł w trakcie lub po roku podatkowym)"),
                        findChild<QWidget*>(QStringLiteral("p_Zeznania")));
  cb_6a->setObjectName(QStringLiteral("cb_6a"));
  // Relies on BuildPerson giving the return panel a QGridLayout; the cast does not check it. The
  // box then goes below the last return, across all five columns.
  auto* grid = static_cast<QGridLayout*>(cb_6a->parentWidget()->layout());
  grid->addWidget(cb_6a, grid->rowCount(), 0, 1, 5);
  // 0 is the first place in FSections, which is the lowest-numbered section, as they are made in
  // ascending order. With a section open, the page starts with its step panel hidden.
  OpenSection(0);
}

TForm_MalzonkowieO::TForm_MalzonkowieO(Tform_New2018* wizard, QWidget* parent)
    : TQuestionPage(wizard, TWizardPageKind::kMalzonkowieO, parent) {
  setObjectName(QStringLiteral("Form_MalzonkowieO"));
  auto* layout = new QVBoxLayout(this);
  PageControl = new TPersonTabs(this);
  layout->addWidget(PageControl);
  const std::vector<TLinkRow> rows = PageControlRows(TWizardPageKind::kMalzonkowieO);
  // The husband comes first because TPersonTabBar paints the tab at index 0 white. Both tabs are
  // built from the same table, each from the rows whose button ends in its own suffix.
  for (const bool wife : {false, true}) {
    const QString suffix = wife ? QStringLiteral("_om") : QStringLiteral("_op");
    std::vector<TLinkRow> own;
    for (const TLinkRow& r : rows)
      if (r.Button.endsWith(suffix)) own.push_back(r);
    // Made as a child of the tab widget at once, so that the page can find the controls by name
    // while BuildPerson is still creating them.
    auto* tab = new QWidget(PageControl);
    BuildPerson(tab, own, suffix,
                wife ? QStringLiteral(" Wybierz zeznania podatkowe ŻONY:")
                     : QStringLiteral(" Wybierz zeznania podatkowe MĘŻA:"),
                false);
    PageControl->addTab(tab, wife ? QStringLiteral("ŻONA rozliczająca się osobno")
                                  : QStringLiteral("MĄŻ rozliczający się osobno"));
    // The lump-sum PIT-28 serves both uses here.
    Button(QStringLiteral("b_PIT28DG") + suffix)->hide();
  }
  auto* info = new QWidget(PageControl);
  auto* info_layout = new QVBoxLayout(info);
  info_layout->addWidget(new QLabel(
      QStringLiteral("Nowożeńcy, osoby rozwiedzione w trakcie roku oraz małżonkowie, wobec "
                     "których orzeczono separację, rozliczają się jak dwaj odrębni podatnicy."),
      info));
  auto* ok = new QToolButton(info);
  ok->setObjectName(QStringLiteral("b_SeparacjaOK"));
  ok->setText(QStringLiteral("OK"));
  b_SeparacjaOK = ok;
  // The change of tab is posted, because this handler runs inside a button of the very page that
  // is being left.
  connect(ok, &QAbstractButton::clicked, this, [this] { New_Form->PostTaxpayerTab(); });
  info_layout->addWidget(ok);
  cb_Separacja = new QCheckBox(QStringLiteral("Orzeczono separację..."), info);
  cb_Separacja->setObjectName(QStringLiteral("cb_Separacja"));
  // The box is hidden but its signal is connected, so ticking it from code still runs
  // SeparationChecked.
  cb_Separacja->hide();
  connect(cb_Separacja, &QCheckBox::toggled, this, &TForm_MalzonkowieO::SeparationChecked);
  info_layout->addWidget(cb_Separacja);
  info_layout->addStretch(1);
  PageControl->addTab(info, QStringLiteral("Nowożeńcy, rozwiedzeni lub w separacji"));
  PageControl->setCurrentIndex(0);
}

void TForm_MalzonkowieO::SeparationChecked(bool checked) {
  if (!checked) return;
  AppMessageBox(QStringLiteral("Dla rozliczenia małżonków będących w separacji orzeczonej przez "
                               "sąd należy utworzyć odrębne zeznania dwóch podatników."),
                QStringLiteral("Rozliczenia małżonków w separacji"), MB_OK | MB_ICONINFORMATION);
  // Keeps the reset below from sending `toggled` again. The box goes back to unticked, so ticking
  // it another time brings up the message once more.
  const QSignalBlocker quiet(cb_Separacja);
  cb_Separacja->setChecked(false);
  New_Form->PostTaxpayerTab();
}

void TForm_MalzonkowieO::UpdatePageControls(QAbstractButton* pressed) {
  // Housing deductions go on one spouse's return only.
  if (pressed != nullptr && pressed->isChecked()) {
    // These pairs cross from one spouse to the other, while BuildPerson pairs buttons of one
    // suffix only, so they are handled here. Pressing b_PITD_om releases b_PITD_op. It is done
    // before the base class runs, so that the section icons already reflect the release.
    for (const char* base : {"b_PITD", "b_PIT2K"}) {
      QToolButton* husband = Button(QLatin1String(base) + QStringLiteral("_op"));
      QToolButton* wife = Button(QLatin1String(base) + QStringLiteral("_om"));
      if (pressed == husband) wife->setChecked(false);
      if (pressed == wife) husband->setChecked(false);
    }
  }
  TQuestionPage::UpdatePageControls(pressed);
}

}  // namespace app

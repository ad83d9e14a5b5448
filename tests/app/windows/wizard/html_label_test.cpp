/*
 * Checks how help text is cut into named sections, shown and linked. A THTMLBank splits its lines
 * at "#" headers and tells its listeners of changes; a THtmlLabel shows one section of a bank,
 * follows links to others and keeps a history for going back, while "help:" links go to one shared
 * window. The TOrvexHTLabel tests cover a separate label that reports each clicked link but
 * launches only some, and that draws its text embossed when disabled. Those tests compare rendered
 * pixels and swap the process-wide link launcher.
 */
#include "app/windows/wizard/html_label.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QScrollBar>

#include "app/framework/util/system/safe_links.h"
#include "app/windows/wizard/html_bank.h"

namespace app {
namespace {

TEST(HTMLBank, ASectionRunsToTheNextHeaderAndEndClosesIt) {
  THTMLBank bank;
  bank.SetText(QStringList{QStringLiteral("#Intro"), QStringLiteral("a"), QStringLiteral("b"),
                           QStringLiteral("#end"), QStringLiteral("c")});
  EXPECT_EQ(bank.GetSection(QStringLiteral("intro")), QStringLiteral("a\nb"));
  EXPECT_EQ(bank.GetSection(QStringLiteral("INTRO")), QStringLiteral("a\nb"));
  // The end marker closes a section without opening one, so it cannot be looked up, and the line
  // "c" after it belongs to no section.
  EXPECT_FALSE(bank.HasSection(QStringLiteral("END")));
  EXPECT_EQ(bank.GetSection(QStringLiteral("end")), QString());
}

TEST(HTMLBank, TheFirstOfTwoHeadersOfOneNameCounts) {
  THTMLBank bank;
  bank.SetText(QStringList{QStringLiteral("#A"), QStringLiteral("first"), QStringLiteral("#a"),
                           QStringLiteral("second")});
  EXPECT_EQ(bank.GetSection(QStringLiteral("a")), QStringLiteral("first"));
}

TEST(HTMLBank, TheSameTextAgainTellsNobody) {
  THTMLBank bank;
  int told = 0;
  // The address of the counter doubles as the key under which the handler is registered;
  // RemoveChangeEvent below finds the handler by that same address.
  bank.AddChangeEvent([&](THTMLBank&) { ++told; }, &told);
  const QStringList text{QStringLiteral("#A"), QStringLiteral("x")};
  bank.SetText(text);
  bank.SetText(text);
  EXPECT_EQ(told, 1);
  // Clearing counts as a change here because the bank still holds text, so the count goes from 1
  // to 2.
  bank.SetText(nullptr);
  EXPECT_EQ(told, 2);
  bank.SetText(nullptr);  // already empty
  EXPECT_EQ(told, 2);
  bank.RemoveChangeEvent(&told);
  bank.SetText(text);
  EXPECT_EQ(told, 2);
}

TEST(HtmlLabel, AMissingSectionShowsTheNotAvailableText) {
  THTMLBank bank;
  bank.SetText(QStringList{QStringLiteral("#A"), QStringLiteral("<p>a</p>")});
  THtmlLabel label;
  label.SetHTMLBank(&bank);
  // The bank has text but no such section, so the label falls back to a fixed message instead of
  // staying blank.
  label.SetSectionName(QStringLiteral("missing"));
  EXPECT_EQ(label.Caption(), THtmlLabel::NotAvailableText());
  label.SetSectionName(QStringLiteral("a"));
  EXPECT_EQ(label.Caption(), QStringLiteral("<p>a</p>"));
  // A new text of the bank reaches the label.
  bank.SetText(QStringList{QStringLiteral("#A"), QStringLiteral("<p>new</p>")});
  EXPECT_EQ(label.Caption(), QStringLiteral("<p>new</p>"));
}

TEST(HtmlLabel, LinksBetweenSectionsGoBackThroughTheHistory) {
  THTMLBank bank;
  QStringList text;
  for (const char* s : {"a", "b", "c"}) {
    text << QStringLiteral("#") + QLatin1String(s);
    // Eighty paragraphs make each section far taller than the 100 pixel label, so the scroll
    // positions 30 and 20 used below can be reached.
    for (int i = 0; i < 80; ++i)
      text << QStringLiteral("<p>%1 %2</p>").arg(QLatin1String(s)).arg(i);
  }
  bank.SetText(text);
  THtmlLabel label;
  label.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  label.resize(200, 100);
  label.show();
  label.SetHTMLBank(&bank);
  label.SetSectionName(QStringLiteral("a"));
  label.verticalScrollBar()->setValue(30);
  // If the bar had clamped the value, the later check for a restored 30 would mean nothing, so the
  // test stops here.
  ASSERT_EQ(label.verticalScrollBar()->value(), 30);
  // The section name in a link ignores letter case: "B" finds the section "b". Following the link
  // also records that "a" was left at position 30.
  EXPECT_TRUE(label.LinkClick(QStringLiteral("#:B")));
  label.verticalScrollBar()->setValue(20);
  EXPECT_TRUE(label.LinkClick(QStringLiteral("#:c")));
  EXPECT_EQ(label.SectionName(), QStringLiteral("c"));
  // The history now holds "a" at 30 and "b" at 20. Going back takes the latest entry first, so "b"
  // returns at 20, and the next step gives "a" at 30.
  EXPECT_TRUE(label.LinkClick(QStringLiteral("back")));
  EXPECT_EQ(label.SectionName(), QStringLiteral("b"));
  EXPECT_EQ(label.Caption(), bank.GetSection(QStringLiteral("b")));
  EXPECT_EQ(label.verticalScrollBar()->value(), 20);
  EXPECT_TRUE(label.LinkClick(QStringLiteral("BACK")));
  EXPECT_EQ(label.SectionName(), QStringLiteral("a"));
  EXPECT_EQ(label.verticalScrollBar()->value(), 30);
  // An index of -1 means the history is used up.
  EXPECT_EQ(label.HistoryListIndex(), -1);
  // The word "back" counts as handled even with an empty history and leaves the section alone,
  // whereas the web address below is not handled and gives false.
  EXPECT_TRUE(label.LinkClick(QStringLiteral("back")));  // nothing left
  EXPECT_EQ(label.SectionName(), QStringLiteral("a"));
  EXPECT_FALSE(label.LinkClick(QStringLiteral("https://example.org/")));
}

TEST(HtmlLabel, AHelpLinkOpensTheOneHelpWindowOnTheSection) {
  THTMLBank bank;
  bank.SetText(QStringList{QStringLiteral("#A"), QStringLiteral("a"), QStringLiteral("#B"),
                           QStringLiteral("bee")});
  THtmlLabel label;
  label.SetHTMLBank(&bank);
  EXPECT_TRUE(label.LinkClick(QStringLiteral("help:b")));
  // The window is reached through a global accessor, since the link click itself returns only
  // whether it was handled.
  TForm_HTMLWindow* window = HTMLBankWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Pomoc ..."));
  EXPECT_EQ(window->HTMLView->Caption(), QStringLiteral("bee"));
  EXPECT_TRUE(label.LinkClick(QStringLiteral("help:a")));
  // A second help link must reuse the open window and only switch its section.
  EXPECT_EQ(HTMLBankWindow(), window);
  EXPECT_EQ(window->HTMLView->Caption(), QStringLiteral("a"));
  // Deleting the window must also clear the global pointer, or the accessor would hand out a
  // dangling one.
  delete window;
  EXPECT_EQ(HTMLBankWindow(), nullptr);
}

TEST(OrvexHTLabel, OnlyBrowserAddressesOpenButEveryLinkIsReported) {
  QStringList opened;
  // Replacing the launcher keeps the test from starting a real program and records the addresses
  // that would have been opened.
  SetLinkLauncher([&](const QString& program, const QStringList& args) {
    EXPECT_EQ(program, QStringLiteral("xdg-open"));
    opened << args;
    return true;
  });
  TOrvexHTLabel label(QStringLiteral("<a href=\"x\">x</a>"));
  QStringList reported;
  label.OnHyperLinkClick = [&](TOrvexHTLabel&, const QString& link) { reported << link; };
  // All five links reach OnHyperLinkClick, but only the https and mailto ones reach the launcher;
  // a bare section name, a file path and a system settings link are reported and go no further.
  for (const char* link : {"section", "https://example.org/a", "mailto:biuro@example.org",
                           "file:///etc/passwd", "ms-settings://x"})
    emit label.linkActivated(QLatin1String(link));
  EXPECT_EQ(reported.size(), 5);
  EXPECT_EQ(opened, (QStringList{QStringLiteral("https://example.org/a"),
                                 QStringLiteral("mailto:biuro@example.org")}));
  // The launcher is global and its lambda refers to the local list, so it has to be replaced
  // before this test returns.
  SetLinkLauncher(nullptr);
}

// Drawn without smoothing on a grey window, with red for the highlight and
// blue for the shadow, so that every pixel is either background or ink.
QImage Grab(TOrvexHTLabel& label) {
  return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(OrvexHTLabel, DisabledItsTextIsEmbossedInTheHighlightAndShadowColours) {
  const QColor window(200, 200, 200), light(255, 0, 0), dark(0, 0, 255);
  TOrvexHTLabel label(QStringLiteral("<b>PIT</b> <font color=\"#00ff00\">37</font> <i>x</i>"));
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Light, light);
  palette.setColor(QPalette::Dark, dark);
  label.setPalette(palette);
  QFont font(QStringLiteral("Arial"), 14);
  font.setStyleStrategy(QFont::NoAntialias);
  label.setFont(font);
  label.resize(200, 40);

  const QImage enabled = Grab(label);
  label.setEnabled(false);
  const QImage disabled = Grab(label);
  ASSERT_EQ(enabled.size(), disabled.size());
  // The bounds test matters for the highlight check below, which asks for x - 1 and y - 1 and so
  // for -1 at the left and top edges.
  const auto ink = [&](const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           QColor(image.pixel(x, y)) != window;
  };
  int glyph_pixels = 0, shadow = 0, highlight = 0, green = 0;
  for (int y = 0; y < enabled.height(); ++y)
    for (int x = 0; x < enabled.width(); ++x) {
      const QColor seen(disabled.pixel(x, y));
      if (ink(enabled, x, y)) {
        ++glyph_pixels;
        // Where the enabled label has ink, the shadow copy lies on top.
        EXPECT_EQ(seen, dark) << x << "," << y;
      }
      if (seen == dark) ++shadow;
      if (seen == light) {
        ++highlight;
        // The highlight is the same text one pixel right and down.
        EXPECT_TRUE(ink(enabled, x - 1, y - 1)) << x << "," << y;
      }
      // Green pixels prove that the font tag colours the enabled text; without them, finding no
      // green in the disabled image would show nothing.
      if (QColor(enabled.pixel(x, y)) == QColor(0, 255, 0)) ++green;
      EXPECT_TRUE(seen == window || seen == dark || seen == light) << x << "," << y;
    }
  EXPECT_GT(green, 0) << "the markup's colour shows while enabled";
  EXPECT_GT(glyph_pixels, 50);
  // Each glyph pixel was already found dark, so equal counts mean that no shadow pixel lies
  // outside the glyphs.
  EXPECT_EQ(shadow, glyph_pixels);
  // The number cannot be compared with the glyph count, because the shadow covers the highlight
  // wherever the two copies overlap.
  EXPECT_GT(highlight, 0);
  // Enabled again, the label draws its text as before.
  label.setEnabled(true);
  EXPECT_EQ(Grab(label), enabled);
}

TEST(OrvexHTLabel, BoldAndItalicComeFromTheMarkupNotFromTheFont) {
  QWidget parent;
  QFont bold(QStringLiteral("Arial"), 12);
  bold.setBold(true);
  bold.setItalic(true);
  // The two labels get their font by different routes, one inherited from the parent and one set
  // directly, and both must lose bold, italic and underline.
  parent.setFont(bold);
  TOrvexHTLabel inherited(QStringLiteral("a <b>b</b>"), &parent);
  TOrvexHTLabel own(QStringLiteral("a <i>b</i>"));
  QFont underlined(QStringLiteral("Arial"), 12);
  underlined.setUnderline(true);
  own.setFont(underlined);
  for (TOrvexHTLabel* label : {&inherited, &own}) {
    EXPECT_FALSE(label->font().bold());
    EXPECT_FALSE(label->font().italic());
    EXPECT_FALSE(label->font().underline());
    EXPECT_EQ(label->font().pointSize(), 12) << "the size stays";
  }
  // The plain label is no wider than the same text under a plain font.
  TOrvexHTLabel plain(QStringLiteral("a <b>b</b>"));
  plain.setFont(QFont(QStringLiteral("Arial"), 12));
  // Both labels still draw the "b" in bold through the markup, so equal widths show that the
  // parent's bold did not spread to the rest of the text.
  EXPECT_EQ(inherited.sizeHint().width(), plain.sizeHint().width());
}

TEST(BrowserLinks, OnlyWebAndMailAddressesPass) {
  struct Case {
    const char* link;
    bool passes;
  } cases[] = {{"http://example.org", true},   {"HTTPS://example.org/x", true},
               {"mailto:a@example.org", true}, {"mailto:", false},
               {"file:///tmp/x", false},       {"javascript:alert(1)", false},
               {"/usr/bin/xterm", false},      {"http://", false}};
  for (const Case& c : cases) EXPECT_EQ(IsSafeLink(QLatin1String(c.link)), c.passes) << c.link;
}

}  // namespace
}  // namespace app

// The OPP picker window over a list of the test's own.
#include "app/windows/opp/opp_picker_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "app/framework/help/hta_file.h"
#include "app/framework/help/html_help_window.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/shell.h"
#include "app/modules/opp/opp_list.h"
#include "app/modules/year/opp_picker.h"
#include "app/modules/year/opp_settings.h"
#include "app/windows/main/start/start_page_links.h"
#include "support/controls_test_fixture.h"
#include "support/opp_test_list.h"

namespace app {
namespace {

using opp_test::Entry;

const QString kPickA = QStringLiteral("0000000001");
const QString kPickB = QStringLiteral("0000000002");
const QString kPickC = QStringLiteral("0000000003");

// Runs the picker over a three-entry list. The list source, the random generator and
// OPPKRSDomyslny are global, so SetUp brings them to a known state and TearDown puts the source
// and the default number back for later tests.
class TOPPPickerTest : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // A fixed seed makes the random draws the same on every run.
    OPPRandom().seed(11);
    // The first two entries need only a number, KRS, name and city. The third is written out as a
    // raw line because it also carries a web address, which the web link test relies on.
    module_ = opp_test::ServeList(
        {Entry(1, kPickA, QStringLiteral("Fundacja Alfa"), QStringLiteral("Kraków")),
         Entry(2, kPickB, QStringLiteral("Fundacja Beta"), QStringLiteral("Gdańsk")),
         QStringLiteral("3,%1,\"Klub Gamma\",,,Łódź,,,www.gamma.example,,,,,,,,,,,").arg(kPickC)});
    // Cleared so that a default organisation left by earlier code cannot affect what the picker
    // shows.
    saved_default_ = OPPKRSDomyslny;
    OPPKRSDomyslny.clear();
  }
  void TearDown() override {
    // Needed because the random button test installs a source of its own, which would otherwise
    // outlive it.
    SetOPPListSource({});
    OPPKRSDomyslny = saved_default_;
    ControlsTest::TearDown();
  }
  static QString PageText(const TForm_SpisOPP& picker) {
    return picker.FrameViewer1->toPlainText();
  }
  // Types a text and runs the delayed search at once: the timer must have been started by the
  // change, then its timeout signal is emitted by hand instead of waiting 400 ms. Pass a text that
  // differs from the one in the box, since QLineEdit signals no change for an equal one.
  static void Search(TForm_SpisOPP& picker, const QString& text) {
    picker.e_Szukaj->setText(text);
    EXPECT_TRUE(picker.Timer1->isActive());  // the search waits for the typing to stop
    EXPECT_EQ(picker.Timer1->interval(), 400);
    QMetaObject::invokeMethod(picker.Timer1, "timeout");
  }

  // The finder through which a picker reads its list; null until SetUp, and replaced by the test
  // that needs another list.
  TResourceFinder module_ = nullptr;
  QString saved_default_;
};

TEST_F(TOPPPickerTest, TheSearchBoxFiltersTheList) {
  TForm_SpisOPP picker(nullptr, module_);
  EXPECT_EQ(picker.windowTitle(), QStringLiteral("Wybór OPP dla 1% podatku"));
  picker.show();
  EXPECT_TRUE(PageText(picker).contains(QStringLiteral("Fundacja Alfa")));
  EXPECT_TRUE(PageText(picker).contains(QStringLiteral("Klub Gamma")));
  // Either word of two.
  Search(picker, QStringLiteral("gdańsk łódź"));
  // Alfa is in Kraków, so neither word fits it. Beta fits by "gdańsk" and Gamma by "łódź", which
  // shows that the city is searched and that letter case is ignored for Polish letters too.
  EXPECT_FALSE(PageText(picker).contains(QStringLiteral("Fundacja Alfa")));
  EXPECT_TRUE(PageText(picker).contains(QStringLiteral("Fundacja Beta")));
  EXPECT_TRUE(PageText(picker).contains(QStringLiteral("Klub Gamma")));
  // An empty search text brings the whole list back.
  Search(picker, QString());
  EXPECT_TRUE(PageText(picker).contains(QStringLiteral("Fundacja Alfa")));
}

TEST_F(TOPPPickerTest, AChooseLinkReturnsTheOrganisation) {
  // The scripted answer takes the place of the modal run: it receives the dialog, clicks in it and
  // hands back its result. The cast holds because the picker is the dialog that
  // ChooseOPPWithPicker opens.
  dialogs_->AnswerDialog([](QDialog& d) {
    auto& picker = static_cast<TForm_SpisOPP&>(d);
    picker.show();
    // The number in the link is the entry's own number from the list, so 2 stands for Beta; it is
    // not the KRS.
    EXPECT_TRUE(picker.FrameViewer1->toHtml().contains(QStringLiteral("cmd://idOPP.2")));
    emit picker.FrameViewer1->anchorClicked(QUrl(QStringLiteral("cmd://idOPP.2")));
    return picker.result();
  });
  QString name, krs;
  EXPECT_TRUE(ChooseOPPWithPicker(nullptr, name, krs, module_));
  EXPECT_EQ(name, QStringLiteral("Fundacja Beta"));
  EXPECT_EQ(krs, kPickB);

  // Closed without a choice: nothing, and both outputs empty.
  dialogs_->AnswerDialog([](QDialog&) { return int(QDialog::Rejected); });
  // Both strings still hold Beta from the first choice, so finding them empty proves that a
  // cancelled picker clears them.
  EXPECT_FALSE(ChooseOPPWithPicker(nullptr, name, krs, module_));
  EXPECT_TRUE(name.isEmpty());
  EXPECT_TRUE(krs.isEmpty());
}

TEST_F(TOPPPickerTest, WithoutChoosingThePageHasNoChooseLinks) {
  TForm_SpisOPP picker(nullptr, module_);
  picker.SetBezWyboru(true);
  picker.show();
  const QString html = picker.FrameViewer1->toHtml();
  EXPECT_TRUE(html.contains(QStringLiteral("Fundacja Alfa")));
  // Compared without regard to case, so a choose link in any spelling fails the test.
  EXPECT_FALSE(html.contains(QStringLiteral("idOPP"), Qt::CaseInsensitive));
  EXPECT_FALSE(PageText(picker).contains(QStringLiteral("Wybierz do zeznania")));
}

TEST_F(TOPPPickerTest, TheRandomButtonShowsOneOrganisationThenAllAgain) {
  // The weights would choose A every time: the second choice still differs.
  SetOPPListSource({nullptr, [] { return kPickA; }});
  TForm_SpisOPP picker(nullptr, module_);
  picker.show();
  EXPECT_EQ(picker.b_losowo->text(), QStringLiteral("&Wybierz losowo"));
  picker.b_losowo->click();
  EXPECT_EQ(picker.WylosowanyKRS(), kPickA);
  EXPECT_EQ(picker.b_losowo->text(), QStringLiteral("Pokaż &wszystkie"));
  EXPECT_TRUE(PageText(picker).contains(QStringLiteral("Organizacja Pożytku Publicznego")));
  EXPECT_TRUE(PageText(picker).contains(QStringLiteral("Fundacja Alfa")));
  EXPECT_FALSE(PageText(picker).contains(QStringLiteral("Fundacja Beta")));

  // The same button toggles: while a drawn organisation is shown, a click drops it and lists all
  // again without drawing.
  picker.b_losowo->click();  // "Pokaż wszystkie"
  EXPECT_TRUE(picker.WylosowanyKRS().isEmpty());
  EXPECT_EQ(picker.b_losowo->text(), QStringLiteral("&Wybierz losowo"));
  EXPECT_TRUE(PageText(picker).contains(QStringLiteral("Fundacja Beta")));

  picker.b_losowo->click();
  EXPECT_FALSE(picker.WylosowanyKRS().isEmpty());
  // Either B or C passes; what matters is that the organisation drawn last does not come up twice
  // running.
  EXPECT_NE(picker.WylosowanyKRS(), kPickA);

  // Typing goes back to the list.
  Search(picker, QStringLiteral("fundacja"));
  // The search drops the drawn number as well as filtering; otherwise Alfa and Beta could not both
  // be on the page.
  EXPECT_TRUE(picker.WylosowanyKRS().isEmpty());
  EXPECT_EQ(picker.b_losowo->text(), QStringLiteral("&Wybierz losowo"));
  EXPECT_TRUE(PageText(picker).contains(QStringLiteral("Fundacja Alfa")));
  EXPECT_TRUE(PageText(picker).contains(QStringLiteral("Fundacja Beta")));
}

TEST_F(TOPPPickerTest, AWebLinkOpensTheBrowserAndLeavesThePickerOpen) {
  // The service is owned by the global slot once it is set. The raw pointer is kept to read the
  // recorded calls and is valid only until the previous service is put back, so the checks come
  // first.
  auto* shell = new TScriptedShellService;
  auto previous = SetShellService(std::unique_ptr<TShellService>(shell));
  TForm_SpisOPP picker(nullptr, module_);
  picker.show();
  EXPECT_TRUE(picker.FrameViewer1->toHtml().contains(QStringLiteral("http://www.gamma.example")));
  picker.LinkClicked(QStringLiteral("http://www.gamma.example"));
  picker.LinkClicked(QStringLiteral("file:///etc/passwd"));  // ignored
  picker.LinkClicked(QStringLiteral("cmd://page?2"));        // beyond the last page: empty
  EXPECT_EQ(picker.CurrentPage(), 2);
  EXPECT_TRUE(picker.isVisible());
  // Zero means that no organisation has been chosen.
  EXPECT_EQ(picker.IDOPP(), 0);
  // One call in all: neither the file link nor the page link reached the shell.
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].item, QStringLiteral("http://www.gamma.example"));
  SetShellService(std::move(previous));
}

TEST_F(TOPPPickerTest, ScrollKeysInTheSearchBoxMoveTheListAndEscCloses) {
  QStringList lines;
  // Forty entries make the page taller than its view. The KRS is the number padded to ten digits,
  // so entry 7 gets 0000000007.
  for (int id = 1; id <= 40; ++id)
    lines.append(Entry(id, QStringLiteral("%1").arg(id, 10, 10, QLatin1Char('0')),
                       QStringLiteral("Organizacja %1").arg(id)));
  TForm_SpisOPP picker(nullptr, opp_test::ServeList(lines));
  picker.show();
  picker.e_Szukaj->setFocus();
  QScrollBar* bar = picker.FrameViewer1->verticalScrollBar();
  // Without room to scroll, the key checks below would prove nothing.
  ASSERT_GT(bar->maximum(), 0);
  QTest::keyClick(picker.e_Szukaj, Qt::Key_PageDown);
  EXPECT_GT(bar->value(), 0);
  QTest::keyClick(picker.e_Szukaj, Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);
  // The keys went to the list and not to the box: no text was entered and no search was started.
  EXPECT_TRUE(picker.e_Szukaj->text().isEmpty());
  EXPECT_FALSE(picker.Timer1->isActive());
  QTest::keyClick(picker.e_Szukaj, Qt::Key_Escape);
  EXPECT_FALSE(picker.isVisible());
  EXPECT_EQ(picker.result(), QDialog::Rejected);
  EXPECT_EQ(picker.IDOPP(), 0);
}

TEST_F(TOPPPickerTest, TheInstalledWindowServesTheStartPageAndTheForms) {
  // Installing replaces global hooks, so the window's functions are copied here and put back at
  // the end, where the chooser and the KRS list source are emptied too.
  const TOPPListWindow saved = OPPListWindow();
  InstallOPPPickerWindow();
  // The test program carries no program list: the window reports it.
  OPPListWindow().ShowList(nullptr, QStringLiteral("Spis wybranych OPP"), QString());
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, QStringLiteral("Nie znaleziono zasobu LISTA_OPP."));
  QString name, krs;
  EXPECT_FALSE(ChooseOPP(nullptr, name, krs));
  // The chooser meets the same lack of a list and adds a second box to the first.
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 2u);
  OPPListWindow() = saved;
  SetOPPChooser({});
  SetOPPKRSListSource({});
}

TEST_F(TOPPPickerTest, TheDescriptionArchiveOfTheModuleOpensInAHelpWindowOverThePicker) {
  // An entry with the short code "delta": its archive "delta.hta" lives only
  // in the OPP module.
  module_ = opp_test::ServeList(
      {QStringLiteral("4,0000000004,\"Fundacja Delta\",,,Poznań,,,,,,,,,,,,,,delta")});
  // The archive is served under the resource name DELTA_HTA, made from the short code "delta". Its
  // page begins with a UTF-8 byte order mark, which must not show up in the text compared below.
  opp_test::Resources()["DELTA_HTA"] = tHTAFile::Build(
      {{QStringLiteral("index.html"),
        QByteArray("\xEF\xBB\xBF") + QStringLiteral("<p>Pomagamy zwierzętom</p>").toUtf8()}});
  TForm_SpisOPP picker(nullptr, module_);
  picker.show();
  // Unlike a choose link, this one carries the KRS and not the entry number 4.
  EXPECT_TRUE(picker.FrameViewer1->toHtml().contains(QStringLiteral("cmd://OpenHTA.0000000004")));
  emit picker.FrameViewer1->anchorClicked(QUrl(QStringLiteral("cmd://OpenHTA.0000000004")));
  TForm_HTML* help = FindHelpWindow(QStringLiteral("delta.hta"));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->HTMLViewer1()->toPlainText(), QStringLiteral("Pomagamy zwierzętom"));
  EXPECT_EQ(help->parentWidget(), &picker);
  EXPECT_EQ(help->windowModality(), Qt::WindowModal);
  // Closed while the picker, their parent, still exists. The archive's in-memory file is then
  // deleted so that no later test finds it under the same name.
  CloseAllHelpWindows();
  DeleteMemFile(QStringLiteral("delta.hta"));
}

}  // namespace
}  // namespace app

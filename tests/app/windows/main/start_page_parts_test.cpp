// The main window's start page beyond its links: the logo, the files beside
// the program, the organisation panel and the moving parts with their
// timers, and the window's own message.
#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "app/framework/help/hta_file.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/safe_links.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/bridge/portal_files.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/year/opp_settings.h"
#include "app/windows/main/main_timers.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/main/start/logo_panel.h"
#include "app/windows/main/start/start_files.h"
#include "app/windows/main/start/start_page.h"
#include "app/windows/main/start/start_page_links.h"
#include "main_window_fixture.h"
#include "shared/document_container.h"

namespace app::main_window_test {
namespace {

// White except for the top left pixel, the one the logo's background colour is taken from. BMP
// stores the pixels without loss, so a test can compare the colour exactly after the picture has
// been read back.
QByteArray Bitmap(const QColor& corner) {
  QImage picture(6, 4, QImage::Format_RGB32);
  picture.fill(Qt::white);
  picture.setPixelColor(0, 0, corner);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  return bytes;
}

// A block container with the blocks in their order.
void WriteContainer(const QString& file, const std::vector<QByteArray>& blocks) {
  // The explicit size passed for each block keeps zero bytes inside an archive and allows an empty
  // block, which still takes its place so that the second block stays the second. Flush comes last
  // so that the contents are in the file before a window reads it.
  auto container = vaxo::TK3VFile::Create(file.toStdString(), true);
  for (const QByteArray& b : blocks)
    container->AddBlock(std::string_view(b.constData(), static_cast<std::size_t>(b.size())), true,
                        std::string(), true);
  container->Flush();
}

QByteArray Archive(const std::map<QString, QByteArray>& pages) { return tHTAFile::Build(pages); }

class TStartPagePartsTest : public MainWindowTest {
 protected:
  // The organisation settings are globals, so they are cleared before and after each test. The
  // second function of the list source stands for the draw and gives 0000002 each time, which
  // makes the outcome of a "random" choice known. An unlisted number has an empty name.
  void SetUp() override {
    MainWindowTest::SetUp();
    program = QDir(dir_.filePath(QStringLiteral("program"))).filePath(QStringLiteral("Vaxo2018NG"));
    SetMainProgramFile(program);
    ResetOPP();
    SetOPPListSource({[](const QString& krs) {
                        if (krs == QLatin1String("0000001")) return QStringLiteral("Fundacja A");
                        if (krs == QLatin1String("0000002")) return QStringLiteral("Fundacja B");
                        if (krs == QLatin1String("0000003")) return QStringLiteral("Fundacja C");
                        if (krs == QLatin1String("0000004")) return QStringLiteral("Fundacja D");
                        if (krs == QLatin1String("0000005")) return QStringLiteral("Fundacja E");
                        return QString();
                      },
                      [] { return QStringLiteral("0000002"); }});
    SetOPPKRSListSource([] {
      return QStringList{QStringLiteral("0000001"), QStringLiteral("0000002"),
                         QStringLiteral("0000003"), QStringLiteral("0000004"),
                         QStringLiteral("0000005")};
    });
  }
  void TearDown() override {
    // The window goes first, while the sources, settings and files it works with are still in
    // place. The loop then deletes until the lookup finds nothing, so several entries under one
    // name would be cleared too.
    window.reset();
    for (const char* f : {"infoTop.hta", "odAutora.hta", "portal.hta"})
      while (GetMemFile(QString::fromLatin1(f)) != nullptr) DeleteMemFile(QString::fromLatin1(f));
    SetOPPListSource({});
    SetOPPKRSListSource(nullptr);
    ResetOPP();
    SetMainProgramFile(QString());
    MainWindowTest::TearDown();
  }
  static void ResetOPP() {
    OPPKRSDomyslny.clear();
    OPPNaWylacznosc = false;
    OPPBezLosowania = false;
    OPPCelSzczegolowyInfo.clear();
  }
  // The suffix is joined straight to the program's file name: "_html.k3v" gives
  // "Vaxo2018NG_html.k3v" in the program's folder. The logo has a fixed name of its own and goes
  // through InProgramFolder instead.
  QString Beside(const QString& suffix) { return program + suffix; }
  QString InProgramFolder(const QString& name) {
    return QDir(dir_.filePath(QStringLiteral("program"))).filePath(name);
  }
  // A window made after the files were put beside the program.
  void Reopen() {
    // The old window is destroyed before the new one is made, so the two never share the global
    // state. Files must be written before this call, and pointers taken from the former window are
    // no longer valid after it.
    window.reset();
    window = std::make_unique<TForm_PITWindow>();
    window->FormulWindowFrame->SetProjectResources(&formul_window_test::FindProject);
    window->FormulWindowFrame->SetProgramDir(dir_.filePath(QStringLiteral("program")));
    window->resize(901, 701);
    // The test drives the timers itself.
    window->Timers().Timer1->stop();
    window->Timers().Timer3->stop();
  }
  // Finds the entry by its object name, not its caption. The result is null when there is no such
  // entry, which is why the tests assert on it before using it.
  QAction* Action(const char* name) {
    return window->FormulWindowFrame->MainMenu1->findChild<QAction*>(QString::fromLatin1(name));
  }
  // The frame reports its changes through a posted message, and no event loop runs in these tests,
  // so it is delivered by hand. Messages posted to the window itself are a separate matter and
  // need DrivePosted.
  void RefreshFrame() {
    window->FormulWindowFrame->RefreshControls();
    QCoreApplication::sendPostedEvents(window->FormulWindowFrame, TWindowMessageEvent::EventType());
  }
  void DrivePosted() {
    QCoreApplication::sendPostedEvents(window.get(), TWindowMessageEvent::EventType());
  }
  QString program;
};

// --- the logo -------------------------------------------------------------------------

TEST(TLogoPanel, TheTopLeftPixelGivesTheColourUnlessItIsWhite) {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.fill(Qt::white);
  EXPECT_FALSE(LogoBackground(picture).has_value());
  // One step away from white in a single channel is enough to count as a colour; there is no
  // tolerance. A null image has no pixel to ask and gives no colour either.
  picture.setPixelColor(0, 0, QColor(255, 255, 254));
  ASSERT_TRUE(LogoBackground(picture).has_value());
  EXPECT_EQ(*LogoBackground(picture), QColor(255, 255, 254));
  EXPECT_FALSE(LogoBackground(QImage()).has_value());
}

// The direction of rounding matters once the panel is larger than the window: rounding down would
// give -101 in the second case, not -100.
TEST(TLogoPanel, CentringHalvesTowardZero) {
  // (901 - 300) / 2 = 300 (300.5 halved toward zero); (701 - 200) / 2 = 250.
  EXPECT_EQ(TLogoPanel::CentredPos(QSize(901, 701), QSize(300, 200)), QPoint(300, 250));
  // A panel wider than the window: (100 - 301) / 2 = -100 (-100.5 toward zero).
  EXPECT_EQ(TLogoPanel::CentredPos(QSize(100, 100), QSize(301, 100)), QPoint(-100, 0));
}

// The corner pixel colours both the window and the page area behind the forms, and the panel loses
// its frame so that picture and background run together. A null check on the loaded form precedes
// RefreshFrame, whose delivered message is what lets the panel learn that a form is open.
TEST_F(TStartPagePartsTest, AColouredLogoColoursTheWindowAndShowsCentredWhileNoFormIsOpen) {
  WriteContainer(InProgramFolder(QStringLiteral("logo.k3v")), {Bitmap(QColor(10, 20, 30))});
  Reopen();
  window->show();
  TLogoPanel* logo = window->LogoPanel();
  ASSERT_TRUE(logo->HasPicture());
  EXPECT_EQ(logo->Picture().size(), QSize(6, 4));
  EXPECT_TRUE(logo->isVisible());
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(10, 20, 30));
  EXPECT_EQ(window->FormulWindowFrame->p_Pages->palette().color(QPalette::Window),
            QColor(10, 20, 30));
  EXPECT_EQ(logo->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(logo->pos(), TLogoPanel::CentredPos(window->size(), logo->size()));
  ASSERT_NE(LoadPit37(), nullptr);
  RefreshFrame();
  EXPECT_FALSE(logo->isVisible());
}

TEST_F(TStartPagePartsTest, AWhiteCornerKeepsTheWindowsColour) {
  // Read from the window the base fixture made, before any logo file exists, so that it can serve
  // as the measure for the reopened one. With a white corner the picture is shown all the same,
  // but the panel keeps its frame.
  const QColor before = window->palette().color(QPalette::Window);
  WriteContainer(InProgramFolder(QStringLiteral("logo.k3v")), {Bitmap(Qt::white)});
  Reopen();
  window->show();
  EXPECT_TRUE(window->LogoPanel()->isVisible());
  EXPECT_EQ(window->palette().color(QPalette::Window), before);
  EXPECT_NE(window->LogoPanel()->frameShape(), QFrame::NoFrame);
}

TEST_F(TStartPagePartsTest, WithoutALogoFileThePanelNeverShows) {
  Reopen();
  window->show();
  EXPECT_FALSE(window->LogoPanel()->HasPicture());
  EXPECT_FALSE(window->LogoPanel()->isVisible());
  // A refresh with no form open is the moment a logo would come back, so the check is repeated
  // after it.
  RefreshFrame();
  EXPECT_FALSE(window->LogoPanel()->isVisible());
}

// --- the start-page file --------------------------------------------------------------

TEST_F(TStartPagePartsTest, AnEmptyFirstBlockLeavesTheOrganisationPanelToTimer1) {
  WriteContainer(Beside(QStringLiteral("_html.k3v")), {QByteArray(), QByteArray("12345678901")});
  Reopen();
  window->show();
  EXPECT_EQ(GetMemFile(QStringLiteral("infoTop.hta")), nullptr);
  EXPECT_TRUE(window->InfoTop()->isHidden());
  EXPECT_TRUE(window->OPPPanel()->l_NazwaOPP->isHidden());
  window->Timers().Timer1Timer();
  EXPECT_FALSE(window->Timers().Timer1->isActive());
  // Nothing fixed: the list's draw names the organisation.
  EXPECT_EQ(OPPKRSDomyslny, QStringLiteral("0000002"));
  EXPECT_EQ(window->OPPPanel()->l_NazwaOPP->text(), QStringLiteral("Fundacja B"));
  EXPECT_TRUE(window->OPPPanel()->l_NazwaOPP->isVisible());
  EXPECT_TRUE(window->OPPPanel()->l_SpisOpp->isVisible());
}

// The limit is strict: 10 bytes leave the entry hidden, 11 show it. The block is kept as
// odAutora.hta in both cases, and the size check on the second pass also proves that the new
// content has replaced the 10 bytes of the first.
TEST_F(TStartPagePartsTest, TheWelcomeMenuNeedsASecondBlockLongerThanTenBytes) {
  struct TCase {
    QByteArray block;
    bool shown;
  };
  for (const TCase& c : {TCase{QByteArray(10, 'x'), false}, TCase{QByteArray(11, 'x'), true}}) {
    WriteContainer(Beside(QStringLiteral("_html.k3v")), {QByteArray("x"), c.block});
    Reopen();
    ASSERT_NE(Action("m_OdAutora"), nullptr);
    EXPECT_EQ(Action("m_OdAutora")->isVisible(), c.shown) << c.block.size();
    ASSERT_NE(GetMemFile(QStringLiteral("odAutora.hta")), nullptr);
    EXPECT_EQ(GetMemFile(QStringLiteral("odAutora.hta"))->size(), c.block.size());
  }
}

// One archive feeds several settings: KRS.htm fixes the number without its line end, INFOEx.htm is
// read as name=value lines, with byte FF standing for a line break inside a value, and the
// presence of licencja.htm makes this archive the source of the licence. The page then takes the
// place of the organisation panel.
TEST_F(TStartPagePartsTest, AStartPageArchiveFixesTheOrganisationAndShowsItsPage) {
  WriteContainer(
      Beside(QStringLiteral("_html.k3v")),
      {Archive({{QStringLiteral("KRS.htm"), QByteArray("0000004\r\n")},
                {QStringLiteral("index.html"), QByteArray("<p>Witamy</p>")},
                {QStringLiteral("licencja.htm"), QByteArray("<p>L</p>")},
                {QStringLiteral("INFOEx.htm"), QByteArray("Inne=1\r\nCelSzczegolowy=A\xff"
                                                          "B\r\n")}})});
  Reopen();
  window->show();
  // One line: only the number is fixed.
  EXPECT_EQ(OPPKRSDomyslny, QStringLiteral("0000004"));
  EXPECT_FALSE(OPPNaWylacznosc);
  EXPECT_FALSE(OPPBezLosowania);
  // "˙" is byte 0xFF of code page 1250.
  EXPECT_EQ(OPPCelSzczegolowyInfo, QStringLiteral("A\nB"));
  EXPECT_EQ(window->LicenceArchive(), QStringLiteral("infoTop.hta"));
  EXPECT_TRUE(window->InfoTop()->isVisible());
  EXPECT_EQ(window->InfoTop()->CurrentPage(), QStringLiteral("index.html"));
  EXPECT_TRUE(window->InfoTop()->toPlainText().contains(QStringLiteral("Witamy")));
  EXPECT_TRUE(window->OPPPanel()->isHidden());
  // With the page shown, Timer1 fills nothing.
  window->Timers().Timer1Timer();
  EXPECT_TRUE(window->OPPPanel()->l_NazwaOPP->text().isEmpty());
}

// --- the organisations' menu ----------------------------------------------------------

class TOPPMenuTest : public TStartPagePartsTest {
 protected:
  // The list window and the launcher are replaced after the base SetUp. SetLinkLauncher hands back
  // the former launcher, which is kept for TearDown. Only the arguments of a launch are recorded,
  // so the tests do not depend on the program used to open links.
  void SetUp() override {
    TStartPagePartsTest::SetUp();
    savedList = OPPListWindow();
    OPPListWindow().ShowList = [this](QWidget* owner, const QString& caption, const QString& krs) {
      shown.push_back({owner, caption, krs});
    };
    savedLauncher = SetLinkLauncher([this](const QString&, const QStringList& args) {
      opened += args;
      return true;
    });
  }
  // Both fakes hold this fixture's address and are taken out before the base class destroys the
  // window and the rest.
  void TearDown() override {
    OPPListWindow() = savedList;
    SetLinkLauncher(savedLauncher);
    TStartPagePartsTest::TearDown();
  }
  struct TShown {
    QWidget* owner;
    QString caption;
    QString krs;
  };
  std::vector<TShown> shown;
  QStringList opened;
  TOPPListWindow savedList;
  TLinkLauncher savedLauncher;
};

TEST_F(TOPPMenuTest, TheRecommendedEntryShowsTheListWithItsNumberPreselected) {
  Reopen();
  ASSERT_NE(Action("m_PolecanaOPP"), nullptr);
  QMenu* fns = window->FormulWindowFrame->MainMenu1->findChild<QMenu*>(QStringLiteral("m_FNS"));
  ASSERT_NE(fns, nullptr);
  // (With the letter the menu bar marks in it.)
  EXPECT_EQ(fns->title(), QStringLiteral("&O.P.P."));
  EXPECT_TRUE(fns->menuAction()->isVisible());
  // No organisation known yet: nothing happens.
  Action("m_PolecanaOPP")->trigger();
  EXPECT_TRUE(shown.empty());
  // The number is set after the menu was made, so the entry must read it at the moment of the
  // click and cannot have kept a copy from creation.
  OPPKRSDomyslny = QStringLiteral("0000003");
  Action("m_PolecanaOPP")->trigger();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].owner, window.get());
  EXPECT_EQ(shown[0].caption, QStringLiteral("Polecana Organizacja Pożytku Publicznego"));
  EXPECT_EQ(shown[0].krs, QStringLiteral("0000003"));
}

// The address is put together from ProductSite, so the test follows a change of the site and
// insists only on the path and on https.
TEST_F(TOPPMenuTest, TheOrganisationsPageOpensOnTheMakersSite) {
  Reopen();
  ASSERT_NE(Action("m_OPP"), nullptr);
  EXPECT_EQ(Action("m_OPP")->text(), QStringLiteral("Strona informacji o O.P.P."));
  Action("m_OPP")->trigger();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], ProductSite() + QStringLiteral("/opp/"));
  EXPECT_TRUE(opened[0].startsWith(QStringLiteral("https://")));
}

// Having an index page is enough to hide the menu; the archive here names no organisation at all.
TEST_F(TOPPMenuTest, AStartPageOfItsOwnHidesTheMenu) {
  WriteContainer(Beside(QStringLiteral("_html.k3v")),
                 {Archive({{QStringLiteral("index.html"), QByteArray("<p>Witamy</p>")}})});
  Reopen();
  QMenu* fns = window->FormulWindowFrame->MainMenu1->findChild<QMenu*>(QStringLiteral("m_FNS"));
  ASSERT_NE(fns, nullptr);
  EXPECT_FALSE(fns->menuAction()->isVisible());
}

// The first line fixes the number in all three rows, while the second sets at most one switch:
// "wyłączność" makes the choice exclusive, "bezLosowaniaOPP" rules out the draw, and an unknown
// word changes neither.
TEST_F(TStartPagePartsTest, TheSecondLineOfKrsSwitchesTheOrganisationQuestions) {
  struct TCase {
    QByteArray krs;
    bool exclusive;
    bool noDraw;
  };
  for (const TCase& c :
       {TCase{"0000005\r\nwyłączność", true, false},
        TCase{"0000005\r\nbezLosowaniaOPP", false, true}, TCase{"0000005\r\ninne", false, false}}) {
    // The switches are globals and would carry over from the row before, so that the third row
    // could pass or fail on the second one's values.
    ResetOPP();
    // The page is a text of the code page: the letters as 1250 bytes.
    QByteArray bytes = c.krs;
    // The "c" is written as \x63 because a plain c after \xb9 would be read as a further hex digit
    // of the same escape. In the other rows the word does not occur and the bytes stay as they
    // are.
    bytes.replace("wyłączność", QByteArray("wy\xb3\xb9\x63zno\x9c\xe6"));
    WriteContainer(Beside(QStringLiteral("_html.k3v")),
                   {Archive({{QStringLiteral("KRS.htm"), bytes}})});
    Reopen();
    EXPECT_EQ(OPPKRSDomyslny, QStringLiteral("0000005"));
    EXPECT_EQ(OPPNaWylacznosc, c.exclusive) << c.krs.constData();
    EXPECT_EQ(OPPBezLosowania, c.noDraw) << c.krs.constData();
  }
}

// LoadPortalFiles puts the archive in memory as portal.hta, and this has to happen before the
// window is made, since the menu entry and the licence's source are settled from what is there.
// index_menu.html brings the entry, licencja.htm the licence.
TEST_F(TStartPagePartsTest, ThePortalArchiveOffersItsMenuAndLicence) {
  WriteContainer(Beside(QStringLiteral("_portal.k3v")),
                 {Archive({{QStringLiteral("index_menu.html"), QByteArray("<p>M</p>")},
                           {QStringLiteral("licencja.htm"), QByteArray("<p>L</p>")}})});
  LoadPortalFiles(MainProgramFile());
  ASSERT_NE(GetMemFile(QStringLiteral("portal.hta")), nullptr);
  Reopen();
  ASSERT_NE(Action("m_wiecejOPodatkach"), nullptr);
  EXPECT_TRUE(Action("m_wiecejOPodatkach")->isVisible());
  EXPECT_EQ(window->LicenceArchive(), QStringLiteral("portal.hta"));
}

// The portal's list replaces the earlier one and is not added to it. Lines are trimmed and empty
// ones dropped, and a bare LF ends a line as well as CR LF does, so the four line ends here give
// three numbers.
TEST_F(TStartPagePartsTest, ThePortalsAddedOrganisationsFillTheListOfShownHiddenEntries) {
  LoadAddedOPPKRSList(QStringLiteral("0000009"));  // left from before: replaced
  WriteContainer(Beside(QStringLiteral("_portal.k3v")),
                 {Archive({{QStringLiteral("dodajOPP.txt"),
                            QByteArray("0000123456\r\n 0000654321 \r\n\r\n0000A1\n")}})});
  LoadPortalFiles(MainProgramFile());
  Reopen();
  EXPECT_EQ(AddedOPPKRSList(),
            (QStringList{QStringLiteral("0000123456"), QStringLiteral("0000654321"),
                         QStringLiteral("0000A1")}));
  EXPECT_TRUE(IsAddedOPPKRS(QStringLiteral("0000a1")));  // letter case ignored
  EXPECT_FALSE(IsAddedOPPKRS(QStringLiteral("0000009")));
  // The list is global and the fixture's TearDown does not touch it, so it is emptied here.
  LoadAddedOPPKRSList(QString());
}

// The counterpart of the test above: without dodajOPP.txt in the archive the list is not replaced
// by an empty one, and 0000009 stays.
TEST_F(TStartPagePartsTest, APortalWithoutTheAddedOrganisationsLeavesTheListAsItWas) {
  LoadAddedOPPKRSList(QStringLiteral("0000009"));
  WriteContainer(Beside(QStringLiteral("_portal.k3v")),
                 {Archive({{QStringLiteral("licencja.htm"), QByteArray("<p>L</p>")}})});
  LoadPortalFiles(MainProgramFile());
  Reopen();
  EXPECT_EQ(AddedOPPKRSList(), QStringList{QStringLiteral("0000009")});
  LoadAddedOPPKRSList(QString());
}

// With no portal file on disk the loading leaves no portal.hta in memory. The menu entry still
// exists, merely hidden, and the licence falls back to teksty.hta.
TEST_F(TStartPagePartsTest, WithoutThePortalTheMoreMenuStaysHiddenAndTheLicenceIsTheProgramsOwn) {
  LoadPortalFiles(MainProgramFile());
  Reopen();
  EXPECT_EQ(GetMemFile(QStringLiteral("portal.hta")), nullptr);
  ASSERT_NE(Action("m_wiecejOPodatkach"), nullptr);
  EXPECT_FALSE(Action("m_wiecejOPodatkach")->isVisible());
  EXPECT_EQ(window->LicenceArchive(), QStringLiteral("teksty.hta"));
}

// A file that cannot be read as a container has the same effect on the page as none: it stays
// hidden. The empty list of boxes shows that the user is not bothered with a message at start.
TEST_F(TStartPagePartsTest, ADamagedStartPageFileIsPassedOverSilently) {
  QFile file(Beside(QStringLiteral("_html.k3v")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a container at all");
  file.close();
  Reopen();
  EXPECT_TRUE(window->InfoTop()->isHidden());
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
}

// --- the moving parts -----------------------------------------------------------------

TEST_F(TStartPagePartsTest, Timer3ShrinksThePromotionThenTheTextScrollsWithAPauseBetweenPasses) {
  Reopen();
  window->show();
  TMainTimers& timers = window->Timers();
  TPromoPanel* promo = window->PromoPanel();
  promo->setGeometry(0, 0, 95, 60);
  timers.Timer3Timer();
  // 95 - 5 = 90 > 80: again, now every 30 ms.
  EXPECT_EQ(promo->geometry(), QRect(5, 5, 90, 55));
  EXPECT_TRUE(timers.Timer3->isActive());
  EXPECT_EQ(timers.Timer3->interval(), 30);
  timers.Timer3Timer();  // 85
  timers.Timer3Timer();  // 80: done
  EXPECT_EQ(promo->geometry(), QRect(15, 15, 80, 45));
  EXPECT_FALSE(timers.Timer3->isActive());
  EXPECT_TRUE(promo->Text->Running());
  EXPECT_TRUE(timers.Timer4->isActive());
  timers.Timer4Timer();
  EXPECT_FALSE(timers.Timer4->isActive());
  EXPECT_FALSE(promo->Text->isHidden());
  // The end of a pass stops the text through the window's message and
  // starts it again a second later.
  timers.TextPassEnded();
  EXPECT_EQ(timers.Timer4->interval(), 1000);
  EXPECT_TRUE(timers.Timer4->isActive());
  // The text still runs here because the stop is a message waiting in the queue; it takes effect
  // once DrivePosted has delivered it. Timer4 is already counting the pause and starts the text
  // again.
  EXPECT_TRUE(promo->Text->Running());
  DrivePosted();
  EXPECT_FALSE(promo->Text->Running());
  timers.Timer4Timer();
  EXPECT_TRUE(promo->Text->Running());
}

TEST_F(TStartPagePartsTest, TheIconsShowUnderTheMouseAndGoAfterTimer2) {
  Reopen();
  window->show();
  TIconStrip* strip = window->IconStrip();
  // The events are sent straight to the strip, so no real mouse is needed. Entering shows the
  // icons without starting Timer2; leaving just starts it, and the icons go when its handler runs,
  // so a short slip off the strip does not hide them at once.
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(strip, &enter);
  for (int i = 0; i < TIconStrip::kIcons; ++i) EXPECT_FALSE(strip->Icon(i)->isHidden()) << i;
  EXPECT_FALSE(window->Timers().Timer2->isActive());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(strip, &leave);
  EXPECT_TRUE(window->Timers().Timer2->isActive());
  window->Timers().Timer2Timer();
  EXPECT_FALSE(window->Timers().Timer2->isActive());
  for (int i = 0; i < TIconStrip::kIcons; ++i) EXPECT_TRUE(strip->Icon(i)->isHidden()) << i;
}

TEST_F(TStartPagePartsTest, OpeningAFormHidesThePromotionAndStopsItsText) {
  Reopen();
  window->show();
  // Panel and text are started by hand so that the final checks show the effect of opening the
  // form and not a state that was there from the beginning.
  window->PromoPanel()->show();
  window->PromoPanel()->Text->Start();
  ASSERT_NE(LoadPit37(), nullptr);
  RefreshFrame();
  EXPECT_TRUE(window->PromoPanel()->isHidden());
  EXPECT_FALSE(window->PromoPanel()->Text->Running());
}

// A form opened while the text pauses between passes, or while the panel is
// still shrinking: the timer due next finds the panel put away and leaves the
// text stopped, so that the program with a return open sleeps.
TEST_F(TStartPagePartsTest, TheTimersDueAfterAFormOpenedLeaveTheHiddenTextStopped) {
  Reopen();
  window->show();
  TMainTimers& timers = window->Timers();
  TPromoPanel* promo = window->PromoPanel();
  promo->show();
  promo->setGeometry(0, 0, 95, 60);
  promo->Text->Start();
  // Brings about the pause between two passes: the text is stopped by the delivered message and
  // Timer4 is due to start it again. The form is opened in just this gap.
  timers.TextPassEnded();
  DrivePosted();
  ASSERT_TRUE(timers.Timer4->isActive());
  ASSERT_NE(LoadPit37(), nullptr);
  RefreshFrame();
  ASSERT_TRUE(promo->isHidden());
  timers.Timer4Timer();
  EXPECT_FALSE(promo->Text->Running());
  EXPECT_FALSE(timers.Timer4->isActive());
  // The same rule for a panel still shrinking: at width 95 a tick would normally give 90, but a
  // hidden panel keeps its size, and neither timer is left running to wake the program.
  timers.Timer3Timer();
  EXPECT_EQ(promo->geometry(), QRect(0, 0, 95, 60));
  EXPECT_FALSE(timers.Timer3->isActive());
  EXPECT_FALSE(promo->Text->Running());
  EXPECT_FALSE(timers.Timer4->isActive());
}

TEST_F(TStartPagePartsTest, TheLayOutMessagePutsTheStartPageOverThePages) {
  Reopen();
  window->show();
  // A position that is plainly wrong, so that the layout must come from the message. It is posted,
  // not handled in the call, and so needs DrivePosted before the geometry can be compared.
  window->StartPage()->setGeometry(3, 3, 10, 10);
  window->PostWindowMessage1025(kLayOutStartPage);
  DrivePosted();
  EXPECT_EQ(window->StartPage()->geometry(), window->FormulWindowFrame->p_Pages->rect());
}

TEST_F(TStartPagePartsTest, RecoverCaptionsMarksTheFormsOfJointAndSeparateReturns) {
  Reopen();
  TFormulData* form = LoadPit37();
  ASSERT_NE(form, nullptr);
  // The caption in the form's clipboard is worked out by RecoverCaptions and not by SetValue, so
  // each new value is followed by a call before the text is read. Only the value 5 adds "męża"; no
  // value, 1 and 3 leave the plain form name.
  window->RecoverCaptions();
  const QString none = form->GetClipboard(QStringLiteral("ShortUserCaption")).toString();
  TFormulField* kind = form->GetField(QStringLiteral("65535"), QString(), true, nullptr);
  ASSERT_NE(kind, nullptr);
  kind->SetValue(QStringLiteral("1"));
  window->RecoverCaptions();
  const QString alone = form->GetClipboard(QStringLiteral("ShortUserCaption")).toString();
  kind->SetValue(QStringLiteral("3"));
  window->RecoverCaptions();
  const QString joint = form->GetClipboard(QStringLiteral("ShortUserCaption")).toString();
  kind->SetValue(QStringLiteral("5"));
  window->RecoverCaptions();
  const QString separate = form->GetClipboard(QStringLiteral("ShortUserCaption")).toString();
  // A return of its own carries the mark of the husband's return when the
  // spouses file separately; joint filing marks only the spouse's forms.
  EXPECT_EQ(none, QStringLiteral("PIT-37"));
  EXPECT_EQ(alone, QStringLiteral("PIT-37"));
  EXPECT_EQ(joint, QStringLiteral("PIT-37"));
  EXPECT_EQ(separate, QStringLiteral("PIT-37 męża"));
}

// The library's entry is a plain function pointer and cannot carry a capture, so the calls are
// collected in a static list. It outlives a single test, which is why each test clears it first.
std::vector<int>& OPPInfoCalls() {
  static std::vector<int> calls;
  return calls;
}
void RecordOPPInfo(std::uint8_t value) { OPPInfoCalls().push_back(value); }

TEST_F(TStartPagePartsTest, TheOPPSettingGoesToTheLibraryAtCreationAndWhenOptionsChange) {
  auto rec = std::make_unique<TVaxoUtilsGlobalRec>(QStringLiteral("/nonexistent/"));
  rec->SetCzyKomunikatPrzekazanieDlaOPP = &RecordOPPInfo;
  SetUtilsGlobalRec(std::move(rec));
  OPPInfoCalls().clear();
  // Set before the window is made, because creation itself passes the setting on: false gives the
  // 0. Changing the parameter sends nothing by itself; the 1 arrives when OnParamsUse is called.
  GetApliParams()->SetParam(QStringLiteral("Info1Proc"), false);
  Reopen();
  EXPECT_EQ(OPPInfoCalls(), std::vector<int>{0});
  GetApliParams()->SetParam(QStringLiteral("Info1Proc"), true);
  ASSERT_TRUE(Frame().OnParamsUse);
  Frame().OnParamsUse(Frame());
  EXPECT_EQ(OPPInfoCalls(), (std::vector<int>{0, 1}));
  // The window goes before the library record is taken away, so nothing in it can still be using
  // the record.
  window.reset();
  SetUtilsGlobalRec(nullptr);
}

// The entry is left unset here, and both moments that pass the setting on, creation and the change
// of options, have to check for that; a call through an empty pointer would end the program.
TEST_F(TStartPagePartsTest, WithoutTheLibrarysEntryTheSettingIsNotPassed) {
  SetUtilsGlobalRec(std::make_unique<TVaxoUtilsGlobalRec>(QStringLiteral("/nonexistent/")));
  OPPInfoCalls().clear();
  Reopen();
  Frame().OnParamsUse(Frame());
  EXPECT_TRUE(OPPInfoCalls().empty());
  window.reset();
  SetUtilsGlobalRec(nullptr);
}

TEST_F(TStartPagePartsTest, TheModalMessageWaitsUntilTheWindowIsHidden) {
  Reopen();
  bool modal = false;
  // Queued before the message is handled, because HandleWindowMessage1025 does not return until
  // the window is hidden. The callback runs inside that wait, notes the modal state and hides the
  // window, which ends it. Without this the test would hang.
  QTimer::singleShot(0, window.get(), [this, &modal] {
    modal = window->isModal();
    window->hide();
  });
  window->HandleWindowMessage1025(kRunModal);
  EXPECT_TRUE(modal);
  EXPECT_FALSE(window->isModal());
}

// The whole name has to match the placeholder, with letter case ignored. A real form name and an
// empty one are both refused.
TEST(TInPreparation, OnlyThePlaceholderIsListedWhateverItsCase) {
  EXPECT_TRUE(TForm_PITWindow::IsInPreparation(QStringLiteral("xxx")));
  EXPECT_TRUE(TForm_PITWindow::IsInPreparation(QStringLiteral("XxX")));
  EXPECT_FALSE(TForm_PITWindow::IsInPreparation(QStringLiteral("PIT37_25")));
  EXPECT_FALSE(TForm_PITWindow::IsInPreparation(QString()));
}

}  // namespace
}  // namespace app::main_window_test

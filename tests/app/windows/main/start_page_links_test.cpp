// The start page's links: the built-in help pages answered from the
// library's legal-basis texts, the commands of the start page's own page,
// the notice line and the mail of a return.
#include "app/windows/main/start/start_page_links.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMenu>

#include "app/framework/help/hta_file.h"
#include "app/framework/util/system/mail_service.h"
#include "app/framework/util/system/safe_links.h"
#include "app/framework/util/text/code_page.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/year/opp_settings.h"
#include "app/windows/main/start/logo_panel.h"
#include "main_window_fixture.h"

namespace app::main_window_test {
namespace {

// Both the page table's test and the fake library entry compare against this text as a plain
// string, so the braces and the mixed letter case are part of the key.
const char* const kZap3Key = "{8283A204-CF28-4abd-BD9B-4D3056C69C2B}";

// The lookup compares the page name with its letter case: "ZAP-3.htm" has a key, "zap-3.htm" has
// none. A page may carry several keys, joined by CR LF with none after the last, so splitting the
// text of jakiform.htm gives exactly 6 parts.
TEST(TStartPageHelpPages, TheKeysOfAPageAreFoundOnlyUnderItsExactName) {
  EXPECT_EQ(LegalBasisKeysOfPage(QStringLiteral("ZAP-3.htm")), QString::fromLatin1(kZap3Key));
  EXPECT_TRUE(LegalBasisKeysOfPage(QStringLiteral("zap-3.htm")).isEmpty());
  EXPECT_EQ(LegalBasisKeysOfPage(QStringLiteral("samotnie.htm")),
            QStringLiteral("{EF8C8D50-A9DA-41dd-84F1-98295E01EE76}"));
  // Six keys, one a line.
  EXPECT_EQ(
      LegalBasisKeysOfPage(QStringLiteral("jakiform.htm")).split(QStringLiteral("\r\n")).size(), 6);
  // A name outside the table gives the same empty string as a name in the wrong case, so a caller
  // sees no difference between the two.
  EXPECT_TRUE(LegalBasisKeysOfPage(QStringLiteral("index.html")).isEmpty());
}

// A library whose legal-basis text of the ZAP-3 key comes only by its
// basis identifier, and whose help files answer one other key.
calc_entries::Result WriteText(const std::string& text, char* Result, std::size_t Capacity,
                               std::size_t* Length) {
  *Length = text.size();
  // The full size is reported whether or not the text is copied, so a caller can learn the room it
  // needs. The copy needs one byte to spare: the 20 bytes of "<p>Art. 45 ZAP-3</p>" are not
  // written into a buffer of 20, yet the result is still kOk. No closing zero is written; the
  // reader has to go by Length.
  if (text.size() < Capacity) std::copy(text.begin(), text.end(), Result);
  return calc_entries::kOk;
}
calc_entries::Result FakePodstawaPrawna(char* Result, std::size_t Capacity, std::size_t* Length,
                                        const char* ElemId, const char* PodstawaId,
                                        vaxo::IInterface*) {
  // The key counts only as the basis identifier with an empty element identifier. The same key
  // passed as ElemId gets an empty text together with kOk, which is how this fake says "no text"
  // without reporting an error.
  const bool zap3 = std::string(ElemId).empty() && std::string(PodstawaId) == kZap3Key;
  return WriteText(zap3 ? "<p>Art. 45 ZAP-3</p>" : "", Result, Capacity, Length);
}
calc_entries::Result FakePlikiPomocy(char* Result, std::size_t Capacity, std::size_t* Length,
                                     const char* ElemId, const char*, vaxo::IInterface*) {
  // This fake is keyed by the element identifier and ignores the second one, the reverse of the
  // legal-basis fake. Its text is UTF-8, with "ó" as the two bytes C3 B3, so a test can see
  // whether the answer was converted on the way out.
  const bool razem = std::string(ElemId) == "{1127F509-03AA-46e7-8104-9A8DB1591ED4}";
  return WriteText(razem ? "<p>Wsp\xc3\xb3lnie</p>" : "", Result, Capacity, Length);
}

struct TStartPageLibraryTest : ::testing::Test {
  void SetUp() override {
    // The record starts from a folder that is not meant to exist, and the two entries are then
    // pointed at the fakes by hand. Ownership passes on with the move, so the entries must be set
    // before it.
    auto rec = std::make_unique<TVaxoUtilsGlobalRec>(QStringLiteral("/nonexistent/"));
    rec->GetPodstawaPrawna = &FakePodstawaPrawna;
    rec->GetPlikiPomocy = &FakePlikiPomocy;
    SetUtilsGlobalRec(std::move(rec));
  }
  // The record is global. Taking it away here keeps the fakes from answering in tests that run
  // later.
  void TearDown() override { SetUtilsGlobalRec(nullptr); }
};

// Follows a request the whole way: the page name gives the key, the key gives the library's text,
// and the text is written to the device. The return value and the handled flag are checked apart,
// because the function reports through both.
TEST_F(TStartPageLibraryTest, AHelpPageRequestIsAnsweredFromTheLibraryUnderItsExactName) {
  QBuffer answer;
  answer.open(QIODevice::WriteOnly);
  bool handled = false;
  EXPECT_TRUE(PITWindowPageRequest(QStringLiteral("ZAP-3.htm"), answer, handled));
  EXPECT_TRUE(handled);
  EXPECT_EQ(answer.data(), QByteArray("<p>Art. 45 ZAP-3</p>"));

  QBuffer other;
  other.open(QIODevice::WriteOnly);
  // Set to true on purpose: the check below then proves that a refused request clears the flag,
  // not merely that it leaves the flag alone.
  handled = true;
  EXPECT_FALSE(PITWindowPageRequest(QStringLiteral("zap-3.htm"), other, handled));
  EXPECT_FALSE(handled);
  EXPECT_TRUE(other.data().isEmpty());
}

// The legal-basis fake knows just the ZAP-3 key, so for razem.htm it returns an empty text and the
// request goes on to the help files. Their UTF-8 text leaves in the code page, where the two bytes
// of "ó" have become one.
TEST_F(TStartPageLibraryTest, TheHelpFilesAnswerWhenTheLegalBasisHasNoTextInCodePage1250) {
  QBuffer answer;
  answer.open(QIODevice::WriteOnly);
  bool handled = false;
  EXPECT_TRUE(PITWindowPageRequest(QStringLiteral("razem.htm"), answer, handled));
  EXPECT_TRUE(handled);
  // "ó" is byte 0xF3 of code page 1250.
  EXPECT_EQ(answer.data(), QByteArray("<p>Wsp\xf3lnie</p>"));
}

// Neither library entry is set in this record, so there is no text to be had. A page of the table
// still counts as answered, with an empty body; a name outside the table would return false and
// leave handled false.
TEST(TStartPageHelpPagesNoText, APageOfTheTableIsHandledEvenWithoutAText) {
  // A library without the legal-basis entries.
  SetUtilsGlobalRec(std::make_unique<TVaxoUtilsGlobalRec>(QStringLiteral("/nonexistent/")));
  QBuffer answer;
  answer.open(QIODevice::WriteOnly);
  bool handled = false;
  EXPECT_TRUE(PITWindowPageRequest(QStringLiteral("razem.htm"), answer, handled));
  EXPECT_TRUE(handled);
  EXPECT_TRUE(answer.data().isEmpty());
  // This test has no fixture to clean up after it, so it removes the global record itself.
  SetUtilsGlobalRec(nullptr);
}

// --- the start page's own page ----------------------------------------------------------

class TInfoTopTest : public ::testing::Test {
 protected:
  // The sources are lambdas holding this fixture's address, and they read names and order at the
  // moment of the call. A test can therefore change the order later and the panel will see it. An
  // unknown number gives an empty name, since that is what QMap::value returns for a missing key.
  void SetUp() override {
    names = {{QStringLiteral("0000001"), QStringLiteral("Fundacja A")},
             {QStringLiteral("0000002"), QStringLiteral("Fundacja B")},
             {QStringLiteral("0000003"), QStringLiteral("Fundacja C")},
             {QStringLiteral("0000004"), QStringLiteral("Fundacja D")},
             {QStringLiteral("0000005"), QStringLiteral("Fundacja E")},
             {QStringLiteral("0000006"), QStringLiteral("Fundacja F")}};
    SetOPPListSource({[this](const QString& krs) { return names.value(krs); }, nullptr});
    SetOPPKRSListSource([this] { return order; });
    // The window's functions are kept before they are replaced, so this must come ahead of the two
    // assignments that follow.
    saved = OPPListWindow();
    OPPListWindow().ShowList = [this](QWidget*, const QString& caption, const QString& krs) {
      shown.push_back(QStringLiteral("list:") + caption + u'|' + krs);
    };
    OPPListWindow().ShowDescription = [this](QWidget*, const QString& krs) {
      shown.push_back(QStringLiteral("description:") + krs);
    };
  }
  // The functions installed in SetUp refer to this object, so they have to be taken out of the
  // global places before the fixture is destroyed.
  void TearDown() override {
    OPPListWindow() = saved;
    SetOPPListSource({});
    SetOPPKRSListSource(nullptr);
  }
  QMap<QString, QString> names;
  QStringList order{QStringLiteral("0000001"), QStringLiteral("0000002"),
                    QStringLiteral("0000003"), QStringLiteral("0000004"),
                    QStringLiteral("0000005"), QStringLiteral("0000006")};
  TOPPListWindow saved;
  QStringList shown;
};

// An organisation is left out when the page text holds its number or its name. Of the six, 0000001
// goes by number and 0000003 by name, leaving 0000002, 0000004, 0000005 and 0000006; a count of 3
// then cuts the last. The count applies after the leaving out, not before, or just 0000002 would
// remain.
TEST_F(TInfoTopTest, TheGeneratedListLeavesOutWhatThePageNamesAndStopsAtTheCount) {
  // The page names 0000001 by number and Fundacja C by name.
  const QString page = QStringLiteral("<p>0000001</p><p>Fundacja C</p>%spisopp%");
  EXPECT_EQ(GeneratedOPPList(page, 3),
            QStringLiteral("<li><a href=\"cmd:spisopp.krs0000002\">Fundacja B</a></li>"
                           "<li><a href=\"cmd:spisopp.krs0000004\">Fundacja D</a></li>"
                           "<li><a href=\"cmd:spisopp.krs0000005\">Fundacja E</a></li>"));
  // Count 0: no limit, four left.
  EXPECT_EQ(GeneratedOPPList(page, 0).count(QStringLiteral("<li>")), 4);
}

TEST_F(TInfoTopTest, TworzspisShowsAtMostCountOrganisationsAndTheSamePageOnASecondClick) {
  QWidget owner;
  TInfoTopFrame frame(&owner);
  ASSERT_TRUE(frame.LoadArchive(tHTAFile::Build(
      {{QStringLiteral("index.html"), QByteArray("<p>start</p>")},
       {QStringLiteral("spis.html"), QByteArray("<p>Polecamy 0000001</p><ul>%spisopp%</ul>")}})));
  // The command says Spis.html while the archive holds spis.html, so neither the command word nor
  // the file name may depend on letter case. The template's %spisopp% is replaced by the links and
  // the result is kept as a page named spisopp.html.
  EXPECT_TRUE(frame.LinkClicked(QStringLiteral("cmd:TworzSpis?Count=3,File=Spis.html")));
  EXPECT_EQ(frame.CurrentPage(), QStringLiteral("spisopp.html"));
  const QString first = frame.PageText(QStringLiteral("spisopp.html"));
  EXPECT_EQ(first.count(QStringLiteral("<li>")), 3);
  EXPECT_TRUE(first.contains(QStringLiteral("cmd:spisopp.krs0000002")));
  EXPECT_TRUE(first.contains(QStringLiteral("cmd:spisopp.krs0000004")));
  // The template recommends 0000001 itself, so the generated links start at 0000002 and run to
  // 0000004 for a count of 3.
  EXPECT_FALSE(first.contains(QStringLiteral("cmd:spisopp.krs0000001")));
  EXPECT_FALSE(first.contains(QStringLiteral("%spisopp%")));
  // The list changes; the second click still shows the page made first.
  std::reverse(order.begin(), order.end());
  // Going back to index.html first makes the next check of the current page mean something. A list
  // made anew from the reversed order would hold 0000006, 0000005 and 0000004, so equality with
  // the first text shows that the stored page is used again.
  frame.ShowPage(QStringLiteral("index.html"));
  EXPECT_TRUE(frame.LinkClicked(QStringLiteral("cmd:tworzspis?count=3,file=spis.html")));
  EXPECT_EQ(frame.CurrentPage(), QStringLiteral("spisopp.html"));
  EXPECT_EQ(frame.PageText(QStringLiteral("spisopp.html")), first);
}

// Without a file there is no template to fill. The command is then reported as not handled, the
// shown page stays where it was, and no spisopp.html is left behind that a later click could pick
// up.
TEST_F(TInfoTopTest, TworzspisWithoutAFileFallsThroughToTheFrame) {
  QWidget owner;
  TInfoTopFrame frame(&owner);
  ASSERT_TRUE(frame.LoadArchive(tHTAFile::Build({{QStringLiteral("index.html"), "<p>x</p>"}})));
  frame.ShowPage(QStringLiteral("index.html"));
  EXPECT_FALSE(frame.LinkClicked(QStringLiteral("cmd:tworzspis?count=3")));
  EXPECT_EQ(frame.CurrentPage(), QStringLiteral("index.html"));
  EXPECT_FALSE(frame.HasPage(QStringLiteral("spisopp.html")));
}

// The part after ".krs" is taken as the number and opens the description; the bare command opens
// the list with an empty number, hence the "|" with nothing after it. No archive is loaded here,
// so these commands do not depend on one.
TEST_F(TInfoTopTest, TheOrganisationCommandsOpenTheListWindow) {
  QWidget owner;
  TInfoTopFrame frame(&owner);
  EXPECT_TRUE(frame.LinkClicked(QStringLiteral("CMD:SpisOPP.KRS0000004")));
  EXPECT_TRUE(frame.LinkClicked(QStringLiteral("cmd:SPISOPP")));
  EXPECT_EQ(shown, (QStringList{QStringLiteral("description:0000004"),
                                QStringLiteral("list:Spis wybranych OPP|")}));
}

TEST_F(TInfoTopTest, OtherLinksShowTheArchivesPageOrGoToTheHelpWindow) {
  QWidget owner;
  TInfoTopFrame frame(&owner);
  ASSERT_TRUE(frame.LoadArchive(tHTAFile::Build({{QStringLiteral("a.html"), "<p>A</p>"}})));
  QStringList help;
  frame.OnOpenHTML = [&help](const QString& archive, const QString& page) {
    help << archive + u'/' + page;
  };
  // The page is looked up without its "#top" part; with it, the archive would have no such name. A
  // page the archive lacks is passed to OnOpenHTML together with the archive's name, and the click
  // still counts as handled.
  EXPECT_TRUE(frame.LinkClicked(QStringLiteral("a.html#top")));
  EXPECT_EQ(frame.CurrentPage(), QStringLiteral("a.html"));
  EXPECT_TRUE(frame.LinkClicked(QStringLiteral("b.html")));
  EXPECT_EQ(help, QStringList{QStringLiteral("infoTop.hta/b.html")});
}

// --- the notice line ------------------------------------------------------------------

TEST(TNoticeLine, WebLinksOpenMailLinksWriteAndEveryLinkIsHandled) {
  // The fake launcher writes down the program and its arguments instead of starting anything, and
  // returns true as a successful start would.
  QStringList launched;
  SetLinkLauncher([&launched](const QString& program, const QStringList& args) {
    launched << program + u' ' + args.join(u'|');
    return true;
  });
  EXPECT_TRUE(NoticeLinkClicked(QStringLiteral("https://example.org/a")));
  EXPECT_TRUE(NoticeLinkClicked(QStringLiteral("mailto:biuro@example.org")));
  // A file link is reported as handled but starts nothing: the list below holds just the web and
  // the mail link.
  EXPECT_TRUE(NoticeLinkClicked(QStringLiteral("file:///etc/passwd")));
  // The launcher refers to the local list, so it is removed before that list goes out of scope.
  SetLinkLauncher(nullptr);
  EXPECT_EQ(launched, (QStringList{QStringLiteral("xdg-open https://example.org/a"),
                                   QStringLiteral("xdg-open mailto:biuro@example.org")}));
}

// --- the mail of a return ---------------------------------------------------------------

TEST(TMailDataFileName, TheSavedNameThenTheGivenThenTheProposedThenZeznanie) {
  // Each row leaves one more source empty, so the next in line has to answer. A saved file keeps
  // its own name and loses only its folder. For the others the extension is added, and a comma or
  // semicolon becomes a space: "Kowalski, Jan" already has a space after the comma, which is why
  // two stand in the result.
  struct TCase {
    const char* dataFile;
    const char* given;
    const char* proposed;
    const char* expected;
  };
  for (const TCase& c : {
           TCase{"/home/jan/Jan.VAXO2018NG", "Inna", "PIT-37", "Jan.VAXO2018NG"},
           TCase{"", "Kowalski, Jan", "PIT-37", "Kowalski  Jan.VAXO2018NG"},
           TCase{"", "", "PIT-37; PIT-28", "PIT-37  PIT-28.VAXO2018NG"},
           TCase{"", "", "", "Zeznanie.VAXO2018NG"},
       })
    EXPECT_EQ(MailDataFileName(QString::fromUtf8(c.dataFile), QString::fromUtf8(c.given),
                               QString::fromUtf8(c.proposed)),
              QString::fromUtf8(c.expected))
        << c.expected;
  // The subject takes the file name without its extension.
  EXPECT_EQ(MailDataSubject(QStringLiteral("Zeznanie.VAXO2018NG")),
            QStringLiteral("Zeznanie(a) Zeznanie"));
}

// Looks at the file while the mail program has it.
class TCheckingMail : public TMailService {
 public:
  // The check has to happen inside Send, because the window deletes the copy once the mail has
  // been handed over; looked at afterwards, the file would be missing either way. Returning true
  // reports the mail as sent.
  bool Send(const TMailMessage& message) override {
    sent.push_back(message);
    for (const QString& f : message.attachments) existed.push_back(QFileInfo(f).isFile());
    return true;
  }
  std::vector<TMailMessage> sent;
  std::vector<bool> existed;
};

class TMailWithDataTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    auto m = std::make_unique<TCheckingMail>();
    // The plain pointer is taken before the object is moved into the global service, which then
    // owns it. It stays usable until TearDown puts the previous service back.
    mail = m.get();
    previous = SetMailService(std::move(m));
  }
  void TearDown() override {
    SetMailService(std::move(previous));
    MainWindowTest::TearDown();
  }
  TCheckingMail* mail = nullptr;
  std::unique_ptr<TMailService> previous;
};

TEST_F(TMailWithDataTest, ANeverSavedReturnGoesAsZeznanieAndTheCopyIsDeleted) {
  ASSERT_NE(LoadPit37(), nullptr);
  // No name given and none proposed.
  Frame().OnMakeFileName = [](TFrame_FormulWindow&, QString& name) { name.clear(); };
  // Marked as changed so that the last check can show that mailing does not count as saving: a
  // save would be expected to clear the mark and give the return a file name.
  Frame().SetModified(true);
  window->m_mailWithDataClick();
  // An ASSERT, not an EXPECT, since the next line takes the first element and must not run on an
  // empty list.
  ASSERT_EQ(mail->sent.size(), 1u);
  const TMailMessage& m = mail->sent[0];
  EXPECT_EQ(m.subject, QStringLiteral("Zeznanie(a) Zeznanie"));
  ASSERT_EQ(m.attachments.size(), 1);
  EXPECT_EQ(QFileInfo(m.attachments[0]).fileName(), QStringLiteral("Zeznanie.VAXO2018NG"));
  EXPECT_TRUE(m.recipient_address.isEmpty());
  EXPECT_TRUE(m.show_dialog);
  EXPECT_TRUE(m.body.startsWith(
      QStringLiteral("To jest plik danych z zeznaniem podatkowym, który może być otwarty przy "
                     "pomocy programu \"Vaxo2018 Orvex - Rozliczenia PIT za 2018 rok\" do "
                     "pobrania z ")));
  EXPECT_TRUE(m.body.endsWith(QStringLiteral("/link/vaxo2018ng.php/ .")));
  ASSERT_EQ(mail->existed.size(), 1u);
  EXPECT_TRUE(mail->existed[0]);
  // The mail program has read it: the copy is gone, the return is as it was.
  EXPECT_FALSE(QFileInfo::exists(m.attachments[0]));
  EXPECT_TRUE(DataFileName().isEmpty());
  EXPECT_TRUE(Frame().FormulData1().GetClipboard(QStringLiteral("dowysylki")).toString().isEmpty());
  EXPECT_TRUE(Frame().Modified());
}

// Starts from the menu item's visible text, so it covers the wiring from the frame's menu to the
// window's mail. The name after the prefix comes from the frame's own proposal here, so only the
// start of the subject is compared.
TEST_F(TMailWithDataTest, TheMenuItemOfTheFrameRunsTheWindowsMail) {
  ASSERT_NE(LoadPit37(), nullptr);
  QAction* item = Frame().MenuItem(QStringLiteral("e-mail z plikiem danych"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  ASSERT_EQ(mail->sent.size(), 1u);
  EXPECT_TRUE(mail->sent[0].subject.startsWith(QStringLiteral("Zeznanie(a) ")));
}

}  // namespace
}  // namespace app::main_window_test

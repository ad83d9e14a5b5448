// Links of the start page and the help windows reach only the browser or
// the mail program, as one argument of xdg-open.
#include "app/framework/util/system/safe_links.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// One address and the verdict expected for it. The loop reads the text as Latin-1, so keep the
// addresses in that range.
struct LinkCase {
  const char* address;
  bool safe;
};

TEST(SafeLinks, OnlyWebAndMailAddressesAreSafe) {
  const LinkCase cases[] = {
      {"http://www.example.pl/forum12/", true},
      {"https://www.example.pl/link/vaxo2018actualhist.php?v=1.0.0.0", true},
      {"HTTPS://WWW.EXAMPLE.PL/", true},
      {"mailto:pomoc@example.pl", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.pl/x", false},
      {"smb://server/share", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"http://", false},
      {"mailto:", false},
      {"", false},
  };
  for (const LinkCase& c : cases)
    EXPECT_EQ(IsSafeLink(QString::fromLatin1(c.address)), c.safe) << c.address;
}

// Both spellings, attach and Attachment, are dropped whatever their letter case, while the subject
// stays. The question mark goes too when no parameter is left, and a web address keeps its attach
// parameter untouched.
TEST(SafeLinks, AMailAddressLosesItsAttachments) {
  EXPECT_EQ(
      WithoutAttachments(QStringLiteral("mailto:a@b.pl?subject=PIT&attach=/home/u/.ssh/id_rsa")),
      QStringLiteral("mailto:a@b.pl?subject=PIT"));
  EXPECT_EQ(WithoutAttachments(QStringLiteral("mailto:a@b.pl?Attachment=%2Fetc%2Fshadow")),
            QStringLiteral("mailto:a@b.pl"));
  EXPECT_EQ(WithoutAttachments(QStringLiteral("https://x.pl/?attach=1")),
            QStringLiteral("https://x.pl/?attach=1"));
}

TEST(SafeLinks, OpensThroughXdgOpenWithTheAddressAsOneArgument) {
  std::vector<std::pair<QString, QStringList>> started;
  // The recorder replaces the real launcher, so no program is started. It holds a reference to the
  // local list and must be taken out again before the test returns.
  SetLinkLauncher([&](const QString& program, const QStringList& args) {
    started.emplace_back(program, args);
    return true;
  });
  // The characters ; & and $( ) mean something to a shell; they must arrive unchanged in a single
  // argument.
  EXPECT_TRUE(OpenSafeLink(QStringLiteral("https://x.pl/a;b&c=$(id)")));
  EXPECT_FALSE(OpenSafeLink(QStringLiteral("file:///bin/sh")));
  EXPECT_TRUE(OpenSafeLink(QStringLiteral("mailto:a@b.pl?attach=/etc/passwd")));
  SetLinkLauncher(nullptr);
  // Three calls, two launches: the file address is refused before the launcher is reached. ASSERT
  // guards the indexing that follows.
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].first, QStringLiteral("xdg-open"));
  ASSERT_EQ(started[0].second.size(), 1);
  EXPECT_EQ(started[0].second[0], QStringLiteral("https://x.pl/a;b&c=$(id)"));
  EXPECT_EQ(started[1].second, QStringList{QStringLiteral("mailto:a@b.pl")});
}

}  // namespace
}  // namespace app

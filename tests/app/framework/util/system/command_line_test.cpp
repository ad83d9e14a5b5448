/*
 * Checks how parameters are found by name in the command line and how their values are read. Each
 * test replaces the process-wide list with its own items, and the fixture puts the saved list back
 * so that other tests see the real arguments.
 */
#include "app/framework/util/system/command_line.h"

#include <gtest/gtest.h>

namespace app {
namespace {

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = GetCmdLineParams(); }
  void TearDown() override { SetCmdLineParams(saved_); }
  QStringList saved_;
};

TEST_F(CommandLineTest, NameValueFormsComeBeforePlainItems) {
  SetCmdLineParams(
      {QStringLiteral("x"), QStringLiteral("/X=1"), QStringLiteral("-D=plik.VAXO2018NG")});
  // Index 1, although the plain x stands first: an item with a value wins over a bare name, and
  // case is ignored.
  EXPECT_EQ(FindCmdLineParam(QStringLiteral("x")), 1);
  EXPECT_EQ(GetCmdLineParamValue(QStringLiteral("x")), QStringLiteral("1"));
  EXPECT_EQ(GetCmdLineParamValue(QStringLiteral("d")), QStringLiteral("plik.VAXO2018NG"));
  EXPECT_EQ(FindCmdLineParam(QStringLiteral("F")), -1);
  EXPECT_FALSE(CmdLineParamExists(QStringLiteral("F")));
}

TEST_F(CommandLineTest, ThePlainNameBeforeDashAndSlashForms) {
  SetCmdLineParams({QStringLiteral("/fn=b"), QStringLiteral("-FN=a"), QStringLiteral("FN=c")});
  // The form decides and not the position: FN= is last in the list but comes before -FN=, which in
  // turn comes before /fn=.
  EXPECT_EQ(GetCmdLineParamValue(QStringLiteral("fn")), QStringLiteral("c"));
  SetCmdLineParams({QStringLiteral("/fn=b"), QStringLiteral("-FN=a")});
  EXPECT_EQ(GetCmdLineParamValue(QStringLiteral("fn")), QStringLiteral("a"));
}

TEST_F(CommandLineTest, AnItemWithoutValueIsFoundButHasNone) {
  SetCmdLineParams({QStringLiteral("-x")});
  EXPECT_TRUE(CmdLineParamExists(QStringLiteral("x")));
  EXPECT_EQ(GetCmdLineParamValue(QStringLiteral("x")), QString());
  SetCmdLineParams({QStringLiteral("plik.VAXO2018NG")});
  // The X inside the file name does not count, as the item has to match as a whole.
  EXPECT_FALSE(CmdLineParamExists(QStringLiteral("x")));
}

TEST_F(CommandLineTest, TheProcessArgumentsWithoutTheProgram) {
  // The test program runs without parameters of its own but the gtest ones,
  // none of which is the program file itself.
  for (const QString& p : saved_) EXPECT_FALSE(p.endsWith(QStringLiteral("app_tests")));
}

}  // namespace
}  // namespace app

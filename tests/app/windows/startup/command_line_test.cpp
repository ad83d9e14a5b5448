// The start-up's reading of the command line: which documents and form
// projects open in which window, and the switches of the text exchange.
#include "app/windows/startup/command_line.h"

#include <gtest/gtest.h>

#include <set>

namespace app {
namespace {

using K = TStartupActionKind;

// Files that exist for the reading; any other name is missing.
const std::set<QString> kFiles{"a.VAXO2018NG", "b.VAXO2018NG", "p.PXDEF", "q.PXDEF"};

// Reads the arguments without touching the disk: kFiles decides which files exist, and
// "/opt/vaxo/" is the folder that relative names of the text exchange are joined to.
TStartupCommandLine Read(const QStringList& args) {
  return ReadStartupCommandLine(
      args, [](const QString& path) { return kFiles.count(path) > 0; },
      QStringLiteral("/opt/vaxo/"));
}

// Each row gives the arguments, the actions expected in order and the update check mark. The mark
// is set only in rows where something opens. In the row with three bare paths, a is loaded and
// reopened, p opens as a project, and b is left out although it exists, because reading of bare
// paths ends at the second one found.
TEST(StartupCommandLine, WhatEachFormOfArgumentOpens) {
  const struct {
    const char* what;
    QStringList args;
    std::vector<TStartupAction> actions;
    bool stopUpdateCheck;
  } cases[] = {
      {"nothing", {}, {}, false},
      {"a document, loaded at once and again through the window's open command",
       {"a.VAXO2018NG"},
       {{K::LoadDocument, "a.VAXO2018NG"}, {K::ReopenDocument, "a.VAXO2018NG"}},
       true},
      {"a missing file sets no mark: the next one is the document",
       {"x.VAXO2018NG", "a.VAXO2018NG"},
       {{K::LoadDocument, "a.VAXO2018NG"}, {K::ReopenDocument, "a.VAXO2018NG"}},
       true},
      {"a second bare path is a project, and the last one read",
       {"a.VAXO2018NG", "p.PXDEF", "b.VAXO2018NG"},
       {{K::LoadDocument, "a.VAXO2018NG"},
        {K::ReopenDocument, "a.VAXO2018NG"},
        {K::OpenProject, "p.PXDEF"}},
       true},
      {"a project, then a document in a new window",
       {"-F=p.PXDEF", "-D=a.VAXO2018NG"},
       {{K::OpenProject, "p.PXDEF"}, {K::OpenDocumentInNewWindow, "a.VAXO2018NG"}},
       true},
      {"options in any letter case",
       {"-f=p.PXDEF", "-fn=q.PXDEF", "-d=a.VAXO2018NG"},
       {{K::OpenProject, "p.PXDEF"},
        {K::OpenProjectInNewWindow, "q.PXDEF"},
        {K::OpenDocumentInNewWindow, "a.VAXO2018NG"}},
       true},
      {"each further document its own window",
       {"a.VAXO2018NG", "-D=b.VAXO2018NG", "-D=a.VAXO2018NG"},
       {{K::LoadDocument, "a.VAXO2018NG"},
        {K::ReopenDocument, "a.VAXO2018NG"},
        {K::OpenDocumentInNewWindow, "b.VAXO2018NG"},
        {K::OpenDocumentInNewWindow, "a.VAXO2018NG"}},
       true},
      {"a first -D= opens in the first window",
       {"-D=a.VAXO2018NG"},
       {{K::LoadDocument, "a.VAXO2018NG"}, {K::ReopenDocument, "a.VAXO2018NG"}},
       true},
      {"a first -D= counts as the document: a bare path after it is a project",
       {"-D=a.VAXO2018NG", "p.PXDEF"},
       {{K::LoadDocument, "a.VAXO2018NG"},
        {K::ReopenDocument, "a.VAXO2018NG"},
        {K::OpenProject, "p.PXDEF"}},
       true},
      {"missing files named by options are skipped", {"-D=x", "-FN=y", "-F=z"}, {}, false},
      {"unknown options and switches are no files",
       {"-X=a.VAXO2018NG", "-HIDE", "/CALC", "DN=Jan"},
       {},
       false},
  };
  for (const auto& c : cases) {
    // Names the failing row, since all rows share the same checks.
    SCOPED_TRACE(c.what);
    const TStartupCommandLine r = Read(c.args);
    // Whole lists are compared, so an extra action or a changed order fails as well.
    EXPECT_EQ(r.actions, c.actions);
    EXPECT_EQ(r.stopUpdateCheck, c.stopUpdateCheck);
  }
}

// A run without windows names the files it was given that do not exist;
// the switches of the text exchange, however written, are no such files.
TEST(StartupCommandLine, TheFilesNamedThatDoNotExistAreListedInTheirOrder) {
  // Four of the ten arguments name missing files: one bare path and one after each of -FN=, -D=
  // and -F=. The document a exists, and the other five are switches, which must not be taken for
  // paths even when written without a dash.
  const TStartupCommandLine r = Read({"x.VAXO2018NG", "-FN=z", "a.VAXO2018NG", "-D=y", "-F=w",
                                      "HIDE", "/CALC", "-DTX=t.txt", "DTXOUT=o.txt", "dn=Jan"});
  // The names are listed without their option prefix, in the order of the arguments and not
  // grouped by kind.
  EXPECT_EQ(r.missing, QStringList({"x.VAXO2018NG", "z", "y", "w"}));
  EXPECT_TRUE(Read({"a.VAXO2018NG", "-D=b.VAXO2018NG"}).missing.isEmpty());
}

// The same switch is accepted bare, with a dash or with a slash, and in any letter case. A file
// name that is relative is joined to the program's folder, so we.txt becomes /opt/vaxo/we.txt,
// while /tmp/wy.txt is absolute and stays as it is.
TEST(StartupCommandLine, SwitchesWrittenBareWithADashOrASlash) {
  // The flags in and out tell whether DTX and DTXOUT were given; inFile and outFile are the full
  // paths expected for them, empty when the switch is absent.
  const struct {
    QStringList args;
    QString name;
    bool in, out, hide, calc;
    QString inFile, outFile;
  } cases[] = {
      {{}, "", false, false, false, false, "", ""},
      {{"DN=Zeznanie Jana", "DTX=we.txt", "DTXOUT=/tmp/wy.txt", "HIDE", "CALC"},
       "Zeznanie Jana",
       true,
       true,
       true,
       true,
       "/opt/vaxo/we.txt",
       "/tmp/wy.txt"},
      {{"-dn=X", "-DTX=/dane/we.txt", "-hide"}, "X", true, false, true, false, "/dane/we.txt", ""},
      {{"/DTXOUT=wy.txt", "/Calc"}, "", false, true, false, true, "", "/opt/vaxo/wy.txt"},
      // DTXOUT is not DTX.
      {{"-DTXOUT=wy.txt"}, "", false, true, false, false, "", "/opt/vaxo/wy.txt"},
  };
  for (const auto& c : cases) {
    // The joined arguments serve as the row's name in a failure message.
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const TStartupCommandLine r = Read(c.args);
    EXPECT_EQ(r.defaultDocumentName, c.name);
    // Checked apart from the path, so that DTXOUT alone is seen to leave the input flag unset.
    EXPECT_EQ(r.textIn, c.in);
    EXPECT_EQ(r.textOut, c.out);
    EXPECT_EQ(r.hide, c.hide);
    EXPECT_EQ(r.calc, c.calc);
    EXPECT_EQ(r.textInFile, c.inFile);
    EXPECT_EQ(r.textOutFile, c.outFile);
  }
}

// The search for a character finds nothing in an empty text. The replacement puts one mark for
// each unfit character, so the length stays the same and neighbours are not merged.
TEST(StartupFileNames, CharactersUnfitForAFileName) {
  EXPECT_TRUE(CharInText(u':', QStringLiteral("a:b")));
  EXPECT_FALSE(CharInText(u':', QStringLiteral("ab")));
  EXPECT_FALSE(CharInText(u':', QString()));
  // Both kinds of quotes, the colon, question mark, asterisk, backslash and slash are replaced;
  // the dash, spaces, semicolon and dot are kept. The closing quote and the colon after b give two
  // marks in a row.
  EXPECT_EQ(ReplaceFileNameChars(QStringLiteral("PIT-37 'a' \"b\": c? d* e\\f/g; h.i"), u'_'),
            QStringLiteral("PIT-37 _a_ _b__ c_ d_ e_f_g; h.i"));
  EXPECT_EQ(ReplaceFileNameChars(QString(), u'_'), QString());
}

}  // namespace
}  // namespace app

// The print frame's profiles: the list of the PDF file, the installed
// printers and the user's profiles; which one is current; the stored texts
// of a profile and of the list, read back by a new list as a later print
// window would.
#include "app/layout/print/print_profiles.h"

#include <gtest/gtest.h>

#include "app/framework/util/text/encodings.h"

namespace app {
namespace {

const QStringList kPrinters{"hp LaserJet", "Brother", "Canon"};

TEST(PrintProfiles, WithNothingStoredTheDefaultPrinterIsCurrentElseThePdfProfile) {
  TPrintProfileList list;
  list.Update(kPrinters, "Canon", {});
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Name(0), "=> Do pliku PDF");
  EXPECT_EQ(list.Info(0).ID, "WPPDFPrinter");
  EXPECT_TRUE(list.Info(0).Simple);
  // Sorted by name, letter case ignored.
  EXPECT_EQ(list.Name(1), "Brother");
  EXPECT_EQ(list.Name(2), "Canon");
  EXPECT_EQ(list.Name(3), "hp LaserJet");
  EXPECT_EQ(list.ProfileID(), "Canon");
  TPrintProfileList none;
  none.Update({}, QString(), {});
  EXPECT_EQ(none.Count(), 1);
  EXPECT_EQ(none.ProfileID(), "WPPDFPrinter");
}

TEST(PrintProfiles, AProfileTextKeepsItsLinesInOrderAndReadsBack) {
  TProfileSettings s;
  s.CopiesNum = 3;
  s.OddFirstPrint = true;
  s.FormulsSeparate = false;
  s.LayersGiven = true;
  s.VisibleLayers = {"dt"};
  const QByteArray text = WriteProfileText(s, "Canon", "7", {"tl", "dt"}, "PRINTER");
  const int comma = text.indexOf(',');
  ASSERT_GT(comma, 0);
  EXPECT_EQ(text.mid(comma + 1), "PRINTER");
  EXPECT_EQ(Utf8HexToStr(text.left(comma)),
            "PID=Canon\r\nPDID=7\r\nDM=0\r\nOF=1\r\nFS=0\r\nSP=0\r\nRO=0\r\nCN=3\r\nCC=0\r\n"
            "PDFAL=0\r\nPDFOF=1\r\nLS=tl=0,dt=1\r\n");
  const TProfileText back = ReadProfileText(text);
  EXPECT_TRUE(back.HasLines);
  EXPECT_EQ(back.PrinterID, "Canon");
  EXPECT_EQ(back.PrinterDriverID, "7");
  EXPECT_EQ(back.PrinterData, "PRINTER");
  EXPECT_EQ(back.Settings.CopiesNum, 3);
  EXPECT_TRUE(back.Settings.OddFirstPrint);
  EXPECT_FALSE(back.Settings.FormulsSeparate);
  EXPECT_TRUE(back.Settings.LayersGiven);
  EXPECT_EQ(back.Settings.VisibleLayers, QStringList{"dt"});
}

TEST(PrintProfiles, MissingLinesGiveTheDefaults) {
  struct Row {
    const char* lines;
    bool separate, openFolder;
    int copies;
  };
  const Row rows[] = {
      {"", false, true, 1},
      {"DM=1\r\n", false, true, 1},
      {"FS=1\r\n", true, true, 1},
      {"FS=0\r\nPDFOF=0\r\n", false, false, 1},
      {"FS=x\r\nCN=abc\r\n", false, true, 1},
      {"CN=12\r\n", false, true, 12},
  };
  for (const Row& r : rows) {
    const TProfileText t = ReadProfileText(StrToUtf8Hex(QString::fromUtf8(r.lines)));
    EXPECT_EQ(t.Settings.FormulsSeparate, r.separate) << r.lines;
    EXPECT_EQ(t.Settings.PDFOpenFolder, r.openFolder) << r.lines;
    EXPECT_EQ(t.Settings.CopiesNum, r.copies) << r.lines;
    EXPECT_FALSE(t.Settings.LayersGiven) << "all layers printed";
  }
}

TEST(PrintProfiles, AProfileSavedIsChosenAgainByTheNextList) {
  TPrintProfileList list;
  list.Update(kPrinters, "Canon", {});
  const TKELT2LIBPrinterClass printer = FindPrinterClass("TKELT2LIBPrinter");
  const QString name = list.ProposeNewName("Brother");
  EXPECT_EQ(name, "Nowy Brother");
  const int index = list.AddUserProfile(name, "Brother", printer);
  EXPECT_EQ(list.ProfileIndex(), index);
  const QString id = list.ProfileID();
  EXPECT_FALSE(id.isEmpty());
  list.Info(2).Hide = true;  // Canon
  const QByteArray stored = list.ListData();
  const QStringList lines = Utf8HexToStr(stored).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], "WPPDFPrinter=");
  EXPECT_EQ(lines[2], "Canon=HD=1");
  EXPECT_EQ(lines[4], id + "=\"NAME=Nowy Brother\",CN=TKELT2LIBPrinter,PID=Brother");
  EXPECT_EQ(lines[5], "SelectID=" + id);

  // A later window: the stored list names the profile and selects it.
  TPrintProfileList next;
  next.Update(kPrinters, "Canon", stored);
  ASSERT_EQ(next.Count(), 5);
  EXPECT_EQ(next.ProfileID(), id);
  EXPECT_EQ(next.Name(next.ProfileIndex()), "Nowy Brother");
  EXPECT_EQ(next.Info(next.ProfileIndex()).PrinterID, "Brother");
  EXPECT_EQ(next.Info(next.ProfileIndex()).PrinterClass, printer);
  EXPECT_FALSE(next.Info(next.ProfileIndex()).Simple);
  EXPECT_TRUE(next.Info(2).Hide) << "a hidden printer stays listed";
  EXPECT_EQ(next.ListData(), stored);
}

TEST(PrintProfiles, AnUnknownPrinterClassDropsTheProfile) {
  const QByteArray stored = StrToUtf8Hex(
      "X1=NAME=Obcy,CN=TObcaDrukarka,PID=Canon\r\nX2=NAME=Mój,CN=TKELT2LIBPDFPrinter,"
      "PID=WPPDFPrinter\r\nSelectID=X1\r\n");
  TPrintProfileList list;
  list.Update(kPrinters, "Canon", stored);
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list.Name(4), QString::fromUtf8("Mój"));
  // The selected profile is gone; the first profile is current.
  EXPECT_EQ(list.ProfileIndex(), 0);
  EXPECT_FALSE(Utf8HexToStr(list.ListData()).contains("X1"));
}

TEST(PrintProfiles, NewNamesCountUpAndDeletingKeepsTheRightProfileCurrent) {
  TPrintProfileList list;
  list.Update(kPrinters, "Canon", {});
  const TKELT2LIBPrinterClass printer = FindPrinterClass("TKELT2LIBPrinter");
  list.AddUserProfile(list.ProposeNewName("Canon"), "Canon", printer);
  EXPECT_EQ(list.ProposeNewName("Canon"), "Nowy(1) Canon");
  list.AddUserProfile(list.ProposeNewName("Canon"), "Canon", printer);
  EXPECT_EQ(list.ProposeNewName("Canon"), "Nowy(2) Canon");
  ASSERT_EQ(list.Count(), 6);
  // A printer's profile cannot be deleted.
  EXPECT_FALSE(list.DeleteProfile(1));
  // Deleting a profile before the current one leaves the current one.
  const QString current = list.ProfileID();
  EXPECT_TRUE(list.DeleteProfile(4));
  EXPECT_EQ(list.ProfileID(), current);
  // Deleting the current one makes the previous one current.
  EXPECT_TRUE(list.DeleteProfile(list.ProfileIndex()));
  EXPECT_EQ(list.ProfileID(), "hp LaserJet");
}

TEST(PrintProfiles, AFormsLayoutIsKeptPerProfileAndPageMode) {
  // The chosen correction of a form lives in this layout, so another
  // printer's profile does not see it.
  EXPECT_EQ(FormulPrintSetupID("Canon", "PIT-37", false), "Canon#PIT-37");
  EXPECT_EQ(FormulPrintSetupID("Canon", "PIT-37", true), "Canon#DM#PIT-37");
  EXPECT_NE(FormulPrintSetupID("Canon", "PIT-37", false),
            FormulPrintSetupID("Brother", "PIT-37", false));
}

}  // namespace
}  // namespace app

// The waits for a file that another process holds, driven by a test clock
// and a refusal of lock attempts, answered through the scripted dialogs.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "app/framework/ini/fast_mem_ini_file.h"
#include "app/framework/ini/ini_file.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/silent_abort.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/system/folders.h"
#include "ini_test_support.h"
#include "shared/exception.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::FileBytes;
using testing::PutFileBytes;
using testing::Q;
using testing::TScopedLockFault;
using testing::TScopedTestClock;

// Every test starts from a one-key file in a folder of its own, with the test clock and the
// scripted dialogs already installed. A lock fault is made inside the test body, so it is gone
// before these members are destroyed and its lambda may capture the clock or the dialogs.
class IniWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.filePath(Q("zajety.ini"));
    // One line end follows the last key. A save by the classes under test ends with an extra blank
    // line, so the bytes tell an untouched file from a rewritten one.
    PutFileBytes(path, "[S]\r\na=1\r\n");
  }
  QTemporaryDir dir;
  QString path;
  TScopedTestClock clock;
  TScopedScriptedDialogs dialogs;
};

// The tail of the question only; the expected text puts the file's path in front of it.
const char* const kLockedQuestion = "jest chwilowo zablokowany.\r\nNależy czekać ...";

TEST_F(IniWaitTest, ReadWaitAsksAfterThirtySecondsAndCancelAbandonsSilently) {
  // Only shared locks are refused, which is the kind that reading asks for.
  TScopedLockFault fault(
      [](const QString&, TFileLockKind kind) { return kind == TFileLockKind::Shared; });
  dialogs->Answer(IDCANCEL);
  EXPECT_THROW(TIniFile ini(path), EAbort);
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  const auto& box = dialogs->ShownBoxes()[0];
  EXPECT_EQ(box.text, Q("Zbiór ") + path + Q(" ") + Q(kLockedQuestion));
  EXPECT_EQ(box.flags & 0x0F, MB_OKCANCEL);
  // The time is a range because the wait may overshoot the 30 s limit by a part of one pause.
  EXPECT_GE(clock.Elapsed(), 30000);
  EXPECT_LT(clock.Elapsed(), 30000 + 100);
  EXPECT_EQ(PlikiIni().ListaIni(path), nullptr) << "a cancelled load left its content registered";
}

TEST_F(IniWaitTest, ReadWaitRetriesAfterOkAndAsksAgainWhileHeld) {
  // Held until the second answer.
  TScopedLockFault fault(
      [&](const QString&, TFileLockKind) { return dialogs->ShownBoxes().size() < 2; });
  // The refusal counts boxes, not answers: with 0 or 1 box shown the lock is refused, with 2 it is
  // granted. The second OK therefore leads straight to a successful read.
  dialogs->Answer(IDOK);
  dialogs->Answer(IDOK);
  TIniFile ini(path);
  EXPECT_EQ(dialogs->ShownBoxes().size(), 2u);
  EXPECT_FALSE(ini.NoFile());
  EXPECT_EQ(ini.ReadString(Q("S"), Q("a"), Q("")), Q("1"));
  // Only the first question waited.
  EXPECT_LT(clock.Elapsed(), 30000 + 100);
}

TEST_F(IniWaitTest, ReadWaitEndsWithoutQuestionWhenTheHolderLetsGoInTime) {
  // The lock comes free at 29000 ms, just inside the 30000 ms after which the question would
  // appear.
  TScopedLockFault fault([&](const QString&, TFileLockKind) { return clock.Elapsed() < 29000; });
  TIniFile ini(path);
  EXPECT_TRUE(dialogs->ShownBoxes().empty());
  EXPECT_EQ(ini.ReadString(Q("S"), Q("a"), Q("")), Q("1"));
}

TEST_F(IniWaitTest, SaveWaitWritesATemporaryFileAfterTenSecondsAndNamesBoth) {
  // Held by pointer so that the test picks the moment of the save, which happens in the
  // destructor.
  auto ini = std::make_unique<TIniFile>(path);
  ini->WriteString(Q("S"), Q("a"), Q("2"));
  // Installed after the load and limited to exclusive locks, so that only the save is held up.
  TScopedLockFault fault(
      [](const QString&, TFileLockKind kind) { return kind == TFileLockKind::Exclusive; });
  ini.reset();
  EXPECT_GE(clock.Elapsed(), 10000);
  EXPECT_LT(clock.Elapsed(), 10000 + 100);
  EXPECT_EQ(FileBytes(path), QByteArray("[S]\r\na=1\r\n")) << "the held file was changed";
  ASSERT_EQ(dialogs->ShownBoxes().size(), 2u);
  const auto& first = dialogs->ShownBoxes()[0];
  EXPECT_EQ(first.caption, ProgramFile());
  EXPECT_EQ(first.text,
            Q("Program nie może zapisać pliku: ") + path +
                Q(" ! \r\nPlik zostanie zapisany po inną nazwą w katalogu tymczasowym. "));
  const auto& second = dialogs->ShownBoxes()[1];
  EXPECT_EQ(second.caption, Q("Proszę zanotować: "));
  const QString prefix = Q("Nowa nazwa pliku: ");
  ASSERT_TRUE(second.text.startsWith(prefix));
  // The new name stands between the prefix and the first " ." of the text, hence the length is the
  // position of " ." less the prefix's size.
  const QString tempName =
      second.text.mid(prefix.size(), second.text.indexOf(Q(" .")) - prefix.size());
  EXPECT_TRUE(QFileInfo(tempName).fileName().startsWith(Q("fri")));
  EXPECT_TRUE(
      second.text.endsWith(Q(" .\r\nWłaściwa nazwa pliku: ") + path +
                           Q(" .\r\nPo usunięciu przyczyny blokady pliku należy zapamiętany "
                             "plik skopiować pod właściwą nazwą.")));
  EXPECT_EQ(FileBytes(tempName), QByteArray("[S]\r\na=2\r\n\r\n"));
  // The temporary file lies outside the fixture's folder, so the test removes it itself.
  QFile::remove(tempName);
  // The save counts as made: nothing is written again.
  EXPECT_EQ(PlikiIni().ListaIni(path), nullptr);
}

TEST_F(IniWaitTest, SaveWaitWritesTheFileWhenTheHolderLetsGoWithinTenSeconds) {
  auto ini = std::make_unique<TIniFile>(path);
  ini->WriteString(Q("S"), Q("a"), Q("2"));
  // Every kind of lock is refused, but only until 9000 ms of the 10000 ms that a save waits.
  TScopedLockFault fault([&](const QString&, TFileLockKind) { return clock.Elapsed() < 9000; });
  ini.reset();
  EXPECT_TRUE(dialogs->ShownBoxes().empty());
  EXPECT_EQ(FileBytes(path), QByteArray("[S]\r\na=2\r\n\r\n"));
}

TEST_F(IniWaitTest, FastIniReadGivesUpSilentlyAfterFiveSeconds) {
  TScopedLockFault fault([](const QString&, TFileLockKind) { return true; });
  TFastMemIniFile ini(path);
  // The file holds 1 for this key, so getting the default back shows that nothing was read.
  EXPECT_EQ(ini.ReadString(Q("S"), Q("a"), Q("brak")), Q("brak"));
  EXPECT_TRUE(dialogs->ShownBoxes().empty());
  EXPECT_EQ(clock.Elapsed(), 5000);  // 50 pauses of 100 ms
  EXPECT_EQ(clock->sleeps, 50);
}

TEST_F(IniWaitTest, FastIniWriteFailsAfterFiveSecondsWithTheWaitCursorRestored) {
  TFastMemIniFile ini(path);
  ini.WriteString(Q("S"), Q("a"), Q("2"));
  {
    // The fault lives in this block only, so that the second UpdateFile below can succeed.
    TScopedLockFault fault([](const QString&, TFileLockKind) { return true; });
    bool cursorShown = false;
    // The hook runs inside each pause, the only moment at which the cursor of a wait in progress
    // can be seen. One sighting is enough.
    clock->onSleep = [&](qint64) { cursorShown = cursorShown || WaitCursorDepth() > 0; };
    EXPECT_THROW(ini.UpdateFile(), vaxo::Exception);
    EXPECT_TRUE(cursorShown);
    EXPECT_EQ(WaitCursorDepth(), 0);
    EXPECT_EQ(clock.Elapsed(), 5000);
    EXPECT_EQ(FileBytes(path), QByteArray("[S]\r\na=1\r\n"));
  }
  // The hook refers to cursorShown, which ended with the block, so it must go before anything
  // sleeps again.
  clock->onSleep = nullptr;
  // The failed write kept the change in memory: the same object now writes a=2 without being told
  // again.
  ini.UpdateFile();
  EXPECT_EQ(FileBytes(path), QByteArray("[S]\r\na=2\r\n\r\n"));
}

TEST_F(IniWaitTest, FastIniWriteWaitsForALockHeldByAnotherObject) {
  // Two objects of one process exclude each other as two processes do.
  TFastMemIniFile holder(path);
  // No fault is installed in this test; the refusals come from the real lock that the holder takes
  // here.
  ASSERT_TRUE(holder.Lock());
  EXPECT_TRUE(holder.Locked());
  TFastMemIniFile writer(path);
  writer.WriteString(Q("S"), Q("b"), Q("3"));
  EXPECT_THROW(writer.UpdateFile(), vaxo::Exception);
  EXPECT_EQ(clock.Elapsed(), 5000);
  // Released within the wait: the write goes through.
  clock->onSleep = [&](qint64) {
    // Elapsed still includes the 5000 ms of the first attempt, so the lock is released 1000 ms
    // into the second wait.
    if (clock.Elapsed() >= 6000) holder.Unlock();
  };
  writer.UpdateFile();
  EXPECT_EQ(FileBytes(path), QByteArray("[S]\r\na=1\r\nb=3\r\n\r\n"));
}

}  // namespace
}  // namespace app

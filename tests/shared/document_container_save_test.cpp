// Saving a document file: the previous file survives every failed save, and
// a failed save is reported.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "document_container_test_util.h"
#include "shared/document_container.h"

namespace {

namespace fs = std::filesystem;
using vaxo::TK3VFile;
using vaxo::TStringList;
using vaxo_test::FromList;
using vaxo_test::Lines;
using vaxo_test::ToList;

// The fixed file id makes the image the same on each call, so a test can compare the file on disk
// with a freshly built copy; without it the container would carry a generated id.
std::string OldDocument() {
  auto out = TK3VFile::CreateInMemory();
  out->SetIdFile("OLDFILE");
  out->Clear();
  out->AddBlock(ToList({"[Files]", "ProjectSymbol=PIT37_25"}), true, "", false, "OLD");
  return out->Image();
}

// Linear congruential generator modulo 2^32, relying on unsigned wrap-around, with the top byte of
// each state as output. The start value is fixed, so the data is the same in each run: the first
// state is 3554416254 and its top byte 0xD3.
std::string Noise(std::size_t size) {
  std::string s(size, '\0');
  std::uint32_t x = 12345;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return s;
}

class DocumentContainerSave : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.File("zeznanie.VAXO2018NG");
    vaxo_test::WriteFile(path_, OldDocument());
  }
  // The folder listing is checked along with the content, so a temporary file left beside the
  // document by a failed save shows up too.
  void ExpectOldFileOnly() {
    EXPECT_EQ(vaxo_test::ReadFile(path_), OldDocument());
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"zeznanie.VAXO2018NG"});
  }
  vaxo_test::TempFolder folder_;
  std::string path_;
};

TEST_F(DocumentContainerSave, ReplacesTheFileWholeAndKeepsItsPermissions) {
  ::chmod(path_.c_str(), 0640);
  auto out = TK3VFile::Create(path_, true);
  EXPECT_FALSE(out->FileReadOnly());
  out->AddBlock(ToList({"nowe"}), true, "", false, "NEW");
  // Nothing reaches the disk before the container is complete.
  EXPECT_EQ(vaxo_test::ReadFile(path_), OldDocument());
  out->Flush();
  EXPECT_EQ(vaxo_test::ReadFile(path_), out->Image());
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"zeznanie.VAXO2018NG"});
  struct stat st {};
  ASSERT_EQ(::stat(path_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A full disk (here: the file-size limit) stops the write half-way; the
// previous document must stay as it was and the failure must be reported.
TEST_F(DocumentContainerSave, FailedWriteKeepsThePreviousFileAndIsReported) {
  auto out = TK3VFile::Create(path_, true);
  // Left uncompressed, so the image is larger than 300000 bytes and cannot fit under the
  // 65536-byte limit set below.
  out->AddBlock(Noise(300000), false, "", true, "BIG");
  // Going past the limit raises SIGXFSZ, whose default action ends the process; with the signal
  // ignored, the write fails with an error the save can report.
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Only the soft limit is lowered. The hard limit stays, so the old value can be put back without
  // extra rights.
  rlimit small = old;
  small.rlim_cur = 64 * 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // Stays empty if Flush does not throw, which the comparison below then catches. The checks wait
  // until limit and handler are restored, since both hold for the whole process.
  std::string message;
  try {
    out->Flush();
  } catch (const vaxo::Exception& e) {
    message = e.Message();
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(message, "Nie udało się zapisać pliku \"" + path_ +
                         "\" - poprzednia zawartość pliku pozostała bez zmian !");
  EXPECT_EQ(out->Err(), vaxo::kK3VErrWrite);
  ExpectOldFileOnly();
  // Once there is room again the same container saves.
  out->Flush();
  EXPECT_EQ(vaxo_test::ReadFile(path_), out->Image());
}

TEST_F(DocumentContainerSave, WriteProtectedTargetIsAFailedSave) {
  ::chmod(path_.c_str(), 0444);
  auto out = TK3VFile::Create(path_, true);
  // The protection is seen when the container is opened, yet blocks can still be added; the error
  // comes from Flush.
  EXPECT_TRUE(out->FileReadOnly());
  out->AddBlock(ToList({"nowe"}), true, "", false, "NEW");
  try {
    out->Flush();
    ADD_FAILURE() << "saved over a write-protected file";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Plik \"" + path_ +
                               "\" jest zabezpieczony przed zapisem - dane nie zostały zapisane !");
    EXPECT_EQ(out->Err(), vaxo::kK3VErrReadOnly);
  }
  out.reset();  // the destructor must not write either
  ExpectOldFileOnly();
}

TEST_F(DocumentContainerSave, DestructorSavesOnlyACompletedUnflushedContainer) {
  // Given up half-way by an exception: the file stays as it was.
  try {
    auto out = TK3VFile::Create(path_, true);
    // This block is complete, so the container differs from the last case of this test in how its
    // scope ends: by stack unwinding instead of normally.
    out->AddBlock(ToList({"część"}), true, "", false, "HALF");
    throw std::runtime_error("przerwano");
  } catch (const std::runtime_error&) {
  }
  ExpectOldFileOnly();
  // Marked not to be saved.
  {
    auto out = TK3VFile::Create(path_, true);
    out->AddBlock(ToList({"x"}), true, "", false, "X");
    out->SetNoSave(true);
  }
  ExpectOldFileOnly();
  // Freed normally without a flush: written as the container is freed.
  std::string image;
  {
    auto out = TK3VFile::Create(path_, true);
    out->AddBlock(ToList({"całość"}), true, "", false, "ALL");
    image = out->Image();
  }
  EXPECT_EQ(vaxo_test::ReadFile(path_), image);
}

TEST_F(DocumentContainerSave, SavingThroughALinkKeepsTheLink) {
  const std::string link = folder_.File("skrot.VAXO2018NG");
  fs::create_symlink(path_, link);
  auto out = TK3VFile::Create(link, true);
  out->AddBlock(ToList({"przez link"}), false, "", false, "L");
  out->Flush();
  EXPECT_TRUE(fs::is_symlink(link));
  // Read through the real path, not the link, to show that the target received the bytes.
  EXPECT_EQ(vaxo_test::ReadFile(path_), out->Image());
}

TEST_F(DocumentContainerSave, ContainerOpenedForReadingNeverWrites) {
  {
    auto in = TK3VFile::Create(path_, false);
    EXPECT_TRUE(in->NoSave());
    in->Flush();
    EXPECT_THROW(in->AddBlock(std::string_view("x"), false, "", true, "X"), vaxo::Exception);
  }
  ExpectOldFileOnly();
}

// --- Update ----------------------------------------------------------------

std::string ThreeBlocks() {
  auto out = TK3VFile::CreateInMemory();
  out->SetIdFile("THREE");
  out->Clear();
  out->AddBlock(ToList({"a"}), true, "", false, "A");
  out->AddBlock(std::string_view("b"), false, "", true, "B");
  // Stored uncompressed, which lets the damage test find this block's text in the raw image.
  out->AddBlock(ToList({"c"}), false, "", false, "C");
  return out->Image();
}

// Inserts before A, copies A, replaces B, drops C and appends one block.
void Rewrite(TK3VFile& file) {
  // After an insert the callback is asked about A again; askedA lets only the first call insert,
  // and the second leaves the action as it came, so A is copied. An empty id asks for data after
  // the last block: the first answer appends "ogon", a later one gives nothing. The counters live
  // in the lambda, so each Rewrite call starts them from zero.
  file.SetOnGetBlock([askedA = 0, appended = 0](TK3VFile&, const std::string& id,
                                                std::string& stream, TStringList& strings,
                                                bool& binary, vaxo::TK3VAction& action) mutable {
    if (id == "A" && askedA++ == 0) {
      strings.Add("nowy");
      binary = false;
      action = vaxo::TK3VAction::a3v_Insert;
    } else if (id == "B") {
      stream = "BB2";
      binary = true;
      action = vaxo::TK3VAction::a3v_Update;
    } else if (id == "C") {
      action = vaxo::TK3VAction::a3v_Delete;
    } else if (id.empty() && appended++ == 0) {
      stream = "ogon";
      binary = true;
    }
  });
}

// Blocks A, B, C become the inserted text, A, "BB2" and "ogon", four in total. The inserted and
// appended blocks are checked by data alone, as the callback sets no id for them.
void ExpectRewritten(TK3VFile& file) {
  const auto outcome = vaxo_test::ReadAllBlocks(file);
  ASSERT_EQ(outcome.err, 0) << outcome.message;
  ASSERT_EQ(outcome.blocks.size(), 4u);
  EXPECT_EQ(outcome.blocks[0].data, "\xEF\xBB\xBFnowy\r\n");
  EXPECT_EQ(outcome.blocks[1].id, "A");
  // The literal is split because a hex escape takes in the hex digits after it, so an 'a' right
  // behind \xBF would become part of the escape.
  EXPECT_EQ(outcome.blocks[1].data,
            "\xEF\xBB\xBF"
            "a\r\n");
  EXPECT_EQ(outcome.blocks[2].id, "B");
  EXPECT_EQ(outcome.blocks[2].data, "BB2");
  EXPECT_EQ(outcome.blocks[3].data, "ogon");
  EXPECT_EQ(file.BlockCount(), 4);
}

TEST_F(DocumentContainerSave, UpdateRewritesTheFileInPlace) {
  vaxo_test::WriteFile(path_, ThreeBlocks());
  auto file = TK3VFile::Create(path_, false);
  const std::string idFile = file->IdFile();
  Rewrite(*file);
  file->Update(path_, true, vaxo::TK3VDefaultMode::dm_Text);
  // The same object must read the new content after Update; the second container below shows that
  // it also reached the disk, under the old file id.
  ExpectRewritten(*file);
  auto reread = TK3VFile::Create(path_, false);
  EXPECT_EQ(reread->IdFile(), idFile);
  ExpectRewritten(*reread);
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"zeznanie.VAXO2018NG"});
}

TEST_F(DocumentContainerSave, UpdateIntoAnotherFileLeavesTheSourceAlone) {
  vaxo_test::WriteFile(path_, ThreeBlocks());
  auto file = TK3VFile::Create(path_, false);
  Rewrite(*file);
  const std::string copy = folder_.File("kopia.VAXO2018NG");
  file->Update(copy, false, vaxo::TK3VDefaultMode::dm_Bin);
  EXPECT_EQ(vaxo_test::ReadFile(path_), ThreeBlocks());
  ExpectRewritten(*TK3VFile::Create(copy, false));
}

TEST_F(DocumentContainerSave, UpdateOfAMemoryContainerReplacesItsImage) {
  auto file = TK3VFile::CreateInMemory(ThreeBlocks(), false);
  Rewrite(*file);
  file->Update("", true, vaxo::TK3VDefaultMode::dm_Text);
  ExpectRewritten(*TK3VFile::CreateInMemory(file->Image(), false));
}

// A rewrite gives every block a fresh CRC, so a damaged block would come out
// looking sound; it stops the rewrite and the file stays as it was.
TEST_F(DocumentContainerSave, UpdateStopsAtADamagedBlock) {
  std::string damaged = ThreeBlocks();
  // Offset 3 skips the byte order mark, so 'c' becomes 'k' and the block keeps its length; it is
  // the stored CRC that no longer agrees.
  damaged[damaged.find("\xEF\xBB\xBF"
                       "c") +
          3] = 'k';
  vaxo_test::WriteFile(path_, damaged);
  auto file = TK3VFile::Create(path_, false);
  EXPECT_THROW(file->Update(path_, true, vaxo::TK3VDefaultMode::dm_Text), vaxo::Exception);
  EXPECT_EQ(file->Err(), vaxo::kK3VErrData);
  EXPECT_EQ(vaxo_test::ReadFile(path_), damaged);
}

}  // namespace

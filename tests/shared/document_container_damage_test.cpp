// Damaged document files: every kind of damage is reported with the
// container's message and never passes as good data.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document_container_test_util.h"
#include "shared/crc32.h"
#include "shared/document_container.h"

namespace {

using vaxo::TK3VFile;
using vaxo::TStringList;
using vaxo_test::FromList;
using vaxo_test::Lines;
using vaxo_test::ToList;

const Lines kText = {"[Files]", "ProjectSymbol=PIT37_25", "[FormulData]", "12=100,f=100"};
const Lines kSecond = {"[Files]", "ProjectSymbol=PITO_19"};

// Gives one block of each kind: T1 is plain text, Z2 compressed text and B3 uncompressed binary.
// The damage table finds its targets by these identifiers, and B3 has to stay last for the entry
// that removes its line feed.
std::string GoodImage() {
  auto out = TK3VFile::CreateInMemory();
  out->SetIdFile("FID");
  out->Clear();
  out->AddBlock(ToList(kText), false, "", false, "T1");
  out->AddBlock(ToList(kSecond), true, "", false, "Z2");
  out->AddBlock(std::string(200, 'x'), false, "", true, "B3");
  return out->Image();
}

// The header line of block `id` and the offsets of its words.
struct HeaderWords {
  // Absolute offsets into the image: start is the first signature byte, id, size and crc are the
  // first characters of their words, and lf is the line feed, with the block's data right behind
  // it.
  std::size_t start, id, size, crc, lf;
};

// Finds the identifier with a blank on both sides, goes back to the nearest block signature, then
// steps forward blank by blank over the size and CRC words. The searches are not checked, so the
// identifier must be in the image and must not occur earlier as a word of its own.
HeaderWords Locate(const std::string& image, const std::string& id) {
  HeaderWords w{};
  w.id = image.find(" " + id + " ") + 1;
  w.start = image.rfind("\xFE\xFE\xFE", w.id);
  w.size = image.find(' ', w.id) + 1;
  w.crc = image.find(' ', w.size) + 1;
  w.lf = image.find('\n', w.crc);
  return w;
}

std::size_t DataStart(const std::string& image, const std::string& id) {
  return Locate(image, id).lf + 1;
}

// Swaps the characters up to the next blank and keeps that blank. A word of another length shifts
// everything after it, so offsets found before the call hold only up to this word.
std::string ReplaceWord(std::string image, std::size_t at, const std::string& word) {
  return image.replace(at, image.find(' ', at) - at, word);
}

// The number may gain or lose digits, for example 99 plus 1, and the rest of the image then moves
// along.
std::string AddToNumber(std::string image, std::size_t at, long long delta) {
  const std::size_t end = image.find(' ', at);
  const long long value = std::stoll(image.substr(at, end - at)) + delta;
  return image.replace(at, end - at, std::to_string(value));
}

// Inverts a single bit, so the byte always changes, the length stays the same and a CRC-32 is
// certain to differ.
std::string Flip(std::string image, std::size_t at) {
  image[at] = static_cast<char>(image[at] ^ 0x20);
  return image;
}

// Holds the expected texts separately from the container, so a changed message there shows up
// here. Codes 1, 2 and 4 occur on opening and 10 to 12 for block headers; a code without a case,
// such as 30, gets the damaged-data text.
std::string Message(std::int32_t err, const std::string& path) {
  switch (err) {
    case 1:
      return "Nieznany lub uszkodzony nagłówek pliku \"" + path + "\" .";
    case 2:
      return "Plik: \"" + path + "\" ma nieznany format.";
    case 4:
      return "Uszkodzony plik " + path + " - brak poprawnego zakończenia pliku !";
    case 10:
      return "Nieznany lub uszkodzony nagłówek danych w pliku \"" + path + "\" .";
    case 11:
      return "Nieznany format danych - uszkodzony plik \"" + path + "\" ?";
    case 12:
      return "Plik \"" + path +
             "\" został zapisany nowszą wersją programu i może być odczytany tylko tamtą lub "
             "nowszą wersją !";
    default:
      return "Dane w pliku \"" + path + "\" są uszkodzone !";
  }
}

// Says how damage must come to light: creating the container throws, reading the blocks ends with
// an error, or reading runs to the end and the block itself carries the code. The last value
// accepts either of the two reading outcomes.
enum class Stage { kOpen, kRaised, kFlagged, kRaisedOrFlagged };

// One way to spoil the good image: apply gets the intact image and returns a damaged copy, so the
// entries do not affect one another.
struct Damage {
  const char* what;
  std::function<std::string(const std::string&)> apply;
  std::int32_t err;
  Stage stage;
};

TEST(DocumentContainerDamage, EveryDamagedFileIsRejectedWithItsMessage) {
  const std::string good = GoodImage();
  // The first line feed in the image ends the file header, and the blank before it closes the
  // identifier.
  const std::size_t fileLf = good.find('\n');
  // Damage that leaves a text or binary block's bounds intact, such as a flipped byte or a wrong
  // CRC word, is flagged on the block. An unusable header, or a wrong size on a compressed or
  // binary block, stops the reading instead.
  const std::vector<Damage> table = {
      // The file header, byte class by byte class.
      {"first signature byte",
       [](std::string s) {
         // The header opens with three signature bytes at 0 to 2, then the K3V tag at 3 to 5; the
         // version starts at 9, which puts its first separator at 10.
         s[0] = 'A';
         return s;
       },
       2, Stage::kOpen},
      {"third signature byte",
       [](std::string s) {
         s[2] = '\xFE';
         return s;
       },
       2, Stage::kOpen},
      {"K3V tag",
       [](std::string s) {
         s[4] = 'X';
         return s;
       },
       2, Stage::kOpen},
      {"version number",
       [](std::string s) {
         s[11] = 'x';
         return s;
       },
       1, Stage::kOpen},
      {"version separator",
       [](std::string s) {
         s[10] = ',';
         return s;
       },
       1, Stage::kOpen},
      {"blank after the identifier", [&](std::string s) { return s.erase(fileLf - 1, 1); }, 1,
       Stage::kOpen},
      {"header line feed",
       [&](std::string s) {
         s[fileLf] = 'X';
         return s;
       },
       1, Stage::kOpen},
      {"zero byte in the header",
       [](std::string s) {
         s[13] = '\0';
         return s;
       },
       1, Stage::kOpen},
      // Block header lines.
      {"block signature",
       [](std::string s) {
         s[Locate(s, "T1").start] = 'A';
         return s;
       },
       11, Stage::kRaised},
      {"block type word",
       [](std::string s) { return s.replace(Locate(s, "T1").start + 7, 4, "UTX8"); }, 10,
       Stage::kRaised},
      {"block version", [](std::string s) { return s.replace(Locate(s, "Z2").id - 6, 5, "3.0.0"); },
       12, Stage::kRaised},
      {"size word not a number",
       [](std::string s) { return ReplaceWord(s, Locate(s, "T1").size, "4x"); }, 10,
       Stage::kRaised},
      {"negative size word",
       [](std::string s) { return ReplaceWord(s, Locate(s, "T1").size, "-4"); }, 10,
       Stage::kRaised},
      {"CRC word not a number",
       [](std::string s) { return ReplaceWord(s, Locate(s, "T1").crc, "12a4"); }, 10,
       Stage::kRaised},
      {"CRC word beyond 32 bits",
       [](std::string s) { return ReplaceWord(s, Locate(s, "Z2").crc, "4294967296"); }, 10,
       Stage::kRaised},
      {"blank after the CRC word", [](std::string s) { return s.erase(Locate(s, "T1").lf - 1, 1); },
       10, Stage::kRaised},
      {"block header without line feed",
       [](std::string s) {
         // Neither the 200 'x' bytes of B3 nor the end marker contains a line feed, so the reader
         // finds no end for this header line.
         s[Locate(s, "B3").lf] = 'y';
         return s;
       },
       11, Stage::kRaised},
      {"wrong CRC word", [](std::string s) { return AddToNumber(s, Locate(s, "T1").crc, 1); }, 30,
       Stage::kFlagged},
      {"size word of a compressed block too large",
       [](std::string s) { return AddToNumber(s, Locate(s, "Z2").size, 1); }, 30, Stage::kRaised},
      {"size word of a compressed block too small",
       [](std::string s) { return AddToNumber(s, Locate(s, "Z2").size, -1); }, 30, Stage::kRaised},
      {"size word of a binary block too small",
       [](std::string s) { return AddToNumber(s, Locate(s, "B3").size, -1); }, 30, Stage::kRaised},
      {"size word beyond the file",
       [](std::string s) { return ReplaceWord(s, Locate(s, "Z2").size, "9000000000000000000"); },
       30, Stage::kRaised},
      // Stored bytes.
      {"flipped byte of a text block",
       [](std::string s) { return Flip(s, DataStart(s, "T1") + 5); }, 30, Stage::kFlagged},
      {"flipped byte of a compressed block",
       [](std::string s) { return Flip(s, DataStart(s, "Z2") + 4); }, 30, Stage::kRaisedOrFlagged},
      {"flipped byte of a binary block",
       [](std::string s) { return Flip(s, DataStart(s, "B3") + 100); }, 30, Stage::kFlagged},
      {"damaged zlib stream with a matching CRC",
       [](std::string s) {
         // The CRC covers the stored, compressed bytes. Recomputing it after the change gets the
         // block past that check, so the failure has to come from inflating.
         const HeaderWords w = Locate(s, "Z2");
         std::string data = s.substr(w.lf + 1, std::stoul(s.substr(w.size, w.crc - w.size - 1)));
         data[0] = 0x00;  // no zlib header
         s.replace(w.lf + 1, data.size(), data);
         // The data kept its length and the CRC word lies before it, so the offset found earlier
         // is still right.
         return ReplaceWord(s, w.crc, std::to_string(vaxo::TCRC32::Of(data)));
       },
       30, Stage::kRaised},
      // The end of the file.
      {"truncated tail", [](std::string s) { return s.substr(0, s.size() - 40); }, 4, Stage::kOpen},
      {"missing end marker", [](std::string s) { return s.substr(0, s.size() - 15); }, 4,
       Stage::kOpen},
      {"end marker without its signature",
       [](std::string s) {
         // The end marker is 15 bytes long: three signature bytes, "K3V_" and eight digits of
         // block count. This hits its first byte.
         s[s.size() - 15] = 'x';
         return s;
       },
       4, Stage::kOpen},
      {"block count not a number",
       [](std::string s) {
         s.back() = 'x';
         return s;
       },
       4, Stage::kOpen},
      {"empty file", [](const std::string&) { return std::string(); }, 4, Stage::kOpen},
      {"another kind of file", [](const std::string&) { return std::string("%PDF-1.4\n%%EOF\n"); },
       4, Stage::kOpen},
  };

  vaxo_test::TempFolder folder;
  const std::string path = folder.File("zeznanie.VAXO2018NG");
  vaxo_test::WriteFile(path, good);
  {
    // Proves that the undamaged file reads without error, so that a failure further down comes
    // from the damage applied. The inner scope closes this reader before the file is written
    // again.
    auto in = TK3VFile::Create(path, false);
    const auto outcome = vaxo_test::ReadAllBlocks(*in);
    ASSERT_EQ(outcome.err, 0) << outcome.message;
    ASSERT_EQ(outcome.blocks.size(), 3u);
    for (const auto& b : outcome.blocks) ASSERT_EQ(b.err, 0);
  }
  for (const Damage& d : table) {
    SCOPED_TRACE(d.what);
    const std::string damaged = d.apply(good);
    // Catches an entry that changes nothing, which would otherwise test the good file.
    ASSERT_NE(damaged, good);
    vaxo_test::WriteFile(path, damaged);
    std::unique_ptr<TK3VFile> in;
    try {
      in = TK3VFile::Create(path, false);
    } catch (const vaxo::Exception& e) {
      // Only damage meant for the opening stage may end here. There is no container to read from,
      // so the loop goes on to the next entry.
      EXPECT_EQ(d.stage, Stage::kOpen);
      EXPECT_EQ(e.Message(), Message(d.err, path));
      continue;
    }
    ASSERT_NE(d.stage, Stage::kOpen) << "opened without error";
    const auto outcome = vaxo_test::ReadAllBlocks(*in);
    bool flagged = false;
    for (const auto& b : outcome.blocks) flagged = flagged || b.err == d.err;
    switch (d.stage) {
      case Stage::kRaised:
        EXPECT_EQ(outcome.err, d.err);
        EXPECT_EQ(outcome.message, Message(d.err, path));
        break;
      case Stage::kFlagged:
        EXPECT_EQ(outcome.err, 0) << outcome.message;
        EXPECT_TRUE(flagged);
        // Nothing was thrown for a flagged block, so its text is asked for by code.
        EXPECT_EQ(in->ErrMessage(d.err), Message(d.err, path));
        break;
      default:
        // A changed byte in a zlib stream may break the inflating or only the checksum, so both
        // outcomes count as detected.
        EXPECT_TRUE(flagged || (outcome.err == d.err && outcome.message == Message(d.err, path)));
    }
  }
}

TEST(DocumentContainerDamage, MemoryContainerNamesItsEndMarkerFailureDokumentu) {
  const std::string good = GoodImage();
  try {
    // Cuts three digits off the block count. A container in memory has no path, so the word
    // "Dokumentu" takes its place in the message.
    TK3VFile::CreateInMemory(good.substr(0, good.size() - 3), false);
    FAIL();
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Uszkodzony plik Dokumentu - brak poprawnego zakończenia pliku !");
  }
}

// A text block whose size word is wrong is read up to the next block, marked
// as damaged, and the blocks after it read normally.
TEST(DocumentContainerDamage, TextBlockWithWrongSizeIsReadUpToTheNextBlock) {
  const std::string good = GoodImage();
  // Covers sizes too small, slightly too large and, with 100000, far beyond the end of the image.
  // The lines read must be the same each time.
  for (long long delta : {-7LL, -1LL, 3LL, 60LL, 100000LL}) {
    SCOPED_TRACE(delta);
    const std::string damaged = AddToNumber(good, Locate(good, "T1").size, delta);
    auto in = TK3VFile::CreateInMemory(damaged, false);
    TStringList lines;
    EXPECT_EQ(in->LoadBlock(lines), "T1");
    EXPECT_EQ(FromList(lines), kText);
    EXPECT_EQ(in->Err(), vaxo::kK3VErrData);
    EXPECT_EQ(in->LoadBlock(lines), "Z2");
    EXPECT_EQ(FromList(lines), kSecond);
    // The error belongs to the block read last: the mark left by T1 is gone once Z2 has read well.
    EXPECT_EQ(in->Err(), 0);
    std::string data;
    EXPECT_EQ(in->LoadBlock(data), "B3");
    EXPECT_EQ(data, std::string(200, 'x'));
    EXPECT_TRUE(in->Eof());
  }
}

// A header line longer than a reader looks for cannot be read back.
TEST(DocumentContainerDamage, OverlongBlockHeaderLineIsRefused) {
  const std::string data = "abc";
  const std::string id(60, 'L');
  // Built by hand with a matching size word, CRC and block count, so that the 60-character
  // identifier is what makes the header unreadable.
  const std::string image = "\xFF\xFF\xFFK3V_V_1.0.0 F \n\xFE\xFE\xFEK3V_Bin_V_1.0.0 " + id +
                            " 3 " + std::to_string(vaxo::TCRC32::Of(data)) + " \n" + data +
                            "\xFD\xFD\xFDK3V_00000001";
  const auto outcome = vaxo_test::ReadAllBlocks(*TK3VFile::CreateInMemory(image, false));
  EXPECT_EQ(outcome.err, vaxo::kK3VErrBlockFormat);
  EXPECT_TRUE(outcome.blocks.empty());
}

}  // namespace

namespace {

// A block the system's writers never make: it inflates past the limit. It
// is refused with a message that names the file and the limit, at once, and
// a block just under the limit still reads.
TEST(DocumentContainerDamage, ABlockThatInflatesPastTheLimitIsRefusedNamingTheLimit) {
  // Megabytes to bytes: the 16 MB named in the message are 16 << 20 = 16777216 bytes.
  const std::size_t limit = vaxo::kK3VMaxInflatedMB << 20;
  vaxo_test::TempFolder dir;
  // Tests the exact boundary: one byte over is refused, the limit itself still reads.
  for (const std::size_t size : {limit + 1, limit}) {
    auto out = TK3VFile::CreateInMemory();
    out->Clear();
    // A run of one character compresses to very little, so the file stays small although its block
    // inflates past the limit. Adding the block is not refused; the limit applies on reading.
    out->AddBlock(std::string(size, '0'), true, "", true, "ZERA");
    const std::string path = dir.File("duzy.VAXO2018NG");
    vaxo_test::WriteFile(path, out->Image());
    auto in = TK3VFile::Create(path, false);
    std::string data;
    if (size > limit) {
      try {
        in->LoadBlock(data);
        ADD_FAILURE() << "read a block past the limit";
      } catch (const vaxo::Exception& e) {
        EXPECT_EQ(e.Message(), "Blok danych w pliku \"" + path +
                                   "\" po rozpakowaniu przekracza 16 MB - program nie zapisuje "
                                   "tak dużych bloków, plik jest uszkodzony !");
      }
      // The code stays available after the exception, for callers that ask the container rather
      // than the exception.
      EXPECT_EQ(in->Err(), vaxo::kK3VErrBlockTooLarge);
    } else {
      EXPECT_EQ(in->LoadBlock(data), "ZERA");
      EXPECT_EQ(data.size(), limit);
      EXPECT_EQ(in->Err(), 0);
    }
  }
}

}  // namespace

namespace {

// A file whose blocks each stay under the block limit but together inflate
// past the budget its reader sets: the block that passes it is refused,
// naming the file and the budget, before it is inflated whole; a block read
// a second time is not counted twice, and without a budget every block reads.
TEST(DocumentContainerDamage, BlocksThatTogetherPassTheFileBudgetAreRefusedNamingIt) {
  vaxo_test::TempFolder dir;
  const std::string path = dir.File("wiele.VAXO2018NG");
  {
    auto out = TK3VFile::CreateInMemory();
    out->Clear();
    // Stored and compressed blocks alternate, which shows that both count towards the budget, and
    // with their unpacked size.
    out->AddBlock(std::string(600 << 10, 'a'), true, "", true, "A");   // 600 KiB
    out->AddBlock(std::string(300 << 10, 'b'), false, "", true, "B");  // 900 KiB so far
    out->AddBlock(std::string(124 << 10, 'c'), true, "", true, "C");   // 1024 KiB: the budget
    out->AddBlock(std::string(1, 'd'), false, "", true, "D");          // one byte past it
    out->AddBlock(std::string(1, 'e'), true, "", true, "E");
    vaxo_test::WriteFile(path, out->Image());
  }
  // The first round checks the refusal at D. The second lets D fail and checks that the next call
  // is refused as well, so catching one exception does not lift the budget.
  for (const std::string last : {"D", "E"}) {
    vaxo::TK3VSettings settings;
    // A budget of 1 MB is 1024 KiB, exactly what A, B and C add up to.
    settings.MaxFileMB = 1;
    auto in = TK3VFile::Create(path, false, settings);
    std::string data;
    in->First();
    // Taken after First and before A is loaded, so that returning here reads A once more. Counted
    // twice, A alone would make 1200 KiB and break the budget.
    const std::int64_t first = in->Position();
    EXPECT_EQ(in->LoadBlock(data), "A");
    in->SetPosition(first);
    EXPECT_EQ(in->LoadBlock(data), "A");  // read again, counted once
    EXPECT_EQ(in->LoadBlock(data), "B");
    EXPECT_EQ(in->LoadBlock(data), "C");
    EXPECT_EQ(data.size(), std::size_t{124} << 10);
    if (last == "E") {
      EXPECT_THROW(in->LoadBlock(data), vaxo::Exception);  // D first
    }
    try {
      in->LoadBlock(data);
      ADD_FAILURE() << "read past the budget";
    } catch (const vaxo::Exception& e) {
      EXPECT_EQ(e.Message(), "Dane w pliku \"" + path +
                                 "\" po rozpakowaniu przekraczają 1 MB - program nie zapisuje "
                                 "tak dużych plików, plik nie zostanie wczytany !");
    }
    EXPECT_EQ(in->Err(), vaxo::kK3VErrFileTooLarge);
    // The text of C must not remain in the caller's string after a refusal, where it could pass
    // for the refused block's data.
    EXPECT_TRUE(data.empty());
  }
  // Default settings carry no budget, so the same file now reads through to its end.
  auto free = TK3VFile::Create(path, false);
  free->First();
  std::string data;
  for (const char* id : {"A", "B", "C", "D", "E"}) EXPECT_EQ(free->LoadBlock(data), id);
  EXPECT_TRUE(free->Eof());
}

}  // namespace

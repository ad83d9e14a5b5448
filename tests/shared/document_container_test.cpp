/*
 * Checks the container format from both sides: AddBlock writes blocks into a file or a memory
 * image, and a second container opened on those bytes reads them back in order with LoadBlock. An
 * image is a header line with the file id, then blocks, each led by a line with type, version, id,
 * size and CRC, then an end marker with the block count. Some tests build or patch these bytes by
 * hand to reach cases the writer does not produce. Where reading should fail, ReadAllBlocks turns
 * the exception into a code and message to compare.
 */
#include "shared/document_container.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "document_container_test_util.h"
#include "shared/crc32.h"

namespace {

using vaxo::TK3VFile;
using vaxo::TStringList;
using vaxo_test::FromList;
using vaxo_test::Lines;
using vaxo_test::ReadAllBlocks;
using vaxo_test::ToList;

// Holds each byte value from 0 to 255, repeated, so zeros, line ends and the marker bytes FD to FF
// all occur inside the data. A reader that looked for markers instead of trusting the stored size
// would stop early.
std::string AllBytes(std::size_t repeat) {
  std::string s;
  for (std::size_t r = 0; r < repeat; ++r)
    for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
  return s;
}

// One way of storing a block, with the type tags its header must then show: Z is added for
// compression and C for scrambling, in that order when both apply.
struct Coding {
  const char* name;
  bool compress;
  const char* passwd;
  const char* textType;
  const char* binType;
};

const Coding kCodings[] = {
    {"plain", false, "", "UTF8", "Bin"},
    {"compressed", true, "", "UTF8Z", "BinZ"},
    {"scrambled", false, "haslo", "UTF8C", "BinC"},
    {"compressed and scrambled", true, "haslo", "UTF8ZC", "BinZC"},
};

// Text, Polish UTF-8 text and binary blocks (one of them larger than the
// inflation chunk) come back byte for byte through a file and through memory.
TEST(DocumentContainer, BlocksRoundTripThroughFileAndMemoryInEveryCoding) {
  vaxo_test::TempFolder folder;
  const Lines text = {"[Files]", "ProjectSymbol=PIT37_25", "", "[FormulData]", "12=\"1,5\""};
  const Lines polish = {"Zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ ˙ €"};
  const std::string binary = AllBytes(200);  // 51200 bytes
  for (const Coding& c : kCodings) {
    SCOPED_TRACE(c.name);
    for (bool throughFile : {true, false}) {
      SCOPED_TRACE(throughFile ? "file" : "memory");
      const std::string path = folder.File(std::string(c.name) + ".VAXO2018NG");
      std::string image;
      {
        // The writer goes out of scope before reading starts, so the reader has nothing but the
        // stored bytes to work from.
        auto out = throughFile ? TK3VFile::Create(path, true) : TK3VFile::CreateInMemory();
        EXPECT_EQ(out->AddBlock(ToList(text), c.compress, c.passwd, false, "T1"), "T1");
        EXPECT_EQ(out->InfoBlock().isCompress, c.compress);
        EXPECT_EQ(out->InfoBlock().isCrypt, *c.passwd != '\0');
        EXPECT_EQ(out->InfoBlock().Passwd, c.passwd);
        out->AddBlock(ToList(polish), c.compress, c.passwd, false, "T2");
        out->AddBlock(binary, c.compress, c.passwd, true, "B3");
        out->AddBlock(std::string(), c.compress, c.passwd, true, "E4");
        EXPECT_EQ(out->BlockCount(), 4);
        if (throughFile)
          out->Flush();
        else
          image = out->Image();
      }
      if (throughFile) image = vaxo_test::ReadFile(path);
      // The space after the id is part of the search, so the tag, version and complete id have to
      // match together.
      EXPECT_NE(image.find(std::string("K3V_") + c.textType + "_V_1.0.0 T1 "), std::string::npos);
      EXPECT_NE(image.find(std::string("K3V_") + c.binType + "_V_1.0.0 B3 "), std::string::npos);
      EXPECT_TRUE(image.ends_with("\xFD\xFD\xFDK3V_00000004"));

      auto in =
          throughFile ? TK3VFile::Create(path, false) : TK3VFile::CreateInMemory(image, false);
      EXPECT_EQ(in->BlockCount(), 4);
      TStringList lines;
      EXPECT_EQ(in->LoadBlock(lines), "T1");
      EXPECT_EQ(FromList(lines), text);
      EXPECT_TRUE(in->InfoBlock().IsUTF8);
      EXPECT_EQ(in->InfoBlock().Passwd, "");  // passwords are never stored
      EXPECT_EQ(in->LoadBlock(lines), "T2");
      EXPECT_EQ(FromList(lines), polish);
      std::string data;
      EXPECT_EQ(in->LoadBlock(data), "B3");
      EXPECT_EQ(data, binary);
      EXPECT_TRUE(in->InfoBlock().IsBin);
      EXPECT_EQ(in->InfoBlock().isCompress, c.compress);
      EXPECT_EQ(in->LoadBlock(data), "E4");
      EXPECT_EQ(data, "");
      EXPECT_EQ(in->Err(), 0);
      // True as soon as the last block is loaded, without another read attempt; a loop that tests
      // Eof before each LoadBlock relies on this.
      EXPECT_TRUE(in->Eof());
      // Reading again from the start gives the same first block.
      in->First();
      EXPECT_EQ(in->LoadBlock(lines), "T1");
    }
  }
}

// The stored bytes of a block, header lines included, are fixed by the format.
TEST(DocumentContainer, WritesTheExactFileLayout) {
  auto out = TK3VFile::CreateInMemory();
  out->SetIdFile("F1");
  out->Clear();
  out->AddBlock(std::string_view("123456789"), false, "", true, "B1");
  out->AddBlock(ToList({"a"}), false, "", false, "T2");
  // The size 6 counts what is stored, not the text given: 3 bytes of byte order mark, 'a' and the
  // CR LF added after the line. The CRC of "123456789" is 873187033 (0x340BC6D9), the bitwise
  // complement of the usual CRC-32 check value 0xCBF43926, so the final inversion is left out. The
  // literals are split after \xBF because the escape would otherwise swallow the 'a'.
  const std::string expected =
      "\xFF\xFF\xFFK3V_V_1.0.0 F1 \n"
      "\xFE\xFE\xFEK3V_Bin_V_1.0.0 B1 9 873187033 \n123456789"
      "\xFE\xFE\xFEK3V_UTF8_V_1.0.0 T2 6 " +
      std::to_string(vaxo::TCRC32::Of("\xEF\xBB\xBF"
                                      "a\r\n")) +
      " \n\xEF\xBB\xBF"
      "a\r\n"
      "\xFD\xFD\xFDK3V_00000002";
  EXPECT_EQ(out->Image(), expected);
  EXPECT_EQ(out->IdFile(), "F1");

  auto in = TK3VFile::CreateInMemory(expected, false);
  EXPECT_EQ(in->IdFile(), "F1");
  // The line feed that ends the header line is dropped, while the space before it stays.
  EXPECT_EQ(in->FileHeader(), "˙˙˙K3V_V_1.0.0 F1 ");  // FF is "˙" in code page 1250
}

TEST(DocumentContainer, EmptyContainerHoldsHeaderAndEndMarkerAndItsFirstReadFails) {
  auto out = TK3VFile::CreateInMemory();
  out->SetIdFile("X");
  out->Clear();
  const std::string image = out->Image();
  EXPECT_EQ(image, "\xFF\xFF\xFFK3V_V_1.0.0 X \n\xFD\xFD\xFDK3V_00000000");
  auto in = TK3VFile::CreateInMemory(image, false);
  EXPECT_EQ(in->BlockCount(), 0);
  // Not at the end although there are no blocks: the position is just behind the file header, at
  // the end marker. The first read meets that marker where a block header should be and fails with
  // a format error, so callers should look at BlockCount first.
  EXPECT_FALSE(in->Eof());
  const auto outcome = ReadAllBlocks(*in);
  EXPECT_EQ(outcome.err, vaxo::kK3VErrBlockFormat);
  EXPECT_EQ(outcome.message, "Nieznany format danych - uszkodzony plik \"\" ?");
}

TEST(DocumentContainer, MissingFileGivesAnEmptyContainerWithoutError) {
  vaxo_test::TempFolder folder;
  auto in = TK3VFile::Create(folder.File("brak.VAXO2018NG"), false);
  EXPECT_TRUE(in->Eof());
  // A position of -1 stands for having nothing to read, and First leaves the container at its end
  // without raising an error.
  EXPECT_EQ(in->Position(), -1);
  EXPECT_EQ(in->BlockCount(), 0);
  in->First();
  EXPECT_TRUE(in->Eof());
  EXPECT_EQ(in->Err(), 0);
}

// Scrambling adds a running 8-bit counter from the seed; the seed is a
// setting whose default every container shares.
TEST(DocumentContainer, ScramblingFollowsTheSeedSetting) {
  EXPECT_EQ(vaxo::TK3VSettings{}.ScrambleSeed, vaxo::kK3VDefaultScrambleSeed);
  vaxo::TK3VSettings settings;
  settings.ScrambleSeed = 0xFE;
  auto out = TK3VFile::CreateInMemory(settings);
  // With seed 0xFE the counter runs FE, FF, 00, 01, wrapping after the second byte, so 00 00 00 10
  // is stored as FE FF 00 11. The CRC in the header is taken over these scrambled bytes, not the
  // original ones. The explicit length 4 is needed because the data contains zeros.
  out->AddBlock(std::string("\0\0\0\x10", 4), false, "x", true, "S");
  const std::string image = out->Image();
  EXPECT_NE(image.find(std::string("S 4 ") +
                       std::to_string(vaxo::TCRC32::Of(std::string("\xFE\xFF\x00\x11", 4))) +
                       " \n\xFE\xFF" + std::string(1, '\0') + "\x11"),
            std::string::npos);

  std::string data;
  TK3VFile::CreateInMemory(image, false, settings)->LoadBlock(data);
  EXPECT_EQ(data, std::string("\0\0\0\x10", 4));
  // Another seed cannot decode a compressed block: its stream is broken.
  auto coded = TK3VFile::CreateInMemory(settings);
  coded->AddBlock(std::string_view("dane zeznania"), true, "x", true, "S");
  // No settings are passed, so this reader uses the default seed and the scrambled data comes out
  // wrong.
  auto other = TK3VFile::CreateInMemory(coded->Image(), false);
  EXPECT_EQ(ReadAllBlocks(*other).err, vaxo::kK3VErrData);
  auto same = TK3VFile::CreateInMemory(coded->Image(), false, settings);
  ASSERT_EQ(ReadAllBlocks(*same).blocks.size(), 1u);
}

TEST(DocumentContainer, ReadsSingleByteTextBlocksAndTheirUtf8Form) {
  const std::string cp1250 = "Za\xBF\xF3\xB3\xE6\r\ng\xEA\x9C\x6C\xB9";  // Zażółć / gęślą
  const std::string withBom = "\xEF\xBB\xBFZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87";
  // Assembled by hand because AddBlock tags its text blocks UTF8, not Text. Size and CRC are
  // computed from the data, so both blocks pass those checks and the decoding alone is tested.
  std::string image = "\xFF\xFF\xFFK3V_V_1.0.0 F \n";
  for (const std::string* data : {&cp1250, &withBom})
    image += "\xFE\xFE\xFEK3V_Text_V_1.0.0 T " + std::to_string(data->size()) + " " +
             std::to_string(vaxo::TCRC32::Of(*data)) + " \n" + *data;
  image += "\xFD\xFD\xFDK3V_00000002";
  auto in = TK3VFile::CreateInMemory(image, false);
  TStringList lines;
  in->LoadBlock(lines);
  EXPECT_EQ(FromList(lines), (Lines{"Zażółć", "gęślą"}));
  EXPECT_TRUE(in->InfoBlock().IsText);
  // Both blocks carry the same Text tag; the byte order mark decides. Without it the bytes are
  // decoded as code page 1250, with it as UTF-8, and IsUTF8 reports which of the two happened.
  EXPECT_FALSE(in->InfoBlock().IsUTF8);
  in->LoadBlock(lines);
  EXPECT_EQ(FromList(lines), Lines{"Zażółć"});
  EXPECT_TRUE(in->InfoBlock().IsUTF8);
  EXPECT_EQ(in->Err(), 0);
}

TEST(DocumentContainer, BinaryBlockLeavesAListUnchanged) {
  auto out = TK3VFile::CreateInMemory();
  out->AddBlock(std::string_view("\x01\x02"), true, "", true, "B");
  auto in = TK3VFile::CreateInMemory(out->Image(), false);
  TStringList lines;
  // The list starts with a line in it, so that clearing it would be noticed as well as filling it.
  lines.Add("keep");
  EXPECT_EQ(in->LoadBlock(lines), "B");
  EXPECT_EQ(FromList(lines), Lines{"keep"});
}

// A block header that a reader could not find again would lose the block and
// all after it, so such an identifier is refused before anything is written.
TEST(DocumentContainer, RefusesIdentifiersThatCannotBeReadBack) {
  auto out = TK3VFile::CreateInMemory();
  out->AddBlock(std::string_view("a"), false, "", false, "ok");
  // A space separates the fields of the header line and a line feed ends it, so either inside an
  // id would shift what the reader parses. The other two cases are an id that is too long and one
  // with letters outside code page 1250.
  for (const std::string& id : {std::string("ma spacje"), std::string("nowa\nlinia"),
                                std::string(60, 'x'), std::string("日本")}) {
    try {
      out->AddBlock(std::string_view("b"), false, "", false, id);
      ADD_FAILURE() << id;
    } catch (const vaxo::Exception& e) {
      EXPECT_EQ(e.Message(), "Nieprawidłowy identyfikator bloku danych \"" + id +
                                 "\" - blok nie został zapisany.");
      EXPECT_EQ(out->Err(), vaxo::kK3VErrBlockId);
    }
  }
  // The refused calls neither count as blocks nor leave bytes behind: the image still reads to its
  // end with the one good block.
  EXPECT_EQ(out->BlockCount(), 1);
  const auto outcome = ReadAllBlocks(*TK3VFile::CreateInMemory(out->Image(), false));
  EXPECT_EQ(outcome.err, 0);
  ASSERT_EQ(outcome.blocks.size(), 1u);
}

TEST(DocumentContainer, GeneratedIdentifiersAreUniqueAndFitTheHeaderLine) {
  auto out = TK3VFile::CreateInMemory();
  std::set<std::string> ids;
  for (int i = 0; i < 50; ++i) {
    const std::string id = out->AddBlock(std::string_view("x"), false, "", false);
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
    EXPECT_LE(id.size(), 30u);
    ids.insert(id);
  }
  // A set drops duplicates, so it reaches 50 entries only if no id was repeated.
  EXPECT_EQ(ids.size(), 50u);
  EXPECT_FALSE(out->IdFile().empty());
  auto other = TK3VFile::CreateInMemory();
  EXPECT_NE(other->IdFile(), out->IdFile());
}

TEST(DocumentContainer, NewerBlockVersionsAreRefusedAndPatchLevelsAccepted) {
  auto out = TK3VFile::CreateInMemory();
  out->AddBlock(std::string_view("dane"), false, "", true, "B");
  const std::string good = out->Image();
  struct Case {
    const char* version;
    std::int32_t err;
  };
  // Only the last number may differ from 1.0.0. A lower version such as 0.9.0 is refused too, with
  // the same code and message as a higher one.
  for (const Case c : {Case{"1.0.7", 0}, Case{"2.0.0", 12}, Case{"1.1.0", 12}, Case{"0.9.0", 12}}) {
    std::string image = good;
    // The " B" in the search picks the block header, since the file header has the same version
    // text but is followed by a generated id made of digits. "_V_1.0.0" is 8 characters, and so is
    // each replacement. The CRC covers the data, so changing the header does not upset it.
    image.replace(image.find("_V_1.0.0 B"), 8, std::string("_V_") + c.version);
    const auto outcome = ReadAllBlocks(*TK3VFile::CreateInMemory(image, false));
    EXPECT_EQ(outcome.err, c.err) << c.version;
    if (c.err == 0) {
      ASSERT_EQ(outcome.blocks.size(), 1u);
      EXPECT_EQ(outcome.blocks[0].data, "dane");
    } else {
      EXPECT_EQ(outcome.message,
                "Plik \"\" został zapisany nowszą wersją programu i może być odczytany tylko "
                "tamtą lub nowszą wersją !");
    }
  }
}

TEST(DocumentContainer, PositionCanBeSavedAndRestored) {
  auto out = TK3VFile::CreateInMemory();
  out->AddBlock(std::string_view("1"), false, "", true, "A");
  out->AddBlock(std::string_view("2"), true, "", true, "B");
  auto in = TK3VFile::CreateInMemory(out->Image(), false);
  std::string data;
  in->LoadBlock(data);
  // Taken between two loads, this is the start of the next block, and setting it again works even
  // after the end was reached.
  const std::int64_t second = in->Position();
  in->LoadBlock(data);
  EXPECT_TRUE(in->Eof());
  in->SetPosition(second);
  EXPECT_EQ(in->LoadBlock(data), "B");
  EXPECT_EQ(data, "2");
}

}  // namespace

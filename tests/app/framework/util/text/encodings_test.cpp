/*
 * Pins the bytes the encoders write and checks that the decoders undo them: Base64 broken into
 * lines, hexadecimal of bytes and of UTF-8, and texts packed with zlib and then written as
 * hexadecimal or Base64. Damaged input has to end in an exception, whether the digits or the
 * packed data are at fault.
 */
#include "app/framework/util/text/encodings.h"

#include <gtest/gtest.h>

#include <QList>

#include "shared/exception.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

TEST(EncodingsTest, Base64BreaksLinesAfter76AndDecodesThemBack) {
  // 57 bytes make 76 Base64 characters, so 200 bytes fill three lines and leave 29 bytes for a
  // fourth. Splitting at the line feed leaves the carriage return on the line, hence 77 below.
  QByteArray data;
  for (int i = 0; i < 200; ++i) data.append(static_cast<char>(i));
  const QByteArray text = Base64EncodeBytes(data);
  const QList<QByteArray> lines = text.split('\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], QByteArray(data.left(57).toBase64() + "\r"));
  EXPECT_EQ(lines[0].size(), 77);
  EXPECT_FALSE(text.endsWith("\r\n"));
  EXPECT_EQ(Base64DecodeToBytes(text), data);
  EXPECT_EQ(Base64EncodeBytes(QByteArray()), QByteArray());
}

TEST(EncodingsTest, HexadecimalOfBytesAndOfUtf8) {
  // The length is passed because the data begins with a zero byte, where a plain C string would
  // end.
  EXPECT_EQ(BufferToHex(QByteArray("\x00\xAB\x7f", 3)), Q("00AB7F"));
  EXPECT_EQ(BufferToHex(QByteArray()), Q(""));
  EXPECT_EQ(StrToUtf8Hex(Q("Zł")), QByteArray("5AC582"));
  EXPECT_EQ(AnsiToUtf8Hex(QByteArray("\xB3")), QByteArray("C582"));  // "ł" in code page 1250
  EXPECT_EQ(Utf8HexToStr("5AC582"), Q("Zł"));
  EXPECT_EQ(Utf8HexToWideStr("5ac582"), Q("Zł"));
  EXPECT_EQ(Utf8HexToStr("5AC5823"), Q("Zł"));  // a last odd digit is ignored
  EXPECT_EQ(TextToUtf8(Q("ą")), QByteArray("\xC4\x85"));
}

TEST(EncodingsTest, PackedTextsRoundTripInBothForms) {
  // The emoji takes two UTF-16 units, and the 5000 equal letters shrink so far that the unpacked
  // size cannot be guessed from the packed one.
  const QString texts[] = {Q("Proxy=host:8080\r\nUserName=jan"), Q("zażółć gęślą jaźń 😀"),
                           QString(5000, u'x')};
  for (const bool hex : {true, false}) {
    for (const QString& text : texts) {
      const QByteArray packed = StrToHexOrBase64(text, hex);
      // Unlike the output of Base64EncodeBytes, a packed text is a single line in both forms.
      EXPECT_FALSE(packed.contains('\r'));
      EXPECT_FALSE(packed.contains('\n'));
      if (hex) {
        EXPECT_EQ(packed, packed.toUpper());
      }
      EXPECT_EQ(HexOrBase64ToStr(packed, hex), text);
    }
    EXPECT_EQ(StrToHexOrBase64(QString(), hex), QByteArray());
    EXPECT_EQ(HexOrBase64ToStr(QByteArray(), hex), QString());
  }
  // zlib header of level 9 and the UTF-16LE text inside.
  EXPECT_TRUE(StrToHexOrBase64(Q("a"), true).startsWith("78DA"));
}

TEST(EncodingsTest, DamagedPackedTextsRaise) {
  try {
    // Z is no hexadecimal digit, so this fails before anything is unpacked.
    HexOrBase64ToStr("78DAZZ", true);
    FAIL() << "no exception";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "HexToBin Error");
  }
  QByteArray packed = StrToHexOrBase64(Q("tekst do spakowania"), true);
  // Eight digits are four bytes, the length of the checksum that closes a zlib stream. The digits
  // left are still valid, so it is the unpacking that has to notice the loss.
  packed.chop(8);
  EXPECT_THROW(HexOrBase64ToStr(packed, true), vaxo::Exception);
  EXPECT_THROW(HexOrBase64ToStr("bm90IHpsaWI=", false), vaxo::Exception);
}

}  // namespace
}  // namespace app

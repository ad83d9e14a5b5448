// The year and limit exports, and the library's error channel that they use.
#include "calc/transfer/exports/year_exports.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <thread>

#include "calc/engine/format/date_time.h"
#include "calc/engine/format/number_format.h"
#include "calc/engine/year/year_settings.h"
#include "calc/transfer/errors/library_errors_client.h"
#include "shared/module_loader.h"
#include "support/test_paths.h"

namespace calc {
namespace {

// The exports answer this value where no limit applies. Their text forms write it as "<BRAK
// LIMITU>", so a caller has to compare before using the number in a sum.
const long double kNoLimit = std::numeric_limits<long double>::max();

// Goes through the C export of the code linked into this test, not through a loaded file. The
// length returned is that of the whole message without its NUL, so a value below 256 shows that
// the buffer holds it.
std::string LastErrorOfThisProcess() {
  char buffer[256];
  const std::size_t length = VaxoGetLastError(buffer, sizeof buffer);
  EXPECT_LT(length, sizeof buffer);
  return std::string(buffer, length);
}

// The exports as linked into this test from the 2018 core.
TEST(YearExports, AnswerTheYearItsPeriodAndTheOPPSwitch) {
  EXPECT_EQ(GetRokPodatkowy(), 2018);
  // Both start at -1, so a place the export left unwritten would fail the comparisons below.
  double start = -1, stop = -1;
  GetOkresRozliczen(&start, &stop);
  EXPECT_EQ(start, EncodeDate(2019, 1, 1));
  EXPECT_EQ(stop, EncodeDate(2019, 4, 30));
  GetOkresRozliczen(nullptr, &stop);  // a missing place is skipped

  // The switch outlives the call and the test. It is expected on at the start, and the last write
  // turns it on again; that write uses 2 to show that a nonzero number other than 1 also counts as
  // on.
  EXPECT_TRUE(CzyKomunikatPrzekazanieDlaOPP());
  SetCzyKomunikatPrzekazanieDlaOPP(0);
  EXPECT_FALSE(CzyKomunikatPrzekazanieDlaOPP());
  SetCzyKomunikatPrzekazanieDlaOPP(2);
  EXPECT_TRUE(CzyKomunikatPrzekazanieDlaOPP());
}

TEST(YearExports, LimitByNameOrIdentifier) {
  long double value = 0;
  // The mixed case is deliberate: names are matched without regard to it.
  EXPECT_EQ(LimitPodatkowy("LIMITROCZNYnajemRYCZALT", 2018, &value), kVaxoOk);
  EXPECT_EQ(value, 100000);
  EXPECT_EQ(LimitPodatkowyEx(21, 2018, &value), kVaxoOk);
  EXPECT_EQ(value, 18);
  // Having no limit is a successful answer, told by the value and not by the result code.
  EXPECT_EQ(LimitPodatkowyEx(24, 2018, &value), kVaxoOk);
  EXPECT_EQ(value, kNoLimit);
  // Identifier 5 gives 0 for 2001 and still succeeds, so a caller can't take 0 as a sign of
  // failure.
  EXPECT_EQ(LimitPodatkowyEx(5, 2001, &value), kVaxoOk);
  EXPECT_EQ(value, 0);
  // A deadline travels through the same long double as an amount, as the day number that
  // EncodeDate makes.
  EXPECT_EQ(LimitPodatkowyEx(1, 2018, &value), kVaxoOk);
  EXPECT_EQ(value, EncodeDate(2019, 4, 30));
  EXPECT_EQ(LastErrorOfThisProcess(), "");
}

TEST(YearExports, UnknownLimitFailsWithItsMessageAndKeepsTheResult) {
  // The 7 is a marker: a failing call must not write to the caller's variable.
  long double value = 7;
  EXPECT_EQ(LimitPodatkowy("NieMaTakiegoLimitu", 2018, &value), kVaxoFailed);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(LastErrorOfThisProcess(), "Nierozpoznany rodzaj limitu");
  // Reading the message leaves it in place; the next call that can fail clears it.
  EXPECT_EQ(LastErrorOfThisProcess(), "Nierozpoznany rodzaj limitu");
  EXPECT_EQ(LimitPodatkowyEx(2, 2018, &value), kVaxoOk);
  EXPECT_EQ(LastErrorOfThisProcess(), "");

  // 128 fails whether or not the high bit is dropped, since its low seven bits are 0 and
  // identifier 0 fails here too.
  for (std::uint8_t id : {0, 52, 127, 128}) {
    EXPECT_EQ(LimitPodatkowyEx(id, 2018, &value), kVaxoFailed) << int(id);
    EXPECT_EQ(LastErrorOfThisProcess(), "Nierozpoznany rodzaj limitu");
  }
  // A null name or a null result place comes back as a failure code. The wording of the message is
  // left open; it just may not be empty.
  EXPECT_EQ(LimitPodatkowy(nullptr, 2018, &value), kVaxoFailed);
  EXPECT_EQ(LimitPodatkowyEx(2, 2018, nullptr), kVaxoFailed);
  EXPECT_NE(LastErrorOfThisProcess(), "");
}

// Calls a text export by name and returns its text. The buffer is not initialised, so an empty
// answer must still write its NUL, and the strlen check shows that the reported length leaves the
// NUL out.
std::string Text(VaxoResult (*call)(char*, std::size_t, std::size_t*, const char*, std::int32_t),
                 const char* name, std::int32_t year) {
  char buffer[64];
  std::size_t length = 0;
  EXPECT_EQ(call(buffer, sizeof buffer, &length, name, year), kVaxoOk);
  EXPECT_EQ(std::strlen(buffer), length);
  return buffer;
}

std::string TextEx(std::uint8_t id, std::int32_t year) {
  char buffer[64];
  std::size_t length = 0;
  EXPECT_EQ(LimitPodatkowyAsTextEx(buffer, sizeof buffer, &length, id, year), kVaxoOk);
  EXPECT_EQ(std::strlen(buffer), length);
  return buffer;
}

TEST(YearExports, LimitTexts) {
  EXPECT_EQ(TextEx(21, 2018), "18");
  EXPECT_EQ(TextEx(24, 2018), "<BRAK LIMITU>");
  // The number for this pair is 0, not the largest value, yet the text is the same as for no
  // limit.
  EXPECT_EQ(TextEx(5, 2001), "<BRAK LIMITU>");
  EXPECT_EQ(TextEx(1, 2018), "30.04.2019");
  // The separator is asked of the engine because it is not fixed: the text may be 2002,05 or
  // 2002.05.
  EXPECT_EQ(TextEx(3, 2018), "2002" + DecimalSeparator() + "05");
  EXPECT_EQ(TextEx(0, 2018), "");  // identifier 0: empty, not a failure
  EXPECT_EQ(
      Text(LimitPodatkowyAsText, "kwzmniejszpodatzaliczkoblpodatpierwszyprzedzskalpodatk", 2018),
      "556" + DecimalSeparator() + "02");
  // Unlike LimitPodatkowy, the text export takes an unknown or null name as an empty text and
  // succeeds.
  EXPECT_EQ(Text(LimitPodatkowyAsText, "NieMaTakiegoLimitu", 2018), "");
  EXPECT_EQ(Text(LimitPodatkowyAsText, nullptr, 2018), "");

  char buffer[8];
  std::size_t length = 0;
  // Identifier 60 does fail here, while 0 above gives an empty text.
  EXPECT_EQ(LimitPodatkowyAsTextEx(buffer, sizeof buffer, &length, 60, 2018), kVaxoFailed);
  EXPECT_EQ(LastErrorOfThisProcess(), "Nierozpoznany rodzaj limitu");
}

TEST(YearExports, TextThatDoesNotFitReportsItsLengthOnly) {
  // One byte too small on purpose. The 'x' filling makes the NUL written at the front visible.
  char buffer[13];
  std::memset(buffer, 'x', sizeof buffer);
  std::size_t length = 0;
  // "<BRAK LIMITU>" has 13 bytes and needs 14 with its NUL.
  EXPECT_EQ(LimitPodatkowyAsTextEx(buffer, sizeof buffer, &length, 24, 2018), kVaxoOk);
  EXPECT_EQ(length, 13u);
  EXPECT_EQ(buffer[0], '\0');
  // A null buffer with capacity 0 is the way to ask for the length alone; a null buffer with a
  // capacity of 5 is refused below, as is a missing length.
  EXPECT_EQ(LimitPodatkowyAsTextEx(nullptr, 0, &length, 24, 2018), kVaxoOk);
  EXPECT_EQ(length, 13u);
  EXPECT_EQ(LimitPodatkowyAsTextEx(buffer, sizeof buffer, nullptr, 24, 2018), kVaxoFailed);
  EXPECT_EQ(LimitPodatkowyAsTextEx(nullptr, 5, &length, 24, 2018), kVaxoFailed);
}

TEST(LibraryErrors, MessagesBelongToTheirThread) {
  long double value = 0;
  // The failure has to come before the thread starts: the empty message read there then proves
  // that it did not see this one.
  ASSERT_EQ(LimitPodatkowy("Nic", 2018, &value), kVaxoFailed);
  std::string other = "unset";
  std::thread([&] {
    other = LastErrorOfThisProcess();
    long double v = 0;
    EXPECT_EQ(LimitPodatkowyEx(99, 2018, &v), kVaxoFailed);
  }).join();
  EXPECT_EQ(other, "");
  EXPECT_EQ(LastErrorOfThisProcess(), "Nierozpoznany rodzaj limitu");
}

TEST(LibraryErrors, RunExportTurnsEveryExceptionIntoAFailure) {
  EXPECT_EQ(RunExport([] {}), kVaxoOk);
  EXPECT_EQ(RunExport([] { throw vaxo::Exception("Błąd zapisu pliku"); }), kVaxoFailed);
  EXPECT_EQ(LastErrorOfThisProcess(), "Błąd zapisu pliku");
  EXPECT_EQ(RunExport([] { throw std::runtime_error("boom"); }), kVaxoFailed);
  EXPECT_EQ(LastErrorOfThisProcess(), "boom");
  // An int carries no text, so the test asks just for some message.
  EXPECT_EQ(RunExport([] { throw 42; }), kVaxoFailed);
  EXPECT_FALSE(LastErrorOfThisProcess().empty());

  // A very long message is kept cut at a character boundary.
  std::string longMessage;
  while (longMessage.size() < 5000) longMessage += "ąę";
  // "ąę" takes four bytes in UTF-8, so the loop ends at exactly 5000 bytes. The kept 4000 bytes
  // are 1000 whole pairs, and no letter is split.
  EXPECT_EQ(RunExport([&] { throw vaxo::Exception(longMessage); }), kVaxoFailed);
  char small[4];
  const std::size_t length = VaxoGetLastError(small, sizeof small);
  EXPECT_EQ(length, 4000u);
  EXPECT_EQ(small[0], '\0');
  EXPECT_EQ(LastError(), longMessage.substr(0, 4000));
}

// Both library files, loaded by file name as the program loads them.
const std::string kBin = vaxo::testpaths::BinDir();

// Loads one library file and binds its exports. The methods turn a failure code into an exception,
// so tests compare plain values.
struct YearLibrary {
  explicit YearLibrary(const std::string& file) : module(kBin + "/" + file) {
    EXPECT_TRUE(module.Loaded()) << module.LastError();
    module.Bind("GetRokPodatkowy", rok);
    module.Bind("GetOkresRozliczen", okres);
    module.Bind("LimitPodatkowy", limit);
    module.Bind("LimitPodatkowyEx", limitEx);
    module.Bind("LimitPodatkowyAsText", text);
    module.Bind("LimitPodatkowyAsTextEx", textEx);
  }
  // The pointers start null, so a missing binding shows here. Tests assert this before the first
  // call through a pointer.
  bool Complete() const { return rok && okres && limit && limitEx && text && textEx; }

  long double Limit(const char* name, std::int32_t year) const {
    long double value = 0;
    // Raising comes before the return, so the initial 0 can't pass for an answer when the call
    // fails.
    RaiseIfFailed(module, limit(name, year, &value));
    return value;
  }
  long double LimitEx(std::uint8_t id, std::int32_t year) const {
    long double value = 0;
    RaiseIfFailed(module, limitEx(id, year, &value));
    return value;
  }
  std::string Text(const char* name, std::int32_t year) const {
    return ReadTextResult(
        module, [&](char* b, std::size_t c, std::size_t* l) { return text(b, c, l, name, year); });
  }
  std::string TextEx(std::uint8_t id, std::int32_t year) const {
    return ReadTextResult(
        module, [&](char* b, std::size_t c, std::size_t* l) { return textEx(b, c, l, id, year); });
  }

  vaxo::Module module;
  GetRokPodatkowyFunc rok = nullptr;
  GetOkresRozliczenFunc okres = nullptr;
  LimitPodatkowyFunc limit = nullptr;
  LimitPodatkowyExFunc limitEx = nullptr;
  LimitPodatkowyAsTextFunc text = nullptr;
  LimitPodatkowyAsTextExFunc textEx = nullptr;
};

TEST(YearExportsOfLibraryFiles, EachFileAnswersItsYearAndTable) {
  const YearLibrary lib2018("vaxocalc2018orvex.so");
  const YearLibrary lib2017("VAXOCALC2017ORVEX_DLA2018.SO");
  ASSERT_TRUE(lib2018.Complete());
  ASSERT_TRUE(lib2017.Complete());

  EXPECT_EQ(lib2018.rok(), 2018);
  EXPECT_EQ(lib2017.rok(), 2017);
  double start = 0, stop = 0;
  lib2018.okres(&start, &stop);
  EXPECT_EQ(start, EncodeDate(2019, 1, 1));
  EXPECT_EQ(stop, EncodeDate(2019, 4, 30));
  lib2017.okres(&start, &stop);
  EXPECT_EQ(start, EncodeDate(2018, 1, 1));
  EXPECT_EQ(stop, EncodeDate(2018, 4, 30));

  EXPECT_EQ(lib2018.Limit("limitRocznyNajemRyczalt", 2018), 100000);
  EXPECT_EQ(lib2018.LimitEx(2, 2018), 1335);
  // 130 is 128 + 2; without the 128 it is identifier 2, whose limit is 1335.
  EXPECT_EQ(lib2018.TextEx(130, 2018), "1335");  // low seven bits
  EXPECT_EQ(lib2018.Text("DATAZLOZENIAZEZNSKALAMAX", 2018), "30.04.2019");

  // The 2017 table has the PIT-WZ deadline as identifier 2 and the rest one
  // higher; it knows nothing of 2018.
  EXPECT_EQ(lib2017.LimitEx(2, 2017), EncodeDate(2018, 4, 16));
  EXPECT_EQ(lib2017.LimitEx(3, 2017), 1335);
  EXPECT_EQ(lib2017.Limit("SkalaPodatkowaPierwszyPrzedzial", 2017), 18);
  EXPECT_EQ(lib2017.LimitEx(22, 2017), 18);
  // A name the 2017 table has, asked for a year it does not cover, gives no limit; a name it lacks
  // gives an empty text in the last of these checks.
  EXPECT_EQ(lib2017.Limit("LimitRocznyKUPDzialOsobistaJedenPodmiot", 2018), kNoLimit);
  EXPECT_EQ(lib2017.Text("DataZlozeniaWnioskPITWZmax", 2017), "16.04.2018");
  EXPECT_EQ(lib2017.TextEx(1, 2018), "<BRAK LIMITU>");
  EXPECT_EQ(lib2017.Text("LimitRocznyNajemRyczalt", 2018), "");

  // Failures come back as the library's own message, raised on this side.
  try {
    lib2017.Limit("LimitRocznyNajemRyczalt", 2017);
    ADD_FAILURE() << "an unknown name must fail";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Nierozpoznany rodzaj limitu");
  }
  EXPECT_THROW(lib2017.LimitEx(130, 2017), vaxo::Exception);  // all eight bits count
  EXPECT_THROW(lib2018.TextEx(60, 2018), vaxo::Exception);
  // Each library keeps its own message: the 2018 one has no failure.
  EXPECT_EQ(LastLibraryError(lib2018.module), "Nierozpoznany rodzaj limitu");
  EXPECT_EQ(lib2018.LimitEx(21, 2018), 18);
  // A success in the 2018 file clears that file's message and leaves the one of the 2017 file
  // standing.
  EXPECT_EQ(LastLibraryError(lib2018.module), "");
  EXPECT_EQ(LastLibraryError(lib2017.module), "Nierozpoznany rodzaj limitu");
}

}  // namespace
}  // namespace calc

// The text exchange of the command line in the program's own window, as a
// host runs it: "-F=" with "DTXOUT=" writes a blank form's text, the host
// fills in what it knows, and "DTX=" with "CALC" and "DTXOUT=" reads it,
// has the library work the return out and writes the result. The blank
// names no settlement kind, so the return is the taxpayer's own, and the
// result names that kind.
#include <gtest/gtest.h>

#include <QFile>

#include "app/framework/util/text/code_page.h"
#include "program_run_fixture.h"

namespace app::main_window_test {
namespace {

using formul_window_test::Zl;

QStringList ReadLines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return DecodeTextLines(f.readAll());
}

bool WriteLines(const QString& path, const QStringList& lines) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  for (const QString& line : lines) f.write(StringToAnsi(line) + "\r\n");
  return true;
}

using TTextExchangeCalcTest = TProgramRunTest;

// The host types revenue 10 000,00 and the payers' costs 1 335,00 of a
// PIT-37; worked out by hand from the 2018 act:
//   37  = 35 - 36 = 10 000,00 - 1 335,00       = 8 665,00
//   104 = 8 665 (already whole złoty)
//   reducing amount (8 000 < base <= 13 000):
//         1 440,00 - 883,98 x (8 665 - 8 000) / 5 000
//       = 1 440,00 - 117,57                    = 1 322,43
//   105 = 18 % x 8 665,00 - 1 322,43 = 1 559,70 - 1 322,43 = 237,27
//   113 = 237,27 rounded to whole złoty        = 237
//   114 = 237 - 0 advances                     = 237,00
TEST_F(TTextExchangeCalcTest, TheProgramsOwnTextComesBackWorkedOut) {
  const QString blank = dir_.filePath(QStringLiteral("pusty.txt"));
  const QString filled = dir_.filePath(QStringLiteral("wypełniony.txt"));
  const QString result = dir_.filePath(QStringLiteral("wynik.txt"));
  const QString project = generated_forms::FormsDir().filePath(QStringLiteral("PIT37_25.PXDEF"));
  ASSERT_NE(Start({QStringLiteral("-F=") + project, QStringLiteral("DTXOUT=") + blank}), nullptr);
  Quit();
  QStringList lines = ReadLines(blank);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("\n65535=")));
  // The text keeps amounts in the program's own notation, "0.00".
  int typed = 0;
  for (QString& line : lines) {
    if (line.startsWith(QLatin1String("35="))) {
      line = QStringLiteral("35=10000.00");
      ++typed;
    } else if (line.startsWith(QLatin1String("1036="))) {
      line = QStringLiteral("1036=1335.00");
      ++typed;
    } else if (line == QLatin1String("11=")) {
      line = QStringLiteral("11=ŻÓŁTOWSKA");
      ++typed;
    }
  }
  ASSERT_EQ(typed, 3) << lines.join(u'\n').toStdString();
  ASSERT_TRUE(WriteLines(filled, lines));

  // Twice: what the program wrote reads back and is worked out alike.
  for (const QString& in : {filled, result}) {
    SCOPED_TRACE(in.toStdString());
    TForm_PITWindow* main = Start(
        {QStringLiteral("DTX=") + in, QStringLiteral("CALC"), QStringLiteral("DTXOUT=") + result});
    ASSERT_NE(main, nullptr);
    TFormulData* pit = BySymbol(main, "PIT37_25");
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(Text(pit, "11"), QStringLiteral("ŻÓŁTOWSKA"));
    EXPECT_EQ(Value(pit, "35"), Zl(10000));
    EXPECT_EQ(Value(pit, "36"), Zl(1335));
    EXPECT_EQ(Value(pit, "37"), Zl(8665));
    EXPECT_EQ(Value(pit, "104"), Zl(8665));
    EXPECT_EQ(Value(pit, "105"), 2372700);  // 237,27
    EXPECT_EQ(Value(pit, "113"), Zl(237));
    EXPECT_EQ(Value(pit, "114"), Zl(237));
    Quit();
    const QString written = ReadLines(result).join(u'\n');
    EXPECT_TRUE(written.contains(QStringLiteral("\n113=237\n")))
        << written.left(2000).toStdString();
    // What the program writes names the kind it worked the return out as.
    EXPECT_TRUE(written.contains(QStringLiteral("\n65535=1,")) ||
                written.contains(QStringLiteral("\n65535=1\n")))
        << written.toStdString();
  }
}

}  // namespace
}  // namespace app::main_window_test

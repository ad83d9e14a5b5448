// A saved return opened to be calculated at once: the amounts typed into
// the parts of its PIT/D reach the library as typed and the return is
// worked out from them.
#include "formul_window_fixture.h"

namespace app::formul_window_test {
namespace {

// The return of the window's saved set-up (see the fixture): employment
// revenue 60 000,00 and the PIT/D's interest relief of 1 000,00 worked out
// from its sub-fields.
TEST_F(FormulWindowFileTest, AReturnOpenedWithCalculationKeepsItsPITDRelief) {
  MakeReturn();
  ExpectReturnResults(BySymbol("PIT37_25"));
  const QString file = dir_.filePath(QStringLiteral("obliczany.VAXO2018NG"));
  SetDataFileName(file);
  Click(QStringLiteral("&Zapisz"));
  ASSERT_TRUE(QFile::exists(file));

  NewWindow();
  ASSERT_TRUE(frame->LoadData(file, false, nullptr, false, true, true, false));
  TFormulData* pit = BySymbol("PIT37_25");
  TFormulData* pitd = BySymbol("PITD_27");
  ASSERT_TRUE(pit && pitd);
  EXPECT_EQ(Value(pitd, "2010"), Zl(100000));  // the loan as typed
  EXPECT_EQ(Value(pitd, "3010"), Zl(1000));    // the interest as typed
  EXPECT_EQ(Value(pitd, "10"), Zl(1000));      // the whole interest
  ExpectReturnResults(pit);
}

}  // namespace
}  // namespace app::formul_window_test

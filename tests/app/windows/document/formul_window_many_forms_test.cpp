// A saved file of several returns opened in the window: the check of every
// form after the reading costs as much as the set has positions, and the
// forms that were never shown lose nothing.
#include "formul_window_fixture.h"

namespace app::formul_window_test {
namespace {

class FormulWindowManyFormsTest : public FormulWindowFileTest {
 protected:
  // Count PIT-37, each its own return with employment revenue of its own
  // (10 000,00 and 1 000,00 more for each form after the first) and the
  // payers' costs of 1 335,00, saved as one file.
  QString SavedReturns(int count, const QString& name) {
    for (int i = 0; i < count; ++i) {
      TFormulData* pit = frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr,
                                            true, true, true);
      EXPECT_NE(pit, nullptr);
      if (pit == nullptr) return {};
      Type(pit, "35", Zl(10000 + 1000 * i));
      Type(pit, "1036", Zl(1335));
    }
    const QString path = dir_.filePath(name);
    SetDataFileName(path);
    Click(QStringLiteral("&Zapisz"));
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    return path;
  }
  // The blocks of a saved file, each as it is stored: the forms, their
  // values and marks. The container's header carries the moment of the save.
  std::vector<std::string> Blocks(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    auto c = vaxo::TK3VFile::CreateInMemory(f.readAll().toStdString(), false);
    std::vector<std::string> blocks;
    for (c->First(); !c->Eof();) {
      std::string block;
      c->LoadBlock(block);
      blocks.push_back(block);
    }
    return blocks;
  }
};

// Opening runs the error pass of every form with the calculation of all of
// them locked. Locking and unlocking the whole set around each form's pass
// made an opening of 200 forms walk the positions of the set 800 times;
// the walks must not grow with the forms.
TEST_F(FormulWindowManyFormsTest, TheCheckAfterOpeningLocksTheSetOnceWhateverItsForms) {
  std::vector<int> walks;
  for (const int forms : {2, 6}) {
    SCOPED_TRACE(forms);
    NewWindow();
    const QString file = SavedReturns(forms, QStringLiteral("zeznania %1.VAXO2018NG").arg(forms));
    NewWindow();
    const int before = frame->FormulCalcManager1().CalcLockWalks;
    ASSERT_TRUE(frame->OpenDoc(file, true, nullptr, false, true, false, false));
    ASSERT_EQ(frame->Formuls().size(), static_cast<std::size_t>(forms));
    walks.push_back(frame->FormulCalcManager1().CalcLockWalks - before);
    EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  }
  EXPECT_GT(walks[0], 0);
  EXPECT_EQ(walks[1], walks[0]);
}

// Employment revenue R and the payers' costs 1 335,00 as typed give
// income R − 1 335,00 (37); the reducing amount of 2018 is 1 440,00 for a
// base up to 8 000 and 1 440,00 − 883,98 × (base − 8 000) / 5 000 up to
// 13 000. Tax (105) = 18 % of the base less the reducing amount:
//   R = 10 000: base 8 665;  1 440,00 − 117,57 = 1 322,43;
//               1 559,70 − 1 322,43 = 237,27
//   R = 11 000: base 9 665;  1 440,00 − 294,37 = 1 145,63;
//               1 739,70 − 1 145,63 = 594,07
//   R = 12 000: base 10 665; 1 440,00 − 471,16 = 968,84;
//               1 919,70 − 968,84 = 950,86
struct TShownReturn {
  Currency revenue, income, tax;
};
const TShownReturn kShown[] = {
    {Zl(10000), Zl(8665), Gr(23727)},
    {Zl(11000), Zl(9665), Gr(59407)},
    {Zl(12000), Zl(10665), Gr(95086)},
};

// Opened, only the first form shown and saved again: every block of the
// file is the one opened, byte for byte; each form shown later shows its
// own figures.
TEST_F(FormulWindowManyFormsTest, FormsNeverShownAreSavedAsTheyWereReadAndShowTheirOwnValues) {
  const QString file = SavedReturns(3, QStringLiteral("trzy zeznania Łódź.VAXO2018NG"));
  NewWindow();
  ASSERT_TRUE(frame->OpenDoc(file, true, nullptr, false, true, false, false));
  frame->show();
  Drive();
  frame->repaint();
  const std::vector<TFormulData*> forms = frame->Formuls();
  ASSERT_EQ(forms.size(), 3u);
  ASSERT_EQ(frame->FormulData(), forms[0]);
  const QString again = dir_.filePath(QStringLiteral("trzy zeznania zapisane.VAXO2018NG"));
  SetDataFileName(again);
  Click(QStringLiteral("&Zapisz"));
  const std::vector<std::string> read = Blocks(file);
  EXPECT_EQ(read.size(), 3u);
  EXPECT_EQ(Blocks(again), read);

  for (std::size_t i = 0; i < forms.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(frame->GoFormulWindow(forms[i]));
    Drive();
    frame->repaint();
    ASSERT_EQ(frame->FormulData(), forms[i]);
    EXPECT_EQ(Value(forms[i], "35"), kShown[i].revenue);
    EXPECT_EQ(Value(forms[i], "37"), kShown[i].income);
    EXPECT_EQ(Value(forms[i], "105"), kShown[i].tax);
    TFormulScrollBox* view = frame->FormulWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->FormulData(), forms[i]);
    EXPECT_EQ(view->PanelCount(), forms[i]->PageCount());
  }
}

// Only the form shown has its pages built: the others build theirs when
// they are first shown.
TEST_F(FormulWindowManyFormsTest, OnlyTheShownFormOfAnOpenedFileHasItsPagesBuilt) {
  const QString file = SavedReturns(3, QStringLiteral("strony zeznań.VAXO2018NG"));
  NewWindow();
  ASSERT_TRUE(frame->OpenDoc(file, true, nullptr, false, true, false, false));
  frame->show();
  Drive();
  const std::vector<TFormulData*> forms = frame->Formuls();
  ASSERT_EQ(forms.size(), 3u);
  ASSERT_EQ(frame->FormulData(), forms[0]);
  const int pages = forms[0]->PageCount();
  ASSERT_GT(pages, 0);
  EXPECT_EQ(frame->findChildren<TFormulPanel*>().size(), static_cast<qsizetype>(pages));
  ASSERT_TRUE(frame->GoFormulWindow(forms[2]));
  Drive();
  EXPECT_EQ(frame->findChildren<TFormulPanel*>().size(),
            static_cast<qsizetype>(pages + forms[2]->PageCount()));
}

}  // namespace
}  // namespace app::formul_window_test

// "Wybór metody sortowania stron": the page edits bounded by the caller's
// pages, the order text built from the options (the expected texts written
// out by hand from the rules of the page order), the layouts that cannot
// be made, and the text handed back also when cancelled.
#include "app/print/dialogs/select_pages.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "app/controls/spin/spin_float_edit.h"
#include "app/framework/util/dialogs/dialog_service.h"

namespace app {
namespace select_pages_test {

TEST(SelectPagesDialog, ThePageEditsAreBoundedByTheCallersPages) {
  TScopedScriptedDialogs dialogs;
  dialogs->AnswerDialog([](QDialog& dialog) {
    auto& d = dynamic_cast<TForm_SelectPages&>(dialog);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Wybór metody sortowania stron"));
    EXPECT_EQ(d.PageStart(), 1);
    EXPECT_EQ(d.PageStop(), 5);
    for (TSpinFloatEdit* e : {d.e_PageStart, d.e_PageStop}) {
      EXPECT_EQ(e->Min(), 1);
      EXPECT_EQ(e->Max(), 5);
    }
    EXPECT_EQ(d.PagePerSheet(), 1);
    EXPECT_TRUE(d.rb_SeqPage->isChecked());
    EXPECT_TRUE(d.rb_Sequential->isChecked());
    EXPECT_TRUE(d.rb_SeqPrint->isChecked());
    EXPECT_EQ(d.Pages(), QStringLiteral("1-5")) << "the caller's text is shown";
    return int(QDialog::Accepted);
  });
  QString pages = QStringLiteral("1-5");
  EXPECT_TRUE(ExecuteSelectPagesDialog(1, 5, pages));
  EXPECT_EQ(pages, QStringLiteral("1-5"));
}

struct OrderCase {
  const char* name;
  int perSheet;
  int first;
  int last;
  QRadioButton* TForm_SelectPages::*layout;
  QRadioButton* TForm_SelectPages::*sort;
  QRadioButton* TForm_SelectPages::*print;
  const char* expected;
};

TEST(SelectPagesDialog, TheOptionsGiveThePageOrder) {
  using D = TForm_SelectPages;
  const OrderCase cases[] = {
      // One page a sheet in order: each page its own sheet.
      {"plain", 1, 1, 5, &D::rb_SeqPage, &D::rb_Sequential, &D::rb_SeqPrint, "[1],[2],[3],[4],[5]"},
      // Descending: the same sheets backwards.
      {"descending", 1, 1, 3, &D::rb_SeqPage, &D::rb_reSequential, &D::rb_SeqPrint, "[3],[2],[1]"},
      // Two a sheet, 1..5: sheets [1,2],[3,4],[5,]; odd first takes the 1st
      // and 3rd sheet, a pause, then the 2nd.
      {"odd first", 2, 1, 5, &D::rb_SeqPage, &D::rb_Sequential, &D::rb_SeqRectoFirst,
       "[1,2],[5,],S [3,4]"},
      // One a sheet, 1..6: sheets 1,3,5, a pause, then 6,4,2 backwards.
      {"odd first, even backwards", 1, 1, 6, &D::rb_SeqPage, &D::rb_Sequential,
       &D::rb_SeqRectoFirstRev, "[1],[3],[5],S [6],[4],[2]"},
      // A booklet of two a sheet, 1..3: halves " 1", " 2", " 3" and an
      // empty one; the outer sheet (last, first), the inner (first, last).
      {"booklet", 2, 1, 3, &D::rb_bookletDouble, &D::rb_Sequential, &D::rb_SeqPrint,
       "[, 1],[ 2, 3]"},
      // A booklet of three a sheet cannot be folded: nothing shown.
      {"booklet of three", 3, 1, 6, &D::rb_bookletDouble, &D::rb_Sequential, &D::rb_SeqPrint, ""},
      // A booklet of one page a sheet: nothing shown either.
      {"booklet of one", 1, 1, 4, &D::rb_BookletSingle, &D::rb_Sequential, &D::rb_SeqPrint, ""},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    TForm_SelectPages d;
    d.SetPageMin(c.first);
    d.SetPageMax(c.last);
    d.e_PagesPerSheet->SetValue(c.perSheet);
    (d.*c.layout)->click();
    (d.*c.sort)->click();
    (d.*c.print)->click();
    EXPECT_EQ(d.Pages(), QString::fromLatin1(c.expected));
  }
}

TEST(SelectPagesDialog, PressingAPictureChoosesItsOption) {
  using D = TForm_SelectPages;
  struct Pair {
    QLabel* D::*picture;
    QRadioButton* D::*button;
  };
  const Pair pairs[] = {
      {&D::i_BookletSingle, &D::rb_BookletSingle},
      {&D::i_bookletDouble, &D::rb_bookletDouble},
      {&D::i_SeqPage, &D::rb_SeqPage},
      {&D::i_reSequential, &D::rb_reSequential},
      {&D::i_Sequential, &D::rb_Sequential},
      {&D::i_SeqRectoFirst, &D::rb_SeqRectoFirst},
      {&D::i_SeqRectoFirstRev, &D::rb_SeqRectoFirstRev},
      {&D::i_SeqPrint, &D::rb_SeqPrint},
  };
  TForm_SelectPages d;
  d.SetPageMin(1);
  d.SetPageMax(3);
  std::vector<QImage> drawn;
  for (const Pair& pair : pairs) {
    QLabel* picture = d.*pair.picture;
    ASSERT_NE(picture, nullptr);
    const QImage image = picture->pixmap().toImage();
    ASSERT_FALSE(image.isNull());
    for (const QImage& other : drawn) EXPECT_NE(image, other) << "each option its own picture";
    drawn.push_back(image);
    // The pairs go so that each option is off before its picture is pressed.
    EXPECT_FALSE((d.*pair.button)->isChecked());
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_TRUE((d.*pair.button)->isChecked()) << (d.*pair.button)->text().toStdString();
  }
  // The order follows the options chosen through their pictures.
  QTest::mouseClick(d.i_SeqPage, Qt::LeftButton);
  QTest::mouseClick(d.i_reSequential, Qt::LeftButton);
  EXPECT_EQ(d.Pages(), QStringLiteral("[3],[2],[1]"));
  QTest::mouseClick(d.i_Sequential, Qt::LeftButton);
  QTest::mouseClick(d.i_SeqRectoFirstRev, Qt::LeftButton);
  EXPECT_EQ(d.Pages(), QStringLiteral("[1],[3],S [2]"));
}

TEST(SelectPagesDialog, APagesPerSheetValueOutsideTheRangeIsSetBackToOne) {
  TScopedScriptedDialogs dialogs;
  TForm_SelectPages d;
  d.SetPageMin(1);
  d.SetPageMax(4);
  d.e_PagesPerSheet->SetValue(2);
  EXPECT_EQ(d.Pages(), QStringLiteral("[1,2],[3,4]"));
  d.e_PagesPerSheet->SetValue(12);
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->ShownBoxes()[0].caption, QStringLiteral("Uwaga !"));
  EXPECT_EQ(
      dialogs->ShownBoxes()[0].text,
      QStringLiteral("Na stronie kartki może być jedna strona dokumentu lub 2, 4, 6, 8 lub 10."));
  EXPECT_EQ(dialogs->ShownBoxes()[0].flags & MB_ICONMASK, MB_ICONINFORMATION);
  EXPECT_EQ(d.PagePerSheet(), 1);
  EXPECT_EQ(d.Pages(), QStringLiteral("[1],[2],[3],[4]"));
  // Zero is passed over.
  d.e_PagesPerSheet->SetValue(0);
  EXPECT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(d.Pages(), QStringLiteral("[1],[2],[3],[4]"));
}

TEST(SelectPagesDialog, CancellingHandsBackTheTextShownAndFalse) {
  TScopedScriptedDialogs dialogs;
  dialogs->AnswerDialog([](QDialog& dialog) {
    auto& d = dynamic_cast<TForm_SelectPages&>(dialog);
    EXPECT_EQ(d.e_Pages->text(), QString()) << "-1 shows an empty result";
    return int(QDialog::Rejected);
  });
  QString pages = QStringLiteral("-1");
  EXPECT_FALSE(ExecuteSelectPagesDialog(1, 5, pages));
  EXPECT_EQ(pages, QString());
}

TEST(SelectPagesDialog, TheUsersOwnTextIsTheResult) {
  TScopedScriptedDialogs dialogs;
  dialogs->AnswerDialog([](QDialog& dialog) {
    auto& d = dynamic_cast<TForm_SelectPages&>(dialog);
    d.rb_reSequential->click();
    EXPECT_EQ(d.Pages(), QStringLiteral("[3],[2],[1]"));
    d.e_Pages->setText(QStringLiteral("[2],[1],[3]"));
    return int(QDialog::Accepted);
  });
  QString pages;
  EXPECT_TRUE(ExecuteSelectPagesDialog(1, 3, pages));
  EXPECT_EQ(pages, QStringLiteral("[2],[1],[3]"));
}

}  // namespace select_pages_test
}  // namespace app

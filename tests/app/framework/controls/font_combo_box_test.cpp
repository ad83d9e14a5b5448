// The font chooser's text and the text list box.
#include "app/framework/controls/font_combo_box.h"

#include <gtest/gtest.h>

#include "app/framework/controls/text_list_box.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

TEST(FontComboBoxTest, TheTextSelectsAndNamesTheFont) {
  TFontComboBox box;
  EXPECT_EQ(box.fontFilters(), QFontComboBox::ScalableFonts);
  ASSERT_GT(box.count(), 0) << "no scalable font installed";
  const QString first = box.itemText(0);
  box.SetText(first.toUpper());  // found ignoring case
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(box.Text(), first);
  box.SetText(Q("Czcionka, której nie ma"));
  EXPECT_EQ(box.currentIndex(), -1);
  box.setEditText(Q("wpisana"));
  EXPECT_EQ(box.Text(), Q("wpisana"));
}

TEST(TextListBoxTest, LinesInAndOut) {
  TTextListBox list;
  list.SetItems({Q("Kowalski Jan"), Q("Nowak Anna")});
  EXPECT_EQ(list.Items(), QStringList({Q("Kowalski Jan"), Q("Nowak Anna")}));
  list.SetItemIndex(1);
  EXPECT_EQ(list.ItemIndex(), 1);
}

}  // namespace
}  // namespace app

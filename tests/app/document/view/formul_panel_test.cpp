// One page panel: built in two phases, scaled, shown by layer, moved by
// corrections, selected by clicks, and edit frames coloured by the field.
#include "app/document/view/formul_panel.h"

#include <QTest>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/source/source_element.h"
#include "app/document/utils/formul_utils.h"
#include "app/layout/units/scaler.h"
#include "support/controls_test_fixture.h"

namespace app::controls_test {
namespace {

// Page 1 is upright and holds a line, two fields and a check box; page 2 is a landscape sheet with
// nothing on it. Sizes are in tenths of a millimetre, so 2100 by 2970 is A4. The tests below rely
// on these figures and on the symbols 10 and 11.
QStringList PanelDefinition() {
  return QStringLiteral(
             "[OPIS]\nSYMBOL=PANEL_1\n"
             "[KARTKA]\nNRSTR=1\nSZER=2100\nWYS=2970\n"
             "[KRESKA]\nGR=10\nP1.X=100\nP1.Y=100\nP2.X=1000\nP2.Y=100\nNRKOLORU=0\n"
             "[POLE]\nNRP=10\nTYPPOLA=0\nP1.X=100\nP1.Y=300\nSZER=600\nWYS=50\n"
             "[POLE]\nNRP=11\nTYPPOLA=1\nP1.X=100\nP1.Y=400\nSZER=600\nWYS=50\n"
             "[PRZELACZNIK]\nNRP=30\nNRPRZEL=1\nTYP=1\nP1.X=500\nP1.Y=600\nSZER=30\nWYS=30\n"
             "[KARTKA]\nNRSTR=2\nSZER=2970\nWYS=2100\n")
      .split(u'\n');
}

class PanelTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    doc_.LoadProject(PanelDefinition(), fft_QRD, 1);
    panel_ = std::make_unique<TFormulPanel>();
    panel_->SetFormulData(&doc_);
  }
  void TearDown() override {
    // The panel holds a pointer to doc_, so it goes first, while the document and the base fixture
    // are still in place.
    panel_.reset();
    ControlsTest::TearDown();
  }
  TFormulData doc_;
  std::unique_ptr<TFormulPanel> panel_;
};

TEST_F(PanelTest, TwoPaintsBuildTheSheetThenTheRest) {
  doc_.SetActive(true);  // activation runs the first phase
  EXPECT_EQ(panel_->BuildPhase(), 1);
  // After the first phase only the sheet is known. That is enough to size the panel, while the
  // elements wait for the next CreatePage.
  EXPECT_EQ(panel_->Elements().Count(), 0);
  ASSERT_NE(panel_->SourceSheet(), nullptr);
  const QSize sheetSize = panel_->size();
  // The panel is one pixel larger than the scaled sheet, which is why later size checks add or
  // subtract 1.
  EXPECT_EQ(sheetSize.width(), panel_->Scaler()->LogToPix(2100, true, false) + 1);
  panel_->CreatePage();
  EXPECT_EQ(panel_->BuildPhase(), 2);
  const int built = panel_->Elements().Count();
  // Page 1 defines four items, so at least four elements are expected.
  EXPECT_GT(built, 3);
  panel_->CreatePage();  // a third run builds nothing
  EXPECT_EQ(panel_->Elements().Count(), built);
  // The second page is turned to landscape: its panel takes that sheet.
  panel_->SetActivePage(2);
  panel_->CreatePage();
  EXPECT_GT(panel_->width(), panel_->height());
}

TEST_F(PanelTest, PageWithoutASheetKeepsItsSize) {
  panel_->resize(123, 45);
  // The definition has no page 7, so no sheet is found and the size set above must survive both
  // activation and CreatePage.
  panel_->SetActivePage(7);
  doc_.SetActive(true);
  panel_->CreatePage();
  EXPECT_EQ(panel_->SourceSheet(), nullptr);
  EXPECT_EQ(panel_->size(), QSize(123, 45));
}

TEST_F(PanelTest, ZoomWithinAMillionthChangesNothing) {
  // With CreateFull set, activation builds the whole page at once, so the tests that set it can
  // use the elements without calling CreatePage.
  panel_->CreateFull = true;
  doc_.SetActive(true);
  int rescaled = 0;
  panel_->OnAfterScale = [&](TFormulPanel&) { ++rescaled; };
  // The difference from 100 is a ten-millionth, below the threshold, so not even the callback
  // runs.
  panel_->SetScale(100.0000001);
  EXPECT_EQ(rescaled, 0);
  const int w100 = panel_->width();
  panel_->SetScale(200);
  EXPECT_EQ(rescaled, 1);
  // The extra pixel is taken off before doubling, and a tolerance of 2 covers the rounding to
  // whole pixels.
  EXPECT_NEAR(panel_->width() - 1, (w100 - 1) * 2, 2);
  // Zoom is carried by the numerator: at 200 it is twice the original one.
  EXPECT_EQ(panel_->Scaler()->NominatorX(), 2 * panel_->Scaler()->OrgNominatorX());
}

TEST_F(PanelTest, LayerZeroIsAlwaysShown) {
  panel_->CreateFull = true;
  doc_.SetActive(true);
  TFormulElementList& list = panel_->Elements();
  // Give the line no layer.
  TFormulElement* line = nullptr;
  for (int i = 0; i < list.Count(); ++i)
    if (dynamic_cast<TFormulLine*>(list.GetElement(i))) line = list.GetElement(i);
  ASSERT_NE(line, nullptr);
  doc_.Elements().OwnSource(line->Source())->LayerId = 0;
  TActiveLayers background;
  // Only layer 1 is active. The line on layer 0 is shown all the same, while field 10, whose layer
  // is not in the set, is hidden.
  background.Add(1);
  panel_->UpdateLayerVisible(&background);
  EXPECT_TRUE(line->Visible());
  TFormulElement* field = list.ElementByLongSymbol(QStringLiteral("10"));
  EXPECT_FALSE(field->Visible());
  EXPECT_FALSE(field->LayerVisible());
}

TEST_F(PanelTest, CorrectionsMoveElementsAndGrowThePanel) {
  panel_->CreateFull = true;
  doc_.SetActive(true);
  const QSize before = panel_->size();
  // An entry reads symbol=x~y~width~height. Symbol 999 has no element on the page and is passed
  // over, and the two extra numbers for 11 do not disturb its rectangle.
  TCorrectElementList corrections{QStringLiteral("10=200~500~300~40"),
                                  QStringLiteral("999=1~1~1~1"),
                                  QStringLiteral("11=100~3000~600~50~7~8")};
  panel_->SetCorrectElementList(&corrections);
  TScaler* s = panel_->Scaler();
  TFormulElement* e10 = panel_->Elements().ElementByLongSymbol(QStringLiteral("10"));
  // The size is added to the corner: 200 + 300 = 500 and 500 + 40 = 540.
  EXPECT_EQ(e10->CorrectRect(), (TRect{200, 500, 500, 540}));
  EXPECT_EQ(e10->BoundRect().topLeft(),
            QPoint(s->LogToPix(200, true, false), s->LogToPix(500, false, true)));
  // Field 11 now reaches 3050, past the sheet's 2970.
  EXPECT_EQ(panel_->height(), s->LogToPix(3050, false, true) + 1);
  EXPECT_EQ(panel_->width(), before.width());
  // Missing width and height count as 0, so the far corner equals the near one.
  EXPECT_EQ(TCorrectElementList::LineRect(QStringLiteral("x=5~6")), (TRect{5, 6, 5, 6}));
  // Taking the corrections away must also undo the growth, not just stop further moves.
  panel_->SetCorrectElementList(nullptr);
  EXPECT_EQ(panel_->size(), before);
}

TEST_F(PanelTest, ClickOnASelectedPanelDeselectsIt) {
  panel_->CreateFull = true;
  doc_.SetActive(true);
  panel_->show();
  int changes = 0;
  panel_->OnSelected = [&](TFormulPanel&) { ++changes; };
  QTest::mouseClick(panel_.get(), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_TRUE(panel_->Selected());  // the click that selected it
  QTest::mouseClick(panel_.get(), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_FALSE(panel_->Selected());
  // The callback runs for both changes, selecting and deselecting.
  EXPECT_EQ(changes, 2);
}

TEST_F(PanelTest, EditFramesColouredByTheField) {
  panel_->CreateFull = true;
  doc_.SetActive(true);
  TFormulField* f = doc_.GetField_(QStringLiteral("10"), QString());
  auto* label = dynamic_cast<TFormulFieldLabel*>(
      panel_->Elements().ElementByLongSymbol(QStringLiteral("10")));
  ASSERT_NE(label, nullptr);
  label->SetControlFrame(cf_dash);
  ASSERT_NE(label->Shape(), nullptr);
  EXPECT_EQ(label->ControlFrameControl(), label->Shape());
  EXPECT_EQ(label->Shape()->PenStyle, Qt::DashLine);
  // The frame lies exactly on the text of a field label, unlike that of the check box at the end
  // of this test.
  EXPECT_EQ(label->Shape()->BoundsRect(), label->Text()->BoundsRect());
  // No errors, not computed, not in the tab queue: no fill, silver pen.
  EXPECT_EQ(label->Shape()->BrushStyle, Qt::NoBrush);
  EXPECT_EQ(label->Shape()->PenColor, QColor(192, 192, 192));
  struct Case {
    const char* what;
    std::function<void()> set;
    QColor fill;
  } cases[] = {
      {"tab queue",
       [&] {
         doc_.SetTabsQueue({{"10", ""}});
       },
       QColor(219, 249, 210)},
      {"result", [&] { f->SetIsResultField(true); }, QColor(192, 192, 192)},
      {"severe error", [&] { f->SetError(fe_TextNotValid); }, QColor(255, 159, 159)},
  };
  // The cases build on each other and nothing is reset between them. The field is still in the tab
  // queue when it becomes a result, and still a result when it gets the error, so the loop also
  // proves the order: error over result over tab queue.
  for (const Case& c : cases) {
    c.set();
    TFormulElement::UpdateFormulShape(*label->Shape(), f);
    EXPECT_EQ(label->Shape()->BrushStyle, Qt::SolidPattern) << c.what;
    EXPECT_EQ(label->Shape()->BrushColor, c.fill) << c.what;
  }
  // A field label drops its frame for cf_NoSelect; a check box keeps it.
  label->SetControlFrame(cf_NoSelect);
  EXPECT_EQ(label->Shape(), nullptr);
  TFormulFieldCheckBox* box = nullptr;
  for (int i = 0; i < panel_->Elements().Count(); ++i)
    if (auto* b = dynamic_cast<TFormulFieldCheckBox*>(panel_->Elements().GetElement(i))) box = b;
  ASSERT_NE(box, nullptr);
  box->SetControlFrame(cf_NoSelect);
  ASSERT_NE(box->FrameShape(), nullptr);
  // The check box's frame stands 2 pixels outside the box on each side.
  EXPECT_EQ(box->FrameShape()->BoundsRect(), box->Shape()->BoundsRect().adjusted(-2, -2, 2, 2));
}

TEST_F(PanelTest, WritingTheLogicalSizeSizesTheSheetAtTheZoom) {
  doc_.SetActive(true);
  // The numbers below hold only for a screen aspect of 100, so the test stops here if it differs.
  ASSERT_EQ(ScreenAspectPercent(), 100);
  panel_->SetScale(150);
  // 100 × 1 500 ÷ 150 = 1 000 units of sheet, read back as 1 000 × 1,5.
  panel_->SetWidthLog(1500);
  EXPECT_EQ(panel_->SourceSheet()->Width(), 1000);
  EXPECT_EQ(panel_->WidthLog(), 1500);
  // 100 × 1 000 ÷ 150 = 666,67, rounded to 667; read back 667 × 1,5 =
  // 1 000,5, rounded down to 1 000.
  panel_->SetHeightLog(1000);
  EXPECT_EQ(panel_->SourceSheet()->Height(), 667);
  EXPECT_EQ(panel_->HeightLog(), 1000);
  // The panel follows the new sheet.
  EXPECT_EQ(panel_->width(), panel_->Scaler()->LogToPix(1000, true, false) + 1);
}

TEST_F(PanelTest, QuarterTurnedPageSwapsItsSides) {
  panel_->CreateFull = true;
  doc_.SetActive(true);
  TScaler* s = panel_->Scaler();
  // Both sides are measured before the turn, so the expected size does not depend on how the
  // scaler behaves afterwards.
  const int w = s->LogToPix(2100, true, false), h = s->LogToPix(2970, false, true);
  panel_->SetAngle(90);
  // After a quarter turn the old height is the width and the old width is the height; the logical
  // sizes swap in the same way.
  EXPECT_EQ(panel_->size(), QSize(h + 1, w + 1));
  EXPECT_EQ(panel_->WidthLog(), 2970);
  EXPECT_EQ(panel_->HeightLog(), 2100);
  // The line along the top of the page now runs down one side.
  QImage img(panel_->size(), QImage::Format_RGB32);
  img.fill(Qt::white);
  panel_->render(&img);
  int inkedRows = 0;
  // Rows with at least one dark pixel are counted. A line still lying across the page would darken
  // only the few rows of its own thickness, while an upright one darkens a row for each pixel of
  // its length.
  for (int y = 0; y < img.height(); ++y) {
    bool any = false;
    for (int x = 0; x < img.width() && !any; ++x) any = qGray(img.pixel(x, y)) < 128;
    inkedRows += any;
  }
  // 900 units of line, about a third of the page's 2100 across.
  EXPECT_GT(inkedRows, w / 4);
}

TEST_F(PanelTest, FieldByPointFindsTheFieldOfTheElement) {
  panel_->CreateFull = true;
  doc_.SetActive(true);
  TFormulElement* e = panel_->Elements().ElementByLongSymbol(QStringLiteral("11"));
  ASSERT_NE(e, nullptr);
  // The panel finds the element under the point and returns the document's own field object, so
  // the pointers can be compared.
  EXPECT_EQ(panel_->FieldByPoint(e->BoundRect().center(), 0, 0),
            doc_.GetField_(QStringLiteral("11"), QString()));
  // No field lies at the corner of the page, so the result is null.
  EXPECT_EQ(panel_->FieldByPoint(QPoint(1, 1), 0, 0), nullptr);
}

}  // namespace
}  // namespace app::controls_test

// The drawing objects of a page: quarter turns of labels, masks of field
// values, strike-out of empty fields, line geometry and finding an element
// under a point.
#include "app/document/elements/formul_elements.h"

#include <QImage>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/view/formul_panel.h"
#include "app/layout/units/scaler.h"
#include "support/controls_test_fixture.h"
#include "tests/app/document/data/test_definition.h"

namespace app::controls_test {
namespace {

TEST(LabelEscapement, BroughtIntoAFullTurn) {
  struct Case {
    int given, kept;
  } cases[] = {{-90, 270}, {720, 360}, {360, 360}, {450, 90}, {-450, 270}, {0, 0}};
  for (const Case& c : cases) {
    TLabelForFormulLabel l;
    l.SetEscapement(c.given);
    EXPECT_EQ(l.Escapement(), c.kept) << c.given;
  }
}

TEST(FieldMask, RightAlignedAmountLosesItsSeparatorToACodeZeroCell) {
  QString mask(30, QChar(1));
  mask[27] = QChar(0);  // cell 28
  EXPECT_EQ(TLabelForFormulFieldLabel::ApplyMask(QStringLiteral("234,56"), mask, DT_RIGHT, 30),
            QStringLiteral("23456"));
  // With no cells to hold it, the mask has no effect.
  EXPECT_EQ(TLabelForFormulFieldLabel::ApplyMask(QStringLiteral("234,56"), mask, DT_RIGHT, 0),
            QStringLiteral("234,56"));
  // Left-aligned texts walk the mask forwards; other characters replace.
  QString dashes = QString(QChar(1)) + QChar(1) + u'-' + QChar(1);
  EXPECT_EQ(TLabelForFormulFieldLabel::ApplyMask(QStringLiteral("1234"), dashes, DT_LEFT, 10),
            QStringLiteral("12-4"));
  EXPECT_EQ(TLabelForFormulFieldLabel::ApplyMask(QStringLiteral("12"), mask, DT_CENTER, 30),
            QStringLiteral("12"));
}

class ElementsTest : public ControlsTest {};

TEST_F(ElementsTest, HorizontalLineOfPenOneIsOnePixelLonger) {
  TScaler oneToOne(1, 1, 1, 1);
  QWidget parent;
  TSourceLine s;
  s.Setp1({100, 100});
  s.Setp2({1000, 100});
  s.PenWidth = 1;
  TFormulLine e(nullptr, &s, &parent, &oneToOne);
  e.UpdateGraphic();
  ASSERT_NE(e.Line(), nullptr);
  EXPECT_EQ(e.Line()->BoundsRect(), QRect(100, 100, 901, 1));
  // A vertical line of pen 3: moved left by 1, as wide as the pen.
  TSourceLine v;
  v.Setp1({50, 10});
  v.Setp2({50, 60});
  v.PenWidth = 3;
  TFormulLine ev(nullptr, &v, &parent, &oneToOne);
  ev.UpdateGraphic();
  EXPECT_EQ(ev.Line()->BoundsRect(), QRect(49, 11, 3, 50));
  // Corners growing the same way on both axes run top-right to
  // bottom-left.
  TSourceLine d;
  d.Setp1({0, 0});
  d.Setp2({40, 20});
  TFormulLine ed(nullptr, &d, &parent, &oneToOne);
  ed.UpdateGraphic();
  EXPECT_TRUE(ed.Line()->Odbicie());
}

TEST_F(ElementsTest, StrikeOutCharacterDrawsOnlyTheLine) {
  QWidget parent;
  TFormulField field;
  field.SetStrikeOut(sof_ByChar);
  field.SetStrikeOutChar(u'X');
  field.SetStrikeOutType(sot_HorzLine);
  TSourceField src;
  TLabelForFormulFieldLabel l(&parent);
  l.Element = &src;
  l.Field = &field;
  l.StrikeLineWidth = 2;
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(30);
  l.SetFont(f);
  l.SetBounds(0, 0, 120, 40);
  auto draw = [&](const QString& text) {
    l.SetCaption(text);
    QImage img(121, 41, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    l.Paint(p);
    return img;
  };
  auto ink = [](const QImage& img, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
  };
  const QImage struck = draw(QStringLiteral("x"));
  EXPECT_GT(ink(struck, 19, 21), 100);  // the line across the middle (H / 2 = 20)
  EXPECT_EQ(ink(struck, 0, 17) + ink(struck, 23, 40), 0);  // no letter
  const QImage plain = draw(QStringLiteral("A"));
  EXPECT_GT(ink(plain, 0, 17), 0);  // the letter drawn, no strike-out
  // Without a line width nothing is drawn for the strike-out character.
  l.StrikeLineWidth = 0;
  const QImage none = draw(QStringLiteral("X"));
  EXPECT_EQ(ink(none, 0, 40), 0);
}

TEST_F(ElementsTest, ElementByPointGrowsByDxDyAndSkipsReadOnly) {
  TFormulData doc;
  doc.LoadProject(testing_form::Definition(), fft_QRD, 1);
  TFormulPanel panel;
  panel.CreateFull = true;
  panel.SetFormulData(&doc);
  doc.SetActive(true);
  TFormulElementList& list = panel.Elements();
  TFormulElement* e10 = list.ElementByLongSymbol(QStringLiteral("10"));
  ASSERT_NE(e10, nullptr);
  ASSERT_NE(e10->Control(), nullptr);
  // Definitions give fields without a place here: put 10 somewhere known.
  e10->Control()->SetBounds(300, 400, 50, 20);
  const QPoint outside(298, 405);
  EXPECT_NE(list.ElementByPoint(outside, 0, 0, true), e10);
  EXPECT_EQ(list.ElementByPoint(outside, 2, 2, true), e10);
  EXPECT_EQ(list.ElementByPoint(QPoint(349, 419), 0, 0, true), e10);
  EXPECT_NE(list.ElementByPoint(QPoint(350, 420), 0, 0, true), e10);
  // 25 is read-only ("-B.25"): never found.
  TFormulElement* e25 = list.ElementByLongSymbol(QStringLiteral("25"));
  ASSERT_NE(e25, nullptr);
  ASSERT_NE(e25->Control(), nullptr);
  e25->Control()->SetBounds(600, 600, 50, 20);
  EXPECT_EQ(list.ElementByPoint(QPoint(610, 610), 0, 0, true), nullptr);
  // The check box's own shape is always hidden.
  for (int i = 0; i < list.Count(); ++i)
    if (auto* box = dynamic_cast<TFormulFieldCheckBox*>(list.GetElement(i))) {
      box->SetVisible(true);
      EXPECT_FALSE(box->Visible());
    }
}

TEST_F(ElementsTest, HiddenOrMissingFieldMakesNoLabel) {
  TFormulData doc;
  doc.LoadProject(testing_form::Definition(), fft_QRD, 1);
  TScaler oneToOne(1, 1, 1, 1);
  QWidget parent;
  TSourceField missing;
  missing.SetSymbol(QStringLiteral("777"));
  TFormulFieldLabel a(&doc, &missing, &parent, &oneToOne);
  a.UpdateGraphic();
  EXPECT_EQ(a.Control(), nullptr);
  TSourceField hidden;
  hidden.SetSymbol(QStringLiteral("10"));
  hidden.Hidden = true;
  hidden.Setp1({10, 20});
  hidden.Setp2({110, 60});
  TFormulFieldLabel b(&doc, &hidden, &parent, &oneToOne);
  b.UpdateGraphic();
  EXPECT_EQ(b.Control(), nullptr);
  EXPECT_EQ(b.BoundRect(), QRect(10, 20, 100, 40));
}

TEST(FrameBox, FourEdgesAroundTheRectangle) {
  TFrameBox box;
  box.SetWaight(3);
  box.SetBoundsRect(QRect(10, 20, 100, 50));  // L 10, T 20, R 110, B 70
  EXPECT_EQ(box.Line(0).BoundsRect(), QRect(10, 23, 3, 44));
  EXPECT_EQ(box.Line(1).BoundsRect(), QRect(10, 20, 100, 3));
  EXPECT_EQ(box.Line(2).BoundsRect(), QRect(107, 23, 3, 44));
  EXPECT_EQ(box.Line(3).BoundsRect(), QRect(10, 67, 100, 3));
}

}  // namespace
}  // namespace app::controls_test

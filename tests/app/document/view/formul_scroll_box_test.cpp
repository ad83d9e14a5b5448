// A form document shown in its scroll box and edited in place: the editor
// opens over exactly the clicked field's rectangle at any zoom, a stored
// value repaints only the fields concerned, Tab moves to the next field and
// brings it into view, and switched-off layers stop drawing.
#include "app/document/view/formul_scroll_box.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/utils/formul_utils.h"
#include "app/document/view/edited_formul_data.h"
#include "app/layout/units/scaler.h"
#include "support/controls_test_fixture.h"

namespace app::controls_test {
namespace {

// Two A4 pages: a line and a text on page 1, fields 10 and 11 on page 1
// and field 20 on page 2.
QStringList ViewDefinition() {
  return QStringLiteral(
             "[OPIS]\nSYMBOL=VIEW_1\nOPIS=Widok testowy\n"
             "[KARTKA]\nNRSTR=1\nSZER=2100\nWYS=2970\n"
             "[KARTKA]\nNRSTR=2\nSZER=2100\nWYS=2970\n"
             "[KRESKA]\nNRSTR=1\nGR=10\nP1.X=100\nP1.Y=100\nP2.X=1000\nP2.Y=100\nNRKOLORU=0\n"
             "[NAPIS]\nNRSTR=1\nNAPIS=Dochód\nP1.X=100\nP1.Y=150\nSZER=800\nWYS=50\n"
             "[POLE]\nNRP=10\nNRSTR=1\nTYPPOLA=0\nP1.X=100\nP1.Y=300\nSZER=600\nWYS=50\n"
             "[POLE]\nNRP=11\nNRSTR=1\nTYPPOLA=0\nP1.X=100\nP1.Y=400\nSZER=600\nWYS=50\n"
             "[POLE]\nNRP=20\nNRSTR=2\nTYPPOLA=0\nP1.X=100\nP1.Y=300\nSZER=600\nWYS=50\n")
      .split(u'\n');
}

class FormViewTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    doc_.LoadProject(ViewDefinition(), fft_QRD, 1);
    doc_.SetTabsQueue({{"10", ""}, {"11", ""}, {"20", ""}});
    box_ = std::make_unique<TFormulScrollBox>();
    box_->resize(500, 400);
    box_->SetFormulData(&doc_);
    manager_ = std::make_unique<TFormulEditManager>(box_.get());
    manager_->SetFormulData(box_->EditedData());
    manager_->SetFormulScrollBox(box_.get());
    box_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box_.get()));
    QApplication::setActiveWindow(box_.get());
    doc_.SetActive(true);
    Settle();
  }
  void TearDown() override {
    manager_.reset();
    box_.reset();
    ControlsTest::TearDown();
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  TFormulField* Field(const char* s) { return doc_.GetField_(QString::fromLatin1(s), QString()); }
  // The field's rectangle on its panel, from the definition and the
  // panel's scaler.
  QRect Expected(TFormulPanel* p, TFormulField* f) {
    TScaler* s = p->Scaler();
    const QPoint a = f->Source()->p1(), b = f->Source()->p2();
    const int l = s->LogToPix(a.x(), true, false), r = s->LogToPix(b.x(), true, false);
    const int t = s->LogToPix(a.y(), false, true), btm = s->LogToPix(b.y(), false, true);
    return QRect(l, t, r - l, btm - t);
  }
  void ClickOn(TFormulPanel* p, const QRect& r) {
    QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, r.center());
    Settle();
  }

  TFormulData doc_;
  std::unique_ptr<TFormulScrollBox> box_;
  std::unique_ptr<TFormulEditManager> manager_;
};

TEST_F(FormViewTest, OnePanelPerPageLaidOutTopToBottom) {
  ASSERT_EQ(box_->PanelCount(), 2);
  TFormulPanel* p1 = box_->Panel(0);
  TFormulPanel* p2 = box_->Panel(1);
  EXPECT_EQ(p1->pos(), QPoint(10, 10));  // the left and top margins
  // The second page 25 pixels below the first.
  EXPECT_EQ(p2->y(), p1->y() + p1->height() + 25);
  // A4 width at 100 %: 2100 units of 0.1 mm, plus the panel's one pixel.
  EXPECT_EQ(p1->width(), p1->Scaler()->LogToPix(2100, true, false) + 1);
}

TEST_F(FormViewTest, ClickOpensTheEditorOverExactlyThatFieldAtAnyZoom) {
  for (const double zoom : {100.0, 150.0}) {
    SCOPED_TRACE(zoom);
    box_->SetScale(zoom);
    box_->SetVPosition(0);
    Settle();
    TFormulPanel* p = box_->Panel(0);
    EXPECT_DOUBLE_EQ(p->ScaleXValue(), zoom);
    for (const char* symbol : {"11", "10"}) {
      TFormulField* f = Field(symbol);
      const QRect want = Expected(p, f);
      ClickOn(p, want);
      ASSERT_NE(manager_->Editor(), nullptr);
      EXPECT_EQ(TEditedFormulData::Unwrap(manager_->EditField()), f);
      EXPECT_EQ(manager_->Editor()->BoundsRect(), want);
      EXPECT_EQ(manager_->Editor()->memo()->parentWidget(), p);
    }
  }
  // 600 units wide at 150 % are half as wide again as at 100 %, give or
  // take the rounding of each edge.
  TFormulPanel* p = box_->Panel(0);
  box_->SetScale(100);
  const int w100 = Expected(p, Field("10")).width();
  box_->SetScale(150);
  EXPECT_NEAR(Expected(p, Field("10")).width(), w100 * 1.5, 2);
}

TEST_F(FormViewTest, TypedValueIsStoredAndOnlyItsFieldRepaints) {
  TFormulPanel* p = box_->Panel(0);
  const QRect r10 = Expected(p, Field("10"));
  ClickOn(p, r10);
  ASSERT_NE(manager_->Editor(), nullptr);
  Settle();
  p->ClearPaintedRegion();
  TypeText(manager_->Editor()->memo(), QStringLiteral("Kowalski"));
  QTest::keyClick(manager_->Editor()->memo(), Qt::Key_Return);
  Settle();
  // Enter stores the value and keeps the editor on the field.
  EXPECT_EQ(Field("10")->ValueText(), QStringLiteral("Kowalski"));
  EXPECT_EQ(TEditedFormulData::Unwrap(manager_->EditField()), Field("10"));
  auto* label =
      dynamic_cast<TFormulFieldLabel*>(p->Elements().ElementByLongSymbol(QStringLiteral("10")));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Text()->Caption(), QStringLiteral("Kowalski"));
  // The field's label repainted (what the editor leaves uncovered of it),
  // and nothing beyond the two pixels a label's box may reach past it.
  const QRegion painted = p->PaintedRegion();
  EXPECT_FALSE(painted.isEmpty());
  EXPECT_TRUE((painted - QRegion(r10.adjusted(-3, -3, 3, 3))).isEmpty())
      << "painted beyond the field";
}

TEST_F(FormViewTest, ValueWrittenByTheCalculationRepaintsOnlyItsField) {
  TFormulPanel* p = box_->Panel(0);
  const QRect r11 = Expected(p, Field("11"));
  p->ClearPaintedRegion();
  Field("11")->SetValue(QStringLiteral("1234"));
  Settle();
  const QRegion painted = p->PaintedRegion();
  EXPECT_TRUE(painted.contains(r11));
  EXPECT_TRUE((painted - QRegion(r11.adjusted(-3, -3, 3, 3))).isEmpty())
      << "painted beyond the field";
  // The same value again repaints nothing.
  p->ClearPaintedRegion();
  Field("11")->SetValue(QStringLiteral("1234"));
  Settle();
  EXPECT_TRUE(p->PaintedRegion().isEmpty());
}

TEST_F(FormViewTest, TabMovesToTheNextFieldAndScrollsItIntoView) {
  TFormulPanel* p1 = box_->Panel(0);
  ClickOn(p1, Expected(p1, Field("11")));
  ASSERT_NE(manager_->Editor(), nullptr);
  EXPECT_EQ(box_->VPosition(), 0);
  int scrolls = 0;
  box_->OnScroll = [&](TFormulScrollBox&) { ++scrolls; };
  QTest::keyClick(manager_->Editor()->memo(), Qt::Key_Tab);
  Settle();
  TFormulPanel* p2 = box_->Panel(1);
  EXPECT_EQ(TEditedFormulData::Unwrap(manager_->EditField()), Field("20"));
  EXPECT_EQ(manager_->Editor()->memo()->parentWidget(), p2);
  EXPECT_GT(box_->VPosition(), 0);
  EXPECT_GT(scrolls, 0);
  const QRect inView(p2->mapTo(box_->viewport(), Expected(p2, Field("20")).topLeft()),
                     Expected(p2, Field("20")).size());
  EXPECT_TRUE(box_->viewport()->rect().contains(inView));
}

TEST_F(FormViewTest, LayersSwitchedOffStopDrawing) {
  TFormulPanel* p = box_->Panel(0);
  p->repaint();
  const TLayerList& layers = doc_.LayerList();
  const int drawing = layers.GetLayerIdByName(QString::fromUtf8("Rysunek"));
  const int data = layers.GetLayerIdByName(QStringLiteral("Dane"));
  ASSERT_EQ(drawing, 3);
  ASSERT_EQ(data, 2);
  Field("10")->SetValue(QStringLiteral("WWWWWWWW"));
  // The line (1 mm thick, 100 … 1000 along y = 100) and field 10.
  TScaler* s = p->Scaler();
  const QRect line(s->LogToPix(100, true, false), s->LogToPix(95, false, true),
                   s->LogToPix(900, true, false), s->LogToPix(10, false, true) + 1);
  const QRect field = Expected(p, Field("10"));
  auto inked = [&](const QRect& area) {
    QImage img(p->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    p->render(&img);
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
  };
  EXPECT_GT(inked(line), line.width());  // at least a pixel row of the line
  EXPECT_GT(inked(field), 0);
  TActiveLayers onlyData;
  onlyData.Add(data);
  p->UpdateLayerVisible(&onlyData);
  EXPECT_EQ(inked(line), 0);
  EXPECT_GT(inked(field), 0);
  TActiveLayers onlyDrawing;
  onlyDrawing.Add(drawing);
  p->UpdateLayerVisible(&onlyDrawing);
  EXPECT_GT(inked(line), line.width());
  EXPECT_EQ(inked(field), 0);
  p->UpdateLayerVisible(nullptr);
  EXPECT_GT(inked(field), 0);
}

TEST_F(FormViewTest, ZoomSteps) {
  box_->SetScale(980);
  box_->IncScale(50);
  EXPECT_EQ(box_->Scale(), 1000);
  EXPECT_EQ(box_->Panel(0)->ScaleXValue(), 1000);
  box_->SetScale(40);
  box_->IncScale(-50);
  EXPECT_EQ(box_->Scale(), 10);
  EXPECT_EQ(box_->Panel(1)->ScaleXValue(), 10);
}

TEST_F(FormViewTest, FitModeFillsTheClientWidth) {
  box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box_->setFrameShape(QFrame::NoFrame);
  box_->resize(804 + box_->verticalScrollBar()->sizeHint().width(), 400);
  Settle();
  ASSERT_EQ(box_->viewport()->width(), 804);
  box_->SetScale(-1);
  TFormulPanel* p = box_->Panel(0);
  const std::unique_ptr<TScaler> at100 =
      CreateDeviceScaler(ScreenCapsOf(*p), true, ScreenAspectPercent());
  const int sheet = at100->LogToPix(2100, true, false);
  // (804 - 4) / sheet width in pixels at 100 %, times 100.
  EXPECT_NEAR(p->ScaleXValue(), 800.0 / sheet * 100, 1e-9);
  EXPECT_NEAR(box_->Panel(1)->ScaleXValue(), 800.0 / sheet * 100, 1e-9);
  // Fit mode lays the panels 2 pixels from the left edge.
  EXPECT_EQ(p->x(), 2);
}

TEST_F(FormViewTest, DashOnASelectedFieldKeepsTheRecordButDrawsDashed) {
  TFormulField* f = Field("10");
  box_->AddControlFrame(f, cf_select);
  box_->AddControlFrame(f, cf_dash);
  EXPECT_EQ(box_->GetControlFrame(f), cf_select);
  TFormulElement* e = box_->Panel(0)->Elements().ElementByLongSymbol(QStringLiteral("10"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ControlFrame(), cf_dash);
  box_->AddControlFrame(f, cf_NoSelect);
  EXPECT_FALSE(box_->ControlFrameExists(f));
}

TEST_F(FormViewTest, WheelOutsideTheBoxMovesNothing) {
  const int before = box_->VPosition();
  QWheelEvent inside(QPointF(50, 50), box_->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(box_->viewport(), &inside);
  EXPECT_EQ(box_->VPosition(), before + 120);
  QWheelEvent outside(QPointF(-50, -50), box_->mapToGlobal(QPointF(-50, -50)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(box_->viewport(), &outside);
  EXPECT_EQ(box_->VPosition(), before + 120);
}

TEST_F(FormViewTest, TwoColumnsAndPageNumbers) {
  QLabel caption;
  caption.setText(QStringLiteral("wzór"));
  box_->SetPageNumberCaption(&caption);
  box_->SetPageNumberTemplate(QStringLiteral("Strona %s z %s"));
  box_->ColCount = 2;
  doc_.SetActive(false);
  doc_.SetActive(true);
  ASSERT_EQ(box_->PanelCount(), 2);
  TFormulPanel* p1 = box_->Panel(0);
  TFormulPanel* p2 = box_->Panel(1);
  EXPECT_EQ(p2->y(), p1->y());
  EXPECT_EQ(p2->x(), p1->x() + p1->width() + 5);
  ASSERT_NE(box_->PageNumLabel(1), nullptr);
  EXPECT_EQ(box_->PageNumLabel(0)->text(), QStringLiteral("Strona 1 z 2"));
  EXPECT_EQ(box_->PageNumLabel(1)->text(), QStringLiteral("Strona 2 z 2"));
  QLabel* l2 = box_->PageNumLabel(1);
  EXPECT_TRUE(l2->autoFillBackground());  // opaque
  EXPECT_EQ(l2->font(), caption.font());
  EXPECT_EQ(l2->pos(), QPoint(p2->x(), p2->y() - l2->height() - 1));
  box_->SetPageNumberCaption(nullptr);
}

TEST_F(FormViewTest, ADragOfFourPixelsIsNoClick) {
  QWidget* vp = box_->viewport();
  const QPoint at(5, 300);
  QTest::mousePress(vp, Qt::LeftButton, {}, at);
  QTest::mouseRelease(vp, Qt::LeftButton, {}, at + QPoint(3, 3));
  EXPECT_TRUE(box_->IsMouseClick());
  box_->SetVPosition(100);
  QTest::mousePress(vp, Qt::LeftButton, {}, at);
  QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(0, 4)),
                   QPointF(vp->mapToGlobal(at + QPoint(0, 4))), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(vp, &move);
  QTest::mouseRelease(vp, Qt::LeftButton, {}, at + QPoint(0, 4));
  EXPECT_FALSE(box_->IsMouseClick());
  // Dragging the background scrolls against the mouse.
  EXPECT_EQ(box_->VPosition(), 96);
}

TEST_F(FormViewTest, ADestroyedDocumentIsForgotten) {
  auto doc = std::make_unique<TFormulData>();
  doc->LoadProject(ViewDefinition(), fft_QRD, 1);
  TFormulScrollBox box;
  box.SetFormulData(doc.get());
  doc->SetActive(true);
  ASSERT_EQ(box.PanelCount(), 2);
  TFormulPanel loose;
  loose.SetFormulData(doc.get());
  doc.reset();
  EXPECT_EQ(box.FormulData(), nullptr);
  EXPECT_EQ(box.PanelCount(), 0);
  EXPECT_EQ(loose.FormulData(), nullptr);
  EXPECT_EQ(loose.Elements().Count(), 0);
}

TEST(PageNumberText, TemplatesTakeThePageAndTheCount) {
  EXPECT_EQ(FormatPageNumber(QStringLiteral("%s"), 2, 5), QStringLiteral("2"));
  EXPECT_EQ(FormatPageNumber(QStringLiteral("Strona %s z %s"), 2, 5),
            QStringLiteral("Strona 2 z 5"));
}

}  // namespace
}  // namespace app::controls_test

// The floating tool window: a control lifted out of its window and put back
// exactly where it was.
#include "app/controls/floating/universal_form.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "support/controls_test_fixture.h"
#include "support/qt_text.h"

namespace app::controls_test {
namespace {

class UniversalFormTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    window_.resize(400, 300);
    child_ = new QPushButton(QStringLiteral("x"), &window_);
    child_->setGeometry(10, 20, 120, 40);
    window_.show();
  }
  // Delivers the posted "show yourself" message.
  static void Deliver() { QCoreApplication::sendPostedEvents(); }
  QRect Screen() const { return QGuiApplication::primaryScreen()->geometry(); }

  QWidget window_;
  QPushButton* child_ = nullptr;
};

TEST_F(UniversalFormTest, ActivatingWithoutAChildWaitsForOne) {
  TUniversalForm uf;
  uf.SetActive(true);
  EXPECT_TRUE(uf.Active());
  EXPECT_EQ(uf.Form(), nullptr);
  uf.SetChildControl(child_);
  ASSERT_NE(uf.Form(), nullptr);
  EXPECT_EQ(child_->parentWidget(), uf.Form());
  Deliver();
  EXPECT_TRUE(uf.Form()->isVisible());
  EXPECT_EQ(uf.Form()->size(), QSize(120, 40));
  EXPECT_EQ(child_->pos(), QPoint(0, 0));
}

TEST_F(UniversalFormTest, DeactivationRestoresTheExactBoundsAndVisibility) {
  for (const bool visibleBefore : {true, false}) {
    child_->setVisible(visibleBefore);
    TUniversalForm uf;
    uf.SetChildControl(child_);
    uf.SetActive(true);
    EXPECT_EQ(uf.BoundRectOrg(), (TUniversalForm::TRect{10, 20, 130, 60}));
    EXPECT_EQ(uf.ChildVisibleOrg(), visibleBefore);
    uf.SetActive(false);
    EXPECT_EQ(uf.Form(), nullptr);
    EXPECT_EQ(child_->parentWidget(), &window_);
    EXPECT_EQ(child_->geometry(), QRect(10, 20, 120, 40));
    EXPECT_EQ(child_->isVisibleTo(&window_), visibleBefore);
  }
}

TEST_F(UniversalFormTest, TheCursorNearTheCornerStillOpensTheWindowOnScreen) {
  const QRect screen = Screen();
  QCursor::setPos(screen.right() - 5, screen.bottom() - 5);
  TUniversalForm uf;
  uf.SetChildControl(child_);
  uf.SetActive(true);
  ASSERT_NE(uf.Form(), nullptr);
  const QRect frame(uf.Form()->pos(), uf.Form()->size());
  EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y();
  EXPECT_EQ(frame.right(), screen.width() - 1);
}

TEST_F(UniversalFormTest, UsePositionWithoutAWidthKeepsTheChildsWidth) {
  TUniversalForm uf;
  uf.SetChildControl(child_);
  uf.SetUsePosition(true);
  EXPECT_FALSE(uf.ShowByCursor());
  uf.SetFormLeft(30);
  uf.SetFormTop(40);
  uf.SetFormHeight(90);
  uf.SetActive(true);
  EXPECT_EQ(uf.Form()->pos(), QPoint(30, 40));
  EXPECT_EQ(uf.Form()->size(), QSize(120, 90));
  EXPECT_EQ(uf.FormWidth(), 120);
  uf.SetShowByCursor(true);
  EXPECT_FALSE(uf.UsePosition());
}

TEST_F(UniversalFormTest, ClosingTheWindowPutsTheChildBackAndReportsIt) {
  TUniversalForm uf;
  uf.SetChildControl(child_);
  QPointer<TForm_UniversalForm> seen;
  bool childHomeBefore = false;
  uf.OnDestroyForm = [&](TUniversalForm* u) {
    seen = u->Form();
    childHomeBefore = child_->parentWidget() == &window_;
  };
  uf.SetActive(true);
  Deliver();
  QPointer<TForm_UniversalForm> form = uf.Form();
  form->close();
  EXPECT_FALSE(uf.Active());
  EXPECT_EQ(uf.Form(), nullptr);
  EXPECT_EQ(seen, form);
  EXPECT_TRUE(childHomeBefore);
  EXPECT_EQ(child_->geometry(), QRect(10, 20, 120, 40));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form.isNull());
}

TEST_F(UniversalFormTest, ChangingTheChildWhileActiveMovesTheWindowToTheNewOne) {
  auto* other = new QPushButton(QStringLiteral("y"), &window_);
  other->setGeometry(200, 100, 50, 30);
  TUniversalForm uf;
  uf.SetChildControl(child_);
  uf.SetActive(true);
  uf.SetChildControl(other);
  EXPECT_EQ(child_->parentWidget(), &window_);
  EXPECT_EQ(other->parentWidget(), uf.Form());
  uf.SetCaption(QStringLiteral("Narzędzia"));
  EXPECT_EQ(uf.Form()->windowTitle(), QStringLiteral("Narzędzia"));
}

TEST_F(UniversalFormTest, DestroyingTheComponentPutsTheChildBack) {
  {
    TUniversalForm uf;
    uf.SetChildControl(child_);
    uf.SetActive(true);
  }
  EXPECT_EQ(child_->parentWidget(), &window_);
  EXPECT_EQ(child_->geometry(), QRect(10, 20, 120, 40));
}

}  // namespace
}  // namespace app::controls_test

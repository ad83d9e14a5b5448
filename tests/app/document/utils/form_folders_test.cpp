/*
 * Checks how the definitions and documents folders are read from the settings and made on request,
 * using temporary directories. The second half checks the widget helpers: translating a click into
 * MK_ flags, passing a press to another widget and adding up the widths of a bar's controls.
 */
#include "app/document/utils/form_folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "app/document/utils/widget_routines.h"
#include "app/framework/settings/apli_params.h"

namespace app {
namespace {

TEST(FormFoldersTest, DefinitionsFolderIsMadeOnRequest) {
  QTemporaryDir root;
  const QString folder = root.path() + "/Wzory dokumentów Plexo";
  TApliParams params;
  params.SetValues("Folders", "DefinitionsDir_def", folder);
  EXPECT_EQ(ReadDefinitionsDir(params, false), folder);
  EXPECT_FALSE(QDir(folder).exists());
  EXPECT_EQ(ReadDefinitionsDir(params, true), folder);
  EXPECT_TRUE(QDir(folder).exists());
  TApliParams empty;
  EXPECT_EQ(ReadDefinitionsDir(empty, true), QString());
}

TEST(FormFoldersTest, UsersDocumentsFolderUnlessItIsTheDefault) {
  QTemporaryDir root;
  const QString machine = root.path() + "/wspólne";
  const QString user = root.path() + "/moje";
  TApliParams params;
  params.SetValues("Folders", "DocumentsDir_def", machine);
  // With no user folder set the machine's is used, and the result ends in a slash, unlike that of
  // ReadDefinitionsDir.
  EXPECT_EQ(ReadDocumentsDir(params, false), machine + "/");
  params.SetVDefault("DocumentsDir_def", user);
  // A user folder equal to the registered default counts as no choice, so the machine's folder
  // still wins.
  params.SetValues("UserFolders", "DocumentsDir_def", user);
  EXPECT_EQ(ReadDocumentsDir(params, false), machine + "/");  // the default: machine's
  const QString own = root.path() + "/własne";
  params.SetValues("UserFolders", "DocumentsDir_def", own);
  EXPECT_EQ(ReadDocumentsDir(params, true), own + "/");
  EXPECT_TRUE(QDir(own).exists());
  // A folder that cannot be made gives nothing.
  params.SetValues("UserFolders", "DocumentsDir_def", QString("/proc/nie/ma"));
  // Directories cannot be made under /proc on Linux. The result is empty, with no fall back to the
  // machine's folder, which is still set.
  EXPECT_EQ(ReadDocumentsDir(params, true), QString());
}

TEST(WidgetRoutinesTest, MouseKeysOfAClick) {
  // Alt has no flag in the result, so only Shift and the button remain.
  EXPECT_EQ(ShiftStateToMouseKeys(Qt::ShiftModifier | Qt::AltModifier, Qt::LeftButton),
            MK_SHIFT | MK_LBUTTON);
  EXPECT_EQ(ShiftStateToMouseKeys(Qt::ControlModifier, Qt::RightButton | Qt::MiddleButton),
            MK_CONTROL | MK_RBUTTON | MK_MBUTTON);
  EXPECT_EQ(ShiftStateToMouseKeys(Qt::NoModifier, Qt::NoButton), 0u);
}

// Records the presses it receives.
class PressTarget : public QWidget {
 public:
  using QWidget::QWidget;
  QList<QPointF> presses;
  Qt::KeyboardModifiers modifiers;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    presses << event->position();
    modifiers = event->modifiers();
  }
};

TEST(WidgetRoutinesTest, ClickOnALabelGoesToThePanelUnderneath) {
  QWidget window;
  window.resize(300, 200);
  PressTarget panel(&window);
  panel.setGeometry(10, 10, 280, 180);
  QLabel label("etykieta", &panel);
  label.setGeometry(50, 40, 60, 20);
  ForwardMouseDown(&label, &panel, Qt::LeftButton, Qt::ShiftModifier, 5, 6);
  ASSERT_EQ(panel.presses.size(), 1);
  // The press is moved into the panel's coordinates by the label's position: 50 + 5 = 55 and 40 +
  // 6 = 46.
  EXPECT_EQ(panel.presses[0], QPointF(55, 46));
  EXPECT_EQ(panel.modifiers, Qt::ShiftModifier);
  // Without a source widget there is no position to translate, so no second press arrives.
  ForwardMouseDown(nullptr, &panel, Qt::LeftButton, Qt::NoModifier, 1, 1);
  EXPECT_EQ(panel.presses.size(), 1);
}

TEST(WidgetRoutinesTest, ControlsWidthOfABar) {
  QWidget bar;
  QWidget a(&bar), b(&bar), c(&bar), hidden(&bar);
  a.resize(30, 10);
  b.resize(40, 10);
  c.resize(50, 10);
  hidden.resize(70, 10);
  hidden.hide();
  // The bar is never shown, so isVisible() is false for all its children; the fourth is left out
  // because of its own hide(). The list names controls to skip, here b with its 40.
  EXPECT_EQ(ControlsWidth(&bar, {&b}), 30 + 50);
  EXPECT_EQ(ControlsWidth(&bar, {}), 30 + 40 + 50);
  EXPECT_EQ(ControlsWidth(nullptr, {}), 0);
}

}  // namespace
}  // namespace app

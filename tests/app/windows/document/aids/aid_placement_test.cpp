// The adding machine and the notes window reopen where the user left them:
// the adding machine with its size, the notes window at its place only.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>

#include "app/framework/settings/apli_params.h"
#include "app/windows/document/aids/adder_grid.h"
#include "app/windows/document/aids/notes_dialog.h"
#include "shared/registry.h"
#include "support/controls_test_fixture.h"

namespace app {
namespace {

// Opens each dialog twice and checks that the second window comes up where the first was closed.
// The first is shown, moved, resized and closed; the stored value is then looked up in the
// registry, and a new object is shown and measured.
class AidPlacementTest : public controls_test::ControlsTest {};

TEST_F(AidPlacementTest, TheAdderAndTheNotesKeepTheirPlaceUnderTheirNames) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    // When false, the second window must have its default size although the first was closed 40
    // wider and 30 higher.
    bool withSize;
  };
  const Case cases[] = {
      {"AdderGrid", [] { return std::make_unique<TForm_AdderGrid>(); }, true},
      {"NotesForm", [] { return std::make_unique<TForm_Notes>(); }, false},
  };
  TApliParams* params = GetApliParams();
  ASSERT_NE(params, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QSize defaultSize;
    {
      std::unique_ptr<QDialog> d = c.make();
      defaultSize = d->size();
      d->show();
      // The geometry is changed after the window is really on screen, so that showing it cannot
      // override the move.
      ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
      d->setGeometry(70, 90, defaultSize.width() + 40, defaultSize.height() + 30);
      d->close();
    }
    // Each dialog has its own key below the program's root, ending in the name from the table.
    const std::string key =
        (params->RootName() + u'\\' + QString::fromLatin1(c.name)).toStdString();
    vaxo::Registry registry(vaxo::RegistryHive::CurrentUser);
    const auto stored = registry.ReadString(key, "NormPos");
    ASSERT_TRUE(stored.has_value()) << key;
    std::unique_ptr<QDialog> again = c.make();
    again->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again.get()));
    EXPECT_EQ(again->geometry().topLeft(), QPoint(70, 90));
    EXPECT_EQ(again->size(), c.withSize ? defaultSize + QSize(40, 30) : defaultSize);
    again->close();
  }
}

}  // namespace
}  // namespace app

#include "app/layout/print/profile_editor_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/framework/util/dialogs/dialog_service.h"

namespace app {
namespace {

TEST(ProfileEditorFormTest, AcceptsOnlyANamedProfileWithAPrinter) {
  TScopedScriptedDialogs boxes;
  TPlexo2VCLProfileEditorForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Edycja profilu drukowania"));
  EXPECT_EQ(form.b_OK->text(), QStringLiteral("Akceptuj"));
  EXPECT_EQ(form.b_Cancel->text(), QStringLiteral("Anuluj"));
  EXPECT_EQ(form.c_Printers->maxVisibleItems(), 15);
  form.c_Printers->addItems({QStringLiteral("Biuro"), QStringLiteral("Dom")});
  form.c_Printers->setCurrentIndex(-1);
  int accepted = 0;
  QObject::connect(&form, &QDialog::accepted, [&accepted] { ++accepted; });
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  struct Step {
    QString name;
    int printer;
    QString warning;  // empty: the window closes
    QWidget* focus;
  };
  const Step steps[] = {
      {QString(), 0, QStringLiteral("Profil musi mieć nazwę!"), form.e_ProfileName},
      {QStringLiteral("Domowy"), -1, QStringLiteral("Profil musi mieć wybraną drukarkę!"),
       form.c_Printers},
      {QStringLiteral("Domowy"), 1, QString(), nullptr},
  };
  int shown = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.warning.toStdString());
    form.e_ProfileName->setText(step.name);
    form.c_Printers->setCurrentIndex(step.printer);
    form.b_OK->click();
    if (step.warning.isEmpty()) {
      EXPECT_EQ(accepted, 1);
      EXPECT_EQ(form.result(), QDialog::Accepted);
      EXPECT_EQ(boxes->ShownBoxes().size(), static_cast<std::size_t>(shown));
      continue;
    }
    ++shown;
    ASSERT_EQ(boxes->ShownBoxes().size(), static_cast<std::size_t>(shown));
    EXPECT_EQ(boxes->ShownBoxes().back().text, step.warning);
    EXPECT_EQ(boxes->ShownBoxes().back().caption, QStringLiteral("UWAGA!"));
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.focusWidget(), step.focus);
    form.c_Printers->hidePopup();
  }
}

}  // namespace
}  // namespace app

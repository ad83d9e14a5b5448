// Every form of the program through its text exchange, written as the
// command line writes it (empty positions too, in the program's own
// notation) and read back: an empty amount comes back empty and a typed
// zero as a zero. A zero in place of nothing is a value the user never gave:
// on a single person's return the spouse's positions read as filled in.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "support/generated_form_files.h"

namespace app {
namespace {

bool IsAmount(const TFormulField& f) {
  return f.DataType() == dt_Currency || f.DataType() == dt_Percent || f.DataType() == dt_Float;
}

TEST(FormDataTextEveryForm, EmptyAmountsComeBackEmptyAndTypedZerosAsZeros) {
  // The document defaults come from the settings: kept away from the user's.
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  const QStringList projects =
      generated_forms::FormsDir().entryList({QStringLiteral("*.PXDEF")}, QDir::Files);
  ASSERT_GE(projects.size(), 30);
  for (const QString& project : projects) {
    const QString stem = QFileInfo(project).completeBaseName();
    SCOPED_TRACE(stem.toStdString());
    const QStringList definition = generated_forms::ProjectDefinition(stem);
    ASSERT_FALSE(definition.isEmpty());
    TFormulData source, target;
    source.LoadProject(definition, fft_QRD, 1);
    target.LoadProject(definition, fft_QRD, 1);
    // Every other amount a typed zero, the rest left empty.
    int amounts = 0;
    for (int i = 0; i < source.FieldList().Count(); ++i) {
      TFormulField* f = source.FieldList().GetFormulField(i);
      if (!IsAmount(*f) || f->NoSave() || f->BitsField()) continue;
      if (amounts++ % 2 == 1) f->SetValue(QStringLiteral("0"));
    }
    if (amounts == 0) continue;  // a form of texts and boxes alone
    QStringList text;
    source.DataSave(&text, true, true, false, true);
    target.DataLoad(&text, true, false, false, false);
    int checked = 0;
    for (int i = 0; i < source.FieldList().Count(); ++i) {
      TFormulField* f = source.FieldList().GetFormulField(i);
      if (!IsAmount(*f) || f->NoSave() || f->BitsField()) continue;
      SCOPED_TRACE(f->LongSymbol().toStdString());
      const TFormulField* back = target.FieldList().FieldByLongSymbol(f->LongSymbol());
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(back->ValueText().isEmpty(), f->ValueText().isEmpty())
          << back->ValueText().toStdString();
      EXPECT_EQ(back->ValueSys(), f->ValueSys());
      ++checked;
    }
    EXPECT_EQ(checked, amounts);
  }
  qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
}  // namespace app

// The sub-field editors' descriptions as the form-resources tool generates
// them: every one reads into a scheme of known controls, and a name is
// read once per process.
#include "app/modules/library/fmx_resource_cache.h"

#include <gtest/gtest.h>

#include <QFile>

#include "app/modules/fmx/fmx_text_reader.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "support/generated_form_files.h"

namespace app {
namespace {

using generated_forms::FindGenerated;
using generated_forms::FormsDir;

TEST(FMXResourceCache, EveryGeneratedDescriptionReadsWhole) {
  const QStringList names = FormsDir().entryList({QStringLiteral("FMX*")}, QDir::Files);
  ASSERT_GT(names.size(), 20);
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile f(FormsDir().filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const fmx::TFMXReadResult r = fmx::ReadFMXText(f.readAll().toStdString());
    ASSERT_NE(r.Root, nullptr) << r.Error;
    EXPECT_STREQ(r.Root->ClassName(), "TFMXEditorScheme");
    EXPECT_EQ(r.SkippedObjects, 0);
    EXPECT_EQ(r.SkippedProperties, 0);
    EXPECT_FALSE(r.Root->ChildControls().empty());
  }
}

TEST(FMXResourceCache, ADescriptionIsReadOncePerName) {
  ClearFMXResourceCache();
  // The rehabilitation row of a PIT/O, position 19.
  const QString name = TPolaFormulVaxoCalc::FMXResourceName(
      QStringLiteral("PITO_23"), QStringLiteral("PITO.Podatnik.PITO_Rehabilitacyjne.Kwota"));
  const TFMXResourceRead first = CreateComponentsFromResource(&FindGenerated, name);
  ASSERT_NE(first.Root, nullptr) << first.Error.toStdString();
  EXPECT_EQ(first.Root->Title, "Podpola do poz. 19");
  // Asked again under another case and without the module: the same tree.
  const TFMXResourceRead again = CreateComponentsFromResource(nullptr, name.toLower());
  EXPECT_EQ(again.Root, first.Root);
  const TFMXResourceRead missing =
      CreateComponentsFromResource(&FindGenerated, QStringLiteral("FMX0000"));
  EXPECT_EQ(missing.Root, nullptr);
  EXPECT_TRUE(missing.Missing);
  ClearFMXResourceCache();
}

}  // namespace
}  // namespace app

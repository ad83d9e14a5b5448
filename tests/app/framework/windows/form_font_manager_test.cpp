// The user's window font given to the program's windows as they are made.
#include "app/framework/windows/form_font_manager.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/framework/settings/apli_params.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/folders.h"
#include "app/framework/windows/orvex_form.h"
#include "shared/registry.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

// Checks that windows derived from TOrvexForm take the font kept in the settings as they are
// polished, that an exclusion by class or by instance leaves the font alone, and that an update
// reaches a window already shown. Each test runs over a scratch registry and configuration folder,
// and the utility unit is finalized before and after it, so settings and font manager are made
// afresh. The font parameters have to be set before the window is polished or Update is called, as
// the font is applied then.
class TExcludedWindow : public TOrvexForm {};
class TDerivedFromExcluded : public TExcludedWindow {};

// A settings store of its own, freed (and saved) into a scratch folder.
class FontManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    saved_xdg_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
    vaxo::SetRegistryFolder(dir_.path().toStdString());
    ClearCachedFolders();
    FinalizeUtilityUnit();
  }
  void TearDown() override {
    // Comes before the folders are put back: the settings are saved as they are freed, and must
    // still land in the scratch folder.
    FinalizeUtilityUnit();
    if (saved_xdg_.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", saved_xdg_);
    vaxo::SetRegistryFolder("");
    ClearCachedFolders();
  }

  QTemporaryDir dir_;
  QByteArray saved_xdg_;
};

TEST_F(FontManagerTest, NewWindowsTakeTheUsersFontUnlessExcluded) {
  TApliParams* params = GetApliParams();
  params->SetParam(Q("FontName2"), Q("DejaVu Serif"));
  params->SetParam(Q("FontSize2"), Q("13"));
  params->SetParam(Q("FontStyle2"), Q("3"));  // bold and italic

  int earlier_handler_calls = 0;
  // Set before the manager is made, so that the manager finds a handler already in place and has
  // to pass the event on to it.
  OrvexApplication()->SetOnFormCreate([&](QObject*) { ++earlier_handler_calls; });
  TFormFontManager* manager = GetFormFontManager();
  manager->AddExcludeClass<TExcludedWindow>();

  TOrvexForm plain;
  plain.ensurePolished();
  EXPECT_EQ(earlier_handler_calls, 1);  // the handler set before still runs
  EXPECT_TRUE(manager->IsUpdate());
  EXPECT_EQ(plain.font().family(), Q("DejaVu Serif"));
  EXPECT_EQ(plain.font().pointSize(), 13);
  EXPECT_TRUE(plain.font().bold());
  EXPECT_TRUE(plain.font().italic());

  TExcludedWindow excluded;
  const QFont own = excluded.font();
  excluded.ensurePolished();
  EXPECT_EQ(excluded.font(), own);
  // Only the exact class is left alone.
  TDerivedFromExcluded derived;
  derived.ensurePolished();
  EXPECT_EQ(derived.font().pointSize(), 13);

  TOrvexForm single;
  manager->AddExclude(&single);
  manager->AddExclude(&single);
  single.ensurePolished();
  EXPECT_NE(single.font().family(), Q("DejaVu Serif"));
  // Four windows polished, four calls: plain, excluded, derived and single. An exclusion holds
  // back the font, not the earlier handler.
  EXPECT_EQ(earlier_handler_calls, 4);
}

TEST_F(FontManagerTest, AnUpdateReachesTheOpenWindows) {
  TFormFontManager* manager = GetFormFontManager();
  TOrvexForm window;
  window.show();
  GetApliParams()->SetParam(Q("FontSize2"), Q("17"));
  GetApliParams()->SetParam(Q("FontStyle2"), Q("0"));
  manager->Update();
  EXPECT_EQ(window.font().pointSize(), 17);
  EXPECT_FALSE(window.font().bold());
  // Freed at program end, it gives the hook back.
  FinalizeUtilityUnit();
  EXPECT_EQ(ExistingOrvexApplication(), nullptr);
}

}  // namespace
}  // namespace app

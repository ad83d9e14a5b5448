#pragma once
// Every test of the controls works in a settings store of its own, freed
// into a scratch folder, and answers dialogs from a script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include "app/controls/autocomplete/dict_store.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/folders.h"
#include "shared/registry.h"

namespace app::controls_test {

// Types the text key by key, letters with diacritics too.
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    const auto key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
  }
}

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    saved_xdg_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
    vaxo::SetRegistryFolder(dir_.path().toStdString());
    ClearCachedFolders();
    FinalizeUtilityUnit();
    DictSetStrings({});
    SaveAutoCompleteDict();  // the next editor loads the empty store again
    SetAutoDictEnabled(true);
    SetAutoFillEnabled(true);
  }
  void TearDown() override {
    DictSetStrings({});
    FinalizeUtilityUnit();
    if (saved_xdg_.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", saved_xdg_);
    vaxo::SetRegistryFolder("");
    ClearCachedFolders();
  }

  TScopedScriptedDialogs dialogs_;
  QTemporaryDir dir_;
  QByteArray saved_xdg_;
};

}  // namespace app::controls_test

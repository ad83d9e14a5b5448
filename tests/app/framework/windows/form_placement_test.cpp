// Window placements kept in the registry: saved when the window closes,
// restored when the next one is first shown, brought back onto the screen
// when the saved place lies off every screen (offscreen platform: one
// screen of 800 x 600).
#include "app/framework/windows/form_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "app/framework/settings/apli_params.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/folders.h"
#include "app/windows/main/pit_window.h"
#include "shared/registry.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

// Attaches placement components to plain widgets, and uses the main window with its own, to check
// both the stored text and the geometry the next window gets. Showing a window applies what is
// stored; closing, hiding or destroying it writes the placement back. Each test has one scratch
// registry folder, so what one window or Store writes is what the next window reads. Further tests
// replace the registry by a storage from outside or by an INI file.
constexpr char kTestRoot[] = "Software\\OrvexPI\\TEST";

class FormPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    vaxo::SetRegistryFolder(dir_.path().toStdString());
  }
  void TearDown() override { vaxo::SetRegistryFolder(""); }

  // A window as the program's windows are made: the component's properties
  // while the window is built, then the root key in its creation handler.
  struct Window {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TFormStorage* storage = nullptr;
  };
  Window Make(TPlacementOptions options, const QString& section = Q("TestForm\\")) {
    Window w;
    w.storage = new TFormStorage(w.form.get());
    w.storage->SetUseRegistry(true);
    w.storage->SetIniSection(section);
    w.storage->SetOptions(options);
    w.storage->Loaded();
    w.storage->SetIniFileName(Q(kTestRoot));
    return w;
  }

  static std::optional<std::string> Stored(const std::string& key, const std::string& name) {
    vaxo::Registry registry(vaxo::RegistryHive::CurrentUser);
    return registry.ReadString(key, name);
  }
  static void Store(const std::string& key, const std::string& name, const std::string& value) {
    vaxo::Registry registry(vaxo::RegistryHive::CurrentUser);
    registry.WriteString(key, name, value);
    // Flushed so that the window, which reads through a registry object of its own, finds the
    // value. A failed ASSERT leaves this helper and not the calling test.
    ASSERT_TRUE(registry.Flush());
  }
  // A place saved at this screen's resolution, and at any.
  static void StorePlace(const std::string& key, const std::string& value) {
    // The second name carries the screen's size: on a screen of 800 x 600 it is
    // "NormPos(800x600)". Both get the same value, so the result does not depend on which of them
    // is read.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    Store(key, "NormPos", value);
    Store(key,
          QStringLiteral("NormPos(%1x%2)").arg(screen.width()).arg(screen.height()).toStdString(),
          value);
  }
  static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  QTemporaryDir dir_;
};

TEST_F(FormPlacementTest, ThePlaceIsSavedOnCloseAndRestoredAtTheNextShow) {
  {
    Window w = Make(fpState | fpPosition);
    w.form->show();
    // Set after the show, because a stored place is applied while showing; the close below then
    // saves this geometry.
    w.form->setGeometry(100, 120, 300, 200);
    w.form->close();
  }
  const std::string key = std::string(kTestRoot) + "\\TestForm";
  // Left, top, right and bottom, as the Windows program kept them:
  // right = 100 + 300, bottom = 120 + 200.
  EXPECT_EQ(Stored(key, "NormPos"), "100,120,400,320");
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(
      Stored(
          key,
          QStringLiteral("NormPos(%1x%2)").arg(screen.width()).arg(screen.height()).toStdString()),
      "100,120,400,320");
  // These are the Windows show commands: 1 is normal, 2 minimised and 3 maximised.
  EXPECT_EQ(Stored(key, "ShowCmd"), "1");
  EXPECT_EQ(Stored(key, "FormVersion"), "0");

  Window next = Make(fpState | fpPosition);
  next.form->show();
  EXPECT_EQ(next.form->geometry(), QRect(100, 120, 300, 200));
  EXPECT_FALSE(next.form->isMaximized());
}

TEST_F(FormPlacementTest, APlaceOffEveryScreenComesBackOntoTheScreen) {
  const std::string key = std::string(kTestRoot) + "\\TestForm";
  // Far right and below: the window, frame and all, is moved into the
  // corner of the work area; its size is kept.
  StorePlace(key, "5000,4000,5300,4200");
  {
    Window w = Make(fpPosition);
    w.form->show();
    // The size comes from the stored edges: 5300 - 5000 = 300 and 4200 - 4000 = 200.
    EXPECT_EQ(w.form->geometry().size(), QSize(300, 200));
    EXPECT_EQ(w.form->frameGeometry().bottomRight(), Area().bottomRight());
    // Hiding saves the placement too, which is why each case stores its own place before making
    // its window.
    w.form->hide();
  }
  // Left of and above it, and larger than it: the frame fills the work
  // area.
  StorePlace(key, "-5000,-4000,-2000,-1000");
  {
    Window w = Make(fpPosition);
    w.form->show();
    // The stored edges give -2000 + 5000 = 3000 by -1000 + 4000 = 3000, more than the screen in
    // both directions, so here the size gives way as well as the place.
    EXPECT_EQ(w.form->frameGeometry(), Area());
    w.form->hide();
  }
  // Partly on the screen: left where it was.
  StorePlace(key, "700,500,1000,700");
  {
    Window w = Make(fpPosition);
    w.form->show();
    // The stored size is 300 x 200. On a screen of 800 x 600 a part of 100 x 100 is visible, and
    // that is enough for the place to be taken as it stands.
    EXPECT_EQ(w.form->geometry(), QRect(700, 500, 300, 200));
    w.form->hide();
  }
}

TEST_F(FormPlacementTest, APositionOnlyWindowAlwaysOpensNormal) {
  {
    Window w = Make(fpPosition);
    w.form->show();
    w.form->setGeometry(50, 60, 200, 150);
    w.form->showMaximized();
    w.form->close();
  }
  const std::string key = std::string(kTestRoot) + "\\TestForm";
  // Without fpState the window's state is not written at all, so there is nothing that could open
  // the next window maximised.
  EXPECT_FALSE(Stored(key, "ShowCmd"));
  // The normal place, not the maximised one.
  EXPECT_EQ(Stored(key, "NormPos"), "50,60,250,210");
  Window next = Make(fpPosition);
  next.form->show();
  EXPECT_FALSE(next.form->isMaximized());
  EXPECT_EQ(next.form->geometry(), QRect(50, 60, 200, 150));

  // With the state, a maximised window opens maximised again.
  {
    Window w = Make(fpState | fpPosition);
    w.form->show();
    w.form->showMaximized();
    w.form->close();
  }
  EXPECT_EQ(Stored(key, "ShowCmd"), "3");
  Window maximised = Make(fpState | fpPosition);
  maximised.form->show();
  EXPECT_TRUE(maximised.form->isMaximized());
}

TEST_F(FormPlacementTest, AMinimisedWindowComesBackNormal) {
  const std::string key = std::string(kTestRoot) + "\\TestForm";
  // The state is stored alone, with no place beside it, so the window has to cope with half a
  // placement.
  Store(key, "ShowCmd", "2");
  Window w = Make(fpState | fpPosition);
  w.form->show();
  EXPECT_FALSE(w.form->isMinimized());
}

TEST_F(FormPlacementTest, StoredPropertiesAndTheVersion) {
  const std::string key = std::string(kTestRoot) + "\\OpenForm";
  auto make = [&](int version) {
    Window w = Make(fpState | fpPosition, Q("OpenForm\\"));
    auto* tabs = new QTabWidget(w.form.get());
    tabs->setObjectName(Q("PageControl"));
    for (int i = 0; i < 3; ++i) tabs->addTab(new QWidget, QString::number(i));
    // A stored property is named by child object and property. The dot becomes an underscore in
    // the store, so the first is kept as PageControl_currentIndex. The second names no child of
    // this form and must not keep the first from being saved and restored.
    w.storage->SetStoredProps({Q("PageControl.currentIndex"), Q("Missing.height")});
    w.storage->SetVersion(version);
    return std::make_pair(std::move(w), tabs);
  };
  {
    auto [w, tabs] = make(0);
    w.form->show();
    tabs->setCurrentIndex(2);
    w.form->setGeometry(10, 20, 300, 200);
    w.form->hide();
  }
  EXPECT_EQ(Stored(key, "PageControl_currentIndex"), "2");
  {
    auto [w, tabs] = make(0);
    w.form->show();
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(w.form->geometry(), QRect(10, 20, 300, 200));
    w.form->hide();
  }
  // A window of a newer version ignores what an older one saved.
  auto [w, tabs] = make(1);
  w.form->setGeometry(30, 40, 200, 100);
  w.form->show();
  // The store holds version 0 with tab 2 and the place 10,20, while this window has version 1.
  // Neither is applied, and the window keeps what it was given before the show.
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(w.form->geometry(), QRect(30, 40, 200, 100));
  w.form->hide();
  // Saving replaces the old version number, so the values now in the store belong to version 1.
  EXPECT_EQ(Stored(key, "FormVersion"), "1");
}

TEST_F(FormPlacementTest, OptionsMapBothWays) {
  QWidget form;
  TFormPlacement placement(&form);
  EXPECT_EQ(placement.Options(), fpState | fpPosition);
  // fpPosition stands for two options of the store, size and location. Going back, either one
  // alone is enough to give fpPosition, so a round trip can widen fpSize to both.
  EXPECT_EQ(placement.StoreOptions(), keeper::fpState | keeper::fpSize | keeper::fpLocation);
  placement.SetStoreOptions(keeper::fpSize);
  EXPECT_EQ(placement.Options(), TPlacementOptions{fpPosition});
  placement.SetStoreOptions(keeper::fpLocation | keeper::fpActiveControl);
  EXPECT_EQ(placement.Options(), fpPosition | fpActiveControl);
  placement.SetOptions(fpState | fpActiveControl);
  EXPECT_EQ(placement.StoreOptions(), keeper::fpState | keeper::fpActiveControl);
  EXPECT_EQ(placement.RegistryRoot(), prCurrentUser);
}

TEST_F(FormPlacementTest, StoragesOfItsOwnAndFromOutside) {
  QWidget form;
  TFormPlacement placement(&form);
  placement.SetUseRegistry(true);
  placement.SetRegistryRoot(prLocalMachine);
  placement.SetIniFileName(Q("Software\\A"));
  placement.SetIniSection(Q("Sekcja"));
  placement.Loaded();
  ASSERT_NE(placement.AppReg(), nullptr);
  EXPECT_EQ(placement.AppIni(), nullptr);
  // AppStorage reports a storage handed in from outside. While the component works with its own
  // registry storage it is null, and AppReg is the one to ask.
  EXPECT_EQ(placement.AppStorage(), nullptr);
  EXPECT_EQ(placement.AppReg()->RootKey(), Q("Software\\A\\"));
  EXPECT_EQ(placement.AppStoragePath(), Q("Sekcja\\"));
  EXPECT_TRUE(placement.UseRegistry());
  EXPECT_EQ(placement.RegistryRoot(), prLocalMachine);

  TAppIniFileStorage outside;
  outside.SetFileName(dir_.filePath(Q("okna.ini")));
  // Handing in a storage puts the component's own one out of use: AppReg turns null and
  // UseRegistry false, although the registry was asked for above.
  placement.SetAppStorage(&outside);
  EXPECT_EQ(placement.AppStorage(), &outside);
  EXPECT_EQ(placement.AppReg(), nullptr);
  EXPECT_FALSE(placement.UseRegistry());
  // The storage in use gets the names.
  placement.SetIniSection(Q("Okno"));
  EXPECT_EQ(outside.DefaultSection(), Q("Okno"));

  form.show();
  form.setGeometry(10, 10, 100, 100);
  form.hide();
  // The value's path is the section, a backslash and the name. The edges are 10 + 100 = 110 in
  // both directions.
  EXPECT_EQ(outside.ReadString(Q("Okno\\NormPos")), Q("10,10,110,110"));
}

TEST_F(FormPlacementTest, AnEmptyNameWhileTheDefinitionIsReadChangesNothing) {
  QWidget form;
  TFormPlacement placement(&form);
  TAppRegistryStorage outside;
  outside.SetRootKey(Q("Software\\B\\"));
  placement.SetAppStorage(&outside);
  placement.SetIniFileName(Q(""));
  placement.SetIniSection(Q(""));
  EXPECT_EQ(outside.RootKey(), Q("Software\\B\\"));
  placement.SetIniFileName(Q("Software\\C"));
  EXPECT_EQ(outside.RootKey(), Q("Software\\C\\"));  // a trailing "\" added
  placement.Loaded();
  placement.SetIniFileName(Q(""));
  EXPECT_EQ(outside.RootKey(), Q("\\"));
}

TEST_F(FormPlacementTest, AnIniFileKeepsThePlaceInTheWindowsSection) {
  const QString file = dir_.filePath(Q("okna.ini"));
  auto make = [&] {
    auto form = std::make_unique<QWidget>();
    auto* placement = new TFormPlacement(form.get());
    placement->SetIniFileName(file);
    placement->SetIniSection(Q("NotesForm"));
    placement->SetOptions(fpPosition);
    // Loaded is not called on this path, so the first show has to make the storage from the
    // properties set above.
    return form;
  };
  {
    auto form = make();
    form->show();  // made its storage: the INI file
    form->setGeometry(20, 30, 200, 100);
  }  // destroyed while open
  QFile ini(file);
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  const QByteArray text = ini.readAll();
  EXPECT_TRUE(text.contains("[NotesForm]")) << text.constData();
  // Right is 20 + 200 = 220 and bottom 30 + 100 = 130. Reading the raw file also pins the section
  // and key names, which a read through the storage would not show.
  EXPECT_TRUE(text.contains("NormPos=20,30,220,130")) << text.constData();
  auto form = make();
  form->show();
  EXPECT_EQ(form->geometry(), QRect(20, 30, 200, 100));
}

TEST_F(FormPlacementTest, TheMainWindowKeepsItsPlaceBelowTheSettingsRoot) {
  const QByteArray saved_xdg = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
  ClearCachedFolders();
  // The variable is changed first, then the cached folders and the utility unit are dropped, so
  // that the window built next takes its settings from the scratch folder.
  FinalizeUtilityUnit();
  {
    TForm_PITWindow window;
    window.show();
    window.setGeometry(40, 50, 640, 480);
    window.showMaximized();
    window.close();
  }
  const std::string key = "Software\\OrvexPI\\VAXO2018NG\\MainForm";
  // Right is 40 + 640 = 680 and bottom 50 + 480 = 530: the normal place is kept although the
  // window was closed maximised.
  EXPECT_EQ(Stored(key, "NormPos"), "40,50,680,530");
  EXPECT_FALSE(Stored(key, "ShowCmd"));  // position only
  {
    TForm_PITWindow window;
    window.show();
    EXPECT_EQ(window.geometry(), QRect(40, 50, 640, 480));
    EXPECT_FALSE(window.isMaximized());
  }
  // Finalized while the variable still names the scratch folder, since the settings are saved as
  // they are freed.
  FinalizeUtilityUnit();
  if (saved_xdg.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", saved_xdg);
  ClearCachedFolders();
}

}  // namespace
}  // namespace app

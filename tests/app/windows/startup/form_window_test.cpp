// The window base around a document frame: inside a host that hands over
// its window (a stand-in host, and a host whose window cannot be reached),
// its tool bars' manager activated on showing and its layout kept at the
// end, the windows it owns hidden and shown with it, the focus
// given to the page view when it is activated, the forms written anew
// when the system's regional settings change, and a return changed before
// the window is first shown still asking to be saved.
#include "app/windows/startup/form_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "app/controls/toolbars/control_bar.h"
#include "app/controls/toolbars/control_bar_manager.h"
#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/module_registration.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/startup/host_embedding.h"
#include "support/controls_test_fixture.h"
#include "support/generated_form_files.h"

namespace app {
namespace form_window_test {

using generated_forms::FindGenerated;

int FindProject(const char* name, const char* kind, const void** data, std::size_t* size) {
  QString n = QString::fromLatin1(name);
  if (!n.endsWith(QStringLiteral("_PXDEF"), Qt::CaseInsensitive)) return 0;
  n = n.chopped(6) + QStringLiteral(".PXDEF");
  return FindGenerated(n.toLatin1().constData(), kind, data, size);
}

// A host whose windows cannot be reached: every embedding fails.
class TUnreachableHost : public THostWindowBridge {
 public:
  void Embed(QWidget&, WId, bool) override {
    ++Calls;
    throw std::runtime_error("no such window");
  }
  int Calls = 0;
};

// A window whose forms' calculation writes a computed position when the
// window takes in its set, as the modules' calculation does on the first
// show.
class TCalculatingWindow : public TForm_FormWindow {
 public:
  void ChangeFormuls() override {
    TForm_FormWindow::ChangeFormuls();
    if (Computed != nullptr) Computed->SetAsCurrency(ComputedValue);
  }
  TFormulField* Computed = nullptr;
  Currency ComputedValue = 0;
};

class FormWindowTest : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
  }
  void TearDown() override {
    FreeFormWindows();
    SetLibraryMode(false);
    SetEmbeddingMode(false);
    TakeHostParentWindow();
    SetHostWindowBridge(nullptr);
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    FormWindowClass() = [] { return std::make_unique<TForm_FormWindow>(); };
    ControlsTest::TearDown();
  }
  static void Drive() {
    for (int i = 0; i < 3; ++i)
      QCoreApplication::sendPostedEvents(nullptr, TWindowMessageEvent::EventType());
  }
  // A window of the program holding a PIT-37, shown.
  TForm_FormWindow* ShownWindowWithPit37() {
    TForm_FormWindow* w = CreateFormWindow();
    w->FormulWindowFrame->SetProjectResources(&FindProject);
    pit = w->FormulWindowFrame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr,
                                            false, false, true);
    EXPECT_NE(pit, nullptr);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    Drive();
    return w;
  }

  TFormulData* pit = nullptr;
};

TEST_F(FormWindowTest, InsideAHostTheWindowTakesTheHostsWindowOnce) {
  SetEmbeddingMode(true);
  SetLibraryMode(true);
  QWidget host;
  host.resize(640, 480);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  const WId hostId = host.winId();

  // As a child: inside the host's window, no window of its own.
  SetHostParentWindow(hostId, true);
  TForm_FormWindow* child = CreateFormWindow();
  EXPECT_EQ(child->parentWidget(), &host);
  EXPECT_FALSE(child->isWindow());
  EXPECT_EQ(child->MemParentWindow, hostId);
  // The host's window is used once: the next window is a window of its own.
  TForm_FormWindow* next = CreateFormWindow();
  EXPECT_EQ(next->parentWidget(), nullptr);
  EXPECT_TRUE(next->isWindow());
  EXPECT_EQ(next->MemParentWindow, WId(0));

  // Not as a child: a window of its own that the host's window owns.
  SetHostParentWindow(hostId, false);
  TForm_FormWindow* owned = CreateFormWindow();
  EXPECT_EQ(owned->parentWidget(), &host);
  EXPECT_TRUE(owned->isWindow());
  EXPECT_EQ(owned->MemParentWindow, hostId);
  // A window of its own in a host's program cannot be resized.
  owned->show();
  Drive();
  EXPECT_EQ(owned->minimumSize(), owned->maximumSize());

  // Shown inside the host, the child works as any window: its frame has
  // its after-show state and its tool bars' manager is active.
  child->show();
  Drive();
  EXPECT_TRUE(child->isVisible());
  EXPECT_TRUE(child->NextShow);
  EXPECT_TRUE(child->FormulWindowFrame->ControlBarManager().Active());
  FreeFormWindows();
}

TEST_F(FormWindowTest, AHostWindowThatCannotBeReachedLeavesAWindowOfItsOwn) {
  SetEmbeddingMode(true);
  SetLibraryMode(true);
  auto host = std::make_unique<TUnreachableHost>();
  TUnreachableHost* stand = host.get();
  SetHostWindowBridge(std::move(host));
  SetHostParentWindow(WId(0x1234), true);
  TForm_FormWindow* w = nullptr;
  EXPECT_NO_THROW(w = CreateFormWindow());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(stand->Calls, 1);
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(w->MemParentWindow, WId(0x1234));
  EXPECT_EQ(TakeHostParentWindow().Window, WId(0));
}

TEST_F(FormWindowTest, OutsideALibraryTheHostsWindowIsNotTaken) {
  auto host = std::make_unique<TUnreachableHost>();
  TUnreachableHost* stand = host.get();
  SetHostWindowBridge(std::move(host));
  SetHostParentWindow(WId(0x1234), true);
  TForm_FormWindow* w = CreateFormWindow();
  EXPECT_EQ(stand->Calls, 0);
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(w->MemParentWindow, WId(0));
}

TEST_F(FormWindowTest, ShowingActivatesTheToolBarsAndTheEndKeepsTheirLayout) {
  TForm_FormWindow* w = CreateFormWindow();
  TControlBarManager& bars = w->FormulWindowFrame->ControlBarManager();
  EXPECT_EQ(bars.ParentForm(), w);
  EXPECT_FALSE(bars.Active());
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  EXPECT_TRUE(bars.Active());
  // The user hides the "Strona" tool bar; the window's end keeps that.
  QWidget* pages = w->FormulWindowFrame->ControlBar->findChild<QWidget*>(QStringLiteral("Strona"));
  ASSERT_NE(pages, nullptr);
  pages->hide();
  const QString section = bars.SectionName();
  w->close();
  FreeFormWindows();
  TApliParams* params = GetApliParams();
  ASSERT_NE(params, nullptr);
  ASSERT_TRUE(params->IsValue(section, QStringLiteral("Strona_V")));
  EXPECT_FALSE(params->GetValues(section, QStringLiteral("Strona_V")).toBool());
  EXPECT_TRUE(params->GetValues(section, QStringLiteral("Pole_V")).toBool());
}

TEST_F(FormWindowTest, AReturnChangedBeforeItsFirstShowStillAsksToBeSavedOnClose) {
  FormWindowClass() = [] { return std::make_unique<TCalculatingWindow>(); };
  struct Case {
    const char* name;
    bool typed;       // an amount typed into the employment revenue (35)
    bool setChanged;  // the set changed as a whole (forms kept over a change)
    bool asks;
  };
  const Case cases[] = {
      // Only the first show's calculation wrote into it: nothing to save.
      {"opened only", false, false, false},
      {"an amount typed", true, false, true},
      {"the set changed", false, true, true},
      {"both", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs_->Clear();
    auto* w = static_cast<TCalculatingWindow*>(CreateFormWindow());
    TFrame_FormulWindow& frame = *w->FormulWindowFrame;
    frame.SetProjectResources(&FindProject);
    pit =
        frame.LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, false, true);
    ASSERT_NE(pit, nullptr);
    ASSERT_FALSE(frame.Modified());
    TFormulField* revenue = pit->GetField_(QStringLiteral("35"), QString());
    TFormulField* income = pit->GetField_(QStringLiteral("37"), QString());
    ASSERT_TRUE(revenue && income);
    if (c.typed) revenue->SetAsCurrency(60000'0000);  // 60 000,00
    if (c.setChanged) frame.SetModified(true);
    w->Computed = income;
    w->ComputedValue = 58665'0000;  // 60 000,00 - 1 335,00
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    Drive();
    w->Computed = nullptr;
    ASSERT_TRUE(w->NextShow);
    EXPECT_EQ(income->AsCurrency(), 58665'0000);
    EXPECT_EQ(frame.Modified(), c.asks);
    // The user closes the window and, asked, keeps it open.
    dialogs_->Answer(IDCANCEL);
    EXPECT_EQ(w->close(), !c.asks);
    ASSERT_EQ(dialogs_->ShownBoxes().size(), c.asks ? 1u : 0u);
    if (c.asks) {
      EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
                QStringLiteral("Czy zapisać zmienione dane w formularzach?"));
      EXPECT_TRUE(w->isVisible());
    }
    FreeFormWindows();
  }
}

TEST_F(FormWindowTest, WindowsItOwnsHideAndShowWithIt) {
  TForm_FormWindow* w = ShownWindowWithPit37();
  // Two small tool windows of the document window (as its adder or notes
  // windows are); the user has closed one of them.
  QWidget shown(w, Qt::Tool);
  QWidget closed(w, Qt::Tool);
  shown.show();
  closed.show();
  closed.hide();
  ASSERT_TRUE(shown.isWindow());
  // Hiding the document window hides what it owns; showing it brings back
  // only what was shown.
  w->hide();
  EXPECT_FALSE(shown.isVisible());
  EXPECT_FALSE(closed.isVisible());
  w->show();
  EXPECT_TRUE(shown.isVisible());
  EXPECT_FALSE(closed.isVisible());
  // A second show has nothing more to bring back.
  shown.hide();
  w->hide();
  w->show();
  EXPECT_FALSE(shown.isVisible());
}

TEST_F(FormWindowTest, TheActivatedWindowGivesTheFocusToItsPageView) {
  TForm_FormWindow* w = ShownWindowWithPit37();
  TFrame_FormulWindow& frame = *w->FormulWindowFrame;
  ASSERT_NE(frame.FormulWindow(), nullptr);
  frame.l_Scale->setFocus();
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  QApplication::setActiveWindow(w);
  EXPECT_EQ(QApplication::focusWidget(), frame.FormulWindow());
}

TEST_F(FormWindowTest, ChangedRegionalSettingsRewriteTheFormsNumbers) {
  TForm_FormWindow* w = ShownWindowWithPit37();
  ASSERT_NE(pit, nullptr);
  TFormulField* f = pit->GetField_(QStringLiteral("35"), QString());
  ASSERT_NE(f, nullptr);
  f->SetAsCurrency(12345670000);  // 1 234 567,00
  const QString formatted = f->ValueText();
  // The amount as the system writes it, not as the program shows it,
  // stands in for a text written under other regional settings.
  f->SetValue(QStringLiteral("1234567"));
  ASSERT_NE(f->ValueText(), formatted);
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  EXPECT_EQ(f->ValueText(), formatted);
  EXPECT_EQ(f->AsCurrency(), 12345670000);
  (void)w;
}

}  // namespace form_window_test
}  // namespace app

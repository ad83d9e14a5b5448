// A host loads the program's library file and prints nothing but talks to
// the print module through the exported entry points alone: registering a
// definition, a set with a form and a field, all through the interfaces;
// then the print window of each version, shown as the host asks, put back
// where the host's store says, and closed only when the host allows it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/print/own_print_module.h"
#include "app/print/print_module_interfaces.h"
#include "app/print/print_module_interfaces_ver1_1.h"
#include "support/test_paths.h"

namespace app {
namespace print_module_library_test {

class THostFeedBack : public vaxo::TInterfacedObject<IFeedBack> {
 public:
  bool LoadData(TOleVariant&, TOleEnum, TOleVariant& data) override {
    data = {};
    return true;
  }
  bool SaveData(TOleVariant&, TOleEnum, TOleVariant&) override { return true; }
  vaxo::HResult DeleteData(const TOleVariant&, TOleEnum) override { return vaxo::S_OK; }
  vaxo::HResult RegisterFormDefinition(IMain_ver1_1*, const TOleVariant&) override {
    ++asked;
    return vaxo::S_OK;
  }
  int asked = 0;
};

TEST(PrintModuleLibrary, AHostLoadsTheEntryPointAndBuildsASetOfForms) {
  const std::string path = vaxo::testpaths::BinDir() + "/libVaxo2018NG.so";
  // Kept loaded: the library's objects live until the process ends.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  ASSERT_NE(library, nullptr) << dlerror();
  auto entry = reinterpret_cast<TFormOrvexMainInterface>(dlsym(library, "FormOrvexMainInterface"));
  ASSERT_NE(entry, nullptr) << dlerror();
  // The library's entry point, not the one this program links.
  EXPECT_NE(entry, &::FormOrvexMainInterface);

  auto events = vaxo::MakeInterfaced<THostFeedBack>();
  IMain_ver1_0* raw = nullptr;
  entry(events.get(), &raw);
  ASSERT_NE(raw, nullptr);
  vaxo::IPtr<IMain_ver1_0> main = vaxo::IPtr<IMain_ver1_0>::Adopt(raw);
  // The dispatch members answer success and nothing else.
  std::int32_t count = -1;
  EXPECT_EQ(main->GetTypeInfoCount(&count), vaxo::S_OK);
  EXPECT_EQ(count, 0);
  void* asDispatch = nullptr;
  EXPECT_EQ(main->QueryInterface(IDispatch::IID, &asDispatch), vaxo::S_OK);
  ASSERT_NE(asDispatch, nullptr);
  static_cast<IDispatch*>(asDispatch)->Release();

  EXPECT_EQ(main->RegisterFormsDefinitionsFromData(
                "<root><FDEF SYMBOL=\"HOST\" VERSION=\"1\"><GRAPH><PD ID=\"1\">"
                "<R>0,0,21000,29700</R><ML ID=\"10\"><R>2000,3000,12000,3800</R></ML></PD>"
                "<FIELDSDEF><SF ID=\"100\"><S>P_1</S><GID>10</GID></SF></FIELDSDEF>"
                "</GRAPH></FDEF></root>"),
            1);
  EXPECT_EQ(main->FormDefinitionCount(), 1);
  const char16_t* symbol = nullptr;
  EXPECT_EQ(main->Get_FormDefinitionSymbols(0, symbol), vaxo::S_OK);
  EXPECT_EQ(std::u16string(symbol), u"HOST");

  vaxo::IPtr<ISetForms_ver1_0> set = main->NewSetForms();
  ASSERT_TRUE(set);
  EXPECT_FALSE(set->NewForm("INNY"));
  EXPECT_EQ(events->asked, 1);
  vaxo::IPtr<IForm_ver1_0> form = set->NewForm("host");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->Set_TitleShort("Host"), vaxo::S_OK);
  std::string text;
  EXPECT_EQ(form->Get_TitleShort(text), vaxo::S_OK);
  EXPECT_EQ(text, "Host");
  vaxo::IPtr<IField_ver1_0> field;
  ASSERT_EQ(form->Get_Field("P_1", field), vaxo::S_OK);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->Symbol(), "P_1");
  EXPECT_EQ(field->Set_VisibleText("Z biblioteki"), vaxo::S_OK);
  EXPECT_EQ(field->Get_VisibleText(text), vaxo::S_OK);
  EXPECT_EQ(text, "Z biblioteki");
  field.reset();
  form.reset();
  set.reset();
  main.reset();
  // Everything let go: the host's events object holds only its own reference.
  EXPECT_EQ(events->RefCount(), 1);
}

// --- print windows -----------------------------------------------------------------

const char kHostDefinition[] =
    "<root><FDEF SYMBOL=\"HOST\" VERSION=\"1\"><GRAPH><PD ID=\"1\">"
    "<R>0,0,21000,29700</R><ML ID=\"10\"><R>2000,3000,12000,3800</R></ML></PD>"
    "<FIELDSDEF><SF ID=\"100\"><S>P_1</S><GID>10</GID></SF></FIELDSDEF>"
    "</GRAPH></FDEF></root>";

// The host's events of version 1.1: a store of texts by data ID and kind, and
// the answer to a print window's close query; every call is noted, with the
// window object named in it.
class THostWindowEvents : public vaxo::TInterfacedObject<IMainEvents_v1_1> {
 public:
  bool LoadData(TOleVariant& id, TOleEnum type, TOleVariant& data) override {
    calls.push_back("load " + std::get<std::string>(id) + " " + std::to_string(type));
    data = {};
    auto it = store.find({std::get<std::string>(id), type});
    if (it != store.end()) data = it->second;
    return true;
  }
  bool SaveData(TOleVariant& id, TOleEnum type, TOleVariant& data) override {
    calls.push_back("save " + std::get<std::string>(id) + " " + std::to_string(type));
    store[{std::get<std::string>(id), type}] = data;
    return true;
  }
  vaxo::HResult DeleteData(const TOleVariant&, TOleEnum) override { return vaxo::S_OK; }
  vaxo::HResult RegisterFormDefinition(IMain_ver1_1*, const TOleVariant&) override {
    return vaxo::S_OK;
  }
  vaxo::HResult PrintWindowCloseQuery(IPrintWindow_ver1_0* window, bool& canClose) override {
    calls.push_back(std::string("close? ") + (canClose ? "yes" : "no"));
    named.push_back(IdentityOf(window));
    canClose = allowClose;
    if (duringCloseQuery) std::exchange(duringCloseQuery, nullptr)();
    return vaxo::S_OK;
  }
  vaxo::HResult PrintWindowDestroyed(IPrintWindow_ver1_0* window) override {
    calls.push_back("destroyed");
    named.push_back(IdentityOf(window));
    return vaxo::S_OK;
  }
  // The placement text of the store, decoded from its hexadecimal UTF-8.
  std::string Placement() const {
    auto it = store.find({"PrintWindow", dtt_WindowParam});
    if (it == store.end()) return {};
    return QByteArray::fromHex(QByteArray::fromStdString(std::get<std::string>(it->second)))
        .toStdString();
  }
  void SetPlacement(const std::string& text) {
    store[{"PrintWindow", dtt_WindowParam}] =
        QByteArray::fromStdString(text).toHex().toUpper().toStdString();
  }
  static void* IdentityOf(vaxo::IInterface* p) {
    void* out = nullptr;
    if (p == nullptr || p->QueryInterface(vaxo::IInterface::IID, &out) != vaxo::S_OK)
      return nullptr;
    static_cast<vaxo::IInterface*>(out)->Release();
    return out;
  }

  std::map<std::pair<std::string, TOleEnum>, TOleVariant> store;
  std::vector<std::string> calls;
  std::vector<void*> named;
  bool allowClose = true;
  std::function<void()> duringCloseQuery;
};

void* HostLibrary() {
  static void* library = dlopen((vaxo::testpaths::BinDir() + "/libVaxo2018NG.so").c_str(),
                                RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  return library;
}

template <typename Entry>
Entry HostExport(const char* name) {
  return reinterpret_cast<Entry>(dlsym(HostLibrary(), name));
}

QWidget* WidgetOf(TPrintWindowHandle handle) { return reinterpret_cast<QWidget*>(handle); }

QPushButton* ButtonOf(QWidget& window, const QString& caption) {
  for (QPushButton* b : window.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

// Runs what was left to be freed later, as the event loop would.
void FreeDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A version-1.1 main object of the library with one form in a new set.
class LibraryPrintWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(HostLibrary(), nullptr) << dlerror();
    auto entry = HostExport<TFormOrvexMainInterface_ver1_1>("FormOrvexMainInterface_ver1_1");
    ASSERT_NE(entry, nullptr);
    IMain_ver1_1* raw = nullptr;
    entry(events.get(), &raw);
    main = vaxo::IPtr<IMain_ver1_1>::Adopt(raw);
    ASSERT_TRUE(main);
    // The library's main object of 1.1 is made by this call: it keeps these events.
    vaxo::IPtr<IFeedBack> kept;
    ASSERT_EQ(main->Get_Events(kept), vaxo::S_OK);
    ASSERT_EQ(kept.get(), static_cast<IFeedBack*>(events.get()));
    main->RegisterFormsDefinitionsFromData(kHostDefinition);
    set = main->NewSetForms();
    ASSERT_TRUE(set);
    form = set->NewForm("HOST");
    ASSERT_TRUE(form);
  }
  void TearDown() override {
    window.reset();
    form.reset();
    set.reset();
    main.reset();
    FreeDeferred();
    // Nothing of the module holds the host's events any more.
    EXPECT_EQ(events->RefCount(), 1);
  }
  // A print window of 1.1 shown in Mode with the host's Parent.
  QWidget& ShowWindow(TOleEnum Mode, QWidget* Parent) {
    window = set->NewPrintWindow();
    EXPECT_EQ(window->Set_PrintTitle(std::string("PIT-37")), vaxo::S_OK);
    EXPECT_EQ(window->Set_ParentWindowHandle(reinterpret_cast<TPrintWindowHandle>(Parent)),
              vaxo::S_OK);
    EXPECT_EQ(window->Set_ShowMode(Mode), vaxo::S_OK);
    EXPECT_EQ(window->Show(), vaxo::S_OK);
    return *WidgetOf(window->WindowHandle());
  }

  vaxo::IPtr<THostWindowEvents> events = vaxo::MakeInterfaced<THostWindowEvents>();
  vaxo::IPtr<IMain_ver1_1> main;
  vaxo::IPtr<ISetForms_ver1_1> set;
  vaxo::IPtr<IForm_ver1_1> form;
  vaxo::IPtr<IPrintWindow_ver1_1> window;
};

TEST(PrintModuleLibrary, EachVersionsPrintWindowOpensOnItsSet) {
  ASSERT_NE(HostLibrary(), nullptr) << dlerror();
  const QString caption = QStringLiteral("Drukowanie, tworzenie PDF, wysyłanie e-mail: PIT-37");
  struct Row {
    const char* version;
    // Shows the window of the version and answers its handle.
    std::function<TPrintWindowHandle(IFeedBack*)> open;
  };
  // Each row keeps what it opened until its window has been looked at.
  std::vector<vaxo::IPtr<vaxo::IInterface>> held;
  const std::vector<Row> rows = {
      {"1.0",
       [&](IFeedBack* events) -> TPrintWindowHandle {
         IMain_ver1_0* raw = nullptr;
         HostExport<TFormOrvexMainInterface>("FormOrvexMainInterface")(events, &raw);
         auto main = vaxo::IPtr<IMain_ver1_0>::Adopt(raw);
         main->RegisterFormsDefinitionsFromData(kHostDefinition);
         auto set = main->NewSetForms();
         held.emplace_back(set->NewForm("HOST").get());
         auto w = set->NewPrintWindow();
         held.emplace_back(w.get());
         w->Set_PrintTitle("PIT-37");
         EXPECT_EQ(w->Show(false), vaxo::S_OK);
         return w->WindowHandle();
       }},
      {"1.1",
       [&](IFeedBack* events) -> TPrintWindowHandle {
         IMain_ver1_1* raw = nullptr;
         HostExport<TFormOrvexMainInterface_ver1_1>("FormOrvexMainInterface_ver1_1")(events, &raw);
         auto main = vaxo::IPtr<IMain_ver1_1>::Adopt(raw);
         main->RegisterFormsDefinitionsFromData(kHostDefinition);
         auto set = main->NewSetForms();
         held.emplace_back(set->NewForm("HOST").get());
         auto w = set->NewPrintWindow();
         held.emplace_back(w.get());
         w->Set_PrintTitle("PIT-37");
         EXPECT_EQ(w->Show(), vaxo::S_OK);
         return w->WindowHandle();
       }},
      {"1.2",
       [&](IFeedBack* events) -> TPrintWindowHandle {
         IMain_ver1_1* raw = nullptr;
         HostExport<TFormOrvexMainInterface_ver1_1>("FormOrvexMainInterface_ver1_1")(events, &raw);
         auto main = vaxo::IPtr<IMain_ver1_1>::Adopt(raw);
         main->RegisterFormsDefinitionsFromData(kHostDefinition);
         auto set = main->NewSetForms();
         held.emplace_back(set->NewForm("HOST").get());
         auto w = set->NewPrintWindow_ver1_2();
         held.emplace_back(w.get());
         w->Set_PrintTitle("PIT-37");
         EXPECT_EQ(w->Show(), vaxo::S_OK);
         return w->WindowHandle();
       }},
      {"1.3",
       [&](IFeedBack* events) -> TPrintWindowHandle {
         IMain_ver1_2* raw = nullptr;
         HostExport<TFormOrvexMainInterface_ver1_2>("FormOrvexMainInterface_ver1_2")(events, &raw);
         auto main = vaxo::IPtr<IMain_ver1_2>::Adopt(raw);
         main->RegisterFormsDefinitionsFromData(kHostDefinition);
         auto set = main->NewSetForms_ver1_2();
         held.emplace_back(set->NewForm("HOST").get());
         auto w = set->NewPrintWindow_ver1_3();
         held.emplace_back(w.get());
         w->Set_PrintTitle("PIT-37");
         w->SetPDFDir(u"/tmp");
         EXPECT_EQ(w->Show(), vaxo::S_OK);
         return w->WindowHandle();
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.version);
    auto events = vaxo::MakeInterfaced<THostWindowEvents>();
    QWidget* w = WidgetOf(row.open(events.get()));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->windowTitle(), caption);
    // Letting go of the window object frees its window, unreported.
    held.clear();
    FreeDeferred();
    EXPECT_EQ(events->RefCount(), 1);
    for (const std::string& call : events->calls) EXPECT_NE(call, "destroyed");
  }
}

TEST_F(LibraryPrintWindow, APlacementKeptByTheHostIsRestoredAndKeptAgain) {
  events->SetPlacement("left=40,top=30,width=900,height=700,state=0");
  QWidget& w = ShowWindow(0, nullptr);
  EXPECT_EQ(events->calls.front(), "load PrintWindow 3");
  EXPECT_EQ(w.pos(), QPoint(40, 30));
  EXPECT_EQ(w.size(), QSize(900, 700));
  // The user moves and sizes it and accepts the settings.
  w.move(55, 66);
  w.resize(910, 710);
  QPushButton* accept = ButtonOf(w, QStringLiteral("Akceptuj"));
  ASSERT_NE(accept, nullptr);
  accept->click();
  EXPECT_EQ(events->Placement(), "left=55,top=66,width=910,height=710,state=0");
  window.reset();

  // A maximised window opens maximised.
  events->SetPlacement("left=1,top=2,width=3,height=4,state=2");
  QWidget& maximised = ShowWindow(0, nullptr);
  EXPECT_TRUE(maximised.windowState() & Qt::WindowMaximized);
}

TEST_F(LibraryPrintWindow, AChildWindowSitsInsideTheHostAtItsCornerAndKeepsNoPlacement) {
  QWidget host;
  host.resize(1200, 900);
  host.show();
  QWidget& w = ShowWindow(2, &host);
  EXPECT_EQ(w.parentWidget(), &host);
  EXPECT_FALSE(w.isWindow());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.pos(), QPoint(0, 0));
  events->calls.clear();
  QPushButton* accept = ButtonOf(w, QStringLiteral("Akceptuj"));
  ASSERT_NE(accept, nullptr);
  accept->click();
  for (const std::string& call : events->calls) EXPECT_NE(call, "save PrintWindow 3");
  EXPECT_TRUE(events->Placement().empty());
  // "Zamknij" closes the print window, not the host's.
  QPushButton* close = ButtonOf(w, QStringLiteral("Zamknij"));
  ASSERT_NE(close, nullptr);
  events->calls.clear();
  close->click();
  FreeDeferred();
  EXPECT_TRUE(host.isVisible());
  EXPECT_TRUE(host.findChildren<QDialog*>().isEmpty());
  EXPECT_EQ(events->calls, (std::vector<std::string>{"close? yes", "destroyed"}));
}

TEST_F(LibraryPrintWindow, WithoutAParentTheChildModeIsAWindowOfItsOwn) {
  QWidget& w = ShowWindow(2, nullptr);
  TOleEnum mode = -1;
  ASSERT_EQ(window->Get_ShowMode(mode), vaxo::S_OK);
  EXPECT_EQ(mode, 0);
  EXPECT_TRUE(w.isWindow());
  EXPECT_EQ(w.parentWidget(), nullptr);
}

TEST_F(LibraryPrintWindow, AnMdiHostGetsTheWindowAsASubWindow) {
  QMainWindow host;
  auto* area = new QMdiArea;
  host.setCentralWidget(area);
  host.show();
  QWidget& w = ShowWindow(3, &host);
  ASSERT_EQ(area->subWindowList().size(), 1);
  QMdiSubWindow* sub = area->subWindowList().front();
  EXPECT_EQ(sub->widget(), &w);
  EXPECT_TRUE(sub->isVisible());
  // The user closes the sub-window: the host is asked, and the sub-window
  // goes with the print window.
  events->calls.clear();
  EXPECT_TRUE(sub->close());
  EXPECT_EQ(events->calls, std::vector<std::string>{"close? yes"});
  FreeDeferred();
  FreeDeferred();
  EXPECT_TRUE(area->subWindowList().isEmpty());
  EXPECT_EQ(events->calls.back(), "destroyed");
}

TEST_F(LibraryPrintWindow, TheHostAnswersWhetherTheWindowMayClose) {
  QWidget& w = ShowWindow(0, nullptr);
  void* self = THostWindowEvents::IdentityOf(window.get());
  events->calls.clear();
  events->allowClose = false;
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(events->calls, std::vector<std::string>{"close? yes"});

  // Allowed: the window goes, and the object lives on until it has, even
  // with the host's last reference let go once the window is closing.
  events->allowClose = true;
  EXPECT_TRUE(w.close());
  EXPECT_EQ(events->calls, (std::vector<std::string>{"close? yes", "close? yes"}));
  window.reset();
  FreeDeferred();
  EXPECT_EQ(events->calls, (std::vector<std::string>{"close? yes", "close? yes", "destroyed"}));
  EXPECT_EQ(events->named, (std::vector<void*>{self, self, self}));
}

TEST_F(LibraryPrintWindow, TheHostMayLetGoOfTheObjectWhileItRefusesTheClose) {
  QPointer<QWidget> w(&ShowWindow(0, nullptr));
  events->allowClose = false;
  events->duringCloseQuery = [this] { window.reset(); };
  events->calls.clear();
  // The object goes with the host's last reference once the answer is in;
  // its window, being in the middle of its own close, a moment later.
  EXPECT_FALSE(w->close());
  EXPECT_FALSE(window);
  FreeDeferred();
  EXPECT_TRUE(w.isNull());
  // The object freed its window itself: that is not reported.
  EXPECT_EQ(events->calls, std::vector<std::string>{"close? yes"});
}

}  // namespace print_module_library_test
}  // namespace app

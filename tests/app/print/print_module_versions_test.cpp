// A host loads the program's library file and asks for each version of the
// print module through its own entry point: every version answers its own
// members, refuses the interfaces of versions it is not, keeps its events
// as its entry point says, and names itself when it asks for a definition.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/print/print_module_interfaces_ver1_1.h"
#include "support/test_paths.h"

namespace app {
namespace print_module_versions_test {

const std::string kDefinition =
    "<root><FDEF SYMBOL=\"HOST\" VERSION=\"1\"><GRAPH><PD ID=\"1\">"
    "<R>0,0,21000,29700</R><ML ID=\"10\"><R>2000,3000,12000,3800</R></ML></PD>"
    "<FIELDSDEF><SF ID=\"100\"><S>P_1</S><GID>10</GID></SF></FIELDSDEF>"
    "</GRAPH></FDEF></root>";

class THostEvents : public vaxo::TInterfacedObject<IFeedBack> {
 public:
  bool LoadData(TOleVariant&, TOleEnum, TOleVariant& data) override {
    data = {};
    return true;
  }
  bool SaveData(TOleVariant&, TOleEnum, TOleVariant&) override { return true; }
  vaxo::HResult DeleteData(const TOleVariant&, TOleEnum) override { return vaxo::S_OK; }
  vaxo::HResult RegisterFormDefinition(IMain_ver1_1* main, const TOleVariant&) override {
    asked.push_back(main);
    return vaxo::S_OK;
  }
  std::vector<IMain_ver1_1*> asked;
};

// The library, kept loaded: its objects live until the process ends.
void* Library() {
  static void* library =
      dlopen((vaxo::testpaths::BinDir() + "/libVaxo2018NG.so").c_str(), RTLD_NOW | RTLD_NODELETE);
  return library;
}

template <typename Entry>
Entry Export(const char* name) {
  return reinterpret_cast<Entry>(dlsym(Library(), name));
}

template <typename I, typename Entry>
vaxo::IPtr<I> Call(Entry entry, IFeedBack* events) {
  I* raw = nullptr;
  entry(events, &raw);
  return vaxo::IPtr<I>::Adopt(raw);
}

// The object behind an interface, as its IInterface identity.
template <typename P>
void* Identity(const P& p) {
  return p.template As<vaxo::IInterface>().get();
}

class PrintModuleVersions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(Library(), nullptr) << dlerror();
    entry10 = Export<TFormOrvexMainInterface>("FormOrvexMainInterface");
    entry11 = Export<TFormOrvexMainInterface_ver1_1>("FormOrvexMainInterface_ver1_1");
    entry12 = Export<TFormOrvexMainInterface_ver1_2>("FormOrvexMainInterface_ver1_2");
    ASSERT_NE(entry10, nullptr);
    ASSERT_NE(entry11, nullptr);
    ASSERT_NE(entry12, nullptr);
  }

  TFormOrvexMainInterface entry10 = nullptr;
  TFormOrvexMainInterface_ver1_1 entry11 = nullptr;
  TFormOrvexMainInterface_ver1_2 entry12 = nullptr;
  vaxo::IPtr<THostEvents> first = vaxo::MakeInterfaced<THostEvents>();
  vaxo::IPtr<THostEvents> second = vaxo::MakeInterfaced<THostEvents>();
};

TEST_F(PrintModuleVersions, AVersionThatIsNotOfferedHasNoEntryPoint) {
  EXPECT_EQ(dlsym(Library(), "FormOrvexMainInterface_ver1_3"), nullptr);
  EXPECT_EQ(dlsym(Library(), "FormOrvexMainInterface_ver2_0"), nullptr);
}

TEST_F(PrintModuleVersions, VersionOneZeroRefusesTheInterfacesOfOneOne) {
  auto main = Call<IMain_ver1_0>(entry10, first.get());
  ASSERT_TRUE(main);
  EXPECT_FALSE(main.As<IMain_ver1_1>());
  auto set = main->NewSetForms();
  ASSERT_TRUE(set);
  EXPECT_FALSE(set.As<ISetForms_ver1_1>());
  EXPECT_EQ(main->RegisterFormsDefinitionsFromData(kDefinition), 1);
  auto form = set->NewForm("HOST");
  ASSERT_TRUE(form);
  EXPECT_FALSE(form.As<IForm_ver1_1>());
  vaxo::IPtr<IField_ver1_0> field;
  ASSERT_EQ(form->Get_Field("P_1", field), vaxo::S_OK);
  EXPECT_FALSE(field.As<IField_ver1_1>());
  EXPECT_FALSE(set->NewPrintWindow().As<IPrintWindow_ver1_1>());
}

TEST_F(PrintModuleVersions, VersionOneOneAnswersItsMembersAndKeepsItsFirstEvents) {
  auto main = Call<IMain_ver1_1>(entry11, first.get());
  ASSERT_TRUE(main);
  // A second call gives the same object, which keeps the first events.
  auto again = Call<IMain_ver1_1>(entry11, second.get());
  EXPECT_EQ(again.get(), main.get());
  vaxo::IPtr<IFeedBack> events;
  ASSERT_EQ(main->Get_Events(events), vaxo::S_OK);
  EXPECT_EQ(events.get(), static_cast<IFeedBack*>(first.get()));
  // Not the entry point of 1.0's object, but one itself as well.
  auto main10 = Call<IMain_ver1_0>(entry10, second.get());
  EXPECT_NE(Identity(main10), Identity(main));
  EXPECT_TRUE(main.As<IMain_ver1_0>());

  EXPECT_EQ(main->RegisterFormsDefinitionsFromData(kDefinition), 1);
  EXPECT_EQ(main->FormDefinitionCount(), 1);
  vaxo::IPtr<ISetForms_ver1_1> set = main->NewSetForms();
  ASSERT_TRUE(set);
  EXPECT_FALSE(set.As<ISetForms_ver1_2>());
  vaxo::IPtr<IForm_ver1_1> form = set->NewForm("host");
  ASSERT_TRUE(form);
  vaxo::IPtr<ISetForms_ver1_1> formsSet;
  ASSERT_EQ(form->Get_MainSetForms(formsSet), vaxo::S_OK);
  EXPECT_EQ(Identity(formsSet), Identity(set));

  // Slot 14 gives fields of 1.1 that name their form; slot 12 still of 1.0.
  vaxo::IPtr<IField_ver1_1> field;
  ASSERT_EQ(form->Get_Field("P_1", field), vaxo::S_OK);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->Set_VisibleText("Jeden jeden"), vaxo::S_OK);
  vaxo::IPtr<IForm_ver1_1> fieldsForm;
  ASSERT_EQ(field->Get_MainForm(fieldsForm), vaxo::S_OK);
  EXPECT_EQ(Identity(fieldsForm), Identity(form));
  vaxo::IPtr<IField_ver1_0> old;
  ASSERT_EQ(static_cast<IForm_ver1_0&>(*form).Get_Field("P_1", old), vaxo::S_OK);
  EXPECT_FALSE(old.As<IField_ver1_1>());
  std::string text;
  EXPECT_EQ(old->Get_VisibleText(text), vaxo::S_OK);
  EXPECT_EQ(text, "Jeden jeden");

  // Print windows: 1.1 from slot 8, 1.2 from slot 9, none of 1.3.
  vaxo::IPtr<IPrintWindow_ver1_1> window = set->NewPrintWindow();
  ASSERT_TRUE(window);
  EXPECT_FALSE(window.As<IPrintWindow_ver1_2>());
  EXPECT_TRUE(window.As<IPrintWindow_ver1_0>());
  vaxo::IPtr<IPrintWindow_ver1_2> window12 = set->NewPrintWindow_ver1_2();
  ASSERT_TRUE(window12);
  EXPECT_FALSE(window12.As<IPrintWindow_ver1_3>());
  // A show mode without a parent window reads as a plain window.
  EXPECT_EQ(window->Set_ShowMode(2), vaxo::S_OK);
  TOleEnum mode = -1;
  EXPECT_EQ(window->Get_ShowMode(mode), vaxo::S_OK);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(window->Set_ParentWindowHandle(1), vaxo::S_OK);
  EXPECT_EQ(window->Get_ShowMode(mode), vaxo::S_OK);
  EXPECT_EQ(mode, 2);
  bool cancel = false;
  EXPECT_EQ(window->Get_IsCancel(cancel), vaxo::S_OK);
  EXPECT_TRUE(cancel);
  // Before the window exists a chosen form is held, and read as none.
  EXPECT_EQ(window12->Set_Selectedform(form.get()), vaxo::S_OK);
  vaxo::IPtr<IForm_ver1_1> chosen;
  EXPECT_EQ(window12->Get_Selectedform(chosen), vaxo::S_OK);
  EXPECT_FALSE(chosen);
}

TEST_F(PrintModuleVersions, VersionOneTwoIsAnObjectOfItsOwnWithSetsOfOneTwo) {
  auto main = Call<IMain_ver1_2>(entry12, first.get());
  ASSERT_TRUE(main);
  auto main11 = Call<IMain_ver1_1>(entry11, second.get());
  EXPECT_NE(Identity(main11), Identity(vaxo::IPtr<IMain_ver1_1>(main.get())));
  auto again = Call<IMain_ver1_2>(entry12, second.get());
  EXPECT_EQ(again.get(), main.get());
  vaxo::IPtr<IFeedBack> events;
  ASSERT_EQ(main->Get_Events(events), vaxo::S_OK);
  EXPECT_EQ(events.get(), static_cast<IFeedBack*>(first.get()));

  // The inherited member still makes sets of 1.1.
  EXPECT_FALSE(main->NewSetForms().As<ISetForms_ver1_2>());
  vaxo::IPtr<ISetForms_ver1_2> set = main->NewSetForms_ver1_2();
  ASSERT_TRUE(set);
  EXPECT_TRUE(set.As<ISetForms_ver1_1>());
  vaxo::IPtr<IPrintWindow_ver1_3> window = set->NewPrintWindow_ver1_3();
  ASSERT_TRUE(window);
  window->SetPDFDir(u"/tmp/wydruki");
  EXPECT_EQ(window->PDFDir(), u"/tmp/wydruki");
  EXPECT_TRUE(window.As<IPrintWindow_ver1_2>());
}

TEST_F(PrintModuleVersions, EachSetNamesItsVersionsMainObjectWhenItAsksForADefinition) {
  auto main11 = Call<IMain_ver1_1>(entry11, first.get());
  auto main12 = Call<IMain_ver1_2>(entry12, second.get());
  ASSERT_TRUE(main11);
  ASSERT_TRUE(main12);
  EXPECT_FALSE(main11->NewSetForms()->NewForm("BRAK"));
  ASSERT_EQ(first->asked.size(), 1u);
  EXPECT_EQ(first->asked[0], main11.get());
  EXPECT_FALSE(main12->NewSetForms_ver1_2()->NewForm("BRAK"));
  ASSERT_EQ(second->asked.size(), 1u);
  EXPECT_EQ(second->asked[0], static_cast<IMain_ver1_1*>(main12.get()));
  // A set of 1.0 names the main object of 1.1 while there is one...
  auto events10 = vaxo::MakeInterfaced<THostEvents>();
  auto main10 = Call<IMain_ver1_0>(entry10, events10.get());
  EXPECT_FALSE(main10->NewSetForms()->NewForm("BRAK"));
  ASSERT_EQ(events10->asked.size(), 1u);
  EXPECT_EQ(events10->asked[0], main11.get());
  // ...and none once it is gone.
  main11.reset();
  EXPECT_FALSE(main10->NewSetForms()->NewForm("BRAK"));
  ASSERT_EQ(events10->asked.size(), 2u);
  EXPECT_EQ(events10->asked[1], nullptr);
}

TEST_F(PrintModuleVersions, AfterTheLastReferenceEachEntryPointMakesANewObject) {
  for (int round = 0; round < 2; ++round) {
    auto events = vaxo::MakeInterfaced<THostEvents>();
    auto main11 = Call<IMain_ver1_1>(entry11, events.get());
    auto main12 = Call<IMain_ver1_2>(entry12, events.get());
    // Each new object takes the events of the call that made it.
    vaxo::IPtr<IFeedBack> kept;
    ASSERT_EQ(main11->Get_Events(kept), vaxo::S_OK);
    EXPECT_EQ(kept.get(), static_cast<IFeedBack*>(events.get()));
    ASSERT_EQ(main12->Get_Events(kept), vaxo::S_OK);
    EXPECT_EQ(kept.get(), static_cast<IFeedBack*>(events.get()));
    kept.reset();
    // A form held alone keeps its set and main object alive.
    EXPECT_EQ(main11->RegisterFormsDefinitionsFromData(kDefinition), 1);
    vaxo::IPtr<IForm_ver1_1> form = main11->NewSetForms()->NewForm("HOST");
    ASSERT_TRUE(form);
    main11.reset();
    main12.reset();
    vaxo::IPtr<ISetForms_ver1_1> set;
    ASSERT_EQ(form->Get_MainSetForms(set), vaxo::S_OK);
    EXPECT_TRUE(set);
    set.reset();
    form.reset();
    // Everything let go: the events object holds only the test's reference.
    EXPECT_EQ(events->RefCount(), 1);
  }
}

}  // namespace print_module_versions_test
}  // namespace app

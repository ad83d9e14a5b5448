// A host loads the program's library file and prints nothing but talks to
// the print module through the exported entry point alone: registering a
// definition, a set with a form and a field, all through the interfaces.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "app/print/own_print_module.h"
#include "app/print/print_module_interfaces.h"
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

}  // namespace print_module_library_test
}  // namespace app

// The print window of the print module: its caption with the client's
// title, the default action carried to the frame (an unknown one leaves
// it), and the frame's stored texts passed to the client's events with
// their kinds, a refused delete being an error.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <stdexcept>

#include "app/framework/util/dialog_service.h"
#include "app/print/form_print_window.h"
#include "app/print/own_print_module.h"

namespace app {
namespace print_window_test {

const char kOne[] =
    "<root><FDEF SYMBOL=\"a\" VERSION=\"1\"><GRAPH><PD ID=\"1\"><R>0,0,21000,29700</R>"
    "<ML ID=\"10\"><R>2000,3000,12000,3800</R><MXL>1</MXL></ML></PD>"
    "<FIELDSDEF><SF ID=\"100\"><S>P_1</S><GID>10</GID></SF></FIELDSDEF></GRAPH></FDEF></root>";

class TStoreFeedBack : public vaxo::TInterfacedObject<IFeedBack> {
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
  vaxo::HResult DeleteData(const TOleVariant& id, TOleEnum type) override {
    calls.push_back("delete " + std::get<std::string>(id) + " " + std::to_string(type));
    if (refuseDelete) return E_FAIL;
    store.erase({std::get<std::string>(id), type});
    return vaxo::S_OK;
  }
  vaxo::HResult RegisterFormDefinition(IMain_ver1_1*, const TOleVariant&) override {
    return vaxo::S_OK;
  }
  std::map<std::pair<std::string, TOleEnum>, TOleVariant> store;
  std::vector<std::string> calls;
  bool refuseDelete = false;
};

class PrintWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events = vaxo::MakeInterfaced<TStoreFeedBack>();
    IMain_ver1_0* raw = nullptr;
    FormOrvexMainInterface(events.get(), &raw);
    main = vaxo::IPtr<IMain_ver1_0>::Adopt(raw);
    ASSERT_TRUE(main);
    main->RegisterFormsDefinitionsFromData(kOne);
    set = main->NewSetForms();
    ASSERT_TRUE(set);
    form = set->NewForm("a");
    ASSERT_TRUE(form);
    window = set->NewPrintWindow();
    ASSERT_TRUE(window);
  }
  void TearDown() override {
    window.reset();
    form.reset();
    set.reset();
    main.reset();
  }
  TFormPrintWindow& Window() {
    return *reinterpret_cast<TFormPrintWindow*>(window->WindowHandle());
  }

  TScopedScriptedDialogs dialogs;
  vaxo::IPtr<TStoreFeedBack> events;
  vaxo::IPtr<IMain_ver1_0> main;
  vaxo::IPtr<ISetForms_ver1_0> set;
  vaxo::IPtr<IForm_ver1_0> form;
  vaxo::IPtr<IPrintWindow_ver1_0> window;
};

TEST_F(PrintWindowTest, TheTitleGivenBeforeTheWindowIsMadeJoinsTheDesignedCaption) {
  ASSERT_EQ(window->Set_PrintTitle(std::string("Zeznanie PIT-37")), vaxo::S_OK);
  TFormPrintWindow& w = Window();
  EXPECT_EQ(w.windowTitle(), "Drukowanie, tworzenie PDF, wysyłanie e-mail: Zeznanie PIT-37");
  EXPECT_EQ(w.PrintTitle(), "Zeznanie PIT-37");
  EXPECT_EQ(w.Frame().PrintTitle(), "Zeznanie PIT-37");
  // Written while the window exists.
  ASSERT_EQ(window->Set_PrintTitle(std::string("Druga")), vaxo::S_OK);
  EXPECT_EQ(w.windowTitle(), "Drukowanie, tworzenie PDF, wysyłanie e-mail: Druga");
  std::string title;
  window->Get_PrintTitle(title);
  EXPECT_EQ(title, "Druga");
  EXPECT_GE(w.Frame().minimumWidth(), 695);
  EXPECT_GE(w.Frame().minimumHeight(), 538);
}

TEST_F(PrintWindowTest, AnUnknownDefaultActionLeavesTheFramesAction) {
  ASSERT_EQ(window->Set_DefaultAction(dpa_CreatePDF), vaxo::S_OK);
  TFormPrintWindow& w = Window();
  EXPECT_EQ(w.Frame().DefaultPrintAction(), dpa_CreatePDF);
  ASSERT_EQ(window->Set_DefaultAction(7), vaxo::S_OK);
  EXPECT_EQ(w.Frame().DefaultPrintAction(), dpa_CreatePDF);
  TOleEnum value = 0;
  window->Get_DefaultAction(value);
  EXPECT_EQ(value, 7) << "the object keeps what the client wrote";
  ASSERT_EQ(window->Set_DefaultAction(dpa_CreatePDFAndEmail), vaxo::S_OK);
  EXPECT_EQ(w.Frame().DefaultPrintAction(), dpa_CreatePDFAndEmail);
  // Until a print or PDF run starts the window reads as cancelled.
  EXPECT_TRUE(w.IsCancel());
}

TEST_F(PrintWindowTest, StoredTextsReachTheClientWithTheirKinds) {
  TFormPrintWindow& w = Window();
  events->calls.clear();
  QByteArray data("414243");
  w.DataTransfer(QStringLiteral("ProfileList"), data, dtt_PrinterProfile, dta_Save);
  data = "31";
  w.DataTransfer(QStringLiteral("PrintWindow"), data, dtt_WindowParam, dta_Save);
  QByteArray back;
  w.DataTransfer(QStringLiteral("ProfileList"), back, dtt_PrinterProfile, dta_Load);
  EXPECT_EQ(back, "414243");
  w.DataTransfer(QStringLiteral("PrintWindow"), back, dtt_WindowParam, dta_Load);
  EXPECT_EQ(back, "31");
  // A kind the client does not know goes as the first kind.
  data = "FF";
  w.DataTransfer(QStringLiteral("X"), data, static_cast<TDataTransferType>(9), dta_Save);
  w.DataTransfer(QStringLiteral("PrintWindow"), back, dtt_WindowParam, dta_Delete);
  w.DataTransfer(QStringLiteral("PrintWindow"), back, dtt_WindowParam, dta_Load);
  EXPECT_TRUE(back.isEmpty()) << "nothing stored any more";
  EXPECT_EQ(events->calls,
            (std::vector<std::string>{"save ProfileList 0", "save PrintWindow 3",
                                      "load ProfileList 0", "load PrintWindow 3", "save X 0",
                                      "delete PrintWindow 3", "load PrintWindow 3"}));
  events->refuseDelete = true;
  EXPECT_THROW(w.DataTransfer(QStringLiteral("ProfileList"), back, dtt_PrinterProfile, dta_Delete),
               std::runtime_error);
}

TEST_F(PrintWindowTest, WithoutEventsNothingIsLoadedOrStored) {
  TFormPrintWindow& w = Window();
  w.SetEvents(nullptr);
  events->calls.clear();
  QByteArray data("AB");
  w.DataTransfer(QStringLiteral("ProfileList"), data, dtt_PrinterProfile, dta_Save);
  w.DataTransfer(QStringLiteral("ProfileList"), data, dtt_PrinterProfile, dta_Delete);
  EXPECT_TRUE(events->calls.empty());
  EXPECT_EQ(data, "AB");
}

}  // namespace print_window_test
}  // namespace app

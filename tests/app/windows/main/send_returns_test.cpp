// Sending the returns of the main window to the stand-in of the e-filing
// component: the command, and what the window keeps of the results.
#include "app/windows/main/e_filing/send_returns.h"

#include <QAction>
#include <QFileInfo>
#include <memory>
#include <string>

#include "../document/formul_window_fixture.h"
#include "app/document/fields/formul_field.h"
#include "app/modules/forms/generated_sub_fields.h"
#include "app/windows/main/new_return.h"
#include "ext/eformorvex/eformorvex_standin.h"
#include "main_window_fixture.h"
#include "shared/module_loader.h"

namespace app::main_window_test {
namespace {

class SendReturnsTest : public LibraryMainWindowTest {
 protected:
  void SetUp() override {
    LibraryMainWindowTest::SetUp();
    component_ = std::make_unique<vaxo::Module>(vaxo::testpaths::BinDir() + "/eFormOrvexLib.so");
    ASSERT_TRUE(component_->Loaded()) << component_->LastError();
    component_->Bind("EFormStandInReset", reset_);
    component_->Bind("EFormStandInSetAnswer", answer_);
    component_->Bind("EFormStandInSetWizardResult", wizard_);
    component_->Bind("EFormStandInReceived", received_);
    ASSERT_TRUE(reset_ && answer_ && wizard_ && received_);
    reset_();
    SetNewReturnWizard([](TForm_PITWindow&, TNewReturnChoice& choice) {
      choice.Documents = {
          {QStringLiteral("PIT37_25"), QStringLiteral("PIT37_25"), {}},
          {QStringLiteral("PITO_Z1"), QStringLiteral("PITO_23"), {QStringLiteral("PIT37_25")}}};
      return true;
    });
  }
  void TearDown() override {
    if (reset_) reset_();
    component_.reset();
    LibraryMainWindowTest::TearDown();
  }
  void Type(TFormulData* form, const char* symbol, const QString& text) {
    TFormulField* f = form->GetField_(QString::fromLatin1(symbol), QString());
    ASSERT_NE(f, nullptr) << symbol;
    f->SetValue(text);
    Frame().FormulCalcManager1().CalcAll(f, false, true, nullptr, false, false);
  }
  void Send() {
    QAction* command = window->findChild<QAction*>(QStringLiteral("m_DataToUS"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QStringLiteral("Zeznania do Urzędu"));
    command->trigger();
  }
  static QString Status(TFormulData* form) {
    const TFormulField* f = form->GetField_(QStringLiteral("eDeklaracje_Status"), QString());
    return f != nullptr ? f->Value().toString() : QStringLiteral("<brak>");
  }
  std::string Received() {
    std::string data;
    received_(&data, nullptr);
    return data;
  }

  std::unique_ptr<vaxo::Module> component_;
  EFormStandInResetFunc reset_ = nullptr;
  EFormStandInSetAnswerFunc answer_ = nullptr;
  EFormStandInSetWizardResultFunc wizard_ = nullptr;
  EFormStandInReceivedFunc received_ = nullptr;
};

TEST_F(SendReturnsTest, TheResultIsStoredWithTheReturnAndReadBackFromItsFile) {
  ASSERT_TRUE(window->NewFunction());
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  TFormulData* pit37 = Frame().Formuls()[0];
  Type(pit37, "11", QStringLiteral("Źrebiec"));
  Type(pit37, "12", QStringLiteral("Łukasz"));
  Type(pit37, "35", QStringLiteral("52000"));
  const QString result = QStringLiteral("Type=1\r\nStates=300,200\r\nIdRefs=a1,b2\r\nzip=0");
  answer_("1", result.toStdString().c_str());
  // The unsaved return is saved first: the question, then the name.
  dialogs_->Answer(IDOK);
  answers.push_back({QStringLiteral("Wysłane"), false});
  Send();

  const std::string data = Received();
  EXPECT_NE(data.find("[Form_1]"), std::string::npos);
  EXPECT_NE(data.find("[Form_1_1]"), std::string::npos);
  EXPECT_NE(data.find("MDID=1"), std::string::npos);
  EXPECT_NE(data.find("\r\np11=Źrebiec\r\n"), std::string::npos);
  EXPECT_NE(data.find("\r\np35=52000\r\n"), std::string::npos);
  EXPECT_NE(data.find("Count=2"), std::string::npos);
  EXPECT_EQ(Status(pit37), result);
  EXPECT_EQ(Status(Frame().Formuls()[1]), QStringLiteral("<brak>"));

  // Saved with the return: it comes back with the file.
  const QString file = InDocs(QStringLiteral("Wysłane.VAXO2018NG"));
  ASSERT_TRUE(QFileInfo(file).isFile());
  Frame().menu_CloseAllDocClick();
  ASSERT_TRUE(Frame().Formuls().empty());
  window->LoadFormul(file);
  ASSERT_FALSE(Frame().Formuls().empty());
  EXPECT_EQ(Status(Frame().Formuls()[0]), result);
}

TEST_F(SendReturnsTest, ARefusedSendingStoresNoAcceptedStatus) {
  ASSERT_TRUE(window->NewFunction());
  TFormulData* pit37 = Frame().Formuls()[0];
  Type(pit37, "35", QStringLiteral("41000"));
  dialogs_->Answer(IDOK);
  answers.push_back({QStringLiteral("Odrzucone"), false});
  wizard_(0);
  Send();
  // Nothing answered for the form: nothing is stored.
  EXPECT_EQ(Status(pit37), QStringLiteral("<brak>"));
  EXPECT_FALSE(Received().empty());
}

}  // namespace
}  // namespace app::main_window_test

// The main window's feedback to the print module: where a form's print
// definition is taken from, and how its text is handed over.
#include "app/windows/main/print_feedback.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/print/print_module_binding.h"
#include "shared/codepage1250.h"
#include "support/controls_test_fixture.h"

namespace app {
namespace {

// The tests put definition files in a scratch folder, ask TVaxoFeedBack to register a form by its
// symbol, and look at what reached the print module and what the user was shown. A fake main
// object takes the module's place and records by which call the definition came: as a file name or
// as text. It reaches the code through an entry function that reads a static pointer, so the
// fixture must set that pointer before it installs the entry, and takes both down again after each
// test. The dialog service is swapped as well, so messages are collected instead of opening.
class TFeedBackFakeMain : public TDispatchObject<IMain_ver1_0> {
 public:
  vaxo::IPtr<ISetForms_ver1_0> NewSetForms() override { return {}; }
  std::int32_t RegisterFormsDefinitionsFromFile(const std::string& FileName) override {
    files.push_back(FileName);
    return answer;
  }
  std::int32_t RegisterFormsDefinitionsFromData(const std::string& Data) override {
    texts.push_back(Data);
    return answer;
  }
  std::int32_t FormDefinitionCount() override { return 0; }
  vaxo::HResult Get_FormDefinitionSymbols(std::int32_t, const char16_t*& v) override {
    // The comma assigns the out-parameter first and then yields S_OK as the result.
    return v = u"", vaxo::S_OK;
  }
  vaxo::HResult Get_ApplicationHandle(TPrintWindowHandle& v) override { return v = 0, vaxo::S_OK; }
  vaxo::HResult Set_ApplicationHandle(TPrintWindowHandle) override { return vaxo::S_OK; }
  vaxo::HResult Get_FormsFooter(vaxo::IPtr<IFormsFooter>& v) override {
    return v.reset(), vaxo::S_OK;
  }
  std::vector<std::string> files, texts;
  std::int32_t answer = 1;
};

struct TFeedBackFakeEntry {
  // Static because the entry is a plain function with no object to carry the fake.
  static inline TFeedBackFakeMain* main = nullptr;
  static void Entry(IFeedBack*, IMain_ver1_0** m) {
    *m = main;
    // The caller gets a reference of its own; the fixture's stays in fake_.
    if (main) main->AddRef();
  }
};

class VaxoFeedBackTest : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    fake_ = vaxo::MakeInterfaced<TFeedBackFakeMain>();
    TFeedBackFakeEntry::main = fake_.get();
    SetPrintModuleEntry(&TFeedBackFakeEntry::Entry);
    ASSERT_TRUE(GetPrintModuleMain());
    auto scripted = std::make_unique<TScriptedDialogService>();
    // The raw pointer is taken before the move, which leaves scripted empty.
    dialogs_ = scripted.get();
    previous_ = SetDialogService(std::move(scripted));
  }
  void TearDown() override {
    // The scripted service is given up here, so dialogs_ must not be used afterwards.
    SetDialogService(std::move(previous_));
    SetPrintModuleEntry(nullptr);
    TFeedBackFakeEntry::main = nullptr;
    fake_.reset();
    ControlsTest::TearDown();
  }
  // The file is opened without text mode, so the bytes and their line ends land as given; f closes
  // on return, before Register looks for the file.
  void Write(const QString& name, const QByteArray& bytes) {
    QFile f(dir_.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  vaxo::HResult Register(const std::string& symbol) {
    vaxo::IPtr<TVaxoFeedBack> feedBack = vaxo::MakeInterfaced<TVaxoFeedBack>(dir_.path());
    return feedBack->RegisterFormDefinition(TOleVariant(symbol));
  }

  QTemporaryDir dir_;
  vaxo::IPtr<TFeedBackFakeMain> fake_;
  TScriptedDialogService* dialogs_ = nullptr;
  std::unique_ptr<TDialogService> previous_;
};

TEST_F(VaxoFeedBackTest, AContainerBesideTheProgramGoesBeforeALayoutFile) {
  Write(QStringLiteral("P28_21.k3v"), "K3V");
  Write(QStringLiteral("P28_21.PLEXO2"), "<ROOT></ROOT>");
  EXPECT_EQ(Register("P28_21"), vaxo::S_OK);
  EXPECT_EQ(fake_->files,
            std::vector<std::string>{QDir(dir_.path()).filePath("P28_21.k3v").toStdString()});
  EXPECT_TRUE(fake_->texts.empty());
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
}

// The blank lines before the declaration and the line break after it go too: the text handed over
// starts at <ROOT>.
TEST_F(VaxoFeedBackTest, AUtf8LayoutLosesItsDeclarationAndIsReadAsUtf8) {
  Write(QStringLiteral("PIT37_25.PLEXO2"),
        "\r\n  \r\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT><T>Źródło ąę</T></ROOT>");
  EXPECT_EQ(Register("PIT37_25"), vaxo::S_OK);
  ASSERT_EQ(fake_->texts.size(), 1u);
  EXPECT_EQ(fake_->texts[0], "<ROOT><T>Źródło ąę</T></ROOT>");
}

// Dropping the whole first line would take the opening <ROOT> with it. The line break inside the
// root stays.
TEST_F(VaxoFeedBackTest, ADeclarationSharingItsLineWithTheRootLosesOnlyItself) {
  Write(QStringLiteral("PITO_23.PLEXO2"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><ROOT>\r\n<T>Łódź</T></ROOT>");
  EXPECT_EQ(Register("PITO_23"), vaxo::S_OK);
  ASSERT_EQ(fake_->texts.size(), 1u);
  EXPECT_EQ(fake_->texts[0], "<ROOT>\r\n<T>Łódź</T></ROOT>");
}

// With no declaration the bytes count as code page 1250: ś is one byte in the file and two in the
// UTF-8 text expected.
TEST_F(VaxoFeedBackTest, ALayoutInTheCodePageIsHandedOverWhole) {
  Write(QStringLiteral("PITD_27.PLEXO2"),
        QByteArray::fromStdString(vaxo::Utf8ToCp1250("<ROOT><T>Ulga mieszkaniowa – ś</T></ROOT>")));
  EXPECT_EQ(Register("PITD_27"), vaxo::S_OK);
  ASSERT_EQ(fake_->texts.size(), 1u);
  EXPECT_EQ(fake_->texts[0], "<ROOT><T>Ulga mieszkaniowa – ś</T></ROOT>");
}

TEST_F(VaxoFeedBackTest, AMissingOrRefusedDefinitionIsToldToTheUser) {
  EXPECT_EQ(Register("XYZ_1"), vaxo::S_OK);
  Write(QStringLiteral("PIT36_26.PLEXO2"), "<ROOT></ROOT>");
  // From here the fake answers 0, so a definition that was found is refused.
  fake_->answer = 0;
  // The call still returns S_OK; the failure shows only in the box.
  EXPECT_EQ(Register("PIT36_26"), vaxo::S_OK);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 2u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Definicja wydruku formularza o symbolu XYZ_1 w tej wersji programu "
                           "jest niedostępna! Proszę o sprawdzenie czy jest nowsza wersja "
                           "programu."));
  EXPECT_TRUE(dialogs_->ShownBoxes()[1].text.contains(QStringLiteral("PIT36_26")));
}

}  // namespace
}  // namespace app

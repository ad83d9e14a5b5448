#pragma once
// The document window's test fixtures: a frame without a screen over the
// program's generated projects; with the calculation library bound; and
// with the saved-return file and the window's menu commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/document/data/formul_data.h"
#include "app/document/errors/err_list.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/document/fields/formul_field.h"
#include "app/document/lists/formul_data_list.h"
#include "app/document/source/source_element.h"
#include "app/document/utils/form_folders.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/modules/forms/generated_sub_fields.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/forms/skala/scale_return_module.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/fmx_edit_frame.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/document/document_file.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/document/project_blocks.h"
#include "shared/document_container.h"
#include "shared/exception.h"
#include "support/controls_test_fixture.h"
#include "support/generated_form_files.h"
#include "support/test_paths.h"

namespace app {
namespace formul_window_test {

using generated_forms::FindGenerated;
using generated_forms::FormsDir;

constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }
constexpr Currency Gr(std::int64_t gr) { return gr * 100; }

// The ".QRD_" block of a generated project, header line included.
inline std::string QrdBlock(const QString& stem) {
  QFile f(FormsDir().filePath(stem + QStringLiteral(".PXDEF")));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  auto c = vaxo::TK3VFile::CreateInMemory(f.readAll().toStdString(), false);
  for (c->First(); !c->Eof();) {
    std::string block;
    c->LoadBlock(block);
    if (block.rfind(".QRD_", 0) == 0) return block;
  }
  ADD_FAILURE() << "no project block";
  return {};
}

// The program's projects: the generated files, found by resource name.
inline int FindProject(const char* name, const char* kind, const void** data, std::size_t* size) {
  QString n = QString::fromLatin1(name);
  if (!n.endsWith(QStringLiteral("_PXDEF"), Qt::CaseInsensitive)) return 0;
  n = n.chopped(6) + QStringLiteral(".PXDEF");
  return FindGenerated(n.toLatin1().constData(), kind, data, size);
}

class FormulWindowTest : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("program")));
    NewFrame();
  }
  void TearDown() override {
    frame.reset();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    ControlsTest::TearDown();
  }
  void NewFrame() {
    frame = std::make_unique<TFrame_FormulWindow>();
    frame->SetProjectResources(&FindProject);
    // The program's folder holds no projects in these tests.
    frame->SetProgramDir(dir_.filePath(QStringLiteral("program")));
    frame->resize(900, 700);
  }
  // Runs the refreshes the frame posted to itself.
  void Drive() {
    QCoreApplication::sendPostedEvents(frame.get(), TWindowMessageEvent::EventType());
  }
  TFormulData* Load(const QString& file, bool add, const QString& alias = {}) {
    return frame->LoadProject(alias, file, nullptr, add, false, true);
  }
  TFormulData* FormOfTab(int i) const {
    auto* view = qobject_cast<TFormulScrollBox*>(frame->TabControl->tabData(i).value<QObject*>());
    return view != nullptr ? view->FormulData() : nullptr;
  }
  QStringList TabTexts() const {
    QStringList t;
    for (int i = 0; i < frame->TabControl->count(); ++i) t << frame->TabControl->tabText(i);
    return t;
  }
  // A project container of the given blocks written as a file.
  QString WriteProject(const QString& name, const std::vector<std::string>& blocks,
                       std::vector<std::string>* ids = nullptr) {
    auto c = vaxo::TK3VFile::CreateInMemory();
    for (const std::string& b : blocks) {
      const std::string id = c->AddBlock(b, true, std::string(), true);
      if (ids) ids->push_back(id);
    }
    const QString path = dir_.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    const std::string image = c->Image();
    f.write(image.data(), static_cast<qint64>(image.size()));
    return path;
  }

  std::unique_ptr<TFrame_FormulWindow> frame;
};

class FormulWindowCalcTest : public FormulWindowTest {
 protected:
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void SetUp() override {
    FormulWindowTest::SetUp();
    RegisterFormModules();
    TPolaFormulVaxoCalc::SetResourceModule(&FindGenerated);
    // The generated lists of sub-fields stand beside the projects read
    // from the forms folder, as the program's embedded ones do.
    RegisterGeneratedSubFields(&FindGenerated);
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(vaxo::rrPodatnika);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
  }
  void TearDown() override {
    frame.reset();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    holder.reset();
    FormulWindowTest::TearDown();
  }
  // The user types an amount into a box; the window's manager calculates.
  void Type(TFormulData* d, const char* s, Currency v) {
    TFormulField* f = d->GetField_(QString::fromLatin1(s), QString());
    ASSERT_NE(f, nullptr) << s;
    f->SetAsCurrency(v);
    frame->FormulCalcManager1().CalcAll(f, false, true, nullptr, false, false);
  }
  Currency Value(TFormulData* d, const char* s) {
    TFormulField* f = d->GetField_(QString::fromLatin1(s), QString());
    EXPECT_NE(f, nullptr) << s;
    return f ? f->AsCurrency() : -1;
  }
  // The user types into a box of the window: the form's tab, the box's
  // editor, the text, and Tab to go on.
  void TypeInWindow(TFormulData* d, const char* s, const QString& text) {
    if (!frame->isVisible()) {
      frame->show();
      QApplication::setActiveWindow(frame.get());
    }
    ASSERT_TRUE(frame->GoFormulWindow(d));
    Drive();
    ASSERT_EQ(frame->FormulData(), d);
    TFormulEditManager* m = frame->FormulEditManager();
    ASSERT_NE(m, nullptr);
    m->EditToField(QString::fromLatin1(s), QString(), true);
    ASSERT_NE(m->Editor(), nullptr) << s;
    ASSERT_NE(m->EditField(), nullptr) << s;
    ASSERT_EQ(m->EditField()->Symbol(), QString::fromLatin1(s));
    controls_test::TypeText(m->Editor()->memo(), text);
    QTest::keyClick(m->Editor()->memo(), Qt::Key_Tab);
    Drive();
  }

  // The user opens a position that has sub-fields: its editor comes up,
  // and each sub-field's box (by the sub-field's number) is typed into and
  // left with Tab; the editor is closed at the end.
  void TypeInSubFields(TFormulData* d, const char* s,
                       const std::vector<std::pair<const char*, QString>>& subs) {
    if (!frame->isVisible()) {
      frame->show();
      QApplication::setActiveWindow(frame.get());
    }
    ASSERT_TRUE(frame->GoFormulWindow(d));
    Drive();
    TFormulEditManager* m = frame->FormulEditManager();
    ASSERT_NE(m, nullptr);
    m->EditToField(QString::fromLatin1(s), QString(), true);
    ASSERT_NE(m->Editor(), nullptr) << s;
    auto* editor = qobject_cast<TFrame_FormulFieldFormFMX*>(m->Editor()->Control());
    ASSERT_NE(editor, nullptr) << s;
    for (const auto& [sub, text] : subs) {
      auto* box =
          editor->Area()->findChild<QLineEdit*>(QStringLiteral("S_") + QString::fromLatin1(sub));
      ASSERT_NE(box, nullptr) << sub;
      ASSERT_FALSE(box->isReadOnly()) << sub;
      box->setFocus(Qt::MouseFocusReason);
      controls_test::TypeText(box, text);
      QTest::keyClick(box, Qt::Key_Tab);
      Drive();
    }
    if (m->Editor() != nullptr) {
      ASSERT_TRUE(m->StopEdit());
    }
    Drive();
  }

  std::unique_ptr<TZestawVaxoCalc> holder;
};

// The sub-fields of the PIT/D's housing-loan interest (10): investment
// completed in 2015 (within 2002–2018), a loan of 100 000,00 (under the
// 325 990,00 limit of 2015, so the interest counts whole) and 1 000,00 of
// interest paid: the relief (10) is the interest, 1 000,00.
inline const std::vector<std::pair<const char*, QString>> kHousingInterest{
    {"1010", QStringLiteral("2015")},
    {"2010", QStringLiteral("100000")},
    {"3010", QStringLiteral("1000")}};

class FormulWindowFileTest : public FormulWindowCalcTest {
 protected:
  QString DataFileName() const {
    return frame->FormulData1().GetClipboard(QStringLiteral("DataFileName")).toString();
  }
  void SetDataFileName(const QString& name) {
    frame->FormulData1().SetClipboard(QStringLiteral("DataFileName"), name);
  }
  TFormulData* BySymbol(const char* symbol) const {
    for (TFormulData* d : frame->Formuls())
      if (d->ProjectSymbol() == QLatin1String(symbol)) return d;
    return nullptr;
  }
  // A menu command as the user gives it: only while its item is enabled.
  void Click(const QString& caption) {
    Drive();
    QAction* a = frame->MenuItem(caption);
    ASSERT_NE(a, nullptr) << caption.toStdString();
    ASSERT_TRUE(a->isEnabled()) << caption.toStdString();
    a->trigger();
  }
  // A PIT-37 made in the window with `revenue` typed as its employment
  // revenue (35) and saved through "&Zapisz" as `name` in the test folder:
  // the window's saved set-up. Nil when it could not be made or saved.
  TFormulData* SavedPit37(const QString& name, Currency revenue, QString* file = nullptr) {
    TFormulData* pit =
        frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
    EXPECT_NE(pit, nullptr);
    if (pit == nullptr) return nullptr;
    Type(pit, "35", revenue);
    const QString path = dir_.filePath(name);
    SetDataFileName(path);
    Click(QStringLiteral("&Zapisz"));
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    if (file != nullptr) *file = path;
    return QFile::exists(path) ? pit : nullptr;
  }
  // PIT-37 with the employment figures of the test above, a PIT/O carrying
  // the taxpayer's name and a PIT/D whose interest is typed into its box,
  // made in the window's forms.
  void MakeReturn() {
    TFormulData* pit =
        frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
    TFormulData* pito =
        frame->LoadProject(QString(), QStringLiteral("PITO_23.PXDEF"), nullptr, true, true, true);
    TFormulData* pitd =
        frame->LoadProject(QString(), QStringLiteral("PITD_27.PXDEF"), nullptr, true, true, true);
    ASSERT_TRUE(pit && pito && pitd);
    TFormulCalcManager& m = frame->FormulCalcManager1();
    m.ConnectSubDataToMainData(pitd, QStringLiteral("PITD"), pit, true);
    m.ConnectSubDataToMainData(pito, QStringLiteral("PITO_Z1"), pit, true);
    pito->GetField_(QStringLiteral("5"), QString())->SetValue(QStringLiteral("KOWALSKI"));
    pito->GetField_(QStringLiteral("6"), QString())->SetValue(QStringLiteral("JAN"));
    Type(pit, "35", Zl(60000));
    Type(pit, "1036", Zl(1335));
    Type(pit, "39", Zl(4800));
    Type(pit, "1097", Zl(8226));
    Type(pit, "1107", Gr(401248));
    TypeInSubFields(pitd, "10", kHousingInterest);
  }
  // Employment revenue 60 000,00, costs 1 335,00 (12 × 111,25), advances
  // 4 800,00, social contributions 8 226,00, health contribution 4 012,48,
  // housing-loan interest relief 1 000,00 on the PIT/D.
  void ExpectReturnResults(TFormulData* pit) {
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(Value(pit, "35"), Zl(60000));   // as typed
    EXPECT_EQ(Value(pit, "37"), Zl(58665));   // 60 000,00 − 1 335,00
    EXPECT_EQ(Value(pit, "101"), Zl(1000));   // the PIT/D's relief
    EXPECT_EQ(Value(pit, "102"), Zl(49439));  // 58 665,00 − 8 226,00 − 1 000,00
    EXPECT_EQ(Value(pit, "104"), Zl(49439));  // whole zł
    EXPECT_EQ(Value(pit, "105"), Zl(8343));   // 49 439 × 18 % = 8 899,02 − 556,02
    EXPECT_EQ(Value(pit, "113"), Zl(4331));   // 8 343,00 − 4 012,48 = 4 330,52 → 4 331
    EXPECT_EQ(Value(pit, "115"), Zl(469));    // overpaid 4 800,00 − 4 331
  }
  // A new window, as the next start of the program opens it, for a new
  // taxpayer's set in the library.
  void NewWindow() {
    frame.reset();
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(vaxo::rrPodatnika);
    NewFrame();
    dialogs_->Clear();
  }
};

}  // namespace formul_window_test
}  // namespace app

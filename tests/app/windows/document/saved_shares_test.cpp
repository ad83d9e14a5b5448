// A PIT-37 position that holds both what the user typed and a share the
// library adds from a PIT-11, saved in the return's document file and opened
// again, twice: the share must not come back as a typed amount and be added
// once more.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/document/document_file.h"
#include "support/generated_form_files.h"
#include "support/test_paths.h"

namespace app {
namespace saved_shares_test {

constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }
constexpr Currency Gr(std::int64_t gr) { return gr * 100; }

// The document window's part of saving and opening: its forms made from
// their generated projects, each with its calculation context.
class TOknoZwrotu : public TDocumentFileHost {
 public:
  ~TOknoZwrotu() override { RemoveFormuls(); }

  TFormulData* Open(const QString& stem) {
    TFormulData* form = CreateNewFormul(true);
    EXPECT_TRUE(LoadFormProject(*form, stem, stem + QStringLiteral(".PXDEF"), true));
    BeforeFormDataLoad(*form);
    return form;
  }
  TPITFormulCalc* Calc(TFormulData* form) { return calcs.at(form).get(); }
  TFormulData* First() const { return docs.empty() ? nullptr : docs.front().get(); }

  std::vector<TFormulData*> AllForms() override {
    std::vector<TFormulData*> all;
    for (const auto& d : docs) all.push_back(d.get());
    return all;
  }
  std::vector<TFormulData*> TabForms() override { return AllForms(); }
  int TabCount() override { return static_cast<int>(docs.size()); }
  QString DataFileName() override { return fileName; }
  void SetDataFileName(const QString& name) override { fileName = name; }
  bool Modified() override { return modified; }
  void SetModified(bool m) override { modified = m; }
  TFormulData* CreateNewFormul(bool) override {
    docs.push_back(std::make_unique<TFormulData>());
    docs.back()->SetFormulDataList(&list);
    return docs.back().get();
  }
  void RemoveFormul(TFormulData* form) override {
    calcs.erase(form);
    std::erase_if(docs, [form](const auto& d) { return d.get() == form; });
  }
  void RemoveFormuls() override {
    while (!docs.empty()) RemoveFormul(docs.back().get());
  }
  bool LoadFormProject(TFormulData& form, const QString& symbol, const QString& name,
                       bool) override {
    const QString stem = name.section(u'.', 0, 0);
    const QStringList lines = generated_forms::ProjectDefinition(stem);
    if (lines.isEmpty()) return false;
    form.LoadProject(lines, fft_QRD, 1);
    if (!symbol.isEmpty()) form.SetProjectSymbol(symbol);
    form.SetClipboard(QStringLiteral("ProjectFileName"), stem + QStringLiteral(".PXDEF"));
    return true;
  }
  void BeforeFormDataLoad(TFormulData& form) override {
    if (!calcs.count(&form)) {
      calcs[&form] = manager.CreateFormulCalc(&form, false);
      manager.EndCalc();
    }
  }
  void CalculateLoaded(const std::vector<TFormulData*>& forms, bool) override {
    for (TFormulData* f : forms) calcs.at(f)->CalcAll(nullptr, false, true, false, false);
  }

  TFormulCalcManager manager;
  TFormulDataList list;
  std::vector<std::unique_ptr<TFormulData>> docs;
  std::map<TFormulData*, std::unique_ptr<TPITFormulCalc>> calcs;
  QString fileName;
  bool modified = false;
};

struct SavedShares : ::testing::Test {
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    RegisterFormModules();
    TPolaFormulVaxoCalc::SetResourceModule(&generated_forms::FindGenerated);
    NewReturn();
  }
  void TearDown() override {
    window.reset();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    pit11.reset();
    holder.reset();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
  }
  // A new window with a new return of one taxpayer, whose employer's PIT-11
  // reports 10 000,00 zł of revenue. The program has no PIT-11 form of its
  // own yet, so the PIT-11 is filled in the library, as such a form would.
  void NewReturn() {
    window.reset();
    pit11.reset();
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(vaxo::rrPodatnika);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
    window = std::make_unique<TOknoZwrotu>();
    ASSERT_EQ(holder->Zestaw()->GetPIT11_24(vaxo::kogo_podatnika, 0, true, &pit11), vaxo::S_OK);
    ASSERT_TRUE(pit11);
    vaxo::IPtr<vaxo::IDataTransferItem> revenue = pit11->FindItem("29");
    ASSERT_TRUE(revenue);
    ASSERT_EQ(revenue->SetAsCurr(Zl(10000)), vaxo::S_OK);
  }
  TFormulData* PIT37() const { return window->First(); }
  Currency Kwota(const char* symbol) const {
    TFormulField* f =
        PIT37() ? PIT37()->GetField_(QString::fromLatin1(symbol), QString()) : nullptr;
    EXPECT_NE(f, nullptr) << symbol;
    return f ? f->AsCurrency() : -1;
  }
  // The results of the return: employment revenue 20 000,00 typed and
  // 10 000,00 from the PIT-11, no costs.
  void ExpectTheReturn(const char* when) const {
    SCOPED_TRACE(when);
    EXPECT_EQ(Kwota("35"), Zl(30000));    // 20 000 + 10 000
    EXPECT_EQ(Kwota("104"), Zl(30000));   // the base, whole złoty
    EXPECT_EQ(Kwota("105"), Gr(484398));  // 30 000 × 18 % = 5 400,00 − 556,02 = 4 843,98
    EXPECT_EQ(Kwota("113"), Zl(4844));    // due in whole złoty
  }
  // Saved into the file, the window closed, and the file opened in a new
  // window with the same PIT-11 beside it.
  void SaveAndOpenAgain() {
    window->fileName = file;
    ASSERT_TRUE(TDocumentFile(*window).SaveData(nullptr, false, false, false, false));
    NewReturn();
    ASSERT_TRUE(TDocumentFile(*window).LoadData(file, false, nullptr, false, true, true, false));
    ASSERT_NE(PIT37(), nullptr);
    window->Calc(PIT37())->CalcAll(nullptr, false, true, false, false);
  }

  QTemporaryDir dir;
  QString file = dir.filePath(QStringLiteral("zeznanie") + DocumentExtension());
  TScopedScriptedDialogs dialogs;
  std::unique_ptr<TZestawVaxoCalc> holder;
  // The set keeps a form only while something holds its handle, as the
  // program holds the handle of every form it shows.
  vaxo::IPtr<vaxo::IDataTransferPIT11> pit11;
  std::unique_ptr<TOknoZwrotu> window;
};

TEST_F(SavedShares, ATypedAmountBesideAPIT11ShareComesBackWholeTwice) {
  TFormulData* pit37 = window->Open(QStringLiteral("PIT37_25"));
  TFormulField* revenue = pit37->GetField_(QStringLiteral("35"), QString());
  ASSERT_NE(revenue, nullptr);
  revenue->SetAsCurrency(Zl(20000));
  window->Calc(pit37)->CalcAll(revenue, false, true, false, false);
  window->Calc(pit37)->CalcAll(nullptr, false, true, false, false);
  ExpectTheReturn("typed");

  SaveAndOpenAgain();
  ExpectTheReturn("opened once");
  SaveAndOpenAgain();
  ExpectTheReturn("opened twice");
  EXPECT_TRUE(dialogs->ShownBoxes().empty());
}

}  // namespace saved_shares_test
}  // namespace app

#include <gtest/gtest.h>

#include <map>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"

namespace app {
namespace calc_passes_test {

// How often each form's whole-form call ran, by test-only state, and how
// often its format procedure ran.
struct PassLog {
  std::map<QString, int> calculated, tested, formatted;
};

// A context calculated by the library in one run of the whole set.
class TLibraryBoundCalc : public TPITFormulCalc {
 public:
  bool IsLibraryBound() const override { return true; }
};

void RegisterCountingModule(const QString& symbol, PassLog& log, bool libraryBound) {
  TFormulCalcClass cls;
  if (libraryBound) cls = [] { return std::make_unique<TLibraryBoundCalc>(); };
  RegisterFormulUnitBySymbol(
      symbol,
      [&log](std::uint16_t nr, std::uint16_t, TPITFormulCalc* c) {
        if (nr == 0) ++(c->CzyTest() ? log.tested : log.calculated)[c->AliasSymbol()];
      },
      [&log](std::uint16_t nr, std::uint16_t, TPITFormulCalc* c) {
        if (nr == 0) ++log.formatted[c->AliasSymbol()];
      },
      nullptr, nullptr, cls);
}

struct PassesFixture : ::testing::Test {
  void SetUp() override { ResetFormulUnitRegistry(); }
  void TearDown() override {
    calcs.clear();
    ResetFormulUnitRegistry();
  }
  TFormulData& NewDoc(const QString& symbol) {
    docs.push_back(std::make_unique<TFormulData>());
    docs.back()->SetProjectSymbol(symbol);
    docs.back()->GetField("1", "", 0, dt_Text, true);
    return *docs.back();
  }
  void CreateContexts() {
    for (auto& d : docs) calcs.push_back(manager.CreateFormulCalc(d.get(), false));
    manager.EndCalc();
  }

  PassLog log;
  std::vector<std::unique_ptr<TFormulData>> docs;
  TFormulCalcManager manager;
  std::vector<std::unique_ptr<TPITFormulCalc>> calcs;
};

TEST_F(PassesFixture, FormsLinkedBothWaysAreEachCalculatedOncePerPass) {
  RegisterCountingModule("MAIN", log, false);
  RegisterCountingModule("ANNEX", log, false);
  TFormulData& main = NewDoc("MAIN");
  TFormulData& annex = NewDoc("ANNEX");
  annex.AddMainData(&main);
  annex.AddLinkedData(&main);
  CreateContexts();
  manager.ReCalcAll();
  EXPECT_EQ(log.calculated["MAIN"], 1);
  EXPECT_EQ(log.calculated["ANNEX"], 1);
  EXPECT_EQ(log.tested["ANNEX"], 0);
}

TEST_F(PassesFixture, LibraryBoundFormsRunAsOneSet) {
  RegisterCountingModule("LIB_A", log, true);
  RegisterCountingModule("LIB_B", log, true);
  NewDoc("LIB_A");
  NewDoc("LIB_B");
  CreateContexts();
  manager.ReCalcAll();
  // Calculation, format and error phases, each form once, in one run.
  for (const char* alias : {"LIB_A", "LIB_B"}) {
    EXPECT_EQ(log.calculated[alias], 1) << alias;
    EXPECT_EQ(log.formatted[alias], 1) << alias;
    EXPECT_EQ(log.tested[alias], 1) << alias;
  }
  // A test-only run skips the error phase, which would test again.
  log = PassLog();
  manager.CalcAll(nullptr, true, false, nullptr, false, false);
  for (const char* alias : {"LIB_A", "LIB_B"}) {
    EXPECT_EQ(log.calculated[alias], 0) << alias;
    EXPECT_EQ(log.tested[alias], 1) << alias;
  }
  EXPECT_FALSE(manager.OnlyTestErrors);
}

TEST_F(PassesFixture, DetachingAMainFormDetachesItsAnnexesFromEveryMainForm) {
  TFormulData& first = NewDoc("MAIN");
  TFormulData& second = NewDoc("MAIN2");
  TFormulData& annex = NewDoc("ANNEX");
  CreateContexts();
  manager.ConnectSubDataToMainData(&annex, "ANNEX_Z1", &first, false);
  annex.AddMainData(&second);
  ASSERT_EQ(annex.MainDataCount(), 2);
  manager.UnconnectMainData(&first);
  EXPECT_EQ(annex.MainDataCount(), 0);
  EXPECT_EQ(second.SubDataCount(), 0);
  EXPECT_FALSE(manager.HasState(fs_RemoveSubData));
  EXPECT_FALSE(FormulCalcOfData(&annex)->BeforeUnconnect);
}

TEST_F(PassesFixture, LookupsByDataIdAndField) {
  TFormulData& a = NewDoc("MAIN");
  a.SetID("{A}");
  CreateContexts();
  EXPECT_EQ(manager.FormulCalcByDataID("{A}"), calcs[0].get());
  EXPECT_EQ(manager.FormulCalcByDataID("{a}"), nullptr);  // compared exactly
  EXPECT_EQ(manager.FormulCalcByField(a.GetField_("1", "")), calcs[0].get());
  EXPECT_EQ(manager.FormulCalcByField(nullptr), nullptr);
  EXPECT_EQ(manager.FormulCalcByData(&a), calcs[0].get());
  calcs.clear();
  EXPECT_EQ(manager.FormulCalcCount(), 0);
  EXPECT_EQ(FormulCalcOfData(&a), nullptr);
}

TEST_F(PassesFixture, FormNotCalculatedHasItsAnnexesCalculatedAndIsStillFormatted) {
  RegisterCountingModule("MAIN", log, false);
  RegisterCountingModule("ANNEX", log, false);
  TFormulData& main = NewDoc("MAIN");
  TFormulData& annex = NewDoc("ANNEX");
  annex.AddMainData(&main);
  main.SetNoCalc(true);
  CreateContexts();
  manager.CalcAll(nullptr, false, false, nullptr, true, false);
  EXPECT_EQ(log.calculated["MAIN"] + log.formatted["MAIN"] + log.calculated["ANNEX"], 0);
  manager.CalcAll(nullptr, false, false, nullptr, true, true);
  EXPECT_EQ(log.calculated["MAIN"], 0);
  EXPECT_GE(log.formatted["MAIN"], 1);
  EXPECT_GE(log.calculated["ANNEX"], 1);
  EXPECT_GE(log.tested["ANNEX"], 1);
}

TEST_F(PassesFixture, AliasLookupReachesLinkedForms) {
  TFormulData& own = NewDoc("PIT37");
  TFormulData& spouse = NewDoc("PIT37_M");
  TFormulData& third = NewDoc("PITD");
  own.AddLinkedData(&spouse);
  spouse.AddLinkedData(&third);
  CreateContexts();
  EXPECT_EQ(calcs[0]->GetCalcByAlias("PIT37_M"), calcs[1].get());
  EXPECT_EQ(calcs[0]->GetCalcByAlias("pitd"), calcs[2].get());
  EXPECT_EQ(calcs[2]->GetCalcByAlias("PIT37"), calcs[0].get());
  EXPECT_EQ(calcs[0]->GetCalcByAlias("PIT28"), nullptr);
}

}  // namespace calc_passes_test
}  // namespace app

#include "app/modules/bridge/formul_calc_manager.h"

#include <gtest/gtest.h>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/utils/formul_utils.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "shared/exception.h"

namespace app {
namespace calc_manager_test {

constexpr Currency kZl = 10000;

// What the test module saw.
struct ModuleLog {
  int refreshes = 0;
  std::vector<bool> testOnlySeen;
  std::vector<int> states;
};

// A module of the form "TESTMOD": field 30 is the sum of fields 10 and 20;
// field 40 has a choice list; it answers the registry and form requests.
void RegisterTestModule(ModuleLog& log) {
  const TRTabWyboru rows[] = {{"", "Rodzaj", {2, 0, 0}},
                              {"1", "podatnik", {0, 0, 0}},
                              {"2", "małżonek", {0, 0, 0}},
                              {"", "bez wartości", {0, 0, 0}}};
  std::vector<TRTabWyboru> table(std::begin(rows), std::end(rows));
  RegisterFormulUnit(
      [&log](std::uint16_t nr, std::uint16_t, TPITFormulCalc* c) {
        if (nr == 0) {
          log.testOnlySeen.push_back(c->CzyTest());
          log.states.push_back(c->DajStanFormul());
        }
        if (nr == 30) c->SetWynikKwota(c->GetKwota(10) + c->GetKwota(20));
      },
      nullptr,
      [&log, table](std::uint8_t req, TPITFormulCalc* c, std::uint16_t field) -> TInfoAnswer {
        switch (req) {
          case ir_ProjectSymbol:
            return QStringLiteral("TESTMOD");
          case ir_DocGroup:
            return QStringLiteral("TESTFAM");
          case ir_ShortCaption:
            return QStringLiteral("TEST-1 (za 2018)");
          case ir_DefCaption:
            return c->TworzOpis("2018 KOWALSKI\nreszta");
          case ir_Aktualnosc:
            return TInfoAnswer::Number(210);
          case ir_KolObl:
            c->TworzTabKolejnosci({{30, 30}, {20, 10}});
            return {};
          case ir_KolPor:
            c->TworzTabKolejnosci({{40, 40}, {20, 10}});
            return {};
          case ir_TabWyboru:
            if (field != 40) return {};
            return TInfoAnswer::Number(c->TworzTabWyboru(table));
          case ir_RefreshModuleVars:
            ++log.refreshes;
            return {};
          case ir_FieldFunction:
            return field == 40 ? TInfoAnswer(QStringLiteral("PytanieTestowe")) : TInfoAnswer();
          case ir_QRDXName:
            return QStringLiteral("TEST_1.QRDX");
          default:
            return {};
        }
      },
      nullptr, nullptr);
}

struct ManagerFixture : ::testing::Test {
  void SetUp() override {
    ResetFormulUnitRegistry();
    RegisterTestModule(log);
    doc.SetProjectSymbol("TESTMOD");
    for (const char* s : {"10", "20", "30"}) doc.GetField(s, "", 0, dt_Currency, true);
    doc.GetField("40", "", 0, dt_Text, true);
    calc = manager.CreateFormulCalc(&doc, false);
    manager.EndCalc();
  }
  void TearDown() override {
    calc.reset();
    ResetFormulUnitRegistry();
  }
  TFormulField* F(const char* s) { return doc.GetField_(s, ""); }

  ModuleLog log;
  TFormulData doc;
  TFormulCalcManager manager;
  std::unique_ptr<TPITFormulCalc> calc;
};

TEST_F(ManagerFixture, RecalculationWritesTheModulesResult) {
  F("10")->SetAsCurrency(100 * kZl);
  F("20")->SetAsCurrency(2550);  // 0.255 zł
  manager.ReCalcAll();
  EXPECT_EQ(F("30")->AsCurrency(), 100 * kZl + 2550);  // 100.00 + 0.255 = 100.255
  EXPECT_EQ(F("30")->Error(), fe_none);
  EXPECT_FALSE(manager.OnlyTestErrors);
  EXPECT_FALSE(manager.IsBeginCalc());
}

TEST_F(ManagerFixture, TestOnlySwitchComparesInsteadOfWriting) {
  F("10")->SetAsCurrency(100 * kZl);
  F("20")->SetAsCurrency(50 * kZl);
  F("30")->SetAsCurrency(149 * kZl);  // the module calculates 100 + 50 = 150
  log.testOnlySeen.clear();
  manager.TestAll(false);
  EXPECT_EQ(F("30")->AsCurrency(), 149 * kZl);
  EXPECT_EQ(F("30")->Error(), fe_ValueNoComp);
  EXPECT_EQ(F("30")->ErrorText(),
            QStringLiteral(u"Zawartość pola jest niezgodna z obliczoną kwotą!"));
  ASSERT_FALSE(log.testOnlySeen.empty());
  for (bool seen : log.testOnlySeen) EXPECT_TRUE(seen);
  EXPECT_FALSE(manager.OnlyTestErrors);
  // A full recalculation writes the value, and its test pass finds no fault.
  manager.CalcAll(nullptr, false, false, nullptr, true, false);
  EXPECT_EQ(F("30")->AsCurrency(), 150 * kZl);
  EXPECT_EQ(F("30")->Error(), fe_none);
}

TEST_F(ManagerFixture, EditedFieldKeepsWhatTheUserTyped) {
  F("10")->SetAsCurrency(100 * kZl);
  F("20")->SetAsCurrency(50 * kZl);
  F("30")->SetAsCurrency(7 * kZl);
  calc->CalcAll(F("30"), false, false, false, false);
  EXPECT_EQ(F("30")->AsCurrency(), 7 * kZl);
  EXPECT_EQ(F("30")->Error(), fe_ValueNoComp);
}

TEST_F(ManagerFixture, OrdersComeFromTheModule) {
  // Calculation order 30, 20, 19 ... 10 of which only existing fields count.
  ASSERT_EQ(calc->Queue().Count(), 3);
  EXPECT_EQ(calc->Queue().GetField(0), F("30"));
  EXPECT_EQ(calc->Queue().GetField(1), F("20"));
  EXPECT_EQ(calc->Queue().GetField(2), F("10"));
  // Movement order: 40, then 20 down to 10, numbers without field included.
  ASSERT_EQ(doc.TabsQueueCount(), 12);
  EXPECT_EQ(doc.FindIndexTabsQueue("40", "", 0, -1), 0);
  EXPECT_EQ(doc.FindIndexTabsQueue("20", "", 0, -1), 1);
  EXPECT_EQ(doc.FindIndexTabsQueue("19", "", 0, -1), 2);
  EXPECT_EQ(doc.FindIndexTabsQueue("10", "", 0, -1), 11);
}

TEST_F(ManagerFixture, InformationRequestsAnsweredByTheModule) {
  EXPECT_EQ(calc->GetShortCaption(), "TEST-1 (za 2018)");
  EXPECT_EQ(calc->GetDefCaption(), "2018 KOWALSKI");
  EXPECT_EQ(calc->GetQRDXName(), "TEST_1.QRDX");
  TSelectList select;
  ASSERT_TRUE(calc->GetFieldSelectList("40", "", &select));
  EXPECT_EQ(select.Caption(), "Rodzaj");
  EXPECT_EQ(select.List(), (QStringList{"podatnik=1", QStringLiteral(u"małżonek=2")}));
  TSelectList none;
  EXPECT_FALSE(calc->GetFieldSelectList("10", "", &none));
  EXPECT_TRUE(none.List().isEmpty());
  EXPECT_TRUE(calc->LastTabWyboru().empty());
  // A field routine named by the module asks the program for its context.
  std::intptr_t answer = 0;
  RegisterFieldFunction("PytanieTestowe", [&answer](std::uint16_t nr, const auto& ask) {
    answer = nr == 40 ? ask(0, "gpf") : -1;
  });
  EXPECT_TRUE(calc->FieldFunctionExec("40", ""));
  EXPECT_EQ(answer, reinterpret_cast<std::intptr_t>(calc.get()));
  EXPECT_FALSE(calc->FieldFunctionExec("10", ""));
  EXPECT_EQ(calc->ProcPytanieDoProg(0, "WH"), 0);  // no window answers
  // The refresh request comes before a pass.
  const int before = log.refreshes;
  manager.ReCalcAll();
  EXPECT_GT(log.refreshes, before);
}

TEST_F(ManagerFixture, StatesDuringCreationAndAnnexConnection) {
  EXPECT_EQ(calc->DajStanFormul(), 0);
  TFormulData annex;
  annex.SetProjectSymbol("TESTMOD");
  annex.GetField("30", "", 0, dt_Currency, true);
  auto annexCalc = manager.CreateFormulCalc(&annex, false);
  EXPECT_EQ(annexCalc->DajStanFormul(), 1);
  TCustomFormulCalc* existing = nullptr;
  EXPECT_EQ(manager.CreateFormulCalc(&annex, true, &existing), nullptr);
  EXPECT_EQ(existing, annexCalc.get());
  log.states.clear();
  manager.ConnectSubDataToMainData(&annex, "TESTMOD_Z1", &doc, true);
  ASSERT_FALSE(log.states.empty());
  EXPECT_EQ(log.states.front(), 5);  // created since the last pass ended, and attaching
  EXPECT_EQ(calc->DajStanFormul(), 0);
  EXPECT_EQ(manager.FormulCalcByName("testmod_z1"), annexCalc.get());
  // A list that holds only the annex calculates nothing.
  log.states.clear();
  std::vector<TCustomFormulCalc*> onlyAnnex{annexCalc.get()};
  manager.CalcAll(nullptr, false, false, &onlyAnnex, false, false);
  EXPECT_TRUE(log.states.empty());
  manager.UnconnectMainData(&doc);
  EXPECT_EQ(annex.MainDataCount(), 0);
}

TEST(FormulUnitRegistry, RegistrationFileNamesFlagsAndCurrentVersions) {
  ResetFormulUnitRegistry();
  const auto module = [](QString symbol, QString family, int grade, QString files) {
    return [=](std::uint8_t req, TPITFormulCalc*, std::uint16_t) -> TInfoAnswer {
      switch (req) {
        case ir_ProjectSymbol:
          return symbol;
        case ir_DocGroup:
          return family;
        case ir_Aktualnosc:
          return TInfoAnswer::Number(grade);
        case ir_FileName:
          return files.isEmpty() ? TInfoAnswer() : TInfoAnswer(files);
        default:
          return {};
      }
    };
  };
  PendingAutoWchodzenieWPodpola = true;
  RegisterFormulUnit(nullptr, nullptr, module("PIT28_20", "PIT28", 200, ""), nullptr, nullptr);
  RegisterFormulUnit(nullptr, nullptr, module("PIT28_21", "PIT28", 210, "P28_21"), nullptr,
                     nullptr);
  RegisterFormulUnit(nullptr, nullptr, module("PIT38_A", "PIT38", 210, ""), nullptr, nullptr);
  RegisterFormulUnit(nullptr, nullptr, module("PIT38_B", "PIT38", 210, ""), nullptr, nullptr);
  RegisterFormulUnit(nullptr, nullptr, module("ZAP3", "ZAP3", 0, ""), nullptr, nullptr);
  TPITUnitManager* registry = FormulUnitManager();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->Count(), 5);
  EXPECT_EQ(registry->GetRPIT("pit28_20")->FileName(), "PIT28_20");
  EXPECT_EQ(registry->GetRPIT("PIT28_21")->FileName(), "P28_21");
  EXPECT_TRUE(registry->GetRPIT("PIT28_20")->AutoWchodzenieWPodpola);
  EXPECT_FALSE(registry->GetRPIT("PIT28_21")->AutoWchodzenieWPodpola);
  // A second registration of a symbol is dropped; the first record stays.
  EXPECT_EQ(registry->Add("PIT28_20", "X", nullptr, nullptr, nullptr, nullptr, false, false), -1);
  EXPECT_EQ(registry->GetRPIT("PIT28_20")->FileName(), "PIT28_20");
  registry->RefreshActual();
  EXPECT_FALSE(registry->GetRPIT("PIT28_20")->Actual());
  EXPECT_TRUE(registry->GetRPIT("PIT28_21")->Actual());
  EXPECT_TRUE(registry->GetRPIT("PIT38_A")->Actual());
  EXPECT_TRUE(registry->GetRPIT("PIT38_B")->Actual());
  EXPECT_TRUE(registry->GetRPIT("ZAP3")->Actual());
  // Field-event procedures: one per symbol.
  RegisterInfoProc("PIT28_20",
                   [](int, QWidget*, TPITFormulCalc*, TFormulEditManager*, TFormulField*) -> void* {
                     return nullptr;
                   });
  EXPECT_TRUE(static_cast<bool>(FormulInfoProcs().GetProc("pit28_20")));
  EXPECT_FALSE(static_cast<bool>(FormulInfoProcs().GetProc("PIT28_21")));
  EXPECT_THROW(RegisterInfoProc("PIT28_20",
                                [](int, QWidget*, TPITFormulCalc*, TFormulEditManager*,
                                   TFormulField*) -> void* { return nullptr; }),
               vaxo::Exception);
  // A form without registered module gets a plain context.
  TFormulCalcManager manager;
  TFormulData unknown;
  unknown.SetProjectSymbol("NIEZNANY");
  auto plain = manager.CreateFormulCalc(&unknown, false);
  EXPECT_EQ(plain->RPITUnitManager(), nullptr);
  EXPECT_EQ(plain->GetShortCaption(), "");
  plain.reset();
  ResetFormulUnitRegistry();
}

}  // namespace calc_manager_test
}  // namespace app

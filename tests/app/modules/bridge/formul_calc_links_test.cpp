#include <gtest/gtest.h>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"

namespace app {
namespace calc_links_test {

// A form with the taxpayer's identifier (link group "1"), the spouse's
// (group "2") and a name field without link.
void AddIdentityFields(TFormulData& d, const QString& taxpayer, const QString& spouse,
                       const QString& name) {
  TFormulField* t = d.GetField(taxpayer, "", 0, dt_Text, true);
  t->SetLinkSymbols("NIP_PESEL");
  t->SetLinkSection("1");
  TFormulField* s = d.GetField(spouse, "", 0, dt_Text, true);
  s->SetLinkSymbols("NIP_PESEL");
  s->SetLinkSection("2");
  d.GetField(name, "", 0, dt_Text, true);
}

// A return PIT-37 (fields 1, 2, 9) with an annex PIT/O (fields 1, 3, 4)
// attached to it; the same identifiers stand under other numbers.
struct LinksFixture : ::testing::Test {
  void SetUp() override {
    ResetFormulUnitRegistry();
    main.SetProjectSymbol("PIT37_25");
    annex.SetProjectSymbol("PITO_Z");
    AddIdentityFields(main, "1", "2", "9");
    AddIdentityFields(annex, "3", "4", "1");
    mainCalc = manager.CreateFormulCalc(&main, false);
    annexCalc = manager.CreateFormulCalc(&annex, false);
    manager.ConnectSubDataToMainData(&annex, "PITO_Z1", &main, false);
    mainCalc->CreateLinks();
    annexCalc->CreateLinks();
  }
  void TearDown() override {
    annexCalc.reset();
    mainCalc.reset();
  }

  TFormulData main, annex;
  TFormulCalcManager manager;
  std::unique_ptr<TPITFormulCalc> mainCalc, annexCalc;
};

TEST_F(LinksFixture, LinkTableFromTheFieldsLinkSymbols) {
  TFieldLinkList& links = mainCalc->FieldLinkList();
  ASSERT_EQ(links.Count(), 2);
  EXPECT_EQ(links.LinkSymbolByLongSymbol("1"), "1@NIP_PESEL");
  EXPECT_EQ(links.LinkSymbolByLongSymbol("2"), "2@NIP_PESEL");
  EXPECT_EQ(links.LongSymbolByLinkSymbol("2@nip_pesel"), "2");
  EXPECT_EQ(links.LinkSymbolByLongSymbol("9"), "");
  EXPECT_EQ(annexCalc->FieldLinkList().LongSymbolByLinkSymbol("1@NIP_PESEL"), "3");
}

TEST_F(LinksFixture, PushingCopiesIdentificationIntoTheOtherForm) {
  main.GetField_("1", "")->SetValue("85010112345");
  main.GetField_("2", "")->SetValue("1234567890");
  main.GetField_("9", "")->SetValue("KOWALSKI");
  mainCalc->SynchronizeLinkedField(nullptr);
  EXPECT_EQ(annex.GetFieldValue("3", ""), "85010112345");
  EXPECT_EQ(annex.GetFieldValue("4", ""), "1234567890");
  // Field 1 of the annex has the number of the return's identifier but no
  // link: numbers do not join fields, link texts do.
  EXPECT_EQ(annex.GetFieldValue("1", ""), "");
}

TEST_F(LinksFixture, PullingTakesTheValueOfTheOtherForm) {
  main.GetField_("2", "")->SetValue("1234567890");
  annexCalc->CalcLinkedField(annex.GetField_("4", ""));
  EXPECT_EQ(annex.GetFieldValue("4", ""), "1234567890");
  // The field being edited keeps what the user typed.
  annex.GetField_("3", "")->SetValue("TYPED");
  main.GetField_("1", "")->SetValue("85010112345");
  annexCalc->SenderField = annex.GetField_("3", "");
  annexCalc->CalcLinkedField(annex.GetField_("3", ""));
  EXPECT_EQ(annex.GetFieldValue("3", ""), "TYPED");
  annexCalc->SenderField = nullptr;
}

TEST_F(LinksFixture, AliasLookupFindsTheOtherFormAndStopsWhileDetaching) {
  EXPECT_EQ(annexCalc->GetCalcByAlias("pit37_25"), mainCalc.get());
  EXPECT_EQ(mainCalc->GetCalcByAlias("PITO_Z1"), annexCalc.get());
  EXPECT_EQ(mainCalc->GetCalcByAlias("PITD"), nullptr);
  main.GetField_("9", "")->SetValue("KOWALSKI");
  EXPECT_EQ(annexCalc->GetTekstEx("PIT37_25", 9), "KOWALSKI");
  EXPECT_TRUE(annexCalc->CzyJestAliasMainForm("PIT37_25"));
  EXPECT_TRUE(mainCalc->CzyJestAliasSubForm("pito_z1"));
  annexCalc->BeforeUnconnect = true;
  EXPECT_EQ(annexCalc->GetTekstEx("PIT37_25", 9), "");
  annexCalc->BeforeUnconnect = false;
}

TEST_F(LinksFixture, LinkDataTextCarriesIdentificationIntoAnotherReturn) {
  main.GetField_("1", "")->SetValue("85010112345");
  QStringList lines;
  mainCalc->LinkSymbolsDataSaveToStrings(lines, false);
  EXPECT_EQ(lines, QStringList{"1@NIP_PESEL=85010112345"});
  lines.clear();
  mainCalc->LinkSymbolsDataSaveToStrings(lines, true);
  EXPECT_EQ(lines, (QStringList{"1@NIP_PESEL=85010112345", "2@NIP_PESEL="}));

  // Into a new return: a line under the link symbol, and one under the
  // symbol written with "_", used only where the first is missing.
  TFormulData other;
  other.SetProjectSymbol("PIT36_26");
  AddIdentityFields(other, "11", "12", "19");
  TPITFormulCalc otherCalc;
  otherCalc.SetFormulData(&other);
  EXPECT_TRUE(otherCalc.LinkSymbolsDataLoadFromStrings(
      {"1_NIP_PESEL=IGNORED", "1@NIP_PESEL=85010112345", "2_NIP_PESEL=1234567890"}));
  EXPECT_EQ(other.GetFieldValue("11", ""), "85010112345");
  EXPECT_EQ(other.GetFieldValue("12", ""), "1234567890");
  EXPECT_TRUE(other.DataLoadToVaxoCalc);
  EXPECT_FALSE(otherCalc.LinkSymbolsDataLoadFromStrings({"1@NIP_PESEL=85010112345"}));
  otherCalc.SetFormulData(nullptr);
}

}  // namespace calc_links_test
}  // namespace app

// The modules of PIT-16A, PIT-19A, ZAP-3 and PIT-OP as the program
// registers them at start, each serving a small hand-made page of its form
// bound through the calculation manager to the calculation library file:
// the sums the library works out, the display rules, the links to the
// other forms of the set and the choice lists.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/bridge/field_link_list.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/declarations/contribution_declaration.h"
#include "app/modules/forms/declarations/pit16a_9b.h"
#include "app/modules/forms/declarations/pit19a_8b.h"
#include "app/modules/forms/declarations/pitop_1b.h"
#include "app/modules/forms/declarations/zap3_5.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/modules/year/country_tables.h"
#include "support/test_paths.h"

namespace app {
namespace declaration_modules_test {

constexpr Currency Gr(std::int64_t gr) { return gr * 100; }

// One field of a hand-made page: its number, kind (0 text, 1 amount, 4
// date) and the link symbol its layout gives it.
struct TPole {
  int nr;
  int typ;
  const char* link = "";
};

QStringList Definition(const char* symbol, const std::vector<TPole>& pola) {
  QString text = QStringLiteral("[OPIS]\nSYMBOL=%1\n[KARTKA]\nNRSTR=1\nSZER=1900\nWYS=2700\n")
                     .arg(QLatin1String(symbol));
  for (const TPole& p : pola) {
    text += QStringLiteral("[POLE]\nNRP=%1\nTYPPOLA=%2\n").arg(p.nr).arg(p.typ);
    if (p.typ == 1) text += QStringLiteral("DOKL=2\n");
    if (*p.link) text += QStringLiteral("SYMBOL1=%1\n").arg(QLatin1String(p.link));
  }
  return text.split(u'\n');
}

struct DeclarationModules : ::testing::Test {
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void SetUp() override {
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    RegisterFormModules();
  }
  void TearDown() override {
    calc.reset();
    doc.reset();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    holder.reset();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
  }

  // A set of the kind with the form open under the alias.
  void Open(std::uint8_t kind, const char* symbol, const std::vector<TPole>& pola,
            const char* alias = "") {
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(kind);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
    doc = std::make_unique<TFormulData>();
    doc->LoadProject(Definition(symbol, pola), fft_QRD, 1);
    if (*alias) doc->SetAliasSymbol(QString::fromLatin1(alias));
    calc = manager.CreateFormulCalc(doc.get(), false);
    manager.EndCalc();
    ASSERT_NE(Bound(), nullptr);
    ASSERT_TRUE(Bound()->MainForm());
  }
  TPolaFormulVaxoCalc* Bound() { return dynamic_cast<TPolaFormulVaxoCalc*>(calc.get()); }
  TFormulField* F(int nr) {
    TFormulField* f = doc->GetField_(QString::number(nr), QString());
    EXPECT_NE(f, nullptr) << nr;
    return f;
  }
  void Type(int nr, Currency value) {
    F(nr)->SetAsCurrency(value);
    calc->CalcAll(F(nr), false, true, false, false);
  }
  void TypeText(int nr, const QString& value) {
    F(nr)->SetValue(value);
    calc->CalcAll(F(nr), false, true, false, false);
  }
  QString Link(int nr) { return calc->FieldLinkList().LinkSymbolByLongSymbol(F(nr)->LongSymbol()); }
  TInfoAnswer Ask(std::uint8_t code, int nr) {
    TRPITUnitManager* r = FormulUnitManager()->GetRPIT(doc->ProjectSymbol());
    return r->InfoProcOld(code, calc.get(), static_cast<std::uint16_t>(nr));
  }

  // Notices (a form without its field-order list) are recorded, not shown.
  TScopedScriptedDialogs dialogs;
  std::unique_ptr<TZestawVaxoCalc> holder;
  TFormulCalcManager manager;
  std::unique_ptr<TFormulData> doc;
  std::unique_ptr<TPITFormulCalc> calc;
};

// The identification, the pastoral office's address, the quarters paid
// and deducted with their totals, the signature and the document number.
std::vector<TPole> Pit19APage() {
  std::vector<TPole> p{{1, 0},         {4, 3, "ROK"}, {5, 0, "US"},    {7, 0, "NAZWISKO"},
                       {8, 0, "IMIE"}, {9, 4},        {10, 0, "KRAJ"}, {31, 0},
                       {600, 0}};
  for (int n = 11; n <= 19; ++n) p.push_back({n, 0});
  for (int n = 20; n <= 30; ++n) p.push_back({n, 1});
  return p;
}

TEST_F(DeclarationModules, APIT19ATypedQuarterByQuarterGetsItsTotalsFromTheLibrary) {
  Open(vaxo::rrPodatnika, "PIT19A_8B", Pit19APage());
  ASSERT_NE(dynamic_cast<TPolaFormulPIT19A_8B*>(calc.get()), nullptr);
  EXPECT_TRUE(calc->AutoWchodzenieWPodpola);
  EXPECT_TRUE(calc->OdstepPrzedGroszami);
  // The contribution paid in each quarter…
  Type(20, Gr(120000));  // 1 200,00
  Type(21, Gr(125050));  // 1 250,50
  Type(22, Gr(130000));  // 1 300,00
  Type(23, Gr(134950));  // 1 349,50
  // …and the part of it deducted from the lump sum.
  Type(25, Gr(103338));  // 1 033,38
  Type(26, Gr(107642));  // 1 076,42
  Type(27, Gr(111947));  // 1 119,47
  Type(28, Gr(116252));  // 1 162,52
  calc->CalcAll(nullptr, false, true, false, false);
  // 1 200,00 + 1 250,50 + 1 300,00 + 1 349,50 = 5 100,00
  EXPECT_EQ(F(24)->AsCurrency(), Gr(510000));
  // 1 033,38 + 1 076,42 + 1 119,47 + 1 162,52 = 4 391,79
  EXPECT_EQ(F(29)->AsCurrency(), Gr(439179));
  // A corrected quarter changes its total.
  Type(22, Gr(100000));  // 1 000,00: 5 100,00 − 300,00 = 4 800,00
  EXPECT_EQ(F(24)->AsCurrency(), Gr(480000));
}

TEST_F(DeclarationModules, APIT19AShowsItsNumbersAsPrintedAndNamesItsFiler) {
  Open(vaxo::rrPodatnika, "PIT19A_8B", Pit19APage());
  TypeText(1, QStringLiteral("526-104-08-28"));
  TypeText(7, QStringLiteral(u"Wiśniewski"));
  TypeText(8, QStringLiteral(u"Łukasz"));
  TypeText(31, QStringLiteral(u"Łukasz Wiśniewski"));
  TypeText(600, QStringLiteral("PL2018ABCDEFGH1234"));
  calc->CalcAll(nullptr, false, true, false, true);
  EXPECT_EQ(F(1)->ValueVisible(), QStringLiteral("5261040828"));
  // Signed on paper: the box stays empty.
  EXPECT_EQ(F(31)->ValueVisible(), QString());
  // The number goes on two lines of its box, 16 characters on the first.
  EXPECT_EQ(F(600)->ValueVisible(), QStringLiteral("PL2018ABCDEFGH12\n34"));
  EXPECT_EQ(calc->GetDefCaption(), QStringLiteral(u"PIT-19A - Wiśniewski Łukasz"));
}

TEST_F(DeclarationModules, TheSpousesPIT19ALinksItsDataUnderTheSpousesGroupAndNotTheYear) {
  const struct {
    std::uint8_t kind;
    const char* alias;
    const char* group;
  } rows[] = {
      {vaxo::rrPodatnika, "", "1"},
      {vaxo::rrMalzonkowOsobno, "PIT19A_8B_M", "2"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.group);
    Open(row.kind, "PIT19A_8B", Pit19APage(), row.alias);
    calc->CalcAll(nullptr, false, true, false, false);
    const QString g = QString::fromLatin1(row.group);
    EXPECT_EQ(Link(1), g + QStringLiteral("@NIP_PESEL"));
    EXPECT_EQ(Link(5), g + QStringLiteral("@US"));
    EXPECT_EQ(Link(7), g + QStringLiteral("@NAZWISKO"));
    EXPECT_EQ(Link(10), g + QStringLiteral("@KRAJ"));
    EXPECT_EQ(Link(4), QString());  // each year's declaration has its own year
    // The library made the declaration of that person.
    EXPECT_EQ(Bound()->KogoDanePIT(), *row.alias ? vaxo::kogo_malzonka : vaxo::kogo_podatnika);
    calc.reset();
    doc.reset();
  }
}

TEST_F(DeclarationModules, APIT16ALinksItsYearAndLeavesItsSignatureBlank) {
  Open(
      vaxo::rrPodatnika, "PIT16A_9B",
      {{1, 0}, {4, 3, "ROK"}, {5, 0, "US"}, {7, 0, "NAZWISKO"}, {8, 0, "IMIE"}, {35, 0}, {600, 0}});
  ASSERT_NE(dynamic_cast<TPolaFormulPIT16A_9B*>(calc.get()), nullptr);
  TypeText(35, QStringLiteral("Jan Nowak"));
  calc->CalcAll(nullptr, false, true, false, true);
  EXPECT_EQ(F(35)->ValueVisible(), QString());
  EXPECT_EQ(Link(4), QStringLiteral("1@ROK"));
  EXPECT_EQ(Link(7), QStringLiteral("1@NAZWISKO"));
  // The tax office has the directory's list; no other position has one.
  EXPECT_TRUE(Ask(ir_TabWyboru, 7).IsNil());
  EXPECT_TRUE(Ask(ir_FieldFunction, 5).IsNil());
  // A number shorter than 16 characters gets its line break at the end; one
  // that holds its own line break is shown as stored.
  EXPECT_EQ(NrDokumentuWDwochLiniach(QStringLiteral("ABC")), QStringLiteral("ABC\n"));
  EXPECT_EQ(NrDokumentuWDwochLiniach(QStringLiteral("NR\r\nDWULINIOWY")),
            QStringLiteral("NR\r\nDWULINIOWY"));
}

TEST_F(DeclarationModules, TheZAP3OffersCountriesWhereACountryIsAsked) {
  Open(vaxo::rrPodatnika, "Zap3_5",
       {{4, 0}, {5, 0}, {6, 0}, {7, 0}, {10, 0}, {24, 0}, {34, 0}, {37, 0}, {41, 0}}, "ZAP3");
  ASSERT_NE(dynamic_cast<TPolaFormulZap3_5*>(calc.get()), nullptr);
  const struct {
    int nr;
    std::size_t rows;  // 0: no list
  } rows[] = {
      {10, DajSpisPanstw(false).size()},  // home address: any country
      {24, DajSpisPanstw(false).size()},  // address for letters
      {34, DajSpisPanstw(true).size()},   // the bank: abroad
      {7, 0},                             // the father's first name
      {37, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.nr);
    const TInfoAnswer a = Ask(ir_TabWyboru, row.nr);
    EXPECT_EQ(a.IsNil(), row.rows == 0);
    EXPECT_EQ(calc->LastTabWyboru().size(), row.rows);
  }
  EXPECT_GT(DajSpisPanstw(false).size(), DajSpisPanstw(true).size());
}

TEST_F(DeclarationModules, TheZAP3CompactsTheAccountNumberWhileItIsTyped) {
  Open(vaxo::rrPodatnika, "Zap3_5", {{5, 0}, {6, 0}, {37, 0}, {41, 0}}, "ZAP3");
  TypeText(37, QStringLiteral("pl 61-1090.1014/0000 0712 1981 2874"));
  calc->CalcAll(F(37), false, true, false, true);
  EXPECT_EQ(F(37)->ValueVisible(), QStringLiteral("PL61109010140000071219812874"));
  // The representative's NIP without its dashes.
  TypeText(41, QStringLiteral("526-104-08-28"));
  calc->CalcAll(nullptr, false, true, false, true);
  EXPECT_EQ(F(41)->ValueVisible(), QStringLiteral("5261040828"));
  TypeText(5, QStringLiteral(u"Żak"));
  TypeText(6, QStringLiteral(u"Józef"));
  EXPECT_EQ(calc->GetDefCaption(), QStringLiteral(u"ZAP-3 - Żak Józef"));
}

TEST_F(DeclarationModules, TheSpousesZAP3LinksItsBankAndRepresentativeUnderGroupFour) {
  const std::vector<TPole> page{{5, 0, "NAZWISKO"}, {36, 0, "POSIADACZ"}, {39, 0, "IMIE_REPR"}};
  Open(vaxo::rrMalzonkowOsobno, "Zap3_5", page, "ZAP3_MAL");
  calc->CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(Link(5), QStringLiteral("2@NAZWISKO"));
  EXPECT_EQ(Link(36), QStringLiteral("4@POSIADACZ"));
  EXPECT_EQ(Link(39), QStringLiteral("4@IMIE_REPR"));
  calc.reset();
  doc.reset();
  Open(vaxo::rrPodatnika, "Zap3_5", page, "ZAP3");
  calc->CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(Link(36), QStringLiteral("3@POSIADACZ"));
}

TEST_F(DeclarationModules, ThePITOPFollowsTheOrganisationOfTheReturnAndOffersThePicker) {
  Open(vaxo::rrPodatnika, "PITOP_1B",
       {{1, 0}, {4, 3}, {5, 0}, {6, 0}, {7, 0}, {9, 0}, {10, 0}, {13, 0}}, "PITOP");
  ASSERT_NE(dynamic_cast<TPolaFormulPITOP_1B*>(calc.get()), nullptr);
  calc->CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(Link(9), QStringLiteral("1@krs_opp"));
  EXPECT_EQ(Link(10), QStringLiteral("1@cel_opp"));
  EXPECT_EQ(F(1)->LinkSymbols(), QStringLiteral("NIP_PESEL"));
  // The KRS number has the picker and no field procedure.
  const TInfoProc events = FormulInfoProcs().GetProc(QStringLiteral("PITOP_1B"));
  ASSERT_TRUE(events);
  EXPECT_STREQ(static_cast<const char*>(events(fei_HasPicker, nullptr, calc.get(), nullptr, F(9))),
               "ok");
  EXPECT_EQ(events(fei_HasPicker, nullptr, calc.get(), nullptr, F(6)), nullptr);
  EXPECT_TRUE(Ask(ir_FieldFunction, 9).IsNil());
  // A PESEL keeps its shape; the signature shows one blank.
  TypeText(1, QStringLiteral("85010112345"));
  TypeText(13, QStringLiteral(u"Zofia Kałuża"));
  calc->CalcAll(nullptr, false, true, false, true);
  EXPECT_EQ(F(1)->ValueVisible(), QStringLiteral("85010112345"));
  EXPECT_EQ(F(13)->ValueVisible(), QStringLiteral(" "));
  TypeText(6, QStringLiteral(u"Kałuża"));
  TypeText(7, QStringLiteral("Zofia"));
  // No year typed: 0 stands for it.
  EXPECT_EQ(calc->GetDefCaption(), QStringLiteral(u"PIT-OP - 0, Kałuża Zofia"));
}

}  // namespace declaration_modules_test
}  // namespace app

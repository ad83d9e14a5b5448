// What a form module takes from its binding to the library form, through
// the library file as the program loads it: the movement order from
// field-order resources, the calculation order by analytic path, links and
// lookups by path, whose form it is, snapshots of a form's values, the
// sub-field table, and the library's help texts made displayable.
#include <gtest/gtest.h>

#include <QBuffer>
#include <cstring>
#include <memory>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/help/html_frame.h"
#include "app/framework/help/html_link_handlers.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "shared/codepage1250.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/exception.h"
#include "support/test_paths.h"

namespace app {
namespace library_tables_test {

constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }
constexpr Currency Gr(std::int64_t gr) { return gr * 100; }

const QString kRevenue =
    "PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychInneZrodla.PIT36PIT37_ppKrajPrzychInneZrodla.Kwota";
const QString kIncome = "PIT37.PIT36PIT37.Podatnik.PIT36PIT37_DochodInneZrodla.Kwota";
const QString kAdvances = "PIT37.PIT36PIT37.Podatnik.PIT36PIT37_ZalInneZrodla.Kwota";
const QString kTax = "PIT37.PIT36PIT37.PIT36PIT37_ObliczonyPodatek.Kwota";
const QString kEmploymentCosts = "PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.Kwota";
const QString kEmploymentCostsPoland =
    "PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPKw."
    "PIT36PIT37_ppKosztySPKwKraj.Kwota";
// The two boxes of position 36b, a group that is itself a sub-item of 36.
const QString kOneEmployer =
    "PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
    "PIT36PIT37_ppKosztySPIloscSP.ZJednegoSP.Logiczny";
const QString kManyEmployers =
    "PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPBezAutorskDodatkInf."
    "PIT36PIT37_ppKosztySPIloscSP.ZWieluSP.Logiczny";
const QString kIndividual =
    "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny";
const QString kJointly =
    "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny";
const QString kUnknown = "PIT37.Nieznane.Kwota";

// Field-order resources made by hand: analytic paths in braces, one a line.
struct TFoResource {
  const char* name;
  std::string text;
};
const TFoResource kFieldOrders[] = {
    {"FO32249929BF0E4AC89866077002D74D1E",
     "{" + kRevenue.toStdString() + "}\r\n  {" + kIncome.toStdString() + "}  \r\n{" +
         kOneEmployer.toStdString() + "}\r\n{" + kManyEmployers.toStdString() + "}\r\n\r\n{" +
         kUnknown.toStdString() + "}\r\n"},
    // A position named twice in a row is taken once.
    {"FO007B6390081E4EE8B35B3C2533FBE4FAUSP1_3S1",
     "{" + kTax.toStdString() + "}\r\n{" + kTax.toStdString() + "}\r\n"},
    // The sub-field editor of 105, stored under the short form symbol
    // (md5sum of "P37_25" and the path of 105).
    {"FMX0F20A7DE6BB648DCA12D55863A245449", "object Frame_105: TFrame_105\r\nend\r\n"},
};
int gFieldOrderLookups = 0;

int FindFieldOrder(const char* name, const char* /*kind*/, const void** data, std::size_t* size) {
  ++gFieldOrderLookups;
  for (const TFoResource& r : kFieldOrders)
    if (std::strcmp(name, r.name) == 0) {
      *data = r.text.data();
      *size = r.text.size();
      return 1;
    }
  return 0;
}

vaxo::TKogoDanePIT gNextWho = vaxo::kogo_podatnika;

// The PIT-37 form version of the taxpayer or of the spouse.
class TPit37Order : public TPolaFormulVaxoCalc {
 public:
  TPit37Order() : FWho(gNextWho) {}
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* Set, TPolaFormulVaxoCalc*,
                                                  int) override {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> pit;
    Set->GetPITSkala(FWho, true, vaxo::rp_PIT37, &pit);
    return pit;
  }

 private:
  vaxo::TKogoDanePIT FWho;
};

struct LibraryTables : ::testing::Test {
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void SetUp() override { Open(vaxo::rrPodatnika); }
  void Open(std::uint8_t kind) {
    TearDown();
    ResetFormulUnitRegistry();
    RegisterFormulUnit(
        [](std::uint16_t nr, std::uint16_t changed, TPITFormulCalc* c) {
          if (auto* b = dynamic_cast<TPolaFormulVaxoCalc*>(c)) b->Obliczenia(nr, changed);
        },
        nullptr,
        [](std::uint8_t req, TPITFormulCalc*, std::uint16_t) -> TInfoAnswer {
          if (req == ir_ProjectSymbol) return QStringLiteral("PIT37_25");
          return {};
        },
        nullptr, [] { return std::unique_ptr<TPITFormulCalc>(new TPit37Order); });
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(kind);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
    TPolaFormulVaxoCalc::SetResourceModule(&FindFieldOrder);
    doc = std::make_unique<TFormulData>();
    doc->SetProjectSymbol("PIT37_25");
    for (const char* s : {"36", "57", "59", "61", "105", "2036"})
      doc->GetField(s, "", 0, dt_Currency, true);
    gNextWho = vaxo::kogo_podatnika;
    calc = manager.CreateFormulCalc(doc.get(), false);
    manager.EndCalc();
    binding = dynamic_cast<TPit37Order*>(calc.get());
    ASSERT_NE(binding, nullptr);
    ASSERT_TRUE(binding->MainForm());
  }
  void TearDown() override {
    spouseCalc.reset();
    calc.reset();
    spouseDoc.reset();
    doc.reset();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    holder.reset();
    ResetFormulUnitRegistry();
  }
  TFormulField* F(const char* s) { return doc->GetField_(s, ""); }
  void Edited(const char* s) { calc->CalcAll(F(s), false, true, false, false); }
  vaxo::IPtr<vaxo::IDataTransferItem> Item(const QString& path) {
    return binding->MainForm()->FindItemByAnalytic(path.toStdString());
  }

  std::unique_ptr<TZestawVaxoCalc> holder;
  TFormulCalcManager manager;
  std::unique_ptr<TFormulData> doc, spouseDoc;
  std::unique_ptr<TPITFormulCalc> calc, spouseCalc;
  TPit37Order* binding = nullptr;
};

TEST_F(LibraryTables, TheMovementOrderComesFromTheFieldOrderResources) {
  TScopedScriptedDialogs dialogs;
  const QString list =
      "32249929-BF0E-4ac8-9866-077002D74D1E_FO\r\n"
      "00000000-0000-0000-0000-000000000000\r\n"
      "007B6390-081E-4ee8-B35B-3C2533FBE4FAUSP1_3S1\r\n";
  binding->TworzTabKolejnosci(list);
  // The group 36b goes in once, before its first box; the unknown path and
  // the repeated 105 are left out.
  EXPECT_EQ(binding->LastKolPor(), QStringList({"57", "59", "2036", "2036_1", "2036_2", "105"}));
  // The fields of the order take the movement, the others do not.
  EXPECT_FALSE(F("57")->NoTab());
  EXPECT_FALSE(F("105")->NoTab());
  EXPECT_TRUE(F("61")->NoTab());
  // The GUID without resources is named in one information box.
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->ShownBoxes()[0].text,
            QStringLiteral(u"Brak zasobów tabeli kolejności poruszania dla: TPit37Order"));
  EXPECT_EQ(dialogs->ShownBoxes()[0].caption, QStringLiteral("Informacja"));

  // The same list again is built from the kept symbols, without resources.
  const int lookups = gFieldOrderLookups;
  F("61")->SetNoTab(false);
  binding->TworzTabKolejnosci(list);
  EXPECT_EQ(gFieldOrderLookups, lookups);
  EXPECT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_TRUE(F("61")->NoTab());
  EXPECT_EQ(binding->LastKolPor().size(), 6);
}

TEST_F(LibraryTables, AnotherFormOfTheKindTakesTheSameOrderWithoutReadingTheResourcesAgain) {
  TScopedScriptedDialogs dialogs;
  const QString list =
      "32249929-BF0E-4ac8-9866-077002D74D1E_FO\r\n"
      "00000000-0000-0000-0000-000000000000\r\n";
  binding->TworzTabKolejnosci(list);
  const QStringList first = binding->LastKolPor();
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(dialogs->ShownBoxes().size(), 1u);

  // A return opened next binds a new form of the same kind to a new set.
  Open(vaxo::rrPodatnika);
  const int lookups = gFieldOrderLookups;
  binding->TworzTabKolejnosci(list);
  EXPECT_EQ(gFieldOrderLookups, lookups);
  EXPECT_EQ(binding->LastKolPor(), first);
  EXPECT_FALSE(F("57")->NoTab());
  EXPECT_TRUE(F("61")->NoTab());
  // The list without resources is still named, once for this form too.
  ASSERT_EQ(dialogs->ShownBoxes().size(), 2u);
  EXPECT_EQ(dialogs->ShownBoxes()[1].text,
            QStringLiteral(u"Brak zasobów tabeli kolejności poruszania dla: TPit37Order"));
}

TEST_F(LibraryTables, TheCalculationOrderFollowsThePaths) {
  binding->TworzKolOblByAnalytic({kTax, kUnknown, kRevenue, kIncome});
  const TCalcQueue& queue = binding->Queue();
  ASSERT_EQ(queue.Count(), 3);
  EXPECT_EQ(queue.GetField(0), F("105"));
  EXPECT_EQ(queue.GetField(1), F("57"));
  EXPECT_EQ(queue.GetField(2), F("59"));
  EXPECT_EQ(queue.Key(0), QStringLiteral("105"));
}

TEST_F(LibraryTables, LinksAreBuiltFromAnalyticPaths) {
  binding->AddLinkEx(kTax, "1", "PODATEK", false);
  EXPECT_EQ(binding->FieldLinkList().LinkSymbolByLongSymbol(F("105")->LongSymbol()),
            QStringLiteral("1@PODATEK"));
  binding->AddLinksEx({kRevenue, kAdvances}, true, {"DOCH"}, "2");
  EXPECT_EQ(binding->FieldLinkList().LinkSymbolByLongSymbol(F("57")->LongSymbol()),
            QStringLiteral("2@DOCH"));
  EXPECT_EQ(F("61")->LinkSymbols(), QStringLiteral("DOCH"));  // written into the field
  F("59")->SetLinkSymbols("DOCHOD");
  binding->AddLinks({kIncome}, "1");
  EXPECT_EQ(binding->FieldLinkList().LinkSymbolByLongSymbol(F("59")->LongSymbol()),
            QStringLiteral("1@DOCHOD"));
  try {
    binding->AddLinkEx(kUnknown, "1", "X", false);
    ADD_FAILURE() << "an unknown path links nothing";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Nie znaleziono symbolu: PIT37.Nieznane.Kwota");
  }
}

TEST_F(LibraryTables, PathsAreLookedUpInTheForm) {
  EXPECT_EQ(binding->GetWordArrayByAnalytics({kTax, kUnknown, kRevenue}, false),
            (std::vector<std::uint16_t>{105, 0, 57}));
  EXPECT_EQ(binding->ConvertAnalyticToFieldNumber(kTax), QStringLiteral("105"));
  // Ranges of numbers, the ends in either order.
  const struct {
    std::uint16_t nr;
    std::vector<TParaPol> pairs;
    bool in;
  } numbers[] = {
      {105, {{110, 100}}, true},
      {100, {{100, 100}}, true},
      {111, {{1, 5}, {110, 100}}, false},
      {3, {{1, 5}, {110, 100}}, true},
      {7, {}, false},
  };
  for (const auto& c : numbers)
    EXPECT_EQ(TPolaFormulVaxoCalc::NrPolaExistsInTab(c.nr, c.pairs), c.in) << c.nr;
  // The same with paths: 105 down to 57.
  EXPECT_TRUE(binding->NrPolaExistsInTab(59, std::vector<TParaAnalytic>{{kTax, kRevenue}}));
  EXPECT_FALSE(binding->NrPolaExistsInTab(106, std::vector<TParaAnalytic>{{kTax, kRevenue}}));
  // An absent end counts as 0.
  EXPECT_TRUE(binding->NrPolaExistsInTab(40, std::vector<TParaAnalytic>{{kUnknown, kRevenue}}));

  vaxo::IDataTransferForm* form = binding->MainForm().get();
  EXPECT_TRUE(TPolaFormulVaxoCalc::GetAsBoolByAnalytic(form, kIndividual));
  EXPECT_FALSE(TPolaFormulVaxoCalc::GetAsBoolByAnalytic(form, kJointly));
  EXPECT_FALSE(TPolaFormulVaxoCalc::GetAsBoolByAnalytic(form, kTax));  // not a yes/no item
  EXPECT_FALSE(TPolaFormulVaxoCalc::GetAsBoolByAnalytic(form, kUnknown));
  EXPECT_FALSE(TPolaFormulVaxoCalc::GetAsBoolByAnalytic(nullptr, kIndividual));
}

TEST_F(LibraryTables, TheTaxpayersAndTheSpousesForms) {
  Open(vaxo::rrMalzonkowOsobno);  // each spouse files a return
  spouseDoc = std::make_unique<TFormulData>();
  spouseDoc->SetProjectSymbol("PIT37_25");
  gNextWho = vaxo::kogo_malzonka;
  spouseCalc = manager.CreateFormulCalc(spouseDoc.get(), false);
  manager.EndCalc();
  auto* spouse = dynamic_cast<TPit37Order*>(spouseCalc.get());
  ASSERT_NE(spouse, nullptr);

  EXPECT_EQ(binding->Kogo(), vaxo::kdtPod);
  EXPECT_EQ(binding->KogoDanePIT(), vaxo::kogo_podatnika);
  EXPECT_EQ(spouse->Kogo(), vaxo::kdtMal);
  EXPECT_EQ(spouse->KogoDanePIT(), vaxo::kogo_malzonka);
  // Each return counts only itself and its annexes, not the other's.
  EXPECT_EQ(binding->FormulListByClass<TPit37Order>(), std::vector<TPit37Order*>{binding});
  EXPECT_EQ(spouse->FormulListByClass<TPit37Order>(), std::vector<TPit37Order*>{spouse});

  // Without a set the form belongs to nobody.
  holder->SetZestaw(0);
  EXPECT_EQ(binding->Kogo(), vaxo::kdtUndef);
  EXPECT_EQ(binding->KogoDanePIT(), vaxo::kogo_podatnika);
}

TEST_F(LibraryTables, TheFormsValuesAreTakenAndPutBackAsAWhole) {
  F("57")->SetAsCurrency(Zl(40000));
  Edited("57");
  vaxo::IPtr<vaxo::IDataTransferForm> form = binding->MainForm();
  const TFormValues values = TPolaFormulVaxoCalc::GetFormValues(form.get());
  const auto at = [&](const QString& path) -> std::ptrdiff_t {
    for (std::size_t i = 0; i < values.size(); ++i)
      if (values[i].analitics == path) return static_cast<std::ptrdiff_t>(i);
    return -1;
  };
  ASSERT_GE(at(kRevenue), 0);
  const TRFormValue& revenue = values[static_cast<std::size_t>(at(kRevenue))];
  EXPECT_EQ(revenue.nrPola, 57);
  EXPECT_EQ(revenue.DataType, vaxo::dtt_Currency);
  EXPECT_FALSE(revenue.IsEmpty);
  EXPECT_EQ(revenue.AsCurr, Zl(40000));
  // 40 000 × 18 % = 7 200,00 − 556,02 = 6 643,98
  EXPECT_EQ(values[static_cast<std::size_t>(at(kTax))].AsCurr, Gr(664398));
  EXPECT_TRUE(values[static_cast<std::size_t>(at(kAdvances))].IsEmpty);
  EXPECT_TRUE(values[static_cast<std::size_t>(at(kIndividual))].AsBool);
  // A sub-field comes before its item.
  ASSERT_GE(at(kEmploymentCostsPoland), 0);
  EXPECT_LT(at(kEmploymentCostsPoland), at(kEmploymentCosts));

  Item(kRevenue)->SetAsCurr(Zl(1));
  Item(kAdvances)->SetAsCurr(Zl(5));
  TPolaFormulVaxoCalc::SetFormValues(form.get(), values, true);
  Currency v = 0;
  Item(kRevenue)->GetAsCurr(&v);
  EXPECT_EQ(v, Zl(40000));
  bool empty = true;
  Item(kAdvances)->GetIsEmpty(&empty);
  EXPECT_FALSE(empty);  // only the values that were there came back
  TPolaFormulVaxoCalc::SetFormValues(form.get(), values, false);
  Item(kAdvances)->GetIsEmpty(&empty);
  EXPECT_TRUE(empty);  // an empty position comes back empty, not as 0
  EXPECT_TRUE(TPolaFormulVaxoCalc::GetFormValues(nullptr).empty());
}

TEST_F(LibraryTables, TheSubFieldTableOfTheLibraryForm) {
  vaxo::IDataTransferForm* form = binding->MainForm().get();
  const std::vector<TRTabPodpol> all = TPolaFormulVaxoCalc::TworzTabPodpolZFormy(form, {});
  const std::vector<TRTabPodpol> rows = TPolaFormulVaxoCalc::TworzTabPodpolZFormy(form, {11});
  const auto row = [](const std::vector<TRTabPodpol>& table,
                      std::uint16_t pp) -> const TRTabPodpol* {
    for (const TRTabPodpol& r : table)
      if (r.pp == pp) return &r;
    return nullptr;
  };
  // 11a, the box of position 11, is there only while 11 is not excluded.
  const TRTabPodpol* single = row(all, 1011);
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(row(rows, 1011), nullptr);
  EXPECT_EQ(single->p, 11);
  EXPECT_EQ(single->nrTx, QStringLiteral("11a"));
  EXPECT_EQ(single->typ, 6);
  EXPECT_EQ(single->typParam, 1);
  EXPECT_EQ(single->bitsTx, '"' + single->o + '"');  // its own caption, quoted
  EXPECT_TRUE(single->o.startsWith(QStringLiteral(u"przez cały 2018 rok podatnik")));

  // The sub-fields of 36 in the library's order.
  std::vector<std::uint16_t> of36;
  for (const TRTabPodpol& r : rows)
    if (r.p == 36) of36.push_back(r.pp);
  EXPECT_EQ(of36, (std::vector<std::uint16_t>{1036, 2036, 3036, 4036, 5036, 6036}));
  const TRTabPodpol* costs = row(rows, 1036);
  ASSERT_NE(costs, nullptr);
  EXPECT_EQ(costs->nrTx, QStringLiteral("36a"));
  EXPECT_EQ(costs->o, QStringLiteral(u"Koszty uzyskania przychodów z Polski"));
  EXPECT_EQ(costs->typ, 1);  // an amount
  EXPECT_EQ(costs->param, 1);
  EXPECT_EQ(costs->typParam, 0);
  EXPECT_EQ(costs->nrPolaSource, 0);
  const TRTabPodpol* employers = row(rows, 2036);
  ASSERT_NE(employers, nullptr);
  EXPECT_EQ(employers->typ, 5);  // a group of boxes
  EXPECT_EQ(employers->typParam, 1);
  EXPECT_EQ(employers->bitsTx,
            QStringLiteral(u"\"Z jednego stosunku pracy\",\"Z wielu stosunków pracy\""));
  EXPECT_TRUE(TPolaFormulVaxoCalc::TworzTabPodpolZFormy(nullptr, {}).empty());
}

TEST_F(LibraryTables, TheSubFieldEditorResourceOfAField) {
  // md5sum of "PIT37_25" and the path of 105, in upper case.
  EXPECT_EQ(TPolaFormulVaxoCalc::FMXResourceName("PIT37_25", kTax),
            QStringLiteral("FMXDDBDFA7321735ED5A7F2ECBE5F0EDF7C"));
  const struct {
    const char* symbol;
    const char* shortSymbol;
  } symbols[] = {
      {"PIT28_21", "P28_21"}, {"USP1_3", "USP1_3S1"}, {"PITO_Z1", "PO_Z1"}, {"ZAP3_10", "ZAP3_10"}};
  for (const auto& c : symbols)
    EXPECT_EQ(TPolaFormulVaxoCalc::ShortFMXFormSymbol(c.symbol), QString(c.shortSymbol));
  // Found on the second try, under the short symbol.
  EXPECT_EQ(binding->FindFMXResource(F("105")),
            QStringLiteral("FMX0F20A7DE6BB648DCA12D55863A245449"));
  EXPECT_EQ(binding->FindFMXResource(F("57")), QString());  // no editor of its own
  EXPECT_EQ(binding->FindFMXResource(nullptr), QString());
}

TEST_F(LibraryTables, TheLegalBasisProviderAnswersAGuidLink) {
  const std::vector<THTMLLinkHandler>& handlers = HTMLLinkHandlers();
  EXPECT_NE(std::find(handlers.begin(), handlers.end(), &PodstawaPrawnaLinkHandler),
            handlers.end());
  // A name in braces goes to the library as it is: here a position's path,
  // whose legal basis is art. 27 of the act, comes back as 8-bit text.
  QBuffer page;
  page.open(QIODevice::ReadWrite);
  ASSERT_TRUE(LoadFromHTMLLinkHandlers("{" + kTax + "}", page));
  const QString text = QString::fromStdString(vaxo::Cp1250ToUtf8(page.data().toStdString()));
  EXPECT_TRUE(text.contains(QStringLiteral(u"<b>Art. 27 ust. 1.</b>"))) << text.toStdString();
  EXPECT_NE(page.data().indexOf("\xB3"), -1);  // "ł" in code page 1250

  // A GUID the library has no text under: handled, failed, and the frame
  // shows the error in its place.
  QBuffer missing;
  missing.open(QIODevice::ReadWrite);
  missing.write("stare");
  bool handled = false;
  EXPECT_FALSE(
      PodstawaPrawnaLinkHandler("{00000000-0000-0000-0000-000000000000}", missing, handled));
  EXPECT_TRUE(handled);
  EXPECT_TRUE(missing.data().isEmpty());
  ASSERT_TRUE(LoadFromHTMLLinkHandlers("{00000000-0000-0000-0000-000000000000}", missing));
  EXPECT_EQ(QString::fromStdString(vaxo::Cp1250ToUtf8(missing.data().toStdString())),
            QStringLiteral(u"Błąd odczytu: {00000000-0000-0000-0000-000000000000}"));

  // Any other name is another provider's.
  QBuffer other;
  other.open(QIODevice::ReadWrite);
  EXPECT_FALSE(PodstawaPrawnaLinkHandler("index.htm", other, handled));
  EXPECT_FALSE(handled);
  EXPECT_FALSE(LoadFromHTMLLinkHandlers("index.htm", other));
  EXPECT_TRUE(other.data().isEmpty());
}

TEST_F(LibraryTables, AHelpFrameShowsTheLegalBasisOfAPositionFromTheLibrary) {
  // A page named by a position's path in braces: the help frame asks the
  // library for its legal basis and shows it as a page.
  TFrame_HTML frame;
  ASSERT_TRUE(frame.OpenHTML(nullptr, QString(), "{" + kTax + "}", QString()));
  const QString text = frame.Viewer1()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral(u"Art. 27 ust. 1."))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral(u"ł"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral(u"Błąd odczytu"))) << text.toStdString();
}

TEST_F(LibraryTables, HelpTextsBecomeDisplayable) {
  const TVaxoUtilsGlobalRec& lib = GetUtilsGlobalRec();
  const QString tax = "<nr_pola>" + kTax + "</nr_pola>";
  const struct {
    QString in;
    QString analytics;  // ConvertAnalytics
    QString pomoc;      // ConvertPomocToHTML
  } cases[] = {
      // A link with a citation as target and a GUID as text.
      {R"(<a href="art. 27">{A1B2}</a>)", R"(<a href="{A1B2}art. 27">art. 27</a>)",
       R"(<a href="{A1B2}">art. 27</a>)"},
      {R"(<ConvertGUID href="art. 27">{A1B2}</convertguid>)",
       R"(<a href="{A1B2}art. 27">art. 27</a>)", R"(<a href="{A1B2}">art. 27</a>)"},
      // A quote in the GUID's text does not end the target early.
      {R"(<a href="art. 6">{A"B}</a>)", R"(<a href="{A&quot;B}art. 6">art. 6</a>)",
       R"(<a href="{A&quot;B}">art. 6</a>)"},
      // An ordinary link before a GUID link stays as it is.
      {R"(<a href="x.htm">x</a> <a href="art. 9">{C3}</a>)",
       R"(<a href="x.htm">x</a> <a href="{C3}art. 9">art. 9</a>)",
       R"(<a href="x.htm">x</a> <a href="{C3}">art. 9</a>)"},
      {"poz. " + tax + " i <{" + kRevenue + ">", "poz. 105 i 57", "poz. 105 i 57"},
      // A path the library does not know, also one with markup in it.
      {"poz. <nr_pola>" + kUnknown + "</nr_pola>", "poz. ?", "poz. ?"},
      {"poz. <nr_pola>a<b&c</nr_pola>", "poz. ?", "poz. ?"},
      // Entities stay in the displayable text and become tags only in help.
      {"&lt;b&gt;A &amp; B&lt;/b&gt; " + tax, "&lt;b&gt;A &amp; B&lt;/b&gt; 105",
       "<b>A &amp; B</b> 105"},
      {"w roku <ROK>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</ROK>", "w roku 2018",
       "w roku 2018"},
      {"<rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie-1</rok>", "2017", "2017"},
      // An opening tag without its end is left and the scan ends.
      {"<nr_pola>" + kTax, "<nr_pola>" + kTax, "<nr_pola>" + kTax},
      {"<{" + kTax, "<{" + kTax, "<{" + kTax},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lib.ConvertAnalytics(c.in), c.analytics) << c.in.toStdString();
    EXPECT_EQ(lib.ConvertPomocToHTML(c.in), c.pomoc) << c.in.toStdString();
  }
}

}  // namespace library_tables_test
}  // namespace app

// A PIT-37 form document bound to its form in the calculation library file,
// as the program runs it: the library loaded by file name from the
// program's folder, a library set for the return, the form's context
// pushing typed values and reading the library's results and errors back.
#include <elf.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/lists/error_list.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/shell.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/field_help.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/modules/year/opp_settings.h"
#include "shared/exception.h"
#include "support/test_paths.h"

namespace app {
namespace library_binding_test {

constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }
constexpr Currency Gr(std::int64_t gr) { return gr * 100; }

// The PIT-37 form version: the taxpayer's own return of the set.
class TPit37Binding : public TPolaFormulVaxoCalc {
 public:
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm(vaxo::IDataTransferSet* Set, TPolaFormulVaxoCalc*,
                                                  int) override {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> pit;
    Set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit);
    return pit;
  }
};

void RegisterPit37Module() {
  RegisterFormulUnit(
      [](std::uint16_t nr, std::uint16_t changed, TPITFormulCalc* c) {
        if (auto* b = dynamic_cast<TPolaFormulVaxoCalc*>(c)) b->Obliczenia(nr, changed);
      },
      nullptr,
      [](std::uint8_t req, TPITFormulCalc*, std::uint16_t) -> TInfoAnswer {
        if (req == ir_ProjectSymbol) return QStringLiteral("PIT37_25");
        if (req == ir_FieldFunction) return QStringLiteral("PytanieOPP");
        return {};
      },
      nullptr, [] { return std::unique_ptr<TPITFormulCalc>(new TPit37Binding); });
}

struct LibraryBinding : ::testing::Test {
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void SetUp() override {
    ResetFormulUnitRegistry();
    RegisterPit37Module();
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(vaxo::rrPodatnika);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
    doc.SetProjectSymbol("PIT37_25");
    for (const char* s : {"57", "59", "61", "64", "88", "104", "105", "111", "113", "114"})
      doc.GetField(s, "", 0, dt_Currency, true);
    for (const char* s : {"123", "1123"}) doc.GetField(s, "", 0, dt_Text, true);  // OPP KRS, name
    calc = manager.CreateFormulCalc(&doc, false);
    manager.EndCalc();
    binding = dynamic_cast<TPolaFormulVaxoCalc*>(calc.get());
  }
  void TearDown() override {
    calc.reset();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    holder.reset();
    ResetFormulUnitRegistry();
  }
  TFormulField* F(const char* s) { return doc.GetField_(s, ""); }
  // What the document window does after the user typed into a field.
  void Edited(const char* s) { calc->CalcAll(F(s), false, true, false, false); }
  // The library's messages on a field, in the order they are shown.
  QStringList MessagesOf(const char* s) {
    QStringList all;
    const TErrorList& errors = F(s)->ExtErrors();
    for (int i = 0; i < errors.Count(); ++i) all << errors.GetErrorText(i);
    return all;
  }

  std::unique_ptr<TZestawVaxoCalc> holder;
  TFormulData doc;
  TFormulCalcManager manager;
  std::unique_ptr<TPITFormulCalc> calc;
  TPolaFormulVaxoCalc* binding = nullptr;
};

TEST_F(LibraryBinding, TheFormIsBoundToItsLibraryForm) {
  ASSERT_NE(binding, nullptr);
  ASSERT_TRUE(binding->MainForm());
  EXPECT_TRUE(binding->IsLibraryBound());
  // The printed position numbers became the fields' external symbols.
  EXPECT_EQ(F("105")->ExtSymbol(), QStringLiteral("105"));
  // The document number is never one of the form's positions.
  const std::vector<std::uint16_t> all = binding->TworzTabNumerowPol({}, 0, {}, {});
  EXPECT_EQ(std::find(all.begin(), all.end(), 600), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), 105), all.end());
  // A range written high-to-low is walked from its lower end.
  EXPECT_EQ(binding->TworzTabNumerowPol({{105, 104}}, 0, {}, {}),
            (std::vector<std::uint16_t>{104, 105}));
}

TEST_F(LibraryBinding, ATypedRevenueBringsTheTaxAndTheAmountToPayBack) {
  F("57")->SetAsCurrency(Zl(40000));  // revenue of other sources
  Edited("57");
  F("61")->SetAsCurrency(Zl(6000));  // the advances paid on it
  Edited("61");
  EXPECT_EQ(F("59")->AsCurrency(), Zl(40000));   // income = revenue, no costs
  EXPECT_EQ(F("104")->AsCurrency(), Zl(40000));  // the base, whole złoty
  // 40 000 × 18 % = 7 200,00 − 556,02 (amount reducing the tax) = 6 643,98
  EXPECT_EQ(F("105")->AsCurrency(), Gr(664398));
  EXPECT_EQ(F("111")->AsCurrency(), Gr(664398));  // no deductions
  // The tax due in whole złoty: 6 643,98 → 6 644
  EXPECT_EQ(F("113")->AsCurrency(), Zl(6644));
  // To pay: 6 644 − 6 000 advances = 644
  EXPECT_EQ(F("114")->AsCurrency(), Zl(644));
  EXPECT_TRUE(F("105")->IsResultField());
  EXPECT_EQ(binding->Kolejka().Count(), 0);

  // A second edit travels alone and changes the results: 50 000 × 18 % =
  // 9 000,00 − 556,02 = 8 443,98; due 8 444; to pay 8 444 − 6 000 = 2 444.
  F("57")->SetAsCurrency(Zl(50000));
  Edited("57");
  EXPECT_EQ(F("105")->AsCurrency(), Gr(844398));
  EXPECT_EQ(F("114")->AsCurrency(), Zl(2444));
}

// A figure typed over a worked-out position holds until the user edits
// another field; then the calculation puts its own back, and the position
// says so: which position, the typed and the new amount, and how to keep a
// typed one.
TEST_F(LibraryBinding, ATypedOverFigureTheCalculationReplacesIsNamed) {
  const QString replaced = QStringLiteral(
      u"W poz. 59 obliczenia zastąpiły wpisaną kwotę 500,00 zł kwotą 1\u00A0000,00 zł. "
      u"Aby zachować wpisaną kwotę, wpisz ją ponownie i wybierz Edycja → „Zablokuj obliczanie "
      u"pola”.");
  F("57")->SetAsCurrency(Zl(1000));  // revenue of other sources
  Edited("57");
  EXPECT_EQ(F("59")->AsCurrency(), Zl(1000));  // income = revenue 1 000, no costs
  F("59")->SetAsCurrency(Zl(500));
  Edited("59");
  EXPECT_EQ(F("59")->AsCurrency(), Zl(500));
  EXPECT_EQ(MessagesOf("59"),
            QStringList({QStringLiteral(u"W poz. 59 wartość jest niezgodna z obliczoną.")}));
  F("61")->SetAsCurrency(Zl(100));  // the advances: another field
  Edited("61");
  EXPECT_EQ(F("59")->AsCurrency(), Zl(1000));
  EXPECT_EQ(MessagesOf("59").count(replaced), 1);
}

// The messages of a position are those that hold now: once the typed
// figure is gone, the position no longer says it differs from the worked-out
// one, says once that the calculation replaced it, and after the user's next
// edit says nothing of it.
TEST_F(LibraryBinding, APositionsMessagesGoWhenTheyNoLongerHold) {
  const auto texts = [this](const char* s) { return MessagesOf(s).join(u'\n').toStdString(); };
  const QString differs = QStringLiteral(u"W poz. 59 wartość jest niezgodna z obliczoną.");
  const QString replaced = QStringLiteral(
      u"W poz. 59 obliczenia zastąpiły wpisaną kwotę 500,00 zł kwotą 1\u00A0000,00 zł. "
      u"Aby zachować wpisaną kwotę, wpisz ją ponownie i wybierz Edycja → „Zablokuj obliczanie "
      u"pola”.");
  F("57")->SetAsCurrency(Zl(1000));  // revenue of other sources
  Edited("57");
  F("59")->SetAsCurrency(Zl(500));  // typed over the income of 1 000
  Edited("59");
  ASSERT_EQ(texts("59"), differs.toStdString());
  F("61")->SetAsCurrency(Zl(100));  // another field: 1 000 comes back
  Edited("61");
  EXPECT_EQ(F("59")->AsCurrency(), Zl(1000));
  EXPECT_EQ(texts("59"), replaced.toStdString());
  F("61")->SetAsCurrency(Zl(200));  // the next edit
  Edited("61");
  EXPECT_EQ(F("59")->AsCurrency(), Zl(1000));
  EXPECT_EQ(texts("59"), std::string());
  // Checked in full, the position still has nothing to say.
  calc->CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(texts("59"), std::string());
}

TEST_F(LibraryBinding, ALibraryErrorIsShownOnItsFieldWithThePrintedNumber) {
  F("88")->SetAsCurrency(Zl(1000));  // the spouse's revenue on an individual return
  Edited("88");
  const TErrorList& errors = F("88")->ExtErrors();
  ASSERT_EQ(errors.Count(), 1);
  EXPECT_EQ(errors.GetErrorText(0),
            QStringLiteral(u"Wpisano dane małżonka w poz. 88. Należy zmienić sposób rozliczenia "
                           u"(na rozliczenie małżonków razem) lub usunąć dane małżonka."));
  EXPECT_EQ(errors.GetError(0), fe_UserTextError2);  // err_Mid
  EXPECT_EQ(F("88")->ExtSymbol(), QStringLiteral("88"));
  EXPECT_EQ(F("57")->ExtErrors().Count(), 0);
}

TEST_F(LibraryBinding, ThePositionHasItsLegalBasis) {
  // The tax by the scale rests on art. 27 of the act.
  std::shared_ptr<TRTabPomocyEx> help = binding->GetTabPomocyEx(F("105"));
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->PodstawaPrawnaExists());
  const QString basis = help->PodstawaPrawna();
  EXPECT_TRUE(basis.contains(QStringLiteral("<b>Art. 27 ust. 1.</b>"))) << basis.toStdString();
  EXPECT_FALSE(binding->GetTabPomocyEx(nullptr));
  // Once the form is closed the object the editor still holds is empty.
  calc.reset();
  EXPECT_EQ(help->PodstawaPrawna(), QString());
  EXPECT_EQ(help->PomocEx(), QString());
}

TEST(FieldHelpLists, ASubSymbolIsLookedUpWithItsSymbolFirst) {
  TPomocExistsList list;
  EXPECT_FALSE(list.Initialized());
  list.Add("116", "PIT37.A.Kwota");
  list.Add("116_a", "PIT37.B.Kwota");
  list.Add("116", "PIT37.C.Kwota");  // the first path stays
  EXPECT_TRUE(list.Initialized());
  EXPECT_EQ(list.GetAnalyticBySymbol("116", "a"), QStringLiteral("PIT37.B.Kwota"));
  EXPECT_EQ(list.GetAnalyticBySymbol("116", "b"), QStringLiteral("PIT37.A.Kwota"));
  EXPECT_EQ(list.GetAnalyticBySymbol("116", ""), QStringLiteral("PIT37.A.Kwota"));
  EXPECT_FALSE(list.Exists("117", "a"));
}

TEST(FieldHelpText, TagsOfTheLibrarysHelpBecomeDisplayable) {
  const auto number = [](const QString& path) {
    return path == QStringLiteral("PIT37.X.Kwota") ? QStringLiteral("105") : QString();
  };
  const auto limit = [](const QString& id) {
    return id == QStringLiteral("LimitUlgiInternet") ? QStringLiteral("760 zł") : QString();
  };
  const struct {
    const char16_t* in;
    const char16_t* out;
  } cases[] = {
      {u"&lt;b&gt;poz.&lt;/b&gt;", u"<b>poz.</b>"},
      // The citation and the GUID of a link change places.
      {u"<a href=\"art. 27\">{A1B2}</a>", u"<a href=\"{A1B2}\">art. 27</a>"},
      {u"poz. <nr_pola>PIT37.X.Kwota</nr_pola>", u"poz. 105"},
      // A position the library does not know leaves an empty text.
      {u"poz. <nr_pola>PIT37.Y.Kwota</nr_pola>.", u"poz. ."},
      {u"do <limit>LimitUlgiInternet</limit> zł", u"do 760 zł"},
      {u"do {LimitUlgiInternet}", u"do 760 zł"},
      {u"w roku <rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok>", u"w roku 2018"},
      {u"w roku <rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie-1</rok>", u"w roku 2017"},
      // Upper-case year tags are not this text's.
      {u"<ROK>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</ROK>",
       u"<ROK>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</ROK>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConvertPomocEx(QString::fromUtf16(c.in), number, limit), QString::fromUtf16(c.out))
        << QString::fromUtf16(c.in).toStdString();
}

TEST_F(LibraryBinding, PathsBecomePositionNumbers) {
  TVaxoUtilsGlobalRec& lib = GetUtilsGlobalRec();
  EXPECT_EQ(lib.FindNum(QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_ObliczonyPodatek.Kwota")), 105);
  EXPECT_EQ(NrPolaPIT36OpodatkowIndywidualne(), 6);
  try {
    lib.FindNum(QStringLiteral("PIT37.Nieznane.Kwota"));
    ADD_FAILURE() << "an unknown path has no number";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Nie znaleziono symbolu: PIT37.Nieznane.Kwota");
  }
}

TEST_F(LibraryBinding, TheSameKindKeepsTheSetAndNoneReleasesIt) {
  int changes = 0;
  holder->AddOnZestawChange(this, [&](void*) { ++changes; });
  vaxo::IDataTransferSet* before = holder->Zestaw();
  holder->SetZestaw(vaxo::rrPodatnika);
  EXPECT_EQ(holder->Zestaw(), before);
  EXPECT_EQ(changes, 0);
  ASSERT_TRUE(binding->MainForm());
  holder->SetZestaw(0);
  EXPECT_EQ(holder->Zestaw(), nullptr);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(binding->CachedMainForm());  // the binding let its form go
  holder->RemoveOnZestawChange(this);
}

TEST(CalcLibraryLoader, AMissingLibraryGivesTheMessageNotACrash) {
  const QString empty = QDir::tempPath() + QStringLiteral("/i59-no-library");
  QDir().mkpath(empty);
  TVaxoUtilsGlobalRec rec(empty);
  try {
    rec.LoadCalcLibrary(0);
    ADD_FAILURE() << "no library was there";
  } catch (const vaxo::Exception& e) {
    // Neither name exists: the message names the second one.
    EXPECT_EQ(QString::fromStdString(e.Message()),
              QStringLiteral(u"Nie znaleziono modułu obliczeń \"%1/VaxoCalc2018.so\"!").arg(empty));
  }
  EXPECT_EQ(rec.CreateDataTransferSet, nullptr);
}

// A library file cut short (a broken download, a full disk) keeps its
// headers, but its segments run past the end of the file. Loaded as it is,
// the first touch of a missing page kills the program with SIGBUS.
TEST(CalcLibraryLoader, ATruncatedLibraryGivesTheMessageNotACrash) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString whole = QString::fromStdString(vaxo::testpaths::BinDir()) + u'/' +
                        ModuleFileName(QStringLiteral("VaxoCalc2018Orvex"));
  QFile source(whole);
  ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << whole.toStdString();
  const QByteArray bytes = source.readAll();
  // The cut falls inside the library's last loaded segment (its data, which
  // the loader writes as it relocates), and then into the header table.
  ASSERT_GE(static_cast<std::size_t>(bytes.size()), sizeof(Elf64_Ehdr));
  Elf64_Ehdr header;
  std::memcpy(&header, bytes.constData(), sizeof header);
  std::uint64_t lastLoad = 0, lastLoadSize = 0;
  for (int i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr ph;
    std::memcpy(&ph, bytes.constData() + header.e_phoff + i * sizeof ph, sizeof ph);
    if (ph.p_type == PT_LOAD && ph.p_offset >= lastLoad) {
      lastLoad = ph.p_offset;
      lastLoadSize = ph.p_filesz;
    }
  }
  ASSERT_GT(lastLoadSize, 0u);
  const QString cut = dir.path() + u'/' + ModuleFileName(QStringLiteral("VaxoCalc2018Orvex"));
  for (const qsizetype kept :
       {static_cast<qsizetype>(lastLoad + lastLoadSize / 2), static_cast<qsizetype>(lastLoad),
        static_cast<qsizetype>(header.e_phoff + 8)}) {
    SCOPED_TRACE(kept);
    QFile target(cut);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(target.write(bytes.left(kept)), kept);
    target.close();
    TVaxoUtilsGlobalRec rec(dir.path());
    try {
      rec.LoadCalcLibrary(0);
      ADD_FAILURE() << "a truncated library was loaded";
    } catch (const vaxo::Exception& e) {
      EXPECT_EQ(QString::fromStdString(e.Message()),
                QStringLiteral(u"Nie znaleziono modułu obliczeń \"%1\"!").arg(cut));
    }
    EXPECT_EQ(rec.CreateDataTransferSet, nullptr);
  }
}

TEST(CalcLibraryLoader, AFailedFirstUseKeepsNoInstanceBehind) {
  // The tests' program folder holds no library, so its first use fails.
  SetUtilsGlobalRec(nullptr);
  const QString folder = ProgramModuleDir();
  for (const char* name : {"VaxoCalc2018Orvex", "VaxoCalc2018"})
    ASSERT_FALSE(QFileInfo::exists(folder + ModuleFileName(QString::fromLatin1(name)))) << name;
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    try {
      GetUtilsGlobalRec().FindNum(
          QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_ObliczonyPodatek.Kwota"));
      ADD_FAILURE() << "no library was there";
    } catch (const vaxo::Exception& e) {
      // Every use says that the library is missing, not that the position
      // is unknown to a library that was never bound.
      EXPECT_TRUE(QString::fromStdString(e.Message())
                      .startsWith(QStringLiteral(u"Nie znaleziono modułu obliczeń")))
          << e.Message();
    }
    EXPECT_EQ(UtilsGlobalRecOrNull(), nullptr);
  }
}

TEST(CalcLibraryLoader, AFolderRelativeToTheCurrentOneIsNeverSearched) {
  // The library does lie in the folder named, but relative to the current
  // folder: it is not loaded.
  const QString saved = QDir::currentPath();
  QDir bin(QString::fromStdString(vaxo::testpaths::BinDir()));
  ASSERT_TRUE(bin.cdUp());
  QDir::setCurrent(bin.absolutePath());
  TVaxoUtilsGlobalRec rec(QFileInfo(QString::fromStdString(vaxo::testpaths::BinDir())).fileName());
  EXPECT_THROW(rec.LoadCalcLibrary(0), vaxo::Exception);
  QDir::setCurrent(saved);
}

// The program's OPP list of these tests: two organisations, the second the
// program's default.
struct LibraryBindingOPP : LibraryBinding {
  void SetUp() override {
    LibraryBinding::SetUp();
    SetOPPListSource({[](const QString& krs) {
                        if (krs == u"0000012345") return QStringLiteral("Fundacja Pierwsza");
                        if (krs == u"0000054321") return QStringLiteral("Fundacja Druga");
                        return QString();
                      },
                      nullptr});
    OPPKRSDomyslny = QStringLiteral("0000054321");
  }
  void TearDown() override {
    SetOPPListSource({});
    OPPKRSDomyslny.clear();
    LibraryBinding::TearDown();
  }
  void TypeKRS(const char* krs) {
    F("123")->SetValueSys(QString::fromLatin1(krs));
    Edited("123");
  }
  QString Name() { return F("1123")->ValueSys(); }
  QString LibraryName() {
    std::string name;
    binding->FindItemByAnalytic(QStringLiteral("OPP_Nazwa"), false)->GetAsString(&name);
    return QString::fromStdString(name);
  }
};

TEST_F(LibraryBindingOPP, ATypedKRSBringsTheOrganisationsName) {
  TypeKRS("0000012345");
  EXPECT_EQ(Name(), QStringLiteral("Fundacja Pierwsza"));
  EXPECT_EQ(LibraryName(), QStringLiteral("Fundacja Pierwsza"));
}

TEST_F(LibraryBindingOPP, AnUnlistedKRSAfterAListedOneEmptiesTheName) {
  TypeKRS("0000012345");
  TypeKRS("0000099999");
  EXPECT_TRUE(Name().isEmpty());
  EXPECT_TRUE(LibraryName().isEmpty());
}

TEST_F(LibraryBindingOPP, TheDefaultOrganisationsNameEndsWithABlank) {
  // The form was filled once already, so the number typed is a new one.
  F("57")->SetAsCurrency(Zl(40000));
  Edited("57");
  TypeKRS("0000054321");
  EXPECT_EQ(Name(), QStringLiteral("Fundacja Druga "));
  EXPECT_EQ(LibraryName(), QStringLiteral("Fundacja Druga "));
  // Another organisation's number has no blank.
  TypeKRS("0000012345");
  EXPECT_EQ(Name(), QStringLiteral("Fundacja Pierwsza"));
}

TEST_F(LibraryBindingOPP, TheOPPQuestionOffersTheOrganisationsPage) {
  TScopedScriptedDialogs dialogs;
  dialogs->Answer(IDYES);
  auto* shell = new TScriptedShellService;
  std::unique_ptr<TShellService> before = SetShellService(std::unique_ptr<TShellService>(shell));
  EXPECT_TRUE(binding->FieldFunctionExec(QStringLiteral("123"), QString()));
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
  EXPECT_EQ(dialogs->ShownBoxes()[0].text,
            QStringLiteral("Pamiętaj, że masz prawo wskazać Organizację, której Urząd Skarbowy "
                           "przekaże 1% podatku należnego!\n\nCzy chcesz zobaczyć w internecie "
                           "stronę o ORGANIZACJACH POŻYTKU PUBLICZNEGO?"));
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].item, QString::fromLatin1(kOPPInfoUrl));
  // Declined: nothing is opened.
  dialogs->Answer(IDNO);
  binding->FieldFunctionExec(QStringLiteral("123"), QString());
  EXPECT_EQ(shell->calls.size(), 1u);
  SetShellService(std::move(before));
}

}  // namespace library_binding_test
}  // namespace app

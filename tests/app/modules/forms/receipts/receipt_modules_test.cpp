// The statement of reasons for a correction (ORD-ZU) and the official
// receipt (UPO-A) on a PIT-37, registered as the program registers them,
// each serving a small hand-made page of its form attached to the PIT-37
// the way the document window attaches it, and bound through it to the
// calculation library file.
#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/forms/receipts/orzu_2b.h"
#include "app/modules/forms/receipts/upoa_4.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "shared/data_transfer_wrappers.h"
#include "support/generated_form_files.h"
#include "support/test_paths.h"

namespace app {
namespace receipt_modules_test {

using generated_forms::FindGenerated;
using generated_forms::ProjectDefinition;

// A page of text positions.
QStringList Strona(const char* symbol, std::initializer_list<int> pola) {
  // The heading sections come first, then one [POLE] section per number in the order given: {1,
  // 23} gives two sections, with NRP=1 and NRP=23. The text ends in a line break, so the split
  // leaves an empty last line.
  QString text = QStringLiteral("[OPIS]\nSYMBOL=%1\n[KARTKA]\nNRSTR=1\nSZER=1900\nWYS=2700\n")
                     .arg(QLatin1String(symbol));
  for (const int nr : pola) text += QStringLiteral("[POLE]\nNRP=%1\nTYPPOLA=0\n").arg(nr);
  return text.split(u'\n');
}

// One open form. The calculation is created over a raw pointer to the document, so it must go
// first; declaring it after the document gives that order on destruction. Moving the struct moves
// only the two owning pointers, so the document keeps its address.
struct TOtwarty {
  std::unique_ptr<TFormulData> doc;
  std::unique_ptr<TPITFormulCalc> calc;
  TFormulField* F(int nr) const { return doc->GetField_(QString::number(nr), QString()); }
  // Null when there is no calculation or it is of another class. The helpers and tests dereference
  // the result, so the cast has to be established beforehand.
  TPolaFormulVaxoCalc* Bound() const { return dynamic_cast<TPolaFormulVaxoCalc*>(calc.get()); }
};

struct ReceiptModules : ::testing::Test {
  // The library is loaded once for the whole suite and shared by its tests; the sets and forms are
  // built anew in each test.
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  // The registries are process-wide, so they are emptied before registering; what an earlier test
  // left there must not decide which module serves a form.
  void SetUp() override {
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    RegisterFormModules();
    TPolaFormulVaxoCalc::SetResourceModule(&FindGenerated);
  }
  // Takes things down from the dependent to the owner: annexes before the return they are attached
  // to, each calculation before its document, and the locator before the set it hands out.
  void TearDown() override {
    annexes.clear();
    main.calc.reset();
    main.doc.reset();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    holder.reset();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
  }

  // The taxpayer's PIT-37 of a set of the kind.
  void OpenReturn(std::uint8_t kind) {
    // The set must exist before the calculation is created, because the bound form reaches it
    // through the locator. The locator reads the holder at each call, so a later set replaces this
    // one without a stale pointer. Forms still open on the previous set must be closed before
    // calling this again.
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(kind);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
    main.doc = std::make_unique<TFormulData>();
    main.doc->LoadProject(ProjectDefinition(QStringLiteral("PIT37_25")), fft_QRD, 1);
    main.calc = manager.CreateFormulCalc(main.doc.get(), false);
    manager.EndCalc();
    // Both parts are needed: the calculation is of the library-bound class, and it has its form in
    // the library.
    ASSERT_TRUE(main.Bound() && main.Bound()->MainForm());
  }
  // The returned reference stays valid when further annexes are attached, since a list does not
  // move its elements. The annex is connected only once its own calculation exists.
  TOtwarty& Attach(QStringList lines, const QString& alias) {
    TOtwarty a;
    a.doc = std::make_unique<TFormulData>();
    a.doc->LoadProject(lines, fft_QRD, 1);
    a.calc = manager.CreateFormulCalc(a.doc.get(), false);
    manager.ConnectSubDataToMainData(a.doc.get(), alias, main.doc.get(), true);
    annexes.push_back(std::move(a));
    return annexes.back();
  }
  // Disconnects while both documents are still alive, then frees the annex. An emptied entry stays
  // in the list, so the reference must not be used for field or library access afterwards.
  void Detach(TOtwarty& annex) {
    manager.UnconnectSubData(annex.doc.get(), main.doc.get());
    annex.calc.reset();
    annex.doc.reset();
  }
  // Asks the set anew at each call, so the annex counts read through it reflect the attachments of
  // that moment.
  vaxo::IPtr<vaxo::IDataTransferPITSkala> LibraryReturn() const {
    vaxo::IPtr<vaxo::IDataTransferPITSkala> pit;
    holder->Zestaw()->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_PIT37, &pit);
    return pit;
  }
  // Reads the library's side of a position rather than the document's field. A missing form or
  // position gives an empty text, the same as an empty position.
  static std::string LibraryText(const TOtwarty& f, int nr) {
    const vaxo::IPtr<vaxo::IDataTransferForm> form = f.Bound()->MainForm();
    const vaxo::IPtr<vaxo::IDataTransferItem> item = form ? form->FindItem(nr) : nullptr;
    std::string text;
    if (item) item->GetAsString(&text);
    return text;
  }

  // Members are destroyed in reverse order, so the dialogs, the set and the manager outlive the
  // forms declared below them.
  TScopedScriptedDialogs dialogs;
  std::unique_ptr<TZestawVaxoCalc> holder;
  TFormulCalcManager manager;
  TOtwarty main;
  std::list<TOtwarty> annexes;
};

TEST_F(ReceiptModules, AnORDZUWithItsTextIsTheReturnsStatementInTheLibrary) {
  OpenReturn(vaxo::rrPodatnika);
  TOtwarty& ordzu = Attach(Strona("ORZU_2B", {1, 2, 5, 6, 13}), QStringLiteral("ORZU"));
  ASSERT_NE(dynamic_cast<TPolaFormulORDZU_2B*>(ordzu.calc.get()), nullptr);
  ASSERT_TRUE(ordzu.Bound()->MainForm());
  // Attaching alone creates the statement in the library; nothing has been typed yet.
  EXPECT_EQ(LibraryReturn()->ORDZUCount(), 1);
  const QString uzasadnienie = QStringLiteral(
      u"Korekta zeznania: w poz. 35 wpisano przychód z błędnej informacji PIT-11; "
      u"właściwa kwota wynika z korekty informacji wystawionej przez płatnika.");
  ordzu.F(13)->SetValue(uzasadnienie);
  // The pass is run for the one field just written, as when the user leaves a box.
  ordzu.calc->CalcAll(ordzu.F(13), false, true, false, false);
  // The statement's text is the library's.
  EXPECT_EQ(QString::fromStdString(LibraryText(ordzu, 13)), uzasadnienie);
  // The identifier typed with dashes is shown without them on its pass.
  ordzu.F(1)->SetValue(QStringLiteral("526-104-08-28"));
  ordzu.calc->CalcAll(ordzu.F(1), false, true, false, true);
  EXPECT_EQ(ordzu.F(1)->ValueVisible(), QStringLiteral("5261040828"));
  // Without the names no dash hangs after the symbol (the status line read
  // "ORD-ZU- do: PIT-37").
  EXPECT_EQ(ordzu.calc->GetDefCaption(), QStringLiteral(u"ORD-ZU"));
  // The caption is read straight after the names are set, with no calculation between.
  ordzu.F(5)->SetValue(QStringLiteral(u"Kowalczyk"));
  ordzu.F(6)->SetValue(QStringLiteral(u"Mikołaj"));
  EXPECT_EQ(ordzu.calc->GetDefCaption(), QStringLiteral(u"ORD-ZU- Kowalczyk Mikołaj"));
  Detach(ordzu);
  // Detaching takes the statement out of the library again, so the count falls from 1 back to 0.
  EXPECT_EQ(LibraryReturn()->ORDZUCount(), 0);
}

// The module names its movement sections by keys: three for a single taxpayer, five for a joint
// return. The first and last keys are the same in both, so the spouse's sections stand between
// them.
TEST_F(ReceiptModules, TheORDZUAsksForTheSpousesDataOnlyOnAJointReturn) {
  const struct {
    std::uint8_t kind;
    const char* way;  // the return's way of joint taxation set in the library
    int keys;
  } rows[] = {
      {vaxo::rrPodatnika, nullptr, 3},
      {vaxo::rrMalzonkowRazem, "OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny", 5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.keys);
    OpenReturn(row.kind);
    // A single taxpayer's row has no way to set. For the joint row the flag is written directly
    // into the library, before the annex is attached and asked for its order.
    if (row.way) {
      const vaxo::IPtr<vaxo::IDataTransferItem> how = main.Bound()->FindItemByAnalytic(
          QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.") + QLatin1String(row.way),
          false);
      ASSERT_TRUE(how);
      how->SetAsBool(true);
    }
    TOtwarty& ordzu = Attach(Strona("ORZU_2B", {1, 2, 5, 6, 13}), QStringLiteral("ORZU"));
    auto* calc = dynamic_cast<TPolaFormulORDZU_2B*>(ordzu.calc.get());
    ASSERT_NE(calc, nullptr);
    const QStringList order = calc->DoFieldsOrder();
    EXPECT_EQ(order.size(), row.keys);
    EXPECT_EQ(order.first(), QStringLiteral("B85C2460-6F31-4964-B5BB-9A8F82BF6724"));
    EXPECT_EQ(order.last(), QStringLiteral("9640F5D8-8875-4a8d-B4AD-C38DB6AB16CE"));
    EXPECT_EQ(order.contains(QStringLiteral("CA91CB3F-DCC3-48ab-A671-194325EFBCF8")),
              row.keys == 5);
    // The next row replaces the set, so everything bound to the current one is closed first, in
    // the order TearDown uses.
    Detach(ordzu);
    annexes.clear();
    main.calc.reset();
    main.doc.reset();
  }
}

TEST_F(ReceiptModules, TheUPOAHandsTheReturnsReceiptDataToTheLibraryOnAWholePass) {
  OpenReturn(vaxo::rrPodatnika);
  // The status is a field of the main return, not of the receipt; the receipt has to fetch it from
  // the form it is attached to.
  TFormulField* status =
      main.doc->GetField(QStringLiteral("eDeklaracje_Status"), QString(), true, nullptr);
  ASSERT_NE(status, nullptr);
  status->SetValue(QStringLiteral("States=1"));
  TOtwarty& upoa = Attach(Strona("UPOA_4", {1, 23}), QStringLiteral("UPOA"));
  ASSERT_NE(dynamic_cast<TPolaFormulUPOA_4*>(upoa.calc.get()), nullptr);
  ASSERT_TRUE(upoa.Bound()->MainForm());
  EXPECT_EQ(LibraryReturn()->UPOACount(), 1);
  // Looks the item up again at each call, so both checks read the library's current text; a
  // missing item gives an empty text and fails the comparison.
  const auto data = [&] {
    const vaxo::IPtr<vaxo::IDataTransferItem> item =
        upoa.Bound()->FindItemByAnalytic(QStringLiteral("UPOA.UpoData"), false);
    std::string text;
    if (item) item->GetAsString(&text);
    return QString::fromStdString(text);
  };
  // No field is named here, which makes this a whole pass, unlike the single-field passes of the
  // ORD-ZU test.
  upoa.calc->CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(data(), QStringLiteral("States=1"));
  // A new status reaches the receipt at its next whole pass.
  status->SetValue(QStringLiteral("States=2"));
  upoa.calc->CalcAll(nullptr, false, true, false, false);
  EXPECT_EQ(data(), QStringLiteral("States=2"));
  // The taxpayer's name keeps its small letters; the receipt answers no
  // field event.
  EXPECT_TRUE(upoa.F(23)->NoUpperCase());
  // The procedure must be registered even though it answers null to both events below; a missing
  // registration would otherwise look like a refusal.
  const TInfoProc events = FormulInfoProcs().GetProc(QStringLiteral("UPOA_4"));
  ASSERT_TRUE(events);
  EXPECT_EQ(events(fei_EditorFrame, nullptr, upoa.calc.get(), nullptr, upoa.F(23)), nullptr);
  EXPECT_EQ(events(fei_FieldHelp, nullptr, upoa.calc.get(), nullptr, upoa.F(23)), nullptr);
  Detach(upoa);
}

}  // namespace receipt_modules_test
}  // namespace app

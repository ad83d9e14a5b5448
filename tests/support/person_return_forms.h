#pragma once
// Form documents of the one-person returns made in the test from the
// position numbers the calculation library gives their analytic paths:
// the returns whose printed layouts the program does not carry yet are
// bound to the real library through such pages, one box a position. A
// fixture opens them in one set, each with the context of the module
// registered for it, and attaches annexes as the document window does.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <list>
#include <memory>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/modules/bridge/field_link_list.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "support/test_paths.h"

namespace app::person_return_forms {

constexpr Currency Zl(std::int64_t zl) { return zl * 10000; }
constexpr Currency Gr(std::int64_t gr) { return gr * 100; }

// The kinds of box, as the page definition writes them.
enum TBoxKind { kText = 0, kAmount = 1, kPercent = 2, kNumber = 3, kDate = 4, kChoice = 9 };

// One box of a page: a position named by its analytic path or by its
// number, with the link symbol of the layout where it has one.
struct TBox {
  TBox(QString APath, TBoxKind AKind = kAmount, int AOption = 1)
      : Path(std::move(APath)), Kind(AKind), Option(AOption) {}
  // A position by its number.
  TBox(int ANumber, TBoxKind AKind, QString ALinkSymbol = {})
      : Kind(AKind), LinkSymbol(std::move(ALinkSymbol)), Number(ANumber) {}

  QString Path;
  TBoxKind Kind = kAmount;
  QString LinkSymbol;
  int Number = 0;  // used when Path is empty
  int Option = 1;  // the option of a choice box
};

inline std::uint16_t Num(const QString& Path) { return GetUtilsGlobalRec().FindNum(Path); }

// The definition of a one-page form of the project symbol with the boxes.
// A choice box is one option of its position ("205_1").
inline QStringList PageDefinition(const QString& Symbol, const std::vector<TBox>& Boxes) {
  QString text = QStringLiteral(
                     "[OPIS]\nSYMBOL=%1\nOPIS=%1\n*\n[FORMULARZ]\n[KARTKA]\nNRSTR=1\n"
                     "P1.X=0\nP1.Y=0\nP2.X=2100\nP2.Y=2970\n*\n")
                     .arg(Symbol);
  int y = 10;
  for (const TBox& b : Boxes) {
    const int nr = b.Path.isEmpty() ? b.Number : Num(b.Path);
    const QString rect = QStringLiteral("P1.X=100\nP1.Y=%1\nP2.X=900\nP2.Y=%2\n").arg(y).arg(y + 8);
    y += 10;
    if (b.Kind == kChoice) {
      text += QStringLiteral("[PRZELACZNIK]\nNRSTR=1\nNRP=%1\nNRPRZEL=%2\nTYP=1\n")
                  .arg(nr)
                  .arg(b.Option) +
              rect + QStringLiteral("*\n");
      continue;
    }
    text += QStringLiteral("[POLE]\nNRSTR=1\nNRP=%1\nTYPPOLA=%2\n").arg(nr).arg(int(b.Kind)) + rect;
    if (b.Kind == kAmount || b.Kind == kPercent) text += QStringLiteral("DOKL=2\n");
    if (!b.LinkSymbol.isEmpty()) text += QStringLiteral("SYMBOL1=%1\n").arg(b.LinkSymbol);
    text += QStringLiteral("*\n");
  }
  return text.split(u'\n');
}

// One open form: its document and its context.
struct TOpenForm {
  std::unique_ptr<TFormulData> doc;
  std::unique_ptr<TPITFormulCalc> calc;

  TFormulField* F(int Nr) const { return doc->GetField_(QString::number(Nr), QString()); }
  TFormulField* F(const QString& Path) const { return F(Num(Path)); }
  TPolaFormulVaxoCalc* Bound() const { return dynamic_cast<TPolaFormulVaxoCalc*>(calc.get()); }
  // A value typed into a box and the form calculated as the window
  // calculates it after an edit.
  void Type(const QString& Path, Currency Value) const {
    TFormulField* f = F(Path);
    ASSERT_NE(f, nullptr) << Path.toStdString();
    f->SetAsCurrency(Value);
    calc->CalcAll(f, false, true, false, false);
  }
  void TypeText(const QString& Path, const QString& Value) const {
    TFormulField* f = F(Path);
    ASSERT_NE(f, nullptr) << Path.toStdString();
    f->SetValue(Value);
    calc->CalcAll(f, false, true, false, false);
  }
  // An option of a choice position ticked.
  void Tick(const QString& Path, int Option = 1) const {
    TFormulField* box = doc->GetField_(QString::number(Num(Path)), QString::number(Option));
    ASSERT_NE(box, nullptr) << Path.toStdString();
    box->SetValue(true);
    calc->CalcAll(box, false, true, false, false);
  }
  Currency Amount(const QString& Path) const {
    TFormulField* f = F(Path);
    EXPECT_NE(f, nullptr) << Path.toStdString();
    return f ? f->AsCurrency() : -1;
  }
  // The link symbols the context gave a box ("1_DG2801@RODZAJ").
  QString Link(int Nr) const {
    const TFormulField* f = F(Nr);
    return f ? calc->FieldLinkList().LinkSymbolByLongSymbol(f->LongSymbol()) : QString();
  }
  TInfoAnswer Ask(std::uint8_t Code, std::uint16_t Field = 0) const {
    return calc->RPITUnitManager()->InfoProcOld(Code, calc.get(), Field);
  }
  void* Event(int id, TFormulField* Field) const {
    TInfoProc proc = FormulInfoProcs().GetProc(doc->ProjectSymbol());
    EXPECT_TRUE(proc);
    return proc ? proc(id, nullptr, calc.get(), nullptr, Field) : nullptr;
  }
};

// The set of one settlement kind with the modules registered as at start.
struct PersonReturnForms : ::testing::Test {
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
    // The annexes go before the forms they hang on.
    while (!forms.empty()) forms.pop_back();
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    holder.reset();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
  }

  void NewSet(std::uint8_t Kind) {
    holder = std::make_unique<TZestawVaxoCalc>(GetUtilsGlobalRec());
    holder->SetZestaw(Kind);
    TPolaFormulVaxoCalc::SetZestawLocator([this](TPolaFormulVaxoCalc&) { return holder.get(); });
  }
  // A main form of the project under an alias (empty: its own symbol).
  TOpenForm& Open(const QString& Symbol, const std::vector<TBox>& Boxes,
                  const QString& Alias = {}) {
    TOpenForm& f = Make(Symbol, Boxes);
    if (!Alias.isEmpty()) f.doc->SetAliasSymbol(Alias);
    f.calc = manager.CreateFormulCalc(f.doc.get(), false);
    manager.EndCalc();
    return f;
  }
  // An annex attached to a main form under an alias.
  TOpenForm& Attach(const QString& Symbol, const std::vector<TBox>& Boxes, TOpenForm& Main,
                    const QString& Alias) {
    TOpenForm& f = Make(Symbol, Boxes);
    f.calc = manager.CreateFormulCalc(f.doc.get(), false);
    manager.ConnectSubDataToMainData(f.doc.get(), Alias, Main.doc.get(), true);
    return f;
  }

  // Notices are recorded, not shown.
  TScopedScriptedDialogs dialogs;
  std::unique_ptr<TZestawVaxoCalc> holder;
  TFormulCalcManager manager;
  std::list<TOpenForm> forms;

 private:
  TOpenForm& Make(const QString& Symbol, const std::vector<TBox>& Boxes) {
    forms.emplace_back();
    TOpenForm& f = forms.back();
    f.doc = std::make_unique<TFormulData>();
    f.doc->LoadProject(PageDefinition(Symbol, Boxes), fft_QRD, 1);
    return f;
  }
};

}  // namespace app::person_return_forms

// The main window with the calculation library bound: the settlement kind
// every form of a new set keeps, and attaching and detaching forms through
// the wizard on the present set.
#include "app/windows/main/change_forms.h"

#include <QFileInfo>
#include <QMenu>
#include <QToolButton>
#include <string>

#include "../document/formul_window_fixture.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/generated_sub_fields.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/document/undo_history.h"
#include "app/windows/main/new_return.h"
#include "app/windows/wizard/new_return_wizard.h"
#include "app/windows/wizard/question_pages.h"
#include "main_window_fixture.h"

namespace app::main_window_test {
namespace {

using formul_window_test::FindGenerated;
using formul_window_test::Gr;
using formul_window_test::Zl;

class ChangeFormsTest : public LibraryMainWindowTest {
 protected:
  // A wizard that answers the given forms and flags.
  static void Choose(std::vector<TNewReturnDocument> documents, TSettlementFlags flags) {
    SetNewReturnWizard([documents, flags](TForm_PITWindow&, TNewReturnChoice& choice) {
      choice.Documents = documents;
      choice.Flags = flags;
      return true;
    });
  }
  // The wizard names a return by its project symbol.
  static TNewReturnDocument Pit37() {
    return {QStringLiteral("PIT37_25"), QStringLiteral("PIT37_25"), {}};
  }
  static TNewReturnDocument PitO() {
    return {QStringLiteral("PITO_Z1"), QStringLiteral("PITO_23"), {QStringLiteral("PIT37_25")}};
  }
  // The user types a value into a position; the window calculates.
  void Type(TFormulData* form, const char* symbol, const QString& text) {
    TFormulField* f = form->GetField_(QString::fromLatin1(symbol), QString());
    ASSERT_NE(f, nullptr) << symbol;
    f->SetValue(text);
    Frame().FormulCalcManager1().CalcAll(f, false, true, nullptr, false, false);
  }
  // The user types into a position of any form of the set: as in the
  // window, the form's own context starts the run, so what was typed into
  // an annex reaches the library before the set is recalculated.
  void TypeIn(TFormulData* form, const char* symbol, const QString& text) {
    TFormulField* f = form->GetField_(QString::fromLatin1(symbol), QString());
    ASSERT_NE(f, nullptr) << symbol;
    f->SetValue(text);
    TFormulCalcManager& m = Frame().FormulCalcManager1();
    TCustomFormulCalc* fc = m.FormulCalcByData(form);
    ASSERT_NE(fc, nullptr);
    m.BeginCalc();
    fc->ClearCalc();
    fc->CalcAll(f, false, true, true, false);
    m.EndCalc();
  }
  // The employment return of the detach tests: revenue 80 000 (35), costs
  // 1 335 (36a), advances 7 000 (39), contributions 10 968 (97a) and
  // 5 349,98 (107a).
  void TypeEmploymentReturn(TFormulData* pit37) {
    TypeIn(pit37, "35", QStringLiteral("80000"));
    TypeIn(pit37, "1036", QStringLiteral("1335"));  // 36a
    TypeIn(pit37, "39", QStringLiteral("7000"));
    TypeIn(pit37, "1097", QStringLiteral("10968"));    // 97a
    TypeIn(pit37, "1107", QStringLiteral("5349,98"));  // 107a
  }
  // Box K of position 6, the manner of taxation.
  static bool Ticked(TFormulData* form, int k) {
    TFormulField* box = form->GetField_(QStringLiteral("6"), QString::number(k));
    EXPECT_NE(box, nullptr) << k;
    return box != nullptr && box->GetAsBoolean();
  }
  static Currency Amount(TFormulData* form, const char* symbol) {
    TFormulField* f = form->GetField_(QString::fromLatin1(symbol), QString());
    EXPECT_NE(f, nullptr) << symbol;
    return f != nullptr ? f->AsCurrency() : -1;
  }
  static QString Value(TFormulData* form, const char* symbol) {
    return form->GetFieldValue(QString::fromLatin1(symbol), QString());
  }
};

TEST_F(ChangeFormsTest, EveryFormOfANewSetKeepsItsKindAndPit37ItsMannerOfTaxation) {
  struct Case {
    const char* name;
    TSettlementFlags flags;
    const char* kind;
    int ticked;  // the box of position 6 ticked
  };
  const auto flags = [](bool samotne, bool wspolne, bool wdow, bool malzonkow, bool separacja) {
    TSettlementFlags f;
    f.Samotne = samotne;
    f.Wspolne = wspolne;
    f.WspolneWdow = wdow;
    f.Malzonkow = malzonkow;
    f.Separacja = separacja;
    return f;
  };
  const Case cases[] = {
      {"taxpayer alone", flags(false, false, false, false, false), "1", 1},
      {"single parent", flags(true, false, false, false, false), "2", 4},
      {"jointly", flags(false, true, false, false, false), "3", 2},
      {"widow", flags(false, false, true, false, false), "6", 3},
      {"separately", flags(false, false, false, true, false), "4", 1},
      {"separation", flags(false, false, false, false, true), "5", 1},
  };
  for (const Case& c : cases) {
    Choose({Pit37(), PitO()}, c.flags);

    ASSERT_TRUE(window->NewFunction()) << c.name;
    ASSERT_EQ(Frame().Formuls().size(), 2u) << c.name;
    TFormulData* pit37 = Frame().Formuls()[0];
    TFormulData* pito = Frame().Formuls()[1];
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Ticked(pit37, k), k == c.ticked) << c.name << " " << k;
    EXPECT_EQ(Value(pit37, "65535"), QLatin1String(c.kind)) << c.name;
    EXPECT_EQ(Value(pito, "65535"), QLatin1String(c.kind)) << c.name;
    EXPECT_FALSE(Frame().Modified()) << c.name;
  }
}

TEST_F(ChangeFormsTest, Pit36GetsTheMannerOfTaxationToo) {
  TSettlementFlags joint;
  joint.Wspolne = true;
  Choose({{QStringLiteral("PIT36_26"), QStringLiteral("PIT36_26"), {}}}, joint);
  ASSERT_TRUE(window->NewFunction());
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Ticked(Frame().Formuls()[0], k), k == 2) << k;
  EXPECT_EQ(Value(Frame().Formuls()[0], "65535"), QStringLiteral("3"));
}

TEST_F(ChangeFormsTest, TheKindOfASetIsReadBackFromItsForms) {
  ASSERT_NE(LoadPit37(), nullptr);
  // A set made before the forms kept their kind: the taxpayer alone.
  EXPECT_EQ(SettlementKindOfForms(Frame().Formuls()), 1);
  TFormulData* pit37 = Frame().Formuls()[0];
  const auto box = [&](int k) { return pit37->GetField_(QStringLiteral("6"), QString::number(k)); };
  ASSERT_NE(box(2), nullptr);
  ASSERT_NE(box(3), nullptr);
  pit37->GetField(QStringLiteral("65535"), QString(), 0, dt_Text, true)
      ->SetValue(QStringLiteral("6"));
  box(2)->SetValue(true);
  EXPECT_EQ(SettlementKindOfForms(Frame().Formuls()), 3);
  // The widow's box on a set stored as joint makes it the widow's.
  box(2)->SetValue(false);
  box(3)->SetValue(true);
  EXPECT_EQ(SettlementKindOfForms(Frame().Formuls()), 6);
  // Without either box the stored kind stands.
  box(3)->SetValue(false);
  EXPECT_EQ(SettlementKindOfForms(Frame().Formuls()), 6);
  pit37->GetField_(QStringLiteral("65535"), QString())->SetValue(QStringLiteral("4"));
  EXPECT_EQ(SettlementKindOfForms(Frame().Formuls()), 4);
}

TEST_F(ChangeFormsTest, ASetWithoutKindOpensTheWizardAsTheTaxpayerAlone) {
  ASSERT_NE(LoadPit37(), nullptr);
  int runs = 0;
  SetNewReturnWizard([&](TForm_PITWindow&, TNewReturnChoice& choice) {
    ++runs;
    EXPECT_TRUE(choice.Change);
    EXPECT_TRUE(choice.Flags.Podatnika);
    EXPECT_FALSE(choice.Flags.Wspolne || choice.Flags.WspolneWdow || choice.Flags.Samotne ||
                 choice.Flags.Malzonkow || choice.Flags.Separacja);
    EXPECT_EQ(choice.Documents.size(), 1u);
    if (!choice.Documents.empty()) {
      EXPECT_EQ(choice.Documents[0].FileName, QStringLiteral("PIT37_25"));
    }
    return false;
  });
  window->FormulWindowmenu_AddClick();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Frame().Formuls().size(), 1u);
}

TEST_F(ChangeFormsTest, AnAnnexNamedByItsSlotIsTheFormTheMainFormDeclaresThere) {
  Choose({Pit37()}, {});
  ASSERT_TRUE(window->NewFunction());
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  TFormulData* pit37 = Frame().Formuls()[0];
  pit37->Aliases().Add(QStringLiteral("A_PITO_Z1=PITO_23"));
  pit37->Aliases().Add(QStringLiteral("opis_BRAK_Z1=Załącznik próbny"));
  // The wizard leaves the file names out: the PIT-37 declares the PIT/O
  // for its slot. A slot it declares no form for is reported by its
  // caption and left out.
  SetNewReturnWizard([](TForm_PITWindow&, TNewReturnChoice& choice) {
    choice.Documents.push_back(
        {QStringLiteral("PITO_Z1"), QString(), {QStringLiteral("PIT37_25")}});
    choice.Documents.push_back(
        {QStringLiteral("BRAK_Z1"), QString(), {QStringLiteral("PIT37_25")}});
    return true;
  });
  window->FormulWindowmenu_AddClick();
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  EXPECT_EQ(Frame().Formuls()[0], pit37);
  TFormulData* pito = Frame().Formuls()[1];
  EXPECT_EQ(pito->ProjectSymbol(), QStringLiteral("PITO_23"));
  EXPECT_EQ(pito->AliasSymbol(), QStringLiteral("PITO_Z1"));
  EXPECT_GE(pito->IndexOfMainData(pit37), 0);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Nie znalazłem formularza: Załącznik próbny!"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
}

TEST_F(ChangeFormsTest, AnAnnexWithoutItsProjectFileIsMadeFromTheModulesFile) {
  // An older symbol whose module says its form lives in another file.
  ASSERT_NE(FormulUnitManager(), nullptr);
  ASSERT_GE(FormulUnitManager()->Add(QStringLiteral("PITO_STARY"), QStringLiteral("PITO_23"), {},
                                     {}, {}, {}, false, false),
            0);
  Choose({Pit37(),
          {QStringLiteral("PITO_Z1"), QStringLiteral("PITO_STARY"), {QStringLiteral("PIT37_25")}}},
         {});
  ASSERT_TRUE(window->NewFunction());
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  EXPECT_EQ(Frame().Formuls()[1]->ProjectSymbol(), QStringLiteral("PITO_23"));
  EXPECT_GE(Frame().Formuls()[1]->IndexOfMainData(Frame().Formuls()[0]), 0);
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
}

TEST_F(ChangeFormsTest, AttachingAPitOKeepsThePit37AndMakesThePitONew) {
  Choose({Pit37()}, {});
  ASSERT_TRUE(window->NewFunction());
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  TFormulData* pit37 = Frame().Formuls()[0];
  Type(pit37, "11", QStringLiteral("KOWALSKI"));
  Type(pit37, "12", QStringLiteral("JAN"));
  pit37->SetChanged(false);
  const int undoBefore = Frame().UndoList().Count();

  std::vector<TNewReturnDocument> seen;
  SetNewReturnWizard([&](TForm_PITWindow&, TNewReturnChoice& choice) {
    seen = choice.Documents;
    choice.Documents.push_back(PitO());
    return true;
  });
  window->FormulWindowmenu_AddClick();

  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Alias, QStringLiteral("PIT37_25"));
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  EXPECT_EQ(Frame().Formuls()[0], pit37);
  TFormulData* pito = Frame().Formuls()[1];
  EXPECT_EQ(pito->ProjectSymbol(), QStringLiteral("PITO_23"));
  EXPECT_GE(pito->IndexOfMainData(pit37), 0);
  EXPECT_EQ(Value(pit37, "11"), QStringLiteral("KOWALSKI"));
  EXPECT_EQ(Value(pit37, "12"), QStringLiteral("JAN"));
  EXPECT_EQ(Value(pito, "65535"), QStringLiteral("1"));
  EXPECT_TRUE(pit37->Changed());
  EXPECT_FALSE(pito->Changed());
  // One undo point before the change and one after it.
  EXPECT_EQ(Frame().UndoList().Count(), undoBefore + 2);
}

TEST_F(ChangeFormsTest, DetachingTheOnlyAnnexLeavesTheMainFormChanged) {
  Choose({Pit37(), PitO()}, {});
  ASSERT_TRUE(window->NewFunction());
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  TFormulData* pit37 = Frame().Formuls()[0];
  ASSERT_FALSE(Frame().Modified());
  SetNewReturnWizard([](TForm_PITWindow&, TNewReturnChoice& choice) {
    EXPECT_EQ(choice.Documents.size(), 2u);
    choice.Documents.resize(1);
    return true;
  });
  window->FormulWindowmenu_AddClick();
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  EXPECT_EQ(Frame().Formuls()[0], pit37);
  EXPECT_EQ(pit37->SubDataCount(), 0);
  EXPECT_TRUE(pit37->Changed());
  EXPECT_TRUE(Frame().Modified());
  EXPECT_EQ(Frame().TabControl->count(), 1);
}

TEST_F(ChangeFormsTest, ChangingTheKindStoresItInTheFormsThatStay) {
  Choose({Pit37(), PitO()}, {});
  ASSERT_TRUE(window->NewFunction());
  Type(Frame().Formuls()[0], "11", QStringLiteral("KOWALSKI"));
  TSettlementFlags joint;
  joint.Wspolne = true;
  SetNewReturnWizard([joint](TForm_PITWindow&, TNewReturnChoice& choice) {
    choice.Flags = joint;
    return true;
  });
  // The typed name is not saved first.
  dialogs_->Answer(IDNO);
  window->FormulWindowmenu_AddClick();
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  EXPECT_EQ(window->SettlementKind(), 3);
  EXPECT_EQ(Value(Frame().Formuls()[0], "11"), QStringLiteral("KOWALSKI"));
  for (TFormulData* f : Frame().Formuls()) EXPECT_EQ(Value(f, "65535"), QStringLiteral("3"));
}

TEST_F(ChangeFormsTest, TheMenuItemAndTheToolButtonRunTheChangeWhileASetIsOpen) {
  auto* button = Frame().findChild<QToolButton*>(QStringLiteral("btn_Add"));
  ASSERT_NE(button, nullptr);
  QAction* item = nullptr;
  for (QAction* a : Frame().MainMenu1->findChildren<QAction*>())
    if (a->text() == QStringLiteral("Dołącz / odłącz zeznanie i załączniki")) item = a;
  if (item == nullptr)
    for (QMenu* m : Frame().MainMenu1->findChildren<QMenu*>())
      for (QAction* a : m->actions())
        if (a->text() == QStringLiteral("Dołącz / odłącz zeznanie i załączniki")) item = a;
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(item->isEnabled());
  Choose({Pit37()}, {});
  ASSERT_TRUE(window->NewFunction());
  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(item->isEnabled());
  int runs = 0;
  SetNewReturnWizard([&](TForm_PITWindow&, TNewReturnChoice& choice) {
    ++runs;
    EXPECT_TRUE(choice.Change);
    return false;
  });
  button->click();
  item->trigger();
  EXPECT_EQ(runs, 2);
}

TEST_F(ChangeFormsTest, TheProgramsWizardAttachesAPitOToThePresentPit37) {
  Choose({Pit37()}, {});
  ASSERT_TRUE(window->NewFunction());
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  TFormulData* pit37 = Frame().Formuls()[0];
  SetNewReturnWizard(RunNewReturnWizard);
  dialogs_->AnswerDialog([](QDialog& dialog) {
    auto& w = dynamic_cast<Tform_New2018&>(dialog);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Modyfikacja: Dołącz lub usuń załączniki!"));
    EXPECT_TRUE(w.Podatnika());
    QToolButton* b = w.Form_Podatnik->Button(QStringLiteral("b_PITO36"));
    EXPECT_TRUE(b != nullptr && b->isEnabled());
    if (b != nullptr) b->click();
    w.b_OK->click();
    return dialog.result();
  });
  window->FormulWindowmenu_AddClick();
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  EXPECT_EQ(Frame().Formuls()[0], pit37);
  EXPECT_EQ(Frame().Formuls()[1]->ProjectSymbol(), QStringLiteral("PITO_23"));
  EXPECT_GE(Frame().Formuls()[1]->IndexOfMainData(pit37), 0);
  EXPECT_TRUE(pit37->Changed());
  EXPECT_FALSE(Frame().Formuls()[1]->Changed());
}

// A PIT-37 of employment with a PIT/O of IKZE payments, the figures worked
// out by hand from the 2018 act (art. 26 ust. 1 pkt 2 and 2b deductions,
// art. 27 ust. 1 scale with the tax-reducing amount of 556,02 below 85 528,
// art. 27b health contribution, art. 63 § 1 of the tax ordinance):
//   income (37)            80 000,00 − 1 335,00                  = 78 665,00
//   with the PIT/O:
//     IKZE (99)            PIT/O 27a, within the 2018 limit      =  2 000,00
//     base (104)           78 665,00 − 10 968,00 − 2 000,00      = 65 697
//     tax (105)            65 697 × 18 % = 11 825,46 − 556,02    = 11 269,44
//     due (113)            11 269,44 − 5 349,98 = 5 919,46       =  5 919
//     overpaid (115)       7 000,00 − 5 919                      =  1 081,00
//   without it:
//     base (104)           78 665,00 − 10 968,00                 = 67 697
//     tax (105)            67 697 × 18 % = 12 185,46 − 556,02    = 11 629,44
//     due (113)            11 629,44 − 5 349,98 = 6 279,46       =  6 279
//     overpaid (115)       7 000,00 − 6 279                      =    721,00
TEST_F(ChangeFormsTest, DetachingAnAnnexFreesItsLibraryFormAndFiguresTheReturnWithoutIt) {
  Choose({Pit37(), PitO()}, {});
  ASSERT_TRUE(window->NewFunction());
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  TFormulData* pit37 = Frame().Formuls()[0];
  TFormulData* pito = Frame().Formuls()[1];
  TypeEmploymentReturn(pit37);
  TypeIn(pito, "1027", QStringLiteral("2000"));  // 27a
  ASSERT_EQ(Amount(pit37, "99"), Zl(2000));
  ASSERT_EQ(Amount(pit37, "113"), Zl(5919));
  ASSERT_EQ(Amount(pit37, "115"), Zl(1081));
  TZestawVaxoCalc* holder = window->ZestawVaxoCalc(false);
  ASSERT_TRUE(holder != nullptr && holder->Zestaw() != nullptr);
  // The PIT-37 and its PIT/O.
  ASSERT_EQ(holder->Zestaw()->FormCount(), 2);

  SetNewReturnWizard([](TForm_PITWindow&, TNewReturnChoice& choice) {
    choice.Documents.resize(1);
    return true;
  });
  dialogs_->Answer(IDNO);  // the typed amounts are not saved first
  window->FormulWindowmenu_AddClick();

  ASSERT_EQ(Frame().Formuls().size(), 1u);
  ASSERT_EQ(window->ZestawVaxoCalc(false), holder);
  EXPECT_EQ(holder->Zestaw()->FormCount(), 1);
  EXPECT_EQ(Amount(pit37, "37"), Zl(78665));
  EXPECT_EQ(Amount(pit37, "99"), 0);
  EXPECT_EQ(Amount(pit37, "104"), Zl(67697));
  EXPECT_EQ(Amount(pit37, "105"), Gr(1162944));
  EXPECT_EQ(Amount(pit37, "113"), Zl(6279));
  EXPECT_EQ(Amount(pit37, "114"), 0);
  EXPECT_EQ(Amount(pit37, "115"), Zl(721));
  EXPECT_TRUE(window->isEnabled());
}

// The same return, the PIT/O detached in the change that also moves the set
// to a kind the library makes anew. The PIT-37's 99 came from the PIT/O; it
// must not stand as if typed once the PIT/O is gone. Spouses filing
// separately, or separation: still taxed alone, the figures without the
// PIT/O above. Jointly, with a spouse of no income (art. 6 ust. 2: twice
// the tax on half the income, the base of each half rounded to whole
// złoty by art. 63 § 1):
//     base (104)           (78 665,00 − 10 968,00) / 2 = 33 848,50  = 33 849
//     tax (105)            33 849 × 18 % = 6 092,82 − 556,02
//                          = 5 536,80, twice                      = 11 073,60
//     due (113)            11 073,60 − 5 349,98 = 5 723,62        =  5 724
//     overpaid (115)       7 000,00 − 5 724                       =  1 276,00
TEST_F(ChangeFormsTest, DetachingAnAnnexWithAChangeOfKindFiguresTheReturnWithoutIt) {
  struct Case {
    int kind;
    Currency base, tax, due, overpaid;
  };
  const Case cases[] = {
      {4, Zl(67697), Gr(1162944), Zl(6279), Zl(721)},
      {5, Zl(67697), Gr(1162944), Zl(6279), Zl(721)},
      {3, Zl(33849), Gr(1107360), Zl(5724), Zl(1276)},
  };
  for (const Case& c : cases) {
    const int kind = c.kind;
    SCOPED_TRACE(kind);
    Choose({Pit37(), PitO()}, {});
    // The set of the case before is not saved.
    if (!Frame().Formuls().empty()) dialogs_->Answer(IDNO);
    ASSERT_TRUE(window->NewFunction());
    ASSERT_EQ(Frame().Formuls().size(), 2u);
    TFormulData* pit37 = Frame().Formuls()[0];
    TFormulData* pito = Frame().Formuls()[1];
    TypeEmploymentReturn(pit37);
    TypeIn(pito, "1027", QStringLiteral("2000"));  // 27a
    ASSERT_EQ(Amount(pit37, "99"), Zl(2000));
    ASSERT_EQ(Amount(pit37, "113"), Zl(5919));

    SetNewReturnWizard([kind](TForm_PITWindow&, TNewReturnChoice& choice) {
      choice.Documents.resize(1);
      choice.Flags = FlagsOfSettlementKind(kind);
      return true;
    });
    dialogs_->Answer(IDNO);  // the typed amounts are not saved first
    window->FormulWindowmenu_AddClick();

    ASSERT_EQ(Frame().Formuls().size(), 1u);
    ASSERT_EQ(Frame().Formuls()[0], pit37);
    EXPECT_EQ(window->SettlementKind(), kind);
    TZestawVaxoCalc* holder = window->ZestawVaxoCalc(false);
    ASSERT_TRUE(holder != nullptr && holder->Zestaw() != nullptr);
    EXPECT_EQ(holder->Zestaw()->FormCount(), 1);
    // What the user typed went over to the new set.
    EXPECT_EQ(Amount(pit37, "35"), Zl(80000));
    EXPECT_EQ(Amount(pit37, "1107"), Gr(534998));
    EXPECT_EQ(Amount(pit37, "37"), Zl(78665));
    EXPECT_EQ(Amount(pit37, "99"), 0);
    EXPECT_EQ(Amount(pit37, "104"), c.base);
    EXPECT_EQ(Amount(pit37, "105"), c.tax);
    EXPECT_EQ(Amount(pit37, "113"), c.due);
    EXPECT_EQ(Amount(pit37, "115"), c.overpaid);
    EXPECT_EQ(dialogs_->UnusedAnswers(), 0u);
  }
}

// A 99 of the user's own, with no PIT/O, goes over to a set made anew for
// another kind: typed as the last change, or locked against calculation
// (then the library never works it out). With 2 000 in 99 the figures are
// those with the PIT/O above: 113 = 5 919, 115 = 1 081,00.
// The taxpayer's PIT-37 with a PIT-36L, changed to joint filing, which the
// law denies a flat-rate taxpayer: the library's list of what stands in the
// way is shown and the user decides. "Nie" leaves the return as it was;
// "Tak" changes the kind.
TEST_F(ChangeFormsTest, AChangeOfKindThatLosesDataIsAskedFirst) {
  const TNewReturnDocument pit36l{QStringLiteral("P36L_15"), QStringLiteral("P36L_15"), {}};
  Choose({Pit37(), pit36l}, {});
  ASSERT_TRUE(window->NewFunction());
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  ASSERT_EQ(window->SettlementKind(), 1);
  for (const int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "Tak" : "Nie");
    SetNewReturnWizard([pit36l](TForm_PITWindow&, TNewReturnChoice& choice) {
      choice.Documents = {Pit37(), pit36l};
      choice.Flags = FlagsOfSettlementKind(3);
      return true;
    });
    // Typed again: the change first asks whether to save, "Nie".
    TypeIn(Frame().Formuls()[0], "35",
           answer == IDYES ? QStringLiteral("61000") : QStringLiteral("62000"));
    const std::size_t shown = dialogs_->ShownBoxes().size();
    dialogs_->Answer(IDNO);
    dialogs_->Answer(answer);
    window->FormulWindowmenu_AddClick();
    ASSERT_EQ(dialogs_->ShownBoxes().size(), shown + 2);
    const auto& asked = dialogs_->ShownBoxes().back();
    EXPECT_EQ(asked.caption, QStringLiteral("Zmiana sposobu rozliczenia"));
    EXPECT_TRUE(asked.text.contains(QStringLiteral("PIT-36L"))) << asked.text.toStdString();
    EXPECT_TRUE(asked.text.contains(QStringLiteral("Czy mimo to zmienić sposób rozliczenia?")));
    EXPECT_EQ(window->SettlementKind(), answer == IDYES ? 3 : 1);
    EXPECT_EQ(dialogs_->UnusedAnswers(), 0u);
  }
}

TEST_F(ChangeFormsTest, AChangeOfKindKeepsAPositionTheUserGaveTheLibrarysValue) {
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "typed");
    Choose({Pit37()}, {});
    if (!Frame().Formuls().empty()) dialogs_->Answer(IDNO);
    ASSERT_TRUE(window->NewFunction());
    ASSERT_EQ(Frame().Formuls().size(), 1u);
    TFormulData* pit37 = Frame().Formuls()[0];
    TypeEmploymentReturn(pit37);
    ASSERT_EQ(Amount(pit37, "113"), Zl(6279));
    if (locked) pit37->GetField_(QStringLiteral("99"), QString())->SetNoCalc(true);
    TypeIn(pit37, "99", QStringLiteral("2000"));
    ASSERT_EQ(Amount(pit37, "99"), Zl(2000));
    ASSERT_EQ(Amount(pit37, "113"), Zl(5919));

    SetNewReturnWizard([](TForm_PITWindow&, TNewReturnChoice& choice) {
      choice.Flags = FlagsOfSettlementKind(4);
      return true;
    });
    dialogs_->Answer(IDNO);
    window->FormulWindowmenu_AddClick();

    ASSERT_EQ(Frame().Formuls().size(), 1u);
    EXPECT_EQ(window->SettlementKind(), 4);
    EXPECT_EQ(Amount(pit37, "99"), Zl(2000));
    EXPECT_EQ(Amount(pit37, "113"), Zl(5919));
    EXPECT_EQ(Amount(pit37, "115"), Zl(1081));
    EXPECT_EQ(dialogs_->UnusedAnswers(), 0u);
  }
}

// A PIT-37 of the taxpayer alone moved, with nothing else changed, from
// kind to kind and back; the kinds 3, 4 and 5 have their set made anew,
// between jointly and widow's the set stays. The manner of taxation
// (position 6) follows the kind in the program's form and in the
// library's, and the tax is figured by it (art. 27 ust. 1 scale
// of 2018, 18 % up to 85 528 less 556,02 above 13 000; art. 6 ust. 2 for
// the joint return, the spouse without income; bases and the tax due
// rounded to whole złoty by art. 63 § 1):
//   income (37)            60 000,00 − 1 335,00                   = 58 665,00
//   alone, separately, separation (box 1):
//     base (104)                                                  = 58 665
//     tax (105)            58 665 × 18 % = 10 559,70 − 556,02     = 10 003,68
//     due (113)                                                   = 10 004
//   jointly (box 2):
//     base (104)           58 665,00 / 2 = 29 332,50              = 29 333
//     tax (105)            29 333 × 18 % = 5 279,94 − 556,02
//                          = 4 723,92, twice                      =  9 447,84
//     due (113)                                                   =  9 448
TEST_F(ChangeFormsTest, AChangeOfKindMovesTheMannerOfTaxationAndTheTaxWithIt) {
  Choose({Pit37()}, {});
  ASSERT_TRUE(window->NewFunction());
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  TFormulData* pit37 = Frame().Formuls()[0];
  TypeIn(pit37, "35", QStringLiteral("60000"));
  TypeIn(pit37, "1036", QStringLiteral("1335"));  // 36a
  ASSERT_EQ(Amount(pit37, "113"), Zl(10004));

  // The manner of taxation as the library's PIT-37 holds it: a placeholder,
  // then one place for each option.
  const auto libraryManner = [this]() -> std::string {
    TZestawVaxoCalc* holder = window->ZestawVaxoCalc(false);
    if (holder == nullptr || holder->Zestaw() == nullptr) return {};
    const vaxo::IPtr<vaxo::IDataTransferForm> form = holder->Zestaw()->GetForms(0);
    if (!form) return {};
    const vaxo::IPtr<vaxo::IDataTransferItem> item =
        form->FindItem(NrPolaPIT37OpodatkowIndywidualne());
    std::string text;
    if (!item || item->GetAsString(&text) != vaxo::S_OK) return {};
    return text;
  };
  ASSERT_NE(NrPolaPIT37OpodatkowIndywidualne(), 0);
  ASSERT_EQ(libraryManner(), "01000");

  struct Step {
    int kind;
    int ticked;  // the box of position 6
    Currency base, tax, due;
  };
  const Step alone{1, 1, Zl(58665), Gr(1000368), Zl(10004)};
  const Step jointly{3, 2, Zl(29333), Gr(944784), Zl(9448)};
  const Step separately{4, 1, Zl(58665), Gr(1000368), Zl(10004)};
  const Step separation{5, 1, Zl(58665), Gr(1000368), Zl(10004)};
  // Widow or widower, and a single parent: twice the tax on half the
  // income as jointly (art. 6 ust. 2 and 4).
  const Step widow{6, 3, Zl(29333), Gr(944784), Zl(9448)};
  const Step singleParent{2, 4, Zl(29333), Gr(944784), Zl(9448)};
  const Step path[] = {jointly, alone,        separately, jointly,    separation, jointly,
                       widow,   jointly,      widow,      separation, widow,      singleParent,
                       alone,   singleParent, jointly,    alone};
  for (const Step& step : path) {
    SCOPED_TRACE(step.kind);
    SetNewReturnWizard([kind = step.kind](TForm_PITWindow&, TNewReturnChoice& choice) {
      choice.Flags = FlagsOfSettlementKind(kind);
      return true;
    });
    dialogs_->Answer(IDNO);  // the set is not saved first
    const std::size_t boxes = dialogs_->ShownBoxes().size();
    window->FormulWindowmenu_AddClick();

    // The save question is all the user was asked.
    EXPECT_EQ(dialogs_->ShownBoxes().size(), boxes + 1);
    EXPECT_EQ(dialogs_->UnusedAnswers(), 0u);
    ASSERT_EQ(Frame().Formuls().size(), 1u);
    ASSERT_EQ(Frame().Formuls()[0], pit37);
    EXPECT_EQ(window->SettlementKind(), step.kind);
    EXPECT_EQ(Value(pit37, "65535"), QString::number(step.kind));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Ticked(pit37, k), k == step.ticked) << k;
    const std::string manner = libraryManner();
    ASSERT_EQ(manner.size(), 5u) << manner;
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(manner[static_cast<std::size_t>(k)], k == step.ticked ? '1' : '0') << k;
    EXPECT_EQ(Amount(pit37, "35"), Zl(60000));
    EXPECT_EQ(Amount(pit37, "37"), Zl(58665));
    EXPECT_EQ(Amount(pit37, "104"), step.base);
    EXPECT_EQ(Amount(pit37, "105"), step.tax);
    EXPECT_EQ(Amount(pit37, "113"), step.due);
  }
}

// A saved return is not a set made anew: it opens with the values it was
// saved with, 99 from its PIT/O among them (figures as above).
TEST_F(ChangeFormsTest, ASavedReturnWithItsPitOReopensWithItsFigures) {
  Choose({Pit37(), PitO()}, {});
  ASSERT_TRUE(window->NewFunction());
  TFormulData* pit37 = Frame().Formuls()[0];
  TFormulData* pito = Frame().Formuls()[1];
  TypeEmploymentReturn(pit37);
  TypeIn(pito, "1027", QStringLiteral("2000"));  // 27a
  ASSERT_EQ(Amount(pit37, "99"), Zl(2000));
  answers.push_back({QStringLiteral("IKZE"), false});
  window->FormulWindowmenu_SaveClick();
  const QString saved = InDocs(QStringLiteral("IKZE.VAXO2018NG"));
  ASSERT_TRUE(QFileInfo::exists(saved));
  Frame().RemoveFormuls();
  ASSERT_TRUE(Frame().Formuls().empty());

  window->LoadFormul(saved);

  ASSERT_EQ(Frame().Formuls().size(), 2u);
  pit37 = Frame().Formuls()[0];
  EXPECT_EQ(Amount(Frame().Formuls()[1], "1027"), Zl(2000));
  EXPECT_EQ(Amount(pit37, "99"), Zl(2000));
  EXPECT_EQ(Amount(pit37, "104"), Zl(65697));
  EXPECT_EQ(Amount(pit37, "105"), Gr(1126944));
  EXPECT_EQ(Amount(pit37, "113"), Zl(5919));
  EXPECT_EQ(Amount(pit37, "115"), Zl(1081));
}

TEST_F(ChangeFormsTest, IdentificationValuesOfTheWizardReachEveryFormAndTheLibrary) {
  // 85010112345: 1·8 + 3·5 + 7·0 + 9·1 + 1·0 + 3·1 + 7·1 + 9·2 + 1·3 + 3·4
  // = 75, check digit 5; 87020112340: 8 + 21 + 0 + 18 + 0 + 3 + 7 + 18 + 3
  // + 12 = 90, check digit 0.
  SetNewReturnWizard([](TForm_PITWindow&, TNewReturnChoice& choice) {
    choice.Documents = {Pit37(), PitO()};
    choice.Flags = FlagsOfSettlementKind(4);
    choice.LinkSymbolData = {QStringLiteral("1_NIP_PESEL=85010112345"),
                             QStringLiteral("2_NIP_PESEL=87020112340")};
    return true;
  });
  ASSERT_TRUE(window->NewFunction());
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  TFormulData* pit37 = Frame().Formuls()[0];
  TFormulData* pito = Frame().Formuls()[1];
  // The taxpayer's number in both forms, the spouse's where the PIT/O has
  // a place for it.
  EXPECT_EQ(Value(pit37, "1"), QStringLiteral("85010112345"));
  EXPECT_EQ(Value(pito, "1"), QStringLiteral("85010112345"));
  EXPECT_EQ(Value(pito, "2"), QStringLiteral("87020112340"));
  // The library calculated with them: it holds the number and the PIT/O
  // shows the birth date it reads from it.
  TZestawVaxoCalc* holder = window->ZestawVaxoCalc(false);
  ASSERT_TRUE(holder != nullptr && holder->Zestaw() != nullptr);
  const vaxo::IPtr<vaxo::IDataTransferForm> library = holder->Zestaw()->GetForms(0);
  ASSERT_TRUE(library);
  const vaxo::IPtr<vaxo::IDataTransferItem> id = library->FindItem(1);
  ASSERT_TRUE(id);
  std::string text;
  ASSERT_EQ(id->GetAsString(&text), vaxo::S_OK);
  EXPECT_EQ(text, "85010112345");
  EXPECT_EQ(Value(pito, "7"), QStringLiteral("01-01-1985"));
  // Taking the values did not cost any form its kind.
  EXPECT_EQ(Value(pit37, "65535"), QStringLiteral("4"));
  EXPECT_EQ(Value(pito, "65535"), QStringLiteral("4"));
  // A new set holds nothing the user typed.
  EXPECT_FALSE(Frame().Modified());
  EXPECT_FALSE(pit37->Changed());
  EXPECT_FALSE(pito->Changed());
}

TEST_F(ChangeFormsTest, AfterAnAttachTheMovementGoesThroughTheAnnexsPositions) {
  Choose({Pit37()}, {});
  ASSERT_TRUE(window->NewFunction());
  SetNewReturnWizard([](TForm_PITWindow&, TNewReturnChoice& choice) {
    choice.Documents.push_back(PitO());
    return true;
  });
  window->FormulWindowmenu_AddClick();
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  TFormulData* pito = Frame().Formuls()[1];
  const auto at = [pito](const char* symbol) {
    return pito->FindIndexTabsQueue(QString::fromLatin1(symbol), QString(), 0, -1);
  };
  // The PIT/O's own order, as its layout goes: down its columns, a
  // sub-position straight after its position (an order by symbol would put
  // 1027 after every three-digit position).
  ASSERT_GE(at("27"), 0);
  EXPECT_EQ(at("1027"), at("27") + 1);
  EXPECT_GT(at("32"), at("1027"));
  EXPECT_GT(at("151"), at("32"));
  // The return's own order is still there.
  EXPECT_GE(Frame().Formuls()[0]->FindIndexTabsQueue(QStringLiteral("35"), QString(), 0, -1), 0);
}

TEST_F(ChangeFormsTest, AMissingMainFormStopsTheBuildButTheFormsMadeAreCalculated) {
  Choose({Pit37(), {QStringLiteral("XX"), QStringLiteral("BRAK_1"), {}}}, {});
  EXPECT_TRUE(window->NewFunction());
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Nie znalazłem projektu formularza o symbolu: XX!"));
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  TFormulData* pit37 = Frame().Formuls()[0];
  // The manner of taxation goes into the library's form; the box shows it
  // only once the set has been calculated.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Ticked(pit37, k), k == 1) << k;
  EXPECT_GT(pit37->TabsQueueCount(), 0);
  EXPECT_TRUE(window->isEnabled());
  // The window goes on working: what is typed is calculated.
  TypeIn(pit37, "35", QStringLiteral("20000"));
  // 20 000 × 18 % = 3 600,00 − 556,02 = 3 043,98; due 3 044.
  EXPECT_EQ(Amount(pit37, "113"), Zl(3044));
}

}  // namespace
}  // namespace app::main_window_test

// The main window prepares every form it opens: a return read from a file
// makes the library's set of its own stored kind, and a form's sub-fields
// are made once however often the form is prepared.
#include <QFileInfo>

#include "../document/formul_window_fixture.h"
#include "app/document/fields/formul_field_list.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/forms/generated_sub_fields.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/main/change_forms.h"
#include "app/windows/main/new_return.h"
#include "main_window_fixture.h"
#include "shared/data_transfer_kinds.h"

namespace app::main_window_test {
namespace {

using formul_window_test::FindGenerated;

class TabHookTest : public LibraryMainWindowTest {
 protected:
  static void Choose(TSettlementFlags flags) {
    SetNewReturnWizard([flags](TForm_PITWindow&, TNewReturnChoice& choice) {
      choice.Documents = {{QStringLiteral("PIT37_25"), QStringLiteral("PIT37_25"), {}}};
      choice.Flags = flags;
      return true;
    });
  }
  // Every sub-field of the form, under the symbols of their positions.
  static QStringList SubFields(const TFormulData& form) {
    QStringList symbols;
    TFormulFieldList& fields = const_cast<TFormulData&>(form).FieldList();
    for (int i = 0; i < fields.Count(); ++i) {
      TFormulField* f = fields.GetFormulField(i);
      for (int s = 0; s < f->SubFieldCount(); ++s)
        symbols.append(f->Symbol() + u'/' + f->GetSubField(s)->Symbol());
    }
    return symbols;
  }
  // A PIT-37 of spouses filing jointly, saved and closed; the file's path.
  QString SavedJointReturn() {
    TSettlementFlags joint;
    joint.Wspolne = true;
    Choose(joint);
    EXPECT_TRUE(window->NewFunction());
    const TZestawVaxoCalc* holder = window->ZestawVaxoCalc(false);
    EXPECT_NE(holder, nullptr);
    if (holder != nullptr) {
      EXPECT_EQ(holder->RR(), vaxo::rrMalzonkowRazem);
    }
    Frame()
        .Formuls()[0]
        ->GetField_(QStringLiteral("11"), QString())
        ->SetValue(QStringLiteral("KOWALSKI"));
    answers.push_back({QStringLiteral("Razem"), false});
    window->FormulWindowmenu_SaveClick();
    window.reset();
    return InDocs(QStringLiteral("Razem.VAXO2018NG"));
  }
  std::unique_ptr<TForm_PITWindow> FreshWindow() {
    auto w = std::make_unique<TForm_PITWindow>();
    w->FormulWindowFrame->SetProjectResources(&formul_window_test::FindProject);
    w->FormulWindowFrame->SetProgramDir(dir_.filePath(QStringLiteral("program")));
    return w;
  }
};

TEST_F(TabHookTest, AReturnReadFromAFileMakesTheSetOfItsStoredKind) {
  const QString file = SavedJointReturn();
  ASSERT_TRUE(QFileInfo(file).isFile());
  window = FreshWindow();
  // A new window starts as the taxpayer alone.
  ASSERT_EQ(window->SettlementKind(), 1);
  ASSERT_EQ(window->ZestawVaxoCalc(false), nullptr);
  window->LoadFormul(file);
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  EXPECT_EQ(StoredSettlementKind(*Frame().Formuls()[0]), 3);
  EXPECT_EQ(window->SettlementKind(), 3);
  TZestawVaxoCalc* holder = window->ZestawVaxoCalc(false);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->RR(), vaxo::rrMalzonkowRazem);
  // The set waited for the form's data, and the data is all there.
  EXPECT_EQ(Frame().Formuls()[0]->GetFieldValue(QStringLiteral("11"), QString()),
            QStringLiteral("KOWALSKI"));
  // The loaded form was prepared: its sub-fields are there.
  EXPECT_TRUE(Frame().Formuls()[0]->PodpolaUtworzone);
}

TEST_F(TabHookTest, PreparingAFormAgainMakesNoSecondSubFields) {
  Choose({});
  ASSERT_TRUE(window->NewFunction());
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  TFormulData& form = *Frame().Formuls()[0];
  ASSERT_TRUE(form.PodpolaUtworzone);
  const QStringList first = SubFields(form);
  ASSERT_FALSE(first.isEmpty());
  // Prepared again by the window and through the frame's hook.
  window->CreateTabPodpol(form);
  ASSERT_TRUE(Frame().OnCreateTabPodpol());
  Frame().OnCreateTabPodpol()(form);
  EXPECT_EQ(SubFields(form), first);
  EXPECT_EQ(SubFields(form).removeDuplicates(), 0);
}

TEST_F(TabHookTest, AnOlderReturnKeepsItsKindInAPositionOfItsOwn) {
  struct Case {
    const char* current;
    const char* older;
    int kind;
  };
  const Case cases[] = {
      {"", "", 0},                    // no kind kept anywhere
      {"", "4", 4},                   // only the older position
      {"2", "4", 2},                  // the present position wins
      {"5", "", 5},    {"", "7", 0},  // no kind has that number
      {"", "3,00", 0},                // nor is an amount one
  };
  TFormulData* form = LoadPit37();
  ASSERT_NE(form, nullptr);
  for (const Case& c : cases) {
    for (const auto& [symbol, value] : {std::pair{SettlementKindSymbol(), c.current},
                                        std::pair{QStringLiteral("1005"), c.older}}) {
      TFormulField* f = form->GetField(symbol, QString(), 0, dt_Text, true);
      ASSERT_NE(f, nullptr) << symbol.toStdString();
      f->SetValue(QString::fromLatin1(value));
    }
    EXPECT_EQ(StoredSettlementKind(*form), c.kind) << c.current << '/' << c.older;
  }
}

}  // namespace
}  // namespace app::main_window_test

// The document window's answers about one position, over a PIT-37 whose
// module is a test stand-in: the field tool bar's buttons, the field
// function run once the window's message comes, the select list of the
// context and the module's own picker, the refusal of a position locked
// against calculation and its unlock, the question of a position whose
// value comes from the adding machine, the hint of the position under the
// mouse, and a procedure posted to the window.
#include <QLabel>
#include <QTimer>

#include "app/controls/editing/subfield_frame.h"
#include "app/document/view/edited_formul_data.h"
#include "app/windows/document/undo_history.h"
#include "formul_window_fixture.h"

namespace app {
namespace formul_window_test {

// What the stand-in module was asked.
struct PositionAidsModuleLog {
  std::vector<int> functionRuns;  // field numbers
  int pickerOpened = 0;
};

namespace {

PositionAidsModuleLog* gLog = nullptr;

// Field 35 has a field function, 39 a choice list from the context, 36 a
// picker of the module's own.
void RegisterStandIn() {
  RegisterFieldFunction(QStringLiteral("FunkcjaTestowa"),
                        [](std::uint16_t nr, const auto&) { gLog->functionRuns.push_back(nr); });
  static const std::vector<TRTabWyboru> table{
      {"", "Rodzaj", {2, 0, 0}}, {"1", "pierwszy", {0, 0, 0}}, {"2", "drugi", {0, 0, 0}}};
  RegisterFormulUnitBySymbol(
      QStringLiteral("PIT37_25"), [](std::uint16_t, std::uint16_t, TPITFormulCalc*) {}, nullptr,
      [](std::uint8_t req, TPITFormulCalc* c, std::uint16_t field) -> TInfoAnswer {
        if (req == ir_ProjectSymbol) return QStringLiteral("PIT37_25");
        if (req == ir_TabWyboru && field == 39)
          return TInfoAnswer::Number(c->TworzTabWyboru(table));
        if (req == ir_FieldFunction && field == 35)
          return TInfoAnswer(QStringLiteral("FunkcjaTestowa"));
        return {};
      },
      [](int id, QWidget*, TPITFormulCalc*, TFormulEditManager*, TFormulField* f) -> void* {
        static int answer = 1;
        if (f == nullptr || f->Symbol() != u"36") return nullptr;
        if (id == fei_OpenPicker) ++gLog->pickerOpened;
        return id == fei_HasPicker || id == fei_OpenPicker ? &answer : nullptr;
      },
      nullptr);
}

}  // namespace

class FormulWindowPositionAidsTest : public FormulWindowTest {
 protected:
  void SetUp() override {
    FormulWindowTest::SetUp();
    gLog = &log;
    RegisterStandIn();
    if (TApliParams* params = GetApliParams())
      params->SetParam(QStringLiteral("FieldsHints"), true);
    NewFrame();
    pit = Load(QStringLiteral("PIT37_25.PXDEF"), false);
    ASSERT_NE(pit, nullptr);
    ASSERT_NE(frame->FormulCalcOf(pit), nullptr);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QApplication::setActiveWindow(frame.get());
    frame->AfterShowForm();
    Drive();
    ASSERT_EQ(frame->FormulData(), pit);
  }
  void TearDown() override {
    FormulWindowTest::TearDown();
    gLog = nullptr;
  }
  TFormulEditManager* Manager() const { return frame->FormulEditManager(); }
  TFormulField* F(const char* s) const { return pit->GetField_(QString::fromLatin1(s), QString()); }
  TEditedField* Edited(const char* s) const {
    return Manager()->FormulData() != nullptr
               ? Manager()->FormulData()->FieldBySymbol(QString::fromLatin1(s), QString())
               : nullptr;
  }
  void EditTo(const char* symbol) {
    Manager()->EditToField(QString::fromLatin1(symbol), QString(), true);
    Drive();
    ASSERT_NE(Manager()->Editor(), nullptr) << symbol;
    ASSERT_EQ(Manager()->EditField()->Symbol(), QString::fromLatin1(symbol));
  }

  PositionAidsModuleLog log;
  TFormulData* pit = nullptr;
};

TEST_F(FormulWindowPositionAidsTest, TheToolBarShowsTheButtonsOfWhatThePositionHas) {
  for (const char* s : {"35", "36", "39", "40", "41"}) ASSERT_NE(F(s), nullptr) << s;
  F("40")->SetNoCalc(true);
  F("41")->SetNote(QStringLiteral("do sprawdzenia"));
  F("37")->SetAddendsString(QStringLiteral("100,00=pierwszy"));
  struct Case {
    const char* symbol;
    int button;  // 1 function, 4 list, 5 unlock, 6 adder, 7 note
    bool shown;
  };
  const Case cases[] = {
      {"35", 1, true},  {"39", 1, false}, {"39", 4, true},  {"36", 4, true},
      {"35", 4, false}, {"40", 5, true},  {"35", 5, false}, {"37", 6, true},
      {"35", 6, false}, {"41", 7, true},  {"35", 7, false},
  };
  for (const Case& c : cases) {
    const TToolbarButtons buttons = Manager()->GetToolbarButtons(Edited(c.symbol));
    EXPECT_EQ((buttons & ToolbarButton(c.button)) != 0, c.shown)
        << c.symbol << " button " << c.button;
  }
  // A read-only window offers no unlock.
  frame->SetReadOnly(true);
  EXPECT_EQ(Manager()->GetToolbarButtons(Edited("40")) & ToolbarButton(5), 0);
}

TEST_F(FormulWindowPositionAidsTest, TheSelectListComesFromTheContextOrTheModulesPicker) {
  const TFieldChoiceList* list = Manager()->GetFieldSelectList(Edited("39"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Caption, QStringLiteral("Rodzaj"));
  EXPECT_EQ(list->Items, (QStringList{QStringLiteral("pierwszy=1"), QStringLiteral("drugi=2")}));
  // The module's own picker: one item, and the module opens it.
  list = Manager()->GetFieldSelectList(Edited("36"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Items, QStringList{QStringLiteral("ok")});
  bool handled = false;
  Manager()->OnFieldSelectListExec(Manager(), Edited("36"), handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(log.pickerOpened, 1);
  // The context's list is the manager's to show.
  handled = true;
  Manager()->OnFieldSelectListExec(Manager(), Edited("39"), handled);
  EXPECT_FALSE(handled);
  EXPECT_EQ(log.pickerOpened, 1);
  EXPECT_EQ(Manager()->GetFieldSelectList(Edited("35")), nullptr);
}

// An open editor of sub-positions that counts its reloads.
class TCountingSubFieldFrame : public TFrame_FormulField {
 public:
  using TFrame_FormulField::TFrame_FormulField;
  void LoadFieldValues() override { ++loads; }
  void SetFocusField(TEditedField*) override {}
  int loads = 0;

 protected:
  bool UpdateData() override { return true; }
};

TEST_F(FormulWindowPositionAidsTest, AnOpenSubFieldEditorShowsWhatThePickerChose) {
  // The OPP picker writes the organisation's number and name past the
  // editor: the editor open over the position shows them at once.
  auto* open =
      new TCountingSubFieldFrame(frame.get(), Edited("36"), QRect(10, 10, 200, 80), Manager());
  open->show();
  bool handled = false;
  Manager()->OnFieldSelectListExec(Manager(), Edited("36"), handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(log.pickerOpened, 1);
  EXPECT_EQ(open->loads, 1);
  // No picker, nothing chosen: nothing to show again.
  Manager()->OnFieldSelectListExec(Manager(), Edited("39"), handled);
  EXPECT_EQ(open->loads, 1);
  delete open;
}

TEST_F(FormulWindowPositionAidsTest, TheFieldFunctionRunsWhenTheWindowsMessageComes) {
  EXPECT_TRUE(Manager()->FieldFunctionExec(Edited("35")));
  // Deferred until the current event has returned.
  EXPECT_TRUE(log.functionRuns.empty());
  Drive();
  EXPECT_EQ(log.functionRuns, std::vector<int>{35});
  // A form removed before the message comes: nothing runs.
  EXPECT_TRUE(Manager()->FieldFunctionExec(Edited("35")));
  frame->RemoveFormul(pit, true);
  Drive();
  EXPECT_EQ(log.functionRuns, std::vector<int>{35});
}

TEST_F(FormulWindowPositionAidsTest, ALockedPositionRefusesTypingWithABalloonForFiveSeconds) {
  F("35")->SetNoCalc(true);
  EditTo("35");
  controls_test::TypeText(Manager()->Editor()->memo(), QStringLiteral("7"));
  EXPECT_TRUE(Manager()->Editor()->memo()->toPlainText().isEmpty());
  ASSERT_TRUE(frame->ErrBalloon()->isVisible());
  EXPECT_TRUE(frame->ErrBalloon()->text().contains(QStringLiteral("UWAGA!")));
  EXPECT_TRUE(frame->ErrBalloon()->text().contains(QStringLiteral(
      "Pole jest zablokowane. Aby edytować to pole usuń odblokuj obliczenia pola.")));
  ASSERT_TRUE(frame->ErrBalloonTimer()->isActive());
  EXPECT_EQ(frame->ErrBalloonTimer()->interval(), 5000);
  // The timer's tick, run by the test, closes it.
  QMetaObject::invokeMethod(frame->ErrBalloonTimer(), "timeout");
  EXPECT_FALSE(frame->ErrBalloon()->isVisible());
}

TEST_F(FormulWindowPositionAidsTest, UnlockAsksAndOnYesUnlocksRecalculatesAndIsRecorded) {
  TFormulField* f = F("35");
  f->SetNoCalc(true);
  frame->ClearUndo();
  const int entries = frame->UndoList().Count();
  // No: the lock stays and nothing is recorded.
  dialogs_->Answer(IDNO);
  EXPECT_TRUE(Manager()->FieldLockExec(Edited("35")));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("To pole ma zablokowane obliczenia. Czy odblokować?"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("Pytanie?"));
  // No is the default button.
  EXPECT_EQ(DefaultAnswer(dialogs_->ShownBoxes()[0].flags), IDNO);
  EXPECT_TRUE(f->NoCalc());
  EXPECT_EQ(frame->UndoList().Count(), entries);
  // Yes: unlocked, and the history names the lock command and the position.
  dialogs_->Answer(IDYES);
  EXPECT_TRUE(Manager()->FieldLockExec(Edited("35")));
  EXPECT_FALSE(f->NoCalc());
  ASSERT_EQ(frame->UndoList().Count(), entries + 1);
  EXPECT_EQ(TUndoHistory::CaptionOf(frame->UndoList().Entry(entries)),
            QStringLiteral("Zablokuj obliczanie pola ") + f->ExtSymbol());
}

TEST_F(FormulWindowPositionAidsTest, APositionWithAdderItemsAsksToOpenTheAdder) {
  F("35")->SetAddendsString(QStringLiteral("100,00=pierwszy"));
  EditTo("35");
  dialogs_->Answer(IDYES);
  controls_test::TypeText(Manager()->Editor()->memo(), QStringLiteral("7"));
  EXPECT_TRUE(Manager()->Editor()->memo()->toPlainText().isEmpty());
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("To pole zawiera dane wprowadzone w sumatorze i nie jest dostępne do "
                           "bezpośredniej edycji. Czy otworzyć sumator?"));
  // Yes opens the adding machine once the message comes; the test cancels it.
  EXPECT_TRUE(dialogs_->ShownDialogs().empty());
  Drive();
  EXPECT_EQ(dialogs_->ShownDialogs().size(), 1u);
}

TEST_F(FormulWindowPositionAidsTest, ThePositionUnderTheMouseShowsItsHint) {
  F("39")->AddHint(QStringLiteral("Zaliczki pobrane przez płatnika"), QString(), QString(), false);
  EditTo("35");
  // The change of the editor locks out the next highlight's hint.
  Manager()->OnHighlightChange(Manager(), Edited("39"));
  EXPECT_FALSE(frame->FieldBalloonTimer()->isActive());
  Manager()->OnHighlightChange(Manager(), Edited("39"));
  ASSERT_TRUE(frame->FieldBalloonTimer()->isActive());
  frame->FieldBalloonTimerTimer();
  ASSERT_TRUE(frame->FieldBalloon()->isVisible());
  EXPECT_EQ(frame->FieldBalloon()->text(), QStringLiteral("Zaliczki pobrane przez płatnika"));
  // The highlight goes: the balloon closes (35 has no hint of its own).
  Manager()->OnHighlightChange(Manager(), nullptr);
  EXPECT_FALSE(frame->FieldBalloon()->isVisible());
  EXPECT_FALSE(frame->FieldBalloonTimer()->isActive());
}

TEST_F(FormulWindowPositionAidsTest, APostedProcedureRunsAfterTheCurrentEvent) {
  int runs = 0;
  frame->PostProc([&runs] { ++runs; });
  EXPECT_EQ(runs, 0);
  Drive();
  EXPECT_EQ(runs, 1);
}

}  // namespace formul_window_test
}  // namespace app

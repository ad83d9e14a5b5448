// The error panel of a form: messages of the form and its related forms by
// weight, the update delay restarted by every change, the double click to
// a message's field, hidden messages, and the list's own rules.
#include "app/document/errors/formul_err_panel.h"

#include <QTest>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/source/source_element.h"
#include "shared/exception.h"
#include "support/controls_test_fixture.h"
#include "tests/app/document/data/test_definition.h"

namespace app::controls_test {
namespace {

using testing_form::U;

// Loads three documents from one test definition, ties them together as main, sub and linked
// forms, and checks what an error panel shows for them. A test puts errors on fields or in a
// form's own error list, has the panel rebuild, and compares the rows, the buttons and the
// arguments passed to the hook. Timer ticks are called directly, so the tests need not wait for
// real time to pass. The later tests leave the forms out and exercise the error list alone: its
// keys, its text form and its verification delay.
std::unique_ptr<TFormulData> Doc(const QString& id, const QString& caption) {
  auto d = std::make_unique<TFormulData>();
  d->LoadProject(testing_form::Definition(), fft_QRD, 1);
  d->SetID(id);
  d->SetUserShortCaption(caption);
  return d;
}

// ASSERT_NE leaves only this helper, so an unknown symbol fails the test but the caller's next
// lines still run.
void SetFieldError(TFormulData& d, const char* symbol, TFormulError e, const QString& text) {
  TFormulField* f = d.GetField_(QString::fromLatin1(symbol), QString());
  ASSERT_NE(f, nullptr) << symbol;
  f->SetError(e);
  f->SetErrorText(text);
}

// The texts keep the row order, so comparing the result checks the sorting as well as the wording.
QStringList Listed(const TErrListBox& box) {
  QStringList out;
  for (int i = 0; i < box.count(); ++i) out << box.item(i)->text();
  return out;
}

class ErrPanelTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    main_ = Doc("M", "PIT-37");
    sub_ = Doc("S", "PIT/O");
    linked_ = Doc("L", "PIT/D");
    // Main and sub form are tied in both directions, while the linked form is known only from the
    // main one.
    main_->AddSubData(sub_.get());
    sub_->AddMainData(main_.get());
    main_->AddLinkedData(linked_.get());
    panel_ = std::make_unique<TFormulErrPanel>();
    panel_->resize(400, 200);
  }
  void TearDown() override {
    // The hook is set through a free function and outlives the test that set it. A lambda left
    // there would refer to the test's locals after they are gone.
    SetFormulErrHook(nullptr);
    // The panel was given a raw pointer to the main form, so it goes before the forms do.
    panel_.reset();
    linked_.reset();
    sub_.reset();
    main_.reset();
    ControlsTest::TearDown();
  }
  std::unique_ptr<TFormulData> main_, sub_, linked_;
  std::unique_ptr<TFormulErrPanel> panel_;
};

TEST_F(ErrPanelTest, ThreeFormsListedHeaviestFirstAndDoubleClickGoesToTheField) {
  // One message of every weight, spread over the three forms.
  SetFieldError(*linked_, "25", fe_UserTextError1, "niska");     // low
  SetFieldError(*main_, "10", fe_UserTextError0, "informacja");  // info
  SetFieldError(*sub_, "27", fe_UserTextError3, U("ciężka"));    // high
  main_->Err().Add(U("średnia formularza"), fe_ValueNoComp);     // mid
  panel_->SetShowInfo(true);
  panel_->SetFormulData(main_.get());
  panel_->UpdateErrors();
  // The rows show a field's ExtSymbol, so the expected texts take it from the field instead of
  // spelling it out.
  const QString pos10 = main_->GetField_("10", "")->ExtSymbol();
  const QString pos25 = linked_->GetField_("25", "")->ExtSymbol();
  const QString pos27 = sub_->GetField_("27", "")->ExtSymbol();
  // The order is high, mid, low, info, whatever form a message comes from. Messages of the sub and
  // linked forms start with the form's caption in brackets, those of the main form do not. A
  // message without a field has no position part but keeps the blank before its text.
  EXPECT_EQ(Listed(*panel_->ErrListBox()),
            (QStringList{U("[PIT/O](Poz.") + pos27 + U(") ciężka"), U(" średnia formularza"),
                         "[PIT/D](Poz." + pos25 + ") niska", "(Poz." + pos10 + ") informacja"}));
  EXPECT_FALSE(panel_->btn_Goto->isEnabled());
  // The heavy message alternates red and black once a second.
  TErrListBox& fonts = *panel_->ErrListBox();
  // FontItem works out ItemColor and ItemFont for one row, and for a heavy message it also starts
  // the blink timer.
  fonts.FontItem(0);
  EXPECT_EQ(fonts.ItemColor, QColor(Qt::red));
  EXPECT_TRUE(fonts.ItemFont.bold());
  EXPECT_TRUE(fonts.BlinkTimer()->isActive());
  EXPECT_EQ(fonts.BlinkTimer()->interval(), 1000);
  // The tick stops the timer and turns the phase, so the next FontItem call for the same row gives
  // black.
  fonts.BlinkTick();
  EXPECT_FALSE(fonts.BlinkTimer()->isActive());
  fonts.FontItem(0);
  EXPECT_EQ(fonts.ItemColor, QColor(Qt::black));
  fonts.FontItem(3);  // a note: grey, regular
  EXPECT_EQ(fonts.ItemColor, QColor(Qt::gray));
  EXPECT_FALSE(fonts.ItemFont.bold());

  QVariantList got;
  SetFormulErrHook([&](const QVariant& a, const QVariant& b, const QVariant& c, const QVariant& d) {
    got = {a, b, c, d};
    // The document window's part: activate the form the field belongs to.
    auto* field = static_cast<TFormulField*>(d.toList().value(0).value<void*>());
    // All three forms load the same definition, so a symbol alone does not tell them apart.
    // Comparing the field pointer leaves only the owner active.
    for (TFormulData* doc : {main_.get(), sub_.get(), linked_.get()})
      doc->SetActive(doc->GetField_(field->Symbol(), "") == field);
  });
  TErrListBox& box = *panel_->ErrListBox();
  box.setCurrentRow(0);
  EXPECT_TRUE(panel_->btn_Goto->isEnabled());
  // Item views take mouse events on their viewport, and visualItemRect is in viewport coordinates,
  // so the click must be sent there.
  QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, box.visualItemRect(box.item(0)).center());
  ASSERT_EQ(got.size(), 4);
  // The key joins the form's ID, the field's symbol and a last part that is empty here: "S", "27",
  // "".
  EXPECT_EQ(got[1].toString(), "S/27/");
  EXPECT_EQ(got[2].toInt(), epa_UserClick);
  const QVariantList params = got[3].toList();
  ASSERT_EQ(params.size(), 2);
  EXPECT_EQ(params[0].value<void*>(), sub_->GetField_("27", ""));
  EXPECT_TRUE(sub_->Active());
  EXPECT_FALSE(main_->Active());
  // A form-level message names its document.
  got.clear();
  box.setCurrentRow(1);
  panel_->GotoCmd();
  ASSERT_EQ(got.size(), 4);
  // The second parameter is the document, the first being the field, as the double click above
  // showed.
  EXPECT_EQ(got[3].toList().value(1).value<void*>(), main_.get());
}

TEST_F(ErrPanelTest, EveryChangeRestartsTheDelayAndOneRebuildFollows) {
  panel_->SetFormulData(main_.get());
  int rebuilds = 0;
  panel_->SetOnErrChange([&](TErrPanel&) { ++rebuilds; });
  QTimer& timer = *panel_->UpdateTimer();
  EXPECT_EQ(timer.interval(), 100);
  EXPECT_FALSE(timer.isActive());
  TFormulField* f = main_->GetField_("25", "");
  // No event loop runs between the changes, so the timer cannot fire here and the list has to stay
  // empty until the tick is called below.
  for (const char* value : {"1", "2", "3"}) {
    f->SetValue(QString::fromLatin1(value));
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(panel_->ErrListBox()->count(), 0);
  }
  // The timer was stopped and started again by each change: a stopped
  // timer's remaining time is -1, a freshly started one has all 100 ms.
  EXPECT_GT(timer.remainingTime(), 50);
  SetFieldError(*main_, "25", fe_CurrNotValid, U("zła kwota"));
  panel_->UpdateTimerTick();  // 100 ms after the last change
  EXPECT_FALSE(timer.isActive());
  EXPECT_EQ(panel_->ErrListBox()->count(), 1);
  const int afterOne = rebuilds;
  EXPECT_GT(afterOne, 0);
  // Wait starts the delay but leaves a running one alone.
  panel_->Wait();
  EXPECT_TRUE(timer.isActive());
}

TEST_F(ErrPanelTest, HiddenMessageStaysHiddenAcrossRebuildsUntilShown) {
  SetFieldError(*main_, "25", fe_CurrNotValid, "A");
  SetFieldError(*main_, "26", fe_FloatNotValid, "B");
  panel_->SetFormulData(main_.get());
  panel_->UpdateErrors();
  TErrListBox& box = *panel_->ErrListBox();
  ASSERT_EQ(box.count(), 2);
  box.setCurrentRow(0);
  // The ID is read while the row is still selected, because hiding the message takes the row out
  // of the list.
  const QString id = box.ItemID();
  panel_->DeleteCmd();
  EXPECT_TRUE(box.IsIDHidden(id));
  EXPECT_EQ(box.count(), 1);
  // The field still has its error, so the rebuild meets message A again; the hidden mark has to
  // hold by ID for the row to stay away.
  panel_->UpdateErrors();
  EXPECT_EQ(box.count(), 1);
  // Hiding keeps the message in the list. With the second argument false both messages count, with
  // true only the visible one does.
  EXPECT_EQ(box.ErrorCount(kAllErrorMsgTypes, false, false), 2);
  EXPECT_EQ(box.ErrorCount(kAllErrorMsgTypes, true, false), 1);
  panel_->SetShowingHidden(true);
  ASSERT_EQ(box.count(), 2);
  box.setCurrentRow(0);
  // The hidden message returns to the row it had before, not to the end.
  EXPECT_EQ(box.ItemID(), id);
  // The menu text follows the state of the selected message, since the same command hides it or
  // shows it again.
  EXPECT_EQ(panel_->miDelete->text(), "Uwidocznij tekst");
  panel_->DeleteCmd();  // shows it again
  EXPECT_FALSE(box.IsIDHidden(id));
  EXPECT_EQ(panel_->miDelete->text(), "Ukryj tekst");
}

TEST_F(ErrPanelTest, RepeatedTextsAreListedOnce) {
  main_->Err().Add("wspólny", fe_UserTextError2);
  sub_->Err().Add("wspólny", fe_UserTextError2);
  TFormulField* f = main_->GetField_("25", "");
  f->SetError(fe_UserTextError2);
  f->SetErrorText("raz");
  f->ExtErrors().Add("raz", fe_UserTextError2);  // repeats the field's text
  f->ExtErrors().Add("dwa", fe_UserTextError1);  // a message of its own
  panel_->SetFormulData(main_.get());
  panel_->UpdateErrors();
  const QString pos = f->ExtSymbol();
  // Five messages give three rows. The text shared by both forms appears once, without the sub
  // form's caption, and the field's repeated "raz" is dropped while "dwa" stays.
  EXPECT_EQ(Listed(*panel_->ErrListBox()),
            (QStringList{" wspólny", "(Poz." + pos + ") raz", "(Poz." + pos + ") dwa"}));
}

TEST_F(ErrPanelTest, NoErrorsLeaveTheListEmptyAndCommandsAskForASelection) {
  panel_->SetFormulData(main_.get());
  panel_->UpdateErrors();
  EXPECT_EQ(panel_->ErrListBox()->count(), 0);
  EXPECT_FALSE(panel_->btn_Goto->isEnabled());
  EXPECT_FALSE(panel_->btn_Delete->isEnabled());
  // With no row selected the command shows a message box, which the fixture records instead of
  // waiting for a user.
  panel_->GotoCmd();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, U("Najpierw wskaż tekst w spisie błędów."));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, "Uwaga !");
  EXPECT_EQ(dialogs_->ShownBoxes()[0].flags, MB_OK | MB_ICONINFORMATION);
}

TEST_F(ErrPanelTest, PanelBlinksYellowTwiceThenStopsButNotWhenFocused) {
  panel_->show();
  panel_->Blink();
  ASSERT_NE(panel_->Timer1Object(), nullptr);
  EXPECT_TRUE(panel_->Timer1Object()->isActive());
  EXPECT_EQ(panel_->Timer1Object()->interval(), 1000);
  const QColor window = panel_->palette().color(QPalette::Base);
  QStringList seen;
  for (int tick = 1; tick <= 6; ++tick) {
    panel_->Timer1Tick();
    seen << (panel_->ErrListBox()->palette().color(QPalette::Base) == QColor(Qt::yellow) ? "y"
                                                                                         : "w");
  }
  // The list is yellow after ticks 2 and 4, and by the sixth tick the timer has stopped and the
  // normal colour is back.
  EXPECT_EQ(seen, (QStringList{"w", "y", "w", "y", "w", "w"}));
  EXPECT_FALSE(panel_->Timer1Object()->isActive());
  EXPECT_EQ(panel_->ErrListBox()->palette().color(QPalette::Base), window);
  panel_->ErrListBox()->setFocus();
  // A window system may not grant the focus, for example when the window is not active, so the
  // check runs only if the list really has it.
  if (panel_->ErrListBox()->hasFocus()) {
    panel_->Blink();
    EXPECT_FALSE(panel_->Timer1Object()->isActive());
  }
}

TEST(ErrListTest, AddUpdatesByKeyAndIgnoresRepeats) {
  TErrList list;
  // Add returns the index of a new entry. For a key already listed it returns -1, even when it
  // changes the entry, so -1 does not mean that nothing happened.
  EXPECT_EQ(list.Add("a", "x", emt_Low, QString(), {1}), 0);
  // Keys are matched without regard to letter case, so "A" meets the entry "a".
  EXPECT_EQ(list.Add("A", "x", emt_Low, TErrorProc(nullptr), {1}), -1);   // unchanged
  EXPECT_EQ(list.Add("a", "y", emt_High, TErrorProc(nullptr), {2}), -1);  // updated in place
  EXPECT_EQ(list.GetErrRec(0)->Text(), "y");
  EXPECT_EQ(list.GetErrRec(0)->ErrMsgType(), emt_High);
  // The first argument is a set of type bits, so 0 selects no type and counts nothing.
  EXPECT_EQ(list.ErrorCount(0, false), 0);
  EXPECT_EQ(list.ErrorCount(ErrorMsgTypeBit(emt_High), false), 1);
  // The lambda captures nothing, so the unary plus below can turn it into a plain function
  // pointer.
  auto unregistered = [](QObject*, const QString&, TErrorProcAction, const TArrayParams&) {};
  try {
    list.Add("b", "z", emt_Low, +unregistered, {});
    ADD_FAILURE() << "no exception";
  } catch (const vaxo::Exception& e) {
    EXPECT_STREQ(e.what(), "TErrRec.Create:Niezarejestrowana AErrorProc.");
  }
}

TEST(ErrListTest, CommaTextRoundTrip) {
  TErrList list;
  // The comma in the text and the blank in the parameter would split the values if the text form
  // did not quote them.
  list.Add("k1", "tekst, z przecinkiem", emt_Mid, "Proc", {QVariant(7), QVariant("p q")});
  list.GetErrRec(0)->SetVerifyTime(300);
  list.Add("k2", "drugi", emt_Info, QString(), {});
  list.GetErrRec(1)->SetVisible(false);
  TErrList copy;
  copy.SetCommaText(list.CommaText());
  ASSERT_EQ(copy.Count(), 2);
  const TErrRec& a = *copy.GetErrRec(0);
  // The ID comes back in upper case, though it was added as "k1".
  EXPECT_EQ(a.ID(), "K1");
  EXPECT_EQ(a.Text(), "tekst, z przecinkiem");
  EXPECT_EQ(a.ErrMsgType(), emt_Mid);
  EXPECT_EQ(a.ErrorProcId(), "Proc");
  EXPECT_TRUE(a.Visible());
  EXPECT_EQ(a.VerifyTime(), 300u);
  EXPECT_TRUE(SameParams(a.Params(), {QVariant(7), QVariant("p q")}));
  EXPECT_FALSE(copy.GetErrRec(1)->Visible());
}

TEST_F(ErrPanelTest, VerificationDelayCallsTheProcedure) {
  // The registered lambda has no captures, so it can reach these variables only because they are
  // static. They are set again below so that a repeated run starts from zero.
  static int calls = 0;
  static TErrorProcAction lastAction = epa_UserClick;
  calls = 0;
  RegisterErrorProc(
      [](QObject*, const QString&, TErrorProcAction a, const TArrayParams&) {
        ++calls;
        lastAction = a;
      },
      "VerifyTestProc");
  TErrListBox& box = *panel_->ErrListBox();
  box.AddErr("v", "sprawdź", emt_Low, QStringLiteral("VerifyTestProc"), TArrayParams{});
  // A delay above zero starts the timer. The first tick is not yet enough for 200 ms, the second
  // is, and only then is the procedure called.
  box.SetVerifyTime("v", 200);
  EXPECT_TRUE(box.VerifyTimerObject()->isActive());
  box.VerifyTick();
  EXPECT_EQ(calls, 0);
  box.VerifyTick();  // 200 ms
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(lastAction, epa_Verification);
  // A delay of 0 ends the verification, and with no other message waiting the timer stops.
  box.SetVerifyTime("v", 0);
  EXPECT_FALSE(box.VerifyTimerObject()->isActive());
}

}  // namespace
}  // namespace app::controls_test

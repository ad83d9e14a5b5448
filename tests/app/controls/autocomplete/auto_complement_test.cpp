// Auto-complete of typed texts: earlier entries offered in Polish order,
// inline completion, remembering, forgetting and switched-off dictionaries.
#include "app/controls/autocomplete/auto_complement.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/controls/autocomplete/dict_store.h"
#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/framework/settings/apli_params.h"
#include "support/controls_test_fixture.h"
#include "support/edited_form_fakes.h"
#include "support/qt_text.h"

namespace app::controls_test {
namespace {

using app::testing::Q;

// Gives each test a focused memo with an auto-complement attached. The usual order is Remember to
// fill a dictionary, SetKey to choose it, Type to enter text, then Shown or the memo to see the
// outcome. The memo is a raw pointer because parent_ owns it.
class AutoCompleteTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    parent_ = std::make_unique<QWidget>();
    parent_->resize(300, 200);
    memo_ = new QPlainTextEdit(parent_.get());
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    parent_->show();
    QApplication::setActiveWindow(parent_.get());
    memo_->setFocus();
    auto_ = std::make_unique<TAutoComplement>();
    auto_->SetOneText(true);
    auto_->SetControl(memo_);
  }
  void TearDown() override {
    // The auto-complement goes first, while the memo it was attached to still exists; resetting
    // parent_ deletes the memo.
    auto_.reset();
    parent_.reset();
    ControlsTest::TearDown();
  }
  void Remember(const QString& key, const QStringList& texts) {
    // The remembered text is the entry's name and its value stays empty, which is why the tests
    // read a dictionary back with ReadSection.
    for (const QString& t : texts) DictIni().WriteString(key, t, QString());
  }
  void Type(const QString& text) {
    TypeText(memo_, text);
    // Delivers what typing posted to the auto-complement, so that the checks right after a call
    // see the finished result.
    QCoreApplication::sendPostedEvents(auto_.get());
  }
  QStringList Shown() const {
    QStringList list;
    for (int i = 0; i < auto_->ListWindow()->Lista->count(); ++i)
      list.append(auto_->ListWindow()->Lista->item(i)->text());
    return list;
  }

  std::unique_ptr<QWidget> parent_;
  QPlainTextEdit* memo_ = nullptr;
  std::unique_ptr<TAutoComplement> auto_;
};

TEST_F(AutoCompleteTest, EarlierEntriesComeInPolishOrder) {
  Remember(Q("nazwisko"),
           {Q("Mleko"), Q("Młyn"), Q("Mnich"), Q("Mąka"), Q("Mazur"), Q("Mbank"), Q("Nowak")});
  auto_->SetKey(Q("nazwisko"));
  // With inline completion on, the memo would not keep the bare "m" that the last check expects.
  SetAutoFillEnabled(false);
  Type(Q("m"));
  ASSERT_TRUE(auto_->ListShown());
  // ą after a, ł after l: not the order of the code points.
  EXPECT_EQ(Shown(),
            QStringList({Q("Mazur"), Q("Mąka"), Q("Mbank"), Q("Mleko"), Q("Młyn"), Q("Mnich")}));
  EXPECT_EQ(memo_->toPlainText(), Q("m"));
}

TEST_F(AutoCompleteTest, TheFirstMatchIsCompletedInlineWithTheAddedPartSelected) {
  Remember(Q("nazwisko"), {Q("Kowalski"), Q("Kowalczyk")});
  auto_->SetKey(Q("nazwisko"));
  // Position 7 fits neither of the two texts, so the first match must be offered instead. That is
  // Kowalczyk, which sorts before Kowalski although it was written second.
  DictIni().WriteString(Q("_LastUse"), Q("nazwisko"), Q("7"));  // no such text
  auto_->SetKey(Q("nazwisko"));
  Type(Q("ko"));
  // The typed "ko" stays in lower case, and the rest of the entry is added after it and selected,
  // so that further typing replaces it.
  EXPECT_EQ(memo_->toPlainText(), Q("kowalczyk"));
  EXPECT_EQ(memo_->textCursor().selectedText(), Q("walczyk"));
  // Backspace refilters but never completes.
  QTest::keyClick(memo_, Qt::Key_Backspace);
  // This key bypasses Type, so the posted events have to be delivered here.
  QCoreApplication::sendPostedEvents(auto_.get());
  EXPECT_EQ(memo_->toPlainText(), Q("ko"));
  EXPECT_TRUE(auto_->ListShown());
}

TEST_F(AutoCompleteTest, UpOnTheFirstEntryRestoresTheTypedText) {
  Remember(Q("miejsc"), {Q("Kraków"), Q("Kielce")});
  auto_->SetKey(Q("miejscowosc"));  // shares the dictionary of towns
  SetAutoFillEnabled(false);
  Type(Q("k"));
  QTest::keyClick(memo_, Qt::Key_Down);
  EXPECT_EQ(memo_->toPlainText(), Q("Kielce"));
  // Up from row 0 leaves no row current (-1), and the memo then shows what was typed.
  QTest::keyClick(memo_, Qt::Key_Up);
  EXPECT_EQ(memo_->toPlainText(), Q("k"));
  EXPECT_EQ(auto_->ListWindow()->Lista->currentRow(), -1);
}

TEST_F(AutoCompleteTest, EscapeRestoresTheTextAsTyped) {
  Remember(Q("imie1"), {Q("Katarzyna")});
  // The text was stored under imie1, yet imie_ojca finds it, because both link symbols lead to the
  // same dictionary.
  auto_->SetKey(Q("imie_ojca"));
  Type(Q("ka"));
  EXPECT_EQ(memo_->toPlainText(), Q("katarzyna"));
  EXPECT_TRUE(auto_->HandleListKey(Qt::Key_Escape));
  EXPECT_EQ(memo_->toPlainText(), Q("ka"));
  EXPECT_FALSE(auto_->ListShown());
}

TEST_F(AutoCompleteTest, ManyMatchesWaitForThreeCharacters) {
  QStringList many;
  // Ab100 to Ab130 all match both "ab" and "ab1". The number of matches stays 31, so only the
  // third typed character can make the list appear.
  for (int i = 0; i < 31; ++i) many.append(Q("Ab") + QString::number(100 + i));
  Remember(Q("nazwa"), many);
  auto_->SetKey(Q("nazwa_pelna"));
  SetAutoFillEnabled(false);
  Type(Q("ab"));
  EXPECT_FALSE(auto_->ListShown());
  Type(Q("1"));
  EXPECT_TRUE(auto_->ListShown());
  EXPECT_EQ(Shown().size(), 31);
}

TEST_F(AutoCompleteTest, SwitchedOffDictionariesOfferNothing) {
  Remember(Q("data_wypeln"), {Q("2019-04-30")});
  // The key is refused in either letter case although its dictionary holds an entry; "-" is
  // refused as well.
  for (const char* key : {"data_wypeln", "DATA_WYPELN", "-"}) {
    auto_->SetKey(Q(key));
    EXPECT_TRUE(auto_->Key().isEmpty()) << key;
  }
  Remember(Q("tel"), {Q("123456789")});
  // The lock is set on the dictionary's name, tel, and must also apply to telRepr, which maps to
  // it.
  DictIni().WriteString(Q("KeyLock"), Q("tel"), Q("1"));
  auto_->SetKey(Q("telRepr"));
  EXPECT_TRUE(auto_->Key().isEmpty());
  // The stored number begins with 1, so an unlocked dictionary would have a match to offer.
  Type(Q("1"));
  EXPECT_FALSE(auto_->ListShown());
}

TEST_F(AutoCompleteTest, ForgettingAnEntryWhenTold) {
  Remember(Q("nazwisko"), {Q("Nowak"), Q("Nowicki")});
  auto_->SetKey(Q("nazwisko"));
  SetAutoFillEnabled(false);
  Type(Q("now"));
  ASSERT_EQ(Shown(), QStringList({Q("Nowak"), Q("Nowicki")}));
  // "Usuń" without a selection only says so.
  auto_->DeleteSelected();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, Q("Najpierw wskaż pozycję do usunięcia."));
  auto_->ListWindow()->Lista->setCurrentRow(0);
  auto_->DeleteSelected();
  // The entry must leave both the open list and the stored dictionary, while the typed text stays
  // as it was.
  EXPECT_EQ(Shown(), QStringList({Q("Nowicki")}));
  EXPECT_EQ(DictIni().ReadSection(Q("nazwisko")), QStringList({Q("Nowicki")}));
  EXPECT_EQ(memo_->toPlainText(), Q("now"));
}

TEST_F(AutoCompleteTest, EditingAnEntryReplacesIt) {
  Remember(Q("nazwisko"), {Q("Nowk")});
  auto_->SetKey(Q("nazwisko"));
  SetAutoFillEnabled(false);
  Type(Q("no"));
  auto_->ListWindow()->Lista->setCurrentRow(0);
  dialogs_->AnswerDialog([](QDialog& d) {
    QLineEdit* edit = d.findChild<QLineEdit*>();
    // A dialog without an edit box is rejected, so the test fails at its checks instead of using a
    // null pointer.
    if (edit == nullptr) return int(QDialog::Rejected);
    edit->setText(Q("Nowak"));
    return int(QDialog::Accepted);
  });
  auto_->EditSelected();
  EXPECT_EQ(dialogs_->ShownDialogs().size(), 1u);
  EXPECT_EQ(DictIni().ReadSection(Q("nazwisko")), QStringList({Q("Nowak")}));
}

TEST_F(AutoCompleteTest, TextsLongerThanTheSettingAreRememberedAndSaved) {
  TApliParams* params = GetApliParams();
  params->SetParam(Q("AutoSave"), Q("True"));
  params->SetParam(Q("AutoSaveCount"), Q("3"));
  auto_->SetKey(Q("imie"));
  // The length must exceed the setting: with 3, "Ewa" is passed over and the four characters of
  // "Ewka" are enough.
  auto_->RememberText(Q("Ewa"));  // exactly 3 characters: not remembered
  EXPECT_TRUE(auto_->Words().isEmpty());
  auto_->RememberText(Q("Ewka"));
  auto_->RememberText(Q("EWKA"));  // the same text but for letter case replaces it
  EXPECT_EQ(auto_->Words(), QStringList({Q("EWKA")}));
  EXPECT_EQ(auto_->LastUse(), 0);
  SaveAutoCompleteDict();
  const QString stored = params->GetValues(Q("Dict"), Q("1")).toString();
  // The store is saved as one comma-separated line: a section in brackets, then its name=value
  // entries. EWKA has an empty value, and imie1=0 under _LastUse is the position of the text last
  // used.
  EXPECT_EQ(stored, Q("[imie1],EWKA=,[_LastUse],imie1=0"));
  // Emptied first, so that the text found afterwards can only have come from the saved parameter.
  DictSetStrings({});
  LoadAutoCompleteDict();
  EXPECT_EQ(DictIni().ReadSection(Q("imie1")), QStringList({Q("EWKA")}));
}

TEST_F(AutoCompleteTest, TheEditorRemembersWhatIsTypedIntoALinkedField) {
  TApliParams* params = GetApliParams();
  params->SetParam(Q("AutoSave"), Q("True"));
  params->SetParam(Q("AutoSaveCount"), Q("2"));
  // The document and the view are declared before the manager, so they are destroyed after it and
  // its pointers to them stay valid throughout.
  FakeDocument doc;
  FakeField* town = doc.Add(Q("1"), dt_Text);
  // A field may carry several link symbols separated by commas; both of these belong to the miejsc
  // dictionary checked below.
  town->link_symbols = Q("miejscowosc,poczta");
  FakeView view;
  PlaceInRow(view, doc);
  QWidget owner;
  TFormulEditManager manager(&owner);
  manager.SetFormulData(&doc);
  manager.SetFormulScrollBox(&view);
  view.widget->show();
  QApplication::setActiveWindow(view.widget.get());
  manager.EditToField(Q("1"), QString(), true);
  ASSERT_NE(manager.Editor(), nullptr);
  // Four characters, above the limit of 2 set above.
  TypeText(manager.Editor()->memo(), Q("Łódź"));
  EXPECT_TRUE(manager.StopEdit());
  EXPECT_EQ(DictIni().ReadSection(Q("miejsc")), QStringList({Q("Łódź")}));
}

// Symbols are matched without regard to letter case, and one without a dictionary of its own, such
// as nieznany, maps to itself.
TEST(DictStoreTest, LinkSymbolsMapToTheirDictionaries) {
  const char* const cases[][2] = {
      {"imie", "imie1"},        {"IMIE_OJCA", "imie1"},    {"telRepr", "tel"},
      {"poczta", "miejsc"},     {"kod_pocztowy", "kod_p"}, {"urzad_nazwa", "urzadSkarb"},
      {"nieznany", "nieznany"},
  };
  for (const auto& c : cases) EXPECT_EQ(MapDictKey(Q(c[0])), Q(c[1])) << c[0];
}

}  // namespace
}  // namespace app::controls_test

// A return made in the wizard, typed and ticked in the window, saved, and
// opened again by the program's next start: the same ticks, the same
// messages, nothing modified, and so through a check of the whole return,
// an edit, another save and another opening.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QToolButton>
#include <map>

#include "app/controls/editing/formul_editor.h"
#include "app/document/fields/formul_field_list.h"
#include "app/modules/bridge/formul_calc.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/main/save/save_forms_dialog.h"
#include "app/windows/main/start/start_page.h"
#include "app/windows/wizard/new_return_wizard.h"
#include "app/windows/wizard/question_pages.h"
#include "program_run_fixture.h"
#include "shared/document_container.h"
#include "support/e_filing_standin.h"

namespace app::main_window_test::reopened {
namespace {

using formul_window_test::Zl;

// 80010112340: weights 1 3 7 9 1 3 7 9 1 3 over 8001011234 give
// 8 + 0 + 0 + 9 + 0 + 3 + 7 + 18 + 3 + 12 = 60, check digit 0.
const QString kPesel = QStringLiteral("80010112340");
// 15051523453 (born 15 May 2015): 1 + 15 + 0 + 45 + 1 + 15 + 14 + 27 + 4 +
// 15 = 137, check digit 10 − 7 = 3.
const QString kChildPesel = QStringLiteral("15051523453");

// The boxes of the option groups the return shows ticked: the employment
// costs' informations 36b, 36c and 36d (one employer, no commuting, no
// separation allowance), the manner of the child relief 39a (worked out by
// the program) and its income condition 39c (option 1, ticked by hand); and
// the whole year of the child's relief, E.1.5a. Each as the window's box
// (symbol and option) and as the library's item.
struct TBox {
  const char* symbol;
  const char* sub;
  const char* item;
};
const TBox kTickedPit[] = {
    {"2036", "1", "2036_1"}, {"3036", "1", "3036_1"}, {"4036", "1", "4036_1"}};
const TBox kTickedPito[] = {
    {"1039", "2", "1039_2"}, {"3039", "1", "3039_1"}, {"1155", "1", "1155"}};

// A box shows ticked: a value that is not empty and is yes.
bool Ticked(TFormulField* f) { return f != nullptr && f->AsBits().any(); }

class TReopenedReturnTest : public TProgramRunTest {
 protected:
  // The user ticks a box of the window.
  void Tick(TForm_PITWindow* w, TFormulData* d, const char* s, const char* sub = "") {
    TFrame_FormulWindow& frame = Frame(w);
    ASSERT_TRUE(frame.GoFormulWindow(d));
    Drive(w);
    TFormulEditManager* m = frame.FormulEditManager();
    ASSERT_NE(m, nullptr);
    m->EditToField(QString::fromLatin1(s), QString::fromLatin1(sub), true);
    ASSERT_NE(m->Editor(), nullptr) << s;
    ASSERT_NE(m->Editor()->CheckBox(), nullptr) << s;
    ASSERT_FALSE(Ticked(d->GetField_(QLatin1String(s), QLatin1String(sub)))) << s;
    m->Editor()->CheckBox()->click();
    Drive(w);
    ASSERT_TRUE(Ticked(d->GetField_(QLatin1String(s), QLatin1String(sub)))) << s;
  }

  // Every row of the error panel of each form.
  std::map<QString, QStringList> Panels(TForm_PITWindow* w) {
    std::map<QString, QStringList> panels;
    for (TFormulData* d : Frame(w).Formuls()) {
      EXPECT_TRUE(Frame(w).GoFormulWindow(d));
      Drive(w);
      panels[d->ProjectSymbol()] = PanelRows(w);
    }
    return panels;
  }

  void ExpectTicked(TForm_PITWindow* w, const char* when) {
    SCOPED_TRACE(when);
    TFormulData* pit = BySymbol(w, "PIT37_25");
    TFormulData* pito = BySymbol(w, "PITO_23");
    ASSERT_NE(pit, nullptr);
    ASSERT_NE(pito, nullptr);
    for (const auto& [d, boxes] :
         {std::pair{pit, std::vector<TBox>(std::begin(kTickedPit), std::end(kTickedPit))},
          std::pair{pito, std::vector<TBox>(std::begin(kTickedPito), std::end(kTickedPito))}})
      for (const TBox& b : boxes) {
        // The box of the window, and the item of the library it stands for.
        EXPECT_TRUE(Ticked(d->GetField_(QLatin1String(b.symbol), QLatin1String(b.sub))))
            << b.symbol << "/" << b.sub;
        EXPECT_EQ(LibraryBox(d, b.item), "tak") << b.item;
      }
    EXPECT_EQ(Value(pit, "35"), Zl(60000));
    EXPECT_EQ(Value(pit, "36"), Zl(1335));
    EXPECT_EQ(Value(pit, "37"), Zl(58665));  // 60 000 − 1 335
    EXPECT_EQ(Value(pit, "39"), advances);
    EXPECT_EQ(Text(pito, "151"), kChildPesel);
  }

  // A box of the library form bound to a document: "tak" when ticked.
  static std::string LibraryBox(TFormulData* d, const char* symbol) {
    auto* c = dynamic_cast<TPolaFormulVaxoCalc*>(FormulCalcOfData(d));
    if (c == nullptr || !c->CachedMainForm()) return "<no form>";
    vaxo::IPtr<vaxo::IDataTransferItem> item =
        c->CachedMainForm()->FindItem(std::string_view(symbol));
    if (!item) return "<no item>";
    bool empty = true, ticked = false;
    item->GetIsEmpty(&empty);
    item->GetAsBool(&ticked);
    return empty ? "<empty>" : ticked ? "tak" : "nie";
  }

  // "Zapisz" of the window, under a name asked the first time.
  void Save(TForm_PITWindow* w, bool first) {
    if (first)
      dialogs_->AnswerDialog([](QDialog& dialog) {
        auto& d = dynamic_cast<TForm_ZapisFormularza&>(dialog);
        d.e_Nazwa->clear();
        QTest::keyClicks(d.e_Nazwa, QStringLiteral("Rodzina"));
        d.b_OK2->click();
        return dialog.result();
      });
    QAction* save = Frame(w).MenuItem(QStringLiteral("&Zapisz"));
    ASSERT_NE(save, nullptr);
    Drive(w);
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
    EXPECT_FALSE(Frame(w).Modified());
  }

  Currency advances = Zl(6000);

  QString File() const { return QDir(docs).filePath(QStringLiteral("Rodzina.VAXO2018NG")); }

  // The lines NAME=VALUE the file keeps, by form and name.
  std::map<QString, QString> Stored() const {
    std::map<QString, QString> lines;
    auto container = vaxo::TK3VFile::Create(QFile::encodeName(File()).toStdString(), false);
    int form = 0;
    while (!container->Eof()) {
      vaxo::TStringList block;
      container->LoadBlock(block);
      bool data = false;
      for (int i = 0; i < block.Count(); ++i) {
        const QString line = QString::fromStdString(block[i]);
        if (line.startsWith(u'[')) {
          data = line.compare(QStringLiteral("[FormulData]"), Qt::CaseInsensitive) == 0;
          if (data) ++form;
          continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (data && eq > 0) lines[QString::number(form) + u':' + line.left(eq)] = line.mid(eq + 1);
      }
    }
    return lines;
  }

  TForm_PITWindow* Reopen(std::size_t forms = 2) {
    Quit();
    TForm_PITWindow* main = Start();
    EXPECT_NE(main, nullptr);
    if (main == nullptr) return nullptr;
    Drive(main);
    main->LoadFormul(File());
    Drive(main);
    main->activateWindow();
    QApplication::setActiveWindow(main);
    EXPECT_EQ(Frame(main).Formuls().size(), forms);
    return main;
  }
};

// The value a stored box or group keeps, the parameters after it left out.
QString StoredValue(const std::map<QString, QString>& lines, const QString& key) {
  const auto it = lines.find(key);
  if (it == lines.end()) return QStringLiteral("<none>");
  return it->second.section(u',', 0, 0);
}

TEST_F(TReopenedReturnTest, AReturnMadeInTheWizardComesBackWithEveryTickAndMessage) {
  TForm_PITWindow* main = Start();
  ASSERT_NE(main, nullptr);
  Drive(main);
  dialogs_->AnswerDialog([](QDialog& dialog) {
    auto& w = dynamic_cast<Tform_New2018&>(dialog);
    w.SetPodatnika(true);
    for (const char* name : {"b_PIT37", "b_PITO36"}) w.Form_Podatnik->Button(name)->click();
    w.b_OK->click();
    return dialog.result();
  });
  main->StartPage()->Click(QStringLiteral("new"));
  ASSERT_EQ(Frame(main).Formuls().size(), 2u);
  TFormulData* pit = BySymbol(main, "PIT37_25");
  TFormulData* pito = BySymbol(main, "PITO_23");
  ASSERT_NE(pit, nullptr);
  ASSERT_NE(pito, nullptr);
  main->activateWindow();
  QApplication::setActiveWindow(main);

  TypeIn(main, pit, "1", kPesel);
  TypeIn(main, pit, "35", QStringLiteral("60000"));
  TypeInPart(main, pit, "36", "1036", QStringLiteral("1335"));
  TypeIn(main, pit, "39", QStringLiteral("6000"));
  TypeIn(main, pito, "151", kChildPesel);
  Tick(main, pito, "1155", "1");
  Tick(main, pito, "3039", "1");
  ExpectTicked(main, "typed");
  const std::map<QString, QStringList> panels = Panels(main);
  // Nothing reported of the groups the return has ticked.
  for (const auto& [form, rows] : panels)
    for (const QString& row : rows)
      for (const char* group : {"(Poz.39c)", "(Poz.39a)", "(Poz.36b)", "(Poz.36c)", "(Poz.36d)"})
        EXPECT_FALSE(row.contains(QLatin1String(group))) << row.toStdString();
  Save(main, true);
  const std::map<QString, QString> first = Stored();
  // Each group is stored with its ticked box, and no box of it is stored
  // apart as empty.
  for (const auto& [form, boxes] :
       {std::pair{"1:", std::vector<TBox>(std::begin(kTickedPit), std::end(kTickedPit))},
        std::pair{"2:", std::vector<TBox>(std::begin(kTickedPito), std::end(kTickedPito))}})
    for (const TBox& b : boxes) {
      const QString group = StoredValue(first, QLatin1String(form) + QLatin1String(b.symbol));
      const int option = QString::fromLatin1(b.sub).toInt();
      EXPECT_TRUE(group.size() > option && group[option] == u'1')
          << b.symbol << "=" << group.toStdString();
      const QString box = StoredValue(first, QLatin1String(form) + QLatin1String(b.item));
      if (QLatin1String(b.item) != QLatin1String(b.symbol) && box != QStringLiteral("<none>"))
        ADD_FAILURE() << b.item << " stored apart: " << box.toStdString();
    }

  // --- the next day
  main = Reopen();
  ASSERT_NE(main, nullptr);
  ExpectTicked(main, "opened");
  EXPECT_FALSE(Frame(main).Modified());
  EXPECT_EQ(Panels(main), panels);

  // --- sent right after opening, as it is: the check the sending runs
  // (the whole return worked out anew) finds what the return lacks, nothing
  // asks to save a return nobody changed, and what the file keeps after the
  // sending is what it kept before
  {
    // No gateway is installed: the sending ends with its message.
    vaxo::testpaths::TEFilingLibraryRegistry none(false);
    const std::map<QString, QString> before = Stored();
    dialogs_->Clear();
    dialogs_->Answer(IDNO);      // errors found: sent as it is
    dialogs_->Answer(IDCANCEL);  // a question to save it: not saved
    QAction* send = main->findChild<QAction*>(QStringLiteral("m_DataToUS"));
    ASSERT_NE(send, nullptr);
    send->trigger();
    Drive(main);
    ASSERT_FALSE(dialogs_->ShownBoxes().empty());
    EXPECT_TRUE(dialogs_->ShownBoxes().front().text.startsWith(QStringLiteral("UWAGA!")));
    for (const auto& box : dialogs_->ShownBoxes())
      EXPECT_FALSE(box.text.contains(QStringLiteral("modyfikowano dane")))
          << box.text.toStdString();
    dialogs_->Clear();
    EXPECT_FALSE(Frame(main).Modified());
    EXPECT_EQ(Stored(), before);
    ExpectTicked(main, "sent");
  }

  // --- a check of the whole return, as sending does it
  Frame(main).FormulCalcManager1().CalcAll(nullptr, false, true, nullptr, true, false);
  Drive(main);
  ExpectTicked(main, "checked in full");
  EXPECT_FALSE(Frame(main).Modified());

  // --- an edit elsewhere, saved, opened once more
  pit = BySymbol(main, "PIT37_25");
  TypeIn(main, pit, "39", QStringLiteral("6001"));
  advances = Zl(6001);
  ExpectTicked(main, "edited");
  EXPECT_EQ(Panels(main), panels);
  Save(main, false);
  const std::map<QString, QString> second = Stored();
  // The program's own groups and boxes (fields from 1000 on) are stored as
  // they were.
  const QRegularExpression own(QStringLiteral("^\\d:\\d{4,}(_\\d+)?$"));
  const auto groups = [&](const std::map<QString, QString>& lines) {
    std::map<QString, QString> kept;
    for (const auto& [key, value] : lines)
      if (own.match(key).hasMatch()) kept[key] = value;
    return kept;
  };
  EXPECT_EQ(groups(second), groups(first));
  main = Reopen();
  ASSERT_NE(main, nullptr);
  ExpectTicked(main, "opened again");
  EXPECT_FALSE(Frame(main).Modified());
  EXPECT_EQ(Panels(main), panels);
}

// Whose the value of a position of the library form is.
vaxo::TDataTransferValueState LibraryState(TFormulData* d, const char* symbol) {
  auto* c = dynamic_cast<TPolaFormulVaxoCalc*>(FormulCalcOfData(d));
  vaxo::TDataTransferValueState state = vaxo::vs_undefined;
  if (c != nullptr && c->CachedMainForm())
    if (vaxo::IPtr<vaxo::IDataTransferItem> item =
            c->CachedMainForm()->FindItem(std::string_view(symbol)))
      item->GetValueState(&state);
  return state;
}

// How many rows of the panel hold the text.
qsizetype Rows(const QStringList& rows, const QString& text) {
  qsizetype n = 0;
  for (const QString& row : rows)
    if (row.contains(text)) ++n;
  return n;
}

// An amount typed over a worked-out position, saved and opened the next
// day, is the user's as it was left: the typed amount and its message. The
// next edit elsewhere puts the worked-out amount back and says so once; the
// edit after that leaves nothing to say.
TEST_F(TReopenedReturnTest, AnAmountTypedOverAWorkedOutOneComesBackAsTheUserLeftIt) {
  TForm_PITWindow* main = Start();
  ASSERT_NE(main, nullptr);
  Drive(main);
  dialogs_->AnswerDialog([](QDialog& dialog) {
    auto& w = dynamic_cast<Tform_New2018&>(dialog);
    w.SetPodatnika(true);
    w.Form_Podatnik->Button("b_PIT37")->click();
    w.b_OK->click();
    return dialog.result();
  });
  main->StartPage()->Click(QStringLiteral("new"));
  ASSERT_EQ(Frame(main).Formuls().size(), 1u);
  main->activateWindow();
  QApplication::setActiveWindow(main);
  const QString differs = QStringLiteral(u"W poz. 59 wartość jest niezgodna z obliczoną.");
  const QString replaced = QStringLiteral(
      u"W poz. 59 obliczenia zastąpiły wpisaną kwotę 500,00 zł kwotą 900,00 zł. Aby zachować "
      u"wpisaną kwotę, wpisz ją ponownie i wybierz Edycja → „Zablokuj obliczanie pola”.");

  TFormulData* pit = BySymbol(main, "PIT37_25");
  ASSERT_NE(pit, nullptr);
  TypeIn(main, pit, "1", kPesel);
  TypeIn(main, pit, "57", QStringLiteral("1000"));  // revenue of other sources
  TypeIn(main, pit, "58", QStringLiteral("100"));   // their costs
  EXPECT_EQ(Value(pit, "59"), Zl(900));             // 1 000 − 100
  TypeIn(main, pit, "59", QStringLiteral("500"));
  EXPECT_EQ(Value(pit, "59"), Zl(500));
  EXPECT_EQ(Value(pit, "64"), Zl(500));  // the total income, the typed one alone
  EXPECT_EQ(LibraryState(pit, "59"), vaxo::vs_user);
  const QStringList typed = PanelRows(main);
  EXPECT_EQ(Rows(typed, differs), 1) << typed.join(u'\n').toStdString();
  Save(main, true);

  // --- the next day
  main = Reopen(1);
  ASSERT_NE(main, nullptr);
  pit = BySymbol(main, "PIT37_25");
  ASSERT_NE(pit, nullptr);
  EXPECT_EQ(Value(pit, "59"), Zl(500));
  EXPECT_EQ(Value(pit, "64"), Zl(500));
  EXPECT_EQ(LibraryState(pit, "59"), vaxo::vs_user);
  EXPECT_FALSE(Frame(main).Modified());
  ASSERT_TRUE(Frame(main).GoFormulWindow(pit));
  Drive(main);
  EXPECT_EQ(PanelRows(main), typed);

  // --- an edit elsewhere: the worked-out amount is back, and the panel says
  // so once
  TypeIn(main, pit, "42", QStringLiteral("200"));  // a pension
  EXPECT_EQ(Value(pit, "59"), Zl(900));
  EXPECT_EQ(LibraryState(pit, "59"), vaxo::vs_default);
  const QStringList edited = PanelRows(main);
  EXPECT_EQ(Rows(edited, replaced), 1) << edited.join(u'\n').toStdString();
  EXPECT_EQ(Rows(edited, differs), 0) << edited.join(u'\n').toStdString();

  // --- the edit after that: nothing is left to say of position 59
  TypeIn(main, pit, "42", QStringLiteral("300"));
  EXPECT_EQ(Value(pit, "59"), Zl(900));
  const QStringList next = PanelRows(main);
  EXPECT_EQ(Rows(next, QStringLiteral("W poz. 59 ")), 0) << next.join(u'\n').toStdString();
}

}  // namespace
}  // namespace app::main_window_test::reopened

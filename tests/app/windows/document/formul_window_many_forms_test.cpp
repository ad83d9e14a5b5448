// A saved file of several returns opened in the window: the check of every
// form after the reading costs as much as the set has positions, and the
// forms that were never shown lose nothing.
#include <utility>

#include "app/document/elements/formul_elements.h"
#include "app/document/view/formul_panel.h"
#include "formul_window_fixture.h"

namespace app::formul_window_test {
namespace {

class FormulWindowManyFormsTest : public FormulWindowFileTest {
 protected:
  // Count PIT-37, each its own return with employment revenue of its own
  // (10 000,00 and 1 000,00 more for each form after the first) and the
  // payers' costs of 1 335,00, saved as one file.
  QString SavedReturns(int count, const QString& name) {
    for (int i = 0; i < count; ++i) {
      TFormulData* pit = frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr,
                                            true, true, true);
      EXPECT_NE(pit, nullptr);
      if (pit == nullptr) return {};
      Type(pit, "35", Zl(10000 + 1000 * i));
      Type(pit, "1036", Zl(1335));
    }
    const QString path = dir_.filePath(name);
    SetDataFileName(path);
    Click(QStringLiteral("&Zapisz"));
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    return path;
  }
  // The file opened in a new window and shown as the user sees it: its
  // forms, the first of them current.
  std::vector<TFormulData*> OpenedAndShown(const QString& file) {
    NewWindow();
    EXPECT_TRUE(frame->OpenDoc(file, true, nullptr, false, true, false, false));
    frame->show();
    Drive();
    frame->repaint();
    const std::vector<TFormulData*> forms = frame->Formuls();
    if (!forms.empty()) {
      EXPECT_EQ(frame->FormulData(), forms[0]);
    }
    return forms;
  }
  // The position Symbol of the current form brought into view as the user
  // goes to it, its editor closed again.
  void BringIntoView(const char* symbol) {
    TFormulEditManager* m = frame->FormulEditManager();
    ASSERT_NE(m, nullptr);
    m->EditToField(QString::fromLatin1(symbol), QString(), true);
    Drive();
    m->StopEdit();
    Drive();
    frame->repaint();
  }
  // The blocks of a saved file, each as it is stored: the forms, their
  // values and marks. The container's header carries the moment of the save.
  std::vector<std::string> Blocks(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    auto c = vaxo::TK3VFile::CreateInMemory(f.readAll().toStdString(), false);
    std::vector<std::string> blocks;
    for (c->First(); !c->Eof();) {
      std::string block;
      c->LoadBlock(block);
      blocks.push_back(block);
    }
    return blocks;
  }
};

// Opening runs the error pass of every form with the calculation of all of
// them locked. Locking and unlocking the whole set around each form's pass
// made an opening of 200 forms walk the positions of the set 800 times;
// the walks must not grow with the forms.
TEST_F(FormulWindowManyFormsTest, TheCheckAfterOpeningLocksTheSetOnceWhateverItsForms) {
  std::vector<int> walks;
  for (const int forms : {2, 6}) {
    SCOPED_TRACE(forms);
    NewWindow();
    const QString file = SavedReturns(forms, QStringLiteral("zeznania %1.VAXO2018NG").arg(forms));
    NewWindow();
    const int before = frame->FormulCalcManager1().CalcLockWalks;
    ASSERT_TRUE(frame->OpenDoc(file, true, nullptr, false, true, false, false));
    ASSERT_EQ(frame->Formuls().size(), static_cast<std::size_t>(forms));
    walks.push_back(frame->FormulCalcManager1().CalcLockWalks - before);
    EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  }
  EXPECT_GT(walks[0], 0);
  EXPECT_EQ(walks[1], walks[0]);
}

// Employment revenue R and the payers' costs 1 335,00 as typed give
// income R − 1 335,00 (37); the reducing amount of 2018 is 1 440,00 for a
// base up to 8 000 and 1 440,00 − 883,98 × (base − 8 000) / 5 000 up to
// 13 000. Tax (105) = 18 % of the base less the reducing amount:
//   R = 10 000: base 8 665;  1 440,00 − 117,57 = 1 322,43;
//               1 559,70 − 1 322,43 = 237,27
//   R = 11 000: base 9 665;  1 440,00 − 294,37 = 1 145,63;
//               1 739,70 − 1 145,63 = 594,07
//   R = 12 000: base 10 665; 1 440,00 − 471,16 = 968,84;
//               1 919,70 − 968,84 = 950,86
struct TShownReturn {
  Currency revenue, income, tax;
};
const TShownReturn kShown[] = {
    {Zl(10000), Zl(8665), Gr(23727)},
    {Zl(11000), Zl(9665), Gr(59407)},
    {Zl(12000), Zl(10665), Gr(95086)},
};

// Opened, only the first form shown and saved again: every block of the
// file is the one opened, byte for byte; each form shown later shows its
// own figures.
TEST_F(FormulWindowManyFormsTest, FormsNeverShownAreSavedAsTheyWereReadAndShowTheirOwnValues) {
  const QString file = SavedReturns(3, QStringLiteral("trzy zeznania Łódź.VAXO2018NG"));
  const std::vector<TFormulData*> forms = OpenedAndShown(file);
  ASSERT_EQ(forms.size(), 3u);
  const QString again = dir_.filePath(QStringLiteral("trzy zeznania zapisane.VAXO2018NG"));
  SetDataFileName(again);
  Click(QStringLiteral("&Zapisz"));
  const std::vector<std::string> read = Blocks(file);
  EXPECT_EQ(read.size(), 3u);
  EXPECT_EQ(Blocks(again), read);

  for (std::size_t i = 0; i < forms.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(frame->GoFormulWindow(forms[i]));
    Drive();
    frame->repaint();
    ASSERT_EQ(frame->FormulData(), forms[i]);
    EXPECT_EQ(Value(forms[i], "35"), kShown[i].revenue);
    EXPECT_EQ(Value(forms[i], "37"), kShown[i].income);
    EXPECT_EQ(Value(forms[i], "105"), kShown[i].tax);
    TFormulScrollBox* view = frame->FormulWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->FormulData(), forms[i]);
    EXPECT_EQ(view->PanelCount(), forms[i]->PageCount());
  }
}

// Each form of the window as its undo snapshot writes it.
QStringList FormsText(const std::vector<TFormulData*>& forms) {
  QStringList text;
  for (TFormulData* d : forms) {
    QStringList data;
    d->DataSave(&data, true, false, false, true);
    text << data.join(u'\n');
  }
  return text;
}

// Opened, one form edited in its window and the edit undone: every form is
// as the file was opened, the one edited and the ones beside it; redone,
// the edit is back in the form it was made in. The forms of one kind are
// worked out in one library form, each from its own figures.
TEST_F(FormulWindowManyFormsTest, AnEditAfterOpeningIsUndoneBackToTheOpenedForms) {
  const QString file = SavedReturns(3, QStringLiteral("trzy zeznania do cofnięcia.VAXO2018NG"));
  for (std::size_t edited = 0; edited < 3; ++edited) {
    SCOPED_TRACE(edited);
    const std::vector<TFormulData*> forms = OpenedAndShown(file);
    ASSERT_EQ(forms.size(), 3u);
    const QStringList opened = FormsText(forms);
    EXPECT_EQ(frame->UndoList().Count(), 1);
    // The opened window is the one the user types into.
    QApplication::setActiveWindow(frame.get());
    TypeInWindow(forms[edited], "39", QStringLiteral("1200"));
    ASSERT_TRUE(frame->UndoTimer->isActive());
    frame->UndoTimerTimer();
    Drive();
    EXPECT_EQ(frame->UndoList().Count(), 2);
    // The edit is worked out in the edited form, from its own figures.
    EXPECT_EQ(Value(forms[edited], "39"), Zl(1200));
    EXPECT_EQ(Value(forms[edited], "35"), kShown[edited].revenue);
    EXPECT_EQ(Value(forms[edited], "37"), kShown[edited].income);
    EXPECT_EQ(Value(forms[edited], "105"), kShown[edited].tax);
    const QStringList edit = FormsText(forms);
    ASSERT_NE(edit, opened);

    // Every form its own figures, 39 as typed in the edited one alone.
    const auto expectOwnFigures = [&](Currency editedAdvance) {
      for (std::size_t i = 0; i < forms.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Value(forms[i], "35"), kShown[i].revenue);
        EXPECT_EQ(Value(forms[i], "37"), kShown[i].income);
        EXPECT_EQ(Value(forms[i], "105"), kShown[i].tax);
        EXPECT_EQ(Value(forms[i], "39"), i == edited ? editedAdvance : 0);
      }
    };
    frame->Undo();
    Drive();
    EXPECT_EQ(frame->UndoList().Pos(), 0);
    expectOwnFigures(Zl(0));
    EXPECT_EQ(FormsText(forms), opened);

    // Brought back, the edit is in the form it was made in, and only there.
    frame->Redo();
    Drive();
    EXPECT_EQ(frame->UndoList().Pos(), 1);
    expectOwnFigures(Zl(1200));
    EXPECT_EQ(FormsText(forms), edit);
  }
}

// The end of each return with 1 200,00 of the payers' advances (39) and
// without: the tax due (113) is 105 rounded to whole złoty; the advances
// above it are overpaid (115), the whole refund (121) is the overpayment,
// there being no child-relief difference (120); below it the rest is to
// pay (114).
struct TReturnEnd {
  Currency due, toPay, overpaid, refund;
};
const TReturnEnd kWithoutAdvance[] = {
    {Zl(237), Zl(237), 0, 0},  // 237,27 → 237; 237 − 0 to pay
    {Zl(594), Zl(594), 0, 0},  // 594,07 → 594
    {Zl(951), Zl(951), 0, 0},  // 950,86 → 951
};
const TReturnEnd kWithAdvance[] = {
    {Zl(237), 0, Zl(963), Zl(963)},  // 1 200 − 237 = 963
    {Zl(594), 0, Zl(606), Zl(606)},  // 1 200 − 594 = 606
    {Zl(951), 0, Zl(249), Zl(249)},  // 1 200 − 951 = 249
};

// Opened, 1 200,00 of advances typed into one form after another: each
// form's end is worked out from its own tax and its own advances, the
// forms not yet edited keep theirs.
TEST_F(FormulWindowManyFormsTest, EachFormsOverpaymentIsWorkedOutFromItsOwnTax) {
  const QString file = SavedReturns(3, QStringLiteral("trzy zeznania z nadpłatą Ćma.VAXO2018NG"));
  const std::vector<TFormulData*> forms = OpenedAndShown(file);
  ASSERT_EQ(forms.size(), 3u);
  QApplication::setActiveWindow(frame.get());
  for (std::size_t edited = 0; edited < forms.size(); ++edited) {
    SCOPED_TRACE(edited);
    TypeInWindow(forms[edited], "39", QStringLiteral("1200"));
    for (std::size_t i = 0; i < forms.size(); ++i) {
      SCOPED_TRACE(i);
      const TReturnEnd& e = i <= edited ? kWithAdvance[i] : kWithoutAdvance[i];
      EXPECT_EQ(Value(forms[i], "39"), i <= edited ? Zl(1200) : 0);
      EXPECT_EQ(Value(forms[i], "113"), e.due);
      EXPECT_EQ(Value(forms[i], "114"), e.toPay);
      EXPECT_EQ(Value(forms[i], "115"), e.overpaid);
      EXPECT_EQ(Value(forms[i], "121"), e.refund);
    }
  }
}

// The rows of the error panel as the user sees them with Form shown.
QStringList PanelRowsOf(TFrame_FormulWindow& frame, TFormulData* form) {
  EXPECT_TRUE(frame.GoFormulWindow(form));
  QCoreApplication::sendPostedEvents(&frame, TWindowMessageEvent::EventType());
  EXPECT_EQ(frame.FormulData(), form);
  frame.ErrPanel->UpdateTimerTick();
  QStringList rows;
  QListWidget* list = frame.ErrPanel->ErrListBox();
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// The rows of Rows that contain Text.
QStringList RowsWith(const QStringList& rows, const QString& text) {
  QStringList found;
  for (const QString& r : rows)
    if (r.contains(text)) found << r;
  return found;
}

// Three PIT-37 of one taxpayer, the middle one without the payers'
// advances (39) its revenue calls for, and with 90 000,00 of 50 % costs
// (41), above the 85 528 zł limit of 2018. Every form's panel shows its
// own messages: after the full check the missing advances and the limit,
// on the middle form alone. Opened again, the limit alone, on that form;
// checked in full, every form's rows as before the save.
TEST_F(FormulWindowManyFormsTest, TheFullCheckShowsEachFormItsOwnMessages) {
  const QString missing = QStringLiteral("Podano przychód, a nie podano kwoty");
  const QString limit = QStringLiteral("Przekroczono limit 85");
  for (int i = 0; i < 3; ++i) {
    TFormulData* pit =
        frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, true, true, true);
    ASSERT_NE(pit, nullptr);
    Type(pit, "35", Zl(10000 + 1000 * i));
    Type(pit, "1036", Zl(1335));
    if (i != 1) {
      Type(pit, "39", Zl(1200));
    } else {
      Type(pit, "40", Zl(200000));
      Type(pit, "41", Zl(90000));
    }
  }
  frame->show();
  QApplication::setActiveWindow(frame.get());
  Drive();
  const std::vector<TFormulData*> forms = frame->Formuls();
  ASSERT_EQ(forms.size(), 3u);
  Click(QStringLiteral("Przeliczaj i wykrywaj wszystkie błędy"));
  Drive();
  std::vector<QStringList> checked;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    SCOPED_TRACE(i);
    checked.push_back(PanelRowsOf(*frame, forms[i]));
    EXPECT_EQ(RowsWith(checked[i], missing).size(), i == 1 ? 1u : 0u)
        << checked[i].join(u'\n').toStdString();
    EXPECT_EQ(RowsWith(checked[i], limit).size(), i == 1 ? 1u : 0u);
  }
  // Shown again after the others, each form's rows are still its own.
  for (std::size_t i = 0; i < forms.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PanelRowsOf(*frame, forms[i]), checked[i]);
  }

  const QString file =
      dir_.filePath(QStringLiteral("trzy zeznania, jedno bez zaliczek Źródło.VAXO2018NG"));
  SetDataFileName(file);
  Click(QStringLiteral("&Zapisz"));
  ASSERT_TRUE(QFile::exists(file));
  const std::vector<TFormulData*> opened = OpenedAndShown(file);
  ASSERT_EQ(opened.size(), 3u);
  // Opened, the forms are checked as the window checks them, not in full:
  // the limit shows, on the middle form alone.
  for (std::size_t i = 0; i < opened.size(); ++i) {
    SCOPED_TRACE(i);
    const QStringList rows = PanelRowsOf(*frame, opened[i]);
    EXPECT_EQ(RowsWith(rows, limit).size(), i == 1 ? 1u : 0u) << rows.join(u'\n').toStdString();
    EXPECT_EQ(RowsWith(rows, missing).size(), 0u);
  }
  QApplication::setActiveWindow(frame.get());
  Click(QStringLiteral("Przeliczaj i wykrywaj wszystkie błędy"));
  Drive();
  for (std::size_t i = 0; i < opened.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PanelRowsOf(*frame, opened[i]), checked[i]);
  }
}

// The field label of Symbol on the pages the view has built; nil when none
// shows it.
TFormulFieldLabel* ShownLabel(TFormulScrollBox& view, const char* symbol) {
  for (int p = 0; p < view.PanelCount(); ++p)
    if (auto* label = dynamic_cast<TFormulFieldLabel*>(
            view.Panel(p)->Elements().ElementByLongSymbol(QString::fromLatin1(symbol))))
      return label;
  return nullptr;
}

// The PIT-37 of an opened file show one set of their definition's elements.
// What the first one changes (its figures, a field's caption, visibility and
// state, a drawn element, its page's size) stays in it; the forms shown
// after it show their own figures on their pages.
TEST_F(FormulWindowManyFormsTest, FormsOfOneKindShareTheirElementsAndKeepTheirChangesApart) {
  const QString file = SavedReturns(3, QStringLiteral("zeznania jednego rodzaju Żółć.VAXO2018NG"));
  const std::vector<TFormulData*> forms = OpenedAndShown(file);
  ASSERT_EQ(forms.size(), 3u);
  const auto elements = [&](std::size_t i) -> const TSourceElementList& {
    return std::as_const(*forms[i]).Elements();
  };
  const auto same = [&](std::size_t a, std::size_t b) {
    int n = 0;
    for (int i = 0; i < elements(a).Count(); ++i)
      n += elements(a).GetSource(i) == elements(b).GetSource(i);
    return n;
  };
  const int count = elements(0).Count();
  ASSERT_GT(count, 1000);
  ASSERT_EQ(elements(1).Count(), count);
  EXPECT_EQ(same(0, 1), count);
  EXPECT_EQ(same(1, 2), count);

  TFormulData& first = *forms[0];
  Type(&first, "35", Zl(54321));
  TFormulField* revenue = first.GetField_(QStringLiteral("35"), QString());
  ASSERT_NE(revenue, nullptr);
  revenue->SetCaption(QStringLiteral("Przychód zmieniony ręcznie"));
  const bool hidden1036 = forms[1]->GetField_(QStringLiteral("1036"), QString())->Hidden();
  first.GetField_(QStringLiteral("1036"), QString())->SetHidden(!hidden1036);
  first.GetField_(QStringLiteral("37"), QString())->SetNoEdit(false);
  const bool noEdit37 = forms[1]->GetField_(QStringLiteral("37"), QString())->NoEdit();
  // A drawn element moved and the first page made wider.
  const TSourceElement* shown35 = revenue->Source();
  ASSERT_NE(shown35, nullptr);
  const QPoint corner = shown35->p1();
  first.Elements().OwnSource(shown35)->Setp1(corner + QPoint(3, 3));
  EXPECT_NE(revenue->Source(), shown35);
  EXPECT_EQ(revenue->Source()->p1(), corner + QPoint(3, 3));
  TFormulScrollBox* view = frame->FormulWindow();
  ASSERT_NE(view, nullptr);
  ASSERT_GT(view->PanelCount(), 0);
  const int width = view->Panel(0)->SourceSheet()->Width();
  view->Panel(0)->SetWidthLog(view->Panel(0)->WidthLog() * 2);
  EXPECT_NE(view->Panel(0)->SourceSheet()->Width(), width);
  EXPECT_EQ(same(0, 1), count - 2);

  for (std::size_t i = 1; i < forms.size(); ++i) {
    SCOPED_TRACE(i);
    TFormulData& other = *forms[i];
    EXPECT_EQ(Value(&other, "35"), kShown[i].revenue);
    TFormulField* its = other.GetField_(QStringLiteral("35"), QString());
    EXPECT_NE(its->Caption(), revenue->Caption());
    EXPECT_EQ(its->Source(), shown35);
    EXPECT_EQ(its->Source()->p1(), corner);
    EXPECT_EQ(other.GetField_(QStringLiteral("1036"), QString())->Hidden(), hidden1036);
    EXPECT_EQ(other.GetField_(QStringLiteral("37"), QString())->NoEdit(), noEdit37);
    EXPECT_EQ(same(i, forms.size() - i), count);

    // Shown now, its pages show its own figures, on pages of their own size.
    ASSERT_TRUE(frame->GoFormulWindow(&other));
    Drive();
    frame->repaint();
    TFormulScrollBox* shown = frame->FormulWindow();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->FormulData(), &other);
    EXPECT_EQ(shown->Panel(0)->SourceSheet()->Width(), width);
    BringIntoView("35");
    TFormulFieldLabel* label = ShownLabel(*shown, "35");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->Text(), nullptr);
    EXPECT_EQ(label->Text()->Caption(), its->ValueVisible());
    EXPECT_NE(label->Text()->Caption(), revenue->ValueVisible());
    EXPECT_EQ(label->Source(), shown35);
  }
  // The first form, shown again, shows its own.
  ASSERT_TRUE(frame->GoFormulWindow(&first));
  Drive();
  frame->repaint();
  BringIntoView("35");
  TFormulFieldLabel* label = ShownLabel(*frame->FormulWindow(), "35");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Text()->Caption(), revenue->ValueVisible());
  EXPECT_EQ(label->Source(), revenue->Source());
}

// Only the form shown has its pages built: the others build theirs when
// they are first shown.
TEST_F(FormulWindowManyFormsTest, OnlyTheShownFormOfAnOpenedFileHasItsPagesBuilt) {
  const QString file = SavedReturns(3, QStringLiteral("strony zeznań.VAXO2018NG"));
  NewWindow();
  ASSERT_TRUE(frame->OpenDoc(file, true, nullptr, false, true, false, false));
  frame->show();
  Drive();
  const std::vector<TFormulData*> forms = frame->Formuls();
  ASSERT_EQ(forms.size(), 3u);
  ASSERT_EQ(frame->FormulData(), forms[0]);
  const int pages = forms[0]->PageCount();
  ASSERT_GT(pages, 0);
  EXPECT_EQ(frame->findChildren<TFormulPanel*>().size(), static_cast<qsizetype>(pages));
  ASSERT_TRUE(frame->GoFormulWindow(forms[2]));
  Drive();
  EXPECT_EQ(frame->findChildren<TFormulPanel*>().size(),
            static_cast<qsizetype>(pages + forms[2]->PageCount()));
}

}  // namespace
}  // namespace app::formul_window_test

/*
 * Carries an import from a click on a menu item to the recalculated set. Dialog factories and
 * guards sit in two static maps keyed by menu caption, and the click handler looks both up and
 * calls RunImport. That readies the set, runs the dialog and hands its result to
 * ApplyImportedForms, which places the forms first, then the identification values, then the
 * housing and research amounts, adding to the shared report as it goes. Import loading has to be
 * on while values are written; RunImportCalculate recalculates the set and leaves loading off.
 */
#include "app/windows/main/run_import.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QTabBar>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "app/controls/menus/menu_accelerators.h"
#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/modules/bridge/formul_calc.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/year/copy_placeholders.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/main/change_forms.h"
#include "app/windows/main/open_return.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/main/report/import_report.h"

namespace app {
namespace {

// Built on the first call, so a registration may run during the static initialisation of another
// unit, whatever the order of the units.
std::map<QString, TImportDialogFactory>& RunImportFactories() {
  static std::map<QString, TImportDialogFactory> factories;
  return factories;
}

// Kept apart from the factories because a caption may have a dialog and no guard; the click
// handler then goes straight on to the import.
std::map<QString, TImportGuard>& RunImportGuards() {
  static std::map<QString, TImportGuard> guards;
  return guards;
}

bool RunImportAlone(TTypRozliczenia kind) { return kind == trPodatnika || kind == trSamotne; }
// A range test, so it leans on the order of the enum: a kind declared between trWspolne and
// trWspolneWdow counts as joint without any change here.
bool RunImportSpouses(TTypRozliczenia kind) { return kind >= trWspolne && kind <= trWspolneWdow; }

const QString kRunImportCaption = QStringLiteral("UWAGA !");

// The report gets the same text as the box, so the message can still be read there after the box
// is closed.
void RunImportTell(QWidget* owner, const QString& text) {
  RaportAdd(text);
  DialogService().MessageBox(owner, text, kRunImportCaption, MB_OK | MB_ICONINFORMATION);
}

// Calculation of the whole set from scratch under import loading.
void RunImportCalculate(TFrame_FormulWindow& frame) {
  // Switched on again even when the caller has it on already, since forms may have joined the set
  // meanwhile. It is off on return, so a caller with more values to write must switch it on once
  // more.
  SetImportLoading(frame, true);
  frame.FormulCalcManager1().CalcAll(nullptr, false, frame.CalcAllErrors(), nullptr, true, false);
  SetImportLoading(frame, false);
}

// The position is the number under which the form knows the field, passed to GetField_ as text. A
// form without such a field is left as it is.
void RunImportSetAmount(TFormulData* form, int position, Currency amount) {
  if (TFormulField* f = form->GetField_(QString::number(position), QString()))
    f->SetAsCurrency(amount);
}

}  // namespace

// A second registration under the same caption replaces the first.
void RegisterImportDialog(const QString& MenuCaption, TImportDialogFactory Factory) {
  RunImportFactories()[MenuCaption] = std::move(Factory);
}

// Searches with find because operator[] would add an empty entry for an unknown caption. The empty
// function returned in that case tests as false, which AddImportMenuItems and RunImport rely on.
TImportDialogFactory ImportDialogFactory(const QString& MenuCaption) {
  const auto it = RunImportFactories().find(MenuCaption);
  return it == RunImportFactories().end() ? TImportDialogFactory() : it->second;
}

// An empty Guard may be stored; it counts as no guard, since the click handler tests it before
// calling it.
void RegisterImportGuard(const QString& MenuCaption, TImportGuard Guard) {
  RunImportGuards()[MenuCaption] = std::move(Guard);
}

// These texts are also the keys of both maps, so a dialog or guard must be registered under the
// same caption, letter for letter, to be found.
QStringList ImportMenuCaptions() {
  return {
      QString::fromLatin1(kImportZVaxo2017),
      QStringLiteral("Z programu Ledgora - PIT-y za 2017 r."),
      QStringLiteral("Dane eksportowane z programu Fiscora/Mosaik - tworzenie PIT-36, PIT-36L"),
      QStringLiteral(u"Dane z \"Księgi Dochodów\" programu Ledgora - tworzenie PIT-36, PIT-36L")};
}

void AddImportMenuItems(TForm_PITWindow& window) {
  QAction* importItem = window.FormulWindowFrame->MenuItem(QStringLiteral("Importuj"));
  if (importItem == nullptr || importItem->menu() == nullptr) return;
  QMenu* menu = importItem->menu();
  // Taken before the new items go in. The first old action is the fixed insertion point, so
  // placing each caption before it keeps the order of ImportMenuCaptions, and the last loop sees
  // old items only. In an empty menu before is null and insertAction appends.
  const QList<QAction*> present = menu->actions();
  QAction* before = present.isEmpty() ? nullptr : present.first();
  for (const QString& caption : ImportMenuCaptions()) {
    const bool first = caption == QLatin1String(kImportZVaxo2017);
    // The first item is made even when no dialog is registered for it; RunImport then returns
    // false at once. The others need their factory by the time the menu is built.
    if (!first && !ImportDialogFactory(caption)) continue;
    auto* item = new QAction(caption, menu);
    if (first) item->setObjectName(QStringLiteral("m_ImportZVaxo2017"));
    menu->insertAction(before, item);
    QObject::connect(item, &QAction::triggered, &window, [w = &window, caption] {
      // Looked up at the click, so a guard registered after the menu was built still counts. The
      // window is also the context of the connection, which ends with it, so the captured pointer
      // is not used after the window is gone.
      const auto guard = RunImportGuards().find(caption);
      if (guard != RunImportGuards().end() && guard->second && !guard->second(w)) return;
      RunImport(*w, ImportDialogFactory(caption), caption);
    });
  }
  // A set taken from the clipboard may hold forms this year's program has
  // no module for: after the frame's own import the window judges that.
  for (QAction* action : present)
    if (WithoutAccelerator(action->text()) == QLatin1String("Ze schowka"))
      QObject::connect(action, &QAction::triggered, &window, [w = &window] { CheckViewerOnly(w); });
}

// Sets the frame's flags and those of the forms it holds at this moment. Forms loaded later are
// not reached, so the call has to be repeated after a load.
void SetImportLoading(TFrame_FormulWindow& frame, bool on) {
  frame.DataLoadToVaxoCalc = on;
  frame.NoShortLockVaxoCalc = on;
  frame.DataLoadOnlyNoEmpty = on;
  for (TFormulData* f : frame.Formuls()) {
    f->DataLoadToVaxoCalc = on;
    f->NoShortLockVaxoCalc = on;
    f->DataLoadOnlyNoEmpty = on;
  }
}

// The first two characters of a line name the person, and the options decide which lines stay and
// under which prefix. One person's data with DaneZony: "1_a=5" becomes "2_a=5" and other lines go.
// Joint data into a joint set with ZamienDane: the prefixes are swapped. Joint data into one
// person's set with ZDanychMal: only "2_a=7" stays, as "1_a=7"; without it the 1_ lines stay and
// the last test drops the 2_ ones.
QStringList FilterImportLinkData(QStringList Lines, TTypRozliczenia Imported,
                                 TTypRozliczenia Current, bool DaneZony, bool ZamienDane,
                                 bool ZDanychMal) {
  if (Imported == trNieznany) Imported = trPodatnika;
  const QString tax = QStringLiteral("1_"), spouse = QStringLiteral("2_");
  // Goes from the end so that removeAt shifts only lines already handled. After a removal the
  // reference no longer stands for this entry, hence the continue.
  for (qsizetype i = Lines.size() - 1; i >= 0; --i) {
    QString& line = Lines[i];
    if (RunImportAlone(Imported) && DaneZony) {
      if (!line.startsWith(tax)) {
        Lines.removeAt(i);
        continue;
      }
      line.replace(0, 2, spouse);
    } else if (RunImportSpouses(Imported)) {
      if (RunImportSpouses(Current) && ZamienDane) {
        // Both prefixes have two characters, so the key and value behind them stay untouched.
        line.replace(0, 2, line.startsWith(tax) ? spouse : tax);
      } else if (RunImportAlone(Current) && ZDanychMal) {
        if (!line.startsWith(spouse)) {
          Lines.removeAt(i);
          continue;
        }
        line.replace(0, 2, tax);
      }
    }
    // Comes after the moves and so sees the new prefix: a set for one person keeps no 2_ line, not
    // even one that was just given that prefix.
    if (RunImportAlone(Current) && line.startsWith(spouse)) Lines.removeAt(i);
  }
  return Lines;
}

// First the kinds choose the persons, then each chosen person's P28, P36 and P37 amounts are added
// up. For example, trMalzonkow into trPodatnika with ZDanychMal takes the _M fields alone, while
// into trWspolne it takes both persons' fields. If no branch fits, the sums stay 0 and Text stays
// empty, which ApplyImportedForms reads as nothing to write.
THousingTransfer HousingTransfer(const TRKwoty& k, TTypRozliczenia Imported,
                                 TTypRozliczenia Current, bool ZDanychMal) {
  if (Imported == trNieznany) Imported = trPodatnika;
  bool taxpayer = false, spouse = false;
  THousingTransfer t;
  // Brings both persons' amounts whatever the present set is; Current matters only when
  // trMalzonkow was imported.
  if (Imported == trWspolne) {
    taxpayer = spouse = true;
    t.Text =
        QStringLiteral(u"Przeniesiono kwoty ze wspólnego rozliczenia małżonków do PIT/D do poz. ");
  } else if (Imported == trMalzonkow && RunImportAlone(Current)) {
    (ZDanychMal ? spouse : taxpayer) = true;
    t.Text = ZDanychMal
                 ? QStringLiteral(u"Przeniesiono kwoty z rozliczenia małżonka do PIT/D do poz. ")
                 : QStringLiteral(u"Przeniesiono kwoty z rozliczenia podatnika do PIT/D do poz. ");
  } else if (Imported == trMalzonkow && (Current == trWspolne || Current == trMalzonkow)) {
    taxpayer = spouse = true;
    t.Text =
        QStringLiteral(u"Przeniesiono kwoty z rozliczenia podatnika i małżonka do PIT/D do poz. ");
  } else if (RunImportAlone(Imported)) {
    taxpayer = true;
    t.Text = QStringLiteral(u"Przeniesiono kwoty rozliczenia podatnika do PIT/D do poz. ");
  }
  if (taxpayer) {
    t.Wydatki += k.P28_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych +
                 k.P36_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych +
                 k.P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych;
    t.Ulgi += k.P28_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych +
              k.P36_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych +
              k.P37_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych;
  }
  if (spouse) {
    t.Wydatki += k.P28_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M +
                 k.P36_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M +
                 k.P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M;
    t.Ulgi += k.P28_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M +
              k.P36_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M +
              k.P37_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M;
  }
  return t;
}

QString ResearchNotice(const QString& Form, const QString& Person, Currency Amount, int Position1,
                       int Position2) {
  // Currency counts ten-thousandths, so 1234500 gives "123.45". Just the decimal point then
  // follows the system's locale; thousands are not grouped.
  QString amount = QString::number(static_cast<double>(Amount) / 10000.0, 'f', 2);
  amount.replace(u'.', QLocale::system().decimalPoint());
  return QStringLiteral(u"Na ") + Form + QStringLiteral(u" za ") + QStringLiteral("2017") +
         QStringLiteral(u" r. wykazano kwotę kosztów kwalifikowanych ") + Person + u'\n' +
         QStringLiteral(
             u"do odliczenia w latach następnych zgodnie z art. 26e ust. 8 ustawy, tj.") +
         u'\n' + QStringLiteral(u"kwotę <b>") + amount +
         QStringLiteral(u"</b> zł - program do rozliczenia za ") + QStringLiteral("2018") +
         QStringLiteral(u" r. nie może zaimportować tej kwoty,") + u'\n' +
         QStringLiteral(u"bo w rozliczeniu za ") + QStringLiteral("2018") +
         QStringLiteral(u" r. są dwie pozycje. ") + u'\n' +
         QStringLiteral(u"Samodzielnie uwzględnij tą kwotę na pierwszym <b>PIT/BR ") + Person +
         QStringLiteral(u" w poz. %1").arg(Position1) + u'\n' +
         QStringLiteral(
             u"i/lub poz. %1</b>, jeśli nadal spełnione są warunki do odliczenia tej "
             u"kwoty.")
             .arg(Position2);
}

// Goes through the whole set without stopping, so if two forms match the same alias, or both store
// a kind, the later one wins. A target stays null when its form is absent, and Kind stays
// trNieznany when no form stores one in range.
TImportTargets FindImportTargets(TFrame_FormulWindow& frame) {
  TImportTargets t;
  // PIT/BR aliases carry a copy number; the ones looked for are those of copy 1.
  const QString br = ReplaceCopyPlaceholders(QStringLiteral("PITBR_Z%n"), 1);
  const QString brM = ReplaceCopyPlaceholders(QStringLiteral("PITBR_M_Z%n"), 1);
  for (TFormulData* f : frame.Formuls()) {
    const TCustomFormulCalc* calc = frame.FormulCalcManager1().FormulCalcByData(f);
    // The alias of the attached calculation comes first; the form's own alias serves when it has
    // no calculation.
    const QString alias = calc ? calc->AliasSymbol() : f->AliasSymbol();
    if (alias.compare(QLatin1String("PITD"), Qt::CaseInsensitive) == 0) t.PITD = f;
    if (alias.compare(QLatin1String("PITD_M"), Qt::CaseInsensitive) == 0) t.PITD_M = f;
    if (alias.compare(br, Qt::CaseInsensitive) == 0) t.PITBR = f;
    if (alias.compare(brM, Qt::CaseInsensitive) == 0) t.PITBR_M = f;
    const int kind = StoredSettlementKind(*f);
    // The stored number is checked against the enum's range before the cast; a value outside it
    // leaves Kind as it was.
    if (kind >= trPodatnika && kind <= trWspolneWdow) t.Kind = static_cast<TTypRozliczenia>(kind);
  }
  return t;
}

// Expects import loading to be on already. The targets found at the start belong to the present
// set and serve when no forms came; after a placement they are looked up again, since the amounts
// must land in the forms just loaded. Loading is still on at return, except when there are no
// amounts to carry, so the caller has to finish with RunImportCalculate.
TForm_PITWindow* ApplyImportedForms(TForm_PITWindow& window, const TImportDialog& dialog,
                                    QStringList* Forms) {
  TWaitCursor busy;
  TForm_PITWindow* target = &window;
  TImportTargets targets = FindImportTargets(*window.FormulWindowFrame);
  if (Forms != nullptr && !Forms->isEmpty()) {
    TFrame_FormulWindow& frame = *window.FormulWindowFrame;
    if (frame.Formuls().empty()) {
      // LoadData gets a copy, so whatever it does to the list does not reach the caller's Forms.
      QStringList lines = *Forms;
      if (frame.LoadData(QString(), false, &lines, false, true, true, false)) {
        // Loading was switched on while the frame had no forms, so the ones just loaded need their
        // flags now.
        SetImportLoading(frame, true);
        targets = FindImportTargets(frame);
      }
    } else {
      // The imported return gets a main window of its own; this one keeps
      // its return.
      TForm_PITWindow* previous = ProgramMainWindow();
      // This and the importing frame are changed just for the opening: the frame is cleared right
      // after it, and the previous main window is put back when nothing opened.
      SetProgramMainWindow(nullptr);
      SetImportingFrame(&frame);
      TForm_PITWindow* opened = OpenDataInMainWindow(Forms, nullptr, false, false, true);
      SetImportingFrame(nullptr);
      if (opened != nullptr) {
        // Loading moves with the import: the old set leaves it and the new one enters it, because
        // the writes below go to the new window's forms.
        SetImportLoading(frame, false);
        SetImportLoading(*opened->FormulWindowFrame, true);
        target = opened;
        targets = FindImportTargets(*opened->FormulWindowFrame);
      } else {
        SetProgramMainWindow(previous);
      }
    }
    TFrame_FormulWindow& placed = *target->FormulWindowFrame;
    placed.UpdateCaptions();
    if (placed.TabControl != nullptr)
      for (int i = 0; i < placed.TabControl->count(); ++i)
        RaportAdd(QStringLiteral("Utworzono: ") + placed.TabControl->tabText(i).toHtmlEscaped());
  }
  TFrame_FormulWindow& frame = *target->FormulWindowFrame;
  const TTypRozliczenia imported =
      dialog.SposRozlicz() == trNieznany ? trPodatnika : dialog.SposRozlicz();

  if (!dialog.LinkSymbolData().isEmpty()) {
    const QStringList lines =
        FilterImportLinkData(dialog.LinkSymbolData(), imported, targets.Kind, dialog.DaneZony(),
                             dialog.ZamienDane(), dialog.ZDanychMal());
    TFormulCalcManager& calcs = frame.FormulCalcManager1();
    // A value no form of the set takes (a business of a PIT/B the set has
    // not) is not carried over, and the report does not say it was.
    std::vector<bool> written(static_cast<std::size_t>(lines.size()), false);
    // Each calculation is offered all the lines and marks in here those it took; one taker is
    // enough for a line to count as written. The indexes of here go straight into written, so it
    // may be shorter than lines but not longer.
    for (int i = 0; i < calcs.FormulCalcCount(); ++i) {
      std::vector<bool> here;
      calcs.GetFormulCalc(i)->LinkSymbolsDataLoadFromStrings(lines, here);
      for (std::size_t l = 0; l < here.size(); ++l)
        if (here[l]) written[l] = true;
    }
    if (std::find(written.begin(), written.end(), true) != written.end()) {
      RaportAdd(QStringLiteral("Przeniesiono dane identyfikacyjne:"));
      // The report is HTML: an imported text is shown as text, never as
      // markup (a surname "<img src=…>" would load a file).
      for (qsizetype l = 0; l < lines.size(); ++l)
        if (written[static_cast<std::size_t>(l)])
          RaportAdd(lines[l].mid(lines[l].indexOf(u'=') + 1).toHtmlEscaped());
    }
    // What no form of the set took is named too, unless the same value went
    // in under another key: nothing of the file goes without a word.
    const auto value = [&lines](qsizetype l) { return lines[l].mid(lines[l].indexOf(u'=') + 1); };
    QStringList taken, left;
    for (qsizetype l = 0; l < lines.size(); ++l)
      (written[static_cast<std::size_t>(l)] ? taken : left) << value(l);
    // Compared by value, not by key: if "a=5" was taken and "b=5" was not, 5 is not reported as
    // left. The value starts after the first equals sign; a line without one counts whole, since
    // indexOf gives -1 and mid then starts at 0.
    left.removeIf([&taken](const QString& v) { return taken.contains(v); });
    left.removeDuplicates();
    if (!left.isEmpty()) {
      RaportAdd(
          QStringLiteral(u"Nie przeniesiono danych identyfikacyjnych, dla których "
                         u"formularze nie mają pozycji:"));
      for (const QString& v : left) RaportAdd(v.toHtmlEscaped());
    }
  }

  const QStringList notCarried = dialog.NotCarried();
  for (const QString& text : notCarried) RaportAdd(text.toHtmlEscaped());
  if (!notCarried.isEmpty())
    DialogService().MessageBox(target, notCarried.join(u'\n'), kRunImportCaption,
                               MB_OK | MB_ICONWARNING);
  const TRKwoty& k = dialog.RKwoty();
  if (k.Suma < 10) {  // below a tenth of a grosz
    // With no amounts to carry the work ends here, and this call also switches loading off.
    RunImportCalculate(frame);
    return target;
  }
  const THousingTransfer housing = HousingTransfer(k, imported, targets.Kind, dialog.ZDanychMal());
  // Counts both persons' amounts whatever the kinds are, so the hint to attach PIT/D does not
  // depend on what HousingTransfer chose.
  const Currency housingAll = k.P28_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych +
                              k.P28_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych +
                              k.P28_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M +
                              k.P28_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M +
                              k.P36_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych +
                              k.P36_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych +
                              k.P36_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M +
                              k.P36_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M +
                              k.P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych +
                              k.P37_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych +
                              k.P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M +
                              k.P37_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M;
  if (housingAll > 0) {
    if (targets.PITD == nullptr && targets.PITD_M == nullptr) {
      RunImportTell(target, QStringLiteral(u"Są kwoty do przeniesienia. Jeśli odliczasz wydatki "
                                           u"mieszkaniowe dołącz załącznik PIT/D i ponów import."));
    } else if (targets.PITD != nullptr && !housing.Text.isEmpty()) {
      TVaxoUtilsGlobalRec& rec = GetUtilsGlobalRec();
      // The number found for a symbol serves both to write the field and to name it in the report,
      // so the two agree.
      const int e = rec.FindNum(QStringLiteral("PITD.PITD_OdliczBezPokryciaWDochodzie.Kwota"));
      const int r =
          rec.FindNum(QStringLiteral("PITD.PITD_KwotaOdliczBezPokryciaWLatachUbieglych.Kwota"));
      // Only what was carried is written and named: a position that would
      // receive nothing keeps its value and goes unmentioned.
      QStringList positions;
      if (housing.Wydatki != 0) {
        RunImportSetAmount(targets.PITD, e, housing.Wydatki);
        positions << QString::number(e);
      }
      if (housing.Ulgi != 0) {
        RunImportSetAmount(targets.PITD, r, housing.Ulgi);
        positions << QString::number(r);
      }
      if (!positions.isEmpty())
        RaportAdd(housing.Text + positions.join(QStringLiteral(" i ")) + u'.');
    }
  }

  // One row for each person, filled by position: the amounts from PIT-36 and PIT-36L, the person's
  // PIT/BR or null, the word for the notice and the hint shown when the form is absent. A new
  // member needs its value at the same place in both rows.
  const struct {
    Currency p36, p36l;
    TFormulData* pitbr;
    const char* person;
    const char* attach;
  } persons[] = {
      {k.P36_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8,
       k.P36L_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8, targets.PITBR, "podatnika",
       "Jest kwota do przeniesienia z tytułu PIT/BR. Dołącz PIT/BR podatnika."},
      {k.P36_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8_M,
       k.P36L_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8_M, targets.PITBR_M, "małżonka",
       "Jest kwota do przeniesienia z tytułu PIT/BR. Dołącz PIT/BR małżonka."},
  };
  for (const auto& p : persons) {
    // Adding 50 before the integer division rounds halves up: 123450 (12.345) becomes 123500,
    // while 123449 becomes 123400. A sum below 50, half a grosz, comes to 0 and is skipped.
    const Currency amount = (p.p36 + p.p36l + 50) / 100 * 100;  // to the grosz
    if (amount <= 0) continue;
    if (p.pitbr == nullptr) {
      RunImportTell(target, QString::fromUtf8(p.attach));
      continue;
    }
    TVaxoUtilsGlobalRec& rec = GetUtilsGlobalRec();
    // The amount is announced and not written into the form, as the user has to split it between
    // the two positions. PIT-36 is named whenever it holds a part of the amount, even if PIT-36L
    // adds to it.
    const QString notice = ResearchNotice(
        p.p36 > 0 ? QStringLiteral("PIT-36") : QStringLiteral("PIT-36L"),
        QString::fromUtf8(p.person), amount,
        rec.FindNum(QStringLiteral("PITBR.PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst.Kwota")),
        rec.FindNum(
            QStringLiteral("PITBR.PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk.Kwota")));
    // The report takes the notice as HTML, so line ends become breaks; the box below gets it with
    // the bold marks removed. Both change a copy, which keeps the notice whole for the second use.
    RaportAdd(QStringLiteral("<p><font color=\"Blue\">") +
              QString(notice).replace(u'\n', QStringLiteral("<br>")) +
              QStringLiteral("</font></p>"));
    DialogService().MessageBox(
        target, QString(notice).remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>")),
        kRunImportCaption, MB_OK | MB_ICONINFORMATION);
  }
  return target;
}

// The open edit is closed and the save question asked before the report is cleared or a dialog
// made, so a refusal stops the command early. Once loading is on, a failed or cancelled dialog
// leaves through RunImportCalculate, which switches it off.
bool RunImport(TForm_PITWindow& window, const TImportDialogFactory& Make,
               const QString& MenuCaption) {
  if (!Make) return false;
  TFrame_FormulWindow& frame = *window.FormulWindowFrame;
  if (!frame.StopEdit()) return false;
  if (frame.SaveQuery() == IDCANCEL) return false;
  const TImportTargets targets = FindImportTargets(frame);
  RaportClear();
  std::unique_ptr<TImportDialog> dialog = Make(&window);
  // Tested before loading is switched on, so there is no flag to reset on this way out.
  if (!dialog) return false;
  SetImportLoading(frame, true);
  dialog->SetTypRozliczenia(targets.Kind);
  dialog->SetNewFormul(true, !frame.Formuls().empty());
  bool imported = false;
  try {
    imported = dialog->ImportujZVaxo2017();
  } catch (...) {
    // Ends loading and recalculates before the exception travels on; otherwise the set would stay
    // in the loading state.
    RunImportCalculate(frame);
    throw;
  }
  if (!imported) {
    RunImportCalculate(frame);
    return false;
  }
  QStringList forms;
  // When the dialog made no forms, ApplyImportedForms gets null and the values and amounts go into
  // the present set.
  if (dialog->Docs().Count() > 0) dialog->Docs().SaveToStrings(forms);
  TForm_PITWindow* target =
      ApplyImportedForms(window, *dialog, dialog->Docs().Count() > 0 ? &forms : nullptr);
  TFrame_FormulWindow& placed = *target->FormulWindowFrame;
  // Needed even after ApplyImportedForms, which calculates only when it has no amounts to carry.
  // It ends loading in the window that holds the import; if that is another window, the old one is
  // switched off separately.
  RunImportCalculate(placed);
  if (target != &window) SetImportLoading(frame, false);
  dialog.reset();
  // Goes to the window that holds the import, which may be a new one. A failed or cancelled import
  // returns earlier and leaves no undo entry.
  placed.AddUndo(QStringLiteral("Import ") + MenuCaption, 0);
  placed.MenuUpdate(false);
  return true;
}

}  // namespace app

/*
 * Lets the user pick a taxpayer, or one of his employees, from either edition of the accounting
 * program, and then loads the data of the pick. The older edition is read from its data folder;
 * the newer one is asked through the interfaces of a shared loader, whose list objects are kept in
 * FPodatnicy and FPracownicy between refills. Both ways end in FPodat and FPrac, whose order
 * matches the rows on screen. ChooseLDQTaxpayer runs the dialog, fills the result and remembers
 * the ids for the next call; the form picker shares the remembered taxpayer.
 */
#include "app/imports/ledgora/ledgora_taxpayer_picker.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/controls/choosers/list_chooser.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "shared/exception.h"

namespace app {
namespace {

// Returns a reference to a string that lives for the whole run, so callers read and assign through
// the same function. Unlike LDQLastTaxpayer it is visible in this file alone.
QString& LdqPickerLastPrac() {
  static QString id;
  return id;
}

const QString kLdqPickerWarning = QStringLiteral("Uwaga !");

QString LdqEditionName(TLedgoraTyp typ) {
  // Every type except t_Ledgora32, the undecided one included, gets the older edition's name.
  return typ == t_Ledgora32 ? QStringLiteral("Ledgora32") : QStringLiteral("Ledgora");
}

// Keys that move the list while the search edit has the focus.
bool LdqMovesList(const QKeyEvent* key) {
  // Keys with Shift, Ctrl or Alt remain editing keys of the search field.
  if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
  switch (key->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString& LDQLastTaxpayer() {
  static QString id;
  return id;
}

void ResetLDQTaxpayerChoice() {
  // Both ids go together, because the remembered employee is looked up only in the list of the
  // selected taxpayer.
  LDQLastTaxpayer().clear();
  LdqPickerLastPrac().clear();
}

TForm_PodatList::TForm_PodatList(QWidget* owner, TLedgoraTyp Typ, bool TylkoPodatnicy,
                                 bool BezWariantowDanych)
    : QDialog(owner),
      FTyp(Typ),
      FTylkoPodatnicy(TylkoPodatnicy),
      FBezWariantowDanych(BezWariantowDanych) {
  setObjectName(QStringLiteral("Form_PodatList"));
  setWindowTitle(QStringLiteral(u"Wybór podatnika lub pracownika"));
  auto* layout = new QVBoxLayout(this);
  tc_Typ = new QTabBar(this);
  tc_Typ->setObjectName(QStringLiteral("tc_Typ"));
  tc_Typ->addTab(LdqEditionName(t_Ledgora));
  tc_Typ->addTab(LdqEditionName(t_Ledgora32));
  layout->addWidget(tc_Typ);
  const TLDQFolders& found = LDQFolders();
  const bool oldFound = !found.DataDir.isEmpty();
  const bool both = oldFound && found.AccessFound;
  tc_Typ->setVisible(both);
  // The requested edition counts only when both are found, and undecided then means the older one.
  // With just the data folder the older edition is forced. In the remaining cases, even when
  // neither is found, it is the newer one, whose connection attempt reports any failure.
  if (!both)
    FTyp = oldFound && !found.AccessFound ? t_Ledgora : t_Ledgora32;
  else if (FTyp == t_Nieokreslone)
    FTyp = t_Ledgora;
  // Set before currentChanged is connected, so SetTyp cannot run while the lists do not exist yet.
  tc_Typ->setCurrentIndex(FTyp == t_Ledgora32 ? 1 : 0);

  auto* l1 = new QLabel(QStringLiteral("&Szukaj podatnika"), this);
  e_SzukajPodat = new QLineEdit(this);
  e_SzukajPodat->setObjectName(QStringLiteral("e_SzukajPodat"));
  l1->setBuddy(e_SzukajPodat);
  lb_Podat = new QListWidget(this);
  lb_Podat->setObjectName(QStringLiteral("lb_Podat"));
  layout->addWidget(l1);
  layout->addWidget(e_SzukajPodat);
  layout->addWidget(lb_Podat);

  p_Prac = new QWidget(this);
  auto* pracLayout = new QVBoxLayout(p_Prac);
  pracLayout->setContentsMargins(0, 0, 0, 0);
  auto* l2 = new QLabel(QStringLiteral("&Szukaj pracownika"), p_Prac);
  e_SzukajPrac = new QLineEdit(p_Prac);
  e_SzukajPrac->setObjectName(QStringLiteral("e_SzukajPrac"));
  l2->setBuddy(e_SzukajPrac);
  lb_Prac = new QListWidget(p_Prac);
  lb_Prac->setObjectName(QStringLiteral("lb_Prac"));
  pracLayout->addWidget(l2);
  pracLayout->addWidget(e_SzukajPrac);
  pracLayout->addWidget(lb_Prac);
  layout->addWidget(p_Prac);
  // Hiding the panel hides the employee label, edit and list together. The employee button lies
  // outside it and is hidden on its own.
  p_Prac->setVisible(!FTylkoPodatnicy);

  auto* buttons = new QHBoxLayout;
  b_WybierzPodat = new QPushButton(QStringLiteral("&Wybierz podatnika"), this);
  b_WybierzPodat->setObjectName(QStringLiteral("b_WybierzPodat"));
  b_WybierzPrac = new QPushButton(QStringLiteral("Wybierz p&racownika"), this);
  b_WybierzPrac->setObjectName(QStringLiteral("b_WybierzPrac"));
  b_WybierzPrac->setVisible(!FTylkoPodatnicy);
  b_Zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
  b_Zamknij->setObjectName(QStringLiteral("b_Zamknij"));
  buttons->addWidget(b_WybierzPodat);
  buttons->addWidget(b_WybierzPrac);
  buttons->addStretch();
  buttons->addWidget(b_Zamknij);
  layout->addLayout(buttons);

  // Single-shot timers that start again on each signal: with 500 ms, keys typed at 0, 200 and 400
  // ms cause one refill at about 900 ms.
  const auto timer = [this](int ms, const char* name) {
    auto* t = new QTimer(this);
    t->setObjectName(QString::fromLatin1(name));
    t->setSingleShot(true);
    t->setInterval(ms);
    return t;
  };
  t_Podat = timer(500, "t_Podat");
  t_Prac = timer(500, "t_Prac");
  t_LoadPrac = timer(250, "t_LoadPrac");
  connect(t_Podat, &QTimer::timeout, this, [this] { RefillPodat(); });
  connect(t_Prac, &QTimer::timeout, this, [this] { RefillPrac(); });
  // The same work as for t_Prac; a click on a taxpayer just waits half as long as typing does.
  connect(t_LoadPrac, &QTimer::timeout, this, [this] { RefillPrac(); });
  connect(e_SzukajPodat, &QLineEdit::textEdited, t_Podat, qOverload<>(&QTimer::start));
  connect(e_SzukajPrac, &QLineEdit::textEdited, t_Prac, qOverload<>(&QTimer::start));
  connect(lb_Podat, &QListWidget::itemClicked, t_LoadPrac, qOverload<>(&QTimer::start));
  connect(lb_Podat, &QListWidget::itemDoubleClicked, this, [this] { b_WybierzPodatClick(); });
  connect(lb_Prac, &QListWidget::itemDoubleClicked, this, [this] { b_WybierzPracClick(); });
  connect(b_WybierzPodat, &QPushButton::clicked, this, [this] { b_WybierzPodatClick(); });
  connect(b_WybierzPrac, &QPushButton::clicked, this, [this] { b_WybierzPracClick(); });
  connect(b_Zamknij, &QPushButton::clicked, this, &QDialog::reject);
  connect(tc_Typ, &QTabBar::currentChanged, this,
          [this](int index) { SetTyp(index == 1 ? t_Ledgora32 : t_Ledgora); });
  e_SzukajPodat->installEventFilter(this);
  e_SzukajPrac->installEventFilter(this);
  // The list is filled before the constructor returns, because ChooseLDQTaxpayer selects rows
  // before it shows the dialog.
  RefillPodat();
}

void TForm_PodatList::SetTyp(TLedgoraTyp Typ) {
  if (Typ == FTyp) return;
  FTyp = Typ;
  // Emptied before RefillPodat runs, so that it finds no chosen id to carry over to the other
  // edition. The kept list objects are dropped too, which makes a later return to the newer
  // edition query afresh.
  FPodat.clear();
  FPrac.clear();
  FPracOf.clear();
  FPodatnicy.reset();
  FPracownicy.reset();
  lb_Podat->clear();
  lb_Prac->clear();
  RefillPodat();
}

bool TForm_PodatList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    QListWidget* list = watched == e_SzukajPodat  ? lb_Podat
                        : watched == e_SzukajPrac ? lb_Prac
                                                  : nullptr;
    if (list != nullptr && LdqMovesList(key)) {
      // Sends the list a copy of the key and consumes the original, so the focus and the text
      // cursor stay where they are in the edit.
      QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
      QCoreApplication::sendEvent(list, &copy);
      return true;
    }
  } else if (event->type() == QEvent::FocusIn) {
    // The search edit's list gives the default button.
    if (watched == e_SzukajPodat) b_WybierzPodat->setDefault(true);
    if (watched == e_SzukajPrac) b_WybierzPrac->setDefault(true);
  }
  return QDialog::eventFilter(watched, event);
}

// Gets the main interface and connects it with this dialog as the owner window. Main may be used
// only after true. A false result has already been reported to the user, except when Connect fails
// with an empty error text.
bool TForm_PodatList::Connected(vaxo::IPtr<vaxo::IMainIntf>& Main) {
  if (!LDQSharedLoader().GetMainIntf(Main)) {
    DialogService().MessageBox(this,
                               QStringLiteral(u"Wystąpił błąd ładowania kartoteki programu ") +
                                   LdqEditionName(t_Ledgora32),
                               QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONERROR);
    return false;
  }
  std::string error;
  // The handle is the QWidget pointer itself, not a native window id. The inner cast makes sure
  // that it is the address of the QWidget part.
  if (!Main->Connect(reinterpret_cast<vaxo::TWindowHandle>(static_cast<QWidget*>(this)), &error)) {
    if (!error.empty())
      DialogService().MessageBox(this, QString::fromStdString(error),
                                 QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONERROR);
    return false;
  }
  return true;
}

void TForm_PodatList::Show(QListWidget* list, const QList<TLDQListEntry>& entries) {
  // Rows are added in the order of the entries; the Chosen methods rely on row i being entry i.
  list->clear();
  for (const TLDQListEntry& e : entries) list->addItem(e.Caption);
}

void TForm_PodatList::RefillPodat() {
  const QString search = e_SzukajPodat->text();
  // Must be read before FPodat is emptied, as ChosenPodat looks the row up there.
  const QString chosen = ChosenPodat().Id;
  FPodat.clear();
  if (FTyp == t_Ledgora) {
    try {
      for (const TLDQListEntry& e : LDQOldTaxpayers(LDQFolders().DataDir, false))
        if (LDQSearchMatches(LDQEntryNumber(e.Id), e.Caption.mid(e.Caption.indexOf(u' ') + 1),
                             search))
          FPodat.append(e);
    } catch (const vaxo::Exception& e) {
      DialogService().MessageBox(this, QString::fromStdString(e.Message()), kLdqPickerWarning,
                                 MB_OK | MB_ICONERROR);
    }
  } else {
    vaxo::IPtr<vaxo::IMainIntf> main;
    if (Connected(main)) {
      std::string filter;
      if (FPodatnicy) FPodatnicy->GetFilter(&filter);
      // The kept list object is asked again only for its text while its filter equals the search.
      // After "ab" another refill with "ab" reuses it, while "abc" makes a new query.
      if (!FPodatnicy || QString::fromStdString(filter) != search) {
        std::string text = search.toStdString();
        vaxo::IPodatnicy* raw = nullptr;
        const bool ok = main->GetPodatnicy(&text, 0, &raw);
        // Handed to the smart pointer before ok is tested, so an object returned along with a
        // failure has an owner too. The reset below then makes the next refill query again.
        FPodatnicy = vaxo::IPtr<vaxo::IPodatnicy>::Adopt(raw);
        if (!ok || !FPodatnicy) {
          FPodatnicy.reset();
          ShowLDQLastError(main.get());
        }
      }
      std::string rows;
      if (FPodatnicy) {
        if (FPodatnicy->GetText(-1, -1, &rows))
          FPodat = LDQParseRows(QString::fromStdString(rows), true);
        else
          ShowLDQLastError(main.get());
      }
    }
  }
  Show(lb_Podat, FPodat);
  // Selecting in code emits no itemClicked and so starts no employee load. If the taxpayer is
  // filtered out, ChosenPrac stops counting the employees still listed.
  SelectPodat(chosen);
}

void TForm_PodatList::RefillPrac() {
  const TLDQListEntry podat = ChosenPodat();
  const QString search = e_SzukajPrac->text();
  // Read before FPracOf changes: ChosenPrac compares FPracOf with the selected taxpayer, so after
  // a switch it gives no employee here. With the new id already stored, a row of the previous
  // taxpayer's list would pass as a choice.
  const QString chosen = ChosenPrac().Id;
  FPrac.clear();
  FPracOf = podat.Id;
  // Without a taxpayer, or when employees are not offered, the list is left empty and nothing is
  // read.
  if (FTylkoPodatnicy || podat.Id.isEmpty()) {
    Show(lb_Prac, FPrac);
    return;
  }
  if (FTyp == t_Ledgora) {
    try {
      // Employees are matched by the whole caption; the number passed to the search is empty.
      for (const TLDQListEntry& e : LDQOldEmployees(LDQFolders().DataDir + podat.Id + u'/'))
        if (LDQSearchMatches(QString(), e.Caption, search)) FPrac.append(e);
    } catch (const vaxo::Exception& e) {
      DialogService().MessageBox(this, QString::fromStdString(e.Message()), kLdqPickerWarning,
                                 MB_OK | MB_ICONERROR);
    }
  } else {
    vaxo::IPtr<vaxo::IMainIntf> main;
    if (Connected(main)) {
      std::string filter;
      if (FPracownicy) FPracownicy->GetFilter(&filter);
      const int id = podat.Id.toInt();
      // The kept object fits only if both the taxpayer and the filter are the same. Going from
      // taxpayer 7 to 8 with an empty search still needs a new query.
      if (!FPracownicy || FPracownicy->PodmiotId() != id ||
          QString::fromStdString(filter) != search) {
        std::string text = search.toStdString();
        vaxo::IPracownicy* raw = nullptr;
        const bool ok = main->GetPracownicy(id, &text, 0, &raw);
        FPracownicy = vaxo::IPtr<vaxo::IPracownicy>::Adopt(raw);
        if (!ok || !FPracownicy) {
          FPracownicy.reset();
          ShowLDQLastError(main.get());
        }
      }
      std::string rows;
      if (FPracownicy) {
        if (FPracownicy->GetText(-1, -1, &rows))
          FPrac = LDQParseRows(QString::fromStdString(rows), false);
        else
          ShowLDQLastError(main.get());
      }
    }
  }
  Show(lb_Prac, FPrac);
  SelectPrac(chosen);
}

void TForm_PodatList::SelectPodat(const QString& Id) {
  // An empty id selects nothing, and an id that is not listed leaves the current row alone.
  for (int i = 0; i < FPodat.size(); ++i)
    if (!Id.isEmpty() && FPodat[i].Id == Id) lb_Podat->setCurrentRow(i);
}

void TForm_PodatList::SelectPrac(const QString& Id) {
  for (int i = 0; i < FPrac.size(); ++i)
    if (!Id.isEmpty() && FPrac[i].Id == Id) lb_Prac->setCurrentRow(i);
}

TLDQListEntry TForm_PodatList::ChosenPodat() const {
  // The row must be current, within FPodat and selected; anything else gives an entry with an
  // empty id, which callers test for.
  const int row = lb_Podat->currentRow();
  return row >= 0 && row < FPodat.size() && lb_Podat->currentItem() != nullptr &&
                 lb_Podat->currentItem()->isSelected()
             ? FPodat[row]
             : TLDQListEntry();
}

TLDQListEntry TForm_PodatList::ChosenPrac() const {
  const int row = lb_Prac->currentRow();
  // Employees of another taxpayer than the chosen one do not count.
  if (FPracOf != ChosenPodat().Id) return {};
  return row >= 0 && row < FPrac.size() && lb_Prac->currentItem() != nullptr &&
                 lb_Prac->currentItem()->isSelected()
             ? FPrac[row]
             : TLDQListEntry();
}

bool TForm_PodatList::ChooseVariant() {
  // Defaults for a taxpayer without variants: id "1" and no name. True means the choice may go on,
  // false that it stops and the dialog stays open.
  FIdWariant = QStringLiteral("1");
  FNameWariant.clear();
  QList<TLDQListEntry> variants;
  const TLDQListEntry podat = ChosenPodat();
  if (FTyp == t_Ledgora) {
    try {
      variants = LDQOldVariants(LDQFolders().DataDir + podat.Id + u'/');
    } catch (const vaxo::Exception& e) {
      DialogService().MessageBox(this, QString::fromStdString(e.Message()), kLdqPickerWarning,
                                 MB_OK | MB_ICONERROR);
      return false;
    }
  } else {
    vaxo::IPtr<vaxo::IMainIntf> main;
    if (!Connected(main)) return false;
    vaxo::IListByQuery* raw = nullptr;
    const bool ok = main->GetWarianty(podat.Id.toInt(), &raw);
    const auto list = vaxo::IPtr<vaxo::IListByQuery>::Adopt(raw);
    // A failed variant query counts as having no variants, so the defaults stand. Failing to read
    // the rows of an existing list, further down, does stop the choice.
    if (!ok || !list) return true;
    if (list->RowCount() > 0) {
      std::string rows;
      if (!list->GetText(-1, -1, &rows)) {
        ShowLDQLastError(main.get());
        return false;
      }
      variants = LDQParseRows(QString::fromStdString(rows), false);
    }
  }
  if (variants.isEmpty()) return true;
  // A single variant is taken without asking. With three, the user sees three captions, and the
  // index he picks leads back to the entry; a negative index means that he gave up.
  int chosen = 0;
  if (variants.size() > 1) {
    QStringList names;
    for (const TLDQListEntry& v : variants) names.append(v.Caption);
    chosen = SelectFromList(QStringLiteral(u"Wybierz \"wariant\" danych"), &names);
    if (chosen < 0) return false;
  }
  FIdWariant = variants[chosen].Id;
  FNameWariant = variants[chosen].Caption;
  return true;
}

void TForm_PodatList::b_WybierzPodatClick() {
  if (ChosenPodat().Id.isEmpty()) {
    DialogService().MessageBox(this, QStringLiteral("Nie wybrano podatnika."), kLdqPickerWarning,
                               MB_OK | MB_ICONWARNING);
    return;
  }
  // An employee may still be selected in the list, so the flag, not the selection, tells
  // ChooseLDQTaxpayer that the taxpayer himself was meant.
  FPracChosen = false;
  // The variant is asked for while the dialog is still open, so giving up there returns the user
  // to the lists.
  if (!FBezWariantowDanych && !ChooseVariant()) return;
  accept();
}

void TForm_PodatList::b_WybierzPracClick() {
  if (ChosenPodat().Id.isEmpty() || ChosenPrac().Id.isEmpty()) {
    reject();
    return;
  }
  // Makes ChooseLDQTaxpayer load the employee's data; no variant is asked for on this path.
  FPracChosen = true;
  accept();
}

bool ChooseLDQTaxpayer(TResultWyborPodatLubPrac& Result, bool TylkoPodatnicy,
                       bool BezWariantowDanych) {
  TForm_PodatList form(nullptr, Result.LedgoraTyp, TylkoPodatnicy, BezWariantowDanych);
  if (Result.Index1 >= 0 && Result.Index1 < form.lb_Podat->count())
    form.lb_Podat->setCurrentRow(Result.Index1);
  // The remembered id overrides the row set from the stored index, which remains the fallback when
  // that taxpayer is not listed.
  form.SelectPodat(LDQLastTaxpayer());
  if (!TylkoPodatnicy && !form.ChosenPodat().Id.isEmpty()) {
    // No click has started the timer, so the employees are loaded directly, and they must be there
    // before SelectPrac can find the last one.
    form.RefillPrac();
    form.SelectPrac(LdqPickerLastPrac());
  }
  if (DialogService().ExecDialog(form) != QDialog::Accepted) return false;
  const TLDQListEntry podat = form.ChosenPodat();
  const TLDQListEntry prac = form.ChosenPrac();
  Result.SubFolder = podat.Id;
  // Set for both editions, although only the older one reads files from it; the wizard's frame
  // takes a non-empty path as the sign of a linked person.
  Result.PodatPath = LDQFolders().DataDir + Result.SubFolder + u'/';
  // Emptied up front, since the branch without variants below loads no data and must not keep that
  // of an earlier choice.
  Result.DataList.clear();
  Result.LedgoraTyp = form.Typ();
  Result.Index1 = form.lb_Podat->currentRow();
  Result.Index2 = form.lb_Prac->currentRow();
  Result.IdPrac.clear();
  const bool newer = form.Typ() == t_Ledgora32;
  vaxo::IPtr<vaxo::IMainIntf> main;
  // The newer edition's data come through the main interface, so without it there is nothing to
  // load.
  if (newer && !LDQSharedLoader().GetMainIntf(main)) return false;
  try {
    // An employee gives "taxpayer / employee" as the caption, a named variant "taxpayer /
    // variant", and a taxpayer without either just his own caption.
    if (form.PracChosen() && !TylkoPodatnicy) {
      Result.Caption = podat.Caption + QStringLiteral(" / ") + prac.Caption;
      Result.IdPrac = prac.Id;
      Result.DataList = newer ? LDQNewEmployeeData(main.get(), podat.Id.toInt(), prac.Id.toInt())
                              : LDQOldEmployeeData(Result.PodatPath, Result.IdPrac);
    } else if (!BezWariantowDanych) {
      Result.IdWariant = form.IdWariant();
      Result.NameWariant = form.NameWariant();
      Result.Caption = podat.Caption;
      if (!Result.NameWariant.isEmpty())
        Result.Caption += QStringLiteral(" / ") + Result.NameWariant;
      // The variant id stays text for the older edition and becomes a number for the newer one, so
      // the default "1" is passed as 1.
      Result.DataList =
          newer ? LDQNewTaxpayerData(main.get(), podat.Id.toInt(), Result.IdWariant.toInt())
                : LDQOldTaxpayerData(Result.PodatPath, Result.IdWariant);
    } else {
      Result.Caption = podat.Caption;
    }
  } catch (const vaxo::Exception& e) {
    // A damaged data file: the choice is not taken.
    DialogService().MessageBox(nullptr, QString::fromStdString(e.Message()), kLdqPickerWarning,
                               MB_OK | MB_ICONERROR);
    // Several fields already hold the new choice by now, so the whole result is emptied rather
    // than left half filled.
    Result.Clear();
    return false;
  }
  // Reached only after the data were loaded, so a failed choice does not become the remembered
  // one. The employee id may be empty; SelectPrac then selects nobody next time.
  LDQLastTaxpayer() = podat.Id;
  LdqPickerLastPrac() = prac.Id;
  return true;
}

}  // namespace app

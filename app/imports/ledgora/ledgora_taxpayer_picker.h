#pragma once
// "Wybór podatnika lub pracownika": a taxpayer of the accounting program
// Ledgora and, when asked, one of the taxpayer's employees, from either
// edition. The lists refill on timers that the search edits and the
// taxpayer list restart; tests run the timers' work by calling it.
#include <QDialog>
#include <QList>

#include "app/modules/imports/ledgora/ledgora_taxpayers.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QTimer;
class QWidget;

namespace app {

class TForm_PodatList : public QDialog {
  Q_OBJECT
 public:
  TForm_PodatList(QWidget* owner, TLedgoraTyp Typ, bool TylkoPodatnicy, bool BezWariantowDanych);

  TLedgoraTyp Typ() const { return FTyp; }
  // Switches the edition: both lists empty and load again.
  void SetTyp(TLedgoraTyp Typ);

  // The timers' work.
  void RefillPodat();
  void RefillPrac();

  // Selects the entry of that identifier (nothing when it is not listed).
  void SelectPodat(const QString& Id);
  void SelectPrac(const QString& Id);
  // The chosen entries; empty when none.
  TLDQListEntry ChosenPodat() const;
  TLDQListEntry ChosenPrac() const;
  const QList<TLDQListEntry>& PodatList() const { return FPodat; }
  const QList<TLDQListEntry>& PracList() const { return FPrac; }

  // "&Wybierz podatnika": with a taxpayer, the data variant is chosen and
  // the window closes with OK.
  void b_WybierzPodatClick();
  // "Wybierz p&racownika".
  void b_WybierzPracClick();
  bool PracChosen() const { return FPracChosen; }
  const QString& IdWariant() const { return FIdWariant; }
  const QString& NameWariant() const { return FNameWariant; }

  QTabBar* tc_Typ = nullptr;
  QLineEdit* e_SzukajPodat = nullptr;
  QListWidget* lb_Podat = nullptr;
  QWidget* p_Prac = nullptr;
  QLineEdit* e_SzukajPrac = nullptr;
  QListWidget* lb_Prac = nullptr;
  QPushButton* b_WybierzPodat = nullptr;
  QPushButton* b_WybierzPrac = nullptr;
  QPushButton* b_Zamknij = nullptr;
  QTimer* t_Podat = nullptr;     // 500 ms after typing a taxpayer search
  QTimer* t_Prac = nullptr;      // 500 ms after typing an employee search
  QTimer* t_LoadPrac = nullptr;  // 250 ms after a click on a taxpayer

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Connected(vaxo::IPtr<vaxo::IMainIntf>& Main);
  bool ChooseVariant();
  void Show(QListWidget* list, const QList<TLDQListEntry>& entries);

  TLedgoraTyp FTyp;
  bool FTylkoPodatnicy;
  bool FBezWariantowDanych;
  QList<TLDQListEntry> FPodat;
  QList<TLDQListEntry> FPrac;
  QString FPracOf;  // the taxpayer whose employees are listed
  vaxo::IPtr<vaxo::IPodatnicy> FPodatnicy;
  vaxo::IPtr<vaxo::IPracownicy> FPracownicy;
  bool FPracChosen = false;
  QString FIdWariant;
  QString FNameWariant;
};

// The picker with the result's edition and list positions, the taxpayer
// and employee chosen last in this run selected again; on OK the result
// holds the choice and its data. True when the user confirmed.
bool ChooseLDQTaxpayer(TResultWyborPodatLubPrac& Result, bool TylkoPodatnicy,
                       bool BezWariantowDanych);
// Forgets the taxpayer and employee remembered in this run (tests).
void ResetLDQTaxpayerChoice();
// The taxpayer last chosen in this run, shared with the form picker.
QString& LDQLastTaxpayer();

}  // namespace app

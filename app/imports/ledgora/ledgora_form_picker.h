#pragma once
// "Wybór formularza z Ledgora": a taxpayer of the accounting program's older
// edition and one of the forms saved for him. Tests run the timers' work by
// calling it.
#include <QDialog>
#include <QList>

#include "app/modules/imports/ledgora/ledgora_pit_forms.h"
#include "app/modules/imports/ledgora/ledgora_taxpayers.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace app {

class TForm_PodatFormulList : public QDialog {
  Q_OBJECT
 public:
  TForm_PodatFormulList(QWidget* owner, int Year, const QStringList& Symbols);

  void RefillPodat();    // 500 ms after typing a taxpayer search
  void LoadFormuls();    // 250 ms after a click on a taxpayer
  void RefillFormuls();  // 500 ms after typing a form search

  void SelectPodat(const QString& Id);
  TLDQListEntry ChosenPodat() const;
  // The chosen form; an empty line when none.
  TLDQSavedForm ChosenFormul() const;
  const QList<TLDQListEntry>& PodatList() const { return FPodat; }
  const QList<TLDQSavedForm>& FormulList() const { return FShown; }

  // "OK": stays open with a message while a taxpayer or a form is missing.
  void b_OKClick();

  QLineEdit* e_SzukajPodat = nullptr;
  QListWidget* lb_Podat = nullptr;
  QLineEdit* e_SzukajFormul = nullptr;
  QListWidget* lb_Formul = nullptr;
  QPushButton* b_OK = nullptr;
  QPushButton* b_Zamknij = nullptr;
  QTimer* t_Podat = nullptr;
  QTimer* t_LoadFormul = nullptr;
  QTimer* t_Formul = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Failed(const std::exception& e);

  int FYear;
  QStringList FSymbols;
  QList<TLDQListEntry> FPodat;
  QList<TLDQSavedForm> FFormuls;  // of the chosen taxpayer
  QList<TLDQSavedForm> FShown;    // those the form search lets through
  QString FFormulsOf;
};

// The picker with the result's list positions and the taxpayer chosen last
// in this run; on OK the result holds the chosen form. True when the user
// confirmed a form.
bool ChooseLDQFormulList(TResultWyborFormularzaLDQ& Result, int Year, const QStringList& Symbols);

}  // namespace app

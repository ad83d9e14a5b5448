#pragma once
// The picker of public-benefit organisations "Wybór OPP dla 1% podatku": the
// program's OPP list as HTML pages with a search box and a random choice.
// It chooses the organisation of a form's 1 % fields, shows the list without
// choosing, or shows one organisation.
#include <QDialog>
#include <QString>
#include <QTextBrowser>
#include <functional>
#include <memory>

#include "app/framework/util/resources/resource_lookup.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace app {

class TSpisOPP;

// The viewer of the picker's pages: its style sheet and banners are
// resources of the list's module.
class TOPPPageViewer : public QTextBrowser {
  Q_OBJECT
 public:
  TOPPPageViewer(QWidget* parent, TResourceFinder module);
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  TResourceFinder FModule;
};

class TForm_SpisOPP : public QDialog {
  Q_OBJECT
 public:
  // `list_module` holds the list and its entries' resources (nullptr: the
  // program). Throws when the list cannot be read.
  explicit TForm_SpisOPP(QWidget* parent = nullptr, TResourceFinder list_module = nullptr);
  ~TForm_SpisOPP() override;

  int IDOPP() const { return FIdOPP; }
  bool BezWyboru() const { return FBezWyboru; }
  void SetBezWyboru(bool value) { FBezWyboru = value; }
  QString WylosowanyKRS() const { return FWylosowanyKRS; }
  // Also names the random button after what it does next.
  void SetWylosowanyKRS(const QString& value);
  // Raised when an entry is chosen; without it choosing closes the window.
  std::function<void(TForm_SpisOPP& sender)> OnSelectOPP;

  void ShowPage(int page_num);
  int CurrentPage() const { return FPage; }
  // A click on a link of the page.
  void LinkClicked(const QString& link);
  void OpenTextHTAByKRS(const QString& krs, QWidget* parent_widget, bool modal);
  const TSpisOPP& SpisOPP() const { return *FSpisOPP; }

  QWidget* p_Szukaj = nullptr;
  QLineEdit* e_Szukaj = nullptr;
  QPushButton* buttonPomniejsz = nullptr;
  QPushButton* buttonPowieksz = nullptr;
  QPushButton* b_losowo = nullptr;
  TOPPPageViewer* FrameViewer1 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Timer1Timer();
  void b_losowoClick();
  void Zoom(int step);

  int FIdOPP = 0;
  bool FBezWyboru = false;
  QString losowo_lastKRS;
  QString FWylosowanyKRS;
  std::unique_ptr<TSpisOPP> FSpisOPP;
  int FPage = 1;
};

// Shows the picker modally over the owner's window. True with the chosen
// organisation's name and krs; false with both empty when none was chosen.
bool ChooseOPPWithPicker(QWidget* owner, QString& name, QString& krs,
                         TResourceFinder list_module = nullptr);

// Makes the picker the window of the start page's links and of the form
// modules' OPP fields.
void InstallOPPPickerWindow();

}  // namespace app

#pragma once
// The new-return wizard: the user picks the settlement kind on the home
// page, then presses the buttons of the returns and annexes on that kind's
// question page; "Twórz" turns the pressed buttons into the document list
// the main window creates the forms from. The wizard creates no forms.
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTextBrowser>
#include <functional>
#include <memory>

#include "app/windows/wizard/document_list.h"
#include "app/windows/wizard/link_control.h"
#include "app/windows/wizard/link_tables.h"

class QAbstractButton;
class QPushButton;
class QTabWidget;

namespace app {

class TForm_MalzonkowieO;
class TForm_MalzonkowieR;
class TForm_Podatnik;
class TQuestionPage;
class TZestawVaxoCalc;
class tHTAFile;

// A home-page label that acts on a click and turns bold under the mouse.
class TWizardChoiceLabel : public QLabel {
  Q_OBJECT
 public:
  TWizardChoiceLabel(const QString& caption, QWidget* parent);
 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
};

// The portal page of the home page, read from the archive beside the
// program. Links leave it only for the browser, the mail program, itself
// or the help window over the same archive.
class TPortalViewer : public QTextBrowser {
  Q_OBJECT
 public:
  TPortalViewer(const tHTAFile& archive, QWidget* parent);
  QVariant loadResource(int type, const QUrl& name) override;
  void LinkClicked(const QString& link);
  QString BaseTarget;

 private:
  const tHTAFile& FArchive;
};

class Tform_New2018 : public QDialog {
  Q_OBJECT
 public:
  explicit Tform_New2018(QWidget* owner = nullptr);
  ~Tform_New2018() override;

  // --- the settlement kind, as the active tab ---
  bool Podatnika() const;
  void SetPodatnika(bool v);
  bool Samotne() const;
  void SetSamotne(bool v);
  bool Wspolne() const;
  void SetWspolne(bool v);
  bool WspolneWdow() const;
  void SetWspolneWdow(bool v);
  bool Malzonkow() const;
  void SetMalzonkow(bool v);
  bool Separacja() const;
  void SetSeparacja(bool v);

  TDocumentList& DocumentList() const { return *FDocumentList; }
  TZestawVaxoCalc* ZestawVaxoCALC() const { return FZestawVaxoCalc; }
  void SetZestawVaxoCALC(TZestawVaxoCalc* v) { FZestawVaxoCalc = v; }
  const TLinkControl& LinkControl() const { return *FLinkControl; }

  // --- what the question pages call ---
  void b_Click(QAbstractButton* sender);
  void b_MouseDown() { NoClick = true; }
  void OpenHelpToDoc(const QString& symbol);
  // Switches to the taxpayer's tab once the present handlers have returned.
  void PostTaxpayerTab();

  // Shows the document list on the buttons of the open page.
  void SetBtns();
  void EnabledButtons() { FLinkControl->EnabledButtons(); }
  // "Twórz".
  void b_OKClick();
  void PageControl1Change();
  // The open question page; nil on the home tab.
  TQuestionPage* ActivePage() const;

  // A page of a help archive in the help window; a failure shows the
  // text-not-available warning unless `raise_errors`.
  static void OpenHTML(QWidget* owner, const QString& file_name, const QString& page,
                       bool raise_errors = false);

  QTabWidget* PageControl1 = nullptr;
  QWidget* Tab_home = nullptr;
  QWidget* Tab_Podatnik = nullptr;
  QWidget* Tab_Samotna = nullptr;
  QWidget* Tab_Malzonkowie_R = nullptr;
  QWidget* Tab_Malzonkowie_O = nullptr;
  QPushButton* b_OK = nullptr;
  QPushButton* b_Cancel = nullptr;
  TPortalViewer* h_portal = nullptr;
  QWidget* p_LDQ = nullptr;
  TForm_Podatnik* Form_Podatnik = nullptr;
  TForm_Podatnik* Form_Samotna = nullptr;
  TForm_MalzonkowieR* Form_MalzonkowieR = nullptr;
  TForm_MalzonkowieO* Form_MalzonkowieO = nullptr;
  QWidget* PITWindow_Form = nullptr;
  // The identification data the accounting-office picker collected.
  QStringList LinkData;

 protected:
  void customEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildHome();
  void ActivateTab(QWidget* tab);
  // The link table of the open page for a kind (trNieznany: all its rows).
  void RebuildLinkTable(TTypRozliczenia kind, bool separation);
  TTypRozliczenia ActiveKind() const;
  void CreateRowForms(TRLinkControl& row, const std::vector<int>& mains);
  void CollectMains(const TRLinkControl& row, std::vector<int>& mains) const;
  void FreeInactivePages();
  void UpdateLDQVisibility();
  void RefreshPage(QAbstractButton* pressed);

  bool NoClick = false;
  std::unique_ptr<TDocumentList> FDocumentList;
  std::unique_ptr<TLinkControl> FLinkControl;
  std::unique_ptr<tHTAFile> PortalHTA;
  TZestawVaxoCalc* FZestawVaxoCalc = nullptr;
  bool Separacja_Def = false;
  bool WspolneWdow_def = false;
  bool FChangingTab = false;
};

// The accounting-office picker of the home page (a frame over the
// accounting program's taxpayers), made by the layer that has it, for the
// year of the data.
using TLDQDataSelectFactory = std::function<QWidget*(QWidget* parent, int year)>;
void SetLDQDataSelectFactory(TLDQDataSelectFactory factory);
TLDQDataSelectFactory& LDQDataSelectFactoryRef();

// The main window's entry. False, with `documents` and the flags as they
// were, unless the user created a list.
bool ShowNewReturnWizard(QWidget* main_window, QWidget* owner_window, TDocumentList* documents,
                         bool modification, bool& taxpayer, bool& joint, bool& widow_joint,
                         bool& single_parent, bool& separately, bool& separation,
                         QStringList* link_data, TZestawVaxoCalc*& library_set);

// The table of double-taxation treaties of the year (2017 or 2018).
void ShowTaxTreatyTable(QWidget* owner, int year);

}  // namespace app

#pragma once
// The question pages of the new-return wizard: toggle buttons for the
// returns and annexes a settlement kind allows, copy counts, the print
// format of the tax transfer and help buttons, in roll-out sections of
// which one is open at a time. The pages only forward presses to the
// wizard, which applies the link table; the refresh of the dependent
// controls after a press is theirs.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

#include "app/windows/wizard/link_tables.h"

class QTabWidget;
class QGridLayout;

namespace app {

class Tform_New2018;

// A label whose text grows by some points while the mouse is over it; an
// information note grows only while it is enabled.
class TGrowingLabel : public QLabel {
  Q_OBJECT
 public:
  TGrowingLabel(const QString& caption, qreal grow_points, bool only_enabled, QWidget* parent);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  qreal FGrowPoints;
  bool FOnlyEnabled;
  qreal FNormalPoints = 0;  // the size to go back to; 0 while not grown
};

class TQuestionPage : public QWidget {
  Q_OBJECT
 public:
  TQuestionPage(Tform_New2018* wizard, TWizardPageKind kind, QWidget* parent);

  Tform_New2018* New_Form = nullptr;
  TWizardPageKind Kind() const { return FKind; }

  // The page's control of that name; a name the page lacks is a fault of
  // the link table.
  QToolButton* Button(const QString& name) const;
  QSpinBox* CountField(const QString& name) const;
  QComboBox* SymbolChoice(const QString& button_name) const;
  // Nil when the page has no such control.
  QToolButton* FindButton(const QString& name) const;

  // After a press (with the button) and before "Twórz" or after a tab
  // change (without one).
  virtual void UpdatePageControls(QAbstractButton* pressed);
  // Opens one section and closes the others; -1 closes all.
  void OpenSection(int index);
  struct TSection {
    QToolButton* Header = nullptr;
    QWidget* Body = nullptr;
    std::vector<QToolButton*> Buttons;
    QWidget* StepPanel = nullptr;
  };
  const std::vector<TSection>& Sections() const { return FSections; }
  // An information note under a section's counts, enabled while any of its
  // counts is.
  struct TNote {
    QLabel* Label = nullptr;
    std::vector<QSpinBox*> Counts;
  };
  const std::vector<TNote>& Notes() const { return FNotes; }

 protected:
  // One person's return panel and sections under `parent`; names carry
  // the suffix of the person (none on the taxpayer's pages).
  void BuildPerson(QWidget* parent, const std::vector<TLinkRow>& rows, const QString& suffix,
                   const QString& heading, bool jointly);
  void AddExclusive(const QString& a, const QString& b);
  void ReleaseExclusive(QAbstractButton* pressed);

  TWizardPageKind FKind;
  std::vector<TSection> FSections;
  std::vector<std::pair<QToolButton*, QToolButton*>> FExclusive;
  // Count field -> the buttons whose rows read it.
  std::map<QSpinBox*, std::vector<QToolButton*>> FCountUsers;
  std::map<QToolButton*, QSpinBox*> FCountOf;
  std::vector<TNote> FNotes;

 private:
  void ButtonPressed(QToolButton* button);
  // Puts a count (and its caption) on the grid row of the button using it.
  static void MoveBesideRow(QSpinBox& count, QLabel* label, QToolButton& button);
  QToolButton* MakeButton(QWidget* panel, QGridLayout* grid, const QString& name,
                          const TLinkRow* row, const std::vector<TLinkRow>& rows);
};

class TForm_Podatnik : public TQuestionPage {
  Q_OBJECT
 public:
  // `single_parent`: the second instance, on the single parent's tab.
  TForm_Podatnik(Tform_New2018* wizard, bool single_parent, QWidget* parent);
  void UpdatePageControls(QAbstractButton* pressed) override;
  bool SingleParent() const { return FSingleParent; }

 private:
  bool FSingleParent;
};

class TForm_MalzonkowieR : public TQuestionPage {
  Q_OBJECT
 public:
  TForm_MalzonkowieR(Tform_New2018* wizard, QWidget* parent);
  QCheckBox* cb_6a = nullptr;
};

class TForm_MalzonkowieO : public TQuestionPage {
  Q_OBJECT
 public:
  TForm_MalzonkowieO(Tform_New2018* wizard, QWidget* parent);
  void UpdatePageControls(QAbstractButton* pressed) override;
  QTabWidget* PageControl = nullptr;
  QCheckBox* cb_Separacja = nullptr;
  QAbstractButton* b_SeparacjaOK = nullptr;

 private:
  void SeparationChecked(bool checked);
};

}  // namespace app
